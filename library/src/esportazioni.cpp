// The twelve table exports of the shared object (Compilazione lives with the compiler).
// Each looks at the index first: rows 0 to 73 use their own handlers, any other index the
// end row's, so nothing is ever read outside the table.
#include <cstring>

#include "tabella.h"
#include "trameo.h"

namespace {

using trameo::RigaDi;
using trameo::RigaFunzione;
using trameo::TabellaFunzioni;

// Bounded copy of exactly TRAMEO_TESTO bytes: the text, then NUL bytes to the end.
void CopiaTesto(char* uscita, const char* testo) {
  std::size_t n = strnlen(testo, TRAMEO_TESTO - 1);
  std::memcpy(uscita, testo, n);
  std::memset(uscita + n, 0, TRAMEO_TESTO - n);
}

char Maiuscola(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The name against a row's keyword, without regard to ASCII letter case.
bool StessoNome(const char* nome, const char (&parola)[16]) {
  for (std::size_t i = 0; i < sizeof parola; ++i) {
    if (Maiuscola(nome[i]) != Maiuscola(parola[i])) return false;
    if (nome[i] == '\0') return true;
  }
  return nome[sizeof parola] == '\0';
}

void Click(trameo::GestoreClick RigaFunzione::*slot, IndiceFunzione indice, const char* testo,
           char* nuovo) {
  if (nuovo == nullptr) return;
  (RigaDi(indice).*slot)(testo != nullptr ? testo : "", nuovo);
}

}  // namespace

extern "C" {

void CercaFunzione(const char* nome, char* gruppo, IndiceFunzione* indice) {
  if (gruppo != nullptr) CopiaTesto(gruppo, "");
  if (indice != nullptr) *indice = -1;
  // The end row's empty keyword is no function: an empty name stays unmatched.
  if (nome == nullptr || nome[0] == '\0') return;
  for (int32_t i = 0; i < trameo::NumeroFunzioni; ++i) {
    const RigaFunzione& riga = TabellaFunzioni[i];
    if (StessoNome(nome, riga.Nome)) {
      if (gruppo != nullptr) CopiaTesto(gruppo, riga.Gruppo[0] != '\0' ? riga.Gruppo : riga.Nome);
      if (indice != nullptr) *indice = i;
      return;
    }
  }
}

void GetPosizioneParametri(IndiceFunzione indice, int32_t* p1Primo, int32_t* p1Ultimo,
                           int32_t* p2Primo, int32_t* p2Ultimo) {
  int32_t valori[4];
  RigaDi(indice).Posizioni(&valori[0], &valori[1], &valori[2], &valori[3]);
  int32_t* uscite[4] = {p1Primo, p1Ultimo, p2Primo, p2Ultimo};
  for (int k = 0; k < 4; ++k) {
    if (uscite[k] != nullptr) *uscite[k] = valori[k];
  }
}

void GetDefault(IndiceFunzione indice, char* p1, char* p2, char* intervallo, char* ripetizione) {
  const char* testi[4];
  RigaDi(indice).Default(&testi[0], &testi[1], &testi[2], &testi[3]);
  char* uscite[4] = {p1, p2, intervallo, ripetizione};
  for (int k = 0; k < 4; ++k) {
    if (uscite[k] != nullptr) CopiaTesto(uscite[k], testi[k]);
  }
}

void ClickSxP1(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::SxP1, i, t, n); }
void ClickDxP1(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::DxP1, i, t, n); }
void ClickSxP2(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::SxP2, i, t, n); }
void ClickDxP2(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::DxP2, i, t, n); }
void ClickSxIntervallo(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::SxIntervallo, i, t, n); }
void ClickDxIntervallo(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::DxIntervallo, i, t, n); }
void ClickSxRipetizione(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::SxRipetizione, i, t, n); }
void ClickDxRipetizione(IndiceFunzione i, const char* t, char* n) { Click(&RigaFunzione::DxRipetizione, i, t, n); }

void SimulaFunzione(IndiceFunzione indice, DatiSimulazione* dati) {
  if (dati == nullptr) return;
  dati->VariazioneCarroEsternoDx = 0;
  dati->VariazioneCarroEsternoSx = 0;
  dati->VariazioneCarroInternoDx = 0;
  dati->VariazioneCarroInternoSx = 0;
  dati->Simbolo = kSimboloNessuno;
  RigaDi(indice).Simula(dati);
}

}  // extern "C"
