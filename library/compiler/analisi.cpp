// Source checker: header lines, command lines, command memory, summary.
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <limits>
#include <optional>

#include "fasi.h"

namespace trameo {

namespace {

// The number at the start of a text: white space, an optional sign and the digits up to the
// first other character; a text without digits is 0.  Saturates at the 32-bit limits.
std::int32_t Numero(const char* t) {
  while (*t == ' ' || *t == '\t' || *t == '\n' || *t == '\v' || *t == '\f' || *t == '\r') ++t;
  // The sign is read at most once, so "+12" gives 12 and "--3" gives 0 because no digit follows
  // the first minus.
  bool negativo = false;
  if (*t == '-' || *t == '+') negativo = (*t++ == '-');
  std::int64_t v = 0;
  // The negative limit is one larger, so that INT32_MIN can be reached. For example, "99999999999"
  // clamps to 2147483647, and "-99999999999" clamps to 2147483648, which becomes -2147483648 after
  // negation.
  const std::int64_t limite = negativo ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                       : std::numeric_limits<std::int32_t>::max();
  for (; *t >= '0' && *t <= '9'; ++t) {
    v = v * 10 + (*t - '0');
    // Clamping after every digit keeps v at or below 2^31, so v * 10 + 9 never overflows int64
    // however many digits follow.
    if (v > limite) v = limite;
  }
  return static_cast<std::int32_t>(negativo ? -v : v);
}

// Tells whether the n-character token ends in an upper-case S, which Lato takes as the left side;
// a zero length is never indexed.
bool UltimoS(const char* t, std::size_t n) { return n > 0 && t[n - 1] == 'S'; }

// How a command word reads its parameter.
enum class Parametro { kNessuno, kLato, kCalato, kAumentazione, kGuida, kSaltoAgo };

// One entry of kComandi. slot indexes the keyword texts in parole_, and parametro says how
// LeggiParametro reads what follows the word. Entries written with bare slots 22 to 37 take no
// parameter and give codes 48 to 63. These are the same codes that PRODUCO and NONPRODUCO reach
// with guides 1 to 8 (47 + g and 55 + g).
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

// Note that Lato and LeggiParametro pair with code offset 0: the side value 1 with no S.
constexpr const char* kAssunto1D = "       assunto 1D\r\n";

// A command's two cycles.
struct Cicli {
  // Inner and outer cycle as LeggiCicli reads them: the inner may be 0 or negative, the outer is
  // never 0.
  std::int32_t interno, esterno;
};

// The checker over one source part: the state of its line loop and the value it builds.
class Analizzatore {
 public:
  // Both references must outlive the checker; every error line and the summary are written into
  // the listing.
  Analizzatore(const ParoleChiave& parole, ListatoCompilazione& listato) : parole_(parole), listato_(listato) {}

  // Reads every line of the source once and returns the built analysis. The state is only set at
  // construction, so one checker serves one source.
  AnalisiSorgente Analizza(std::string_view sorgente);

 private:
  // Header lines come in this fixed order. Each header line moves one state on whether or not it
  // checked, and kDefinizione holds until a DEFINIZIONE word arrives.
  enum class Stato { kTipo, kFrontura, kCostina, kScollo, kPredisposizione, kUscita, kDefinizione, kComandi };

  void AnalizzaRiga();

  // Header lines.
  bool ParolaAttesa(int slot);
  bool LeggiTesto(int slot, std::string& valore, std::size_t limite);
  bool ParolaSeguente(int slot);
  void AnalizzaTipo();
  void AnalizzaFrontura();
  void AnalizzaCostinaScollo(int slot, std::int32_t& destro, std::int32_t& sinistro);
  void AnalizzaUnoTre(int slot, std::int32_t& valore);

  // Command lines, in the order their steps read a line.
  void AnalizzaComando();
  void NuovaDefinizione();
  const ParolaComando* CercaComando() const;
  std::optional<std::int32_t> LeggiParametro(const ParolaComando& voce);
  std::int32_t Lato(Parametro parametro);
  std::int32_t Guida();
  std::optional<std::int32_t> LeggiSaltoAgo(const ParolaComando& voce, bool assente);
  std::optional<Cicli> LeggiCicli();
  void MemorizzaAumentazione(std::int32_t codice, Cicli cicli);
  bool MemorizzaComando(std::int32_t codice, std::int32_t ci, std::int32_t ce);

