#pragma once
// The dimension window Form2 ("Dimensioni  maglia"): the header values and the measures of
// the piece, filled by the main window from the core's summary.
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

class QLabel;

namespace simapp {

class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);
  // Sets each named label's caption (8-bit texts).
  void Riempi(const std::vector<std::pair<std::string, std::string>>& testi);
  QLabel* Etichetta(const QString& nome) const;
};

}  // namespace simapp
