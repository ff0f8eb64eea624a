#pragma once
// The editor's main window frmMain: header fields, command list, row grid, drawing pane,
// colour swatches, help balloons and the menus.  The window shows the panel model and the
// engine's results and calls the engine for every change; it keeps no panel logic.
#include <QMainWindow>
#include <array>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/avvio.h"
#include "editor/finestra.h"
#include "engine/motore.h"
#include "engine/salva.h"
#include "engine/simulazione.h"
#include "engine/testata.h"
#include "model/funzioni.h"
#include "model/impostazioni.h"
#include "model/pannello.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace plat {
class PictureBox;
}
namespace ui {
class CampoTesto;
class Esperto;
class TimerControllo;
}  // namespace ui

namespace editor {

class EtichettaSpin;
class GrigliaRighe;
class frmPopUpCompilazione;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  // `lineaComando`: the text after the program name; `cartellaProgramma`: the program's
  // own folder as a virtual path.
  frmMain(std::string lineaComando, std::string cartellaProgramma);
  ~frmMain() override;

  // Start-up.  Pronto when the window is ready to show; otherwise the exit code of a fatal
  // start (its critical message already shown).
  EsitoAvvio Form_Load();

  // Menu commands.
  void InserisciRiga_Click();
  void EliminaRiga_Click();
  void Salva_Click();
  void Esci_Click();
  void Informazioni_Click();

  // State for start-up, tests and the benchmark.
  model::Pannello& Pannello() { return *pannello_; }
  engine::Simulazione& Simulazione() { return *sim_; }
  const model::ImpostazioniEditor& Impostazioni() const { return imp_; }
  ui::Esperto& Esperto() { return *esperto_; }
  bool PannelloModificato() const;
  const engine::EsitoSalvataggio& UltimoSalvataggio() const { return ultimoSalvataggio_; }
  GrigliaRighe* Griglia() const { return griglia_; }
  plat::PictureBox* Panno() const { return panno_; }
  ui::TimerControllo* TimerRiga() const { return timerRiga_; }
  ui::TimerControllo* TimerCampo() const { return timerCampo_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void CreaControlli();
  // The header: its frame, its captions (they answer each field's accessible name), and
  // each field of engine::CampiTestata() made and bound to its handlers.
  void CreaTestata();
  void CreaRiquadroTestata();
  std::array<QString, engine::kNumeroCampiTestata> CreaDidascalieTestata();
  ui::CampoTesto* CreaCampoTestata(const engine::DatiCampo& d, const QString& nome);
  void CollegaCampoTestata(ui::CampoTesto* c, const engine::DatiCampo& d);
  void CreaDisegno();
  void CreaMenu();
  void AssegnaChiaviAiuto();

  // The header fields into the model, then the engine: the whole simulation with the
  // grid, the drawing and the measures; the grid alone; the drawing alone (a colour).
  void AggiornaSimulazione();
  void AggiornaGriglia();
  void DisegnaPannello();
  engine::OpzioniRielaborazione Opzioni();
  void SetPannelloModificato(bool on);
  // The help panes' context key: "0" to "3" by a selected row and a chosen function.
  std::string ChiaveContesto() const;

  // Header fields <-> model.
  void TestataDaCampi();
  void CampiDaTestata();
  void MostraColonnaSinistra(bool costina, bool scollo);
  ui::CampoTesto* Campo(engine::CampoTestata campo) const { return campi_[static_cast<std::size_t>(campo)]; }
  std::string TestoCampo(engine::CampoTestata campo) const;

  // Header field events.
  void Campo_KeyPress(engine::CampoTestata campo, int& keyAscii);
  void Campo_LostFocus(engine::CampoTestata campo);
  void CampoSuccessivo(engine::CampoTestata campo);
  void ColoraIngombro();
  bool Predisposizione_KeyDown(QKeyEvent* e);
  void Predisposizione_KeyUp(QKeyEvent* e);
  void Spin_MouseDown(EtichettaSpin* caption, int button);
  void Spin_MouseUp(EtichettaSpin* caption, int button);
  void RipetiCampo();  // the spinner's timer: a held caption steps its field again

  // Row grid events.
  void Riga_MouseDown(int index, int button, int shift, double x, double y);
  void Riga_MouseUp(int index, int button, int shift, double x, double y);
  void Riga_MouseMove(int index, int button, int shift, double x, double y);
  void Riga_DblClick(int index);
  void ArmaRiga();  // a press or a double click on the selected row: a click or a hold
  void RipetiRiga();  // the row's timer: a held press steps the row again
  void VScroll_Change(int value);
  void ListaComandi_DblClick();
  void Inserisci(int16_t linea);

  // Drawing pane events.
  void Panno_MouseMove(double x, double y);
  void Panno_DblClick();
  void Colore_Click(int index);
  void Reset_Click();
  void ValoriFinali_Click();
  void ImpostaColori();

  engine::EsitoSalvataggio SalvaPannello();

  std::string lineaComando_;
  std::string cartellaProgramma_;
  LineaComando linea_;
  model::ElencoFunzioni elenco_;
  model::ImpostazioniEditor imp_;
  std::unique_ptr<model::Pannello> pannello_;
  std::unique_ptr<engine::Simulazione> sim_;
  engine::EsitoSalvataggio ultimoSalvataggio_;

  // Controls.
  QWidget* client_ = nullptr;
  QListWidget* listaComandi_ = nullptr;
  QFrame* riquadroTestata_ = nullptr;
  std::array<ui::CampoTesto*, engine::kNumeroCampiTestata> campi_{};
  EtichettaSpin* cdx_ = nullptr;
  EtichettaSpin* csx_ = nullptr;
  EtichettaSpin* sdx_ = nullptr;
  EtichettaSpin* ssx_ = nullptr;
  EtichettaSpin* spinIngombro_ = nullptr;  // Ingombro pettini, when the setting makes it editable
  QLabel* didascaliaIngombro_ = nullptr;   // Ingombro pettini, a plain caption otherwise
  QFrame* areaDisegno_ = nullptr;  // right: the readout, the final-values box, the swatches, the logo
  GrigliaRighe* griglia_ = nullptr;
  plat::PictureBox* panno_ = nullptr;  // the drawing of the panel
  QLabel* lblRanghi_ = nullptr;
  QLabel* lblAghi_ = nullptr;
  QCheckBox* valoriFinali_ = nullptr;
  QLabel* didascaliaValoriFinali_ = nullptr;
  std::array<QLabel*, 8> colori_{};
  std::array<int32_t, 8> coloriValore_{};
  QPushButton* reset_ = nullptr;
  ui::Esperto* esperto_ = nullptr;
  ui::TimerControllo* timerRiga_ = nullptr;   // a held press on the selected row
  ui::TimerControllo* timerCampo_ = nullptr;  // a held spinner caption
  QAction* informazioni_ = nullptr;
  // The help key of each control as it is made (none: the control passes no key), given
  // to the help balloons once they exist.
  std::vector<std::pair<QWidget*, const char*>> chiaviAiuto_;

  // Window-level state.
  bool rigaArmata_ = false;
  std::optional<engine::CampoTestata> campoSpin_;
  bool uscitaConfermata_ = false;
  bool chiusuraDopoAttesa_ = false;
  bool caricato_ = false;
  Tenuta tenutaRiga_;   // a press on the selected row
  Tenuta tenutaCampo_;  // a press on a header caption
  engine::FileDelPannello file_;  // the panel's file as start-up found it and the last save left it
  std::future<void> avanzi_;  // start-up's removal of leftovers; the window waits for it when it goes
};

}  // namespace editor
