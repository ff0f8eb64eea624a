// simulatore: the knit simulator.  Command line: the path of a compiled panel (every
// double quote is dropped); "simulatore.sav" lives in the program's own folder.
#include "form4.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  return ui::EseguiProgramma<simulator::Form4>(argc, argv, [](const simulator::Form4&) { return false; });
}
