#pragma once
// A label that answers a click (the swatches and captions the windows react to), a readout
// that reads on any drawing, and a label's background in a colour of the settings.
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cstdint>
#include <functional>

#include "platform/draw/colors.h"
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

// A readout over the drawing: white text with a one-pixel black outline, as the editor's
// measures are drawn, so that it reads on any background and on any yarn colour.
class EtichettaContornata : public QLabel {
 public:
  using QLabel::QLabel;
  // The text, and the label sized to it with room for the outline.
  void Mostra(const QString& testo) {
    setText(testo);
    resize(sizeHint() + QSize(2, 2));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const plat::ShapedTexts::Shaped s = forme_.Shape(text(), font(), this);
    const QPointF origine = QPointF(contentsRect().topLeft()) + QPointF(1, 1);
    p.setPen(plat::ToQColor(plat::kNero));
    for (const QGlyphRun& r : s.outline) p.drawGlyphRun(origine, r);
    p.setPen(plat::ToQColor(plat::kBianco));
    for (const QGlyphRun& r : s.glyphs) p.drawGlyphRun(origine, r);
  }

 private:
  plat::ShapedTexts forme_;
};

// A label's background in a packed RGB colour; without one the window's own.
inline void Sfondo(QLabel* l, std::int32_t c) {
  l->setAutoFillBackground(true);
  l->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(plat::ToQColor(c).name()));
}
inline void SfondoDiSistema(QLabel* l) { l->setStyleSheet("border: 1px solid gray;"); }

}  // namespace simulator
