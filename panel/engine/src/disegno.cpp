// The outline drawing and the measures table.
#include "engine/disegno.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/numeri.h"
#include "pettini.h"
#include "platform/text.h"

namespace engine {

namespace {

// Whole pixels, halves to the even neighbour (the default rounding mode), kept in range.
int Arrotonda(double v) {
  // std::nearbyint follows the current rounding mode, so with the default mode 2.5 becomes 2 and
  // 3.5 becomes 4.
  const double r = std::nearbyint(v);
  // A NaN fails this comparison and takes the lower bound, so a bad scale or width never reaches
  // the int cast.
  if (!(r > -1e9)) return -1000000000;
  if (r > 1e9) return 1000000000;
  return static_cast<int>(r);
}
// Keeps the rounded pixel as a double, so it can be mixed with unrounded coordinates in the
// Surface calls.
double Px(double v) { return static_cast<double>(Arrotonda(v)); }

// How the outline is drawn: pixels per needle and course, and which halves mirror.
struct Contorno {
  // Set from the drawing scale in DisegnaPannello, so it is never above 1.
  double S = 1;
  bool LarghezzeSimmetriche = false;
  bool ScolloSimmetrico = false;
};

// The white mark a shaping or cable event `e` of course `i` leaves at the previous
// course's edges, on the pixel row `yy`.
void DisegnaSegnoBordo(const RisultatiSimulazione& R, const Contorno& c, int i, int e, PettiniInLavoro pettini,
                       double yy, plat::Surface& sup) {
  // Every edge reads course i - 1, so this must only be called with i > 0, as the event walk
  // checks.
  const int32_t simbolo = R.SimboloEvento[e];
  const double edPrec = R.CarroEsternoDx[i - 1], esPrec = R.CarroEsternoSx[i - 1];
  const double idPrec = R.CarroInternoDx[i - 1], isPrec = R.CarroInternoSx[i - 1];
  const bool destro = DestroInLavoro(pettini);
  const bool sinistro = SinistroInLavoro(pettini);
  const double valore = R.ValoreEvento[e];
  switch (simbolo) {
    case kSimboloCalatoDx:
      // Worked example: edPrec 20 and S 0.5 put the dot at x 162, and the mirrored one at 156.
      sup.Dot(Px(152 + edPrec * c.S), yy, plat::kBianco);
      if (c.LarghezzeSimmetriche) sup.Dot(Px(166 - edPrec * c.S), yy, plat::kBianco);
      break;
    case kSimboloCalatoSx:
      // With symmetric widths the right decrease has already drawn both sides, so a left event
      // adds nothing.
      if (!c.LarghezzeSimmetriche) sup.Dot(Px(167 - esPrec * c.S), yy, plat::kBianco);
      break;
    case kSimboloScolloDx: {
      // The mark sits the event's value beyond the previous course's inner edge: idPrec 4, valore
      // 3 and S 1 give x 166 and, mirrored, 153.
      const double v = idPrec + valore;
      if (destro) sup.Dot(Px(159 + v * c.S), yy, plat::kBianco);
      if (c.ScolloSimmetrico && sinistro) sup.Dot(Px(160 - v * c.S), yy, plat::kBianco);
      break;
    }
    case kSimboloScolloSx:
      if (!c.ScolloSimmetrico && sinistro) sup.Dot(Px(160 - (isPrec + valore) * c.S), yy, plat::kBianco);
      break;
    case kSimboloTrecciaDes:
    case kSimboloTrecciaSin:
    case kSimboloTreccia5Des:
    case kSimboloTreccia5Sin: {
      // Cable strokes at the inner edge: the right one from the edge leftwards, the
      // left one from the edge rightwards; the DES cables rise, the SIN ones fall;
      // the TRECCIA_5 strokes are shorter.
      const double lungo = (simbolo == kSimboloTrecciaDes || simbolo == kSimboloTrecciaSin) ? 8 : 5;
      const bool sale = simbolo == kSimboloTrecciaDes || simbolo == kSimboloTreccia5Des;
      if (destro) {
        const double x = 159 + idPrec * c.S;
        sup.Line(Px(x), sale ? yy + 1 : yy, Px(x - lungo), sale ? yy : yy + 1, plat::kBianco);
      }
      if (sinistro) {
        // A symmetric neck has no left edge of its own, so the right inner edge is mirrored.
        const double x = 160 - (c.ScolloSimmetrico ? idPrec : isPrec) * c.S;
        sup.Line(Px(x), sale ? yy : yy + 1, Px(x + lungo), sale ? yy + 1 : yy, plat::kBianco);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

int32_t ColoreInverso(int32_t colore) {
  // Red sits in the low byte and blue in bits 16-23; each channel is complemented and any top byte
  // is dropped, so 0x0000FF gives r 0, g 255, b 255.
  const int r = colore & 0xFF, g = (colore >> 8) & 0xFF, b = (colore >> 16) & 0xFF;
  return plat::Rgb(255 - r, 255 - g, 255 - b);
}

std::string TestoNumero(double v) {
  // Whole values print with no decimals. The 1e15 bound keeps the cast in range. Other values get
  // up to 15 significant digits and a comma decimal point: 3.0 gives "3" and 2.5 gives "2,5".
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s(buf);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

void DisegnaPannello(const model::Pannello& pannello, Simulazione& simulazione, const ColoriFilati& colori,
                     plat::Surface& sup) {
  RisultatiSimulazione& R = simulazione.R;
  const int32_t simm = pannello.Parametri().SimmetriaSimulatore;
  const int32_t pred = pannello.Testata.ValorePredisposizione;
  const bool larghezzeSimm = LarghezzeSimmetriche(pred, simm);
  const bool scolloSimm = ScolloSimmetrico(pred, simm);

  // The scale: pixels per needle and per course, at most 1.
  const double sx = R.LargMassimaDx > 0 ? 155.0 / R.LargMassimaDx : 1.0;
  // The half-width fills 155 pixels and the length fills 381 rows: LargMassimaDx 310 and
  // LungMaglia 200 give sx 0.5, sy 1.905 and S 0.5. A zero measure falls back to 1.
  const double sy = R.LungMaglia > 0 ? 381.0 / R.LungMaglia : 1.0;
  const double S = std::min(1.0, std::min(sx, sy));
  // Kept in the results, so the scale survives this call.
  R.ScalaDisegno = S;
  const Contorno contorno{S, larghezzeSimm, scolloSimm};

  // A cleared pane, the first guide's colour, pixels.
  sup.SetScaleUnit(plat::ScaleUnit::Pixels);
  sup.Clear(kSfondoDisegno);
  // Courses before the first guide event are drawn in the first guide's colour.
  int32_t colore = colori[0];
  sup.SetDrawColor(colore);

  // One line per pixel row and the marks of the course events.
  double magline = 0;
  PettiniInLavoro pettini = PettiniInLavoro::Nessuno;
  // -1 matches no row, so course 0 always draws its line.
  int ultimaRiga = -1;
  // Bounds every per-course array read below.
  const int lm = std::clamp(R.LungMaglia, 0, kRangoLimite);
  for (int i = 0; i < lm; ++i) {
    const double ed = R.CarroEsternoDx[i], es = R.CarroEsternoSx[i];
    magline += larghezzeSimm ? 2 * ed : ed + es;
    // Below scale 1 several courses share a row: with S 0.5, course 1 (380.5) and course 2 (380)
    // both round to 380. Only the first draws the line, but the events of all of them are marked
    // on that row.
    const int y = Arrotonda(381.0 - i * S);
    if (y != ultimaRiga) {
      ultimaRiga = y;
      // Symmetric widths mirror the unrounded right half-width. Otherwise each half is rounded on
      // its own, around the 159/160 centre pair.
      const double sinistra = larghezzeSimm ? 160 - ed * S : 160 - Px(es * S);
      const double destra = larghezzeSimm ? 159 + ed * S : 159 + Px(ed * S);
      sup.Line(Px(sinistra), y, Px(destra), y, colore);
    }
    const double yy = ultimaRiga;
    // Follows the course's linked event list until a negative link or an index at or past
    // EventoLibero.
    for (int e = R.PrimoEvento[i]; e >= 0 && e < R.EventoLibero; e = R.SuccessivoEvento[e]) {
      const int32_t simbolo = R.SimboloEvento[e];
      const double wd = ed * S;
      const double w = larghezzeSimm ? wd : es * S;
      if (simbolo >= kSimboloPrimaGuida && simbolo <= kSimboloUltimaGuida) {
        // The palette index is the symbol minus one. The colour then stays in force for later
        // courses too.
        colore = colori[simbolo - 1];
        sup.SetDrawColor(colore);
      } else if (simbolo == kSimboloStop) {
        // A stop crosses the full width in the inverse of the current colour.
        sup.Line(Px(160 - w), yy, Px(159 + wd), yy, ColoreInverso(colore));
      } else if (simbolo == kSimboloGirolente) {
        const int32_t inverso = ColoreInverso(colore);
        // Dashes 5 pixels long, one every 10 pixels, run from each edge toward the centre.
        for (int x = Arrotonda(160 - w); x < 160; x += 10) sup.Line(x, yy, x + 5, yy, inverso);
        for (int x = Arrotonda(159 + wd); x > 160; x -= 10) sup.Line(x, yy, x - 5, yy, inverso);
      } else if (simbolo >= kSimboloPetDestro && simbolo <= kSimboloPettiniFuori) {
        // The comb state carries over to later courses and decides which sides the edge marks use.
        pettini = PettiniDopo(pettini, simbolo);
      } else if (i > 0 && simbolo >= kSimboloCalatoDx && simbolo <= kSimboloTreccia5Sin) {
        DisegnaSegnoBordo(R, contorno, i, e, pettini, yy, sup);
      }
    }
  }

  // The stitches of the outline, less the increases.
  magline -= larghezzeSimm ? R.NumeroAumentazioni : R.NumeroAumentazioni / 2;
  R.Magline = magline;
}

void MostraMisure(const model::Pannello& pannello, const Simulazione& simulazione, bool valoriFinali,
                  plat::Surface& sup) {
  // With valoriFinali false nothing is drawn and the surface is left unchanged.
  if (!valoriFinali) return;
  sup.SetTextColor(kColoreEtichetteMisure);
  sup.SetBold(true);
  sup.SetFontSize(8);
  // The table positions are in twips. The switch back to pixels at the end keeps later drawing in
  // pixels.
  sup.SetScaleUnit(plat::ScaleUnit::Twips);
  EtichetteValoriFinali(sup);
  sup.SetTextColor(kColoreValoriMisure);
  ValoriFinali(pannello.Testata, PredisposizioneDaTesto(pannello.Testata.Predisposizione),
               pannello.Parametri().SimmetriaSimulatore, simulazione, sup);
  sup.SetScaleUnit(plat::ScaleUnit::Pixels);
}

void EtichetteValoriFinali(plat::Surface& sup) {
  struct Etichetta {
    const char* testo;
    int x, y;
  };
  // Positions in twips, matching the columns that riga4 writes values into.
  static constexpr Etichetta etichette[] = {
      {"Aghi", 1900, 2700},           {"cm", 3750, 2700},          {"destra", 1500, 2900},
      {"sinistra", 2300, 2900},       {"destra", 3250, 2900},      {"sinistra", 4000, 2900},
      {"Larg.iniziale", 100, 3200},   {"Larg.massima", 100, 3500}, {"Larg.finale", 100, 3800},
      {"Scollo iniziale", 100, 4100}, {"Scollo finale", 100, 4400}, {"Lung.girolente:", 100, 4700},
      {"Lung.maglia:", 100, 4900},    {"Giri di camma: ", 100, 5200}, {"Giri persi: ", 100, 5400},
      {"Magline: ", 2400, 5400},
  };
  for (const Etichetta& e : etichette) sup.Text(e.x, e.y, e.testo);
}

std::string LunghezzaInCm(int32_t ranghi, const model::TestataPannello& h) {
  // Gives "courses + border = total", each part in cm, with the border height read from the
  // header's text.
  const double b = model::LeggiNumero(h.AltezzaBordo);
  return model::RanghiInCm(ranghi, 0, h.RanghiCm) + " + " + model::RanghiInCm(0, b, h.RanghiCm) + " = " +
         model::RanghiInCm(ranghi, b, h.RanghiCm);
}

TestiValoriFinali ValoriFinali(const model::TestataPannello& h, int32_t predisposizione, int32_t simmetria,
                               const Simulazione& simulazione, plat::Surface& sup) {
  const RisultatiSimulazione& R = simulazione.R;
  const bool larghezzeSimm = LarghezzeSimmetriche(predisposizione, simmetria);
  const bool scolloSimm = ScolloSimmetrico(predisposizione, simmetria);
  TestiValoriFinali testi;

  auto cm = [&h](int32_t aghi) { return model::AghiInCm(aghi, h.AghiCm); };
  // Header fields are text: each is parsed, rounded with ArrotondaPari, then converted.
  auto cmTesto = [&](const std::string& campo) { return cm(model::ArrotondaPari(model::LeggiNumero(campo))); };
  int k = 0;
  // Each call fills four slots in the order dx, sx, cmDx, cmSx. k runs on across the five rows, so
  // they fill slots 0-19 and slot 20 takes the length.
  auto riga4 = [&](int y, const std::string& dx, const std::string& cmDx, const std::string& sx,
                   const std::string& cmSx) {
    sup.Text(1550, y, dx);
    sup.Text(3250, y, cmDx);
    sup.Text(2400, y, sx);
    sup.Text(3950, y, cmSx);
    for (const std::string* t : {&dx, &sx, &cmDx, &cmSx}) testi[static_cast<std::size_t>(k++)] = plat::Trim(*t, " ");
  };
  const int lm = std::clamp(R.LungMaglia, 0, kRangoLimite);
  {
    // With symmetric widths the left column repeats the right-side field.
    const std::string& sx = larghezzeSimm ? h.CostinaDx : h.CostinaSx;
    riga4(3200, h.CostinaDx, cmTesto(h.CostinaDx), sx, cmTesto(sx));
  }
  {
    const int32_t sx = larghezzeSimm ? R.LargMassimaDx : R.LargMassimaSx;
    riga4(3500, std::to_string(R.LargMassimaDx), cm(R.LargMassimaDx), std::to_string(sx), cm(sx));
  }
  {
    // The final widths are read at index lm, one past the last course the drawing walks.
    const int32_t dx = R.CarroEsternoDx[lm], sx = larghezzeSimm ? dx : R.CarroEsternoSx[lm];
    riga4(3800, std::to_string(dx), cm(dx), std::to_string(sx), cm(sx));
  }
  {
    const std::string& sx = scolloSimm ? h.ScolloDx : h.ScolloSx;
    riga4(4100, h.ScolloDx, cmTesto(h.ScolloDx), sx, cmTesto(sx));
  }
  {
    const int32_t dx = R.CarroInternoDx[lm], sx = scolloSimm ? dx : R.CarroInternoSx[lm];
    riga4(4400, std::to_string(dx), cm(dx), std::to_string(sx), cm(sx));
  }

  // A positive length is shown one less, and its cm text only when the result is still above zero.
  const int32_t girolente = R.LungGirolente > 0 ? R.LungGirolente - 1 : R.LungGirolente;
  sup.Text(1550, 4700, std::to_string(girolente));
  if (girolente > 0) sup.Text(2400, 4700, LunghezzaInCm(girolente, h));
  sup.Text(1550, 4900, std::to_string(R.LungMaglia));
  testi[20] = LunghezzaInCm(R.LungMaglia, h);
  sup.Text(2400, 4900, testi[20]);
  sup.Text(1550, 5200, std::to_string(R.GiriCamma));
  sup.Text(1550, 5400, std::to_string(R.GiriPersi));
  sup.Text(3250, 5400, TestoNumero(R.Magline));
  return testi;
}

std::optional<LetturaDisegno> LetturaPuntatore(double x, double y, double scala, std::string_view aghiCm,
                                               std::string_view ranghiCm) {
  // This also turns away a NaN scale. From here on the drawing is inverted, as distances from the
  // axis at (160, 381).
  if (!(scala > 0)) return std::nullopt;
  // Worked example: scala 0.5 with x 170 and y 361 gives 40 courses and 20 needles.
  const double r = std::fabs(y - 381) / scala;
  const double a = std::fabs(x - 160) / scala;
  if (r > 32767.5 || a > 32767.5) return std::nullopt;
  const int32_t ranghi = model::ArrotondaPari(r);
  const int32_t aghi = model::ArrotondaPari(a);
  // Checked again after rounding, since a value the first bound lets through can round up past
  // 32767.
  if (ranghi > 32767 || aghi > 32767) return std::nullopt;
  return LetturaDisegno{AllineaDestra(4, std::to_string(ranghi)) + "  " + model::RanghiInCm(ranghi, 0, ranghiCm) + " cm",
                        AllineaDestra(4, std::to_string(aghi)) + "  " + model::AghiInCm(aghi, aghiCm) + " cm"};
}

}  // namespace engine
