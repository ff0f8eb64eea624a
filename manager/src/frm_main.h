#pragma once
// The manager's main window frmMain: on the left the archive's panel list (Magazzino) or
// the floppy's (fraDisco); on the right the preview (Preview), the archive list
// (Lavora_Archivio) or the control-program page (Disco); the help balloons below.  The
// window keeps no logic: each handler reads its controls, calls the session (and the
// cores) and shows the result; the session asks and reports through the window's
// Interazione.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frm_nuovo.h"
#include "manager/anteprima.h"
#include "manager/configurazione.h"
#include "manager/dischetto.h"
#include "manager/sessione.h"
#include "platform/qt/testo.h"

class QAction;
class QFrame;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;

namespace manager {
class ModelloNomi;
}
namespace plat {
class PictureBox;
}
namespace ui {
class CampoTesto;
class Esperto;
class TimerControllo;
}  // namespace ui

namespace manager {

class frmMain : public QMainWindow, private Interazione {
  Q_OBJECT
 public:
  // `lineaComando`: the text after the program name; `cartellaProgramma`: the program's
  // own folder as a virtual path.
  frmMain(std::string lineaComando, std::string cartellaProgramma);
  ~frmMain() override;

  // Start-up: 0 when the window is ready to show; otherwise the exit code of a fatal
  // start (its critical message already shown).
  int Form_Load();
  // First activation: the self-update check.  True when the updater was started and the
  // program ends (through `Termina`).
  bool Form_Activate();
  // How the program ends at once after starting the updater (tests replace it).
  std::function<void()> Termina;

  // Work modes and frames.
  void Lavora_Magazzino_Click();
  void Lavora_Dischetto_Click();
  void PulisciAnteprima();
  void Informazioni_Click();

  // Archives.
  void Seleziona_Archivio_Click();
  void Sposta_Pannelli_Click();
  void Copia_Pannelli_Click();
  void Copia_Pannelli_FDD_Click();
  void Archivio_Click();
  void Abbandona_Click();
  void Aggiungi_Archivio_Click();
  void Rinomina_Archivio_Click();
  void Rimuovi_Archivio_Click();

  // Panel lists and their filters.
  void Elenco_Pannelli_Click();
  void Elenco_Pannelli_FDD_Click();
  void Lista_Parziale_Change();
  void Lista_Parziale_FDD_Change();
  void Lista_Completa_Click();
  void Lista_Completa_FDD_Click();

  // Panel operations: new, edit, duplicate, rename, delete, copy and move, and the
  // programs started on the panel in the preview.
  void Nuovo_Pannello_Click();
  void Nuovo_Pannello_FDD_Click();
  void Edita_Pannello_Click();
  void Edita_Pannello_FDD_Click();
  void Duplica_Pannello_Click();
  void Duplica_Pannello_FDD_Click();
  void Rinomina_Pannello_Click();
  void Rinomina_Pannello_FDD_Click();
  void Elimina_Pannelli_Click();
  void Elimina_Pannelli_FDD_Click();
  void Lavora_Pannello_Click();
  void Lavora_Pannello_FDD_Click();
  void Copia_Click();
  void Sposta_Click();
  void CopiaSuDisco_Click();
  void Stampa_Click();
  void Panno_DblClick();
  // The built-in report of the panel in the preview, printed when the "Stampa" setting
  // is empty (set up with the preview).
  std::function<void()> StampaRiepilogo;

  // The floppy and its control program.
  int16_t LeggiDischetto();
  void AggiornaPaginaPlc();
  void PulisciPlcNuovo();
  void PulisciPlcDisco();
  void Formatta_Disco_Click();
  void Cambia_Plc_Click();
  void Annulla_Click();
  void Plc_Click();
  void Plc_DblClick();
  void Formatta_Click();
  void AvviaCambioPlc_Click();  // "Avvia cambio PLC"
  void Lampeggia();  // the blinking timer: the label of the step under way blinks

  // The preview of the panel at the current entry of the archive's or the floppy's list
  // (the panel in PercorsoPannello); the built-in report prints what it loaded.
  void CaricaAnteprima(const std::string& percorso);
  const manager::Anteprima* AnteprimaPannello() const { return anteprima_.get(); }

