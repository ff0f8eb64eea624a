#pragma once
// What every program of the suite does first, right after making its QApplication.
#include <QApplication>
#include <string>

namespace ui {

// Loads Qt's Italian translations and, for a scripted run (the environment variable
// TELAIO_MESSAGGI names a file), sends the critical and plain messages to that file, one
// a line, instead of showing them, so that a script sees why a start failed and never
// waits on a box.
void PreparaProgramma(QApplication& app);

// The command text: the arguments after the program's name as the host gives them (its
// bytes), joined by single blanks (a path with blanks may arrive as several arguments).
// Each program reads its path from it with plat::FromCommandLine, which finds the entry
// of exactly those bytes before one that only reads alike.
std::string LineaComando(int argc, char** argv);

// The program's own folder as a virtual path ("Z:\..." or "C:\...").
std::string CartellaProgramma();

// The whole life of a program whose main window is built on its command text and its own
// folder: Form_Load gives 0 to go on or the code the program ends with; the window then
// shows maximised when `massimizzata` says so (the program's settings), else as it is.
template <class Finestra, class Massimizzata>
int EseguiProgramma(int argc, char** argv, Massimizzata massimizzata) {
  QApplication app(argc, argv);
  PreparaProgramma(app);
  Finestra w(LineaComando(argc, argv), CartellaProgramma());
  if (const int esito = static_cast<int>(w.Form_Load()); esito != 0) return esito;
  if (massimizzata(w)) {
    w.showMaximized();
  } else {
    w.show();
  }
  return app.exec();
}

}  // namespace ui
