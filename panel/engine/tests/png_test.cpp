// The drawing painted: the outline and the measures of the fixture panels rendered to PNG
// files in the build folder (for looking at), and a few pixels checked.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ambiente.h"
#include "engine/motore.h"
#include "platform/qt/picture.h"

namespace {

QString Uscita(const char* nome) {
  const char* dir = std::getenv("TELAIO_BINARY_DIR");
  return QString::fromUtf8(dir ? dir : ".") + "/" + nome;
}

TEST(DisegnoDipinto, SymmetricAndAsymmetricPanels) {
  int argc = 1;
  char nome[] = "engine_png_tests";
  char* argv[] = {nome, nullptr};
  QGuiApplication app(argc, argv);
  engine::test::Ambiente amb;
  auto sim = engine::CreaSimulazione();
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);

  auto p = engine::test::PannelloSimmetrico(amb);
  engine::OpzioniRielaborazione senzaMisure;
  senzaMisure.ValoriFinali = false;
  engine::Rielabora(*p, *sim, &sup, senzaMisure);
  QImage img = plat::RenderSurface(sup);
  ASSERT_EQ(img.width(), engine::kLarghezzaPannoPx);
  ASSERT_EQ(img.height(), engine::kAltezzaPannoPx);
  EXPECT_EQ(plat::FromQColor(img.pixelColor(5, 5)), engine::kSfondoDisegno);
  EXPECT_EQ(plat::FromQColor(img.pixelColor(140, 381)), engine::kColoriPredefiniti[0]);  // course 0
  EXPECT_EQ(plat::FromQColor(img.pixelColor(192, 368)), plat::kBianco);                // a decrease dot
  EXPECT_EQ(plat::FromQColor(img.pixelColor(130, 370)), 0);                             // the stop line
  engine::Rielabora(*p, *sim, &sup);
  EXPECT_TRUE(plat::SaveSurfacePng(sup, Uscita("engine_disegno_simmetrico.png")));

  auto q = engine::test::PannelloAsimmetrico(amb);
  engine::Rielabora(*q, *sim, &sup);
  EXPECT_TRUE(plat::SaveSurfacePng(sup, Uscita("engine_disegno_asimmetrico.png")));

  // A long panel with stripes fills the pane.
  auto r = amb.Pannello({engine::test::Definizione(), engine::test::Linea("liscio", "60", "1"), engine::test::Linea("rigato        2", "1", "1"),
                         engine::test::Linea("calato        1", "4", "20"), engine::test::Linea("rigato        4", "1", "1"),
                         engine::test::Linea("pettini_dentro", "0", "1"), engine::test::Linea("scollo        2", "3", "10"),
                         engine::test::Linea("rigato        6", "1", "1"), engine::test::Linea("treccia_des", "6", "12"),
                         engine::test::Linea("stop", "1", "1"), engine::test::Linea("girolente", "10", "1"), engine::test::Linea("liscio", "30", "1")});
  r->Testata.CostinaDx = "120";
  r->Testata.ScolloDx = "20";
  r->Testata.AghiCm = "5";
  r->Testata.RanghiCm = "6,5";
  r->Testata.AltezzaBordo = "4";
  engine::Rielabora(*r, *sim, &sup);
  EXPECT_TRUE(plat::SaveSurfacePng(sup, Uscita("engine_disegno_lungo.png")));
}

// Relative luminance of a pixel (sRGB), 0 black to 1 white.
double Luminanza(QRgb c) {
  auto canale = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canale(qRed(c)) + 0.7152 * canale(qGreen(c)) + 0.0722 * canale(qBlue(c));
}

