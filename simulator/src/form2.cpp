#include "form2.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/text.h"

namespace simapp {

namespace {
// The labels in the order the window shows them.
const char* const kEtichette[] = {"Label17", "Label1",  "Label2",  "Label3",  "Label4",  "Label5",
                                  "Label11", "Label6",  "Label7",  "Label8",  "Label9",  "Label14",
                                  "Label15", "Label12", "Label13", "Label10", "Label19", "Label18",
                                  "Label20", "Label16", "Label22", "Label21", "Label25", "Label23"};
}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  setWindowTitle("Dimensioni  maglia");
  auto* l = new QVBoxLayout(this);
  for (const char* nome : kEtichette) {
    auto* e = new QLabel(QString::fromLatin1(nome), this);
    e->setObjectName(nome);
    QFont f = e->font();
    f.setFamily("Courier New");
    f.setStyleHint(QFont::Monospace);
    e->setFont(f);
    l->addWidget(e);
  }
}

QLabel* Form2::Etichetta(const QString& nome) const { return findChild<QLabel*>(nome); }

void Form2::Riempi(const std::vector<std::pair<std::string, std::string>>& testi) {
  for (const auto& [nome, testo] : testi) {
    if (QLabel* e = Etichetta(QString::fromStdString(nome))) e->setText(QString::fromStdString(plat::Cp1252ToUtf8(testo)));
  }
}

}  // namespace simapp
