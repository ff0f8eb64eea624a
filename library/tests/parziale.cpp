// A library that lacks some of the thirteen functions, for the binding's checks.
#include <cstdint>

extern "C" {
__attribute__((visibility("default"))) void CercaFunzione(const char*, char* gruppo,
                                                          int32_t* indice) {
  gruppo[0] = '\0';
  *indice = 7;
}
__attribute__((visibility("default"))) void ClickSxP1(int32_t, const char*, char* nuovo) {
  nuovo[0] = '\0';
}
}
