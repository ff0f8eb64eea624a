#include <gtest/gtest.h>

#include "banco.h"
#include "model/righe.h"

namespace {

using model::RigaComando;
using model::StrutturaRighe;

RigaComando R(int n) { return RigaComando("riga " + std::to_string(n)); }

TEST(ModelloStrutturaRighe, LimiteDiCinquecentoRighe) {
  StrutturaRighe s;
  for (int i = 0; i < 499; ++i) ASSERT_TRUE(s.InserisciRigaStruttura(s.NumeroRighe, R(i)));
  EXPECT_TRUE(s.InserisciRigaStruttura(1, R(499)));
  EXPECT_EQ(s.NumeroRighe, 500);
  EXPECT_EQ(s.Riga(1), R(499));
  EXPECT_EQ(s.Riga(2), R(1));
  EXPECT_FALSE(s.InserisciRigaStruttura(500, R(1000)));
  EXPECT_FALSE(s.InserisciRigaStruttura(0, R(1000)));
  EXPECT_EQ(s.NumeroRighe, 500);
  EXPECT_EQ(s.Riga(499), R(498));
  EXPECT_TRUE(s.Riga(500).Vuota());
  // A read may fill entry 500; no entry past it exists.
  EXPECT_TRUE(s.AccodaRiga(R(2000)));
  EXPECT_FALSE(s.AccodaRiga(R(2001)));
  EXPECT_EQ(s.NumeroRighe, 501);
  EXPECT_TRUE(s.Riga(501).Vuota());
  EXPECT_TRUE(s.Riga(-1).Vuota());
  // Deleting from a full store leaves the entry after the last row empty.
  EXPECT_TRUE(s.EliminaRigaStruttura(500));
  EXPECT_EQ(s.NumeroRighe, 500);
  EXPECT_TRUE(s.Riga(500).Vuota());
}

TEST(ModelloStrutturaRighe, InserimentoEdEliminazione) {
  StrutturaRighe s;
  for (int i = 0; i < 3; ++i) s.AccodaRiga(R(i));
  EXPECT_TRUE(s.InserisciRigaStruttura(3, R(9)));  // at NumeroRighe: appends
  EXPECT_EQ(s.Riga(3), R(9));
  EXPECT_FALSE(s.InserisciRigaStruttura(5, R(8)));
  EXPECT_FALSE(s.InserisciRigaStruttura(-1, R(8)));
  EXPECT_TRUE(s.EliminaRigaStruttura(1));
  EXPECT_EQ(s.NumeroRighe, 3);
  EXPECT_EQ(s.Riga(1), R(2));
  EXPECT_TRUE(s.Riga(3).Vuota());
  EXPECT_FALSE(s.EliminaRigaStruttura(3));
  EXPECT_FALSE(s.EliminaRigaStruttura(-1));
  EXPECT_TRUE(s.EliminaRigaStruttura(2));  // the last row
  EXPECT_EQ(s.NumeroRighe, 2);
  EXPECT_TRUE(s.Riga(2).Vuota());
  s.ImpostaRiga(5, R(7));
  EXPECT_TRUE(s.Riga(5).Vuota());
}

TEST(ModelloStrutturaRighe, ScorrimentoESelezione) {
  StrutturaRighe s;
  for (int i = 0; i < 30; ++i) s.AccodaRiga(R(i));
  EXPECT_EQ(s.MassimoScorrimento(1), 19);
  EXPECT_EQ(s.MassimoScorrimento(2), 13);
  s.LineaSelezionata = 5;
  s.PrimaLineaVisibile = 0;
  s.AggiornaRigaSelezionata(1);
  EXPECT_EQ(s.RigaSelezionata, 5);
  s.PrimaLineaVisibile = 6;  // scrolled out of view
  s.AggiornaRigaSelezionata(1);
  EXPECT_EQ(s.RigaSelezionata, -1);
  s.PrimaLineaVisibile = 3;
  EXPECT_EQ(s.AggiornaRigaSelezionata(1), -1);
  EXPECT_EQ(s.RigaSelezionata, 2);
  StrutturaRighe poche;
  for (int i = 0; i < 5; ++i) poche.AccodaRiga(R(i));
  EXPECT_EQ(poche.MassimoScorrimento(2), 0);
}

TEST(ModelloInserisciFunzione, CursoreEGriglia) {
  model::test::Banco b;
  auto p = b.Nuovo();
  p->NuovoPannello();
  ASSERT_EQ(p->Righe.NumeroRighe, 1);
  EXPECT_EQ(p->Testata.Frontura, "320");

  // No cursor: appended at the end; the grid follows the end in help mode 1 (12 lines).
  for (int i = 0; i < 14; ++i) EXPECT_EQ(p->InserisciFunzione(model::test::kLiscio, 1), model::EsitoInserimento::Inserita);
  EXPECT_EQ(p->Righe.NumeroRighe, 15);
  EXPECT_EQ(p->Righe.PrimaLineaVisibile, 4);
  EXPECT_EQ(p->Righe.LineaSelezionata, -1);

  // Cursor on row 0: nothing.
  p->Righe.LineaSelezionata = 0;
  EXPECT_EQ(p->InserisciFunzione(model::test::kLiscio, 1), model::EsitoInserimento::RigaZero);
  EXPECT_EQ(p->Righe.NumeroRighe, 15);

  // Cursor on a row shown on grid line 3: the new row goes before it and the cursor follows.
  p->Righe.LineaSelezionata = 7;
  p->Righe.RigaSelezionata = 3;
  EXPECT_EQ(p->InserisciFunzione(model::test::kCalato, 1), model::EsitoInserimento::Inserita);
  EXPECT_EQ(model::LeggiTipoRiga(p->Righe.Riga(7)), model::test::kCalato);
  EXPECT_EQ(p->Righe.LineaSelezionata, 8);
  EXPECT_EQ(p->Righe.PrimaLineaVisibile, 4);
  EXPECT_EQ(p->Corrente.RigaCorrente, p->Righe.Riga(8));

  // Cursor on the last grid line: the grid scrolls by one.
  p->Righe.LineaSelezionata = 15;
  p->Righe.RigaSelezionata = 11;
  p->InserisciFunzione(model::test::kStop, 1);
  EXPECT_EQ(p->Righe.PrimaLineaVisibile, 5);
  EXPECT_EQ(p->Righe.LineaSelezionata, 16);

  // Cursor on a row not shown: appended, cursor dropped, the end in view (18 lines).
  p->Righe.LineaSelezionata = 2;
  p->Righe.RigaSelezionata = -1;
  p->InserisciFunzione(model::test::kStop, 2);
  EXPECT_EQ(p->Righe.NumeroRighe, 18);
  EXPECT_EQ(model::LeggiTipoRiga(p->Righe.Riga(17)), model::test::kStop);
  EXPECT_EQ(p->Righe.LineaSelezionata, -1);
  EXPECT_EQ(p->Righe.PrimaLineaVisibile, 1);
}

TEST(ModelloInserisciFunzione, StrutturaPienaELatoSinistro) {
  model::test::Banco b;
  auto p = b.Nuovo(1, model::ModoPannello::Editor, 1);  // widths one-sided
  p->NuovoPannello();
  int marcate = 0;
  auto marca = [&] {
    ++marcate;
    p->Corrente.RigaCorrente.ImpostaCarattere(15, 's');
  };
  p->InserisciFunzione(model::test::kCalato, 1, marca);
  p->InserisciFunzione(model::test::kScollo, 1, marca);  // necklines symmetric: no mark
  p->InserisciFunzione(model::test::kAumentazione, 1, marca);
  EXPECT_EQ(marcate, 2);
  EXPECT_EQ(p->Righe.Riga(1).Carattere(15), 's');  // marked before it was stored
  while (p->Righe.NumeroRighe < 500) p->InserisciFunzione(model::test::kLiscio, 1);
  p->Righe.LineaSelezionata = 5;
  p->Righe.RigaSelezionata = 2;
  RigaComando prima = p->Righe.Riga(5);
  EXPECT_EQ(p->InserisciFunzione(model::test::kLiscio, 1), model::EsitoInserimento::StrutturaPiena);
  EXPECT_EQ(p->Righe.NumeroRighe, 500);
  EXPECT_EQ(p->Righe.LineaSelezionata, 5);
  EXPECT_EQ(p->Righe.Riga(5), prima);
}

}  // namespace
