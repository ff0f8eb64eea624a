#pragma once
// The notes window "Annotazioni allegate" (object name "Form3"): the panel's note lines as
// they stand in its source header, shown by the dimension window's button "Annotazioni".
#include <QWidget>
#include <string>

class QLabel;

namespace simulator {

class FinestraAnnotazioni : public QWidget {
  Q_OBJECT
 public:
  explicit FinestraAnnotazioni(QWidget* parent = nullptr);
  // The notes as they stand in the panel (8-bit text, CR LF between lines).
  void ImpostaNote(const std::string& note);
  QLabel* Note() const { return note_; }

 private:
  QLabel* note_ = nullptr;
};

}  // namespace simulator
