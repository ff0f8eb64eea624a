#pragma once
// The panel file as every program meets it: the extension of its name and the marker line
// "SORGENTE.KN3" that opens its source part.  A panel never compiled is its source text
// alone, the marker line first; a compiled one is its compiled header, the byte 0x1A, the
// machine code, the marker line behind a CR LF, and the source text that followed the
// marker before, unchanged.
#include <cstddef>
#include <optional>
#include <string_view>

namespace trameo {

// The extension of a panel file's name, as a new panel's file is spelled; a folder's
// panels are its files with this extension in any letter case.
inline constexpr std::string_view kEstensionePannello = ".KN3";
// A folder's panel files as a listing's pattern (matched without regard to case); a list
// filter goes before it ("AB*.KN3").
inline constexpr std::string_view kSchemaPannelli = "*.KN3";

// The panel's name in its file's name: the name without the extension's 4 characters
// ("ab" for "ab.kn3").
constexpr std::string_view NomeDelPannello(std::string_view file) {
  return file.substr(0, file.size() >= kEstensionePannello.size() ? file.size() - kEstensionePannello.size() : 0);
}

// The marker, its line, and the marker line as a compiled file carries it behind the code
// (CR LF, the marker, CR LF: 16 bytes).
inline constexpr std::string_view kMarcatoreSorgente = "SORGENTE.KN3";
inline constexpr std::string_view kRigaMarcatore = "SORGENTE.KN3\r\n";
inline constexpr std::string_view kMarcatoreDopoCodice = "\r\nSORGENTE.KN3\r\n";

// How the marker is looked for.  The two readings differ on a marker that does not stand
// alone on its line: "uscita 1   SORGENTE.KN3", a marker ended by LF alone or followed by
// more text on its line is found by PrimaOccorrenza only.
enum class LetturaMarcatore {
  // The compiler's: the first line that is the marker line exactly ("SORGENTE.KN3" CR LF:
  // upper case, nothing before or after), the file read in lines as an 80-byte line buffer
  // takes them (at most 79 bytes, or up to and including a LF; a longer line goes on as the
  // next).  The source part begins on the line after it.
  RigaIntera,
  // The panel reader's (the editor's start-up and the manager's preview): the first
  // "SORGENTE.KN3" anywhere in the text, exact case, wherever it stands in its line.  The
  // reader takes the header from the line after the CR LF that follows it.
  PrimaOccorrenza,
};

// Position (from 0) of the marker in a panel file's text by the reading asked; nullopt
// when there is none.
constexpr std::optional<std::size_t> TrovaSorgente(std::string_view testo, LetturaMarcatore lettura) {
  if (lettura == LetturaMarcatore::PrimaOccorrenza) {
    const std::size_t p = testo.find(kMarcatoreSorgente);
    if (p == std::string_view::npos) return std::nullopt;
    return p;
  }
  constexpr std::size_t kMassimoRiga = 79;
  for (std::size_t pos = 0; pos < testo.size();) {
    const std::string_view resto = testo.substr(pos, kMassimoRiga);
    const std::size_t lf = resto.find('\n');
    const std::string_view riga = resto.substr(0, lf == std::string_view::npos ? resto.size() : lf + 1);
    if (riga == kRigaMarcatore) return pos;
    pos += riga.size();
  }
  return std::nullopt;
}

}  // namespace trameo
