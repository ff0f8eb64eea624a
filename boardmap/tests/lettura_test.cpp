// Reading a control program's source: markers and their faults, the signal comments,
// reused and out-of-range numbers, line ends, and the fixture sources of every size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "boardmap/asm.h"
#include "telaio/testing/drive.h"

// Bytes asked of the heap by this thread while counting is on: how much a reading needs,
// whatever the machine's speed.
namespace {
// Per-thread switch read by the replaced operator new on every call, so allocations made by other
// threads are never counted; it stays off except in the window a test opens around one call.
thread_local bool contaAllocazioni = false;
// Running total of requested sizes while counting is on; operator delete never lowers it, so it
// measures everything asked for in the window, not the peak in use.
thread_local std::size_t byteAllocati = 0;
}  // namespace

// The pair stays malloc and free on both sides; GCC can't see that once it inlines them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  // The requested size is added before malloc runs, so a failed request is still counted.
  if (contaAllocazioni) byteAllocati += n;
  // A zero-byte request asks malloc for one byte, so operator new still yields a distinct non-null
  // pointer; a null result here therefore means the heap is exhausted.
  if (void* p = std::malloc(n ? n : 1)) return p;
  // The replaceable throwing form must report failure by throwing std::bad_alloc, never by
  // returning null.
  throw std::bad_alloc();
}
// Every block came from malloc in the operator new above, so both delete forms release with free.
void operator delete(void* p) noexcept { std::free(p); }
// The sized form ignores the size and behaves exactly like the unsized one.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using boardmap::AnalizzaAsm;
using boardmap::Errore;
using telaio::testing::DriveTemporanei;
using telaio::testing::LeggiFile;

// A source of the given lines, CR LF each.
std::string Crlf(const std::vector<std::string>& righe) {
  std::string s;
  // Every line, the last included, gets its own CR LF, so {"a", "b"} gives "a\r\nb\r\n".
  for (const auto& r : righe) s += r + "\r\n";
  return s;
}

// A whole source: version, inputs, outputs, internals, then "IOB n".
std::string Sorgente(const std::string& ingressi, const std::string& uscite, const std::string& iob = "IOB 1") {
  return Crlf({";  VERSION 4.20-2026", ";--- Segnali di ingresso ---", ingressi,
               ";--- Segnali di uscita ---", uscite, ";--- Segnali interni ---",
               "M_01 ASSIGN M0.0 ; Ciclo (1)", "\t" + iob + "\t; schede", "\tEND"});
}

