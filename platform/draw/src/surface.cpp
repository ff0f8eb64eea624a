/*
 * Records drawing as Primitives: setters change the state held by the surface, and each drawing
 * call stamps that state into a Primitive through Make and appends it. Text keeps its bytes in one
 * shared buffer and stores only their offset and length. The conversions read the pane size and
 * user extent at call time, so User-unit primitives follow whatever user scale is current when
 * they are read.
 */
#include "platform/draw/surface.h"

#include <algorithm>
#include <limits>

namespace plat {

Surface::Surface(int widthPx, int heightPx) { SetSizePx(widthPx, heightPx); }

void Surface::SetSizePx(int widthPx, int heightPx) {
  // Negative sizes become 0; FromPixels guards that case before dividing by them.
  widthPx_ = std::max(0, widthPx);
  heightPx_ = std::max(0, heightPx);
}

void Surface::Reserve(std::size_t primitives, std::size_t textBytes) {
  prims_.reserve(primitives);
  if (textBytes > 0) texts_.reserve(textBytes);
}

void Surface::SetScaleUnit(ScaleUnit unit) {
  if (unit == ScaleUnit::User) return;  // a user scale needs its extent: SetUserScale
  unit_ = unit;
}

void Surface::SetUserScale(double left, double top, double width, double height) {
  if (width == 0 || height == 0) return;  // no extent: keep the current scale
  userLeft_ = left;
  userTop_ = top;
  userWidth_ = width;
  userHeight_ = height;
  unit_ = ScaleUnit::User;
}

// Keeps the width within Primitive's uint8 field so the cast in Make never wraps: 0 gives 1, 300
// gives 255.
void Surface::SetDrawWidth(int px) { drawWidth_ = std::clamp(px, 1, 255); }

Primitive Surface::Make(PrimKind kind, std::int32_t color) const {
  Primitive p;
  p.kind = kind;
  p.unit = unit_;
  p.color = color;
  p.width = static_cast<std::uint8_t>(drawWidth_);
  return p;
}

void Surface::Clear() {
  // The text buffer empties with the record, so new texts start again at offset 0.
  prims_.clear();
  texts_.clear();
  Primitive p = Make(PrimKind::Clear, backColor_);
  // Always in pixels and spanning the whole pane, whatever unit is current.
  p.unit = ScaleUnit::Pixels;
  p.x2 = widthPx_;
  p.y2 = heightPx_;
  prims_.push_back(p);
}

void Surface::Clear(std::int32_t background) {
  backColor_ = background;
  Clear();
}

void Surface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, drawColor_); }

void Surface::Line(double x1, double y1, double x2, double y2, std::int32_t color) {
  Primitive p = Make(PrimKind::Line, color);
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  prims_.push_back(p);
}

void Surface::Dot(double x, double y) { Dot(x, y, drawColor_); }

void Surface::Dot(double x, double y, std::int32_t color) {
  Primitive p = Make(PrimKind::Dot, color);
  p.x1 = p.x2 = x;
  p.y1 = p.y2 = y;
  prims_.push_back(p);
}

void Surface::Box(double x1, double y1, double x2, double y2, bool filled) {
  Box(x1, y1, x2, y2, drawColor_, filled);
}

void Surface::Box(double x1, double y1, double x2, double y2, std::int32_t color, bool filled) {
  Primitive p = Make(PrimKind::Box, color);
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  p.filled = filled;
  prims_.push_back(p);
}

void Surface::Circle(double x, double y, double radius, bool filled) {
  Circle(x, y, radius, drawColor_, filled);
}

void Surface::Circle(double x, double y, double radius, std::int32_t color, bool filled) {
  Primitive p = Make(PrimKind::Circle, color);
  p.x1 = x;
  p.y1 = y;
  // Stored as the absolute value: a radius of -4 records 4.
  p.x2 = radius < 0 ? -radius : radius;
  p.filled = filled;
  prims_.push_back(p);
}

