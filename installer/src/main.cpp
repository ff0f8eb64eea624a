// installazione: installs the suite from its package, the folder that holds this program.
#include <QApplication>

#include "frm_main.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::PreparaProgramma(app);
  // The package lies beside the program, wherever it was started from.
  const std::string pacchetto = ui::CartellaProgramma();
  installer::Form1 w(pacchetto, installer::OraLocale());
  w.show();
  return app.exec();
}
