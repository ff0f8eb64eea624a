#pragma once
// Painting a drawing surface's record with QPainter: into a widget (the picture box) or
// into an image (for PNG files and for printing a window's picture).
#include <QColor>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QTransform>
#include <QWidget>
#include <cstddef>
#include <cstdint>

#include "platform/draw/surface.h"

class QPainter;

namespace plat {

QColor ToQColor(std::int32_t rgb);       // packed RGB, red in the low byte
std::int32_t FromQColor(const QColor& c);

// Outlined texts as shaped for painting, kept from one paint to the next: a picture box
// paints the same texts again, and a preview shows the same labels panel after panel.
// Keyed by the text, its font and the device's resolution; emptied when it grows large.
class ShapedTexts {
 public:
  struct Shaped {
    QList<QGlyphRun> glyphs;   // placed with the top of the line at the origin
    QList<QGlyphRun> outline;  // the same glyphs one pixel around their places
  };
  Shaped Shape(const QString& text, const QFont& font, const QPaintDevice* device);
  std::size_t Size() const { return static_cast<std::size_t>(texts_.size()); }

 private:
  QHash<QString, Shaped> texts_;
};

// The face a text of the record is painted in on a device: the surface's font name ("MS Sans
// Serif", which Linux lacks, as a plain sans-serif face; a condensed face that is not
// installed as its family drawn condensed), at the text's size in points of a 96-dpi pane
// and its weight.  What a drawing's layout is measured by.
QFont CarattereTesto(const Surface& surface, const Primitive& text, const QPaintDevice* device);

// Installs, once, the free faces that stand in for the Windows faces the suite names.
void SostitutiCaratteri();

// Paints the record onto a painter: pane pixel (x, y) lands where paneToDevice maps it
// (the identity: the painter's origin is the pane's top-left pixel).  Font sizes are
// points of a 96-dpi pane, so the drawing keeps its proportions on any device; texts are
// drawn as text and lines, boxes and circles as shapes, never through an image.  An
// outlined text is shaped once (kept in `shaped` when given) and drawn as two glyph runs:
// its outline (the glyphs one pixel around their places) and its glyphs.
void PaintSurface(QPainter& painter, const Surface& surface,
                  const QTransform& paneToDevice = QTransform(), ShapedTexts* shaped = nullptr);

// The record painted on an image of the surface's size (background first, then the record).
QImage RenderSurface(const Surface& surface);
bool SaveSurfacePng(const Surface& surface, const QString& path);

// The pointer over a picture box: its position in the surface's current scale unit
// (pixels, twips, millimetres or the user scale), the button that was pressed or
// released (NoButton for a move), the buttons held after the event and the modifier keys.
struct EventoPuntatore {
  double x = 0, y = 0;
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttons;
  Qt::KeyboardModifiers modifiers;
};

// A picture box that keeps its drawing: it owns a surface, repaints the record whenever
// the window needs it, and repaints when the engine calls Refresh on the surface.
// The second press of a double click comes as doubleClicked, not as a press.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr, int widthPx = 0, int heightPx = 0);
  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }
  QSize sizeHint() const override;
  // Keeps the surface at this size whatever the widget's size, and paints it scaled to fit
  // the widget (proportions kept, top-left corner fixed); pointer positions are mapped back.
  // A size of 0 x 0 returns to a surface that follows the widget.
  void SetFixedSurfaceSize(int widthPx, int heightPx);

 signals:
  void pointerMoved(const plat::EventoPuntatore& e);
  void pointerPressed(const plat::EventoPuntatore& e);
  void pointerReleased(const plat::EventoPuntatore& e);
  void clicked(Qt::MouseButton button);  // a release inside the pane
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  EventoPuntatore Evento(const QMouseEvent* e) const;
  double Scala() const;  // widget pixels per surface pixel
  Surface surface_;
  QSize fissa_;
  ShapedTexts shaped_;
};

}  // namespace plat
