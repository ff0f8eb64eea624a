#pragma once
// The rules of the editor's header fields: each field's width, start text and keys, what a
// click or a held button on a spinner caption may make of its number, the order in which
// Enter moves the focus, and the header as start-up leaves it after reading a panel.  The
// window reads its text boxes, asks these and shows the answer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/pannello.h"

namespace engine {

enum class CampoTestata {
  Tipo,
  Taglia,
  Parte,
  Frontura,
  IngombroPettini,
  Densita,
  CostinaDx,
  CostinaSx,
  ScolloDx,
  ScolloSx,
  AltezzaBordo,
  AghiCm,
  RanghiCm,
  Predisposizione,
  Uscita,
  Note1,
  Note2,
  Note3,
};
inline constexpr int kNumeroCampiTestata = 18;

// Which keys a field takes.
enum class TastiCampo {
  Testo,            // any; a space becomes "-" (the source format's filler)
  Note,             // any
  Intero,           // digits and Backspace
  Decimale,         // digits, one "," or "." after a digit, Backspace
  Predisposizione,  // its own rule (regole.h: TastoPredisposizione)
  SolaLettura,      // none: the field is read-only
};

struct DatiCampo {
  CampoTestata Campo;
  const char* Nome;      // the text box's name
  int Larghezza;         // the most characters it holds
  const char* Iniziale;  // its text before a panel is loaded; an emptied whole-number
                         // field gets it back when it loses the focus
  TastiCampo Tasti;
  bool Passo;            // a spinner caption steps it
};

// Every header field, in the order of CampoTestata.
const std::array<DatiCampo, kNumeroCampiTestata>& CampiTestata();
const DatiCampo& Dati(CampoTestata campo);
// The header text a field shows.
std::string& TestoCampo(model::TestataPannello& testata, CampoTestata campo);

// What a typed key (its Windows-1252 code; 13 Enter, 8 Backspace) does in a field.
enum class AzioneTasto {
  Digita,   // type `tasto` (maybe changed: a space becomes "-")
  Rifiuta,  // beep and type nothing
  Avanti,   // Enter: type nothing, the focus moves on (CampoSuccessivo)
};
// `testo` is the field's text before the key (the decimal fields take one separator).
AzioneTasto TastoCampo(CampoTestata campo, std::string_view testo, int& tasto);

// Whether a field takes a paste (its characters then go through TastoCampo one by one):
// the text and note fields.  A numeric field refuses it whole, as it refuses every key
// that is not a digit: digits picked out of a pasted text make a number nobody typed.
bool IncollaAmmesso(CampoTestata campo);

// Where Enter moves the focus from a field: the next field of the ring Tipo, Taglia,
// Parte, IngombroPettini, Densita, CostinaDx, CostinaSx, ScolloDx, ScolloSx,
// AltezzaBordo, AghiCm, RanghiCm, Predisposizione, Note1, Note2, Note3 and back to Tipo,
// skipping IngombroPettini when it is not editable and CostinaSx and ScolloSx while they
// are hidden.  None from Frontura and Uscita, which are not in the ring.
struct StatoCampi {
  bool IngombroModificabile = false;
  bool CostinaSxVisibile = false;
  bool ScolloSxVisibile = false;
};
std::optional<CampoTestata> CampoSuccessivo(CampoTestata campo, const StatoCampi& stato);
// The ring from Tipo to Note3: also the fields' tab order.
const std::array<CampoTestata, 16>& OrdineInvio();

// The numbers a spinner may give a field: from Minimo to the largest number the field's
// width holds (999, or 99 for IngombroPettini).  None for a field no caption steps.
struct LimitiPasso {
  int32_t Minimo = 1;
  int32_t Massimo = 999;
};
std::optional<LimitiPasso> LimitiCampo(CampoTestata campo);

inline constexpr int32_t kPassoClic = 1;     // a click
inline constexpr int32_t kPassoTenuto = 5;   // each tick of a held button

struct EsitoPasso {
  std::optional<std::string> Testo;  // the field's new text (the caller reruns the simulation)
  bool Beep = false;                 // at the bound: the value stays
};
// A click on a spinner caption, the field holding `testo`: the left button (1) adds one
// while below the bound, the right one (2) takes one while above the minimum; at the bound
// a beep.  Any other button, or a field no caption steps, does nothing.
EsitoPasso ClicCampo(CampoTestata campo, std::string_view testo, int pulsante);
// A tick of a held caption: the left button adds five, any other takes five, while the
// result stays within the field's limits; none when it would not (the hold stops there,
// without a beep).
std::optional<std::string> PassoTenuto(CampoTestata campo, std::string_view testo, int pulsante);

// The text a field gets back when it loses the focus blank: a rib or neckline field its
// start text, the comb clearance the machine's (shown black), Predisposizione the last
// accepted value.  None for a field that is not blank or keeps whatever it holds.
std::optional<std::string> TestoSeVuoto(const model::Pannello& pannello, CampoTestata campo,
                                        std::string_view testo);

// The colour of the editable comb clearance after a key or a spinner click: red (255)
// when its number differs from the machine's, black (0) when equal; none while it is blank.
std::optional<int32_t> ColoreIngombro(std::string_view testo, int16_t standard);

// The tooltip of a field in needles (the rib, neckline and bed-width fields): its number
// in centimetres by the AghiCm text, or the request for that factor while it is not
// positive.
std::string TooltipCentimetri(std::string_view testo, std::string_view aghiCm);

// ValorePredisposizione from the Predisposizione field's text: the number at its start,
// rounded (a half to the even neighbour), kept in 16 bits.
int16_t ValorePredisposizioneDaTesto(std::string_view testo);

// Start-up after the panel was read or a new one set up: control characters (codes below
// 32 and 127) leave every header text, ValorePredisposizione is the Predisposizione
// number, the comb clearance is the machine's.  True when the panel has two columns
// (Predisposizione 2): the window then shows the left rib and neckline fields.
bool SistemaTestataLetta(model::Pannello& pannello);

}  // namespace engine
