#pragma once
// The code walk: the machine code of a compiled panel run course by course, drawn as bands
// on a recorded surface, with the guide log and the stitch counts beside it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/surface.h"
#include "simulator/impostazioni.h"
#include "simulator/pannello.h"

namespace simulator {

inline constexpr int kMassimoRanghi = 10000;       // courses of the log (cells 0..10000)
inline constexpr double kAltezzaScala = 8000;      // picture units, both ways
inline constexpr double kOrigineX = 4000, kOrigineY = 8000;

// Basic colours the drawing uses besides the guides' ones.
inline constexpr std::int32_t kGrigioChiaro = 12632256;  // colour 7 of the 16 basic colours
inline constexpr std::int32_t kBianco = 16777215;        // colour 15

// How the walk is drawn.
struct Vista {
  double OrigineX = kOrigineX, OrigineY = kOrigineY;
  std::int16_t Ingrandimento = 10;
  bool Centimetri = false;  // the centimetre view: also draws the border band
  bool Anteprima = false;   // the print preview: white background
  int SpessoreLinea = 2;    // the picture's line width
};

// The walk's results that the summaries read.
struct RisultatoMaglia {
  double LarghezzaDx = 0, LarghezzaSx = 0;
  double LarghezzaMassimaDx = 0, LarghezzaMassimaSx = 0;
  std::int32_t ScolloCorrenteDx = 0, ScolloCorrenteSx = 0;
  std::int32_t RangoFinale = 1;  // the course counter at the end of the walk
  double TotaleBoccole = 0;
  std::array<double, 8> BoccoleGuida{};
  bool OltreRanghi = false;  // the code passes 10000 courses: the walk stopped there
  bool FuoriScala = false;   // some coordinate left the 16-bit range: clamped to it
  // A half-width went below zero (decreases that pass the rib's width, a header that starts
  // below zero, a damaged code): the walk stopped at that course (LarghezzaDx and
  // LarghezzaSx hold the half-widths there) and its figures are no piece's.
  bool SottoZero = false;
  std::int32_t RangoSottoZero = 0;
};

// What a command does; one row of the command table per code.
enum class Effetto : std::uint8_t {
  Nessuno, ScolloDx, ScolloSx, LarghezzaDx, LarghezzaSx, Entrambe, AllargaEntrambe, Rigato,
  AumentaDx, AumentaSx, PunzonatoDx, PunzonatoSx, Fine, Predisposizione, SegniScollo,
};
enum class Rango : std::uint8_t { Fermo, Avanza, Prima };  // unchanged, += adv, += adv before the change
enum class Disegno : std::uint8_t {
  Niente, Fascia, ScolloN, ScolloL, CalatoDx, CalatoSx, CalatoEntrambi, Stop,
};
struct VoceComando {
  Effetto effetto;
  int passo;  // needles per unit of the amount (or the guide, or the neckline-mark pattern)
  Rango rango;
  Disegno disegno;
  bool consuma;  // a following count byte doesn't move the course by its count
};
extern const std::array<VoceComando, 64> kComandi;

class Maglia {
 public:
  Maglia(const ImpostazioniSimulatore& imp, const DatiTestata& testata, std::string_view codice);

  // Walks the code from the start and draws it (surface may be null: only the counts and
  // the log).  The log is written only until the first walk has ended.
  const RisultatoMaglia& Cammina(plat::Surface* s, const Vista& v);
  const RisultatoMaglia& Risultato() const { return r_; }

  // The guide log: mode 100 reloads the start sides and clears it; otherwise writes the
  // lines up to the course (mode not 0) or the course after it (mode 0).
  void Rigato(int rango, int guida, int modo);
  void SbloccaRigato() { rigatoBloccato_ = false; }
  // The log line of a course 0..10000 (empty when not written).
  const std::string& RigaRegistro(int rango) const;

 private:
  enum Tipo { kBanda = 0, kCalato = 1, kBordo = 2, kNessuno = 4, kFasciaStop = 6 };

