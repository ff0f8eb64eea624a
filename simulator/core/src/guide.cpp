/*
 * Serves the guide window and the log browser: captions for the side and parity cells, edits to
 * colours and sides that keep guides 4..6 copying 1..3 while GiroAVuoto is 1, and reads of the log
 * that Maglia writes, whose lines start with the guide number and a mark. RigaPuntatore and
 * YCronologia convert between picture y and log rows.
 */
#include "simulator/guide.h"

#include <cmath>

#include "model/numeri.h"

namespace simulator {

std::string DidascaliaLato(const ImpostazioniSimulatore& imp, int cella) {
  // Cell 8 is the parity cell; cells 0..7 show the start side of guides 1..8: 1 is "<----", 2 is
  // "---->", anything else "NO".
  if (cella == 8) return imp.InizioConteggio() == 0 ? " PARI " : "DISPARI ";
  if (cella < 0 || cella > 7) return {};
  switch (imp.Lati[static_cast<std::size_t>(cella)]) {
    case 1: return "<----";
    case 2: return "---->";
    default: return "NO";
  }
}

std::string_view DidascaliaGiro(const ImpostazioniSimulatore& imp) {
  return imp.GiroAVuoto == 1 ? kGiroAVuoto : kGiroNormale;
}

namespace {
// Guides 4..6 mirror 1..3, as Maglia's log writes guides 4..6 as 1..3 in this mode.
void CopiaGiro(ImpostazioniSimulatore& imp, bool lati) {
  for (std::size_t k = 0; k < 3; ++k) {
    imp.ColoriGuidafili[k + 3] = imp.ColoriGuidafili[k];
    if (lati) imp.Lati[k + 3] = imp.Lati[k];
  }
}
}  // namespace

void ImpostaColore(ImpostazioniSimulatore& imp, int indice, std::int32_t colore) {
  if (indice == 0) {
    imp.ColoreSfondo = colore;
  } else if (indice >= 1 && indice <= 8) {
    imp.ColoriGuidafili[static_cast<std::size_t>(indice - 1)] = colore;
  }
  // A colour set on guide 4..6 while GiroAVuoto is 1 is at once overwritten by the copy from
  // guides 1..3.
  if (imp.GiroAVuoto == 1) CopiaGiro(imp, false);
}

void ProssimoLato(ImpostazioniSimulatore& imp, int cella) {
  if (cella < 0 || cella > 8) return;
  std::uint8_t& v = imp.Lati[static_cast<std::size_t>(cella)];
  // The parity cell toggles between 0 and 1; a side cycles 0, 1, 2 and then back to 0.
  v = cella == 8 ? (v == 0 ? 1 : 0) : static_cast<std::uint8_t>(v >= 2 ? 0 : v + 1);
  if (imp.GiroAVuoto == 1) CopiaGiro(imp, true);
}

void CambiaGiroAVuoto(ImpostazioniSimulatore& imp) {
  if (imp.GiroAVuoto == 0) {
    CopiaGiro(imp, true);
    imp.GiroAVuoto = 1;
  } else {
    // Leaving the mode keeps the copied values in cells 3..5.
    imp.GiroAVuoto = 0;
  }
}

std::vector<int> RigheSfasate(const Maglia& m) {
  std::vector<int> v;
  for (int c = 1; c <= kMassimoRanghi; ++c) {
    const std::string& r = m.RigaRegistro(c);
    // Index 2 holds the mark written after a one-digit guide; 'E' flags a change onto a guide with
    // a different side.
    if (r.size() >= 3 && r[2] == 'E') v.push_back(c);
  }
  return v;
}

std::string MessaggioRigati(const std::vector<int>& righe) {
  if (righe.empty()) return std::string(kNessunErroreRigati);
  std::string s;
  for (std::size_t i = 0; i < righe.size() && i < kRigheSfasateElencate; ++i) {
    if (i > 0) s += "\r\n";
    s += std::string(kRigaSfasata) + TestoNumero(righe[i]);
  }
  if (righe.size() > kRigheSfasateElencate) {
    const std::size_t altre = righe.size() - kRigheSfasateElencate;
    s += "\r\n... e altre " + std::to_string(altre) + (altre == 1 ? " riga" : " righe");
  }
  return s;
}

VoceCronologia DatiRighe(const Maglia& m, int riga) {
  VoceCronologia v;
  const std::string& r = m.RigaRegistro(1 - riga);  // empty outside 0..10000
  // Positions are 1-based; past the line's end a blank is read, so an empty line gives no sides.
  auto car = [&](std::size_t pos) { return pos <= r.size() ? r[pos - 1] : ' '; };
  for (std::size_t k = 1; k <= 8; ++k) {
    // Guide k's side sits at position 3 + 2k, from 5 for guide 1 to 19 for guide 8.
    v.lato1[k - 1] = car(3 + 2 * k) == '1';
    v.lato2[k - 1] = car(3 + 2 * k) == '2';
  }
  if (r.size() > 20) v.rango = r.substr(20, 6);
  v.guida = r.empty() ? 0 : static_cast<int>(model::NumeroIniziale(r.substr(0, 2)));
  const char segno = car(3);
  v.segno = segno == 'E' ? "ERR" : "<---->";
  if (segno == 'V') v.segno = "VUO";
  return v;
}

int RigaPuntatore(double y, const Vista& v) {
  const double d = model::ArrotondaPari(y - v.OrigineY);
  // Inverse of YCronologia: with zoom 10 and origin 4000, y 3950 gives row -5, and YCronologia(-5)
  // gives 3950.
  return model::ArrotondaPari(d / v.Ingrandimento);
}

double YCronologia(int riga, const Vista& v) {
  return model::ArrotondaPari(static_cast<double>(v.Ingrandimento) * riga + v.OrigineY);
}

}  // namespace simulator
