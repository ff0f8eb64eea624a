// The main window driven with the mouse and the keyboard: row clicks and holds, the
// command list, deletion, header fields and spinners, help keys, save, exit, screenshot.
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ambiente.h"
#include "telaio/testing/montaggio.h"
#include "engine/salva.h"
#include "engine/simulazione.h"
#include "engine/testata.h"
#include "platform/text.h"
#include "griglia.h"
#include "model/riga.h"
#include "platform/qt/picture.h"
#include "ui/campo.h"
#include "ui/esperto.h"
#include "ui/lampada.h"
#include "ui/timer.h"

namespace editor::test {
namespace {

using editor::RigaEtichetta;

// Pixel position of a character column inside a row label.
QPoint Colonna(int col) { return QPoint(col * 7 + 3, 8); }

class Finestra : public Ambiente {
 protected:
  RigaEtichetta* Riga(int i) { return W().Griglia()->Riga(i); }
  std::string Testo(int row) { return W().Pannello().Righe.Riga(row).Testo(); }
  void Premi(int i, int col, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(Riga(i), b, {}, Colonna(col)); }
  void Rilascia(int i, int col, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(Riga(i), b, {}, Colonna(col));
  }
  void Clic(int i, int col, Qt::MouseButton b = Qt::LeftButton) {
    Premi(i, col, b);
    Rilascia(i, col, b);
  }
  void Muovi(QWidget* w, QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent ev(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
  }
  ui::CampoTesto* Campo(const char* n) { return Trova<ui::CampoTesto>(n); }
};

// Waits for the modal result window, lets `f` look at it, then presses "Chiudi" (unless
// `chiudi` is false: then `f` closes it).
void AlRisultato(std::function<void(QDialog*)> f, bool* visto, bool chiudi = true) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, f, visto, chiudi] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || d->objectName() != "frmPopUpCompilazione") return;
    t->stop();
    t->deleteLater();
    *visto = true;
    f(d);
    if (chiudi) QTest::mouseClick(d->findChild<QPushButton*>("cmdChiudi"), Qt::LeftButton);
  });
  t->start();
}

TEST_F(Finestra, RowClicksStepTheFieldsRerunAndRedraw) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  const int refresh0 = W().Panno()->surface().RefreshCount();
  Clic(1, 18);  // the first press only selects
  EXPECT_EQ(W().Pannello().Righe.LineaSelezionata, 1);
  EXPECT_TRUE(Riga(1)->Selezionata());
  EXPECT_EQ(Testo(1).substr(17, 4), "3   ");
  EXPECT_FALSE(W().PannelloModificato());

  Clic(1, 18);
  EXPECT_EQ(Testo(1).substr(17, 4), "4   ");
  EXPECT_EQ(Testo(1).substr(30, 4), "  40");  // ten repeats of four courses
  EXPECT_EQ(Riga(1)->Testo(), Testo(1));      // the grid shows it
  EXPECT_TRUE(W().PannelloModificato());
  EXPECT_GT(W().Panno()->surface().RefreshCount(), refresh0);
  Clic(1, 18, Qt::RightButton);
  EXPECT_EQ(Testo(1).substr(17, 4), "3   ");

  // Zone word, flag and cycle mark of the decrease row; its parameter.
  Clic(2, 56);
  Clic(2, 56);
  EXPECT_EQ(Testo(2).substr(55, 6), "G.Man.");
  Clic(2, 62, Qt::RightButton);
  EXPECT_EQ(Testo(2)[62], '.');
  const std::string p1 = Testo(2).substr(13, 2);
  Clic(2, 14);
  EXPECT_NE(Testo(2).substr(13, 2), p1);
  Clic(2, 28);
  EXPECT_EQ(Testo(2)[28], 'C');
  EXPECT_EQ(Testo(2)[22], '-');
  EXPECT_EQ(Riga(2)->ColoreTesto(), 0x00FF00);
  // A press on a gap between fields steps nothing.
  const std::string prima = Testo(2);
  Clic(2, 15);
  EXPECT_EQ(Testo(2).substr(0, 28), prima.substr(0, 28));
}

TEST_F(Finestra, HoldingTheButtonRepeatsFiveStepsPerTick) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  Clic(3, 18);  // select the last plain row (Intervallo 2)
  auto intervallo = [&] { return std::stoi(Testo(3).substr(17, 4)); };
  Premi(3, 18);
  orologio_.Avanza(499);
  EXPECT_EQ(intervallo(), 2);  // nothing before 500 ms
  orologio_.Avanza(1);
  EXPECT_EQ(intervallo(), 7);
  orologio_.Avanza(99);
  EXPECT_EQ(intervallo(), 7);
  orologio_.Avanza(1);  // then five more every 100 ms
  const int dopo = intervallo();
  EXPECT_EQ(dopo, 12);
  Rilascia(3, 18);
  EXPECT_EQ(intervallo(), dopo);  // the release adds no step
  orologio_.Avanza(1000);
  EXPECT_EQ(intervallo(), dopo);
  EXPECT_FALSE(W().TimerRiga()->Enabled());

  // Dragging out of the row band disarms the press: no step at the release.
  Premi(3, 18);
  Muovi(Riga(3), QPoint(18 * 7 + 3, -4), Qt::LeftButton);
  QTest::mouseRelease(Riga(3), Qt::LeftButton, {}, QPoint(18 * 7 + 3, -4));
  EXPECT_EQ(intervallo(), dopo);

  // A double click on an unselected row selects it and steps once.
  Clic(1, 18);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(Colonna(18)), Riga(1)->mapToGlobal(QPointF(Colonna(18))),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Riga(1), &dbl);
  Rilascia(1, 18);
  EXPECT_EQ(Testo(1).substr(17, 4), "4   ");
}

TEST_F(Finestra, InsertingFromTheCommandList) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  auto* lista = Trova<QListWidget>("ListaComandi");
  // The menu without a chosen function beeps.
  W().InserisciRiga_Click();
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 4);

  // A left press on the empty line appends the chosen function.
  lista->setCurrentRow(0);
  Premi(4, 3);
  Rilascia(4, 3);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 5);
  EXPECT_EQ(Testo(4).substr(0, 6), "liscio");
  EXPECT_EQ(lista->currentRow(), -1);
  EXPECT_EQ(W().Pannello().Righe.LineaSelezionata, -1);

  // With a row selected, a double click in the list inserts before it.
  Clic(2, 3);
  const int k = lista->findItems("calato", Qt::MatchExactly).at(0) ? lista->row(lista->findItems("calato", Qt::MatchExactly).at(0)) : -1;
  ASSERT_GE(k, 0);
  lista->setCurrentRow(k);
  const QPoint centro = lista->visualItemRect(lista->item(k)).center();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 6);
  EXPECT_EQ(Testo(2).substr(0, 6), "calato");
  EXPECT_EQ(W().Pannello().Righe.LineaSelezionata, 3);  // the cursor follows its row
  // Only the left button's double click inserts.
  lista->setCurrentRow(k);
  QTest::mouseDClick(lista->viewport(), Qt::RightButton, {}, centro);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 6);

  // Never before row 0.
  Clic(0, 3);
  lista->setCurrentRow(0);
  const int b = beeps_;
  W().InserisciRiga_Click();
  EXPECT_EQ(beeps_, b + 1);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 6);
}

