#include "platform/qt/testo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "telaio/testing/qt_app.h"

namespace {

TEST(Testo, Cp1252RoundTripThroughQString) {
  // The bytes the panels and help texts hold: plain text, accented letters and the
  // 0x80-0x9F range where Windows-1252 differs from Latin-1.
  const std::string bytes = std::string("Pi\xF9 ") + "\x80" + " \x93virgolette\x94 \xE8";
  const QString q = plat::QTesto(bytes);
  EXPECT_EQ(q, QString::fromUtf8("Più € “virgolette” è"));
  EXPECT_EQ(plat::Cp1252(q), bytes);
  EXPECT_EQ(plat::Cp1252(QString::fromUtf8("日")), "?");
  EXPECT_TRUE(plat::QTesto("").isEmpty());
}

TEST(Testo, ClessidraStacksAndRestores) {
  telaio::testing::App();
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  {
    plat::Clessidra fuori;
    {
      plat::Clessidra dentro;
      ASSERT_NE(QApplication::overrideCursor(), nullptr);
      EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A long text in a label of fixed size: broken at blanks, else after a path separator,
// else anywhere; every line within the label's width; what three lines can't hold is cut
// out of the middle, the end (a file's name) kept, and the whole text in the tooltip.
TEST(Testo, TestoInEtichettaFitsTheLabelAndKeepsTheEnd) {
  telaio::testing::App();
  QLabel l;
  l.setFrameStyle(QFrame::Box | QFrame::Plain);  // a framed label keeps an indent from its border
  l.setFixedSize(220, 3 * QFontMetrics(l.font()).lineSpacing() + 4);
  const QString cartelle = "Z:\\home\\tecnico\\telaio\\macchine\\ABC\\plc\\PROG12.ASM";
  const struct {
    QString testo;
    int righe;     // lines shown
    QString fine;  // what a line ends with (all but the last)
  } casi[] = {
      {"breve", 1, ""},
      {"uno due tre quattro cinque sei sette otto nove dieci undici dodici", 2, ""},
      {cartelle, 2, "\\"},
      {QString(60, 'x'), 2, ""},
      {"prima\nseconda", 2, ""},
  };
  for (const auto& c : casi) {
    plat::TestoInEtichetta(&l, c.testo);
    const QStringList righe = l.text().split('\n');
    EXPECT_GE(righe.size(), c.righe) << c.testo.toStdString();
    EXPECT_LE(righe.size(), 3);
    EXPECT_TRUE(plat::MostraIntero(&l, c.testo)) << l.text().toStdString();
    EXPECT_TRUE(l.toolTip().isEmpty());
    for (int i = 0; i + 1 < righe.size(); ++i) {
      EXPECT_TRUE(righe[i].endsWith(c.fine) && !righe[i].endsWith(' ') && !righe[i].isEmpty()) << righe[i].toStdString();
    }
  }
  EXPECT_EQ(l.text(), "prima\nseconda");
  plat::TestoInEtichetta(&l, "breve");
  EXPECT_EQ(l.text(), "breve");

  // Too long for three lines: the middle goes, the file's name stays.
  const QString lungo = cartelle.repeated(4) + "\\FINE.ASM";
  plat::TestoInEtichetta(&l, lungo);
  const QStringList righe = l.text().split('\n');
  ASSERT_EQ(righe.size(), 3);
  EXPECT_TRUE(righe[2].contains(QChar(0x2026)) && righe[2].endsWith("FINE.ASM")) << righe[2].toStdString();
  for (const QString& r : righe) EXPECT_LE(QFontMetrics(l.font()).horizontalAdvance(r), plat::LarghezzaTestoEtichetta(&l));
  EXPECT_FALSE(plat::MostraIntero(&l, lungo));
  EXPECT_EQ(l.toolTip(), lungo);

  // The check itself: a line wider than the label, or more lines than it holds, is not whole.
  l.setText(cartelle + cartelle);
  EXPECT_FALSE(plat::MostraIntero(&l, cartelle + cartelle));
  l.setText("1\n2\n3\n4");
  EXPECT_FALSE(plat::MostraIntero(&l, "1\n2\n3\n4"));
}

// A path with what follows it, its file's name to be kept whole: what two lines can't hold
// goes from the middle of the folders; when the folders are not enough, from the end of
// what follows the name; the name itself never, unless it alone is wider than the label.
TEST(Testo, TestoInEtichettaKeepsANameWhole) {
  telaio::testing::App();
  QLabel l;
  l.setFrameStyle(QFrame::Box | QFrame::Plain);
  l.setFixedSize(300, 2 * QFontMetrics(l.font()).lineSpacing() + 4);
  const QFontMetrics fm(l.font());
  const int larghezza = plat::LarghezzaTestoEtichetta(&l);
  const QString cartelle = QString("Z:\\home\\tecnico\\telaio\\macchine\\ABC\\plc\\").repeated(3);
  const QString dati = " Dim.  947 Del 12/03/2024 10:00:00";
  const QChar euro(0x20AC);
  const auto senzaBlank = [](QString t) { return t.remove(' ').remove('\n'); };
  const struct {
    QString nome;
    bool datiInteri;
  } casi[] = {
      {"PROG12.ASM", true},
      {"P" + QString::fromUtf8("\U0001F9F6").repeated(4) + ".ASM", true},
      // A line and a half of name: with the folders gone, the end of the date goes.
      {QString(3 * larghezza / 2 / fm.horizontalAdvance(euro), euro) + ".ASM", false},
  };
  for (const auto& c : casi) {
    const QString testo = cartelle + c.nome + dati;
    plat::TestoInEtichetta(&l, testo, cartelle.size(), cartelle.size() + c.nome.size());
    const QStringList righe = l.text().split('\n');
    EXPECT_EQ(righe.size(), 2) << l.text().toStdString();
    for (const QString& r : righe) EXPECT_LE(fm.horizontalAdvance(r), larghezza) << r.toStdString();
    const QString mostrato = senzaBlank(l.text());
    EXPECT_TRUE(mostrato.contains(senzaBlank(c.nome))) << l.text().toStdString();
    EXPECT_TRUE(mostrato.startsWith(c.datiInteri ? "Z:\\home" : QString(QChar(0x2026)) + c.nome.left(1)))
        << l.text().toStdString();
    EXPECT_EQ(mostrato.endsWith(senzaBlank(c.nome + dati)), c.datiInteri) << l.text().toStdString();
    EXPECT_EQ(mostrato.count(QChar(0x2026)), c.datiInteri ? 1 : 2) << l.text().toStdString();
    EXPECT_EQ(l.toolTip(), testo);
  }
  // A text that fits is shown as it is; a name wider than the label: the middle goes as before.
  const QString corto = "C:\\plc\\PROG12.ASM" + dati;
  plat::TestoInEtichetta(&l, corto, 7, 17);
  EXPECT_EQ(senzaBlank(l.text()), senzaBlank(corto));
  EXPECT_TRUE(l.toolTip().isEmpty());
  plat::TestoInEtichetta(&l, "C:\\" + QString(200, 'N'), 3, 203);
  EXPECT_TRUE(l.text().contains(QChar(0x2026)));
}

}  // namespace
