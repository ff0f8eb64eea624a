#pragma once
// The built-in panel report: what the last preview loaded and simulated, printed on the
// shared printer (the printer chosen in the printer dialog, or a PDF).  The window calls
// it when the "Stampa" setting names no outside print program.
#include <string>

class QWidget;

namespace manager {
class Anteprima;
}

namespace manager {

enum class EsitoStampa {
  Stampato,   // the whole document was sent
  Annullato,  // the printer dialog was cancelled: nothing printed, nothing said
  Errore      // nothing usable was sent; the message has been shown
};

// Asks for a printer and prints the report of the previewed panel `nomePannello` (the
// caption of "Pannello").  A preview that holds no valid panel prints nothing (Errore).
// A failure of the printer is shown in a critical message and never passes as printed.
EsitoStampa StampaReportPannello(QWidget* genitore, const manager::Anteprima& anteprima,
                                 const std::string& nomePannello);

}  // namespace manager
