/* The public header as a C caller reads it: it compiles as C, and the names of the values
 * that cross the library's interface stand for the numbers the exports exchange. */
#include "trameo.h"

_Static_assert(sizeof(DatiSimulazione) == 8 * sizeof(int32_t), "eight 32-bit fields");

_Static_assert(kParolaDefinizione == 0 && kParolaScollo == 1 && kParolaRientro == 2 && kParolaCalato == 3 &&
                   kParolaLiscio == 4 && kParolaAumentazione == 6 && kParolaGirolente == 10 &&
                   kParolaProduco == 11 && kParolaTipo == 21 && kParolaProduco1 == 22 && kParolaProduco8 == 29 &&
                   kParolaNonProduco1 == 30 && kParolaPunzonatoS == 38 && kParolaTuk == 39 &&
                   kParolaNonProduco11 == 45,
               "keyword slots");

_Static_assert(kSimboloNessuno == 0 && kSimboloUltimaGuida == 8 && kSimboloStop == 10 && kSimboloGirolente == 11 &&
                   kSimboloCalatoDx == 20 && kSimboloCalatoSx == 21 && kSimboloScolloDx == 30 &&
                   kSimboloScolloSx == 31 && kSimboloTrecciaDes == 32 && kSimboloTreccia5Sin == 35 &&
                   kSimboloPetDestro == 40 && kSimboloPettiniFuori == 43,
               "step symbols");

_Static_assert(kCompilato == 0 && kSenzaSorgente == 3 && kErroriGravi == 5 && kErroriNonGravi == 6 && kNonScritto == 7,
               "compile results");
