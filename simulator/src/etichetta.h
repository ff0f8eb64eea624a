#pragma once
// A label that answers a click (the swatches and captions the windows react to), and a
// label's background in a colour of the settings.
#include <QLabel>
#include <QMouseEvent>
#include <cstdint>
#include <functional>

#include "platform/qt/picture.h"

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

// A label's background in a packed RGB colour; without one the window's own.
inline void Sfondo(QLabel* l, std::int32_t c) {
  l->setAutoFillBackground(true);
  l->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(plat::ToQColor(c).name()));
}
inline void SfondoDiSistema(QLabel* l) { l->setStyleSheet("border: 1px solid gray;"); }

}  // namespace simulator