  void Riassunto();

  // The format attribute lets GCC and Clang check the arguments against the format. Its index is
  // 2, not 1, because the implicit this counts as the first argument.
  void ErroreGrave(const char* formato, ...) __attribute__((format(printf, 2, 3)));
  void ErroreNonGrave(const char* assunto, const char* formato, ...) __attribute__((format(printf, 3, 4)));

  // Keyword texts indexed by slot; every comparison with a source token goes through these, so a
  // loaded keyword file changes what the checker accepts.
  const ParoleChiave& parole_;
  ListatoCompilazione& listato_;
  Lessico lessico_;  // the tokens of the current line
  Stato stato_ = Stato::kTipo;
  AnalisiSorgente analisi_;  // what the checker hands on, as far as it has read
};

}  // namespace

// A new checker per call, so no state or counts carry over from an earlier source.
AnalisiSorgente AnalizzaSorgente(std::string_view sorgente, const ParoleChiave& parole,
                                 ListatoCompilazione& listato) {
  return Analizzatore(parole, listato).Analizza(sorgente);
}

AnalisiSorgente Analizzatore::Analizza(std::string_view sorgente) {
  // The command memory never grows past kMemoriaComandi, so one reservation avoids reallocating
  // while triples are appended.
  analisi_.memoriaComandi.reserve(kMemoriaComandi);
  std::size_t pos = 0;
  Riga riga;
  while (LeggiRiga(sorgente, pos, riga)) {
    // Every line is counted, blank and comment lines too, so the number printed in each error is
    // the line's place in the source part.
    ++analisi_.linee;
    // Blank lines and lines whose first token begins with ';' are skipped here and never advance
    // the header state.
    if (lessico_.Primo(riga, true) == 0 || lessico_.Token()[0] == ';') continue;
    AnalizzaRiga();
  }
  // The summary is written even after grave errors, so the listing always ends with the counts.
  Riassunto();
  return std::move(analisi_);
}

// Advancing after a failed header line keeps the following lines matched to their own checks. For
// example, a bad frontura line still lets the next line be read as costina.
void Analizzatore::AnalizzaRiga() {
  ValoriTestata& testata = analisi_.testata;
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
      AnalizzaCostinaScollo(kParolaCostina, testata.costinaDx, testata.costinaSx);
      stato_ = Stato::kScollo;
      break;
    case Stato::kScollo:
      AnalizzaCostinaScollo(kParolaScolloTestata, testata.scolloDx, testata.scolloSx);
      stato_ = Stato::kPredisposizione;
      break;
    case Stato::kPredisposizione:
      AnalizzaUnoTre(kParolaPredisposizione, testata.predisposizione);
      stato_ = Stato::kUscita;
      break;
    case Stato::kUscita:
      AnalizzaUnoTre(kParolaUscita, testata.uscita);
      stato_ = Stato::kDefinizione;
      break;
    case Stato::kDefinizione:
      // Lines before the first DEFINIZIONE are each a grave error and leave the state where it is.
      // The first definition starts at the current memory size, 0 unless something was stored.
      if (ParolaAttesa(kParolaDefinizione)) {
        analisi_.inizioDefinizioni.push_back(static_cast<std::int32_t>(analisi_.memoriaComandi.size()));
        stato_ = Stato::kComandi;
      }
      break;
    case Stato::kComandi:
      AnalizzaComando();
      break;
  }
}

// Grave errors stop the generator and the simulation in the driver, so this count decides whether
// any code is produced.
void Analizzatore::ErroreGrave(const char* formato, ...) {
  va_list args;
  va_start(args, formato);
  listato_.AccodaFormato(formato, args);
  va_end(args);
  ++analisi_.erroriGravi;
}

// assunto, when given, follows the message on a line of its own and tells which value was taken in
// place of the wrong one.
void Analizzatore::ErroreNonGrave(const char* assunto, const char* formato, ...) {
  va_list args;
  va_start(args, formato);
  listato_.AccodaFormato(formato, args);
  va_end(args);
  if (assunto) listato_.AccodaTesto(assunto);
  ++analisi_.erroriNonGravi;
}

// ---- header lines ----------------------------------------------------------------------

