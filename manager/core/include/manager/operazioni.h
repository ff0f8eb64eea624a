#pragma once
// The panel operations on files: the command lines of the programs started on a panel,
// the name check against a folder, duplicate, rename, delete into the bin, copy and move
// between folders, and the temporary copy through which a floppy panel is edited.  A panel
// is its file as its folder spells it ("ab.kn3", from the list read): every step takes
// that file and acts on it alone, never on one whose name differs only by case, which is
// another panel.  A panel made from a typed name is spelled "name.KN3".  Every step works
// on one panel at a time, replaces a panel of the same name only when asked to and then
// through a write that keeps the old panel whole until the new one is, and deletes a
// source only after its copy succeeded.  A write replaces only what was read, as it was
// read: a file replaced or deleted is checked, under the folder's plat::FolderLock, to be
// still the one asked about or copied; nothing replaces a panel that the same step
// brought, nor a copy in the bin.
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
// The bin's copy of a deleted panel: "...\(cestino)\nome.DEL", or with `numero` from 2 on
// "...\(cestino)\nome (2).DEL" and so on, the names a later copy takes beside the earlier.
std::string FileCestino(std::string_view cartellaTelaio, std::string_view nome, int numero = 1);

// The editor on the panel file `file` of `cartella` (spelled as the folder spells it, or
// "nome.KN3" for a new panel): support folder, Editore, one blank and the editor's line
// (model::LineaEditore: the path without extension and at once the machine values).
std::string ComandoEditore(const Configurazione& c, std::string_view cartella, std::string_view file);
// A program of the machine folder on a panel: the one builder the editor uses too.
using model::ComandoProgramma;

// True when `cartella` holds a panel named `nome`, in any case, whether a list filter
// shows it or not.
bool PannelloEsistente(std::string_view cartella, std::string_view nome);
// The file name ("ab.kn3") of the panel `nome` in `cartella` as spelled on disk: the one
// spelled exactly as `nome` when there is one, else the first that differs only by case;
// nullopt when the folder holds no such panel.
std::optional<std::string> FilePannelloEsistente(std::string_view cartella, std::string_view nome);

// Whether the editor, started on the panel file `file` of `cartella` (its line carries the
// name without extension; the editor adds ".KN3" and looks the file up), opens that file
// itself, or makes it when it is not there yet: false when another file of the folder,
// whose name differs only by case, stands for it.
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
  Irraggiungibile,   // the name shown holds stand-ins (names.h): no file can be reached by it
  Gemello,           // another panel of the same step takes the same name in the target
  Cambiato,          // the file to replace or delete changed since it was asked about or copied
  Occupato,          // another program kept the folder locked all the time it was waited for
};

// Whether the panel file `percorso` is there as spelled: nullopt when it is, otherwise
// why not (Mancante, or Irraggiungibile for a name that no file can be reached by).
std::optional<Causa> PannelloAssente(std::string_view percorso);

// Copies the panel file `file` to a new panel named `nuovo` in the same folder; `causa`
// gets why an Errore failed.
EsitoPannello DuplicaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo,
                              Causa* causa = nullptr);
EsitoPannello RinominaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo,
                               Causa* causa = nullptr);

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
// first into the bin as "nome.DEL" spelled as the panel, or, where the bin holds that name
// already, as the first free one of "nome (2).DEL", "nome (3).DEL"...: a copy in the bin
// never replaces another (it is created exclusively, the free name taken then).  The bin
// is made when missing.  A panel is deleted only after its copy is whole, and only while
// it is still what was copied; in the bin they are deleted for good.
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
// spellings of one panel; it is replaced only while it is still what the question was
// about (Cambiato otherwise).  Panels that would take one name in the target (names that
// differ only by case) go one only: the first, and each later one is refused as Gemello
// without a question, so a step never replaces what it brought.  A moved panel is deleted
// only after its copy is whole and while it is still what was copied, and one whose
// source can't be deleted keeps its copy in the target and is reported in `NonRimossi`.  `primaDi` runs before each panel, `dopo` after it with its success (a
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
// floppy's file spelled as on the floppy, or "nome.KN3" for a new panel.  Beside it a
// hidden record keeps the state of the floppy's panel it was copied from (none for a new
// panel), for as long as the copy is there: a copy kept after a failed write-back goes
// back only onto that panel, whatever floppy is in the drive later.
enum class EsitoTemporaneo {
  Fatto,
  NessunaCopia,  // nothing to write back: the editor saved nothing, or the panel as it was
  Cambiato,      // the floppy's panel is no longer the one copied out: nothing was replaced
  Errore,        // a file step failed; what existed is whole
};
// The file of the temporary copy of the panel file `file` in the machine folder.
std::string FileTemporaneo(std::string_view cartellaTelaio, std::string_view file);
// The hidden lock file of an edit of `file` through its temporary copy (plat::FileLock):
// one edit at a time on the one copy, among all the managers on the machine folder.
std::string FileBloccoModifica(std::string_view cartellaTelaio, std::string_view file);
// A temporary copy of `file` left in the machine folder by an earlier edit.
enum class Rimasto {
  Nessuno,      // none, or one that holds the floppy's panel as it is (no work of its own)
  DelPannello,  // an edit of the panel `dischetto` holds now
  DiUnAltro,    // an edit of another panel of that name (another floppy, or the panel
                // changed since), or of one whose origin is not known
};
Rimasto TemporaneoRimasto(std::string_view cartellaTelaio, std::string_view file, std::string_view dischetto);
// Makes room for the temporary panel `file` in the machine folder (an old one left by an
// earlier run goes) and, when `dischetto` is not empty, copies that panel there, always
// writable whatever the floppy's mark, and records the panel's state beside it.  With
// `tieniRimasto` an existing temporary copy is kept, with its record, as the copy to edit
// and nothing is copied.  `causa` gets why a failure failed.
EsitoTemporaneo PreparaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool tieniRimasto = false, Causa* causa = nullptr);
// Deletes the temporary copy of `file` and its record.
void EliminaTemporaneo(std::string_view cartellaTelaio, std::string_view file);
// Writes the temporary panel back to the floppy, checks it whole there, then deletes the
// temporary copy.  Without `sostituisci` a panel of that name on the floppy is never
// replaced.  With it, the floppy's panel is replaced only when it is, under the floppy's
// plat::FolderLock, still the one the copy was made from (its spelling, size, time and
// bytes, as recorded): another floppy, or the panel changed or gone, gets nothing
// (Cambiato).  The floppy's panel makes room for the new one: it moves to the machine
// folder ("nome.VEC") and comes back when the new one can't be written whole, so an edited
// panel that fits in the space the old one frees is written.  A temporary copy equal to
// the panel it came from is no edit: the floppy is left as it is and the copy goes.
// Without a temporary copy nothing changes.  On a failure the floppy holds its old panel
// whole and the temporary copy stays.
EsitoTemporaneo RiportaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool sostituisci, Causa* causa = nullptr);

}  // namespace manager
