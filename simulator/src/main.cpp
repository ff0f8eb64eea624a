// simulatore: the knit simulator.  Command line: the path of a compiled panel (every
// double quote is dropped); "simulatore.sav" lives in the program's own folder.
#include <QApplication>
#include <string>

#include "form4.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::PreparaProgramma(app);
  const std::string linea = ui::LineaComando(argc, argv);
  const std::string cartella = ui::CartellaProgramma();
  simulator::Form4 w(linea, cartella);
  const int esito = w.Form_Load();
  if (esito != 0) return esito;
  w.show();
  return app.exec();
}
