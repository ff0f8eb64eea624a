/*
 * Builds the colour window and applies each click to the settings it shares with the main window.
 * It has nine clickable swatches (the background, then guides 1..8), nine side cells (the guides'
 * start sides, then the parity) and one frame-mode cell. Each click changes imp_ through a core
 * function, redraws every swatch and caption with Aggiorna, then calls cambiato_, passing true
 * only for a side or the parity. Mostra also redraws before it shows the window.
 */
#include "finestra_colori.h"

#include <QLabel>

#include "platform/qt/dialogs.h"
#include "platform/qt/testo.h"
#include "simulator/guide.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"

namespace simulator {

FinestraColori::FinestraColori(QWidget* parent, simulator::ImpostazioniSimulatore& imp, std::function<void(bool)> cambiato)
    : QWidget(parent, Qt::Window), imp_(imp), cambiato_(std::move(cambiato)) {
  setObjectName("Form1");
  setWindowTitle("Settaggio colori");
  const int riga = 420;  // twips a row
  auto* fondo = new QLabel("Colore di fondo", this);
  fondo->setObjectName("LabelFondo");
  fondo->setGeometry(ui::Px(120), ui::Px(120), ui::Px(3000), ui::Px(300));
  // Row i sits at 120 + i * 420: the background at 120, guide 8 at 3480.
  for (int i = 0; i <= 8; ++i) {
    const int top = 120 + i * riga;
    // Row 0 has no guide caption, since LabelFondo names it.
    if (i > 0) {
      auto* nome = new QLabel(QString("Guidafilo %1    Posizione iniziale").arg(i), this);
      nome->setObjectName(QString("LabelGuida_%1").arg(i));
      nome->setGeometry(ui::Px(120), ui::Px(top), ui::Px(3000), ui::Px(300));
    }
    auto* s = new ui::EtichettaClic(this);
    s->setObjectName(QString("Label1_%1").arg(i));
    s->setGeometry(ui::Px(3200), ui::Px(top), ui::Px(700), ui::Px(300));
    s->setCursor(Qt::PointingHandCursor);
    // i is captured by value, so each swatch reports its own index.
    s->clic = [this, i] { Colore_Click(i); };
    colori_[static_cast<std::size_t>(i)] = s;
  }
  for (int i = 0; i <= 8; ++i) {
    auto* l = new ui::EtichettaClic(this);
    l->setObjectName(QString("Label11_%1").arg(i));
    // Cells 0..7 beside the guides' swatches, the parity under them.
    const int top = i < 8 ? 120 + (i + 1) * riga : 120 + 9 * riga + 120;
    l->setGeometry(ui::Px(4100), ui::Px(top), ui::Px(1000), ui::Px(300));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("border: 1px solid gray;");
    l->setCursor(Qt::PointingHandCursor);
    l->clic = [this, i] { Lato_Click(i); };
    lati_[static_cast<std::size_t>(i)] = l;
  }
  auto* inizio = new QLabel("Inizio conteggio", this);
  inizio->setObjectName("LabelInizio");
  inizio->setGeometry(ui::Px(120), ui::Px(120 + 9 * riga + 120), ui::Px(3000), ui::Px(300));
  giroAVuoto_ = new ui::EtichettaClic(this);
  giroAVuoto_->setObjectName("Label13");
  // The frame-mode cell sits at 4560, two rows below the parity, and the window is 5100 high.
  giroAVuoto_->setGeometry(ui::Px(120), ui::Px(120 + 10 * riga + 240), ui::Px(5000), ui::Px(300));
  giroAVuoto_->setStyleSheet("border: 1px solid gray;");
  giroAVuoto_->setCursor(Qt::PointingHandCursor);
  giroAVuoto_->clic = [this] { GiroAVuoto_Click(); };
  setFixedSize(ui::Px(5300), ui::Px(120 + 11 * riga + 360));
}

// Every caption is read back from imp_, so the window shows what the core stored, not what was
// clicked.
void FinestraColori::Aggiorna() {
  ui::Sfondo(colori_[0], static_cast<std::int32_t>(imp_.ColoreSfondo), ui::ModoSfondo::FoglioDiStile);
  for (int k = 1; k <= 8; ++k)
    ui::Sfondo(colori_[static_cast<std::size_t>(k)], imp_.ColoreGuida(k), ui::ModoSfondo::FoglioDiStile);
  for (int i = 0; i <= 8; ++i) lati_[static_cast<std::size_t>(i)]->setText(plat::QTesto(simulator::DidascaliaLato(imp_, i)));
  giroAVuoto_->setText(plat::QTesto(simulator::DidascaliaGiro(imp_)));
}

void FinestraColori::Mostra() {
  Aggiorna();
  show();
  raise();
  activateWindow();
}

void FinestraColori::Colore_Click(int indice) {
  const std::int32_t attuale = indice == 0 ? static_cast<std::int32_t>(imp_.ColoreSfondo) : imp_.ColoreGuida(indice);
  const std::optional<std::int32_t> c = plat::DialogoColore(attuale, this);
  if (!c) return;  // cancelled: every colour stays
  simulator::ImpostaColore(imp_, indice, *c);
  Aggiorna();
  // A colour or the frame mode leaves the guide log as it is, so false.
  cambiato_(false);
}

void FinestraColori::Lato_Click(int indice) {
  simulator::ProssimoLato(imp_, indice);
  Aggiorna();
  // True: a start side or the parity changes which side each guide starts on, so the log is
  // written again.
  cambiato_(true);
}

void FinestraColori::GiroAVuoto_Click() {
  simulator::CambiaGiroAVuoto(imp_);
  Aggiorna();
  cambiato_(false);
}

}  // namespace simulator
