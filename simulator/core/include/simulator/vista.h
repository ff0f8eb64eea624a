#pragma once
// The view of the drawing explored with the mouse: zoom by clicks inside the picture, pan
// by presses near its edges, back to the start values.  Picture units: 8000 both ways.
#include <cstdint>

#include "simulator/maglia.h"

namespace simulator {

inline constexpr double kMargine = 100;                   // edge margins of the pan
inline constexpr double kZonaZoomMin = 500, kZonaZoomMax = 7500;  // the zoom area
inline constexpr std::int16_t kZoomMassimo = 50;          // no step up from above it
inline constexpr std::int16_t kZoomMinimo = 3;            // no step down from below it
static_assert(kZoomMassimo + 1 == kIngrandimentoMassimo, "an odd zoom climbs one above the last step");

enum class Tasto { Sinistro, Destro, Altro };

// A release at (x, y): inside the zoom area the left button zooms in by 2 (below 50), the
// right one out by 2 (above 3).  The line width follows the zoom either way.  True when
// the zoom changed (a stored setting).
bool ClicZoom(Vista& v, Tasto tasto, double x, double y);

// A press at (x, y): each edge margin moves the origin by 1000 units; the bottom edge never
// takes the base line above its start.  True when the picture is to be drawn again (the
// bottom edge redraws even when nothing moved).
bool PremiBordo(Vista& v, double x, double y);

// Over an edge margin (the four-way pointer).
bool SuiMargini(double x, double y);

// Zoom and origin back to the start; the zoom to the one read at start.
void VistaIniziale(Vista& v, std::int16_t ingrandimentoIniziale);

// The picture's line width for a zoom.
constexpr int SpessoreLinea(std::int16_t ingrandimento) { return ingrandimento < 21 ? 2 : 3; }

}  // namespace simulator
