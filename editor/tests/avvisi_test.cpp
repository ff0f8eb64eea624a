// What the editor says where a panel or a machine file can't be trusted: a piece narrowed
// below zero, a function list that can't be used, and the names a screen reader reads.
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ambiente.h"
#include "engine/simulazione.h"
#include "platform/text.h"
#include "ui/lampada.h"

namespace editor::test {
namespace {

using Avvisi = Ambiente;

// A panel whose right side narrows from 10 needles to -6 compiles without errors, but the
// row check warns as it does for the carriages: the save shows the yellow lamp and names
// the side, the width and the course in the listing's warning line.
TEST_F(Avvisi, APanelNarrowedBelowZeroIsSavedWithAWarning) {
  Testata t;
  t.costinaDx = "10";
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("calato        1", "1", "16")}));
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  EXPECT_EQ(W().Pannello().Righe.Riga(1).Parte(43, 11), "0 <- CE    ");

  // The modal result window, read and closed once it shows.
  std::string stato, listato;
  long led = -1;
  QTimer guarda;
  QObject::connect(&guarda, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || d->objectName() != "frmPopUpCompilazione") return;
    guarda.stop();
    stato = d->findChild<QLabel*>("lblStatus")->text().toStdString();
    led = d->findChild<ui::Lampada*>("LedCompilazione")->Colore();
    listato = d->findChild<QPlainTextEdit*>("txtCompilazione")->toPlainText().toStdString();
    EXPECT_TRUE(d->grab().toImage().save(telaio::testing::ArtifactsDir() + "/trameo_larghezza_sotto_zero.png"));
    QTest::mouseClick(d->findChild<QPushButton*>("cmdChiudi"), Qt::LeftButton);
  });
  guarda.start(10);
  W().Salva_Click();

  EXPECT_EQ(W().UltimoSalvataggio().RisultatoCompilazione, engine::kLarghezzaNulla);
  EXPECT_NE(W().UltimoSalvataggio().ListatoCompilazione.find("    0 errori gravi"), std::string::npos);
  EXPECT_EQ(led, 65535);
  EXPECT_EQ(stato, "Il pannello contiene alcuni errori potenzialmente gravi");
  const std::string avviso = "ATTENZIONE: larghezza del lato destro arrivata a -6 al rango 16.";
  EXPECT_EQ(listato.substr(listato.size() - std::min(listato.size(), avviso.size())), avviso) << listato;
  EXPECT_EQ(beeps_, 1);
  EXPECT_NE(LeggiFileHost("M/ARCH/P1.KN3").find('\x1A'), std::string::npos);  // saved and compiled
}

// A function list far too large to be one is not called missing: the editor says it
// can't be used, why, and that it can't go on without it.
TEST_F(Avvisi, AFunctionListThatCanNotBeUsedIsNotCalledMissing) {
  std::filesystem::resize_file(Host("M/VELMISA.KEY"), 100u << 20);  // sparse: no disk taken
  EXPECT_EQ(Avvia(), editor::EsitoAvvio::FunzioniNonLette);
  ASSERT_EQ(critici_.size(), 1u);
  EXPECT_EQ(critici_[0], plat::Cp1252ToUtf8("Il file VELMISA.KEY non si pu\xF2 usare: il file \xE8 pi\xF9 grande di 64 MB. "
                                            "Senza l'elenco delle funzioni del telaio il programma non pu\xF2 "
                                            "continuare. Contattare l'assistenza tecnica."));
}

// The box beside "Visualizza dati finali" has no text of its own: a screen reader gets its
// caption as its name and what it does as its description.
TEST_F(Avvisi, TheFinalValuesBoxIsNamedForAScreenReader) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  auto* box = Trova<QCheckBox>("ValoriFinali");
  ASSERT_NE(box, nullptr);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), "Visualizza dati finali");
  EXPECT_EQ(a->text(QAccessible::Name), Trova<QLabel>("Label18")->text());
  EXPECT_EQ(a->text(QAccessible::Description), "Mostra sul disegno le misure finali del pannello");
}

}  // namespace
}  // namespace editor::test
