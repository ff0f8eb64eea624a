#pragma once
// The questions of the editor's exit: Yes/No/Cancel and Yes/No with the question icon and
// No as the default button.  Both go through a hook that tests set, so no test blocks on
// a modal window; with the hook empty the real message box is shown.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class Risposta { Si, No, Annulla };

struct HookDomande {
  // annulla: whether the Cancel button is offered.
  std::function<Risposta(const QString& titolo, const QString& testo, bool annulla)> domanda;
};
HookDomande& Domande();

Risposta DomandaSiNoAnnulla(QWidget* parent, const QString& titolo, const QString& testo);
Risposta DomandaSiNo(QWidget* parent, const QString& titolo, const QString& testo);

}  // namespace ui
