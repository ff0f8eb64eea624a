#pragma once
// The manager's session: what the main window decides, without the window.  The work mode,
// the operation under way (whose value is also the help key of the state), the purpose of
// the archive list and the target it chose, the operations that the selection offers, the
// panel paths and command lines, and the procedures that ask the user in the middle (the
// floppy format, the control-program change, the floppy's new and edited panels).  The
// session asks, tells and waits through `Interazione`, which the window implements and a
// test replaces with a recording stand-in; what a step changed it returns for the window
// to show.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manager/archivi.h"
#include "manager/configurazione.h"
#include "manager/dischetto.h"
#include "manager/elenco.h"
#include "manager/operazioni.h"

namespace manager {

enum class ModoLavoro { Magazzino = 0, Dischetto = 1 };

// What the user is doing.  The decimal text of each value is the help key of the state.
enum class StatoOperazione {
  Magazzino = 0,                 // warehouse page, nothing under way
  Dischetto = 1,                 // floppy page, nothing under way
  SceltaArchivio = 100,          // choosing the archive to work in
  CopiaSenzaDestinazione = 200,  // copying panels: no valid target archive chosen
  CopiaConDestinazione = 201,    // copying panels: a valid target chosen
  SpostaSenzaDestinazione = 300,
  SpostaConDestinazione = 301,
  FormatoSenzaPlc = 400,  // formatting the floppy: no control program chosen
  FormatoConPlc = 401,
  CambioPlcSenzaPlc = 500,  // changing the floppy's control program: none chosen
  CambioPlcConPlc = 501,
};
std::string ChiaveStato(StatoOperazione s);

// What a click in the archive list means.
enum class ScopoElencoArchivi { ArchivioDiLavoro = 1, DestinazioneSposta = 2, DestinazioneCopia = 3 };
// The help key of the archive list in each purpose.
std::string ChiaveElencoArchivi(ScopoElencoArchivi s);

// The frame on the right of the window.
enum class RiquadroDestro { Anteprima, Disco, LavoraArchivio };

// The run-and-wait's answer for a program that could not be started (plat::kNonAvviato).
// Any other answer means that the program ran and has ended, whatever its exit code.
inline constexpr int kProgrammaNonAvviato = -1;
// The answers from here on are a program ended by a signal (128 + the signal).
inline constexpr int kFineDaSegnale = 128;

// The machine folder at start-up: the command line as it stands when it is 5 characters
// or longer, else the program's own folder; without a closing separator.
std::string CartellaTelaioAvvio(std::string_view lineaComando, std::string_view cartellaProgramma);

// The entry a panel list read afresh selects: the entry of the panel file `File` (a new,
// duplicated or renamed panel, or the current one at "Lista completa" or when the list is
// read again), or the first entry (kPrimoDellElenco, after a key pressed in the filter).
// Nothing when File is empty or no entry's.
struct Riselezione {
  std::string File;
  bool Primo = false;
};
inline const Riselezione kPrimoDellElenco{{}, true};
// The row of `file` (the list's panel files) that `r` selects, -1 for none.
int RigaDaRiselezionare(const ElencoFile& file, const Riselezione& r);

// How the session asks the user, shows what happened and runs other programs.
class Interazione {
 public:
  virtual ~Interazione() = default;
  // A Yes/No question with the exclamation icon and No as the default: true for Yes.
  virtual bool Domanda(const std::string& testo) = 0;
  // A message with the OK button only.
  virtual void Messaggio(const std::string& testo) = 0;
  // A help error in the balloon (beep and red light), and the end of the one on show.
  virtual void Errore(const std::string& chiave) = 0;
  virtual void CancellaErrore() = 0;
  // Runs a command line and waits for its end: the exit code, or kProgrammaNonAvviato.
  virtual int EseguiEAttendi(const std::string& comando) = 0;
  // The window busy (disabled, hourglass pointer) or free again; calls nest.
  virtual void Occupato(bool si) = 0;
  // Lets pending window events run during a long step.
  virtual void Eventi() = 0;
  // The progress line of the control-program page while a step is under way (or before its
  // message): `testo`, blinking while `lampeggia`.
  virtual void OperazioneInCorso(const std::string& testo, bool lampeggia) = 0;
};

// What a format or a control-program change that reached the floppy leaves on the
// control-program page.  The window reads the page afresh (the floppy, its program, the
// list with nothing chosen), then shows this on it in this order.
struct EsitoPlc {
  bool PulisciPlcNuovo = false;  // the "PLC in sostituzione" fields cleared
  std::string Operazione;        // the progress line's last text, no longer blinking
  // The floppy's control program beside the floppy list: nullopt as the reading found it,
  // "" hidden.
  std::optional<std::string> PlcDischetto;
  std::string Errore;  // the help error shown, or "" to end the one on show
};

// A button: shown or hidden, enabled or not.
struct Comando {
  bool Visibile = true;
  bool Attivo = false;
  bool operator==(const Comando&) const = default;
};

// The buttons under the panel list of the work mode, and "Stampa" of the preview.  The
// floppy list has no "Sposta pannelli" (never shown there).
struct PulsantiPannello {
  bool Nuovo = false, Edita = false, Duplica = false, Rinomina = false, Elimina = false, Copia = false,
       Sposta = false, Lavora = false, Stampa = false;
  bool operator==(const PulsantiPannello&) const = default;
};

// The archive frame: its instruction, the caption of "Annulla operazione" and its buttons.
struct PaginaArchivi {
  std::string Istruzione;  // lblOperazione
  std::string Abbandona;
  Comando Aggiungi, Rinomina, Rimuovi, Copia, Sposta, CopiaSuDisco;
};

// The control-program page: its instruction, the caption of "Annulla", the two start
// buttons and the two frames of the programs' details.
struct PaginaPlc {
  std::string Istruzione;  // Label14
  std::string Annulla;
  Comando Formatta, CambiaPlc;
  bool DettagliVisibili = false;  // "PLC in sostituzione" and "PLC sul dischetto"
};

// The state of the panel in the preview.
enum class StatoAnteprima { Vuota, Valida, NonValida };

class Sessione {
 public:
  explicit Sessione(Interazione& ui);

