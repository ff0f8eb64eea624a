#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/qt/picture.h"
#include "telaio/testing/qt_app.h"

namespace {

using plat::Rgb;

// A small panel-like scene: fill lines in a yarn colour, a stop line in the complementary
// colour, white decrease dots, boxes, a filled circle, and grey bold labels in twips.
void DrawScene(plat::Surface& s) {
  s.Clear(plat::kBianco);
  s.SetScaleUnit(plat::ScaleUnit::Pixels);
  s.SetDrawColor(Rgb(255, 0, 255));  // magenta
  for (int i = 0; i < 200; ++i) {
    const int y = 381 - i;
    const int w = 60 + i / 4;
    s.Line(160 - w, y, 159 + w, y);
  }
  s.Line(100, 300, 219, 300, Rgb(0, 255, 0));  // the complementary colour of magenta
  s.Dot(152 + 100, 250, plat::kBianco);
  s.Box(10, 10, 40, 30, Rgb(0, 0, 255), true);
  s.Box(50, 10, 80, 30, plat::kNero, false);
  s.Circle(290, 20, 8, Rgb(255, 0, 0), true);
  s.SetTextColor(Rgb(120, 120, 120));
  s.SetBold(true);
  s.SetFontSize(8);
  s.SetScaleUnit(plat::ScaleUnit::Twips);
  s.Text(100, 3200, "Larg.iniziale");
  s.SetTextColor(plat::kNero);
  s.Text(1550, 3200, "Densit\xE0");
  s.SetScaleUnit(plat::ScaleUnit::Pixels);
}

bool AnyPixel(const QImage& img, QRect r, QColor c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.pixelColor(x, y) == c) return true;
  return false;
}

bool AnyNonWhite(const QImage& img, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.pixelColor(x, y) != QColor(Qt::white)) return true;
  return false;
}

TEST(Picture, SceneRecordAndItsImage) {
  telaio::testing::App();
  plat::Surface s(319, 383);
  DrawScene(s);
  EXPECT_EQ(s.Count(plat::PrimKind::Line), 201u);
  const plat::Primitive* label = s.FindText("Larg.iniziale");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->color, Rgb(120, 120, 120));
  EXPECT_EQ(label->unit, plat::ScaleUnit::Twips);

  const QImage img = plat::RenderSurface(s);
  ASSERT_EQ(img.size(), QSize(319, 383));
  ASSERT_TRUE(plat::SaveSurfacePng(s, telaio::testing::ArtifactsDir() + "/surface_scene.png"));

  const QColor magenta(255, 0, 255);
  EXPECT_EQ(img.pixelColor(160, 381), magenta);             // course 0 at the bed centre
  EXPECT_EQ(img.pixelColor(100, 381), magenta);             // its left end, 160 - 60
  EXPECT_EQ(img.pixelColor(219, 381), magenta);             // its right end, 159 + 60
  EXPECT_EQ(img.pixelColor(99, 381), QColor(Qt::white));    // nothing beyond
  EXPECT_EQ(img.pixelColor(220, 381), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(160, 300), QColor(0, 255, 0));   // the stop line over the fill
  EXPECT_EQ(img.pixelColor(252, 250), QColor(Qt::white));   // the white dot on the fill
  EXPECT_EQ(img.pixelColor(251, 250), magenta);
  EXPECT_EQ(img.pixelColor(10, 10), QColor(0, 0, 255));     // filled box, both corners
  EXPECT_EQ(img.pixelColor(40, 30), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(41, 31), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(50, 20), QColor(Qt::black));     // box outline, inside empty
  EXPECT_EQ(img.pixelColor(65, 20), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(290, 20), QColor(255, 0, 0));    // filled circle
  EXPECT_EQ(img.pixelColor(290, 5), QColor(Qt::white));
  // The grey label: its top-left at (100, 3200) twips = (7, 213) pixels; some ink there
  // and none above or to the left of it.
  EXPECT_TRUE(AnyPixel(img, QRect(7, 213, 80, 14), QColor(120, 120, 120)));
  EXPECT_FALSE(AnyNonWhite(img, QRect(0, 200, 6, 30)));
  EXPECT_FALSE(AnyNonWhite(img, QRect(0, 200, 40, 12)));
  // The Windows-1252 text is drawn (black ink right of x = 1550 twips = 103 pixels).
  EXPECT_TRUE(AnyPixel(img, QRect(104, 213, 60, 14), QColor(Qt::black)));
}

