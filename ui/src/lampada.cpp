/*
 * A round indicator lamp painted in a packed colour value, redrawn only when the colour changes.
 */
#include "ui/lampada.h"

#include <QPainter>

#include "platform/qt/picture.h"

namespace ui {

Lampada::Lampada(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_TranslucentBackground);
}

void Lampada::SetColore(long packed) {
  if (packed == colore_) return;
  colore_ = packed;
  update();
}

void Lampada::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(plat::ToQColor(static_cast<std::int32_t>(colore_)));
  // The half-pixel inset keeps the one-pixel black outline inside the widget's rectangle.
  p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace ui
