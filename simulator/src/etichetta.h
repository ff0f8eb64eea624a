#pragma once
// A label that answers a click (the swatches and captions the windows react to), and the
// packed RGB colours of the settings as Qt colours.
#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/text.h"

namespace simulator {

class EtichettaClic : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clic;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic) clic();
    QLabel::mouseReleaseEvent(e);
  }
};

// Packed RGB, red in the low byte.
inline QColor ColoreQt(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A label's background in a colour; without one the window's own.
inline void Sfondo(QLabel* l, std::int32_t c) {
  l->setAutoFillBackground(true);
  l->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(ColoreQt(c).name()));
}
inline void SfondoDiSistema(QLabel* l) { l->setStyleSheet("border: 1px solid gray;"); }

inline QString Testo8(const std::string& s) { return QString::fromStdString(plat::Cp1252ToUtf8(s)); }

}  // namespace simulator
