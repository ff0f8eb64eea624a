// The chain that every edit reruns.
#include "engine/motore.h"

namespace engine {

namespace {

// Draws a shape of the record again on another surface, in its own unit, colour and width.
void Ripeti(const plat::Primitive& p, plat::Surface& s) {
  if (s.Unit() != p.unit) s.SetScaleUnit(p.unit);
  s.SetDrawWidth(p.width);
  switch (p.kind) {
    case plat::PrimKind::Line:
      s.Line(p.x1, p.y1, p.x2, p.y2, p.color);
      break;
    case plat::PrimKind::Dot:
      s.Dot(p.x1, p.y1, p.color);
      break;
    case plat::PrimKind::Box:
      s.Box(p.x1, p.y1, p.x2, p.y2, p.color, p.filled);
      break;
    case plat::PrimKind::Circle:
      s.Circle(p.x1, p.y1, p.x2, p.color, p.filled);
      break;
    default:
      break;
  }
}

}  // namespace

// `disegno` prints onto a copy of the pane, and each text it added is put on the pane first
// as eight outline copies one pixel around it (all of them before any text, so no outline
// covers a neighbour), then as itself, with any shape it drew in its place among them.
// The pane ends in the state `disegno` leaves.
void DisegnaContornato(plat::Surface& superficie, const std::function<void(plat::Surface&)>& disegno) {
  plat::Surface tabella = superficie;
  tabella.onRefresh = nullptr;
  const std::size_t primo = tabella.Size();
  disegno(tabella);
  const auto& prim = tabella.Primitives();
  if (prim.size() == primo) return;
  auto stato = [&](const plat::Primitive& p, int32_t colore) {
    if (superficie.Unit() != p.unit) superficie.SetScaleUnit(p.unit);
    superficie.SetTextColor(colore);
    superficie.SetBold(p.bold);
    superficie.SetFontSize(p.fontSize);
  };
  for (int passo = 0; passo < 2; ++passo) {
    for (std::size_t i = primo; i < prim.size(); ++i) {
      const plat::Primitive& p = prim[i];
      if (p.kind != plat::PrimKind::Text) {
        if (passo == 1) Ripeti(p, superficie);
        continue;
      }
      const std::string_view testo = tabella.TextOf(p);
      if (passo == 0) {
        stato(p, kContornoMisure);
        // One pixel in the text's own unit.
        double dx = 1, dy = 1;
        if (p.unit == plat::ScaleUnit::Twips) {
          dx = dy = plat::kTwipsPerPixel;
        } else if (p.unit != plat::ScaleUnit::Pixels) {
          const plat::PointPx o = superficie.ToPixels(p.x1, p.y1, p.unit);
          const plat::PointPx u = superficie.FromPixels(o.x + 1, o.y + 1, p.unit);
          dx = u.x - p.x1;
          dy = u.y - p.y1;
        }
        for (int oy = -1; oy <= 1; ++oy)
          for (int ox = -1; ox <= 1; ++ox)
            if (ox != 0 || oy != 0) superficie.Text(p.x1 + ox * dx, p.y1 + oy * dy, testo);
      } else {
        stato(p, p.color);
        superficie.Text(p.x1, p.y1, testo);
      }
    }
  }
  // The state the drawing leaves on the pane (unit, colours, width, bold, size).
  superficie.SetScaleUnit(tabella.Unit());
  superficie.SetDrawColor(tabella.DrawColor());
  superficie.SetDrawWidth(tabella.DrawWidth());
  superficie.SetTextColor(tabella.TextColor());
  superficie.SetBold(tabella.Bold());
  superficie.SetFontSize(tabella.FontSize());
}

void Ridisegna(const model::Pannello& pannello, Simulazione& simulazione, plat::Surface& superficie,
               const OpzioniRielaborazione& opzioni) {
  DisegnaPannello(pannello, simulazione, opzioni.Colori, superficie);
  if (opzioni.Misure) {
    DisegnaContornato(superficie, [&](plat::Surface& tabella) {
      MostraMisure(pannello, simulazione, opzioni.ValoriFinali, tabella);
    });
  }
  if (opzioni.DopoDisegno) opzioni.DopoDisegno();
  superficie.Refresh();
}

void Rielabora(model::Pannello& pannello, Simulazione& simulazione, plat::Surface* superficie,
               const OpzioniRielaborazione& opzioni) {
  AggiornaSimulazione(pannello, simulazione);
  if (opzioni.AggiornaGriglia) opzioni.AggiornaGriglia();
  if (superficie != nullptr) Ridisegna(pannello, simulazione, *superficie, opzioni);
}

}  // namespace engine
