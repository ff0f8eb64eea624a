// The drawing painted: the outline and the measures of the fixture panels rendered to PNG
// files in the build folder (for looking at), and a few pixels checked.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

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
  prova::Ambiente amb;
  auto sim = engine::CreaSimulazione();
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);

  auto p = prova::PannelloSimmetrico(amb);
  engine::OpzioniRielaborazione senzaMisure;
  senzaMisure.ValoriFinali = false;
  engine::Rielabora(*p, *sim, &sup, senzaMisure);
  QImage img = plat::RenderSurface(sup);
  ASSERT_EQ(img.width(), engine::kLarghezzaPannoPx);
  ASSERT_EQ(img.height(), engine::kAltezzaPannoPx);
  EXPECT_EQ(plat::FromQColor(img.pixelColor(5, 5)), engine::kSfondoDisegno);
  EXPECT_EQ(plat::FromQColor(img.pixelColor(140, 381)), plat::kColoriPredefiniti[0]);  // course 0
  EXPECT_EQ(plat::FromQColor(img.pixelColor(192, 368)), plat::kBianco);                // a decrease dot
  EXPECT_EQ(plat::FromQColor(img.pixelColor(130, 370)), 0);                             // the stop line
  engine::Rielabora(*p, *sim, &sup);
  EXPECT_TRUE(plat::SaveSurfacePng(sup, Uscita("engine_disegno_simmetrico.png")));

  auto q = prova::PannelloAsimmetrico(amb);
  engine::Rielabora(*q, *sim, &sup);
  EXPECT_TRUE(plat::SaveSurfacePng(sup, Uscita("engine_disegno_asimmetrico.png")));

  // A long panel with stripes fills the pane.
  auto r = amb.Pannello({prova::Definizione(), prova::Linea("liscio", "60", "1"), prova::Linea("rigato        2", "1", "1"),
                         prova::Linea("calato        1", "4", "20"), prova::Linea("rigato        4", "1", "1"),
                         prova::Linea("pettini_dentro", "0", "1"), prova::Linea("scollo        2", "3", "10"),
                         prova::Linea("rigato        6", "1", "1"), prova::Linea("treccia_des", "6", "12"),
                         prova::Linea("stop", "1", "1"), prova::Linea("girolente", "10", "1"), prova::Linea("liscio", "30", "1")});
  r->Testata.CostinaDx = "120";
  r->Testata.ScolloDx = "20";
  r->Testata.AghiCm = "5";
  r->Testata.RanghiCm = "6,5";
  r->Testata.AltezzaBordo = "4";
  engine::Rielabora(*r, *sim, &sup);
  EXPECT_TRUE(plat::SaveSurfacePng(sup, Uscita("engine_disegno_lungo.png")));
}

}  // namespace
