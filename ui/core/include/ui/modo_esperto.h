#pragma once
// The help mode of the editor and the manager: which balloon shows the help of the control
// under the pointer.  The settings keep it as its number ("ModalitaEsperto=2").
#include <cstdint>
#include <string>

namespace ui {

enum class ModoEsperto {
  Grande = 1,   // the large pane "Esperto"
  Piccolo = 2,  // the small pane "Esperto_2"
  Nessuno = 3,  // no pane
};

// The mode a number read from the settings names; any other number is the large pane.
ModoEsperto ModoEspertoDaNumero(std::int64_t n);
// Its number as the settings write it: "1", "2" or "3".
std::string TestoModoEsperto(ModoEsperto m);

}  // namespace ui
