#include "manager/operazioni.h"

#include <algorithm>

#include "manager/archivi.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace manager {

std::string FileCestino(std::string_view cartellaTelaio, std::string_view nome) {
  return plat::JoinPath(plat::JoinPath(cartellaTelaio, kCestino), std::string(nome) + ".DEL");
}

std::string ComandoEditore(const Configurazione& c, std::string_view pannelloSenzaEstensione) {
  return std::string(kCartellaSupporto) + c.Editore + " " + std::string(pannelloSenzaEstensione) + c.ParametriTelaio;
}

std::string ComandoProgramma(std::string_view cartellaTelaio, std::string_view programma,
                             std::string_view percorsoPannello, bool percorsoHost) {
  std::string argomento(percorsoPannello);
  if (percorsoHost) {
    if (const auto host = plat::ToHost(percorsoPannello)) argomento = host->string();
  }
  return plat::JoinPath(cartellaTelaio, programma) + " " + argomento;
}

namespace {

// FilePannelloEsistente among the panel files `file` of a folder.
std::optional<std::string> FileDelPannello(const std::vector<std::string>& file, std::string_view nome) {
  std::optional<std::string> trovato;
  for (const std::string& f : file) {
    const std::string n = NomePannello(f);
    if (n == nome) return f;
    if (!trovato && plat::SameName(n, nome)) trovato = f;
  }
  return trovato;
}

}  // namespace

std::optional<std::string> FilePannelloEsistente(std::string_view cartella, std::string_view nome) {
  return FileDelPannello(plat::ListFiles(cartella, "*.KN3"), nome);
}

bool PannelloEsistente(std::string_view cartella, std::string_view nome) {
  return FilePannelloEsistente(cartella, nome).has_value();
}

EsitoPannello DuplicaPannello(std::string_view cartella, std::string_view vecchio, std::string_view nuovo) {
  if (PannelloEsistente(cartella, nuovo)) return EsitoPannello::NomeEsistente;
  // No overwrite: a file of that name appearing meanwhile is not replaced either.
  return plat::CopyFile(FilePannello(cartella, vecchio), FilePannello(cartella, nuovo), false) ? EsitoPannello::Fatto
                                                                                             : EsitoPannello::Errore;
}

EsitoPannello RinominaPannello(std::string_view cartella, std::string_view vecchio, std::string_view nuovo) {
  if (PannelloEsistente(cartella, nuovo)) return EsitoPannello::NomeEsistente;
  return plat::RenameFile(FilePannello(cartella, vecchio), FilePannello(cartella, nuovo)) ? EsitoPannello::Fatto
                                                                                         : EsitoPannello::Errore;
}

EsitoMultiplo EliminaPannelli(std::string_view cartellaTelaio, std::string_view archivio,
                              const std::vector<std::string>& nomi) {
  const std::string cartella = plat::JoinPath(cartellaTelaio, archivio);
  if (archivio == kCestino) return EliminaPannelliCartella(cartella, nomi);
  EsitoMultiplo e;
  const std::string cestino = plat::JoinPath(cartellaTelaio, kCestino);
  if (!plat::FolderExists(cestino) && !plat::FileExists(cestino)) e.CestinoCreato = plat::MakeFolder(cestino);
  for (const std::string& n : nomi) {
    // The copy replaces an older one of the same name: the bin keeps the latest.  Panels
    // whose names differ only by case each get a copy of their own spelling, so that none
    // replaces another's.
    const bool gemello = std::any_of(nomi.begin(), nomi.end(),
                                     [&](const std::string& m) { return m != n && plat::SameName(m, n); });
    const std::string origine = FilePannello(cartella, n), copia = FileCestino(cartellaTelaio, n);
    if (!(gemello ? plat::CopyFileExact(origine, copia, true) : plat::CopyFile(origine, copia, true)) ||
        !plat::DeleteFile(origine)) {
      e.Falliti.push_back(n);
    }
  }
  return e;
}

EsitoMultiplo EliminaPannelliCartella(std::string_view cartella, const std::vector<std::string>& nomi) {
  EsitoMultiplo e;
  for (const std::string& n : nomi) {
    if (!plat::DeleteFile(FilePannello(cartella, n))) e.Falliti.push_back(n);
  }
  return e;
}

