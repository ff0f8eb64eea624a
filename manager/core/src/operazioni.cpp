#include "manager/operazioni.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "manager/archivi.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "trameo/formato_pannello.h"

namespace manager {

std::string FileNuovoPannello(std::string_view nome) { return FilePannello({}, nome); }

std::string FileCestino(std::string_view cartellaTelaio, std::string_view nome, int numero) {
  const std::string n = numero <= 1 ? std::string(nome) : std::string(nome) + " (" + std::to_string(numero) + ")";
  return plat::JoinPath(plat::JoinPath(cartellaTelaio, kCestino), n + ".DEL");
}

std::optional<Causa> PannelloAssente(std::string_view percorso) {
  if (plat::FileExistsExact(percorso)) return std::nullopt;
  // A name read with stand-ins names a file that is there, but not one the suite can reach.
  return percorso.find(plat::kStandIn) != std::string_view::npos ? Causa::Irraggiungibile : Causa::Mancante;
}

std::string ComandoEditore(const Configurazione& c, std::string_view cartella, std::string_view file) {
  return std::string(kCartellaSupporto) + c.Editore + " " +
         model::LineaEditore::DelFile(cartella, file, c.Parametri).Testo();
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

// Why the step that wrote `destinazione` from `sorgente` failed: a source that is gone,
// else the reason the step gave, told of the panel file in the way where it is read-only.
Causa CausaDi(const plat::Result& esito, std::string_view sorgente, std::string_view destinazione) {
  if (!sorgente.empty()) {
    if (const auto assente = PannelloAssente(sorgente)) return *assente;
  }
  switch (esito.Why()) {
    case plat::Failure::DiskFull:
      return Causa::Pieno;
    case plat::Failure::ReadOnlyFolder:
      return Causa::Protetto;
    default:
      break;
  }
  if (!destinazione.empty() && plat::IsReadOnlyFile(destinazione)) return Causa::PannelloProtetto;
  // A read-only file of the step's own (a hidden record) stops it as a protected folder would.
  return esito.Why() == plat::Failure::ReadOnlyFile ? Causa::Protetto : Causa::Sconosciuta;
}

void Fallito(EsitoMultiplo& e, const std::string& file, Causa c) {
  e.Falliti.push_back(file);
  e.Cause.push_back(c);
}

// Deletes the file `percorso` as spelled while it is still `stato` (what was copied from
// it), under its folder's lock; otherwise it stays and `causa` tells why.
bool EliminaSeUguale(const std::string& percorso, const plat::FileState& stato, Causa& causa) {
  plat::FolderLock blocco(plat::FolderPart(percorso));
  if (!blocco.Held()) {
    causa = Causa::Occupato;
    return false;
  }
  if (plat::StateOfExact(percorso) != stato) {
    causa = Causa::Cambiato;
    return false;
  }
  const plat::Result eliminato = plat::DeleteFileExact(percorso);
  if (eliminato) return true;
  causa = CausaDi(eliminato, {}, percorso);
  return false;
}

// Copies the panel file `origine` into the bin under the first free name for `nome`
// (FileCestino), made exclusively: a name taken meanwhile is passed by.  On a failure
// `copia` names the copy tried.
plat::Result CopiaNelCestino(const std::string& origine, std::string_view cartellaTelaio, std::string_view nome,
                             std::string& copia) {
  constexpr int kNomiProvati = 100000;
  for (int n = 1; n <= kNomiProvati; ++n) {
    copia = FileCestino(cartellaTelaio, nome, n);
    if (plat::FileExistsExact(copia)) continue;
    const plat::Result copiato = plat::CopyFileExact(origine, copia, false);
    if (copiato) return copiato;
    // Taken meanwhile: the next name.
    if (!copiato.NameTaken() && !plat::FileExistsExact(copia)) return copiato;
  }
  return plat::Result::Failed(copia, EEXIST);
}

}  // namespace

std::optional<std::string> FilePannelloEsistente(std::string_view cartella, std::string_view nome) {
  return FileDelPannello(plat::ListFiles(cartella, trameo::kSchemaPannelli), FileNuovoPannello(nome));
}

bool PannelloEsistente(std::string_view cartella, std::string_view nome) {
  return FilePannelloEsistente(cartella, nome).has_value();
}

bool EditoreApre(std::string_view cartella, std::string_view file) {
  const std::string apre = model::LineaEditore::DelFile(cartella, file).File();
  const std::string proprio = plat::JoinPath(cartella, file);
  if (plat::FileExistsExact(proprio)) return plat::SameFile(proprio, apre);
  // Not there yet: once there it is the one file that answers, as long as no other does now.
  return plat::KindOfEntry(apre) == plat::EntryKind::None;
}

namespace {

// Duplicate or rename: the panel file `file` of `cartella` to the new panel `nuovo`, which
// never replaces a file (one of that name appearing meanwhile neither).
EsitoPannello NuovoDa(std::string_view cartella, std::string_view file, std::string_view nuovo, bool rinomina,
                      Causa* causa) {
  Causa scarto;
  Causa& perche = causa ? *causa : scarto;
  perche = Causa::Sconosciuta;
  if (PannelloEsistente(cartella, nuovo)) return EsitoPannello::NomeEsistente;
  const std::string origine = plat::JoinPath(cartella, file), destinazione = FilePannello(cartella, nuovo);
  if (const auto assente = PannelloAssente(origine)) {
    perche = *assente;
    return EsitoPannello::Errore;
  }
  const plat::Result fatto =
      rinomina ? plat::RenameFileExact(origine, destinazione) : plat::CopyFileExact(origine, destinazione, false);
  if (fatto) return EsitoPannello::Fatto;
  if (fatto.NameTaken() || PannelloEsistente(cartella, nuovo)) return EsitoPannello::NomeEsistente;
  perche = CausaDi(fatto, origine, destinazione);
  return EsitoPannello::Errore;
}

}  // namespace

EsitoPannello DuplicaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo,
                              Causa* causa) {
  return NuovoDa(cartella, file, nuovo, false, causa);
}

