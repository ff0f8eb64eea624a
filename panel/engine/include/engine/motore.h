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

// The outline around every text of the measures table and of the manager's summary, so
// that they read on any yarn colour and any shape of the piece.
inline constexpr int32_t kContornoMisure = plat::kNero;

// Draws what `disegno` draws, with a one-pixel outline in kContornoMisure around each of its
// texts (recorded on each text, painted once with it).  The editor's measures and the
// manager's summary go through it.
void DisegnaContornato(plat::Surface& superficie, const std::function<void(plat::Surface&)>& disegno);

struct OpzioniRielaborazione {
  ColoriFilati Colori = kColoriPredefiniti;  // the swatches' colours
  bool ValoriFinali = true;                  // "Visualizza dati finali"
  bool Misure = true;                        // the editor's measures (false: the manager)
  std::function<void()> AggiornaGriglia;     // the row grid's refresh, after the checks
  std::function<void()> DopoDisegno;         // the manager's summary, before the refresh
};

// AggiornaSimulazione (simulation and row checks), the grid refresh, DisegnaPannello,
// MostraMisure, then the surface's refresh.  `superficie` may be null (nothing drawn).
void Rielabora(model::Pannello& pannello, Simulazione& simulazione, plat::Surface* superficie,
               const OpzioniRielaborazione& opzioni = {});

// The drawing alone (after a swatch colour changed): outline, measures, refresh.
void Ridisegna(const model::Pannello& pannello, Simulazione& simulazione, plat::Surface& superficie,
               const OpzioniRielaborazione& opzioni = {});

}  // namespace engine