TEST_F(Finestra, DeletingUnderItsProtections) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  W().EliminaRiga_Click();  // nothing selected
  EXPECT_EQ(beeps_, 1);
  Clic(0, 3);
  W().EliminaRiga_Click();  // row 0
  EXPECT_EQ(beeps_, 2);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 4);

  // The cycle mark changes other rows; the deletion still takes the selected row.
  Clic(2, 3);
  Clic(2, 28);
  const std::string ultima = Testo(3);
  W().EliminaRiga_Click();
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 3);
  EXPECT_EQ(Testo(2).substr(0, 20), ultima.substr(0, 20));
  EXPECT_EQ(W().Pannello().Righe.LineaSelezionata, 2);  // the row that moved up
  W().EliminaRiga_Click();
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 2);
  EXPECT_EQ(W().Pannello().Righe.LineaSelezionata, -1);
  EXPECT_TRUE(Riga(2)->Testo().empty());
}

TEST_F(Finestra, LeftSideSectionGuardsItsDefinition) {
  Testata t;
  t.predisposizione = "2";
  t.costinaSx = "80";
  t.scolloSx = "1";
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10"),
                              LineaDefinizione("LATO SINISTRO"), LineaRiga("calato       1s", "4", "5")}));
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\P1/320/1/30/0"), editor::EsitoAvvio::Pronto);
  EXPECT_FALSE(Campo("CostinaSx")->isHidden());
  Clic(2, 3);
  W().EliminaRiga_Click();
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 4);
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Parametro1_Sx");
  EXPECT_EQ(W().Esperto().Led()->Colore(), 255);
  EXPECT_EQ(beeps_, 1);

  // The one-column settings are refused while the left-side section exists.
  Campo("Predisposizione")->setFocus();
  QTest::keyClick(Campo("Predisposizione"), Qt::Key_1);
  EXPECT_EQ(Campo("Predisposizione")->text(), "2");
  EXPECT_EQ(W().Pannello().Testata.ValorePredisposizione, 2);
  EXPECT_FALSE(Campo("CostinaSx")->isHidden());
}

TEST_F(Finestra, PredisposizioneTwoShowsAndNeverHides) {
  // A two-column panel on a machine whose widths and necklines are both symmetric: the
  // reader shows the left column, and typing 2 again keeps it.
  Testata t;
  t.predisposizione = "2";
  t.costinaSx = "80";
  t.scolloSx = "1";
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")}));
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\P1/320/1/30/3"), editor::EsitoAvvio::Pronto);
  ui::CampoTesto* pred = Campo("Predisposizione");
  pred->setFocus();
  QTest::keyClick(pred, Qt::Key_2);
  EXPECT_EQ(pred->text(), "2");
  for (const char* n : {"CostinaSx", "ScolloSx"}) EXPECT_FALSE(Campo(n)->isHidden()) << n;
  for (const char* n : {"CDx", "CSx", "SDx", "SSx"}) EXPECT_FALSE(Trova<QLabel>(n)->isHidden()) << n;
}

TEST_F(Finestra, PredisposizioneLooksOnlyAtDefinitionsOfTheLeftSide) {
  ScriviPannello(Sorgente(Testata{}, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10"),
                                      LineaRiga("pet_sinistro", "1", "1")}));
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\P1/320/1/30/1"), editor::EsitoAvvio::Pronto);
  ui::CampoTesto* pred = Campo("Predisposizione");
  pred->setFocus();
  QTest::keyClick(pred, Qt::Key_2);
  EXPECT_EQ(pred->text(), "2");
  EXPECT_EQ(W().Pannello().Testata.ValorePredisposizione, 2);
  EXPECT_FALSE(Campo("CostinaSx")->isHidden());  // widths: bit 2 clear
  EXPECT_TRUE(Campo("ScolloSx")->isHidden());    // necklines: bit 1 set
  // A comb row whose name holds "sin" does not block the one-column setting.
  QTest::keyClick(pred, Qt::Key_3);
  EXPECT_EQ(pred->text(), "3");
  EXPECT_EQ(W().Pannello().Testata.ValorePredisposizione, 3);
  EXPECT_TRUE(Campo("CostinaSx")->isHidden());
  // Other keys beep; Enter, Tab and modifiers do not; Enter moves to the notes.
  const int b = beeps_;
  QTest::keyClick(pred, Qt::Key_A);
  QTest::keyClick(pred, Qt::Key_1, Qt::KeypadModifier);
  EXPECT_EQ(beeps_, b + 2);
  QTest::keyClick(pred, Qt::Key_Shift);
  QTest::keyClick(pred, Qt::Key_Return);
  EXPECT_EQ(beeps_, b + 2);
  EXPECT_TRUE(Campo("Note1")->hasFocus());
  // Emptied and left, it takes back the last accepted value.
  pred->setFocus();
  QTest::keyClick(pred, Qt::Key_Backspace);
  EXPECT_EQ(pred->text(), "");
  Campo("Tipo")->setFocus();
  EXPECT_EQ(pred->text(), "3");
}

