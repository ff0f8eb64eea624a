// The about box: its text for any program, the hook that keeps tests from blocking, the
// real box with the logo (grabbed for a look), and the logo at two sizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/dialogs.h"
#include "ui/informazioni.h"
#include "telaio/testing/qt_app.h"

namespace {

using telaio::testing::App;

TEST(Informazioni, TheHookGetsTheProgramAndItsVersionText) {
  App();
  std::vector<std::pair<QString, QString>> visti;
  plat::DialogHooks h;
  h.informazione = [&](const QString& titolo, const QString& testo) { visti.emplace_back(titolo, testo); };
  plat::ScopedDialogHooks scope(h);
  ui::Informazioni(nullptr, "Ordimo");
  ui::Informazioni(nullptr, "Trameo");
  ASSERT_EQ(visti.size(), 2u);
  EXPECT_EQ(visti[0].first, "Ordimo");
  EXPECT_EQ(visti[0].second, "Ordimo v0.9\r\nBrisola Sistemi Tessili\r\nCarpi");
  EXPECT_EQ(visti[1].second, "Trameo v0.9\r\nBrisola Sistemi Tessili\r\nCarpi");
}

TEST(Informazioni, TheRealBoxShowsTheLinesAndTheLogo) {
  App();
  plat::ScopedDialogHooks scope{plat::DialogHooks{}};
  QString titolo, testo;
  bool logo = false, visto = false;
  const QDeadlineTimer limite(10000);
  QTimer cerca;
  cerca.setInterval(10);
  QObject::connect(&cerca, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      if (limite.hasExpired()) {  // never leave the test waiting on a box it cannot see
        for (QWidget* w : QApplication::topLevelWidgets())
          if (qobject_cast<QMessageBox*>(w)) w->close();
      }
      return;
    }
    cerca.stop();
    visto = true;
    titolo = box->windowTitle();
    testo = box->text();
    logo = !box->iconPixmap().isNull();
    const QString dir = telaio::testing::ArtifactsDir();
    box->grab().save(dir + "/informazioni_ordimo.png");
    box->button(QMessageBox::Ok)->click();
  });
  cerca.start();
  ui::Informazioni(nullptr, "Ordimo");
  ASSERT_TRUE(visto);
  EXPECT_EQ(titolo, "Ordimo");
  EXPECT_EQ(testo, "Ordimo v0.9\nBrisola Sistemi Tessili\nCarpi");
  EXPECT_TRUE(logo);
}

TEST(Informazioni, TheLogoIsABlueDiscAtAnySize) {
  App();
  for (int lato : {36, 72}) {
    const QImage img = ui::Logo(lato).toImage();
    ASSERT_EQ(img.size(), QSize(lato, lato));
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << lato;  // outside the disc
    EXPECT_EQ(img.pixelColor(lato / 4, lato / 2), QColor(0, 0, 160)) << lato;
  }
}

}  // namespace
