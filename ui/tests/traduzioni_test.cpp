// Qt's Italian catalogues: once loaded, the standard buttons and the colour dialog speak
// Italian, Yes and No with their keyboard letters (Qt gives Cancel none: Escape is its key).
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "telaio/testing/qt_app.h"
#include "ui/traduzioni.h"

namespace {

TEST(TraduzioniQt, StandardButtonsAndTheColourDialogReadItalian) {
  QApplication& app = telaio::testing::App();
  ASSERT_TRUE(ui::CaricaTraduzioniQt(app)) << "Qt's Italian translations (qt6-translations-l10n) missing";
  EXPECT_TRUE(ui::CaricaTraduzioniQt(app));  // a second call adds nothing
  EXPECT_EQ(app.findChildren<QTranslator*>(QStringLiteral("traduzioniQt_qtbase")).size(), 1);

  QMessageBox box(QMessageBox::Question, "Trameo", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  const struct {
    QMessageBox::StandardButton pulsante;
    const char* testo;
  } casi[] = {{QMessageBox::Yes, "&Sì"}, {QMessageBox::No, "&No"}, {QMessageBox::Cancel, "Annulla"}};
  for (const auto& c : casi) {
    ASSERT_NE(box.button(c.pulsante), nullptr);
    EXPECT_EQ(box.button(c.pulsante)->text(), QString::fromUtf8(c.testo));
  }

  QColorDialog dialogo;
  EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Seleziona colore"));
  auto* pulsanti = dialogo.findChild<QDialogButtonBox*>();
  ASSERT_NE(pulsanti, nullptr);
  ASSERT_NE(pulsanti->button(QDialogButtonBox::Cancel), nullptr);
  EXPECT_EQ(pulsanti->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
  dialogo.grab().save(telaio::testing::ArtifactsDir() + "/traduzioni_colore.png");
}

}  // namespace
