/* The panel language library: the thirteen exports of the shared object "trameo.dll".
 * Texts are 8-bit NUL-terminated; outputs go into caller-owned buffers (32 bytes for a
 * parameter or group text, 8192 bytes for the compile listing); numbers by pointer. */
#ifndef TRAMEO_H
#define TRAMEO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Row of the library's function table, 0 to 73; -1 means no function. */
typedef int32_t IndiceFunzione;

/* One step of a function: P1, P2 and the left-side flag in; the four carriage changes
 * and the symbol (a SimboloPasso) out. */
typedef struct DatiSimulazione {
  int32_t P1;
  int32_t P2;
  int32_t Sinistro;
  int32_t VariazioneCarroEsternoDx;
  int32_t VariazioneCarroEsternoSx;
  int32_t VariazioneCarroInternoDx;
  int32_t VariazioneCarroInternoSx;
  int32_t Simbolo;
} DatiSimulazione;

/* The keyword slots of the compiler, named by their built-in words.  Slot k is also line k
 * of the machine function list "VELMISA.KEY" (which gives the machine's own word for the
 * slot) and the row type of every command row whose function is that line's word.
 * Slots 0 to 12 and 22 to 45 are commands, 13 to 21 header words (SCOLLO is both: the
 * command in slot 1, the header word in slot 15). */
typedef enum SlotParola {
  kParolaDefinizione = 0,      /* row type 0: the DEFINIZIONE row that opens a section */
  kParolaScollo = 1,
  kParolaRientro = 2,
  kParolaCalato = 3,
  kParolaLiscio = 4,
  kParolaRigato = 5,
  kParolaAumentazione = 6,
  kParolaSegnacentro = 7,
  kParolaPunzonato = 8,
  kParolaStop = 9,
  kParolaGirolente = 10,       /* the slow courses */
  kParolaProduco = 11,
  kParolaNonProduco = 12,
  kParolaUscita = 13,
  kParolaPredisposizione = 14,
  kParolaScolloTestata = 15,
  kParolaCostina = 16,
  kParolaDensita = 17,
  kParolaFrontura = 18,
  kParolaParte = 19,
  kParolaTaglia = 20,
  kParolaTipo = 21,
  kParolaProduco1 = 22,        /* PRODUCO_1 to PRODUCO_8: slots 22 to 29 */
  kParolaProduco2 = 23,
  kParolaProduco3 = 24,
  kParolaProduco4 = 25,
  kParolaProduco5 = 26,
  kParolaProduco6 = 27,
  kParolaProduco7 = 28,
  kParolaProduco8 = 29,        /* in the editor a row of this type closes the cycle block
                                  above it */
  kParolaNonProduco1 = 30,     /* NONPRODUCO_1 to NONPRODUCO_8: slots 30 to 37 */
  kParolaNonProduco2 = 31,
  kParolaNonProduco3 = 32,
  kParolaNonProduco4 = 33,
  kParolaNonProduco5 = 34,
  kParolaNonProduco6 = 35,
  kParolaNonProduco7 = 36,
  kParolaNonProduco8 = 37,
  kParolaPunzonatoS = 38,
  kParolaTuk = 39,
  kParolaProduco9 = 40,
  kParolaProduco10 = 41,
  kParolaProduco11 = 42,
  kParolaNonProduco9 = 43,
  kParolaNonProduco10 = 44,
  kParolaNonProduco11 = 45
} SlotParola;

/* The symbol of one step (DatiSimulazione.Simbolo), which the drawing marks and the row
 * checks look at.  A RIGATO step's symbol is its yarn guide, 1 to 8. */
typedef enum SimboloPasso {
  kSimboloNessuno = 0,
  kSimboloPrimaGuida = 1,      /* RIGATO: guides 1 to 8 */
  kSimboloUltimaGuida = 8,
  kSimboloStop = 10,
  kSimboloGirolente = 11,      /* GIROLENTE, GIROFITTO, GIRO_MEDIO, PUNTO_M */
  kSimboloCalatoDx = 20,       /* CALATO on the right; AUM_PUNZONI, FILLINGUP, CALATO_3, CALATO_4 */
  kSimboloCalatoSx = 21,       /* CALATO on the left */
  kSimboloScolloDx = 30,       /* SCOLLO on the right; SEGNACENTRO; the right punch rows */
  kSimboloScolloSx = 31,       /* SCOLLO on the left; the left punch rows */
  kSimboloTrecciaDes = 32,     /* the cables: TRECCIA_DES */
  kSimboloTrecciaSin = 33,     /* TRECCIA_SIN */
  kSimboloTreccia5Des = 34,    /* TRECCIA_5DES, TRECCIA_5 */
  kSimboloTreccia5Sin = 35,    /* TRECCIA_5SIN */
  kSimboloPetDestro = 40,      /* the combs: the right one goes into work */
  kSimboloPetSinistro = 41,    /* the left one */
  kSimboloPettiniDentro = 42,  /* both */
  kSimboloPettiniFuori = 43    /* both out of work */
} SimboloPasso;

