/*
 * Describes each header field and handles its editing. One table, kept in CampoTestata order,
 * gives each field a name, a width, a default text, a key class and whether it steps with clicks;
 * a second list gives the order that Enter walks through. Key filtering, click and hold stepping,
 * defaults for blank fields and hint texts all read that table through Dati. TestoCampo links each
 * field to its string in model::TestataPannello. SistemaTestataLetta cleans a header just read
 * from a file before it is edited.
 */
#include "engine/testata.h"

#include <algorithm>

#include "model/numeri.h"
#include "model/tasti.h"
#include "platform/text.h"

namespace engine {

namespace {

using C = CampoTestata;
using T = TastiCampo;

// Entries hold the field, name, width, default text, key class and the step flag. Entry i must be
// field i, which the static_assert below checks.
constexpr std::array<DatiCampo, kNumeroCampiTestata> kCampi = {{
    {C::Tipo, "Tipo", 5, "", T::Testo, false},
    {C::Taglia, "Taglia", 2, "", T::Testo, false},
    {C::Parte, "Parte", 10, "", T::Testo, false},
    {C::Frontura, "Frontura", 3, "", T::SolaLettura, false},
    {C::IngombroPettini, "IngombroPettini", 2, "", T::Intero, true},
    {C::Densita, "Densita", 8, "", T::Testo, false},
    {C::CostinaDx, "CostinaDx", 3, "100", T::Intero, true},
    {C::CostinaSx, "CostinaSx", 3, "100", T::Intero, true},
    {C::ScolloDx, "ScolloDx", 3, "1", T::Intero, true},
    {C::ScolloSx, "ScolloSx", 3, "1", T::Intero, true},
    {C::AltezzaBordo, "AltezzaBordo", 5, "", T::Decimale, false},
    {C::AghiCm, "AghiCm", 5, "", T::Decimale, false},
    {C::RanghiCm, "RanghiCm", 5, "", T::Decimale, false},
    {C::Predisposizione, "Predisposizione", 1, "1", T::Predisposizione, false},
    {C::Uscita, "Uscita", 2, "1", T::SolaLettura, false},
    {C::Note1, "Note1", 39, "", T::Note, false},
    {C::Note2, "Note2", 39, "", T::Note, false},
    {C::Note3, "Note3", 39, "", T::Note, false},
}};

// The Enter order lists every field except Frontura and Uscita, which are read-only.
constexpr std::array<CampoTestata, 16> kOrdineInvio = {
    C::Tipo,     C::Taglia,   C::Parte,        C::IngombroPettini, C::Densita, C::CostinaDx,
    C::CostinaSx, C::ScolloDx, C::ScolloSx,    C::AltezzaBordo,    C::AghiCm,  C::RanghiCm,
    C::Predisposizione, C::Note1, C::Note2, C::Note3};

constexpr bool TabellaInOrdine() {
  for (int i = 0; i < kNumeroCampiTestata; ++i)
    if (static_cast<int>(kCampi[static_cast<std::size_t>(i)].Campo) != i) return false;
  return true;
}
static_assert(TabellaInOrdine(), "the field table follows CampoTestata");

// The Enter key's code. TastoCampo treats it as "next field" in every field.
constexpr int kEnter = 13;

// Turns field text into an integer with model::ArrotondaPari.
int32_t Valore(std::string_view testo) { return model::ArrotondaPari(model::LeggiNumero(testo)); }

}  // namespace

const std::array<DatiCampo, kNumeroCampiTestata>& CampiTestata() { return kCampi; }

const DatiCampo& Dati(CampoTestata campo) { return kCampi[static_cast<std::size_t>(campo)]; }

const std::array<CampoTestata, 16>& OrdineInvio() { return kOrdineInvio; }

// Note3 is returned after the switch, so every path returns a reference.
std::string& TestoCampo(model::TestataPannello& t, CampoTestata campo) {
  switch (campo) {
    case C::Tipo: return t.Tipo;
    case C::Taglia: return t.Taglia;
    case C::Parte: return t.Parte;
    case C::Frontura: return t.Frontura;
    case C::IngombroPettini: return t.IngombroPettini;
    case C::Densita: return t.Densita;
    case C::CostinaDx: return t.CostinaDx;
    case C::CostinaSx: return t.CostinaSx;
    case C::ScolloDx: return t.ScolloDx;
    case C::ScolloSx: return t.ScolloSx;
    case C::AltezzaBordo: return t.AltezzaBordo;
    case C::AghiCm: return t.AghiCm;
    case C::RanghiCm: return t.RanghiCm;
    case C::Predisposizione: return t.Predisposizione;
    case C::Uscita: return t.Uscita;
    case C::Note1: return t.Note1;
    case C::Note2: return t.Note2;
    case C::Note3: break;
  }
  return t.Note3;
}

bool IncollaAmmesso(CampoTestata campo) {
  const TastiCampo t = Dati(campo).Tasti;
  return t == TastiCampo::Testo || t == TastiCampo::Note;
}

// tasto is passed by reference, so a text field can turn a typed space into '-'. Read-only fields
// reject every key except Enter.
AzioneTasto TastoCampo(CampoTestata campo, std::string_view testo, int& tasto) {
  if (tasto == kEnter) return AzioneTasto::Avanti;
  const auto t16 = static_cast<std::int16_t>(tasto);
  switch (Dati(campo).Tasti) {
    case TastiCampo::Testo:
      if (tasto == ' ') tasto = '-';
      return AzioneTasto::Digita;
    case TastiCampo::Note:
    case TastiCampo::Predisposizione:
      return AzioneTasto::Digita;
    case TastiCampo::Intero:
      return model::TastoNonIntero(t16) != 0 ? AzioneTasto::Rifiuta : AzioneTasto::Digita;
    case TastiCampo::Decimale: {
      std::int16_t k = t16;
      // Both checks must return 0 before a decimal key is typed.
      if (model::ControllaSeparatore(testo, k) != 0 || model::TastoNonDecimale(k) != 0) return AzioneTasto::Rifiuta;
      return AzioneTasto::Digita;
    }
    case TastiCampo::SolaLettura:
      break;
  }
  return AzioneTasto::Rifiuta;
}

// Fields outside the Enter order give nullopt. The walk wraps from Note3 to Tipo and skips fields
// that are locked or hidden. Example: from ScolloDx with ScolloSx hidden, the next field is
// AltezzaBordo. The loop ends because Tipo is always reachable.
std::optional<CampoTestata> CampoSuccessivo(CampoTestata campo, const StatoCampi& stato) {
  const auto it = std::find(kOrdineInvio.begin(), kOrdineInvio.end(), campo);
  if (it == kOrdineInvio.end()) return std::nullopt;
  auto raggiungibile = [&](CampoTestata c) {
    switch (c) {
      case C::IngombroPettini: return stato.IngombroModificabile;
      case C::CostinaSx: return stato.CostinaSxVisibile;
      case C::ScolloSx: return stato.ScolloSxVisibile;
      default: return true;
    }
  };
  std::size_t i = static_cast<std::size_t>(it - kOrdineInvio.begin());
  do {
    i = (i + 1) % kOrdineInvio.size();
  } while (!raggiungibile(kOrdineInvio[i]));
  return kOrdineInvio[i];
}

// Only stepping fields have limits, from 1 to 10^width - 1. Example: width 3 gives 1..999, and
// IngombroPettini (width 2) gives 1..99.
std::optional<LimitiPasso> LimitiCampo(CampoTestata campo) {
  const DatiCampo& d = Dati(campo);
  if (!d.Passo) return std::nullopt;
  int32_t massimo = 1;
  for (int i = 0; i < d.Larghezza; ++i) massimo *= 10;
  return LimitiPasso{1, massimo - 1};
}

// Button 1 steps up and button 2 steps down, by kPassoClic. A click at a limit gives a beep
// instead of new text, and any other button gives a default result.
EsitoPasso ClicCampo(CampoTestata campo, std::string_view testo, int pulsante) {
  EsitoPasso e;
  const std::optional<LimitiPasso> l = LimitiCampo(campo);
  if (!l || (pulsante != 1 && pulsante != 2)) return e;
  const int32_t v = Valore(testo);
  if (pulsante == 1 && v < l->Massimo) {
    e.Testo = std::to_string(v + kPassoClic);
  } else if (pulsante == 2 && v > l->Minimo) {
    e.Testo = std::to_string(v - kPassoClic);
  } else {
    e.Beep = true;
  }
  return e;
}

// A held button steps by kPassoTenuto and gives nullopt when the step would cross a limit. Any
// button other than 1 steps down.
std::optional<std::string> PassoTenuto(CampoTestata campo, std::string_view testo, int pulsante) {
  const std::optional<LimitiPasso> l = LimitiCampo(campo);
  if (!l) return std::nullopt;
  const int32_t v = Valore(testo);
  if (pulsante == 1) {
    if (v > l->Massimo - kPassoTenuto) return std::nullopt;
    return std::to_string(v + kPassoTenuto);
  }
  if (v < l->Minimo + kPassoTenuto) return std::nullopt;
  return std::to_string(v - kPassoTenuto);
}

// Only blank text gets a default: carriage fields take the table's default text, IngombroPettini
// the frame's standard value, and Predisposizione the header's stored value.
std::optional<std::string> TestoSeVuoto(const model::Pannello& pannello, CampoTestata campo,
                                        std::string_view testo) {
  if (!plat::Trim(testo).empty()) return std::nullopt;
  switch (campo) {
    case C::CostinaDx:
    case C::CostinaSx:
    case C::ScolloDx:
    case C::ScolloSx: return std::string(Dati(campo).Iniziale);
    case C::IngombroPettini: return std::to_string(pannello.Parametri().IngombroPettiniStandard);
    case C::Predisposizione: return std::to_string(pannello.Testata.ValorePredisposizione);
    default: return std::nullopt;
  }
}

// Blank text gives nullopt. Otherwise the result is 255 when the value differs from the standard
// and 0 when it matches.
std::optional<int32_t> ColoreIngombro(std::string_view testo, int16_t standard) {
  const std::string t = plat::Trim(testo);
  if (t.empty()) return std::nullopt;
  return Valore(t) != standard ? 255 : 0;
}

int16_t ValorePredisposizioneDaTesto(std::string_view testo) { return model::Satura16(Valore(testo)); }

std::string TooltipCentimetri(std::string_view testo, std::string_view aghiCm) {
  // Written with ! rather than <= so that a factor that does not parse as a number also gets the
  // hint.
  if (!(model::LeggiNumero(aghiCm) > 0))
    return "Inserisci il fattore Aghi-cm per visualizzare il dato convertito in centimetri";
  return model::AghiInCm(Valore(testo), aghiCm) + " cm";
}

namespace {

// Control characters leave every header text: the fields never hold one.
void TogliCaratteriDiControllo(model::TestataPannello& t) {
  // Codes 0-31 and 127 count as control characters. Going through kCampi visits each header string
  // once.
  const auto controllo = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  };
  for (const DatiCampo& d : kCampi) {
    std::string& testo = TestoCampo(t, d.Campo);
    const auto fine = std::remove_if(testo.begin(), testo.end(), controllo);
    testo.erase(fine, testo.end());
  }
}

}  // namespace

// The loaded IngombroPettini text is replaced with the frame's standard value. The result is true
// when the predisposizione value is 2.
bool SistemaTestataLetta(model::Pannello& pannello) {
  model::TestataPannello& t = pannello.Testata;
  TogliCaratteriDiControllo(t);
  t.ValorePredisposizione = ValorePredisposizioneDaTesto(t.Predisposizione);
  t.IngombroPettini = std::to_string(pannello.Parametri().IngombroPettiniStandard);
  return t.ValorePredisposizione == 2;
}

}  // namespace engine
