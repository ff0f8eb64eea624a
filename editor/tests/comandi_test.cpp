// What a desktop user expects of the main window: every control of the drawing's area in
// view and reached by a click in each help mode, the wheel over the rows, the check box's
// caption, the header frame whole; pictures of each help mode on a striped panel.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ambiente.h"
#include "griglia.h"
#include "platform/qt/picture.h"
#include "ui/campo.h"
#include "ui/esperto.h"

namespace editor::test {
namespace {

class Comandi : public Ambiente {
 protected:
  // A striped panel long enough to scroll: a stripe in each guide.
  void PannelloARighe() {
    Testata t;
    t.costinaDx = "150";
    t.scolloDx = "10";
    std::vector<std::string> righe = {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "40", "1")};
    for (int g = 2; g <= 8; ++g) {
      righe.push_back(LineaRiga("rigato        " + std::to_string(g), "1", "1"));
      righe.push_back(LineaRiga("liscio", "37", "1"));
    }
    for (int i = 0; i < 14; ++i) righe.push_back(LineaRiga("liscio", "1", "1"));
    ScriviPannello(Sorgente(t, righe));
  }
  // The widget a click at the centre of w lands on (w itself or one of its children).
  bool Raggiunto(QWidget* w) {
    QWidget* client = W().centralWidget();
    const QPoint centro = w->mapTo(client, w->rect().center());
    QWidget* colpito = client->childAt(centro);
    return colpito != nullptr && (colpito == w || w->isAncestorOf(colpito));
  }
};

TEST_F(Comandi, DrawingAreaControlsAreVisibleAndReachedInEveryHelpMode) {
  PannelloARighe();
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  int sceltiColori = 0;
  plat::Hooks().colore = [&sceltiColori](std::int32_t) {
    ++sceltiColori;
    return std::optional<std::int32_t>(plat::kBianco);
  };
  std::vector<QWidget*> controlli = {Trova<QCheckBox>("ValoriFinali"), Trova<QLabel>("Label18"),
                                     Trova<QPushButton>("Reset"), Trova<QLabel>("Image1"), Trova<QLabel>("Label9")};
  for (int i = 0; i < 8; ++i) controlli.push_back(Trova<QWidget>(("Colore_" + std::to_string(i)).c_str()));
  for (QWidget* c : controlli) ASSERT_NE(c, nullptr);
  auto* box = Trova<QCheckBox>("ValoriFinali");
  for (int modo = 1; modo <= 3; ++modo) {
    SCOPED_TRACE(modo);
    QTest::mouseClick(W().Esperto().Pulsante(modo), Qt::LeftButton);
    ASSERT_EQ(W().Esperto().Modo(), static_cast<ui::ModoEsperto>(modo));
    for (QWidget* c : controlli) {
      EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
      EXPECT_TRUE(Raggiunto(c)) << c->objectName().toStdString();
    }
    // The panes themselves stay in the window, clear of the drawing's area.
    QWidget* pane = modo == 1 ? static_cast<QWidget*>(W().Esperto().PannelloGrande())
                              : static_cast<QWidget*>(W().Esperto().PannelloPiccolo());
    if (modo != 3) {
      EXPECT_TRUE(pane->isVisible());
      EXPECT_TRUE(Raggiunto(pane));
    }
    // Clicks reach them: the box and its caption tick, each swatch opens the colour
    // dialog, "Ripristina" redraws.
    const bool prima = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_EQ(box->isChecked(), !prima);
    QTest::mouseClick(Trova<QLabel>("Label18"), Qt::LeftButton);
    EXPECT_EQ(box->isChecked(), prima);
    const int scelti = sceltiColori;
    for (int i = 0; i < 8; ++i)
      QTest::mouseClick(Trova<QWidget>(("Colore_" + std::to_string(i)).c_str()), Qt::LeftButton);
    EXPECT_EQ(sceltiColori, scelti + 8);
    QCoreApplication::processEvents();  // what the clicks left pending, before the grab
    W().grab().save(telaio::testing::ArtifactsDir() + QString("/trameo_modo%1_bianco.png").arg(modo));
    const int ridisegni = W().Panno()->surface().RefreshCount();
    QTest::mouseClick(Trova<QPushButton>("Reset"), Qt::LeftButton);
    EXPECT_GT(W().Panno()->surface().RefreshCount(), ridisegni);
    QCoreApplication::processEvents();  // what the clicks left pending, before the grab
    W().grab().save(telaio::testing::ArtifactsDir() + QString("/trameo_modo%1.png").arg(modo));
  }
}

TEST_F(Comandi, CaptionTicksTheBoxAndTheWheelScrollsTheRows) {
  PannelloARighe();
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  // The caption: a left click ticks and unticks (rerunning, so the panel is modified); the
  // right button does nothing.
  auto* box = Trova<QCheckBox>("ValoriFinali");
  auto* caption = Trova<QLabel>("Label18");
  ASSERT_TRUE(box->isChecked());
  ASSERT_FALSE(W().PannelloModificato());  // as start-up leaves it
  QTest::mouseClick(caption, Qt::RightButton);
  EXPECT_TRUE(box->isChecked());
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(W().PannelloModificato());
  EXPECT_EQ(W().Panno()->surface().FindText("Lung.maglia:"), nullptr);
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_TRUE(box->isChecked());
  EXPECT_NE(W().Panno()->surface().FindText("Lung.maglia:"), nullptr);

  // The wheel over a row, a notch at a time, as over the scroll bar itself.
  QScrollBar* sb = Trova<QScrollBar>("VScroll");
  ASSERT_GT(sb->maximum(), 6);
  auto rotella = [](QWidget* w, int scatti) {
    const QPoint p = w->rect().center();
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, 120 * scatti), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  struct Caso {
    QWidget* dove;
    int scatti;
  };
  rotella(sb, -1);
  const int perScatto = sb->value();
  EXPECT_GE(perScatto, 1);
  sb->setValue(0);
  int atteso = 0;
  for (const Caso& c : {Caso{W().Griglia()->Riga(3), -1}, Caso{W().Griglia()->Riga(0), -1},
                        Caso{W().Griglia()->Riga(5), 1}, Caso{W().Griglia(), -1}}) {
    rotella(c.dove, c.scatti);
    atteso = std::clamp(atteso - c.scatti * perScatto, 0, sb->maximum());
    EXPECT_EQ(sb->value(), atteso) << c.dove->objectName().toStdString();
    EXPECT_EQ(W().Pannello().Righe.PrimaLineaVisibile, atteso);
  }
}

TEST_F(Comandi, HeaderFrameAndItsCaptionsAreWhole) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  auto* frame = Trova<QFrame>("Frame1");
  EXPECT_GE(frame->y(), 0);  // its top edge inside the window
  // ... and drawn: the edge's pixels differ from the frame's inside.
  const QImage bordo = frame->grab().toImage();
  EXPECT_NE(bordo.pixel(bordo.width() / 2, 0), bordo.pixel(bordo.width() / 2, 3));
  QWidget* client = W().centralWidget();
  // Every caption shows its whole text and no field covers it.
  for (QLabel* l : frame->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(frame)) continue;
    SCOPED_TRACE(l->objectName().toStdString());
    const QRect r = l->geometry();
    const int fine = r.x() + l->fontMetrics().horizontalAdvance(l->text());
    EXPECT_LE(fine, r.right() + 1);
    EXPECT_TRUE(frame->rect().contains(r));
    for (ui::CampoTesto* c : frame->findChildren<ui::CampoTesto*>())
      if (c->isVisibleTo(frame)) {
        EXPECT_FALSE(c->geometry().intersects(r)) << c->objectName().toStdString();
        // A field on the caption's line, to its right, leaves a gap after the text.
        const QRect g = c->geometry();
        if (g.top() < r.bottom() && g.bottom() > r.top() && g.left() >= r.left()) {
          EXPECT_GE(g.left() - fine, 3) << c->objectName().toStdString();
        }
      }
  }
  // The fields stay where the window puts them: the first row 105 twips (7 pixels) down.
  EXPECT_EQ(Trova<ui::CampoTesto>("Tipo")->mapTo(client, QPoint(0, 0)).y(), 7);
  W().grab().save(telaio::testing::ArtifactsDir() + "/trameo_testata.png");
}

}  // namespace
}  // namespace editor::test
