#pragma once
// The installer's window (object name "Form1"): two status lines, the host folder that
// drive C: is, "Avvia installazione" and "Uscita".
// The installation itself is installer::Installatore; the window shows its texts and
// asks its questions.
#include <QWidget>
#include <memory>
#include <string>

#include "installer/installazione.h"

class QLabel;
class QPushButton;

namespace installer {

class FinestraInstallazione : public QWidget {
  Q_OBJECT
 public:
  // `cartellaOrigine`: the package folder (virtual path); `adesso`: the moment that names
  // the log.
  FinestraInstallazione(std::string cartellaOrigine, installer::Adesso adesso, QWidget* parent = nullptr);
  ~FinestraInstallazione() override;

  void Command1_Click();
  void Command2_Click();

  const installer::Installatore& Installazione() const { return *installatore_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::unique_ptr<installer::Installatore> installatore_;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  bool attesaVisore_ = false;  // the log's viewer is being watched as the window closes
};

}  // namespace installer
