/*
 * Builds the sample dialog, where the grams of the running panel are typed in. Mostra empties the
 * field and gives it focus. OK, whether by button or by Return, reads the grams with
 * GrammiDigitati and asks again if there is no value. Otherwise it asks the main window to make
 * the running panel the sample, shows CampioneRifiutato's reason if that is refused, and closes.
 * Every close refreshes the weight window and enables it again.
 */
#include "dialogo_peso_campione.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "calcolopeso.h"
#include "finestra_principale.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/testo.h"
#include "simulator/peso.h"
#include "ui/geometria.h"

namespace simulator {

DialogoPesoCampione::DialogoPesoCampione(QWidget* parent, FinestraPrincipale* principale, CalcoloPeso* peso)
    : QWidget(parent, Qt::Window), principale_(principale), peso_(peso) {
  setObjectName("Dialog");
  const QString istruzione = "Impostare il  nuovo peso in GRAMMI Escluso il bordo";
  setWindowTitle(istruzione);
  // The instruction also stands inside the dialog, where a title bar can't cut it short.
  auto* testo = new QLabel(istruzione, this);
  testo->setObjectName("Label1");
  // Takes the wider of 4800 units and the text's pixel width plus 4, so the label never cuts the
  // instruction.
  const int larghezza = std::max(ui::Px(4800), testo->fontMetrics().horizontalAdvance(istruzione) + 4);
  testo->setGeometry(ui::Px(240), ui::Px(120), larghezza, ui::Px(300));
  grammi_ = new QLineEdit(this);
  grammi_->setObjectName("Text1");
  grammi_->setGeometry(ui::Px(240), ui::Px(720), ui::Px(1500), ui::Px(360));
  // A weight of more than three characters is emptied as it is typed.
  connect(grammi_, &QLineEdit::textChanged, this, [this](const QString& t) {
    // The clear() fires textChanged again with an empty text, which is within the limit, so the
    // handler runs only once more.
    if (t.size() > static_cast<qsizetype>(simulator::kCifrePeso)) grammi_->clear();
  });
  connect(grammi_, &QLineEdit::returnPressed, this, [this] { OKButton_Click(); });
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setGeometry(ui::Px(2100), ui::Px(600), ui::Px(1200), ui::Px(375));
  auto* annulla = new QPushButton("Annulla", this);
  annulla->setObjectName("CancelButton");
  annulla->setGeometry(ui::Px(2100), ui::Px(1080), ui::Px(1200), ui::Px(375));
  connect(ok, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(annulla, &QPushButton::clicked, this, [this] { close(); });
  // The width follows the instruction label, with a 240 margin on the right, and is never under
  // 3500.
  setFixedSize(std::max(ui::Px(3500), testo->x() + larghezza + ui::Px(240)), ui::Px(1680));
}

void DialogoPesoCampione::Mostra() {
  grammi_->clear();
  show();
  raise();
  activateWindow();
  grammi_->setFocus();
}

void DialogoPesoCampione::OKButton_Click() {
  // The typed text is turned into 8-bit Cp1252 bytes before the core parses it.
  const std::optional<std::int16_t> g = simulator::GrammiDigitati(plat::Cp1252(grammi_->text()));
  if (!g) {
    // A missing, zero or negative weight changes nothing.
    plat::Messaggio(this, kTitoloMessaggi, plat::QTesto(simulator::kInserirePeso));
    grammi_->setFocus();
    return;
  }
  // Once a value was given the dialog closes whether or not the sample was taken; the refused case
  // first shows the reason.
  if (!principale_->NuovoCampione(*g))
    plat::Messaggio(this, kTitoloMessaggi, plat::QTesto(simulator::CampioneRifiutato(principale_->Risultato())));
  close();
}

// Runs for OK, Annulla and the title bar alike, so the weight window always comes back enabled and
// shows the new figures.
void DialogoPesoCampione::closeEvent(QCloseEvent* e) {
  peso_->setEnabled(true);
  peso_->Aggiorno_peso();
  e->accept();
}

}  // namespace simulator
