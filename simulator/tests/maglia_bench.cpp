// The walk and its drawing on a 10,000-course panel, and the window's zoom and pan
// redraws, against reading the panel file as the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "fixture.h"
#include "finestra_principale.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "simulator/maglia.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/qt_app.h"

namespace {

// 5000 steps of a RIGATO followed by a LISCIO: 10,000 courses, a band each, a guide change
// every second course.
std::string PannelloLungo() {
  std::string s = simulator::test::Testata(120, 120, 30, 30) + '\x1A' + '\x9D';
  for (int i = 0; i < 4999; ++i) {
    s += static_cast<char>(0x95 + i % 3);
    s += '\x94';
  }
  s += '\x9C';
  s += "\r\n" + telaio::testing::Sorgente(simulator::test::TestataDue(), {simulator::test::RigaDefinizione()});
  return s;
}

void BM_LetturaPannello(benchmark::State& st) {
  telaio::testing::DriveTemporanei d("simbench");
  d.Scrivi("p/LUNGO.KN3", PannelloLungo());
  for (auto _ : st) benchmark::DoNotOptimize(simulator::LeggiPannelloCompilato("C:\\p\\LUNGO.KN3"));
}
BENCHMARK(BM_LetturaPannello);

void BM_MagliaEDisegno(benchmark::State& st) {
  const std::string testo = PannelloLungo();
  const simulator::ImpostazioniSimulatore imp;
  const simulator::DatiTestata t = simulator::LeggiTestata(testo);
  simulator::Maglia m(imp, t, simulator::CodicePannello(testo));
  plat::Surface s(666, 666);
  simulator::Vista v;
  v.Ingrandimento = 2;
  for (auto _ : st) {
    const simulator::RisultatoMaglia& r = m.Cammina(&s, v);
    if (r.RangoFinale != 10000) st.SkipWithError("courses");
  }
}
BENCHMARK(BM_MagliaEDisegno)->Unit(benchmark::kMillisecond);

// The window's handlers: zoom in and out, pan up and back, each walked, drawn and painted.
void BM_ZoomEPan(benchmark::State& st) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  telaio::testing::TempDrives d;
  const std::string pannello = PannelloLungo();
  QDir().mkpath(d.Path("C/p"));
  telaio::testing::ScriviFile(d.Path("C/p/LUNGO.KN3").toStdString(), pannello);
  plat::DialogHooks ganci;
  ganci.messaggio = [](const QString&, const QString&) {};
  plat::ScopedDialogHooks h(ganci);
  simulator::FinestraPrincipale w("C:\\p\\LUNGO.KN3", "C:\\p");
  if (w.Form_Load() != 0) st.SkipWithError("load");
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) st.SkipWithError("exposed");
  plat::EventoPuntatore centro, alto, basso;
  centro.x = alto.x = basso.x = 4000;
  centro.y = 4000;
  centro.button = Qt::LeftButton;
  alto.y = 50;
  basso.y = 7950;
  int i = 0;
  for (auto _ : st) {
    switch (i++ % 4) {
      case 0: w.Disegno_MouseUp(centro); break;
      case 1: centro.button = Qt::RightButton; w.Disegno_MouseUp(centro); centro.button = Qt::LeftButton; break;
      case 2: w.Disegno_MouseDown(alto); break;
      default: w.Disegno_MouseDown(basso); break;
    }
    w.Disegno()->repaint();
  }
}
BENCHMARK(BM_ZoomEPan)->Unit(benchmark::kMillisecond);

}  // namespace
