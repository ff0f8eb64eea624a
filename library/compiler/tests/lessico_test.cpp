#include "trameo/lessico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

  std::size_t inizio = 0;
  const std::string pannello = std::string("HDR\x1A\x94\r\nSORGENTE.KN3\r\n") + "TIPO MAGLI\r\n";
  ASSERT_TRUE(trameo::TrovaSorgente(pannello, inizio));
  EXPECT_EQ(pannello.substr(inizio), "TIPO MAGLI\r\n");
  EXPECT_FALSE(trameo::TrovaSorgente("SORGENTE.KN3", inizio)) << "the marker is a whole line";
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
