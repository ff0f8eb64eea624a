// Code generator and check run.
#include <vector>

#include "fasi.h"

namespace trameo {

// ---- code generator --------------------------------------------------------------------
//
// Definition states: I start, B command first, D plain after, A plain before, E command
// last, G plain last, c sub-step first, f sub-step last, _ ended.

namespace {

// The generator over one command memory: the definitions' states, the step being written
// and the code it builds.
class Generatore {
 public:
  Generatore(const AnalisiSorgente& analisi, ListatoCompilazione& listato)
      : analisi_(analisi), listato_(listato), memoria_(analisi.memoriaComandi) {}

  CodiceGenerato Genera();

 private:
  struct Definizione {
    std::int32_t pc = 0, fine = 0, inizioBlocco = 0;
    std::int32_t interno = 0, esterno = 0;
    char stato = 'I';
  };
  // The steps of an advance (Carica, Interno, ContaSu, Prossimo), each naming the next.
  enum Passo { kCarica, kInterno, kContaSu, kProssimo, kFatto };

  void PreparaDefinizioni();
  bool GeneraPassi();
  void AvanzaDefinizione(int d);
  Passo PrimoPasso(Definizione& def);
  Passo Carica(Definizione& def) const;
  Passo Interno(Definizione& def);
  Passo ContaSu(Definizione& def) const;
  Passo Prossimo(Definizione& def);
  std::int32_t ComandoCorrente(int d) const;
  bool TriplaVuota(std::int32_t pc) const;

  bool ScriviComando(std::int32_t comando);
  bool ScriviComandoPasso(int codice);
  bool ScriviTelaio(std::uint8_t b);
  bool ChiudiPasso();