  // Start-up: the machine folder from the command line and its settings.  What reading the
  // settings gave.
  EsitoConfigurazione Avvia(std::string_view lineaComando, std::string_view cartellaProgramma);
  // The critical message that ends a start whose settings were corrupt or missing.
  static std::string MessaggioConfigurazione(EsitoConfigurazione risultato);
  const std::string& CartellaTelaio() const { return cartellaTelaio_; }
  const Configurazione& Impostazioni() const { return cfg_; }
  Configurazione& Impostazioni() { return cfg_; }
  // The end of start-up: the warehouse page, nothing under way.
  void FineAvvio();
  // The help mode the window opens in: the settings' ModalitaEsperto, or the small pane
  // when the help file is missing.
  ui::ModoEsperto ModoEspertoAvvio(bool senzaAiuti) const {
    return senzaAiuti ? ui::ModoEsperto::Piccolo : cfg_.ModalitaEsperto;
  }

  ModoLavoro Modo() const { return modo_; }
  StatoOperazione Stato() const { return stato_; }
  ScopoElencoArchivi Scopo() const { return scopo_; }
  RiquadroDestro Riquadro() const { return riquadro_; }

  // Work modes.
  void LavoraMagazzino();
  void LavoraDischetto();
  // The floppy was read with the result of LeggiDischetto: the help error it calls for
  // is shown (or the one on show ended); "Nuovo pannello" follows whether it could be read.
  void DischettoLetto(int16_t risultato);
  // The floppy read afresh for its system and its control program (its list is LeggiElenco's):
  // nothing stays selected in the floppy's list and "Nuovo pannello" follows whether it
  // could be read.  The control program recognised (NomePlc) is PlcDelDischetto from now on.
  StatoDischetto LeggiDischetto();
  // The floppy's panel list read (false: it could not be read).
  void ElencoDischettoLetto(bool leggibile);
  // The size, date and time of the control program found on the floppy at the last
  // reading; nullopt when none was recognised.
  std::optional<DatiFile> DatiPlcDischetto() const;
  const VocePlc& PlcDelDischetto() const { return plcDischetto_; }
  // The preview frame on the right: nothing under way in the work mode.
  void MostraAnteprima();

