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
      if (i >= righe.size()) return false;
      r = righe[i++];
      return true;
    };
    // A colour: a packed RGB value or a system colour, either way within 32 bits.
    auto colore = [&](double& d) {
      std::string_view r;
      if (!riga(r)) return false;
      const auto n = Numero(r);
      if (!n || *n < kColoreMinimo || *n > kColoreMassimo) return false;
      d = *n;
      return true;
    };
    auto intero = [&](auto& x) {
      using T = std::remove_reference_t<decltype(x)>;
      std::string_view r;
      if (!riga(r)) return false;
      const auto n = Intero(r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
      if (!n) return false;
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
  return l;
}

LetturaImpostazioni LeggiImpostazioniSimulatore(std::string_view cartella) {
  const std::optional<std::string> testo =
      plat::ReadFile(plat::JoinPath(cartella, kFileImpostazioni), 1u << 20);
  return LeggiImpostazioniTesto(testo ? &*testo : nullptr);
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
