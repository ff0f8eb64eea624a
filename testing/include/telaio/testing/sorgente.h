#pragma once
// Builders of panel fixtures as text: 8-bit lines ended by CR LF, command rows and definitions
// as the editor writes them into a panel source, and a whole panel source with its header.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace telaio::testing {

// `s` cut or filled with blanks to `n` characters.
inline std::string Riempi(std::string_view s, std::size_t n) {
  std::string r(s.substr(0, n));
  r.resize(n, ' ');
  return r;
}

// The lines, each ended by CR LF (a function list, a settings file, a panel source).
inline std::string Testo(const std::vector<std::string>& righe) {
  std::string s;
  for (const auto& r : righe) s += r + "\r\n";
  return s;
}

// The lines of a text ended by CR LF (a text after the last CR LF is dropped).
inline std::vector<std::string> Righe(std::string_view testo) {
  std::vector<std::string> righe;
  std::size_t pos = 0;
  for (std::size_t fine; (fine = testo.find("\r\n", pos)) != std::string_view::npos; pos = fine + 2)
    righe.emplace_back(testo.substr(pos, fine - pos));
  return righe;
}

// The source line of a command row, 40 characters: the word field (15 characters, the
// parameters inside it), ",", the sign (column 17), the Intervallo (4), ",", the cycle-block
// mark (column 23), the Ripetizione (4), ";", two blanks, the zone letter and the flag digit.
// A leading "-" of `intervallo` goes into the sign column, of `ripetizione` into the
// block-mark column.
inline std::string RigaComando(std::string_view parola, std::string_view intervallo,
                               std::string_view ripetizione, char zona = ' ', char flag = '4',
                               char segno = ' ', char blocco = ' ') {
  if (!intervallo.empty() && intervallo[0] == '-') segno = '-', intervallo.remove_prefix(1);
  if (!ripetizione.empty() && ripetizione[0] == '-') blocco = '-', ripetizione.remove_prefix(1);
  std::string s = Riempi(parola, 15) + "," + segno + Riempi(intervallo, 4) + "," + blocco +
                  Riempi(ripetizione, 4) + ";  " + zona + flag;
  return Riempi(s, 40);
}

// The source line of a DEFINIZIONE row of a kind, 40 characters.
inline std::string RigaDefinizione(std::string_view tipo = "PROFILO ESTERNO") {
  return Riempi("definizione " + std::string(tipo), 40);
}

// The header values of a panel source (Predisposizione "2" adds the left-side values).
struct TestataSorgente {
  std::string tipo = "MAGLI", taglia = "42", parte = "DAVANTI", frontura = "320", densita = "12";
  std::string costinaDx = "80", costinaSx = "", scolloDx = "1", scolloSx = "";
  std::string altezzaBordo = "3,5", aghiCm = "2,5", ranghiCm = "3";
  std::string predisposizione = "1";
  std::string note1 = "prima nota", note2 = "", note3 = "";
};

// A whole panel source as the editor writes it: the marker line, the header lines, the three
// notes, the program line and the row lines, every line ended by CR LF.
inline std::string Sorgente(const TestataSorgente& t, const std::vector<std::string>& righe) {
  auto campo = [](std::string& line, int col, int width, const std::string& v, char fill) {
    std::string x = v.substr(0, static_cast<std::size_t>(width));
    x.resize(static_cast<std::size_t>(width), fill);
    line.replace(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width), x);
  };
  const bool due = t.predisposizione == "2";
  std::string l1 = "tipo -----, taglia --,parte ----------  ";
  campo(l1, 6, 5, t.tipo, '-');
  campo(l1, 20, 2, t.taglia, '-');
  campo(l1, 29, 10, t.parte, '-');
  std::string l2 = "frontura    , densita --------          ";
  campo(l2, 10, 3, t.frontura, ' ');
  campo(l2, 23, 8, t.densita, '-');
  std::string l3 = due ? "costina    D     S                       " : Riempi("costina", 40);
  campo(l3, 9, 3, t.costinaDx, ' ');
  if (due) campo(l3, 15, 3, t.costinaSx, ' ');
  std::string l4 = due ? "scollo     D     S                       " : Riempi("scollo", 40);
  campo(l4, 9, 3, t.scolloDx, ' ');
  if (due) campo(l4, 15, 3, t.scolloSx, ' ');
  std::string l5 = ";Alt.bordo      Ag.cm      Ran.cm       ";
  campo(l5, 12, 5, t.altezzaBordo, '-');
  campo(l5, 23, 5, t.aghiCm, '-');
  campo(l5, 35, 5, t.ranghiCm, '-');
  std::string l6 = Riempi("predisposizione", 40);
  campo(l6, 17, 1, t.predisposizione, ' ');
  std::string l7 = Riempi("uscita", 40);
  campo(l7, 8, 1, "1", ' ');
  std::vector<std::string> linee = {"SORGENTE.KN3", l1, l2, l3, l4, l5, l6, l7};
  for (const std::string* n : {&t.note1, &t.note2, &t.note3}) linee.push_back(Riempi(";" + *n, 40));
  linee.push_back(Riempi("; --- Inizio programma -----;", 40));
  linee.insert(linee.end(), righe.begin(), righe.end());
  return Testo(linee);
}

}  // namespace telaio::testing
