// A host path on the editor's command line names the panel file of its own bytes: beside
// "è.KN3" in UTF-8, the file an older writer named with the byte E8 is opened and saved,
// and its twin is left as it was.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ambiente.h"
#include "ui/campo.h"

namespace editor::test {
namespace {

TEST_F(Ambiente, AHostPathOpensAndSavesThePanelOfItsOwnBytes) {
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=2\r\n");  // no result window
  const std::vector<std::string> righe = {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")};
  Testata vecchio, gemello;
  vecchio.tipo = "VECCH";
  gemello.tipo = "GEMEL";
  ScriviPannello(Sorgente(vecchio, righe), "\xE8");
  ScriviPannello(Sorgente(gemello, righe), "\xC3\xA8");
  const std::string primaDelGemello = LeggiFileHost("M/ARCH/\xC3\xA8.KN3");

  ASSERT_EQ(Avvia(Host("M/ARCH").string() + "/\xE8/320/1/30/3"), editor::EsitoAvvio::Pronto);
  EXPECT_TRUE(critici_.empty());
  EXPECT_EQ(Trova<ui::CampoTesto>("Tipo")->text(), "VECCH");
  EXPECT_TRUE(W().windowTitle().endsWith(QString::fromUtf8("ARCH\\è"))) << W().windowTitle().toStdString();

  W().Salva_Click();
  EXPECT_TRUE(W().UltimoSalvataggio().Scritto);
  const std::string salvato = LeggiFileHost("M/ARCH/\xE8.KN3");
  EXPECT_NE(salvato.find('\x1A'), std::string::npos);  // compiled
  EXPECT_NE(salvato.find("VECCH"), std::string::npos);
  EXPECT_EQ(LeggiFileHost("M/ARCH/\xC3\xA8.KN3"), primaDelGemello);
  std::vector<std::string> nomi;
  for (const auto& e : std::filesystem::directory_iterator(Host("M/ARCH"))) nomi.push_back(e.path().filename().string());
  std::sort(nomi.begin(), nomi.end());
  EXPECT_EQ(nomi, (std::vector<std::string>{"P1.KN3", "\xC3\xA8.KN3", "\xE8.KN3"}));
}

}  // namespace
}  // namespace editor::test
