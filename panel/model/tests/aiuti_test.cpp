/*
 * Checks the help-file reader: LeggiAiuti on a file under a temporary drive, and LeggiVociAiuto on
 * raw text. Each entry opens with "|Key" and an optional colour letter, then has a title line and
 * text lines. The cases fix the colours, the "C.S." line that restarts the text after the title,
 * keys that share the next entry's texts, and the cap on entries.
 */
#include <gtest/gtest.h>

#include "model/aiuti.h"
#include "prova.h"

namespace {

using model::LeggiAiuti;
using model::LeggiVociAiuto;

TEST(ModelloAiuti, FileAssente) {
  model::test::DriveProva drive;
  // A missing file gives the default timings 500 and 10000 and no entries, and reading it must not
  // create it.
  auto f = LeggiAiuti(model::kAiutiEditor);
  EXPECT_TRUE(f.Assente);
  EXPECT_EQ(f.Tempo_Esperto, 500);
  EXPECT_EQ(f.Tempo_Errore, 10000);
  EXPECT_EQ(f.NumeroAiuti(), 0);
  EXPECT_FALSE(std::filesystem::exists(drive.C("brisola/supporto/Trameo.123")));
}

TEST(ModelloAiuti, TempiEVoci) {
  model::test::DriveProva drive;
  drive.Scrivi("brisola/supporto/Trameo.123",
               "[TEMPORIZZAZIONI]\r\nTempo_Esperto=800\r\nTempo_Errore=4000\r\n\r\n"
               "|Salva V\r\nSalva il pannello\r\nScrive il pannello\r\ne lo compila.\r\n"
               "|Errore_Riga R\r\n  Riga non valida  \r\n");
  // The path is given with backslashes and with other capitals than the written file, and it still
  // reaches that file.
  auto f = LeggiAiuti("c:\\brisola\\supporto\\trameo.123");
  EXPECT_FALSE(f.Assente);
  EXPECT_EQ(f.Tempo_Esperto, 800);
  EXPECT_EQ(f.Tempo_Errore, 4000);
  ASSERT_EQ(f.NumeroAiuti(), 2);
  EXPECT_EQ(f.Voci[0].Chiave, "Salva");
  EXPECT_EQ(f.Voci[0].Colore, model::kColoreVerde);
  EXPECT_EQ(f.Voci[0].Titolo, "Salva il pannello");
  // Lines after the title stay joined by CR LF; the title's surrounding blanks are trimmed, as the
  // second entry shows.
  EXPECT_EQ(f.Voci[0].Testo, "Scrive il pannello\r\ne lo compila.");
  EXPECT_EQ(f.Voci[1].Titolo, "Riga non valida");
  EXPECT_EQ(f.Voci[1].Testo, "Riga non valida");  // no line 3: the short text
  EXPECT_TRUE(f.Voci[1].Errore());
  ASSERT_NE(f.Cerca("Errore_Riga"), nullptr);
  // Cerca matches a key only with its exact capitals.
  EXPECT_EQ(f.Cerca("errore_riga"), nullptr);
}

TEST(ModelloAiuti, SenzaTempoErrore) {
  model::test::DriveProva drive;
  drive.Scrivi("brisola/supporto/Ordimo.123", "[TEMPORIZZAZIONI]\r\nTempo_Esperto=300\r\n|A\r\nx\r\n");
  auto f = LeggiAiuti(model::kAiutiManager);
  EXPECT_EQ(f.Tempo_Esperto, 300);
  // A missing Tempo_Errore key reads as 0, not as the missing-file default 10000.
  EXPECT_EQ(f.Tempo_Errore, 0);
}

TEST(ModelloAiuti, FormeDelleVoci) {
  // Each case lists its expected entries as key, title, text and colour. "g" and "r" give yellow
  // and red in either case, an unknown letter gives 0, and no letter or a lone blank gives grey.
  // Text before the first bar, bare bars and NUL padding add no entry.
  struct Caso {
    const char* nome;
    std::string testo;
    std::vector<model::VoceAiuto> attese;
  } casi[] = {
      {"colori in ogni caso",
       "|A g\r\nt\r\n|B r\r\nt\r\n|C X\r\nt\r\n|D\r\nt\r\n|E \r\nt\r\n",
       {{"A", "t", "t", model::kColoreGiallo},
        {"B", "t", "t", model::kColoreRosso},
        {"C", "t", "t", 0},
        {"D", "t", "t", model::kColoreGrigio},
        {"E", "t", "t", model::kColoreGrigio}}},
      {"C.S. in minuscolo",
       "|K V\r\nBreve\r\nc.s.\r\n  Lunga riga  \r\n",
       {{"K", "Breve", "Breve\r\nLunga riga", model::kColoreVerde}}},
      {"C.S. dopo altro testo",
       "|K\r\nBreve\r\nprima riga\r\naltro C.S. qui\r\nseguito\r\ne ancora\r\n",
       {{"K", "Breve", "Breve\r\nseguito\r\ne ancora", model::kColoreGrigio}}},
      {"C.S. sull'ultima riga", "|K\r\nBreve\r\nC.S.\r\n", {{"K", "Breve", "Breve\r\n", model::kColoreGrigio}}},
      {"chiavi che condividono i testi",
       "|A\r\n|B V\r\n|C\r\n|D R\r\nTitolo\r\nTesto\r\n|E\r\nx\r\n",
       {{"A", "Titolo", "Testo", model::kColoreRosso},
        {"B", "Titolo", "Testo", model::kColoreRosso},
        {"C", "Titolo", "Testo", model::kColoreRosso},
        {"D", "Titolo", "Testo", model::kColoreRosso},
        {"E", "x", "x", model::kColoreGrigio}}},
      {"chiavi in fondo senza testi", "|A\r\nt\r\n|B\r\n", {{"A", "t", "t", model::kColoreGrigio}, {"B", "", "", model::kColoreGrigio}}},
      {"voce di sola barra ignorata", "|\r\n|A\r\nt\r\n||\r\n", {{"A", "t", "t", model::kColoreGrigio}}},
      {"testo prima della prima barra", "qualcosa\r\n|A\r\nt", {{"A", "t", "t", model::kColoreGrigio}}},
      {"riempimento NUL", std::string("|A\r\nt\r\nlungo\r\n") + std::string(20, '\0'),
       {{"A", "t", "lungo", model::kColoreGrigio}}},
  };
  for (const auto& c : casi) {
    auto v = LeggiVociAiuto(c.testo);
    ASSERT_EQ(v.size(), c.attese.size()) << c.nome;
    for (std::size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].Chiave, c.attese[i].Chiave) << c.nome << " " << i;
      EXPECT_EQ(v[i].Titolo, c.attese[i].Titolo) << c.nome << " " << i;
      EXPECT_EQ(v[i].Testo, c.attese[i].Testo) << c.nome << " " << i;
      EXPECT_EQ(v[i].Colore, c.attese[i].Colore) << c.nome << " " << i;
    }
  }
}

// 320 entries are written and only the first 300 are kept, ending with K299.
TEST(ModelloAiuti, AlPiuTrecentoVoci) {
  std::string testo;
  for (int i = 0; i < 320; ++i) testo += "|K" + std::to_string(i) + "\r\nt\r\n";
  auto v = LeggiVociAiuto(testo);
  ASSERT_EQ(v.size(), 300u);
  EXPECT_EQ(v.back().Chiave, "K299");
}

}  // namespace
