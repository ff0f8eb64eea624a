// The preview of a panel and its summary.
#include "manager/anteprima.h"

#include <algorithm>

#include "engine/motore.h"
#include "model/numeri.h"
#include "model/sorgente.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace manager {

// Builds the panel in preview mode with default machine parameters, handing it the library and
// this object's own function list elenco_, and creates the simulation once for every later load.
Anteprima::Anteprima(model::Libreria& libreria)
    : libreria_(&libreria),
      pannello_(std::make_unique<model::Pannello>(libreria, elenco_, model::ParametriTelaio{},
                                                  model::ModoPannello::Anteprima)),
      simulazione_(engine::CreaSimulazione()) {}

// Reads the panel at the exact path together with the function list in the machine folder; the
// third member stays empty unless the list could not be read.
LettureAnteprima LeggiAnteprima(std::string_view percorso, std::string_view cartellaTelaio) {
  const std::string elenco = plat::JoinPath(cartellaTelaio, "Velmisa.key");
  // The panel file as spelled, never a twin whose name differs only by case.
  LettureAnteprima letture{model::LeggiFileEsatto(percorso, nullptr), model::LeggiFile(elenco), {}};
  // The reason is taken only when the list is missing, so a readable list leaves motivoFunzioni
  // empty and Carica falls back to its generic warning.
  if (!letture.funzioni) letture.motivoFunzioni = model::MotivoFileIlleggibile(elenco);
  return letture;
}

// The text is split at each '\n' into screen lines by MostraPannelloNonValido, and the reason
// closes the last line with a full stop.
std::string AvvisoElencoInutilizzabile(std::string_view motivo) {
  return "ATTENZIONE: il file VELMISA.KEY\n(l'elenco delle funzioni del telaio)\nnon si pu\xF2 usare:\n" +
         std::string(motivo) + ".";
}

void Anteprima::InizializzaPannello(std::string_view cartellaTelaio, const model::ParametriTelaio& parametri,
                                    const LettureAnteprima& letture) {
  const std::optional<std::string>& funzioni = letture.funzioni;
  // A fresh header: no value of the panel previewed before (its left fields included)
  // shows under this one.
  pannello_->Testata = model::TestataPannello{};
  pannello_->Testata.CostinaSx.clear();
  pannello_->Testata.ScolloSx.clear();
  // Rows are emptied and the parameters set before any source is read, so LeggiPannello fills an
  // empty panel under the current machine settings.
  pannello_->SvuotaRighe();
  pannello_->ImpostaParametri(parametri);
  // The machine's function list as read with the panel; a missing file is a list of one
  // empty line.
  elencoMancante_ = !funzioni.has_value();
  // Kept so that Carica can still compose its warning after the source fails to read.
  motivoElenco_ = letture.motivoFunzioni;
  const std::string_view testo = funzioni ? std::string_view(*funzioni) : std::string_view();
  // The list is reparsed only when the machine folder or the file's text differs from the last
  // load, or the current list has no functions; previewing several panels of one machine parses it
  // once, while an empty list is reparsed on every load.
  if (cartellaElenco_ != cartellaTelaio || testo != testoElenco_ || elenco_.NumeroFunzioni == 0) {
    // Reset before loading, so no function of the previous list survives into the new one.
    elenco_ = model::ElencoFunzioni{};
    model::CaricaFunzioniDaTesto(elenco_, *libreria_, testo, model::ModoCaricamento::Silenzioso);
    // Folder and text are remembered as the key of the test above.
    cartellaElenco_ = std::string(cartellaTelaio);
    testoElenco_ = std::string(testo);
  }
}

bool Anteprima::Carica(std::string_view percorso, std::string_view cartellaTelaio,
                       const model::ParametriTelaio& parametri, plat::Surface* superficie) {
  return Carica(LeggiAnteprima(percorso, cartellaTelaio), cartellaTelaio, parametri, superficie);
}

