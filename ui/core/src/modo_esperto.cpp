/*
 * Converts help modes to and from their settings numbers; 1 and any unlisted number give the large
 * pane.
 */
#include "ui/modo_esperto.h"

namespace ui {

ModoEsperto ModoEspertoDaNumero(std::int64_t n) {
  return n == 2 || n == 3 ? static_cast<ModoEsperto>(n) : ModoEsperto::Grande;
}

std::string TestoModoEsperto(ModoEsperto m) { return std::to_string(static_cast<int>(m)); }

}  // namespace ui