bool Analizzatore::ParolaAttesa(int slot) {
  // An exact, case-sensitive comparison with the slot's current keyword text.
  if (std::strcmp(lessico_.Token(), parole_[slot]) == 0) return true;
  ErroreGrave("-%5u atteso %s invece di %s\r\n", analisi_.linee, parole_[slot], lessico_.Token());
  return false;
}

// Moves to the next token first, so a missing word and a wrong word get different messages.
bool Analizzatore::ParolaSeguente(int slot) {
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u atteso %s\r\n", analisi_.linee, parole_[slot]);
    return false;
  }
  return ParolaAttesa(slot);
}

// A text longer than limite is cut to limite characters and counted as a non-grave error. A
// missing text is grave and leaves valore untouched.
bool Analizzatore::LeggiTesto(int slot, std::string& valore, std::size_t limite) {
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u %s senza parametro\r\n", analisi_.linee, parole_[slot]);
    return false;
  }
  if (lessico_.Lunghezza() > limite) {
    ErroreNonGrave(nullptr, "-%5u %s troppo lungo %s\r\n", analisi_.linee, parole_[slot], lessico_.Token());
    listato_.Accoda("       troncato a %d caratteri\r\n", static_cast<int>(limite));
    valore.assign(lessico_.Token(), limite);
  } else {
    valore.assign(lessico_.Token(), lessico_.Lunghezza());
  }
  return true;
}

// Reads "TIPO x TAGLIA y PARTE z" with limits of 5, 2 and 10 characters. The first grave error
// ends the line, and the fields after it keep their previous values.
void Analizzatore::AnalizzaTipo() {
  ValoriTestata& testata = analisi_.testata;
  if (!ParolaAttesa(kParolaTipo)) return;
  if (!LeggiTesto(kParolaTipo, testata.tipo, 5)) return;
  if (!ParolaSeguente(kParolaTaglia)) return;
  if (!LeggiTesto(kParolaTaglia, testata.taglia, 2)) return;
  if (!ParolaSeguente(kParolaParte)) return;
  LeggiTesto(kParolaParte, testata.parte, 10);
}

void Analizzatore::AnalizzaFrontura() {
  if (!ParolaAttesa(kParolaFrontura)) return;
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u %s senza parametro\r\n", analisi_.linee, parole_[kParolaFrontura]);
    return;
  }
  const std::int32_t n = Numero(lessico_.Token());
  // Only 96 or more is kept; a smaller or non-numeric value is grave but the line still goes on to
  // DENSITA, and frontura keeps its previous value.
  if (n >= 96)
    analisi_.testata.frontura = n;
  else
    ErroreGrave("-%5u %s errato %s\r\n", analisi_.linee, parole_[kParolaFrontura], lessico_.Token());
  if (!ParolaSeguente(kParolaDensita)) return;
  LeggiTesto(kParolaDensita, analisi_.testata.densita, 8);
}

// Reads "right [D] [left]". For example, "150 D 140 S" gives 150 and 140, "12 D" gives 12 and 12,
// and "12 10" gives 12 and 10. Any trailing S is never read.
void Analizzatore::AnalizzaCostinaScollo(int slot, std::int32_t& destro, std::int32_t& sinistro) {
  if (!ParolaAttesa(slot)) return;
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u %s senza parametri\r\n", analisi_.linee, parole_[slot]);
    return;
  }
  const std::int32_t frontura = analisi_.testata.frontura;
  const std::int32_t dx = Numero(lessico_.Token());
  // Both sides are bounded by the frontura read on the line before, so a costina or scollo wider
  // than the machine is grave.
  if (dx < 1 || dx > frontura) {
    ErroreGrave("-%5u %s destro errato %s\r\n", analisi_.linee, parole_[slot], lessico_.Token());
    return;
  }
  // Setting both sides first means a missing or wrong left value leaves the left side equal to the
  // right.
  destro = sinistro = dx;
  if (lessico_.Prossimo() == 0) return;
  // The editor writes the side letters in columns of their own ("12 D 10 S"): a lone D
  // after the right value belongs to it.
  if (std::strcmp(lessico_.Token(), "D") == 0 && lessico_.Prossimo() == 0) return;
  // A token that is not a number gives 0 here and falls into the non-grave branch.
  const std::int32_t sx = Numero(lessico_.Token());
  if (sx >= 1 && sx <= frontura) {
    sinistro = sx;
  } else {
    ErroreNonGrave("       assunto uguale al destro\r\n", "-%5u %s sinistro errato %s\r\n", analisi_.linee,
                   parole_[slot], lessico_.Token());
  }
}

