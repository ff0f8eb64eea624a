#pragma once
// The dimension window "Dimensioni  maglia" (object name "Form2"): the header values and
// the measures of the piece, filled by the main window from the core's summary; its button
// "Annotazioni" shows the panel notes in the notes window.
#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace simulator {

class FinestraAnnotazioni;

class FinestraDimensioni : public QWidget {
  Q_OBJECT
 public:
  explicit FinestraDimensioni(QWidget* parent = nullptr);
  // Sets the labels' captions from the core's summary, whose lines come in the order the
  // window shows its labels (8-bit texts).  A label the summary has no line for (the note
  // of a walk stopped at the log's end) is emptied and hidden.
  void Riempi(const std::vector<std::pair<std::string, std::string>>& testi);
  // The notes the notes window shows.
  void ImpostaNote(const std::string& note);
  void Annotazioni_Click();
  FinestraAnnotazioni* AnnotazioniFinestra() const { return annotazioni_; }

 private:
  std::array<QLabel*, 25> etichette_{};
  FinestraAnnotazioni* annotazioni_ = nullptr;
};

}  // namespace simulator
