#pragma once
// The rules behind the editor window's mouse and exit: a press on a grid row (select it, or
// insert the function chosen in the list on an empty row), a press held on a row's field
// or a header caption (a click, or steps repeated while held), the grid's first row kept
// within the scroll range, and the save-before-exit question, one for every way out.  The
// window reads its controls, calls these and shows the result.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clic.h"
#include "model/pannello.h"

namespace editor {

// The editor's exit codes: 0 when the start went on to the window.
enum class EsitoAvvio {
  Pronto = 0,
  LibreriaAssente = 1,     // no TRAMEO.DLL in the support folder
  FunzioniNonLette = 2,    // the machine's function list could not be read
  FunzioneSconosciuta = 3, // the panel uses a function the machine lacks
  SenzaPannello = 4,       // the command line names no panel
};

// A press held on a row's field or a header caption: released before the first repeat it
// is one click; held, it repeats after kPrimaRipetizione ms, then every kRipetizione ms.
inline constexpr int kPrimaRipetizione = 500;
inline constexpr int kRipetizione = 100;
// The steps of a row's field at each repeat of a held press.
inline constexpr int kPassiPerRipetizione = 5;

class Tenuta {
 public:
  // A press with `pulsante`: the wait before the first repeat.
  int Premi(int pulsante) {
    pulsante_ = pulsante;
    ripetuta_ = false;
    return kPrimaRipetizione;
  }
  // A repeat made its step: the wait before the next.
  int Ripetuta() {
    ripetuta_ = true;
    return kRipetizione;
  }
  // The release makes one click: no repeat stepped.
  bool Clic() const { return !ripetuta_; }
  int Pulsante() const { return pulsante_; }
  void ImpostaPulsante(int pulsante) { pulsante_ = pulsante; }

 private:
  int pulsante_ = engine::kPulsanteSinistro;
  bool ripetuta_ = false;
};

// A press on grid line `indice`.
struct PressioneRiga {
  int16_t Deselezionata = -1;          // the grid line no longer shown selected
  bool Selezionata = false;            // `indice` is now the selected row
  std::optional<int16_t> Inserisci;    // the function-list line to insert there
  bool Armata = false;                 // a press on the selected row: a click or a hold
};

// The press on grid line `indice` (blank when the line shows no row) with `pulsante`;
// `funzioneScelta`: the function-list line of the command list's selected entry.  Another
// line than the selected one becomes the selected row when it shows one (the panel's
// current row follows); on a blank line the selection goes, and a left press inserts the
// chosen function.  A press on the selected row arms it.
PressioneRiga PremiRiga(model::Pannello& pannello, int indice, bool vuota, std::optional<int16_t> funzioneScelta,
                        int pulsante);

// One repeat of a press held on the selected row: kPassiPerRipetizione clicks of the field
// pressed; the help error keys of the refused ones, in order.
std::vector<std::string> RipetiClicRiga(model::Pannello& pannello, int pulsante);

// The grid's first row within the scroll range of help mode `modo` (0 to
// MassimoScorrimento): the grid follows the range when it cut the row.
void LimitaPrimaLinea(model::StrutturaRighe& righe, int modo);

// The question before leaving with a changed panel, the same whichever way the window goes.
inline constexpr std::string_view kDomandaUscita =
    "Il pannello \xE8 stato modificato. Si desidera salvare prima di uscire?";

// Whether leaving asks first: the panel was loaded and has changed since its last save.
bool ChiedeSalvataggio(bool caricato, bool modificato);

enum class RispostaUscita { Salva, NonSalvare, Annulla };

// Whether the window goes after the answer: Salva saves first (`salva` says whether the
// panel was written; the edits stay when not), NonSalvare goes, Annulla stays.
bool EsceDopo(RispostaUscita risposta, const std::function<bool()>& salva);

}  // namespace editor
