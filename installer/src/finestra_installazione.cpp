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

  stato_ = new QLabel(this);
  stato_->setObjectName("Label1");
  ui::Posiziona(stato_, 360, 120, 7575, 735);
  dettaglio_ = new QLabel(this);
  dettaglio_->setObjectName("Label2");
  ui::Posiziona(dettaglio_, 360, 855, 7575, 495);
  unitaC_ = new QLabel(this);
  unitaC_->setObjectName("Label3");
  ui::Posiziona(unitaC_, 360, 1350, 7575, 495);
  for (QLabel* l : {stato_, dettaglio_, unitaC_}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plat::TestoInEtichetta(unitaC_, plat::QTesto(installer::TestoUnitaC()));
  avvia_ = new QPushButton("Avvia installazione", this);
  avvia_->setObjectName("Command1");
  ui::Posiziona(avvia_, 120, 1920, 3615, 615);
  uscita_ = new QPushButton("Uscita", this);
  uscita_->setObjectName("Command2");
  ui::Posiziona(uscita_, 3960, 1920, 3975, 615);
  connect(avvia_, &QPushButton::clicked, this, &FinestraInstallazione::Avvia_Click);
  connect(uscita_, &QPushButton::clicked, this, &FinestraInstallazione::Uscita_Click);

  installer::Interazione interazione;
  interazione.stato = [this](const std::string& t) { plat::TestoInEtichetta(stato_, plat::QTesto(t)); };
  interazione.dettaglio = [this](const std::string& t) { plat::TestoInEtichetta(dettaglio_, plat::QTesto(t)); };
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

void FinestraInstallazione::Avvia_Click() {
  avvia_->setEnabled(false);
  installatore_->Avvia();
  if (installatore_->Interrotta()) close();
}

void FinestraInstallazione::Uscita_Click() { close(); }

// After a finished run the log's viewer starts; the window stays until the viewer is seen
// to show the log (or the user is told where it lies).
void FinestraInstallazione::closeEvent(QCloseEvent* e) {
  if (attesaVisore_) {
    e->ignore();
    return;
  }
  attesaVisore_ = true;
  uscita_->setEnabled(false);
  installatore_->MostraLog();
  attesaVisore_ = false;
  e->accept();
}

}  // namespace installer
