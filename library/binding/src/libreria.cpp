// Loading the library and binding its thirteen functions by name.
#include "trameo/libreria.h"

#include <cstring>

#include "platform/files.h"
#include "platform/shared_object.h"

namespace trameo {

namespace {

// Binds one export by its name into its member of trameo::Funzioni, or adds the name to the
// missing ones.
template <typename T>
void Lega(void* handle, const char* nome, T* puntatore, std::string* mancanti) {
  // A missing export leaves the member untouched and only adds its name to the blank-separated
  // list, e.g. "ClickSxP1 Compilazione".
  void* simbolo = plat::SharedObjectSymbol(handle, nome);
  if (simbolo == nullptr) {
    if (!mancanti->empty()) *mancanti += ' ';
    *mancanti += nome;
    return;
  }
  *puntatore = reinterpret_cast<T>(simbolo);
}

// Text buffers as the programs pass them: filled with blanks, cut at the first NUL.
std::string Taglia(const char* buffer, std::size_t dimensione) {
  // strnlen stops at dimensione, so a buffer the library left without a NUL comes back whole,
  // trailing blanks included; a 32-byte buffer holding "ABC\0" and blanks gives "ABC".
  return std::string(buffer, strnlen(buffer, dimensione));
}

}  // namespace

Libreria& Libreria::Istanza() {
  // Built on the first call and kept until the program ends, so every caller shares one load
  // state.
  static Libreria istanza{std::string(PercorsoLibreria)};
  return istanza;
}

Libreria::Libreria(std::string percorso) : percorso_(std::move(percorso)) {}

bool Libreria::Pronta() {
  // Once the file is loaded this stays true even with missing functions; Carica and Caricata are
  // the ones that also look at mancanti_.
  if (caricata_) return true;
  // caricata_ stays false on both failures, so the next call tries the file again.
  if (!plat::FileExists(percorso_)) {
    errore_ = "Libreria non trovata: " + percorso_;
    return false;
  }
  std::string motivo;
  void* handle = plat::LoadSharedObject(percorso_, &motivo);
  if (handle == nullptr) {
    errore_ = "Libreria non caricabile: " + percorso_ + (motivo.empty() ? "" : " (" + motivo + ")");
    return false;
  }
  handle_ = handle;
  caricata_ = true;
// The X-macro expands once per export; #nome gives the symbol name, which is also the name of the
// member of f_ that receives it.
#define TRAMEO_LEGA(risultato, nome, parametri) Lega(handle, #nome, &f_.nome, &mancanti_);
  TRAMEO_ESPORTAZIONI(TRAMEO_LEGA)
#undef TRAMEO_LEGA
  errore_ = mancanti_.empty() ? std::string()
                              : "Funzioni mancanti nella libreria " + percorso_ + ": " + mancanti_;
  return true;
}

bool Libreria::Carica(std::string* errore) {
  // False both when loading fails and when it succeeds with missing functions; errore_ then holds
  // the matching reason.
  bool ok = Pronta() && mancanti_.empty();
  if (errore != nullptr) *errore = ok ? std::string() : errore_;
  return ok;
}

// The library function's own return value is discarded; true only says the call was made.
#define TRAMEO_CHIAMA(funzione, ...)                   \
  if (!Pronta() || f_.funzione == nullptr) return false; \
  f_.funzione(__VA_ARGS__);                            \
  return true

bool Libreria::CercaFunzione(const char* nome, char* gruppo, IndiceFunzione* indice) {
  TRAMEO_CHIAMA(CercaFunzione, nome, gruppo, indice);
}
bool Libreria::GetPosizioneParametri(IndiceFunzione indice, int32_t* p1Primo, int32_t* p1Ultimo,
                                     int32_t* p2Primo, int32_t* p2Ultimo) {
  TRAMEO_CHIAMA(GetPosizioneParametri, indice, p1Primo, p1Ultimo, p2Primo, p2Ultimo);
}
bool Libreria::GetDefault(IndiceFunzione indice, char* p1, char* p2, char* intervallo,
                          char* ripetizione) {
  TRAMEO_CHIAMA(GetDefault, indice, p1, p2, intervallo, ripetizione);
}
bool Libreria::ClickSxP1(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickSxP1, i, t, n); }
bool Libreria::ClickDxP1(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickDxP1, i, t, n); }
bool Libreria::ClickSxP2(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickSxP2, i, t, n); }
bool Libreria::ClickDxP2(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickDxP2, i, t, n); }
bool Libreria::ClickSxIntervallo(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickSxIntervallo, i, t, n); }
bool Libreria::ClickDxIntervallo(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickDxIntervallo, i, t, n); }
bool Libreria::ClickSxRipetizione(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickSxRipetizione, i, t, n); }
bool Libreria::ClickDxRipetizione(IndiceFunzione i, const char* t, char* n) { TRAMEO_CHIAMA(ClickDxRipetizione, i, t, n); }
bool Libreria::SimulaFunzione(IndiceFunzione indice, DatiSimulazione* dati) {
  TRAMEO_CHIAMA(SimulaFunzione, indice, dati);
}