TEST_F(Finestra, HeaderFieldKeyFiltersAndDefaults) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  ui::CampoTesto* tipo = Campo("Tipo");
  tipo->setFocus();
  tipo->selectAll();
  QTest::keyClicks(tipo, "A B");
  EXPECT_EQ(tipo->text(), "A-B");
  EXPECT_TRUE(W().PannelloModificato());
  QTest::keyClick(tipo, Qt::Key_Return);
  EXPECT_TRUE(Campo("Taglia")->hasFocus());

  ui::CampoTesto* aghi = Campo("AghiCm");
  aghi->setFocus();
  aghi->clear();
  const int b = beeps_;
  QTest::keyClicks(aghi, ",1,5,.x-");
  EXPECT_EQ(aghi->text(), "1,5");
  EXPECT_EQ(beeps_, b + 5);
  // A numeric field refuses a paste whole, with the beep of a refused key: digits picked
  // out of a text are no number anybody typed.
  aghi->clear();
  QTest::keyClicks(aghi, "2,7");
  for (const char* incollato : {"2a,7", "45"}) {
    QApplication::clipboard()->setText(incollato);
    const int prima = beeps_;
    QTest::keySequence(aghi, QKeySequence::Paste);
    EXPECT_EQ(aghi->text(), "2,7") << incollato;
    EXPECT_EQ(beeps_, prima + 1) << incollato;
  }

  ui::CampoTesto* costina = Campo("CostinaDx");
  costina->setFocus();
  costina->selectAll();
  QTest::keyClicks(costina, "60");
  QApplication::clipboard()->setText("VELMISA v4.4");
  QTest::keyClick(costina, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(costina, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(costina->text(), "60");
  EXPECT_EQ(W().Simulazione().R.CarroEsternoDx[0], 60);
  // A text field takes it, through its filter.
  ui::CampoTesto* densita = Campo("Densita");
  densita->setFocus();
  densita->selectAll();
  QTest::keyClick(densita, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(densita->text(), "VELMISA-");
  costina->setFocus();
  costina->clear();
  QTest::keyClicks(costina, "9x");
  EXPECT_EQ(costina->text(), "9");
  EXPECT_EQ(W().Simulazione().R.CarroEsternoDx[0], 9);  // every key release reruns
  costina->clear();
  Campo("Tipo")->setFocus();
  EXPECT_EQ(costina->text(), "100");
  EXPECT_EQ(W().Simulazione().R.CarroEsternoDx[0], 100);

  // Enter skips the hidden left column.
  costina->setFocus();
  QTest::keyClick(costina, Qt::Key_Return);
  EXPECT_TRUE(Campo("ScolloDx")->hasFocus());

  // Read-only fields take no key.
  ui::CampoTesto* frontura = Campo("Frontura");
  frontura->setFocus();
  QTest::keyClicks(frontura, "12");
  EXPECT_EQ(frontura->text(), "320");

  // Tooltips in centimetres.
  Muovi(costina, QPoint(3, 3));
  EXPECT_EQ(costina->toolTip(), "37,04 cm");  // 100 needles at 2,7 a centimetre

  // The editable comb clearance turns red when it differs from the machine's.
  ui::CampoTesto* ing = Campo("IngombroPettini");
  EXPECT_FALSE(ing->isReadOnly());
  ing->setFocus();
  ing->clear();
  QTest::keyClicks(ing, "35");
  EXPECT_EQ(ing->palette().color(QPalette::Text), QColor(255, 0, 0));
  ing->clear();
  Campo("Tipo")->setFocus();
  EXPECT_EQ(ing->text(), "30");
  EXPECT_EQ(ing->palette().color(QPalette::Text), QColor(0, 0, 0));
}

// Each header field carries its caption's text as its accessible name, so that a screen
// reader (and a test) tells the eighteen apart.
TEST_F(Finestra, HeaderFieldsAreNamedByTheirCaptions) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  std::vector<std::string> nomi;
  for (const engine::DatiCampo& d : engine::CampiTestata())
    nomi.push_back(Campo(d.Nome)->accessibleName().toStdString());
  EXPECT_EQ(nomi, (std::vector<std::string>{"Tipo", "Taglia", "Parte", "Frontura", "Ingombro pettini", "Densità",
                                            "Costina Dx", "Costina Sx", "Scollo Dx", "Scollo Sx", "Alt.bordo",
                                            "Aghi-cm", "Ranghi-cm", "Predisp.", "Uscita", "Note 1", "Note 2",
                                            "Note 3"}));
}

TEST_F(Finestra, SpinnersStepWithTheirLimitsAndRepeat) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  auto* label6 = Trova<QLabel>("Label6");
  ui::CampoTesto* costina = Campo("CostinaDx");
  QTest::mouseClick(label6, Qt::LeftButton);
  EXPECT_EQ(costina->text(), "81");
  EXPECT_EQ(W().Simulazione().R.CarroEsternoDx[0], 81);
  QTest::mouseClick(label6, Qt::RightButton);
  EXPECT_EQ(costina->text(), "80");
  costina->setText("999");
  const int b = beeps_;
  QTest::mouseClick(label6, Qt::LeftButton);
  EXPECT_EQ(costina->text(), "999");
  costina->setText("1");
  QTest::mouseClick(label6, Qt::RightButton);
  EXPECT_EQ(costina->text(), "1");
  EXPECT_EQ(beeps_, b + 2);

  // Holding: +5 after 500 ms, then every 100 ms, bounded at 995 without a beep.
  costina->setText("985");
  QTest::mousePress(label6, Qt::LeftButton);
  orologio_.Avanza(499);
  EXPECT_EQ(costina->text(), "985");
  orologio_.Avanza(1);
  EXPECT_EQ(costina->text(), "990");
  orologio_.Avanza(99);
  EXPECT_EQ(costina->text(), "990");
  orologio_.Avanza(1);
  EXPECT_EQ(costina->text(), "995");
  EXPECT_TRUE(W().TimerCampo()->Enabled());
  orologio_.Avanza(100);
  EXPECT_FALSE(W().TimerCampo()->Enabled());  // the hold stops at its bound
  QTest::mouseRelease(label6, Qt::LeftButton);
  EXPECT_EQ(costina->text(), "995");  // the release adds no step after a repeat
  EXPECT_EQ(beeps_, b + 2);

  // The comb clearance caption steps the editable field and marks it.
  auto* label8 = Trova<QLabel>("Label8");
  EXPECT_TRUE(label8->isVisible());
  EXPECT_FALSE(Trova<QLabel>("Label19")->isVisible());
  QTest::mouseClick(label8, Qt::LeftButton);
  EXPECT_EQ(Campo("IngombroPettini")->text(), "31");
  EXPECT_EQ(Campo("IngombroPettini")->palette().color(QPalette::Text), QColor(255, 0, 0));
}

// "Ingombro pettini" holds two characters: held from 90 it climbs to 95 and stops there,
// and the panel is simulated with 95 (it used to go on to 100, which the field cut to "10").
TEST_F(Finestra, HeldCombClearanceStopsWithinItsTwoCharacters) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  ui::CampoTesto* ing = Campo("IngombroPettini");
  ing->setText("90");
  auto* label8 = Trova<QLabel>("Label8");
  QTest::mousePress(label8, Qt::LeftButton);
  orologio_.Avanza(500);
  EXPECT_EQ(ing->text(), "95");
  orologio_.Avanza(100);
  EXPECT_FALSE(W().TimerCampo()->Enabled());  // the hold stops at its bound
  QTest::mouseRelease(label8, Qt::LeftButton);
  EXPECT_EQ(ing->text(), "95");
  EXPECT_EQ(W().Pannello().Testata.IngombroPettini, "95");
  EXPECT_EQ(ing->palette().color(QPalette::Text), QColor(255, 0, 0));  // not the machine's 30
}

