// The course-by-course simulation of a panel.
#include "engine/simulazione.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lavoro.h"
#include "model/funzioni.h"
#include "model/numeri.h"

namespace engine {

namespace {

constexpr int kPosTotaleRanghi = 30;  // columns 31-34

// The text of a row as a view (80 characters in use; shorter texts read blanks).
char Col(std::string_view t, int colonna) {
  // Columns are 1-based. A column past the text's end reads as a blank, so short rows behave as if
  // padded with spaces.
  int p = colonna - 1;
  return (p >= 0 && p < static_cast<int>(t.size())) ? t[p] : ' ';
}
// posizione is 0-based, unlike Col. A field that runs past the text's end is cut short, and a
// field that starts past it comes back empty, so callers never index outside the row.
std::string_view Campo(std::string_view t, int posizione, int larghezza) {
  if (posizione < 0 || larghezza <= 0 || posizione >= static_cast<int>(t.size())) return {};
  return t.substr(posizione, std::min<std::size_t>(larghezza, t.size() - posizione));
}

// The walk over the rows of one run.
class Camminata {
 public:
  // The walk writes straight into the simulation's results R and its scratch arrays L(). Nothing
  // is copied, so one run replaces what the last run left.
  Camminata(model::Pannello& p, Simulazione& s) : p_(p), R_(s.R), L_(s.L()), lib_(p.Lib()) {}

  void Esegui();

 private:
  void Prepara(int n);
  void SimulaBlocco(int inizio, int fine, int64_t passaggi);
  void EseguiRiga(InfoRiga& info, int64_t n, int64_t* persiPassaggio);
  void Passo(const InfoRiga& info, int64_t c);
  void RegistraEvento(int64_t c, int64_t valore, int32_t simbolo);
  void AggiungiPersi(int64_t c, int64_t quanti);
  void PersoAlmenoUno(int64_t c);
  void Tocca(int64_t c) {
    if (c > maxToccato_) maxToccato_ = static_cast<int>(c);
  }
  int64_t InternoLato(int64_t c) const { return lato_ ? L_.is[c] : L_.id[c]; }