// Every text of the measures table reads whatever the yarn colours under it: for each text,
// its glyph pixels (found by painting that text alone, white on black) against the pixels
// just around the glyphs, in the pane as painted.  Pieces of one colour (white, black,
// magenta) and a striped piece in the default colours, each filling the table's area.
TEST(DisegnoDipinto, MeasuresReadOnEveryYarnColour) {
  int argc = 1;
  char nome[] = "engine_png_tests";
  char* argv[] = {nome, nullptr};
  QGuiApplication app(argc, argv);
  engine::test::Ambiente amb;
  auto sim = engine::CreaSimulazione();
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  // 150 needles a side over 300 courses, a stripe in each of the eight guides.
  std::vector<std::string> linee = {engine::test::Definizione(), engine::test::Linea("liscio", "40", "1")};
  for (int g = 2; g <= 8; ++g) {
    linee.push_back(engine::test::Linea("rigato        " + std::to_string(g), "1", "1"));
    linee.push_back(engine::test::Linea("liscio", "37", "1"));
  }
  auto p = amb.Pannello(linee);
  p->Testata.CostinaDx = "150";
  p->Testata.ScolloDx = "10";
  p->Testata.AghiCm = "5";
  p->Testata.RanghiCm = "10";
  p->Testata.AltezzaBordo = "3,5";

  struct Caso {
    const char* nome;
    engine::ColoriFilati colori;
  };
  auto tutti = [](int32_t c) {
    engine::ColoriFilati f;
    f.fill(c);
    return f;
  };
  const Caso casi[] = {{"bianco", tutti(plat::kBianco)},
                       {"nero", tutti(plat::kNero)},
                       {"magenta", tutti(plat::Rgb(255, 0, 255))},
                       {"predefiniti", engine::kColoriPredefiniti}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    engine::OpzioniRielaborazione opz;
    opz.Colori = c.colori;
    engine::Rielabora(*p, *sim, &sup, opz);
    ASSERT_GT(sim->R.LungMaglia, 250);
    const QImage img = plat::RenderSurface(sup);
    EXPECT_TRUE(img.save(Uscita((std::string("engine_misure_") + c.nome + ".png").c_str())));
    // The piece lies under the table: a point between its rows is in the yarn colour.
    if (c.colori[0] == c.colori[7]) {
      EXPECT_EQ(plat::FromQColor(img.pixelColor(305, 250)), c.colori[0]);
    }
    int controllati = 0;
    for (const plat::Primitive& t : sup.Primitives()) {
      if (t.kind != plat::PrimKind::Text || t.color == engine::kContornoMisure) continue;
      const std::string testo(sup.TextOf(t));
      plat::Surface sola(sup.WidthPx(), sup.HeightPx());
      sola.Clear(plat::kNero);
      sola.SetScaleUnit(t.unit);
      sola.SetBold(t.bold);
      sola.SetFontSize(t.fontSize);
      sola.SetTextColor(plat::kBianco);
      sola.Text(t.x1, t.y1, testo);
      const QImage maschera = plat::RenderSurface(sola);
      double lumTesto = 0, lumIntorno = 0;
      int nTesto = 0, nIntorno = 0;
      for (int y = 1; y + 1 < maschera.height(); ++y) {
        for (int x = 1; x + 1 < maschera.width(); ++x) {
          const int m = qGray(maschera.pixel(x, y));
          if (m > 200) {
            lumTesto += Luminanza(img.pixel(x, y));
            ++nTesto;
            continue;
          }
          if (m >= 50) continue;
          bool vicino = false;
          for (int dy = -1; dy <= 1 && !vicino; ++dy)
            for (int dx = -1; dx <= 1 && !vicino; ++dx) vicino = qGray(maschera.pixel(x + dx, y + dy)) > 200;
          if (!vicino) continue;
          lumIntorno += Luminanza(img.pixel(x, y));
          ++nIntorno;
        }
      }
      ASSERT_GT(nTesto, 0) << testo;
      ASSERT_GT(nIntorno, 0) << testo;
      const double a = lumTesto / nTesto, b = lumIntorno / nIntorno;
      const double contrasto = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
      EXPECT_GE(contrasto, 3.0) << "\"" << testo << "\" at " << t.x1 << ", " << t.y1;
      ++controllati;
    }
    EXPECT_EQ(controllati, 42);  // 16 labels and 26 values (no slow course)
  }
}

}  // namespace
