// Trameo: the panel editor.  Command line: the panel path without extension, optionally
// followed by "/" and the machine's Frontura, LisciPrimaDopo, IngombroPettini and
// SimmetriaSimulatore.
#include "frm_main.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  return ui::EseguiProgramma<editor::frmMain>(
      argc, argv, [](const editor::frmMain& w) { return w.Impostazioni().ModalitaAvvio == 1; });
}
