// Ordimo: the manager.  Command line: the machine folder (when 5 characters or longer),
// else the program's own folder.
#include <QApplication>
#include <QFile>
#include <filesystem>
#include <string>

#include "frm_main.h"
#include "platform/paths.h"
#include "platform/qt/dialogs.h"
#include "ui/traduzioni.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::CaricaTraduzioniQt(app);
  // A scripted run (TELAIO_MESSAGGI names a file) writes the critical messages there, one
  // a line, instead of showing them.
  const QString messaggi = qEnvironmentVariable("TELAIO_MESSAGGI");
  if (!messaggi.isEmpty()) {
    plat::Hooks().critico = [messaggi](const QString&, const QString& testo) {
      QFile f(messaggi);
      if (f.open(QIODevice::Append)) f.write(testo.toUtf8() + "\n");
    };
  }
  std::string linea;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linea += ' ';
    linea += argv[i];
  }
  const std::string cartella =
      plat::ToVirtual(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
  ordimoapp::frmMain w(linea, cartella);
  const int esito = w.Form_Load();
  if (esito != 0) return esito;
  if (w.Impostazioni().ModalitaAvvio == 1) {
    w.showMaximized();
  } else {
    w.show();
  }
  return app.exec();
}
