#include "manager/operazioni.h"

#include "manager/archivi.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace manager {

std::string FilePannello(std::string_view cartella, std::string_view nome) {
  return plat::JoinPath(cartella, std::string(nome) + ".KN3");
}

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

bool PannelloEsistente(std::string_view cartella, std::string_view nome) {
  for (const std::string& f : plat::ListFiles(cartella, "*.KN3")) {
    if (f.size() >= 4 && plat::SameName(std::string_view(f).substr(0, f.size() - 4), nome)) return true;
  }
  return false;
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
    // The copy replaces an older one of the same name at once: the bin keeps the latest.
    if (!plat::CopyFile(FilePannello(cartella, n), FileCestino(cartellaTelaio, n), true) ||
        !plat::DeleteFile(FilePannello(cartella, n))) {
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

EsitoMultiplo CopiaPannelli(std::string_view origine, std::string_view destinazione,
                            const std::vector<std::string>& nomi, bool sposta, const Avanzamento& a) {
  EsitoMultiplo e;
  for (const std::string& n : nomi) {
    if (a.primaDi) a.primaDi(n);
    bool riuscito = false;
    if (PannelloEsistente(destinazione, n)) {
      e.Esistenti.push_back(n);
    } else if (!plat::CopyFile(FilePannello(origine, n), FilePannello(destinazione, n), false) ||
               (sposta && !plat::DeleteFile(FilePannello(origine, n)))) {
      e.Falliti.push_back(n);
    } else {
      riuscito = true;
    }
    if (a.dopo) a.dopo(n, riuscito);
  }
  return e;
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
  // The floppy's panel is replaced in one step by a whole copy; until then it stays.
  if (!plat::CopyFile(temporaneo, FilePannello(dischetto, nome), sostituisci)) return EsitoTemporaneo::Errore;
  return plat::DeleteFile(temporaneo) ? EsitoTemporaneo::Fatto : EsitoTemporaneo::Errore;
}

}  // namespace manager
