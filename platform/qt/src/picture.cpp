#include "platform/qt/picture.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/qt/testo.h"

namespace plat {

QColor ToQColor(std::int32_t rgb) { return QColor(Rosso(rgb), Verde(rgb), Blu(rgb)); }

std::int32_t FromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

void SostitutiCaratteri() {
  static const bool done = [] {
    // The report faces of the original are Windows fonts: the closest free faces stand in.
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"),
                                QStringLiteral("URW Palladio L"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Nimbus Mono PS"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono")});
    return true;
  }();
  (void)done;
}

namespace {

// The pane's default face ("MS Sans Serif") is not on Linux: a plain sans-serif face
// stands in for it; any other name is asked of the font system, with its stand-ins.  A
// condensed face that is not installed ("DejaVu Sans Condensed" without its package) is its
// family drawn condensed, never at the plain width that a layout for it has no room for.
QFont FontFor(const Surface& s) {
  struct Faccia {
    QString famiglia;
    int larghezza = QFont::Unstretched;
    bool senzaGrazie = false;  // a plain sans-serif face wherever the family is missing
  };
  thread_local std::unordered_map<std::string, Faccia> known;  // by name: asked of the font system once
  auto found = known.find(s.FontName());
  if (found == known.end()) {
    SostitutiCaratteri();
    const QString name = QTesto(s.FontName());
    static const QString kCondensato = QStringLiteral(" Condensed");
    Faccia faccia{name};
    if (name.isEmpty() || name == QStringLiteral("MS Sans Serif")) {
      faccia = {QStringLiteral("DejaVu Sans"), QFont::Unstretched, true};
    } else if (name.endsWith(kCondensato) && !QFontDatabase::hasFamily(name)) {
      faccia = {name.chopped(kCondensato.size()), QFont::SemiCondensed, false};
    }
    found = known.emplace(s.FontName(), faccia).first;
  }
  QFont f;
  if (found->second.senzaGrazie) f.setStyleHint(QFont::SansSerif);
  f.setFamily(found->second.famiglia);
  if (found->second.larghezza != QFont::Unstretched) f.setStretch(found->second.larghezza);
  return f;
}

// Points of a 96-dpi pane: the same size on the screen, on an image and on paper.
double ScalaPunti(const QPaintDevice* device) {
  return 96.0 / std::max(1, device != nullptr ? device->logicalDpiY() : 96);
}

// A text's size and weight.
void UsaCarattere(QFont& f, const Primitive& p, double pointScale) {
  f.setBold(p.bold);
  f.setPointSizeF((p.fontSize > 0 ? p.fontSize : 8.25) * pointScale);
}

int Px(double v) { return static_cast<int>(std::lround(v)); }

// The glyph runs of a text shaped as drawText would shape it, placed with the top of the
// line at the origin.
QList<QGlyphRun> ShapeText(const QString& text, const QFont& font, const QPaintDevice* device) {
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1e6);
  layout.endLayout();
  return layout.glyphRuns();
}

// The glyphs of a run repeated one pixel around their places (eight copies, row by row),
// so that a single draw lays the whole outline.
QGlyphRun Outline(const QGlyphRun& run) {
  const QList<quint32> glyphs = run.glyphIndexes();
  const QList<QPointF> places = run.positions();
  QList<quint32> outlineGlyphs;
  QList<QPointF> outlinePlaces;
  outlineGlyphs.reserve(glyphs.size() * 8);
  outlinePlaces.reserve(places.size() * 8);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      outlineGlyphs += glyphs;
      for (const QPointF& at : places) outlinePlaces.push_back(at + QPointF(dx, dy));
    }
  }
  QGlyphRun outline = run;
  outline.setGlyphIndexes(outlineGlyphs);
  outline.setPositions(outlinePlaces);
  return outline;
}

}  // namespace

QFont CarattereTesto(const Surface& s, const Primitive& p, const QPaintDevice* device) {
  QFont f = FontFor(s);
  UsaCarattere(f, p, ScalaPunti(device));
  return f;
}

ShapedTexts::Shaped ShapedTexts::Shape(const QString& text, const QFont& font, const QPaintDevice* device) {
  constexpr qsizetype kMaxTexts = 2000;
  QString key = text;
  key += QChar(0);
  key += font.key();
  key += QChar(0);
  key += QString::number(device != nullptr ? device->logicalDpiY() : 0);
  const auto known = texts_.constFind(key);
  if (known != texts_.constEnd()) return *known;
  if (texts_.size() >= kMaxTexts) texts_.clear();
  Shaped shaped;
  shaped.glyphs = ShapeText(text, font, device);
  for (const QGlyphRun& run : shaped.glyphs) shaped.outline.push_back(Outline(run));
  texts_.insert(key, shaped);
  return shaped;
}

