/*
 * Builds the editor's test fixture. Each SetUp writes a machine tree on the temporary drive: the
 * installed library, the help texts, the function list, the settings and a default panel P1. It
 * also routes message boxes, questions and beeps into the fixture's vectors. Avvia creates frmMain
 * and runs Form_Load, and ChiudiRisultato waits for the result window and dismisses it. Tests call
 * SetUp and TearDown again within one test to get a fresh state for each case.
 */
#include "ambiente.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "telaio/testing/dialoghi.h"
#include "telaio/testing/macchina.h"
#include "ui/esperto.h"

namespace editor::test {

namespace {

// The help texts: a timing section, then entries that each start with a line "|key" followed by a
// title line and a text line.
const char* const kAiuti =
    "[TEMPORIZZAZIONI]\r\nTempo_Esperto=60\r\nTempo_Errore=800\r\n"
    "|0\r\nNessuna selezione\r\nScegliere una riga o una funzione.\r\n"
    "|Tipo V\r\nTipo del capo\r\nIl tipo del capo, cinque caratteri.\r\n"
    "|Lista_Pannello\r\nRiga vuota\r\nUn clic inserisce la funzione scelta.\r\n"
    "|Funzione:LISCIO\r\nFunzione liscio\r\nRanghi lisci.\r\n"
    "|Intervallo\r\nIntervallo\r\nRanghi tra due azioni.\r\n"
    "|Errore_Parametro1_Sx R\r\nParametro sinistro\r\nUna riga della sezione sinistra ha il parametro sinistro.\r\n"
    "|Errore_Predisposizione R\r\nPredisposizione\r\nIl pannello ha una sezione del lato sinistro.\r\n"
    "|Errore_Cancellato\r\nErrore annullato\r\nNessun errore.\r\n"
    "|Salvataggio_Completato V\r\nSalvato\r\nIl pannello e' stato salvato.\r\n";

}  // namespace

void Ambiente::SetUp() {
  App();
  std::filesystem::create_directories(root_ / "M" / "ARCH");
  std::filesystem::create_directories(root_ / "PROG");
  drive_.InstallaLibreria(TRAMEO_DLL);
  ScriviFile("brisola/supporto/Trameo.123", kAiuti);
  ScriviFile("M/VELMISA.KEY", telaio::testing::ElencoMacchina());
  ScriviFile("M/Ordimo.ini",
             "[Parametri]\r\nModalitaEsperto=1\r\nModalitaAvvio=0\r\nIngombroPettiniModificabile=1\r\n"
             "[EseguibiliEsterni]\r\nSimulatore=simulatore.exe\r\n");
  // TrameoSalva is 0 here; tests that want no result window after a save overwrite it with 2.
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=0\r\n");
  Testata t;
  // The default panel: a definition, a plain row, a decrease, a plain row.
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10"),
                              LineaRiga("calato        2", "4", "5", 'A', '5'), LineaRiga("liscio", "2", "20")}));

  plat::DialogHooks h = telaio::testing::RegistraDialoghi({.critici = &critici_,
                                                            .informazioni = &informazioni_,
                                                            .domande = &domande_,
                                                            .ultimaDomanda = &ultimaDomanda_,
                                                            .risposta = &risposta_,
                                                            .beeps = &beeps_});
  // Every colour request is answered with 255, so no colour dialog opens.
  h.colore = [](std::int32_t) { return std::optional<std::int32_t>(255); };
  plat::Hooks() = h;
}

void Ambiente::TearDown() {
  // The null check makes a second TearDown do nothing, which happens when a test calls TearDown
  // itself before the framework does.
  if (w_) {
    w_->hide();
    w_.reset();
  }
}

void Ambiente::ScriviPannello(const std::string& sorgente, const std::string& nome) {
  ScriviFile("M/ARCH/" + nome + ".KN3", sorgente);
}

editor::EsitoAvvio Ambiente::Avvia(const std::string& linea) {
  w_ = std::make_unique<editor::frmMain>(linea, "C:\\PROG");
  const editor::EsitoAvvio r = w_->Form_Load();
  // Only a successful start is shown and waited on; a failed one leaves the window hidden in w_.
  if (r == editor::EsitoAvvio::Pronto) {
    w_->show();
    QApplication::setActiveWindow(w_.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  return r;
}

void Ambiente::ChiudiRisultato(QString* stato) {
  // The result window runs modally, so a timer polls every 10 ms from inside its event loop. Its
  // parent is the window, so it goes with the window if no result window ever shows.
  auto* t = new QTimer(w_.get());
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, stato] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Other modal windows, such as questions, are passed over, and polling goes on.
    if (d == nullptr || d->objectName() != "frmPopUpCompilazione") return;
    t->stop();
    t->deleteLater();
    if (stato) *stato = d->findChild<QLabel*>("lblStatus")->text();
    // Rejecting skips cmdChiudi_Click, so the stored TrameoSalva stays unchanged.
    d->reject();
  });
  t->start();
}

}  // namespace editor::test
