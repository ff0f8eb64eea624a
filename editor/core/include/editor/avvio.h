#pragma once
// The editor's start: the panel and the machine values of its command line
// (model::LineaEditore), the folders the editor derives from it, and the panel file read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/salva.h"
#include "model/pannello.h"

namespace editor {

struct LineaComando {
  model::ParametriTelaio Parametri;
  std::string PannelloAperto = "NUOVO";  // the panel's name, without folder and extension
  std::string CartellaArchivio;          // the panel file's folder
  std::string CartellaTelaio;            // the machine folder
};

// Defaults for a start without command line: the program's own folder for both folders.
LineaComando LineaComandoPredefinita(std::string_view cartellaProgramma);

// Reads a command line (the text after the program name, model::LineaEditore::Leggi) into
// the values above, over the defaults in `linea`.  A host path ("/home/x/P1") is taken as
// "Z:\home\x\P1".
void LeggiLineaComando(std::string_view testo, LineaComando& linea);

// The command line of a start: the defaults of the program's folder, with the values of
// `testo` over them unless it is blank.
LineaComando LineaComandoAvvio(std::string_view testo, std::string_view cartellaProgramma);

// The critical message that ends a start whose command line names no panel (a path ending
// in "\": the panel would be the nameless file ".KN3"); "" when it names one.
std::string MessaggioSenzaPannello(const LineaComando& linea);

// The panel file of the command line: PannelloAperto's file in CartellaArchivio
// (model::FilePannello), looked up once at start-up (LeggiFilePannello).
std::string FilePannello(const LineaComando& linea);

// What start-up found at the panel file's path.
enum class StatoFilePannello {
  Assente,        // nothing there (or a link that names nothing yet): a new panel
  ConSorgente,    // read, and it holds "SORGENTE.KN3": the panel reader takes it
  SenzaSorgente,  // read, without "SORGENTE.KN3" (any other file): a new panel
  NonLeggibile    // there, but not readable as a file: no permission, too large, not a
                  // regular file, a loop of links
};

struct FilePannelloLetto {
  StatoFilePannello Stato = StatoFilePannello::Assente;
  std::string Testo;          // the file text (LeggiFileEsatto) when it was read
  std::size_t Posizione = 0;  // of "SORGENTE.KN3" in Testo, with ConSorgente
  // The file itself from here on: `percorso` with its name spelled as the folder's entry
  // that the look-up found (kept as given when none), and the state of what was read there
  // (bytes and state from one open).
  engine::FileDelPannello File;
};

// Reads the panel file at `percorso` as start-up does and says what it found.  The name is
// looked up here once; the editor saves, compiles and simulates File.Percorso, never a file
// found again by the name.
FilePannelloLetto LeggiFilePannello(std::string_view percorso);

// The panel of the command line opened at start-up.
struct AperturaPannello {
  bool Presente = false;   // something stands at the panel file's path
  bool Letto = false;      // it was read as the panel
  std::string Messaggio;   // the critical message to show, "" for none
  bool Fatale = false;     // the start ends after the message (a function the machine lacks)
  bool DueColonne = false; // the panel, read or new, has two columns
  engine::FileDelPannello File;  // the panel's file, for every save (NonLetto when
                                 // something stood there that was not read as the panel)
};

// Reads the panel file of `linea` into `pannello`.  What was not read leaves a new panel
// (with the message when the file could not be read or is not a valid panel); a fatal
// read leaves `pannello` as the reader stopped it.  Otherwise the header is then cleaned up
// (engine::SistemaTestataLetta).
AperturaPannello ApriPannello(model::Pannello& pannello, const LineaComando& linea);

// How long a temporary file of the editor's must have stood unchanged before start-up takes
// it for what a run ended in the middle of a save left behind.  A save in progress writes
// its file within moments (and the file's change time moves with every write), so a file
// this old belongs to no save that will still finish; and were it one (a process held
// stopped for that long), removing it only makes that save fail and say so: the panel it
// was to replace is never touched.
inline constexpr long kEtaAvanzi = 10 * 60;

// Removes the leftovers of saves that never ended, by the editor's own names only: the
// temporary files of a panel's write (".NOME.KN3.XXXXXX", of the save and of the compile)
// in the archive and the machine folder, of "Ordimo.sav" in the machine folder, and the
// old compile work file "VELMISA.TMP" there; each only when nobody has changed it for
// `etaMinima` seconds.  The paths removed.
std::vector<std::string> RimuoviAvanzi(const LineaComando& linea, long etaMinima = kEtaAvanzi);

}  // namespace editor
