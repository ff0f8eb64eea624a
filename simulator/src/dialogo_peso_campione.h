#pragma once
// The sample dialog "Impostare il  nuovo peso in GRAMMI Escluso il bordo" (object name
// "Dialog"), opened by the weight window: the grams of the running panel, which then
// becomes the sample the weights are reckoned against.
#include <QWidget>

class QLineEdit;

namespace simulator {

class FinestraPrincipale;
class CalcoloPeso;

class DialogoPesoCampione : public QWidget {
  Q_OBJECT
 public:
  DialogoPesoCampione(QWidget* parent, FinestraPrincipale* principale, CalcoloPeso* peso);
  void Mostra();
  void OKButton_Click();
  QLineEdit* Grammi() const { return grammi_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  FinestraPrincipale* principale_;
  CalcoloPeso* peso_;
  QLineEdit* grammi_ = nullptr;  // the grams typed
};

}  // namespace simulator
