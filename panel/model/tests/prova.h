#pragma once
// Test helpers: a temporary drive C: and A: for one test, files written onto it, and the
// machine function list of the tests.
#include <cstdint>
#include <string>

#include "model/funzioni.h"
#include "platform/text.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/sorgente.h"

namespace model::test {

// Drives C: and A: of one test (see telaio::testing::DriveTemporanei): C(), Scrivi and Leggi
// take paths of drive C: relative to its root, with "/".
class DriveProva : public telaio::testing::DriveTemporanei {
 public:
  DriveProva() : DriveTemporanei("modello") {}
};

// The machine function list of the tests (lines 0 to 28).
inline std::string ElencoProva() {
  return telaio::testing::Testo({
      "DEFINIZIONE ; 0",  "SCOLLO",      "RIENTRO",  "CALATO",    "liscio ; plain",  "RIGATO",
      "AUMENTAZIONE",     "SEGNACENTRO", "PUNZ",     "STOP",      "GIROLENTE",       "PRODUCO",
      "NONPRODUCO",       "TIPO",        "TAGLIA",   "PARTE",     "FRONTURA",        "DENSITA",
      "COSTINA",          "SCOLLO",      "PREDISPOSIZIONE", "USCITA", "RIPETO",      "AUMENTA ; group",
      "---",              "CAR_OFF",     "PUNTO_M",  "TUK",       "PET_DESTRO",
  });
}

// Function-list lines of ElencoProva.
enum Linea : int16_t {
  kDefinizione = 0, kScollo = 1, kRientro = 2, kCalato = 3, kLiscio = 4, kRigato = 5,
  kAumentazione = 6, kPunz = 8, kStop = 9, kRipeto = 22, kCarOff = 25, kPuntoM = 26,
};

// The command list's entry j of a loaded list: its function's name in lower case; empty
// outside the list.
inline std::string NomeComando(const model::ElencoFunzioni& e, int j) {
  if (j < 0 || j >= static_cast<int>(e.OrdineFunzioni.size())) return {};
  const int linea = e.OrdineFunzioni[static_cast<std::size_t>(j)];
  if (linea < 0 || linea >= model::kMaxLineeFunzioni) return {};
  return plat::LowerCase(e.NomeFunzione[static_cast<std::size_t>(linea)]);
}

}  // namespace model::test