// Enter walks the header fields in their ring, from every field through the same handler:
// the editable comb clearance is in it, the hidden left column is not; then with the left
// column shown.
TEST_F(Finestra, EnterMovesThroughTheHeaderRing) {
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\P1/320/1/30/0"), editor::EsitoAvvio::Pronto);  // no symmetric widths or necklines
  auto giro = [&] {
    std::vector<std::string> visti;
    Campo("Tipo")->setFocus();
    for (int i = 0; i < 20; ++i) {
      QWidget* f = QApplication::focusWidget();
      QTest::keyClick(f, Qt::Key_Return);
      visti.push_back(QApplication::focusWidget()->objectName().toStdString());
      if (visti.back() == "Tipo") break;
    }
    return visti;
  };
  EXPECT_EQ(giro(), (std::vector<std::string>{"Taglia", "Parte", "IngombroPettini", "Densita", "CostinaDx", "ScolloDx",
                                              "AltezzaBordo", "AghiCm", "RanghiCm", "Predisposizione", "Note1",
                                              "Note2", "Note3", "Tipo"}));
  EXPECT_EQ(beeps_, 0);
  ui::CampoTesto* pred = Campo("Predisposizione");
  pred->setFocus();
  QTest::keyClick(pred, Qt::Key_2);
  EXPECT_EQ(giro(), (std::vector<std::string>{"Taglia", "Parte", "IngombroPettini", "Densita", "CostinaDx",
                                              "CostinaSx", "ScolloDx", "ScolloSx", "AltezzaBordo", "AghiCm",
                                              "RanghiCm", "Predisposizione", "Note1", "Note2", "Note3", "Tipo"}));
}

TEST_F(Finestra, RowHelpKeysAndPointerReadout) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  ui::Esperto& e = W().Esperto();
  Muovi(Riga(1), Colonna(2));
  orologio_.Avanza(59);
  EXPECT_EQ(e.ChiaveEsperto(), "0");
  orologio_.Avanza(1);  // the help file's delay
  EXPECT_EQ(e.ChiaveEsperto(), "Funzione:LISCIO");
  EXPECT_EQ(e.PannelloGrande()->toPlainText(), "Ranghi lisci.");
  Muovi(Riga(1), Colonna(18));
  EXPECT_EQ(e.ChiaveInAttesa(), "Intervallo");
  Muovi(Riga(1), Colonna(32));
  EXPECT_EQ(Riga(1)->toolTip(), "10,00 cm  32,00 cm  0,40 cm");
  Muovi(Riga(1), Colonna(15));  // the "," between fields: the pending key is dropped
  EXPECT_EQ(e.ChiaveInAttesa(), "");
  Muovi(Riga(7), Colonna(3));
  orologio_.Avanza(60);
  EXPECT_EQ(e.ChiaveEsperto(), "Lista_Pannello");

  // The drawing's readout: needles and courses from the bed centre and the first course.
  const double s = W().Simulazione().R.ScalaDisegno;
  ASSERT_GT(s, 0);
  Muovi(W().Panno(), QPoint(160 + static_cast<int>(std::lround(40 * s)), 381));
  EXPECT_TRUE(Trova<QLabel>("lblAghi")->text().startsWith("  40  16,00 cm")) << Trova<QLabel>("lblAghi")->text().toStdString();
  EXPECT_TRUE(Trova<QLabel>("lblRanghi")->text().startsWith("   0  ")) << Trova<QLabel>("lblRanghi")->text().toStdString();

  // Help mode buttons resize the grid.
  QTest::mouseClick(e.Pulsante(2), Qt::LeftButton);
  EXPECT_EQ(W().Griglia()->height(), 4395 / 15);
  QTest::mouseClick(e.Pulsante(1), Qt::LeftButton);
  EXPECT_EQ(W().Griglia()->height(), 2925 / 15);
}

TEST_F(Finestra, EveryControlPassesItsHelpKey) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  ui::Esperto& e = W().Esperto();
  struct Caso {
    const char* controllo;
    QPoint punto;
    const char* chiave;  // "Prima": the control passes nothing, the pending key stays
  };
  const Caso casi[] = {
      {"Tipo", {2, 2}, "Tipo"},
      {"Frontura", {2, 2}, "Frontura"},
      {"CostinaDx", {2, 2}, "Costina_DX"},
      {"IngombroPettini", {2, 2}, "Ingombro_Pettini"},
      {"Note2", {2, 2}, "Note"},
      {"Label6", {2, 2}, "CostinaDx_Label"},
      {"Label7", {2, 2}, "ScolloDx_Label"},
      {"Label8", {2, 2}, "IngombroPettini_Label"},
      {"lblRanghi", {2, 2}, "Ranghi_Disegno"},
      {"lblAghi", {2, 2}, "Aghi_Disegno"},
      {"ValoriFinali", {2, 2}, "Visualizza_Dati_Finali"},
      {"Label18", {2, 2}, "Visualizza_Dati_Finali"},
      {"Colore_3", {2, 2}, "Cambio_Colore"},
      {"Reset", {2, 2}, "Ripristina_Colori"},
      {"Image1", {2, 2}, "Azienda_Produttrice"},
      {"Label9", {2, 2}, "Azienda_Produttrice"},
      {"Picture1", {2, 2}, "Disegno_Maglia"},
      {"Label1", {2, 2}, "Prima"},
      {"Label16", {2, 2}, "Prima"},
      {"Picture2", {300, 470}, "Prima"},  // the container of the swatches passes nothing
      {"Frame1", {340, 150}, ""},
      {"client", {2, 520}, ""},
  };
  for (const Caso& c : casi) {
    QWidget* w = W().findChild<QWidget*>(c.controllo);
    ASSERT_NE(w, nullptr) << c.controllo;
    e.Esperto123("Prima");
    Muovi(w, c.punto);
    EXPECT_EQ(e.ChiaveInAttesa(), c.chiave) << c.controllo;
  }
  // The key of a caption survives the delay and is shown.
  Muovi(Trova<QWidget>("Reset"), {3, 3});
  orologio_.Avanza(60);
  EXPECT_EQ(e.ChiaveEsperto(), "Ripristina_Colori");
}

TEST_F(Finestra, SwatchesAndFinalValues) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  const plat::Surface& s = W().Panno()->surface();
  auto* colore0 = Trova<QLabel>("Colore_0");
  QTest::mouseClick(colore0, Qt::LeftButton);
  EXPECT_EQ(colore0->palette().color(QPalette::Window), QColor(255, 0, 0));
  bool rosso = false;
  for (const plat::Primitive& p : s.Primitives()) rosso |= p.kind == plat::PrimKind::Line && p.color == 255;
  EXPECT_TRUE(rosso);
  EXPECT_FALSE(W().PannelloModificato());  // a colour is no change of the panel
  QTest::mouseClick(Trova<QPushButton>("Reset"), Qt::LeftButton);
  EXPECT_EQ(colore0->palette().color(QPalette::Window), QColor(255, 0, 255));

  EXPECT_NE(s.FindText("Lung.maglia:"), nullptr);
  QTest::mouseClick(Trova<QCheckBox>("ValoriFinali"), Qt::LeftButton);
  EXPECT_EQ(s.FindText("Lung.maglia:"), nullptr);
  EXPECT_TRUE(W().PannelloModificato());
}

