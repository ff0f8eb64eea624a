#pragma once
// The panel language library as the panel model calls it.  The model never calls the
// shared object directly: it goes through this interface, so that the editor and the
// manager use the program's binding and a test may put any table behind it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "trameo.h"

namespace model {

// Where the parameters of a function stand in a command row: positions counted from 0,
// both ends included, -1 where the function has no such parameter.
struct PosizioniParametri {
  int32_t InizioP1 = -1;
  int32_t FineP1 = -1;
  int32_t InizioP2 = -1;
  int32_t FineP2 = -1;
};

// The texts of a new row of a function (each cut at its first NUL).
struct DefaultFunzione {
  std::string P1, P2, Intervallo, Ripetizione;
};

// The eight click calls, in the order of a row's stepper slots.
enum class Clic { SxP1, DxP1, SxP2, DxP2, SxIntervallo, DxIntervallo, SxRipetizione, DxRipetizione };

class Libreria {
 public:
  virtual ~Libreria() = default;

  // The function index of a keyword (-1 when the table lacks it); `nome` receives the
  // table's spelling of the name, or its group name (empty when -1).
  virtual IndiceFunzione CercaFunzione(std::string_view parola, std::string* nome) = 0;
  virtual PosizioniParametri GetPosizioneParametri(IndiceFunzione indice) = 0;
  virtual DefaultFunzione GetDefault(IndiceFunzione indice) = 0;
  // The new text of a click; empty means "the value is at its limit".
  virtual std::string Clicca(Clic quale, IndiceFunzione indice, std::string_view testo) = 0;
  virtual void SimulaFunzione(IndiceFunzione indice, DatiSimulazione* dati) = 0;
  // Compiles a panel file; the listing is cut at its first NUL. Returns the result code.
  virtual int32_t Compilazione(std::string_view percorsoPannello, std::string_view cartellaTelaio,
                               std::string* listato) = 0;
};

// A Libreria over the thirteen C functions of trameo.h given as their table of pointers (the
// table the binding fills, trameo::Libreria::Puntatori(), or one a test fills).  A missing pointer
// answers as the library's end row does: index -1, no positions, defaults "", "", "1", "1",
// empty clicks, a cleared simulation record, kSenzaSorgente for a compile.
using FunzioniTrameo = trameo::Funzioni;
std::unique_ptr<Libreria> CreaLibreria(const FunzioniTrameo& funzioni);

}  // namespace model
