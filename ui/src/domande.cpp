/*
 * Yes/No and Yes/No/Cancel questions, answered by a hook when one is installed and otherwise by a
 * modal message box with Italian button labels.
 */
#include "ui/domande.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

HookDomande& Domande() {
  static HookDomande h;
  return h;
}

namespace {

Risposta Chiedi(QWidget* parent, const QString& titolo, const QString& testo, bool annulla) {
  if (Domande().domanda) return Domande().domanda(titolo, testo, annulla);
  QMessageBox box(QMessageBox::Question, titolo, testo,
                  annulla ? (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                          : (QMessageBox::Yes | QMessageBox::No),
                  parent);
  // No is the default, so pressing Enter without choosing never answers Yes.
  box.setDefaultButton(QMessageBox::No);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
  if (annulla) box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
  switch (box.exec()) {
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    // Any other result, such as closing the box, counts as Cancel when that button exists and as
    // No otherwise.
    default: return annulla ? Risposta::Annulla : Risposta::No;
  }
}

}  // namespace

Risposta DomandaSiNoAnnulla(QWidget* parent, const QString& titolo, const QString& testo) {
  return Chiedi(parent, titolo, testo, true);
}

Risposta DomandaSiNo(QWidget* parent, const QString& titolo, const QString& testo) {
  return Chiedi(parent, titolo, testo, false);
}

}  // namespace ui