TEST_F(Finestra, SaveWritesTheCompiledPanelAndShowsTheResult) {
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=1\r\n");
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  Clic(1, 18);
  Clic(1, 18);
  ASSERT_TRUE(W().PannelloModificato());
  bool visto = false;
  QString stato;
  long led = -1;
  AlRisultato(
      [&](QDialog* d) {
        stato = d->findChild<QLabel*>("lblStatus")->text();
        led = d->findChild<ui::Lampada*>("LedCompilazione")->Colore();
        d->findChild<QCheckBox*>("chkTips")->setChecked(true);
      },
      &visto);
  W().Salva_Click();
  EXPECT_TRUE(visto);
  const engine::EsitoSalvataggio& e = W().UltimoSalvataggio();
  EXPECT_TRUE(e.Scritto);
  EXPECT_EQ(stato.toStdString(), plat::Cp1252ToUtf8(e.Finestra.Stato));
  EXPECT_EQ(led, e.Finestra.ColoreLed);
  EXPECT_FALSE(W().PannelloModificato());
  const std::string file = LeggiFileHost("M/ARCH/P1.KN3");
  const std::size_t marker = file.find("SORGENTE.KN3");
  ASSERT_NE(marker, std::string::npos);
  EXPECT_GT(marker, 0u);                               // compiled header and code before it
  EXPECT_NE(file.find('\x1A'), std::string::npos);
  EXPECT_NE(file.find("liscio         , 4   , 10"), std::string::npos);  // the edit is saved
  EXPECT_NE(LeggiFileHost("M/Ordimo.sav").find("TrameoSalva=0"), std::string::npos);

  // Errors only from now on: a clean save shows the balloon key instead of the window.
  visto = false;
  W().Salva_Click();
  EXPECT_EQ(W().UltimoSalvataggio().RisultatoCompilazione, 0);
  EXPECT_FALSE(visto);
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Salvataggio_Completato");
}

TEST_F(Finestra, AFailedSaveKeepsThePanelModifiedAndTheWindowOpen) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  Clic(1, 18);
  Clic(1, 18);
  // The panel file can no longer be written: a folder took its name.  (Yes to replacing
  // what stands there now.)
  std::filesystem::remove(Host("M/ARCH/P1.KN3"));
  std::filesystem::create_directory(Host("M/ARCH/P1.KN3"));
  risposta_ = plat::Risposta::Si;
  bool visto = false;
  QString stato;
  long led = -1;
  AlRisultato(
      [&](QDialog* d) {
        stato = d->findChild<QLabel*>("lblStatus")->text();
        led = d->findChild<ui::Lampada*>("LedCompilazione")->Colore();
        const QString dir = telaio::testing::ArtifactsDir();
        EXPECT_TRUE(d->grab().toImage().save(dir + "/trameo_risultato_non_salvato.png"));
      },
      &visto);
  W().Salva_Click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(led, 255);
  EXPECT_FALSE(W().UltimoSalvataggio().Scritto);
  EXPECT_TRUE(stato.startsWith("Il pannello NON"));
  EXPECT_TRUE(W().PannelloModificato());

  // Exit with Yes: the save fails again, the window stays with the edits.
  risposta_ = plat::Risposta::Si;
  visto = false;
  AlRisultato([](QDialog*) {}, &visto);
  W().Esci_Click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(domande_.size(), 3u);
  EXPECT_TRUE(W().isVisible());
  EXPECT_TRUE(W().PannelloModificato());
  EXPECT_EQ(Testo(1).substr(17, 4), "4   ");
  // Closing the window another way asks Yes/No; No closes without saving.
  risposta_ = plat::Risposta::No;
  W().close();
  EXPECT_EQ(domande_.size(), 4u);
  EXPECT_EQ(ultimaDomanda_.titolo, "Trameo");
  EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Domanda);
  EXPECT_FALSE(ultimaDomanda_.annulla) << "closing offers Yes and No only";
  EXPECT_FALSE(W().isVisible());
}

// What the result window showed for a save: status, lamp, listing; grabbed into `png`.
struct Risultato {
  bool visto = false;
  std::string stato, listato;
  long led = -1;
};
Risultato SalvaEGuarda(editor::frmMain& w, const QString& png) {
  Risultato r;
  AlRisultato(
      [&](QDialog* d) {
        r.stato = d->findChild<QLabel*>("lblStatus")->text().toStdString();
        r.led = d->findChild<ui::Lampada*>("LedCompilazione")->Colore();
        r.listato = d->findChild<QPlainTextEdit*>("txtCompilazione")->toPlainText().toStdString();
        EXPECT_TRUE(d->grab().toImage().save(telaio::testing::ArtifactsDir() + "/" + png));
      },
      &r.visto);
  w.Salva_Click();
  return r;
}

