// The export Compilazione: one compiler for the life of the loaded library, so that the
// keyword slots keep the words last read from the machine function list.
#include "trameo/compilatore.h"
#include "trameo.h"

namespace {

trameo::Compilatore& CompilatoreLibreria() {
  static trameo::Compilatore compilatore;
  return compilatore;
}

}  // namespace

extern "C" int32_t Compilazione(const char* percorsoPannello, const char* cartellaTelaio, char* listato) {
  trameo::Compilatore& c = CompilatoreLibreria();
  const int32_t risultato = c.Compila(percorsoPannello ? percorsoPannello : "", cartellaTelaio ? cartellaTelaio : "");
  c.CopiaListato(listato);
  return risultato;
}
