#pragma once
// A label that answers a click (the colour swatches and the captions the windows react to),
// and a widget's background in a packed RGB colour.
#include <QLabel>
#include <cstdint>
#include <functional>

namespace ui {

// A label that calls `clic` when the left button is released over it.
class EtichettaClic : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clic;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// How a background is set: through the palette (a pane or a frame, whose children keep
// their own), or through a style sheet that also draws a thin grey border (a swatch).
enum class ModoSfondo { Tavolozza, FoglioDiStile };

// A widget's background in a packed RGB colour.
void Sfondo(QWidget* w, std::int32_t colore, ModoSfondo modo = ModoSfondo::Tavolozza);
// A style-sheet swatch without a colour: the window's own background, with its border.
void SfondoDiSistema(QWidget* w);

}  // namespace ui
