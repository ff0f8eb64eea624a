#pragma once
// The panel operations on files: the command lines of the programs started on a panel,
// the name check against a folder, duplicate, rename, delete into the bin, copy and move
// between folders, and the temporary copy through which a floppy panel is edited.  A panel
// is its file as its folder spells it ("ab.kn3", from the list read): every step takes
// that file and acts on it alone, never on one whose name differs only by case, which is
// another panel.  A panel made from a typed name is spelled "name.KN3".  Every step works
// on one panel at a time, replaces a panel of the same name only when asked to and then
// through a write that keeps the old panel whole until the new one is, and deletes a
// source only after its copy succeeded.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manager/configurazione.h"
#include "model/linea_comando.h"
#include "model/sorgente.h"
#include "platform/files.h"

namespace manager {

// The file of panel `nome` in `cartella` ("...\nome.KN3"): the one builder the editor uses
// too, for a panel named by a person.
using model::FilePannello;
// The file name of a new panel named `nome` ("nome.KN3").
std::string FileNuovoPannello(std::string_view nome);
// The bin's copy of a deleted panel ("...\(cestino)\nome.DEL"), one for each spelling.
std::string FileCestino(std::string_view cartellaTelaio, std::string_view nome);

// The editor on a panel path without extension: support folder, Editore, one blank, the
// path and at once the machine values.
std::string ComandoEditore(const Configurazione& c, std::string_view pannelloSenzaEstensione);
// A program of the machine folder on a panel: the one builder the editor uses too.
using model::ComandoProgramma;

// True when `cartella` holds a panel named `nome`, in any case, whether a list filter
// shows it or not.
bool PannelloEsistente(std::string_view cartella, std::string_view nome);
// The file name ("ab.kn3") of the panel `nome` in `cartella` as spelled on disk: the one
// spelled exactly as `nome` when there is one, else the first that differs only by case;
// nullopt when the folder holds no such panel.
std::optional<std::string> FilePannelloEsistente(std::string_view cartella, std::string_view nome);

// Whether the editor, started on `cartella` and the panel's name (it adds ".KN3" and looks
// the file up), opens the panel file `file` itself, or makes it when it is not there yet:
// false when another file of the folder, whose name differs only by case, stands for it.
bool EditoreApre(std::string_view cartella, std::string_view file);

enum class EsitoPannello {
  Fatto,
  NomeEsistente,  // a panel of that name is already there: nothing was done
  Errore,         // a file step failed: the source is whole where it was
};

// Why a file step failed, as far as it can be told.
enum class Causa {
  Sconosciuta,
  Pieno,             // no room left on the target's disk
  Protetto,          // the target folder or disk is write-protected
  PannelloProtetto,  // the panel file in the way (to delete or to replace) is read-only
  Mancante,          // the panel's file is no longer there
  Esistente,         // a panel of that name, in any case, is there now
};

// Copies the panel file `file` to a new panel named `nuovo` in the same folder.
EsitoPannello DuplicaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo);
EsitoPannello RinominaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo);

// The panels (their files) of a bulk step that did not go through, by cause.
struct EsitoMultiplo {
  std::vector<std::string> Esistenti;   // a same-named panel in the target, not to be replaced: left alone
  std::vector<std::string> Saltati;     // the user chose to keep the target's panel of that name
  std::vector<std::string> Sostituiti;  // replaced a panel of the same name in the target
  std::vector<std::string> Falliti;     // a file step failed: left where they were
  std::vector<Causa> Cause;             // why, for each of Falliti
  std::vector<std::string> NonRimossi;  // moved panels copied whole but not removed from the source
  bool CestinoCreato = false;           // the bin folder was made by this step
  bool Fatto() const { return Esistenti.empty() && Falliti.empty() && NonRimossi.empty(); }
};

// Deletes the panel files `file` of the archive `archivio`.  Outside the bin each goes
// first into the bin as "nome.DEL" spelled as the panel (replacing an older copy of that
// spelling, never one whose name differs only by case; the bin is made when missing) and
// is deleted only after its copy is whole; in the bin they are deleted for good.
EsitoMultiplo EliminaPannelli(std::string_view cartellaTelaio, std::string_view archivio,
                              const std::vector<std::string>& file);
// Deletes panel files of a folder for good (the floppy).
EsitoMultiplo EliminaPannelliCartella(std::string_view cartella, const std::vector<std::string>& file);

