#pragma once
// The walk's work space of a Simulazione (internal).
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/simulazione.h"
#include "model/libreria.h"
#include "model/righe.h"
#include "trameo.h"

namespace engine {

// Saturating wide arithmetic.
inline int64_t Somma(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}
inline int64_t Prodotto(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r))
    return ((a < 0) != (b < 0)) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return r;
}
inline int32_t Satura32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// What the walk reads of one row, parsed once per run.
struct InfoRiga {
  int32_t indice = -1;
  int32_t tipo = 0;
  int32_t I = 0;         // sign and Intervallo, columns 17-21
  int32_t R = 0;         // block mark and Ripetizione, columns 23-27
  int32_t P1 = 0, P2 = 0;
  bool definizione = false;
  bool catena = false;   // "-" at column 23
  bool produce = false;  // knits courses of its own
  bool sinistra = false; // DEFINIZIONE of a left-side section
  bool passoNoto = false;
  int32_t sinistroPasso = 0;
  DatiSimulazione passo{};  // the step's answer for (P1, P2, sinistroPasso)
};

struct Simulazione::Lavoro {
  // Per-course changes while the rows are walked, wide.
  std::array<int64_t, kRanghi> ed{}, es{}, id{}, is{};
  std::array<int32_t, kRanghi> ultimoEvento{};  // last entry of a course's list (valid with PrimoEvento)
  std::array<InfoRiga, model::kVociStruttura> righe{};
  // Parameter spans by function index, asked of the library once per run.
  std::array<model::PosizioniParametri, 75> posizioni{};
  std::array<bool, 75> posizioniNote{};
  int maxRangoToccato = kRanghi - 1;  // highest course written by the previous run

  void NuovaCorsa() { posizioniNote.fill(false); }
  const model::PosizioniParametri& Posizioni(model::Libreria& lib, int32_t indice) {
    int k = (indice >= 0 && indice < 74) ? indice : 74;
    if (!posizioniNote[k]) {
      posizioni[k] = lib.GetPosizioneParametri(k == 74 ? -1 : indice);
      posizioniNote[k] = true;
    }
    return posizioni[k];
  }
};

// P1 and P2 of a row as the simulation and the checks read them.
void LeggiParametri(const model::RigaComando& riga, int32_t tipo, const model::PosizioniParametri& pos,
                    int32_t* p1, int32_t* p2);

}  // namespace engine