EsitoPannello RinominaPannello(std::string_view cartella, std::string_view file, std::string_view nuovo,
                               Causa* causa) {
  return NuovoDa(cartella, file, nuovo, true, causa);
}

EsitoMultiplo EliminaPannelli(std::string_view cartellaTelaio, std::string_view archivio,
                              const std::vector<std::string>& file) {
  const std::string cartella = plat::JoinPath(cartellaTelaio, archivio);
  if (archivio == kCestino) return EliminaPannelliCartella(cartella, file);
  EsitoMultiplo e;
  const std::string cestino = plat::JoinPath(cartellaTelaio, kCestino);
  if (!plat::FolderExists(cestino) && !plat::FileExists(cestino)) e.CestinoCreato = plat::MakeFolder(cestino);
  for (const std::string& f : file) {
    const std::string origine = plat::JoinPath(cartella, f);
    if (const auto assente = PannelloAssente(origine)) {
      Fallito(e, f, *assente);
      continue;
    }
    // The panel goes only as it was copied: a save that came in between keeps it.
    const plat::FileState letto = plat::StateOfExact(origine);
    std::string copia;
    if (const plat::Result copiato = CopiaNelCestino(origine, cartellaTelaio, NomePannello(f), copia); !copiato) {
      Fallito(e, f, CausaDi(copiato, origine, copia));
      continue;
    }
    Causa causa = Causa::Sconosciuta;
    if (!EliminaSeUguale(origine, letto, causa)) Fallito(e, f, causa);
  }
  return e;
}

