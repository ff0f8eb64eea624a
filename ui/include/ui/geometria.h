#pragma once
// Window geometry given in twips, placed in logical pixels (15 twips to a pixel), and the
// packed RGB colours (red in the low byte) that the windows use.
#include <QColor>
#include <QRect>
#include <QWidget>

namespace ui {

inline constexpr int kTwipPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipPerPixel; }
constexpr int Twip(int pixels) { return pixels * kTwipPerPixel; }

inline QRect RettangoloTwip(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Places w at the given twips geometry inside its parent.
inline void Posiziona(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(RettangoloTwip(left, top, width, height));
}

inline QColor ColoreRgb(long packed) {
  const unsigned long v = static_cast<unsigned long>(packed);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

inline long RgbImpaccato(const QColor& c) {
  return static_cast<long>(c.red()) | (static_cast<long>(c.green()) << 8) |
         (static_cast<long>(c.blue()) << 16);
}

}  // namespace ui
