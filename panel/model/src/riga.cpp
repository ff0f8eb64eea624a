/*
 * Works on `RigaComando`, a text cut to kLunghezza, whose position accessors ignore anything out
 * of range. A row is its visible text and three blanks, then two five-character numbers: the
 * library index and the function-list line. `AggiungiNumeriNascosti` writes these and
 * `NumeroNascosto` reads them back. `RigaVuota` gives the visible template, and the other helpers
 * classify rows.
 */
#include "model/riga.h"

#include <algorithm>

#include "model/linea_comando.h"
#include "platform/text.h"

namespace model {

// Longer text is cut; shorter text is not padded here.
RigaComando::RigaComando(std::string_view testo)
    : testo_(testo.substr(0, std::min<std::size_t>(testo.size(), kLunghezza))) {}

char RigaComando::Carattere(int posizione) const {
  if (posizione < 0 || posizione >= Lunghezza()) return ' ';
  return testo_[static_cast<std::size_t>(posizione)];
}

// Writes outside the text are dropped, so a row never grows.
void RigaComando::ImpostaCarattere(int posizione, char c) {
  if (posizione < 0 || posizione >= Lunghezza()) return;
  testo_[static_cast<std::size_t>(posizione)] = c;
}

std::string RigaComando::Parte(int posizione, int larghezza) const {
  if (posizione < 0 || larghezza <= 0 || posizione >= Lunghezza()) return {};
  return testo_.substr(static_cast<std::size_t>(posizione), static_cast<std::size_t>(larghezza));
}

// Pads with blanks and cuts at the width: width 4 with "12" writes "12  ", and with "12345" writes
// "1234".
void RigaComando::ScriviAllineato(int posizione, int larghezza, std::string_view valore) {
  for (int i = 0; i < larghezza; ++i) {
    char c = i < static_cast<int>(valore.size()) ? valore[static_cast<std::size_t>(i)] : ' ';
    ImpostaCarattere(posizione + i, c);
  }
}

void RigaComando::Scrivi(int posizione, std::string_view valore) {
  for (std::size_t i = 0; i < valore.size(); ++i) ImpostaCarattere(posizione + static_cast<int>(i), valore[i]);
}

std::string RigaVuota(int32_t lisciPrimaDopo) {
  std::string r(kLunghezzaVisibile, ' ');
  r[15] = ',';
  r[21] = ',';
  r[28] = '.';
  r[60] = '.';
  r[62] = '.';
  // With LisciPrimaDopo 0 the sign position starts as '-'.
  if (lisciPrimaDopo == 0) r[16] = '-';
  return r;
}

namespace {

// The decimal integer in five columns, blanks ignored anywhere; 0 when none.  The
// simulation reads it for every row at every rerun, so it reads the characters in place.
int32_t NumeroNascosto(const RigaComando& riga, int colonna) {
  int32_t valore = 0;
  bool negativo = false, iniziato = false;
  // Reads columns `colonna` to `colonna`+4, counted from 1. "  12 " gives 12, "-3" gives -3 and "1
  // 2" gives 12. The first other character stops the reading.
  for (int p = colonna - 1; p < colonna + 4; ++p) {
    char c = riga.Carattere(p);
    if (c == ' ' || c == '\t') continue;
    if ((c == '-' || c == '+') && !iniziato) {
      negativo = c == '-';
      iniziato = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    iniziato = true;
    valore = valore * 10 + (c - '0');
  }
  return negativo ? -valore : valore;
}

std::string Riempi(std::string s, std::size_t larghezza) {
  if (s.size() < larghezza) s.append(larghezza - s.size(), ' ');
  return s;
}

}  // namespace

int32_t LeggiIndiceFunzione(const RigaComando& riga) { return NumeroNascosto(riga, kColonnaIndice); }
int32_t LeggiTipoRiga(const RigaComando& riga) { return NumeroNascosto(riga, kColonnaTipo); }

RigaComando AggiungiNumeriNascosti(std::string_view testo66, int32_t indice, int32_t tipo) {
  std::string t = Riempi(std::string(testo66.substr(0, std::min<std::size_t>(testo66.size(), kLunghezzaVisibile))),
                         kLunghezzaVisibile);
  t += "   ";
  // The index is left-aligned in five characters (7 becomes "7    ") and cut to five when it is
  // longer.
  t += Riempi(std::to_string(indice), 5).substr(0, 5);
  t += ' ';
  t += Riempi(std::to_string(tipo), 5).substr(0, 5);
  return RigaComando(t);
}

bool TipoSuUnLato(int32_t tipo, int32_t simmetriaSimulatore) {
  // A width function is one-sided unless the frame's widths are symmetric, and a neckline function
  // unless the neckline is.
  return (TipoLarghezza(tipo) && !LarghezzeSimmetricheTelaio(simmetriaSimulatore)) ||
         (TipoScollo(tipo) && !ScolloSimmetricoTelaio(simmetriaSimulatore));
}

bool ContieneSin(std::string_view t) {
  // Looks for "sin" in any mix of case, anywhere in the text.
  for (std::size_t i = 0; i + 3 <= t.size(); ++i) {
    if ((t[i] == 's' || t[i] == 'S') && (t[i + 1] == 'i' || t[i + 1] == 'I') && (t[i + 2] == 'n' || t[i + 2] == 'N'))
      return true;
  }
  return false;
}

int32_t ColoreRiga(const RigaComando& riga, std::string_view parolaDefinizione) {
  // The cycle mark wins over the DEFINIZIONE colour.
  if (riga.Colonna(kColonnaCiclo) == 'C') return kColoreRigaCiclo;
  std::string parola = plat::LowerCase(parolaDefinizione);
  if (riga.Testo().find(parola) != std::string::npos) return kColoreRigaDefinizione;
  return kColoreRigaNormale;
}

}  // namespace model
