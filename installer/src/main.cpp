// installazione: installs the suite from its package, the folder that holds this program.
#include <QApplication>

#include "finestra_installazione.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::PreparaProgramma(app);
  // The package lies beside the program, wherever it was started from.
  const std::string pacchetto = ui::CartellaProgramma();
  installer::FinestraInstallazione w(pacchetto, installer::OraLocale());
  w.show();
  return app.exec();
}
