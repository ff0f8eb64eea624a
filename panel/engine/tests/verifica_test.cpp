// The row checks: computed columns, messages and the panel's carriage result.
#include <gtest/gtest.h>

#include "ambiente.h"
#include "engine/salva.h"
#include "engine/simulazione.h"

namespace {

using engine::test::Colonne;
using engine::test::Definizione;
using engine::test::Linea;

class VerificaTest : public ::testing::Test {
 protected:
  engine::test::Ambiente amb;
  std::unique_ptr<engine::Simulazione> sim = engine::CreaSimulazione();

  // Columns 31-54: course, outer, inner and message of a row.
  std::string Calcolate(const model::Pannello& p, int riga) { return Colonne(p.Righe.Riga(riga), 31, 24); }
  std::string Messaggio(const model::Pannello& p, int riga) { return Colonne(p.Righe.Riga(riga), 44, 11); }
};

TEST_F(VerificaTest, CarriageFaultsAndTheirRowTexts) {
  struct Caso {
    const char* nome;
    std::vector<std::string> righe;
    const char* costina;
    const char* scollo;
    const char* attesa;  // columns 31-54 of the last row
    int16_t risultato;
  };
  const Caso casi[] = {
      // The outer carriage reaches the bed width (Frontura 50) at course 9, even without a comb.
      {"oltre frontura", {Definizione(), Linea("aumentazione  1", "1", "10")}, "40", "10",
       "  10  50  10 CE -> FINE ", engine::kCarroOltreFrontura},
      // The inner carriage reaches 0.
      {"interno a zero", {Definizione(), Linea("rientro       1", "1", "2")}, "40", "2",
       "   2  40   0 0 <- CI    ", engine::kCarroInternoAZero},
      // Right comb in, outer 30, inner 5, comb width 25: the carriages close on each other.
      {"carri contro", {Definizione(), Linea("pet_destro", "0", "1"), Linea("liscio", "1", "1")}, "30", "5",
       "   1  30   5 CI -> <- CE", engine::kCarriContro},
      // The same with inner 4 (difference 26): no fault, the comb is in work.
      {"inseriti", {Definizione(), Linea("pet_destro", "0", "1"), Linea("liscio", "1", "1")}, "30", "4",
       "   1  30   4 Inseriti   ", engine::kSimulazioneOk},
  };
  for (const Caso& c : casi) {
    auto p = amb.Pannello(c.righe);
    p->Testata.Frontura = "50";
    p->Testata.IngombroPettini = "25";
    p->Testata.CostinaDx = c.costina;
    p->Testata.ScolloDx = c.scollo;
    engine::AggiornaSimulazione(*p, *sim);
    const int ultima = p->Righe.NumeroRighe - 1;
    EXPECT_EQ(Calcolate(*p, ultima), c.attesa) << c.nome;
    EXPECT_EQ(sim->R.RisultatoSimulazione, c.risultato) << c.nome;
  }
}

TEST_F(VerificaTest, LastFaultyRowDecidesAndRowsPastTheEnd) {
  auto p = amb.Pannello({Definizione(), Linea("aumentazione  1", "1", "10"), Linea("rientro       1", "1", "12"),
                         Linea("liscio", "5", "1")});
  p->Testata.Frontura = "50";
  p->Testata.ScolloDx = "10";
  // A later section's row past the knitted length.
  p->ConvertiRigaSorgente(Definizione("ALTRO"));
  p->Righe.AccodaRiga(p->Corrente.RigaCorrente);
  p->ConvertiRigaSorgente(Linea("liscio", "40", "1"));
  p->Righe.AccodaRiga(p->Corrente.RigaCorrente);
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(Messaggio(*p, 1), "CE -> FINE ");
  EXPECT_EQ(Messaggio(*p, 2), "CE -> FINE ");  // the outer check comes first
  EXPECT_EQ(sim->R.LungMaglia, 27);
  EXPECT_EQ(Calcolate(*p, 3), "  27  50  -2 CE -> FINE ");
  EXPECT_EQ(Calcolate(*p, 4), "   0  40  10 -----------");  // the DEFINIZIONE row keeps its P2
  EXPECT_EQ(Calcolate(*p, 5), "  40         Oltre fine ");
  EXPECT_EQ(sim->R.RisultatoSimulazione, engine::kCarroOltreFrontura);

  // -1 first and -2 later: -2.
  p = amb.Pannello({Definizione(), Linea("aumentazione  1", "1", "10"), Linea("liscio", "1", "1"),
                    Linea("calato        1", "1", "10"), Linea("rientro       1", "1", "12")});
  p->Testata.Frontura = "50";
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(Messaggio(*p, 1), "CE -> FINE ");
  EXPECT_EQ(Messaggio(*p, 4), "0 <- CI    ");
  EXPECT_EQ(sim->R.RisultatoSimulazione, engine::kCarroInternoAZero);
}

TEST_F(VerificaTest, CombWarnings) {
  struct Caso {
    const char* nome;
    std::vector<std::string> righe;
    int predisposizione;
    int16_t simmetria;
    const char* messaggio;  // of the last row
  };
  const Caso casi[] = {
      {"scollo senza pettini", {Definizione(), Linea("scollo        1", "1", "1")}, 1, 3, "Non lavora "},
      {"scollo dopo pet_destro",
       {Definizione(), Linea("pet_destro", "0", "1"), Linea("scollo        1", "1", "1")}, 1, 3, "Inseriti   "},
      // Symmetric neckline: the left comb serves a right neckline step too.
      {"simmetrico pettine sinistro",
       {Definizione(), Linea("pet_sinistro", "0", "1"), Linea("scollo        1", "1", "1")}, 1, 3, "Inseriti   "},
      // Asymmetric neckline: a right step needs the right comb.
      {"asimmetrico pettine sinistro",
       {Definizione(), Linea("pet_sinistro", "0", "1"), Linea("scollo        1", "1", "1")}, 2, 2, "Non lavora "},
      // A left punch needs the left comb even on a symmetric panel (a left-side section,
      // where the right comb doesn't count as "Inseriti"); a right one does not.
      {"punzonatura sinistra",
       {Definizione("LATO SINISTRO"), Linea("pet_destro", "0", "1"), Linea("punz_s  0   0", "1", "1")}, 1, 3,
       "Non lavora "},
      {"segnacentro a sinistra",
       {Definizione("LATO SINISTRO"), Linea("pet_destro", "0", "1"), Linea("segnacentro", "1", "1")}, 1, 3,
       "           "},
      {"treccia senza pettini", {Definizione(), Linea("treccia_des", "1", "1")}, 1, 3, "Non lavora "},
      {"pettini fuori",
       {Definizione(), Linea("pettini_dentro", "0", "1"), Linea("pettini_fuori", "0", "1"),
        Linea("treccia_sin", "1", "1")},
       1, 3, "Non lavora "},
      // A comb row inside a block ("v") doesn't change the comb state.
      {"pettine in un blocco",
       {Definizione(), Linea("pet_destro", "0", "1", '-'), Linea("liscio", "1", "2"), Linea("scollo        1", "1", "1")},
       1, 3, "Non lavora "},
  };
  for (const Caso& c : casi) {
    model::ParametriTelaio par;
    par.SimmetriaSimulatore = c.simmetria;
    auto p = amb.Pannello(c.righe, par);
    p->Testata.Predisposizione = std::to_string(c.predisposizione);
    p->Testata.ValorePredisposizione = static_cast<int16_t>(c.predisposizione);
    p->Testata.CostinaDx = "100";
    engine::AggiornaSimulazione(*p, *sim);
    EXPECT_EQ(Messaggio(*p, p->Righe.NumeroRighe - 1), c.messaggio) << c.nome;
    EXPECT_EQ(sim->R.RisultatoSimulazione, engine::kSimulazioneOk) << c.nome;
  }
}

TEST_F(VerificaTest, SlowCourseLengthAndLisciPrimaDopo) {
  // A slow-course row before the first DEFINIZIONE at index 3 or later counts; one after it doesn't.
  auto p = amb.Pannello({Definizione(), Linea("liscio", "39", "1"), Linea("girolente", "1", "1"),
                         Definizione("ALTRO"), Linea("girolente", "5", "1")});
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(sim->R.LungGirolente, 40);
  // DEFINIZIONE rows at index 1 and 2 leave the search open; the one at index 5 closes it.
  p = amb.Pannello({Definizione(), Definizione("ALTRO"), Definizione("RIGATURA"), Linea("liscio", "7", "1"),
                    Linea("girolente", "1", "1"), Definizione("ALTRO"), Linea("girolente", "3", "1")});
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(sim->R.LungGirolente, 8);
  // With LisciPrimaDopo 1 a row whose course shows 40 shows the positions of course 39.
  p = amb.Pannello({Definizione(), Linea("liscio", "39", "1"), Linea("aumentazione  1", "1", "1")});
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(Calcolate(*p, 2), "  40  41  10            ");
  model::ParametriTelaio par;
  par.LisciPrimaDopo = 0;  // plain courses first ("-" in the sign column of every row read)
  p = amb.Pannello({Definizione(), Linea("liscio", "39", "1"), Linea("aumentazione  1", "1", "1")}, par);
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(Calcolate(*p, 2), "  40  41  10            ");
  EXPECT_EQ(sim->R.CarroEsternoDx[40], 41);
  EXPECT_EQ(sim->R.CarroEsternoDx[39], 40);
}

TEST_F(VerificaTest, PendingChangesOfRowsWithoutCourses) {
  // With LisciPrimaDopo 1 a calato without an Intervallo carries its change to the rows
  // that follow until a row with courses.
  auto p = amb.Pannello({Definizione(), Linea("liscio", "10", "1"), Linea("calato        2", "0", "3"),
                         Linea("liscio", "5", "1")});
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(Calcolate(*p, 2), "  10  34  10            ");
  EXPECT_EQ(Calcolate(*p, 3), "  15  34  10            ");
}

}  // namespace

