// From a click on a row to the repainted window: the real window on a 500-row panel,
// offscreen.  Each iteration presses and releases the selected row's Intervallo (left
// and right in turn, so the panel stays the same), which reruns the simulation, the row
// checks, the grid, the drawing and the measures, then repaints the whole window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "ambiente.h"
#include "frm_main.h"
#include "griglia.h"
#include "platform/qt/dialogs.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/macchina.h"

namespace {

void BM_ClicRigaRidisegno(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  editor::test::App();
  telaio::testing::DriveTemporanei drive("trameo-app-bench");
  drive.InstallaLibreria(TRAMEO_DLL);
  drive.Scrivi("M/VELMISA.KEY", telaio::testing::ElencoMacchina());
  std::vector<std::string> righe = {editor::test::LineaDefinizione("PROFILO ESTERNO")};
  for (int i = 1; i < 500; ++i) {
    righe.push_back(i % 3 == 0 ? editor::test::LineaRiga("calato        2", "2", "1")
                               : editor::test::LineaRiga("liscio", "1", "1"));
  }
  drive.Scrivi("M/ARCH/P500.KN3", editor::test::Sorgente(editor::test::Testata{}, righe));
  plat::DialogHooks h;
  h.beep = [] {};
  h.critico = [](const QString&, const QString& t) { fprintf(stderr, "%s\n", t.toUtf8().constData()); };
  plat::ScopedDialogHooks hooks(h);

  editor::frmMain w("C:\\M\\ARCH\\P500/320/1/30/3", "C:\\PROG");
  if (w.Form_Load() != editor::EsitoAvvio::Pronto) {
    state.SkipWithError("start failed");
    return;
  }
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) {
    state.SkipWithError("window not exposed");
    return;
  }
  if (w.Pannello().Righe.NumeroRighe != 500) {
    state.SkipWithError("panel not read");
    return;
  }
  editor::RigaEtichetta* riga = w.Griglia()->Riga(1);
  const QPoint intervallo(18 * 7 + 3, 8);
  QTest::mouseClick(riga, Qt::LeftButton, {}, intervallo);  // selects
  const std::string prima = w.Pannello().Righe.Riga(1).Testo();
  QTest::mouseClick(riga, Qt::LeftButton, {}, intervallo);
  if (w.Pannello().Righe.Riga(1).Testo() == prima) {
    state.SkipWithError("the click did not step the row");
    return;
  }
  QTest::mouseClick(riga, Qt::RightButton, {}, intervallo);
  bool sinistro = true;
  for (auto _ : state) {
    QTest::mouseClick(riga, sinistro ? Qt::LeftButton : Qt::RightButton, {}, intervallo);
    w.repaint();
    sinistro = !sinistro;
  }
  w.hide();
}
BENCHMARK(BM_ClicRigaRidisegno)->Unit(benchmark::kMillisecond);

}  // namespace
