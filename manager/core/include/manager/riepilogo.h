#pragma once
// The printed panel report, composed on a page interface in millimetres so that the
// window hands it the shared printer and the tests a recording page.  It prints what the
// last preview loaded and simulated and reads no file.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "manager/anteprima.h"

namespace manager {

// The page as the report writes on it: a current position in millimetres from the
// top-left corner; a text goes with its top-left corner at the position and then either
// stays on the line after it (resta) or moves to the start of the next line; a rule
// leaves the position at its end.  Texts are Windows-1252.
class Foglio {
 public:
  virtual ~Foglio() = default;
  virtual void Carattere(std::string_view nome) = 0;
  virtual void Dimensione(double punti) = 0;
  virtual void Grassetto(bool si) = 0;
  virtual void Corsivo(bool si) = 0;
  virtual void SpessoreLinea(int unita) = 0;
  virtual double X() const = 0;
  virtual double Y() const = 0;
  virtual void ImpostaX(double mm) = 0;
  virtual void ImpostaY(double mm) = 0;
  virtual void Scrivi(std::string_view testo, bool resta = false) = 0;
  virtual void Linea(double x1, double y1, double x2, double y2) = 0;
  virtual void NuovaPagina() = 0;
};

// What the report prints besides the preview: the panel's name (the caption of
// "Pannello"), the long date and the maker's name of the footers.
struct DatiReport {
  std::string NomePannello;
  std::string Data;
  std::string Produttore;
};

// The row listing of the report: each row's first 42 columns (commas as blanks) with the
// courses, the outer and the inner carriage in centimetres in three columns of six
// characters ("  n.d." without the density).  `girolente` receives the course count of the
// last slow-course row before the first definition row after row 2 (-1: none).
std::vector<std::string> RigheReport(const Anteprima& anteprima, int32_t* girolente);

// The lines of the final values, from the "DATI FINALI" heading's followers to the
// "Giri persi" line (the empty line between the two blocks included as "").
std::vector<std::string> RigheValoriFinali(const Anteprima& anteprima, int32_t girolente);

// Writes the whole report of the last preview; false (nothing written) when it holds no
// valid panel.  The document's end is the caller's.
bool ComponiReport(Foglio& foglio, const Anteprima& anteprima, const DatiReport& dati);

// The long Italian date: "Domenica 5 Marzo 2023".
std::string DataEstesa(std::chrono::year_month_day data);
std::string DataEstesa();  // today's (local time)

// `testo` right-aligned in `larghezza` characters; a longer text is cut to the width.
std::string AllineaColonna(std::string_view testo, std::size_t larghezza);
// `testo` filled with blanks to `larghezza` characters; a longer text is cut to it.
std::string RiempiColonna(std::string_view testo, std::size_t larghezza);

}  // namespace manager
