// Ordimo: the manager.  Command line: the machine folder (when 5 characters or longer),
// else the program's own folder.
#include <QApplication>
#include <string>

#include "frm_main.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::PreparaProgramma(app);
  const std::string linea = ui::LineaComando(argc, argv);
  const std::string cartella = ui::CartellaProgramma();
  manager::frmMain w(linea, cartella);
  const int esito = w.Form_Load();
  if (esito != 0) return esito;
  if (w.Impostazioni().ModalitaAvvio == 1) {
    w.showMaximized();
  } else {
    w.show();
  }
  return app.exec();
}
