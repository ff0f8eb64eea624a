#pragma once
// Window geometry given in twips, placed in logical pixels (15 twips to a pixel).  Packed
// RGB colours become QColor through plat::ToQColor (platform/qt/picture.h).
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

}  // namespace ui
