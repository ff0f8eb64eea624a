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
  // A swatch: the background (0) or guide `indice`'s colour.
  void Colore_Click(int indice);
  // A start side of guide `indice` + 1 (0..7), or the first-course parity (8).
  void Lato_Click(int indice);
  void GiroAVuoto_Click();

 private:
  void Aggiorna();
  simulator::ImpostazioniSimulatore& imp_;
  std::function<void(bool)> cambiato_;
  std::array<ui::EtichettaClic*, 9> colori_{};  // the background's swatch, then guides 1..8
  std::array<ui::EtichettaClic*, 9> lati_{};    // the start sides of guides 1..8, then the parity
  ui::EtichettaClic* giroAVuoto_ = nullptr;     // the frame mode
};

}  // namespace simulator
