#pragma once
// Message boxes, questions and beeps of a window test recorded through the replaceable
// dialog hooks (platform/qt/dialogs.h), so no test blocks on a modal window.
#include <QString>
#include <string>
#include <vector>

#include "platform/qt/dialogs.h"

namespace telaio::testing {

// Where a test keeps what the dialogs were asked to show.  A list left null is not
// recorded (its dialog keeps the hook it had: none).
struct RegistroDialoghi {
  std::vector<std::string>* critici = nullptr;       // texts of critical messages
  std::vector<std::string>* messaggi = nullptr;      // texts of plain messages
  std::vector<std::string>* informazioni = nullptr;  // texts of information messages
  std::vector<QString>* domande = nullptr;           // texts of the questions
  plat::Domanda* ultimaDomanda = nullptr;            // the last question, whole
  const plat::Risposta* risposta = nullptr;          // the answer every question gets
  int* beeps = nullptr;
};

// Hooks that record into `r`; the test sets the ones it needs more (colour, printer).
inline plat::DialogHooks RegistraDialoghi(const RegistroDialoghi& r) {
  plat::DialogHooks h;
  const auto registra = [](std::vector<std::string>* lista) {
    return [lista](const QString&, const QString& testo) { lista->push_back(testo.toStdString()); };
  };
  if (r.critici) h.critico = registra(r.critici);
  if (r.messaggi) h.messaggio = registra(r.messaggi);
  if (r.informazioni) h.informazione = registra(r.informazioni);
  h.domanda = [r](const plat::Domanda& d) {
    if (r.domande) r.domande->push_back(d.testo);
    if (r.ultimaDomanda) *r.ultimaDomanda = d;
    return r.risposta ? *r.risposta : plat::Risposta::No;
  };
  if (r.beeps) h.beep = [b = r.beeps] { ++*b; };
  return h;
}

}  // namespace telaio::testing
