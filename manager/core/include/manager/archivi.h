#pragma once
// Archives (the sub-folders of the machine folder, whose ".KN3" files are their panels),
// the names the name dialogs accept, and the panel lists of a folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace manager {

// The bin: an archive like the others, listed first.
inline constexpr std::string_view kCestino = "(cestino)";

// A character that may not stand in a name typed into a name dialog or a list filter:
// , . / \ : * ? " < > blank |.
bool CarattereNonValido(int codice);

// The whole name check of a name dialog's Ok: not blank, no character that the key
// filter refuses, no control character, at most `lunghezzaMassima` characters (0: no
// limit).  The name is taken trimmed, as Ok hands it on.
bool NomeAccettabile(std::string_view nome, int lunghezzaMassima);

// The archives of a machine folder, in case-insensitive alphabetical order, the bin first.
std::vector<std::string> ElencoArchivi(std::string_view cartellaTelaio);

// The panel files of a folder (".KN3" in any case) whose names begin with `filtro` (any
// case), named as the folder spells them, in case-insensitive order.  nullopt when the
// folder cannot be read.
std::optional<std::vector<std::string>> ElencoFilePannelli(std::string_view cartella, std::string_view filtro = {});
// A panel's name: its file's name less the extension.
std::string NomePannello(std::string_view file);
// The same panels by name (NomePannello of each file), in the same order.
std::optional<std::vector<std::string>> ElencoPannelli(std::string_view cartella, std::string_view filtro = {});

// Whether a folder holds so many entries (some hundreds) that reading it is better left
// until the window is on show; told by the folder's size, without reading it.
bool CartellaGrande(std::string_view cartella);

enum class EsitoArchivio {
  Fatto,
  NomeEsistente,     // an archive of that name (any case) exists
  NomeNonValido,     // the name fails NomeAccettabile
  ErroreCartella,    // the file system refused the folder step
  ContienePannelli,  // the archive still holds panels
  NonEliminabile,    // the archive's files could not be deleted
};

// Adds the archive `nome`.
EsitoArchivio CreaArchivio(std::string_view cartellaTelaio, std::string_view nome, int lunghezzaMassima);
// Renames the archive `vecchio` to `nuovo`; a name of another archive, in any case, is
// refused (a change of letter case of the same archive is a rename).
EsitoArchivio RinominaArchivio(std::string_view cartellaTelaio, std::string_view vecchio, std::string_view nuovo,
                               int lunghezzaMassima);
// The files that a removal of the archive `nome` deletes with it: every entry of its
// folder but the sub-folders, hidden ones included, in case-insensitive order.  nullopt
// when the folder can't be read.
std::optional<std::vector<std::string>> FileDellArchivio(std::string_view cartellaTelaio, std::string_view nome);
// Removes the archive `nome`: refused while its folder holds any ".KN3" file (whatever a
// list filter shows); other files in it are deleted with it.  A folder that still cannot
// be removed after its files went (a sub-folder in it) is left without an error.
EsitoArchivio RimuoviArchivio(std::string_view cartellaTelaio, std::string_view nome);

}  // namespace manager