  // The steps of Cammina, in order.
  //
  // The walk state at its start values, the picture cleared, the stitch counts started
  // from course 1 and, in the centimetre view, the border band drawn up to its height.
  void IniziaCamminata(plat::Surface* s, const Vista& v);
  // Walks the code element by element: a command byte becomes the current command with
  // amount 1, a count byte runs the current command again with amount count + 1 (first
  // moving the course by the count, unless the last step consumed its amount or the command
  // is an AUMENTAZIONE); the stitches are counted after each step.  Ends after the last
  // element, at the end byte, at the log's last course or at a half-width below zero; true
  // when the end byte ended it.
  bool PercorriCodice();
  // One step of the current command by its table row: the course moved before or after
  // the change, the change, the drawing.  `avanzo` is the step's advance (0 or 1),
  // `spostamento` a punch's jump and needle.  True for the end byte.
  bool EseguiComando(const VoceComando& c, int quanti, int avanzo, int spostamento);
  bool ApplicaEffetto(const VoceComando& c, int quanti, int avanzo, int spostamento);  // the change
  void AumentaPerGiri(double& larghezza, int quanti, int avanzo);  // AUMENTAZIONE: a band per round
  void DisegnaPasso(Disegno d);  // the step's drawing at the current course
  // Closes the log of a walk cut at the log's last course, keeps the final course, locks
  // the log and shows the picture.
  void ChiudiCamminata(bool fine);

  void DisegnaRiga(int rango, int tipo, bool segnoSx, bool segnoDx, bool bordoDx, bool bordoSx);
  void ContaBoccole(int rango, int guida);
  double Coordinata(double v);
  bool Avanza(int n);  // false once the course passes the log's end
  void AlzaMassimi();  // the widest half-widths, raised by the current ones, never lowered
  void SegnaSottoZero();  // a half-width below zero: the walk stops here

  const ImpostazioniSimulatore& imp_;
  const DatiTestata& t_;
  std::string codice_;
  plat::Surface* s_ = nullptr;
  Vista v_;
  RisultatoMaglia r_;
  int rango_ = 1;
  std::int32_t colore_ = 0;
  double yPrecedente_ = 0;
  bool segnoScolloSx_ = false, segnoScolloDx_ = false;
  int guidaCorrente_ = 1;

  // The guide log.
  std::vector<std::string> registro_;
  bool rigatoBloccato_ = false;
  int ultimaScritta_ = 0;
  int guidaRigato_ = 1, guidaPrecedente_ = 0;
  std::array<std::uint8_t, 9> latoGuida_{};  // by guide, cell 0 unused

  // The stitch counter.
  int rangoPrecedente_ = 2;
  double totale_ = 0;
  std::array<double, 8> conteggi_{};
};

// Why a walk that met a half-width below zero (RisultatoMaglia::SottoZero) is refused: the
// course, the side or sides and the half-width there.  Mostly a source whose decreases pass
// the width (the compiler lets it through), so the file is not called damaged.
std::string MessaggioSottoZero(std::string_view percorso, const RisultatoMaglia& r);

// The note beside the figures of a walk that stopped at the log's last course
// (RisultatoMaglia::OltreRanghi): they count the first 10000 courses only.
std::string NotaOltreRanghi();

// The needle and course readout of a pointer position in picture units.
struct Lettura {
  std::string aghi, ranghi;  // Label1, Label2
};
Lettura LetturaPuntatore(double x, double y, const Vista& v, const DatiTestata& t);

// The border band from xS to xD (picture units), between the heights y1 and y2: strips of
// `colore` and light grey, each half of a 4-unit step that starts at xS.  It is drawn as
// the surface's pixel columns can show it, the same on the screen and on the printed page
// (which prints this surface): each column takes the two colours mixed by how much of it
// each strip covers, so strips wider than a pixel stand out with their own colours and
// narrower ones give an even mix across the whole band.  A surface without a pixel size
// gets nothing.
void DisegnaFasciaBordo(plat::Surface& s, double xS, double xD, double y1, double y2, std::int32_t colore);

// A value in tenths of a centimetre: kind 0 needles by AghiCm, kind 1 courses by RanghiCm.
double InCentimetri(double valore, int tipo, const DatiTestata& t);

}  // namespace simulator
