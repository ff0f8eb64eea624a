#include "model/impostazioni.h"

#include <cstdint>

#include "model/numeri.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace model {

std::string LeggiImpostazione(std::string_view file, std::string_view sezione, std::string_view chiave,
                              bool* mancante) {
  std::string v = plat::GetProfileString(sezione, chiave, kSezioneNonTrovata, file, plat::kProfileBuffer);
  if (mancante) *mancante = v.empty() || v == kSezioneNonTrovata;
  return v;
}

int32_t LeggiImpostazioneNumero(std::string_view file, std::string_view sezione, std::string_view chiave,
                                int32_t seManca) {
  bool mancante = false;
  std::string v = LeggiImpostazione(file, sezione, chiave, &mancante);
  if (mancante) return seManca;
  return ArrotondaPari(NumeroIniziale(v));
}

ImpostazioniEditor LeggiImpostazioni(std::string_view cartellaTelaio) {
  ImpostazioniEditor s;
  std::string ini = plat::JoinPath(cartellaTelaio, "Ordimo.ini");
  if (!plat::FileExists(ini)) return s;
  s.IniPresente = true;
  int32_t modo = LeggiImpostazioneNumero(ini, "Parametri", "ModalitaEsperto", 1);
  s.ModoEsperto = (modo == 3 || modo == 2) ? modo : 1;
  s.ModalitaAvvio = Satura16(LeggiImpostazioneNumero(ini, "Parametri", "ModalitaAvvio", 0));
  s.IngombroPettiniModificabile =
      Satura16(LeggiImpostazioneNumero(ini, "Parametri", "IngombroPettiniModificabile", 0));
  s.ComandoSimulatore = LeggiImpostazione(ini, "EseguibiliEsterni", "Simulatore");
  std::string sav = plat::JoinPath(cartellaTelaio, "Ordimo.sav");
  s.ModoRapportoCompilazione = Satura16(LeggiImpostazioneNumero(sav, "Parametri", "TrameoSalva", 1));
  return s;
}

}  // namespace model