// The description of slot n without its trailing blanks.
std::string Slot(const boardmap::DescrizioniSegnali& d, int n) {
  // Descrizione pads the slot with blanks and gives an empty string for a slot number outside the
  // range.
  std::string s(d.Descrizione(n));
  // On an all-blank or empty string find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole string is erased and the result is "".
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// One fault case: a name printed on failure, the path passed to AnalizzaAsm and to the message,
// the whole file text, and the expected error.
struct CasoErrore {
  const char* nome;
  std::string percorso;
  std::string contenuto;
  Errore atteso;
};

// The table shows that the markers are matched case-sensitively and only above the IOB line, and
// that they must come in the order inputs, outputs, internals. It also shows that "IOB" followed
// by anything but one blank and a digit from 1 to 8 gives SchedeNonValide, and that the path is
// never searched.
TEST(LetturaAsm, FaultsOfTheSourceGiveTheirError) {
  const std::string ok = Sorgente("IN_01 ASSIGN I0.0 ; Marcia (1)", "OUT_01 ASSIGN Q0.0 ; Motore (1)");
  const std::vector<CasoErrore> casi = {
      {"well formed", "C:\\P.ASM", ok, Errore::Nessuno},
      {"empty file", "C:\\P.ASM", "", Errore::FileVuoto},
      {"no IOB line", "C:\\P.ASM", Crlf({"; Segnali di ingresso", "; Segnali di uscita", "; Segnali interni"}),
       Errore::IobAssente},
      {"board digit 0", "C:\\P.ASM", Sorgente("", "", "IOB 0"), Errore::SchedeNonValide},
      {"board digit 9", "C:\\P.ASM", Sorgente("", "", "IOB 9"), Errore::SchedeNonValide},
      {"board letter", "C:\\P.ASM", Sorgente("", "", "IOB X"), Errore::SchedeNonValide},
      {"two blanks before the digit", "C:\\P.ASM", Sorgente("", "", "IOB  4"), Errore::SchedeNonValide},
      {"IOB at the very end", "C:\\P.ASM", "; Segnali di ingresso Segnali di uscita Segnali interni IOB",
       Errore::SchedeNonValide},
      {"no inputs marker", "C:\\P.ASM", Crlf({"; Segnali di uscita", "; Segnali interni", "IOB 2"}),
       Errore::IngressiAssenti},
      {"no outputs marker", "C:\\P.ASM", Crlf({"; Segnali di ingresso", "; Segnali interni", "IOB 2"}),
       Errore::UsciteAssenti},
      {"no internal marker", "C:\\P.ASM", Crlf({"; Segnali di ingresso", "; Segnali di uscita", "IOB 2"}),
       Errore::InterniAssenti},
      {"markers only below IOB", "C:\\P.ASM",
       Crlf({"IOB 2", "; Segnali di ingresso", "; Segnali di uscita", "; Segnali interni"}), Errore::IngressiAssenti},
      {"outputs before inputs", "C:\\P.ASM",
       Crlf({"; Segnali di uscita", "; Segnali di ingresso", "; Segnali interni", "IOB 2"}), Errore::UsciteFuoriOrdine},
      {"internals before outputs", "C:\\P.ASM",
       Crlf({"; Segnali di ingresso", "; Segnali interni", "; Segnali di uscita", "IOB 2"}), Errore::InterniFuoriOrdine},
      {"lower-case marker", "C:\\P.ASM",
       Crlf({"; segnali di ingresso", "; Segnali di uscita", "; Segnali interni", "IOB 2"}), Errore::IngressiAssenti},
      // A folder's name is never read as the file's text.
      {"path holding IOB and markers", "C:\\IOB 3\\Segnali di ingresso Segnali di uscita Segnali interni\\P.ASM",
       Crlf({"; nulla"}), Errore::IobAssente},
      {"path holding a valid IOB", "C:\\IOB 3\\P.ASM", Sorgente("", "", "IOB 0"), Errore::SchedeNonValide},
  };
  // Each case is checked for its error, and every case that fails must also have a non-empty
  // message.
  for (const auto& c : casi) {
    const auto esito = AnalizzaAsm(c.percorso, c.contenuto, "");
    EXPECT_EQ(esito.errore, c.atteso) << c.nome;
    if (c.atteso != Errore::Nessuno) {
      // Only failing cases are checked, because the test requires no message for Nessuno.
      EXPECT_FALSE(boardmap::MessaggioErrore(c.atteso, c.percorso).empty()) << c.nome;
    }
  }
}

TEST(LetturaAsm, MessagesOfTheMarkersAreTheProgramsOwn) {
  // The expected texts match the program's messages character for character, leading blank
  // included.
  EXPECT_EQ(boardmap::MessaggioErrore(Errore::IobAssente, ""), " Numero di IOB non trovato ( Vedere file ASM)");
  EXPECT_EQ(boardmap::MessaggioErrore(Errore::IngressiAssenti, ""), "Stringa (Segnali di ingresso) non trovata");
  EXPECT_EQ(boardmap::MessaggioErrore(Errore::UsciteAssenti, ""), "Stringa (Segnali di uscita) non trovata");
  EXPECT_EQ(boardmap::MessaggioErrore(Errore::InterniAssenti, ""), "Stringa (Segnali interni) non trovata");
  // For FileAssente the test checks only that the message names the path.
  EXPECT_NE(boardmap::MessaggioErrore(Errore::FileAssente, "C:\\X.ASM").find("C:\\X.ASM"), std::string::npos);
}

TEST(LetturaAsm, BoardCountVersionAndTexts) {
  // The expected last board is the IOB digit minus one, so "IOB 8" gives 7.
  struct Caso {
    std::string iob, versione;
    int ultima;
    std::string atteso;
  };
  // VersioneAsm is the ten characters after "VERSION" in the text with its line ends dropped and
  // its tabs made blanks. For "; VERSIONE7" the following line runs on, giving "E7; Segnal", and a
  // source without "VERSION" gives "".
  const std::vector<Caso> casi = {
      {"IOB 1", ";  VERSION 4.20-2026", 0, " 4.20-2026"},
      {"IOB 8", "; VERSION\t2.1\tbeta", 7, " 2.1 beta;"},   // tabs become blanks; lines run on
      {"IOB 3 ; IOB 5", "; VERSIONE7", 2, "E7; Segnal"},   // the first of each
      {"IOB 2", "; nessuna versione", 1, ""},
  };
  for (const auto& c : casi) {
    const std::string s = Crlf({c.versione, "; Segnali di ingresso Segnali di uscita Segnali interni", c.iob});
    // The third argument is the file's size and date text; TestoPercorso appends it to the path.
    const auto esito = AnalizzaAsm("C:\\P.ASM", s, " Dim.  9 Del x");
    ASSERT_TRUE(esito.Riuscita()) << c.iob;
    EXPECT_EQ(esito.dati.UltimaScheda, c.ultima) << c.iob;
    EXPECT_EQ(esito.dati.VersioneAsm, c.atteso) << c.iob;
    // TestoVersione joins "Versione ", the version, two blanks, "Schede " and the last board
    // number as NumeroConSpazio writes it.
    EXPECT_EQ(boardmap::TestoVersione(esito.dati), "Versione " + c.atteso + "  Schede " + boardmap::NumeroConSpazio(c.ultima));
  }
  // TestoAsm is the path followed by every line up to and including the IOB line, with the line
  // ends dropped.
  const auto esito = AnalizzaAsm("C:\\plc\\P.ASM", Crlf({"; VERSION 1", "A", "IOB 1"}), " Dim.  9 Del x");
  EXPECT_EQ(esito.dati.TestoAsm, "C:\\plc\\P.ASM; VERSION 1AIOB 1");
  EXPECT_EQ(boardmap::TestoPercorso(esito.dati), "C:\\plc\\P.ASM Dim.  9 Del x");
  // The board number is right-aligned in a fixed-width field, as "Scheda N.      3" shows.
  EXPECT_EQ(boardmap::TestoEtichettaScheda(3), "Scheda N.      3");
  EXPECT_EQ(boardmap::TestoSchedaScelta(0), "Scheda  0");
}

// CR LF, a lone LF and a lone CR each end one line, and empty lines are kept. The split stops
// after the first line holding IOB. In "a\r\n\r\n\nIOB 1" the first CR LF ends "a", and the next
// CR LF and the LF make two empty lines.
TEST(LetturaAsm, LineEndsAndTheLineWithIob) {
  struct Caso {
    const char* nome;
    std::string contenuto;
    std::vector<std::string> righe;
  };
  const std::vector<Caso> casi = {
      {"CR LF", "a\r\nb IOB 1\r\nc\r\n", {"a", "b IOB 1"}},
      {"LF only", "a\nb\nIOB 2\nc\n", {"a", "b", "IOB 2"}},
      {"CR only", "a\rIOB 2\rc", {"a", "IOB 2"}},
      {"blank lines kept", "a\r\n\r\n\nIOB 1", {"a", "", "", "IOB 1"}},
      {"no IOB: every line", "a\r\nb", {"a", "b"}},
  };
  for (const auto& c : casi) EXPECT_EQ(boardmap::RigheFinoAIob(c.contenuto), c.righe) << c.nome;

  // The same source with either line end reads the same descriptions.
  const std::string crlf = Sorgente("IN_01 ASSIGN I0.0 ; Marcia (1)", "OUT_07 ASSIGN Q0.6 ; Lampada (7)");
  std::string lf = crlf;
  // Each pass finds the next CR LF and erases only its CR, so the loop ends when the text holds LF
  // line ends alone.
  for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  const auto a = AnalizzaAsm("C:\\P.ASM", crlf, ""), b = AnalizzaAsm("C:\\P.ASM", lf, "");
  ASSERT_TRUE(a.Riuscita() && b.Riuscita());
  EXPECT_EQ(a.dati.Ingressi.testo, b.dati.Ingressi.testo);
  EXPECT_EQ(a.dati.Uscite.testo, b.dati.Uscite.testo);
  // OUT_07's comment ends in "(7)", so its text lands in output slot 7 even with LF line ends.
  EXPECT_EQ(Slot(b.dati.Uscite, 7), "Lampada");
}

struct CasoSegnale {
  const char* nome;
  std::string sezione;
  int numero;
  // Compared after Slot has trimmed the trailing blanks.
  std::string atteso;  // slot text without trailing blanks
};

TEST(EstrazioneSegnali, CommentsBecomeDescriptions) {
  // The expected texts show that the slot number comes from the final bracket, blanks inside it
  // ignored and decimals rounded half to even (2.5 gives 2). They also show that a fixed stretch
  // before the number is dropped, so "marcia(3)" loses its "a". Text is cased as a sentence and
  // cut at forty characters. A bracket with no number, or with zero, keeps its text for the next
  // numbered comment.
  const std::vector<CasoSegnale> casi = {
      {"two digits", "IN_12 ASSIGN I1.3 ; Pulsante marcia (12)", 12, "Pulsante marcia"},
      {"one digit loses the blank", "IN_1 ASSIGN I0.0 ; Pulsante marcia (1)", 1, "Pulsante marcia"},
      {"one digit without blank loses a letter", "X ASSIGN I0.0 ; Pulsante marcia(3)", 3, "Pulsante marci"},
      {"case: lower with a capital", "X ASSIGN I ; PORTA di PROTEZIONE (20)", 20, "Porta di protezione"},
      {"accented letters", "X ASSIGN I ; VELOCIT\xC0 LENTA (5)", 5, "Velocit\xE0 lenta"},
      {"tabs are two blanks", "X\tASSIGN\tI0.0\t;\tFreno\tcarro (30)", 30, "Freno  carro"},
      {"last slot", "X ASSIGN I ; Ultimo (64)", 64, "Ultimo"},
      {"cut at forty characters",
       "X ASSIGN I ; Una descrizione molto lunga che supera i quaranta caratteri (40)", 40,
       "Una descrizione molto lunga che supera"},
      {"blanks inside the number", "X ASSIGN I ; Sirena ( 2 3) ", 23, "Sirena ("},
      {"decimals round to even", "X ASSIGN I ; Mezzo (2.5)", 2, "Mezzo ("},
      // A bracket without a number keeps its text for the next numbered one.
      {"text carried over", "X ASSIGN I ; Allarme (nota) filo (9)", 9, "Allarme (nota)filo"},
      {"zero stores nothing and carries over", "X ASSIGN I ; Guasto (0) motore (11)", 11, "Guasto (0)motore"},
      {"joined lines", "A ASSIGN I ; Primo (1)B ASSIGN I ; Secondo (2)", 2, "Secondo"},
      {"no semicolon: next comment", "A ASSIGN I0.0 B ASSIGN I ; Dopo (6)", 6, "Dopo"},
  };
  for (const auto& c : casi) {
    // Each case reads its section text alone, without markers or IOB.
    const auto d = boardmap::EstraiSegnali(c.sezione);
    EXPECT_EQ(Slot(d, c.numero), c.atteso) << c.nome;
  }
}

// Slot 4 is written twice and the later comment wins, but the rewrite fills only the first 39
// places with "Freno" and blanks. The fortieth place keeps the earlier text's character.
TEST(EstrazioneSegnali, ReusedNumbersOverwriteAndShortTextsAreSafe) {
  // The later one wins; a text shorter than its slot leaves the slot's last character.
  auto d = boardmap::EstraiSegnali(
      "A ASSIGN I ;Rottura filo guidafilo uno oltre i quaranta (4)"
      "B ASSIGN I ; Freno (4)");
  EXPECT_EQ(d.Descrizione(4), std::string("Freno") + std::string(34, ' ') + "a");
  // Nothing but the number: an empty description, no fault.
  d = boardmap::EstraiSegnali("A ASSIGN I ;(7)B ASSIGN I ;(12)");
  EXPECT_EQ(Slot(d, 7), "");
  EXPECT_EQ(Slot(d, 12), "");
  // A comment without its closing bracket stores nothing.
  d = boardmap::EstraiSegnali("A ASSIGN I ; Aperta (3");
  // A comment with no closing bracket stores nothing, so the whole description text stays blank at
  // its full length.
  EXPECT_EQ(d.testo, std::string(boardmap::kLunghezzaDescrizioni, ' '));
  // Slots outside 1 to 64 are not slots.
  EXPECT_TRUE(d.Descrizione(0).empty());
  EXPECT_TRUE(d.Descrizione(65).empty());
}

TEST(EstrazioneSegnali, NumbersWithoutASlotAreReportedWithTheirLine) {
  const std::string s = Sorgente(
      "IN_01 ASSIGN I0.0 ; Marcia (1)\r\nIN_X ASSIGN I9.9 ; Oltre (65)\r\nIN_N ASSIGN I0.0 ; Negativo (-2)",
      "OUT_01 ASSIGN Q0.0 ; Motore (1)\r\nOUT_G ASSIGN Q0.0 ; Enorme (99999999999)\r\nOUT_02 ASSIGN Q0.1 ; Freno (2)");
  const auto esito = AnalizzaAsm("C:\\P.ASM", s, "");
  ASSERT_TRUE(esito.Riuscita());
  // A number too large for int is reported as 2147483647, the largest int, and negative numbers
  // are reported too. Each entry carries its line number and the whole line text.
  const std::vector<boardmap::SegnaleFuoriCampo> attesi = {
      {65, 4, "IN_X ASSIGN I9.9 ; Oltre (65)"},
      {-2, 5, "IN_N ASSIGN I0.0 ; Negativo (-2)"},
      {2147483647, 8, "OUT_G ASSIGN Q0.0 ; Enorme (99999999999)"},
  };
  EXPECT_EQ(esito.dati.FuoriCampo, attesi);
  // The others are read as usual, and nothing was written outside the slots.
  EXPECT_EQ(Slot(esito.dati.Ingressi, 1), "Marcia");
  EXPECT_EQ(Slot(esito.dati.Uscite, 2), "Freno");
  // The description text keeps its fixed length, so no out-of-range number wrote past it.
  EXPECT_EQ(esito.dati.Ingressi.testo.size(), boardmap::kLunghezzaDescrizioni);
  const std::string m = boardmap::MessaggioFuoriCampo(esito.dati.FuoriCampo);
  EXPECT_NE(m.find("Riga 4: IN_X ASSIGN I9.9 ; Oltre (65)"), std::string::npos) << m;
  EXPECT_NE(m.find("Riga 8: OUT_G"), std::string::npos) << m;
  // With no out-of-range number the message is empty.
  EXPECT_TRUE(boardmap::MessaggioFuoriCampo({}).empty());
}

// Fifteen million empty lines (lone CR bytes) before a valid source: read in one pass
// with memory for the source's text only, the lines still counted for the report.
TEST(EstrazioneSegnali, MillionsOfEmptyLinesCostNoMemory) {
  // Each lone CR is one empty line, so the version line becomes line kVuote + 1 and the inputs
  // line, which holds "(99)", becomes line kVuote + 3.
  constexpr std::size_t kVuote = 15'000'000;
  const std::string s = std::string(kVuote, '\r') +
                        Sorgente("IN_01 ASSIGN I0.0 ; Marcia (1) IN_X ASSIGN I9.9 ; Oltre (99)",
                                 "OUT_01 ASSIGN Q0.0 ; Motore (1)");
  // Counting is reset and switched on only around AnalizzaAsm, so building the 15 MB source is not
  // measured.
  byteAllocati = 0;
  contaAllocazioni = true;
  const auto esito = AnalizzaAsm("C:\\P.ASM", s, "");
  contaAllocazioni = false;
  ASSERT_TRUE(esito.Riuscita());
  // One table entry per line would need many times the 1 MiB bound for fifteen million lines.
  EXPECT_LT(byteAllocati, std::size_t{1} << 20) << "a line table grows with the empty lines";
  // The empty lines add nothing to TestoAsm: it equals the path plus the text up to IOB of the
  // source without its leading CRs.
  EXPECT_EQ(esito.dati.TestoAsm, "C:\\P.ASM" + boardmap::TestoFinoAIob(s.substr(kVuote)));
  EXPECT_EQ(esito.dati.UltimaScheda, 0);
  EXPECT_EQ(Slot(esito.dati.Ingressi, 1), "Marcia");
  EXPECT_EQ(Slot(esito.dati.Uscite, 1), "Motore");
  const std::vector<boardmap::SegnaleFuoriCampo> attesi = {
      {99, static_cast<int>(kVuote) + 3, "IN_01 ASSIGN I0.0 ; Marcia (1) IN_X ASSIGN I9.9 ; Oltre (99)"}};
  EXPECT_EQ(esito.dati.FuoriCampo, attesi);

  // The same from the file, as the program reads it.
  DriveTemporanei drive("mappa");
  // The same bytes are read through the temporary drive's C: to check that the file path gives the
  // same report.
  drive.Scrivi("plc/VUOTE.ASM", s);
  const auto letto = boardmap::LeggiFileAsm("C:\\plc\\VUOTE.ASM");
  ASSERT_TRUE(letto.Riuscita());
  EXPECT_EQ(letto.dati.FuoriCampo, attesi);
  // InfoAsm must start with " Dim.  ", the file's byte count and " Del "; rfind at position 0
  // tests that prefix.
  EXPECT_EQ(letto.dati.InfoAsm.rfind(" Dim.  " + std::to_string(s.size()) + " Del ", 0), 0u) << letto.dati.InfoAsm;
}

TEST(EstrazioneSegnali, SectionsEndAtTheNextMarker) {
  // Internal signals are never shown; a description standing after the outputs marker
  // belongs to the outputs.
  const auto esito = AnalizzaAsm("C:\\P.ASM",
                                 Sorgente("IN_03 ASSIGN I0.2 ; Emergenza (3)", "OUT_03 ASSIGN Q0.2 ; Lenta (3)"), "");
  ASSERT_TRUE(esito.Riuscita());
  EXPECT_EQ(Slot(esito.dati.Ingressi, 3), "Emergenza");
  EXPECT_EQ(Slot(esito.dati.Uscite, 3), "Lenta");
  EXPECT_EQ(Slot(esito.dati.Ingressi, 1), "");
  // The internals marker ends the outputs section, so "Ciclo (1)" does not fill output slot 1.
  EXPECT_EQ(Slot(esito.dati.Uscite, 1), "");  // "Ciclo (1)" is an internal signal
}

// The fixture sources, read from drive C: as the manager names them.
TEST(FileAsm, FixturesAndDemoSourcesOpen) {
  DriveTemporanei drive("mappa");
  struct Caso {
    std::string origine, nome;
    int ultima;
    std::string versione;
    std::vector<std::pair<int, std::string>> ingressi, uscite;
    std::size_t fuoriCampo;
  };
  // The fixtures come from a build-time macro and the demo sources from the source folder named by
  // the environment.
  const std::string fx = MAPPA_FIXTURE;
  const std::string demo = std::string(std::getenv("TELAIO_SOURCE_DIR")) + "/demo/C/brisola/plc";
  const std::vector<Caso> casi = {
      {fx + "/UNA.ASM", "UNA.ASM", 0, " 1.00-2026", {{1, "Pulsante marcia ripetuto"}, {8, "Zero encoder"}},
       {{4, "Fren"}, {3, "Velocit\xE0 lenta"}}, 0},
      {fx + "/DUE.ASM", "DUE.ASM", 1, " 2.10-2026", {{16, "Tensione tiraggio"}}, {{9, "Guidafilo 1"}}, 0},
      {fx + "/SEI.ASM", "SEI.ASM", 5, " 6.00 beta", {{48, "Tensione tiraggio s5"}}, {{41, "Guidafilo 1 s5"}}, 0},
      {fx + "/OTTO.ASM", "OTTO.ASM", 7, " 8.08-2026", {{64, "Tensione tiraggio s7"}}, {{64, "Pinza filo s7"}}, 2},
      {demo + "/PLC1.ASM", "PLC1.ASM", 2, " 2.41-2026", {{24, "Allarme lubrificazione"}}, {{1, "Motore carro avanti"}}, 0},
      {demo + "/PLC2.ASM", "PLC2.ASM", 3, " 3.05-2026", {{32, "Riserva ingresso"}}, {{25, "Elettrovalvola pettine destro"}}, 0},
  };
  for (const auto& c : casi) {
    const std::string bytes = LeggiFile(c.origine);
    ASSERT_FALSE(bytes.empty()) << c.origine;
    // Files are written with lower-case folders and read back through a path spelled with other
    // cases.
    drive.Scrivi("brisola/plc/" + c.nome, bytes);
    const std::string percorso = "C:\\BRISOLA\\Plc\\" + c.nome;  // found whatever the case
    const auto esito = boardmap::LeggiFileAsm(percorso);
    ASSERT_TRUE(esito.Riuscita()) << c.nome << ": " << boardmap::MessaggioErrore(esito.errore, percorso);
    const auto& d = esito.dati;
    EXPECT_EQ(d.UltimaScheda, c.ultima) << c.nome;
    EXPECT_EQ(d.VersioneAsm, c.versione) << c.nome;
    // The size in InfoAsm is the file's byte count.
    EXPECT_EQ(d.InfoAsm.rfind(" Dim.  " + std::to_string(bytes.size()) + " Del ", 0), 0u) << d.InfoAsm;
    // The length must equal that of a sample with the same size, so the date and time part has a
    // fixed width.
    EXPECT_EQ(d.InfoAsm.size(), std::string(" Dim.  " + std::to_string(bytes.size()) + " Del 16/12/2026 15:31:01").size());
    for (const auto& [n, t] : c.ingressi) EXPECT_EQ(Slot(d.Ingressi, n), t) << c.nome << " input " << n;
    for (const auto& [n, t] : c.uscite) EXPECT_EQ(Slot(d.Uscite, n), t) << c.nome << " output " << n;
    EXPECT_EQ(d.FuoriCampo.size(), c.fuoriCampo) << c.nome;
    // Every signal of every board has its description.
    for (int n = 1; n <= 8 * (c.ultima + 1); ++n) {
      EXPECT_NE(Slot(d.Ingressi, n), "") << c.nome << " input " << n;
      EXPECT_NE(Slot(d.Uscite, n), "") << c.nome << " output " << n;
    }
  }
  // Below the IOB line nothing is read.
  const auto una = boardmap::LeggiFileAsm("C:\\brisola\\plc\\UNA.ASM");
  EXPECT_EQ(una.dati.TestoAsm.find("Non letto"), std::string::npos);
  // A host path reads the same file.
  const auto host = boardmap::LeggiFileAsm((drive.C() / "brisola/plc/UNA.ASM").string());
  EXPECT_TRUE(host.Riuscita());
}

TEST(FileAsm, MissingPathFileOrContent) {
  DriveTemporanei drive("mappa");
  drive.Scrivi("plc/VUOTO.ASM", "");
  // A folder with a source's name must be reported as a missing file.
  std::filesystem::create_directories(drive.C("plc/CARTELLA.ASM"));
  // One byte over kMaxByteAsm is enough to be refused for size.
  drive.Scrivi("plc/GRANDE.ASM", std::string(boardmap::kMaxByteAsm + 1, ';'));
  const std::vector<std::pair<std::string, Errore>> casi = {
      {"", Errore::SenzaFile},
      {"   ", Errore::SenzaFile},
      {"C:\\plc\\NESSUNO.ASM", Errore::FileAssente},
      {"Q:\\plc\\P.ASM", Errore::FileAssente},
      {"C:\\plc\\CARTELLA.ASM", Errore::FileAssente},
      {"C:\\plc\\VUOTO.ASM", Errore::FileVuoto},
      {"C:\\plc\\GRANDE.ASM", Errore::FileTroppoGrande},
  };
  for (const auto& [percorso, atteso] : casi) {
    EXPECT_EQ(boardmap::LeggiFileAsm(percorso).errore, atteso) << percorso;
  }
  // The whole message is compared exactly, path included.
  EXPECT_EQ(boardmap::MessaggioErrore(Errore::FileTroppoGrande, "C:\\plc\\GRANDE.ASM"),
            "Il file ASM C:\\plc\\GRANDE.ASM \xE8 troppo grande per essere un programma del PLC (oltre 16 MB): "
            "non viene letto.");
}

}  // namespace