// A missing value is only a non-grave error and sets 0. A value outside 1 to 3 is grave and leaves
// valore as it was.
void Analizzatore::AnalizzaUnoTre(int slot, std::int32_t& valore) {
  if (!ParolaAttesa(slot)) return;
  if (lessico_.Prossimo() == 0) {
    ErroreNonGrave(nullptr, "-%5u %s assente\r\n", analisi_.linee, parole_[slot]);
    valore = 0;
    return;
  }
  const std::int32_t n = Numero(lessico_.Token());
  if (n >= 1 && n <= 3)
    valore = n;
  else
    ErroreGrave("-%5u %s errato %s\r\n", analisi_.linee, parole_[slot], lessico_.Token());
}

// ---- command lines ---------------------------------------------------------------------

// A command line: its word, its parameter, its cycles, then its triple (two for AUMENTAZIONE).
void Analizzatore::AnalizzaComando() {
  // DEFINIZIONE among the command lines opens the next definition rather than being looked up as a
  // command.
  if (std::strcmp(lessico_.Token(), parole_[kParolaDefinizione]) == 0) {
    NuovaDefinizione();
    return;
  }
  const ParolaComando* voce = CercaComando();
  if (!voce) {
    ErroreGrave("-%5u comando errato %s\r\n", analisi_.linee, lessico_.Token());
    return;
  }
  // Each reading step writes its own grave error and returns nothing; the line is then dropped and
  // nothing is stored for it.
  const std::optional<std::int32_t> codice = LeggiParametro(*voce);
  if (!codice) return;
  const std::optional<Cicli> cicli = LeggiCicli();
  if (!cicli) return;
  if (voce->parametro == Parametro::kAumentazione)
    MemorizzaAumentazione(*codice, *cicli);
  else
    MemorizzaComando(*codice, cicli->interno, cicli->esterno);
}

// The eleventh definition takes the tenth's place: the tenth's triples are dropped.
void Analizzatore::NuovaDefinizione() {
  std::vector<std::int32_t>& inizio = analisi_.inizioDefinizioni;
  // Once kMassimoDefinizioni starts are recorded, the memory is cut back to the last one's start
  // and no new start is pushed. Each further DEFINIZIONE therefore again discards the previous
  // last definition.
  if (inizio.size() >= static_cast<std::size_t>(kMassimoDefinizioni)) {
    analisi_.memoriaComandi.resize(static_cast<std::size_t>(inizio[kMassimoDefinizioni - 1]));
    ErroreNonGrave("       eliminata definizione precedente\r\n", "-%5u troppe definizioni, massimo %d\r\n",
                   analisi_.linee, kMassimoDefinizioni);
  } else {
    inizio.push_back(static_cast<std::int32_t>(analisi_.memoriaComandi.size()));
  }
}

// A linear scan in table order; if two slots hold the same text, the earlier entry wins.
const ParolaComando* Analizzatore::CercaComando() const {
  for (const ParolaComando& v : kComandi)
    if (std::strcmp(lessico_.Token(), parole_[v.slot]) == 0) return &v;
  return nullptr;
}

// The command's code with its parameter; none after a grave error.
std::optional<std::int32_t> Analizzatore::LeggiParametro(const ParolaComando& voce) {
  // Words without a parameter do not advance the token, so the next token read is the inner cycle.
  if (voce.parametro == Parametro::kNessuno) return voce.codice;
  // A comma right after the word means no parameter. Because of the short-circuit, Prossimo is
  // then not called, and LeggiCicli's own Prossimo reads the cycle instead.
  const bool assente = lessico_.Fine() == ',' || lessico_.Prossimo() == 0;
  switch (voce.parametro) {
    case Parametro::kNessuno:
      break;
    case Parametro::kLato:
    case Parametro::kCalato:
    case Parametro::kAumentazione:
      // Side codes are the base plus 0 to 7. For example, "CALATO 2S" gives base 16, Lato returns
      // 2 + 1, and the code is 19. With no parameter, the base alone is used.
      return assente ? voce.codice : voce.codice + Lato(voce.parametro);
    case Parametro::kGuida: {
      const std::int32_t g = assente ? 1 : Guida();
      // RIGATO maps guides 1 to 3 onto kRigato1 onward and guides 4 to 8 onto kRigato4 onward.
      // PRODUCO and NONPRODUCO add the guide to 47 or 55.
      if (voce.slot == kParolaRigato) return g <= 3 ? kRigato1 - 1 + g : kRigato4 - 4 + g;
      return voce.codice + g;
    }
    case Parametro::kSaltoAgo:
      return LeggiSaltoAgo(voce, assente);
  }
  return voce.codice;
}