  // Archives.  How many the archive list shows, and the current archive (whose panels the
  // warehouse lists).
  void ArchiviElencati(int quanti);
  const std::string& ArchivioCorrente() const { return archivioCorrente_; }
  void SelezionaArchivio();      // "Seleziona archivio"
  void SpostaPannelli();         // "Sposta pannelli"
  void CopiaPannelli();          // "Copia pannelli" of the work mode's list
  // A click in the archive list on `nome`.  True when it chose the archive to work in
  // (the window then lists its panels).
  bool ArchivioCliccato(const std::string& nome);
  bool DestinazioneValida() const;
  void Abbandona();  // "Annulla operazione"
  // After copy, move and copy to floppy: the archive list chooses the archive to work in
  // again, and the work mode's preview comes back.
  void FineOperazioneArchivi();
  const PaginaArchivi& Archivi() const { return paginaArchivi_; }
  // "Aggiungi", "Rinomina" and "Rimuovi" with the name typed or selected: true when the
  // folder step was made (the window rebuilds the list).  Removing asks first and is
  // refused while the folder holds panels, whatever a filter shows.
  bool AggiungiArchivio(const std::string& nome);
  bool RinominaArchivio(const std::string& vecchio, const std::string& nuovo);
  bool RimuoviArchivio(const std::string& nome);

  // The selection of the work mode's list (a click, which also starts a new preview) and
  // the preview of its panel.  A list read afresh has nothing selected.
  void Selezione(int selezionati);
  void Anteprima(StatoAnteprima s);
  void ElencoRiletto(ModoLavoro elenco);
  // The one read of the warehouse's or the floppy's list: the panel files whose names begin
  // with `filtro`, each spelled as its folder spells it, which is the entry's panel in
  // every step; nullopt when the folder can't be read (for the floppy, "Nuovo pannello"
  // then waits).  A folder read before in this run whose stamp has not moved since that
  // reading (plat::SettledFolderStamp) is not read again: its entries come from the
  // reading in hand, so a keystroke in the filter or the return to an archive costs a look
  // at the folder, not a reading of it.
  std::optional<ElencoFile> LeggiElenco(ModoLavoro elenco, std::string_view filtro);
  // Whether that list read again with `filtro` could list otherwise than its last reading:
  // its folder or filter is another, or an entry of the folder was added, removed or
  // renamed since (always, for a reading taken while the folder's last change was too
  // recent to be told by its stamp).  (A look at the folder, not a reading of it.)
  bool ElencoCambiato(ModoLavoro elenco, std::string_view filtro) const;
  // The next LeggiElenco of that list reads its folder, whatever its stamp says (a floppy
  // put in afresh, a step that found the list behind the folder).
  void ElencoDaRileggere(ModoLavoro elenco);
  StatoAnteprima AnteprimaPannello() const { return anteprima_; }
  // The buttons of the warehouse's or the floppy's list (by default the work mode's).
  PulsantiPannello Pulsanti() const { return Pulsanti(modo_); }
  PulsantiPannello Pulsanti(ModoLavoro elenco) const;

  // Paths and command lines.
  // The folder of the work mode's list: the current archive's, or the floppy.
  std::string CartellaCorrente() const;
  // The folder of the warehouse's list (the current archive's) or the floppy's.
  std::string CartellaElenco(ModoLavoro elenco) const;
  std::string CartellaArchivio(std::string_view archivio) const;
  // The panel file `file` of the work mode's list.
  std::string PercorsoPannello(std::string_view file) const;
  // The editor on the panel file `file` of `cartella`.
  std::string ComandoEditore(std::string_view cartella, std::string_view file) const;