namespace {

// Where the floppy's old panel waits while a new one is written in its place.
std::string FileConservato(std::string_view cartellaTelaio, std::string_view nome) {
  return plat::JoinPath(cartellaTelaio, std::string(nome) + ".VEC");
}

// Writes `sorgente` as the floppy's `pannello`, which holds no file now, and checks it
// whole; a copy that is not whole goes.
bool ScriviIntero(const std::string& sorgente, const std::string& pannello, const std::string& byte) {
  if (!plat::CopyFile(sorgente, pannello, false)) return false;
  if (plat::ReadFile(pannello) == byte) return true;
  plat::DeleteFile(pannello);
  return false;
}

// Replaces the floppy's panel file `vecchio` by `sorgente`, written as `nuovo` (the same
// panel, perhaps spelled otherwise), with no room needed for both: the old panel moves to
// the machine folder, the new one is written, and the old one comes back under its own
// name when the new one is not whole.  A kept copy that can't come back stays.
bool SostituisciFacendoSpazio(std::string_view cartellaTelaio, std::string_view nome, const std::string& sorgente,
                              const std::string& vecchio, const std::string& nuovo, const std::string& byte) {
  if (plat::IsReadOnlyFile(vecchio)) return false;
  const std::string conservato = FileConservato(cartellaTelaio, nome);
  // A copy kept by a write-back that never ended goes only when it is the floppy's panel.
  if (plat::FileExists(conservato) &&
      (plat::ReadFile(conservato) != plat::ReadFile(vecchio) || !plat::DeleteFile(conservato))) {
    return false;
  }
  if (!plat::RenameFile(vecchio, conservato)) return false;
  if (ScriviIntero(sorgente, nuovo, byte)) {
    plat::DeleteFile(conservato);
    return true;
  }
  plat::RenameFile(conservato, vecchio);
  return false;
}

// Writes the panel file `sorgente` over the target's file `esistente` of the panel `nome`,
// to be named `nuovo`: true when it is there whole.
using Sostituzione = std::function<bool(const std::string& nome, const std::string& sorgente,
                                        const std::string& esistente, const std::string& nuovo)>;

// In an archive: one atomic write over the old panel, which stays whole until the new one
// is; then a change of letter case only, a rename of that one file, gives it the source's
// spelling.
bool SostituisciInArchivio(const std::string&, const std::string& sorgente, const std::string& esistente,
                           const std::string& nuovo) {
  if (!plat::CopyFile(sorgente, esistente, true)) return false;
  if (plat::FileNamePart(esistente) != plat::FileNamePart(nuovo)) plat::RenameFile(esistente, nuovo);
  return true;
}

bool Contiene(const std::vector<std::string>& v, const std::string& n) {
  return std::find(v.begin(), v.end(), n) != v.end();
}

EsitoMultiplo CopiaOgni(std::string_view origine, std::string_view destinazione, const std::vector<std::string>& nomi,
                        bool sposta, const Avanzamento& a, const Sostituire& sostituire,
                        const Sostituzione& sostituisci) {
  EsitoMultiplo e;
  // Every question comes before the first copy, so the copy then runs without a stop.
  std::vector<std::string> daSostituire;
  if (sostituire) {
    const std::vector<std::string> presenti = plat::ListFiles(destinazione, "*.KN3");
    for (const std::string& n : nomi) {
      const auto f = FileDelPannello(presenti, n);
      if (!f) continue;
      if (sostituire(n, NomePannello(*f))) {
        daSostituire.push_back(n);
      } else {
        e.Saltati.push_back(n);
      }
    }
  }
  for (const std::string& n : nomi) {
    if (a.primaDi) a.primaDi(n);
    bool riuscito = false;
    const std::string sorgente = FilePannello(origine, n), nuovo = FilePannello(destinazione, n);
    bool copiato = false;
    if (Contiene(e.Saltati, n)) {
      // kept as the user chose
    } else if (const auto f = FilePannelloEsistente(destinazione, n)) {
      if (!Contiene(daSostituire, n)) {
        e.Esistenti.push_back(n);
      } else if (sostituisci(n, sorgente, plat::JoinPath(destinazione, *f), nuovo)) {
        e.Sostituiti.push_back(n);
        copiato = true;
      } else {
        e.Falliti.push_back(n);
      }
    } else if (plat::CopyFile(sorgente, nuovo, false)) {
      copiato = true;
    } else {
      e.Falliti.push_back(n);
    }
    if (copiato) {
      if (sposta && !plat::DeleteFile(sorgente)) {
        e.NonRimossi.push_back(n);
      } else {
        riuscito = true;
      }
    }
    if (a.dopo) a.dopo(n, riuscito);
  }
  return e;
}

}  // namespace

