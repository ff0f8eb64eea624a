// The board drawing as recorded (the same routine draws the window and the paper), the
// pairing of the signals on each board, and the paper and sheets of the printed map.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boardmap/asm.h"
#include "boardmap/disegno.h"

namespace {

using plat::PrimKind;

// 2 mm a character: a measure the tests can follow.
double DueMm(std::string_view t, double) { return 2.0 * static_cast<double>(t.size()); }

boardmap::DatiAsm Dati(int ultima) {
  std::string s = ";VERSION 1.0\r\n; Segnali di ingresso\r\n";
  for (int n = 1; n <= 64; ++n) s += "I ASSIGN I ; Ingresso " + std::to_string(n) + " (" + std::to_string(n) + ")\r\n";
  s += "; Segnali di uscita\r\n";
  for (int n = 1; n <= 64; ++n) s += "O ASSIGN Q ; Uscita " + std::to_string(n) + " (" + std::to_string(n) + ")\r\n";
  s += "; Segnali interni\r\nIOB " + std::to_string(ultima + 1) + "\r\n";
  auto esito = boardmap::AnalizzaAsm("C:\\P.ASM", s, " Dim.  1 Del x");
  EXPECT_TRUE(esito.Riuscita());
  return esito.dati;
}

TEST(Scheda, RowsPairOutputsAndInputsOfTheBoard) {
  const auto r0 = boardmap::RigheScheda(0);
  const std::vector<std::pair<int, int>> attese = {{1, 8}, {8, 4}, {2, 7}, {7, 3}, {3, 6}, {6, 2}, {4, 5}, {5, 1}};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(r0[i].uscita, attese[i].first) << i;
    EXPECT_EQ(r0[i].ingresso, attese[i].second) << i;
  }
  // Over the eight boards every signal 1 to 64 stands once as an output and once as an input.
  std::multiset<int> uscite, ingressi;
  for (int k = 0; k < 8; ++k) {
    for (const auto& r : boardmap::RigheScheda(k)) {
      EXPECT_GE(r.uscita, 8 * k + 1);
      EXPECT_LE(r.uscita, 8 * k + 8);
      uscite.insert(r.uscita);
      ingressi.insert(r.ingresso);
    }
  }
  for (int n = 1; n <= 64; ++n) {
    EXPECT_EQ(uscite.count(n), 1u) << n;
    EXPECT_EQ(ingressi.count(n), 1u) << n;
  }
}

TEST(Scheda, DrawingOfABoard) {
  const auto d = Dati(7);
  for (const double y0 : {0.0, 62.0}) {
    plat::Surface s(800, 400);
    s.SetScaleUnit(plat::ScaleUnit::Millimetres);
    boardmap::DisegnaScheda(s, d, 3, y0, 188, DueMm);
    EXPECT_EQ(s.Count(PrimKind::Circle), 16u);
    EXPECT_EQ(s.Count(PrimKind::Box), 16u);
    EXPECT_EQ(s.Count(PrimKind::Line), 48u);
    EXPECT_EQ(s.Count(PrimKind::Text), 32u);
    std::set<double> xRossi, xVerdi;
    for (const auto& p : s.Primitives()) {
      EXPECT_EQ(p.unit, plat::ScaleUnit::Millimetres);
      if (p.kind == PrimKind::Circle) {
        EXPECT_TRUE(p.filled);
        EXPECT_DOUBLE_EQ(p.y1, y0 + 50.5);
        EXPECT_DOUBLE_EQ(p.x2, 1.8);
        (p.color == boardmap::kRosso ? xRossi : xVerdi).insert(p.x1);
      }
      if (p.kind == PrimKind::Text) {
        EXPECT_TRUE(p.bold);
      }
      if (p.kind == PrimKind::Line || p.kind == PrimKind::Box) {
        EXPECT_EQ(p.color, plat::kNero);
      }
    }
    EXPECT_EQ(xRossi, (std::set<double>{69, 73, 77, 81, 85, 89, 93, 97}));
    EXPECT_EQ(xVerdi, (std::set<double>{104, 108, 112, 116, 120, 124, 128, 132}));

    // Row 3 of board 3: output 26 on the left, input 31 on the right.
    const auto* numU = s.FindText("26");
    const auto* numI = s.FindText("31");
    ASSERT_TRUE(numU && numI);
    EXPECT_DOUBLE_EQ(numU->x1, 2);
    EXPECT_DOUBLE_EQ(numU->y1, y0 + 19);
    EXPECT_DOUBLE_EQ(numI->x1, 194);
    const auto* testoU = s.FindText("Uscita 26" + std::string(31, ' '));  // the whole slot
    ASSERT_NE(testoU, nullptr);
    EXPECT_DOUBLE_EQ(testoU->x1, 10);
    const auto* testoI = s.FindText("Ingresso 31");  // trimmed, ending at x 188
    ASSERT_NE(testoI, nullptr);
    EXPECT_DOUBLE_EQ(testoI->x1, 188 - 22);
    EXPECT_DOUBLE_EQ(testoI->y1, y0 + 19);
    // Its boxes: (1, 18)-(84, 23) on the left, (200, 18)-(117, 23) on the right.
    int boxes = 0;
    for (const auto& p : s.Primitives()) {
      if (p.kind != PrimKind::Box || p.y1 != y0 + 18) continue;
      ++boxes;
      EXPECT_FALSE(p.filled);
      EXPECT_DOUBLE_EQ(p.y2, y0 + 23);
      EXPECT_TRUE((p.x1 == 1 && p.x2 == 84) || (p.x1 == 200 && p.x2 == 117)) << p.x1 << " " << p.x2;
    }
    EXPECT_EQ(boxes, 2);
  }
}

