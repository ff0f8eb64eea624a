#pragma once
// Reading a compiled panel file: its leading text up to the first definition, the header
// values the walk needs, the notes, the file date.
#include <cstdint>
#include <string>
#include <string_view>

namespace simulator {

inline constexpr std::size_t kMassimoLettura = 32767;  // bytes of the file that are read
inline constexpr std::string_view kFineLettura = "PROFILO ESTERNO";

enum class EsitoLettura {
  Letto,        // the text holds "PROFILO ESTERNO"
  SenzaPercorso,  // no path on the command line
  NonLeggibile,   // the file can't be opened or read
  SenzaProfilo,   // the file ends, or passes 32767 bytes, before "PROFILO ESTERNO"
};

struct PannelloLetto {
  EsitoLettura esito = EsitoLettura::NonLeggibile;
  std::string testo;  // the bytes as they are, up to "PROFILO ESTERNO" complete
  std::string data;   // last-modified date and time, "dd/mm/yyyy hh:mm:ss"
};

// Reads a panel file (virtual "C:\..." or host path).
PannelloLetto LeggiPannelloCompilato(std::string_view percorso);

// The message for a reading that failed (empty for Letto).
std::string MessaggioLettura(EsitoLettura esito, std::string_view percorso);

// The tooltip of the panel path label: "Data ultima modifica " and the date.
std::string SuggerimentoData(std::string_view data);

// Whether the text is a compiled file with code: the byte 0x1A, then code, then the marker
// line "SORGENTE.KN3".  A panel compiled with grave errors (no code between them) has none.
bool HaCodice(std::string_view testo);
// The machine code: the bytes after the first 0x1A up to the CR LF of the marker line
// "SORGENTE.KN3" that follows it; empty without them.
std::string_view CodicePannello(std::string_view testo);

inline constexpr std::string_view kMessaggioErroriGravi =
    " Ci sono errori gravi nel pannello:\r Correggere gli errori e salvare  ";

struct DatiTestata {
  std::int16_t Predisposizione = 0;
  std::string Densita;
  std::int16_t CostinaDx = 0, CostinaSx = 0;
  std::int16_t ScolloDx = 0, ScolloSx = 0;
  std::int16_t Passi = 0, Righe = 0;
  double AltezzaBordo = 0, AghiCm = 0, RanghiCm = 0;
  std::string Note;  // the three note lines as they stand, joined by CR LF

  // The centimetre view needs all three figures.
  bool CentimetriDisponibili() const { return AltezzaBordo != 0 && AghiCm != 0 && RanghiCm != 0; }
};

// Type, size and part: fixed positions of the compiled header.
std::string TipoPannello(std::string_view testo);
std::string TagliaPannello(std::string_view testo);
std::string PartePannello(std::string_view testo);

// The header values from the compiled header and the source header of the text.  Never
// reads outside the text: a value that isn't there reads as 0 (or empty).
DatiTestata LeggiTestata(std::string_view testo);

}  // namespace simulator
