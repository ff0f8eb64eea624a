/*
 * Shows the panel's notes in one monospace label that can be selected with the mouse, with the
 * line ends turned into Qt breaks.
 */
#include "finestra_annotazioni.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/testo.h"

namespace simulator {

FinestraAnnotazioni::FinestraAnnotazioni(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form3");
  setWindowTitle("Annotazioni allegate");
  auto* l = new QVBoxLayout(this);
  note_ = new QLabel(this);
  note_->setObjectName("Label1");
  QFont f = note_->font();
  f.setFamily("Courier New");
  f.setStyleHint(QFont::Monospace);
  note_->setFont(f);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->addWidget(note_);
  setMinimumWidth(560);
}

void FinestraAnnotazioni::ImpostaNote(const std::string& note) {
  QString t = plat::QTesto(note);
  // CR LF is replaced first and a lone CR after, so "a\r\nb" gives one break, not two.
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  note_->setText(t);
}

}  // namespace simulator
