#include "simulator/impostazioni.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace simulator {
namespace {

// A whole line as a number: blanks around it, an optional sign, digits with an optional
// decimal point, an optional exponent; nothing else.
std::optional<double> Numero(std::string_view riga) {
  const std::string t = plat::Trim(riga);
  if (t.empty()) return std::nullopt;
  std::string_view v = t;
  if (v.front() == '+') v.remove_prefix(1);
  double d = 0;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), d, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// A whole number of a type's range: the value rounded to the nearest (halves to even), as
// a conversion to the type would; outside the range it fails.
std::optional<std::int64_t> Intero(std::string_view riga, std::int64_t minimo, std::int64_t massimo) {
  const std::optional<double> d = Numero(riga);
  if (!d) return std::nullopt;
  const double r = std::nearbyint(*d);  // the default rounding mode: halves to even
  if (r < static_cast<double>(minimo) || r > static_cast<double>(massimo)) return std::nullopt;
  return static_cast<std::int64_t>(r);
}

constexpr double kColoreMinimo = -2147483648.0, kColoreMassimo = 4294967295.0;
constexpr std::size_t kValoriImpostazioni = 24;

// Bytes that no text file holds: control characters but the tab and the line ends.
bool FileBinario(std::string_view testo) {
  return std::any_of(testo.begin(), testo.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\r' && b != '\n';
  });
}

}  // namespace

std::int32_t ImpostazioniSimulatore::ColoreGuida(int guida) const {
  if (guida < 1 || guida > 8) return 0;
  const double c = ColoriGuidafili[static_cast<std::size_t>(guida - 1)];
  if (!(c >= 0) || c > 16777215) return 0;
  return static_cast<std::int32_t>(c);
}

LetturaImpostazioni LeggiImpostazioniTesto(const std::string* testo) {
  LetturaImpostazioni l;
  ImpostazioniSimulatore& v = l.valori;
  bool ok = testo != nullptr;
  if (ok) {
    const std::vector<std::string> righe = plat::SplitLines(*testo);
    std::size_t i = 0;
    auto riga = [&](std::string_view& r) {
      if (i >= righe.size()) {
        l.motivo = "il file ha solo " + std::to_string(righe.size()) + " righe, ne servono " +
                   std::to_string(kValoriImpostazioni);
        return false;
      }
      r = righe[i++];
      return true;
    };
    // Why the value of the line just read is refused.
    auto rifiuta = [&](std::string_view r) {
      l.motivo = "la riga " + std::to_string(i) +
                 (Numero(r) ? " ha un valore fuori dai limiti" : " non contiene un numero");
      return false;
    };
    // A colour: a packed RGB value or a system colour, either way within 32 bits.
    auto colore = [&](double& d) {
      std::string_view r;
      if (!riga(r)) return false;
      const auto n = Numero(r);
      if (!n || *n < kColoreMinimo || *n > kColoreMassimo) return rifiuta(r);
      d = *n;
      return true;
    };
    auto intero = [&](auto& x) {
      using T = std::remove_reference_t<decltype(x)>;
      std::string_view r;
      if (!riga(r)) return false;
      const auto n = Intero(r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
      if (!n) return rifiuta(r);
      x = static_cast<T>(*n);
      return true;
    };
    auto stringa = [&](std::string& s) {
      std::string_view r;
      if (!riga(r)) return false;
      s = plat::Trim(r);
      return true;
    };
    ok = colore(v.ColoreSfondo);
    for (double& c : v.ColoriGuidafili) ok = ok && colore(c);
    for (std::size_t k = 0; k < 9; ++k) ok = ok && intero(v.Lati[k]);
    ok = ok && intero(v.Ingrandimento) && intero(v.GiroAVuoto) && stringa(v.PercorsoCampione) &&
         intero(v.BoccoleCampione) && intero(v.GrammiCampione) && stringa(v.Risoluzione);
    // A file that is no list of values at all is called so, whatever line failed first.
    if (!ok && testo->empty()) l.motivo = "il file \xE8 vuoto";
    if (!ok && FileBinario(*testo)) l.motivo = "il file non \xE8 di testo";
  }
  if (!ok) {
    // The defaults, but for the values that were read before the failure and have none.
    const ImpostazioniSimulatore d;
    v.ColoreSfondo = d.ColoreSfondo;
    v.ColoriGuidafili = d.ColoriGuidafili;
    for (std::size_t k = 0; k < 8; ++k) v.Lati[k] = d.Lati[k];
    v.Ingrandimento = d.Ingrandimento;
    v.Risoluzione = d.Risoluzione;
  }
  // A zoom below 2 would leave the reset of the view dividing by zero; one above what the
  // clicks reach draws the piece out of the picture.
  v.Ingrandimento = std::clamp(v.Ingrandimento, kIngrandimentoMinimo, kIngrandimentoMassimo);
  l.ingrandimentoIniziale = v.Ingrandimento;
  l.risoluzioneSalvata = v.Risoluzione;
  l.ok = ok;
  if (ok) l.motivo.clear();
  return l;
}

LetturaImpostazioni LeggiImpostazioniSimulatore(std::string_view cartella) {
  const std::string file = plat::JoinPath(cartella, kFileImpostazioni);
  const std::optional<std::string> testo = plat::ReadFile(file, kMaxFileImpostazioni);
  LetturaImpostazioni l = LeggiImpostazioniTesto(testo ? &*testo : nullptr);
  if (!testo) l.motivo = plat::ReadFailureReason(file, kMaxFileImpostazioni);
  return l;
}

std::string MessaggioImpostazioni(const LetturaImpostazioni& lettura) {
  if (lettura.motivo.empty()) return std::string(kMessaggioImpostazioni);
  return "File di inizializzazione non utilizzabile (" + lettura.motivo + "), assumo impostazioni di default";
}

std::optional<RisoluzioneSchermo> RisoluzioneDaCodice(std::string_view codice) {
  for (const RisoluzioneSchermo r : {RisoluzioneSchermo::Bassa, RisoluzioneSchermo::Alta, RisoluzioneSchermo::Anteprima})
    if (codice == CodiceRisoluzione(r)) return r;
  return std::nullopt;
}

std::string TestoNumero(double valore) {
  if (!std::isfinite(valore)) valore = 0;
  // Room for the longest plain decimal of a double (a subnormal: "0.", 323 zeros and its
  // digits); only what the conversion wrote is taken.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, valore);
  if (r.ec != std::errc()) return " 0";
  std::string s(buf, r.ptr);
  if (s == "-0") s = "0";
  if (s.find('e') != std::string::npos) {
    const auto f = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed);
    if (f.ec == std::errc()) s.assign(buf, f.ptr);
  }
  return valore < 0 ? s : " " + s;
}

