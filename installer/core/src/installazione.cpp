#include "installer/installazione.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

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
  errno = 0;
  if (plat::MakeFolder(cartella)) return 0;
  // The reason is taken before any other look at the disk replaces it.
  const int numero = errno;
  if (plat::FolderExists(cartella)) return 0;
  fallita = cartella;
  if (plat::FileExists(cartella)) return kErroreAccesso;
  return CodiceDaErrno(numero);
}

// The files and folders below `cartella`, as paths relative to it ("a\b.txt"), folders
// before what they hold.  A folder that is one of those holding it (reached through a
// link) is not entered: it goes to `escluse`.  false when a folder could not be read.
bool Elenca(const std::string& cartella, const std::string& relativo, std::vector<std::string>& cartelle,
            std::vector<std::string>& files, std::vector<std::string>& escluse,
            std::vector<std::string>& risalita) {
  const std::string qui = relativo.empty() ? cartella : plat::JoinPath(cartella, relativo);
  for (const std::string& sopra : risalita) {
    if (plat::SameFile(sopra, qui)) {
      escluse.push_back(relativo);
      return true;
    }
  }
  const auto nomiFile = plat::TryListFiles(qui);
  const auto nomiCartelle = plat::TryListFolders(qui);
  if (!nomiFile || !nomiCartelle) return false;
  if (!relativo.empty()) cartelle.push_back(relativo);
  for (const std::string& f : *nomiFile) files.push_back(relativo.empty() ? f : plat::JoinPath(relativo, f));
  risalita.push_back(qui);
  for (const std::string& c : *nomiCartelle) {
    const std::string r = relativo.empty() ? c : plat::JoinPath(relativo, c);
    if (!Elenca(cartella, r, cartelle, files, escluse, risalita)) return false;
  }
  risalita.pop_back();
  return true;
}

