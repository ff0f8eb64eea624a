/*
 * Rules the window applies to grid presses, held-row repeats, the grid's scroll limit and the exit
 * question; each rule works only on the panel model and its arguments, and the window applies the
 * result to its controls.
 */
#include "editor/finestra.h"

#include <algorithm>

namespace editor {

PressioneRiga PremiRiga(model::Pannello& pannello, int indice, bool vuota, std::optional<int16_t> funzioneScelta,
                        int pulsante) {
  model::StrutturaRighe& s = pannello.Righe;
  PressioneRiga p;
  // A press on the already selected row changes nothing and only arms the hold.
  if (indice == s.RigaSelezionata) {
    p.Armata = true;
    return p;
  }
  // This is -1 when no row was selected.
  p.Deselezionata = s.RigaSelezionata;
  if (!vuota) {
    s.RigaSelezionata = static_cast<int16_t>(indice);
    s.LineaSelezionata = static_cast<int16_t>(s.PrimaLineaVisibile + indice);
    p.Selezionata = true;
    pannello.SelezionaRiga();
  } else {
    s.RigaSelezionata = -1;
    s.LineaSelezionata = -1;
    // Only a left press on a blank line inserts; any other button just clears the selection.
    if (funzioneScelta && pulsante == engine::kPulsanteSinistro) p.Inserisci = funzioneScelta;
  }
  return p;
}

std::vector<std::string> RipetiClicRiga(model::Pannello& pannello, int pulsante) {
  std::vector<std::string> errori;
  for (int i = 0; i < kPassiPerRipetizione; ++i) {
    engine::EsitoClic e = engine::ClickCampoRiga(pannello, engine::kColonnaCliccata, pulsante);
    if (!e.ErroreAiuto.empty()) errori.push_back(std::move(e.ErroreAiuto));
  }
  return errori;
}

void LimitaPrimaLinea(model::StrutturaRighe& righe, int modo) {
  // A negative maximum becomes 0, so clamp always gets lo <= hi.
  const int massimo = std::max(0, righe.MassimoScorrimento(modo));
  righe.PrimaLineaVisibile = static_cast<int16_t>(std::clamp<int>(righe.PrimaLineaVisibile, 0, massimo));
}

bool ChiedeSalvataggio(bool caricato, bool modificato) { return caricato && modificato; }

bool EsceDopo(RispostaUscita risposta, const std::function<bool()>& salva) {
  switch (risposta) {
    case RispostaUscita::Salva:
      return salva();
    case RispostaUscita::NonSalvare:
      return true;
    case RispostaUscita::Annulla:
      break;
  }
  return false;
}

}  // namespace editor