  // Whether the panel files `file` of a list are still there as its folder spelled them,
  // checked before every step on them: otherwise the help error and a message that names
  // the entries as shown, those gone apart from those no file can be reached by (a name
  // with stand-ins), and false.  `mancanti` tells whether some are gone (the list is then
  // to be read again).  A step never falls back on a file whose name differs only by case.
  bool PannelliPresenti(ModoLavoro elenco, const std::vector<std::string>& file, bool* mancanti = nullptr);
  // Before the preview of the panel file `file`: false, as PannelliPresenti, when it is
  // gone.  An entry no file can be reached by is previewed as a panel that can't be read.
  bool DaMostrare(ModoLavoro elenco, const std::string& file);

  // Panel operations, on the panel files of the work mode's list (as LeggiElenco gave
  // them) or on a typed name.  Each reports through the interface, a failure in a message
  // that says why where that is known; a step that succeeds ends the help error on show.
  // True when the list should be read again.
  // "Nuovo pannello" in the current archive with the name typed.
  bool NuovoPannello(const std::string& nome);
  // "Modifica pannello" on the archive's panel file `file`: true when the editor ran (its
  // saved panel is shown again).
  bool ModificaPannello(const std::string& file);
  // "Nuovo pannello" and "Modifica pannello" on the floppy, through a temporary copy in
  // the machine folder.  A write-protected floppy panel is not edited.  One edit at a time
  // works on the copy, among all the managers of the machine folder: a second is refused
  // while the first is open.  A copy kept from an earlier edit is taken up only when the
  // user says No to dropping it, and goes back only onto the panel it was copied from.
  bool NuovoPannelloDischetto(const std::string& nome);
  bool ModificaPannelloDischetto(const std::string& file);
  // Duplicate or rename the panel file `file` to the name typed.
  bool DuplicaPannello(const std::string& file, const std::string& nuovo, bool rinomina);
  // Deletes the selected panels (the question first).  False when the answer was No.
  bool EliminaPannelli(const std::vector<std::string>& file, bool* cestinoCreato);
  // Copy or move the selected panels to the archive chosen in the list, or to the floppy.
  // A panel whose name the target holds (in any case) is replaced only when the user says
  // Yes to its question, asked for each such panel before the copy; the others go on.
  void CopiaSuArchivio(const std::vector<std::string>& file);
  void SpostaSuArchivio(const std::vector<std::string>& file);
  void CopiaSuDischetto(const std::vector<std::string>& file, const Avanzamento& a);
  // Programs started on the panel `percorso`: the executor, the simulator, the print
  // program.  Only a program that could not start is a failure.
  void LavoraPannello(const std::string& percorso);
  void SimulaPannello(const std::string& percorso);
  // False when the settings name no print program: the window prints its own report.
  bool StampaPannello(const std::string& percorso);

  // The control-program page.
  void AperturaFormato();   // "Formatta dischetto"
  void AperturaCambioPlc(); // "Cambia PLC su dischetto"
  void PlcScelto();         // a control program chosen in the list
  void PaginaPlcLetta();    // the window read the page afresh: no program chosen in its list
  PaginaPlc Plc() const;
  // The I/O map of the control program `nome`.
  void MappaPlc(const std::string& nome);
  // "Avvia formattazione" with the control program `plc`; a floppy that holds panels
  // (whatever a filter shows) asks first.  Both this and the change look at the system's
  // files first: one that can't be read is named and the floppy is left as it is.  Each
  // gives what the page shows after the step, nullopt when the floppy was left as it was.
  std::optional<EsitoPlc> Formatta(const VocePlc& plc);
  // "Avvia cambio PLC" with the control program `plc`.
  std::optional<EsitoPlc> CambiaPlc(const VocePlc& plc);

