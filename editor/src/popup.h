#pragma once
// The save result window "Risultato salvataggio": the listing, the lamp, the status text
// and the choice "Visualizza solo gli errori", which "Chiudi" stores as TrameoSalva.
#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/salva.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class Lampada;
}

namespace editor {

class frmPopUpCompilazione : public QDialog {
  Q_OBJECT
 public:
  frmPopUpCompilazione(const engine::FinestraRisultato& dati, int16_t modoRapporto, std::string cartellaTelaio,
                       QWidget* parent = nullptr);
  // ModoRapportoCompilazione after the window: the value at load unless "Chiudi" changed it.
  int16_t ModoRapporto() const { return modo_; }

  void cmdChiudi_Click();

 private:
  int16_t modo_;
  std::string cartellaTelaio_;
  QPlainTextEdit* txtCompilazione_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  ui::Lampada* led_ = nullptr;
  QCheckBox* chkTips_ = nullptr;
  QPushButton* cmdChiudi_ = nullptr;
};

}  // namespace editor
