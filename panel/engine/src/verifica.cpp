// The row checks: the computed columns of every row and the panel's carriage result.
#include <algorithm>
#include <string>

#include "engine/disegno.h"
#include "engine/simulazione.h"
#include "lavoro.h"
#include "model/numeri.h"
#include "pettini.h"

namespace engine {

namespace {

constexpr int kPosTotale = 30, kPosEsterno = 35, kPosInterno = 39, kPosMessaggio = 43;
constexpr int kLarghezzaMessaggio = 11;

std::string Intero(int64_t v) { return std::to_string(v); }

// One step of a command row's function on the current side, with the row's cycles.
struct PassoRiga {
  int64_t Intervallo = 0;   // the digits of columns 18-21, without the sign column
  int64_t Ripetizione = 0;  // the digits of columns 24-27, without the block mark
  int64_t Esterno = 0;      // the outer carriage's change
  int64_t Interno = 0;      // the inner carriage's change
  int32_t Simbolo = kSimboloNessuno;
};

// One walk of the checks over the rows.
class Verifica {
 public:
  Verifica(model::Pannello& p, Simulazione& s);
  void Esegui();

 private:
  void CercaGirolente(int i, const model::RigaComando& riga, int32_t tipo);
  void Definizione(model::RigaComando& riga);
  void Comando(int i, model::RigaComando& riga, int32_t tipo);
  PassoRiga Passo(const model::RigaComando& riga, int32_t tipo);
  void Pendenti(const PassoRiga& passo);
  void RigaDiBlocco(model::RigaComando& riga, const PassoRiga& passo);
  const char* SeguiPettini(int32_t simbolo);
  const char* Guasto(int i, int32_t rango, int64_t esterno, int64_t interno);
  bool Inseriti() const;

  model::Pannello& p_;
  RisultatiSimulazione& R_;
  Simulazione::Lavoro& L_;
  model::Libreria& lib_;
  const bool scolloSimmetrico_;
  const double frontura_, ingombro_;
  const bool lisci_;

