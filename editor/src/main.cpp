// Trameo: the panel editor.  Command line: the panel path without extension, optionally
// followed by "/" and the machine's Frontura, LisciPrimaDopo, IngombroPettini and
// SimmetriaSimulatore.
#include <QApplication>
#include <string>

#include "frm_main.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::PreparaProgramma(app);
  const std::string linea = ui::LineaComando(argc, argv);
  const std::string cartella = ui::CartellaProgramma();
  editor::frmMain w(linea, cartella);
  const int esito = w.Form_Load();
  if (esito != 0) return esito;
  if (w.Impostazioni().ModalitaAvvio == 1) {
    w.showMaximized();
  } else {
    w.show();
  }
  return app.exec();
}
