#pragma once
// The printed page of the preview, composed on a page interface in millimetres so that the
// window hands it the printer and the tests a recording page.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/surface.h"
#include "simulator/impostazioni.h"
#include "simulator/riepilogo.h"

namespace simulator {

// The page as the print writes on it: a current position in millimetres from the top-left
// corner of the printable page; a text goes with its top-left corner at the position and
// the position then moves to the start of the next line.  Texts are Windows-1252.
class Pagina {
 public:
  virtual ~Pagina() = default;
  virtual double Larghezza() const = 0;  // the printable page
  virtual double Altezza() const = 0;
  virtual void Carattere(std::string_view nome) = 0;
  virtual void Dimensione(double punti) = 0;
  virtual void Grassetto(bool si) = 0;
  virtual double Y() const = 0;
  virtual void ImpostaX(double mm) = 0;
  virtual void ImpostaY(double mm) = 0;
  virtual void Scrivi(std::string_view testo) = 0;
  // The width in millimetres that a text takes in the current type.
  virtual double LarghezzaTesto(std::string_view testo) const = 0;
  virtual void Linea(double x1, double y1, double x2, double y2) = 0;
  // A recorded drawing scaled into the box with its top-left corner at (x, y).
  virtual void Disegno(const plat::Surface& disegno, double x, double y, double larghezza, double altezza) = 0;
};

// A panel path as lines `larghezza` wide hold it, widths measured by `misura`: one line
// when it fits.  Otherwise, while at least half of the folders can stay on the line, their
// middle gives way to an ellipsis and the file name stays whole.  Else the folders take a
// line (their middle shortened only when they are longer than it) and the file name the
// next, broken where a line is full only when it is longer than one.  No character of the
// file name is ever lost.
std::vector<std::string> PercorsoSuRighe(std::string_view percorso, double larghezza,
                                         const std::function<double(std::string_view)>& misura);

// The page: the panel path in capitals (PercorsoSuRighe: the file name whole) and its date, the drawing of the preview framed in a
// square with the legend of the guides that knitted beside it, and the summary below.
void ComponiStampa(Pagina& pagina, const plat::Surface& disegno, std::string_view percorso, std::string_view data,
                   const RiepilogoDiStampa& riepilogo, const ImpostazioniSimulatore& imp);

}  // namespace simulator
