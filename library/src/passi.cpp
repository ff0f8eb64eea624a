// Parameter steppers: what a left (Sx) or right (Dx) click makes of a parameter's text.
// Every handler writes the new text and its NUL, or a lone NUL for "no change", and
// nothing beyond.
#include <cstring>

#include "tabella.h"

namespace trameo {

namespace {

bool Spazio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

char Maiuscola(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Writes a text and its NUL.
void Scrivi(char* nuovo, const char* testo) { std::memcpy(nuovo, testo, std::strlen(testo) + 1); }

void Vuoto(char* nuovo) { nuovo[0] = '\0'; }

// Writes v in decimal, with one leading blank when `spazio` is set and v is 0 or more.
void ScriviNumero(char* nuovo, int32_t v, bool spazio) {
  char cifre[12];
  int n = 0;
  // Work on the magnitude as unsigned so that the lowest 32-bit value has no overflow.
  uint32_t m = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  do {
    cifre[n++] = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  int k = 0;
  if (v < 0) {
    nuovo[k++] = '-';
  } else if (spazio) {
    nuovo[k++] = ' ';
  }
  while (n > 0) nuovo[k++] = cifre[--n];
  nuovo[k] = '\0';
}

// Bounded steppers: bare number, empty at (or beyond) the limit.
void Su(const char* testo, char* nuovo, int32_t limite) {
  int32_t v = LeggiValore(testo);
  if (v < limite) {
    ScriviNumero(nuovo, v + 1, false);
  } else {
    Vuoto(nuovo);
  }
}

void Giu(const char* testo, char* nuovo, int32_t limite) {
  int32_t v = LeggiValore(testo);
  if (v > limite) {
    ScriviNumero(nuovo, v - 1, false);
  } else {
    Vuoto(nuovo);
  }
}

// Wrapping steppers over basso..alto.
void CicloSu(const char* testo, char* nuovo, int32_t basso, int32_t alto) {
  int32_t v = LeggiValore(testo);
  ScriviNumero(nuovo, v >= alto ? basso : v + 1, true);
}

void CicloGiu(const char* testo, char* nuovo, int32_t basso, int32_t alto) {
  int32_t v = LeggiValore(testo);
  ScriviNumero(nuovo, v <= basso ? alto : v - 1, true);
}

// Wrapping steppers over -n..-1 and 1..n, skipping 0.
void PiuMenoSu(const char* testo, char* nuovo, int32_t n) {
  int32_t v = LeggiValore(testo);
  int32_t r = v >= n ? -n : (v == -1 ? 1 : v + 1);
  ScriviNumero(nuovo, r, true);
}

void PiuMenoGiu(const char* testo, char* nuovo, int32_t n) {
  int32_t v = LeggiValore(testo);
  int32_t r = v <= -n ? n : (v == 1 ? -1 : v - 1);
  ScriviNumero(nuovo, r, true);
}

// Whole-text comparison without regard to the case of ASCII letters, nothing trimmed.
bool Uguale(const char* testo, const char* parola) {
  for (;; ++testo, ++parola) {
    if (Maiuscola(*testo) != Maiuscola(*parola)) return false;
    if (*testo == '\0') return true;
  }
}

// The definition kinds in the order of a left click.
constexpr const char* TipiDefinizione[4] = {"ALTRO", "LATO SINISTRO", "SCOLLO", "RIGATURA"};

void TipoDefinizione(const char* testo, char* nuovo, int passo) {
  for (int i = 0; i < 4; ++i) {
    if (Uguale(testo, TipiDefinizione[i])) {
      Scrivi(nuovo, TipiDefinizione[(i + passo + 4) % 4]);
      return;
    }
  }
  Vuoto(nuovo);
}

}  // namespace

int32_t LeggiValore(const char* testo) {
  if (testo == nullptr) return 0;
  while (Spazio(*testo)) ++testo;
  bool negativo = false;
  if (*testo == '+' || *testo == '-') {
    negativo = *testo == '-';
    ++testo;
  }
  // The magnitude stops growing past the 32-bit range, so any run of digits is safe.
  int64_t m = 0;
  for (; *testo >= '0' && *testo <= '9'; ++testo) {
    if (m <= INT64_C(0xFFFFFFFF)) m = m * 10 + (*testo - '0');
  }
  int64_t v = negativo ? -m : m;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

void SxFinoA999(const char* t, char* n) { Su(t, n, 999); }
void SxFinoA1999(const char* t, char* n) { Su(t, n, 1999); }
void DxFinoA0(const char* t, char* n) { Giu(t, n, 0); }
void DxFinoA1(const char* t, char* n) { Giu(t, n, 1); }
void DxFinoA2(const char* t, char* n) { Giu(t, n, 2); }
void DxFinoA3(const char* t, char* n) { Giu(t, n, 3); }

void SxCiclo1a2(const char* t, char* n) { CicloSu(t, n, 1, 2); }
void DxCiclo1a2(const char* t, char* n) { CicloGiu(t, n, 1, 2); }
void SxCiclo1a3(const char* t, char* n) { CicloSu(t, n, 1, 3); }
void DxCiclo1a3(const char* t, char* n) { CicloGiu(t, n, 1, 3); }
void SxCiclo1a8(const char* t, char* n) { CicloSu(t, n, 1, 8); }
void DxCiclo1a8(const char* t, char* n) { CicloGiu(t, n, 1, 8); }
void SxCiclo1a11(const char* t, char* n) { CicloSu(t, n, 1, 11); }
void DxCiclo1a11(const char* t, char* n) { CicloGiu(t, n, 1, 11); }
void SxCiclo0a2(const char* t, char* n) { CicloSu(t, n, 0, 2); }
void DxCiclo0a2(const char* t, char* n) { CicloGiu(t, n, 0, 2); }
void SxCiclo1a127(const char* t, char* n) { CicloSu(t, n, 1, 127); }
void DxCiclo1a127(const char* t, char* n) { CicloGiu(t, n, 1, 127); }
void SxCicloSalto(const char* t, char* n) { CicloSu(t, n, -4, 4); }
void DxCicloSalto(const char* t, char* n) { CicloGiu(t, n, -4, 4); }
void SxCicloAgo(const char* t, char* n) { CicloSu(t, n, -127, 127); }
void DxCicloAgo(const char* t, char* n) { CicloGiu(t, n, -127, 127); }

void SxCicloPiuMeno2(const char* t, char* n) { PiuMenoSu(t, n, 2); }
void DxCicloPiuMeno2(const char* t, char* n) { PiuMenoGiu(t, n, 2); }
void SxCicloPiuMeno12(const char* t, char* n) { PiuMenoSu(t, n, 12); }
void DxCicloPiuMeno12(const char* t, char* n) { PiuMenoGiu(t, n, 12); }

void SxTipoDefinizione(const char* t, char* n) { TipoDefinizione(t, n, 1); }
void DxTipoDefinizione(const char* t, char* n) { TipoDefinizione(t, n, -1); }

// Turns an old-style definition text into its kind; it does not step.
void TipoDefinizioneDaTesto(const char* testo, char* nuovo) {
  char inizio[13];
  int n = 0;
  while (n < 12 && testo[n] != '\0') {
    inizio[n] = Maiuscola(testo[n]);
    ++n;
  }
  inizio[n] = '\0';
  bool dodiciSpazi = n == 12 && std::strspn(inizio, " ") == 12;
  if (n == 0 || std::strstr(inizio, ";PROFILO") != nullptr) {
    Scrivi(nuovo, "PROFILO ESTERNO");
  } else if (std::strstr(inizio, "ALTRO") != nullptr || dodiciSpazi) {
    Scrivi(nuovo, "ALTRO");
  } else if (std::strstr(inizio, "ASIM.") != nullptr) {
    Scrivi(nuovo, "LATO SINISTRO");
  } else {
    Vuoto(nuovo);
  }
}

void ClickNessuno(const char*, char* nuovo) { Vuoto(nuovo); }

}  // namespace trameo
