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

  // Handlers: the pointer on the drawing (zoom, pan, readout), the buttons beside it, the
  // menus.
  void Disegno_MouseUp(const plat::EventoPuntatore& e);
  void Disegno_MouseDown(const plat::EventoPuntatore& e);
  void Disegno_MouseMove(const plat::EventoPuntatore& e);
  void DatiTelo_Click();       // "Dati  del telo": the dimension window
  void Unita_Click();          // needles and courses, or centimetres
  void VistaIniziale_Click();  // "Grandezza e posizione iniziale"
  void Alta_Click();
  void bassa_Click();
  void ImpostaRisoluzione();
  void colori_Click();
  void ControlloRigati_Click();  // stripe check
  void CalcoloPeso_Click();      // weight window
  void Anteprima_Click();        // print preview on and off
  void Stampa_Click();           // print
  // Shows course 1 - riga of the guide log in the chronology window.
  void DatiRighe(int riga);
  // The chronology window's "Avanti" and "indietro".
  void Avanti_Click();
  void Indietro_Click();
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
  plat::PictureBox* Disegno() const { return disegno_; }
  simulator::FinestraDimensioni* DimensioniFinestra() const { return dimensioni_; }
  simulator::FinestraColori* ColoriFinestra() const { return colori_; }
  simulator::FinestraCronologia* CronologiaFinestra() const { return cronologia_; }
  simulator::CalcoloPeso* CalcoloPesoFinestra() const { return finestraPeso_; }
  int RigaCronologia() const { return rigaCronologia_; }
  bool Anteprima() const { return vista_.Anteprima; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Form_Unload();
  void Titolo();
  // Places the controls for a window and drawing height in twips, the print summary
  // shown or not.
  void Disponi(int altezzaFinestra, int altezzaDisegno, bool riepilogo);
  // A layout chosen from the menu (high or low), stored and laid out.
  void CambiaRisoluzione(simulator::RisoluzioneSchermo risoluzione);
  // The preview state ended: its button shown, the stored resolution back (the caller lays
  // out and redraws).
  void LasciaAnteprima();
  // The walk's limits, told once a run and only with the window shown.
  void AvvisiMaglia();
  void RiepilogoStampa();
  void PercorsoAnteprima();
  // Prints the page of the preview on the chosen printer.
  void Stampa(const plat::SceltaStampante& scelta, const QString& titolo);
  QPointF InPixel(double x, double y) const;
  // The column of buttons right of the drawing, top to bottom.
  std::array<QPushButton*, 7> Pulsanti() const;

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

  plat::PictureBox* disegno_ = nullptr;
  QPlainTextEdit* riepilogo_ = nullptr;  // the print summary, in the preview
  QPushButton* datiTelo_ = nullptr;
  QPushButton* unita_ = nullptr;
  QPushButton* vistaIniziale_ = nullptr;
  QPushButton* controlloRigati_ = nullptr;
  QPushButton* calcoloPeso_ = nullptr;
  QPushButton* anteprima_ = nullptr;
  QPushButton* stampa_ = nullptr;
  EtichettaContornata* letturaAghi_ = nullptr;  // the pointer readout
  EtichettaContornata* letturaRanghi_ = nullptr;
  QLabel* percorsoAnteprima_ = nullptr;  // the panel path over the preview
  QFrame* mirinoOrizzontale_ = nullptr;  // the cross-hair
  QFrame* mirinoVerticale_ = nullptr;
  std::array<QLabel*, 16> legenda_{};  // the guides' colours and names in the preview
  QAction* menuColori_ = nullptr;
  QAction* alta_ = nullptr;
  QAction* bassa_ = nullptr;
  FinestraDimensioni* dimensioni_ = nullptr;
  FinestraColori* colori_ = nullptr;
  FinestraCronologia* cronologia_ = nullptr;
  CalcoloPeso* finestraPeso_ = nullptr;
  int rigaCronologia_ = 0;
};

}  // namespace simulator
