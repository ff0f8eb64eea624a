/*
 * Reads a machine's settings file into a Configurazione and writes back the manager's window mode.
 * LeggiConfigurazione needs the file itself, then four numeric keys that must all be whole
 * numbers, then name length limits, modes, program names and up to kMaxPlc entries of the PLC
 * table. Every reading passes through the lambda leggi, which hands the shared flag manca to
 * impostazioni.Testo, and the checks after the readings decide by that flag. The result is
 * Mancante without the file, Corrotta for a required key that fails, and Letta otherwise.
 */
#include "manager/configurazione.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/impostazioni.h"
#include "model/linea_comando.h"
#include "model/numeri.h"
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
  // "+5" is accepted with the sign dropped, while "+-5" is rejected.
  if (corpo.front() == '+') {
    corpo.remove_prefix(1);
    if (!corpo.empty() && corpo.front() == '-') return false;
  }
  double d = 0;
  const auto [fine, errore] = std::from_chars(corpo.data(), corpo.data() + corpo.size(), d, std::chars_format::fixed);
  // The whole text must be a finite number: "12abc" stops early and is rejected.
  if (errore != std::errc() || fine != corpo.data() + corpo.size() || !std::isfinite(d)) return false;
  // Hexadecimal and exponent forms are not whole decimal numbers.
  for (char ch : t) {
    if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == '.')) return false;
  }
  // Half a unit of margin each side lets rounding reach the limits, so 2147483647.4 is accepted
  // and 2147483648.0 is not.
  if (d < std::numeric_limits<int32_t>::min() - 0.5 || d > std::numeric_limits<int32_t>::max() + 0.5) {
    return false;
  }
  valore = model::ArrotondaPari(d);
  return true;
}

}  // namespace

EsitoConfigurazione LeggiConfigurazione(std::string_view cartellaTelaio, Configurazione& c) {
  namespace chiave = model::chiave;
  const model::ImpostazioniTelaio impostazioni(cartellaTelaio);
  if (!impostazioni.IniPresente()) return EsitoConfigurazione::Mancante;
  bool manca = false;
  auto leggi = [&](const model::ChiaveImpostazione& k) { return impostazioni.Testo(k, &manca); };

  const model::ChiaveImpostazione chiaviNumeri[4] = {chiave::Frontura, chiave::LisciPrimaDopo,
                                                     chiave::IngombroPettini, chiave::SimmetriaSimulatore};
  std::array<std::string, 4> testi;
  // Each of the four values is only checked; its text, not the parsed number, goes on to
  // LeggiParametri.
  for (int i = 0; i < 4; ++i) {
    testi[i] = leggi(chiaviNumeri[i]);
    int32_t numero = 0;
    if (manca || !NumeroIntero(testi[i], numero)) return EsitoConfigurazione::Corrotta;
  }
  c.Parametri = model::LeggiParametri({testi[0], testi[1], testi[2], testi[3]});

  // A negative result is replaced by the same 32 or 8 passed to NumeroBreve.
  c.LunghezzaNomeArchivio = impostazioni.NumeroBreve(chiave::LunghezzaNomeArchivio, 32);
  if (c.LunghezzaNomeArchivio < 0) c.LunghezzaNomeArchivio = 32;
  c.LunghezzaNomePannello = impostazioni.NumeroBreve(chiave::LunghezzaNomePannello, 8);
  if (c.LunghezzaNomePannello < 0) c.LunghezzaNomePannello = 8;

  c.ModalitaEsperto = ui::ModoEspertoDaNumero(impostazioni.ModoEspertoGestore());
  c.ModalitaAvvio = impostazioni.ModalitaAvvioGestore();

  std::string t = leggi(chiave::CartellaPlc);
  // Without its own key the PLC folder is the machine folder.
  c.CartellaPlc = manca ? std::string(cartellaTelaio) : t;

  c.Editore = leggi(chiave::Editore);
  // The editor key is required: its absence makes the whole configuration Corrotta.
  if (manca) return EsitoConfigurazione::Corrotta;
  c.Simulatore = leggi(chiave::Simulatore);
  c.MappaIO = leggi(chiave::MappaIO);
  t = leggi(chiave::Esecutore);
  // Absent keys give empty text, which ComandoFormat treats as no command.
  c.Esecutore = manca ? "" : t;
  t = leggi(chiave::Format);
  c.Format = manca ? "" : t;
  c.Stampa = leggi(chiave::Stampa);

  c.TabellaPlc = {};
  // The table is emptied, then filled from entry 1 until the section is not found; entry 1 is
  // required, and Nome drops the last four characters, so "ABC.EXE" gives "ABC" and a name of four
  // or fewer characters gives an empty Nome.
  for (int n = 1; n <= kMaxPlc; ++n) {
    const std::string file = leggi(chiave::Telaio(n));
    if (n == 1 && manca) return EsitoConfigurazione::Corrotta;
    if (file == model::kSezioneNonTrovata) break;
    VocePlc& v = c.TabellaPlc[static_cast<std::size_t>(n - 1)];
    v.File = file;
    v.Nome = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
    v.Descrizione = leggi(chiave::Descrizione(n));
  }
  return EsitoConfigurazione::Letta;
}

// Writes the mode as its integer value with the maximised flag and returns whether the write
// succeeded.
bool SalvaModalita(std::string_view cartellaTelaio, ui::ModoEsperto modalitaEsperto, bool massimizzata) {
  return model::ImpostazioniTelaio(cartellaTelaio).ScriviModalitaGestore(static_cast<int>(modalitaEsperto),
                                                                         massimizzata);
}

}  // namespace manager
