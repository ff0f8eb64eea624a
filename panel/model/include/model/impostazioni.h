#pragma once
// The editor's settings from the machine's "Ordimo.ini" and "Ordimo.sav".
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// The text a missing section or key gives.
inline constexpr std::string_view kSezioneNonTrovata = "sezione non trovata";

struct ImpostazioniEditor {
  bool IniPresente = false;              // "Ordimo.ini" exists in the machine folder
  int ModoEsperto = 1;                   // help mode 1, 2 or 3
  int16_t ModalitaAvvio = 0;             // 1: the window starts maximised
  int16_t IngombroPettiniModificabile = 0;
  std::string ComandoSimulatore;         // as read ("sezione non trovata" when absent)
  int16_t ModoRapportoCompilazione = 0;  // TrameoSalva: 1 after every save, 0 on problems

  // The comb clearance field may be edited (typed, stepped, reached by Enter) only when
  // IngombroPettiniModificabile is exactly 1.
  bool IngombroModificabile() const { return IngombroPettiniModificabile == 1; }
};

// Reads [Parametri] ModalitaEsperto, ModalitaAvvio, IngombroPettiniModificabile and
// [EseguibiliEsterni] Simulatore of "Ordimo.ini" and [Parametri] TrameoSalva of
// "Ordimo.sav" in the machine folder (a virtual path).  Without "Ordimo.ini" nothing is
// read: help mode 1, 0, 0, "" and 0.
ImpostazioniEditor LeggiImpostazioni(std::string_view cartellaTelaio);

// One setting by the reading rule: the 80-character value with the default
// "sezione non trovata"; `mancante` true when that text or an empty text came back.
std::string LeggiImpostazione(std::string_view file, std::string_view sezione,
                              std::string_view chiave, bool* mancante = nullptr);
// A number setting: the number at the start of the text rounded to a whole number
// (halves to even); `seManca` when missing.
int32_t LeggiImpostazioneNumero(std::string_view file, std::string_view sezione,
                                std::string_view chiave, int32_t seManca);

}  // namespace model
