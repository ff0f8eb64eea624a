#pragma once
// The installation of the suite on drive C:, without windows: the folder "brisola" of the
// package copied to "c:\", the two system components compared with the system folder, the
// desktop shortcut to the manager, and the installation log.  The window reads its
// controls, calls Avvia and shows what the callbacks of Interazione hand it.
//
// Texts are Windows-1252 bytes here, as in the other cores (the window converts them for
// display); the log is written as they are, with CR LF line ends.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "trameo/supporto.h"

namespace installer {

// The system's error codes that the installation tells apart.
inline constexpr int kFileNonTrovato = 53;      // file not found
inline constexpr int kFileGiaEsistente = 58;    // file already exists
inline constexpr int kNomeFileErrato = 52;      // bad file name or number
inline constexpr int kAccessoNegato = 70;       // permission denied
inline constexpr int kErroreDispositivo = 57;   // device input/output error
inline constexpr int kDiscoPieno = 61;          // disk full
inline constexpr int kErroreAccesso = 75;       // path/file access error
inline constexpr int kPercorsoNonTrovato = 76;  // path not found

// The error code for the system's code of a failure (an errno value, plat::Result::Error).
int CodiceDaErrno(int numero);

// Answers to a Yes/No question.
inline constexpr int kSi = 6;
inline constexpr int kNo = 7;

// The program's own title (message boxes "with the program's own title").
inline constexpr std::string_view kTitoloProgramma = "installazione";

// The folder that is installed, where it goes, and the system folder of drive C:.
inline constexpr std::string_view kCartellaPacchetto = "brisola";
inline constexpr std::string_view kDestinazione = "c:\\";
inline constexpr std::string_view kCartellaSistema = "c:\\windows\\system32";
// The manager that the desktop shortcut starts, and the shortcut's name.
inline constexpr std::string_view kNomeManager = "ordimo.exe";
inline constexpr std::string_view kManager = trameo::NelSupporto<kNomeManager>;
inline constexpr std::string_view kNomeCollegamento = "KZ Programmi";

// A question or a message for the user, shown by the window.
enum class Icona { Nessuna, Domanda, Errore };
struct Avviso {
  std::string titolo;
  std::string testo;
  Icona icona = Icona::Nessuna;
};

struct Interazione {
  // The window's two lines: what is under way (and the outcome), and its detail.
  std::function<void(const std::string&)> stato;
  std::function<void(const std::string&)> dettaglio;
  std::function<bool(const Avviso&)> domanda;  // Yes/No, No the default: true for Yes
  std::function<void(const Avviso&)> messaggio;  // OK only
  // A moment during which the window's events keep running, while the installation waits
  // for the log's viewer (empty: the wait only sleeps).
  std::function<void()> pausa;
};

// The installation's clock: the current date and time, read once at start-up.
using Adesso = plat::FileTime;
Adesso OraLocale();

// Text forms of a date and a time: "16/12/2026" and "15.26.49".
std::string TestoData(const plat::FileTime& t);
std::string TestoOra(const plat::FileTime& t);
// The log's path for a moment: "c:\brisola\INST16-12-2026-15-26-49.txt".
std::string PercorsoLogPer(const Adesso& t);

// Which host folder drive C: is, so that the technician knows where the suite goes:
// "Unità C: = " and the folder (TELAIO_DRIVE_C, or its default).  Shown by the window and
// written into the log.
std::string TestoUnitaC();

// Comparison of a system component with the one in the system folder, by calendar date.
//   40 source missing, 50 target missing, 10 the existing file is newer, 20 older, 0 same day.
int ConfrontaDate(const std::optional<plat::FileTime>& origine,
                  const std::optional<plat::FileTime>& destinazione);

// The XDG desktop folder: XDG_DESKTOP_DIR of "$XDG_CONFIG_HOME/user-dirs.dirs" (default
// "~/.config"), else "~/Desktop".
std::string CartellaDesktop();

// The contents of the desktop entry that starts the manager `programma` (host path) on the
// machine folder `cartellaTelaio` (virtual, empty: none) with the drives C: and A: at the
// host folders given.
std::string VoceDesktop(const std::string& programma, const std::string& cartellaTelaio,
                        const std::string& driveC, const std::string& driveA,
                        const std::string& cartellaLavoro);

// One argument quoted for the Exec key of a desktop entry.
std::string ArgomentoExec(std::string_view argomento);

class Installatore {
 public:
  // `cartellaOrigine`: the package folder (virtual path), where "brisola" and the two
  // system components lie.
  Installatore(std::string cartellaOrigine, Adesso adesso, Interazione interazione);

