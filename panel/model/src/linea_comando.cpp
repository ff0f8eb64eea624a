#include "model/linea_comando.h"

#include <algorithm>
#include <cstdint>

#include "model/numeri.h"
#include "platform/paths.h"

namespace model {

namespace {

int32_t Numero(std::string_view t) { return ArrotondaPari(NumeroIniziale(t)); }

}  // namespace

std::string TestoParametri(const ParametriTelaio& p) {
  return "/" + std::to_string(p.FronturaStandard) + "/" + std::to_string(p.LisciPrimaDopo) + "/" +
         std::to_string(p.IngombroPettiniStandard) + "/" + std::to_string(p.SimmetriaSimulatore);
}

ParametriTelaio LeggiParametri(const std::array<std::string_view, 4>& testi) {
  ParametriTelaio p;
  p.FronturaStandard = Numero(testi[0]);
  p.LisciPrimaDopo = Numero(testi[1]);
  p.IngombroPettiniStandard = Satura16(Numero(testi[2]));
  p.SimmetriaSimulatore = Satura16(Numero(testi[3]));
  return p;
}

std::string ComandoProgramma(std::string_view cartellaTelaio, std::string_view programma,
                             std::string_view percorsoPannello, bool percorsoHost) {
  std::string argomento(percorsoPannello);
  if (percorsoHost) {
    if (const auto host = plat::ToHost(percorsoPannello)) argomento = host->string();
  }
  return plat::JoinPath(cartellaTelaio, programma) + " " + argomento;
}

}  // namespace model