EsitoMultiplo EliminaPannelliCartella(std::string_view cartella, const std::vector<std::string>& file) {
  EsitoMultiplo e;
  for (const std::string& f : file) {
    const std::string pannello = plat::JoinPath(cartella, f);
    if (const auto assente = PannelloAssente(pannello)) {
      Fallito(e, f, *assente);
    } else if (const plat::Result eliminato = plat::DeleteFileExact(pannello); !eliminato) {
      Fallito(e, f, CausaDi(eliminato, {}, pannello));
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
// and checks it whole; a copy that is not whole goes, as a disk error.
plat::Result ScriviIntero(const std::string& sorgente, const std::string& pannello, const std::string& byte) {
  if (const plat::Result copiato = plat::CopyFileExact(sorgente, pannello, false); !copiato) return copiato;
  if (plat::ReadFileExact(pannello) == byte) return {};
  plat::DeleteFileExact(pannello);
  return plat::Result(EIO, plat::Failure::DiskError);
}

// Replaces the floppy's panel file `vecchio` by `sorgente`, written as `nuovo` (the same
// panel, perhaps spelled otherwise), with no room needed for both: the old panel moves to
// the machine folder, the new one is written, and the old one comes back under its own
// name when the new one is not whole.  A kept copy that can't come back stays.  A failure
// tells the step that failed.
plat::Result SostituisciFacendoSpazio(std::string_view cartellaTelaio, const std::string& sorgente,
                                      const std::string& vecchio, const std::string& nuovo, const std::string& byte) {
  if (plat::IsReadOnlyFile(vecchio)) return plat::Result::Failed(vecchio, EACCES);
  const std::string conservato = FileConservato(cartellaTelaio, plat::FileNamePart(vecchio));
  // A copy kept by a write-back that never ended goes only when it is the floppy's panel.
  if (plat::FileExistsExact(conservato) &&
      (plat::ReadFileExact(conservato) != plat::ReadFileExact(vecchio) || !plat::DeleteFileExact(conservato))) {
    return plat::Result::Failed(conservato, EEXIST);
  }
  if (const plat::Result spostato = plat::RenameFileExact(vecchio, conservato); !spostato) return spostato;
  const plat::Result scritto = ScriviIntero(sorgente, nuovo, byte);
  if (scritto) {
    plat::DeleteFileExact(conservato);
  } else {
    plat::RenameFileExact(conservato, vecchio);
  }
  return scritto;
}

// Writes the panel file `sorgente` over the target's file `esistente` of the same panel,
// to be named `nuovo`: done when it is there whole.
using Sostituzione =
    std::function<plat::Result(const std::string& sorgente, const std::string& esistente, const std::string& nuovo)>;

// In an archive: one atomic write over the old panel, which stays whole until the new one
// is; then a change of letter case only, a rename of that one file, gives it the source's
// spelling.
plat::Result SostituisciInArchivio(const std::string& sorgente, const std::string& esistente,
                                   const std::string& nuovo) {
  if (const plat::Result copiato = plat::CopyFileExact(sorgente, esistente, true); !copiato) return copiato;
  if (plat::FileNamePart(esistente) != plat::FileNamePart(nuovo)) plat::RenameFileExact(esistente, nuovo);
  return {};
}

EsitoMultiplo CopiaOgni(std::string_view origine, std::string_view destinazione, const std::vector<std::string>& file,
                        bool sposta, const Avanzamento& a, const Sostituire& sostituire,
                        const Sostituzione& sostituisci) {
  EsitoMultiplo e;
  // Panels that would take one name in the target: the first goes, the others are refused
  // (no question), so the step never replaces a panel it brought.
  std::unordered_set<std::string> gemelli;
  {
    std::unordered_set<std::string> nomi;
    for (const std::string& f : file) {
      if (!nomi.insert(plat::UpperCase(NomePannello(f))).second) gemelli.insert(f);
    }
  }
  // Every question comes before the first copy, so the copy then runs without a stop.  A
  // Yes replaces the target's panel as it was when asked about.
  std::unordered_map<std::string, plat::FileState> daSostituire;
  std::unordered_set<std::string> saltati;
  if (sostituire) {
    const std::vector<std::string> presenti = plat::ListFiles(destinazione, trameo::kSchemaPannelli);
    for (const std::string& f : file) {
      if (gemelli.count(f) != 0) continue;
      const auto esistente = FileDelPannello(presenti, f);
      if (!esistente) continue;
      const plat::FileState chiesto = plat::StateOfExact(plat::JoinPath(destinazione, *esistente));
      if (sostituire(f, *esistente)) {
        daSostituire.emplace(f, chiesto);
      } else {
        e.Saltati.push_back(f);
        saltati.insert(f);
      }
    }
  }
  for (const std::string& f : file) {
    if (a.primaDi) a.primaDi(f);
    bool riuscito = false;
    const std::string sorgente = plat::JoinPath(origine, f), nuovo = plat::JoinPath(destinazione, f);
    bool copiato = false;
    plat::FileState letto;  // the source as copied, for a move
    if (saltati.count(f) != 0) {
      // kept as the user chose
    } else if (gemelli.count(f) != 0) {
      Fallito(e, f, Causa::Gemello);
    } else if (const auto assente = PannelloAssente(sorgente)) {
      Fallito(e, f, *assente);
    } else {
      if (sposta) letto = plat::StateOfExact(sorgente);
      if (const auto esistente = FileDelPannello(plat::ListFiles(destinazione, trameo::kSchemaPannelli), f)) {
        const std::string inDestinazione = plat::JoinPath(destinazione, *esistente);
        const auto chiesto = daSostituire.find(f);
        if (chiesto == daSostituire.end()) {
          e.Esistenti.push_back(f);
        } else {
          plat::FolderLock blocco(destinazione);
          if (!blocco.Held()) {
            Fallito(e, f, Causa::Occupato);
          } else if (plat::StateOfExact(inDestinazione) != chiesto->second) {
            Fallito(e, f, Causa::Cambiato);
          } else if (const plat::Result sostituito = sostituisci(sorgente, inDestinazione, nuovo); sostituito) {
            e.Sostituiti.push_back(f);
            copiato = true;
          } else {
            Fallito(e, f, CausaDi(sostituito, sorgente, inDestinazione));
          }
        }
      } else if (const plat::Result copia = plat::CopyFileExact(sorgente, nuovo, false); copia) {
        copiato = true;
      } else {
        Fallito(e, f, CausaDi(copia, sorgente, nuovo));
      }
    }
    if (copiato) {
      Causa causa = Causa::Sconosciuta;
      if (sposta && !EliminaSeUguale(sorgente, letto, causa)) {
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
    const auto byte = plat::ReadFileExact(sorgente);
    if (!byte) return plat::Result(EIO, plat::Failure::DiskError);  // a source gone is told apart by CausaDi
    return SostituisciFacendoSpazio(cartellaTelaio, sorgente, esistente, nuovo, *byte);
  };
  return CopiaOgni(origine, dischetto, file, false, a, sostituire, sulDischetto);
}

std::string FileTemporaneo(std::string_view cartellaTelaio, std::string_view file) {
  return plat::JoinPath(cartellaTelaio, file);
}

std::string FileBloccoModifica(std::string_view cartellaTelaio, std::string_view file) {
  return plat::JoinPath(cartellaTelaio, "." + std::string(file) + ".modifica");
}

namespace {

// The hidden record beside the temporary copy: the state of the floppy's panel it was
// copied from, one line "kind size time digest".
std::string FileOrigine(std::string_view cartellaTelaio, std::string_view file) {
  return plat::JoinPath(cartellaTelaio, "." + std::string(file) + ".origine");
}

plat::Result ScriviOrigine(std::string_view cartellaTelaio, std::string_view file, const plat::FileState& s) {
  char riga[128];
  std::snprintf(riga, sizeof riga, "%d %" PRIu64 " %" PRId64 " %" PRIu64 "\r\n", static_cast<int>(s.Kind), s.Size,
                s.TimeNs, s.Digest);
  return plat::WriteFileAtomicExact(FileOrigine(cartellaTelaio, file), riga);
}

// The recorded origin of the temporary copy of `file`; nullopt when there is none (a copy
// left by an older manager) or it can't be read.
std::optional<plat::FileState> LeggiOrigine(std::string_view cartellaTelaio, std::string_view file) {
  const auto testo = plat::ReadFileExact(FileOrigine(cartellaTelaio, file), 128);
  if (!testo) return std::nullopt;
  int tipo = -1;
  plat::FileState s;
  if (std::sscanf(testo->c_str(), "%d %" SCNu64 " %" SCNd64 " %" SCNu64, &tipo, &s.Size, &s.TimeNs, &s.Digest) != 4 ||
      tipo < static_cast<int>(plat::EntryKind::None) || tipo > static_cast<int>(plat::EntryKind::Other)) {
    return std::nullopt;
  }
  s.Kind = static_cast<plat::EntryKind>(tipo);
  return s;
}

}  // namespace

void EliminaTemporaneo(std::string_view cartellaTelaio, std::string_view file) {
  plat::DeleteFileExact(FileTemporaneo(cartellaTelaio, file));
  plat::DeleteFileExact(FileOrigine(cartellaTelaio, file));
}

Rimasto TemporaneoRimasto(std::string_view cartellaTelaio, std::string_view file, std::string_view dischetto) {
  const auto byte = plat::ReadFileExact(FileTemporaneo(cartellaTelaio, file));
  if (!byte) return Rimasto::Nessuno;
  const std::string pannello = plat::JoinPath(dischetto, file);
  // A copy equal to the floppy's panel holds no work of its own.
  if (plat::ReadFileExact(pannello) == byte) return Rimasto::Nessuno;
  const auto origine = LeggiOrigine(cartellaTelaio, file);
  return origine && *origine == plat::StateOfExact(pannello) ? Rimasto::DelPannello : Rimasto::DiUnAltro;
}

EsitoTemporaneo PreparaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool tieniRimasto, Causa* causa) {
  Causa scarto;
  Causa& perche = causa ? *causa : scarto;
  perche = Causa::Sconosciuta;
  const std::string temporaneo = FileTemporaneo(cartellaTelaio, file);
  const std::string pannello = dischetto.empty() ? std::string() : plat::JoinPath(dischetto, file);
  const bool rimasto = plat::FileExistsExact(temporaneo);
  // The copy is edited and then written and deleted: a read-only mark, which an older
  // copy may carry from its floppy, goes first.
  if (rimasto) plat::MakeWritable(temporaneo);
  if (tieniRimasto && rimasto) return EsitoTemporaneo::Fatto;
  // A copy left by an earlier run would be taken for the panel: it goes first.
  if (rimasto) {
    if (const plat::Result tolto = plat::DeleteFileExact(temporaneo); !tolto) {
      perche = CausaDi(tolto, {}, temporaneo);
      return EsitoTemporaneo::Errore;
    }
  }
  plat::DeleteFileExact(FileOrigine(cartellaTelaio, file));
  // The panel read once: the copy holds the bytes its recorded state is of.
  plat::FileState stato;
  std::optional<std::string> byte;
  if (!pannello.empty()) {
    if (const auto assente = PannelloAssente(pannello)) {
      perche = *assente;
      return EsitoTemporaneo::Errore;
    }
    byte = plat::ReadFileExact(pannello, SIZE_MAX, &stato);
    if (!byte) {
      // Gone meanwhile, or there and unreadable: no write protection is in the way of a read.
      perche = PannelloAssente(pannello).value_or(Causa::Sconosciuta);
      return EsitoTemporaneo::Errore;
    }
  }
  // The record first: a copy is never there without it.
  plat::Result scritto = ScriviOrigine(cartellaTelaio, file, stato);
  if (scritto && byte) scritto = plat::WriteFileAtomicExact(temporaneo, *byte);
  if (!scritto) {
    perche = CausaDi(scritto, {}, temporaneo);
    EliminaTemporaneo(cartellaTelaio, file);
    return EsitoTemporaneo::Errore;
  }
  return EsitoTemporaneo::Fatto;
}

EsitoTemporaneo RiportaTemporaneo(std::string_view cartellaTelaio, std::string_view file,
                                  std::string_view dischetto, bool sostituisci, Causa* causa) {
  Causa scarto;
  Causa& perche = causa ? *causa : scarto;
  perche = Causa::Sconosciuta;
  const std::string temporaneo = FileTemporaneo(cartellaTelaio, file);
  if (!plat::FileExistsExact(temporaneo)) {
    EliminaTemporaneo(cartellaTelaio, file);  // the record of a copy never made (a new panel not saved)
    return EsitoTemporaneo::NessunaCopia;
  }
  const std::string pannello = plat::JoinPath(dischetto, file);
  plat::FileState copia;
  const auto byte = plat::ReadFileExact(temporaneo, SIZE_MAX, &copia);
  if (!byte) return EsitoTemporaneo::Errore;
  const auto origine = LeggiOrigine(cartellaTelaio, file);
  // Nothing edited: the floppy is not touched.
  if (sostituisci && origine && origine->Kind == plat::EntryKind::RegularFile && origine->Size == copia.Size &&
      origine->Digest == copia.Digest) {
    EliminaTemporaneo(cartellaTelaio, file);
    return EsitoTemporaneo::NessunaCopia;
  }
  // The check and the write, with no other of the suite's writes on the floppy between.
  plat::FolderLock blocco(dischetto);
  if (!blocco.Held()) {
    perche = plat::FolderExists(dischetto) ? Causa::Occupato : Causa::Sconosciuta;
    return EsitoTemporaneo::Errore;
  }
  // Another floppy, or its panel changed meanwhile, or a copy of unknown origin: no panel
  // is replaced.
  if (sostituisci && (!origine || plat::StateOfExact(pannello) != *origine)) return EsitoTemporaneo::Cambiato;
  // A panel appearing meanwhile, in any spelling, is never replaced without `sostituisci`.
  if (!sostituisci && plat::KindOfEntry(pannello) != plat::EntryKind::None) {
    perche = Causa::Esistente;
    return EsitoTemporaneo::Errore;
  }
  const plat::Result scritto = sostituisci && plat::FileExistsExact(pannello)
                                   ? SostituisciFacendoSpazio(cartellaTelaio, temporaneo, pannello, pannello, *byte)
                                   : ScriviIntero(temporaneo, pannello, *byte);
  if (!scritto) {
    perche = CausaDi(scritto, temporaneo, pannello);
    return EsitoTemporaneo::Errore;
  }
  // Written whole: a copy that can't be deleted is only a copy of the floppy's panel now.
  EliminaTemporaneo(cartellaTelaio, file);
  return EsitoTemporaneo::Fatto;
}

}  // namespace manager
