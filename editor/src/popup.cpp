/*
 * Builds the modal save-result window from an engine::FinestraRisultato. The constructor places a
 * read-only listing box, a lamp, a status label, a check box and a close button at fixed twip
 * positions, then fills them from the result. The check box starts ticked only when the report
 * mode passed in is 0. cmdChiudi_Click hands the tick, the current mode and the machine folder to
 * engine::ChiudiFinestraRisultato and keeps the mode it returns for ModoRapporto. Closing without
 * cmdChiudi_Click leaves the mode as it was passed in.
 */
#include "popup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/dialogs.h"
#include "platform/qt/testo.h"
#include "ui/geometria.h"
#include "ui/lampada.h"

namespace editor {

using ui::Posiziona;

frmPopUpCompilazione::frmPopUpCompilazione(const engine::FinestraRisultato& dati, int16_t modoRapporto,
                                           std::string cartellaTelaio, QWidget* parent)
    : QDialog(parent), modo_(modoRapporto), cartellaTelaio_(std::move(cartellaTelaio)) {
  setObjectName("frmPopUpCompilazione");
  setWindowTitle("Risultato salvataggio");
  setModal(true);
  setFixedSize(ui::Px(9000), ui::Px(6300));

  txtCompilazione_ = new QPlainTextEdit(this);
  txtCompilazione_->setObjectName("txtCompilazione");
  txtCompilazione_->setReadOnly(true);
  txtCompilazione_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setPixelSize(12);
  txtCompilazione_->setFont(f);
  Posiziona(txtCompilazione_, 120, 120, 8760, 4800);

  led_ = new ui::Lampada(this, "LedCompilazione");
  Posiziona(led_, 120, 5100, 375, 375);
  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  Posiziona(lblStatus_, 600, 5160, 7200, 285);
  chkTips_ = new QCheckBox("Visualizza solo gli errori", this);
  chkTips_->setObjectName("chkTips");
  Posiziona(chkTips_, 120, 5700, 4200, 285);
  cmdChiudi_ = new QPushButton("Chiudi", this);
  cmdChiudi_->setObjectName("cmdChiudi");
  Posiziona(cmdChiudi_, 7560, 5640, 1320, 420);
  cmdChiudi_->setDefault(true);
  connect(cmdChiudi_, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });

  // What the save gave.
  chkTips_->setChecked(modo_ == 0);
  QString listato = plat::QTesto(dati.Listato);
  // The listing arrives with CRLF line ends, and each one becomes a single newline before it is
  // shown.
  listato.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  txtCompilazione_->setPlainText(listato);
  // Moving the cursor to the end scrolls the box so that the last lines of the listing are
  // visible.
  if (dati.MostraFine) txtCompilazione_->moveCursor(QTextCursor::End);
  led_->SetColore(dati.ColoreLed);
  lblStatus_->setText(plat::QTesto(dati.Stato));
  if (dati.Beep) plat::Beep();
}

void frmPopUpCompilazione::cmdChiudi_Click() {
  // The returned mode replaces modo_ before accept, so a caller that reads ModoRapporto after the
  // window closes sees the new value.
  modo_ = engine::ChiudiFinestraRisultato(chkTips_->isChecked(), modo_, cartellaTelaio_);
  accept();
}

}  // namespace editor
