#pragma once
// The drawing of a board of the I/O map, the same for the window and the paper: eight
// rows pairing an output signal (left) with an input signal (right), each with its box,
// number cell, description and a wire down to its pin; the sixteen pins in one row.
// All measures in millimetres on a recorded surface.
#include <functional>
#include <string_view>
#include <vector>

#include "boardmap/asm.h"
#include "platform/draw/surface.h"

namespace boardmap {

// The width in millimetres of a text in the surface's font at the given size, bold.
using MisuraTesto = std::function<double(std::string_view testo, double puntiFont)>;

inline constexpr double kFontMappa = 8.25;       // points, bold
inline constexpr double kFontIntestazione = 7.0; // the printed header line
inline constexpr double kFineIngressoFinestra = 188.0;  // where input texts end
inline constexpr double kFineIngressoCarta = 190.0;
inline constexpr double kPassoStampa = 52.0;     // a board below the other on paper
inline constexpr double kMargineStampa = 10.0;   // the first board's offset on paper
inline constexpr double kAltezzaScheda = 52.5;   // from the offset to the pins' lower edge
inline constexpr std::int32_t kSfondoFinestra = 0xC0E0FF;
inline constexpr std::int32_t kRosso = 0xFF;
inline constexpr std::int32_t kVerde = 0xFF00;

// Board k at the offset y0, input texts ending at xFineIngresso.  The surface must be in
// millimetres; draws with bold texts at kFontMappa and leaves the state so.
void DisegnaScheda(plat::Surface& s, const DatiAsm& d, int k, double y0, double xFineIngresso,
                   const MisuraTesto& misura);

// The window's drawing: cleared with the window's colour, board k at the top.
void DisegnaSchedaFinestra(plat::Surface& s, const DatiAsm& d, int k, const MisuraTesto& misura);

// Paper: A4 for 1 and for 3 to 5 boards, A3 for 2 and for 6 to 8.
bool SuA3(int numeroSchede);

// The boards of each printed sheet, in order: as many as fit the printable height
// (altezzaMm) at kPassoStampa apart from kMargineStampa, at least one a sheet.
std::vector<std::vector<int>> Impagina(int numeroSchede, double altezzaMm);

// One sheet: the header line at (6, 5) and the given boards, the first at kMargineStampa,
// each kPassoStampa below the other.  The surface must be in millimetres.
void DisegnaFoglio(plat::Surface& s, const DatiAsm& d, const std::vector<int>& schede,
                   const MisuraTesto& misura);

}  // namespace boardmap
