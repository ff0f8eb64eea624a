// Source checker: header lines, command lines, command memory, summary.
#include <cctype>
#include <cstring>
#include <limits>

#include "trameo/compilatore.h"

namespace trameo {

namespace {

// The number at the start of a text: white space, an optional sign and the digits up to the
// first other character; a text without digits is 0.  Saturates at the 32-bit limits.
std::int32_t Numero(const char* t) {
  while (*t == ' ' || *t == '\t' || *t == '\n' || *t == '\v' || *t == '\f' || *t == '\r') ++t;
  bool negativo = false;
  if (*t == '-' || *t == '+') negativo = (*t++ == '-');
  std::int64_t v = 0;
  const std::int64_t limite = negativo ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                       : std::numeric_limits<std::int32_t>::max();
  for (; *t >= '0' && *t <= '9'; ++t) {
    v = v * 10 + (*t - '0');
    if (v > limite) v = limite;
  }
  return static_cast<std::int32_t>(negativo ? -v : v);
}

bool UltimoS(const char* t, std::size_t n) { return n > 0 && t[n - 1] == 'S'; }

// How a command word reads its parameter.
enum class Parametro { kNessuno, kLato, kCalato, kAumentazione, kGuida, kSaltoAgo };

struct ParolaComando {
  int slot;
  Parametro parametro;
  std::int32_t codice;  // plain code, code base, or family base
};

// Command words in the order they are tried; the first equal word decides.
constexpr ParolaComando kComandi[] = {
    {kParolaScollo, Parametro::kLato, 0},
    {kParolaRientro, Parametro::kLato, 8},
    {kParolaCalato, Parametro::kCalato, 16},
    {kParolaLiscio, Parametro::kNessuno, kLiscio},
    {kParolaRigato, Parametro::kGuida, 0},
    {kParolaAumentazione, Parametro::kAumentazione, 24},
    {kParolaSegnacentro, Parametro::kNessuno, kSegnacentro},
    {kParolaPunzonato, Parametro::kSaltoAgo, kFamigliaPunzonato},
    {kParolaPunzonatoS, Parametro::kSaltoAgo, kFamigliaPunzonatoS},
    {kParolaTuk, Parametro::kSaltoAgo, kFamigliaTuk},
    {kParolaProduco11, Parametro::kSaltoAgo, kFamigliaProduco11},
    {kParolaNonProduco11, Parametro::kSaltoAgo, kFamigliaNonProduco11},
    {kParolaProduco9, Parametro::kNessuno, kProduco9},
    {kParolaProduco10, Parametro::kNessuno, kProduco10},
    {kParolaNonProduco9, Parametro::kNessuno, kNonProduco9},
    {kParolaNonProduco10, Parametro::kNessuno, kNonProduco10},
    {kParolaStop, Parametro::kNessuno, kStop},
    {kParolaGirolente, Parametro::kNessuno, kGirolente},
    {kParolaProduco, Parametro::kGuida, 47},
    {kParolaNonProduco, Parametro::kGuida, 55},
    {22, Parametro::kNessuno, 48}, {30, Parametro::kNessuno, 56},
    {23, Parametro::kNessuno, 49}, {31, Parametro::kNessuno, 57},
    {24, Parametro::kNessuno, 50}, {32, Parametro::kNessuno, 58},
    {25, Parametro::kNessuno, 51}, {33, Parametro::kNessuno, 59},
    {26, Parametro::kNessuno, 52}, {34, Parametro::kNessuno, 60},
    {27, Parametro::kNessuno, 53}, {35, Parametro::kNessuno, 61},
    {28, Parametro::kNessuno, 54}, {36, Parametro::kNessuno, 62},
    {29, Parametro::kNessuno, 55}, {37, Parametro::kNessuno, 63},
};

constexpr const char* kAssunto1D = "       assunto 1D\r\n";

}  // namespace

void Compilatore::AnalizzaSorgente(std::string_view dati, std::size_t pos) {
  testata_ = ValoriTestata{};
  numeroRiga_ = 0;
  gravi_ = nonGravi_ = 0;
  ultimaDefinizione_ = -1;
  inizioDefinizione_.fill(0);
  paroleUsate_ = 0;
  stato_ = Stato::kTipo;

  Riga riga;
  while (LeggiRiga(dati, pos, riga)) {
    ++numeroRiga_;
    if (lessico_.Primo(riga, true) == 0 || lessico_.Token()[0] == ';') continue;
    AnalizzaRiga();
  }
  if (ultimaDefinizione_ >= 0) inizioDefinizione_[ultimaDefinizione_ + 1] = paroleUsate_;
  Riassunto();
}

void Compilatore::AnalizzaRiga() {
  switch (stato_) {
    case Stato::kTipo:
      AnalizzaTipo();
      stato_ = Stato::kFrontura;
      break;
    case Stato::kFrontura:
      AnalizzaFrontura();
      stato_ = Stato::kCostina;
      break;
    case Stato::kCostina:
      AnalizzaCostinaScollo(kParolaCostina, testata_.costinaDx, testata_.costinaSx);
      stato_ = Stato::kScollo;
      break;
    case Stato::kScollo:
      AnalizzaCostinaScollo(kParolaScolloTestata, testata_.scolloDx, testata_.scolloSx);
      stato_ = Stato::kPredisposizione;
      break;
    case Stato::kPredisposizione:
      AnalizzaUnoTre(kParolaPredisposizione, testata_.predisposizione);
      stato_ = Stato::kUscita;
      break;
    case Stato::kUscita:
      AnalizzaUnoTre(kParolaUscita, testata_.uscita);
      stato_ = Stato::kDefinizione;
      break;
    case Stato::kDefinizione:
      if (ParolaAttesa(kParolaDefinizione)) {
        ultimaDefinizione_ = 0;
        inizioDefinizione_[0] = paroleUsate_;
        stato_ = Stato::kComandi;
      }
      break;
    case Stato::kComandi:
      AnalizzaComando();
      break;
  }
}

// ---- header lines ----------------------------------------------------------------------

bool Compilatore::ParolaAttesa(int slot) {
  if (std::strcmp(lessico_.Token(), parole_[slot].data()) == 0) return true;
  ErroreGrave("-%5u atteso %s invece di %s\r\n", numeroRiga_, parole_[slot].data(), lessico_.Token());
  return false;
}

bool Compilatore::ParolaSeguente(int slot) {
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u atteso %s\r\n", numeroRiga_, parole_[slot].data());
    return false;
  }
  return ParolaAttesa(slot);
}