  // rango_ is the current course within the section. lato_ is true after a definition row that
  // names the left side. maxToccato_ is the highest course written in this run, which the next run
  // uses to limit its clearing.
  model::Pannello& p_;
  RisultatiSimulazione& R_;
  Simulazione::Lavoro& L_;
  model::Libreria& lib_;
  int n_ = 0;
  bool lato_ = false;
  int64_t rango_ = 0;
  int64_t aumentazioni_ = 0;
  int maxToccato_ = 0;
};

// Decodes each row once per run into L_.righe. For a definition row it keeps only the side. For
// any other row it keeps I (0-based positions 16-20), R (22-26) and the two parameters.
void Camminata::Prepara(int n) {
  const auto& righe = p_.Righe.RighePannello;
  for (int i = 0; i < n; ++i) {
    const std::string& t = righe[i].Testo();
    InfoRiga& info = L_.righe[i];
    info = InfoRiga{};
    info.tipo = model::LeggiTipoRiga(righe[i]);
    info.indice = model::LeggiIndiceFunzione(righe[i]);
    info.definizione = info.tipo == kParolaDefinizione;
    if (info.definizione) {
      info.sinistra = model::ContieneSin(t);
      continue;
    }
    info.produce = model::ProduceRanghiTipo(info.tipo);
    info.I = NumeroConSegno(Campo(t, 16, 5));
    info.R = NumeroConSegno(Campo(t, 22, 5));
    // Column 23 is the first character of the R field, so a row whose repeat field starts with '-'
    // chains to the row after it.
    info.catena = Col(t, 23) == '-';
    LeggiParametri(righe[i], info.tipo, L_.Posizioni(lib_, info.indice), &info.P1, &info.P2);
  }
}

// Each section starts with a definition row and restarts at course 0. Only the first section's
// length becomes LungMaglia. The per-course changes are then summed into running carriage
// positions up to that length.
void Camminata::Esegui() {
  n_ = std::clamp<int>(p_.Righe.NumeroRighe, 0, model::kVociStruttura);

  // Clear what the previous run wrote.
  int pulisci = std::min(L_.maxRangoToccato, kRanghi - 1) + 1;
  // Clearing goes only up to the highest course the previous run touched. Courses beyond it are
  // still in the state the constructor left them.
  std::fill_n(L_.ed.begin(), pulisci, 0);
  std::fill_n(L_.es.begin(), pulisci, 0);
  std::fill_n(L_.id.begin(), pulisci, 0);
  std::fill_n(L_.is.begin(), pulisci, 0);
  std::fill_n(R_.GiriPersiRango.begin(), pulisci, 0);
  std::fill_n(R_.PrimoEvento.begin(), pulisci, -1);
  // Only the event slots used last time need their links reset, which is why EventoLibero is read
  // before it is zeroed.
  std::fill_n(R_.SuccessivoEvento.begin(), std::clamp(R_.EventoLibero, 0, kEventi), -1);
  R_.EventoLibero = 0;
  R_.EventiScartati = 0;
  R_.GiriCamma = 0;
  R_.LungMaglia = 0;
  R_.NumeroAumentazioni = 0;
  maxToccato_ = 0;
  lato_ = false;
  L_.NuovaCorsa();

  Prepara(n_);

  int64_t lungMaglia = 0;
  int sezioni = 0;
  int fine = 0;
  while (fine < n_) {
    if (L_.righe[fine].definizione) {
      ++sezioni;
      lato_ = L_.righe[fine].sinistra;
      ++fine;
      continue;
    }
    rango_ = 0;
    // A block is a run of chained rows ending at the first row that does not chain. A chain still
    // open at the section's end, or at the last row, is run once.
    while (fine < n_ && !L_.righe[fine].definizione) {
      int inizio = fine;
      int64_t ripetizioni = 0;
      while (L_.righe[fine].catena) {
        if (fine + 1 < n_ && !L_.righe[fine + 1].definizione) {
          ++fine;
        } else {
          ripetizioni = 1;
          break;
        }
      }
      // Example: rows A (chained) and B with R = 3 form one block, and the pair is run 3 times. If
      // R is 0 or negative, the while loop in SimulaBlocco runs no pass.
      if (ripetizioni == 0) ripetizioni = L_.righe[fine].R;
      SimulaBlocco(inizio, fine, ripetizioni);
      ++fine;
    }
    // Rows before the first definition row leave sezioni at 0, so they never set the knitted
    // length.
    if (sezioni == 1) lungMaglia = rango_;
  }
  L_.maxRangoToccato = maxToccato_;
  R_.LatoSinistro = lato_;
  R_.NumeroAumentazioni = Satura32(aumentazioni_);
  R_.LungMaglia = static_cast<int32_t>(std::min<int64_t>(lungMaglia, kRangoLimite));
  const int lm = R_.LungMaglia;

  // Start values and positions.
  const model::TestataPannello& h = p_.Testata;
  auto inizio = [](int64_t variazione, const std::string& campo) -> int64_t {
    return model::ArrotondaPari(static_cast<double>(variazione) + model::LeggiNumero(campo));
  };
  // The start value of each carriage is the header field plus the change recorded at course 0,
  // rounded by ArrotondaPari.
  int64_t ed = inizio(L_.ed[0], h.CostinaDx), es = inizio(L_.es[0], h.CostinaSx);
  int64_t id = inizio(L_.id[0], h.ScolloDx), is = inizio(L_.is[0], h.ScolloSx);
  R_.CarroEsternoDx[0] = model::Satura16(ed);
  R_.CarroEsternoSx[0] = model::Satura16(es);
  R_.CarroInternoDx[0] = model::Satura16(id);
  R_.CarroInternoSx[0] = model::Satura16(is);
  int32_t maxDx = R_.CarroEsternoDx[0], maxSx = R_.CarroEsternoSx[0];
  int64_t persi = int64_t{R_.GiriPersiRango[0]} + 2;
  for (int c = 1; c <= lm; ++c) {
    ed = Somma(ed, L_.ed[c]);
    es = Somma(es, L_.es[c]);
    id = Somma(id, L_.id[c]);
    is = Somma(is, L_.is[c]);
    R_.CarroEsternoDx[c] = model::Satura16(ed);
    R_.CarroEsternoSx[c] = model::Satura16(es);
    R_.CarroInternoDx[c] = model::Satura16(id);
    R_.CarroInternoSx[c] = model::Satura16(is);
    maxDx = std::max<int32_t>(maxDx, R_.CarroEsternoDx[c]);
    maxSx = std::max<int32_t>(maxSx, R_.CarroEsternoSx[c]);
    persi += R_.GiriPersiRango[c];
  }
  // Courses after the knitted length keep their per-course changes.
  for (int c = lm + 1; c < kRanghi; ++c) {
    R_.CarroEsternoDx[c] = model::Satura16(L_.ed[c]);
    R_.CarroEsternoSx[c] = model::Satura16(L_.es[c]);
    R_.CarroInternoDx[c] = model::Satura16(L_.id[c]);
    R_.CarroInternoSx[c] = model::Satura16(L_.is[c]);
  }
  R_.LargMassimaDx = maxDx;
  R_.LargMassimaSx = maxSx;
  R_.GiriPersi = Satura32(persi);
  // At the course limit the cam turns are reported as the length alone, without the lost turns.
  R_.GiriCamma = lm < kRangoLimite ? Satura32(int64_t{lm} + R_.GiriPersi) : lm;
  if (model::LarghezzeSimmetricheTelaio(p_.Parametri().SimmetriaSimulatore)) R_.LargMassimaSx = R_.LargMassimaDx;
}

// Runs rows inizio..fine as one block, passaggi times. Afterwards it writes the Totale_Ranghi
// column of those rows.
void Camminata::SimulaBlocco(int inizio, int fine, int64_t passaggi) {
  int64_t aumentazioniPassaggio = 0;
  for (int r = inizio; r <= fine; ++r)
    if (L_.righe[r].tipo == kParolaAumentazione) ++aumentazioniPassaggio;

  while (passaggi > 0) {
    if (rango_ > kRangoLimite) {
      // Past the course limit: nothing more can be stored; count what stays observable.
      aumentazioni_ = Somma(aumentazioni_, Prodotto(passaggi, aumentazioniPassaggio));
      break;
    }
    const int64_t c0 = rango_;
    const int32_t e0 = R_.EventoLibero;
    const int64_t ed0 = L_.ed[c0], es0 = L_.es[c0], id0 = L_.id[c0], is0 = L_.is[c0];
    int64_t persiPassaggio = 0;
    for (int r = inizio; r <= fine; ++r) {
      InfoRiga& info = L_.righe[r];
      if (info.tipo == kParolaAumentazione) ++aumentazioni_;
      if (rango_ > kRangoLimite) continue;
      // A row with positive R runs once per pass, because its R already set the block's pass
      // count. A row with R = -4 runs 4 times in each pass, and R = 0 skips the row.
      int64_t n = info.R > 0 ? 1 : -int64_t{info.R};
      if (n > 0) EseguiRiga(info, n, &persiPassaggio);
    }
    --passaggi;
    if (passaggi > 0 && rango_ == c0) {
      // A pass that knit no course: every further pass does the same at the same course.
      // Its events come again with the inner change grown by the pass's own change.
      const int64_t dEd = L_.ed[c0] - ed0, dEs = L_.es[c0] - es0;
      const int64_t dId = L_.id[c0] - id0, dIs = L_.is[c0] - is0;
      const int64_t dInterno = lato_ ? dIs : dId;
      const int32_t e1 = R_.EventoLibero;
      // Example: one pass registers one event with value 10 and raises the right inner change by
      // 2, with 3 passes left. The events come again with values 12, 14 and 16, and L_.id[c0]
      // grows by 6, without running the rows again.
      for (int64_t k = 1; k <= passaggi && e1 > e0; ++k) {
        if (R_.EventoLibero >= kEventi) {
          int64_t resto = Prodotto(passaggi - k + 1, e1 - e0);
          R_.EventiScartati = Satura32(Somma(R_.EventiScartati, resto));
          break;
        }
        for (int32_t e = e0; e < e1; ++e)
          RegistraEvento(c0, Somma(R_.ValoreEvento[e], Prodotto(k, dInterno)), R_.SimboloEvento[e]);
      }
      L_.ed[c0] = Somma(L_.ed[c0], Prodotto(passaggi, dEd));
      L_.es[c0] = Somma(L_.es[c0], Prodotto(passaggi, dEs));
      L_.id[c0] = Somma(L_.id[c0], Prodotto(passaggi, dId));
      L_.is[c0] = Somma(L_.is[c0], Prodotto(passaggi, dIs));
      if (persiPassaggio > 0) AggiungiPersi(c0, Prodotto(passaggi, persiPassaggio));
      aumentazioni_ = Somma(aumentazioni_, Prodotto(passaggi, aumentazioniPassaggio));
      passaggi = 0;
    }
  }

  // Totale_Ranghi: "v" inside the block, the course reached on its last row.
  auto& righe = p_.Righe.RighePannello;
  // LeggiRango reads "v" back as -1, meaning "inside a block".
  for (int r = inizio; r < fine; ++r) righe[r].Scrivi(kPosTotaleRanghi, "   v");
  righe[fine].Scrivi(kPosTotaleRanghi,
                     rango_ >= kRangoLimite ? std::string("9999") : AllineaDestra(4, std::to_string(rango_)));
}

void Camminata::EseguiRiga(InfoRiga& info, int64_t n, int64_t* persiPassaggio) {
  const int32_t sinistro = lato_ ? -1 : 0;
  // The library's step for a row depends only on its parameters and on the side. It is worked out
  // again only when the side differs from the cached one.
  if (!info.passoNoto || info.sinistroPasso != sinistro) {
    info.passo = DatiSimulazione{};
    info.passo.P1 = info.P1;
    info.passo.P2 = info.P2;
    info.passo.Sinistro = sinistro;
    lib_.SimulaFunzione(info.indice, &info.passo);
    info.passoNoto = true;
    info.sinistroPasso = sinistro;
  }
  const DatiSimulazione& d = info.passo;
  const int64_t I = info.I;

  if (I == 0) {
    // n steps at one course.
    const int64_t c = rango_;
    if (c < kRangoLimite) {
      if (d.Simbolo > kSimboloNessuno) {
        const int64_t base = InternoLato(c);
        const int64_t passoInterno = lato_ ? d.VariazioneCarroInternoSx : d.VariazioneCarroInternoDx;
        // Each further repeat at the same course records the inner change that the earlier repeats
        // had built up: base, base+d, base+2d, and so on.
        for (int64_t j = 0; j < n; ++j) {
          if (R_.EventoLibero >= kEventi) {
            R_.EventiScartati = Satura32(Somma(R_.EventiScartati, n - j));
            break;
          }
          RegistraEvento(c, Somma(base, Prodotto(j, passoInterno)), d.Simbolo);
        }
      }
      L_.ed[c] = Somma(L_.ed[c], Prodotto(n, d.VariazioneCarroEsternoDx));
      L_.es[c] = Somma(L_.es[c], Prodotto(n, d.VariazioneCarroEsternoSx));
      L_.id[c] = Somma(L_.id[c], Prodotto(n, d.VariazioneCarroInternoDx));
      L_.is[c] = Somma(L_.is[c], Prodotto(n, d.VariazioneCarroInternoSx));
      Tocca(c);
    }
    // A row that produces no course counts each of its n steps as a lost turn at this course, and
    // counts them in the pass total as well.
    if (!info.produce) {
      AggiungiPersi(c, n);
      *persiPassaggio = Somma(*persiPassaggio, n);
    }
    return;
  }

  // When I > 0 the step acts at the course it leaves. When I < 0 the course advances by -I first,
  // so the step acts at the course it reaches. A non-producing row marks at least one lost turn at
  // that course.
  for (int64_t j = 0; j < n && rango_ <= kRangoLimite; ++j) {
    if (info.produce) {
      if (I > 0) {
        Passo(info, rango_);
        rango_ += I;
      } else {
        rango_ -= I;
        Passo(info, rango_);
      }
    } else if (I > 0) {
      Passo(info, rango_);
      PersoAlmenoUno(rango_);
      rango_ += I;
    } else {
      rango_ -= I;
      PersoAlmenoUno(rango_);
      Passo(info, rango_);
    }
  }
  // Past the limit the exact course no longer matters: keep it from growing.
  if (rango_ > kRangoLimite) rango_ = kRangoLimite + 1;
}

// Courses at or past kRangoLimite keep no changes or events.
void Camminata::Passo(const InfoRiga& info, int64_t c) {
  if (c >= kRangoLimite) return;
  const DatiSimulazione& d = info.passo;
  if (d.Simbolo > kSimboloNessuno) RegistraEvento(c, InternoLato(c), d.Simbolo);
  L_.ed[c] = Somma(L_.ed[c], d.VariazioneCarroEsternoDx);
  L_.es[c] = Somma(L_.es[c], d.VariazioneCarroEsternoSx);
  L_.id[c] = Somma(L_.id[c], d.VariazioneCarroInternoDx);
  L_.is[c] = Somma(L_.is[c], d.VariazioneCarroInternoSx);
  Tocca(c);
}

// Events are appended to a singly linked list for each course: PrimoEvento is its head,
// L_.ultimoEvento its tail, and SuccessivoEvento = -1 ends it. Once all kEventi slots are used,
// events are only counted as discarded.
void Camminata::RegistraEvento(int64_t c, int64_t valore, int32_t simbolo) {
  if (R_.EventoLibero >= kEventi) {
    R_.EventiScartati = Satura32(Somma(R_.EventiScartati, 1));
    return;
  }
  const int32_t e = R_.EventoLibero;
  if (R_.PrimoEvento[c] < 0)
    R_.PrimoEvento[c] = e;
  else
    R_.SuccessivoEvento[L_.ultimoEvento[c]] = e;
  L_.ultimoEvento[c] = e;
  R_.ValoreEvento[e] = Satura32(valore);
  R_.SimboloEvento[e] = simbolo;
  R_.SuccessivoEvento[e] = -1;
  R_.EventoLibero = e + 1;
  Tocca(c);
}

void Camminata::AggiungiPersi(int64_t c, int64_t quanti) {
  if (c < 0 || c > kRangoLimite) return;
  // Each course stores at most 255 lost turns, because the counter is one byte.
  R_.GiriPersiRango[c] = static_cast<uint8_t>(std::min<int64_t>(255, Somma(R_.GiriPersiRango[c], quanti)));
  Tocca(c);
}

// Marks a course as losing turns without adding to a count it already has.
void Camminata::PersoAlmenoUno(int64_t c) {
  if (c < 0 || c > kRangoLimite) return;
  if (R_.GiriPersiRango[c] == 0) R_.GiriPersiRango[c] = 1;
  Tocca(c);
}

}  // namespace

// Starting every list head and link at -1 lets the first run's partial clearing assume empty lists
// beyond the courses it touches.
Simulazione::Simulazione() : lavoro_(std::make_unique<Lavoro>()) {
  R.PrimoEvento.fill(-1);
  R.SuccessivoEvento.fill(-1);
}
Simulazione::~Simulazione() = default;

std::unique_ptr<Simulazione> CreaSimulazione() { return std::make_unique<Simulazione>(); }

// Example: " - 12" gives -12, and "12a3" gives 12. Blank or digitless text gives 0. Digits are
// capped at 2^32 while reading, so long numbers saturate instead of overflowing.
int32_t NumeroConSegno(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool meno = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    meno = t[i] == '-';
    ++i;
    while (i < t.size() && t[i] == ' ') ++i;
  }
  int64_t v = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    v = std::min<int64_t>(v * 10 + (t[i] - '0'), int64_t{1} << 32);
    ++i;
  }
  return Satura32(meno ? -v : v);
}

