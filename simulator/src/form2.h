#pragma once
// The dimension window Form2 ("Dimensioni  maglia"): the header values and the measures of
// the piece, filled by the main window from the core's summary; its button "Annotazioni"
// shows the panel notes in the notes window Form3 ("Annotazioni allegate").
#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace simulator {

class Form3 : public QWidget {
  Q_OBJECT
 public:
  explicit Form3(QWidget* parent = nullptr);
  // The notes as they stand in the panel (8-bit text, CR LF between lines).
  void ImpostaNote(const std::string& note);
  QLabel* Label1() const { return label1_; }

 private:
  QLabel* label1_ = nullptr;
};

class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);
  // Sets the labels' captions from the core's summary, whose lines come in the order the
  // window shows its labels (8-bit texts).  A label the summary has no line for (the note
  // of a walk stopped at the log's end) is emptied and hidden.
  void Riempi(const std::vector<std::pair<std::string, std::string>>& testi);
  // The notes Form3 shows.
  void ImpostaNote(const std::string& note);
  void Command1_Click();
  Form3* Form3Finestra() const { return form3_; }

 private:
  std::array<QLabel*, 25> etichette_{};
  Form3* form3_ = nullptr;
};

}  // namespace simulator
