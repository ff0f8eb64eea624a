#pragma once
// Save and compile: the panel's source text is written to its file (an atomic replace:
// the old file stays whole until the new one is complete), then the library compiles the
// same file; its result is merged with the row checks' result.  The result window's
// contents (lamp, status text, listing with the warning line) are computed here, so the
// window only shows them.
//
// The panel is one file, spelled as its folder spelled it when the editor opened it, from
// start-up to the last save: the save writes and compiles that file (making it anew under
// that spelling when it went), never another whose name differs only by case.  And it
// replaces only what the editor read or last wrote there: under a lock of the folder it
// first checks that the file is still that (size, time, bytes); when another program
// changed, removed or made it meanwhile, or start-up did not read it as the panel, it asks
// before writing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/simulazione.h"
#include "model/pannello.h"
#include "platform/files.h"
#include "trameo.h"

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

// The panel's file as the editor keeps it from start-up on.
struct FileDelPannello {
  std::string Percorso;   // virtual path, its name spelled as the folder spells it (a new
                          // panel's as model::FilePannello spells it)
  plat::FileState Stato;  // what stood there when the editor last read or wrote it
                          // (Kind None: nothing)
  bool NonLetto = false;  // what stands there was not read as the panel (unreadable, no
                          // source part, a failed read): replaced only after asking
};

// What happened to the panel's file since the editor last read or wrote it.
enum class CambioFile {
  Nessuno,     // it is what the editor left: the save writes at once
  NonLetto,    // unchanged, but it was never read as the panel
  Modificato,  // another program changed it (or put something else there)
  Scomparso,   // another program removed it (deleted, moved, renamed)
  Comparso     // there was none, and another program made one
};
// `ora` (the file's state now) against what the editor kept in `file`.
CambioFile CambioDelFile(const FileDelPannello& file, const plat::FileState& ora);
// The question before a save replaces (or makes anew) the file after `cambio` (not
// Nessuno): 8-bit text naming the file as spelled.
std::string DomandaSostituzione(CambioFile cambio, std::string_view nomeFile);

// Asks a Yes/No question (No the default) with the exclamation icon; true for Yes.  The
// window supplies it; a test replaces it.
using ChiediConferma = std::function<bool(std::string_view testo)>;

struct EsitoSalvataggio {
  bool Scritto = false;                // the source text reached the disk; the caller
                                       // clears the modified mark only then
  bool Rinunciato = false;             // the user answered No to replacing the file:
                                       // nothing was written
  std::string Percorso;                // the panel file (virtual path)
  int32_t RisultatoCompilazione = kSenzaSorgente;  // after the merge with the row checks
  std::string ListatoCompilazione;     // as the library wrote it (cut at its NUL)
  ModoRapporto Rapporto = ModoRapporto::Nessuno;
  FinestraRisultato Finestra;
};

// The result window's contents for a (merged) result and listing.  The warning of a side
// without width left (kLarghezzaNulla) names the side, the row and the course that
// `simulazione` (the row checks' results) holds.
FinestraRisultato DatiFinestraRisultato(int32_t risultato, std::string_view listato,
                                        const RisultatiSimulazione* simulazione = nullptr);

// SalvaPannello: writes the source text of `pannello` to its file `file.Percorso` (also
// blanking the sign column of rows without an Intervallo, in the store too), compiles that
// file with the function list of `cartellaTelaio`, merges the result with the row checks'
// RisultatoSimulazione and says how to report it.
// Before writing it takes the lock of the file's folder (plat::FolderLock) and compares the
// file with `file.Stato`.  When they differ (or `file.NonLetto`) it lets the lock go and
// asks `conferma` (DomandaSostituzione); No writes nothing (Rinunciato); Yes takes the lock
// again and writes only when the file is still as the question described it, else asks
// again.  Under the lock it writes the source, compiles, and keeps the file's state after
// the compile in `file` (the new "last written"); two saves at once thus never both
// replace the file unasked.
// When the file can't be written (or the lock can't be taken) nothing is compiled, the
// file on disk is left as it was, Scritto is false and the result window (shown whatever
// the setting) says that the panel was not saved; so it does after a No.
// On success the panel's modified mark (PannelloModificato) is cleared; otherwise it stays
// set.  A compile whose compiled file could not be written (kNonScritto) is reported as that,
// red, whatever the row checks found.
EsitoSalvataggio SalvaPannello(model::Pannello& pannello, Simulazione& simulazione, FileDelPannello& file,
                               std::string_view cartellaTelaio, int16_t modoRapporto, const ChiediConferma& conferma);

// "Chiudi" of the result window: the new ModoRapportoCompilazione from the check box
// "Visualizza solo gli errori"; when it differs from `valoreAlCaricamento` it is written
// as "0" or "1" to [Parametri] TrameoSalva of "Ordimo.sav" in the machine folder.
int16_t ChiudiFinestraRisultato(bool soloErrori, int16_t valoreAlCaricamento, std::string_view cartellaTelaio);

// Messages of a failed write (shown in the status and the listing).  The status of a
// source that could not be written goes on with ": " and the reason.
inline constexpr std::string_view kStatoNonSalvato = "Il pannello NON \xE8 stato salvato";
// The status of a save whose source was written but whose compiled file was not (the
// library's kNonScritto; its listing's last lines name the file and the reason).
inline constexpr std::string_view kStatoCompilatoNonScritto = "Il pannello compilato NON \xE8 stato scritto";

}  // namespace engine