  // State for tests.
  const Configurazione& Impostazioni() const { return sessione_.Impostazioni(); }
  const std::string& CartellaTelaio() const { return sessione_.CartellaTelaio(); }
  manager::ModoLavoro ModoLavoro() const { return sessione_.Modo(); }
  manager::StatoOperazione StatoOperazione() const { return sessione_.Stato(); }
  manager::ScopoElencoArchivi ScopoElencoArchivi() const { return sessione_.Scopo(); }
  const std::string& PercorsoPannello() const { return percorsoPannello_; }
  ui::Esperto& Esperto() { return *esperto_; }
  ui::TimerControllo* TimerLampeggio() const { return timerLampeggio_; }
  std::string ChiaveArchivio() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  // What the session asks of the window.
  bool Domanda(const std::string& testo) override;
  void Messaggio(const std::string& testo) override;
  void Errore(const std::string& chiave) override;
  void CancellaErrore() override;
  int EseguiEAttendi(const std::string& comando) override;
  void Occupato(bool si) override;
  void Eventi() override;
  void OperazioneInCorso(const std::string& testo, bool lampeggia) override;

  // The floppy's control program beside the floppy list: `testo` shown, or hidden when "".
  void PlcDischetto(const std::string& testo);
  // The page after a format or a change: read afresh, then what the step left on it.
  void MostraEsitoPlc(const std::optional<EsitoPlc>& esito);

  // The controls of one panel-list frame (the warehouse's or the floppy's).
  struct Elenco {
    ui::CampoTesto* filtro = nullptr;
    QPushButton* completa = nullptr;
    QListView* lista = nullptr;
    ModelloNomi* nomi = nullptr;    // the names the list shows
    ElencoFile file;  // each entry's panel: its file, as its folder spells it
    QLabel* valoreTitolo = nullptr;  // the archive's name, or the floppy's PLC
    QLabel* presenti = nullptr;
    QLabel* selezionati = nullptr;
    QPushButton *nuovo = nullptr, *edita = nullptr, *duplica = nullptr, *rinomina = nullptr, *elimina = nullptr,
                *copia = nullptr, *sposta = nullptr, *lavora = nullptr;
  };
  struct RiquadroElenco {
    const char* suffisso;             // of the list's, the counts' and the buttons' names
    const char* etichettaTitolo;      // the title line: caption label and its text,
    const char* titolo;
    const char* nomeValoreTitolo;     // and the bold value beside it
    const char* etichettaPresenti;    // the captions of the two counts
    const char* etichettaSelezionati;
    bool sposta;                      // with "Sposta pannelli"
  };
  void CreaControlli();
  Elenco CreaElenco(QWidget* riquadro, const RiquadroElenco& e);
  void CreaMagazzino();
  void CreaDisco();
  void CreaDestra();
  void CreaPaginaPlc();
  // A frame of the control-program page and its labels.
  struct DettagliPlc {
    QFrame* riquadro = nullptr;
    QLabel *nome = nullptr, *descrizione = nullptr, *data = nullptr, *data2 = nullptr, *ora = nullptr,
           *ora2 = nullptr, *dimensione = nullptr, *dimensione2 = nullptr;
  };
  struct RigheDettagli {
    int data, dimensione, altezza;  // the rows of date and size, and the frame's height
  };
  DettagliPlc CreaDettagliPlc(QWidget* pagina, const char* nome, const char* titolo, const char* chi, int alto,
                              const RigheDettagli& righe);
  static void MostraDatiFile(const DettagliPlc& dettagli, const DatiFile& d);
  void CreaMenu();
  void CollegaOperazioni();
  void AssegnaChiaviAiuto();
  void LayoutModo(ui::ModoEsperto modo);

  // Showing the session's state: the right frame, the archive frame's buttons, the panel
  // buttons of both lists and the control-program page's.
  void MostraRiquadri();
  void MostraPulsanti();
  // The two halves of PulisciAnteprima: the name, state and print button of an empty
  // preview, and the pane's drawing cleared.
  void AnteprimaVuota();
  void PulisciDisegno();
  void MostraPaginaPlc();

