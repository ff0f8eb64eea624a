#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt/picture.h"

namespace {

// A whole panel outline (about 380 fill lines, dots and strokes) and the measures texts,
// plain or outlined, as the picture box repaints it after every click.
plat::Surface PanelOutline(bool outlinedTexts) {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  plat::Surface s(319, 383);
  s.Clear(plat::kBianco);
  s.SetDrawColor(plat::Rgb(255, 0, 255));
  for (int y = 381; y >= 0; --y) {
    const double w = 100.0 + (y % 37);
    s.Line(160 - w, y, 159 + w, y);
    s.Dot(152 + w, y, plat::kBianco);
    if (y % 3 == 0) s.Line(159 + w, y + 1, 151 + w, y, plat::kBianco);
  }
  s.SetScaleUnit(plat::ScaleUnit::Twips);
  s.SetBold(true);
  s.SetFontSize(8);
  if (outlinedTexts) s.SetTextOutline(plat::kNero);
  for (int i = 0; i < 40; ++i) s.Text(100 + 10 * i, 3200 + 20 * i, "Larg.iniziale");
  return s;
}

void Paint(benchmark::State& state, const plat::Surface& s, plat::ShapedTexts* shaped) {
  QImage img(319, 383, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&img);
    plat::PaintSurface(p, s, QTransform(), shaped);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Size()));
}

// The texts plain: the floor of the two below.
void BM_PaintPanelOutline(benchmark::State& state) { Paint(state, PanelOutline(false), nullptr); }
BENCHMARK(BM_PaintPanelOutline);

// The texts outlined, shaped afresh on every paint.
void BM_PaintPanelOutlinedTexts(benchmark::State& state) { Paint(state, PanelOutline(true), nullptr); }
BENCHMARK(BM_PaintPanelOutlinedTexts);

// The texts outlined, kept shaped as the picture box keeps them.
void BM_RepaintPanelOutlinedTexts(benchmark::State& state) {
  plat::ShapedTexts shaped;
  Paint(state, PanelOutline(true), &shaped);
}
BENCHMARK(BM_RepaintPanelOutlinedTexts);

}  // namespace
