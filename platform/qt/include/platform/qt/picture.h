#pragma once
// Painting a drawing surface's record with QPainter: into a widget (the picture box) or
// into an image (for PNG files and for printing a window's picture).
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "platform/draw/surface.h"

class QPainter;

namespace plat {

QColor ToQColor(std::int32_t rgb);       // packed RGB, red in the low byte
std::int32_t FromQColor(const QColor& c);

// Paints the record onto a painter whose origin is the pane's top-left pixel.
void PaintSurface(QPainter& painter, const Surface& surface);

// The record painted on an image of the surface's size (background first, then the record).
QImage RenderSurface(const Surface& surface);
bool SaveSurfacePng(const Surface& surface, const QString& path);

// A picture box that keeps its drawing: it owns a surface, repaints the record whenever
// the window needs it, and repaints when the engine calls Refresh on the surface.
// Pointer events are passed on in pane pixels.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr, int widthPx = 0, int heightPx = 0);
  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }
  QSize sizeHint() const override;

 signals:
  void mouseMoved(double x, double y, Qt::MouseButtons buttons);
  void mousePressed(double x, double y, Qt::MouseButton button);
  void clicked(Qt::MouseButton button);
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Surface surface_;
};

}  // namespace plat
