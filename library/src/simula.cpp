// One-step simulation handlers: what one step of a function does to the outer carriage
// (the border of the piece) and the inner carriage (the neckline), and its symbol.
// The caller clears the outputs first; a handler writes only the fields it concerns.
#include "tabella.h"

namespace trameo {

namespace {

// P1 and P2 are used as given, so the arithmetic wraps as on a 32-bit machine instead of
// overflowing.
int32_t Opposto(int32_t v) { return static_cast<int32_t>(0u - static_cast<uint32_t>(v)); }

int32_t Somma(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void Esterni(DatiSimulazione* d, int32_t variazione) {
  d->VariazioneCarroEsternoDx = variazione;
  d->VariazioneCarroEsternoSx = variazione;
}

}  // namespace

void SimulaScollo(DatiSimulazione* d) {
  if (d->Sinistro != 0) {
    d->Simbolo = kSimboloScolloSx;
    d->VariazioneCarroInternoSx = d->P1;
  } else {
    d->Simbolo = kSimboloScolloDx;
    d->VariazioneCarroInternoDx = d->P1;
  }
}

void SimulaRientro(DatiSimulazione* d) {
  if (d->Sinistro != 0) {
    d->VariazioneCarroInternoSx = Opposto(d->P1);
  } else {
    d->VariazioneCarroInternoDx = Opposto(d->P1);
  }
}

void SimulaCalato(DatiSimulazione* d) {
  if (d->Sinistro != 0) {
    d->Simbolo = kSimboloCalatoSx;
    d->VariazioneCarroEsternoSx = Opposto(d->P1);
  } else {
    d->Simbolo = kSimboloCalatoDx;
    d->VariazioneCarroEsternoDx = Opposto(d->P1);
  }
}

void SimulaAumentazione(DatiSimulazione* d) {
  if (d->Sinistro != 0) {
    d->VariazioneCarroEsternoSx = 1;
  } else {
    d->VariazioneCarroEsternoDx = 1;
  }
}

void SimulaAumPunzoni(DatiSimulazione* d) {
  Esterni(d, 1);
  d->Simbolo = kSimboloCalatoDx;
}

void SimulaCalato3(DatiSimulazione* d) {
  Esterni(d, -3);
  d->Simbolo = kSimboloCalatoDx;
}

void SimulaCalato4(DatiSimulazione* d) {
  Esterni(d, -4);
  d->Simbolo = kSimboloCalatoDx;
}

void SimulaCalatoInCorsa(DatiSimulazione* d) { Esterni(d, -1); }

void SimulaCimosa(DatiSimulazione* d) { Esterni(d, -2); }

void SimulaPunzD(DatiSimulazione* d) {
  d->Simbolo = kSimboloScolloDx;
  d->VariazioneCarroInternoDx = Somma(d->P1, d->P2);
}

void SimulaPunzS(DatiSimulazione* d) {
  d->Simbolo = kSimboloScolloSx;
  d->VariazioneCarroInternoSx = Somma(d->P1, d->P2);
}

void SimulaSegnacentro(DatiSimulazione* d) { d->Simbolo = kSimboloScolloDx; }
void SimulaRigato(DatiSimulazione* d) { d->Simbolo = d->P1; }
void SimulaStop(DatiSimulazione* d) { d->Simbolo = kSimboloStop; }
void SimulaGiro(DatiSimulazione* d) { d->Simbolo = kSimboloGirolente; }
void SimulaTrecciaDes(DatiSimulazione* d) { d->Simbolo = kSimboloTrecciaDes; }
void SimulaTrecciaSin(DatiSimulazione* d) { d->Simbolo = kSimboloTrecciaSin; }
void SimulaTreccia5Des(DatiSimulazione* d) { d->Simbolo = kSimboloTreccia5Des; }
void SimulaTreccia5Sin(DatiSimulazione* d) { d->Simbolo = kSimboloTreccia5Sin; }
void SimulaPetDestro(DatiSimulazione* d) { d->Simbolo = kSimboloPetDestro; }
void SimulaPetSinistro(DatiSimulazione* d) { d->Simbolo = kSimboloPetSinistro; }
void SimulaPettiniDentro(DatiSimulazione* d) { d->Simbolo = kSimboloPettiniDentro; }
void SimulaPettiniFuori(DatiSimulazione* d) { d->Simbolo = kSimboloPettiniFuori; }
void SimulaNessuna(DatiSimulazione*) {}

}  // namespace trameo
