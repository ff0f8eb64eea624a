#include "finestra_installazione.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/dialogs.h"
#include "platform/qt/testo.h"
#include "ui/geometria.h"

namespace installer {

FinestraInstallazione::FinestraInstallazione(std::string cartellaOrigine, installer::Adesso adesso, QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle("Installatore per ORDIMO  -  telaio  -  vers.1.4");
  // The status lines hold a path of the host's folders: the first one has three lines, the
  // second two, and below them the folder that drive C: is; the buttons come under those.
  setFixedSize(ui::Px(8175), ui::Px(2655));

  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  ui::Posiziona(label1_, 360, 120, 7575, 735);
  label2_ = new QLabel(this);
  label2_->setObjectName("Label2");
  ui::Posiziona(label2_, 360, 855, 7575, 495);
  label3_ = new QLabel(this);
  label3_->setObjectName("Label3");
  ui::Posiziona(label3_, 360, 1350, 7575, 495);
  for (QLabel* l : {label1_, label2_, label3_}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plat::TestoInEtichetta(label3_, plat::QTesto(installer::TestoUnitaC()));
  command1_ = new QPushButton("Avvia installazione", this);
  command1_->setObjectName("Command1");
  ui::Posiziona(command1_, 120, 1920, 3615, 615);
  command2_ = new QPushButton("Uscita", this);
  command2_->setObjectName("Command2");
  ui::Posiziona(command2_, 3960, 1920, 3975, 615);
  connect(command1_, &QPushButton::clicked, this, &FinestraInstallazione::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &FinestraInstallazione::Command2_Click);

  installer::Interazione interazione;
  interazione.label1 = [this](const std::string& t) { plat::TestoInEtichetta(label1_, plat::QTesto(t)); };
  interazione.label2 = [this](const std::string& t) { plat::TestoInEtichetta(label2_, plat::QTesto(t)); };
  interazione.domanda = [this](const installer::Avviso& a) {
    const plat::Icona icona =
        a.icona == installer::Icona::Domanda ? plat::Icona::Domanda : plat::Icona::Nessuna;
    return plat::DomandaSiNo(this, icona, plat::QTesto(a.titolo), plat::QTesto(a.testo));
  };
  interazione.messaggio = [this](const installer::Avviso& a) {
    if (a.icona == installer::Icona::Errore) {
      plat::MessaggioCritico(this, plat::QTesto(a.titolo), plat::QTesto(a.testo));
    } else {
      plat::Messaggio(this, plat::QTesto(a.titolo), plat::QTesto(a.testo));
    }
  };
  interazione.pausa = [] {
    QEventLoop attesa;
    QTimer::singleShot(50, &attesa, &QEventLoop::quit);
    attesa.exec();
  };
  installatore_ = std::make_unique<installer::Installatore>(std::move(cartellaOrigine), adesso,
                                                                std::move(interazione));
}

FinestraInstallazione::~FinestraInstallazione() = default;

void FinestraInstallazione::Command1_Click() {
  command1_->setEnabled(false);
  installatore_->Avvia();
  if (installatore_->Interrotta()) close();
}

void FinestraInstallazione::Command2_Click() { close(); }

// After a finished run the log's viewer starts; the window stays until the viewer is seen
// to show the log (or the user is told where it lies).
void FinestraInstallazione::closeEvent(QCloseEvent* e) {
  if (attesaVisore_) {
    e->ignore();
    return;
  }
  attesaVisore_ = true;
  command2_->setEnabled(false);
  installatore_->MostraLog();
  attesaVisore_ = false;
  e->accept();
}

}  // namespace installer
