#include "manager/operazioni.h"

#include <algorithm>
#include <cerrno>

#include "manager/archivi.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace manager {

std::string FileNuovoPannello(std::string_view nome) { return FilePannello({}, nome); }

std::string FileCestino(std::string_view cartellaTelaio, std::string_view nome) {
  return plat::JoinPath(plat::JoinPath(cartellaTelaio, kCestino), std::string(nome) + ".DEL");
}

std::string ComandoEditore(const Configurazione& c, std::string_view pannelloSenzaEstensione) {
  return std::string(kCartellaSupporto) + c.Editore + " " + std::string(pannelloSenzaEstensione) + model::TestoParametri(c.Parametri);
}

namespace {

// The file among the panel files `presenti` of a folder that stands for the panel file
// `file` of another folder: the one spelled the same, else one whose name differs only
// in the extension's case, else the first whose name differs only by case.
std::optional<std::string> FileDelPannello(const std::vector<std::string>& presenti, std::string_view file) {
  const std::string nome = NomePannello(file);
  std::optional<std::string> stessoNome, trovato;
  for (const std::string& f : presenti) {
    if (f == file) return f;
    if (!plat::SameName(f, file)) continue;
    if (!stessoNome && NomePannello(f) == nome) stessoNome = f;
    if (!trovato) trovato = f;
  }
  return stessoNome ? stessoNome : trovato;
}

// Why the step that wrote `destinazione` from `sorgente` failed: the system's error
// `numero` taken right after it, then what the files tell.
Causa CausaDi(int numero, std::string_view sorgente, std::string_view destinazione) {
  if (!sorgente.empty() && !plat::FileExistsExact(sorgente)) return Causa::Mancante;
  switch (numero) {
    case ENOSPC:
    case EDQUOT:
      return Causa::Pieno;
    case EROFS:
    case EACCES:
    case EPERM:
      return Causa::Protetto;
    default:
      break;
  }
  return !destinazione.empty() && plat::IsReadOnlyFile(destinazione) ? Causa::PannelloProtetto : Causa::Sconosciuta;
}

void Fallito(EsitoMultiplo& e, const std::string& file, Causa c) {
  e.Falliti.push_back(file);
  e.Cause.push_back(c);
}

}  // namespace

std::optional<std::string> FilePannelloEsistente(std::string_view cartella, std::string_view nome) {
  return FileDelPannello(plat::ListFiles(cartella, "*.KN3"), FileNuovoPannello(nome));
}

bool PannelloEsistente(std::string_view cartella, std::string_view nome) {
  return FilePannelloEsistente(cartella, nome).has_value();
}

bool EditoreApre(std::string_view cartella, std::string_view file) {
  const std::string apre = FilePannello(cartella, NomePannello(file));
  const std::string proprio = plat::JoinPath(cartella, file);
  if (plat::FileExistsExact(proprio)) return plat::SameFile(proprio, apre);
  // Not there yet: once there it is the one file that answers, as long as no other does now.
  return plat::KindOfEntry(apre) == plat::EntryKind::None;
}

EsitoPannello DuplicaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo) {
  if (PannelloEsistente(cartella, nuovo)) return EsitoPannello::NomeEsistente;
  const std::string origine = plat::JoinPath(cartella, file);
  if (!plat::FileExistsExact(origine)) return EsitoPannello::Errore;
  // No overwrite: a file of that name appearing meanwhile is not replaced either.
  return plat::CopyFileExact(origine, FilePannello(cartella, nuovo), false) ? EsitoPannello::Fatto
                                                                            : EsitoPannello::Errore;
}

EsitoPannello RinominaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo) {
  if (PannelloEsistente(cartella, nuovo)) return EsitoPannello::NomeEsistente;
  return plat::RenameFileExact(plat::JoinPath(cartella, file), FilePannello(cartella, nuovo)) ? EsitoPannello::Fatto
                                                                                              : EsitoPannello::Errore;
}

