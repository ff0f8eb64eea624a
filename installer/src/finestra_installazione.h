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

  void Avvia_Click();   // "Avvia installazione": the installation, once
  void Uscita_Click();  // "Uscita"

  const installer::Installatore& Installazione() const { return *installatore_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::unique_ptr<installer::Installatore> installatore_;
  QLabel* stato_ = nullptr;      // the two status lines
  QLabel* dettaglio_ = nullptr;
  QLabel* unitaC_ = nullptr;     // the host folder that drive C: is
  QPushButton* avvia_ = nullptr;
  QPushButton* uscita_ = nullptr;
  bool attesaVisore_ = false;  // the log's viewer is being watched as the window closes
};

}  // namespace installer
