#pragma once
// What every program of the suite does first, right after making its QApplication.
#include <string>

class QApplication;

namespace ui {

// Loads Qt's Italian translations and, for a scripted run (the environment variable
// TELAIO_MESSAGGI names a file), sends the critical and plain messages to that file, one
// a line, instead of showing them, so that a script sees why a start failed and never
// waits on a box.
void PreparaProgramma(QApplication& app);

// The command text: the arguments after the program's name, joined by single blanks (a
// path with blanks may arrive as several arguments).
std::string LineaComando(int argc, char** argv);

// The program's own folder as a virtual path ("Z:\..." or "C:\...").
std::string CartellaProgramma();

}  // namespace ui