EsitoMultiplo EliminaPannelli(std::string_view cartellaTelaio, std::string_view archivio,
                              const std::vector<std::string>& file) {
  const std::string cartella = plat::JoinPath(cartellaTelaio, archivio);
  if (archivio == kCestino) return EliminaPannelliCartella(cartella, file);
  EsitoMultiplo e;
  const std::string cestino = plat::JoinPath(cartellaTelaio, kCestino);
  if (!plat::FolderExists(cestino) && !plat::FileExists(cestino)) e.CestinoCreato = plat::MakeFolder(cestino);
  for (const std::string& f : file) {
    // The copy replaces an older one of the same spelling: the bin keeps the latest of
    // each, and panels whose names differ only by case each keep their own.
    const std::string origine = plat::JoinPath(cartella, f), copia = FileCestino(cartellaTelaio, NomePannello(f));
    if (!plat::FileExistsExact(origine)) {
      Fallito(e, f, Causa::Mancante);
      continue;
    }
    errno = 0;
    if (!plat::CopyFileExact(origine, copia, true)) {
      Fallito(e, f, CausaDi(errno, origine, copia));
      continue;
    }
    errno = 0;
    if (!plat::DeleteFile(origine)) Fallito(e, f, CausaDi(errno, {}, origine));
  }
  return e;
}

EsitoMultiplo EliminaPannelliCartella(std::string_view cartella, const std::vector<std::string>& file) {
  EsitoMultiplo e;
  for (const std::string& f : file) {
    const std::string pannello = plat::JoinPath(cartella, f);
    errno = 0;
    if (!plat::FileExistsExact(pannello)) {
      Fallito(e, f, Causa::Mancante);
    } else if (!plat::DeleteFile(pannello)) {
      Fallito(e, f, CausaDi(errno, {}, pannello));
    }
  }
  return e;
}

