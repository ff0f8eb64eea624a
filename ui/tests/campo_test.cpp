// The text box with KeyPress semantics: changed and discarded keys, paste through the
// filter, KeyUp and LostFocus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "ui/campo.h"
#include "telaio/testing/qt_app.h"

namespace {

using telaio::testing::App;

// Typing "1a2 ": 1 and 2 pass unchanged to QLineEdit, a is zeroed and counted, and the space
// becomes '-'. Pasting "3x4,56" onto "12-" inserts 3, refuses x, inserts 4, and the rest meets the
// length limit of 5.
TEST(CampoTesto, KeyPressChangesOrDiscardsKeysAlsoWhenPasted) {
  App();
  QWidget w;
  auto* c = new ui::CampoTesto(&w, "AghiCm");
  c->setMaxLength(5);
  int rifiutati = 0, rilasci = 0;
  c->onKeyPress = [&](int& k) {
    if (k == ' ') k = '-';
    else if (k != 8 && (k < '0' || k > '9') && k != ',') { k = 0; ++rifiutati; }
  };
  c->onKeyUp = [&](QKeyEvent*) { ++rilasci; };
  w.show();
  c->setFocus();
  QTest::keyClicks(c, "1a2 ");
  EXPECT_EQ(c->text(), "12-");
  EXPECT_EQ(rifiutati, 1);
  // Each of the four clicks gives one key release.
  EXPECT_EQ(rilasci, 4);
  QApplication::clipboard()->setText("3x4,56");
  QTest::keySequence(c, QKeySequence::Paste);
  EXPECT_EQ(c->text(), "12-34");  // x refused, the rest cut at the width
  EXPECT_EQ(rifiutati, 2);
  QTest::keyClick(c, Qt::Key_Backspace);
  EXPECT_EQ(c->text(), "12-3");
}

TEST(CampoTesto, ReadOnlyDiscardsEverythingAndLostFocusFires) {
  App();
  QWidget w;
  auto* c = new ui::CampoTesto(&w, "Frontura");
  auto* altro = new ui::CampoTesto(&w, "Tipo");
  altro->move(0, 40);
  c->setText("320");
  c->setReadOnly(true);
  int perdite = 0;
  c->onLostFocus = [&] { ++perdite; };
  w.show();
  // An active window makes the later focus change an ordinary one rather than a window activation,
  // so onLostFocus counts it.
  QApplication::setActiveWindow(&w);
  c->setFocus();
  QTest::keyClicks(c, "9");
  QApplication::clipboard()->setText("1");
  QTest::keySequence(c, QKeySequence::Paste);
  EXPECT_EQ(c->text(), "320");
  altro->setFocus();
  EXPECT_EQ(perdite, 1);
}

}  // namespace
