#pragma once
// A small function table with the library's answers for the functions the tests use.
#include "model/libreria.h"

namespace model::test {

class LibreriaFinta final : public model::Libreria {
 public:
  IndiceFunzione CercaFunzione(std::string_view parola, std::string* nome) override;
  model::PosizioniParametri GetPosizioneParametri(IndiceFunzione indice) override;
  model::DefaultFunzione GetDefault(IndiceFunzione indice) override;
  std::string Clicca(model::Clic quale, IndiceFunzione indice, std::string_view testo) override;
  void SimulaFunzione(IndiceFunzione, DatiSimulazione* dati) override { *dati = DatiSimulazione{}; }
  int32_t Compilazione(std::string_view, std::string_view, std::string* listato) override {
    if (listato) listato->clear();
    return 3;
  }
};

}  // namespace model::test
