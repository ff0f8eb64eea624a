// The course-by-course simulation on small panels given as source lines.
#include "engine/simulazione.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ambiente.h"

namespace {

using engine::test::Colonne;
using engine::test::Definizione;
using engine::test::Linea;

class SimulazioneTest : public ::testing::Test {
 protected:
  engine::test::Ambiente amb;
  std::unique_ptr<engine::Simulazione> sim = engine::CreaSimulazione();

  std::unique_ptr<model::Pannello> Simula(const std::vector<std::string>& linee, model::ParametriTelaio par = {}) {
    auto p = amb.Pannello(linee, par);
    engine::AggiornaSimulazione(*p, *sim);
    return p;
  }
  std::string Totale(const model::Pannello& p, int riga) { return Colonne(p.Righe.Riga(riga), 31, 4); }
  const engine::RisultatiSimulazione& R() { return sim->R; }
  // The symbols recorded at a course, in order.
  std::vector<int> Simboli(int rango) {
    std::vector<int> s;
    for (int e = R().PrimoEvento[rango]; e >= 0; e = R().SuccessivoEvento[e]) s.push_back(R().SimboloEvento[e]);
    return s;
  }
};

TEST_F(SimulazioneTest, DefinitionOnly) {
  model::ParametriTelaio par;
  par.SimmetriaSimulatore = 1;  // widths not symmetric: the left maximum stays its own
  auto p = amb.Pannello({Definizione()}, par);
  p->Testata.CostinaSx = "35";
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_TRUE(sim->PannelloModificato);
  EXPECT_EQ(R().LungMaglia, 0);
  EXPECT_EQ(R().GiriPersi, 2);
  EXPECT_EQ(R().GiriCamma, 2);
  EXPECT_EQ(R().LargMassimaDx, 40);
  EXPECT_EQ(R().LargMassimaSx, 35);
  EXPECT_EQ(R().EventoLibero, 0);
  // With the width symmetry bit the left maximum follows the right one.
  p = Simula({Definizione()});
  EXPECT_EQ(R().LargMassimaSx, R().LargMassimaDx);
}

TEST_F(SimulazioneTest, KnittingRowPositiveAndNegativeInnerCycle) {
  // An increase row (knits, +1 right) with Intervallo 3 and Ripetizione 4.
  auto p = Simula({Definizione(), Linea("aumentazione  1", "3", "4")});
  EXPECT_EQ(Totale(*p, 1), "  12");
  EXPECT_EQ(R().LungMaglia, 12);
  EXPECT_EQ(R().NumeroAumentazioni, 4);
  // Steps at courses 0, 3, 6 and 9.
  const int attese[] = {41, 41, 41, 42, 42, 42, 43, 43, 43, 44, 44, 44, 44};
  for (int c = 0; c <= 12; ++c) EXPECT_EQ(R().CarroEsternoDx[c], attese[c]) << c;
  EXPECT_EQ(R().LargMassimaDx, 44);
  EXPECT_EQ(R().GiriCamma, 12 + 2);

  // The same with "-" in the sign column: the courses come first, steps at 3, 6, 9, 12.
  p = amb.Pannello({Definizione(), Linea("aumentazione  1", "3", "4")});
  p->Righe.RighePannello[1].ImpostaColonna(17, '-');
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(Totale(*p, 1), "  12");
  const int attese2[] = {40, 40, 40, 41, 41, 41, 42, 42, 42, 43, 43, 43, 44};
  for (int c = 0; c <= 12; ++c) EXPECT_EQ(R().CarroEsternoDx[c], attese2[c]) << c;
}

TEST_F(SimulazioneTest, RowWithRipetizioneZeroNeverRuns) {
  auto p = Simula({Definizione(), Linea("liscio", "5", "1"), Linea("aumentazione  1", "3", "0")});
  EXPECT_EQ(Totale(*p, 2), "   5");
  EXPECT_EQ(R().NumeroAumentazioni, 0);
  EXPECT_EQ(R().LungMaglia, 5);
}

TEST_F(SimulazioneTest, ChainedBlocks) {
  // Two chained rows (2 and 3 runs in a row) closed by a plain row taken 5 times: each
  // pass knits 2 + 3 + 1 courses.
  auto p = Simula({Definizione(), Linea("liscio", "1", "2", '-'), Linea("aumentazione  1", "1", "3", '-'),
                   Linea("liscio", "1", "5"), Linea("liscio", "4", "1")});
  EXPECT_EQ(Colonne(p->Righe.Riga(1), 29, 1), "C");
  // Rows inside the block: "v" from the walk, then the checks show the block's running
  // sums of courses, outer and inner changes.
  EXPECT_EQ(Colonne(p->Righe.Riga(1), 31, 24), "   2   0   0 Ciclo      ");
  EXPECT_EQ(Colonne(p->Righe.Riga(2), 31, 24), "   5   3   0 Ciclo      ");
  EXPECT_EQ(engine::LeggiRango(p->Righe.Riga(3)), 30);
  EXPECT_EQ(Totale(*p, 3), "  30");
  EXPECT_EQ(Totale(*p, 4), "  34");
  EXPECT_EQ(R().NumeroAumentazioni, 5);  // once per pass of its block
  EXPECT_EQ(R().CarroEsternoDx[30], 40 + 15);
  EXPECT_EQ(R().LungMaglia, 34);

  // A chained row followed by a DEFINIZIONE row runs one pass of its own count.
  p = Simula({Definizione(), Linea("liscio", "2", "3", '-'), Definizione("ALTRO")});
  EXPECT_EQ(Totale(*p, 1), "   6");
  EXPECT_EQ(R().LungMaglia, 6);
}

TEST_F(SimulazioneTest, LeftSideSectionAddsOntoTheSameCourses) {
  model::ParametriTelaio par;
  par.SimmetriaSimulatore = 0;
  auto p = Simula({Definizione(), Linea("liscio", "10", "1"), Definizione("LATO SINISTRO"),
                   Linea("calato        2", "2", "3"), Linea("liscio", "30", "1")},
                  par);
  EXPECT_TRUE(R().LatoSinistro);
  EXPECT_EQ(R().LungMaglia, 10);  // the first section's length
  // The left calato (no courses of its own) acts at courses 0, 2 and 4 on the left edge.
  EXPECT_EQ(R().CarroEsternoSx[0], 38);
  EXPECT_EQ(R().CarroEsternoSx[4], 34);
  EXPECT_EQ(R().CarroEsternoSx[10], 34);
  EXPECT_EQ(R().CarroEsternoDx[10], 40);
  EXPECT_EQ(R().LargMassimaSx, 38);
  EXPECT_EQ(Simboli(2), std::vector<int>({kSimboloCalatoSx}));
  EXPECT_EQ(R().GiriPersiRango[2], 1);
  EXPECT_EQ(Totale(*p, 3), "   6");
  EXPECT_EQ(Totale(*p, 4), "  36");
}

TEST_F(SimulazioneTest, NonKnittingRowSeveralTimesOnOneCourse) {
  // A neckline step (no courses) three times at course 5, then twice every 2 courses.
  auto p = Simula({Definizione(), Linea("liscio", "5", "1"), Linea("scollo        2", "0", "3"),
                   Linea("scollo        1", "2", "2"), Linea("liscio", "6", "1")});
  EXPECT_EQ(R().GiriPersiRango[5], 3);  // three lost turns; the next row only sets 1 where there is none
  EXPECT_EQ(R().GiriPersiRango[7], 1);
  EXPECT_EQ(Totale(*p, 2), "   5");
  EXPECT_EQ(Totale(*p, 3), "   9");
  // Events at course 5 with the inner change already recorded there before each.
  ASSERT_EQ(Simboli(5), std::vector<int>({30, 30, 30, 30}));
  std::vector<int> valori;
  for (int e = R().PrimoEvento[5]; e >= 0; e = R().SuccessivoEvento[e]) valori.push_back(R().ValoreEvento[e]);
  EXPECT_EQ(valori, std::vector<int>({0, 2, 4, 6}));
  EXPECT_EQ(R().CarroInternoDx[5], 10 + 7);
  EXPECT_EQ(R().CarroInternoDx[7], 10 + 8);
  EXPECT_EQ(R().GiriPersi, 2 + 3 + 1);
  EXPECT_EQ(R().GiriCamma, 15 + 6);
}

TEST_F(SimulazioneTest, HeaderValuesWithDecimalComma) {
  auto p = amb.Pannello({Definizione()});
  p->Testata.CostinaDx = "12,5";
  p->Testata.ScolloDx = "13,5";
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(R().CarroEsternoDx[0], 12);  // halves to the even neighbour
  EXPECT_EQ(R().CarroInternoDx[0], 14);
  // The DEFINIZIONE row shows the header values; a fraction does not fit its field.
  EXPECT_EQ(Colonne(p->Righe.Riga(0), 31, 12), "   0 --- ---");
}

TEST_F(SimulazioneTest, PanelPastTheCourseLimit) {
  auto p = Simula({Definizione(), Linea("liscio", "1999", "6"), Linea("aumentazione  1", "1", "4"),
                   Linea("scollo        1", "1", "3")});
  EXPECT_EQ(Totale(*p, 1), "9999");
  EXPECT_EQ(Totale(*p, 2), "9999");
  EXPECT_EQ(Totale(*p, 3), "9999");
  EXPECT_EQ(R().LungMaglia, 9999);
  EXPECT_EQ(R().GiriCamma, 9999);
  EXPECT_EQ(R().NumeroAumentazioni, 4);  // still counted, without stepping
  EXPECT_EQ(R().LargMassimaDx, 40);
  EXPECT_EQ(R().EventoLibero, 0);
}

// Panels whose storage the plain walk would overrun: a full event pool, lost turns past
// 255, sums past 16 bits, a row that knits nothing past course 9999, a course counter
// past 32 bits.  They run at once, store nothing out of bounds and saturate.
TEST_F(SimulazioneTest, FaultFixturesRunWithinBounds) {
  auto inizio = std::chrono::steady_clock::now();
  // 19,980 neckline steps at course 0: 10,000 events kept, the rest dropped.
  auto p = Simula({Definizione(), Linea("scollo        2", "0", "999", '-'), Linea("ripeto", "0", "20")});
  EXPECT_EQ(R().EventoLibero, engine::kEventi);
  EXPECT_EQ(R().EventiScartati, 19980 - 10000);
  EXPECT_EQ(R().GiriPersiRango[0], 255);
  EXPECT_EQ(R().CarroInternoDx[0], 32767);  // 10 + 2 * 19980 saturates
  EXPECT_EQ(R().ValoreEvento[9999], 2 * 9999);
  int n = 0;
  for (int e = R().PrimoEvento[0]; e >= 0; e = R().SuccessivoEvento[e]) ++n;
  EXPECT_EQ(n, engine::kEventi);

  // Lost turns and events past course 9999, 16-bit sums of outer changes, a huge block.
  p = Simula({Definizione(), Linea("liscio", "1999", "5"), Linea("calato        2", "0", "9999", '-'),
              Linea("ripeto", "0", "9999"), Linea("liscio", "1999", "1"), Linea("calato        2", "1", "9999", '-'),
              Linea("liscio", "1999", "9999", '-'), Linea("ripeto", "0", "9999")});
  EXPECT_EQ(R().CarroEsternoDx[9995], -32768);
  EXPECT_EQ(R().GiriPersiRango[9995], 255);
  EXPECT_EQ(Totale(*p, 3), "9995");
  EXPECT_EQ(Totale(*p, 4), "9999");
  EXPECT_EQ(Totale(*p, 7), "9999");
  EXPECT_EQ(R().LungMaglia, 9999);
  // Rerunning clears everything the previous run wrote.
  p = Simula({Definizione(), Linea("liscio", "3", "1")});
  EXPECT_EQ(R().GiriPersiRango[0], 0);
  EXPECT_EQ(R().GiriPersiRango[9995], 0);
  EXPECT_EQ(R().PrimoEvento[0], -1);
  EXPECT_EQ(R().EventoLibero, 0);
  EXPECT_EQ(R().EventiScartati, 0);
  EXPECT_EQ(R().CarroEsternoDx[3], 40);
  int legati = 0;  // pool entries still chained from the previous run
  for (int e = 0; e < engine::kEventi; ++e) legati += R().SuccessivoEvento[e] != -1;
  EXPECT_EQ(legati, 0);

  // The worst blocks: 498 rows of 9,999 steps each at one course, 9,999 passes, with and
  // without a row that knits one course per pass.
  for (const char* intervallo : {"0", "1"}) {
    std::vector<std::string> righe = {Definizione(), Linea("liscio", intervallo, "1", '-')};
    while (righe.size() < 499) righe.push_back(Linea("scollo        1", "0", "9999", '-'));
    righe.push_back(Linea("ripeto", "0", "9999"));
    p = Simula(righe);
    EXPECT_EQ(R().EventoLibero, engine::kEventi);
    EXPECT_EQ(R().LungMaglia, intervallo[0] == '0' ? 0 : 9999);
    EXPECT_EQ(Totale(*p, 499), intervallo[0] == '0' ? "   0" : "9999");
  }
  // A guard against a runaway walk only: the speed itself is the benchmark's.
  EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(120));
}

TEST_F(SimulazioneTest, LeggiRangoAndNumbers) {
  model::RigaComando r(std::string(30, ' ') + "   v" + std::string(46, ' '));
  EXPECT_EQ(engine::LeggiRango(r), -1);
  r.Scrivi(30, "  42");
  EXPECT_EQ(engine::LeggiRango(r), 42);
  EXPECT_EQ(engine::NumeroConSegno("-   3"), -3);
  EXPECT_EQ(engine::NumeroConSegno(" 12  "), 12);
  EXPECT_EQ(engine::NumeroConSegno("    "), 0);
  EXPECT_EQ(engine::NumeroConSegno("99999999999"), 2147483647);
  EXPECT_EQ(engine::AllineaDestra(4, "12"), "  12");
  EXPECT_EQ(engine::AllineaDestra(3, "1234"), "---");
}

}  // namespace
