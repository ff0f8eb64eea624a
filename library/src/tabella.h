// The function table of the library: one constant row per knitting function, each a name,
// a group and eleven references into a small set of shared handlers.
#pragma once

#include <cstdint>

#include "trameo.h"

namespace trameo {

// Fills the first and last character of the P1 field and of the P2 field (-1: none).
using GestorePosizioni = void (*)(int32_t* p1Primo, int32_t* p1Ultimo, int32_t* p2Primo,
                                  int32_t* p2Ultimo);
// Points the four references at constant texts (P1, P2, Intervallo, Ripetizione).
using GestoreDefault = void (*)(const char** p1, const char** p2, const char** intervallo,
                                const char** ripetizione);
// Reads the current text of a parameter and writes the new text, NUL-terminated, into
// `nuovo` (at most 16 bytes with the NUL); a lone NUL means "no change".
using GestoreClick = void (*)(const char* testo, char* nuovo);
// One step of the function: reads P1, P2, Sinistro; writes the outputs it concerns.
using GestoreSimula = void (*)(DatiSimulazione* dati);

struct RigaFunzione {
  char Nome[16];    // keyword in upper case, NUL-padded
  char Gruppo[16];  // empty, or the group of the row
  GestorePosizioni Posizioni;
  GestoreDefault Default;
  GestoreClick SxP1;
  GestoreClick DxP1;
  GestoreClick SxP2;
  GestoreClick DxP2;
  GestoreClick SxIntervallo;
  GestoreClick DxIntervallo;
  GestoreClick SxRipetizione;
  GestoreClick DxRipetizione;
  GestoreSimula Simula;
};

inline constexpr int32_t NumeroFunzioni = 74;

// 74 rows and the end row (empty name, handlers of a function without parameters).
extern const RigaFunzione TabellaFunzioni[NumeroFunzioni + 1];

// The row that an index selects: rows 0 to 73, the end row for anything else.
inline const RigaFunzione& RigaDi(IndiceFunzione indice) {
  return (indice >= 0 && indice < NumeroFunzioni) ? TabellaFunzioni[indice]
                                                   : TabellaFunzioni[NumeroFunzioni];
}

// Position handlers.
void PosizioniDefinizione(int32_t*, int32_t*, int32_t*, int32_t*);
void PosizioniSoloP1(int32_t*, int32_t*, int32_t*, int32_t*);
void PosizioniMPunz(int32_t*, int32_t*, int32_t*, int32_t*);
void PosizioniPuntoM(int32_t*, int32_t*, int32_t*, int32_t*);
void PosizioniPunzonatura(int32_t*, int32_t*, int32_t*, int32_t*);
void PosizioniPCimosa(int32_t*, int32_t*, int32_t*, int32_t*);
void PosizioniNessuna(int32_t*, int32_t*, int32_t*, int32_t*);

// Default handlers.
void DefaultDefinizione(const char**, const char**, const char**, const char**);
void DefaultP1Uno(const char**, const char**, const char**, const char**);
void DefaultCalato(const char**, const char**, const char**, const char**);
void DefaultAumentazione(const char**, const char**, const char**, const char**);
void DefaultPunzonatura(const char**, const char**, const char**, const char**);
void DefaultMPunz(const char**, const char**, const char**, const char**);
void DefaultPuntoM(const char**, const char**, const char**, const char**);
void DefaultCarOff(const char**, const char**, const char**, const char**);
void DefaultRipeto(const char**, const char**, const char**, const char**);
void DefaultBase(const char**, const char**, const char**, const char**);

// Stepper handlers.
void SxFinoA999(const char*, char*);
void SxFinoA1999(const char*, char*);
void DxFinoA0(const char*, char*);
void DxFinoA1(const char*, char*);
void DxFinoA2(const char*, char*);
void DxFinoA3(const char*, char*);
void SxCiclo1a2(const char*, char*);
void DxCiclo1a2(const char*, char*);
void SxCiclo1a3(const char*, char*);
void DxCiclo1a3(const char*, char*);
void SxCiclo1a8(const char*, char*);
void DxCiclo1a8(const char*, char*);
void SxCiclo1a11(const char*, char*);
void DxCiclo1a11(const char*, char*);
void SxCiclo0a2(const char*, char*);
void DxCiclo0a2(const char*, char*);
void SxCiclo1a127(const char*, char*);
void DxCiclo1a127(const char*, char*);
void SxCicloSalto(const char*, char*);
void DxCicloSalto(const char*, char*);
void SxCicloAgo(const char*, char*);
void DxCicloAgo(const char*, char*);
void SxCicloPiuMeno2(const char*, char*);
void DxCicloPiuMeno2(const char*, char*);
void SxCicloPiuMeno12(const char*, char*);
void DxCicloPiuMeno12(const char*, char*);
void SxTipoDefinizione(const char*, char*);
void DxTipoDefinizione(const char*, char*);
void TipoDefinizioneDaTesto(const char*, char*);
void ClickNessuno(const char*, char*);

// Reads the number at the start of a text: leading white space, an optional sign, the
// digits up to the first other character; 0 without digits; saturates at the 32-bit limits.
int32_t LeggiValore(const char* testo);

// Simulation handlers.
void SimulaScollo(DatiSimulazione*);
void SimulaRientro(DatiSimulazione*);
void SimulaCalato(DatiSimulazione*);
void SimulaAumentazione(DatiSimulazione*);
void SimulaAumPunzoni(DatiSimulazione*);
void SimulaCalato3(DatiSimulazione*);
void SimulaCalato4(DatiSimulazione*);
void SimulaCalatoInCorsa(DatiSimulazione*);
void SimulaCimosa(DatiSimulazione*);
void SimulaPunzD(DatiSimulazione*);
void SimulaPunzS(DatiSimulazione*);
void SimulaSegnacentro(DatiSimulazione*);
void SimulaRigato(DatiSimulazione*);
void SimulaStop(DatiSimulazione*);
void SimulaGiro(DatiSimulazione*);
void SimulaTrecciaDes(DatiSimulazione*);
void SimulaTrecciaSin(DatiSimulazione*);
void SimulaTreccia5Des(DatiSimulazione*);
void SimulaTreccia5Sin(DatiSimulazione*);
void SimulaPetDestro(DatiSimulazione*);
void SimulaPetSinistro(DatiSimulazione*);
void SimulaPettiniDentro(DatiSimulazione*);
void SimulaPettiniFuori(DatiSimulazione*);
void SimulaNessuna(DatiSimulazione*);

}  // namespace trameo
