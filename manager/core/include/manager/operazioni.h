#pragma once
// The panel operations on files: the command lines of the programs started on a panel,
// the name check against a folder, duplicate, rename, delete into the bin, copy and move
// between folders, and the temporary copy through which a floppy panel is edited.  Every
// step works on one panel at a time, on the file spelled as the panel's name (a file whose
// name differs only by case only when no such file exists), replaces a panel of the same
// name only when asked to and then through a write that keeps the old panel whole until
// the new one is, and deletes a source only after its copy succeeded.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manager/configurazione.h"
#include "model/sorgente.h"

namespace manager {

// The file of panel `nome` in `cartella` ("...\nome.KN3"): the one builder the editor uses too.
using model::FilePannello;
// The bin's copy of a deleted panel ("...\(cestino)\nome.DEL").
std::string FileCestino(std::string_view cartellaTelaio, std::string_view nome);

// The editor on a panel path without extension: support folder, Editore, one blank, the
// path and at once the machine values.
std::string ComandoEditore(const Configurazione& c, std::string_view pannelloSenzaEstensione);
// A program of the machine folder on a panel: machine folder, "\", programma, one blank,
// the panel.  `percorsoHost`: the panel's path as the host names it (for outside
// programs, which know nothing of the suite's drives); otherwise as given.
std::string ComandoProgramma(std::string_view cartellaTelaio, std::string_view programma,
                             std::string_view percorsoPannello, bool percorsoHost);

// True when `cartella` holds a panel named `nome`, in any case, whether a list filter
// shows it or not.
bool PannelloEsistente(std::string_view cartella, std::string_view nome);
// The file name ("ab.kn3") of the panel `nome` in `cartella` as spelled on disk: the one
// spelled exactly as `nome` when there is one, else the first that differs only by case;
// nullopt when the folder holds no such panel.
std::optional<std::string> FilePannelloEsistente(std::string_view cartella, std::string_view nome);

enum class EsitoPannello {
  Fatto,
  NomeEsistente,  // a panel of that name is already there: nothing was done
  Errore,         // a file step failed: the source is whole where it was
};

// Copies `vecchio` to `nuovo` in the same folder.
EsitoPannello DuplicaPannello(std::string_view cartella, std::string_view vecchio, std::string_view nuovo);
EsitoPannello RinominaPannello(std::string_view cartella, std::string_view vecchio, std::string_view nuovo);

// The panels of a bulk step that did not go through, by cause.
struct EsitoMultiplo {
  std::vector<std::string> Esistenti;   // a same-named panel in the target, not to be replaced: left alone
  std::vector<std::string> Saltati;     // the user chose to keep the target's panel of that name
  std::vector<std::string> Sostituiti;  // replaced a panel of the same name in the target
  std::vector<std::string> Falliti;     // a file step failed: left where they were
  std::vector<std::string> NonRimossi;  // moved panels copied whole but not removed from the source
  bool CestinoCreato = false;           // the bin folder was made by this step
  bool Fatto() const { return Esistenti.empty() && Falliti.empty() && NonRimossi.empty(); }
};

// Deletes panels of the archive `archivio`.  Outside the bin each goes first into the bin
// as "nome.DEL" (replacing an older copy of that name, never the copy this delete made of
// a panel whose name differs only by case; the bin is made when missing) and is deleted
// only after its copy is whole; in the bin they are deleted for good.
EsitoMultiplo EliminaPannelli(std::string_view cartellaTelaio, std::string_view archivio,
                              const std::vector<std::string>& nomi);
// Deletes panels of a folder for good (the floppy).
EsitoMultiplo EliminaPannelliCartella(std::string_view cartella, const std::vector<std::string>& nomi);

// Copies (or moves) panels from `origine` to `destinazione`.  Before any panel is copied,
// `sostituire` is asked once for each panel whose name the target already holds (in any
// case), with the target's spelling of it: true replaces that panel, false skips it
// (`Saltati`) and the others go on.  Without `sostituire`, or for a clash that arises
// after the questions, the target's panel is left alone (`Esistenti`).  A replaced panel
// stays whole until its new content is (an atomic write over it) and then takes the
// source's spelling, so the target never holds two spellings of one panel.  A moved panel
// is deleted only after its copy is whole, and one whose source can't be deleted keeps
// its copy in the target and is reported in `NonRimossi`.  `primaDi` runs before each
// panel, `dopo` after it with its success (a panel copied but not removed counts as not
// moved).
using Sostituire = std::function<bool(const std::string& nome, const std::string& esistente)>;
struct Avanzamento {
  std::function<void(const std::string& nome)> primaDi;
  std::function<void(const std::string& nome, bool riuscito)> dopo;
};
EsitoMultiplo CopiaPannelli(std::string_view origine, std::string_view destinazione,
                            const std::vector<std::string>& nomi, bool sposta, const Avanzamento& a = {},
                            const Sostituire& sostituire = {});
// Copies panels onto the floppy as CopiaPannelli does; a floppy panel is replaced as an
// edited one is written back (RiportaTemporaneo), so a panel that fits in the room the
// old one frees is written, and the old one, kept meanwhile in the machine folder, comes
// back whole when the new one can't be written whole.
EsitoMultiplo CopiaPannelliSuDischetto(std::string_view cartellaTelaio, std::string_view origine,
                                       std::string_view dischetto, const std::vector<std::string>& nomi,
                                       const Avanzamento& a = {}, const Sostituire& sostituire = {});

// The temporary copy in the machine folder through which a floppy panel is edited.
enum class EsitoTemporaneo {
  Fatto,
  NessunaCopia,  // there was nothing to copy (the editor saved nothing)
  Errore,        // a file step failed; what existed is whole
};
// The file of the temporary copy of panel `nome` in the machine folder.
std::string FileTemporaneo(std::string_view cartellaTelaio, std::string_view nome);
// True when the machine folder holds a temporary copy of `nome` left by an earlier edit
// that differs from the panel in `dischetto` (or `dischetto` has no such panel).
bool TemporaneoRimasto(std::string_view cartellaTelaio, std::string_view nome, std::string_view dischetto);
// Makes room for the temporary panel `nome` in the machine folder (an old one left by an
// earlier run goes) and, when `dischetto` is not empty, copies that panel there.  With
// `tieniRimasto` an existing temporary copy is kept as the copy to edit and nothing is
// copied.
EsitoTemporaneo PreparaTemporaneo(std::string_view cartellaTelaio, std::string_view nome,
                                  std::string_view dischetto, bool tieniRimasto = false);
// Writes the temporary panel back to the floppy, checks it whole there, then deletes the
// temporary copy.  Without `sostituisci` a panel of that name on the floppy is never
// replaced.  With it, the floppy's panel makes room for the new one: it moves to the
// machine folder ("nome.VEC") and comes back when the new one can't be written whole, so
// an edited panel that fits in the space the old one frees is written.  Without a
// temporary copy nothing changes.  On a failure the floppy holds its old panel whole and
// the temporary copy stays.
EsitoTemporaneo RiportaTemporaneo(std::string_view cartellaTelaio, std::string_view nome,
                                  std::string_view dischetto, bool sostituisci);

}  // namespace manager