namespace {

// A record painted onto one painter: the pen and the font set on it only when they change,
// and a run of consecutive outlined texts held back to be painted together.
class RecordPainter {
 public:
  RecordPainter(QPainter& painter, const Surface& s, ShapedTexts& shapes)
      : painter_(painter), s_(s), shapes_(shapes), pointScale_(ScalaPunti(painter.device())), font_(FontFor(s)) {
    pen_.setCapStyle(Qt::SquareCap);
  }

  // Consecutive outlined texts are each shaped once and painted together when their run
  // ends: all their outlines, then all their glyphs, so that no outline covers a
  // neighbour's glyphs.
  static bool Outlined(const Primitive& p) { return p.kind == PrimKind::Text && p.outline != kNoOutline; }
  void QueueOutlined(const Primitive& p) {
    const std::string_view bytes = s_.TextOf(p);
    if (bytes.empty()) return;
    const QPoint top = PixelAt(p.x1, p.y1, p.unit);
    UseFont(p);
    outlined_.push_back({&p, QPointF(top), shapes_.Shape(QTesto(bytes), painter_.font(), painter_.device())});
  }
  void PaintOutlined() {
    for (const OutlinedText& t : outlined_) {
      UsePen(t.p->outline, 1);
      for (const QGlyphRun& run : t.runs.outline) painter_.drawGlyphRun(t.top, run);
    }
    for (const OutlinedText& t : outlined_) {
      UsePen(t.p->color, 1);
      for (const QGlyphRun& run : t.runs.glyphs) painter_.drawGlyphRun(t.top, run);
    }
    outlined_.clear();
  }

  // Any other primitive.
  void Paint(const Primitive& p) {
    switch (p.kind) {
      case PrimKind::Clear: PaintClear(p); break;
      case PrimKind::Line: PaintLine(p); break;
      case PrimKind::Dot: PaintDot(p); break;
      case PrimKind::Box: PaintBox(p); break;
      case PrimKind::Circle: PaintCircle(p); break;
      case PrimKind::Text: PaintText(p); break;
    }
  }

 private:
  // An outlined text of the run: where the top of its line goes and its shaped glyphs.
  struct OutlinedText {
    const Primitive* p;
    QPointF top;
    ShapedTexts::Shaped runs;  // shared with `shapes_`
  };

  void UsePen(std::int32_t color, int width) {
    if (color == penColor_ && width == penWidth_) return;
    penColor_ = color;
    penWidth_ = width;
    pen_.setColor(ToQColor(color));
    pen_.setWidth(width);
    painter_.setPen(pen_);
  }
  void UseFont(const Primitive& p) {
    UsaCarattere(font_, p, pointScale_);
    painter_.setFont(font_);
  }
  // The pane pixel of a point of the record.
  QPoint PixelAt(double x, double y, ScaleUnit unit) const {
    const PointPx a = s_.ToPixels(x, y, unit);
    return QPoint(Px(a.x), Px(a.y));
  }