// A save refused by a read-only file, a read-only folder or a full disk, each for real:
// the window says which, and the file and the edit are kept.
TEST_F(Finestra, AFailedSaveSaysWhy) {
  using telaio::testing::MontaggioPrivato;
  struct Caso {
    const char* nome;
    std::function<std::optional<MontaggioPrivato>()> prepara;
    const char* motivo;
  };
  const std::filesystem::path archivio = Host("M/ARCH");
  const Caso casi[] = {
      {"sola_lettura_file",
       [&]() -> std::optional<MontaggioPrivato> {
         std::filesystem::permissions(archivio / "P1.KN3", std::filesystem::perms::owner_read);
         return std::nullopt;
       },
       "il file è in sola lettura"},
      {"sola_lettura_cartella", [&] { return std::optional(MontaggioPrivato::SolaLettura(archivio)); },
       "la cartella è in sola lettura"},
      {"disco_pieno",
       [&] {
         const std::string pannello = LeggiFileHost("M/ARCH/P1.KN3");
         auto m = std::optional(MontaggioPrivato::DiscoPiccolo(archivio, 4096));
         ScriviFile("M/ARCH/P1.KN3", pannello);  // the disk's one page
         return m;
       },
       "il disco è pieno"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    SetUp();
    std::optional<MontaggioPrivato> montaggio = k.prepara();
    if (montaggio && !montaggio->Montato()) GTEST_SKIP() << "no private mount here";
    const std::string prima = LeggiFileHost("M/ARCH/P1.KN3");
    ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
    Clic(1, 18);
    Clic(1, 18);
    const Risultato r = SalvaEGuarda(W(), QString("trameo_non_salvato_%1.png").arg(k.nome));
    EXPECT_TRUE(r.visto);
    EXPECT_EQ(r.led, 255);
    EXPECT_EQ(r.stato, std::string("Il pannello NON è stato salvato: ") + k.motivo);
    EXPECT_TRUE(r.listato.starts_with("ERRORE: impossibile scrivere il file C:\\M\\ARCH\\P1.KN3\nMotivo: " +
                                      std::string(k.motivo) + ".\n"))
        << r.listato;
    EXPECT_TRUE(W().PannelloModificato());
    EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), prima);
    TearDown();
    montaggio.reset();
    std::filesystem::permissions(archivio / "P1.KN3", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
}

// The compiled panel is written beside the panel only: a read-only machine folder changes
// nothing.  When the archive has room for the source but not for the compiled panel, the
// window says so and where, not "grave errors".
TEST_F(Finestra, ACompiledPanelThatCanNotBeWrittenIsSaidSo) {
  using telaio::testing::MontaggioPrivato;
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=1\r\n");
  {
    auto macchina = MontaggioPrivato::SolaLettura(Host("M"));
    auto archivio = MontaggioPrivato::Scrivibile(Host("M/ARCH"));
    if (!macchina.Montato() || !archivio.Montato()) GTEST_SKIP() << "no private mount here";
    ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
    Clic(1, 18);
    Clic(1, 18);
    const Risultato r = SalvaEGuarda(W(), "trameo_macchina_sola_lettura.png");
    EXPECT_EQ(r.stato, "Il pannello non contiene errori");
    EXPECT_EQ(r.led, 65280);
    const std::string file = LeggiFileHost("M/ARCH/P1.KN3");
    EXPECT_GT(file.find("SORGENTE.KN3"), file.find('\x1A'));  // compiled
    EXPECT_NE(file.find("liscio         , 4   , 10"), std::string::npos);
    TearDown();
  }

  // One page of disk: the new panel's source fits, its compiled file beside it does not.
  auto disco = MontaggioPrivato::DiscoPiccolo(Host("M/ARCH"), 4096);
  ASSERT_TRUE(disco.Montato());
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\P2/320/1/30/3"), editor::EsitoAvvio::Pronto);
  W().InserisciRiga_Click();
  const Risultato r = SalvaEGuarda(W(), "trameo_compilato_non_scritto.png");
  EXPECT_TRUE(r.visto);
  EXPECT_EQ(r.led, 255);
  EXPECT_EQ(r.stato, "Il pannello compilato NON è stato scritto");
  EXPECT_NE(r.listato.find("\nerrore di scrittura del pannello compilato in C:\\M\\ARCH\\P2.KN3\n"
                           "       motivo: il disco è pieno\n"),
            std::string::npos)
      << r.listato;
  EXPECT_EQ(r.listato.find("alcuni errori gravi"), std::string::npos);
  EXPECT_FALSE(W().PannelloModificato());  // the source is on disk
  const std::string file = LeggiFileHost("M/ARCH/P2.KN3");
  EXPECT_TRUE(file.starts_with("SORGENTE.KN3\r\n")) << file;
  std::vector<std::string> nomi;
  for (const auto& e : std::filesystem::directory_iterator(Host("M/ARCH"))) nomi.push_back(e.path().filename());
  EXPECT_EQ(nomi, std::vector<std::string>{"P2.KN3"});
}

// The virtual machine's memory runs out while the code is made: a grave error, counted in
// the listing's summary, and the status and the lamp agree with it.
TEST_F(Finestra, MemoryExhaustedIsCountedAsAGraveError) {
  ScriviPannello(Sorgente(Testata{}, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("segnacentro", "1", "-6000")}));
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  const Risultato r = SalvaEGuarda(W(), "trameo_memoria_esaurita.png");
  EXPECT_TRUE(r.visto);
  EXPECT_EQ(r.led, 255);
  EXPECT_EQ(r.stato, "Il pannello contiene alcuni errori gravi");
  EXPECT_NE(r.listato.find("memoria telaio virtuale esaurita"), std::string::npos) << r.listato;
  EXPECT_NE(r.listato.find("\n     1 errori gravi\n"), std::string::npos) << r.listato;
}

TEST_F(Finestra, ExitAsksOnlyForAModifiedPanel) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  Clic(1, 18);
  Clic(1, 18);
  risposta_ = plat::Risposta::Annulla;
  W().Esci_Click();
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_EQ(domande_[0], QString::fromUtf8("Il pannello è stato modificato. Si desidera salvare prima di uscire?"));
  EXPECT_EQ(ultimaDomanda_.titolo, "Trameo");
  EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Domanda);
  EXPECT_TRUE(ultimaDomanda_.annulla) << "Esci offers Cancel";
  EXPECT_TRUE(W().isVisible());
  risposta_ = plat::Risposta::No;
  W().Esci_Click();
  EXPECT_EQ(domande_.size(), 2u);  // the close that follows asks nothing more
  EXPECT_FALSE(W().isVisible());
  EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3").find("liscio         , 4 "), std::string::npos);
}

TEST_F(Finestra, UnchangedPanelClosesWithoutQuestionAndAboutBox) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  W().Informazioni_Click();
  ASSERT_EQ(informazioni_.size(), 1u);
  EXPECT_EQ(informazioni_[0].substr(0, 11), "Trameo v0.9");
  W().Esci_Click();
  EXPECT_TRUE(domande_.empty());
  EXPECT_FALSE(W().isVisible());
}

