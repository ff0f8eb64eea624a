/*
 * Two plain windows. Form2 lists up to 25 lines of monospaced text in a fixed label order, filled
 * by Riempi, and has a button that opens Form3. Form3, a child of Form2, shows the notes passed
 * through ImpostaNote in a selectable monospaced label, so the notes can be set before that window
 * is first shown.
 */
#include "form2.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/testo.h"

namespace simulator {

namespace {
// The labels in the order the window shows them.
constexpr const char* kEtichette[] = {"Label17", "Label1",  "Label2",  "Label3",  "Label4",  "Label5",
                                  "Label11", "Label6",  "Label7",  "Label8",  "Label9",  "Label14",
                                  "Label15", "Label12", "Label13", "Label10", "Label19", "Label18",
                                  "Label20", "Label16", "Label22", "Label21", "Label25", "Label23",
                                  "Label24"};
}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  setWindowTitle("Dimensioni  maglia");
  auto* l = new QVBoxLayout(this);
  // The table and the label array must both hold 25 entries, or the build fails.
  static_assert(std::size(kEtichette) == std::tuple_size_v<decltype(etichette_)>);
  for (std::size_t i = 0; i < etichette_.size(); ++i) {
    const char* nome = kEtichette[i];
    // Each label shows its own object name until Riempi sets its text.
    auto* e = new QLabel(QString::fromLatin1(nome), this);
    etichette_[i] = e;
    e->setObjectName(nome);
    QFont f = e->font();
    f.setFamily("Courier New");
    f.setStyleHint(QFont::Monospace);
    e->setFont(f);
    l->addWidget(e);
  }
  auto* c1 = new QPushButton("Annotazioni", this);
  c1->setObjectName("Command1");
  l->addWidget(c1);
  connect(c1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  form3_ = new Form3(this);
  form3_->hide();
}

void Form2::ImpostaNote(const std::string& note) { form3_->ImpostaNote(note); }

void Form2::Command1_Click() {
  form3_->show();
  form3_->raise();
  form3_->activateWindow();
}

Form3::Form3(QWidget* parent) : QWidget(parent, Qt::Window) {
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

void Form3::ImpostaNote(const std::string& note) {
  QString t = plat::QTesto(note);
  // "\r\n" is replaced before a lone '\r', otherwise each CRLF would become two breaks: "a\r\nb"
  // gives "a\nb", not "a\n\nb".
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  label1_->setText(t);
}

void Form2::Riempi(const std::vector<std::pair<std::string, std::string>>& testi) {
  for (std::size_t i = 0; i < etichette_.size(); ++i) {
    // Only the second item of each pair is shown. Labels past the end of testi are emptied and
    // hidden, and pairs beyond 25 are ignored: with 20 pairs, labels 20 to 24 are hidden.
    const bool riga = i < testi.size();
    etichette_[i]->setText(riga ? plat::QTesto(testi[i].second) : QString());
    etichette_[i]->setVisible(riga);
  }
}

}  // namespace simulator
