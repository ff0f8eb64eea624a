#pragma once
// Reading a control program's assembler source (".ASM") for its I/O map: the lines up to
// the one that declares the boards ("IOB"), the board count, the version, and the
// descriptions of the input and output signals taken from the comments of the ASSIGN
// lines.  Qt-free; the window shows what this gives.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace boardmap {

// Eight boards of eight signals each: signals 1 to 64.
inline constexpr int kMaxSchede = 8;
inline constexpr int kSegnaliPerScheda = 8;
inline constexpr int kMaxSegnale = kMaxSchede * kSegnaliPerScheda;
// A description slot: 40 characters from position n x 40 (counted from 1).
inline constexpr std::size_t kLarghezzaDescrizione = 40;
inline constexpr std::size_t kLunghezzaDescrizioni = 2600;

// Largest source read (the part up to "IOB" is a few kilobytes).
inline constexpr std::size_t kMaxByteAsm = 16u << 20;

// A signal whose number has no slot: left out of the map and reported with its line.
struct SegnaleFuoriCampo {
  long long numero = 0;
  int riga = 0;          // line of the file, from 1
  std::string testo;     // that line
  bool operator==(const SegnaleFuoriCampo&) const = default;
};

// The descriptions of one signal section: slot n holds signal n.
struct DescrizioniSegnali {
  std::string testo = std::string(kLunghezzaDescrizioni, ' ');
  // The 40 characters of signal n (1 to 64), blanks where no signal filled it.
  std::string_view Descrizione(int n) const;
};

struct DatiAsm {
  std::string PercorsoAsm;  // the command line: the path of the file
  std::string InfoAsm;      // " Dim. " length " Del " date and time
  std::string TestoAsm;     // the path, then every line read, joined without separators
  std::string VersioneAsm;  // ten characters after "VERSION", tabs as blanks
  int UltimaScheda = 0;     // the board count minus 1
  DescrizioniSegnali Ingressi, Uscite;
  std::vector<SegnaleFuoriCampo> FuoriCampo;  // inputs first, then outputs
};

enum class Errore {
  Nessuno,
  SenzaFile,         // no path on the command line
  FileAssente,       // the file can't be opened
  FileVuoto,
  FileTroppoGrande,  // longer than kMaxByteAsm
  IobAssente,        // no line with "IOB"
  SchedeNonValide,   // the character after "IOB " is not 1 to 8
  IngressiAssenti,   // a section marker is missing up to the "IOB" line
  UsciteAssenti,
  InterniAssenti,
  UsciteFuoriOrdine,  // outputs marker before the inputs marker
  InterniFuoriOrdine, // internal marker before the outputs marker
};

// The message shown for an error (Windows-1252; empty for Nessuno).
std::string MessaggioErrore(Errore e, std::string_view percorso);

// The message listing the signals left out, one line each (empty when there are none).
std::string MessaggioFuoriCampo(const std::vector<SegnaleFuoriCampo>& fuori);

struct EsitoLettura {
  Errore errore = Errore::Nessuno;
  DatiAsm dati;
  bool Riuscita() const { return errore == Errore::Nessuno; }
};

// The lines of a file as read: CR LF, a lone LF and a lone CR each end a line, the line
// ends removed; a last line without an end is kept.  Stops after the first line that
// holds "IOB" (so nothing below it is read).
std::vector<std::string> RigheFinoAIob(std::string_view contenuto);
// The same lines joined without separators (the file's part of TestoAsm).
std::string TestoFinoAIob(std::string_view contenuto);

// Reads the file named by `percorso` (a virtual "C:\..." path or a host path) and
// analyses it.
EsitoLettura LeggiFileAsm(std::string_view percorso);

// The analysis of a file's content, with InfoAsm already made.  The searches run over the
// file's lines only: a folder name in the path never stands in for the file's text.
EsitoLettura AnalizzaAsm(std::string_view percorso, std::string_view contenuto, std::string info);

// One section's descriptions: the part from `inizio` to `fine` of `testo`, the lines of
// the file `contenuto` joined.  A number without a slot is appended to `fuori` with the
// line of the file that holds it.  Time and memory grow with the file's length alone.
DescrizioniSegnali EstraiSegnali(std::string_view testo, std::size_t inizio, std::size_t fine,
                                 std::string_view contenuto, std::vector<SegnaleFuoriCampo>& fuori);

// A section on its own (line 1 throughout): the descriptions of its signals.
DescrizioniSegnali EstraiSegnali(std::string_view sezione);

// Board k's eight rows: the output signal on the left and the input signal on the right.
struct RigaScheda {
  int uscita = 0, ingresso = 0;
};
std::array<RigaScheda, kSegnaliPerScheda> RigheScheda(int k);

// Captions of the window's texts.
std::string TestoEtichettaScheda(int indice);   // "Scheda N.     " and the index with a blank
std::string TestoSchedaScelta(int indice);      // "Scheda " and the index with a blank
std::string TestoVersione(const DatiAsm& d);    // "Versione ...  Schede " and UltimaScheda
std::string TestoPercorso(const DatiAsm& d);    // PercorsoAsm and InfoAsm
// Where the file's name stands in TestoPercorso: what a label that can't show it all keeps.
struct Tratto {
  std::size_t inizio = 0, fine = 0;
};
Tratto NomeInTestoPercorso(const DatiAsm& d);
std::string TestoIntestazioneStampa(const DatiAsm& d);  // " Nome del PLC = ..."

// A whole number as the suite writes it after a caption: a leading blank when 0 or more.
std::string NumeroConSpazio(long long n);

}  // namespace boardmap
