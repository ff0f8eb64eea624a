#pragma once
// The outline drawing of the simulated piece and the measures table, as primitives on a
// drawing surface.  Geometry in pane pixels (x to the right, y downwards): the bed centre
// lies between x = 159 (right side) and x = 160 (left side), course 0 at y = 381; the
// pane is 4785 x 5745 twips (319 x 383 pixels).  Every coordinate handed to the surface
// is a whole number (halves rounded to even), so the record is exact.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/simulazione.h"
#include "model/pannello.h"
#include "platform/draw/colors.h"
#include "platform/draw/surface.h"

namespace engine {

inline constexpr int kLarghezzaPannoTwips = 4785;
inline constexpr int kAltezzaPannoTwips = 5745;
inline constexpr int kLarghezzaPannoPx = 319;
inline constexpr int kAltezzaPannoPx = 383;

// The pane's background: a dark slate on which the white marks, the complementary
// colours and the eight default yarn colours all read.
inline constexpr int32_t kSfondoDisegno = plat::Rgb(40, 44, 52);
// The measures: labels in grey; the values in white, so they read on the dark pane.
inline constexpr int32_t kColoreEtichetteMisure = plat::Rgb(120, 120, 120);
inline constexpr int32_t kColoreValoriMisure = plat::kBianco;

// The eight yarn-guide colours (the swatches' background colours), swatch 0 first.
using ColoriFilati = std::array<int32_t, 8>;
// The swatches' defaults (ImpostaColori): magenta, cyan, white, yellow, red, green, grey,
// blue.
inline constexpr ColoriFilati kColoriPredefiniti = {16711935, 16776960, 16777215, 65535,
                                                    255,      65280,    8421504,  16711680};

// Red, green and blue each replaced by 255 minus itself.
int32_t ColoreInverso(int32_t colore);

// Draws the outline with its event marks; sets ScalaDisegno and Magline.  Does not print
// the measures and does not refresh (see Rielabora in motore.h).
void DisegnaPannello(const model::Pannello& pannello, Simulazione& simulazione, const ColoriFilati& colori,
                     plat::Surface& superficie);

// Prints the measures table over the lower part of the pane when `valoriFinali` (the box
// "Visualizza dati finali") is ticked; otherwise does nothing at all.
void MostraMisure(const model::Pannello& pannello, const Simulazione& simulazione, bool valoriFinali,
                  plat::Surface& superficie);

// The final values of a simulated panel, as the measures table and the manager's summary
// both draw them: for the rows Larg.iniziale, Larg.massima, Larg.finale, Scollo iniziale
// and Scollo finale (in this order) needles right, needles left, centimetres right,
// centimetres left (trimmed), then the knitted length text (courses + border = total cm).
using TestiValoriFinali = std::array<std::string, 21>;

// The grey labels of the final-values block (at the caller's colour, font and scale).
void EtichetteValoriFinali(plat::Surface& superficie);
// The values of the final-values block, in twips, at the caller's colour and font; returns
// the texts it drew.  The left column repeats the right one unless `predisposizione` is 2
// and `simmetria` (SimmetriaSimulatore) lacks the row's bit.  Every number comes from the
// header `testata` and the simulation results.
TestiValoriFinali ValoriFinali(const model::TestataPannello& testata, int32_t predisposizione, int32_t simmetria,
                               const Simulazione& simulazione, plat::Surface& superficie);
// The length text of a course count: its centimetres, the border height and their sum
// ("100,00 + 2,00 = 102,00"), by the header's RanghiCm and AltezzaBordo.
std::string LunghezzaInCm(int32_t ranghi, const model::TestataPannello& testata);

// The readout of the pointer over the pane at (x, y) pixels: the courses from course 0
// (y 381) and the needles from the bed centre (x 160), whichever side, divided by the
// drawing's scale and rounded to whole numbers (halves to even); each right-aligned in four
// characters, two blanks, its centimetres by the header's RanghiCm or AghiCm and " cm".
// None when the scale is not positive (nothing drawn yet) or a value passes 16 bits: the
// labels then keep what they show.
struct LetturaDisegno {
  std::string Ranghi, Aghi;
};
std::optional<LetturaDisegno> LetturaPuntatore(double x, double y, double scala, std::string_view aghiCm,
                                               std::string_view ranghiCm);

// A number as the measures print it: whole numbers without decimals, a fraction with the
// decimal comma.
std::string TestoNumero(double valore);

}  // namespace engine
