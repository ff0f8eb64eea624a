#pragma once
// A readout that reads on any drawing.
#include <QLabel>
#include <QPainter>

#include "platform/draw/colors.h"
#include "platform/qt/picture.h"

namespace simulator {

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

}  // namespace simulator
