// The help balloons on a bare window: delay, errors, modes, missing texts, reload.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/qt/dialogs.h"
#include "ui/esperto.h"
#include "ui/lampada.h"
#include "ui/timer.h"
#include "telaio/testing/orologio.h"
#include "telaio/testing/qt_app.h"

namespace {

using telaio::testing::App;

const char* kFile =
    "[TEMPORIZZAZIONI]\r\nTempo_Esperto=40\r\nTempo_Errore=600\r\n"
    "|Tipo V\r\nTipo del pannello\r\nIl tipo del capo.\r\nSeconda riga.\r\n"
    "|Taglia\r\nTaglia del pannello\r\nLa taglia.\r\n"
    "|SoloBreve G\r\nTesto breve\r\n"
    "|Errore_Parametro1_Sx R\r\nParametro sinistro\r\nUn parametro sinistro blocca.\r\n"
    "|Errore_Giallo G\r\nErrore giallo\r\nNon suona.\r\n"
    "|Errore_Cancellato\r\nErrore annullato\r\nNessun errore.\r\n"
    "|0\r\nStato zero\r\nNiente selezionato.\r\n"
    "|1\r\nStato uno\r\nUna funzione selezionata.\r\n";

class EspertoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(dir_.isValid());
    root_ = std::filesystem::path(dir_.path().toStdString()) / "C";
    std::filesystem::create_directories(root_ / "brisola" / "supporto");
    setenv("TELAIO_DRIVE_C", root_.c_str(), 1);
    Scrivi(kFile);
    window_ = std::make_unique<QWidget>();
    window_->resize(785, 527);
    campo1_ = new QLineEdit(window_.get());
    campo1_->setObjectName("Tipo");
    campo2_ = new QLineEdit(window_.get());
    campo2_->setObjectName("Taglia");
    campo2_->move(200, 0);
    ui::ConfigEsperto cfg;
    cfg.fileAiuti = "C:\\Brisola\\Supporto\\Trameo.123";
    cfg.layoutModo = [this](ui::ModoEsperto m) { layout_.push_back(m); };
    cfg.chiaveContesto = [this] { return contesto_; };
    esperto_ = new ui::Esperto(window_.get(), cfg);
    esperto_->AssegnaChiave(campo1_, "Tipo");
    esperto_->AssegnaChiave(campo2_, "Taglia");
    window_->show();
    plat::Hooks().beep = [this] { ++beeps_; };
  }

  void Scrivi(const std::string& text) {
    std::ofstream f(root_ / "brisola" / "supporto" / "TRAMEO.123", std::ios::binary);
    f << text;
  }

  static void Muovi(QWidget* w, QPoint p = {3, 3}) {
    QMouseEvent ev(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
  }

  QString Grande() const { return esperto_->PannelloGrande()->toPlainText(); }
  QString Piccolo() const { return esperto_->PannelloPiccolo()->text(); }

  telaio::testing::OrologioGuidato orologio_;  // the help timer's time
  QTemporaryDir dir_;
  std::filesystem::path root_;
  std::unique_ptr<QWidget> window_;
  QLineEdit* campo1_ = nullptr;
  QLineEdit* campo2_ = nullptr;
  ui::Esperto* esperto_ = nullptr;
  std::vector<ui::ModoEsperto> layout_;
  std::string contesto_ = "0";
  int beeps_ = 0;
  plat::ScopedDialogHooks hooks_{plat::DialogHooks{}};
};

TEST_F(EspertoTest, HoverShowsTheKeyAfterTheDelayOnlyForTheLastControl) {
  esperto_->CaricaAiuti();
  esperto_->EspertoModo(ui::ModoEsperto::Grande);
  esperto_->RicercaEsperto(0);
  EXPECT_EQ(Grande(), "Niente selezionato.");
  EXPECT_EQ(esperto_->TempoEsperto(), 40);
  Muovi(campo1_);
  Muovi(campo2_);  // another control within the delay restarts it
  EXPECT_EQ(Grande(), "Niente selezionato.");
  EXPECT_EQ(esperto_->ChiaveInAttesa(), "Taglia");
  orologio_.Avanza(15);
  Muovi(campo2_);  // the same key again does not restart the delay (40 ms)
  EXPECT_EQ(esperto_->Timer()->Restante(), 25);
  orologio_.Avanza(24);
  EXPECT_EQ(Grande(), "Niente selezionato.");
  orologio_.Avanza(1);
  EXPECT_EQ(esperto_->ChiaveEsperto(), "Taglia");
  EXPECT_EQ(Grande(), "La taglia.");
  EXPECT_EQ(esperto_->Led()->Colore(), ui::kGrigioChiaro);  // no letter: light grey
  EXPECT_FALSE(esperto_->Timer()->Enabled());

  Muovi(campo1_);
  orologio_.Avanza(40);
  EXPECT_EQ(esperto_->Led()->Colore(), 65280);
  EXPECT_EQ(Grande(), "Il tipo del capo.\nSeconda riga.");
  EXPECT_EQ(beeps_, 0);
}

