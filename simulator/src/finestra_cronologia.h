#pragma once
// The chronology window "Cronologia" (object name "Form5"): one course of the guide log,
// each guide's swatch on the side it stands (the columns named "Sinistra" and "Destra"),
// the course number after its caption "Rango" and the marker of the knitting guide.
#include <QWidget>
#include <array>
#include <functional>

#include "simulator/guide.h"

class QLabel;
class QPushButton;

namespace simulator {

class FinestraCronologia : public QWidget {
  Q_OBJECT
 public:
  FinestraCronologia(QWidget* parent, std::function<void()> avanti, std::function<void()> indietro);
  // Shows one course; `colori`: the guides' colours.
  void Mostra(const simulator::VoceCronologia& v, const std::array<std::int32_t, 8>& colori);

 private:
  std::array<QLabel*, 16> lati_{};  // guides 1..8 on side 1, then on side 2
  QLabel* rango_ = nullptr;         // the course shown
  QLabel* segno_ = nullptr;         // the marker beside the knitting guide
};

}  // namespace simulator
