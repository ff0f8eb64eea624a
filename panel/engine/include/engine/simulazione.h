#pragma once
// The course-by-course simulation of a panel and the row checks that follow it.
//
// AggiornaSimulazione walks the command rows, lets the library simulate one step of each
// row's function, adds the carriage changes into per-course arrays (10,000 courses), keeps
// the per-course event list and lost cam turns, writes each row's course into its text and
// derives the final values; VerificaRighe then fills the computed columns of every row and
// sets RisultatoSimulazione.  Everything is rebuilt whole on every run.
//
// The results live in a Simulazione that the caller owns (the editor, the manager's
// preview and the tests each hold their own).  All storage is fixed in size and nothing
// is written out of bounds: events past the 10,000th are dropped, a course's lost turns
// saturate at 255, nothing is stored past course 9999, sums are wide and saturated where
// they are stored, and a section that has passed course 9999 is no longer stepped.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/pannello.h"
#include "model/riga.h"
#include "trameo.h"

namespace engine {

inline constexpr int kRanghi = 10000;      // courses 0..9999
inline constexpr int kEventi = 10000;      // event pool entries 0..9999
inline constexpr int kRangoLimite = 9999;  // the course limit shown as "9999"

// Row checks' result: no carriage fault, or the last faulty row's fault.
inline constexpr int16_t kSimulazioneOk = 0;
inline constexpr int16_t kCarroOltreFrontura = -1;   // "CE -> FINE"
inline constexpr int16_t kCarroInternoAZero = -2;    // "0 <- CI"
inline constexpr int16_t kCarriContro = -3;          // "CI -> <- CE"
inline constexpr int16_t kLarghezzaNulla = -4;       // "0 <- CE": the piece has no width left

// The first row of a side whose outer carriage stood at 0 or below (kLarghezzaNulla): its
// index among the rows, its course and the carriage's position there; Riga -1 where none did.
struct PuntoLarghezzaNulla {
  int32_t Riga = -1;
  int32_t Rango = 0;
  int32_t Aghi = 0;
};

// The simulation results, read by the checks, the drawing, the measures and the manager's
// summary and report.
struct RisultatiSimulazione {
  // Outer / inner carriage right and left: for courses 0..LungMaglia the position in
  // needles from the bed centre; after LungMaglia the per-course change.
  std::array<int16_t, kRanghi> CarroEsternoDx{}, CarroEsternoSx{};
  std::array<int16_t, kRanghi> CarroInternoDx{}, CarroInternoSx{};
  std::array<uint8_t, kRanghi> GiriPersiRango{};  // lost cam turns per course, 0..255

  // The per-course event list: PrimoEvento gives each course's first pool
  // entry (-1 none), the entries are chained by SuccessivoEvento (-1 last) in the order
  // in which they were recorded.  Only entries 0..EventoLibero - 1 are meaningful.
  std::array<int32_t, kRanghi> PrimoEvento{};
  std::array<int32_t, kEventi> ValoreEvento{};    // inner change recorded before it at its course
  std::array<int32_t, kEventi> SimboloEvento{};    // the step's SimboloPasso
  std::array<int32_t, kEventi> SuccessivoEvento{};
  int32_t EventoLibero = 0;
  int32_t EventiScartati = 0;  // events that found the pool full (saturated count)

  int32_t LungMaglia = 0;          // knitted length in courses (first section), <= 9999
  int32_t GiriPersi = 0;           // 2 + lost turns of courses 0..LungMaglia
  int32_t GiriCamma = 0;           // LungMaglia + GiriPersi; LungMaglia alone at 9999
  int32_t LargMassimaDx = 0, LargMassimaSx = 0;
  int32_t NumeroAumentazioni = 0;  // passes of increase rows (row type 6)

  // Set by the row checks.
  int16_t RisultatoSimulazione = kSimulazioneOk;
  PuntoLarghezzaNulla LarghezzaNullaDx, LarghezzaNullaSx;  // right / left side
  int32_t LungGirolente = 0;
  bool LatoSinistro = false;  // the last section's side (set again by the checks)

  // Set by the drawing.
  double ScalaDisegno = 1.0;
  double Magline = 0.0;
};

// The results and the walk's work space.  Large (about half a megabyte): create it once
// with CreaSimulazione and keep it for the program's life.
class Simulazione {
 public:
  Simulazione();
  ~Simulazione();
  Simulazione(const Simulazione&) = delete;
  Simulazione& operator=(const Simulazione&) = delete;

  RisultatiSimulazione R;
  // Set true by every run (the editor's modified mark); the caller clears it after a save.
  bool PannelloModificato = false;

  struct Lavoro;
  Lavoro& L() { return *lavoro_; }

 private:
  std::unique_ptr<Lavoro> lavoro_;
};
std::unique_ptr<Simulazione> CreaSimulazione();

// Reruns the simulation of the panel's rows and the row checks (VerificaRighe), rewriting
// the computed columns of every row.  Reads the header's CostinaDx, CostinaSx, ScolloDx,
// ScolloSx, Frontura and IngombroPettini, ValorePredisposizione and the machine's
// SimmetriaSimulatore and LisciPrimaDopo.  Sets PannelloModificato.  The grid refresh and
// the drawing are the caller's (see motore.h for the whole chain).
void AggiornaSimulazione(model::Pannello& pannello, Simulazione& simulazione);

// The row checks alone (AggiornaSimulazione ends with them).
void VerificaRighe(model::Pannello& pannello, Simulazione& simulazione);

// The course in a row's Totale_Ranghi field (columns 31-34): -1 for "v".
int32_t LeggiRango(const model::RigaComando& riga);

// A number as the simulation reads a row's fields: blanks, an optional sign, blanks,
// digits up to the first other character (no digits: 0), saturated to 32 bits.
int32_t NumeroConSegno(std::string_view testo);

// The symmetry decisions.  The widths (outer carriages) count as asymmetric only when the
// Predisposizione value is 2 and SimmetriaSimulatore lacks the bit of value 2; the neckline
// (inner carriages) only when it is 2 and SimmetriaSimulatore lacks the bit of value 1.
// `predisposizione` is the source that the caller's place names: ValorePredisposizione,
// or the header field's text read as a number.
bool LarghezzeSimmetriche(int32_t predisposizione, int32_t simmetriaSimulatore);
bool ScolloSimmetrico(int32_t predisposizione, int32_t simmetriaSimulatore);
// The Predisposizione field's text as the measures and the click editing read it: the
// number at its start; a text that isn't a number reads as 0 (so not 2).
int32_t PredisposizioneDaTesto(std::string_view testo);

// AllineaDestra: the text right-aligned in `larghezza` characters; a longer text gives
// `larghezza` "-" characters.
std::string AllineaDestra(int larghezza, std::string_view testo);

}  // namespace engine
