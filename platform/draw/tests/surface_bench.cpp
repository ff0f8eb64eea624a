#include <benchmark/benchmark.h>

#include <string>

#include "platform/draw/surface.h"

// A whole panel outline as the engine records it on every click: a cleared pane, about
// 380 fill lines, some hundreds of dots and strokes, and the measures table's texts.
static void BM_RecordPanelOutline(benchmark::State& state) {
  plat::Surface s(319, 383);
  s.Reserve(4096, 1024);
  const std::string labels[] = {"Larg.iniziale", "Larg.massima", "Larg.finale", "Scollo iniziale",
                                "Scollo finale", "Lung.girolente:", "Lung.maglia:", "Magline: "};
  for (auto _ : state) {
    s.Clear(plat::kBianco);
    s.SetScaleUnit(plat::ScaleUnit::Pixels);
    s.SetDrawColor(plat::Rgb(255, 0, 255));
    for (int y = 381; y >= 0; --y) {
      const double w = 100.0 + (y % 37);
      s.Line(160 - w, y, 159 + w, y);
      s.Dot(152 + w, y, plat::kBianco);
      s.Dot(166 - w, y, plat::kBianco);
      if (y % 3 == 0) s.Line(159 + w, y + 1, 151 + w, y, plat::kBianco);
    }
    s.SetScaleUnit(plat::ScaleUnit::Twips);
    for (int i = 0; i < 40; ++i) s.Text(100 + 10 * i, 3200 + 20 * i, labels[i % 8]);
    s.SetScaleUnit(plat::ScaleUnit::Pixels);
    benchmark::DoNotOptimize(s.Primitives().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Size()));
}
BENCHMARK(BM_RecordPanelOutline);
