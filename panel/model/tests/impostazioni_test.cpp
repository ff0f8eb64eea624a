/*
 * Checks how the machine folder's Ordimo.ini and Ordimo.sav become settings, through
 * LeggiImpostazioni and ImpostazioniTelaio. The cases fix the defaults for missing keys, section
 * and key names read in any case, and the range checks on the modes. They also fix how numbers are
 * parsed and clamped to 16 bits, and which file each program reads and writes its modes in.
 */
#include <gtest/gtest.h>

#include "model/impostazioni.h"
#include "prova.h"

namespace {

using model::LeggiImpostazioni;

TEST(ModelloImpostazioni, SenzaOrdimoIni) {
  model::test::DriveProva drive;
  drive.Scrivi("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=1\r\n");
  // Without Ordimo.ini every value is a fixed default, so even TrameoSalva=1 in Ordimo.sav is not
  // taken, and reading creates no file.
  auto s = LeggiImpostazioni("C:\\M");
  EXPECT_FALSE(s.IniPresente);
  EXPECT_EQ(s.ModoEsperto, 1);
  EXPECT_EQ(s.ModalitaAvvio, 0);
  EXPECT_EQ(s.IngombroPettiniModificabile, 0);
  EXPECT_EQ(s.ComandoSimulatore, "");
  EXPECT_EQ(s.ModoRapportoCompilazione, 0);
  EXPECT_FALSE(std::filesystem::exists(drive.C("M/Ordimo.ini")));
}

TEST(ModelloImpostazioni, ChiaviEValoriPredefiniti) {
  struct Caso {
    const char* nome;
    std::string ini;
    std::string sav;  // empty: no file
    int modo;
    int avvio;
    int pettini;
    std::string simulatore;
    // An absent simulator reads as "sezione non trovata" and an absent TrameoSalva as 1. "1.5x"
    // rounds to 2, "2,5" stops at the comma and gives 2, and "abc" gives 0. An expert mode of 7 or
    // an empty one falls back to 1.
    int salva;
  } casi[] = {
      {"tutte", "[Parametri]\r\nModalitaEsperto=3\r\nModalitaAvvio=1\r\nIngombroPettiniModificabile=1\r\n"
                "[EseguibiliEsterni]\r\nSimulatore=simulatore.exe\r\n",
       "[Parametri]\r\nTrameoSalva=0\r\n", 3, 1, 1, "simulatore.exe", 0},
      {"nessuna chiave", "[Altro]\r\nx=1\r\n", "", 1, 0, 0, "sezione non trovata", 1},
      {"modo 7", "[parametri]\r\nmodalitaesperto=7\r\n", "[Parametri]\r\n", 1, 0, 0, "sezione non trovata", 1},
      {"modo 2 e valori vuoti", "[Parametri]\r\nModalitaEsperto=2\r\nModalitaAvvio=\r\n", "", 2, 0, 0,
       "sezione non trovata", 1},
      {"modo vuoto", "[Parametri]\r\nModalitaEsperto=\r\n", "", 1, 0, 0, "sezione non trovata", 1},
      {"numeri con coda e meta", "[Parametri]\r\nModalitaEsperto=2,5\r\nModalitaAvvio=1.5x\r\n"
                                 "IngombroPettiniModificabile=abc\r\n",
       "[Parametri]\r\nTrameoSalva=7\r\n", 2, 2, 0, "sezione non trovata", 7},
      // 16-bit values keep the nearest value they can hold, never a wrapped one.
      {"numeri oltre 16 bit", "[Parametri]\r\nModalitaAvvio=65537\r\nIngombroPettiniModificabile=-65535\r\n",
       "[Parametri]\r\nTrameoSalva=65536\r\n", 1, 32767, -32768, "sezione non trovata", 32767},
  };
  // Each case gets its own temporary drive, so a sav from one case never reaches the next.
  for (const auto& c : casi) {
    model::test::DriveProva drive;
    drive.Scrivi("M/Ordimo.ini", c.ini);
    if (!c.sav.empty()) drive.Scrivi("M/Ordimo.sav", c.sav);
    auto s = LeggiImpostazioni("C:\\M");
    EXPECT_TRUE(s.IniPresente) << c.nome;
    EXPECT_EQ(s.ModoEsperto, c.modo) << c.nome;
    EXPECT_EQ(s.ModalitaAvvio, c.avvio) << c.nome;
    EXPECT_EQ(s.IngombroPettiniModificabile, c.pettini) << c.nome;
    EXPECT_EQ(s.IngombroModificabile(), c.pettini == 1) << c.nome;  // only exactly 1 opens the field
    EXPECT_EQ(s.ComandoSimulatore, c.simulatore) << c.nome;
    EXPECT_EQ(s.ModoRapportoCompilazione, c.salva) << c.nome;
  }
}

TEST(ModelloImpostazioni, ValoreDiOttantaCaratteri) {
  model::test::DriveProva drive;
  drive.Scrivi("M/Ordimo.ini", "[EseguibiliEsterni]\r\nSimulatore=" + std::string(100, 's') + "\r\n");
  // A 100-character value comes back cut to 79 characters.
  EXPECT_EQ(LeggiImpostazioni("C:\\M").ComandoSimulatore, std::string(79, 's'));
}

}  // namespace

