#pragma once
// The simulator's main window Form4: the drawing of the piece, the pointer readout with
// its cross-hair, the buttons and the menus.  The window reads its controls, calls the
// core and shows the result; the walk, the settings and the panel reading are the core's.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "simulatore/impostazioni.h"
#include "simulatore/maglia.h"
#include "simulatore/pannello.h"

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace plat {
class PictureBox;
struct EventoPuntatore;
}  // namespace plat

namespace simapp {

class Form2;

inline constexpr const char* kTitolo = "Simulatore v.2.09";
inline constexpr const char* kTitoloMessaggi = "simulatore kn3";

class Form4 : public QMainWindow {
  Q_OBJECT
 public:
  // `lineaComando`: the text after the program name; `cartellaProgramma`: the folder that
  // holds the program (where "simulatore.sav" lives), as a virtual path.
  Form4(std::string lineaComando, std::string cartellaProgramma);
  ~Form4() override;

  // Start-up.  0 when the window is ready to show; otherwise the exit code of a fatal
  // start (its message already shown).
  int Form_Load();

  // Walks the code and draws it again (Form4.maglia).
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

  // State for tests and the benchmark.
  const std::string& PercorsoPannello() const { return percorso_; }
  const sim::ImpostazioniSimulatore& Impostazioni() const { return imp_; }
  const sim::DatiTestata& Testata() const { return testata_; }
  const sim::Vista& Vista() const { return vista_; }
  const sim::RisultatoMaglia& Risultato() const { return maglia_->Risultato(); }
  const sim::Maglia& Maglia() const { return *maglia_; }
  bool ImpostazioniModificate() const { return modificate_; }
  const std::string& RisoluzioneSalvata() const { return risoluzioneSalvata_; }
  std::int16_t IngrandimentoIniziale() const { return ingrandimentoIniziale_; }
  plat::PictureBox* Picture1() const { return picture1_; }
  simapp::Form2* Form2Finestra() const { return form2_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Form_Unload();
  void Titolo();
  // Places the controls for a window and picture height in twips.
  void Disponi(int altezzaForm, int altezzaPicture, bool text1);
  void AvvisiMaglia();
  QPointF InPixel(double x, double y) const;

  std::string linea_, cartella_, percorso_;
  sim::ImpostazioniSimulatore imp_;
  std::int16_t ingrandimentoIniziale_ = 10;
  std::string risoluzioneSalvata_ = "1";
  bool modificate_ = false;
  sim::PannelloLetto pannello_;
  sim::DatiTestata testata_;
  std::unique_ptr<sim::Maglia> maglia_;
  sim::Vista vista_;
  bool avvisoRanghi_ = false, avvisoScala_ = false;

  plat::PictureBox* picture1_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  std::array<QPushButton*, 8> command_{};  // 1..7
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QFrame* line1_ = nullptr;
  QFrame* line2_ = nullptr;
  std::array<QLabel*, 16> label7_{};
  QAction* colori_ = nullptr;
  QAction* alta_ = nullptr;
  QAction* bassa_ = nullptr;
  Form2* form2_ = nullptr;
};

}  // namespace simapp