TEST_F(EspertoTest, OffCancelsThePendingKey) {
  esperto_->CaricaAiuti();
  esperto_->EspertoModo(ui::ModoEsperto::Grande);
  Muovi(campo1_);
  esperto_->Esperto123Off();
  EXPECT_FALSE(esperto_->Timer()->Enabled());  // the delay will not show the key
  EXPECT_TRUE(esperto_->ChiaveInAttesa().empty());
  EXPECT_EQ(esperto_->ChiaveEsperto(), "0");
  Muovi(campo1_);
  Muovi(esperto_->Pulsante(1));  // the mode buttons cancel too
  EXPECT_TRUE(esperto_->ChiaveInAttesa().empty());

  // A control inside a container that cancels keeps its own key: the container does
  // not also see the pointer movement (a label leaves its moves to its parent).
  auto* contenitore = new QWidget(window_.get());
  contenitore->setGeometry(0, 100, 300, 100);
  auto* etichetta = new QLabel("Costina", contenitore);
  etichetta->setGeometry(10, 10, 100, 20);
  esperto_->AssegnaOff(contenitore);
  esperto_->AssegnaChiave(etichetta, "Taglia");
  contenitore->show();
  Muovi(etichetta);
  EXPECT_EQ(esperto_->ChiaveInAttesa(), "Taglia");
  orologio_.Avanza(40);
  EXPECT_EQ(esperto_->ChiaveEsperto(), "Taglia");
  Muovi(contenitore, {200, 50});
  EXPECT_TRUE(esperto_->ChiaveInAttesa().empty());
}

TEST_F(EspertoTest, ErrorShowsAtOnceWithBeepAndHoldsForTheErrorTime) {
  esperto_->CaricaAiuti();
  esperto_->EspertoModo(ui::ModoEsperto::Grande);
  esperto_->Esperto123Errore("Errore_Parametro1_Sx");
  EXPECT_EQ(Grande(), "Un parametro sinistro blocca.");
  EXPECT_EQ(esperto_->Led()->Colore(), ui::kRosso);
  EXPECT_EQ(beeps_, 1);
  EXPECT_TRUE(esperto_->ErroreInMostra());
  // Hover keys are only remembered while the error is on show (600 ms): past the hover
  // delay (40 ms) the text is still the error's.
  Muovi(campo1_);
  orologio_.Avanza(400);
  EXPECT_EQ(Grande(), "Un parametro sinistro blocca.");
  EXPECT_EQ(esperto_->ChiaveInAttesa(), "Tipo");
  // A second error restarts the error time: 300 ms later the first one's time is over,
  // the second's is not; it ends 600 ms after the second error.
  esperto_->Esperto123Errore("Errore_Parametro1_Sx");
  EXPECT_EQ(beeps_, 2);
  orologio_.Avanza(300);
  EXPECT_TRUE(esperto_->ErroreInMostra());
  orologio_.Avanza(299);
  EXPECT_TRUE(esperto_->ErroreInMostra());
  orologio_.Avanza(1);
  EXPECT_FALSE(esperto_->ErroreInMostra());
  EXPECT_FALSE(esperto_->Timer()->Enabled());
  // After the error time the text stays until another key is shown.
  orologio_.Avanza(1000);
  EXPECT_EQ(Grande(), "Un parametro sinistro blocca.");
  Muovi(campo2_);
  orologio_.Avanza(40);
  EXPECT_EQ(Grande(), "La taglia.");
}

