// Fuzz target: arbitrary bytes read by mappa as a control program's source (from the file,
// as the program opens it, and from the bytes), then the map drawn as the window shows it
// and as it is printed.
//
// Besides the sanitizers it checks what the reader promises: the file and its bytes give
// the same map; a refused source says why; a source read whole has one to eight boards and
// a description of 40 characters for every signal; a signal left out names a line of the
// file.
#include <cstdint>
#include <string>
#include <string_view>

#include "boardmap/asm.h"
#include "boardmap/disegno.h"
#include "platform/draw/surface.h"
#include "telaio/testing/fuzz.h"

namespace {

using telaio::testing::DriveFuzz;
using telaio::testing::Verifica;

constexpr std::string_view kPercorso = "C:\\brisola\\plc\\TELAIO.ASM";

bool Uguali(const boardmap::EsitoLettura& a, const boardmap::EsitoLettura& b) {
  const boardmap::DatiAsm& x = a.dati;
  const boardmap::DatiAsm& y = b.dati;
  return a.errore == b.errore && x.PercorsoAsm == y.PercorsoAsm && x.TestoAsm == y.TestoAsm &&
         x.VersioneAsm == y.VersioneAsm && x.UltimaScheda == y.UltimaScheda &&
         x.Ingressi.testo == y.Ingressi.testo && x.Uscite.testo == y.Uscite.testo && x.FuoriCampo == y.FuoriCampo;
}

// Text widths as a fixed-pitch font would give them.
double Misura(std::string_view testo, double punti) { return static_cast<double>(testo.size()) * punti * 0.2; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DriveFuzz();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view contenuto(reinterpret_cast<const char*>(dati), n);
  DriveFuzz().Scrivi("brisola/plc/TELAIO.ASM", contenuto);

  const boardmap::EsitoLettura daFile = boardmap::LeggiFileAsm(kPercorso);
  const boardmap::EsitoLettura daByte = boardmap::AnalizzaAsm(kPercorso, contenuto, daFile.dati.InfoAsm);
  Verifica(Uguali(daFile, daByte), "the file and its bytes give the same map");
  if (!daFile.Riuscita()) {
    Verifica(!boardmap::MessaggioErrore(daFile.errore, kPercorso).empty(), "a refused source says why");
    return 0;
  }
  const boardmap::DatiAsm& d = daFile.dati;
  Verifica(d.UltimaScheda >= 0 && d.UltimaScheda < boardmap::kMaxSchede, "one to eight boards");
  for (const boardmap::DescrizioniSegnali* sezione : {&d.Ingressi, &d.Uscite}) {
    Verifica(sezione->testo.size() == boardmap::kLunghezzaDescrizioni, "the descriptions keep their length");
    for (int segnale = 1; segnale <= boardmap::kMaxSegnale; ++segnale)
      Verifica(sezione->Descrizione(segnale).size() == boardmap::kLarghezzaDescrizione,
               "every signal has its 40 characters");
  }
  const std::size_t righe = boardmap::RigheFinoAIob(contenuto).size();
  for (const boardmap::SegnaleFuoriCampo& f : d.FuoriCampo)
    Verifica(f.riga >= 1 && static_cast<std::size_t>(f.riga) <= righe, "a signal left out names a line of the file");
  boardmap::MessaggioFuoriCampo(d.FuoriCampo);
  boardmap::TestoVersione(d);
  boardmap::TestoPercorso(d);
  boardmap::TestoIntestazioneStampa(d);

  // Every board in the window, then every sheet of the print.
  plat::Surface s(800, 600);
  s.SetScaleUnit(plat::ScaleUnit::Millimetres);
  const int schede = d.UltimaScheda + 1;
  for (int k = 0; k < schede; ++k) boardmap::DisegnaSchedaFinestra(s, d, k, Misura);
  const double altezza = boardmap::SuA3(schede) ? 400 : 277;
  for (const std::vector<int>& foglio : boardmap::Impagina(schede, altezza)) {
    s.Clear();
    boardmap::DisegnaFoglio(s, d, foglio, Misura);
  }
  return 0;
}
