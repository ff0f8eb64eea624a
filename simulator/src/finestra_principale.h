#pragma once
// The simulator's main window (object name "Form4"): the drawing of the piece, the pointer
// readout with its cross-hair, the buttons and the menus.  The window reads its controls,
// calls the core and shows the result; the walk, the settings and the panel reading are
// the core's.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "simulator/impostazioni.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace plat {
class PictureBox;
struct EventoPuntatore;
struct SceltaStampante;
}  // namespace plat

namespace simulator {

class EtichettaContornata;
class FinestraColori;
class FinestraDimensioni;
class FinestraCronologia;
class CalcoloPeso;

inline constexpr const char* kTitolo = "Simulatore v.2.09";
inline constexpr const char* kTitoloMessaggi = "simulatore kn3";

class FinestraPrincipale : public QMainWindow {
  Q_OBJECT
 public:
  // `lineaComando`: the text after the program name; `cartellaProgramma`: the folder that
  // holds the program (where "simulatore.sav" lives), as a virtual path.
  FinestraPrincipale(std::string lineaComando, std::string cartellaProgramma);
  ~FinestraPrincipale() override;

  // Start-up.  0 when the window is ready to show; otherwise the exit code of a fatal
  // start (its message already shown).
  int Form_Load();

  // Walks the code and draws it again.
  void maglia();

  // Handlers.
  void Picture1_MouseUp(const plat::EventoPuntatore& e);
  void Picture1_MouseDown(const plat::EventoPuntatore& e);
  void Picture1_MouseMove(const plat::EventoPuntatore& e);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Alta_Click();
  void bassa_Click();
  void ImpostaRisoluzione();
  void colori_Click();
  void Command4_Click();   // stripe check
  void Command5_Click();   // weight window
  void Command6_Click();   // print preview on and off
  void Command7_Click();   // print
  // Shows course 1 - riga of the guide log in the chronology window.
  void DatiRighe(int riga);
  void Form5_Command1_Click();  // "Avanti"
  void Form5_Command2_Click();  // "indietro"
  // The weight window's calls: input to the main window on or off; the running panel
  // made the sample (false when its walk can't give one: nothing changed).
  void AbilitaPrincipale(bool on);
  bool NuovoCampione(std::int16_t grammi);

  // State for tests and the benchmark.
  const std::string& PercorsoPannello() const { return percorso_; }
  const simulator::ImpostazioniSimulatore& Impostazioni() const { return imp_; }
  const simulator::DatiTestata& Testata() const { return testata_; }
  const simulator::Vista& Vista() const { return vista_; }
  const simulator::RisultatoMaglia& Risultato() const { return maglia_->Risultato(); }
  const simulator::Maglia& Maglia() const { return *maglia_; }
  bool ImpostazioniModificate() const { return modificate_; }
  std::int16_t IngrandimentoIniziale() const { return ingrandimentoIniziale_; }
  plat::PictureBox* Picture1() const { return picture1_; }
  simulator::FinestraDimensioni* Form2Finestra() const { return form2_; }
  simulator::FinestraColori* Form1Finestra() const { return form1_; }
  simulator::FinestraCronologia* Form5Finestra() const { return form5_; }
  simulator::CalcoloPeso* CalcoloPesoFinestra() const { return calcoloPeso_; }
  int RigaCronologia() const { return rigaCronologia_; }
  bool Anteprima() const { return vista_.Anteprima; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Form_Unload();
  void Titolo();
  // Places the controls for a window and picture height in twips.
  void Disponi(int altezzaForm, int altezzaPicture, bool text1);
  // A layout chosen from the menu (high or low), stored and laid out.
  void CambiaRisoluzione(simulator::RisoluzioneSchermo risoluzione);
  // The preview state ended: Command6 shown, the stored resolution back (the caller lays
  // out and redraws).
  void LasciaAnteprima();
  // The walk's limits, told once a run and only with the window shown.
  void AvvisiMaglia();
  void RiepilogoStampa();
  void PercorsoAnteprima();
  // Prints the page of the preview on the chosen printer.
  void Stampa(const plat::SceltaStampante& scelta, const QString& titolo);
  QPointF InPixel(double x, double y) const;

  std::string linea_, cartella_, percorso_;
  simulator::ImpostazioniSimulatore imp_;
  simulator::ImpostazioniSimulatore iniziali_;  // as read at start (the stored resolution in it)
  std::int16_t ingrandimentoIniziale_ = 10;
  std::string risoluzioneSalvata_{simulator::CodiceRisoluzione(simulator::RisoluzioneSchermo::Alta)};
  bool modificate_ = false;
  simulator::PannelloLetto pannello_;
  simulator::DatiTestata testata_;
  std::unique_ptr<simulator::Maglia> maglia_;
  simulator::Vista vista_;
  bool avvisoRanghi_ = false, avvisoScala_ = false;

  plat::PictureBox* picture1_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  std::array<QPushButton*, 8> command_{};  // by button number, cell 0 unused
  EtichettaContornata* label1_ = nullptr;  // the pointer readout
  EtichettaContornata* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QFrame* line1_ = nullptr;
  QFrame* line2_ = nullptr;
  std::array<QLabel*, 16> label7_{};
  QAction* colori_ = nullptr;
  QAction* alta_ = nullptr;
  QAction* bassa_ = nullptr;
  FinestraDimensioni* form2_ = nullptr;
  FinestraColori* form1_ = nullptr;
  FinestraCronologia* form5_ = nullptr;
  CalcoloPeso* calcoloPeso_ = nullptr;
  int rigaCronologia_ = 0;
};

}  // namespace simulator
