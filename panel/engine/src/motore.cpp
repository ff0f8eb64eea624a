// The chain that every edit reruns.
#include "engine/motore.h"

namespace engine {

void Ridisegna(const model::Pannello& pannello, Simulazione& simulazione, plat::Surface& superficie,
               const OpzioniRielaborazione& opzioni) {
  DisegnaPannello(pannello, simulazione, opzioni.Colori, superficie);
  if (opzioni.Misure) MostraMisure(pannello, simulazione, opzioni.ValoriFinali, superficie);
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
