// The chain that every edit reruns.
#include "engine/motore.h"

namespace engine {

// The texts that `disegno` draws take the outline; the pane keeps every other state that
// `disegno` leaves, and its outline state as it was.
void DisegnaContornato(plat::Surface& superficie, const std::function<void(plat::Surface&)>& disegno) {
  struct Ripristino {
    plat::Surface& s;
    const int32_t contorno = s.TextOutline();
    ~Ripristino() { s.SetTextOutline(contorno); }
  } ripristino{superficie};
  superficie.SetTextOutline(kContornoMisure);
  disegno(superficie);
}

void Ridisegna(const model::Pannello& pannello, Simulazione& simulazione, plat::Surface& superficie,
               const OpzioniRielaborazione& opzioni) {
  DisegnaPannello(pannello, simulazione, opzioni.Colori, superficie);
  if (opzioni.Misure) {
    DisegnaContornato(superficie, [&](plat::Surface& tabella) {
      MostraMisure(pannello, simulazione, opzioni.ValoriFinali, tabella);
    });
  }
  if (opzioni.DopoDisegno) opzioni.DopoDisegno();
  superficie.Refresh();
}

void Rielabora(model::Pannello& pannello, Simulazione& simulazione, plat::Surface* superficie,
               const OpzioniRielaborazione& opzioni) {
  AggiornaSimulazione(pannello, simulazione);
  if (opzioni.AggiornaGriglia) opzioni.AggiornaGriglia();
  if (superficie != nullptr) Ridisegna(pannello, simulazione, *superficie, opzioni);
}

}  // namespace engine
