#pragma once
// The combs in work, as the row checks and the drawing follow them from the steps' symbols
// (internal).
#include <cstdint>

#include "trameo.h"

namespace engine {

enum class PettiniInLavoro : uint8_t { Nessuno, Destro, Sinistro, Entrambi };

// The combs after a step: a comb symbol sets them, any other symbol leaves them as they were.
constexpr PettiniInLavoro PettiniDopo(PettiniInLavoro pettini, int32_t simbolo) {
  switch (simbolo) {
    case kSimboloPetDestro: return PettiniInLavoro::Destro;
    case kSimboloPetSinistro: return PettiniInLavoro::Sinistro;
    case kSimboloPettiniDentro: return PettiniInLavoro::Entrambi;
    case kSimboloPettiniFuori: return PettiniInLavoro::Nessuno;
    default: return pettini;
  }
}

constexpr bool DestroInLavoro(PettiniInLavoro p) {
  return p == PettiniInLavoro::Destro || p == PettiniInLavoro::Entrambi;
}
constexpr bool SinistroInLavoro(PettiniInLavoro p) {
  return p == PettiniInLavoro::Sinistro || p == PettiniInLavoro::Entrambi;
}
// The comb of a side: the left one when `sinistro`, else the right one.
constexpr bool PettineDelLato(PettiniInLavoro p, bool sinistro) {
  return sinistro ? SinistroInLavoro(p) : DestroInLavoro(p);
}

}  // namespace engine
