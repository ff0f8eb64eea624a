#pragma once
// The weight window CalcoloPeso ("Calcolo Peso") and the sample dialog Dialog: the running
// panel's weight against the sample, in total and per guide, and the running panel made
// the new sample.  While the weight window is open the main window takes no input; while
// the dialog is open the weight window takes none.
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace simulator {

class Form4;
class Dialog;

class CalcoloPeso : public QWidget {
  Q_OBJECT
 public:
  explicit CalcoloPeso(Form4* principale);
  // Shows the window filled and takes the input from the main window.
  void Mostra();
  // Recomputes the multiplier and fills the labels.
  void Aggiorno_peso();
  void Command1_Click();
  Dialog* DialogFinestra() const { return dialog_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Form4* principale_;
  Dialog* dialog_ = nullptr;
  QLabel* totale_ = nullptr;                 // Label7
  std::array<QLabel*, 8> guide_{};          // the weight of guides 1..8
  std::array<QLabel*, 8> colori_{};         // their swatches, Label22_0..7
  QLabel* campione_ = nullptr;              // Label6
  QLabel* nome_ = nullptr;                  // Label5
  QLabel* moltiplicatore_ = nullptr;        // Label9
  QLabel* nota_ = nullptr;                  // Label23: the weights stop at the log's end
};

class Dialog : public QWidget {
  Q_OBJECT
 public:
  Dialog(QWidget* parent, Form4* principale, CalcoloPeso* peso);
  void Mostra();
  void OKButton_Click();
  QLineEdit* Text1() const { return text1_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Form4* principale_;
  CalcoloPeso* peso_;
  QLineEdit* text1_ = nullptr;
};

}  // namespace simulator
