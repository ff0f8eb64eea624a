#include "model/linea_comando.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "model/numeri.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "trameo/formato_pannello.h"

namespace model {

namespace {

int32_t Numero(std::string_view t) { return ArrotondaPari(NumeroIniziale(t)); }

}  // namespace

std::string TestoParametri(const ParametriTelaio& p) {
  return "/" + std::to_string(p.FronturaStandard) + "/" + std::to_string(p.LisciPrimaDopo) + "/" +
         std::to_string(p.IngombroPettiniStandard) + "/" + std::to_string(p.SimmetriaSimulatore);
}

ParametriTelaio LeggiParametri(const std::array<std::string_view, 4>& testi) {
  ParametriTelaio p;
  p.FronturaStandard = Numero(testi[0]);
  p.LisciPrimaDopo = Numero(testi[1]);
  p.IngombroPettiniStandard = Satura16(Numero(testi[2]));
  p.SimmetriaSimulatore = Satura16(Numero(testi[3]));
  return p;
}

LineaEditore LineaEditore::DelFile(std::string_view cartella, std::string_view file,
                                   std::optional<ParametriTelaio> parametri) {
  std::string percorso = plat::JoinPath(cartella, trameo::NomeDelPannello(file));
  // The editor ends the path at its first "/": a path of a drive, or one relative to the
  // current folder, goes with "\" alone, which names the same folders.  A host path keeps
  // its "/", which the editor tells by the first one.
  if (!percorso.starts_with('/')) std::replace(percorso.begin(), percorso.end(), '/', '\\');
  return {std::move(percorso), parametri};
}

std::string LineaEditore::Testo() const { return Pannello + (Parametri ? TestoParametri(*Parametri) : std::string()); }

std::string LineaEditore::File() const { return Pannello + std::string(trameo::kEstensionePannello); }

namespace {

// Whether a "/" part of a host path's line can be a machine value: it begins as a number
// does.
bool ParteNumerica(std::string_view parte) {
  const std::string p = plat::Trim(parte);
  return !p.empty() && (std::isdigit(static_cast<unsigned char>(p[0])) || p[0] == '-' || p[0] == '+' || p[0] == '.');
}

}  // namespace

LineaEditore LineaEditore::Leggi(std::string_view testo) {
  std::string percorso;
  std::string_view valori;  // from the "/" before the first value on; empty without values
  const std::string intero = plat::Trim(testo);
  if (!intero.empty() && intero[0] == '/') {
    // A host path given whole ("/home/x/P1") begins with "/" itself: the values are the
    // last four "/" parts when they are numbers (the manager always passes all four).
    const std::string_view t = intero;
    std::size_t taglio = std::string_view::npos, fine = t.size();
    int trovati = 0;
    while (trovati < 4) {
      const std::size_t k = t.rfind('/', fine == 0 ? 0 : fine - 1);
      if (k == std::string_view::npos || k == 0 || !ParteNumerica(t.substr(k + 1, fine - k - 1))) break;
      taglio = fine = k;
      ++trovati;
    }
    if (trovati == 4) {
      percorso = plat::Trim(t.substr(0, taglio));
      valori = std::string_view(intero).substr(taglio);
    } else {
      percorso = intero;
    }
  } else {
    const std::size_t s = testo.find('/');
    percorso = plat::Trim(testo.substr(0, s));
    if (s != std::string_view::npos) valori = testo.substr(s);
  }
  LineaEditore linea;
  // The path as the host gave it, read as the path of the panel's file.
  linea.Pannello = plat::FromCommandLine(percorso, trameo::kEstensionePannello);
  if (!valori.empty()) {
    std::string_view r = valori.substr(1);
    std::array<std::string_view, 4> parti;
    for (int i = 0; i < 3; ++i) {
      const std::size_t k = r.find('/');
      parti[static_cast<std::size_t>(i)] = r.substr(0, k);
      r = k == std::string_view::npos ? std::string_view() : r.substr(k + 1);
    }
    parti[3] = r;
    linea.Parametri = LeggiParametri(parti);
  }
  return linea;
}

std::string ComandoProgramma(std::string_view cartellaTelaio, std::string_view programma,
                             std::string_view percorsoPannello, bool percorsoHost) {
  std::string argomento(percorsoPannello);
  if (percorsoHost) {
    if (const auto host = plat::ToHost(percorsoPannello)) argomento = host->string();
  }
  return plat::JoinPath(cartellaTelaio, programma) + " " + argomento;
}

}  // namespace model