  void PaintClear(const Primitive& p) { painter_.fillRect(QRect(0, 0, s_.WidthPx(), s_.HeightPx()), ToQColor(p.color)); }
  void PaintLine(const Primitive& p) {
    const QPoint a = PixelAt(p.x1, p.y1, p.unit);
    const QPoint b = PixelAt(p.x2, p.y2, p.unit);
    UsePen(p.color, p.width);
    painter_.drawLine(a, b);
  }
  void PaintDot(const Primitive& p) {
    const QPoint a = PixelAt(p.x1, p.y1, p.unit);
    const int w = p.width;
    painter_.fillRect(QRect(a.x() - (w - 1) / 2, a.y() - (w - 1) / 2, w, w), ToQColor(p.color));
  }
  void PaintBox(const Primitive& p) {
    const QRect r = QRect(PixelAt(p.x1, p.y1, p.unit), PixelAt(p.x2, p.y2, p.unit)).normalized();
    if (p.filled) {
      painter_.fillRect(r, ToQColor(p.color));  // both corners included
    } else {
      UsePen(p.color, p.width);
      painter_.setBrush(Qt::NoBrush);
      painter_.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  void PaintCircle(const Primitive& p) {
    const PointPx c = s_.ToPixels(p.x1, p.y1, p.unit);
    const double r = std::fabs(s_.LengthToPixels(p.x2, p.unit));
    UsePen(p.color, p.width);
    painter_.setBrush(p.filled ? QBrush(ToQColor(p.color)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(QPointF(c.x, c.y), r, r);
    painter_.setBrush(Qt::NoBrush);
  }
  void PaintText(const Primitive& p) {
    const std::string_view bytes = s_.TextOf(p);
    if (bytes.empty()) return;
    const QPoint a = PixelAt(p.x1, p.y1, p.unit);
    UseFont(p);
    UsePen(p.color, 1);
    const QFontMetricsF fm(font_, painter_.device());
    painter_.drawText(QPointF(a.x(), a.y() + fm.ascent()), QTesto(bytes));
  }

  QPainter& painter_;
  const Surface& s_;
  ShapedTexts& shapes_;
  const double pointScale_;  // of a 96-dpi pane's points on the painter's device
  QFont font_;
  QPen pen_{Qt::black};
  std::int32_t penColor_ = -1;
  int penWidth_ = -1;
  std::vector<OutlinedText> outlined_;
};

}  // namespace

void PaintSurface(QPainter& painter, const Surface& s, const QTransform& paneToDevice, ShapedTexts* shaped) {
  ShapedTexts shapedHere;
  painter.save();
  painter.setWorldTransform(paneToDevice, true);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  RecordPainter record(painter, s, shaped != nullptr ? *shaped : shapedHere);
  const std::vector<Primitive>& prims = s.Primitives();
  for (std::size_t i = 0; i < prims.size(); ++i) {
    if (!RecordPainter::Outlined(prims[i])) {
      record.Paint(prims[i]);
      continue;
    }
    record.QueueOutlined(prims[i]);
    if (i + 1 == prims.size() || !RecordPainter::Outlined(prims[i + 1])) record.PaintOutlined();
  }
  painter.restore();
}

QImage RenderSurface(const Surface& s) {
  QImage img(std::max(1, s.WidthPx()), std::max(1, s.HeightPx()), QImage::Format_RGB32);
  img.fill(ToQColor(s.BackColor()));
  QPainter painter(&img);
  PaintSurface(painter, s);
  painter.end();
  return img;
}

bool SaveSurfacePng(const Surface& s, const QString& path) { return RenderSurface(s).save(path, "PNG"); }

PictureBox::PictureBox(QWidget* parent, int widthPx, int heightPx)
    : QWidget(parent), surface_(widthPx, heightPx) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  if (widthPx > 0 && heightPx > 0) resize(widthPx, heightPx);
  surface_.onRefresh = [this] { update(); };
}

QSize PictureBox::sizeHint() const {
  return QSize(std::max(1, surface_.WidthPx()), std::max(1, surface_.HeightPx()));
}

void PictureBox::SetFixedSurfaceSize(int widthPx, int heightPx) {
  fissa_ = widthPx > 0 && heightPx > 0 ? QSize(widthPx, heightPx) : QSize();
  surface_.SetSizePx(fissa_.isEmpty() ? width() : widthPx, fissa_.isEmpty() ? height() : heightPx);
  update();
}

double PictureBox::Scala() const {
  if (fissa_.isEmpty()) return 1.0;
  return std::min(static_cast<double>(width()) / fissa_.width(), static_cast<double>(height()) / fissa_.height());
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(surface_.BackColor()));
  const double k = Scala();
  PaintSurface(painter, surface_, k == 1.0 ? QTransform() : QTransform::fromScale(k, k), &shaped_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  if (fissa_.isEmpty()) surface_.SetSizePx(width(), height());
  QWidget::resizeEvent(event);
}

EventoPuntatore PictureBox::Evento(const QMouseEvent* e) const {
  const double k = Scala();
  const PointPx p = surface_.FromPixels(e->position().x() / k, e->position().y() / k, surface_.Unit());
  return EventoPuntatore{p.x, p.y, e->button(), e->buttons(), e->modifiers()};
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { emit pointerMoved(Evento(e)); }

void PictureBox::mousePressEvent(QMouseEvent* e) { emit pointerPressed(Evento(e)); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  emit pointerReleased(Evento(e));
  if (rect().contains(e->position().toPoint())) emit clicked(e->button());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

}  // namespace plat
