#pragma once
// The manager's main window frmMain: on the left the archive's panel list (Magazzino) or
// the floppy's (fraDisco); on the right the preview (Preview), the archive list
// (Lavora_Archivio) or the control-program page (Disco); the help balloons below.  The
// window reads its controls, calls the core and shows the result.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "manager/configurazione.h"
#include "manager/dischetto.h"
#include "frm_nuovo.h"
#include "manager/operazioni.h"

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace manager {
class Anteprima;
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

using namespace manager;

class frmMain : public QMainWindow {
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
  void MostraRiquadroModo(const QString& nome);
  void MostraRiquadro(const QString& nome);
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
  // "Modifica pannello": the editor on the archive's panel, the window waiting for it.
  void Edita_Pannello_Click();

  // Panel operations: new, edit, duplicate, rename, delete, copy and move, and the
  // programs started on the panel in the preview.
  void Nuovo_Pannello_Click();
  void Nuovo_Pannello_FDD_Click();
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
  void Picture1_DblClick();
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
  void Cambia_PLC2_Click();
  void Timer2_Timer();

  // The preview of the panel at the current entry of the archive's or the floppy's list
  // (the panel in PercorsoPannello); the built-in report prints what it loaded.
  void CaricaAnteprima(bool dischetto);
  const manager::Anteprima* AnteprimaPannello() const { return anteprima_.get(); }

  // State for tests.
  const Configurazione& Impostazioni() const { return cfg_; }
  const std::string& CartellaTelaio() const { return cartellaTelaio_; }
  int ModoLavoro() const { return modoLavoro_; }
  int StatoOperazione() const { return statoOperazione_; }
  int ScopoElencoArchivi() const { return scopoElencoArchivi_; }
  const std::string& PercorsoPannello() const { return percorsoPannello_; }
  const EsitoNome& UltimoNome() const { return esitoNome_; }
  ui::Esperto& Esperto() { return *esperto_; }
  ui::TimerControllo* Timer2() const { return timer2_; }
  std::string ChiaveArchivio() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void CreaControlli();
  // One of the two panel-list frames: what tells them apart.
  struct PulsanteElenco {
    const char* nome;
    const char* testo;
  };
  struct RiquadroElenco {
    const char* suffisso;             // of the list's, the counts' and the buttons' names
    const char* etichettaTitolo;      // the title line: caption label and its text,
    const char* titolo;
    const char* nomeValoreTitolo;     // and the bold value beside it
    const char* etichettaPresenti;    // the captions of the two counts
    const char* etichettaSelezionati;
    std::vector<PulsanteElenco> pulsanti;  // the button column, top down
    bool primoAttivo;                 // the first button starts enabled
  };
  using ControlliElenco = std::pair<ui::CampoTesto*, QListWidget*>;  // filter field, list
  ControlliElenco CreaElenco(QWidget* riquadro, const RiquadroElenco& e);
  void CreaMagazzino();
  void CreaDisco();
  void CreaDestra();
  void CreaMenu();
  void AssegnaChiaviAiuto();
  void LayoutModo(int modo);

  void RicostruisciArchivi();
  void SelezionaArchivio(const std::string& nome, bool esatto);
  std::string ArchivioSelezionato() const;
  std::string ArchivioCorrente() const;
  bool MostraNome(frmNuovo::Impostazione imp);
  void Errore(const std::string& chiave);
  void CancellaErrore();
  void PulsantiPannello(bool uno, bool piu);
  void PulsantiPannelloFdd(bool uno, bool piu);
  void RiempiElenco(QListWidget* lista, QLabel* presenti, const std::vector<std::string>& nomi, bool dischetto);
  void Stato(int s) { statoOperazione_ = s; }
  int EseguiEAttendi(const std::string& comando);
  void Lampeggio(bool avvia);
  // Panel operations' helpers.
  void CreaOperazioni();
  bool ChiediNomePannello(int operazione, bool dischetto, const std::string& riferimento);
  bool NomeLibero(const std::string& cartella, const std::string& nome);
  void MostraEsito(const EsitoMultiplo& e, const char* chiaveErrore);
  std::string CartellaArchivioCorrente() const;
  void DuplicaORinomina(bool dischetto, bool rinomina);
  void FineOperazioneArchivi();
  void AvviaSulPannello(const std::string& programma, bool percorsoHost, const char* chiaveErrore);

  std::string lineaComando_;
  std::string cartellaProgramma_;
  std::string cartellaTelaio_;
  Configurazione cfg_;
  int modoLavoro_ = 0;
  int statoOperazione_ = 100;
  int scopoElencoArchivi_ = 1;
  bool primaAttivazione_ = false;
  bool formCaricato_ = false;
  bool faseLampeggio_ = false;
  std::string nomeDaRiselezionare_;
  std::string percorsoPannello_;
  std::unique_ptr<manager::Anteprima> anteprima_;
  EsitoNome esitoNome_;
  std::vector<int> plcIndici_;  // the TabellaPlc entry of each item of Plc
  std::string nomePlcDischetto_, descrizionePlcDischetto_;

  // Controls.
  QWidget* client_ = nullptr;
  QFrame* magazzino_ = nullptr;
  QFrame* fraDisco_ = nullptr;
  QFrame* preview_ = nullptr;
  QFrame* disco_ = nullptr;
  QFrame* lavoraArchivio_ = nullptr;
  ui::Esperto* esperto_ = nullptr;
  ui::TimerControllo* timer2_ = nullptr;
  plat::PictureBox* picture1_ = nullptr;
  QListWidget* elencoPannelli_ = nullptr;
  QListWidget* elencoPannelliFdd_ = nullptr;
  QListWidget* archivio_ = nullptr;
  QListWidget* plc_ = nullptr;
  ui::CampoTesto* listaParziale_ = nullptr;
  ui::CampoTesto* listaParzialeFdd_ = nullptr;
  QAction* lavoraMagazzino_ = nullptr;
  QAction* lavoraDischetto_ = nullptr;
  QAction* informazioni_ = nullptr;

  template <class T>
  T* C(const char* nome) const;
  QLabel* L(const char* nome) const;
  QPushButton* B(const char* nome) const;
};

}  // namespace manager