// A side value: 0, 2, 4 or 6 (1, 2, -1, -2), plus 1 when it ends with S (the left side).
std::int32_t Analizzatore::Lato(Parametro parametro) {
  const char* t = lessico_.Token();
  // Numero stops at the side letter: "-1S" reads as -1, then the S adds 1, giving 4 + 1 = 5.
  const std::int32_t v = Numero(t);
  int lato = -1;
  if (v == 1) lato = 0;
  else if (v == 2 && parametro != Parametro::kAumentazione) lato = 2;
  else if (v == -1 && parametro == Parametro::kLato) lato = 4;
  else if (v == -2 && parametro == Parametro::kLato) lato = 6;
  // A value the command does not allow is non-grave: offset 0 is returned and any S is ignored. 2
  // is refused only for AUMENTAZIONE, and -1 and -2 are allowed only for the kLato words.
  if (lato < 0) {
    ErroreNonGrave(kAssunto1D, "-%5u parametro errato %s\r\n", analisi_.linee, t);
    return 0;
  }
  return UltimoS(t, lessico_.Lunghezza()) ? lato + 1 : lato;
}

// A guide or selection, 1 to 8.
std::int32_t Analizzatore::Guida() {
  // Numero ignores trailing characters, so "3x" is accepted as 3. Anything outside 1 to 8 becomes
  // 1 with a non-grave error.
  const std::int32_t g = Numero(lessico_.Token());
  if (g >= 1 && g <= 8) return g;
  ErroreNonGrave("       assunto 1\r\n", "-%5u parametro errato %s\r\n", analisi_.linee, lessico_.Token());
  return 1;
}

// Family commands need both a jump and a needle value; each failure is grave. The jump is -4 to 4
// and the needle -128 to 127, the range of a signed byte. For example, PUNZONATO 2 -10 packs to
// 0x16F6.
std::optional<std::int32_t> Analizzatore::LeggiSaltoAgo(const ParolaComando& voce, bool assente) {
  const char* parola = parole_[voce.slot];
  if (assente) {
    ErroreGrave("-%5u %s senza parametri\r\n", analisi_.linee, parola);
    return std::nullopt;
  }
  const std::int32_t salto = Numero(lessico_.Token());
  if (salto < -4 || salto > 4) {
    ErroreGrave("-%5u salto %s errato %s\r\n", analisi_.linee, parola, lessico_.Token());
    return std::nullopt;
  }
  // A comma after the jump, or the end of the line, leaves no needle value.
  if (lessico_.Fine() == ',' || lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u %s senza salto\r\n", analisi_.linee, parola);
    return std::nullopt;
  }
  const std::int32_t ago = Numero(lessico_.Token());
  if (ago < -128 || ago > 127) {
    ErroreGrave("-%5u ago %s errato %s\r\n", analisi_.linee, parola, lessico_.Token());
    return std::nullopt;
  }
  return ComandoConParametri(voce.codice, salto, ago);
}

// Both cycles are required, and a missing one is grave.
std::optional<Cicli> Analizzatore::LeggiCicli() {
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u comando senza cicli\r\n", analisi_.linee);
    return std::nullopt;
  }
  const std::int32_t ci = Numero(lessico_.Token());
  // Numero returns 0 for text without digits, so 0 is accepted only when written exactly "0".
  // Texts such as "00", "-0" or a word are grave.
  if (ci == 0 && std::strcmp(lessico_.Token(), "0") != 0) {
    ErroreGrave("-%5u ciclo interno errato %s\r\n", analisi_.linee, lessico_.Token());
    return std::nullopt;
  }
  if (lessico_.Prossimo() == 0) {
    ErroreGrave("-%5u comando senza ciclo esterno\r\n", analisi_.linee);
    return std::nullopt;
  }
  const std::int32_t ce = Numero(lessico_.Token());
  // A zero outer cycle is grave, whether it was written as "0" or came from text without digits.
  if (ce == 0) {
    ErroreGrave("-%5u ciclo esterno errato %s\r\n", analisi_.linee, lessico_.Token());
    return std::nullopt;
  }
  return Cicli{ci, ce};
}

