/*
 * Startup helpers: they install the Qt translations, can send the critical and message dialogs to
 * a log file, rebuild the command line from argv and give the program folder as a virtual path.
 */
#include "ui/avvio.h"

#include <QApplication>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/qt/dialogs.h"
#include "ui/traduzioni.h"

namespace ui {

void PreparaProgramma(QApplication& app) {
  CaricaTraduzioniQt(app);
  std::string messaggi = plat::EnvironmentVariable("TELAIO_MESSAGGI");
  if (messaggi.empty()) return;
  // Each dialog becomes one appended line holding only its text; the title is dropped.
  auto scrivi = [file = std::move(messaggi)](const QString&, const QString& testo) {
    plat::AppendFile(file, testo.toStdString() + "\n");
  };
  plat::Hooks().critico = scrivi;
  plat::Hooks().messaggio = scrivi;
}

std::string LineaComando(int argc, char** argv) {
  std::string linea;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linea += ' ';
    linea += argv[i];
  }
  return linea;
}

std::string CartellaProgramma() {
  return plat::ToVirtual(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace ui
