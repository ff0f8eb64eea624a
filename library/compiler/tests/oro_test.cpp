// Whole compiles against files kept beside the test: for each panel source in tests/oro, the
// compiled file and the listing the compiler gives, byte for byte, with the machine's words
// from NAME.key where there is one.
#include <filesystem>

#include "aiuto.h"

namespace trameo::test {
namespace {

std::string Oro(const std::string& nome) {
  return telaio::testing::LeggiFile(std::filesystem::path(TELAIO_ORO) / nome);
}

TEST(CompilatoreOro, FileEListatoComeAttesi) {
  const std::pair<const char*, std::int32_t> casi[] = {
      {"completo", kCompilato},          // every kind of command, repeat blocks, folded steps
      {"non_gravi", kErroriNonGravi},    // every value the checker assumes
      {"gravi", kErroriGravi},           // the checker's grave errors: no code
      {"incompatibili", kErroriGravi},   // the generator's: the summary's count written again
      {"ricompilato", kCompilato},       // a compiled panel: old header and code dropped
      {"parole", kCompilato},            // the machine's own words
  };
  for (const auto& [nome, risultato] : casi) {
    SCOPED_TRACE(nome);
    const std::string base = nome;
    Compilatore c;
    if (std::filesystem::exists(std::filesystem::path(TELAIO_ORO) / (base + ".key")))
      c.LeggiParoleChiave(Oro(base + ".key"));
    std::string compilato;
    EXPECT_EQ(c.CompilaTesto(Oro(base + ".kn3"), &compilato), risultato);
    EXPECT_EQ(compilato, Oro(base + ".compilato"));
    EXPECT_EQ(std::string(c.Listato()), Oro(base + ".listato"));
  }
}

}  // namespace
}  // namespace trameo::test
