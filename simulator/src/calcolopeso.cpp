/*
 * Builds the weight window and keeps it in step with the main window and the sample dialog. The
 * total and each of guides 1..8 get a caption and a value label, and each guide also gets a colour
 * swatch; four more labels sit below them, then the new-sample button. Aggiorno_peso fills every
 * label from CalcolaPeso, using the main window's settings and its latest walk. Mostra fills the
 * window, shows it and disables the main window, and closeEvent turns the main window back on. The
 * button opens the sample dialog only when CampioneRifiutato gives no reason, and disables this
 * window while the dialog is open.
 */
#include "calcolopeso.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <utility>

#include "dialogo_peso_campione.h"
#include "finestra_principale.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/testo.h"
#include "simulator/maglia.h"
#include "simulator/peso.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"

namespace simulator {

namespace {
// Caption and value label of the total and of guides 1..8.
struct Riga {
  // Object name of the caption label; nome is the caption's text and valore the object name of the
  // value label.
  const char* didascalia;
  const char* nome;
  const char* valore;
};
// Entry 0 is the total and goes to totale_; entry i from 1 to 8 goes to guide_[i - 1] and
// colori_[i - 1], so the table must hold exactly nine rows.
constexpr Riga kRighe[] = {
    {"Label1", "Peso totale      = Grammi", "Label7"},   {"Label2", "Peso colore 1 = Grammi", "Label8"},
    {"Label3", "Peso colore 2 = Grammi", "Label10"},     {"Label4", "Peso colore 3 = Grammi", "Label11"},
    {"Label12", "Peso colore 4 = Grammi", "Label13"},    {"Label14", "Peso colore 5 = Grammi", "Label15"},
    {"Label16", "Peso colore 6 = Grammi", "Label17"},    {"Label18", "Peso colore 7 = Grammi", "Label19"},
    {"Label20", "Peso colore 8 = Grammi", "Label21"},
};
}  // namespace

CalcoloPeso::CalcoloPeso(FinestraPrincipale* principale) : QWidget(principale, Qt::Window), principale_(principale) {
  setObjectName("CalcoloPeso");
  setWindowTitle("Calcolo Peso");
  // top is the y of the next row, in the units ui::Px converts; it keeps growing through the fixed
  // labels and the button, and at the end it sizes the window.
  int top = 120;
  for (std::size_t i = 0; i < std::size(kRighe); ++i) {
    auto* d = new QLabel(kRighe[i].nome, this);
    d->setObjectName(kRighe[i].didascalia);
    d->setGeometry(ui::Px(800), ui::Px(top), ui::Px(2600), ui::Px(300));
    auto* v = new QLabel(this);
    v->setObjectName(kRighe[i].valore);
    v->setGeometry(ui::Px(3500), ui::Px(top), ui::Px(1600), ui::Px(300));
    if (i == 0) {
      totale_ = v;
    } else {
      guide_[i - 1] = v;
      auto* s = new QLabel(this);
      s->setObjectName(QString("Label22_%1").arg(i - 1));
      s->setGeometry(ui::Px(200), ui::Px(top), ui::Px(450), ui::Px(300));
      colori_[i - 1] = s;
    }
    // The total's row takes 480 and each guide row 360: guide 1 sits at 600, guide 8 at 3120, and
    // the loop leaves top at 3480.
    top += i == 0 ? 480 : 360;
  }
  // The sample, name, multiplier and note labels in turn, one row each under the guides; only the
  // note gets text here, the rest wait for Aggiorno_peso.
  for (auto [etichetta, nome] :
       {std::pair{&campione_, "Label6"}, {&nome_, "Label5"}, {&moltiplicatore_, "Label9"}, {&nota_, "Label23"}}) {
    auto* l = new QLabel(this);
    l->setObjectName(nome);
    int altezza = ui::Px(300);
    if (etichetta == &nota_) {
      // The note of a walk stopped at the log's end is longer than a line: it wraps, and
      // takes the lines it needs.
      l->setWordWrap(true);
      l->setText(plat::QTesto(simulator::NotaOltreRanghi()));
      // The height is measured with the note's text set, at the 5000 width the label is given, and
      // is never less than one line.
      altezza = std::max(altezza, l->heightForWidth(ui::Px(5000)));
    }
    l->setGeometry(ui::Px(200), ui::Px(top), ui::Px(5000), altezza);
    *etichetta = l;
    // Only the note's height beyond one line is turned back into top's units and added, so a
    // one-line note moves top by 360 like the others.
    top += 360 + ui::Twip(altezza - ui::Px(300));
  }
  auto* nuovoCampione = new QPushButton("Impostazione nuovo pannello campione", this);
  nuovoCampione->setObjectName("Command1");
  nuovoCampione->setToolTip("Sostiusce il pannello di riferimento del peso con il pannello in esecuzione corrente");
  nuovoCampione->setGeometry(ui::Px(200), ui::Px(top + 60), ui::Px(5000), ui::Px(450));
  connect(nuovoCampione, &QPushButton::clicked, this, [this] { NuovoCampione_Click(); });
  setFixedSize(ui::Px(5400), ui::Px(top + 700));
  // The dialog belongs to the main window, so that taking the input from this window
  // leaves the dialog's own.
  dialogoCampione_ = new DialogoPesoCampione(principale, principale, this);
  dialogoCampione_->hide();
}

// Fills the labels before showing, so the window never shows stale figures; the main window stays
// disabled until closeEvent.
void CalcoloPeso::Mostra() {
  Aggiorno_peso();
  show();
  raise();
  activateWindow();
  principale_->AbilitaPrincipale(false);
}

void CalcoloPeso::Aggiorno_peso() {
  const simulator::ImpostazioniSimulatore& imp = principale_->Impostazioni();
  const simulator::TestiPeso p = simulator::CalcolaPeso(imp, principale_->Risultato());
  totale_->setText(plat::QTesto(p.totale));
  for (std::size_t k = 0; k < 8; ++k) {
    guide_[k]->setText(plat::QTesto(p.guide[k]));
    ui::Sfondo(colori_[k], imp.ColoreGuida(static_cast<int>(k) + 1), ui::ModoSfondo::FoglioDiStile);
  }
  campione_->setText(plat::QTesto(p.campione));
  nome_->setText(plat::QTesto(p.nome));
  nome_->setToolTip(plat::QTesto(imp.PercorsoCampione));
  moltiplicatore_->setText(plat::QTesto(p.molt));
  nota_->setText(plat::QTesto(p.nota));
  // With no note the label is hidden, and its row stays empty.
  nota_->setVisible(!p.nota.empty());
}

void CalcoloPeso::NuovoCampione_Click() {
  // A walk without stitches, or cut short, gives no sample: the grams are not asked.
  const std::string rifiuto = simulator::CampioneRifiutato(principale_->Risultato());
  if (!rifiuto.empty()) {
    plat::Messaggio(this, kTitoloMessaggi, plat::QTesto(rifiuto));
    return;
  }
  // This window is disabled while the dialog is open; the dialog's closeEvent enables it again.
  dialogoCampione_->Mostra();
  setEnabled(false);
}

// Hides the sample dialog as well, then gives back the input that Mostra and the button took away.
void CalcoloPeso::closeEvent(QCloseEvent* e) {
  dialogoCampione_->hide();
  setEnabled(true);
  principale_->AbilitaPrincipale(true);
  e->accept();
}

}  // namespace simulator
