#pragma once
// The fuzz targets' library: the panel model's Libreria over the library's exports linked
// in statically (trameo_tabella, trameo_compiler), since the fuzz build loads no shared
// object.
#include <memory>

#include "model/libreria.h"
#include "trameo.h"

namespace telaio::testing {

inline std::unique_ptr<model::Libreria> LibreriaStatica() {
  model::FunzioniTrameo f;
#define TRAMEO_LEGA(risultato, nome, parametri) f.nome = &::nome;
  TRAMEO_ESPORTAZIONI(TRAMEO_LEGA)
#undef TRAMEO_LEGA
  return model::CreaLibreria(f);
}

}  // namespace telaio::testing