bool Elenca(const std::string& cartella, std::vector<std::string>& cartelle, std::vector<std::string>& files,
            std::vector<std::string>& escluse) {
  std::vector<std::string> risalita;
  return Elenca(cartella, "", cartelle, files, escluse, risalita);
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

int CodiceCopia(const std::string& da, const std::string& a, bool sovrascrivi, int numero) {
  if (!plat::FileExists(da)) return kFileNonTrovato;
  if (plat::FolderExists(a)) return kErroreAccesso;
  if (plat::FileExists(a)) {
    if (!sovrascrivi) return kFileGiaEsistente;
    if (plat::IsReadOnlyFile(a)) return kAccessoNegato;
  }
  if (!plat::FolderExists(plat::FolderPart(a))) return kPercorsoNonTrovato;
  return CodiceDaErrno(numero);
}

bool DaConservare(std::string_view nomeFile) {
  return plat::SameName(nomeFile, "Ordimo.ini") || plat::SameName(nomeFile, "Ordimo.sav") ||
         plat::SameName(nomeFile, "simulatore.sav") || plat::WildcardMatch("*.KN3", nomeFile);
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
  return "Unit\xE0 C: = " + (radice ? plat::Utf8ToCp1252(radice->string()) : std::string());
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

void Installatore::GestisciErrore(int codice, const std::string& percorso) {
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
      Mostra({"ERRORE",
              " Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare di nuovo",
              Icona::Errore});
      AggiungiLog("Non \xE8 stato possibile copiare il file");
      esitoFile_.clear();
      ++errori_;
      break;
    case kDiscoPieno: {
      const std::string testo = percorso.empty() ? std::string("Disco pieno ,codice  61")
                                                 : "Disco pieno ,non \xE8 stato possibile scrivere " + percorso;
      Mostra({"ERRORE", testo, Icona::Errore});
      AggiungiLog(testo);
      esitoFile_.clear();
      ++errori_;
      break;
    }
    default:
      Mostra({std::string(kTitoloProgramma), "Errore Sconosciuto ,codice  " + std::to_string(codice),
              Icona::Nessuna});
      if (!percorso.empty()) AggiungiLog("Errore Sconosciuto ,codice  " + std::to_string(codice) + "  " + percorso);
      ++errori_;
      break;
  }
}

// A folder or file step that failed: its error's own reaction, and always one error
// counted (an existing file in the first copy only asks whether to overwrite).
void Installatore::PassoFallito(int codice, const std::string& percorso) {
  const int prima = errori_;
  GestisciErrore(codice, percorso);
  if (errori_ == prima && codice != kFileGiaEsistente) ++errori_;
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
    CopiaAlbero(true);
    AggiungiLog("La cartella esistente  \xE8 stata aggiornata ");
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
    Label1(" INSTALLAZIONE COMPLETATA CORRETTAMENTE");
    Label2("");
  } else {
    Label1(" INSTALLAZIONE NON COMPLETA");
    Label2("qualcosa potrebbe non funzionare correttamente.");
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
  std::vector<std::string> cartelle, files, escluse;
  if (!Elenca(origine, cartelle, files, escluse)) {
    PassoFallito(kErroreAccesso, origine);
    return;
  }
  for (const std::string& f : files) {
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
  std::vector<std::string> cartelle, files, escluse;
  if (!Elenca(origine, cartelle, files, escluse)) {
    PassoFallito(kErroreAccesso, origine);
    return false;
  }
  std::string fallita;
  if (const int c = CreaCartelle(destinazione, fallita); c != 0) {
    PassoFallito(c, fallita);
    return false;
  }
  for (const std::string& c : cartelle) {
    if (const int codice = CreaCartelle(plat::JoinPath(destinazione, c), fallita); codice != 0) {
      PassoFallito(codice, fallita);
      return false;
    }
  }
  for (const std::string& f : files) {
    const std::string da = plat::JoinPath(origine, f);
    const std::string a = plat::JoinPath(destinazione, f);
    if (sovrascrivi && plat::FileExists(a)) {
      if (DaConservare(plat::FileNamePart(f)) || InArchivio(f)) continue;
      if (plat::SameFile(da, a)) continue;  // the package is the installed tree
    }
    errno = 0;
    if (!plat::CopyFile(da, a, sovrascrivi)) {
      const int numero = errno;
      PassoFallito(CodiceCopia(da, a, sovrascrivi, numero), a);
      return false;
    }
  }
  // Folders that lead back to one holding them are left out, and the run is not whole.
  if (!escluse.empty()) {
    std::string elenco;
    for (const std::string& e : escluse) {
      AggiungiLog("Cartella non copiata, rimanda a una cartella che la contiene: " + plat::JoinPath(origine, e));
      elenco += "\r\n" + plat::JoinPath(origine, e);
    }
    Mostra({"ERRORE", "Cartelle non copiate, rimandano a una cartella che le contiene:" + elenco, Icona::Errore});
    ++errori_;
    return false;
  }
  return true;
}

void Installatore::CopiaFileConData(const std::string& file, const std::string& cartella) {
  const std::string origine = plat::JoinPath(cartellaOrigine_, file);
  const std::string destinazione = plat::JoinPath(cartella, file);
  Label1(destinazione);
  const auto dataOrigine = plat::ModificationTime(origine);
  if (!dataOrigine) GestisciErrore(kFileNonTrovato);
  const auto dataDestinazione = plat::ModificationTime(destinazione);
  if (!dataDestinazione) GestisciErrore(kFileNonTrovato);
  const std::string testoOrigine = DataOra(dataOrigine);
  const std::string testoDestinazione = DataOra(dataDestinazione);
  AggiungiLog("Copia del file  da " + origine + " del " + testoOrigine + " in " + destinazione);
  const int codice = ConfrontaDate(dataOrigine, dataDestinazione);
  Label1("File da copiare = " + origine + "  Data = " + testoOrigine);
  Label2("File esistente  = " + destinazione + "  Data =  " + testoDestinazione);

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
      Mostra({"ERRORE GRAVE", "File sorgente non trovato", Icona::Errore});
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
    std::string fallita = destinazione;
    int errore = CreaCartelle(cartella, fallita);
    if (errore == 0) {
      errno = 0;
      if (!plat::CopyFile(origine, destinazione, true)) {
        errore = CodiceCopia(origine, destinazione, true, errno);
      }
    }
    if (errore != 0) {
      PassoFallito(errore, fallita);
      esitoFile_.clear();
    } else {
      esitoFile_ = codice == 50 ? "il file era assente,\xE8 stato copiato" : "COPIA IN CORSO";
    }
  }
  AggiungiLog(esitoFile_);
}

void Installatore::ScriviLog() {
  errno = 0;
  if (plat::WriteFileAtomic(percorsoLog_, testoLog_ + "\r\n")) {
    finita_ = true;
    return;
  }
  const int numero = errno;
  int codice = CodiceDaErrno(numero);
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
  return plat::FileExists(plat::JoinPath(telaio, "Ordimo.ini"));
}

std::string Installatore::AvvisoLogNonMostrato() const {
  const auto host = plat::ToHost(percorsoLog_);
  return "Il file di log dell'installazione \xE8 " + percorsoLog_ + (host ? " (" + host->string() + ")" : std::string());
}

std::string Installatore::CartellaTelaio() const {
  const std::string pacchetto = plat::JoinPath(cartellaOrigine_, kCartellaPacchetto);
  for (const std::string& c : plat::ListFolders(pacchetto)) {
    if (plat::FileExists(plat::JoinPath(plat::JoinPath(pacchetto, c), "Ordimo.ini"))) {
      return "C:\\brisola\\" + c;
    }
  }
  return {};
}

}  // namespace installer
