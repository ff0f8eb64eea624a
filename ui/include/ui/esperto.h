#pragma once
// The help balloons shared by the editor and the manager: the large pane "Esperto", the
// small pane "Esperto_2", the lamp "LedEsperto", the three mode buttons and the delay
// timer.  Every control passes a fixed help key when the pointer moves over it; after
// Tempo_Esperto the pane shows that key's text from the program's help file.  Errors of
// the user's actions (keys "Errore_...") show at once, for Tempo_Errore, with a beep when
// their entry is red.  What differs between the two programs is a parameter
// (ConfigEsperto): the help file, the timer's name, the layout of each mode, the context
// key of the panes and whether mode 3 looks the key up again.
//
// The manager, for instance:
//   ui::ConfigEsperto cfg;
//   cfg.fileAiuti = std::string(model::kAiutiManager);      // "Ordimo.123"
//   cfg.nomeTimer = "Timer1";
//   cfg.ricercaInModo3 = false;                             // modes 1 and 2 only
//   cfg.layoutModo = [this](ui::ModoEsperto m) { /* frames and lists of mode m */ };
//   cfg.chiaveContesto = [this] { return std::to_string(StatoOperazione); };
//   esperto = new ui::Esperto(this, cfg);
//   esperto->AssegnaChiave(Copia, "Avvia_Copia_Pannelli");
//   esperto->AssegnaChiave(Archivio, [this] { return ChiaveArchivio(); });
//   esperto->AssegnaOff(Magazzino);
//   esperto->CaricaAiuti();  esperto->EspertoN_Click(ModalitaEsperto);
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/modo_esperto.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ui {

class Lampada;
class TimerControllo;

inline constexpr long kGrigioChiaro = 0xE0E0E0;  // light grey
inline constexpr long kRosso = 255;              // red: an error entry

// One loaded help entry.
struct Aiuto {
  std::string chiave;  // help key, exact case
  std::string titolo;  // short text (small pane), 8-bit text
  std::string testo;   // long text (large pane), CR LF lines
  long colore = 0;     // packed RGB, 0 = no colour
};

struct ConfigEsperto {
  std::string fileAiuti;            // virtual path, "C:\brisola\supporto\Trameo.123"
  QString nomeTimer = "Timer2";     // the editor's Timer2, the manager's Timer1
  bool ricercaInModo3 = true;       // the editor looks the key up after every mode button
  // Resizes the program's own controls for the mode (grid, frames, lists).
  std::function<void(ModoEsperto modo)> layoutModo;
  // Runs after a mode button set its mode, before the key is looked up (the editor
  // refreshes its row grid).
  std::function<void(ModoEsperto modo)> dopoPulsanteModo;
  // The key that tells what the user can do next (the small pane's hover, a click on
  // the large pane).
  std::function<std::string()> chiaveContesto;
};

class Esperto : public QObject {
  Q_OBJECT
 public:
  // Creates the panes, the lamp, the buttons and the timer as children of window, at
  // their places.
  Esperto(QWidget* window, ConfigEsperto cfg);
  ~Esperto() override;

  // Controls.
  QPlainTextEdit* PannelloGrande() const { return pannelloGrande_; }  // "Esperto"
  QLineEdit* PannelloPiccolo() const { return pannelloPiccolo_; }     // "Esperto_2"
  Lampada* Led() const { return led_; }                     // "LedEsperto"
  QPushButton* Pulsante(int n) const { return pulsanti_[n - 1]; }  // "Esperto1".."Esperto3"
  TimerControllo* Timer() const { return timer_; }

  // The help procedures.
  void Esperto123(const std::string& chiave);
  void Esperto123Immediato(const std::string& chiave);
  void Esperto123Errore(const std::string& chiave);
  void Esperto123Off(const std::string& chiave = {});
  void Esperto123CancellaErrore();
  void RicercaEsperto(int beepIfError);
  void EspertoModo(ModoEsperto modo);
  // A click on the mode buttons "Esperto1" .. "Esperto3": the mode, the program's
  // refresh, the key looked up again, the window repainted.
  void EspertoN_Click(ModoEsperto modo);

  // Help texts: LeggiAiuti answers true when the help file is missing; CaricaAiuti also
  // shows the key "0" and falls back to mode 2 without a help file.
  bool LeggiAiuti();
  void CaricaAiuti();

  // Pointer movement over w passes the fixed key (or cancels the pending key).
  void AssegnaChiave(QWidget* w, const std::string& chiave);
  void AssegnaChiave(QWidget* w, std::function<std::string()> chiave);
  void AssegnaOff(QWidget* w);
  // Pointer movement over w passes nothing: the pending key stays (plain captions).
  void AssegnaNiente(QWidget* w);

  // State.
  ModoEsperto Modo() const { return modo_; }
  const std::string& ChiaveEsperto() const { return chiaveEsperto_; }
  const std::string& ChiaveInAttesa() const { return chiaveInAttesa_; }
  int TempoEsperto() const { return tempoEsperto_; }
  int TempoErrore() const { return tempoErrore_; }
  int NumeroAiuti() const { return static_cast<int>(aiuti_.size()); }
  bool ErroreInMostra() const;
  void SetChiaveEsperto(const std::string& k) { chiaveEsperto_ = k; }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  // The timer ran out: a hover delay (the pending key shown) or an error's time.
  void TempoScaduto();
  void MostraTesto(QPlainTextEdit* pane, const std::string& text);

  ConfigEsperto cfg_;
  QPointer<QWidget> window_;
  QPlainTextEdit* pannelloGrande_ = nullptr;
  QLineEdit* pannelloPiccolo_ = nullptr;
  Lampada* led_ = nullptr;
  QPushButton* pulsanti_[3] = {};
  TimerControllo* timer_ = nullptr;

  std::vector<Aiuto> aiuti_;
  std::map<const QObject*, std::function<std::string()>> chiavi_;  // empty function: Off
  std::map<const QObject*, bool> niente_;
  std::string chiaveEsperto_;
  std::string chiaveInAttesa_;
  long colore_ = 0;
  ModoEsperto modo_ = ModoEsperto::Grande;
  int tempoEsperto_ = 500;
  int tempoErrore_ = 10000;
};

}  // namespace ui
