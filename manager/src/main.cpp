// Ordimo: the manager.  Command line: the machine folder (when 5 characters or longer),
// else the program's own folder.
#include "frm_main.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  return ui::EseguiProgramma<manager::frmMain>(
      argc, argv, [](const manager::frmMain& w) { return w.Impostazioni().ModalitaAvvio == 1; });
}