std::string TestoImpostazioni(const ImpostazioniSimulatore& imp, std::string_view risoluzioneSalvata) {
  std::vector<std::string> righe;
  righe.push_back(TestoNumero(imp.ColoreSfondo));
  for (double c : imp.ColoriGuidafili) righe.push_back(TestoNumero(c));
  for (std::size_t k = 0; k < 9; ++k) righe.push_back(TestoNumero(imp.Lati[k]));
  righe.push_back(TestoNumero(imp.Ingrandimento));
  righe.push_back(TestoNumero(imp.GiroAVuoto));
  righe.push_back(imp.PercorsoCampione);
  righe.push_back(TestoNumero(imp.BoccoleCampione));
  righe.push_back(TestoNumero(imp.GrammiCampione));
  righe.emplace_back(risoluzioneSalvata);
  righe.emplace_back("Startup dati");
  return plat::JoinLinesCrLf(righe);
}

ImpostazioniSimulatore UnisciImpostazioni(const ImpostazioniSimulatore& iniziali, const ImpostazioniSimulatore& attuali,
                                          const ImpostazioniSimulatore& nelFile) {
  using I = ImpostazioniSimulatore;
  ImpostazioniSimulatore u = nelFile;
  auto prendi = [&](auto membro) {
    if (attuali.*membro != iniziali.*membro) u.*membro = attuali.*membro;
  };
  auto prendiCelle = [&](auto membro, std::size_t celle) {
    for (std::size_t k = 0; k < celle; ++k)
      if ((attuali.*membro)[k] != (iniziali.*membro)[k]) (u.*membro)[k] = (attuali.*membro)[k];
  };
  prendi(&I::ColoreSfondo);
  prendiCelle(&I::ColoriGuidafili, 8);
  prendiCelle(&I::Lati, 9);  // the eight start sides and the parity
  prendi(&I::Ingrandimento);
  prendi(&I::GiroAVuoto);
  prendi(&I::Risoluzione);
  if (attuali.PercorsoCampione != iniziali.PercorsoCampione || attuali.BoccoleCampione != iniziali.BoccoleCampione ||
      attuali.GrammiCampione != iniziali.GrammiCampione) {
    u.PercorsoCampione = attuali.PercorsoCampione;
    u.BoccoleCampione = attuali.BoccoleCampione;
    u.GrammiCampione = attuali.GrammiCampione;
  }
  return u;
}

bool ScriviImpostazioniSimulatore(std::string_view cartella, const ImpostazioniSimulatore& iniziali,
                                  const ImpostazioniSimulatore& attuali) {
  const LetturaImpostazioni ora = LeggiImpostazioniSimulatore(cartella);
  const ImpostazioniSimulatore v = ora.ok ? UnisciImpostazioni(iniziali, attuali, ora.valori) : attuali;
  return plat::WriteFileAtomic(plat::JoinPath(cartella, kFileImpostazioni), TestoImpostazioni(v, v.Risoluzione));
}

}  // namespace simulator
