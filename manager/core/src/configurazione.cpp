#include "manager/configurazione.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/impostazioni.h"
#include "model/linea_comando.h"
#include "model/numeri.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace manager {

namespace {

// A whole decimal number (a fraction is rounded, halves to even); nullopt-like false when
// the text is no number at all or does not fit 32 bits.
bool NumeroIntero(std::string_view testo, int32_t& valore) {
  const std::string t = plat::Trim(testo);
  if (t.empty()) return false;
  // A leading "+" is a sign, as in the C reading; from_chars takes only "-".
  std::string_view corpo = t;
  if (corpo.front() == '+') {
    corpo.remove_prefix(1);
    if (!corpo.empty() && corpo.front() == '-') return false;
  }
  double d = 0;
  const auto [fine, errore] = std::from_chars(corpo.data(), corpo.data() + corpo.size(), d, std::chars_format::fixed);
  if (errore != std::errc() || fine != corpo.data() + corpo.size() || !std::isfinite(d)) return false;
  // Hexadecimal and exponent forms are not whole decimal numbers.
  for (char ch : t) {
    if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == '.')) return false;
  }
  if (d < std::numeric_limits<int32_t>::min() - 0.5 || d > std::numeric_limits<int32_t>::max() + 0.5) {
    return false;
  }
  valore = model::ArrotondaPari(d);
  return true;
}

// The leading number of a text, rounded; `seManca` when missing or outside 16 bits.
int16_t NumeroBreve(std::string_view testo, bool mancante, int16_t seManca) {
  if (mancante) return seManca;
  const double d = model::NumeroIniziale(testo);
  if (d < std::numeric_limits<int16_t>::min() || d > std::numeric_limits<int16_t>::max()) return seManca;
  return static_cast<int16_t>(model::ArrotondaPari(d));
}

}  // namespace

std::string FileIni(std::string_view cartellaTelaio) { return plat::JoinPath(cartellaTelaio, "Ordimo.ini"); }
std::string FileSav(std::string_view cartellaTelaio) { return plat::JoinPath(cartellaTelaio, "Ordimo.sav"); }

EsitoConfigurazione LeggiConfigurazione(std::string_view cartellaTelaio, Configurazione& c) {
  const std::string ini = FileIni(cartellaTelaio);
  const std::string sav = FileSav(cartellaTelaio);
  if (!plat::FileExists(ini)) return EsitoConfigurazione::Mancante;
  bool manca = false;
  auto leggi = [&](const std::string& file, std::string_view sezione, std::string_view chiave) {
    return model::LeggiImpostazione(file, sezione, chiave, &manca);
  };

  const char* chiaviNumeri[4] = {"Frontura", "LisciPrimaDopo", "IngombroPettini", "SimmetriaSimulatore"};
  std::array<std::string, 4> testi;
  for (int i = 0; i < 4; ++i) {
    testi[i] = leggi(ini, "Parametri", chiaviNumeri[i]);
    int32_t numero = 0;
    if (manca || !NumeroIntero(testi[i], numero)) return EsitoConfigurazione::Corrotta;
  }
  c.Parametri = model::LeggiParametri({testi[0], testi[1], testi[2], testi[3]});

  std::string t = leggi(ini, "Parametri", "LunghezzaNomeArchivio");
  c.LunghezzaNomeArchivio = NumeroBreve(t, manca, 32);
  if (c.LunghezzaNomeArchivio < 0) c.LunghezzaNomeArchivio = 32;
  t = leggi(ini, "Parametri", "LunghezzaNomePannello");
  c.LunghezzaNomePannello = NumeroBreve(t, manca, 8);
  if (c.LunghezzaNomePannello < 0) c.LunghezzaNomePannello = 8;

  t = leggi(sav, "Parametri", "ModalitaEsperto");
  c.ModalitaEsperto = ui::ModoEspertoDaNumero(NumeroBreve(t, manca, 1));
  t = leggi(sav, "Parametri", "ModalitaAvvio");
  c.ModalitaAvvio = NumeroBreve(t, manca, 0);
  if (c.ModalitaAvvio < 1 || c.ModalitaAvvio > 3) c.ModalitaAvvio = 0;

  t = leggi(ini, "Plc", "CartellaPlc");
  c.CartellaPlc = manca ? std::string(cartellaTelaio) : t;

  c.Editore = leggi(ini, "EseguibiliEsterni", "Editore");
  if (manca) return EsitoConfigurazione::Corrotta;
  c.Simulatore = leggi(ini, "EseguibiliEsterni", "Simulatore");
  c.MappaIO = leggi(ini, "EseguibiliEsterni", "MappaIO");
  t = leggi(ini, "EseguibiliEsterni", "Esecutore");
  c.Esecutore = manca ? "" : t;
  t = leggi(ini, "EseguibiliEsterni", "Format");
  c.Format = manca ? "" : t;
  c.Stampa = leggi(ini, "EseguibiliEsterni", "Stampa");

  c.TabellaPlc = {};
  for (int n = 1; n <= kMaxPlc; ++n) {
    const std::string file = leggi(ini, "Plc", "Telaio" + std::to_string(n));
    if (n == 1 && manca) return EsitoConfigurazione::Corrotta;
    if (file == model::kSezioneNonTrovata) break;
    VocePlc& v = c.TabellaPlc[static_cast<std::size_t>(n - 1)];
    v.File = file;
    v.Nome = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
    v.Descrizione = leggi(ini, "Plc", "Descrizione" + std::to_string(n));
  }
  return EsitoConfigurazione::Letta;
}

bool SalvaModalita(std::string_view cartellaTelaio, ui::ModoEsperto modalitaEsperto, bool massimizzata) {
  const std::string sav = FileSav(cartellaTelaio);
  const bool a = plat::WriteProfileString("Parametri", "ModalitaAvvio", massimizzata ? "1" : "0", sav);
  const bool b = plat::WriteProfileString("Parametri", "ModalitaEsperto", ui::TestoModoEsperto(modalitaEsperto), sav);
  return a && b;
}

}  // namespace manager
