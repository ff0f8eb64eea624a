#pragma once
// The colour window "Settaggio colori" (object name "Form1"): background and guide colours,
// start sides, first-course parity and frame mode.  Each change is the core's; the main
// window is told so it marks the settings as changed and draws again.
#include <QWidget>
#include <array>
#include <functional>

#include "simulator/impostazioni.h"

namespace ui {
class EtichettaClic;
}

namespace simulator {

class FinestraColori : public QWidget {
  Q_OBJECT
 public:
  // `cambiato(lati)`: a setting changed; lati when the start sides or the parity did (the
  // guide log is to be written again).
  FinestraColori(QWidget* parent, simulator::ImpostazioniSimulatore& imp, std::function<void(bool lati)> cambiato);

  // Fills the swatches and captions from the settings and shows the window.
  void Mostra();
  void Label1_Click(int indice);
  void Label11_Click(int indice);
  void Label13_Click();

 private:
  void Aggiorna();
  simulator::ImpostazioniSimulatore& imp_;
  std::function<void(bool)> cambiato_;
  std::array<ui::EtichettaClic*, 9> label1_{};
  std::array<ui::EtichettaClic*, 9> label11_{};
  ui::EtichettaClic* label13_ = nullptr;
};

}  // namespace simulator