bool Compilatore::LeggiTesto(int slot, std::string& valore, std::size_t limite) {
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u %s senza parametro\r\n", numeroRiga_, parole_[slot].data());
    return false;
  }
  if (lessico_.Lunghezza() > limite) {
    ErroreNonGrave(nullptr, "-%5u %s troppo lungo %s\r\n", numeroRiga_, parole_[slot].data(), lessico_.Token());
    Accoda("       troncato a %d caratteri\r\n", static_cast<int>(limite));
    valore.assign(lessico_.Token(), limite);
  } else {
    valore.assign(lessico_.Token(), lessico_.Lunghezza());
  }
  return true;
}

void Compilatore::AnalizzaTipo() {
  if (!ParolaAttesa(kParolaTipo)) return;
  if (!LeggiTesto(kParolaTipo, testata_.tipo, 5)) return;
  if (!ParolaSeguente(kParolaTaglia)) return;
  if (!LeggiTesto(kParolaTaglia, testata_.taglia, 2)) return;
  if (!ParolaSeguente(kParolaParte)) return;
  LeggiTesto(kParolaParte, testata_.parte, 10);
}

void Compilatore::AnalizzaFrontura() {
  if (!ParolaAttesa(kParolaFrontura)) return;
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u %s senza parametro\r\n", numeroRiga_, parole_[kParolaFrontura].data());
    return;
  }
  const std::int32_t n = Numero(lessico_.Token());
  if (n >= 96)
    testata_.frontura = n;
  else
    ErroreGrave("-%5u %s errato %s\r\n", numeroRiga_, parole_[kParolaFrontura].data(), lessico_.Token());
  if (!ParolaSeguente(kParolaDensita)) return;
  LeggiTesto(kParolaDensita, testata_.densita, 8);
}

