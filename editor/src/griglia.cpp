/*
 * Builds the row grid: a frame of row labels at fixed positions and a vertical scroll bar placed
 * beside it in the same parent. Each row label paints its text one character per fixed column,
 * with a filled background when selected. It turns Qt mouse events into a button code, a shift
 * mask and twip coordinates, and passes them with its index to whichever callbacks are set. Wheel
 * turns over the rows are caught by the frame's filter and resent to the scroll bar, so the rows
 * and the bar scroll alike. The expert mode sets the height of both.
 */
#include "griglia.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "engine/clic.h"
#include "platform/qt/picture.h"
#include "platform/qt/testo.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"

namespace editor {

using ui::Posiziona;

// Qt's button becomes the engine's code; any other button, or none, gives kNessunPulsante.
int PulsanteVb(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return engine::kPulsanteSinistro;
    case Qt::RightButton: return engine::kPulsanteDestro;
    case Qt::MiddleButton: return kPulsanteCentrale;
    default: return kNessunPulsante;
  }
}

// The modifiers become a bit mask (Shift 1, Control 2, Alt 4), so Ctrl+Alt gives 6.
int ShiftVb(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

RigaEtichetta::RigaEtichetta(QWidget* parent, int index) : QLabel(parent), index_(index) {
  setObjectName(QStringLiteral("Riga_%1").arg(index));
  setMouseTracking(true);
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setBold(true);
  f.setPixelSize(11);
  setFont(f);
  // Each row sits kPassoRiga below the one before, starting at 30, so row 2 is at 30 + 2 *
  // kPassoRiga.
  Posiziona(this, 30, 30 + kPassoRiga * index, 8895, 255);
}

void RigaEtichetta::SetTesto(const std::string& t) {
  // Unchanged text returns early, so repeated refreshes cause no repaint.
  if (t == testo_) return;
  testo_ = t;
  setText(plat::QTesto(t));
  update();
}

void RigaEtichetta::SetColoreTesto(long packed) {
  if (packed == coloreTesto_) return;
  coloreTesto_ = packed;
  update();
}

void RigaEtichetta::SetSelezionata(bool on) {
  if (on == selezionata_) return;
  selezionata_ = on;
  if (on) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
  update();
}

void RigaEtichetta::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (selezionata_) p.fillRect(rect(), plat::ToQColor(0xC00000));
  p.setFont(font());
  p.setPen(plat::ToQColor(static_cast<std::int32_t>(coloreTesto_)));
  const QString t = text();
  // Each character goes to its own column, i * passo, whatever the font's own advance, so the rows
  // line up. Drawing stops past the label's width, and spaces are skipped.
  const int passo = ui::Px(kLarghezzaCarattere);
  const QFontMetrics fm(font());
  // Centres the text line vertically: with height 17, font height 13 and ascent 10, the baseline
  // is 2 + 10 = 12.
  const int base = (height() - fm.height()) / 2 + fm.ascent();
  for (int i = 0; i < t.size(); ++i) {
    const int x = i * passo;
    if (x > width()) break;
    if (t.at(i) != QLatin1Char(' ')) p.drawText(QPoint(x, base), QString(t.at(i)));
  }
}

void RigaEtichetta::mousePressEvent(QMouseEvent* e) {
  if (onMouseDown)
    onMouseDown(index_, PulsanteVb(e->button()), ShiftVb(e->modifiers()),
                ui::Twip(1) * e->position().x(), ui::Twip(1) * e->position().y());
}

void RigaEtichetta::mouseReleaseEvent(QMouseEvent* e) {
  if (onMouseUp)
    onMouseUp(index_, PulsanteVb(e->button()), ShiftVb(e->modifiers()),
              ui::Twip(1) * e->position().x(), ui::Twip(1) * e->position().y());
}

void RigaEtichetta::mouseMoveEvent(QMouseEvent* e) {
  // On a move, button() holds no button, so the held buttons are read from buttons() as a mask
  // (left 1, right 2, middle 4) rather than as a single button code.
  int b = 0;
  if (e->buttons() & Qt::LeftButton) b |= 1;
  if (e->buttons() & Qt::RightButton) b |= 2;
  if (e->buttons() & Qt::MiddleButton) b |= 4;
  if (onMouseMove)
    onMouseMove(index_, b, ShiftVb(e->modifiers()), ui::Twip(1) * e->position().x(),
                ui::Twip(1) * e->position().y());
}

void RigaEtichetta::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    // Only the left button's double click counts; another button's second press is a press.
    mousePressEvent(e);
    return;
  }
  if (onDblClick) onDblClick(index_);
}

GrigliaRighe::GrigliaRighe(QWidget* parent) : QFrame(parent) {
  setObjectName("Righe");
  ui::Sfondo(this, 0xFF0000);
  setFrameShape(QFrame::NoFrame);
  for (int i = 0; i < kEtichetteRighe; ++i) {
    righe_[static_cast<std::size_t>(i)] = new RigaEtichetta(this, i);
    // Without this filter a row's wheel events would never reach the scroll bar.
    righe_[static_cast<std::size_t>(i)]->installEventFilter(this);
  }
  // The bar's parent is the grid's parent, not the frame, so it can sit outside the frame.
  vscroll_ = new QScrollBar(Qt::Vertical, parent);
  vscroll_->setObjectName("VScroll");
  vscroll_->setMinimum(0);
  vscroll_->setMaximum(0);
  vscroll_->setSingleStep(1);
  vscroll_->setPageStep(1);
  ImpostaAltezza(ui::ModoEsperto::Grande);
}

// The wheel over the rows scrolls them as it does over the scroll bar: the event goes on
// to the scroll bar, at the same place on the screen.  The rows hand their wheel events
// here themselves (a wheel event sent to a row by the program would not reach its parent).
bool GrigliaRighe::eventFilter(QObject* obj, QEvent* ev) {
  if (ev->type() == QEvent::Wheel && obj != vscroll_) {
    wheelEvent(static_cast<QWheelEvent*>(ev));
    return true;
  }
  return QFrame::eventFilter(obj, ev);
}

void GrigliaRighe::wheelEvent(QWheelEvent* e) {
  const QPointF globale = e->globalPosition();
  // The copy keeps the screen point but maps it into the scroll bar's own coordinates; its
  // acceptance is then reported back on the original event.
  QWheelEvent copia(vscroll_->mapFromGlobal(globale), globale, e->pixelDelta(), e->angleDelta(), e->buttons(),
                    e->modifiers(), e->phase(), e->inverted(), e->source());
  QCoreApplication::sendEvent(vscroll_, &copia);
  e->setAccepted(copia.isAccepted());
}

void GrigliaRighe::ImpostaAltezza(ui::ModoEsperto modoEsperto) {
  // The frame spans x 0 to 6795 and the bar spans 6720 to 6975, so they overlap by 75. raise()
  // keeps the bar drawn above the frame.
  const int h = modoEsperto == ui::ModoEsperto::Grande ? 2925 : 4395;
  Posiziona(this, 0, 3150, 6795, h);
  Posiziona(vscroll_, 6720, 3150, 255, h);
  vscroll_->raise();
}

}  // namespace editor