// AUMENTAZIONE always falls on two consecutive rows: it is split into two triples.
void Analizzatore::MemorizzaAumentazione(std::int32_t codice, Cicli cicli) {
  // The inner cycle must be at least 2 in size and the outer at least -1. For example, inner 5
  // with outer 3 stores (code, 1, -1) then (code, 4, 3), and inner -5 stores (code, -4, -1) then
  // (code, -1, 3).
  const std::int32_t ci = cicli.interno, ce = cicli.esterno;
  if (ci >= -1 && ci <= 1) {
    ErroreGrave("-%5u ciclo interno errato %d\r\n", analisi_.linee, ci);
    return;
  }
  if (ce < -1) {
    ErroreGrave("-%5u ciclo esterno errato %d\r\n", analisi_.linee, ce);
    return;
  }
  if (ci <= 0) {
    if (MemorizzaComando(codice, ci + 1, -1)) MemorizzaComando(codice, -1, ce);
  } else {
    if (MemorizzaComando(codice, 1, -1)) MemorizzaComando(codice, ci - 1, ce);
  }
}

// Triples are appended flat as code, inner and outer, and the definition starts index into this
// vector. Once more than kMemoriaComandi - 4 values are held, every further triple is refused with
// a grave error.
bool Analizzatore::MemorizzaComando(std::int32_t codice, std::int32_t ci, std::int32_t ce) {
  std::vector<std::int32_t>& memoria = analisi_.memoriaComandi;
  if (memoria.size() > static_cast<std::size_t>(kMemoriaComandi - 4)) {
    ErroreGrave("-%5u memoria comandi esaurita\r\n", analisi_.linee);
    return false;
  }
  memoria.push_back(codice);
  memoria.push_back(ci);
  memoria.push_back(ce);
  return true;
}

// ---- summary ---------------------------------------------------------------------------

void Analizzatore::Riassunto() {
  const ValoriTestata& t = analisi_.testata;
  listato_.Accoda("\r\n %5u linee processate\r\n", analisi_.linee);
  listato_.Accoda(" %5u errori non gravi\r\n", analisi_.erroriNonGravi);
  // Marks where the grave count is about to be written, so the driver can later overwrite that
  // six-character field when the generator or the simulation stops.
  listato_.SegnaConteggioGravi();
  listato_.Accoda(" %5u errori gravi\r\n\r\n", analisi_.erroriGravi);
  listato_.Accoda("%s %s, ", parole_.Minuscolo(kParolaTipo).c_str(), t.tipo.c_str());
  listato_.Accoda("%s %s", parole_.Minuscolo(kParolaTaglia).c_str(), t.taglia.c_str());
  listato_.Accoda(", ");
  listato_.Accoda("%s %s", parole_.Minuscolo(kParolaParte).c_str(), t.parte.c_str());
  listato_.Accoda(" ");
  // The definition count comes from the recorded starts, after any truncation by NuovaDefinizione.
  listato_.Accoda("composta da %d definizioni\r\n", analisi_.NumeroDefinizioni());
  listato_.Accoda("%s %dD, ", parole_.Minuscolo(kParolaFrontura).c_str(), t.frontura);
  listato_.Accoda("%s %s\r\n", parole_.Minuscolo(kParolaDensita).c_str(), t.densita.c_str());
  listato_.Accoda("%s %d, ", parole_.Minuscolo(kParolaPredisposizione).c_str(), t.predisposizione);
  listato_.Accoda("%s %d\r\n", parole_.Minuscolo(kParolaUscita).c_str(), t.uscita);
  listato_.Accoda("%s (bordo) %dD %dS", parole_.Minuscolo(kParolaCostina).c_str(), t.costinaDx, t.costinaSx);
  listato_.Accoda(", ");
  listato_.Accoda("%s %dD %dS\r\n\r\n", parole_.Minuscolo(kParolaScolloTestata).c_str(), t.scolloDx, t.scolloSx);
}

}  // namespace trameo