// Starts from failure (not valid, generic warning, surface cleared) and clears the flag and
// warning only after a full read. Warnings chosen: unreadable file gives kAvvisoFileIlleggibile;
// text that fails PannelloCompilato, has no source marker or fails to read gives the generic one,
// unless the list was missing.
bool Anteprima::Carica(const LettureAnteprima& letture, std::string_view cartellaTelaio,
                       const model::ParametriTelaio& parametri, plat::Surface* superficie) {
  valido_ = false;
  avviso_ = kAvvisoPannelloNonValido;
  if (superficie != nullptr) superficie->Clear(engine::kSfondoDisegno);
  const std::optional<std::string>& testo = letture.pannello;
  if (!testo) avviso_ = kAvvisoFileIlleggibile;
  // Only text that passes PannelloCompilato resets the panel; otherwise its previous contents are
  // left untouched.
  if (testo && model::PannelloCompilato(*testo)) {
    InizializzaPannello(cartellaTelaio, parametri, letture);
    // The offset of the first source marker is where LeggiPannello starts reading.
    const std::optional<std::size_t> marcatore =
        trameo::TrovaSorgente(*testo, trameo::LetturaMarcatore::PrimaOccorrenza);
    if (marcatore && model::LeggiPannello(*pannello_, *testo, *marcatore, "").Ok()) {
      valido_ = true;
      avviso_ = {};
      simulazione_->R.Magline = 0;
      engine::OpzioniRielaborazione opzioni;
      // Measures are skipped; after the panel is drawn, the summary is drawn through
      // DisegnaContornato and the texts it returns replace testi_.
      opzioni.Misure = false;
      opzioni.DopoDisegno = [this, superficie] {
        engine::DisegnaContornato(*superficie, [this](plat::Surface& s) {
          testi_ = MostraRiepilogo(*pannello_, *simulazione_, s);
        });
      };
      engine::Rielabora(*pannello_, *simulazione_, superficie, opzioni);
    } else if (marcatore && elencoMancante_) {
      // The source could not be read because no word can be bound without the list.
      avviso_ = motivoElenco_.empty() ? std::string(kAvvisoElencoMancante) : AvvisoElencoInutilizzabile(motivoElenco_);
    }
  }
  // Every failing path ends here, drawing the chosen warning when a surface was given.
  if (!valido_ && superficie != nullptr) MostraPannelloNonValido(*superficie, avviso_);
  return valido_;
}

// A non-negative value gets a leading blank where a negative one has its minus, so numbers line up
// in the summary; -0.0 is not below zero and also gets the blank.
std::string NumeroGenerale(double valore) {
  std::string t = engine::TestoNumero(valore);
  return valore < 0 ? t : " " + t;
}