// A side whose outer carriage narrows to 0 or below has no width left: the row says so,
// the result is the warning of its own, and the side's first such row and course are kept
// for the save's warning line.  One needle left is still a piece.
TEST(VerificaLarghezza, OuterCarriageAtZeroOrBelowOnEitherSide) {
  engine::test::Ambiente amb;
  auto sim = engine::CreaSimulazione();
  struct Caso {
    const char* nome;
    bool sinistro;     // the narrowing section is the left side's
    const char* calati;  // Ripetizione of the decrease (one needle a course from 10)
    const char* attesa;  // columns 31-54 of the decrease row
    int16_t risultato;
  };
  const Caso casi[] = {
      {"destro a -6", false, "16", "  36  -6  10 0 <- CE    ", engine::kLarghezzaNulla},
      {"sinistro a -6", true, "16", "  16  -6  10 0 <- CE    ", engine::kLarghezzaNulla},
      {"destro a 0", false, "10", "  30   0  10 0 <- CE    ", engine::kLarghezzaNulla},
      {"sinistro a 1", true, "9", "   9   1  10            ", engine::kSimulazioneOk},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> righe = {engine::test::Definizione(), engine::test::Linea("liscio", "20", "1")};
    if (c.sinistro) righe.push_back(engine::test::Definizione("LATO SINISTRO"));
    righe.push_back(engine::test::Linea("calato        1", "1", c.calati));
    auto p = amb.Pannello(righe);
    p->Testata.CostinaDx = c.sinistro ? "40" : "10";
    p->Testata.CostinaSx = c.sinistro ? "10" : "40";
    engine::AggiornaSimulazione(*p, *sim);
    const int ultima = p->Righe.NumeroRighe - 1;
    EXPECT_EQ(engine::test::Colonne(p->Righe.Riga(ultima), 31, 24), c.attesa);
    EXPECT_EQ(sim->R.RisultatoSimulazione, c.risultato);
    const engine::PuntoLarghezzaNulla& lato = c.sinistro ? sim->R.LarghezzaNullaSx : sim->R.LarghezzaNullaDx;
    const engine::PuntoLarghezzaNulla& altro = c.sinistro ? sim->R.LarghezzaNullaDx : sim->R.LarghezzaNullaSx;
    EXPECT_EQ(altro.Riga, -1);
    if (c.risultato == engine::kSimulazioneOk) {
      EXPECT_EQ(lato.Riga, -1);
      continue;
    }
    EXPECT_EQ(lato.Riga, ultima);
    EXPECT_EQ(lato.Rango, std::stoi(c.calati) + (c.sinistro ? 0 : 20));
    EXPECT_EQ(lato.Aghi, 10 - std::stoi(c.calati));
  }

  // The inner carriage at 0 too: the row keeps its first fault, "0 <- CI", and the side's
  // width is still kept for the warning.
  auto p = amb.Pannello({engine::test::Definizione(), engine::test::Linea("liscio", "20", "1"), engine::test::Linea("calato        1", "1", "16")});
  p->Testata.CostinaDx = "10";
  p->Testata.ScolloDx = "0";
  engine::AggiornaSimulazione(*p, *sim);
  EXPECT_EQ(engine::test::Colonne(p->Righe.Riga(2), 31, 24), "  36  -6   0 0 <- CI    ");
  EXPECT_EQ(sim->R.RisultatoSimulazione, engine::kCarroInternoAZero);
  EXPECT_EQ(sim->R.LarghezzaNullaDx.Aghi, -6);
  const engine::FinestraRisultato f = engine::DatiFinestraRisultato(sim->R.RisultatoSimulazione, "", &sim->R);
  EXPECT_NE(f.Listato.find("ATTENZIONE: carro interno arrivato a 0.\r\nATTENZIONE: larghezza del lato destro arrivata a -6"),
            std::string::npos)
      << f.Listato;
}
