#pragma once
// The command lines the suite's programs hand each other: the editor's, which the manager
// builds on a panel and its machine values, and a program of the machine folder started on
// a panel (the simulator from the manager and from the editor's drawing).
#include <array>
#include <cstdint>
#include <optional>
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

  bool operator==(const ParametriTelaio&) const = default;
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

// The editor's command line (the text after the program's name), which the manager builds
// and the editor reads: the panel file's path without its extension, then at once, when
// given, the machine values, each after a "/" ("C:\M\ARCH\P1/320/1/30/3").  Nothing is
// quoted; blanks around the path are ignored.
struct LineaEditore {
  // The panel file's path without its extension: the folder, "\" and the panel's name as
  // its file spells it ("C:\M\ARCH\ab" for "ab.kn3"); a host path ("/home/x/\xE8") where
  // only the host's own bytes of a name reach the file, as plat::FromCommandLine read it.
  std::string Pannello;
  std::optional<ParametriTelaio> Parametri;  // none: the editor keeps its own defaults

  // The line of the panel file `file` of `cartella`, `file` spelled as the folder spells it
  // ("ab.kn3"), or "nome.KN3" for a panel not made yet.  A path that does not begin with
  // "/" is written with "\" alone ("C:/M/ARCH" gives "C:\M\ARCH\ab").
  static LineaEditore DelFile(std::string_view cartella, std::string_view file,
                              std::optional<ParametriTelaio> parametri = std::nullopt);

  // The line as the manager passes it.
  std::string Testo() const;

  // The line as the editor is given it (the host's bytes: the suite's text in UTF-8, or a
  // host path as the host names its entries).  The path is the text before the first "/";
  // a host path, which begins with "/", is the text before the last four "/" parts when
  // each of them begins as a number does (a digit, a sign or a point), else the whole text
  // with no values.  It is read as plat::FromCommandLine reads the path of a file named by
  // the path and the extension ".KN3": the entry of exactly the host's bytes first.  The
  // values are the texts between the "/" and after the fourth (LeggiParametri).  So a host
  // path whose last four names begin as numbers reads as values when it comes without
  // them; the manager always gives them.
  static LineaEditore Leggi(std::string_view testo);

  // The file the editor opens: the path and the extension, looked up as a typed name is,
  // so the file spelled as the path up to the extension is found before any other.
  std::string File() const;

  bool operator==(const LineaEditore&) const = default;
};

// A program of the machine folder on a panel: machine folder, "\", programma, one blank,
// the panel.  `percorsoHost`: the panel's path as the host names it (for outside
// programs, which know nothing of the suite's drives); otherwise as given.
std::string ComandoProgramma(std::string_view cartellaTelaio, std::string_view programma,
                             std::string_view percorsoPannello, bool percorsoHost);

}  // namespace model