void Compilatore::AnalizzaCostinaScollo(int slot, std::int32_t& destro, std::int32_t& sinistro) {
  if (!ParolaAttesa(slot)) return;
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u %s senza parametri\r\n", numeroRiga_, parole_[slot].data());
    return;
  }
  const std::int32_t dx = Numero(lessico_.Token());
  if (dx < 1 || dx > testata_.frontura) {
    ErroreGrave("-%5u %s destro errato %s\r\n", numeroRiga_, parole_[slot].data(), lessico_.Token());
    return;
  }
  destro = sinistro = dx;
  if (lessico_.Prossimo() == 0) return;
  // The editor writes the side letters in columns of their own ("12 D 10 S"): a lone D
  // after the right value belongs to it.
  if (std::strcmp(lessico_.Token(), "D") == 0 && lessico_.Prossimo() == 0) return;
  const std::int32_t sx = Numero(lessico_.Token());
  if (sx >= 1 && sx <= testata_.frontura) {
    sinistro = sx;
  } else {
    ErroreNonGrave("       assunto uguale al destro\r\n", "-%5u %s sinistro errato %s\r\n", numeroRiga_,
                   parole_[slot].data(), lessico_.Token());
  }
}

void Compilatore::AnalizzaUnoTre(int slot, std::int32_t& valore) {
  if (!ParolaAttesa(slot)) return;
  if (lessico_.Prossimo() == 0) {
    ErroreNonGrave(nullptr, "-%5u %s assente\r\n", numeroRiga_, parole_[slot].data());
    valore = 0;
    return;
  }
  const std::int32_t n = Numero(lessico_.Token());
  if (n >= 1 && n <= 3)
    valore = n;
  else
    ErroreGrave("-%5u %s errato %s\r\n", numeroRiga_, parole_[slot].data(), lessico_.Token());
}

// ---- command lines ---------------------------------------------------------------------

bool Compilatore::MemorizzaComando(std::int32_t codice, std::int32_t ci, std::int32_t ce) {
  if (paroleUsate_ > kMemoriaComandi - 4) {
    ErroreGrave("-%5u memoria comandi esaurita\r\n", numeroRiga_);
    return false;
  }
  memoriaComandi_[paroleUsate_] = codice;
  memoriaComandi_[paroleUsate_ + 1] = ci;
  memoriaComandi_[paroleUsate_ + 2] = ce;
  paroleUsate_ += 3;
  return true;
}