TEST_F(EspertoTest, OnlyRedEntriesBeepAndCancelShowsErroreCancellato) {
  esperto_->CaricaAiuti();
  esperto_->EspertoModo(ui::ModoEsperto::Grande);
  esperto_->Esperto123Errore("Errore_Giallo");
  EXPECT_EQ(beeps_, 0);
  esperto_->Esperto123CancellaErrore();
  EXPECT_EQ(esperto_->ChiaveEsperto(), "Errore_Cancellato");
  EXPECT_EQ(Grande(), "Nessun errore.");
  EXPECT_FALSE(esperto_->Timer()->Enabled());
  // Cancelling with no error on show changes nothing.
  esperto_->Esperto123Immediato("Tipo");
  esperto_->Esperto123CancellaErrore();
  EXPECT_EQ(esperto_->ChiaveEsperto(), "Tipo");
}

TEST_F(EspertoTest, ModeThreeShowsNothingButTheLampAndErrorsInTheSmallPane) {
  esperto_->CaricaAiuti();
  esperto_->EspertoModo(ui::ModoEsperto::Nessuno);
  EXPECT_FALSE(esperto_->PannelloGrande()->isVisible());
  EXPECT_FALSE(esperto_->PannelloPiccolo()->isVisible());
  Muovi(campo1_);
  orologio_.Avanza(40);
  EXPECT_EQ(esperto_->Led()->Colore(), 65280);
  EXPECT_FALSE(esperto_->PannelloGrande()->isVisible());
  EXPECT_FALSE(esperto_->PannelloPiccolo()->isVisible());
  esperto_->Esperto123Errore("Errore_Parametro1_Sx");
  EXPECT_TRUE(esperto_->PannelloPiccolo()->isVisible());
  EXPECT_FALSE(esperto_->PannelloGrande()->isVisible());
  EXPECT_EQ(Piccolo(), "Parametro sinistro");
  esperto_->Esperto123CancellaErrore();
  EXPECT_FALSE(esperto_->PannelloPiccolo()->isVisible());
}