  const AnalisiSorgente& analisi_;
  ListatoCompilazione& listato_;
  std::vector<std::int32_t> memoria_;  // the command memory, whose outer cycles it counts down
  std::vector<std::int32_t> vuotePrima_;  // empty triples before each triple
  std::array<Definizione, kMassimoDefinizioni> definizioni_{};
  int numeroDefinizioni_ = 0;
  std::uint32_t occupazione_ = 0;
  std::size_t ultimoComando_ = 0;
  std::size_t inizioPasso_ = 0;
  std::ptrdiff_t inizioPrecedente_ = -1;
  bool richiestaSottopasso_ = false;
  CodiceGenerato codice_;  // what the generator hands on, as far as it has written
};

}  // namespace

CodiceGenerato GeneraCodice(const AnalisiSorgente& analisi, ListatoCompilazione& listato) {
  return Generatore(analisi, listato).Genera();
}

// A triple that takes no row and emits nothing: a knitting command with inner cycle 0.
bool Generatore::TriplaVuota(std::int32_t pc) const {
  return memoria_[pc + 1] == 0 && ComandoLavora(memoria_[pc]);
}

std::int32_t Generatore::ComandoCorrente(int d) const {
  const Definizione& def = definizioni_[d];
  switch (def.stato) {
    case 'B':
    case 'E':
    case 'c':
    case 'f':
      return memoria_[def.pc];
    default:
      return kLiscio;
  }
}

// An advance: the definition's state takes its own step, then the steps run as a loop (a
// chain of triples that take no row can be long).
void Generatore::AvanzaDefinizione(int d) {
  Definizione& def = definizioni_[d];
  Passo passo = PrimoPasso(def);
  while (passo != kFatto) {
    switch (passo) {
      case kCarica:
        passo = Carica(def);
        break;
      case kInterno:
        passo = Interno(def);
        break;
      case kContaSu:
        passo = ContaSu(def);
        break;
      case kProssimo:
        passo = Prossimo(def);
        break;
      case kFatto:
        break;
    }
  }
}

// What the definition's state does first.
Generatore::Passo Generatore::PrimoPasso(Definizione& def) {
  switch (def.stato) {
    case 'I':
      def.inizioBlocco = def.pc;
      return kCarica;
    case 'B':
    case 'D':
      if (--def.interno == 0) return kProssimo;
      def.stato = 'D';
      return kFatto;
    case 'A':
      return kContaSu;
    case 'E':
    case 'f':
      return kProssimo;
    case 'G':
      def.stato = 'f';
      richiestaSottopasso_ = true;
      return kFatto;
    case 'c':
      def.stato = 'D';
      return kFatto;
    default:
      return kFatto;
  }
}

// The triple at PC, or the definition's end.
Generatore::Passo Generatore::Carica(Definizione& def) const {
  // Triples that take no row and repeat alone (negative outer cycle) do nothing at all.
  std::int32_t t = def.pc / 3;
  const std::int32_t fine = def.fine / 3;
  while (t < fine && TriplaVuota(t * 3) && memoria_[t * 3 + 2] < 0) ++t;
  def.pc = t * 3;
  if (def.pc >= def.fine) {
    def.pc = def.fine;
    def.stato = '_';
    return kFatto;
  }
  def.esterno = memoria_[def.pc + 2];
  return kInterno;
}

// The triple's interval begins.
Generatore::Passo Generatore::Interno(Definizione& def) {
  def.interno = memoria_[def.pc + 1];
  const bool lavora = ComandoLavora(memoria_[def.pc]);
  if (def.interno > 0) {
    def.stato = lavora ? 'B' : 'c';
    if (!lavora) richiestaSottopasso_ = true;
    return kFatto;
  }
  if (def.interno < 0) return kContaSu;
  if (lavora) return kProssimo;
  def.stato = 'f';
  richiestaSottopasso_ = true;
  return kFatto;
}

// A row of a negative interval.
Generatore::Passo Generatore::ContaSu(Definizione& def) const {
  if (++def.interno != 0)
    def.stato = 'A';
  else if (ComandoLavora(memoria_[def.pc]))
    def.stato = 'E';
  else
    def.stato = 'G';
  return kFatto;
}

// The triple's interval is over: its outer cycle decides what comes next.
Generatore::Passo Generatore::Prossimo(Definizione& def) {
  if (def.esterno > 0) {
    std::int32_t& ce = memoria_[def.pc + 2];
    --ce;
    // A block of triples that take no row runs through without any effect but the
    // count: end it at once.
    if (ce != 0) {
      const std::int32_t primo = def.inizioBlocco / 3, ultimo = def.pc / 3;
      if (vuotePrima_[ultimo + 1] - vuotePrima_[primo] == ultimo - primo + 1) ce = 0;
    }
    if (ce == 0) {
      def.pc += 3;
      def.inizioBlocco = def.pc;
      return kCarica;
    }
    def.pc = def.inizioBlocco;
    def.esterno = memoria_[def.pc + 2];
    return kInterno;
  }
  if (TriplaVuota(def.pc)) {
    // Repeats of a triple that takes no row change nothing.
    def.esterno = 0;
    def.pc += 3;
    return kCarica;
  }
  if (++def.esterno != 0) return kInterno;
  def.pc += 3;
  return kCarica;
}

bool Generatore::ScriviTelaio(std::uint8_t b) {
  if (codice_.byte.size() > kUltimaPosizioneLibera) {
    listato_.Accoda(".%5u memoria telaio virtuale esaurita\r\n", static_cast<unsigned>(codice_.passi + 1));
    return false;
  }
  codice_.byte.push_back(b);
  return true;
}

bool Generatore::ScriviComandoPasso(int codice) {
  const VoceCodice& voce = kTabellaCodici[static_cast<std::size_t>(codice) & kMascheraCodice];
  std::vector<std::uint8_t>& m = codice_.byte;
  if (occupazione_ != 0) {
    if ((voce.conflitto & occupazione_) != 0) {
      listato_.Accoda(".%5u comandi incompatibili sullo stesso passo %04x %04x\r\n",
                      static_cast<unsigned>(codice_.passi + 1), voce.occupazione, occupazione_);
      listato_.Accoda("       alla riga %u\r\n", static_cast<unsigned>(codice_.righe));
      return false;
    }
    m[ultimoComando_] = static_cast<std::uint8_t>(m[ultimoComando_] + kBitSegue);
  }
  occupazione_ |= voce.occupazione;
  ultimoComando_ = m.size();
  return ScriviTelaio(static_cast<std::uint8_t>(kBitComando + codice));
}

bool Generatore::ScriviComando(std::int32_t comando) {
  if (comando == kLiscio) return true;
  if (!HaFamiglia(comando)) return ScriviComandoPasso(comando);
  if (!ScriviComandoPasso(CodiceFamiglia(comando))) return false;
  // The family byte was written at 9996 at most: its two parameter bytes always fit.
  codice_.byte.push_back(ByteSalto(comando));
  codice_.byte.push_back(ByteAgo(comando));
  return true;
}

bool Generatore::ChiudiPasso() {
  std::vector<std::uint8_t>& m = codice_.byte;
  const std::size_t inizio = inizioPasso_;
  if (occupazione_ == 0) {
    if (inizioPrecedente_ >= 0 && m[inizioPrecedente_] == kPassoVuoto) {
      std::uint8_t& ultimo = m.back();
      if (ultimo < kMassimoConteggio) {
        ++ultimo;
      } else {
        if (!ScriviTelaio(0)) return false;
        inizioPasso_ = m.size();
      }
      return true;
    }
    if (!ScriviTelaio(kPassoVuoto)) return false;
    inizioPrecedente_ = static_cast<std::ptrdiff_t>(inizio);
    inizioPasso_ = m.size();
    return true;
  }
  if (inizioPrecedente_ >= 0 && m[inizioPrecedente_] == m[inizio]) {
    const std::size_t precedente = static_cast<std::size_t>(inizioPrecedente_);
    const std::size_t lunghezzaPrecedente = inizio - precedente;
    const std::size_t lunghezza = m.size() - inizio;
    if (lunghezzaPrecedente == 1 && lunghezza == 1) {
      m[inizio] = 0;
      inizioPasso_ = m.size();
      return true;
    }
    if (lunghezzaPrecedente == 2 && m[precedente + 1] < kMassimoConteggio && lunghezza == 1) {
      m.pop_back();
      ++m[precedente + 1];
      inizioPasso_ = m.size();
      return true;
    }
  }
  inizioPrecedente_ = static_cast<std::ptrdiff_t>(inizio);
  inizioPasso_ = m.size();
  return true;
}

CodiceGenerato Generatore::Genera() {
  const ValoriTestata& t = analisi_.testata;
  codice_.passiExtra = (t.predisposizione != 0 ? 1 : 0) + (t.uscita != 0 ? 1 : 0);
  numeroDefinizioni_ = analisi_.NumeroDefinizioni();
  if (numeroDefinizioni_ == 0) {
    listato_.Accoda(".%5u nessuna definizione da compilare\r\n", 0u);
    codice_.interrotto = true;
    return std::move(codice_);
  }
  codice_.byte.reserve(kMemoriaTelaio);
  if (t.predisposizione != 0) ScriviTelaio(static_cast<std::uint8_t>(kBytePredisposizione + t.predisposizione));
  PreparaDefinizioni();
  codice_.interrotto = !GeneraPassi();
  return std::move(codice_);
}

// Every definition at its first triple, in its start state; the first step begins at the
// end of the code, with no step before it.
void Generatore::PreparaDefinizioni() {
  const std::int32_t triple = static_cast<std::int32_t>(memoria_.size() / 3);
  vuotePrima_.assign(static_cast<std::size_t>(triple) + 1, 0);
  for (std::int32_t i = 0; i < triple; ++i) vuotePrima_[i + 1] = vuotePrima_[i] + (TriplaVuota(i * 3) ? 1 : 0);

  const std::vector<std::int32_t>& inizio = analisi_.inizioDefinizioni;
  for (int d = 0; d < numeroDefinizioni_; ++d) {
    definizioni_[d] = Definizione{};
    definizioni_[d].pc = inizio[d];
    definizioni_[d].fine = d + 1 < numeroDefinizioni_ ? inizio[d + 1] : static_cast<std::int32_t>(memoria_.size());
    definizioni_[d].stato = 'I';
  }
  inizioPasso_ = codice_.byte.size();
  inizioPrecedente_ = -1;
}

// The steps, sub-steps first, until definition 0 ends; false when a write or a close
// failed.
bool Generatore::GeneraPassi() {
  for (;;) {
    richiestaSottopasso_ = false;
    for (int d = 0; d < numeroDefinizioni_; ++d) AvanzaDefinizione(d);
    while (richiestaSottopasso_) {
      richiestaSottopasso_ = false;
      occupazione_ = 0;
      for (int d = 0; d < numeroDefinizioni_; ++d) {
        const char s = definizioni_[d].stato;
        if (s != 'c' && s != 'f') continue;
        if (!ScriviComando(ComandoCorrente(d))) return false;
        AvanzaDefinizione(d);
      }
      if (!ChiudiPasso()) return false;
      ++codice_.passi;
    }
    if (definizioni_[0].stato == '_') return analisi_.testata.uscita == 0 || ScriviTelaio(kByteUscita);
    occupazione_ = 0;
    for (int d = 0; d < numeroDefinizioni_; ++d)
      if (!ScriviComando(ComandoCorrente(d))) return false;
    if (!ChiudiPasso()) return false;
    ++codice_.passi;
    ++codice_.righe;
  }
}

// ---- check run -------------------------------------------------------------------------

namespace {

// Arithmetic of the check-run counters: 32-bit and wrapping, as the machine's counters.
std::int32_t Somma(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Differenza(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

void EseguiComando(int codice, EsitoSimulazione& s) {
  switch (codice) {
    case 0: case 12: s.scolloDx = Somma(s.scolloDx, 1); break;
    case 1: case 13: s.scolloSx = Somma(s.scolloSx, 1); break;
    case 2: case 14: s.scolloDx = Somma(s.scolloDx, 2); break;
    case 3: case 15: s.scolloSx = Somma(s.scolloSx, 2); break;
    case 4: case 8: s.scolloDx = Somma(s.scolloDx, -1); break;
    case 5: case 9: s.scolloSx = Somma(s.scolloSx, -1); break;
    case 6: case 10: s.scolloDx = Somma(s.scolloDx, -2); break;
    case 7: case 11: s.scolloSx = Somma(s.scolloSx, -2); break;
    case 16: s.bordoDx = Somma(s.bordoDx, -1); break;
    case 17: s.bordoSx = Somma(s.bordoSx, -1); break;
    case 18: s.bordoDx = Somma(s.bordoDx, -2); break;
    case 19: s.bordoSx = Somma(s.bordoSx, -2); break;
    case 24: if (s.righe % 2 != 0) s.bordoDx = Somma(s.bordoDx, 1); break;
    case 25: if (s.righe % 2 == 0) s.bordoSx = Somma(s.bordoSx, 1); break;
    case 61: s.bordoDx = Somma(s.bordoDx, -4); s.bordoSx = Somma(s.bordoSx, -4); break;
    case 62: s.bordoDx = Somma(s.bordoDx, -3); s.bordoSx = Somma(s.bordoSx, -3); break;
    case 63: s.bordoDx = Somma(s.bordoDx, 1); s.bordoSx = Somma(s.bordoSx, 1); break;
    default: break;
  }
}

}  // namespace

EsitoSimulazione SimulaCodice(std::span<const std::uint8_t> codice, const ValoriTestata& t,
                              ListatoCompilazione& listato) {
  EsitoSimulazione s;
  s.bordoDx = s.massimoBordoDx = t.costinaDx;
  s.bordoSx = s.massimoBordoSx = t.costinaSx;
  s.scolloDx = t.scolloDx;
  s.scolloSx = t.scolloSx;
  s.minimoDx = Differenza(t.costinaDx, t.scolloDx);
  s.minimoSx = Differenza(t.costinaSx, t.scolloSx);

  std::size_t pos = 0;
  std::uint32_t ripeti = 0;
  ElementoCodice corrente;
  bool haComando = false;
  std::uint32_t occupazione = 0;
  for (;;) {
    if (ripeti == 0) {
      ElementoCodice e;
      if (!LeggiElemento(codice, pos, e)) break;
      pos += e.lunghezza;
      if (e.conteggio) {
        ripeti = e.byte;
        if (!haComando) continue;
      } else {
        if (!haComando || !corrente.segue) occupazione = 0;
        corrente = e;
        haComando = true;
      }
    } else {
      --ripeti;
    }
    if (corrente.codice == kNonRiconosciuto) {
      listato.Accoda(".%5u comando non riconosciuto\r\n", static_cast<unsigned>(s.passi + 1));
      listato.Accoda("       alla riga %u\r\n", static_cast<unsigned>(s.righe));
      s.interrotta = true;
      return s;
    }
    occupazione |= kTabellaCodici[corrente.codice].occupazione;
    EseguiComando(corrente.codice, s);
    if (!corrente.segue) {
      ++s.passi;
      if (CodiceLavora(occupazione)) ++s.righe;
    }
    if (s.bordoDx > s.massimoBordoDx) s.massimoBordoDx = s.bordoDx;
    if (s.bordoSx > s.massimoBordoSx) s.massimoBordoSx = s.bordoSx;
    const std::int32_t dx = Differenza(s.bordoDx, s.scolloDx), sx = Differenza(s.bordoSx, s.scolloSx);
    if (dx < s.minimoDx) s.minimoDx = dx;
    if (sx < s.minimoSx) s.minimoSx = sx;
  }
  return s;
}

}  // namespace trameo
