#pragma once
// The preview of a panel in the manager's lists: the panel file read (never created or
// changed), tested for compiled code, its source read into the preview's own panel state,
// simulated and drawn with the summary by the shared engine.  The state stays until the
// next preview; the printed report reads it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/disegno.h"
#include "engine/simulazione.h"
#include "model/funzioni.h"
#include "model/libreria.h"
#include "model/pannello.h"
#include "platform/draw/surface.h"

namespace manager {

// The warning that stands in place of the drawing of a panel that can't be previewed.
inline constexpr std::string_view kAvvisoPannelloNonValido = "ATTENZIONE: la maglia contiene errori.";
// The warning of a panel that can't be read because the machine folder has no function
// list: two lines, each as wide as the warning above.
inline constexpr std::string_view kAvvisoElencoMancante =
    "ATTENZIONE: manca il file VELMISA.KEY\n(l'elenco delle funzioni del telaio).";
// The warning of a panel that can't be read because the machine folder's function list is
// there but can't be used: the reason (plat::ReadFailureReason) on a line of its own.
std::string AvvisoElencoInutilizzabile(std::string_view motivo);
// The warning of a panel file that can't be read at all (missing since the list was
// read, no permission, not a file): the file's fault, not the knitting's.
inline constexpr std::string_view kAvvisoFileIlleggibile = "ATTENZIONE: il file del pannello\nnon si pu\xF2" " leggere.";
// The summary's header values and the warning: light, so they read on the dark pane.
inline constexpr int32_t kColoreValoriRiepilogo = engine::kColoreValoriMisure;

// What a preview is drawn from: the panel file's bytes and the machine folder's function
// list's, each nullopt when it can't be read.  Equal readings draw the same preview.
struct LettureAnteprima {
  std::optional<std::string> pannello;
  std::optional<std::string> funzioni;
  std::string motivoFunzioni;  // why the list that is there could not be read (empty: missing)
  bool operator==(const LettureAnteprima&) const = default;
};
LettureAnteprima LeggiAnteprima(std::string_view percorso, std::string_view cartellaTelaio);

class Anteprima {
 public:
  explicit Anteprima(model::Libreria& libreria);
  Anteprima(const Anteprima&) = delete;
  Anteprima& operator=(const Anteprima&) = delete;

  // Previews the panel file `percorso` (a virtual path) with the function list of the
  // machine folder `cartellaTelaio` and the machine's values.  Draws the outline and the
  // summary, or the warning, onto `superficie` (null: nothing is drawn) and refreshes it.
  // False when the panel is not valid: unreadable, without compiled code, without a
  // readable source part, or with a row whose word the function list can't bind.
  bool Carica(std::string_view percorso, std::string_view cartellaTelaio, const model::ParametriTelaio& parametri,
              plat::Surface* superficie);
  // The same from what LeggiAnteprima read.
  bool Carica(const LettureAnteprima& letture, std::string_view cartellaTelaio,
              const model::ParametriTelaio& parametri, plat::Surface* superficie);

  // Whether the last preview holds a valid panel (false before the first one).
  bool Valido() const { return valido_; }
  // The warning drawn for the last preview that failed (empty after a valid one).
  std::string_view Avviso() const { return avviso_; }
  const model::Pannello& Pannello() const { return *pannello_; }
  const engine::Simulazione& Simulazione() const { return *simulazione_; }
  // The final-value texts of the last summary drawn (kept across an invalid preview).
  const engine::TestiValoriFinali& TestiValoriFinali() const { return testi_; }

 private:
  void InizializzaPannello(std::string_view cartellaTelaio, const model::ParametriTelaio& parametri,
                           const LettureAnteprima& letture);

  model::Libreria* libreria_;
  model::ElencoFunzioni elenco_;
  std::unique_ptr<model::Pannello> pannello_;
  std::unique_ptr<engine::Simulazione> simulazione_;
  engine::TestiValoriFinali testi_;
  std::string cartellaElenco_;  // the machine folder whose list `elenco_` holds
  std::string testoElenco_;     // and that list's text, to reload it only when it changed
  bool elencoMancante_ = false;  // the machine folder holds no function list it can read
  std::string motivoElenco_;     // why the one it holds could not be read (empty: none there)
  bool valido_ = false;
  std::string avviso_;
};

// The summary over the outline: the panel's header and its final values, in twips, labels
// in grey and values in the light colour; returns the final-value texts.
engine::TestiValoriFinali MostraRiepilogo(const model::Pannello& pannello, const engine::Simulazione& simulazione,
                                          plat::Surface& superficie);

// The warning of a panel that can't be previewed, on a cleared pane (a line per '\n').
void MostraPannelloNonValido(plat::Surface& superficie, std::string_view avviso = kAvvisoPannelloNonValido);

// A number as the summary's header shows it: general format, decimal comma, a blank in
// place of the sign of a number that is not negative (" 2,5", "-1").
std::string NumeroGenerale(double valore);

}  // namespace manager
