// Choosing a panel in a list: read, simulate, draw and summarize a 500-row panel that
// reaches the course limit, against reading the same file.  Walking an archive of 1,000
// panels with the arrow keys asks for one preview per key, so it must stay under 5 ms.
// Then the pane painted onto an image as the window paints it, against the same pane with
// each text of the summary painted once and plainly (the least that shows those texts).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "anteprima_ambiente.h"
#include "engine/motore.h"
#include "model/sorgente.h"
#include "platform/qt/picture.h"

namespace {

using namespace manager::test;

struct Banco {
  Ambiente amb;
  plat::Surface sup{engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx};
  const std::string percorso = "C:\\M\\ARCH\\GRANDE.Kn3";

  Banco() {
    tt::TestataSorgente t;
    t.costinaDx = "120";
    t.scolloDx = "20";
    t.aghiCm = "5";
    t.ranghiCm = "7,5";
    t.altezzaBordo = "4";
    std::vector<std::string> righe = {tt::RigaDefinizione()};
    const std::vector<std::string> giro = {Riga("liscio", "200", "1"), Riga("calato        1", "2", "5"),
                                           Riga("aumentazione  1", "4", "3"), Riga("scollo        1", "0", "2"),
                                           Riga("rigato        2", "1", "1"), Riga("liscio", "2", "3"),
                                           Riga("stop", "1", "2"), Riga("girolente", "1", "1"),
                                           Riga("rientro       1", "1", "2")};
    while (righe.size() < 500) righe.push_back(giro[righe.size() % giro.size()]);
    amb.Anteprima("GRANDE", Compilato(tt::Sorgente(t, righe)));
  }
};

void BM_LetturaFilePannello(benchmark::State& state) {
  Banco b;
  for (auto _ : state) benchmark::DoNotOptimize(model::LeggiFile(b.percorso));
}
BENCHMARK(BM_LetturaFilePannello)->Unit(benchmark::kMicrosecond);

void BM_AnteprimaPannello500Righe(benchmark::State& state) {
  Banco b;
  if (!b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup) || b.amb.A().Pannello().Righe.NumeroRighe != 500 ||
      b.amb.A().Simulazione().R.LungMaglia != 9999) {
    state.SkipWithError("the panel does not preview 500 rows reaching the course limit");
    return;
  }
  for (auto _ : state) {
    b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup);
    benchmark::DoNotOptimize(b.amb.A().TestiValoriFinali());
  }
  state.counters["primitive"] = static_cast<double>(b.sup.Size());
}
BENCHMARK(BM_AnteprimaPannello500Righe)->Unit(benchmark::kMicrosecond);

QGuiApplication& App() {
  static int argc = 1;
  static char nome[] = "ordimo_anteprima_bench";
  static char* argv[] = {nome, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}

// The same pane with every text plain: each text once in its own colour, no outline.
plat::Surface TestiSemplici(const plat::Surface& s) {
  plat::Surface r(s.WidthPx(), s.HeightPx());
  r.Reserve(s.Size());
  for (const plat::Primitive& p : s.Primitives()) {
    r.SetScaleUnit(p.unit);
    r.SetDrawWidth(p.width);
    switch (p.kind) {
      case plat::PrimKind::Clear: r.Clear(p.color); break;
      case plat::PrimKind::Line: r.Line(p.x1, p.y1, p.x2, p.y2, p.color); break;
      case plat::PrimKind::Dot: r.Dot(p.x1, p.y1, p.color); break;
      case plat::PrimKind::Box: r.Box(p.x1, p.y1, p.x2, p.y2, p.color, p.filled); break;
      case plat::PrimKind::Circle: r.Circle(p.x1, p.y1, p.x2, p.color, p.filled); break;
      case plat::PrimKind::Text:
        if (p.color == engine::kContornoMisure) break;
        r.SetTextColor(p.color);
        r.SetBold(p.bold);
        r.SetFontSize(p.fontSize);
        r.Text(p.x1, p.y1, s.TextOf(p));
        break;
    }
  }
  return r;
}

void Dipingi(benchmark::State& state, const plat::Surface& s, plat::ShapedTexts* sagomati = nullptr) {
  QImage img(s.WidthPx(), s.HeightPx(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&img);
    plat::PaintSurface(p, s, QTransform(), sagomati);
  }
  state.counters["testi"] = static_cast<double>(s.Count(plat::PrimKind::Text));
}

// The floor of the paint: the previewed pane with its texts painted once, plainly.
void BM_DipintoTestiSemplici(benchmark::State& state) {
  App();
  Banco b;
  b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup);
  Dipingi(state, TestiSemplici(b.sup));
}
BENCHMARK(BM_DipintoTestiSemplici)->Unit(benchmark::kMicrosecond);

// The previewed pane painted with the piece and the outlined summary, every text shaped
// afresh (a pane whose texts were never painted before).
void BM_DipintoAnteprima(benchmark::State& state) {
  App();
  Banco b;
  b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup);
  Dipingi(state, b.sup);
}
BENCHMARK(BM_DipintoAnteprima)->Unit(benchmark::kMicrosecond);

// The same pane painted again by the picture box, which keeps its texts shaped.
void BM_RidipintoAnteprima(benchmark::State& state) {
  App();
  Banco b;
  b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup);
  plat::ShapedTexts sagomati;
  Dipingi(state, b.sup, &sagomati);
}
BENCHMARK(BM_RidipintoAnteprima)->Unit(benchmark::kMicrosecond);

// Choosing the panel as the user sees it: the preview, then its paint by the picture box.
void BM_AnteprimaDipinta(benchmark::State& state) {
  App();
  Banco b;
  QImage img(b.sup.WidthPx(), b.sup.HeightPx(), QImage::Format_RGB32);
  plat::ShapedTexts sagomati;
  for (auto _ : state) {
    b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup);
    QPainter p(&img);
    plat::PaintSurface(p, b.sup, QTransform(), &sagomati);
  }
}
BENCHMARK(BM_AnteprimaDipinta)->Unit(benchmark::kMicrosecond);

}  // namespace
