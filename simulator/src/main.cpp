// simulatore: the knit simulator.  Command line: the path of a compiled panel (every
// double quote is dropped); "simulatore.sav" lives in the program's own folder.
#include "finestra_principale.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  return ui::EseguiProgramma<simulator::FinestraPrincipale>(argc, argv, [](const simulator::FinestraPrincipale&) { return false; });
}
