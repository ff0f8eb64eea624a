// The compiler on panel texts in memory: the whole listing and file of a valid panel, one
// mutation per message, keyword slots, the listing's limit.
#include <functional>

#include "aiuto.h"

namespace trameo::test {
namespace {

// Every listing begins with this line, including the short ones written when a panel has no source
// part.
const std::string kBanner = "VELMISA v4.4\r\n";

// The code of the valid panel (two definitions, PREDISPOSIZIONE 2, USCITA 1).
const std::vector<std::uint8_t> kCodiceValido = Byte({0x9E, 0x94, 0x01, 0x90, 0x94, 0x80, 0x94, 0x80, 0x94, 0x96,
                                                      0x90, 0x94, 0x01, 0x96, 0x98, 0x00, 0x94, 0x00, 0x9C});

TEST(Compilatore, PannelloValidoListatoECodice) {
  const std::string sorgente = Fixture("pannello_valido.kn3");
  Compilatore c;
  const EsitoCompilazione e = c.CompilaTesto(sorgente);
  const std::string& compilato = e.compilato;
  // ASSERT stops the test here, so the listing and file checks below never compare against a
  // failed compile.
  ASSERT_EQ(e.risultato, kCompilato);

  // The summary's 19+2 steps and 15 rows are the same numbers the compiled header below carries as
  // "21,15".
  const std::string atteso =
      kBanner +
      "\r\n"
      "    20 linee processate\r\n"
      "     0 errori non gravi\r\n"
      "     0 errori gravi\r\n"
      "\r\n"
      "tipo GILET, taglia 42, parte DAVANTI--- composta da 2 definizioni\r\n"
      "frontura 200D, densita STANDARD\r\n"
      "predisposizione 2, uscita 1\r\n"
      "costina (bordo) 60D 50S, scollo 20D 10S\r\n"
      "\r\n"
      "\r\n"
      "fine compilazione al passo 19+2, parte di maglia di 15 righe\r\n"
      "occupazione memoria comandi 24/3000, memoria telaio virtuale 19/10000\r\n"
      "\r\n"
      "\r\n"
      "fine simulazione alla riga 15\r\n"
      "bordo 59D 50S, scollo 22D 10S\r\n"
      "massimo bordo 60D 50S, minimo tra bordo e scollo 36D 40S\r\n"
      "\r\n";
  EXPECT_EQ(std::string(c.Listato()), atteso);
  EXPECT_EQ(CodiceDi(e), kCodiceValido);

  // The compiled file has this layout: the header fields joined by commas, a 0x1A byte, the code
  // bytes, the marker line, and then the source without its own marker.
  std::string file = "GILET 42 DAVANTI---,200D,STANDARD,2,60D 50S,20D 10S,21,15";
  file += '\x1A';
  file.append(kCodiceValido.begin(), kCodiceValido.end());
  // `substr(14)` drops "SORGENTE.KN3\r\n", 12 characters plus CR LF, because the compiled file
  // writes its own copy of the marker line.
  file += "\r\nSORGENTE.KN3\r\n" + sorgente.substr(14);
  EXPECT_EQ(compilato, file);

  // The compiled file compiles again to the same bytes.
  std::string ancora;
  // A compiled file still holds its source part, so it compiles again. The output and the listing
  // must come out identical.
  EXPECT_EQ(c.CompilaTesto(compilato, &ancora), kCompilato);
  EXPECT_EQ(ancora, compilato);
  EXPECT_EQ(std::string(c.Listato()), atteso);
}

// `cambia` edits the valid panel's lines in place. `risultato` is the expected return: 5 for a
// grave error, 6 for non-grave errors only, 3 when there is no source part.
struct Mutazione {
  const char* nome;
  std::function<void(std::vector<std::string>&)> cambia;
  std::string righe;  // the error lines, exactly
  std::int32_t risultato;
};

// `at` throws on an index past the end, so a mutation aimed at a line the panel lacks fails the
// test instead of writing out of bounds.
void Sostituisci(std::vector<std::string>& p, std::size_t n, const std::string& r) { p.at(n) = r; }

// Indices match the line numbers in the messages because index 0 is the marker line: 1 TIPO, 2
// FRONTURA, 3 COSTINA, 4 SCOLLO, 6 PREDISPOSIZIONE, 7 USCITA, 12 the first definition and 13 its
// first command.
std::vector<Mutazione> Mutazioni() {
  using R = std::vector<std::string>;
  return {
      {"ordine della testata", [](R& p) { std::swap(p[1], p[2]); },
       "-    1 atteso TIPO invece di FRONTURA\r\n-    2 atteso FRONTURA invece di TIPO\r\n", 5},
      {"testo troppo lungo", [](R& p) { Sostituisci(p, 1, "tipo ABCDEFG, taglia 42,parte DAVANTI---"); },
       "-    1 TIPO troppo lungo ABCDEFG\r\n       troncato a 5 caratteri\r\n", 6},
      {"parola seguente assente", [](R& p) { Sostituisci(p, 1, "tipo GILET"); }, "-    1 atteso TAGLIA\r\n", 5},
      {"parola seguente errata", [](R& p) { Sostituisci(p, 1, "tipo GILET, misura 42"); },
       "-    1 atteso TAGLIA invece di MISURA\r\n", 5},
      {"testo senza valore", [](R& p) { Sostituisci(p, 1, "tipo"); }, "-    1 TIPO senza parametro\r\n", 5},
      {"frontura errata", [](R& p) { Sostituisci(p, 2, "frontura 95, densita STANDARD"); },
       "-    2 FRONTURA errato 95\r\n", 5},
      {"frontura senza valore", [](R& p) { Sostituisci(p, 2, "frontura"); }, "-    2 FRONTURA senza parametro\r\n",
       5},
      {"costina destra errata", [](R& p) { Sostituisci(p, 3, "costina 250 D  50 S"); },
       "-    3 COSTINA destro errato 250\r\n", 5},
      {"costina sinistra errata", [](R& p) { Sostituisci(p, 3, "costina 12D 0S"); },
       "-    3 COSTINA sinistro errato 0S\r\n       assunto uguale al destro\r\n", 6},
      {"costina senza valori", [](R& p) { Sostituisci(p, 3, "costina"); }, "-    3 COSTINA senza parametri\r\n", 5},
      {"scollo errato", [](R& p) { Sostituisci(p, 4, "scollo 0"); }, "-    4 SCOLLO destro errato 0\r\n", 5},
      {"predisposizione assente", [](R& p) { Sostituisci(p, 6, "predisposizione"); },
       "-    6 PREDISPOSIZIONE assente\r\n", 6},
      {"predisposizione errata", [](R& p) { Sostituisci(p, 6, "predisposizione 4"); },
       "-    6 PREDISPOSIZIONE errato 4\r\n", 5},
      {"uscita errata", [](R& p) { Sostituisci(p, 7, "uscita 0"); }, "-    7 USCITA errato 0\r\n", 5},
      {"definizione attesa", [](R& p) { p.insert(p.begin() + 12, RigaComando("liscio", "1", "1")); },
       "-   12 atteso DEFINIZIONE invece di LISCIO\r\n", 5},
      {"comando errato", [](R& p) { Sostituisci(p, 13, RigaComando("lisco", "3", "1")); },
       "-   13 comando errato LISCO\r\n", 5},
      {"parametro di lato errato", [](R& p) { Sostituisci(p, 14, RigaComando("calato        3", "2", "-1")); },
       "-   14 parametro errato 3\r\n       assunto 1D\r\n", 6},
      {"guida errata", [](R& p) { Sostituisci(p, 15, RigaComando("rigato        9", "-2", "2")); },
       "-   15 parametro errato 9\r\n       assunto 1\r\n", 6},
      {"senza cicli", [](R& p) { Sostituisci(p, 13, "liscio"); }, "-   13 comando senza cicli\r\n", 5},
      {"ciclo interno errato", [](R& p) { Sostituisci(p, 13, RigaComando("liscio", "x", "1")); },
       "-   13 ciclo interno errato X\r\n", 5},
      {"senza ciclo esterno", [](R& p) { Sostituisci(p, 13, "liscio, 3"); }, "-   13 comando senza ciclo esterno\r\n",
       5},
      {"ciclo esterno zero", [](R& p) { Sostituisci(p, 13, RigaComando("liscio", "3", "0")); },
       "-   13 ciclo esterno errato 0\r\n", 5},
      {"aumentazione su un rango",
       [](R& p) { Sostituisci(p, 16, RigaComando("aumentazione  1", "1", "1")); },
       "-   16 ciclo interno errato 1\r\n", 5},
      {"aumentazione ripetuta", [](R& p) { Sostituisci(p, 16, RigaComando("aumentazione  1", "3", "-2")); },
       "-   16 ciclo esterno errato -2\r\n", 5},
      {"salto errato", [](R& p) { Sostituisci(p, 13, "punzonato 5 1, 1, 1"); },
       "-   13 salto PUNZONATO errato 5\r\n", 5},
      {"senza salto", [](R& p) { Sostituisci(p, 13, "punzonato 2, 1, 1"); }, "-   13 PUNZONATO senza salto\r\n", 5},
      {"salto e ago assenti", [](R& p) { Sostituisci(p, 13, "punzonato, 1, 1"); },
       "-   13 PUNZONATO senza parametri\r\n", 5},
      {"ago errato", [](R& p) { Sostituisci(p, 13, "punzonato 2 200 , 1, 1"); },
       "-   13 ago PUNZONATO errato 200\r\n", 5},
      {"ago preso dal ciclo", [](R& p) { Sostituisci(p, 13, "punzonato 2 , 1, 1"); },
       "-   13 comando senza ciclo esterno\r\n", 5},
      {"troppe definizioni",
       [](R& p) {
         for (int i = 0; i < 9; ++i) {
           p.push_back("definizione ALTRO");
           p.push_back(RigaComando("liscio", "1", "1"));
         }
       },
       "-   37 troppe definizioni, massimo 10\r\n       eliminata definizione precedente\r\n", 6},
      {"memoria comandi esaurita",
       [](R& p) {
         for (int i = 0; i < 992; ++i) p.push_back(RigaComando("liscio", "1", "1"));
       },
       "- 1012 memoria comandi esaurita\r\n", 5},
      {"nessuna definizione", [](R& p) { p.resize(12); }, ".    0 nessuna definizione da compilare\r\n", 5},
      {"comandi incompatibili",
       [](R& p) {
         // The first definition's RIGATO 1 and the second's RIGATO 2 now fall on the same step.
         Sostituisci(p, 13, RigaComando("rigato        1", "1", "1"));
         Sostituisci(p, 19, RigaComando("rigato        2", "1", "1"));
       },
       ".    1 comandi incompatibili sullo stesso passo 0020 0020\r\n       alla riga 0\r\n", 5},
      {"memoria telaio esaurita",
       [](R& p) {
         // Only the header and the first definition line are kept. A single SEGNACENTRO row then
         // fills the virtual loom memory, and the error is reported at 9997.
         p.resize(13);
         p.push_back(RigaComando("segnacentro", "1", "-6000"));
       },
       ". 9997 memoria telaio virtuale esaurita\r\n", 5},
      {"marcatore con LF", [](R& p) { p[0] = "SORGENTE.KN3\n"; }, "parte non presente in forma sorgente\r\n", 3},
      {"marcatore minuscolo", [](R& p) { p[0] = "sorgente.kn3"; }, "parte non presente in forma sorgente\r\n", 3},
  };
}

// The error lines of a listing: those that begin with "-", "." or seven blanks, and the
// message of a missing source part.
std::string RigheErrore(std::string_view listato) {
  // Lines are collected with CR LF again, so the result compares directly with a
  // `Mutazione::righe` string.
  std::string r;
  for (const auto& riga : Righe(std::string(listato))) {
    if (riga.starts_with("-") || riga.starts_with(".") || riga.starts_with("       ") ||
        riga == "parte non presente in forma sorgente")
      r += riga + "\r\n";
  }
  return r;
}

TEST(Compilatore, MutazioniDelPannello) {
  for (const Mutazione& m : Mutazioni()) {
    SCOPED_TRACE(m.nome);
    std::vector<std::string> p = PannelloValido();
    m.cambia(p);
    const std::string sorgente = Testo(p);
    Compilatore c;
    // This sentinel shows whether the compile wrote its output at all; a result-3 compile must
    // leave it as it is.
    std::string compilato = "invariato";
    EXPECT_EQ(c.CompilaTesto(sorgente, &compilato), m.risultato);
    const std::string listato(c.Listato());
    EXPECT_EQ(RigheErrore(listato), m.righe) << listato;
    ASSERT_TRUE(listato.starts_with(kBanner));
    // The summary counts every grave error, also one the generator or the check run found
    // after it was written: it agrees with the result.
    if (const std::size_t g = listato.find(" errori gravi\r\n"); g != std::string::npos) {
      // The count is right-aligned in the five characters before " errori gravi", as in "    0
      // errori gravi".
      EXPECT_EQ(std::stoi(listato.substr(g - 5, 5)) > 0, m.risultato == 5) << listato;
    }
    // Only the checker's "-" lines and the no-source message come first. The "." lines are written
    // later, after the summary.
    if (m.righe.starts_with("-") || m.risultato == 3) {  // the checker's lines follow the banner
      EXPECT_EQ(listato.substr(kBanner.size(), m.righe.size()), m.righe);
    }
    if (m.risultato == 3) {
      // With no source part nothing is written, and the listing is the banner and that one
      // message.
      EXPECT_EQ(compilato, "invariato");
      EXPECT_EQ(listato, kBanner + m.righe);
      continue;
    }
    const std::string marcatore = "\r\nSORGENTE.KN3\r\n";
    const std::size_t fineCodice = compilato.find(marcatore);
    ASSERT_NE(fineCodice, std::string::npos);
    // Whatever the errors, the source part after the marker is carried over unchanged.
    EXPECT_EQ(compilato.substr(fineCodice + marcatore.size()), sorgente.substr(14));
    if (m.risultato == 5) {
      // Grave errors: the code is empty.
      EXPECT_EQ(compilato[fineCodice - 1], '\x1A');
      if (m.righe.starts_with("-")) {
        // Only for checker errors is the header's step and row count known to be zero, as ",0,0".
        EXPECT_TRUE(compilato.substr(0, fineCodice - 1).ends_with(",0,0"));
      }
    }
  }
}

TEST(Compilatore, DettagliDelleMutazioni) {
  {  // the text cut to its limit goes into the compiled header
    std::vector<std::string> p = PannelloValido();
    p[1] = "tipo ABCDEFG, taglia 42,parte DAVANTI---";
    Compilatore c;
    std::string compilato;
    EXPECT_EQ(c.CompilaTesto(Testo(p), &compilato), 6);
    // TIPO is cut to its 5-character limit, so ABCDEFG becomes ABCDE in the header as well as in
    // the message.
    EXPECT_TRUE(compilato.starts_with("ABCDE 42 DAVANTI---,200D,"));
  }
  {  // eleven definitions keep ten; the lines after the eleventh replace the tenth's
    std::vector<std::string> p = PannelloValido();
    for (int i = 0; i < 9; ++i) {
      p.push_back("definizione ALTRO");
      p.push_back(RigaComando(i == 8 ? "rigato        3" : "liscio", "1", "1"));
    }
    Compilatore c;
    const EsitoCompilazione e = c.CompilaTesto(Testo(p));
    EXPECT_EQ(e.risultato, 6);
    EXPECT_EQ(e.analisi.NumeroDefinizioni(), 10);
    const std::vector<std::int32_t>& m = e.analisi.memoriaComandi;
    // Of the nine added definitions' rows, eight remain, since the tenth definition's LISCIO gives
    // way to the eleventh's RIGATO 3. That makes 8 triples after the panel's 24 words.
    ASSERT_EQ(m.size(), 24u + 8u * 3u);
    // 23 is the first word of the last triple, the RIGATO 3 row.
    EXPECT_EQ(m[m.size() - 3], 23);  // RIGATO 3 took the tenth's place
  }
  {  // the full command memory holds 999 triples
    std::vector<std::string> p = PannelloValido();
    for (int i = 0; i < 995; ++i) p.push_back(RigaComando("liscio", "1", "1"));
    Compilatore c;
    const EsitoCompilazione e = c.CompilaTesto(Testo(p));
    EXPECT_EQ(e.risultato, 5);
    // 999 triples are 2997 words: the panel's 8 plus 991 added rows.
    EXPECT_EQ(e.analisi.memoriaComandi.size(), 2997u);
    // This matches the four added rows that found no room, 995 minus 991.
    EXPECT_EQ(e.analisi.erroriGravi, 4u);
  }
}

TEST(Compilatore, LettereDiLatoInColonna) {
  // The editor writes "12 D  10 S"; written "12D 10S" reads the same.
  for (const char* riga : {"costina 12 D  10 S", "costina 12D 10S", "costina 12d 10s", "costina 12 D 10"}) {
    SCOPED_TRACE(riga);
    std::vector<std::string> p = PannelloValido();
    p[3] = riga;
    Compilatore c;
    const EsitoCompilazione e = c.CompilaTesto(Testo(p));
    EXPECT_EQ(e.risultato, 0) << c.Listato();
    EXPECT_EQ(e.analisi.testata.costinaDx, 12);
    EXPECT_EQ(e.analisi.testata.costinaSx, 10);
  }
  // A missing left value takes the right one, with no error.
  for (const char* riga : {"costina 12 D", "costina 12"}) {
    SCOPED_TRACE(riga);
    std::vector<std::string> p = PannelloValido();
    p[3] = riga;
    Compilatore c;
    const EsitoCompilazione e = c.CompilaTesto(Testo(p));
    EXPECT_EQ(e.risultato, 0) << c.Listato();
    EXPECT_EQ(e.analisi.testata.costinaSx, 12);
  }
  // A lone S after the right value is still a wrong left value.
  std::vector<std::string> p = PannelloValido();
  p[4] = "scollo 20 S";
  Compilatore c;
  // A null output pointer is accepted, and the listing is still written.
  EXPECT_EQ(c.CompilaTesto(Testo(p), nullptr), 6);
  EXPECT_EQ(RigheErrore(c.Listato()), "-    4 SCOLLO sinistro errato S\r\n       assunto uguale al destro\r\n");
}

TEST(Compilatore, FronturaAiLimiti) {
  // 96 is the lowest width accepted; 95 is a grave error. An over-large number is still accepted.
  for (auto [valore, risultato] : {std::pair{"96", 0}, {"400", 0}, {"95", 5}, {"99999999999", 0}}) {
    std::vector<std::string> p = PannelloValido();
    p[2] = std::string("frontura ") + valore + ", densita STANDARD";
    Compilatore c;
    EXPECT_EQ(c.CompilaTesto(Testo(p), nullptr), risultato) << valore;
  }
  std::vector<std::string> p = PannelloValido();
  p[2] = "frontura 120, densita STANDARD";
  // With FRONTURA 120, a right border of 200 is rejected, while the default panel with FRONTURA
  // 200 accepts 60. The border check follows the width read two lines earlier.
  p[3] = "costina 200";
  Compilatore c;
  EXPECT_EQ(c.CompilaTesto(Testo(p), nullptr), 5);
  EXPECT_EQ(RigheErrore(c.Listato()), "-    3 COSTINA destro errato 200\r\n");
}

TEST(Compilatore, ParoleChiaveDaVelmisaKey) {
  Compilatore c;
  // The key file renames the command slots in order: slot 0 is DEFINIZIONE, slot 1 SCOLLO, and so
  // on.
  c.LeggiParoleChiave(Fixture("velmisa_cinque.key"));
  EXPECT_EQ(c.Parola(0), "DEFINIZIONE");
  EXPECT_EQ(c.Parola(1), "SCOLLO");
  EXPECT_EQ(c.Parola(2), "RIENTRO");
  EXPECT_EQ(c.Parola(3), "DIMINUISCO");
  EXPECT_EQ(c.Parola(4), "MAGLIA");
  EXPECT_EQ(c.Parola(5), "RIGATO");

  // The renamed word compiles; the built-in one no longer does.
  std::vector<std::string> p = PannelloValido();
  for (auto& r : p) {
    // "maglia" replaces the 6-character "liscio", and "diminuisco" replaces "calato" plus four
    // blanks. Both keep the columns as they were, so the code must equal `kCodiceValido`.
    if (r.starts_with("liscio")) r = "maglia" + r.substr(6);
    if (r.starts_with("calato")) r = "diminuisco" + r.substr(10);
  }
  const EsitoCompilazione e = c.CompilaTesto(Testo(p));
  EXPECT_EQ(e.risultato, 0) << c.Listato();
  EXPECT_EQ(CodiceDi(e), kCodiceValido);
  // After renaming, the built-in name LISCIO is an unknown command, a grave error.
  p[13] = RigaComando("liscio", "3", "1");
  EXPECT_EQ(c.CompilaTesto(Testo(p), nullptr), 5);
  EXPECT_EQ(RigheErrore(c.Listato()), "-   13 comando errato LISCIO\r\n");

  // A shorter list renames its slots again and leaves the others as the first one set them.
  c.LeggiParoleChiave("def\r\nneck\r\n");
  EXPECT_EQ(c.Parola(0), "DEF");
  EXPECT_EQ(c.Parola(1), "NECK");
  EXPECT_EQ(c.Parola(3), "DIMINUISCO");
  EXPECT_EQ(c.Parola(4), "MAGLIA");
}

TEST(Compilatore, RigheDiVelmisaKey) {
  Compilatore c;
  // The first token only; a ";" joined to it is part of it; a blank line ends the reading.
  c.LeggiParoleChiave("  stop ; fermo\r\nstop;fermo\r\n\r\nmaglia\r\n");
  EXPECT_EQ(c.Parola(0), "STOP");
  EXPECT_EQ(c.Parola(1), "STOP;FERMO");
  EXPECT_EQ(c.Parola(2), "RIENTRO");
  EXPECT_EQ(c.Parola(3), "CALATO");

  Compilatore d;
  // A token longer than 20 characters ends the reading; 0x1A ends the file.
  d.LeggiParoleChiave("uno\r\nabcdefghijklmnopqrstu\r\ntre\r\n");
  EXPECT_EQ(d.Parola(0), "UNO");
  EXPECT_EQ(d.Parola(1), "SCOLLO");
  d.LeggiParoleChiave("x\r\ny\x1Az\r\n");
  EXPECT_EQ(d.Parola(0), "X");
  EXPECT_EQ(d.Parola(1), "Y");
  EXPECT_EQ(d.Parola(2), "RIENTRO");

  // Lines beyond slot 45 are not read; a line over 79 characters goes on as the next one.
  Compilatore e;
  // The 80-character line has a blank at index 20. Its first token is the 20 A's, and the 80th
  // character is read as a line of its own.
  std::string lunga(80, 'a');
  lunga[20] = ' ';
  std::string key = lunga + "\r\n";
  for (int i = 0; i < 60; ++i) key += "w" + std::to_string(i) + "\r\n";
  e.LeggiParoleChiave(key);
  EXPECT_EQ(e.Parola(0), std::string(20, 'A'));
  EXPECT_EQ(e.Parola(1), "A");  // the 80th character
  // The overflow took slot 1, so w0 lands in slot 2 and slot 45 holds W43. Lines w44 to w59 are
  // not read.
  EXPECT_EQ(e.Parola(2), "W0");
  EXPECT_EQ(e.Parola(45), "W43");
}

TEST(Compilatore, ListatoTagliatoA8191) {
  std::vector<std::string> p = PannelloValido();
  // Each unknown command is one grave error, so all 600 are counted even though the listing stops
  // growing.
  for (int i = 0; i < 600; ++i) p.push_back(RigaComando("sconosciuto", "1", "1"));
  Compilatore c;
  const EsitoCompilazione e = c.CompilaTesto(Testo(p));
  EXPECT_EQ(e.risultato, 5);
  EXPECT_EQ(c.Listato().size(), 8191u);
  EXPECT_EQ(e.analisi.erroriGravi, 600u);
  // The buffer is filled with 'Z' to show that `CopiaListato` writes the 8191 characters and a
  // NUL, and leaves byte 8192 untouched.
  std::vector<char> buffer(9000, 'Z');
  c.CopiaListato(buffer.data());
  EXPECT_EQ(std::string(buffer.data()).size(), 8191u);
  EXPECT_EQ(buffer[8191], '\0');
  EXPECT_EQ(buffer[8192], 'Z');
}

}  // namespace
}  // namespace trameo::test