TEST(Picture, PictureBoxKeepsTheDrawingAndRepaintsOnRefresh) {
  telaio::testing::App();
  plat::PictureBox box(nullptr, 319, 383);
  box.setObjectName("Picture1");
  EXPECT_EQ(box.size(), QSize(319, 383));
  DrawScene(box.surface());
  box.surface().Refresh();
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage painted = plat::RenderSurface(box.surface());
  ASSERT_EQ(shown.size(), painted.size());
  EXPECT_EQ(shown.pixelColor(160, 381), painted.pixelColor(160, 381));
  EXPECT_EQ(shown.pixelColor(290, 20), QColor(255, 0, 0));
  shown.save(telaio::testing::ArtifactsDir() + "/picture_box.png");

  // A new drawing replaces the old one after Refresh; a repaint shows it again.
  box.surface().Clear(plat::kNero);
  box.surface().Refresh();
  QCoreApplication::processEvents();
  shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(160, 381), QColor(Qt::black));
  box.repaint();
  EXPECT_EQ(box.grab().toImage().pixelColor(10, 10), QColor(Qt::black));

  std::vector<plat::EventoPuntatore> moved;
  QObject::connect(&box, &plat::PictureBox::pointerMoved, [&](const plat::EventoPuntatore& e) { moved.push_back(e); });
  QSignalSpy dbl(&box, &plat::PictureBox::doubleClicked);
  QTest::mouseMove(&box, QPoint(200, 281));
  QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(200, 281));
  ASSERT_GE(moved.size(), 1u);
  EXPECT_DOUBLE_EQ(moved.back().x, 200);
  EXPECT_DOUBLE_EQ(moved.back().y, 281);
  EXPECT_EQ(dbl.count(), 1);
}

// Press, move and release hand the position in the unit the program draws with, so a
// drag, a cross-hair or a zoom works in the drawing's own coordinates.
TEST(Picture, PointerEventsCarryTheDrawingsUnitButtonsAndModifiers) {
  telaio::testing::App();
  struct Step {
    char kind;  // 'P'ress, 'M'ove, 'R'elease
    plat::EventoPuntatore e;
  };
  const struct {
    const char* name;
    std::function<void(plat::Surface&)> scale;
    double fx, fy;  // units per pane pixel
  } cases[] = {
      {"pixels", [](plat::Surface& s) { s.SetScaleUnit(plat::ScaleUnit::Pixels); }, 1, 1},
      {"twips", [](plat::Surface& s) { s.SetScaleUnit(plat::ScaleUnit::Twips); }, 15, 15},
      // The simulator's picture: 8000 units high, its width in twips.
      {"user", [](plat::Surface& s) { s.SetUserScale(0, 0, 320 * 15, 8000); }, 15, 20},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    plat::PictureBox box(nullptr, 320, 400);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    k.scale(box.surface());
    std::vector<Step> steps;
    int clicks = 0;
    QObject::connect(&box, &plat::PictureBox::pointerPressed, [&](const auto& e) { steps.push_back({'P', e}); });
    QObject::connect(&box, &plat::PictureBox::pointerMoved, [&](const auto& e) { steps.push_back({'M', e}); });
    QObject::connect(&box, &plat::PictureBox::pointerReleased, [&](const auto& e) { steps.push_back({'R', e}); });
    QObject::connect(&box, &plat::PictureBox::clicked, [&](Qt::MouseButton b) { clicks += b == Qt::RightButton; });
    QCoreApplication::processEvents();  // whatever showing the box brought
    steps.clear();

    // A right-button drag with Shift, then Ctrl held while it moves.
    QTest::mousePress(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(160, 200));
    QTest::mouseEvent(QTest::MouseMove, &box, Qt::NoButton, Qt::ControlModifier, QPoint(80, 100));
    QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(319, 0));
    ASSERT_EQ(steps.size(), 3u);
    const std::string kinds{steps[0].kind, steps[1].kind, steps[2].kind};
    EXPECT_EQ(kinds, "PMR");
    const double xs[] = {160, 80, 319}, ys[] = {200, 100, 0};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(steps[i].e.x, xs[i] * k.fx) << i;
      EXPECT_DOUBLE_EQ(steps[i].e.y, ys[i] * k.fy) << i;
    }
    EXPECT_EQ(steps[0].e.button, Qt::RightButton);
    EXPECT_EQ(steps[0].e.buttons, Qt::RightButton);
    EXPECT_EQ(steps[0].e.modifiers, Qt::ShiftModifier);
    EXPECT_EQ(steps[1].e.button, Qt::NoButton);
    EXPECT_EQ(steps[1].e.buttons, Qt::RightButton) << "the button held during the move";
    EXPECT_EQ(steps[1].e.modifiers, Qt::ControlModifier);
    EXPECT_EQ(steps[2].e.button, Qt::RightButton);
    EXPECT_EQ(steps[2].e.buttons, Qt::NoButton);
    EXPECT_EQ(clicks, 1);

    // A release outside the pane still reports where it happened, but is no click.
    steps.clear();
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(330, 10));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_DOUBLE_EQ(steps[1].e.x, 330 * k.fx);
    EXPECT_EQ(steps[1].e.button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
  }
}

