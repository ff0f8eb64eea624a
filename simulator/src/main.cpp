// simulatore: the knit simulator.  Command line: the path of a compiled panel (every
// double quote is dropped); "simulatore.sav" lives in the program's own folder.
#include <QApplication>
#include <QFile>
#include <filesystem>
#include <string>

#include "form4.h"
#include "platform/paths.h"
#include "platform/qt/dialogs.h"
#include "ui/traduzioni.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::CaricaTraduzioniQt(app);
  // A scripted run (TELAIO_MESSAGGI names a file) writes the messages there, one a line,
  // instead of showing them.
  const QString messaggi = qEnvironmentVariable("TELAIO_MESSAGGI");
  if (!messaggi.isEmpty()) {
    auto scrivi = [messaggi](const QString&, const QString& testo) {
      QFile f(messaggi);
      if (f.open(QIODevice::Append)) f.write(testo.toUtf8() + "\n");
    };
    plat::Hooks().critico = scrivi;
    plat::Hooks().messaggio = scrivi;
  }
  std::string linea;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linea += ' ';
    linea += argv[i];
  }
  const std::string cartella =
      plat::ToVirtual(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
  simapp::Form4 w(linea, cartella);
  const int esito = w.Form_Load();
  if (esito != 0) return esito;
  w.show();
  return app.exec();
}
