/*
 * Builds the modal name dialog for a panel or an archive and reports the outcome through the
 * caller's EsitoNome reference. The constructor picks captions and object names from
 * Impostazione's tipo and operazione, lays out the controls, and wires the text box's hooks: Enter
 * clicks Ok, rejected characters beep and are dropped, and each key release or text change
 * re-evaluates Ok. Ok_Click checks the whole name again before it writes the trimmed name and the
 * confirmation into the result. Annulla, Esc or any other close leaves NomeConfermato false. A
 * mouse-move filter on the three controls sends their help keys to the caller's esperto123
 * callback.
 */
#include "frm_nuovo.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "manager/archivi.h"
#include "platform/qt/dialogs.h"
#include "platform/text.h"
#include "platform/qt/testo.h"
#include "ui/campo.h"
#include "ui/geometria.h"

namespace manager {

namespace {

// Passes the pointer's movement over a control to the main window's help.
class Aiuto : public QObject {
 public:
  Aiuto(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
  // Returning false lets every event, the mouse move included, go on to the control, so the filter
  // only observes it.
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::MouseMove && f_) f_();
    return false;
  }

 private:
  // May be empty, so it is checked before each call.
  std::function<void()> f_;
};

}  // namespace

frmNuovo::frmNuovo(QWidget* parent, Impostazione imp, EsitoNome& esito)
    : QDialog(parent), imp_(std::move(imp)), esito_(esito) {
  // Each showing starts unconfirmed, so a dialog closed another way is a cancel.
  esito_.NomeConfermato = false;
  // Every caption and object name below follows this flag. An archive dialog with any operazione
  // other than Rinomina, Duplica included, gets the "Creazione archivio" title.
  const bool pannello = imp_.tipo == Tipo::Pannello;
  setObjectName(pannello ? "frmNuovo" : "frmNuovoArchivio");
  setWindowTitle(pannello ? "Richiesta nome pannello" : "Richiesta nome archivio");
  setFixedSize(ui::Px(4800), ui::Px(2280));

  QString titolo;
  // Shown in bold in lblNome. It is cleared for a new panel on the floppy, which has no archive to
  // name.
  QString riferimento = plat::QTesto(imp_.nomeRiferimento);
  // Stays empty except on Rinomina, where the old name pre-fills the box.
  QString iniziale;
  if (pannello) {
    switch (imp_.operazione) {
      case Operazione::Rinomina: titolo = "Modifica nome del pannello:"; iniziale = plat::QTesto(imp_.vecchioNome); break;
      case Operazione::Duplica: titolo = "Duplicazione del pannello:"; break;
      case Operazione::Nuovo:
        if (imp_.dischetto) {
          titolo = "Creazione pannello nel DISCHETTO";
          riferimento.clear();
        } else {
          titolo = "Creazione pannello nell'archivio:";
        }
    }
  } else if (imp_.operazione == Operazione::Rinomina) {
    titolo = "Modifica nome dell'archivio:";
    iniziale = plat::QTesto(imp_.vecchioNome);
  } else {
    titolo = "Creazione archivio per il telaio:";
  }

  auto* lblTitolo = new QLabel(titolo, this);
  lblTitolo->setObjectName(pannello ? "lblvecchio" : "Label2");
  ui::Posiziona(lblTitolo, 120, 120, 4560, 255);
  auto* lblNome = new QLabel(riferimento, this);
  lblNome->setObjectName("lblNome");
  ui::Posiziona(lblNome, 120, 420, 4560, 255);
  QFont f = lblNome->font();
  f.setBold(true);
  lblNome->setFont(f);
  auto* label1 = new QLabel(pannello ? "Inserire il nome del pannello:" : "Inserire il nome dell'archivio:", this);
  label1->setObjectName("Label1");
  ui::Posiziona(label1, 120, 840, 4560, 255);

  testo_ = new ui::CampoTesto(this, pannello ? "NomePannello" : "NomeArchivio");
  ui::Posiziona(testo_, 120, 1140, 4560, 315);
  // A value of 0 or less keeps the text box's default limit. With LunghezzaNomePannello=8, at most
  // 8 characters can be typed.
  if (imp_.lunghezzaMassima > 0) testo_->setMaxLength(imp_.lunghezzaMassima);
  // onChange is not wired yet, so this text is not checked and Ok stays disabled until the user
  // edits it.
  testo_->setText(iniziale);

  ok_ = new QPushButton("Ok", this);
  ok_->setObjectName(pannello ? "ConfermaPannello" : "ConfermaArchivio");
  ui::Posiziona(ok_, 1080, 1680, 1215, 375);
  ok_->setEnabled(false);
  // Ok is the default button without autoDefault, while Annulla is autoDefault. Enter therefore
  // means Ok unless Annulla has the focus.
  ok_->setAutoDefault(false);
  ok_->setDefault(true);  // Enter outside the text box is Ok (Esc is the dialog's cancel)
  annulla_ = new QPushButton("Annulla", this);
  annulla_->setObjectName(pannello ? "AnnullaOperazionePannello" : "AnnullaOperazioneArchivio");
  ui::Posiziona(annulla_, 2520, 1680, 1215, 375);
  annulla_->setAutoDefault(true);  // Enter on a focused Annulla cancels
  setTabOrder(testo_, ok_);
  setTabOrder(ok_, annulla_);

  // Enter in the text box is Ok; with Ok disabled it does nothing.
  testo_->onKeyDown = [this](QKeyEvent* e) {
    // Any other key returns false and reaches the text box; Enter is consumed here.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    ok_->click();
    return true;
  };
  testo_->onKeyPress = [](int& k) {
    if (CarattereNonValido(k)) {
      plat::Beep();
      // Setting k to 0 drops the character before it reaches the text.
      k = 0;
    }
  };
  testo_->onKeyUp = [this](QKeyEvent*) { AggiornaOk(); };
  testo_->onChange = [this] { AggiornaOk(); };
  connect(ok_, &QPushButton::clicked, this, [this] { Ok_Click(); });
  connect(annulla_, &QPushButton::clicked, this, [this] { Annulla_Click(); });

  // The three keys line up by index with controlli below; reordering either array gives a control
  // another control's help.
  const char* chiavi[3] = {pannello ? "Digitazione_Nome_Pannello" : "Digitazione_Nome_Archivio",
                           pannello ? "Conferma_Digitazione_Pannello" : "Conferma_Digitazione_Archivio",
                           pannello ? "Annulla_Digitazione_Pannello" : "Annulla_Digitazione_Archivio"};
  QWidget* controlli[3] = {testo_, ok_, annulla_};
  for (int i = 0; i < 3; ++i) {
    // Copied into a std::string so the lambda owns its key after the loop moves on.
    const std::string chiave = chiavi[i];
    controlli[i]->setMouseTracking(true);
    // The filter is parented to its control and goes away with it. Mouse tracking makes moves
    // arrive without a button held.
    controlli[i]->installEventFilter(new Aiuto(controlli[i], [this, chiave] {
      if (imp_.esperto123) imp_.esperto123(chiave);
    }));
  }
}