TEST(Picture, UserScaleTwipsAndMillimetresLandOnTheirPixels) {
  telaio::testing::App();
  plat::Surface s(320, 400);
  s.Clear(plat::kBianco);
  s.SetUserScale(0, 0, 4800, 8000);  // the simulator's picture: 8000 units high
  s.Box(2400, 4000, 2550, 4200, plat::Rgb(0, 0, 255), true);   // pixels (160, 200)-(170, 210)
  s.SetScaleUnit(plat::ScaleUnit::Twips);
  s.Dot(1500, 4500, plat::Rgb(255, 0, 0));                       // pixel (100, 300)
  s.SetScaleUnit(plat::ScaleUnit::Millimetres);
  s.Circle(25.4, 25.4, 2.54, plat::Rgb(0, 128, 0), true);        // centre (96, 96), radius 9.6
  s.Circle(50.8, 25.4, 2.54, plat::Rgb(0, 128, 0), false);       // outline only
  const QImage img = plat::RenderSurface(s);
  EXPECT_EQ(img.pixelColor(160, 200), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(170, 210), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(171, 200), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(159, 200), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(100, 300), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(101, 300), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(96, 96), QColor(0, 128, 0));
  EXPECT_EQ(img.pixelColor(96, 104), QColor(0, 128, 0));
  EXPECT_EQ(img.pixelColor(96, 108), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(192, 96), QColor(Qt::white)) << "an outline circle is empty inside";
  EXPECT_TRUE(AnyPixel(img, QRect(180, 84, 24, 24), QColor(0, 128, 0)));
}

// Texts of a measures table over a piece: labels and values side by side (a value starts
// where its label ends), bold and plain, in twips and in pixels, over a striped piece,
// the white and the dark pane.  `outlined` records them outlined; otherwise as the dark
// copies one pixel around every text, all drawn before any text, then the texts.
void DrawTable(plat::Surface& s, bool outlined) {
  s.Clear(plat::Rgb(40, 44, 52));
  for (int y = 0; y < 60; ++y) s.Line(0, y, 318, y, y % 6 < 3 ? plat::Rgb(255, 0, 255) : plat::kBianco);
  struct Testo {
    double x, y;
    plat::ScaleUnit unit;
    bool bold;
    float size;
    std::int32_t color;
    const char* text;
  };
  static constexpr Testo testi[] = {
      {100, 200, plat::ScaleUnit::Twips, true, 8, Rgb(120, 120, 120), "Larg.iniziale: "},
      {1080, 200, plat::ScaleUnit::Twips, true, 8, plat::kBianco, "120 Densit\xE0"},
      {100, 500, plat::ScaleUnit::Twips, false, 8.25f, plat::kBianco, "Wj,;|%"},
      {140, 40, plat::ScaleUnit::Pixels, true, 10, Rgb(255, 255, 0), "MAGLI"},
      {20, 90, plat::ScaleUnit::Pixels, false, 8, Rgb(120, 120, 120), "Uscita: 1"},
  };
  for (int passo = outlined ? 1 : 0; passo < 2; ++passo) {
    for (const Testo& t : testi) {
      s.SetScaleUnit(t.unit);
      s.SetBold(t.bold);
      s.SetFontSize(t.size);
      if (outlined) s.SetTextOutline(plat::kNero);
      if (passo == 1) {
        s.SetTextColor(t.color);
        s.Text(t.x, t.y, t.text);
        continue;
      }
      s.SetTextColor(plat::kNero);
      const double d = t.unit == plat::ScaleUnit::Twips ? plat::kTwipsPerPixel : 1;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx != 0 || dy != 0) s.Text(t.x + dx * d, t.y + dy * d, t.text);
    }
  }
  s.SetTextOutline(plat::kNoOutline);
  s.SetScaleUnit(plat::ScaleUnit::Pixels);
}

