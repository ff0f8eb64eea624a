#pragma once
// The panel source text: the marker line "SORGENTE.KN3", eleven fixed-column header lines
// (three of them notes, the last "; --- Inizio programma -----;"), then one 40-character
// line per row; CR LF line ends, 8-bit text.  A compiled panel holds the same text after
// its machine code and the marker line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/pannello.h"
#include "platform/files.h"
#include "trameo/formato_pannello.h"

namespace model {

inline constexpr std::size_t kBloccoFile = 8192;
inline constexpr std::size_t kMaxPosizioneTesto = 32767;  // positions are 16-bit

// The file of panel `nome` in `cartella`: "cartella\nome.KN3", spelled as every panel file
// is, so that a look-up finds this panel's own file before one whose name differs only in
// letter case.
std::string FilePannello(std::string_view cartella, std::string_view nome);

// The whole file read only for reading (never created), followed by NUL characters up to
// the next multiple of 8192 (none when the size is such a multiple).  nullopt when the
// file can't be read.
std::optional<std::string> LeggiFile(std::string_view percorso);
// Why LeggiFile gave nothing, in a few words (plat::ReadFailureReason): empty when the file
// is missing.
std::string MotivoFileIlleggibile(std::string_view percorso);
// The same of the file `percorso` spells exactly (a file whose name differs only by case is
// another), with the state of what was read in `stato` (plat::ReadFileExact).
std::optional<std::string> LeggiFileEsatto(std::string_view percorso, plat::FileState* stato);
// The same padding applied to a file's bytes.
std::string CompletaBlocchi(std::string bytes);

// `testo` without the characters c at its beginning and end (exact comparison).
std::string TogliCarattere(std::string_view testo, char c);

// Whether a panel file's text holds compiled code: its first byte 0x1A stands at position
// 20 or later (counting from 1) and is not followed by CR LF.
bool PannelloCompilato(std::string_view testoPannello);

// The source text of a panel (the file's content before its first compilation).  Rows
// of a zero or empty Intervallo get a blank sign column, in the store too, as the text
// shows them.  Header lines 3 and 4 carry the left columns (41 characters) when
// Testata.ValorePredisposizione is 2.
std::string ScriviSorgente(Pannello& pannello);
// The line of one row (40 characters).
std::string RigaSorgente(const RigaComando& riga);

enum class EsitoLettura {
  Letto,
  NonValido,           // a header line missing, a bad Predisposizione, a 502nd row line,
                       // text past position 32767, (Editor mode) a row line that can be
                       // no row (a second marker line, a word that begins below "A"): the
                       // panel starts anew
  FunzioneSconosciuta  // (Editor mode) a row word not in the function list: the program ends
};

struct RisultatoLettura {
  EsitoLettura Esito = EsitoLettura::Letto;
  std::string Messaggio;  // the critical message (empty in Manager mode and when read)
  int LineaErrata = -1;   // line of the source text (0 = marker) where the read stopped
  bool Ok() const { return Esito == EsitoLettura::Letto; }
};

// Reads the source part that begins at `posizione` (the marker's position, from 0, as
// trameo::TrovaSorgente finds it by LetturaMarcatore::PrimaOccorrenza) of a panel file's
// text into the panel: the header into Testata (Frontura empty -> the machine's width,
// IngombroPettini always the machine's), the rows into the store (replacing what it
// held).  The notes are the three lines after the "uscita" line, the rows the lines after
// the "Inizio programma" line, both found by their line position.  On any failure the
// panel is left as a clean slate: the header as it was before the read and an empty
// store; the caller then sets up a new panel (NuovoPannello) or, in the manager, marks the
// panel invalid.  `nomeFile`, the panel file's name as its folder spells
// it ("ab.kn3"), names it in the message.
RisultatoLettura LeggiPannello(Pannello& pannello, std::string_view testoPannello,
                               std::size_t posizione, std::string_view nomeFile);

// The message of a panel that can't be read, naming its file as spelled.
std::string MessaggioPannelloNonValido(std::string_view nomeFile);
// The same, naming the line (counted from 1 at the marker line) that is no row of the
// program, with a short printable excerpt of it.
std::string MessaggioRigaNonValida(std::string_view nomeFile, int riga, std::string_view testo);

}  // namespace model
