#pragma once
// Save and compile: the panel's source text is written to its file (an atomic replace:
// the old file stays whole until the new one is complete), then the library compiles the
// same file; its result is merged with the row checks' result.  The result window's
// contents (lamp, status text, listing with the warning line) are computed here, so the
// window only shows them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/simulazione.h"
#include "model/pannello.h"

namespace engine {

// How the result is shown (ModoRapportoCompilazione, the setting TrameoSalva).
inline constexpr int16_t kRapportoSoloErrori = 0;  // the window only when the result is not 0
inline constexpr int16_t kRapportoSempre = 1;      // the window after every save

enum class ModoRapporto {
  Finestra,  // show frmPopUpCompilazione modally
  Fumetto,   // show the help key "Salvataggio_Completato" at once
  Nessuno
};

// What the result window shows.
struct FinestraRisultato {
  int32_t ColoreLed = 0;  // packed RGB
  std::string Stato;      // lblStatus
  std::string Listato;    // txtCompilazione: the listing, with the warning line appended
  bool Beep = false;
  bool MostraFine = false;  // the listing shows its last lines first (they tell what failed)
};

struct EsitoSalvataggio {
  bool Scritto = false;                // the source text reached the disk; the caller
                                       // clears the modified mark only then
  std::string Percorso;                // the panel file (virtual path)
  int32_t RisultatoCompilazione = 3;   // after the merge with the row checks
  std::string ListatoCompilazione;     // as the library wrote it (cut at its NUL)
  ModoRapporto Rapporto = ModoRapporto::Nessuno;
  FinestraRisultato Finestra;
};

// The result window's contents for a (merged) result and listing.  The warning of a side
// without width left (kLarghezzaNulla) names the side, the row and the course that
// `simulazione` (the row checks' results) holds.
FinestraRisultato DatiFinestraRisultato(int32_t risultato, std::string_view listato,
                                        const RisultatiSimulazione* simulazione = nullptr);

// SalvaPannello: writes the source text of `pannello` to its file (model::FilePannello)
// (also blanking the sign column of rows without an Intervallo, in the store too), compiles
// it with the function list of `cartellaTelaio`, merges the result with the row checks'
// RisultatoSimulazione and says how to report it.  When the file can't be written nothing
// is compiled, the file on disk is left as it was, Scritto is false and the result window
// (shown whatever the setting) says that the panel was not saved.
// On success the panel's modified mark (PannelloModificato) is cleared; on a failed write
// it stays set.  A compile whose compiled file could not be written (result 7) is reported
// as that, red, whatever the row checks found.
EsitoSalvataggio SalvaPannello(model::Pannello& pannello, Simulazione& simulazione,
                               std::string_view cartellaArchivio, std::string_view pannelloAperto,
                               std::string_view cartellaTelaio, int16_t modoRapporto);

// "Chiudi" of the result window: the new ModoRapportoCompilazione from the check box
// "Visualizza solo gli errori"; when it differs from `valoreAlCaricamento` it is written
// as "0" or "1" to [Parametri] TrameoSalva of "Ordimo.sav" in the machine folder.
int16_t ChiudiFinestraRisultato(bool soloErrori, int16_t valoreAlCaricamento, std::string_view cartellaTelaio);

// Messages of a failed write (shown in the status and the listing).  The status of a
// source that could not be written goes on with ": " and the reason.
inline constexpr std::string_view kStatoNonSalvato = "Il pannello NON \xE8 stato salvato";
// The status of a save whose source was written but whose compiled file was not (the
// library's result 7; its listing's last lines name the file and the reason).
inline constexpr std::string_view kStatoCompilatoNonScritto = "Il pannello compilato NON \xE8 stato scritto";

}  // namespace engine
