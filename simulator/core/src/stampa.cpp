#include "simulator/stampa.h"

#include <algorithm>
#include <string>

#include "platform/text.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"

namespace simulator {

namespace {

constexpr char kEllissi = '\x85';  // "..." as one character of the code page

// The longest start of `testo` (at least one character) that fits.
std::size_t InizioCheSta(std::string_view testo, double larghezza,
                         const std::function<double(std::string_view)>& misura) {
  std::size_t lo = 1, hi = testo.size();
  while (lo < hi) {
    const std::size_t m = (lo + hi + 1) / 2;
    if (misura(testo.substr(0, m)) <= larghezza) lo = m; else hi = m - 1;
  }
  return lo;
}

// The folders with their middle given way to the ellipsis, the most of them kept that fits
// before `coda`; empty when not even the ellipsis does, or when fewer than `minimo` of the
// folders' characters would be kept.
std::string CartellaAccorciata(std::string_view cartella, std::string_view coda, double larghezza,
                               const std::function<double(std::string_view)>& misura, std::size_t minimo = 0) {
  auto con = [&](std::size_t tenuti) {
    const std::size_t testa = (tenuti + 1) / 2, fondo = tenuti / 2;
    return std::string(cartella.substr(0, testa)) + kEllissi +
           std::string(cartella.substr(cartella.size() - fondo)) + std::string(coda);
  };
  if (misura(con(0)) > larghezza) return {};
  std::size_t lo = 0, hi = cartella.size() - 1;
  while (lo < hi) {
    const std::size_t m = (lo + hi + 1) / 2;
    if (misura(con(m)) <= larghezza) lo = m; else hi = m - 1;
  }
  if (lo < minimo) return {};
  return con(lo);
}

}  // namespace

std::vector<std::string> PercorsoSuRighe(std::string_view percorso, double larghezza,
                                         const std::function<double(std::string_view)>& misura) {
  if (percorso.empty() || misura(percorso) <= larghezza) return {std::string(percorso)};
  const std::size_t barra = percorso.find_last_of('\\');
  const std::string_view cartella = barra == std::string_view::npos ? std::string_view() : percorso.substr(0, barra + 1);
  const std::string_view nome = percorso.substr(cartella.size());
  // One line while it keeps at least half of the folders.
  if (cartella.size() > 1) {
    std::string riga = CartellaAccorciata(cartella, nome, larghezza, misura, cartella.size() / 2);
    if (!riga.empty()) return {riga};
  }
  // Else the name takes lines of its own: the folders first (shortened only when they don't
  // fit a line), then the name, a full line after the other when it is longer than one.
  std::vector<std::string> righe;
  if (!cartella.empty()) {
    std::string riga = misura(cartella) <= larghezza ? std::string(cartella) : std::string();
    if (riga.empty() && cartella.size() > 1) riga = CartellaAccorciata(cartella, "", larghezza, misura);
    righe.push_back(riga.empty() ? std::string(cartella) : riga);
  }
  for (std::string_view resto = nome; !resto.empty();) {
    const std::size_t n = InizioCheSta(resto, larghezza, misura);
    righe.emplace_back(resto.substr(0, n));
    resto.remove_prefix(n);
  }
  return righe;
}

void ComponiStampa(Pagina& p, const plat::Surface& disegno, std::string_view percorso, std::string_view data,
                   const RiepilogoDiStampa& r, const ImpostazioniSimulatore& imp) {
  const double larghezza = p.Larghezza();
  p.Carattere("Arial");
  p.Dimensione(10);
  p.Grassetto(true);
  p.ImpostaY(0);
  const auto misura = [&p](std::string_view t) { return p.LarghezzaTesto(t); };
  for (const std::string& riga : PercorsoSuRighe(plat::UpperCase(percorso), larghezza, misura)) {
    p.ImpostaX(0);
    p.Scrivi(riga);
  }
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
