#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt/picture.h"

// Painting a whole panel outline (about 380 fill lines, dots, strokes and the measures
// texts), as the picture box repaints it after every click.
static void BM_PaintPanelOutline(benchmark::State& state) {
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
  for (int i = 0; i < 40; ++i) s.Text(100 + 10 * i, 3200 + 20 * i, "Larg.iniziale");
  QImage img(319, 383, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&img);
    plat::PaintSurface(p, s);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Size()));
}
BENCHMARK(BM_PaintPanelOutline);