  Elenco& ElencoModo();
  void RicostruisciArchivi();
  void MostraArchivi(const std::vector<std::string>& nomi);
  void AggiornaArchivi();
  void SelezionaArchivio(const std::string& nome);
  std::string ArchivioSelezionato() const;
  bool MostraNome(frmNuovo::Impostazione imp);
  // What a name is asked for: frmNuovo's operation number.
  using RichiestaNome = frmNuovo::Operazione;
  std::optional<std::string> ChiediNomeArchivio(RichiestaNome richiesta, const std::string& vecchio);
  void ArchiviRiletti(const std::string& nome);
  void ScegliArchivio(const std::string& nome);
  bool ChiediNomePannello(RichiestaNome richiesta, const std::string& riferimento);
  void ClicElenco(Elenco& e);
  // The list filled with the panel files `file`, in one step; `scelti`: files selected
  // besides the one to select again.
  void RiempiElenco(Elenco& e, ElencoFile file, const std::vector<std::string>& scelti = {});
  void FiltroCambiato(Elenco& e);
  // The work mode's list read again (the window activated): refilled only when its folder
  // changed, keeping the selected panels by their files.
  void AggiornaElenco();
  void ListaCompleta(Elenco& e);
  void NuovoPannello(bool dischetto);
  void DuplicaORinomina(bool rinomina);
  void EliminaPannelli();
  void DopoOperazioneArchivi();
  std::optional<VocePlc> PlcSelezionato() const;
  // The panel files of the selected entries, and of the current one ("" when none).
  static std::vector<std::string> Selezionati(const Elenco& e);
  static std::string Corrente(const Elenco& e);
  static int Riga(const Elenco& e);  // the current entry's, or -1
  manager::ModoLavoro ModoElenco(const Elenco& e) const;
  // Whether the panel files `file` of the list `e` are still there as spelled, before a
  // step on them: otherwise the session has said so and a list with entries gone is read
  // again (after the target choice under way, with `finisciScelta`, is left).
  bool Presenti(Elenco& e, const std::vector<std::string>& file, bool finisciScelta = false);
  // The list read again at once, the selected panels staying selected.
  void RileggiElenco(Elenco& e);

  std::string lineaComando_;
  std::string cartellaProgramma_;
  Sessione sessione_{*this};
  bool primaAttivazione_ = false;
  bool formCaricato_ = false;
  bool faseLampeggio_ = false;
  Riselezione daRiselezionare_;  // what the next refill selects
  int attese_ = 0;                   // waits for another program under way
  bool elencoRinviato_ = false;  // the start's big archive is listed once the window is painted
  bool rileggendo_ = false;      // a list read again after a step found entries gone
  std::string percorsoPannello_;
  std::unique_ptr<manager::Anteprima> anteprima_;
  // What the preview pane shows: the panel file and the bytes of it and of the function list
  // it was drawn from.  A list click on that file, both unchanged, keeps the drawing.
  struct DisegnoAnteprima {
    bool presente = false;
    std::string percorso;
    LettureAnteprima letture;
    bool valido = false;
  };
  DisegnoAnteprima disegno_;
  EsitoNome esitoNome_;
  std::vector<int> plcIndici_;  // the TabellaPlc entry of each item of Plc
  std::vector<std::unique_ptr<plat::Clessidra>> clessidre_;  // Occupato's, nested

  // Controls.
  QWidget* client_ = nullptr;
  QFrame* magazzino_ = nullptr;
  QFrame* fraDisco_ = nullptr;
  QFrame* preview_ = nullptr;
  QFrame* disco_ = nullptr;
  QFrame* lavoraArchivio_ = nullptr;
  ui::Esperto* esperto_ = nullptr;
  ui::TimerControllo* timerLampeggio_ = nullptr;
  QAction* lavoraMagazzino_ = nullptr;
  QAction* lavoraDischetto_ = nullptr;
  QAction* informazioni_ = nullptr;
  // The warehouse's and the floppy's list frames.
  Elenco mag_;
  Elenco fdd_;
  QPushButton* selezionaArchivio_ = nullptr;
  QLabel* lblOperazionePannello_ = nullptr;
  QPushButton* formattaDisco_ = nullptr;
  QPushButton* cambiaPlc_ = nullptr;
  // Preview.
  QLabel* logo_ = nullptr;
  QLabel* azienda_ = nullptr;
  QLabel* pannello_ = nullptr;
  QPushButton* stampa_ = nullptr;
  plat::PictureBox* panno_ = nullptr;
  // The archive list and its operations.
  QLabel* lblOperazione_ = nullptr;
  QListWidget* archivio_ = nullptr;
  QPushButton *aggiungiArchivio_ = nullptr, *rinominaArchivio_ = nullptr, *rimuoviArchivio_ = nullptr;
  QPushButton *copia_ = nullptr, *sposta_ = nullptr, *copiaSuDisco_ = nullptr, *abbandona_ = nullptr;
  // The control-program page.
  QLabel* istruzionePlc_ = nullptr;
  QListWidget* plc_ = nullptr;
  DettagliPlc nuovo_;    // "PLC in sostituzione"
  DettagliPlc suDisco_;  // "PLC sul dischetto"
  QPushButton *formatta_ = nullptr, *avviaCambioPlc_ = nullptr, *annulla_ = nullptr;
  QLabel* lblOperazioneInCorso_ = nullptr;
};

}  // namespace manager