 private:
  void Stato(StatoOperazione s) { stato_ = s; }
  void EntraScopo(ScopoElencoArchivi s);
  bool NomeLibero(std::string_view cartella, const std::string& nome);
  // Whether every file of the system `plc` makes can be read; if not, says which are
  // missing (before anything on the floppy changes).
  bool SistemaDaScrivere(const VocePlc& plc);
  bool EsitoArchivioMostrato(EsitoArchivio r, const char* chiaveErrore);
  void AvviaSulPannello(const std::string& programma, const std::string& percorso, bool percorsoHost,
                        const char* chiaveErrore);
  // Whether a copy of `file` kept from an earlier edit is edited on (the user's answer);
  // `diUnAltro` gets whether it came from another panel than the floppy's.
  bool TemporaneoDaTenere(const std::string& file, bool nuovo, bool* diUnAltro = nullptr);
  // The lock of the edit of `file` through its copy: false, with a message, when another
  // manager's edit holds it.
  bool ModificaLibera(const std::string& file, const plat::FileLock& blocco);
  // Whether the editor opens the panel file `file` of `cartella`; a message when not.
  bool EditorePronto(std::string_view cartella, const std::string& file);
  // A floppy edit (or new panel) that can't start: the help error and the message of why.
  void ModificaRifiutata(const std::string& file, Causa causa, bool nuovo);
  // `ripresa`: the copy was taken up from an edit of another panel of that name.
  void RiportaSulDischetto(const std::string& file, bool sostituisci, bool ripresa = false);
  // The outcome of a bulk step: the help error, and a message that names the panels that
  // did not go through ("non è stato " participio+o/i luogo) and why where known
  // (`dischetto`: the floppy is the target); a step that went through ends the error.
  void MostraEsito(const EsitoMultiplo& e, const char* chiaveErrore, const char* participio, const std::string& luogo,
                   bool dischetto);
  // Asks whether the panel of the same name in the target (`destinazione`: "Nell'archivio
  // X", "Sul dischetto") is replaced, No by default.
  Sostituire DomandaSostituzione(const std::string& destinazione, bool sposta);
  // Runs `copia` with the window busy from its first panel (after the questions) to its end.
  EsitoMultiplo CopiaOccupando(const Avanzamento& a, const std::function<EsitoMultiplo(const Avanzamento&)>& copia);
  void VersoArchivio(const std::vector<std::string>& nomi, bool sposta);

  Interazione& ui_;
  std::string cartellaTelaio_;
  Configurazione cfg_;
  ModoLavoro modo_ = ModoLavoro::Magazzino;
  StatoOperazione stato_ = StatoOperazione::SceltaArchivio;
  ScopoElencoArchivi scopo_ = ScopoElencoArchivi::ArchivioDiLavoro;
  RiquadroDestro riquadro_ = RiquadroDestro::LavoraArchivio;
  PaginaArchivi paginaArchivi_;
  int numeroArchivi_ = 0;
  std::string archivioCorrente_;
  std::string archivioScelto_;
  bool dischettoLeggibile_ = false;
  VocePlc plcDischetto_;  // the floppy's control program (Nome "" when none was recognised)
  // Each list's selection, and whether the preview of its panel failed (its panel can't
  // be run until it is clicked again).
  struct StatoElenco {
    int selezionati = 0;
    bool nonValido = false;
  };
  StatoElenco elenchi_[2];
  // Each folder's last reading in this run (the archives visited and the floppy): its panel
  // files, and the folder's stamp before it when any later change of its entries must move
  // that stamp (none: the folder is read again at the next look).
  struct LetturaCartella {
    std::optional<std::string> timbro;
    std::shared_ptr<const FileLetti> file;
  };
  std::map<std::string, LetturaCartella> cartelleLette_;
  // The kept reading of `cartella` that still lists what the folder holds, or null.
  const LetturaCartella* LetturaValida(const std::string& cartella) const;
  // Each list's last reading: its folder and its filter (none while its folder could not
  // be read).
  struct Lettura {
    std::string cartella, filtro;
  };
  std::optional<Lettura> letture_[2];
  StatoAnteprima anteprima_ = StatoAnteprima::Vuota;  // the one preview of the window
  bool paginaFormato_ = true;  // the control-program page opened for a format
  bool plcScelto_ = false;     // a program of the page's list is chosen
};

}  // namespace manager
