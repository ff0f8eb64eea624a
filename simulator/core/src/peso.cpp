/*
 * Turns a sample panel's grams and stitch count into a grams-per-stitch multiplier, then prices
 * the running panel's stitches with it as weight text. The sample lives in the settings.
 * CalcolaPeso reads it together with a RisultatoMaglia to fill the texts for the total and for
 * eight guides. NuovoCampione replaces the sample only when CampioneRifiutato finds no reason
 * against it. A multiplier of zero stands for "no sample", and the weights then read kMancanoDati.
 */
#include "simulator/peso.h"

#include <algorithm>
#include <cmath>

#include "model/numeri.h"

namespace simulator {

bool CampioneValido(const ImpostazioniSimulatore& imp) { return imp.GrammiCampione > 0 && imp.BoccoleCampione > 0; }

double Moltiplicatore(const ImpostazioniSimulatore& imp) {
  if (!CampioneValido(imp)) return 0;
  // For example, 500 grams over 200000 stitches gives 0.0025 grams per stitch.
  return static_cast<double>(imp.GrammiCampione) / static_cast<double>(imp.BoccoleCampione);
}

std::string TestoPeso(double moltiplicatore, double boccole) {
  if (moltiplicatore == 0) return std::string(kMancanoDati);
  // Tenths of a gram, cut; the small margin keeps a product that is a whole tenth in
  // decimal (0.0025 x 50000) from being cut below it by the binary fractions.
  const double decimi = std::floor(moltiplicatore * 10 * boccole + 1e-7);
  const std::string t = TestoNumero(decimi / 10);
  // A leading blank from TestoNumero is dropped, so the weight starts with its first character.
  return t[0] == ' ' ? t.substr(1) : t;
}

TestiPeso CalcolaPeso(const ImpostazioniSimulatore& imp, const RisultatoMaglia& r) {
  TestiPeso p;
  const double m = Moltiplicatore(imp);
  if (m != 0) {
    p.campione = "Peso pannello campione = grammi " + TestoNumero(imp.GrammiCampione);
    const std::string& c = imp.PercorsoCampione;
    // A path longer than 12 characters shows only its last 12, after the dots.
    p.nome = "Nome pannello campione = ...." + (c.size() > 12 ? c.substr(c.size() - 12) : c);
    p.molt = " Moltiplicatore = " + TestoNumero(m);
  } else {
    p.campione = p.nome = p.molt = std::string(kMancanoDati);
  }
  p.totale = TestoPeso(m, r.TotaleBoccole);
  for (std::size_t k = 0; k < 8; ++k) p.guide[k] = TestoPeso(m, r.BoccoleGuida[k]);
  if (r.OltreRanghi) p.nota = NotaOltreRanghi();
  return p;
}

std::optional<std::int16_t> GrammiDigitati(std::string_view testo) {
  const double v = model::NumeroIniziale(testo);
  const double g = std::nearbyint(v);
  // Written as a negated test so that NaN is refused as well; a value that rounds to 0 (such as
  // 0.4) or to more than 32767 gives no grams.
  if (!(g > 0) || g > 32767) return std::nullopt;
  return static_cast<std::int16_t>(g);
}

std::string CampioneRifiutato(const RisultatoMaglia& r) {
  if (r.OltreRanghi)
    return "Il pannello in esecuzione supera i " + std::to_string(kMassimoRanghi) +
           " ranghi: le sue boccole non sono contate tutte, non pu\xF2 diventare il pannello campione";
  // A total that rounds below 1, or is NaN, counts as no stitches.
  if (!(std::nearbyint(r.TotaleBoccole) >= 1))
    return "Il pannello in esecuzione non ha boccole: non pu\xF2 diventare il pannello campione";
  return {};
}

bool NuovoCampione(ImpostazioniSimulatore& imp, std::string_view percorso, std::int16_t grammi,
                   const RisultatoMaglia& r) {
  // These are the same checks CampioneRifiutato reports, so a refused panel leaves the settings
  // untouched.
  if (grammi <= 0 || !CampioneRifiutato(r).empty()) return false;
  imp.GrammiCampione = grammi;
  imp.PercorsoCampione = std::string(percorso);
  // The stitch count is capped at the int32 maximum before narrowing.
  imp.BoccoleCampione = static_cast<std::int32_t>(std::min(std::nearbyint(r.TotaleBoccole), 2147483647.0));
  return true;
}

}  // namespace simulator
