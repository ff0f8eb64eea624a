#pragma once
// The rules behind the editor's gestures that are not click steps: deleting the selected
// row, the keys of the symmetry-setting field, and what the row grid tells the pointer
// (help key and centimetre tooltip).  Each answers what the window must do (beep, help
// error, fields to show or hide, texts); the window only carries it out.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/funzioni.h"
#include "model/libreria.h"
#include "model/pannello.h"

namespace engine {

// The help error keys of these rules.
inline constexpr std::string_view kErroreParametro1Sx = "Errore_Parametro1_Sx";
inline constexpr std::string_view kErrorePredisposizione = "Errore_Predisposizione";

struct EsitoEliminazione {
  bool Beep = false;            // no row selected, or row 0: nothing else happened
  bool CancellaErrore = false;  // the left-side guard passed a row: end any error on show
  std::string ErroreAiuto;      // the guard refused: show this help error, rows unchanged
  bool Eliminata = false;       // the row is gone: the caller reruns the simulation
};

// "Elimina riga": deletes the selected row (LineaSelezionata) unless it is row 0 or no grid
// line is selected.  A left-side section row (its P1 holds "sin") on a two-column panel
// stays while a later SCOLLO, RIENTRO, CALATO or AUMENTAZIONE row of its section (up to the
// next DEFINIZIONE row) holds "s" in its P1.  `predisposizione` is the text of the
// Predisposizione field; only 2 counts as two columns.  After the deletion the row that
// moved into place is current, or there is no row cursor when the last row went.
// When CancellaErrore and ErroreAiuto are both set the window ends the error first.
EsitoEliminazione EliminaRiga(model::Pannello& pannello, std::string_view predisposizione);

// A key of the Predisposizione field as the window reads it: '1', '2' or '3' typed on
// the main keyboard without Ctrl or Alt, kTastoCancella for Backspace and Delete; any
// other code is a key the field refuses.
inline constexpr char kTastoCancella = '\b';

struct EsitoPredisposizione {
  bool Beep = false;                  // a refused key: nothing else changes
  std::string ErroreAiuto;            // a left-side section keeps two columns
  bool CancellaErrore = false;        // 1 or 3 accepted: end any error on show
  bool NascondiSinistra = false;      // hide CostinaSx, ScolloSx and their captions
  bool MostraCostinaSx = false;       // show CostinaSx with CDx and CSx
  bool MostraScolloSx = false;        // show ScolloSx with SDx and SSx
  std::optional<std::string> Testo;   // the field's new text; none: unchanged
};

// The press of a key in the Predisposizione field.  1 and 3 (one column) are refused with
// "Errore_Predisposizione" while a row after row 0 is a left-side DEFINIZIONE (its text
// holds "sin"): the field then gets back ValorePredisposizione.  2 shows the left fields
// the machine does not make symmetric (SimmetriaSimulatore bit 2: widths, bit 1:
// necklines) and hides nothing.  kTastoCancella empties the field.
EsitoPredisposizione TastoPredisposizione(const model::Pannello& pannello, char tasto);

// The release of an accepted key: a field text that is not blank becomes
// ValorePredisposizione.  True when it did (the caller reruns the simulation).
bool RilascioPredisposizione(model::Pannello& pannello, std::string_view testo);

// The help key of a grid line's text at a character position (from 0): "Lista_Pannello"
// on a blank line; "Parametro1" or "Parametro2" inside the spans of the row's own function;
// "Funzione:" and the word in upper case over the word before its first blank; the key of
// fields 1 to 9 ("Intervallo" .. "Flag"); empty elsewhere (the pending key is cancelled).
std::string ChiaveAiutoRiga(model::Libreria& libreria, std::string_view testo, int colonna);

// The tooltip of a grid line at a position (from 0): empty outside the course and carriage
// fields; over them the row's course, outer and inner carriage in centimetres with the
// header's factors, or the request for the factors when either is not positive.
std::string TooltipRiga(std::string_view testo, int colonna, std::string_view aghiCm,
                        std::string_view ranghiCm);

// The command list: the names of the machine's functions in the list's order
// (OrdineFunzioni), in lower case; a name that is empty or does not begin at or after "A"
// (upper-cased) is left out.
std::vector<std::string> VociListaComandi(const model::ElencoFunzioni& elenco);

// The help key of the editor's context, for the help search: "0" with nothing chosen, 1
// added while a command of the list is chosen, 2 while a grid line is selected.
std::string ChiaveContesto(bool rigaSelezionata, bool comandoScelto);

}  // namespace engine