namespace {

// Where the floppy's old panel waits while a new one is written in its place.
std::string FileConservato(std::string_view cartellaTelaio, std::string_view file) {
  return plat::JoinPath(cartellaTelaio, NomePannello(file) + ".VEC");
}

// Writes `sorgente` as the floppy's `pannello`, which holds no file of that spelling now,
// and checks it whole; a copy that is not whole goes.
bool ScriviIntero(const std::string& sorgente, const std::string& pannello, const std::string& byte) {
  if (!plat::CopyFileExact(sorgente, pannello, false)) return false;
  if (plat::ReadFile(pannello) == byte) return true;
  plat::DeleteFile(pannello);
  return false;
}

// Replaces the floppy's panel file `vecchio` by `sorgente`, written as `nuovo` (the same
// panel, perhaps spelled otherwise), with no room needed for both: the old panel moves to
// the machine folder, the new one is written, and the old one comes back under its own
// name when the new one is not whole.  A kept copy that can't come back stays.  On a
// failure errno tells the step that failed.
bool SostituisciFacendoSpazio(std::string_view cartellaTelaio, const std::string& sorgente,
                              const std::string& vecchio, const std::string& nuovo, const std::string& byte) {
  if (plat::IsReadOnlyFile(vecchio)) return false;
  const std::string conservato = FileConservato(cartellaTelaio, plat::FileNamePart(vecchio));
  // A copy kept by a write-back that never ended goes only when it is the floppy's panel.
  if (plat::FileExistsExact(conservato) &&
      (plat::ReadFile(conservato) != plat::ReadFile(vecchio) || !plat::DeleteFile(conservato))) {
    errno = EEXIST;
    return false;
  }
  if (!plat::RenameFileExact(vecchio, conservato)) return false;
  errno = 0;
  if (ScriviIntero(sorgente, nuovo, byte)) {
    plat::DeleteFile(conservato);
    return true;
  }
  const int numero = errno;
  plat::RenameFileExact(conservato, vecchio);
  errno = numero;
  return false;
}

// Writes the panel file `sorgente` over the target's file `esistente` of the same panel,
// to be named `nuovo`: true when it is there whole.
using Sostituzione =
    std::function<bool(const std::string& sorgente, const std::string& esistente, const std::string& nuovo)>;

// In an archive: one atomic write over the old panel, which stays whole until the new one
// is; then a change of letter case only, a rename of that one file, gives it the source's
// spelling.
bool SostituisciInArchivio(const std::string& sorgente, const std::string& esistente, const std::string& nuovo) {
  if (!plat::CopyFileExact(sorgente, esistente, true)) return false;
  if (plat::FileNamePart(esistente) != plat::FileNamePart(nuovo)) plat::RenameFileExact(esistente, nuovo);
  return true;
}

bool Contiene(const std::vector<std::string>& v, const std::string& n) {
  return std::find(v.begin(), v.end(), n) != v.end();
}

EsitoMultiplo CopiaOgni(std::string_view origine, std::string_view destinazione, const std::vector<std::string>& file,
                        bool sposta, const Avanzamento& a, const Sostituire& sostituire,
                        const Sostituzione& sostituisci) {
  EsitoMultiplo e;
  // Every question comes before the first copy, so the copy then runs without a stop.
  std::vector<std::string> daSostituire;
  if (sostituire) {
    const std::vector<std::string> presenti = plat::ListFiles(destinazione, "*.KN3");
    for (const std::string& f : file) {
      const auto esistente = FileDelPannello(presenti, f);
      if (!esistente) continue;
      if (sostituire(f, *esistente)) {
        daSostituire.push_back(f);
      } else {
        e.Saltati.push_back(f);
      }
    }
  }
  for (const std::string& f : file) {
    if (a.primaDi) a.primaDi(f);
    bool riuscito = false;
    const std::string sorgente = plat::JoinPath(origine, f), nuovo = plat::JoinPath(destinazione, f);
    bool copiato = false;
    errno = 0;
    if (Contiene(e.Saltati, f)) {
      // kept as the user chose
    } else if (!plat::FileExistsExact(sorgente)) {
      Fallito(e, f, Causa::Mancante);
    } else if (const auto esistente = FileDelPannello(plat::ListFiles(destinazione, "*.KN3"), f)) {
      const std::string inDestinazione = plat::JoinPath(destinazione, *esistente);
      if (!Contiene(daSostituire, f)) {
        e.Esistenti.push_back(f);
      } else if (sostituisci(sorgente, inDestinazione, nuovo)) {
        e.Sostituiti.push_back(f);
        copiato = true;
      } else {
        Fallito(e, f, CausaDi(errno, sorgente, inDestinazione));
      }
    } else if (plat::CopyFileExact(sorgente, nuovo, false)) {
      copiato = true;
    } else {
      Fallito(e, f, CausaDi(errno, sorgente, nuovo));
    }
    if (copiato) {
      if (sposta && !plat::DeleteFile(sorgente)) {
        e.NonRimossi.push_back(f);
      } else {
        riuscito = true;
      }
    }
    if (a.dopo) a.dopo(f, riuscito);
  }
  return e;
}

}  // namespace

EsitoMultiplo CopiaPannelli(std::string_view origine, std::string_view destinazione,
                            const std::vector<std::string>& file, bool sposta, const Avanzamento& a,
                            const Sostituire& sostituire) {
  return CopiaOgni(origine, destinazione, file, sposta, a, sostituire, SostituisciInArchivio);
}

EsitoMultiplo CopiaPannelliSuDischetto(std::string_view cartellaTelaio, std::string_view origine,
                                       std::string_view dischetto, const std::vector<std::string>& file,
                                       const Avanzamento& a, const Sostituire& sostituire) {
  const auto sulDischetto = [cartellaTelaio](const std::string& sorgente, const std::string& esistente,
                                             const std::string& nuovo) {
    const auto byte = plat::ReadFile(sorgente);
    return byte && SostituisciFacendoSpazio(cartellaTelaio, sorgente, esistente, nuovo, *byte);
  };
  return CopiaOgni(origine, dischetto, file, false, a, sostituire, sulDischetto);
}

Impronta LeggiImpronta(std::string_view percorso) {
  Impronta i;
  if (!plat::FileExistsExact(percorso)) return i;
  const auto byte = plat::ReadFile(percorso);
  i.Presente = byte.has_value();
  i.Byte = byte.value_or(std::string());
  i.Data = plat::ModificationTime(percorso);
  return i;
}

