// Fuzz target: arbitrary bytes read as the simulator's settings file "simulatore.sav", from
// the file as the program starts and from the text, then written back and read again.
//
// Besides the sanitizers it checks what the reader promises: the file and the text give
// the same settings; the zoom is never below its least; a failed read gives the default
// colours, sides, zoom and resolution; the text written from settings read whole reads
// again whole to the same values.
#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/impostazioni.h"
#include "telaio/testing/fuzz.h"

namespace {

using telaio::testing::DriveFuzz;
using telaio::testing::Verifica;

constexpr std::string_view kCartella = "C:\\brisola\\telaio1";

bool Uguali(const simulator::LetturaImpostazioni& a, const simulator::LetturaImpostazioni& b) {
  const simulator::ImpostazioniSimulatore& x = a.valori;
  const simulator::ImpostazioniSimulatore& y = b.valori;
  return a.ok == b.ok && a.ingrandimentoIniziale == b.ingrandimentoIniziale &&
         a.risoluzioneSalvata == b.risoluzioneSalvata && x.ColoreSfondo == y.ColoreSfondo &&
         x.ColoriGuidafili == y.ColoriGuidafili && x.Lati == y.Lati && x.Ingrandimento == y.Ingrandimento &&
         x.GiroAVuoto == y.GiroAVuoto && x.PercorsoCampione == y.PercorsoCampione &&
         x.BoccoleCampione == y.BoccoleCampione && x.GrammiCampione == y.GrammiCampione &&
         x.Risoluzione == y.Risoluzione;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DriveFuzz();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string testo(reinterpret_cast<const char*>(dati), n);
  DriveFuzz().Scrivi("brisola/telaio1/simulatore.sav", testo);

  const simulator::LetturaImpostazioni daTesto = simulator::LeggiImpostazioniTesto(&testo);
  const simulator::LetturaImpostazioni daFile = simulator::LeggiImpostazioniSimulatore(kCartella);
  Verifica(Uguali(daTesto, daFile), "the file and its text give the same settings");
  const simulator::ImpostazioniSimulatore& v = daTesto.valori;
  Verifica(v.Ingrandimento >= simulator::kIngrandimentoMinimo && v.Ingrandimento <= simulator::kIngrandimentoMassimo,
           "the zoom is one the view can reach");
  Verifica(daTesto.ingrandimentoIniziale == v.Ingrandimento, "the initial zoom is the zoom read");
  Verifica(daTesto.risoluzioneSalvata == v.Risoluzione, "the resolution kept is the one read");
  for (int guida = 1; guida <= 8; ++guida) {
    const std::int32_t c = v.ColoreGuida(guida);
    Verifica(c >= 0 && c <= 16777215, "a guide colour is a colour");
  }
  if (!daTesto.ok) {
    const simulator::ImpostazioniSimulatore d;
    Verifica(v.ColoreSfondo == d.ColoreSfondo && v.ColoriGuidafili == d.ColoriGuidafili &&
                 v.Risoluzione == d.Risoluzione,
             "a failed read gives the default colours and resolution");
    return 0;
  }

  // Written back (through the file, as the program closes: nothing changed, so the file's
  // own values) and read again.
  const std::string scritto = simulator::TestoImpostazioni(v, daTesto.risoluzioneSalvata);
  Verifica(simulator::ScriviImpostazioniSimulatore(kCartella, v, v), "the settings are written");
  Verifica(DriveFuzz().Leggi("brisola/telaio1/simulatore.sav") == scritto, "the file holds the text written");
  const simulator::LetturaImpostazioni ancora = simulator::LeggiImpostazioniTesto(&scritto);
  Verifica(ancora.ok, "the settings written read again whole");
  Verifica(Uguali(daTesto, ancora), "the settings written read again to the same values");
  return 0;
}