// Copies (or moves) the panel files `file` from `origine` to `destinazione`, where each
// keeps its spelling.  Before any panel is copied, `sostituire` is asked once for each
// panel whose name the target already holds (in any case), with the target's file of it:
// true replaces that panel, false skips it (`Saltati`) and the others go on.  Without
// `sostituire`, or for a clash that arises after the questions, the target's panel is left
// alone (`Esistenti`).  A replaced panel stays whole until its new content is (an atomic
// write over it) and then takes the source's spelling, so the target never holds two
// spellings of one panel.  A moved panel is deleted only after its copy is whole, and one
// whose source can't be deleted keeps its copy in the target and is reported in
// `NonRimossi`.  `primaDi` runs before each panel, `dopo` after it with its success (a
// panel copied but not removed counts as not moved).
using Sostituire = std::function<bool(const std::string& file, const std::string& esistente)>;
struct Avanzamento {
  std::function<void(const std::string& file)> primaDi;
  std::function<void(const std::string& file, bool riuscito)> dopo;
};
EsitoMultiplo CopiaPannelli(std::string_view origine, std::string_view destinazione,
                            const std::vector<std::string>& file, bool sposta, const Avanzamento& a = {},
                            const Sostituire& sostituire = {});
// Copies panels onto the floppy as CopiaPannelli does; a floppy panel is replaced as an
// edited one is written back (RiportaTemporaneo), so a panel that fits in the room the
// old one frees is written, and the old one, kept meanwhile in the machine folder, comes
// back whole when the new one can't be written whole.
EsitoMultiplo CopiaPannelliSuDischetto(std::string_view cartellaTelaio, std::string_view origine,
                                       std::string_view dischetto, const std::vector<std::string>& file,
                                       const Avanzamento& a = {}, const Sostituire& sostituire = {});

// The temporary copy in the machine folder through which a floppy panel is edited: the
// floppy's file spelled as on the floppy, or "nome.KN3" for a new panel.
enum class EsitoTemporaneo {
  Fatto,
  NessunaCopia,  // nothing to write back: the editor saved nothing, or the panel as it was
  Cambiato,      // the floppy's panel is no longer the one copied out: nothing was replaced
  Errore,        // a file step failed; what existed is whole
};
// The floppy's panel as it was copied out for an edit: whether it was there, its bytes
// and its date (its size is that of the bytes).
struct Impronta {
  bool Presente = false;
  std::string Byte;
  std::optional<plat::FileTime> Data;
  bool operator==(const Impronta&) const = default;
};
// The panel file `percorso` as it is now, taken exactly as spelled.
Impronta LeggiImpronta(std::string_view percorso);
// The file of the temporary copy of the panel file `file` in the machine folder.
std::string FileTemporaneo(std::string_view cartellaTelaio, std::string_view file);
// True when the machine folder holds a temporary copy of `file` left by an earlier edit
// that differs from the panel in `dischetto` (or `dischetto` has no such panel).
bool TemporaneoRimasto(std::string_view cartellaTelaio, std::string_view file, std::string_view dischetto);
// Makes room for the temporary panel `file` in the machine folder (an old one left by an
// earlier run goes) and, when `dischetto` is not empty, copies that panel there, always
// writable whatever the floppy's mark.  With `tieniRimasto` an existing temporary copy is
// kept as the copy to edit and nothing is copied.  `originale` gets the floppy's panel as
// it stands (for RiportaTemporaneo), `causa` why a failure failed.
EsitoTemporaneo PreparaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool tieniRimasto = false,
                                  Impronta* originale = nullptr, Causa* causa = nullptr);
// Writes the temporary panel back to the floppy, checks it whole there, then deletes the
// temporary copy.  Without `sostituisci` a panel of that name on the floppy is never
// replaced.  With it, the floppy's panel makes room for the new one: it moves to the
// machine folder ("nome.VEC") and comes back when the new one can't be written whole, so
// an edited panel that fits in the space the old one frees is written.  With `originale`,
// a temporary copy equal to it is no edit (the floppy is left as it is and the copy goes),
// and a floppy whose panel is no longer that one (another floppy, or the panel changed or
// gone) gets nothing.  Without a temporary copy nothing changes.  On a failure the floppy
// holds its old panel whole and the temporary copy stays.
EsitoTemporaneo RiportaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool sostituisci,
                                  const Impronta* originale = nullptr, Causa* causa = nullptr);

}  // namespace manager