// Blank text reads as 0, "v" as -1, and any other text as a signed number.
int32_t LeggiRango(const model::RigaComando& riga) {
  std::string_view f = Campo(riga.Testo(), kPosTotaleRanghi, 4);
  while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
  while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
  if (f == "v") return -1;
  return NumeroConSegno(f);
}

void LeggiParametri(const model::RigaComando& riga, int32_t tipo, const model::PosizioniParametri& pos,
                    int32_t* p1, int32_t* p2) {
  std::string_view t = riga.Testo();
  *p1 = 0;
  *p2 = 0;
  if (pos.InizioP1 >= 0) {
    int larghezza = pos.FineP1 - pos.InizioP1 + 1;
    std::string_view s = Campo(t, pos.InizioP1, larghezza);
    // For a type that has a side, a field holding 's' is read again one column to the left, at the
    // same width.
    if (model::TipoConLato(tipo) && s.find('s') != std::string_view::npos)
      s = Campo(t, pos.InizioP1 - 1, larghezza);
    *p1 = NumeroConSegno(s);
  }
  if (pos.InizioP2 >= 0) *p2 = NumeroConSegno(Campo(t, pos.InizioP2, pos.FineP2 - pos.InizioP2 + 1));
}

// The walk runs before VerificaRighe, so the check sees the Totale_Ranghi column the walk has just
// written.
void AggiornaSimulazione(model::Pannello& pannello, Simulazione& simulazione) {
  simulazione.PannelloModificato = true;
  Camminata(pannello, simulazione).Esegui();
  VerificaRighe(pannello, simulazione);
}

