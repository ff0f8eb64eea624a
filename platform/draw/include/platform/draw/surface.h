#pragma once
// The drawing surface of a picture box: the engine draws onto it without any window
// toolkit, the window layer paints the record, and tests read it.
//
// The record is a vector of small fixed-size primitives, each carrying the state it was
// drawn with (scale unit, colour, bold, font size), so a reader needs no replay.  Texts
// live in one shared buffer; nothing else allocates per primitive.  Clearing empties the
// record (keeping its capacity) and starts it with a Clear primitive, as a cleared picture
// box keeps nothing of what was drawn before.
//
// Coordinates are kept as given, in the scale unit that was current; ToPixels converts.
// Texts are 8-bit Windows-1252, as the suite keeps them; the painter converts for display.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/colors.h"

namespace plat {

// 15 twips to a pixel; screen pixels at 96 per inch.
inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr double kPixelsPerMm = 96.0 / 25.4;

enum class ScaleUnit : std::uint8_t { Pixels, Twips, Millimetres, User };

enum class PrimKind : std::uint8_t {
  Clear,   // color: the background; the whole pane
  Line,    // (x1, y1) to (x2, y2)
  Dot,     // a single point at (x1, y1), draw width wide
  Box,     // corners (x1, y1) and (x2, y2); filled or outline
  Circle,  // centre (x1, y1), radius x2 (in x units); filled or outline
  Text,    // top-left corner at (x1, y1)
};

// A text without an outline (the outline colour of Text).
inline constexpr std::int32_t kNoOutline = -1;

struct Primitive {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int32_t color = 0;          // drawing colour; text colour for Text; background for Clear
  std::int32_t outline = kNoOutline;  // Text: a one-pixel outline around its glyphs in this colour
  std::uint32_t textOffset = 0;    // Text: its bytes in the surface's text buffer
  std::uint32_t textLength = 0;
  float fontSize = 8.25f;          // points (Text)
  PrimKind kind = PrimKind::Line;
  ScaleUnit unit = ScaleUnit::Pixels;
  bool filled = false;             // Box, Circle
  bool bold = false;               // Text
  std::uint8_t width = 1;          // pen width in pixels (Line, Dot, Box, Circle)
};

struct PointPx {
  double x = 0, y = 0;
};

class Surface {
 public:
  // The pane's size in pixels (needed for the user scale and for painting).
  explicit Surface(int widthPx = 0, int heightPx = 0);

  int WidthPx() const { return widthPx_; }
  int HeightPx() const { return heightPx_; }
  void SetSizePx(int widthPx, int heightPx);
  void Reserve(std::size_t primitives, std::size_t textBytes = 0);

  // State that the following primitives take.
  void SetScaleUnit(ScaleUnit unit);  // Pixels, Twips or Millimetres: origin at the top-left
  // A user scale: the pane spans width x height user units from (left, top); the unit
  // becomes User.  Stays with the surface (a later SetUserScale rescales the whole record).
  void SetUserScale(double left, double top, double width, double height);
  ScaleUnit Unit() const { return unit_; }
  void SetDrawColor(std::int32_t c) { drawColor_ = c; }
  void SetTextColor(std::int32_t c) { textColor_ = c; }
  void SetBackColor(std::int32_t c) { backColor_ = c; }  // used by the next Clear
  std::int32_t BackColor() const { return backColor_; }
  void SetBold(bool b) { bold_ = b; }
  void SetFontSize(double points) { fontSize_ = static_cast<float>(points); }
  // The outline that the following texts get: a colour, or kNoOutline.  A painter draws
  // the outlines of consecutive outlined texts before their glyphs, so no outline covers a
  // neighbour's letters.
  void SetTextOutline(std::int32_t color) { textOutline_ = color < 0 ? kNoOutline : color; }
  std::int32_t TextOutline() const { return textOutline_; }
  void SetDrawWidth(int px);
  int DrawWidth() const { return drawWidth_; }
  // The pane's own font face (the same for every text of the surface).
  void SetFontName(std::string name) { fontName_ = std::move(name); }
  const std::string& FontName() const { return fontName_; }

  // Drawing.  Without a colour argument the drawing colour is used; texts use the
  // text colour.
  void Clear();                       // with the background colour
  void Clear(std::int32_t background);  // sets the background colour, then clears
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, std::int32_t color);
  void Dot(double x, double y);
  void Dot(double x, double y, std::int32_t color);
  void Box(double x1, double y1, double x2, double y2, bool filled);
  void Box(double x1, double y1, double x2, double y2, std::int32_t color, bool filled);
  void Circle(double x, double y, double radius, bool filled = true);
  void Circle(double x, double y, double radius, std::int32_t color, bool filled);
  void Text(double x, double y, std::string_view text);

  // Asks the window showing the surface to repaint (the onRefresh hook), and counts.
  void Refresh();
  std::function<void()> onRefresh;
  int RefreshCount() const { return refreshCount_; }

  // Reading the record.
  const std::vector<Primitive>& Primitives() const { return prims_; }
  std::size_t Size() const { return prims_.size(); }
  std::string_view TextOf(const Primitive& p) const;
  // The first Text primitive whose text equals text, or nullptr.
  const Primitive* FindText(std::string_view text) const;
  std::size_t Count(PrimKind kind) const;

  // Unit conversion to pane pixels, and back (a pane pixel in a scale unit: where the
  // pointer is, in the unit the program draws with).
  PointPx ToPixels(double x, double y, ScaleUnit unit) const;
  double LengthToPixels(double v, ScaleUnit unit) const;  // along x (circle radii)
  PointPx FromPixels(double px, double py, ScaleUnit unit) const;

 private:
  Primitive Make(PrimKind kind, std::int32_t color) const;

  std::vector<Primitive> prims_;
  std::string texts_;
  int widthPx_ = 0, heightPx_ = 0;
  ScaleUnit unit_ = ScaleUnit::Pixels;
  double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
  std::int32_t drawColor_ = kNero;
  std::int32_t textColor_ = kNero;
  std::int32_t backColor_ = kBianco;
  std::int32_t textOutline_ = kNoOutline;
  bool bold_ = false;
  float fontSize_ = 8.25f;
  int drawWidth_ = 1;
  std::string fontName_ = "MS Sans Serif";
  int refreshCount_ = 0;
};

}  // namespace plat