// The largest difference of a colour channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
  int d = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      d = std::max({d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return d;
}

// An outlined text looks as its eight dark copies one pixel around it, and no outline
// covers a neighbour's letters; painted again with the texts kept shaped, it looks the same.
TEST(Picture, OutlinedTextsLookAsTheirCopiesOnePixelAround) {
  telaio::testing::App();
  plat::Surface copies(319, 120), outlined(319, 120);
  DrawTable(copies, false);
  DrawTable(outlined, true);
  ASSERT_EQ(copies.Count(plat::PrimKind::Text), 45u);
  ASSERT_EQ(outlined.Count(plat::PrimKind::Text), 5u);
  const QImage expected = plat::RenderSurface(copies);
  const QImage painted = plat::RenderSurface(outlined);
  EXPECT_TRUE(AnyPixel(painted, QRect(0, 0, 319, 60), QColor(Qt::black))) << "an outline over the piece";
  EXPECT_LE(LargestDifference(expected, painted), 2);

  // Painted again with the texts kept shaped, and scaled as a picture box scales its pane.
  plat::ShapedTexts shaped;
  for (const double scale : {1.0, 1.0, 1.5}) {
    auto paint = [&](const plat::Surface& s, plat::ShapedTexts* kept) {
      QImage img(480, 180, QImage::Format_RGB32);
      img.fill(Qt::white);
      QPainter painter(&img);
      plat::PaintSurface(painter, s, QTransform::fromScale(scale, scale), kept);
      return img;
    };
    EXPECT_LE(LargestDifference(paint(copies, nullptr), paint(outlined, &shaped)), 2) << scale;
  }
  EXPECT_EQ(shaped.Size(), 5u);
}

// A paint device that counts the texts drawn on it: each glyph run and each drawText.
class TextCounter : public QPaintDevice {
 public:
  int texts = 0;
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 319;
      case PdmHeight: return 383;
      case PdmWidthMM: return 84;
      case PdmHeightMM: return 101;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmNumColors: return 1 << 24;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  struct Engine : QPaintEngine {
    explicit Engine(int& n) : count(n) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override { ++count; }
    Type type() const override { return QPaintEngine::User; }
    int& count;
  };
  mutable Engine engine_{texts};
};

// Each outlined text is shaped once and drawn twice: its whole outline, then its glyphs.
TEST(Picture, AnOutlinedTextIsDrawnAsItsOutlineAndItsGlyphs) {
  telaio::testing::App();
  plat::Surface s(319, 383);
  s.SetTextOutline(plat::kNero);
  s.Text(10, 10, "Larg.iniziale");
  s.Text(10, 30, "120");
  s.SetBold(true);
  s.Text(10, 50, "Densit\xE0");
  s.SetTextOutline(plat::kNoOutline);
  s.Text(10, 70, "plain");
  TextCounter device;
  QPainter painter(&device);
  plat::PaintSurface(painter, s);
  painter.end();
  EXPECT_EQ(device.texts, 3 * 2 + 1);
}

// The kinds of face a drawing asks for, told by the letters themselves.
enum class Genere { SenzaGrazie, ConGrazie, Monospaziato };

// The kind of `f`: fixed pitch when "i" is as wide as "M"; otherwise with serifs when the
// foot of a large "I" is half as wide again as its stem.
Genere GenereDi(QFont f) {
  const QImage metrica(10, 10, QImage::Format_RGB32);
  const QFontMetricsF m(f, &metrica);
  if (m.horizontalAdvance(QLatin1Char('i')) == m.horizontalAdvance(QLatin1Char('M'))) return Genere::Monospaziato;
  f.setPixelSize(200);
  QImage img(400, 400, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("I"));
  }
  const auto inchiostro = [&](int y) {  // the width of the ink on row y
    int sinistra = -1, destra = -1;
    for (int x = 0; x < img.width(); ++x) {
      if (qGray(img.pixel(x, y)) >= 128) continue;
      if (sinistra < 0) sinistra = x;
      destra = x;
    }
    return sinistra < 0 ? 0 : destra - sinistra + 1;
  };
  int alto = -1, basso = -1;
  for (int y = 0; y < img.height(); ++y) {
    if (inchiostro(y) == 0) continue;
    if (alto < 0) alto = y;
    basso = y;
  }
  int piede = 0;
  for (int y = basso - (basso - alto) / 10; y <= basso; ++y) piede = std::max(piede, inchiostro(y));
  return piede * 2 > inchiostro((alto + basso) / 2) * 3 ? Genere::ConGrazie : Genere::SenzaGrazie;
}

