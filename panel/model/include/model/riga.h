#pragma once
// The command row: one program row of a panel as a fixed-column text of 80 characters.
//
//   columns  field                          columns  field
//   1-15     0 word (P1/P2 of most funcs)   36-38    5 Carro_Esterno
//   16       ","                            40-42    6 Carro_Interno
//   17       sign " " or "-"                44-54    7 Messaggio
//   18-21    1 Intervallo                   56-61    8 Modellatura (zone word)
//   22       ","                            63       9 Flag
//   23       block mark " " or "-"          70-74    hidden IndiceFunzione
//   24-27    2 Ripetizione                  76-80    hidden row type (function-list line)
//   29       3 Ciclo_di_Cicli "." or "C"
//   31-34    4 Totale_Ranghi
//
// Columns count from 1; positions (the column table, the library's parameter spans)
// count from 0, so position p is column p + 1.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "trameo.h"

namespace model {

class RigaComando {
 public:
  static constexpr int kLunghezza = 80;

  // The empty entry of the row store (no text).
  RigaComando() = default;
  // A row text; anything past 80 characters is cut.
  explicit RigaComando(std::string_view testo);

  const std::string& Testo() const { return testo_; }
  bool Vuota() const { return testo_.empty(); }
  int Lunghezza() const { return static_cast<int>(testo_.size()); }

  // The character at a position (from 0); a blank outside the text.
  char Carattere(int posizione) const;
  // The character at a column (from 1); a blank outside the text.
  char Colonna(int colonna) const { return Carattere(colonna - 1); }
  // Sets one character; a position outside the text is ignored.
  void ImpostaCarattere(int posizione, char c);
  void ImpostaColonna(int colonna, char c) { ImpostaCarattere(colonna - 1, c); }

  // `larghezza` characters from a position (from 0), cut at the end of the text.
  std::string Parte(int posizione, int larghezza) const;
  // Writes `valore` left-aligned at a position, cut to `larghezza` and blank-filled to it;
  // only the part inside the text is written.
  void ScriviAllineato(int posizione, int larghezza, std::string_view valore);
  // Writes characters as they are from a position (only those inside the text).
  void Scrivi(int posizione, std::string_view valore);

  bool operator==(const RigaComando&) const = default;

 private:
  std::string testo_;
};

// Fields of the column table, 0 to 9.
inline constexpr int kNumeroCampi = 10;
inline constexpr std::array<int32_t, kNumeroCampi> InizioCampo = {0, 17, 23, 28, 30, 35, 39, 43, 55, 62};
inline constexpr std::array<int32_t, kNumeroCampi> FineCampo = {14, 20, 26, 28, 33, 37, 41, 53, 60, 62};
inline constexpr std::array<int32_t, kNumeroCampi> LarghezzaCampo = {15, 4, 4, 1, 4, 3, 3, 11, 6, 1};

enum Campo : int {
  CampoParola = 0,
  CampoIntervallo = 1,
  CampoRipetizione = 2,
  CampoCicloDiCicli = 3,
  CampoTotaleRanghi = 4,
  CampoCarroEsterno = 5,
  CampoCarroInterno = 6,
  CampoMessaggio = 7,
  CampoModellatura = 8,
  CampoFlag = 9,
  CampoP1 = 10,  // IndividuaColonna's answers for the parameter spans
  CampoP2 = 11,
};

// Columns (from 1) of single marks.
inline constexpr int kColonnaSegno = 17;
inline constexpr int kColonnaBlocco = 23;
inline constexpr int kColonnaCiclo = 29;
inline constexpr int kColonnaIndice = 70;   // 5 characters
inline constexpr int kColonnaTipo = 76;     // 5 characters
inline constexpr int kLunghezzaVisibile = 66;  // the row text before the hidden numbers

// The six zone words with their letters in the panel source (blank for none).
inline constexpr std::array<std::string_view, 6> NomiModellatura = {"     .", "Avvit.", "G.Man.",
                                                                   "Spalla", "Scollo", "Manica"};
inline constexpr std::array<char, 6> LettereModellatura = {' ', 'A', 'G', 'S', 'C', 'M'};
// The four flags with their digits in the panel source.
inline constexpr std::array<char, 4> NomiFlag = {'.', 'L', 'P', 'B'};
inline constexpr std::array<char, 4> CifreFlag = {'4', '5', '6', '7'};

// The 66-character empty row: blanks with "," at columns 16 and 22, "." at 29, 61 and 63,
// and "-" at column 17 when LisciPrimaDopo is 0.
std::string RigaVuota(int32_t lisciPrimaDopo);

// The hidden numbers of a row (a decimal integer, blanks ignored; 0 when none).  The row
// type is a line of the machine function list, named as the library's keyword slots
// (SlotParola: kParolaDefinizione, kParolaScollo, ...).
int32_t LeggiIndiceFunzione(const RigaComando& riga);
int32_t LeggiTipoRiga(const RigaComando& riga);

// The row types whose P1 says the side they work on (a left-side P1 is followed by "s"):
// the neckline functions SCOLLO and RIENTRO, and the width functions CALATO and AUMENTAZIONE.
inline bool TipoScollo(int32_t tipo) { return tipo == kParolaScollo || tipo == kParolaRientro; }
inline bool TipoLarghezza(int32_t tipo) { return tipo == kParolaCalato || tipo == kParolaAumentazione; }
inline bool TipoConLato(int32_t tipo) { return TipoScollo(tipo) || TipoLarghezza(tipo); }
// Whether a new row of this type works on one side on its own, so that it is marked for the
// left below a left-side section: a width row unless the machine's SimmetriaSimulatore makes
// the widths symmetric, a neckline row unless it makes the necklines so.
bool TipoSuUnLato(int32_t tipo, int32_t simmetriaSimulatore);

// Whether a text holds "sin" in any case: a left-side DEFINIZIONE row (its kind "LATO
// SINISTRO"), or that kind.
bool ContieneSin(std::string_view testo);

// The 66-character row text followed by three blanks, the function index in 5 columns,
// a blank and the row type in 5 columns.
RigaComando AggiungiNumeriNascosti(std::string_view testo66, int32_t indice, int32_t tipo);

// Colour of a row in the grid, packed RGB (red in the low byte): green for a row of a
// cycle block ("C" at column 29), light blue for a row holding the DEFINIZIONE word in
// lower case, white otherwise.
inline constexpr int32_t kColoreRigaCiclo = 0x00FF00;       // 0, 255, 0
inline constexpr int32_t kColoreRigaDefinizione = 0xFFF000;  // 0, 240, 255
inline constexpr int32_t kColoreRigaNormale = 0xFFFFFF;
int32_t ColoreRiga(const RigaComando& riga, std::string_view parolaDefinizione);

}  // namespace model
