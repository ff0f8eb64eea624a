/*
 * Draws a board's eight rows and sixteen pins in millimetres from offset y0, for the window (board
 * at the top) and for paper (several boards a sheet). Impagina decides which boards share a sheet;
 * DisegnaFoglio draws them and the header, restoring the map font that DisegnaScheda sets.
 */
#include "boardmap/disegno.h"

#include <string>

#include "platform/text.h"

namespace boardmap {

namespace {

constexpr double kRaggioPin = 1.8;
constexpr double kYPin = 50.5;

}  // namespace

void DisegnaScheda(plat::Surface& s, const DatiAsm& d, int k, double y0, double xFineIngresso,
                   const MisuraTesto& misura) {
  s.SetDrawColor(plat::kNero);
  s.SetTextColor(plat::kNero);
  s.SetBold(true);
  s.SetFontSize(kFontMappa);
  const auto righe = RigheScheda(k);
  for (int i = 1; i <= kSegnaliPerScheda; ++i) {
    const RigaScheda& r = righe[static_cast<std::size_t>(i - 1)];
    // Row i's output pin sits at 101 - 4i and its input pin at 100 + 4i, so row 1 uses the inner
    // pins 97 and 104 and row 8 the outer 69 and 132; each box's wire runs from its inner edge at
    // mid-height to the pin, then down to the pins' line.
    const double xu = 101.0 - 4 * i, xi = 100.0 + 4 * i;
    const double alto = y0 + 6 * i, basso = alto + 5, mezzo = alto + 2.5;
    s.Circle(xu, y0 + kYPin, kRaggioPin, kRosso, true);
    s.Circle(xi, y0 + kYPin, kRaggioPin, kVerde, true);

    s.Box(1, alto, 96.0 - 4 * i, basso, plat::kNero, false);
    s.Line(xu, mezzo, xu, y0 + kYPin);
    s.Line(xu, mezzo, 96.0 - 4 * i, mezzo);
    s.Line(8, alto, 8, basso);

    s.Box(200, alto, 105.0 + 4 * i, basso, plat::kNero, false);
    s.Line(xi, mezzo, xi, y0 + kYPin);
    s.Line(xi, mezzo, 105.0 + 4 * i, mezzo);
    s.Line(193, alto, 193, basso);

    s.Text(2, alto + 1, std::to_string(r.uscita));
    s.Text(194, alto + 1, std::to_string(r.ingresso));
    s.Text(10, alto + 1, d.Uscite.Descrizione(r.uscita));
    // Trailing blanks are dropped before measuring so the text ends flush at xFineIngresso; a
    // blank slot draws nothing.
    const std::string ingresso = plat::TrimRight(d.Ingressi.Descrizione(r.ingresso), " ");
    if (!ingresso.empty()) s.Text(xFineIngresso - misura(ingresso, kFontMappa), alto + 1, ingresso);
  }
}

void DisegnaSchedaFinestra(plat::Surface& s, const DatiAsm& d, int k, const MisuraTesto& misura) {
  s.SetScaleUnit(plat::ScaleUnit::Millimetres);
  s.Clear(kSfondoFinestra);
  DisegnaScheda(s, d, k, 0, kFineIngressoFinestra, misura);
  s.Refresh();
}

bool SuA3(int numeroSchede) { return numeroSchede == 2 || numeroSchede >= 6; }

std::vector<std::vector<int>> Impagina(int numeroSchede, double altezzaMm) {
  std::vector<std::vector<int>> fogli;
  for (int k = 0; k < numeroSchede; ++k) {
    // The next board's offset follows the current sheet's count: at a 277 mm height, boards start
    // at 10, 62, 114, 166 and 218 (ending 270.5), and a sixth at 270 would reach 322.5, so it
    // opens a new sheet.
    const double y0 = kMargineStampa + kPassoStampa * static_cast<double>(fogli.empty() ? 0 : fogli.back().size());
    if (fogli.empty() || y0 + kAltezzaScheda > altezzaMm) {
      fogli.emplace_back();
    }
    fogli.back().push_back(k);
  }
  return fogli;
}

void DisegnaFoglio(plat::Surface& s, const DatiAsm& d, const std::vector<int>& schede,
                   const MisuraTesto& misura) {
  s.SetScaleUnit(plat::ScaleUnit::Millimetres);
  s.SetBackColor(plat::kBianco);
  s.Clear();
  for (std::size_t j = 0; j < schede.size(); ++j) {
    DisegnaScheda(s, d, schede[j], kMargineStampa + kPassoStampa * static_cast<double>(j),
                  kFineIngressoCarta, misura);
  }
  // The header goes last, at its own size, then the map size is set back.
  s.SetFontSize(kFontIntestazione);
  s.Text(6, 5, TestoIntestazioneStampa(d));
  s.SetFontSize(kFontMappa);
}

}  // namespace boardmap
