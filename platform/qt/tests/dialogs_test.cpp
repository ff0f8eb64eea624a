/*
 * Tests the dialogs in two ways. DialogHooks installed through ScopedDialogHooks answer in place
 * of the real boxes. A zero-delay timer finds the real modal window and answers it with a key or a
 * click. The tests cover the colour dialog and its cancel, and the printer dialog, where a cancel
 * makes no file and a PDF choice writes the chosen path. They also check the icons, titles,
 * buttons, default button and letter keys of the question boxes, the restoring of hooks, the
 * widgets of the printer window, and where CentraForm places a window.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/draw/colors.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/printer.h"
#include "platform/qt/window.h"
#include "telaio/testing/qt_app.h"

namespace {

// Only the title and the copies are set; every other option keeps its default.
plat::OpzioniStampante Options(const QString& title, int copies) {
  plat::OpzioniStampante o;
  o.titolo = title;
  o.copie = copies;
  return o;
}

// A caller as the swatches use it: the colour dialog starts from the swatch's colour;
// a choice replaces it and redraws, a cancel changes nothing.
struct Swatch {
  std::int32_t colour = plat::Rgb(255, 255, 0);
  int redraws = 0;
  void Choose() {
    // An empty optional is a cancel; any value, black included, replaces the colour.
    if (auto c = plat::DialogoColore(colour)) {
      colour = *c;
      ++redraws;
    }
  }
};

TEST(Dialogs, ColourDialogCancelLeavesTheSwatchAlone) {
  telaio::testing::App();
  std::int32_t offered = -1;
  std::optional<std::int32_t> answer;
  plat::DialogHooks h;
  // The hook records the colour offered and returns the current answer, which starts empty, i.e.
  // cancelled.
  h.colore = [&](std::int32_t current) {
    offered = current;
    return answer;
  };
  plat::ScopedDialogHooks hooks(h);
  Swatch s;
  s.Choose();  // cancelled
  EXPECT_EQ(offered, plat::Rgb(255, 255, 0)) << "the dialog starts from the current colour";
  EXPECT_EQ(s.colour, plat::Rgb(255, 255, 0));
  EXPECT_EQ(s.redraws, 0);
  answer = plat::Rgb(10, 20, 30);
  s.Choose();
  EXPECT_EQ(s.colour, plat::Rgb(10, 20, 30));
  EXPECT_EQ(s.redraws, 1);
  answer = plat::kNero;  // black is a choice, not a cancel
  s.Choose();
  EXPECT_EQ(s.colour, plat::kNero);
  EXPECT_EQ(s.redraws, 2);
}

TEST(Dialogs, PrinterDialogCancelPrintsNothing) {
  telaio::testing::TempDrives t;
  // Default PDF paths then fall inside the test's temporary directory.
  setenv("TELAIO_PDF_DIR", t.Path("pdf").toLocal8Bit().constData(), 1);
  std::optional<plat::SceltaStampante> answer;
  QString askedTitle;
  plat::DialogHooks h;
  h.stampante = [&](const plat::OpzioniStampante& o) {
    askedTitle = o.titolo;
    return answer;
  };
  plat::ScopedDialogHooks hooks(h);
  // Builds the printer only after a choice, prints one line and returns the file it reported.
  auto report = [] {
    auto choice = plat::DialogoStampante(Options("Riepilogo", 1));
    if (!choice) return QString();
    plat::Printer pr(*choice, "Riepilogo");
    pr.SetCopies(choice->copie);
    pr.Print("riga");
    pr.EndDoc();
    return pr.OutputFile();
  };
  EXPECT_TRUE(report().isEmpty());
  EXPECT_EQ(askedTitle, "Riepilogo");
  // The directory does not exist yet, so the list is empty and nothing was written.
  EXPECT_TRUE(QDir(t.Path("pdf")).entryList(QDir::Files).isEmpty());
  // The exclusive open does not create directories, so the folder must exist first.
  QDir().mkpath(t.Path("pdf"));
  answer = plat::SceltaStampante();
  answer->filePdf = t.Path("pdf/r.pdf");
  // For a PDF the copy count changes nothing, since SetCopies only affects a real printer.
  answer->copie = 3;
  EXPECT_EQ(report(), t.Path("pdf/r.pdf"));
  EXPECT_TRUE(QFileInfo::exists(t.Path("pdf/r.pdf")));
}

// Shows the real dialog: the next event-loop turn finds the modal window and hands it to
// act, so the test never blocks.
void WithModal(std::function<void(QWidget*)> act) {
  // The zero-delay timer fires inside the modal window's own event loop, once the window is
  // showing.
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    // A failed ASSERT here leaves only the lambda, not the test.
    ASSERT_NE(w, nullptr);
    act(w);
  });
}

// What a real message box showed, and the answer that a key or a click gave.
struct Shown {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, defaultText;
  QStringList buttons;
};

// Shows the real box, records it and closes it with key (Enter or Escape) or, with key 0,
// by clicking the button labelled click.
template <class Ask>
auto AnswerBox(Ask ask, Shown& shown, int key, const QString& click = {}, const QString& png = {}) {
  WithModal([&shown, key, click, png](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    shown.icon = box->icon();
    shown.title = box->windowTitle();
    // Empty when the box has no default button.
    shown.defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
    shown.buttons.clear();
    for (auto* b : box->buttons()) shown.buttons << b->text();
    // Sorted, so the comparison does not depend on the button layout.
    shown.buttons.sort();
    if (!png.isEmpty()) box->grab().save(telaio::testing::ArtifactsDir() + "/" + png);
    // A nonzero key is sent to the box; otherwise the button whose text equals click is clicked,
    // and with no match nothing is clicked.
    if (key != 0) {
      QTest::keyClick(box, static_cast<Qt::Key>(key));
      return;
    }
    for (auto* b : box->buttons())
      if (b->text() == click) b->click();
  });
  // The timer is queued before ask, so it runs while ask's box is open.
  return ask();
}

TEST(Dialogs, QuestionsShowTheirIconTitleAndButtonsAndDefaultToNo) {
  telaio::testing::App();
  using plat::Icona;
  using plat::Risposta;
  // The & marks the mnemonic letter, which is why S, N and A answer for their buttons below.
  const QString si = QString::fromUtf8("&Sì");
  const struct {
    Icona icona;
    const char* titolo;
    bool annulla;
    QMessageBox::Icon icon;
  } cases[] = {
      {Icona::Esclamazione, "Ordimo", false, QMessageBox::Warning},    // the manager's
      {Icona::Domanda, "Trameo", true, QMessageBox::Question},         // the editor's exit
      {Icona::Domanda, "Setup programma", false, QMessageBox::Question},
      {Icona::Nessuna, "", false, QMessageBox::NoIcon},                // untitled, no icon
  };
  int n = 0;
  // Each case is asked seven or nine times: Enter, Escape, a click on Sì, a click on Annulla when
  // offered, then each letter key.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.titolo);
    const plat::Domanda d{k.titolo, "Cancellare il pannello?", k.icona, k.annulla};
    const auto ask = [&d] { return plat::Chiedi(nullptr, d); };
    Shown shown;
    const QString png = QString("domanda_%1.png").arg(++n);
    EXPECT_EQ(AnswerBox(ask, shown, Qt::Key_Return, {}, png), Risposta::No) << "Enter takes the default";
    EXPECT_EQ(shown.icon, k.icon);
    EXPECT_EQ(shown.title, k.titolo);
    EXPECT_EQ(shown.defaultText, "&No");
    EXPECT_EQ(shown.buttons, k.annulla ? QStringList({"&Annulla", "&No", si}) : QStringList({"&No", si}));
    // Escape gives Annulla where it is offered, otherwise No.
    EXPECT_EQ(AnswerBox(ask, shown, Qt::Key_Escape), k.annulla ? Risposta::Annulla : Risposta::No);
    EXPECT_EQ(AnswerBox(ask, shown, 0, si), Risposta::Si);
    if (k.annulla) {
      EXPECT_EQ(AnswerBox(ask, shown, 0, "&Annulla"), Risposta::Annulla);
    }
    // Each button's letter answers for it.
    EXPECT_EQ(AnswerBox(ask, shown, Qt::Key_S), Risposta::Si);
    EXPECT_EQ(AnswerBox(ask, shown, Qt::Key_N), Risposta::No);
    if (k.annulla) {
      EXPECT_EQ(AnswerBox(ask, shown, Qt::Key_A), Risposta::Annulla);
    }
  }
  // The two short forms.
  Shown shown;
  // DomandaSiNo gives a bool, true for Sì.
  EXPECT_TRUE(AnswerBox([] { return plat::DomandaSiNo(nullptr, Icona::Esclamazione, "Ordimo", "x"); },
                        shown, 0, si));
  EXPECT_EQ(shown.icon, QMessageBox::Warning);
  EXPECT_EQ(AnswerBox([] { return plat::DomandaSiNoAnnulla(nullptr, Icona::Domanda, "Trameo", "x"); },
                      shown, Qt::Key_Escape),
            Risposta::Annulla);
  EXPECT_EQ(shown.icon, QMessageBox::Question);
  EXPECT_EQ(shown.buttons.size(), 3);
}

TEST(Dialogs, PlainMessageHasOnlyOkAndNoIcon) {
  telaio::testing::App();
  Shown shown;
  // The lambda returns 0 so that AnswerBox has a value to return.
  AnswerBox([] { plat::Messaggio(nullptr, "simulatore kn3", "Inserire il dato del peso"); return 0; },
            shown, Qt::Key_Return, {}, "messaggio.png");
  EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
  EXPECT_EQ(shown.title, "simulatore kn3");
  EXPECT_EQ(shown.buttons.size(), 1);
}

TEST(Dialogs, HooksAnswerInsteadOfTheBoxes) {
  telaio::testing::App();
  QStringList seen;
  std::vector<plat::Domanda> asked;
  plat::Risposta answer = plat::Risposta::Annulla;
  plat::DialogHooks h;
  // Each prefix shows which hook ran, and in what order.
  h.critico = [&](const QString& ti, const QString& te) { seen << "C" + ti + te; };
  h.informazione = [&](const QString& ti, const QString& te) { seen << "I" + ti + te; };
  h.messaggio = [&](const QString& ti, const QString& te) { seen << "M" + ti + te; };
  h.domanda = [&](const plat::Domanda& d) {
    asked.push_back(d);
    return answer;
  };
  h.beep = [&] { seen << "beep"; };
  {
    plat::ScopedDialogHooks hooks(h);
    plat::MessaggioCritico(nullptr, "T", "x");
    plat::MessaggioInformazione(nullptr, "T", "y");
    plat::Messaggio(nullptr, "T", "w");
    plat::Beep();
    // Cancel from the hook is an answer only where Cancel is offered.
    EXPECT_EQ(plat::DomandaSiNoAnnulla(nullptr, plat::Icona::Domanda, "Trameo", "z"), plat::Risposta::Annulla);
    // The same Annulla answer reads as false where only Yes and No are offered.
    EXPECT_FALSE(plat::DomandaSiNo(nullptr, plat::Icona::Esclamazione, "", "z"));
    answer = plat::Risposta::Si;
    EXPECT_TRUE(plat::DomandaSiNo(nullptr, plat::Icona::Nessuna, "Messaggio", "z"));
  }
  // Outside the scope the earlier hooks are back, and they have no question hook.
  EXPECT_FALSE(plat::Hooks().domanda) << "the scope puts the previous hooks back";
  EXPECT_EQ(seen, QStringList({"CTx", "ITy", "MTw", "beep"}));
  // Only the three questions reach the question hook; the messages and the beep go to their own
  // hooks.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[0].annulla);
  EXPECT_EQ(asked[0].icona, plat::Icona::Domanda);
  EXPECT_EQ(asked[0].titolo, "Trameo");
  EXPECT_FALSE(asked[1].annulla);
  EXPECT_EQ(asked[1].icona, plat::Icona::Esclamazione);
  EXPECT_TRUE(asked[1].titolo.isEmpty());
  EXPECT_EQ(asked[2].icona, plat::Icona::Nessuna);
}

TEST(Dialogs, PrinterWindowShowsThePdfFileAndCancelGivesNothing) {
  telaio::testing::TempDrives t;
  setenv("TELAIO_PDF_DIR", t.Path("pdf").toLocal8Bit().constData(), 1);
  // The window is built directly, so its widgets can be read by object name before it is hidden.
  plat::FinestraStampante w(Options("Riepilogo P1", 2));
  w.show();
  auto* label = w.findChild<QLabel*>("FilePdf");
  auto* copies = w.findChild<QSpinBox*>("Copie");
  auto* printers = w.findChild<QComboBox*>("Stampante");
  ASSERT_TRUE(label && copies && printers);
  EXPECT_EQ(printers->currentText(), "File PDF");
  EXPECT_TRUE(label->text().contains("Riepilogo P1")) << label->text().toStdString();
  EXPECT_TRUE(label->text().startsWith(t.Path("pdf")));
  EXPECT_EQ(copies->value(), 2);
  copies->setValue(4);
  const plat::SceltaStampante s = w.Scelta();
  EXPECT_TRUE(s.IsPdf());
  EXPECT_EQ(s.copie, 4);
  // The chosen path is exactly the text shown in the label.
  EXPECT_EQ(s.filePdf, label->text());
  w.grab().save(telaio::testing::ArtifactsDir() + "/finestra_stampante.png");
  w.hide();

  // Rejecting the real dialog gives an empty choice, and accepting it keeps the copies from the
  // options.
  WithModal([](QWidget* m) { qobject_cast<QDialog*>(m)->reject(); });
  EXPECT_FALSE(plat::DialogoStampante(Options("x", 1)).has_value());
  WithModal([](QWidget* m) { qobject_cast<QDialog*>(m)->accept(); });
  const auto ok = plat::DialogoStampante(Options("x", 1));
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->copie, 1);
}

TEST(Window, CentraFormCentresTwoHundredTwipsAboveTheMiddle) {
  telaio::testing::App();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget w;
  w.resize(300, 200);
  plat::CentraForm(&w);
  // Twips: (sw*15 - 300*15)/2 and (sh*15 - 200*15)/2 - 200, then back to pixels.
  EXPECT_EQ(w.x(), screen.x() + (screen.width() - 300) / 2);
  // E.g. a 1080-pixel screen: (880·15/2 − 200)/15 = 426.67, rounded to 427.
  EXPECT_EQ(w.y(), screen.y() + qRound(((screen.height() - 200) * 15 / 2.0 - 200) / 15));
  QWidget tall;
  tall.resize(200, screen.height() + 100);
  plat::CentraForm(&tall);
  EXPECT_LT(tall.y(), screen.y()) << "a window taller than the screen gets a negative top";
  // A null window is ignored.
  plat::CentraForm(nullptr);
}

}  // namespace
