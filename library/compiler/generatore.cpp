// Code generator and check run.
#include "trameo/compilatore.h"

namespace trameo {

namespace {

// Arithmetic of the check-run counters: 32-bit and wrapping, as the machine's counters.
std::int32_t Somma(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Differenza(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

// ---- code generator --------------------------------------------------------------------
//
// Definition states: I start, B command first, D plain after, A plain before, E command
// last, G plain last, c sub-step first, f sub-step last, _ ended.

// A triple that takes no row and emits nothing: a knitting command with inner cycle 0.
bool Compilatore::TriplaVuota(std::int32_t pc) const {
  return memoriaComandi_[pc + 1] == 0 && ComandoLavora(memoriaComandi_[pc]);
}

std::int32_t Compilatore::ComandoCorrente(int d) const {
  const Definizione& def = definizioni_[d];
  switch (def.stato) {
    case 'B':
    case 'E':
    case 'c':
    case 'f':
      return memoriaComandi_[def.pc];
    default:
      return kLiscio;
  }
}

// The steps of an advance, run as a loop (a chain of triples that take no row can be long).
void Compilatore::AvanzaDefinizione(int d) {
  Definizione& def = definizioni_[d];
  enum Passo { kCarica, kInterno, kContaSu, kProssimo, kFatto };
  Passo passo = kFatto;
  switch (def.stato) {
    case 'I':
      def.inizioBlocco = def.pc;
      passo = kCarica;
      break;
    case 'B':
    case 'D':
      if (--def.interno == 0)
        passo = kProssimo;
      else
        def.stato = 'D';
      break;
    case 'A':
      passo = kContaSu;
      break;
    case 'E':
    case 'f':
      passo = kProssimo;
      break;
    case 'G':
      def.stato = 'f';
      richiestaSottopasso_ = true;
      break;
    case 'c':
      def.stato = 'D';
      break;
    default:
      break;
  }

  while (passo != kFatto) {
    switch (passo) {
      case kCarica: {
        // Triples that take no row and repeat alone (negative outer cycle) do nothing at all.
        std::int32_t t = def.pc / 3;
        const std::int32_t fine = def.fine / 3;
        while (t < fine && TriplaVuota(t * 3) && memoriaComandi_[t * 3 + 2] < 0) ++t;
        def.pc = t * 3;
        if (def.pc >= def.fine) {
          def.pc = def.fine;
          def.stato = '_';
          passo = kFatto;
        } else {
          def.esterno = memoriaComandi_[def.pc + 2];
          passo = kInterno;
        }
        break;
      }
      case kInterno: {
        def.interno = memoriaComandi_[def.pc + 1];
        const bool lavora = ComandoLavora(memoriaComandi_[def.pc]);
        if (def.interno > 0) {
          def.stato = lavora ? 'B' : 'c';
          if (!lavora) richiestaSottopasso_ = true;
          passo = kFatto;
        } else if (def.interno < 0) {
          passo = kContaSu;
        } else if (lavora) {
          passo = kProssimo;
        } else {
          def.stato = 'f';
          richiestaSottopasso_ = true;
          passo = kFatto;
        }
        break;
      }
      case kContaSu:
        if (++def.interno != 0) {
          def.stato = 'A';
        } else if (ComandoLavora(memoriaComandi_[def.pc])) {
          def.stato = 'E';
        } else {
          def.stato = 'G';
        }
        passo = kFatto;
        break;
      case kProssimo:
        if (def.esterno > 0) {
          std::int32_t& ce = memoriaComandi_[def.pc + 2];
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
            passo = kCarica;
          } else {
            def.pc = def.inizioBlocco;
            def.esterno = memoriaComandi_[def.pc + 2];
            passo = kInterno;
          }
        } else if (TriplaVuota(def.pc)) {
          // Repeats of a triple that takes no row change nothing.
          def.esterno = 0;
          def.pc += 3;
          passo = kCarica;
        } else if (++def.esterno != 0) {
          passo = kInterno;
        } else {
          def.pc += 3;
          passo = kCarica;
        }
        break;
      case kFatto:
        break;
    }
  }
}

bool Compilatore::ScriviTelaio(std::uint8_t b) {
  if (lunghezzaCodice_ > kUltimaPosizioneLibera) {
    Accoda(".%5u memoria telaio virtuale esaurita\r\n", static_cast<unsigned>(passi_ + 1));
    return false;
  }
  memoriaTelaio_[lunghezzaCodice_++] = b;
  return true;
}

bool Compilatore::ScriviComandoPasso(int codice) {
  const VoceCodice& voce = kTabellaCodici[static_cast<std::size_t>(codice) & kMascheraCodice];
  if (occupazione_ != 0) {
    if ((voce.conflitto & occupazione_) != 0) {
      Accoda(".%5u comandi incompatibili sullo stesso passo %04x %04x\r\n", static_cast<unsigned>(passi_ + 1),
             voce.occupazione, occupazione_);
      Accoda("       alla riga %u\r\n", static_cast<unsigned>(righe_));
      return false;
    }
    memoriaTelaio_[ultimoComando_] = static_cast<std::uint8_t>(memoriaTelaio_[ultimoComando_] + kBitSegue);
  }
  occupazione_ |= voce.occupazione;
  ultimoComando_ = lunghezzaCodice_;
  return ScriviTelaio(static_cast<std::uint8_t>(kBitComando + codice));
}

bool Compilatore::ScriviComando(std::int32_t comando) {
  if (comando == kLiscio) return true;
  if (!HaFamiglia(comando)) return ScriviComandoPasso(comando);
  if (!ScriviComandoPasso(CodiceFamiglia(comando))) return false;
  // The family byte was written at 9996 at most: its two parameter bytes always fit.
  memoriaTelaio_[lunghezzaCodice_++] = ByteSalto(comando);
  memoriaTelaio_[lunghezzaCodice_++] = ByteAgo(comando);
  return true;
}

bool Compilatore::ChiudiPasso() {
  std::uint8_t* m = memoriaTelaio_.data();
  const std::size_t inizio = inizioPasso_;
  if (occupazione_ == 0) {
    if (inizioPrecedente_ >= 0 && m[inizioPrecedente_] == kPassoVuoto) {
      std::uint8_t& ultimo = m[lunghezzaCodice_ - 1];
      if (ultimo < kMassimoConteggio) {
        ++ultimo;
      } else {
        if (!ScriviTelaio(0)) return false;
        inizioPasso_ = lunghezzaCodice_;
      }
      return true;
    }
    if (!ScriviTelaio(kPassoVuoto)) return false;
    inizioPrecedente_ = static_cast<std::ptrdiff_t>(inizio);
    inizioPasso_ = lunghezzaCodice_;
    return true;
  }
  if (inizioPrecedente_ >= 0 && m[inizioPrecedente_] == m[inizio]) {
    const std::size_t precedente = static_cast<std::size_t>(inizioPrecedente_);
    const std::size_t lunghezzaPrecedente = inizio - precedente;
    const std::size_t lunghezza = lunghezzaCodice_ - inizio;
    if (lunghezzaPrecedente == 1 && lunghezza == 1) {
      m[inizio] = 0;
      inizioPasso_ = lunghezzaCodice_;
      return true;
    }
    if (lunghezzaPrecedente == 2 && m[precedente + 1] < kMassimoConteggio && lunghezza == 1) {
      --lunghezzaCodice_;
      ++m[precedente + 1];
      inizioPasso_ = lunghezzaCodice_;
      return true;
    }
  }
  inizioPrecedente_ = static_cast<std::ptrdiff_t>(inizio);
  inizioPasso_ = lunghezzaCodice_;
  return true;
}

int Compilatore::GeneraCodice() {
  const ValoriTestata& t = testata_;
  lunghezzaCodice_ = 0;
  passi_ = righe_ = 0;
  passiExtra_ = (t.predisposizione != 0 ? 1 : 0) + (t.uscita != 0 ? 1 : 0);

  if (ultimaDefinizione_ < 0) {
    Accoda(".%5u nessuna definizione da compilare\r\n", 0u);
    return 1;
  }
  if (t.predisposizione != 0) ScriviTelaio(static_cast<std::uint8_t>(kBytePredisposizione + t.predisposizione));

  const std::int32_t triple = paroleUsate_ / 3;
  vuotePrima_[0] = 0;
  for (std::int32_t i = 0; i < triple; ++i) vuotePrima_[i + 1] = vuotePrima_[i] + (TriplaVuota(i * 3) ? 1 : 0);

  const int numero = ultimaDefinizione_ + 1;
  for (int d = 0; d < numero; ++d) {
    definizioni_[d] = Definizione{};
    definizioni_[d].pc = inizioDefinizione_[d];
    definizioni_[d].fine = inizioDefinizione_[d + 1];
    definizioni_[d].stato = 'I';
  }
  inizioPasso_ = lunghezzaCodice_;
  inizioPrecedente_ = -1;

  for (;;) {
    richiestaSottopasso_ = false;
    for (int d = 0; d < numero; ++d) AvanzaDefinizione(d);
    while (richiestaSottopasso_) {
      richiestaSottopasso_ = false;
      occupazione_ = 0;
      for (int d = 0; d < numero; ++d) {
        const char s = definizioni_[d].stato;
        if (s != 'c' && s != 'f') continue;
        if (!ScriviComando(ComandoCorrente(d))) return 1;
        AvanzaDefinizione(d);
      }
      if (!ChiudiPasso()) return 1;
      ++passi_;
    }
    if (definizioni_[0].stato == '_') {
      if (t.uscita != 0 && !ScriviTelaio(kByteUscita)) return 1;
      return 0;
    }
    occupazione_ = 0;
    for (int d = 0; d < numero; ++d)
      if (!ScriviComando(ComandoCorrente(d))) return 1;
    if (!ChiudiPasso()) return 1;
    ++passi_;
    ++righe_;
  }
}

// ---- check run -------------------------------------------------------------------------

void Compilatore::EseguiComando(int codice) {
  EsitoSimulazione& s = simulazione_;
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

int Compilatore::SimulaCodice() {
  const ValoriTestata& t = testata_;
  EsitoSimulazione& s = simulazione_;
  s = EsitoSimulazione{};
  s.bordoDx = s.massimoBordoDx = t.costinaDx;
  s.bordoSx = s.massimoBordoSx = t.costinaSx;
  s.scolloDx = t.scolloDx;
  s.scolloSx = t.scolloSx;
  s.minimoDx = Differenza(t.costinaDx, t.scolloDx);
  s.minimoSx = Differenza(t.costinaSx, t.scolloSx);

  const std::span<const std::uint8_t> codice = Codice();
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
      Accoda(".%5u comando non riconosciuto\r\n", static_cast<unsigned>(s.passi + 1));
      Accoda("       alla riga %u\r\n", static_cast<unsigned>(s.righe));
      return 1;
    }
    occupazione |= kTabellaCodici[corrente.codice].occupazione;
    EseguiComando(corrente.codice);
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
  return 0;
}

}  // namespace trameo
