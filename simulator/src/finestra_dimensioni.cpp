/*
 * Builds the dimension window: 25 monospace labels stacked in kEtichette order, then a button that
 * opens a child notes window. Riempi fills the labels by position from the summary lines, taking
 * the second text of each pair and hiding any label past the last line. ImpostaNote only passes
 * the notes on to the notes window.
 */
#include "finestra_dimensioni.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "finestra_annotazioni.h"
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

FinestraDimensioni::FinestraDimensioni(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  setWindowTitle("Dimensioni  maglia");
  auto* l = new QVBoxLayout(this);
  // Keeps the name list and the label array the same length; otherwise the build fails.
  static_assert(std::size(kEtichette) == std::tuple_size_v<decltype(etichette_)>);
  for (std::size_t i = 0; i < etichette_.size(); ++i) {
    const char* nome = kEtichette[i];
    // Each label shows its object name until Riempi sets its text.
    auto* e = new QLabel(QString::fromLatin1(nome), this);
    etichette_[i] = e;
    e->setObjectName(nome);
    QFont f = e->font();
    f.setFamily("Courier New");
    f.setStyleHint(QFont::Monospace);
    e->setFont(f);
    l->addWidget(e);
  }
  auto* annotazioni = new QPushButton("Annotazioni", this);
  annotazioni->setObjectName("Command1");
  l->addWidget(annotazioni);
  connect(annotazioni, &QPushButton::clicked, this, [this] { Annotazioni_Click(); });
  // The notes window is a child of this one, made once and hidden; the button shows it again each
  // time.
  annotazioni_ = new FinestraAnnotazioni(this);
  annotazioni_->hide();
}

void FinestraDimensioni::ImpostaNote(const std::string& note) { annotazioni_->ImpostaNote(note); }

void FinestraDimensioni::Annotazioni_Click() {
  annotazioni_->show();
  annotazioni_->raise();
  annotazioni_->activateWindow();
}

void FinestraDimensioni::Riempi(const std::vector<std::pair<std::string, std::string>>& testi) {
  for (std::size_t i = 0; i < etichette_.size(); ++i) {
    const bool riga = i < testi.size();
    // The first text of each pair isn't used here; with 24 lines the last label is hidden, and
    // lines past 25 are ignored.
    etichette_[i]->setText(riga ? plat::QTesto(testi[i].second) : QString());
    etichette_[i]->setVisible(riga);
  }
}

}  // namespace simulator