TEST_F(EspertoTest, ModeButtonsSetPanesAndLayoutAndShiftReloads) {
  esperto_->CaricaAiuti();
  QTest::mouseClick(esperto_->Pulsante(2), Qt::LeftButton);
  EXPECT_EQ(esperto_->Modo(), ui::ModoEsperto::Piccolo);
  EXPECT_FALSE(esperto_->PannelloGrande()->isVisible());
  EXPECT_TRUE(esperto_->PannelloPiccolo()->isVisible());
  EXPECT_EQ(Piccolo(), "Stato zero");
  ASSERT_FALSE(layout_.empty());
  EXPECT_EQ(layout_.back(), ui::ModoEsperto::Piccolo);

  Scrivi("[TEMPORIZZAZIONI]\r\nTempo_Esperto=40\r\nTempo_Errore=600\r\n|0\r\nNuovo zero\r\n");
  QTest::mouseClick(esperto_->Pulsante(1), Qt::LeftButton);  // a plain click does not reload
  EXPECT_EQ(esperto_->NumeroAiuti(), 8);
  EXPECT_EQ(Grande(), "Niente selezionato.");
  QTest::mouseClick(esperto_->Pulsante(1), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(esperto_->NumeroAiuti(), 1);
  EXPECT_EQ(esperto_->Modo(), ui::ModoEsperto::Grande);
  EXPECT_EQ(Grande(), "Nuovo zero");  // an empty long text shows the short one
}

TEST_F(EspertoTest, MissingFileAndMissingKeys) {
  std::filesystem::remove(root_ / "brisola" / "supporto" / "TRAMEO.123");
  esperto_->EspertoModo(ui::ModoEsperto::Grande);
  esperto_->CaricaAiuti();
  EXPECT_EQ(esperto_->Modo(), ui::ModoEsperto::Piccolo);
  EXPECT_EQ(esperto_->TempoEsperto(), 500);
  EXPECT_EQ(esperto_->TempoErrore(), 10000);
  esperto_->Esperto123Errore("Errore_Parametro1_Sx");
  EXPECT_EQ(Piccolo(), "Aiuto non disponibile.");
  EXPECT_EQ(Grande(), "Aiuto non disponibile.");
  EXPECT_EQ(beeps_, 0);

  Scrivi(kFile);
  esperto_->CaricaAiuti();
  esperto_->Esperto123Errore("Errore_Inesistente");
  EXPECT_EQ(Piccolo(),
            "ATTENZIONE: <Errore_Inesistente> mancante. Consultare l'assistenza tecnica.");
  EXPECT_EQ(esperto_->Led()->Colore(), ui::kGrigioChiaro);
  EXPECT_EQ(beeps_, 0);
}

TEST_F(EspertoTest, PanesGiveTheContextKeyUnlessTheLampIsRed) {
  esperto_->CaricaAiuti();
  esperto_->EspertoModo(ui::ModoEsperto::Grande);
  esperto_->Esperto123Immediato("Tipo");
  contesto_ = "1";
  QTest::mouseClick(esperto_->PannelloGrande()->viewport(), Qt::LeftButton);
  EXPECT_EQ(Grande(), "Una funzione selezionata.");
  esperto_->Esperto123Errore("Errore_Parametro1_Sx");
  contesto_ = "0";
  QTest::mouseClick(esperto_->PannelloGrande()->viewport(), Qt::LeftButton);
  EXPECT_EQ(Grande(), "Un parametro sinistro blocca.");
  // Keys typed into the panes change nothing.
  esperto_->PannelloGrande()->setFocus();
  QTest::keyClicks(esperto_->PannelloGrande(), "abc");
  EXPECT_EQ(Grande(), "Un parametro sinistro blocca.");
}

TEST(TimerControllo, ZeroIntervalNeverFiresAndRestartRestartsTheCount) {
  App();
  telaio::testing::OrologioGuidato orologio;
  ui::TimerControllo t(nullptr, "Timer1", 0);
  int n = 0;
  t.onTimer = [&] { ++n; };
  t.Start();
  orologio.Avanza(1000);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(t.Restante(), -1);
  t.SetInterval(20);  // on a running timer: the count starts now
  orologio.Avanza(19);
  EXPECT_EQ(n, 0);
  orologio.Avanza(1);
  EXPECT_EQ(n, 1);
  orologio.Avanza(40);  // every interval while it runs
  EXPECT_EQ(n, 3);
  orologio.Avanza(10);
  t.Start();  // already running: the count goes on
  orologio.Avanza(10);
  EXPECT_EQ(n, 4);
  orologio.Avanza(10);
  t.Stop();
  t.Start();  // stopped and started: the count starts again
  orologio.Avanza(19);
  EXPECT_EQ(n, 4);
  orologio.Avanza(1);
  EXPECT_EQ(n, 5);
  t.SetInterval(30);  // a new interval restarts the count
  orologio.Avanza(29);
  EXPECT_EQ(n, 5);
  orologio.Avanza(1);
  EXPECT_EQ(n, 6);
  t.Stop();
  orologio.Avanza(1000);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(t.Restante(), -1);
}

// A timer stopped by its own handler runs it once; one that outlives the driven clock it
// was made with never runs it again.
TEST(TimerControllo, HandlerThatStopsItsTimerAndTimerOutlivingTheClock) {
  App();
  int n = 0;
  std::unique_ptr<ui::TimerControllo> t;
  {
    telaio::testing::OrologioGuidato orologio;
    t = std::make_unique<ui::TimerControllo>(nullptr, "Timer2", 100);
    t->onTimer = [&] {
      ++n;
      t->Stop();
    };
    t->Start();
    orologio.Avanza(1000);
    EXPECT_EQ(n, 1);
    t->Start();
  }
  EXPECT_EQ(t->Restante(), -1);
  t.reset();
  EXPECT_EQ(n, 1);
}

// On Qt's own clock, in the programs: the timer goes off while the event loop runs, and a
// stopped one no more (a later timer's tick comes first).
TEST(TimerControllo, QtsClockFiresWhileTheEventsRun) {
  App();
  ui::TimerControllo t(nullptr, "Timer1", 20);
  int n = 0;
  t.onTimer = [&] { ++n; };
  t.Start();
  EXPECT_GE(t.Restante(), 0);
  EXPECT_TRUE(telaio::testing::Attendi([&] { return n >= 2; }));
  t.Stop();
  EXPECT_EQ(t.Restante(), -1);
  const int m = n;
  bool dopo = false;
  QTimer::singleShot(60, [&] { dopo = true; });
  EXPECT_TRUE(telaio::testing::Attendi([&] { return dopo; }));
  EXPECT_EQ(n, m);
}

}  // namespace
