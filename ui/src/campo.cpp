/*
 * A single-line text field with a KeyPress-style hook: every typed or pasted printable character
 * passes through onKeyPress as a one-byte CP1252 code, which the hook may change or zero to
 * discard. Context menu, drag and drop and middle-button paste are off, so text enters only
 * through these paths.
 */
#include "ui/campo.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/testo.h"

namespace ui {

CampoTesto::CampoTesto(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  setContextMenuPolicy(Qt::NoContextMenu);
  setDragEnabled(false);
  setAcceptDrops(false);
  setMouseTracking(true);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange) onChange();
  });
}

// Enter, Return, Backspace and Escape map to the class's key constants. Otherwise only a single
// printable character that encodes to exactly one CP1252 byte yields a code, so Ctrl shortcuts and
// unmappable characters give 0.
int CampoTesto::KeyAscii(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kTastoInvio;
    case Qt::Key_Backspace:
      return kTastoIndietro;
    case Qt::Key_Escape:
      return kTastoEsc;
    default:
      break;
  }
  const QString t = e->text();
  if (t.size() != 1) return 0;
  const QChar c = t.at(0);
  if (c.unicode() < 32) return 0;  // shortcuts with Ctrl type nothing here
  const std::string b = plat::Cp1252(QString(c));
  if (b.size() != 1) return 0;
  return static_cast<unsigned char>(b[0]);
}

// Codes outside 1..255 do nothing, and the backspace code deletes instead of inserting.
void CampoTesto::InserisciCarattere(int keyAscii) {
  if (keyAscii <= 0 || keyAscii > 255) return;
  if (keyAscii == kTastoIndietro) {
    backspace();
    return;
  }
  if (keyAscii < 32 || keyAscii == 127) return;  // no control character enters a field
  insert(plat::QTesto(std::string(1, static_cast<char>(keyAscii))));
}

// Pastes by replaying each character as a keystroke through onKeyPress, stopping at the first line
// break. With a hook that zeroes letters, pasting "3x4" inserts 3 and 4.
void CampoTesto::Digita(const QString& text) {
  if (isReadOnly()) return;
  for (QChar c : text) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) break;  // one line only
    const std::string b = plat::Cp1252(QString(c));
    if (b.size() != 1) continue;
    int k = static_cast<unsigned char>(b[0]);
    if (k < 32 || k == 127) continue;
    if (onKeyPress) onKeyPress(k);
    if (k == 0) continue;
    InserisciCarattere(k);
  }
}

void CampoTesto::keyPressEvent(QKeyEvent* e) {
  if (onKeyDown && onKeyDown(e)) {
    e->accept();
    return;
  }
  if (e->matches(QKeySequence::Paste)) {
    if (!isReadOnly() && (!onIncolla || onIncolla())) Digita(QApplication::clipboard()->text());
    e->accept();
    return;
  }
  if (e->matches(QKeySequence::Cut) && isReadOnly()) {
    e->accept();
    return;
  }
  // A code the hook leaves unchanged falls through to QLineEdit, which types it itself. A changed
  // code is inserted here. Code 13 is also taken here, so QLineEdit never sees it, and
  // InserisciCarattere inserts no control character.
  const int ascii = KeyAscii(e);
  if (ascii != 0) {
    if (isReadOnly()) {
      e->accept();
      return;
    }
    int k = ascii;
    if (onKeyPress) onKeyPress(k);
    if (k == 0) {
      e->accept();
      return;
    }
    if (k != ascii || ascii == 13) {
      InserisciCarattere(k);
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void CampoTesto::keyReleaseEvent(QKeyEvent* e) {
  if (!e->isAutoRepeat() && onKeyUp) onKeyUp(e);
  QLineEdit::keyReleaseEvent(e);
}

void CampoTesto::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Losing focus because the window was deactivated or a popup opened does not count; onLostFocus
  // fires only when focus moves for another reason.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  if (onLostFocus) onLostFocus();
}

void CampoTesto::mouseMoveEvent(QMouseEvent* e) {
  if (onMouseMove) onMouseMove(e);
  QLineEdit::mouseMoveEvent(e);
}

void CampoTesto::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::MiddleButton) {  // no selection paste
    e->accept();
    return;
  }
  QLineEdit::mousePressEvent(e);
}

void CampoTesto::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::MiddleButton) {
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

}  // namespace ui
