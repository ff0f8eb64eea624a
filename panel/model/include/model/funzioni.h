#pragma once
// The machine function list "VELMISA.KEY": one machine word per line; line k is the row
// type k of every row that uses that word.  Lines 0 to 10 and 22 to 50 are bound to the
// library's functions, lines 11 to 21 (PRODUCO, NONPRODUCO and the header words) never.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/libreria.h"

namespace model {

inline constexpr int kMaxLineeFunzioni = 51;  // lines 0 to 50; any further line is ignored
// The most characters of a word quoted in a message (a machine's words are far shorter; a
// damaged file's "word" may be a whole binary line).
inline constexpr std::size_t kEstrattoParola = 32;

// Row types that knit courses.
inline constexpr std::array<bool, kMaxLineeFunzioni> ProduceRanghi = [] {
  std::array<bool, kMaxLineeFunzioni> t{};
  for (int k : {kParolaRientro, kParolaLiscio, kParolaRigato, kParolaAumentazione, kParolaStop, kParolaGirolente,
                kParolaProduco, kParolaProduco1, kParolaProduco2, kParolaProduco3, kParolaProduco4, kParolaProduco5,
                kParolaProduco6, kParolaProduco7, kParolaProduco8, kParolaTuk, kParolaProduco9, kParolaProduco10,
                kParolaProduco11})
    t[k] = true;
  return t;
}();
// The same by row type; false outside 0 to 50.
bool ProduceRanghiTipo(int32_t tipoRiga);

struct ElencoFunzioni {
  int16_t NumeroFunzioni = 0;                                  // lines read
  std::array<std::string, kMaxLineeFunzioni> ParolaFunzione;   // the line's word
  std::array<std::string, kMaxLineeFunzioni> NomeFunzione;     // library name or group name
  std::array<int32_t, kMaxLineeFunzioni> IndiciFunzione;       // library row, -1 none
  std::vector<int16_t> OrdineFunzioni;                         // the command list (lines)
  int16_t NumeroComandi = 0;

  ElencoFunzioni() { IndiciFunzione.fill(-1); }

  // The first line whose word equals `parola` without regard to case; -1 when none.
  int LineaDellaParola(std::string_view parola) const;
  // The library row of a line; -1 outside the lines read.
  int32_t Indice(int linea) const;
  // The word of a line; empty outside the lines read.
  const std::string& Parola(int linea) const;
};

// What went wrong while loading the list; the program decides what to do with it (the
// editor shows `Messaggio` as a critical message and ends, the manager goes on silently).
enum class ErroreFunzioni {
  Nessuno,
  FileAssente,          // missing file
  FileInutilizzabile,   // a file that can't be read (too large, a folder, no permission...)
  FunzioneNonDefinita,  // a bound line names no function of the library (`Parola`)
};

struct EsitoFunzioni {
  ErroreFunzioni Errore = ErroreFunzioni::Nessuno;
  std::string Parola;     // the offending word, for FunzioneNonDefinita
  int Linea = -1;         // its line
  std::string Messaggio;  // the critical message text (Windows-1252; empty when no error)
  bool Ok() const { return Errore == ErroreFunzioni::Nessuno; }
};

enum class ModoCaricamento {
  Editor,     // every failure is reported and loading stops at it
  Silenzioso  // the manager's preview: a missing file is a list of one empty line, an
              // unknown word is bound to -1; always Ok
};

// Loads "Velmisa.key" from the machine folder (a virtual path) into `elenco` and binds it
// to the library.  The file is only read, never created.  On an error in Editor mode
// `elenco` holds what was loaded up to the failing line.
EsitoFunzioni CaricaFunzioniMacchina(ElencoFunzioni& elenco, Libreria& libreria,
                                     std::string_view cartellaTelaio,
                                     ModoCaricamento modo = ModoCaricamento::Editor);

// The same from the file's text (as LeggiFile gives it, NUL padding allowed).
EsitoFunzioni CaricaFunzioniDaTesto(ElencoFunzioni& elenco, Libreria& libreria,
                                    std::string_view testo,
                                    ModoCaricamento modo = ModoCaricamento::Editor);

}  // namespace model