void Compilatore::AnalizzaComando() {
  if (std::strcmp(lessico_.Token(), parole_[kParolaDefinizione].data()) == 0) {
    if (ultimaDefinizione_ + 1 >= kMassimoDefinizioni) {
      paroleUsate_ = inizioDefinizione_[kMassimoDefinizioni - 1];
      ErroreNonGrave("       eliminata definizione precedente\r\n", "-%5u troppe definizioni, massimo %d\r\n",
                     numeroRiga_, kMassimoDefinizioni);
    } else {
      ++ultimaDefinizione_;
      inizioDefinizione_[ultimaDefinizione_] = paroleUsate_;
    }
    return;
  }

  const ParolaComando* voce = nullptr;
  for (const ParolaComando& v : kComandi) {
    if (std::strcmp(lessico_.Token(), parole_[v.slot].data()) == 0) {
      voce = &v;
      break;
    }
  }
  if (!voce) {
    ErroreGrave("-%5u comando errato %s\r\n", numeroRiga_, lessico_.Token());
    return;
  }

  std::int32_t codice = voce->codice;
  if (voce->parametro != Parametro::kNessuno) {
    const bool assente = lessico_.Fine() == ',' || lessico_.Prossimo() == 0;
    const char* t = lessico_.Token();
    const std::size_t n = lessico_.Lunghezza();
    switch (voce->parametro) {
      case Parametro::kNessuno:
        break;
      case Parametro::kLato:
      case Parametro::kCalato:
      case Parametro::kAumentazione: {
        if (assente) break;
        const std::int32_t v = Numero(t);
        int lato = -1;
        if (v == 1) lato = 0;
        else if (v == 2 && voce->parametro != Parametro::kAumentazione) lato = 2;
        else if (v == -1 && voce->parametro == Parametro::kLato) lato = 4;
        else if (v == -2 && voce->parametro == Parametro::kLato) lato = 6;
        if (lato < 0) {
          ErroreNonGrave(kAssunto1D, "-%5u parametro errato %s\r\n", numeroRiga_, t);
          lato = 0;
        } else if (UltimoS(t, n)) {
          lato += 1;
        }
        codice += lato;
        break;
      }
      case Parametro::kGuida: {
        std::int32_t g = 1;
        if (!assente) {
          g = Numero(t);
          if (g < 1 || g > 8) {
            ErroreNonGrave("       assunto 1\r\n", "-%5u parametro errato %s\r\n", numeroRiga_, t);
            g = 1;
          }
        }
        if (voce->slot == kParolaRigato)
          codice = g <= 3 ? kRigato1 - 1 + g : kRigato4 - 4 + g;
        else
          codice += g;
        break;
      }
      case Parametro::kSaltoAgo: {
        const char* parola = parole_[voce->slot].data();
        if (assente) {
          ErroreGrave("-%5u %s senza parametri\r\n", numeroRiga_, parola);
          return;
        }
        const std::int32_t salto = Numero(t);
        if (salto < -4 || salto > 4) {
          ErroreGrave("-%5u salto %s errato %s\r\n", numeroRiga_, parola, t);
          return;
        }
        if (lessico_.Fine() == ',' || lessico_.Prossimo() == 0) {
          ErroreGrave("-%5u %s senza salto\r\n", numeroRiga_, parola);
          return;
        }
        const std::int32_t ago = Numero(lessico_.Token());
        if (ago < -128 || ago > 127) {
          ErroreGrave("-%5u ago %s errato %s\r\n", numeroRiga_, parola, lessico_.Token());
          return;
        }
        codice = ComandoConParametri(voce->codice, salto, ago);
        break;
      }
    }
  }

  // Cycles.
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u comando senza cicli\r\n", numeroRiga_);
    return;
  }
  const std::int32_t ci = Numero(lessico_.Token());
  if (ci == 0 && std::strcmp(lessico_.Token(), "0") != 0) {
    ErroreGrave("-%5u ciclo interno errato %s\r\n", numeroRiga_, lessico_.Token());
    return;
  }
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u comando senza ciclo esterno\r\n", numeroRiga_);
    return;
  }
  const std::int32_t ce = Numero(lessico_.Token());
  if (ce == 0) {
    ErroreGrave("-%5u ciclo esterno errato %s\r\n", numeroRiga_, lessico_.Token());
    return;
  }

  if (voce->parametro != Parametro::kAumentazione) {
    MemorizzaComando(codice, ci, ce);
    return;
  }
  // AUMENTAZIONE always falls on two consecutive rows: it is split into two triples.
  if (ci >= -1 && ci <= 1) {
    ErroreGrave("-%5u ciclo interno errato %d\r\n", numeroRiga_, ci);
    return;
  }
  if (ce < -1) {
    ErroreGrave("-%5u ciclo esterno errato %d\r\n", numeroRiga_, ce);
    return;
  }
  if (ci <= 0) {
    if (MemorizzaComando(codice, ci + 1, -1)) MemorizzaComando(codice, -1, ce);
  } else {
    if (MemorizzaComando(codice, 1, -1)) MemorizzaComando(codice, ci - 1, ce);
  }
}

// ---- summary ---------------------------------------------------------------------------

void Compilatore::Riassunto() {
  const ValoriTestata& t = testata_;
  Accoda("\r\n %5u linee processate\r\n", numeroRiga_);
  Accoda(" %5u errori non gravi\r\n", nonGravi_);
  posizioneGravi_ = lunghezzaListato_;
  Accoda(" %5u errori gravi\r\n\r\n", gravi_);
  Accoda("%s %s, ", Minuscolo(kParolaTipo).c_str(), t.tipo.c_str());
  Accoda("%s %s", Minuscolo(kParolaTaglia).c_str(), t.taglia.c_str());
  Accoda(", ");
  Accoda("%s %s", Minuscolo(kParolaParte).c_str(), t.parte.c_str());
  Accoda(" ");
  Accoda("composta da %d definizioni\r\n", ultimaDefinizione_ + 1);
  Accoda("%s %dD, ", Minuscolo(kParolaFrontura).c_str(), t.frontura);
  Accoda("%s %s\r\n", Minuscolo(kParolaDensita).c_str(), t.densita.c_str());
  Accoda("%s %d, ", Minuscolo(kParolaPredisposizione).c_str(), t.predisposizione);
  Accoda("%s %d\r\n", Minuscolo(kParolaUscita).c_str(), t.uscita);
  Accoda("%s (bordo) %dD %dS", Minuscolo(kParolaCostina).c_str(), t.costinaDx, t.costinaSx);
  Accoda(", ");
  Accoda("%s %dD %dS\r\n\r\n", Minuscolo(kParolaScolloTestata).c_str(), t.scolloDx, t.scolloSx);
}

}  // namespace trameo