// Draws the fixed labels, then the header values, in twips at bold size 8, and returns the
// final-value texts from ValoriFinali; the scale goes back to pixels before returning.
engine::TestiValoriFinali MostraRiepilogo(const model::Pannello& pannello, const engine::Simulazione& simulazione,
                                          plat::Surface& sup) {
  const model::TestataPannello& h = pannello.Testata;
  const int32_t pred = h.ValorePredisposizione;
  const int32_t simm = pannello.Parametri().SimmetriaSimulatore;
  // Both flags come from the panel's predisposition value and the simulator symmetry setting, and
  // decide below whether the left columns repeat the right values.
  const bool larghezzeSimm = engine::LarghezzeSimmetriche(pred, simm);
  const bool scolloSimm = engine::ScolloSimmetrico(pred, simm);

  sup.SetTextColor(engine::kColoreEtichetteMisure);
  sup.SetScaleUnit(plat::ScaleUnit::Twips);
  sup.SetBold(true);
  sup.SetFontSize(8);
  struct Etichetta {
    const char* testo;
    int x, y;
  };
  // Label positions are x, y in twips, matching the value columns written after them.
  static constexpr Etichetta etichette[] = {
      {"Tipo: ", 100, 200},
      {"Taglia: ", 1500, 200},
      {"Parte: ", 2700, 200},
      {"Frontura: ", 100, 500},
      {"Densit\xE0: ", 2300, 500},
      {"Costina destra: ", 100, 800},
      {"Costina sinistra: ", 2300, 800},
      {"Scollo destro: ", 100, 1100},
      {"Scollo sinistro: ", 2300, 1100},
      {"Atezza bordo: ", 100, 1400},
      {"Aghi-cm: ", 1870, 1400},
      {"Ranghi-cm: ", 3150, 1400},
      {"Predisposizione: ", 100, 1700},
      {"Uscita: 1", 2300, 1700},
      {"Note: ", 100, 2000},
  };
  for (const Etichetta& e : etichette) sup.Text(e.x, e.y, e.testo);
  engine::EtichetteValoriFinali(sup);

  // Each value's column leaves at least a blank after its label in the pane's face.
  sup.SetTextColor(kColoreValoriRiepilogo);
  sup.Text(600, 200, h.Tipo);
  sup.Text(2150, 200, h.Taglia);
  sup.Text(3300, 200, h.Parte);
  sup.Text(950, 500, h.Frontura);
  sup.Text(3070, 500, h.Densita);
  sup.Text(1450, 800, h.CostinaDx);
  // With symmetric widths the left rib shows the right value, so the left field itself is not
  // shown.
  sup.Text(3750, 800, larghezzeSimm ? h.CostinaDx : h.CostinaSx);
  sup.Text(1350, 1100, h.ScolloDx);
  sup.Text(3600, 1100, scolloSimm ? h.ScolloDx : h.ScolloSx);
  // Numeric fields are parsed and rewritten through NumeroGenerale instead of being shown as
  // stored.
  sup.Text(1300, 1400, NumeroGenerale(model::LeggiNumero(h.AltezzaBordo)));
  sup.Text(2650, 1400, NumeroGenerale(model::LeggiNumero(h.AghiCm)));
  sup.Text(4100, 1400, NumeroGenerale(model::LeggiNumero(h.RanghiCm)));
  sup.Text(1550, 1700, h.Predisposizione);
  sup.Text(650, 2000, h.Note1);
  sup.Text(650, 2200, h.Note2);
  sup.Text(650, 2400, h.Note3);
  // Called before the scale is reset, so the final values are still placed in twips.
  engine::TestiValoriFinali testi = engine::ValoriFinali(h, pred, simm, simulazione, sup);
  sup.SetScaleUnit(plat::ScaleUnit::Pixels);
  return testi;
}

void MostraPannelloNonValido(plat::Surface& sup, std::string_view avviso) {
  sup.Clear(engine::kSfondoDisegno);
  sup.SetScaleUnit(plat::ScaleUnit::Twips);
  sup.SetTextColor(kColoreValoriRiepilogo);
  sup.SetFontSize(10);
  sup.SetBold(true);
  constexpr int kInterlinea = 280;
  int y = 500;
  // The loop runs while inizio <= size, so an empty warning or a trailing '\n' still yields one
  // empty line; "A\nB" draws "A" at y 500 and "B" at y 780, and after the last piece inizio
  // becomes size + 1 and the loop stops.
  for (std::size_t inizio = 0; inizio <= avviso.size(); y += kInterlinea) {
    // With no further '\n', find returns npos and the minimum takes the rest of the text.
    const std::size_t fine = std::min(avviso.find('\n', inizio), avviso.size());
    sup.Text(100, y, avviso.substr(inizio, fine - inizio));
    inizio = fine + 1;
  }
  sup.SetScaleUnit(plat::ScaleUnit::Pixels);
  // Refreshed after the scale is back to pixels, so the drawn warning becomes visible.
  sup.Refresh();
}

}  // namespace manager
