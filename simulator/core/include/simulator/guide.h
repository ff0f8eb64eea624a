#pragma once
// The yarn guides: their colours, start sides, first-course parity and frame mode as the
// colour window edits them; the stripe check over the guide log; one course of the log
// as the chronology window shows it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/impostazioni.h"
#include "simulator/maglia.h"

namespace simulator {

inline constexpr std::string_view kGiroNormale = " Rigato normale fino a 8 colori";
inline constexpr std::string_view kGiroAVuoto = "Telaio con giro a vuoto  colori 4/5/6  = 1/2/3 uguali";
inline constexpr std::string_view kNessunErroreRigati = "Nessun errore  nello scambio guidafili";
inline constexpr std::string_view kRigaSfasata = "Scambio di colore sfasato alla riga";
inline constexpr std::size_t kRigheSfasateElencate = 20;

// Caption of a side cell: 0..7 "NO", "<----", "---->"; 8 the parity " PARI " / "DISPARI ".
std::string DidascaliaLato(const ImpostazioniSimulatore& imp, int cella);
std::string_view DidascaliaGiro(const ImpostazioniSimulatore& imp);

// A chosen colour for the background (0) or guide 1..8; in frame mode guides 4, 5, 6 keep
// the colours of 1, 2, 3.
void ImpostaColore(ImpostazioniSimulatore& imp, int indice, std::int32_t colore);
// The next value of a side cell (0 -> 1 -> 2 -> 0) or of the parity (8: 0 -> 1 -> 0); in
// frame mode the colours and sides of 4, 5, 6 follow 1, 2, 3.
void ProssimoLato(ImpostazioniSimulatore& imp, int cella);
// Frame mode on (colours and sides of 4, 5, 6 copied from 1, 2, 3) or off (they stay).
void CambiaGiroAVuoto(ImpostazioniSimulatore& imp);

// The courses 1..10000 whose log line marks a change onto a guide on the other side.
std::vector<int> RigheSfasate(const Maglia& m);
// The stripe check's one message: the first twenty wrong courses a line each, then how
// many more; "Nessun errore  nello scambio guidafili" when there are none.
std::string MessaggioRigati(const std::vector<int>& righe);

// One course of the log as the chronology shows it.
struct VoceCronologia {
  std::array<bool, 8> lato1{}, lato2{};  // the guide's swatch on side 1 / side 2 is coloured
  std::string rango;                     // Label2: the course number
  int guida = 0;                         // the knitting guide (1..8 moves the marker)
  std::string segno;                     // Label3: "<---->", "ERR" or "VUO"
};
// riga: the chronology's argument; the course shown is 1 - riga.  A course without a log
// line (never written, or outside 0..10000) shows nothing coloured and "<---->".
VoceCronologia DatiRighe(const Maglia& m, int riga);
// The argument for a pointer at picture y.
int RigaPuntatore(double y, const Vista& v);
// The cross-hair's y for a chronology argument.
double YCronologia(int riga, const Vista& v);

}  // namespace simulator