#undef TRAMEO_CHIAMA

// Written out instead of using the macro because the int32 result must be handed back; risultato
// may be null.
bool Libreria::Compilazione(const char* percorsoPannello, const char* cartellaTelaio,
                            char* listato, int32_t* risultato) {
  if (!Pronta() || f_.Compilazione == nullptr) return false;
  int32_t r = f_.Compilazione(percorsoPannello, cartellaTelaio, listato);
  if (risultato != nullptr) *risultato = r;
  return true;
}

bool Libreria::Cerca(std::string_view nome, std::string* gruppo, IndiceFunzione* indice) {
  // Copied so the library gets a NUL-terminated text, which a string_view does not promise.
  std::string testo(nome);
  char buffer[TRAMEO_TESTO];
  // The blank fill is what Taglia expects when the library writes no NUL.
  std::memset(buffer, ' ', sizeof buffer);
  // If the library writes nothing to the index, the caller gets -1.
  IndiceFunzione i = -1;
  if (!CercaFunzione(testo.c_str(), buffer, &i)) return false;
  if (gruppo != nullptr) *gruppo = Taglia(buffer, sizeof buffer);
  if (indice != nullptr) *indice = i;
  return true;
}

bool Libreria::Default(IndiceFunzione indice, TestiDefault* testi) {
  char b[4][TRAMEO_TESTO];
  // One memset covers all four rows of the two-dimensional array.
  std::memset(b, ' ', sizeof b);
  if (!GetDefault(indice, b[0], b[1], b[2], b[3])) return false;
  if (testi != nullptr) {
    testi->P1 = Taglia(b[0], TRAMEO_TESTO);
    testi->P2 = Taglia(b[1], TRAMEO_TESTO);
    testi->Intervallo = Taglia(b[2], TRAMEO_TESTO);
    testi->Ripetizione = Taglia(b[3], TRAMEO_TESTO);
  }
  return true;
}

bool Libreria::Clicca(Click quale, IndiceFunzione indice, std::string_view testo,
                      std::string* nuovo) {
  std::string ingresso(testo);
  char buffer[TRAMEO_TESTO];
  std::memset(buffer, ' ', sizeof buffer);
  const char* t = ingresso.c_str();
  bool ok = false;
  // A value outside the eight cases leaves ok false, so the call reports failure and nuovo is
  // untouched.
  switch (quale) {
    case Click::SxP1: ok = ClickSxP1(indice, t, buffer); break;
    case Click::DxP1: ok = ClickDxP1(indice, t, buffer); break;
    case Click::SxP2: ok = ClickSxP2(indice, t, buffer); break;
    case Click::DxP2: ok = ClickDxP2(indice, t, buffer); break;
    case Click::SxIntervallo: ok = ClickSxIntervallo(indice, t, buffer); break;
    case Click::DxIntervallo: ok = ClickDxIntervallo(indice, t, buffer); break;
    case Click::SxRipetizione: ok = ClickSxRipetizione(indice, t, buffer); break;
    case Click::DxRipetizione: ok = ClickDxRipetizione(indice, t, buffer); break;
  }
  if (!ok) return false;
  if (nuovo != nullptr) *nuovo = Taglia(buffer, sizeof buffer);
  return true;
}

bool Libreria::Compila(std::string_view percorsoPannello, std::string_view cartellaTelaio,
                       std::string* listato, int32_t* risultato) {
  std::string pannello(percorsoPannello);
  std::string cartella(cartellaTelaio);
  // A TRAMEO_LISTATO-sized string serves as the writable buffer through data(), blank-filled like
  // the text buffers.
  std::string buffer(TRAMEO_LISTATO, ' ');
  int32_t r = 0;
  if (!Compilazione(pannello.c_str(), cartella.c_str(), buffer.data(), &r)) return false;
  if (listato != nullptr) *listato = Taglia(buffer.data(), buffer.size());
  if (risultato != nullptr) *risultato = r;
  return true;
}

}  // namespace trameo
