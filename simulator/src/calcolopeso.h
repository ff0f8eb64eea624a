#pragma once
// The weight window CalcoloPeso ("Calcolo Peso"): the running panel's weight against the
// sample, in total and per guide; its button opens the sample dialog (dialogo_peso_campione.h), where the
// running panel is made the new sample.  While the weight window is open the main window
// takes no input; while the dialog is open the weight window takes none.
#include <QWidget>
#include <array>

class QLabel;

namespace simulator {

class FinestraPrincipale;
class DialogoPesoCampione;

class CalcoloPeso : public QWidget {
  Q_OBJECT
 public:
  explicit CalcoloPeso(FinestraPrincipale* principale);
  // Shows the window filled and takes the input from the main window.
  void Mostra();
  // Recomputes the multiplier and fills the labels.
  void Aggiorno_peso();
  // "Impostazione nuovo pannello campione": the sample dialog.
  void NuovoCampione_Click();
  DialogoPesoCampione* Campione() const { return dialogoCampione_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  FinestraPrincipale* principale_;
  DialogoPesoCampione* dialogoCampione_ = nullptr;
  QLabel* totale_ = nullptr;                 // Label7
  std::array<QLabel*, 8> guide_{};          // the weight of guides 1..8
  std::array<QLabel*, 8> colori_{};         // their swatches, Label22_0..7
  QLabel* campione_ = nullptr;              // Label6
  QLabel* nome_ = nullptr;                  // Label5
  QLabel* moltiplicatore_ = nullptr;        // Label9
  QLabel* nota_ = nullptr;                  // Label23: the weights stop at the log's end
};

}  // namespace simulator