TEST_F(Finestra, DrawingDoubleClickRunsTheSimulatorAndWaits) {
  ScriviFile("M/simulatore", "#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/avvii.txt\"\nsleep 0.4\n");
  std::filesystem::permissions(Host("M/simulatore"), std::filesystem::perms::owner_all);
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\NUOVO/320/1/30/3"), editor::EsitoAvvio::Pronto);
  QTest::mouseDClick(W().Panno(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(std::filesystem::exists(Host("M/avvii.txt")));  // never saved: nothing runs
  W().close();
  w_.reset();

  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  QTest::mouseDClick(W().Panno(), Qt::RightButton, {}, QPoint(100, 100));  // not the left button
  EXPECT_FALSE(std::filesystem::exists(Host("M/avvii.txt")));
  Clic(1, 18);
  Clic(1, 18);  // modified, so the deferred close asks
  risposta_ = plat::Risposta::No;
  bool chiusoDurante = true;
  QTimer::singleShot(150, [&] {
    QTest::mouseDClick(W().Panno(), Qt::LeftButton, {}, QPoint(100, 100));  // ignored
    W().close();                                                                // waits
    chiusoDurante = !W().isVisible();
  });
  QTest::mouseDClick(W().Panno(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(chiusoDurante);
  EXPECT_EQ(LeggiFileHost("M/avvii.txt"), "C:\\M\\ARCH\\P1.KN3\n");
  EXPECT_FALSE(W().isVisible());  // closed once the simulator had ended
  EXPECT_EQ(domande_.size(), 1u);
}

TEST_F(Finestra, GridScrollsAndKeepsTheSelectionHighlight) {
  std::vector<std::string> righe = {LineaDefinizione("PROFILO ESTERNO")};
  for (int i = 1; i < 30; ++i) righe.push_back(LineaRiga("liscio", std::to_string(i), "1"));
  ScriviPannello(Sorgente(Testata{}, righe));
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  QScrollBar* sb = Trova<QScrollBar>("VScroll");
  EXPECT_EQ(sb->maximum(), 19);  // 30 rows, 12 lines in help mode 1
  sb->setValue(19);
  EXPECT_EQ(W().Pannello().Righe.PrimaLineaVisibile, 19);
  EXPECT_EQ(Riga(0)->Testo(), Testo(19));
  EXPECT_EQ(Riga(10)->Testo(), Testo(29));
  EXPECT_TRUE(Riga(11)->Testo().empty());  // the empty line after the last row
  Clic(1, 3);
  EXPECT_EQ(W().Pannello().Righe.LineaSelezionata, 20);
  sb->setValue(0);
  EXPECT_EQ(W().Pannello().Righe.RigaSelezionata, -1);
  for (int i = 0; i < editor::kEtichetteRighe; ++i) EXPECT_FALSE(Riga(i)->Selezionata());
  sb->setValue(15);
  EXPECT_EQ(W().Pannello().Righe.RigaSelezionata, 5);
  EXPECT_TRUE(Riga(5)->Selezionata());
  // Help mode 2 shows 18 lines.
  QTest::mouseClick(W().Esperto().Pulsante(2), Qt::LeftButton);
  EXPECT_EQ(sb->maximum(), 13);
  EXPECT_EQ(W().Pannello().Righe.PrimaLineaVisibile, 13);  // the range cut the first row in view
  EXPECT_EQ(Riga(16)->Testo(), Testo(29));
  EXPECT_TRUE(Riga(17)->Testo().empty());
}

TEST_F(Finestra, ShortPanelInHelpModeTwoLeavesTheLowerLinesEmpty) {
  ScriviFile("M/Ordimo.ini", "[Parametri]\r\nModalitaEsperto=2\r\n");
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  EXPECT_EQ(W().Esperto().Modo(), ui::ModoEsperto::Piccolo);
  EXPECT_EQ(Trova<QScrollBar>("VScroll")->maximum(), 0);
  EXPECT_FALSE(Riga(3)->Testo().empty());
  for (int i = 4; i < editor::kEtichetteRighe; ++i) EXPECT_TRUE(Riga(i)->Testo().empty());
  // Without IngombroPettiniModificabile the comb clearance stays read-only and grey.
  EXPECT_TRUE(Campo("IngombroPettini")->isReadOnly());
  EXPECT_FALSE(Trova<QLabel>("Label8")->isVisible());
  EXPECT_TRUE(Trova<QLabel>("Label19")->isVisible());
  QTest::mouseClick(Trova<QLabel>("Label8"), Qt::LeftButton);
  EXPECT_EQ(Campo("IngombroPettini")->text(), "30");
  // Tab skips the read-only fields and the hidden left column.
  Campo("Parte")->setFocus();
  QTest::keyClick(Campo("Parte"), Qt::Key_Tab);
  EXPECT_TRUE(Campo("Densita")->hasFocus());
  QTest::keyClick(Campo("Densita"), Qt::Key_Tab);
  QTest::keyClick(Campo("CostinaDx"), Qt::Key_Tab);
  EXPECT_TRUE(Campo("ScolloDx")->hasFocus());
}

// The main window as the user sees it: every part in view, the selected row on its dark
// blue band, the lamp of a green help entry and the swatches in their colours.
TEST_F(Finestra, ScreenshotOfTheMainWindow) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  Clic(1, 2);
  Muovi(Campo("Tipo"), {2, 2});
  orologio_.Avanza(60);  // the help delay: the field's text, a green entry
  const QString dir = telaio::testing::ArtifactsDir();
  const auto guarda = [&](const QImage& img, std::initializer_list<const char*> controlli) {
    for (const char* n : controlli) EXPECT_FALSE(telaio::testing::InVista(W(), *Trova<QWidget>(n), img).isEmpty()) << n;
    // The rows' top left corner, clear of their text.
    const QPoint riga1 = telaio::testing::InVista(W(), *Riga(1), img).topLeft() + QPoint(1, 1);
    const QPoint riga2 = telaio::testing::InVista(W(), *Riga(2), img).topLeft() + QPoint(1, 1);
    EXPECT_EQ(img.pixelColor(riga1), QColor(0, 0, 192));
    EXPECT_NE(img.pixelColor(riga2), QColor(0, 0, 192));
    const QRect led = telaio::testing::InVista(W(), *W().Esperto().Led(), img);
    EXPECT_EQ(img.pixelColor(led.center()), QColor(0, 255, 0));
    const QColor colori[8] = {{255, 0, 255}, {0, 255, 255}, {255, 255, 255}, {255, 255, 0},
                              {255, 0, 0},   {0, 255, 0},   {128, 128, 128}, {0, 0, 255}};
    for (int i = 0; i < 8; ++i) {
      const QRect r = telaio::testing::InVista(W(), *Trova<QWidget>(("Colore_" + std::to_string(i)).c_str()), img);
      EXPECT_EQ(img.pixelColor(r.center()), colori[i]) << i;
    }
  };
  const QImage img = W().grab().toImage();
  EXPECT_EQ(img.width(), 785);
  EXPECT_TRUE(img.save(dir + "/trameo_main.png"));
  guarda(img, {"ListaComandi", "Tipo", "Note3", "VScroll", "Picture1", "ValoriFinali", "Reset", "Image1", "Esperto",
               "Esperto1", "Esperto2", "Esperto3"});
  // Help mode 2: the small pane leaves the swatches in view.
  QTest::mouseClick(W().Esperto().Pulsante(2), Qt::LeftButton);
  const QImage modo2 = W().grab().toImage();
  EXPECT_TRUE(modo2.save(dir + "/trameo_main_modo2.png"));
  guarda(modo2, {"ListaComandi", "Picture1", "Reset", "Esperto_2", "Esperto1"});
  EXPECT_TRUE(telaio::testing::InVista(W(), *W().Esperto().PannelloGrande(), modo2).isEmpty());
}

// What the result window shows after a save with grave errors (errors-only setting) and
// after a clean save (every-save setting): the lamp, the status, the listing as the
// library wrote it (Windows-1252 shown as Unicode, one line per CR LF), the check box
// from TrameoSalva, the beep.  "Chiudi" with the box untouched writes nothing.  Both
// windows are grabbed for a look.
TEST_F(Finestra, ResultWindowShowsTheSaveAndKeepsAnUntouchedSetting) {
  const QString dir = telaio::testing::ArtifactsDir();
  struct Caso {
    const char* nome;
    const char* sav;
    const char* frontura;
    long led;
    const char* stato;
    bool spunta;
    int beep;
  };
  const Caso casi[] = {
      {"errori", "[Parametri]\r\nTrameoSalva=0\r\n", "95", 255, "Il pannello contiene alcuni errori gravi", true, 1},
      {"pulito", "[Parametri]\r\nTrameoSalva=1\r\n", "320", 65280, "Il pannello non contiene errori", false, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriviFile("M/Ordimo.sav", c.sav);
    Testata t;
    t.tipo = "MAG\x80\xC8";
    t.frontura = c.frontura;
    ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10"),
                                LineaRiga("liscio", "2", "20")}));
    ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
    const int beep0 = beeps_;
    bool visto = false;
    QString titolo, stato, listato;
    long led = -1;
    bool spunta = !c.spunta, modale = false, solaLettura = false;
    QStringList controlli;
    AlRisultato(
        [&](QDialog* d) {
          titolo = d->windowTitle();
          modale = d->isModal();
          for (const char* n : {"txtCompilazione", "lblStatus", "LedCompilazione", "chkTips", "cmdChiudi"})
            if (auto* w = d->findChild<QWidget*>(n); w != nullptr && w->isVisible()) controlli << n;
          stato = d->findChild<QLabel*>("lblStatus")->text();
          led = d->findChild<ui::Lampada*>("LedCompilazione")->Colore();
          spunta = d->findChild<QCheckBox*>("chkTips")->isChecked();
          auto* txt = d->findChild<QPlainTextEdit*>("txtCompilazione");
          listato = txt->toPlainText();
          solaLettura = txt->isReadOnly();
          EXPECT_EQ(d->findChild<QPushButton*>("cmdChiudi")->text(), "Chiudi");
          EXPECT_EQ(d->findChild<QCheckBox*>("chkTips")->text(), "Visualizza solo gli errori");
          EXPECT_TRUE(d->grab().toImage().save(dir + "/trameo_risultato_" + c.nome + ".png"));
        },
        &visto);
    W().Salva_Click();
    ASSERT_TRUE(visto);
    const engine::EsitoSalvataggio& e = W().UltimoSalvataggio();
    EXPECT_EQ(titolo, "Risultato salvataggio");
    EXPECT_TRUE(modale);
    EXPECT_EQ(controlli.size(), 5);
    EXPECT_EQ(led, c.led);
    EXPECT_EQ(stato.toStdString(), c.stato);
    EXPECT_EQ(spunta, c.spunta);
    EXPECT_EQ(beeps_ - beep0, c.beep);
    EXPECT_TRUE(solaLettura);
    QString atteso = QString::fromStdString(plat::Cp1252ToUtf8(e.ListatoCompilazione));
    atteso.replace("\r\n", "\n");
    EXPECT_EQ(listato, atteso);
    EXPECT_TRUE(listato.contains(QString::fromUtf8("\ntipo MAG\u20AC\u00C8, taglia 42")));
    EXPECT_FALSE(listato.contains('\r'));
    EXPECT_EQ(LeggiFileHost("M/Ordimo.sav"), c.sav);  // untouched box: nothing written
    EXPECT_EQ(W().Impostazioni().ModoRapportoCompilazione, c.spunta ? 0 : 1);
    w_->hide();
    w_.reset();
  }
}

// The listing can't be changed from the keyboard; closing the window other than with
// "Chiudi" keeps the setting whatever the box shows.
TEST_F(Finestra, ResultWindowIgnoresTypingAndOtherCloses) {
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=1\r\n");
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  for (int modo = 0; modo < 2; ++modo) {
    SCOPED_TRACE(modo);
    bool visto = false;
    QString prima, dopo;
    AlRisultato(
        [&](QDialog* d) {
          auto* txt = d->findChild<QPlainTextEdit*>("txtCompilazione");
          prima = txt->toPlainText();
          txt->setFocus();
          QTest::keyClicks(txt, "abc 1");
          for (int k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
            QTest::keyClick(txt, static_cast<Qt::Key>(k));
          QApplication::clipboard()->setText("incollato");
          txt->selectAll();
          QTest::keyClick(txt, Qt::Key_V, Qt::ControlModifier);
          QTest::keyClick(txt, Qt::Key_X, Qt::ControlModifier);
          dopo = txt->toPlainText();
          d->findChild<QCheckBox*>("chkTips")->setChecked(true);
          if (modo == 0)
            QTest::keyClick(d, Qt::Key_Escape);
          else
            d->close();
        },
        &visto, false);
    W().Salva_Click();
    ASSERT_TRUE(visto);
    EXPECT_FALSE(prima.isEmpty());
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(LeggiFileHost("M/Ordimo.sav"), "[Parametri]\r\nTrameoSalva=1\r\n");
    EXPECT_EQ(W().Impostazioni().ModoRapportoCompilazione, 1);
  }
}

// Exit with Yes, by "Esci" and by closing the window: the save shows its result window
// (grave errors, so also in the errors-only mode) and the editor closes after "Chiudi"
// whatever the compile result.
TEST_F(Finestra, ExitWithYesShowsTheResultAndCloses) {
  Testata t;
  t.frontura = "95";
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")}));
  for (bool esci : {true, false}) {
    SCOPED_TRACE(esci);
    ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
    Clic(1, 18);
    Clic(1, 18);
    ASSERT_TRUE(W().PannelloModificato());
    risposta_ = plat::Risposta::Si;
    bool visto = false;
    AlRisultato([](QDialog*) {}, &visto);
    if (esci)
      W().Esci_Click();
    else
      W().close();
    EXPECT_TRUE(visto);
    EXPECT_EQ(W().UltimoSalvataggio().RisultatoCompilazione, 5);
    EXPECT_FALSE(W().isVisible());
    EXPECT_NE(LeggiFileHost("M/ARCH/P1.KN3").find("liscio         , 4   , 10"), std::string::npos);
    ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")}));
    w_.reset();
  }
}

// "Chiudi" writes a changed choice once and makes it the value of the next window: an
// untouched box there writes nothing.
TEST_F(Finestra, ChiudiWritesAChangedChoiceOnce) {
  Testata t;
  t.frontura = "95";  // grave errors: the window in either mode
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")}));
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  bool visto = false, spunta = true;
  AlRisultato(
      [&](QDialog* d) {
        spunta = d->findChild<QCheckBox*>("chkTips")->isChecked();
        d->findChild<QCheckBox*>("chkTips")->setChecked(false);
      },
      &visto);
  W().Salva_Click();
  ASSERT_TRUE(visto);
  EXPECT_TRUE(spunta);  // TrameoSalva=0 at start
  EXPECT_EQ(LeggiFileHost("M/Ordimo.sav"), "[Parametri]\r\nTrameoSalva=1\r\n");
  EXPECT_EQ(W().Impostazioni().ModoRapportoCompilazione, 1);

  const std::string altro = "[Parametri]\r\nTrameoSalva=0\r\n";  // would change on a write
  ScriviFile("M/Ordimo.sav", altro);
  visto = false;
  AlRisultato([&](QDialog* d) { spunta = d->findChild<QCheckBox*>("chkTips")->isChecked(); }, &visto);
  W().Salva_Click();
  ASSERT_TRUE(visto);
  EXPECT_FALSE(spunta);
  EXPECT_EQ(LeggiFileHost("M/Ordimo.sav"), altro);
}

}  // namespace
}  // namespace editor::test

