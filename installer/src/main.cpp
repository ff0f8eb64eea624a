// installazione: installs the suite from its package, the folder that holds this program.
#include <QApplication>
#include <filesystem>

#include "frm_main.h"
#include "platform/paths.h"
#include "ui/traduzioni.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::CaricaTraduzioniQt(app);
  // The package lies beside the program, wherever it was started from.
  const std::string pacchetto =
      plat::ToVirtual(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
  installazioneapp::Form1 w(pacchetto, installazione::OraLocale());
  w.show();
  return app.exec();
}
