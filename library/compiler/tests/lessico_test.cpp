#include "trameo/lessico.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "trameo/formato_pannello.h"

namespace {

std::vector<std::string> Righe(std::string_view dati) {
  std::vector<std::string> righe;
  std::size_t pos = 0;
  trameo::Riga riga;
  while (trameo::LeggiRiga(dati, pos, riga)) righe.emplace_back(riga.testo.data());
  return righe;
}

std::vector<std::string> Token(std::string_view linea, bool maiuscole) {
  trameo::Riga riga;
  std::size_t pos = 0;
  trameo::LeggiRiga(linea, pos, riga);
  trameo::Lessico l;
  std::vector<std::string> t;
  for (std::size_t n = l.Primo(riga, maiuscole); n > 0; n = l.Prossimo()) {
    EXPECT_EQ(std::string(l.Token()).size(), l.Lunghezza());
    t.emplace_back(l.Token());
  }
  return t;
}

// A line ends after its LF or after 79 bytes, as the fixed line buffer cuts it.
TEST(CompilatoreLessico, RigheComeLeTagliaIlBuffer) {
  EXPECT_EQ(Righe("uno\r\ndue\nultima"), (std::vector<std::string>{"uno\r\n", "due\n", "ultima"}));
  const std::string lunga(100, 'x');
  EXPECT_EQ(Righe(lunga + "\n"), (std::vector<std::string>{std::string(79, 'x'), std::string(21, 'x') + "\n"}));
  EXPECT_TRUE(Righe("").empty());

  constexpr auto kRigaIntera = trameo::LetturaMarcatore::RigaIntera;
  const std::string pannello = std::string("HDR\x1A\x94\r\nSORGENTE.KN3\r\n") + "TIPO MAGLI\r\n";
  const std::optional<std::size_t> marcatore = trameo::TrovaSorgente(pannello, kRigaIntera);
  ASSERT_TRUE(marcatore);
  EXPECT_EQ(pannello.substr(*marcatore + trameo::kRigaMarcatore.size()), "TIPO MAGLI\r\n");
  EXPECT_FALSE(trameo::TrovaSorgente("SORGENTE.KN3", kRigaIntera)) << "the marker is a whole line";
}

// The compiler looks for the marker as a line of its own, cut as its line buffer cuts the
// file; the panel reader for its first occurrence anywhere.
TEST(CompilatoreLessico, LeDueLettureDelMarcatore) {
  using trameo::LetturaMarcatore;
  using trameo::TrovaSorgente;
  const std::string riga79(79, 'x');
  struct Caso {
    const char* nome;
    std::string testo;
    std::optional<std::size_t> rigaIntera, primaOccorrenza;
  };
  const Caso casi[] = {
      {"first line", "SORGENTE.KN3\r\ntipo\r\n", 0, 0},
      {"behind the code", "T,1\x1A\x9C\r\nSORGENTE.KN3\r\n", 7, 7},
      {"after text on its line", "uscita 1  SORGENTE.KN3\r\nSORGENTE.KN3\r\n", 24, 10},
      {"LF alone", "SORGENTE.KN3\n", std::nullopt, 0},
      {"lower case", "sorgente.kn3\r\n", std::nullopt, std::nullopt},
      {"text after it", "SORGENTE.KN3 \r\n", std::nullopt, 0},
      {"without line end", "SORGENTE.KN3", std::nullopt, 0},
      // A line of 79 bytes goes on as the next line: the marker after it is a line.
      {"after a cut line", riga79 + "SORGENTE.KN3\r\n", 79, 79},
      {"after a longer line", "x" + riga79 + "SORGENTE.KN3\r\n", std::nullopt, 80},
      {"none", "", std::nullopt, std::nullopt},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(TrovaSorgente(c.testo, LetturaMarcatore::RigaIntera), c.rigaIntera) << c.nome;
    EXPECT_EQ(TrovaSorgente(c.testo, LetturaMarcatore::PrimaOccorrenza), c.primaOccorrenza) << c.nome;
  }
  static_assert(trameo::TrovaSorgente("a\r\nSORGENTE.KN3\r\n", LetturaMarcatore::RigaIntera) == 3);
  static_assert(trameo::NomeDelPannello("ab.kn3") == "ab" && trameo::NomeDelPannello(".KN") == "");
}

// The first token ends at a blank, a tab or a comma; the next ones also at ";", which
// the first token keeps.
TEST(CompilatoreLessico, TokenDiUnaRiga) {
  struct Caso {
    const char* linea;
    bool maiuscole;
    std::vector<std::string> token;
  };
  for (const Caso& c : {
           Caso{"liscio        ,  10,  1;  .4\r\n", true, {"LISCIO", "10", "1", ".4"}},
           Caso{"  calato\t2 , 4,-5\r\n", false, {"calato", "2", "4", "-5"}},
           Caso{"COSTINA 40 D 30\r\n", true, {"COSTINA", "40", "D", "30"}},
           Caso{"; nota\r\n", true, {";", "NOTA"}},
           Caso{"STOP;x\r\n", true, {"STOP;X"}},
           Caso{"\r\n", true, {}},
           Caso{"tipo MAGLI", true, {"TIPO", "MAGLI"}},
       }) {
    EXPECT_EQ(Token(c.linea, c.maiuscole), c.token) << c.linea;
  }
}

// A token that ends the line leaves the separator NUL, and asking again gives nothing.
TEST(CompilatoreLessico, FineDellaRiga) {
  trameo::Riga riga;
  std::size_t pos = 0;
  trameo::LeggiRiga("FRONTURA 320,\r\n", pos, riga);
  trameo::Lessico l;
  ASSERT_EQ(l.Primo(riga, true), 8u);
  EXPECT_EQ(l.Fine(), ' ');
  ASSERT_EQ(l.Prossimo(), 3u);
  EXPECT_EQ(l.Fine(), ',');
  EXPECT_EQ(l.Prossimo(), 0u);
  EXPECT_EQ(l.Prossimo(), 0u);
  EXPECT_EQ(l.Lunghezza(), 0u);
}

}  // namespace
