/*
 * Small label helpers: a label that reports left clicks, and background colouring by palette or by
 * style sheet, the latter with a grey frame.
 */
#include "ui/etichetta.h"

#include <QMouseEvent>

#include "platform/qt/picture.h"

namespace ui {

namespace {
constexpr const char* kBordoRiquadro = "border: 1px solid gray;";
}  // namespace

void EtichettaClic::mouseReleaseEvent(QMouseEvent* e) {
  // As with a button, the click counts only if the release is still over the label.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic) clic();
  QLabel::mouseReleaseEvent(e);
}

void Sfondo(QWidget* w, std::int32_t colore, ModoSfondo modo) {
  w->setAutoFillBackground(true);
  if (modo == ModoSfondo::FoglioDiStile) {
    w->setStyleSheet(QString("background-color: %1; %2").arg(plat::ToQColor(colore).name(), kBordoRiquadro));
    return;
  }
  QPalette p = w->palette();
  p.setColor(QPalette::Window, plat::ToQColor(colore));
  w->setPalette(p);
}

void SfondoDiSistema(QWidget* w) { w->setStyleSheet(kBordoRiquadro); }

}  // namespace ui
