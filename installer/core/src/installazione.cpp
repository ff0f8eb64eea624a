#include "installer/installazione.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <thread>

#include "model/impostazioni.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "trameo/formato_pannello.h"

namespace installer {
namespace {

// Creates `cartella` and the folders above it that are missing: 0, or the error code, with
// the folder that could not be made in `fallita`.
int CreaCartelle(const std::string& cartella, std::string& fallita) {
  if (plat::FolderExists(cartella)) return 0;
  const std::string sopra = plat::TrimRight(plat::FolderPart(cartella), "\\/");
  if (!sopra.empty() && sopra != cartella && sopra.back() != ':') {
    if (const int c = CreaCartelle(sopra, fallita); c != 0) return c;
  }
  const plat::Result fatta = plat::MakeFolder(cartella);
  if (fatta || plat::FolderExists(cartella)) return 0;
  fallita = cartella;
  if (plat::FileExists(cartella)) return kErroreAccesso;
  return CodiceDaErrno(fatta.Error());
}

// Why an entry of the package is left out of the copy.
enum class Esclusione {
  RimandaIndietro,     // a folder that is one of those holding it (reached through a link)
  CollegamentoANulla,  // a link that names nothing
  CollegamentoInGiro,  // a loop of links
  CollegamentoFuori,   // a link that leads out of the package
  AltroTipo,           // neither a file nor a folder (a device, a pipe...)
  NomeNonValido,       // a name that no path of drive C: can name
};

// How the log (one line for each entry) and the box (all of a kind) name what was left out.
struct TestiEsclusione {
  Esclusione perche;
  const char* riga;
  const char* titolo;
};
constexpr TestiEsclusione kTestiEsclusione[] = {
    {Esclusione::RimandaIndietro, "Cartella non copiata, rimanda a una cartella che la contiene: ",
     "Cartelle non copiate, rimandano a una cartella che le contiene:"},
    {Esclusione::CollegamentoANulla, "Non copiato, collegamento che non porta a nessun file o cartella: ",
     "Non copiati, collegamenti che non portano a nessun file o cartella:"},
    {Esclusione::CollegamentoInGiro, "Non copiato, collegamento che rimanda a se stesso senza fine: ",
     "Non copiati, collegamenti che rimandano a se stessi senza fine:"},
    {Esclusione::CollegamentoFuori, "Non copiato, collegamento che porta fuori dalla cartella da installare: ",
     "Non copiati, collegamenti che portano fuori dalla cartella da installare:"},
    {Esclusione::AltroTipo, "Non copiato, non \xE8 n\xE9 un file n\xE9 una cartella: ",
     "Non copiati, non sono n\xE9 file n\xE9 cartelle:"},
    {Esclusione::NomeNonValido, "Non copiato, il nome ha caratteri che il programma non sa scrivere: ",
     "Non copiati, il nome ha caratteri che il programma non sa scrivere:"},
};

// What the package's folder holds, as paths relative to it ("a\b.txt"), folders before what
// they hold, and what it leaves out.
struct Contenuto {
  std::vector<std::string> cartelle, files;
  // Each entry left out and how it is named: its path, with where a link leads; a name
  // with a stand-in, which no path of drive C: names, by its host path and its bytes.
  std::vector<std::pair<Esclusione, std::string>> escluse;
  // The folder that could not be read, when one could not.
  std::string illeggibile;
};

// The bytes of a host name in hex ("E8 2E 41"): what tells apart names that show alike.
std::string InEsadecimale(std::string_view nome) {
  static constexpr char kCifre[] = "0123456789ABCDEF";
  std::string s;
  for (const unsigned char b : nome) {
    if (!s.empty()) s += ' ';
    s += kCifre[b >> 4];
    s += kCifre[b & 15];
  }
  return s;
}

// Whether the resolved path `percorso` lies in the folder `radice` (both as ResolvedPath
// writes them) or is that folder.
bool Dentro(const std::string& percorso, const std::string& radice) {
  if (percorso == radice) return true;
  const std::string prefisso = !radice.empty() && radice.back() == '\\' ? radice : radice + "\\";
  return percorso.compare(0, prefisso.size(), prefisso) == 0;
}

bool Elenca(const std::string& cartella, const std::string& radice, const std::string& relativo, Contenuto& c,
            std::vector<std::string>& risalita) {
  const std::string qui = relativo.empty() ? cartella : plat::JoinPath(cartella, relativo);
  for (const std::string& sopra : risalita) {
    if (plat::SameFile(sopra, qui)) {
      c.escluse.emplace_back(Esclusione::RimandaIndietro, qui);
      return true;
    }
  }
  const auto voci = plat::TryListEntries(qui);
  if (!voci) {
    c.illeggibile = qui;
    return false;
  }
  if (!relativo.empty()) c.cartelle.push_back(relativo);
  std::vector<std::string> sottocartelle;
  for (const plat::FolderEntry& v : *voci) {
    const std::string percorso = plat::JoinPath(qui, v.Name);
    if (v.Name.find(plat::kStandIn) != std::string::npos) {
      const auto host = plat::ToHost(qui);
      c.escluse.emplace_back(Esclusione::NomeNonValido, (host ? plat::FromHostText(host->string()) : qui) + "/" +
                                                            v.Name + " (byte del nome: " + InEsadecimale(v.HostName) +
                                                            ")");
      continue;
    }
    if (v.Type == plat::EntryType::LinkToNothing || v.Type == plat::EntryType::LinkLoop ||
        v.Type == plat::EntryType::Other) {
      c.escluse.emplace_back(v.Type == plat::EntryType::LinkToNothing ? Esclusione::CollegamentoANulla
                             : v.Type == plat::EntryType::LinkLoop    ? Esclusione::CollegamentoInGiro
                                                                      : Esclusione::AltroTipo,
                             percorso);
      continue;
    }
    if (v.Link) {
      const auto meta = plat::ResolvedPath(percorso);
      if (!meta || !Dentro(*meta, radice)) {
        c.escluse.emplace_back(Esclusione::CollegamentoFuori, percorso + " -> " + meta.value_or(""));
        continue;
      }
    }
    const std::string rel = relativo.empty() ? v.Name : plat::JoinPath(relativo, v.Name);
    if (v.Type == plat::EntryType::File) {
      c.files.push_back(rel);
    } else {
      sottocartelle.push_back(rel);
    }
  }
  risalita.push_back(qui);
  for (const std::string& s : sottocartelle) {
    if (!Elenca(cartella, radice, s, c, risalita)) return false;
  }
  risalita.pop_back();
  return true;
}

bool Elenca(const std::string& cartella, Contenuto& c) {
  std::vector<std::string> risalita;
  return Elenca(cartella, plat::ResolvedPath(cartella).value_or(""), "", c, risalita);
}

// Whether `nome` is the name of an installation's log ("INST16-12-2026-15-26-49.txt").
bool NomeLog(std::string_view nome) {
  constexpr std::string_view forma = "INST00-00-0000-00-00-00.txt";
  if (nome.size() != forma.size()) return false;
  for (std::size_t i = 0; i < nome.size(); ++i) {
    const bool cifra = nome[i] >= '0' && nome[i] <= '9';
    if (forma[i] == '0' ? !cifra : nome[i] != forma[i]) return false;
  }
  return true;
}

const char* const kAccessoNegatoTesto =
    " Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare di nuovo";

// What a step that failed could not do, with its reason for the codes that have one.
std::string Motivo(int codice) {
  switch (codice) {
    case kNomeFileErrato: return " ,nome troppo lungo o non valido";
    case kFileNonTrovato: return " ,file non trovato";
    case kPercorsoNonTrovato: return " ,percorso non trovato";
    case kErroreDispositivo: return " ,errore del dispositivo";
    default: return "";
  }
}

std::string DataOra(const std::optional<plat::FileTime>& t) {
  return t ? TestoData(*t) + " " + TestoOra(*t) : std::string();
}

}  // namespace

int CodiceDaErrno(int numero) {
  switch (numero) {
    case ENOENT:
      return kFileNonTrovato;
    case EEXIST:
      return kFileGiaEsistente;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return kAccessoNegato;
    case ENAMETOOLONG:
    case EINVAL:
    case EBADF:
      return kNomeFileErrato;
    case ENOTDIR:
      return kPercorsoNonTrovato;
    case ENOSPC:
    case EDQUOT:
      return kDiscoPieno;
    case EIO:
      return kErroreDispositivo;
    default:
      return kErroreAccesso;
  }
}

int CodiceCopia(const std::string& da, const std::string& a, bool sovrascrivi, const plat::Result& copia) {
  if (!plat::FileExists(da)) return kFileNonTrovato;
  if (plat::FolderExists(a)) return kErroreAccesso;
  if (plat::FileExists(a)) {
    if (!sovrascrivi) return kFileGiaEsistente;
    if (plat::IsReadOnlyFile(a)) return kAccessoNegato;
  }
  if (!plat::FolderExists(plat::FolderPart(a))) return kPercorsoNonTrovato;
  return CodiceDaErrno(copia.Error());
}

bool DaConservare(std::string_view nomeFile) {
  return plat::SameName(nomeFile, model::ImpostazioniTelaio::kNomeIni) ||
         plat::SameName(nomeFile, model::ImpostazioniTelaio::kNomeSav) ||
         plat::SameName(nomeFile, "simulatore.sav") || plat::WildcardMatch(trameo::kSchemaPannelli, nomeFile);
}

Adesso OraLocale() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return Adesso{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string TestoData(const plat::FileTime& t) {
  char s[32];
  std::snprintf(s, sizeof s, "%02d/%02d/%04d", t.day, t.month, t.year);
  return s;
}

std::string TestoOra(const plat::FileTime& t) {
  char s[32];
  std::snprintf(s, sizeof s, "%02d.%02d.%02d", t.hour, t.minute, t.second);
  return s;
}

std::string PercorsoLogPer(const Adesso& t) {
  std::string momento = TestoData(t) + "-" + TestoOra(t);
  for (char& c : momento) {
    if (c == '/' || c == '.') c = '-';
  }
  return "c:\\brisola\\INST" + momento + ".txt";
}

std::string TestoUnitaC() {
  const auto radice = plat::DriveRoot('C');
  return "Unit\xE0 C: = " + (radice ? plat::FromHostText(radice->string()) : std::string());
}

int ConfrontaDate(const std::optional<plat::FileTime>& origine,
                  const std::optional<plat::FileTime>& destinazione) {
  if (!origine) return 40;
  if (!destinazione) return 50;
  const auto giorno = [](const plat::FileTime& t) { return (t.year * 100 + t.month) * 100 + t.day; };
  if (giorno(*origine) < giorno(*destinazione)) return 10;
  if (giorno(*destinazione) < giorno(*origine)) return 20;
  return 0;
}

Installatore::Installatore(std::string cartellaOrigine, Adesso adesso, Interazione interazione)
    : cartellaOrigine_(std::move(cartellaOrigine)),
      ui_(std::move(interazione)),
      percorsoLog_(PercorsoLogPer(adesso)) {
  // A drive's root ("C:\\") is named without its separator, as every other folder.
  while (cartellaOrigine_.size() > 2 && (cartellaOrigine_.back() == '\\' || cartellaOrigine_.back() == '/')) {
    cartellaOrigine_.pop_back();
  }
}

void Installatore::AggiungiLog(const std::string& testo) {
  testoLog_ += "Passo  " + std::to_string(passo_) + "\r\n" + testo + "\r\n";
}

void Installatore::GestisciErrore(int codice) {
  switch (codice) {
    case kFileNonTrovato:
      AggiungiLog("il file di destinazione \xE8 assente");
      break;
    case kFileGiaEsistente:
      if (passo_ == 1) {
        risposta_ = Chiedi({"Messaggio",
                            "Cartella gia esistente, vuoi sovrascrivere ?     Se selezioni NO "
                            "l'installazione verra interrotta.",
                            Icona::Nessuna})
                        ? kSi
                        : kNo;
      }
      break;
    case kNomeFileErrato:
      break;
    case kAccessoNegato:
      Mostra({"ERRORE", kAccessoNegatoTesto, Icona::Errore});
      AggiungiLog("Non \xE8 stato possibile copiare il file");
      esitoFile_.clear();
      ++errori_;
      break;
    case kDiscoPieno:
      Mostra({"ERRORE", "Disco pieno ,codice  61", Icona::Errore});
      AggiungiLog("Disco pieno ,codice  61");
      esitoFile_.clear();
      ++errori_;
      break;
    default:
      Mostra({std::string(kTitoloProgramma), "Errore Sconosciuto ,codice  " + std::to_string(codice),
              Icona::Nessuna});
      ++errori_;
      break;
  }
}

// A folder or file step that failed: the box and the log name its path and say what could
// not be done, and one error is counted (an existing file in the first copy only asks
// whether to overwrite).  The box shows the path on a line of its own, so that it is not
// broken inside; the log has one line.
void Installatore::PassoFallito(int codice, const std::string& percorso, Azione azione) {
  if (codice == kFileGiaEsistente) {
    GestisciErrore(codice);
    return;
  }
  const std::string cosa = azione == Azione::CopiaFile      ? "copiare il file"
                           : azione == Azione::CreaCartella ? "creare la cartella"
                                                            : "leggere la cartella";
  std::string prima, testa, motivo;
  if (codice == kAccessoNegato) {
    prima = std::string(kAccessoNegatoTesto) + "\r\n";
    testa = "Non \xE8 stato possibile " + cosa;
  } else if (codice == kDiscoPieno) {
    testa = "Disco pieno ,non \xE8 stato possibile " + (azione == Azione::CopiaFile ? "scrivere" : cosa);
  } else {
    testa = "Non \xE8 stato possibile " + cosa;
    motivo = "codice  " + std::to_string(codice) + Motivo(codice);
  }
  Mostra({"ERRORE", prima + testa + "\r\n" + percorso + (motivo.empty() ? "" : "\r\n" + motivo), Icona::Errore});
  AggiungiLog(testa + " " + percorso + (motivo.empty() ? "" : " ," + motivo));
  esitoFile_.clear();
  ++errori_;
}

// Entries of the package left out of the copy: each named in the log, all in one box, and
// the run is not whole.
void Installatore::NonCopiati(const std::vector<std::string>& percorsi, const std::string& riga,
                              const std::string& titolo) {
  if (percorsi.empty()) return;
  std::string elenco;
  for (const std::string& p : percorsi) {
    AggiungiLog(riga + p);
    elenco += "\r\n" + p;
  }
  Mostra({"ERRORE", titolo + elenco, Icona::Errore});
  ++errori_;
}

void Installatore::Avvia() {
  if (avviata_) return;
  avviata_ = true;
  passo_ = 0;
  AggiungiLog("Nuova installazione  " + percorsoLog_);
  AggiungiLog(TestoUnitaC());
  passo_ = 1;
  AggiungiLog("Copia della cartella " + cartellaOrigine_ + "\\brisola   in " + std::string(kDestinazione));
  CopiaCartella();
  if (risposta_ == kSi) {
    // An update that stopped half-way says so.
    AggiungiLog(CopiaAlbero(true) ? "La cartella esistente  \xE8 stata aggiornata "
                                  : "La cartella esistente non \xE8 stata aggiornata completamente");
    cartellaNuova_ = false;
  } else if (risposta_ == kNo) {
    AggiungiLog("\xE8 sto scelto di non aggiornare la cartella ");
    AggiungiLog(" INSTALLAZIONE NON EFFETTUATA !!!!");
    interrotta_ = true;
    return;
  }
  passo_ = 2;
  AggiungiLog("Controllo se  sono presenti i file di sistema necessari.");
  CopiaFileConData("comdlg32.ocx", std::string(kCartellaSistema));
  passo_ = 3;
  CopiaFileConData("msmask32.ocx", std::string(kCartellaSistema));
  passo_ = 4;
  // Logs of earlier runs that were cut short while being written.
  const std::string cartellaLog = plat::FolderPart(percorsoLog_);
  AvanziTolti(plat::RemoveLeftoverTemporaries(cartellaLog, NomeLog), cartellaLog + "INST*.txt");
  if (errori_ == 0) {
    // An earlier run that failed left no entry on the desktop: the folder being there
    // already does not mean the entry is.
    if (cartellaNuova_ || !CollegamentoPresente()) {
      if (CreaCollegamento()) AggiungiLog("Creato collegamento sul desktop");
    } else {
      AggiungiLog("Collegamento sul desktop gia esistente");
    }
    AggiungiLog(" INSTALLAZIONE COMPLETATA CORRETTAMENTE");
  } else {
    AggiungiLog(" INSTALLAZIONE NON COMPLETA, qualcosa potrebbe non funzionare correttamente.");
  }
  // The status follows the log: a log that could not be written leaves the run incomplete.
  ScriviLog();
  if (errori_ == 0) {
    MostraStato(" INSTALLAZIONE COMPLETATA CORRETTAMENTE");
    MostraDettaglio("");
  } else {
    MostraStato(" INSTALLAZIONE NON COMPLETA");
    MostraDettaglio("qualcosa potrebbe non funzionare correttamente.");
  }
}

// The folder is checked before anything is copied: when any of its files is already on
// drive C:, the overwrite question comes first and a "no" leaves the tree as it was.
void Installatore::CopiaCartella() {
  const std::string origine = plat::JoinPath(cartellaOrigine_, kCartellaPacchetto);
  const std::string destinazione = std::string(kDestinazione) + std::string(kCartellaPacchetto);
  if (!plat::FolderExists(origine)) {
    GestisciErrore(kPercorsoNonTrovato);
    return;
  }
  Contenuto c;
  if (!Elenca(origine, c)) {
    PassoFallito(kErroreAccesso, c.illeggibile, Azione::LeggiCartella);
    return;
  }
  for (const std::string& f : c.files) {
    if (plat::FileExists(plat::JoinPath(destinazione, f))) {
      GestisciErrore(kFileGiaEsistente);
      return;
    }
  }
  CopiaAlbero(false);
}

// Copies the package's folder onto drive C: (files keep their dates); stops at the first
// error, which goes to GestisciErrore.  An overwriting copy keeps the machine's settings
// and the user's files that are already there.
bool Installatore::CopiaAlbero(bool sovrascrivi) {
  const std::string origine = plat::JoinPath(cartellaOrigine_, kCartellaPacchetto);
  const std::string destinazione = std::string(kDestinazione) + std::string(kCartellaPacchetto);
  Contenuto c;
  if (!Elenca(origine, c)) {
    PassoFallito(kErroreAccesso, c.illeggibile, Azione::LeggiCartella);
    return false;
  }
  // What the walk leaves out is named before the copy, which may stop half-way; the run is
  // not whole.
  for (const TestiEsclusione& t : kTestiEsclusione) {
    std::vector<std::string> percorsi;
    for (const auto& [perche, percorso] : c.escluse) {
      if (perche == t.perche) percorsi.push_back(percorso);
    }
    NonCopiati(percorsi, t.riga, t.titolo);
  }
  std::string fallita;
  if (const int codice = CreaCartelle(destinazione, fallita); codice != 0) {
    PassoFallito(codice, fallita, Azione::CreaCartella);
    return false;
  }
  for (const std::string& cartella : c.cartelle) {
    if (const int codice = CreaCartelle(plat::JoinPath(destinazione, cartella), fallita); codice != 0) {
      PassoFallito(codice, fallita, Azione::CreaCartella);
      return false;
    }
  }
  for (const std::string& f : c.files) {
    const std::string da = plat::JoinPath(origine, f);
    const std::string a = plat::JoinPath(destinazione, f);
    if (sovrascrivi && plat::FileExists(a)) {
      if (DaConservare(plat::FileNamePart(f)) || InArchivio(f)) continue;
      if (plat::SameFile(da, a)) continue;  // the package is the installed tree
    }
    AvanziTolti(plat::RemoveLeftoverTemporaries(a), a);
    if (const plat::Result copia = plat::CopyFile(da, a, sovrascrivi); !copia) {
      PassoFallito(CodiceCopia(da, a, sovrascrivi, copia), a, Azione::CopiaFile);
      return false;
    }
  }
  return c.escluse.empty();
}

// The temporary files that an earlier run, killed half-way through writing `di`, left: the
// log says that run was interrupted.
void Installatore::AvanziTolti(int quanti, const std::string& di) {
  if (quanti > 0) {
    AggiungiLog("Un'installazione precedente \xE8 stata interrotta: tolti i file temporanei lasciati da " + di);
  }
}

void Installatore::CopiaFileConData(const std::string& file, const std::string& cartella) {
  const std::string origine = plat::JoinPath(cartellaOrigine_, file);
  const std::string destinazione = plat::JoinPath(cartella, file);
  MostraStato(destinazione);
  const auto dataOrigine = plat::ModificationTime(origine);
  if (!dataOrigine) GestisciErrore(kFileNonTrovato);
  const auto dataDestinazione = plat::ModificationTime(destinazione);
  if (!dataDestinazione) GestisciErrore(kFileNonTrovato);
  const std::string testoOrigine = DataOra(dataOrigine);
  const std::string testoDestinazione = DataOra(dataDestinazione);
  AggiungiLog("Copia del file  da " + origine + " del " + testoOrigine + " in " + destinazione);
  const int codice = ConfrontaDate(dataOrigine, dataDestinazione);
  MostraStato("File da copiare = " + origine + "  Data = " + testoOrigine);
  MostraDettaglio("File esistente  = " + destinazione + "  Data =  " + testoDestinazione);

  bool copia = false;
  switch (codice) {
    case 0:
      esitoFile_ = "IL FILE e UGUALE  A QUELLO GIA PRESENTE";
      break;
    case 20:
      if (Chiedi({"Setup programma", "il file esistente \xE8 meno recente ,sostituire il file?... ",
                  Icona::Domanda})) {
        copia = true;
      } else {
        esitoFile_ = "E STATO SCELTO DI NON SOSTITUIRE IL FILE";
        ++errori_;
      }
      break;
    case 10:
      if (Chiedi({"Setup programma", "il file esistente \xE8 piu recente ,mantenere il file attuale ?... ",
                  Icona::Domanda})) {
        esitoFile_ = "E STATO SCELTO DI NON SOSTITUIRE IL FILE";
      } else {
        copia = true;
      }
      break;
    case 40:
      Mostra({"ERRORE GRAVE", "File sorgente non trovato\r\n" + origine, Icona::Errore});
      esitoFile_ = "File sorgente non trovato";
      ++errori_;
      break;
    default:  // 50
      copia = true;
      break;
  }
  if (copia) {
    // The outcome is told only once the copy is in place; a failed one leaves it empty.
    esitoFile_.clear();
    std::string fallita;
    int errore = CreaCartelle(cartella, fallita);
    if (errore != 0) {
      PassoFallito(errore, fallita, Azione::CreaCartella);
    } else {
      AvanziTolti(plat::RemoveLeftoverTemporaries(destinazione), destinazione);
      if (const plat::Result copia = plat::CopyFile(origine, destinazione, true); !copia) {
        errore = CodiceCopia(origine, destinazione, true, copia);
        PassoFallito(errore, destinazione, Azione::CopiaFile);
      }
    }
    if (errore == 0) {
      esitoFile_ = codice == 50 ? "il file era assente,\xE8 stato copiato" : "COPIA IN CORSO";
    }
  }
  AggiungiLog(esitoFile_);
}

void Installatore::ScriviLog() {
  const plat::Result scritto = plat::WriteFileAtomic(percorsoLog_, testoLog_ + "\r\n");
  if (scritto) {
    finita_ = true;
    return;
  }
  int codice = CodiceDaErrno(scritto.Error());
  if (!plat::FolderExists(plat::FolderPart(percorsoLog_))) {
    codice = kPercorsoNonTrovato;
  } else if (plat::FolderExists(percorsoLog_)) {
    codice = kErroreAccesso;
  } else if (plat::IsReadOnlyFile(percorsoLog_)) {
    codice = kAccessoNegato;
  }
  Mostra({"ERRORE",
          "Non \xE8 stato possibile scrivere il file di log " + percorsoLog_ + " ,codice  " + std::to_string(codice) +
              (codice == kDiscoPieno ? " ,disco pieno" : ""),
          Icona::Errore});
  ++errori_;
}

plat::CommandLine Installatore::ComandoVisore() const {
  const auto host = plat::ToHost(percorsoLog_);
  return plat::CommandLine{"xdg-open", {host ? host->string() : std::string()}};
}

// A file of an archive (a folder of a machine folder, "telaio1\Estate\x"): the user's.
bool Installatore::InArchivio(const std::string& relativo) const {
  const std::size_t primo = relativo.find('\\');
  if (primo == std::string::npos || relativo.find('\\', primo + 1) == std::string::npos) return false;
  const std::string telaio =
      plat::JoinPath(std::string(kDestinazione) + std::string(kCartellaPacchetto), relativo.substr(0, primo));
  return plat::FileExists(plat::JoinPath(telaio, model::ImpostazioniTelaio::kNomeIni));
}

std::string Installatore::AvvisoLogNonMostrato() const {
  const auto host = plat::ToHost(percorsoLog_);
  return "Il file di log dell'installazione \xE8 " + percorsoLog_ + (host ? " (" + host->string() + ")" : std::string());
}

void Installatore::MostraLog() {
  if (!finita_ || logMostrato_) return;
  logMostrato_ = true;
  const long pid = plat::StartProcess(ComandoVisore());
  int esito = pid > 0 ? plat::kStillActive : -1;
  const auto limite = std::chrono::steady_clock::now() + attesaVisore_;
  while (pid > 0 && (esito = plat::ProcessExitCode(pid)) == plat::kStillActive &&
         std::chrono::steady_clock::now() < limite) {
    if (ui_.pausa) {
      ui_.pausa();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  if (esito != 0 && esito != plat::kStillActive) {
    Mostra({std::string(kTitoloProgramma), AvvisoLogNonMostrato(), Icona::Nessuna});
  }
}

std::string Installatore::CartellaTelaio() const {
  const std::string pacchetto = plat::JoinPath(cartellaOrigine_, kCartellaPacchetto);
  for (const std::string& c : plat::ListFolders(pacchetto)) {
    if (plat::FileExists(plat::JoinPath(plat::JoinPath(pacchetto, c), model::ImpostazioniTelaio::kNomeIni))) {
      return "C:\\brisola\\" + c;
    }
  }
  return {};
}

}  // namespace installer