TEST(Scheda, EmptySlotsDrawNoInputTextAndTheWindowIsCleared) {
  auto d = boardmap::AnalizzaAsm("C:\\P.ASM", "; Segnali di ingresso Segnali di uscita Segnali interni IOB 1", "").dati;
  plat::Surface s(800, 400);
  boardmap::DisegnaSchedaFinestra(s, d, 0, DueMm);
  ASSERT_GE(s.Size(), 1u);
  EXPECT_EQ(s.Primitives()[0].kind, PrimKind::Clear);
  EXPECT_EQ(s.Primitives()[0].color, boardmap::kSfondoFinestra);
  EXPECT_EQ(s.Count(PrimKind::Text), 24u);  // two numbers and the output slot a row
  EXPECT_EQ(s.RefreshCount(), 1);
}

TEST(Foglio, PaperAndSheets) {
  const std::vector<bool> a3 = {false, true, false, false, false, true, true, true};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(boardmap::SuA3(n), a3[static_cast<std::size_t>(n - 1)]) << n;

  struct Caso {
    int schede;
    double altezza;
    std::vector<std::size_t> perFoglio;
  };
  const std::vector<Caso> casi = {
      {1, 287, {1}}, {5, 287, {5}}, {2, 410, {2}}, {6, 410, {6}}, {7, 410, {7}},
      {8, 410, {7, 1}},   // the eighth board does not fit an A3 sheet
      {8, 287, {5, 3}}, {3, 40, {1, 1, 1}},
  };
  for (const auto& c : casi) {
    const auto fogli = boardmap::Impagina(c.schede, c.altezza);
    std::vector<std::size_t> per;
    int prossima = 0;
    for (const auto& f : fogli) {
      per.push_back(f.size());
      for (int k : f) EXPECT_EQ(k, prossima++);
    }
    EXPECT_EQ(per, c.perFoglio) << c.schede << " on " << c.altezza;
    EXPECT_EQ(prossima, c.schede);
  }
}

TEST(Foglio, SheetDrawsItsBoardsAndTheHeader) {
  const auto d = Dati(7);
  plat::Surface s(1000, 1500);
  boardmap::DisegnaFoglio(s, d, {5, 6}, DueMm);
  EXPECT_EQ(s.Count(PrimKind::Circle), 32u);
  const auto* testa = s.FindText(" Nome del PLC = C:\\P.ASM Dimenzioni e data   Dim.  1 Del x Versione programma   1.0; Segn");
  ASSERT_NE(testa, nullptr);
  EXPECT_DOUBLE_EQ(testa->x1, 6);
  EXPECT_DOUBLE_EQ(testa->y1, 5);
  // Board 5 at the top (offset 10), board 6 below it (offset 62); inputs end at x 190.
  const auto* b5 = s.FindText("Ingresso 48");  // row 1 of board 5
  const auto* b6 = s.FindText("Ingresso 56");
  ASSERT_TRUE(b5 && b6);
  EXPECT_DOUBLE_EQ(b5->y1, 10 + 7);
  EXPECT_DOUBLE_EQ(b6->y1, 62 + 7);
  EXPECT_DOUBLE_EQ(b5->x1, 190 - 22);
}

}  // namespace