// The result is false only for predisposizione 2 on a frame that is not symmetric. Every other
// value counts as symmetric.
bool LarghezzeSimmetriche(int32_t predisposizione, int32_t simmetriaSimulatore) {
  return !(predisposizione == 2 && !model::LarghezzeSimmetricheTelaio(simmetriaSimulatore));
}
bool ScolloSimmetrico(int32_t predisposizione, int32_t simmetriaSimulatore) {
  return !(predisposizione == 2 && !model::ScolloSimmetricoTelaio(simmetriaSimulatore));
}
// Fractions and values beyond ±1e9 give 0, which keeps the cast within int32_t.
int32_t PredisposizioneDaTesto(std::string_view testo) {
  double v = model::LeggiNumero(testo);
  if (v != std::floor(v) || std::fabs(v) > 1e9) return 0;
  return static_cast<int32_t>(v);
}

// Example: width 4 turns "12" into "  12" and turns "12345" into "----". A negative width gives an
// empty string.
std::string AllineaDestra(int larghezza, std::string_view testo) {
  int k = larghezza - static_cast<int>(testo.size());
  if (k < 0) return std::string(static_cast<std::size_t>(std::max(larghezza, 0)), '-');
  return std::string(static_cast<std::size_t>(k), ' ') + std::string(testo);
}

}  // namespace engine
