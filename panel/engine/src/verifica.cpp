// The row checks: the computed columns of every row and the panel's carriage result.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/disegno.h"
#include "engine/simulazione.h"
#include "lavoro.h"
#include "model/numeri.h"

namespace engine {

namespace {

constexpr int kPosTotale = 30, kPosEsterno = 35, kPosInterno = 39, kPosMessaggio = 43;

std::string Intero(int64_t v) { return std::to_string(v); }

}  // namespace

void VerificaRighe(model::Pannello& pannello, Simulazione& simulazione) {
  RisultatiSimulazione& R = simulazione.R;
  Simulazione::Lavoro& L = simulazione.L();
  model::Libreria& lib = pannello.Lib();
  const model::TestataPannello& h = pannello.Testata;
  const model::ParametriTelaio& m = pannello.Parametri();
  auto& righe = pannello.Righe.RighePannello;
  const int n = std::clamp<int>(pannello.Righe.NumeroRighe, 0, model::kVociStruttura);

  const bool scolloSimmetrico = ScolloSimmetrico(h.ValorePredisposizione, m.SimmetriaSimulatore);
  const double frontura = model::LeggiNumero(h.Frontura);
  const double ingombro = model::LeggiNumero(h.IngombroPettini);
  const bool lisci = m.LisciPrimaDopo != 0;

  R.LungGirolente = 0;
  R.RisultatoSimulazione = kSimulazioneOk;
  R.LarghezzaNullaDx = {};
  R.LarghezzaNullaSx = {};
  bool lato = R.LatoSinistro;
  bool ricercaAperta = true;
  int pettini = 0;
  int64_t pendenteEsterno = 0, pendenteInterno = 0;
  int64_t bloccoRanghi = 0, bloccoEsterno = 0, bloccoInterno = 0;

  for (int i = 0; i < n; ++i) {
    model::RigaComando& riga = righe[i];
    const int32_t tipo = model::LeggiTipoRiga(riga);

    // The slow-course length.
    if (ricercaAperta) {
      if (tipo == kParolaGirolente) {
        R.LungGirolente = model::ArrotondaPari(model::LeggiNumero(riga.Parte(kPosTotale, 4)));
      } else if (tipo == kParolaDefinizione && i >= 3) {
        ricercaAperta = false;
      }
    }

    // A DEFINIZIONE row.
    if (tipo == kParolaDefinizione) {
      pettini = 0;
      riga.Scrivi(kPosTotale, "   0");
      lato = model::ContieneSin(riga.Testo());
      const std::string& esterno = lato ? h.CostinaSx : h.CostinaDx;
      const std::string& interno = lato ? h.ScolloSx : h.ScolloDx;
      riga.Scrivi(kPosEsterno, AllineaDestra(3, TestoNumero(model::LeggiNumero(esterno))));
      riga.Scrivi(kPosInterno, AllineaDestra(3, TestoNumero(model::LeggiNumero(interno))));
      continue;
    }

    // A command row.
    riga.Scrivi(kPosEsterno, "   ");
    riga.Scrivi(kPosInterno, "   ");
    riga.ScriviAllineato(kPosMessaggio, 11, "");
    const int32_t rango = LeggiRango(riga);
    if (rango > R.LungMaglia) {
      riga.ScriviAllineato(kPosMessaggio, 11, "Oltre fine");
      continue;
    }
    if (rango >= kRangoLimite) {
      riga.ScriviAllineato(kPosMessaggio, 11, "Fine ranghi");
      continue;
    }

    const int64_t I = NumeroConSegno(riga.Parte(17, 4));
    const int64_t Rip = NumeroConSegno(riga.Parte(23, 4));
    const int32_t indice = model::LeggiIndiceFunzione(riga);
    DatiSimulazione d{};
    LeggiParametri(riga, tipo, L.Posizioni(lib, indice), &d.P1, &d.P2);
    d.Sinistro = lato ? -1 : 0;
    lib.SimulaFunzione(indice, &d);
    const int64_t varEsterno = lato ? d.VariazioneCarroEsternoSx : d.VariazioneCarroEsternoDx;
    const int64_t varInterno = lato ? d.VariazioneCarroInternoSx : d.VariazioneCarroInternoDx;

    // Changes of rows that add no courses, carried to the rows after them.
    if (I == 0 && lisci) {
      pendenteEsterno = Somma(pendenteEsterno, Prodotto(Rip, varEsterno));
      pendenteInterno = Somma(pendenteInterno, Prodotto(Rip, varInterno));
    } else {
      pendenteEsterno = 0;
      pendenteInterno = 0;
    }

    // Inside a block: the running sums of the block.
    if (rango < 0) {
      bloccoRanghi = Somma(bloccoRanghi, Prodotto(I, Rip));
      bloccoEsterno = Somma(bloccoEsterno, Prodotto(Rip, varEsterno));
      bloccoInterno = Somma(bloccoInterno, Prodotto(Rip, varInterno));
      riga.Scrivi(kPosTotale, AllineaDestra(4, Intero(bloccoRanghi)));
      riga.Scrivi(kPosEsterno, AllineaDestra(3, Intero(bloccoEsterno)));
      riga.Scrivi(kPosInterno, AllineaDestra(3, Intero(bloccoInterno)));
      riga.ScriviAllineato(kPosMessaggio, 11, "Ciclo");
      continue;
    }

    // The course whose positions the row shows.
    bloccoRanghi = bloccoEsterno = bloccoInterno = 0;
    int c = rango;
    if (rango > 0 && lisci) c = rango - 1;

    // Combs in and out of work, and the steps that need them.
    const char* messaggio = "";
    switch (d.Simbolo) {
      case kSimboloPetDestro: pettini = 1; break;
      case kSimboloPetSinistro: pettini = 2; break;
      case kSimboloPettiniDentro: pettini = 3; break;
      case kSimboloPettiniFuori: pettini = 0; break;
      case kSimboloScolloDx:
        if (scolloSimmetrico ? pettini == 0 : (pettini != 1 && pettini != 3)) messaggio = "Non lavora";
        break;
      case kSimboloScolloSx:
        if (pettini != 2 && pettini != 3) messaggio = "Non lavora";
        break;
      case kSimboloTrecciaDes:
      case kSimboloTrecciaSin:
      case kSimboloTreccia5Des:
      case kSimboloTreccia5Sin:
        if (pettini == 0) messaggio = "Non lavora";
        break;
      default: break;
    }

    // Positions of the current side at course c.
    const int64_t esterno = lato ? R.CarroEsternoSx[c] : R.CarroEsternoDx[c];
    const int64_t interno = lato ? R.CarroInternoSx[c] : R.CarroInternoDx[c];
    riga.Scrivi(kPosEsterno, AllineaDestra(3, Intero(Somma(esterno, pendenteEsterno))));
    riga.Scrivi(kPosInterno, AllineaDestra(3, Intero(Somma(interno, pendenteInterno))));

    // The carriage faults, the first that holds; a side without width left is one too,
    // after them (the piece can't be knitted: the simulator refuses it), and its first row
    // is kept for the save's warning whatever message the row shows.
    const bool pettineLato = lato ? (pettini == 2 || pettini == 3) : (pettini == 1 || pettini == 3);
    if (esterno <= 0) {
      PuntoLarghezzaNulla& punto = lato ? R.LarghezzaNullaSx : R.LarghezzaNullaDx;
      if (punto.Riga < 0) punto = {i, rango, static_cast<int32_t>(esterno)};
    }
    if (frontura <= static_cast<double>(esterno)) {
      messaggio = "CE -> FINE";
      R.RisultatoSimulazione = kCarroOltreFrontura;
    } else if (interno <= 0) {
      messaggio = "0 <- CI";
      R.RisultatoSimulazione = kCarroInternoAZero;
    } else if (ingombro >= static_cast<double>(esterno - interno) && pettineLato) {
      messaggio = "CI -> <- CE";
      R.RisultatoSimulazione = kCarriContro;
    } else if (esterno <= 0) {
      messaggio = "0 <- CE";
      R.RisultatoSimulazione = kLarghezzaNulla;
    } else {
      // Combs in work and no fault.
      bool inseriti = lato ? (pettini == 2 || pettini == 3)
                           : (pettini == 1 || pettini == 3 || (scolloSimmetrico && pettini == 2));
      if (inseriti) messaggio = "Inseriti";
    }
    riga.ScriviAllineato(kPosMessaggio, 11, messaggio);
  }
  R.LatoSinistro = lato;
}

}  // namespace engine
