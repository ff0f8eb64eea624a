// The outline drawing and the measures table as primitive lists.
#include "engine/disegno.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

#include "ambiente.h"
#include "engine/motore.h"

namespace {

using engine::test::Definizione;
using engine::test::Linea;

// One primitive as a line of text: kind, whole-number coordinates, colour (and text).
std::string Descrivi(const plat::Surface& s, const plat::Primitive& p) {
  char buf[160];
  switch (p.kind) {
    case plat::PrimKind::Clear:
      std::snprintf(buf, sizeof buf, "C %d", p.color);
      break;
    case plat::PrimKind::Line:
      std::snprintf(buf, sizeof buf, "L %g %g %g %g %d", p.x1, p.y1, p.x2, p.y2, p.color);
      break;
    case plat::PrimKind::Dot:
      std::snprintf(buf, sizeof buf, "D %g %g %d", p.x1, p.y1, p.color);
      break;
    case plat::PrimKind::Text:
      std::snprintf(buf, sizeof buf, "T %g %g %s %d%s%s %g", p.x1, p.y1, std::string(s.TextOf(p)).c_str(), p.color,
                    p.unit == plat::ScaleUnit::Twips ? " tw" : " px", p.bold ? " b" : "", p.fontSize);
      break;
    default:
      std::snprintf(buf, sizeof buf, "? %d", static_cast<int>(p.kind));
  }
  return buf;
}

std::vector<std::string> Elenco(const plat::Surface& s, plat::PrimKind solo) {
  std::vector<std::string> v;
  for (const plat::Primitive& p : s.Primitives())
    if (p.kind == solo) v.push_back(Descrivi(s, p));
  return v;
}
// The measures' texts; every text must carry the dark one-pixel outline.
std::vector<std::string> TestiMisure(const plat::Surface& s) {
  std::vector<std::string> v;
  for (const plat::Primitive& p : s.Primitives()) {
    if (p.kind != plat::PrimKind::Text) continue;
    v.push_back(Descrivi(s, p));
    if (p.outline != engine::kContornoMisure) v.back() += " (outline: " + std::to_string(p.outline) + ")";
  }
  return v;
}
const plat::Primitive* TestoMisura(const plat::Surface& s, std::string_view testo) {
  for (const plat::Primitive& p : s.Primitives())
    if (p.kind == plat::PrimKind::Text && s.TextOf(p) == testo) return &p;
  return nullptr;
}
std::vector<std::string> Segni(const plat::Surface& s) {
  // Everything but the fill lines of the courses (drawn in a yarn colour).
  std::vector<std::string> v;
  for (const plat::Primitive& p : s.Primitives()) {
    bool riempimento = p.kind == plat::PrimKind::Line && p.x2 - p.x1 > 20 && p.y1 == p.y2 &&
                       (p.color == engine::kColoriPredefiniti[0] || p.color == engine::kColoriPredefiniti[2]);
    if (p.kind != plat::PrimKind::Text && p.kind != plat::PrimKind::Clear && !riempimento) v.push_back(Descrivi(s, p));
  }
  return v;
}

class DisegnoTest : public ::testing::Test {
 protected:
  engine::test::Ambiente amb;
  std::unique_ptr<engine::Simulazione> sim = engine::CreaSimulazione();
  plat::Surface sup{engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx};