void Surface::Text(double x, double y, std::string_view text) {
  constexpr std::size_t kMax = std::numeric_limits<std::uint32_t>::max();
  // Offsets are uint32, so a text that would grow the buffer past that range is not recorded; the
  // subtraction avoids overflowing the sum.
  if (texts_.size() > kMax - text.size()) return;  // the text buffer is full: nothing drawn
  Primitive p = Make(PrimKind::Text, textColor_);
  p.x1 = x;
  p.y1 = y;
  p.textOffset = static_cast<std::uint32_t>(texts_.size());
  p.textLength = static_cast<std::uint32_t>(text.size());
  p.outline = textOutline_;
  p.bold = bold_;
  p.fontSize = fontSize_;
  texts_.append(text);
  prims_.push_back(p);
}

void Surface::Refresh() {
  ++refreshCount_;
  if (onRefresh) onRefresh();
}

std::string_view Surface::TextOf(const Primitive& p) const {
  if (p.kind != PrimKind::Text) return {};
  // An offset or length past the buffer, as from a primitive kept across a Clear, gives an empty
  // view instead of reading out of range.
  if (p.textOffset > texts_.size() || p.textLength > texts_.size() - p.textOffset) return {};
  return std::string_view(texts_).substr(p.textOffset, p.textLength);
}

const Primitive* Surface::FindText(std::string_view text) const {
  for (const Primitive& p : prims_) {
    // The pointer lasts only until the record grows or is cleared, as the vector may reallocate.
    if (p.kind == PrimKind::Text && TextOf(p) == text) return &p;
  }
  return nullptr;
}

std::size_t Surface::Count(PrimKind kind) const {
  return static_cast<std::size_t>(
      std::count_if(prims_.begin(), prims_.end(), [kind](const Primitive& p) { return p.kind == kind; }));
}

double Surface::LengthToPixels(double v, ScaleUnit unit) const {
  switch (unit) {
    case ScaleUnit::Pixels: return v;
    case ScaleUnit::Twips: return v / kTwipsPerPixel;
    case ScaleUnit::Millimetres: return v * kPixelsPerMm;
    // Along x only: 150 units on a 320-pixel pane 4800 units wide give 150*320/4800 = 10.
    case ScaleUnit::User: return v * widthPx_ / userWidth_;
  }
  return v;
}

PointPx Surface::ToPixels(double x, double y, ScaleUnit unit) const {
  switch (unit) {
    case ScaleUnit::Pixels: return {x, y};
    case ScaleUnit::Twips: return {x / kTwipsPerPixel, y / kTwipsPerPixel};
    case ScaleUnit::Millimetres: return {x * kPixelsPerMm, y * kPixelsPerMm};
    case ScaleUnit::User:
      // (left, top) maps to pixel 0, and a negative height makes y grow upwards: with top 500 and
      // height -8000 over 400 px, y -1500 gives (-1500-500)*400/-8000 = 100.
      return {(x - userLeft_) * widthPx_ / userWidth_, (y - userTop_) * heightPx_ / userHeight_};
  }
  return {x, y};
}

PointPx Surface::FromPixels(double px, double py, ScaleUnit unit) const {
  switch (unit) {
    case ScaleUnit::Pixels: return {px, py};
    case ScaleUnit::Twips: return {px * kTwipsPerPixel, py * kTwipsPerPixel};
    case ScaleUnit::Millimetres: return {px / kPixelsPerMm, py / kPixelsPerMm};
    case ScaleUnit::User:
      // A zero-size pane gives the user origin for every pixel instead of dividing by zero.
      if (widthPx_ == 0 || heightPx_ == 0) return {userLeft_, userTop_};
      return {userLeft_ + px * userWidth_ / widthPx_, userTop_ + py * userHeight_ / heightPx_};
  }
  return {px, py};
}

}  // namespace plat
