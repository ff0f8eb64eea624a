#include "simulator/stampa.h"

#include <algorithm>
#include <string>

#include "platform/text.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"

namespace simulator {

void ComponiStampa(Pagina& p, const plat::Surface& disegno, std::string_view percorso, std::string_view data,
                   const RiepilogoDiStampa& r, const ImpostazioniSimulatore& imp) {
  const double larghezza = p.Larghezza();
  p.Carattere("Arial");
  p.Dimensione(10);
  p.Grassetto(true);
  p.ImpostaX(0);
  p.ImpostaY(0);
  p.Scrivi(plat::UpperCase(percorso));
  p.Grassetto(false);
  p.Dimensione(8);
  p.ImpostaX(0);
  p.Scrivi(SuggerimentoData(data));
  // The drawing, as white as the preview shows it, and the legend beside it.
  const double top = p.Y() + 2;
  const double lato = std::min(larghezza * 0.7, p.Altezza() * 0.6);
  p.Disegno(disegno, 0, top, lato, lato);
  p.Linea(0, top, lato, top);
  p.Linea(lato, top, lato, top + lato);
  p.Linea(lato, top + lato, 0, top + lato);
  p.Linea(0, top + lato, 0, top);
  plat::Surface legenda(200, 400);
  legenda.SetUserScale(0, 0, 200, 400);
  legenda.Clear(kBianco);
  legenda.SetFontSize(9);
  legenda.SetTextColor(0);
  double y = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    if (!r.legenda[k]) continue;
    legenda.Box(0, y, 60, y + 30, imp.ColoreGuida(static_cast<int>(k) + 1), true);
    legenda.Box(0, y, 60, y + 30, 0, false);
    legenda.Text(70, y + 6, NomeColore(static_cast<int>(k) + 1));
    y += 45;
  }
  const double spazio = larghezza - lato - 5;
  if (spazio > 10) p.Disegno(legenda, lato + 5, top, spazio, spazio * 2);
  // The summary below, as text.
  p.Carattere("Courier New");
  p.Dimensione(7);
  p.ImpostaY(top + lato + 4);
  for (const std::string& riga : plat::SplitLines(r.testo)) {
    p.ImpostaX(0);
    p.Scrivi(riga);
  }
}

}  // namespace simulator