  // The installation ("Avvia installazione").  Runs once.
  void Avvia();

  // One system component: compared with the system folder's copy and copied on request.
  void CopiaFileConData(const std::string& file, const std::string& cartella);
  // The reaction to an error by its code, when no file or folder tells more.
  void GestisciErrore(int codice);
  // The desktop entry; true when it was written.
  bool CreaCollegamento();
  // Whether the desktop folder holds the entry.
  bool CollegamentoPresente() const;
  void AggiungiLog(const std::string& testo);

  // The command that shows the log (the desktop's text viewer), for the end of the program.
  plat::CommandLine ComandoVisore() const;
  // Where the log lies, told when no viewer could show it.
  std::string AvvisoLogNonMostrato() const;
  // The end of the program after a finished run (once): the viewer is started on the log
  // and watched until it ends or `AttesaVisore` passes.  When it could not start or ended
  // with a code other than 0 (3, "no method available", where no desktop is), the user is
  // told where the log lies; one still running then is showing the log.
  void MostraLog();
  static constexpr std::chrono::milliseconds kAttesaVisore{5000};
  void AttesaVisore(std::chrono::milliseconds attesa) { attesaVisore_ = attesa; }

  int ErroriInstallazione() const { return errori_; }
  int RispostaCartella() const { return risposta_; }
  const std::string& TestoLog() const { return testoLog_; }
  const std::string& EsitoFile() const { return esitoFile_; }
  bool CartellaNuova() const { return cartellaNuova_; }
  bool InstallazioneFinita() const { return finita_; }
  // True after the refusal to update an existing folder: the window closes.
  bool Interrotta() const { return interrotta_; }
  // The machine folder the shortcut gives the manager (virtual, empty when none).
  std::string CartellaTelaio() const;

 private:
  // What a step that failed was doing with its path.
  enum class Azione { CopiaFile, CreaCartella, LeggiCartella };

  void CopiaCartella();
  bool CopiaAlbero(bool sovrascrivi);
  void PassoFallito(int codice, const std::string& percorso, Azione azione);
  void NonCopiati(const std::vector<std::string>& percorsi, const std::string& riga, const std::string& titolo);
  void AvanziTolti(int quanti, const std::string& di);
  bool InArchivio(const std::string& relativo) const;
  void ScriviLog();
  void MostraStato(const std::string& t) { if (ui_.stato) ui_.stato(t); }
  void MostraDettaglio(const std::string& t) { if (ui_.dettaglio) ui_.dettaglio(t); }
  bool Chiedi(const Avviso& a) { return ui_.domanda && ui_.domanda(a); }
  void Mostra(const Avviso& a) { if (ui_.messaggio) ui_.messaggio(a); }

  std::string cartellaOrigine_;
  Interazione ui_;
  int errori_ = 0;
  int passo_ = 0;
  int risposta_ = 0;
  std::string percorsoLog_;
  std::string testoLog_;
  std::string esitoFile_;
  bool cartellaNuova_ = true;
  bool finita_ = false;
  bool avviata_ = false;
  bool interrotta_ = false;
  bool logMostrato_ = false;
  std::chrono::milliseconds attesaVisore_ = kAttesaVisore;
};

// Files of the package that are kept when they already exist on drive C:: the machine's
// settings and the files the programs write while in use (saved states, panels).  The
// files of an archive are kept as well, whatever their name.
bool DaConservare(std::string_view nomeFile);

// The error code of a copy of `da` onto `a` that failed (`copia`: what CopyFile said).
int CodiceCopia(const std::string& da, const std::string& a, bool sovrascrivi, const plat::Result& copia);

}  // namespace installer
