/*
 * Manages the archive folders inside a machine folder and lists the panel files they hold.
 * CreaArchivio and RinominaArchivio first check the name with NomeAccettabile and look for a clash
 * among existing folders through plat::SameName, and touch the disk only after both pass. Listing
 * moves the kCestino folder to the front. Removal refuses an archive that still contains panel
 * files, and when the folder cannot be removed at once, deletes its files first. Each operation
 * reports its result as an EsitoArchivio.
 */
#include "manager/archivi.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "trameo/formato_pannello.h"

namespace manager {

// Only the listed codes are rejected here; NomeAccettabile adds control codes and 127.
bool CarattereNonValido(int codice) {
  switch (codice) {
    case 44: case 46: case 47: case 92: case 58: case 42: case 63: case 34: case 60: case 62: case 32: case 124:
      return true;
    default:
      return false;
  }
}

// The name is trimmed first, so blanks around it neither count toward the limit nor make an empty
// name valid; a limit of zero or less means no limit, and with limit 8, "  ABCDEFGHI " trims to
// nine characters and is rejected.
bool NomeAccettabile(std::string_view nome, int lunghezzaMassima) {
  const std::string t = plat::Trim(nome);
  if (t.empty()) return false;
  if (lunghezzaMassima > 0 && static_cast<int>(t.size()) > lunghezzaMassima) return false;
  // Read as unsigned so bytes above 127 are not negative and pass the checks.
  for (unsigned char ch : t) {
    if (ch < 32 || ch == 127 || CarattereNonValido(ch)) return false;
  }
  return true;
}

std::vector<std::string> ElencoArchivi(std::string_view cartellaTelaio) {
  std::vector<std::string> v = plat::ListFolders(cartellaTelaio);
  // The match with kCestino is exact; rotate brings the first match to the front and keeps the
  // order of the other folders.
  auto it = std::find_if(v.begin(), v.end(), [](const std::string& s) { return s == kCestino; });
  if (it != v.end()) std::rotate(v.begin(), it, it + 1);
  return v;
}

// The filter is put in front of the panel file pattern; nullopt means the folder could not be
// listed.
std::optional<std::vector<std::string>> ElencoFilePannelli(std::string_view cartella, std::string_view filtro) {
  return plat::TryListFiles(cartella, std::string(filtro) + std::string(trameo::kSchemaPannelli));
}

std::string NomePannello(std::string_view file) { return std::string(trameo::NomeDelPannello(file)); }

// Each file name is replaced in place by its panel name; a failed listing passes through as
// nullopt.
std::optional<std::vector<std::string>> ElencoPannelli(std::string_view cartella, std::string_view filtro) {
  auto files = ElencoFilePannelli(cartella, filtro);
  if (!files) return std::nullopt;
  for (std::string& f : *files) f = NomePannello(f);
  return files;
}

bool CartellaGrande(std::string_view cartella) {
  // Some hundreds of entries of short names on the usual file systems.
  constexpr std::uint64_t kGrande = 16 * 1024;
  // A folder whose size cannot be read counts as not large.
  return plat::FolderSize(cartella).value_or(0) > kGrande;
}

namespace {

// True when some folder matches nome without also matching salvo; an empty salvo excludes nothing,
// so a rename that only changes the case of an archive's own name is no clash.
bool Esiste(std::string_view cartellaTelaio, std::string_view nome, std::string_view salvo = {}) {
  for (const std::string& a : plat::ListFolders(cartellaTelaio)) {
    if (plat::SameName(a, nome) && !(salvo.size() && plat::SameName(a, salvo))) return true;
  }
  return false;
}

}  // namespace

EsitoArchivio CreaArchivio(std::string_view cartellaTelaio, std::string_view nome, int lunghezzaMassima) {
  if (!NomeAccettabile(nome, lunghezzaMassima)) return EsitoArchivio::NomeNonValido;
  if (Esiste(cartellaTelaio, nome)) return EsitoArchivio::NomeEsistente;
  if (!plat::MakeFolder(plat::JoinPath(cartellaTelaio, nome))) return EsitoArchivio::ErroreCartella;
  return EsitoArchivio::Fatto;
}

EsitoArchivio RinominaArchivio(std::string_view cartellaTelaio, std::string_view vecchio, std::string_view nuovo,
                               int lunghezzaMassima) {
  if (!NomeAccettabile(nuovo, lunghezzaMassima)) return EsitoArchivio::NomeNonValido;
  if (Esiste(cartellaTelaio, nuovo, vecchio)) return EsitoArchivio::NomeEsistente;
  if (!plat::RenameFolder(plat::JoinPath(cartellaTelaio, vecchio), plat::JoinPath(cartellaTelaio, nuovo))) {
    return EsitoArchivio::ErroreCartella;
  }
  return EsitoArchivio::Fatto;
}

// Keeps files and links, links to folders included, and skips real subfolders; nullopt when the
// archive cannot be listed.
std::optional<std::vector<std::string>> FileDellArchivio(std::string_view cartellaTelaio, std::string_view nome) {
  const auto voci = plat::TryListEntries(plat::JoinPath(cartellaTelaio, nome));
  if (!voci) return std::nullopt;
  std::vector<std::string> v;
  for (const plat::FolderEntry& voce : *voci) {
    // A link to a folder goes with the archive (only the link is deleted).
    if (voce.Type != plat::EntryType::Folder || voce.Link) v.push_back(voce.Name);
  }
  return v;
}

EsitoArchivio RimuoviArchivio(std::string_view cartellaTelaio, std::string_view nome) {
  const std::string cartella = plat::JoinPath(cartellaTelaio, nome);
  const auto pannelli = plat::TryListFiles(cartella, trameo::kSchemaPannelli);
  if (!pannelli) return EsitoArchivio::ErroreCartella;
  // Any panel file blocks removal, so panels are never deleted through this path.
  if (!pannelli->empty()) return EsitoArchivio::ContienePannelli;
  if (plat::RemoveFolder(cartella)) return EsitoArchivio::Fatto;
  // A folder that will not go at once is emptied of all its files and removed again; a negative
  // DeleteFiles result stops with NonEliminabile.
  if (plat::DeleteFiles(plat::JoinPath(cartella, "*")) < 0) return EsitoArchivio::NonEliminabile;
  plat::RemoveFolder(cartella);
  return EsitoArchivio::Fatto;
}

}  // namespace manager