EsitoMultiplo CopiaPannelli(std::string_view origine, std::string_view destinazione,
                            const std::vector<std::string>& nomi, bool sposta, const Avanzamento& a,
                            const Sostituire& sostituire) {
  return CopiaOgni(origine, destinazione, nomi, sposta, a, sostituire, SostituisciInArchivio);
}

EsitoMultiplo CopiaPannelliSuDischetto(std::string_view cartellaTelaio, std::string_view origine,
                                       std::string_view dischetto, const std::vector<std::string>& nomi,
                                       const Avanzamento& a, const Sostituire& sostituire) {
  const auto sulDischetto = [cartellaTelaio](const std::string& nome, const std::string& sorgente,
                                             const std::string& esistente, const std::string& nuovo) {
    const auto byte = plat::ReadFile(sorgente);
    return byte && SostituisciFacendoSpazio(cartellaTelaio, nome, sorgente, esistente, nuovo, *byte);
  };
  return CopiaOgni(origine, dischetto, nomi, false, a, sostituire, sulDischetto);
}

std::string FileTemporaneo(std::string_view cartellaTelaio, std::string_view nome) {
  return FilePannello(cartellaTelaio, nome);
}

bool TemporaneoRimasto(std::string_view cartellaTelaio, std::string_view nome, std::string_view dischetto) {
  const auto temporaneo = plat::ReadFile(FileTemporaneo(cartellaTelaio, nome));
  if (!temporaneo) return false;
  return plat::ReadFile(FilePannello(dischetto, nome)) != temporaneo;
}

EsitoTemporaneo PreparaTemporaneo(std::string_view cartellaTelaio, std::string_view nome,
                                  std::string_view dischetto, bool tieniRimasto) {
  const std::string temporaneo = FileTemporaneo(cartellaTelaio, nome);
  if (tieniRimasto && plat::FileExists(temporaneo)) return EsitoTemporaneo::Fatto;
  // A copy left by an earlier run would be taken for the panel: it goes first.
  if (plat::FileExists(temporaneo) && !plat::DeleteFile(temporaneo)) return EsitoTemporaneo::Errore;
  if (dischetto.empty()) return EsitoTemporaneo::Fatto;
  return plat::CopyFile(FilePannello(dischetto, nome), temporaneo, false) ? EsitoTemporaneo::Fatto
                                                                          : EsitoTemporaneo::Errore;
}

EsitoTemporaneo RiportaTemporaneo(std::string_view cartellaTelaio, std::string_view nome,
                                  std::string_view dischetto, bool sostituisci) {
  const std::string temporaneo = FileTemporaneo(cartellaTelaio, nome);
  if (!plat::FileExists(temporaneo)) return EsitoTemporaneo::NessunaCopia;
  const std::string pannello = FilePannello(dischetto, nome);
  const auto byte = plat::ReadFile(temporaneo);
  if (!byte) return EsitoTemporaneo::Errore;
  // A panel appearing meanwhile is never replaced without `sostituisci`.
  const bool scritto = sostituisci && plat::FileExists(pannello)
                           ? SostituisciFacendoSpazio(cartellaTelaio, nome, temporaneo, pannello, pannello, *byte)
                           : ScriviIntero(temporaneo, pannello, *byte);
  if (!scritto) return EsitoTemporaneo::Errore;
  return plat::DeleteFile(temporaneo) ? EsitoTemporaneo::Fatto : EsitoTemporaneo::Errore;
}

}  // namespace manager
