// Click editing of every field of a row, the cycle-block marks and the left-side mark.
#include "engine/clic.h"

#include <gtest/gtest.h>

#include "ambiente.h"

namespace {

using engine::ClickCampoRiga;
using engine::kPulsanteDestro;
using engine::kPulsanteSinistro;
using engine::test::Colonne;
using engine::test::Definizione;
using engine::test::Linea;

constexpr int S = kPulsanteSinistro, D = kPulsanteDestro;

class ClicTest : public ::testing::Test {
 protected:
  engine::test::Ambiente amb;

  void Seleziona(model::Pannello& p, int riga) {
    p.Righe.LineaSelezionata = static_cast<int16_t>(riga);
    p.Righe.RigaSelezionata = static_cast<int16_t>(riga);
    p.SelezionaRiga();
  }
  // Clicks the field of a row (selecting it first, as a press on the grid does) and
  // returns the row's text.
  std::string Clic(model::Pannello& p, int riga, int campo, int pulsante) {
    Seleziona(p, riga);
    ClickCampoRiga(p, campo, pulsante);
    return p.Righe.Riga(riga).Testo();
  }
  static std::string Parola(const std::string& t) { return t.substr(0, 15); }
  static std::string Nascosti(const std::string& t) { return t.substr(69, 11); }
};

TEST_F(ClicTest, FunctionWordCyclesWithinItsGroup) {
  auto p = amb.Pannello({Definizione(), Linea("pettini_dentro", "3", "2")});
  // Left clicks walk the comb group in library row order and wrap; the cycles stay.
  const char* avanti[][2] = {{"pettini_fuori  ", "25    31   "}, {"pet_destro     ", "26    32   "},
                             {"pet_sinistro   ", "27    33   "}, {"pettini_dentro ", "24    30   "}};
  for (const auto& atteso : avanti) {
    std::string t = Clic(*p, 1, model::CampoParola, S);
    EXPECT_EQ(Parola(t), atteso[0]);
    EXPECT_EQ(Nascosti(t), atteso[1]);
    EXPECT_EQ(t.substr(15, 12), ", 3   , 2   ");
  }
  // Right clicks go back: from pettini_dentro to the largest row of the group.
  EXPECT_EQ(Parola(Clic(*p, 1, model::CampoParola, D)), "pet_sinistro   ");
  EXPECT_EQ(Parola(Clic(*p, 1, model::CampoParola, D)), "pet_destro     ");

  // A group with a parameter: the new function's default goes into its span.
  p = amb.Pannello({Definizione(), Linea("aumentazione  1", "2", "1")});
  std::string t = Clic(*p, 1, model::CampoParola, S);
  EXPECT_EQ(Parola(t), "aumenta       1");
  EXPECT_EQ(Nascosti(t), "3     28   ");
  EXPECT_EQ(Parola(Clic(*p, 1, model::CampoParola, S)), "aumentazione  1");

  // A function alone in its group doesn't change.
  p = amb.Pannello({Definizione(), Linea("liscio", "2", "1")});
  std::string prima = p->Righe.Riga(1).Testo();
  Seleziona(*p, 1);
  EXPECT_FALSE(ClickCampoRiga(*p, model::CampoParola, S).Cambiata);
  EXPECT_EQ(p->Righe.Riga(1).Testo(), prima);
}

TEST_F(ClicTest, CyclesAndParameters) {
  struct Caso {
    const char* riga;      // source line
    int campo, pulsante;
    int colonna, larghezza;
    const char* atteso;
  };
  const Caso casi[] = {
      // Intervallo: bounded by the function; the sign column is not touched.
      {"calato        2|999|1", model::CampoIntervallo, S, 18, 4, "999 "},
      {"liscio|999|1", model::CampoIntervallo, S, 18, 4, "1000"},
      {"liscio|1|1", model::CampoIntervallo, D, 18, 4, "1   "},
      {"calato        2|1|1", model::CampoIntervallo, D, 18, 4, "0   "},
      // Ripetizione.
      {"calato        2|1|1", model::CampoRipetizione, S, 24, 4, "2   "},
      {"calato        2|1|1", model::CampoRipetizione, D, 24, 4, "1   "},
      {"rigato        1|1|1", model::CampoRipetizione, S, 24, 4, "1   "},
      // P1 in the word field.
      {"calato        2|1|1", model::CampoP1, S, 14, 2, " 1"},
      {"calato        1|1|1", model::CampoP1, S, 14, 2, " 2"},
      {"calato        2|1|1", model::CampoP1, D, 14, 2, " 1"},
      {"scollo       -1|1|1", model::CampoP1, S, 14, 2, " 1"},
      {"rigato        8|1|1", model::CampoP1, S, 14, 2, " 1"},
      // P2 (not trimmed before the library reads it).
      {"punz_d  0   0|1|1", model::CampoP2, S, 11, 4, " 1  "},
      {"punz_d  0 -127|1|1", model::CampoP2, D, 11, 4, " 127"},
      {"m_punz  0 12|1|1", model::CampoP2, S, 11, 3, "-12"},
      // Zone word and flag wrap around.
      {"liscio|1|1", model::CampoModellatura, S, 56, 6, "Avvit."},
      {"liscio|1|1", model::CampoModellatura, D, 56, 6, "Manica"},
      {"liscio|1|1", model::CampoFlag, S, 63, 1, "L"},
      {"liscio|1|1", model::CampoFlag, D, 63, 1, "B"},
      // The computed fields can't be clicked.
      {"liscio|1|1", model::CampoTotaleRanghi, S, 31, 4, "    "},
      {"liscio|1|1", model::CampoMessaggio, S, 44, 11, "           "},
  };
  for (const Caso& c : casi) {
    std::string r = c.riga;
    std::size_t a = r.find('|'), b = r.rfind('|');
    auto p = amb.Pannello({Definizione(), Linea(r.substr(0, a), r.substr(a + 1, b - a - 1), r.substr(b + 1))});
    p->Righe.RighePannello[1].ImpostaColonna(17, '-');
    std::string t = Clic(*p, 1, c.campo, c.pulsante);
    EXPECT_EQ(t.substr(c.colonna - 1, c.larghezza), c.atteso) << c.riga << " campo " << c.campo;
    EXPECT_EQ(t[16], '-') << c.riga;
  }
}

TEST_F(ClicTest, ZoneWordsAndFlagsOutsideTheirLists) {
  EXPECT_EQ(engine::ModellaturaSuccessiva("Manica"), "     .");
  EXPECT_EQ(engine::ModellaturaPrecedente("     ."), "Manica");
  EXPECT_EQ(engine::ModellaturaSuccessiva("xxxxxx"), "     .");
  EXPECT_EQ(engine::ModellaturaPrecedente("xxxxxx"), "Manica");
  EXPECT_EQ(engine::FlagSuccessivo('X'), '.');
  EXPECT_EQ(engine::FlagPrecedente('X'), 'B');
  EXPECT_EQ(engine::FlagSuccessivo('B'), '.');
}

TEST_F(ClicTest, DefinitionKinds) {
  struct Caso {
    const char* tipo;
    const char* predisposizione;
    int16_t simmetria;
    int pulsante;
    const char* atteso;
  };
  const Caso casi[] = {
      {"SCOLLO", "1", 3, D, "ALTRO"},          // passes over LATO SINISTRO
      {"SCOLLO", "2", 3, D, "LATO SINISTRO"},
      {"ALTRO", "2", 3, S, "SCOLLO"},          // symmetric machine: left skips it
      {"ALTRO", "2", 0, S, "LATO SINISTRO"},
      {"ALTRO", "1", 0, S, "SCOLLO"},
      {"ALTRO", "x", 0, S, "SCOLLO"},          // a text that isn't a number is not 2
      {"RIGATURA", "1", 3, S, "ALTRO"},
      {"PROFILO ESTERNO", "2", 3, S, "PROFILO ESTERNO"},  // can't be clicked away
  };
  for (const Caso& c : casi) {
    model::ParametriTelaio par;
    par.SimmetriaSimulatore = c.simmetria;
    auto p = amb.Pannello({Definizione(), Definizione(c.tipo)}, par);
    p->Testata.Predisposizione = c.predisposizione;
    std::string t = Clic(*p, 1, model::CampoP1, c.pulsante);
    std::string atteso = c.atteso;
    atteso.resize(19, ' ');
    EXPECT_EQ(t.substr(12, 19), atteso) << c.tipo << " " << c.predisposizione;
    EXPECT_EQ(t.substr(0, 12), "definizione ");
  }
}

TEST_F(ClicTest, LeftSideMark) {
  model::ParametriTelaio par;
  par.SimmetriaSimulatore = 0;
  auto p = amb.Pannello({Definizione(), Linea("liscio", "5", "1"), Definizione("LATO SINISTRO"), Linea("liscio", "5", "1")},
                        par);
  p->Testata.Predisposizione = "2";
  // Inserted with no cursor (at the end): a left-side section lies above, so P1 is marked.
  EXPECT_EQ(engine::InserisciFunzione(*p, 3, 2), model::EsitoInserimento::Inserita);
  ASSERT_EQ(p->Righe.NumeroRighe, 5);
  EXPECT_EQ(Colonne(p->Righe.Riga(4), 13, 3), " 2s");
  // A click changes the value and keeps the mark.
  EXPECT_EQ(Clic(*p, 4, model::CampoP1, S).substr(12, 3), " 1s");
  EXPECT_EQ(Clic(*p, 4, model::CampoP1, S).substr(12, 3), " 2s");
  // The left-side definition can't change while a row of its section carries the mark.
  Seleziona(*p, 2);
  engine::EsitoClic e = ClickCampoRiga(*p, model::CampoP1, S);
  EXPECT_EQ(e.ErroreAiuto, "Errore_Parametro1_Sx");
  EXPECT_FALSE(e.Cambiata);
  EXPECT_EQ(Colonne(p->Righe.Riga(2), 13, 13), "LATO SINISTRO");

  // Inserted at the cursor above the left section: no mark.
  Seleziona(*p, 2);
  EXPECT_EQ(engine::InserisciFunzione(*p, 3, 2), model::EsitoInserimento::Inserita);
  EXPECT_EQ(Colonne(p->Righe.Riga(2), 13, 3), "  2");
  // A function change to AUMENTAZIONE in the left section marks it too.
  auto q = amb.Pannello({Definizione(), Definizione("LATO SINISTRO"), Linea("aumenta       1", "2", "1")}, par);
  EXPECT_EQ(Parola(Clic(*q, 2, model::CampoParola, S)), "aumentazione 1s");
}

TEST_F(ClicTest, CycleBlockMarks) {
  auto p = amb.Pannello({Definizione(), Linea("liscio", "1", "1"), Linea("liscio", "2", "1"),
                         Linea("aumentazione  1", "2", "1"), Linea("ripeto", "0", "3"), Linea("liscio", "1", "1")});
  auto marche = [&p] {
    std::string s;
    for (int i = 0; i < p->Righe.NumeroRighe; ++i) {
      s += p->Righe.Riga(i).Colonna(23);
      s += p->Righe.Riga(i).Colonna(29);
      s += '|';
    }
    return s;
  };
  const std::string nessuna = marche();
  // A click on column 29 of row 1 marks every row down to the closing row.
  Clic(*p, 1, model::CampoCicloDiCicli, S);
  EXPECT_EQ(marche().substr(3, 12), "-C|-C|-C| .|");
  // A click inside the block changes nothing; one on its first row clears it all.
  Clic(*p, 2, model::CampoCicloDiCicli, D);
  EXPECT_EQ(marche().substr(3, 12), "-C|-C|-C| .|");
  Clic(*p, 1, model::CampoCicloDiCicli, S);
  EXPECT_EQ(marche(), nessuna);
  // A closing row itself can't start a block; a DEFINIZIONE row is never marked.
  Clic(*p, 4, model::CampoCicloDiCicli, S);
  Seleziona(*p, 0);
  engine::CambiaCiclo(*p);
  EXPECT_EQ(marche(), nessuna);

  // No closing row before the next DEFINIZIONE: the row alone.
  auto q = amb.Pannello({Definizione(), Linea("liscio", "1", "1"), Definizione("ALTRO"), Linea("ripeto", "0", "3")});
  Clic(*q, 1, model::CampoCicloDiCicli, S);
  EXPECT_EQ(Colonne(q->Righe.Riga(1), 23, 7), "-1    C");
  Clic(*q, 1, model::CampoCicloDiCicli, S);  // not closed: only this row is cleared
  EXPECT_EQ(Colonne(q->Righe.Riga(1), 23, 7), " 1    .");
}

TEST_F(ClicTest, InsertionsExtendABlockAndDeletionClearsIt) {
  auto p = amb.Pannello({Definizione(), Linea("liscio", "1", "2", '-'), Linea("liscio", "2", "3", '-'),
                         Linea("ripeto", "0", "3"), Linea("liscio", "1", "1")});
  // Above the closing row: the new command row joins the block; a DEFINIZIONE doesn't.
  Seleziona(*p, 3);
  EXPECT_EQ(engine::InserisciFunzione(*p, 4, 2), model::EsitoInserimento::Inserita);
  EXPECT_EQ(Colonne(p->Righe.Riga(3), 23, 7), "-1    C");
  EXPECT_EQ(p->Righe.LineaSelezionata, 4);
  EXPECT_EQ(engine::InserisciFunzione(*p, 0, 2), model::EsitoInserimento::Inserita);
  EXPECT_NE(p->Righe.Riga(4).Colonna(29), 'C');
  // Inside a closed block: joins it.
  auto q = amb.Pannello({Definizione(), Linea("liscio", "1", "2", '-'), Linea("liscio", "2", "3", '-'),
                         Linea("ripeto", "0", "3")});
  Seleziona(*q, 2);
  engine::InserisciFunzione(*q, 6, 2);
  EXPECT_EQ(Colonne(q->Righe.Riga(2), 23, 7), "-1    C");
  // Deleting the closing row clears the block above it.
  Seleziona(*q, 4);
  engine::TogliCiclo(*q);
  q->Righe.EliminaRigaStruttura(4);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Colonne(q->Righe.Riga(i), 23, 7).substr(0, 1) + q->Righe.Riga(i).Colonna(29), " .") << i;
}

TEST_F(ClicTest, RefusedInsertionAtFiveHundredRowsMarksNothing) {
  std::vector<std::string> righe = {Definizione()};
  while (righe.size() < 498) righe.push_back(Linea("liscio", "1", "1"));
  righe.push_back(Linea("liscio", "1", "1"));
  righe.push_back(Linea("ripeto", "0", "3"));
  auto p = amb.Pannello(righe);
  ASSERT_EQ(p->Righe.NumeroRighe, 500);
  Seleziona(*p, 499);  // the closing row
  const std::string prima = p->Righe.Riga(498).Testo();
  EXPECT_EQ(engine::InserisciFunzione(*p, 4, 2), model::EsitoInserimento::StrutturaPiena);
  EXPECT_EQ(p->Righe.NumeroRighe, 500);
  EXPECT_EQ(p->Righe.Riga(498).Testo(), prima);  // the existing row above did not join a block
}

}  // namespace
