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
 * and the symbol code out. */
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
   * function list from the machine folder (no closing backslash); returns 0, 3, 5 or 6, or  \
   * 7 when the compiled file could not be written (the panel file is then as it was and the \
   * listing's last two lines say where and why). */                                             \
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
