/*
 * Answers the Libreria calls from one fixed table of functions keyed by index, each with a name,
 * an optional group, parameter positions and default texts. CercaFunzione finds an entry by its
 * upper-cased name. The other calls look it up by index and fall back to fixed answers when it is
 * absent.
 */
#include "libreria_finta.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace model::test {

namespace {

struct Voce {
  int indice;
  const char* nome;
  const char* gruppo;
  model::PosizioniParametri pos;
  model::DefaultFunzione def;
};

// -1 in every slot marks a function without parameter positions; it is also the answer for an
// unknown index.
const model::PosizioniParametri kNessuna{-1, -1, -1, -1};
const model::PosizioniParametri kSoloP1{13, 14, -1, -1};
const model::PosizioniParametri kPunzonatura{7, 8, 10, 13};
const model::PosizioniParametri kPuntoM{7, 8, 10, 11};
const model::PosizioniParametri kDefinizione{12, 30, 43, 62};

// Indexes skip values, and AUMENTAZIONE and AUMENTA share the group AUMENTA.
const Voce kTabella[] = {
    {0, "LISCIO", "", kNessuna, {"", "", "1", "1"}},
    {1, "CALATO", "", kSoloP1, {" 2", "", "1", "1"}},
    {2, "AUMENTAZIONE", "AUMENTA", kSoloP1, {" 1", "", "2", "1"}},
    {3, "AUMENTA", "AUMENTA", kSoloP1, {" 1", "", "2", "1"}},
    {6, "SCOLLO", "", kSoloP1, {" 1", "", "1", "1"}},
    {7, "RIENTRO", "", kSoloP1, {" 1", "", "1", "1"}},
    {10, "PUNZ", "", kPunzonatura, {" 0", " 0", "1", "1"}},
    {14, "SEGNACENTRO", "", kNessuna, {"", "", "1", "1"}},
    {15, "RIGATO", "", kSoloP1, {" 1", "", "1", "1"}},
    {16, "STOP", "", kNessuna, {"", "", "1", "1"}},
    {17, "GIROLENTE", "", kNessuna, {"", "", "1", "1"}},
    {20, "DEFINIZIONE", "", kDefinizione, {"ALTRO", "--------------------", "0", "0"}},
    {21, "RIPETO", "", kNessuna, {"", "", "0", "1"}},
    {26, "PET_DESTRO", "PETTINI_?", kNessuna, {"", "", "1", "1"}},
    {50, "PUNTO_M", "", kPuntoM, {" 1", " 1", "1", "1"}},
    {61, "TUK", "", kPuntoM, {" 1", " 1", "1", "1"}},
    {69, "CAR_OFF", "", kPunzonatura, {" 0", " 10", "3", "1"}},
};

const Voce* Trova(IndiceFunzione indice) {
  for (const Voce& v : kTabella) {
    if (v.indice == indice) return &v;
  }
  return nullptr;
}

std::string Maiuscolo(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

IndiceFunzione LibreriaFinta::CercaFunzione(std::string_view parola, std::string* nome) {
  std::string p = Maiuscolo(parola);
  for (const Voce& v : kTabella) {
    if (p == v.nome) {
      // A non-empty group name wins: "aumentazione" gives index 2 and the name "AUMENTA".
      if (nome) *nome = *v.gruppo ? v.gruppo : v.nome;
      return v.indice;
    }
  }
  // An unknown word gives -1 and an empty name.
  if (nome) nome->clear();
  return -1;
}

model::PosizioniParametri LibreriaFinta::GetPosizioneParametri(IndiceFunzione indice) {
  const Voce* v = Trova(indice);
  return v ? v->pos : kNessuna;
}

model::DefaultFunzione LibreriaFinta::GetDefault(IndiceFunzione indice) {
  const Voce* v = Trova(indice);
  return v ? v->def : model::DefaultFunzione{"", "", "1", "1"};
}

std::string LibreriaFinta::Clicca(model::Clic quale, IndiceFunzione indice, std::string_view testo) {
  // Only index 20 with a left interval click has answers; every other call gives empty text.
  if (indice == 20 && quale == model::Clic::SxIntervallo) {
    // Only the first 12 characters are looked at, upper-cased, so "asim. 1" becomes "ASIM. 1" and
    // gives "LATO SINISTRO".
    std::string t = Maiuscolo(testo.substr(0, std::min<std::size_t>(12, testo.size())));
    // ";PROFILO" or empty text gives "PROFILO ESTERNO" before "ALTRO" is looked for; fewer than 12
    // blanks match nothing and give "".
    if (t.find(";PROFILO") != std::string::npos || t.empty()) return "PROFILO ESTERNO";
    if (t.find("ALTRO") != std::string::npos) return "ALTRO";
    if (t == std::string(12, ' ')) return "ALTRO";
    if (t.find("ASIM.") != std::string::npos) return "LATO SINISTRO";
    return "";
  }
  return "";
}

}  // namespace model::test
