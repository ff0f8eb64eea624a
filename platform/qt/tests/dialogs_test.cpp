#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include "platform/draw/colors.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/printer.h"
#include "platform/qt/window.h"
#include "qt_app.h"

namespace {

plat::OpzioniStampante Options(const QString& title, int copies) {
  plat::OpzioniStampante o;
  o.titolo = title;
  o.copie = copies;
  return o;
}

// A caller as the swatches use it: the colour dialog starts from the swatch's colour;
// a choice replaces it and redraws, a cancel changes nothing.
struct Swatch {
  std::int32_t colour = plat::kColoriPredefiniti[3];
  int redraws = 0;
  void Choose() {
    if (auto c = plat::DialogoColore(colour)) {
      colour = *c;
      ++redraws;
    }
  }
};

TEST(Dialogs, ColourDialogCancelLeavesTheSwatchAlone) {
  testqt::App();
  std::int32_t offered = -1;
  std::optional<std::int32_t> answer;
  plat::DialogHooks h;
  h.colore = [&](std::int32_t current) {
    offered = current;
    return answer;
  };
  plat::ScopedDialogHooks hooks(h);
  Swatch s;
  s.Choose();  // cancelled
  EXPECT_EQ(offered, plat::kColoriPredefiniti[3]) << "the dialog starts from the current colour";
  EXPECT_EQ(s.colour, plat::kColoriPredefiniti[3]);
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
  testqt::TempDrives t;
  setenv("TELAIO_PDF_DIR", t.Path("pdf").toLocal8Bit().constData(), 1);
  std::optional<plat::SceltaStampante> answer;
  QString askedTitle;
  plat::DialogHooks h;
  h.stampante = [&](const plat::OpzioniStampante& o) {
    askedTitle = o.titolo;
    return answer;
  };
  plat::ScopedDialogHooks hooks(h);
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
  EXPECT_TRUE(QDir(t.Path("pdf")).entryList(QDir::Files).isEmpty());
  QDir().mkpath(t.Path("pdf"));
  answer = plat::SceltaStampante();
  answer->filePdf = t.Path("pdf/r.pdf");
  answer->copie = 3;
  EXPECT_EQ(report(), t.Path("pdf/r.pdf"));
  EXPECT_TRUE(QFileInfo::exists(t.Path("pdf/r.pdf")));
}

// Shows the real dialog: the next event-loop turn finds the modal window and hands it to
// act, so the test never blocks.
void WithModal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    act(w);
  });
}

TEST(Dialogs, YesNoQuestionDefaultsToNoWithTheWarningIcon) {
  testqt::App();
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString defaultText;
  WithModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    icon = box->icon();
    defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
    box->grab().save(testqt::ArtifactsDir() + "/domanda_si_no.png");
    box->defaultButton()->click();  // Enter
  });
  EXPECT_FALSE(plat::DomandaSiNo(nullptr, "Ordimo", "Cancellare il pannello?"));
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(defaultText, "No");

  WithModal([](QWidget* w) {
    for (auto* b : w->findChildren<QAbstractButton*>())
      if (b->text() == QString::fromUtf8("Sì")) b->click();
  });
  EXPECT_TRUE(plat::DomandaSiNo(nullptr, "Ordimo", "Cancellare il pannello?"));

  QStringList seen;
  plat::DialogHooks h;
  h.critico = [&](const QString& ti, const QString& te) { seen << "C" + ti + te; };
  h.informazione = [&](const QString& ti, const QString& te) { seen << "I" + ti + te; };
  h.domandaSiNo = [&](const QString&, const QString&) { return true; };
  h.beep = [&] { seen << "beep"; };
  plat::ScopedDialogHooks hooks(h);
  plat::MessaggioCritico(nullptr, "T", "x");
  plat::MessaggioInformazione(nullptr, "T", "y");
  plat::Beep();
  EXPECT_TRUE(plat::DomandaSiNo(nullptr, "T", "z"));
  EXPECT_EQ(seen, QStringList({"CTx", "ITy", "beep"}));
}

TEST(Dialogs, PrinterWindowShowsThePdfFileAndCancelGivesNothing) {
  testqt::TempDrives t;
  setenv("TELAIO_PDF_DIR", t.Path("pdf").toLocal8Bit().constData(), 1);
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
  EXPECT_EQ(s.filePdf, label->text());
  w.grab().save(testqt::ArtifactsDir() + "/finestra_stampante.png");
  w.hide();

  WithModal([](QWidget* m) { qobject_cast<QDialog*>(m)->reject(); });
  EXPECT_FALSE(plat::DialogoStampante(Options("x", 1)).has_value());
  WithModal([](QWidget* m) { qobject_cast<QDialog*>(m)->accept(); });
  const auto ok = plat::DialogoStampante(Options("x", 1));
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->copie, 1);
}

TEST(Window, CentraFormCentresTwoHundredTwipsAboveTheMiddle) {
  testqt::App();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget w;
  w.resize(300, 200);
  plat::CentraForm(&w);
  // Twips: (sw*15 - 300*15)/2 and (sh*15 - 200*15)/2 - 200, then back to pixels.
  EXPECT_EQ(w.x(), screen.x() + (screen.width() - 300) / 2);
  EXPECT_EQ(w.y(), screen.y() + qRound(((screen.height() - 200) * 15 / 2.0 - 200) / 15));
  QWidget tall;
  tall.resize(200, screen.height() + 100);
  plat::CentraForm(&tall);
  EXPECT_LT(tall.y(), screen.y()) << "a window taller than the screen gets a negative top";
  plat::CentraForm(nullptr);
}

}  // namespace
