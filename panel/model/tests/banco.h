#pragma once
// A loaded function list over the test library, and panels built on it.
#include <memory>

#include "libreria_finta.h"
#include "model/funzioni.h"
#include "model/pannello.h"
#include "prova.h"

namespace model::test {

struct Banco {
  LibreriaFinta lib;
  model::ElencoFunzioni elenco;
  Banco() { model::CaricaFunzioniDaTesto(elenco, lib, ElencoProva()); }
  std::unique_ptr<model::Pannello> Nuovo(int32_t lisciPrimaDopo = 1,
                                         model::ModoPannello modo = model::ModoPannello::Editor,
                                         int16_t simmetria = 3) {
    model::ParametriTelaio p;
    p.LisciPrimaDopo = lisciPrimaDopo;
    p.SimmetriaSimulatore = simmetria;
    return std::make_unique<model::Pannello>(lib, elenco, p, modo);
  }
};

}  // namespace model::test