void frmNuovo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The caret at the end of the text, nothing selected (also after the focus the
  // window's activation gives).
  auto aFine = [this] {
    testo_->setFocus();
    testo_->deselect();
    testo_->setCursorPosition(static_cast<int>(testo_->text().size()));
  };
  aFine();
  // The second run comes after the events already queued, such as the activation's focus. The
  // timer is tied to this dialog, so it is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, this, aFine);
}

void frmNuovo::AggiornaOk() {
  const std::string t = plat::Cp1252(testo_->text());
  bool abilitato = !plat::Trim(t).empty();
  // For a rename of "ALFA", typing "alfa" keeps Ok disabled, as does "   " (blank once trimmed),
  // while "ALFA2" enables it.
  if (abilitato && imp_.operazione == Operazione::Rinomina) abilitato = plat::UpperCase(t) != plat::UpperCase(imp_.vecchioNome);
  ok_->setEnabled(abilitato);
}

std::string frmNuovo::ChiaveErrore() const {
  return imp_.tipo == Tipo::Pannello ? "Errore_Nome_Pannello" : "Errore_Nome_Archivio";
}

void frmNuovo::Ok_Click() {
  const std::string t = plat::Cp1252(testo_->text());
  // The untrimmed text is checked. On failure the dialog stays open and the error key goes to the
  // caller's errore callback, if one is set.
  if (!NomeAccettabile(t, imp_.lunghezzaMassima)) {
    if (imp_.errore) imp_.errore(ChiaveErrore());
    return;
  }
  esito_.NomeDigitato = plat::Trim(t);
  esito_.NomeConfermato = true;
  accept();
}

void frmNuovo::Annulla_Click() {
  // Cleared again before reject, so a confirmation set earlier cannot survive a cancel.
  esito_.NomeConfermato = false;
  reject();
}

}  // namespace manager
