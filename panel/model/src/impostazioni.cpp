/*
 * Reads and writes the machine folder's settings through profile-file calls. ImpostazioniTelaio
 * holds the paths of the ini and sav files, and each key names its section, its file and an
 * optional number suffix. Testo reads the raw string, and Numero, NumeroSaturato and NumeroBreve
 * turn it into numbers; they differ in how they treat values out of range. LeggiImpostazioni
 * gathers the editor's settings and leaves their defaults when the ini file is absent.
 */
#include "model/impostazioni.h"

#include <cstdint>
#include <limits>

#include "model/numeri.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace model {

namespace {

std::string NomeChiave(const ChiaveImpostazione& k) {
  std::string nome(k.Nome);
  // Example: Nome "Tasto" with Numero 3 gives "Tasto3"; zero or a negative number adds nothing.
  if (k.Numero > 0) nome += std::to_string(k.Numero);
  return nome;
}

}  // namespace

ImpostazioniTelaio::ImpostazioniTelaio(std::string_view cartellaTelaio)
    : ini_(plat::JoinPath(cartellaTelaio, kNomeIni)), sav_(plat::JoinPath(cartellaTelaio, kNomeSav)) {}

bool ImpostazioniTelaio::IniPresente() const { return plat::FileExists(ini_); }

std::string ImpostazioniTelaio::Testo(const ChiaveImpostazione& k, bool* mancante) const {
  // The kSezioneNonTrovata default tells a missing key from a present one; an empty value also
  // counts as missing.
  std::string v =
      plat::GetProfileString(k.Sezione, NomeChiave(k), kSezioneNonTrovata, Percorso(k.File), plat::kProfileBuffer);
  if (mancante) *mancante = v.empty() || v == kSezioneNonTrovata;
  return v;
}

int32_t ImpostazioniTelaio::Numero(const ChiaveImpostazione& k, int32_t seManca) const {
  bool mancante = false;
  const std::string v = Testo(k, &mancante);
  if (mancante) return seManca;
  // The leading number is rounded half to even and clamped to the int32 range.
  return ArrotondaPari(NumeroIniziale(v));
}

int16_t ImpostazioniTelaio::NumeroSaturato(const ChiaveImpostazione& k, int16_t seManca) const {
  // The default also goes through Satura16, the same as a read value.
  return Satura16(Numero(k, seManca));
}

int16_t ImpostazioniTelaio::NumeroBreve(const ChiaveImpostazione& k, int16_t seManca) const {
  bool mancante = false;
  const std::string v = Testo(k, &mancante);
  if (mancante) return seManca;
  const double d = NumeroIniziale(v);
  // Unlike NumeroSaturato, a value outside the int16 range gives the default, not the nearest
  // limit; the check comes before rounding, so 32767.6 gives the default.
  if (d < std::numeric_limits<int16_t>::min() || d > std::numeric_limits<int16_t>::max()) return seManca;
  return static_cast<int16_t>(ArrotondaPari(d));
}

int ImpostazioniTelaio::ModoEsperto(const ChiaveImpostazione& k) const {
  const int32_t modo = Numero(k, 1);
  // A missing key and any value but 2 or 3 give 1.
  return modo == 2 || modo == 3 ? modo : 1;
}

int16_t ImpostazioniTelaio::ModalitaAvvioEditor() const { return NumeroSaturato(chiave::ModalitaAvvioEditor, 0); }

int16_t ImpostazioniTelaio::ModalitaAvvioGestore() const {
  const int16_t modo = NumeroBreve(chiave::ModalitaAvvioGestore, 0);
  // A missing value and any value outside 1..3 give 0.
  return modo >= 1 && modo <= 3 ? modo : 0;
}

bool ImpostazioniTelaio::Scrivi(const ChiaveImpostazione& k, std::string_view valore) const {
  return plat::WriteProfileString(k.Sezione, NomeChiave(k), valore, Percorso(k.File));
}

bool ImpostazioniTelaio::ScriviModalitaGestore(int modoEsperto, bool massimizzata) const {
  const bool avvio = Scrivi(chiave::ModalitaAvvioGestore, massimizzata ? "1" : "0");
  const bool esperto = Scrivi(chiave::ModalitaEspertoGestore, std::to_string(modoEsperto));
  // Both writes are always attempted; the result is true only when both succeed.
  return avvio && esperto;
}

bool ImpostazioniTelaio::ScriviTrameoSalva(int16_t valore) const {
  return Scrivi(chiave::TrameoSalva, valore == 0 ? "0" : "1");
}

ImpostazioniEditor LeggiImpostazioni(std::string_view cartellaTelaio) {
  ImpostazioniEditor s;
  const ImpostazioniTelaio file(cartellaTelaio);
  // Without the ini file every field keeps its default and IniPresente stays false.
  if (!file.IniPresente()) return s;
  s.IniPresente = true;
  s.ModoEsperto = file.ModoEspertoEditor();
  s.ModalitaAvvio = file.ModalitaAvvioEditor();
  s.IngombroPettiniModificabile = file.NumeroSaturato(chiave::IngombroPettiniModificabile, 0);
  s.ComandoSimulatore = file.Testo(chiave::Simulatore);
  s.ModoRapportoCompilazione = file.NumeroSaturato(chiave::TrameoSalva, 1);
  return s;
}

}  // namespace model
