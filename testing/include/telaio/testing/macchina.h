#pragma once
// The machine function list "VELMISA.KEY" of the tests.
#include <string>

#include "telaio/testing/sorgente.h"

namespace telaio::testing {

// Line k is the row type k.  Lines 2, 4-6, 9-11, 22-29 and 39 knit courses; 29 (RIPETO)
// closes cycle blocks; 30-33 are the comb group.
inline std::string ElencoMacchina() {
  return Testo({
      "DEFINIZIONE",    "SCOLLO",        "RIENTRO",     "CALATO",      "LISCIO ; plain",  // 0-4
      "RIGATO",         "AUMENTAZIONE",  "SEGNACENTRO", "PUNZ_D",      "STOP",            // 5-9
      "GIROLENTE",      "PRODUCO",       "NONPRODUCO",  "USCITA",      "PREDISPOSIZIONE", // 10-14
      "SCOLLO",         "COSTINA",       "DENSITA",     "FRONTURA",    "PARTE",           // 15-19
      "TAGLIA",         "TIPO",          "TRECCIA_DES", "TRECCIA_SIN", "TRECCIA_5DES",    // 20-24
      "TRECCIA_5SIN",   "PUNTO_M",       "TIRAGGIO",    "AUMENTA",     "RIPETO",          // 25-29
      "PETTINI_DENTRO", "PETTINI_FUORI", "PET_DESTRO",  "PET_SINISTRO", "PUNZ_S",         // 30-34
      "CALATO_3",       "CIMOSA",        "M_PUNZ",      "CAR_OFF",     "TUK",             // 35-39
  });
}

}  // namespace telaio::testing