std::string FileTemporaneo(std::string_view cartellaTelaio, std::string_view file) {
  return plat::JoinPath(cartellaTelaio, file);
}

bool TemporaneoRimasto(std::string_view cartellaTelaio, std::string_view file, std::string_view dischetto) {
  const std::string temporaneo = FileTemporaneo(cartellaTelaio, file);
  if (!plat::FileExistsExact(temporaneo)) return false;
  const auto byte = plat::ReadFile(temporaneo);
  if (!byte) return false;
  const Impronta suDischetto = LeggiImpronta(plat::JoinPath(dischetto, file));
  return !suDischetto.Presente || suDischetto.Byte != *byte;
}

EsitoTemporaneo PreparaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool tieniRimasto, Impronta* originale,
                                  Causa* causa) {
  Causa scarto;
  Causa& perche = causa ? *causa : scarto;
  perche = Causa::Sconosciuta;
  const std::string temporaneo = FileTemporaneo(cartellaTelaio, file);
  const std::string pannello = dischetto.empty() ? std::string() : plat::JoinPath(dischetto, file);
  if (originale && !pannello.empty()) *originale = LeggiImpronta(pannello);
  const bool rimasto = plat::FileExistsExact(temporaneo);
  // The copy is edited and then written and deleted: a read-only mark, which an older
  // copy may carry from its floppy, goes first.
  if (rimasto) plat::MakeWritable(temporaneo);
  if (tieniRimasto && rimasto) return EsitoTemporaneo::Fatto;
  // A copy left by an earlier run would be taken for the panel: it goes first.
  errno = 0;
  if (rimasto && !plat::DeleteFile(temporaneo)) {
    perche = CausaDi(errno, {}, temporaneo);
    return EsitoTemporaneo::Errore;
  }
  if (pannello.empty()) return EsitoTemporaneo::Fatto;
  errno = 0;
  if (!plat::FileExistsExact(pannello) || !plat::CopyFileExact(pannello, temporaneo, false)) {
    perche = CausaDi(errno, pannello, temporaneo);
    return EsitoTemporaneo::Errore;
  }
  plat::MakeWritable(temporaneo);
  return EsitoTemporaneo::Fatto;
}

EsitoTemporaneo RiportaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool sostituisci, const Impronta* originale,
                                  Causa* causa) {
  if (causa) *causa = Causa::Sconosciuta;
  const std::string temporaneo = FileTemporaneo(cartellaTelaio, file);
  if (!plat::FileExistsExact(temporaneo)) return EsitoTemporaneo::NessunaCopia;
  const std::string pannello = plat::JoinPath(dischetto, file);
  const auto byte = plat::ReadFile(temporaneo);
  if (!byte) return EsitoTemporaneo::Errore;
  if (originale) {
    // Nothing edited: the floppy is not touched.
    if (originale->Presente && originale->Byte == *byte) {
      plat::DeleteFile(temporaneo);
      return EsitoTemporaneo::NessunaCopia;
    }
    // Another floppy, or its panel changed meanwhile: no panel is replaced.
    if (LeggiImpronta(pannello) != *originale) return EsitoTemporaneo::Cambiato;
  }
  // A panel appearing meanwhile, in any spelling, is never replaced without `sostituisci`.
  if (!sostituisci && plat::KindOfEntry(pannello) != plat::EntryKind::None) {
    if (causa) *causa = Causa::Esistente;
    return EsitoTemporaneo::Errore;
  }
  errno = 0;
  const bool scritto = sostituisci && plat::FileExistsExact(pannello)
                           ? SostituisciFacendoSpazio(cartellaTelaio, temporaneo, pannello, pannello, *byte)
                           : ScriviIntero(temporaneo, pannello, *byte);
  if (!scritto) {
    if (causa) *causa = CausaDi(errno, temporaneo, pannello);
    return EsitoTemporaneo::Errore;
  }
  // Written whole: a copy that can't be deleted is only a copy of the floppy's panel now.
  plat::DeleteFile(temporaneo);
  return EsitoTemporaneo::Fatto;
}

}  // namespace manager
