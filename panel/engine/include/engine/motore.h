#pragma once
// The whole chain that every edit reruns: the simulation, the row checks, the grid refresh
// (the caller's), the outline drawing and the measures.  The editor and the manager's
// preview call the same chain; where the manager differs (its summary in place of the
// measures, no grid) it passes different options.
#include <functional>

#include "engine/disegno.h"
#include "engine/simulazione.h"
#include "model/pannello.h"
#include "platform/draw/surface.h"

namespace engine {

// The outline around every text of the measures table, so that it reads on any yarn colour.
inline constexpr int32_t kContornoMisure = plat::kNero;

struct OpzioniRielaborazione {
  ColoriFilati Colori = plat::kColoriPredefiniti;  // the swatches' colours
  bool ValoriFinali = true;                        // "Visualizza dati finali"
  bool Misure = true;                              // the editor's measures (false: the manager)
  std::function<void()> AggiornaGriglia;           // the row grid's refresh, after the checks
  std::function<void()> DopoDisegno;               // the manager's summary, before the refresh
};

// AggiornaSimulazione (simulation and row checks), the grid refresh, DisegnaPannello,
// MostraMisure, then the surface's refresh.  `superficie` may be null (nothing drawn).
void Rielabora(model::Pannello& pannello, Simulazione& simulazione, plat::Surface* superficie,
               const OpzioniRielaborazione& opzioni = {});

// The drawing alone (after a swatch colour changed): outline, measures, refresh.
void Ridisegna(const model::Pannello& pannello, Simulazione& simulazione, plat::Surface& superficie,
               const OpzioniRielaborazione& opzioni = {});

}  // namespace engine
