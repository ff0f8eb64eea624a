/*
 * Builds the chronology window, which shows one course of the guide log at a time. Each guide row
 * has a swatch for side 1 and one for side 2, beside a number label. Captions name the columns, a
 * label holds the course number, and a marker stands on the knitting guide's row. Avanti and
 * indietro only call the callbacks they were given; Mostra paints one VoceCronologia, colouring a
 * guide's swatch on each side its flag sets and giving the other the system background.
 */
#include "finestra_cronologia.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/testo.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"

namespace simulator {

FinestraCronologia::FinestraCronologia(QWidget* parent, std::function<void()> avanti, std::function<void()> indietro)
    : QWidget(parent, Qt::Window) {
  setObjectName("Form5");
  setWindowTitle("Cronologia");
  // Index k from 0 to 7 is side 1 of guide k + 1, and 8 to 15 is side 2; for example k = 10 is
  // guide 3 in the right column at y 1080.
  for (int k = 0; k < 16; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(QString("Label1_%1").arg(k));
    // Guide g's two swatches on its row: side 1 left, side 2 right.
    const int g = k % 8 + 1;
    l->setGeometry(ui::Px(k < 8 ? 600 : 1500), ui::Px(360 * g), ui::Px(700), ui::Px(300));
    // Every swatch starts in the system background until Mostra colours it.
    ui::SfondoDiSistema(l);
    lati_[static_cast<std::size_t>(k)] = l;
    // The number label is made once per guide, on the side 1 pass.
    if (k < 8) {
      auto* n = new QLabel(QString::number(g), this);
      n->setObjectName(QString("LabelGuida_%1").arg(g));
      n->setGeometry(ui::Px(200), ui::Px(360 * g), ui::Px(300), ui::Px(300));
    }
  }
  // The top row names the columns, side 1 on the left, and the course shown.
  const struct {
    const char* nome;
    const char* testo;
    int left, width;
  } didascalie[] = {{"LabelLato_1", "Sinistra", 600, 900}, {"LabelLato_2", "Destra", 1500, 800},
                    {"LabelRango", "Rango", 2300, 700}};
  for (const auto& d : didascalie) {
    auto* l = new QLabel(d.testo, this);
    l->setObjectName(d.nome);
    l->setGeometry(ui::Px(d.left), ui::Px(30), ui::Px(d.width), ui::Px(300));
  }
  rango_ = new QLabel(this);
  rango_->setObjectName("Label2");
  rango_->setGeometry(ui::Px(3000), ui::Px(30), ui::Px(800), ui::Px(300));
  segno_ = new QLabel("<---->", this);
  segno_->setObjectName("Label3");
  // The marker starts on guide 1's row, beside the Rango caption's column.
  segno_->setGeometry(ui::Px(2300), ui::Px(360), ui::Px(800), ui::Px(300));
  auto* avantiPulsante = new QPushButton("Avanti", this);
  avantiPulsante->setObjectName("Command1");
  avantiPulsante->setGeometry(ui::Px(200), ui::Px(360 * 9 + 120), ui::Px(1300), ui::Px(400));
  auto* indietroPulsante = new QPushButton("indietro", this);
  indietroPulsante->setObjectName("Command2");
  indietroPulsante->setGeometry(ui::Px(1700), ui::Px(360 * 9 + 120), ui::Px(1300), ui::Px(400));
  // Each callback is copied into its lambda, so it lives as long as the connection.
  connect(avantiPulsante, &QPushButton::clicked, this, [avanti] { avanti(); });
  connect(indietroPulsante, &QPushButton::clicked, this, [indietro] { indietro(); });
  setFixedSize(ui::Px(3900), ui::Px(360 * 9 + 700));
}

void FinestraCronologia::Mostra(const simulator::VoceCronologia& v, const std::array<std::int32_t, 8>& colori) {
  // A guide's swatch in its colour on the side it works from, the window's own elsewhere.
  auto colora = [](QLabel* l, bool lato, std::int32_t colore) {
    if (lato) ui::Sfondo(l, colore, ui::ModoSfondo::FoglioDiStile); else ui::SfondoDiSistema(l);
  };
  for (std::size_t k = 0; k < 8; ++k) {
    // Both swatches of guide k + 1 take colori[k]; each side's own flag decides whether it shows
    // it.
    colora(lati_[k], v.lato1[k], colori[k]);
    colora(lati_[k + 8], v.lato2[k], colori[k]);
  }
  rango_->setText(plat::QTesto(v.rango));
  // A guide outside 1..8 leaves the marker on its last row, though its text is still replaced.
  if (v.guida >= 1 && v.guida <= 8) segno_->move(segno_->x(), ui::Px(360 * v.guida));
  segno_->setText(plat::QTesto(v.segno));
}

}  // namespace simulator
