// Fuzz target: arbitrary bytes read as a program's help text file ("Ordimo.123" of the
// manager, "Trameo.123" of the editor), from the file as the programs load it and from the
// text.
//
// Besides the sanitizers it checks what the reader promises: a file that exists is never
// taken for missing; at most 300 entries, each with a key and a lamp colour; the entries of
// the file are those of its text; a key is found at its first entry.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/aiuti.h"
#include "telaio/testing/fuzz.h"

namespace {

using telaio::testing::DriveFuzz;
using telaio::testing::Verifica;

bool ColoreNoto(std::int32_t c) {
  return c == 0 || c == model::kColoreVerde || c == model::kColoreGiallo || c == model::kColoreRosso ||
         c == model::kColoreGrigio;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DriveFuzz();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  DriveFuzz().Scrivi("Brisola/Supporto/Ordimo.123", testo);

  const model::FileAiuti f = model::LeggiAiuti(model::kAiutiManager);
  Verifica(!f.Assente, "a file that exists is never taken for missing");
  Verifica(f.NumeroAiuti() <= model::kMaxAiuti, "at most 300 entries");
  const std::vector<model::VoceAiuto> voci = model::LeggiVociAiuto(testo);
  Verifica(voci.size() == f.Voci.size(), "the file and its text give the same entries");
  for (std::size_t i = 0; i < voci.size(); ++i) {
    const model::VoceAiuto& v = f.Voci[i];
    Verifica(!v.Chiave.empty(), "every entry has its key");
    Verifica(ColoreNoto(v.Colore), "every entry has a lamp colour");
    Verifica(v.Chiave == voci[i].Chiave && v.Titolo == voci[i].Titolo && v.Testo == voci[i].Testo &&
                 v.Colore == voci[i].Colore,
             "the file and its text give the same entries");
    const model::VoceAiuto* trovata = f.Cerca(v.Chiave);
    Verifica(trovata != nullptr && trovata <= &v && trovata->Chiave == v.Chiave, "a key is found at its first entry");
  }
  return 0;
}