  bool lato_;                  // the current section is the left side
  bool ricercaAperta_ = true;  // the slow-course length is still looked for
  PettiniInLavoro pettini_ = PettiniInLavoro::Nessuno;
  // Changes of rows that add no courses, carried to the rows after them.
  int64_t pendenteEsterno_ = 0, pendenteInterno_ = 0;
  // The running sums of a block's rows: courses, outer and inner changes.
  int64_t bloccoRanghi_ = 0, bloccoEsterno_ = 0, bloccoInterno_ = 0;
};

Verifica::Verifica(model::Pannello& p, Simulazione& s)
    : p_(p),
      R_(s.R),
      L_(s.L()),
      lib_(p.Lib()),
      scolloSimmetrico_(ScolloSimmetrico(p.Testata.ValorePredisposizione, p.Parametri().SimmetriaSimulatore)),
      frontura_(model::LeggiNumero(p.Testata.Frontura)),
      ingombro_(model::LeggiNumero(p.Testata.IngombroPettini)),
      lisci_(p.Parametri().LisciPrimaDopo != 0),
      lato_(s.R.LatoSinistro) {}

void Verifica::Esegui() {
  R_.LungGirolente = 0;
  R_.RisultatoSimulazione = kSimulazioneOk;
  R_.LarghezzaNullaDx = {};
  R_.LarghezzaNullaSx = {};
  auto& righe = p_.Righe.RighePannello;
  const int n = std::clamp<int>(p_.Righe.NumeroRighe, 0, model::kVociStruttura);
  for (int i = 0; i < n; ++i) {
    model::RigaComando& riga = righe[i];
    const int32_t tipo = model::LeggiTipoRiga(riga);
    CercaGirolente(i, riga, tipo);
    if (tipo == kParolaDefinizione) {
      Definizione(riga);
    } else {
      Comando(i, riga, tipo);
    }
  }
  R_.LatoSinistro = lato_;
}

// The slow-course length: the course of the last GIROLENTE row before a DEFINIZIONE row at
// index 3 or later closes the search.
void Verifica::CercaGirolente(int i, const model::RigaComando& riga, int32_t tipo) {
  if (!ricercaAperta_) return;
  if (tipo == kParolaGirolente) {
    R_.LungGirolente = model::ArrotondaPari(model::LeggiNumero(riga.Parte(kPosTotale, 4)));
  } else if (tipo == kParolaDefinizione && i >= 3) {
    ricercaAperta_ = false;
  }
}

// A DEFINIZIONE row: course 0 and the Costina and Scollo of its side; no comb in work.
void Verifica::Definizione(model::RigaComando& riga) {
  const model::TestataPannello& h = p_.Testata;
  pettini_ = PettiniInLavoro::Nessuno;
  riga.Scrivi(kPosTotale, "   0");
  lato_ = model::ContieneSin(riga.Testo());
  const std::string& esterno = lato_ ? h.CostinaSx : h.CostinaDx;
  const std::string& interno = lato_ ? h.ScolloSx : h.ScolloDx;
  riga.Scrivi(kPosEsterno, AllineaDestra(3, TestoNumero(model::LeggiNumero(esterno))));
  riga.Scrivi(kPosInterno, AllineaDestra(3, TestoNumero(model::LeggiNumero(interno))));
}

void Verifica::Comando(int i, model::RigaComando& riga, int32_t tipo) {
  riga.Scrivi(kPosEsterno, "   ");
  riga.Scrivi(kPosInterno, "   ");
  riga.ScriviAllineato(kPosMessaggio, kLarghezzaMessaggio, "");
  const int32_t rango = LeggiRango(riga);
  if (rango > R_.LungMaglia) {
    riga.ScriviAllineato(kPosMessaggio, kLarghezzaMessaggio, "Oltre fine");
    return;
  }
  if (rango >= kRangoLimite) {
    riga.ScriviAllineato(kPosMessaggio, kLarghezzaMessaggio, "Fine ranghi");
    return;
  }

  const PassoRiga passo = Passo(riga, tipo);
  Pendenti(passo);
  if (rango < 0) {
    RigaDiBlocco(riga, passo);
    return;
  }

  // The course whose positions the row shows.
  bloccoRanghi_ = bloccoEsterno_ = bloccoInterno_ = 0;
  const int c = (rango > 0 && lisci_) ? rango - 1 : rango;
  const char* messaggio = SeguiPettini(passo.Simbolo);

  // Positions of the current side at course c.
  const int64_t esterno = lato_ ? R_.CarroEsternoSx[c] : R_.CarroEsternoDx[c];
  const int64_t interno = lato_ ? R_.CarroInternoSx[c] : R_.CarroInternoDx[c];
  riga.Scrivi(kPosEsterno, AllineaDestra(3, Intero(Somma(esterno, pendenteEsterno_))));
  riga.Scrivi(kPosInterno, AllineaDestra(3, Intero(Somma(interno, pendenteInterno_))));

  if (const char* guasto = Guasto(i, rango, esterno, interno)) {
    messaggio = guasto;
  } else if (Inseriti()) {
    messaggio = "Inseriti";
  }
  riga.ScriviAllineato(kPosMessaggio, kLarghezzaMessaggio, messaggio);
}

PassoRiga Verifica::Passo(const model::RigaComando& riga, int32_t tipo) {
  PassoRiga passo;
  passo.Intervallo = NumeroConSegno(riga.Parte(17, 4));
  passo.Ripetizione = NumeroConSegno(riga.Parte(23, 4));
  const int32_t indice = model::LeggiIndiceFunzione(riga);
  DatiSimulazione d{};
  LeggiParametri(riga, tipo, L_.Posizioni(lib_, indice), &d.P1, &d.P2);
  d.Sinistro = lato_ ? -1 : 0;
  lib_.SimulaFunzione(indice, &d);
  passo.Esterno = lato_ ? d.VariazioneCarroEsternoSx : d.VariazioneCarroEsternoDx;
  passo.Interno = lato_ ? d.VariazioneCarroInternoSx : d.VariazioneCarroInternoDx;
  passo.Simbolo = d.Simbolo;
  return passo;
}

// A row that adds no courses (Intervallo 0, plain courses after the function) carries its
// changes to the rows after it; any other row ends what was carried.
void Verifica::Pendenti(const PassoRiga& passo) {
  if (passo.Intervallo == 0 && lisci_) {
    pendenteEsterno_ = Somma(pendenteEsterno_, Prodotto(passo.Ripetizione, passo.Esterno));
    pendenteInterno_ = Somma(pendenteInterno_, Prodotto(passo.Ripetizione, passo.Interno));
  } else {
    pendenteEsterno_ = 0;
    pendenteInterno_ = 0;
  }
}

// A "v" row inside a block: the running sums of the block in place of positions.
void Verifica::RigaDiBlocco(model::RigaComando& riga, const PassoRiga& passo) {
  bloccoRanghi_ = Somma(bloccoRanghi_, Prodotto(passo.Intervallo, passo.Ripetizione));
  bloccoEsterno_ = Somma(bloccoEsterno_, Prodotto(passo.Ripetizione, passo.Esterno));
  bloccoInterno_ = Somma(bloccoInterno_, Prodotto(passo.Ripetizione, passo.Interno));
  riga.Scrivi(kPosTotale, AllineaDestra(4, Intero(bloccoRanghi_)));
  riga.Scrivi(kPosEsterno, AllineaDestra(3, Intero(bloccoEsterno_)));
  riga.Scrivi(kPosInterno, AllineaDestra(3, Intero(bloccoInterno_)));
  riga.ScriviAllineato(kPosMessaggio, kLarghezzaMessaggio, "Ciclo");
}

// Combs in and out of work, and the steps that need them: "Non lavora" for a neckline,
// punch or cable step without the comb it needs, else nothing.
const char* Verifica::SeguiPettini(int32_t simbolo) {
  pettini_ = PettiniDopo(pettini_, simbolo);
  bool manca = false;
  switch (simbolo) {
    case kSimboloScolloDx:
      manca = scolloSimmetrico_ ? pettini_ == PettiniInLavoro::Nessuno : !DestroInLavoro(pettini_);
      break;
    case kSimboloScolloSx:
      manca = !SinistroInLavoro(pettini_);
      break;
    case kSimboloTrecciaDes:
    case kSimboloTrecciaSin:
    case kSimboloTreccia5Des:
    case kSimboloTreccia5Sin:
      manca = pettini_ == PettiniInLavoro::Nessuno;
      break;
    default:
      break;
  }
  return manca ? "Non lavora" : "";
}

// The carriage faults at course c (positions without the carried changes), the first that
// holds: its message, with the panel's result set; nullptr when none holds.  A side without
// width left is one too, after them (the piece can't be knitted: the simulator refuses it),
// and its first row is kept for the save's warning whatever message the row shows.
const char* Verifica::Guasto(int i, int32_t rango, int64_t esterno, int64_t interno) {
  if (esterno <= 0) {
    PuntoLarghezzaNulla& punto = lato_ ? R_.LarghezzaNullaSx : R_.LarghezzaNullaDx;
    if (punto.Riga < 0) punto = {i, rango, static_cast<int32_t>(esterno)};
  }
  if (frontura_ <= static_cast<double>(esterno)) {
    R_.RisultatoSimulazione = kCarroOltreFrontura;
    return "CE -> FINE";
  }
  if (interno <= 0) {
    R_.RisultatoSimulazione = kCarroInternoAZero;
    return "0 <- CI";
  }
  if (ingombro_ >= static_cast<double>(esterno - interno) && PettineDelLato(pettini_, lato_)) {
    R_.RisultatoSimulazione = kCarriContro;
    return "CI -> <- CE";
  }
  if (esterno <= 0) {
    R_.RisultatoSimulazione = kLarghezzaNulla;
    return "0 <- CE";
  }
  return nullptr;
}

// Combs in work on the current side and no fault: the left comb on the left side; on the
// right the right comb, or the left one too when the neckline is symmetric.
bool Verifica::Inseriti() const {
  if (lato_) return SinistroInLavoro(pettini_);
  return DestroInLavoro(pettini_) || (scolloSimmetrico_ && SinistroInLavoro(pettini_));
}

}  // namespace

void VerificaRighe(model::Pannello& pannello, Simulazione& simulazione) {
  Verifica(pannello, simulazione).Esegui();
}

}  // namespace engine
