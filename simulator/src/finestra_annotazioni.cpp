#include "finestra_annotazioni.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/testo.h"

namespace simulator {

FinestraAnnotazioni::FinestraAnnotazioni(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form3");
  setWindowTitle("Annotazioni allegate");
  auto* l = new QVBoxLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  QFont f = label1_->font();
  f.setFamily("Courier New");
  f.setStyleHint(QFont::Monospace);
  label1_->setFont(f);
  label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->addWidget(label1_);
  setMinimumWidth(560);
}

void FinestraAnnotazioni::ImpostaNote(const std::string& note) {
  QString t = plat::QTesto(note);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  label1_->setText(t);
}

}  // namespace simulator