namespace {

// The help and start modes go by one name in both files, and each program reads its own:
// the editor "Ordimo.ini", the manager "Ordimo.sav", where it writes them back, keeping the
// rest of the file.
TEST(ModelloImpostazioni, OgniProgrammaLeggeLeSueModalita) {
  // Each program reads its modes from its own file: the editor from Ordimo.ini, the manager from
  // Ordimo.sav. An expert mode of 4 falls back to 1 in both. A start mode of 7 stays for the
  // editor but becomes 0 for the manager, and 70000 gives the editor 32767 and the manager 0.
  struct Caso {
    const char* nome;
    std::string ini, sav;
    int espertoEditor, avvioEditor, espertoGestore, avvioGestore;
  } casi[] = {
      {"each its own", "[Parametri]\r\nModalitaEsperto=3\r\nModalitaAvvio=1\r\n",
       "[Parametri]\r\nModalitaEsperto=2\r\nModalitaAvvio=0\r\n", 3, 1, 2, 0},
      {"the manager's only", "[Parametri]\r\n", "[Parametri]\r\nModalitaEsperto=3\r\nModalitaAvvio=1\r\n", 1, 0, 3, 1},
      // The editor keeps any start mode; the manager only 1 to 3.
      {"beyond the modes", "[Parametri]\r\nModalitaEsperto=4\r\nModalitaAvvio=7\r\n",
       "[Parametri]\r\nModalitaEsperto=4\r\nModalitaAvvio=7\r\n", 1, 7, 1, 0},
      {"beyond 16 bits", "[Parametri]\r\nModalitaAvvio=70000\r\n", "[Parametri]\r\nModalitaAvvio=70000\r\n", 1, 32767,
       1, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    model::test::DriveProva drive;
    drive.Scrivi("M/Ordimo.ini", c.ini);
    drive.Scrivi("M/Ordimo.sav", c.sav);
    const model::ImpostazioniTelaio f("C:\\M");
    EXPECT_EQ(f.ModoEspertoEditor(), c.espertoEditor);
    EXPECT_EQ(f.ModalitaAvvioEditor(), c.avvioEditor);
    EXPECT_EQ(f.ModoEspertoGestore(), c.espertoGestore);
    EXPECT_EQ(f.ModalitaAvvioGestore(), c.avvioGestore);
    // LeggiImpostazioni agrees with the editor's expert mode in every case.
    EXPECT_EQ(LeggiImpostazioni("C:\\M").ModoEsperto, c.espertoEditor);
  }

  model::test::DriveProva drive;
  drive.Scrivi("M/Ordimo.ini", "[Parametri]\r\nModalitaEsperto=3\r\n");
  drive.Scrivi("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=0\r\n");
  const model::ImpostazioniTelaio f("C:\\M");
  // The writes touch only Ordimo.sav. TrameoSalva is rewritten where it stands, as 1 for 5. The
  // start mode true becomes ModalitaAvvio=1 and is added with ModalitaEsperto after it, while
  // Ordimo.ini stays as it was.
  ASSERT_TRUE(f.ScriviModalitaGestore(2, true));
  ASSERT_TRUE(f.ScriviTrameoSalva(5));
  EXPECT_EQ(f.ModoEspertoGestore(), 2);
  EXPECT_EQ(f.ModalitaAvvioGestore(), 1);
  EXPECT_EQ(f.ModoEspertoEditor(), 3);
  EXPECT_EQ(drive.Leggi("M/Ordimo.ini"), "[Parametri]\r\nModalitaEsperto=3\r\n");
  EXPECT_EQ(drive.Leggi("M/Ordimo.sav"), "[Parametri]\r\nTrameoSalva=1\r\nModalitaAvvio=1\r\nModalitaEsperto=2\r\n");
}

}  // namespace
