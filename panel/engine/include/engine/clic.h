#pragma once
// Click editing of a command row: a left click moves the clicked field of the selected row
// to its next value, a right click to its previous one.  Works on the panel's current-row
// state (Pannello::Corrente, set by SelezionaRiga and IndividuaColonna) and stores the row
// back into the row store at LineaSelezionata.  The caller reruns the simulation.
#include <string>
#include <string_view>

#include "model/pannello.h"

namespace engine {

inline constexpr int kPulsanteSinistro = 1;  // next or larger value
inline constexpr int kPulsanteDestro = 2;    // previous or smaller value
// The field the press found (Corrente.ColonnaCliccata), given for `colonna`.
inline constexpr int kColonnaCliccata = -2;

// The help error key of a refused click ("Errore_Parametro1_Sx"), or empty.
struct EsitoClic {
  std::string ErroreAiuto;
  bool Cambiata = false;  // some row text changed
};

// Steps field `colonna` (0..9 the column table's fields, 10 P1, 11 P2; Corrente's
// ColonnaCliccata with kColonnaCliccata) of the selected row with `pulsante` (1 left, 2 right).
EsitoClic ClickCampoRiga(model::Pannello& pannello, int colonna, int pulsante);

// The cycle-block marks ("C" at column 29 and "-" at column 23).
void CambiaCiclo(model::Pannello& pannello);  // sets or clears a block from the selected row
void TogliCiclo(model::Pannello& pannello);   // before the selected row is deleted
void EstendiCiclo(model::Pannello& pannello); // after a row was inserted above the selected row

// Marks the P1 of the current row (Corrente.RigaCorrente) as left side when a left-side
// section lies above the selected row (above the last row when there is no cursor).
void MarcaSinistro(model::Pannello& pannello);

// An insertion of a fresh row of function-list line n at the cursor (or at the end): the
// model's insertion with the left-side mark, then the cycle block is extended, but only
// when a row was really inserted.  The caller reruns the simulation in every case.
model::EsitoInserimento InserisciFunzione(model::Pannello& pannello, int16_t n, int modoEsperto);

// The six zone words and the four flags, stepped with wrap-around.
std::string ModellaturaSuccessiva(std::string_view testo);
std::string ModellaturaPrecedente(std::string_view testo);
char FlagSuccessivo(char flag);
char FlagPrecedente(char flag);

}  // namespace engine
