// The binding: finding the library in the support folder, reporting a missing file or a
// missing function, the text conveniences, and what the built shared object exports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "telaio/testing/drive.h"
#include "trameo/libreria.h"

namespace {

using telaio::testing::DriveTemporanei;

const std::set<std::string> kTabella = {
    "CercaFunzione",      "GetPosizioneParametri", "GetDefault",         "ClickSxP1",
    "ClickDxP1",          "ClickSxP2",             "ClickDxP2",          "ClickSxIntervallo",
    "ClickDxIntervallo",  "ClickSxRipetizione",    "ClickDxRipetizione", "SimulaFunzione"};

TEST(TrameoBinding, LibreriaMancanteSegnalata) {
  DriveTemporanei t{"trameo_test"};
  const auto driveC = t.C();
  std::filesystem::create_directories(driveC / "brisola" / "supporto");
  trameo::Libreria lib{std::string(trameo::PercorsoLibreria)};
  std::string errore;
  EXPECT_FALSE(lib.Carica(&errore));
  EXPECT_EQ(errore, "Libreria non trovata: C:\\brisola\\supporto\\trameo.dll");
  EXPECT_FALSE(lib.Caricata());
  // Every call reports the failure and leaves its outputs as they were.
  char gruppo[TRAMEO_TESTO];
  std::memset(gruppo, 'x', sizeof gruppo);
  IndiceFunzione indice = 99;
  EXPECT_FALSE(lib.CercaFunzione("LISCIO", gruppo, &indice));
  EXPECT_EQ(indice, 99);
  EXPECT_EQ(gruppo[0], 'x');
  DatiSimulazione d{1, 2, 0, 5, 5, 5, 5, 5};
  EXPECT_FALSE(lib.SimulaFunzione(1, &d));
  EXPECT_EQ(d.Simbolo, 5);
  std::string nuovo = "invariato";
  EXPECT_FALSE(lib.Clicca(trameo::Click::SxP1, 6, " 1", &nuovo));
  EXPECT_EQ(nuovo, "invariato");
  int32_t risultato = 42;
  std::string listato = "invariato";
  EXPECT_FALSE(lib.Compila("C:\\x.KN3", "C:\\x", &listato, &risultato));
  EXPECT_EQ(risultato, 42);
  EXPECT_EQ(listato, "invariato");

  // A library that appears later is found at the next call.
  t.InstallaLibreria(TRAMEO_DLL_FILE, "brisola/supporto/trameo.dll");
  EXPECT_TRUE(lib.Carica(&errore)) << errore;
  EXPECT_TRUE(lib.Cerca("liscio", &nuovo, &indice));
  EXPECT_EQ(indice, 0);
}

TEST(TrameoBinding, FileCheNonELibreriaSegnalato) {
  DriveTemporanei t{"trameo_test"};
  const auto driveC = t.C();
  std::filesystem::create_directories(driveC / "brisola" / "supporto");
  std::ofstream(driveC / "brisola" / "supporto" / "trameo.dll") << "MZ non una libreria\r\n";
  trameo::Libreria lib{std::string(trameo::PercorsoLibreria)};
  std::string errore;
  EXPECT_FALSE(lib.Carica(&errore));
  EXPECT_EQ(errore.rfind("Libreria non caricabile: C:\\brisola\\supporto\\trameo.dll", 0), 0u)
      << errore;
  EXPECT_FALSE(lib.Cerca("LISCIO", nullptr, nullptr));
}

TEST(TrameoBinding, FunzioniMancantiSegnalate) {
  DriveTemporanei t{"trameo_test"};
  const auto driveC = t.C();
  t.InstallaLibreria(TRAMEO_PARZIALE_FILE, "brisola/supporto/trameo.dll");
  trameo::Libreria lib{std::string(trameo::PercorsoLibreria)};
  std::string errore;
  EXPECT_FALSE(lib.Carica(&errore));
  EXPECT_EQ(errore,
            "Funzioni mancanti nella libreria C:\\brisola\\supporto\\trameo.dll: "
            "GetPosizioneParametri GetDefault ClickDxP1 ClickSxP2 ClickDxP2 ClickSxIntervallo "
            "ClickDxIntervallo ClickSxRipetizione ClickDxRipetizione SimulaFunzione Compilazione");
  EXPECT_FALSE(lib.Caricata());
  // What is there is bound; what is missing is reported by its own call, nothing stands in.
  EXPECT_NE(lib.Puntatori().CercaFunzione, nullptr);
  EXPECT_EQ(lib.Puntatori().GetDefault, nullptr);
  EXPECT_EQ(lib.Puntatori().Compilazione, nullptr);
  IndiceFunzione indice = -1;
  EXPECT_TRUE(lib.Cerca("QUALSIASI", nullptr, &indice));
  EXPECT_EQ(indice, 7);
  trameo::TestiDefault testi{"a", "b", "c", "d"};
  EXPECT_FALSE(lib.Default(0, &testi));
  EXPECT_EQ(testi.P1, "a");
  int32_t risultato = 42;
  EXPECT_FALSE(lib.Compila("C:\\x.KN3", "C:\\x", nullptr, &risultato));
  EXPECT_EQ(risultato, 42);
  // The answer stays the same: the loaded file is kept as it was bound.
  EXPECT_FALSE(lib.Carica(&errore));
  EXPECT_NE(errore.find("Compilazione"), std::string::npos);
}

TEST(TrameoBinding, IstanzaDallaCartellaDiSupportoETesti) {
  DriveTemporanei t{"trameo_test"};
  const auto driveC = t.C();
  t.InstallaLibreria(TRAMEO_DLL_FILE, "Brisola/SUPPORTO/Trameo.Dll");
  trameo::Libreria& lib = trameo::Libreria::Istanza();
  EXPECT_EQ(&lib, &trameo::Libreria::Istanza());
  EXPECT_EQ(lib.Percorso(), "C:\\brisola\\supporto\\trameo.dll");
  std::string errore;
  EXPECT_TRUE(lib.Carica(&errore)) << errore;
  EXPECT_TRUE(lib.Caricata());
  // The library stays loaded even when its file goes away.
  std::filesystem::remove_all(driveC / "Brisola");

  std::string gruppo;
  IndiceFunzione indice = -5;
  ASSERT_TRUE(lib.Cerca("pet_destro", &gruppo, &indice));
  EXPECT_EQ(gruppo, "PETTINI_?");
  EXPECT_EQ(indice, 26);
  ASSERT_TRUE(lib.Cerca("", &gruppo, &indice));
  EXPECT_EQ(gruppo, "");
  EXPECT_EQ(indice, -1);

  trameo::TestiDefault testi;
  ASSERT_TRUE(lib.Default(20, &testi));
  EXPECT_EQ(testi.P1, "ALTRO");
  EXPECT_EQ(testi.P2, std::string(20, '-'));
  EXPECT_EQ(testi.Intervallo, "0");
  EXPECT_EQ(testi.Ripetizione, "0");

  // A click's answer comes back cut at its NUL, out of a buffer filled with blanks.
  std::string nuovo;
  ASSERT_TRUE(lib.Clicca(trameo::Click::SxP1, 6, " 2", &nuovo));
  EXPECT_EQ(nuovo, "-2");
  ASSERT_TRUE(lib.Clicca(trameo::Click::DxRipetizione, 1, "1", &nuovo));
  EXPECT_EQ(nuovo, "");
  ASSERT_TRUE(lib.Clicca(trameo::Click::SxIntervallo, 20, std::string(12, ' '), &nuovo));
  EXPECT_EQ(nuovo, "ALTRO");
  EXPECT_FALSE(lib.Clicca(static_cast<trameo::Click>(8), 6, " 1", &nuovo));

  int32_t p[4] = {0, 0, 0, 0};
  ASSERT_TRUE(lib.GetPosizioneParametri(48, &p[0], &p[1], &p[2], &p[3]));
  EXPECT_EQ(std::vector<int32_t>(p, p + 4), (std::vector<int32_t>{7, 8, 10, 12}));
  DatiSimulazione d{2, 0, -1, 9, 9, 9, 9, 9};
  ASSERT_TRUE(lib.SimulaFunzione(6, &d));
  EXPECT_EQ(d.VariazioneCarroInternoSx, 2);
  EXPECT_EQ(d.Simbolo, 31);
}

// The shared object exports the thirteen functions by name and nothing else.
TEST(TrameoBinding, EsportaSoloLeTrediciFunzioni) {
  std::string comando = std::string("nm -D --defined-only '") + TRAMEO_DLL_FILE + "'";
  FILE* p = popen(comando.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::set<std::string> esportati;
  char riga[512];
  while (std::fgets(riga, sizeof riga, p) != nullptr) {
    char indirizzo[64], tipo[8], nome[256];
    if (std::sscanf(riga, "%63s %7s %255s", indirizzo, tipo, nome) == 3) esportati.insert(nome);
  }
  ASSERT_EQ(pclose(p), 0);
  std::set<std::string> attesi = kTabella;
  attesi.insert("Compilazione");
  EXPECT_EQ(esportati, attesi);
}

}  // namespace
