#pragma once
// The summaries: the texts of the dimension window's labels, in needles and courses or in
// centimetres, and the print summary with its legend.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulator/impostazioni.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"

namespace simulator {

// (label name, text) in the order the dimension window shows its labels, which it fills in
// that order.  In centimetres the measures are whole centimetres.  In symmetric work the
// left maximum and the final neckline follow the right.  A walk stopped at the log's last
// course adds a last line, "Label24", that says so.
std::vector<std::pair<std::string, std::string>> Riepilogo(std::string_view percorso, std::string_view testo,
                                                           const DatiTestata& t, const RisultatoMaglia& r,
                                                           bool centimetri);

// The legend's caption of guide 1..8: "Colore 1".
std::string NomeColore(int guida);

// The print summary of the preview: its text (CR LF lines) and which guides the legend
// shows (those that knitted).  The weights come from the sample of the settings.
struct RiepilogoDiStampa {
  std::string testo;
  std::array<bool, 8> legenda{};
};
RiepilogoDiStampa RiepilogoStampa(std::string_view testo, std::string_view data, const DatiTestata& t,
                                  const RisultatoMaglia& r, const ImpostazioniSimulatore& imp);

}  // namespace simulator