/* The value of Compilazione. */
typedef enum RisultatoCompilazione {
  kCompilato = 0,       /* no errors; file rewritten compiled */
  kSenzaSorgente = 3,   /* no source part; file untouched */
  kErroriGravi = 5,     /* grave errors; file rewritten with an empty code */
  kErroriNonGravi = 6,  /* only non-grave errors; file rewritten compiled */
  kNonScritto = 7       /* compiled, but the compiled file could not be written: the panel
                           file is as it was; the listing's last two lines say where and why */
} RisultatoCompilazione;

/* The thirteen functions are the only symbols the shared object exports. */
#if defined(__GNUC__)
#define TRAMEO_API __attribute__((visibility("default")))
#else
#define TRAMEO_API
#endif

#define TRAMEO_TESTO 32       /* size of a parameter or group text buffer */
#define TRAMEO_LISTATO 8192   /* size of the compile listing buffer */

/* The thirteen exports, one X(result, name, parameters) each, in the order in which the
 * binding looks them up.  This list is the only one: the declarations below, the table of
 * pointers of C++ callers (trameo::Funzioni) and the binding's look-up by name come from it. */
#define TRAMEO_ESPORTAZIONI(X)                                                                 \
  /* The row of a keyword (-1 when none) and its group name, or its own name. */              \
  X(void, CercaFunzione, (const char* nome, char* gruppo, IndiceFunzione* indice))             \
  /* Where P1 and P2 stand in a command row (-1: no such parameter). */                       \
  X(void, GetPosizioneParametri,                                                              \
    (IndiceFunzione indice, int32_t* p1Primo, int32_t* p1Ultimo, int32_t* p2Primo,             \
     int32_t* p2Ultimo))                                                                       \
  /* The texts of a new row. */                                                               \
  X(void, GetDefault,                                                                         \
    (IndiceFunzione indice, char* p1, char* p2, char* intervallo, char* ripetizione))          \
  /* The parameter steppers: a left click (Sx) steps up, a right click (Dx) down. */          \
  X(void, ClickSxP1, (IndiceFunzione indice, const char* testo, char* nuovo))                 \
  X(void, ClickDxP1, (IndiceFunzione indice, const char* testo, char* nuovo))                 \
  X(void, ClickSxP2, (IndiceFunzione indice, const char* testo, char* nuovo))                 \
  X(void, ClickDxP2, (IndiceFunzione indice, const char* testo, char* nuovo))                 \
  X(void, ClickSxIntervallo, (IndiceFunzione indice, const char* testo, char* nuovo))         \
  X(void, ClickDxIntervallo, (IndiceFunzione indice, const char* testo, char* nuovo))         \
  X(void, ClickSxRipetizione, (IndiceFunzione indice, const char* testo, char* nuovo))        \
  X(void, ClickDxRipetizione, (IndiceFunzione indice, const char* testo, char* nuovo))        \
  /* One step of a function. */                                                               \
  X(void, SimulaFunzione, (IndiceFunzione indice, DatiSimulazione* dati))                     \
  /* Compiles the panel file (virtual "C:\..." path or host path) with the machine's          \
   * function list from the machine folder (no closing backslash); returns its                \
   * RisultatoCompilazione. */                                                                \
  X(int32_t, Compilazione, (const char* percorsoPannello, const char* cartellaTelaio, char* listato))

#define TRAMEO_DICHIARA(risultato, nome, parametri) TRAMEO_API risultato nome parametri;
TRAMEO_ESPORTAZIONI(TRAMEO_DICHIARA)
#undef TRAMEO_DICHIARA

#ifdef __cplusplus
}

namespace trameo {

/* The thirteen exports as pointers, named as the functions (null: not bound). */
struct Funzioni {
#define TRAMEO_PUNTATORE(risultato, nome, parametri) risultato(*nome) parametri = nullptr;
  TRAMEO_ESPORTAZIONI(TRAMEO_PUNTATORE)
#undef TRAMEO_PUNTATORE
};

}  // namespace trameo
#endif

#endif
