#include "platform/qt/testo.h"

#include <QApplication>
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
  testqt::App();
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

}  // namespace