  std::unique_ptr<model::Pannello> Simmetrico() { return engine::test::PannelloSimmetrico(amb); }
  std::unique_ptr<model::Pannello> Asimmetrico() { return engine::test::PannelloAsimmetrico(amb); }
};

TEST_F(DisegnoTest, SymmetricOutlineAndMarks) {
  auto p = Simmetrico();
  engine::Rielabora(*p, *sim, &sup);
  EXPECT_EQ(sim->R.ScalaDisegno, 1.0);
  EXPECT_EQ(sup.RefreshCount(), 1);
  const auto& prim = sup.Primitives();
  ASSERT_FALSE(prim.empty());
  EXPECT_EQ(Descrivi(sup, prim[0]), "C " + std::to_string(engine::kSfondoDisegno));
  // One line per course, swatch 0 up to the stripe's course, swatch 2 after it.
  const auto linee = Elenco(sup, plat::PrimKind::Line);
  const int c0 = engine::kColoriPredefiniti[0], c2 = engine::kColoriPredefiniti[2];
  EXPECT_EQ(linee[0], "L 120 381 199 381 " + std::to_string(c0));
  EXPECT_EQ(linee[10], "L 120 371 199 371 " + std::to_string(c0));
  EXPECT_EQ(linee[11], "L 120 370 199 370 " + std::to_string(c2));
  const int nero = 0, bianco = plat::kBianco;
  const std::vector<std::string> attesi = {
      "L 120 370 199 370 " + std::to_string(nero),  // stop, complementary of white
      "L 120 369 125 369 0", "L 130 369 135 369 0", "L 140 369 145 369 0", "L 150 369 155 369 0",
      "L 199 369 194 369 0", "L 189 369 184 369 0", "L 179 369 174 369 0", "L 169 369 164 369 0",
      "D 192 368 " + std::to_string(bianco), "D 126 368 " + std::to_string(bianco),  // decrease at 13
      "D 191 366 " + std::to_string(bianco), "D 127 366 " + std::to_string(bianco),  // decrease at 15
      "D 169 364 " + std::to_string(bianco),                                         // neckline, right comb
      "L 171 364 163 363 " + std::to_string(bianco),                                 // cable, right stroke
  };
  EXPECT_EQ(Segni(sup), attesi);
  EXPECT_EQ(sim->R.LungMaglia, 20);
  EXPECT_EQ(linee.size(), 20u + 10u);  // 20 courses, the stop and 8 dashes
  EXPECT_DOUBLE_EQ(sim->R.Magline, 2 * (13 * 40 + 2 * 39 + 5 * 38));
}

TEST_F(DisegnoTest, AsymmetricOutlineAndMarks) {
  auto p = Asimmetrico();
  engine::Rielabora(*p, *sim, &sup);
  const auto linee = Elenco(sup, plat::PrimKind::Line);
  ASSERT_EQ(linee.size(), 10u);
  const int c0 = engine::kColoriPredefiniti[0];
  EXPECT_EQ(linee[0], "L 130 381 199 381 " + std::to_string(c0));
  EXPECT_EQ(linee[5], "L 132 376 198 376 " + std::to_string(c0));
  EXPECT_EQ(linee[9], "L 132 372 197 372 " + std::to_string(c0));
  const std::string b = std::to_string(plat::kBianco);
  // One dot for a right decrease, one for a left decrease; in recording order.
  EXPECT_EQ(Elenco(sup, plat::PrimKind::Dot), std::vector<std::string>({"D 192 376 " + b, "D 137 376 " + b, "D 191 375 " + b}));
  EXPECT_DOUBLE_EQ(sim->R.Magline, (5 * 40 + 39 + 4 * 38) + (5 * 30 + 5 * 28));
}

TEST_F(DisegnoTest, ScaleFollowsTheWidestRightEdge) {
  auto p = amb.Pannello({Definizione(), Linea("liscio", "500", "1")});
  p->Testata.CostinaDx = "100";
  engine::Rielabora(*p, *sim, &sup);
  EXPECT_DOUBLE_EQ(sim->R.ScalaDisegno, 381.0 / 500);
  const auto linee = Elenco(sup, plat::PrimKind::Line);
  EXPECT_LE(linee.size(), 382u);
  EXPECT_EQ(linee.back(), "L 84 1 235 1 " + std::to_string(engine::kColoriPredefiniti[0]));  // near the top
  // An empty panel: nothing drawn but the clearing, Magline 0.
  p = amb.Pannello({Definizione()});
  engine::OpzioniRielaborazione senzaMisure;
  senzaMisure.ValoriFinali = false;
  engine::Rielabora(*p, *sim, &sup, senzaMisure);
  EXPECT_EQ(sup.Size(), 1u);
  EXPECT_EQ(sim->R.Magline, 0);
  EXPECT_EQ(engine::ColoreInverso(plat::Rgb(255, 255, 0)), plat::Rgb(0, 0, 255));
}

TEST_F(DisegnoTest, MeasuresTable) {
  auto p = Simmetrico();
  engine::Rielabora(*p, *sim, &sup);
  const std::string g = std::to_string(engine::kColoreEtichetteMisure) + " tw b 8";
  const std::string v = std::to_string(engine::kColoreValoriMisure) + " tw b 8";
  const std::vector<std::string> attesi = {
      "T 1900 2700 Aghi " + g, "T 3750 2700 cm " + g, "T 1500 2900 destra " + g, "T 2300 2900 sinistra " + g,
      "T 3250 2900 destra " + g, "T 4000 2900 sinistra " + g, "T 100 3200 Larg.iniziale " + g,
      "T 100 3500 Larg.massima " + g, "T 100 3800 Larg.finale " + g, "T 100 4100 Scollo iniziale " + g,
      "T 100 4400 Scollo finale " + g, "T 100 4700 Lung.girolente: " + g, "T 100 4900 Lung.maglia: " + g,
      "T 100 5200 Giri di camma:  " + g, "T 100 5400 Giri persi:  " + g, "T 2400 5400 Magline:  " + g,
      // Widths and neckline: the left columns repeat the right values on a symmetric panel.
      "T 1550 3200 40 " + v, "T 3250 3200 8,00 " + v, "T 2400 3200 40 " + v, "T 3950 3200 8,00 " + v,
      "T 1550 3500 40 " + v, "T 3250 3500 8,00 " + v, "T 2400 3500 40 " + v, "T 3950 3500 8,00 " + v,
      "T 1550 3800 38 " + v, "T 3250 3800 7,60 " + v, "T 2400 3800 38 " + v, "T 3950 3800 7,60 " + v,
      "T 1550 4100 10 " + v, "T 3250 4100 2,00 " + v, "T 2400 4100 10 " + v, "T 3950 4100 2,00 " + v,
      "T 1550 4400 12 " + v, "T 3250 4400 2,40 " + v, "T 2400 4400 12 " + v, "T 3950 4400 2,40 " + v,
      // The slow course ends at course 13, shown as 12.
      "T 1550 4700 12 " + v, "T 2400 4700 1,20 + 3,50 = 4,70 " + v,
      "T 1550 4900 20 " + v, "T 2400 4900 2,00 + 3,50 = 5,50 " + v,
      "T 1550 5200 25 " + v, "T 1550 5400 5 " + v, "T 3250 5400 1576 " + v,
  };
  EXPECT_EQ(TestiMisure(sup), attesi);
  EXPECT_EQ(sup.Unit(), plat::ScaleUnit::Pixels);

  // Asymmetric: the left columns are the left values.
  auto q = Asimmetrico();
  engine::Rielabora(*q, *sim, &sup);
  EXPECT_EQ(TestoMisura(sup, "30")->x1, 2400);
  EXPECT_EQ(TestoMisura(sup, "6,00")->x1, 3950);
  EXPECT_EQ(TestoMisura(sup, "28")->y1, 3800);
  EXPECT_EQ(TestoMisura(sup, "8")->x1, 2400);

  // Unticked: no table at all.
  engine::OpzioniRielaborazione senzaMisure;
  senzaMisure.ValoriFinali = false;
  engine::Rielabora(*q, *sim, &sup, senzaMisure);
  EXPECT_EQ(sup.Count(plat::PrimKind::Text), 0u);
}

// Increases taken are subtracted from the stitch count (halved, fraction dropped, when the
// widths are asymmetric); a decrease at course 0 has no previous course and draws no dot.
TEST_F(DisegnoTest, IncreasesAndADecreaseAtCourseZero) {
  struct Caso {
    int predisposizione;
    double magline;
  };
  // Right 40 40 41 41 42 42 42 42 (sum 330); left 30 throughout (sum 240); 3 increases.
  const Caso casi[] = {{1, 2 * 330 - 3}, {2, 330 + 240 - 1}};
  for (const Caso& c : casi) {
    model::ParametriTelaio par;
    par.SimmetriaSimulatore = 0;
    auto p = amb.Pannello({Definizione(), Linea("calato        1", "0", "1"), Linea("aumentazione  1", "2", "3"),
                           Linea("liscio", "2", "1")},
                          par);
    p->Testata.Predisposizione = std::to_string(c.predisposizione);
    p->Testata.ValorePredisposizione = c.predisposizione;
    p->Testata.CostinaSx = "30";
    engine::Rielabora(*p, *sim, &sup);
    ASSERT_GE(sim->R.PrimoEvento[0], 0);
    ASSERT_EQ(sim->R.SimboloEvento[sim->R.PrimoEvento[0]], kSimboloCalatoDx);
    EXPECT_EQ(sim->R.NumeroAumentazioni, 3);
    EXPECT_DOUBLE_EQ(sim->R.Magline, c.magline) << c.predisposizione;
    EXPECT_EQ(sup.Count(plat::PrimKind::Dot), 0u) << c.predisposizione;
  }
}

// The manager's preview runs the same chain: no grid, its summary in place of the measures.
TEST_F(DisegnoTest, ManagerChainAndSwatchColours) {
  auto p = engine::test::PannelloAsimmetrico(amb);
  std::vector<std::string> ordine;
  engine::OpzioniRielaborazione opz;
  opz.Misure = false;
  opz.DopoDisegno = [&] { ordine.push_back("riepilogo " + std::to_string(sup.RefreshCount())); };
  engine::Rielabora(*p, *sim, &sup, opz);
  EXPECT_EQ(ordine, std::vector<std::string>({"riepilogo 0"}));
  EXPECT_EQ(sup.Count(plat::PrimKind::Text), 0u);
  EXPECT_EQ(sup.RefreshCount(), 1);
  // A swatch colour changed: only the drawing reruns, in the new colour.
  engine::OpzioniRielaborazione editor;
  editor.Colori[0] = plat::Rgb(10, 20, 30);
  const int prima = sim->R.EventoLibero;
  engine::Ridisegna(*p, *sim, sup, editor);
  EXPECT_EQ(sup.Primitives()[1].color, plat::Rgb(10, 20, 30));
  EXPECT_EQ(sim->R.EventoLibero, prima);
  EXPECT_GT(sup.Count(plat::PrimKind::Text), 0u);
}

// The readout under the pointer: courses from the first course and needles from the bed
// centre on either side, by the drawing's scale, with their centimetres.
TEST(LetturaPuntatore, CoursesAndNeedlesWithCentimetres) {
  struct Caso {
    double x, y, scala;
    const char* aghiCm;
    const char* ranghi;
    const char* aghi;
  };
  const Caso casi[] = {
      {160, 381, 1, "2,5", "   0  0,00 cm", "   0  0,00 cm"},
      {200, 281, 1, "2,5", " 100  33,33 cm", "  40  16,00 cm"},
      {120, 481, 1, "2,5", " 100  33,33 cm", "  40  16,00 cm"},  // below and left: the same distances
      {180, 371, 2, "", "   5  1,67 cm", "  10  0 cm"},          // no needles per cm: "0"
      {161, 381, 2, "2,5", "   0  0,00 cm", "   0  0,00 cm"},       // 0.5 rounds to the even 0
      {163, 381, 2, "2,5", "   0  0,00 cm", "   2  0,80 cm"},      // 1.5 rounds to 2
  };
  for (const Caso& c : casi) {
    const std::optional<engine::LetturaDisegno> l = engine::LetturaPuntatore(c.x, c.y, c.scala, c.aghiCm, "3");
    ASSERT_TRUE(l) << c.x << "," << c.y;
    EXPECT_EQ(l->Ranghi, c.ranghi) << c.x << "," << c.y;
    EXPECT_EQ(l->Aghi, c.aghi) << c.x << "," << c.y;
  }
  EXPECT_FALSE(engine::LetturaPuntatore(200, 281, 0, "2,5", "3"));        // nothing drawn yet
  EXPECT_FALSE(engine::LetturaPuntatore(160, 381 - 70000, 1, "2,5", "3"));  // past 16 bits
}

TEST(ColoriPredefiniti, MagentaCyanWhiteYellowRedGreenGreyBlue) {
  const engine::ColoriFilati attesi = {plat::Rgb(255, 0, 255), plat::Rgb(0, 255, 255), plat::Rgb(255, 255, 255),
                                       plat::Rgb(255, 255, 0), plat::Rgb(255, 0, 0),   plat::Rgb(0, 255, 0),
                                       plat::Rgb(128, 128, 128), plat::Rgb(0, 0, 255)};
  EXPECT_EQ(engine::kColoriPredefiniti, attesi);
  EXPECT_EQ(engine::OpzioniRielaborazione{}.Colori, attesi);
}

}  // namespace
