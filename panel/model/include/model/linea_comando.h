#pragma once
// The command lines the suite's programs hand each other: the machine values the manager
// passes the editor after the panel's path, and a program of the machine folder started on
// a panel (the simulator from the manager and from the editor's drawing).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// The machine values the editor takes from its command line (the defaults are those used
// without one); the manager passes the values of its settings.  One type, built and read
// below, for both programs.
struct ParametriTelaio {
  int32_t FronturaStandard = 320;
  int32_t LisciPrimaDopo = 1;            // 1: plain courses after the function, 0: before
  int16_t IngombroPettiniStandard = 30;
  int16_t SimmetriaSimulatore = 3;       // bit 1: necklines symmetric, bit 2: widths
};

// The bits of SimmetriaSimulatore: the machine works the neckline functions (SCOLLO,
// RIENTRO) symmetrically, and the width functions (CALATO, AUMENTAZIONE).
inline constexpr int32_t kBitScolloSimmetrico = 1;
inline constexpr int32_t kBitLarghezzeSimmetriche = 2;
inline bool ScolloSimmetricoTelaio(int32_t simmetriaSimulatore) {
  return (simmetriaSimulatore & kBitScolloSimmetrico) != 0;
}
inline bool LarghezzeSimmetricheTelaio(int32_t simmetriaSimulatore) {
  return (simmetriaSimulatore & kBitLarghezzeSimmetriche) != 0;
}

// The machine values as the editor's command line carries them: "/" before each of
// Frontura, LisciPrimaDopo, IngombroPettini and SimmetriaSimulatore ("/320/1/30/3").
std::string TestoParametri(const ParametriTelaio& parametri);

// The values of the four texts between those "/" (in that order): each its leading number
// rounded (halves to even), 0 without one; the last two held within 16 bits.
ParametriTelaio LeggiParametri(const std::array<std::string_view, 4>& testi);

// A program of the machine folder on a panel: machine folder, "\", programma, one blank,
// the panel.  `percorsoHost`: the panel's path as the host names it (for outside
// programs, which know nothing of the suite's drives); otherwise as given.
std::string ComandoProgramma(std::string_view cartellaTelaio, std::string_view programma,
                             std::string_view percorsoPannello, bool percorsoHost);

}  // namespace model