// The faces a drawing names are painted in installed faces of their kind, whatever faces
// the machine has: the pane's default and the Windows sans-serif face in one sans-serif
// face, the Windows typewriter face in a fixed-pitch one, the Windows book face in one with
// serifs; a condensed face that is not installed is its family drawn condensed (a layout
// made for a condensed face has no room for the plain width); and the same face is what a
// layout is measured by and what is painted.
TEST(Picture, EveryFaceADrawingNamesIsPaintedInAnInstalledFaceOfItsKind) {
  telaio::testing::App();
  QImage immagine(10, 10, QImage::Format_RGB32);
  plat::Primitive testo;
  testo.kind = plat::PrimKind::Text;
  testo.bold = true;
  const auto carattere = [&](const char* faccia) {
    plat::Surface s(10, 10);
    s.SetFontName(faccia);
    return plat::CarattereTesto(s, testo, &immagine);
  };
  const auto larghezza = [&](const char* faccia) {
    return QFontMetricsF(carattere(faccia), &immagine).horizontalAdvance("Costina destra: 80");
  };
  const auto famiglia = [&](const char* faccia) { return QFontInfo(carattere(faccia)).family(); };
  const struct {
    const char* faccia;
    Genere genere;
    const char* base;  // the face it is drawn as, when it is drawn as another one
    double rapporto;   // its width to the base's
  } casi[] = {
      {"", Genere::SenzaGrazie, nullptr, 1.0},
      {"MS Sans Serif", Genere::SenzaGrazie, "", 1.0},
      {"Courier New", Genere::Monospaziato, nullptr, 1.0},
      {"Book Antiqua", Genere::ConGrazie, nullptr, 1.0},
      {"DejaVu Sans Condensed", Genere::SenzaGrazie, "DejaVu Sans", 0.9},  // installed, or drawn condensed
      {"DejaVu Sans Mono Condensed", Genere::Monospaziato, "DejaVu Sans Mono", 0.87},  // never installed
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string("\"") + c.faccia + "\" painted in " + famiglia(c.faccia).toStdString());
    EXPECT_TRUE(QFontDatabase::hasFamily(famiglia(c.faccia)));
    EXPECT_EQ(GenereDi(carattere(c.faccia)), c.genere);
    if (c.base == nullptr) continue;
    EXPECT_TRUE(famiglia(c.faccia).startsWith(famiglia(c.base)));
    EXPECT_NEAR(larghezza(c.faccia) / larghezza(c.base), c.rapporto, 0.04);
  }
  // What is painted is as wide as what was measured.
  plat::Surface s(400, 40);
  s.Clear(plat::kBianco);
  s.SetFontName("DejaVu Sans Mono Condensed");
  s.SetBold(true);
  s.Text(0, 0, "Costina destra: 80");
  const QImage dipinto = plat::RenderSurface(s);
  int destra = 0;
  for (int x = 0; x < dipinto.width(); ++x)
    for (int y = 0; y < dipinto.height(); ++y)
      if (dipinto.pixelColor(x, y) != QColor(Qt::white)) destra = x;
  EXPECT_NEAR(destra, larghezza("DejaVu Sans Mono Condensed"), 3);
}

TEST(Picture, ColourConversions) {
  EXPECT_EQ(plat::ToQColor(255), QColor(255, 0, 0));
  EXPECT_EQ(plat::ToQColor(16711680), QColor(0, 0, 255));
  EXPECT_EQ(plat::FromQColor(QColor(1, 2, 3)), Rgb(1, 2, 3));
  for (std::int32_t c : {Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 0), Rgb(128, 128, 128), Rgb(0, 0, 255)})
    EXPECT_EQ(plat::FromQColor(plat::ToQColor(c)), c);
}

}  // namespace
