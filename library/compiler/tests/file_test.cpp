// The compiler on files: the export with virtual and host paths, the keyword slots kept
// between calls, files left untouched, and a compiled file that can't be written.
#include <sys/stat.h>

#include <cstring>

#include "aiuto.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "trameo.h"

namespace trameo::test {
namespace {

namespace fs = std::filesystem;
using telaio::testing::LeggiFile;
using telaio::testing::ScriviFile;

class CompilatoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    macchina_ = drive_.C() / "Telai" / "Macchina1";
    fs::create_directories(macchina_ / "Archivio");
    pannello_ = macchina_ / "Archivio" / "DAVANTI.KN3";
  }
  // What the compile of the same bytes in memory gives.
  std::string InMemoria(const std::string& sorgente, std::string* listato = nullptr) {
    Compilatore c;
    std::string compilato;
    c.CompilaTesto(sorgente, &compilato);
    if (listato) *listato = c.Listato();
    return compilato;
  }
  telaio::testing::DriveTemporanei drive_{"compilatore"};
  fs::path macchina_, pannello_;
};

TEST_F(CompilatoreFile, EsportazioneConPercorsiVirtuali) {
  const std::string sorgente = Fixture("pannello_valido.kn3");
  ScriviFile(pannello_, sorgente);
  std::string listatoAtteso;
  const std::string atteso = InMemoria(sorgente, &listatoAtteso);

  std::vector<char> listato(8192, ' ');
  // Any mix of case finds the files on disk.
  EXPECT_EQ(Compilazione("C:\\TELAI\\macchina1\\archivio\\davanti.kn3", "c:\\telai\\MACCHINA1", listato.data()), 0);
  EXPECT_EQ(std::string(listato.data()), listatoAtteso);
  EXPECT_EQ(LeggiFile(pannello_), atteso);
  EXPECT_FALSE(fs::exists(macchina_ / "VELMISA.TMP"));
  EXPECT_EQ(fs::directory_iterator(macchina_ / "Archivio")->path().filename(), "DAVANTI.KN3");

  // Host paths; compiling the compiled file again changes nothing.
  EXPECT_EQ(Compilazione(pannello_.c_str(), macchina_.c_str(), listato.data()), 0);
  EXPECT_EQ(LeggiFile(pannello_), atteso);
}

TEST_F(CompilatoreFile, SenzaSorgenteIlFileNonCambia) {
  const std::string testo = "SORGENTE.KN3\ntipo GILET\n";
  ScriviFile(pannello_, testo);
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 3);
  EXPECT_EQ(std::string(c.Listato()), "VELMISA v4.4\r\nparte non presente in forma sorgente\r\n");
  EXPECT_EQ(LeggiFile(pannello_), testo);
  EXPECT_FALSE(fs::exists(macchina_ / "VELMISA.TMP"));
  // A panel that does not exist is no source either, and is not created.
  EXPECT_EQ(c.Compila((macchina_ / "NUOVO.KN3").string(), macchina_.string()), 3);
  EXPECT_FALSE(fs::exists(macchina_ / "NUOVO.KN3"));
}

TEST_F(CompilatoreFile, ErroriGraviScrivonoIlCodiceVuoto) {
  std::vector<std::string> p = PannelloValido();
  p[13] = RigaComando("lisco", "3", "1");
  const std::string sorgente = Testo(p);
  ScriviFile(pannello_, sorgente);
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 5);
  EXPECT_EQ(LeggiFile(pannello_), "GILET 42 DAVANTI---,200D,STANDARD,2,60D 50S,20D 10S,0,0\x1A\r\n" + sorgente);
}

TEST_F(CompilatoreFile, ParoleChiaveTraDueChiamate) {
  ScriviFile(macchina_ / "Velmisa.key", Fixture("velmisa_cinque.key"));
  std::vector<std::string> p = PannelloValido();
  for (auto& r : p) {
    if (r.starts_with("liscio")) r = "maglia" + r.substr(6);
    if (r.starts_with("calato")) r = "diminuisco" + r.substr(10);
  }
  ScriviFile(pannello_, Testo(p));
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 0) << c.Listato();

  // The second list names two slots only: slots 2 to 4 keep the first list's words.
  ScriviFile(macchina_ / "Velmisa.key", "def\r\nneck\r\n");
  p[12] = "def PROFILO ESTERNO";
  p[18] = "def SCOLLO";
  p[20] = "neck          1, 1   ,-2   ;  C5";
  ScriviFile(pannello_, Testo(p));
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 0) << c.Listato();
  EXPECT_EQ(c.Parola(4), "MAGLIA");
  EXPECT_TRUE(c.Listato().ends_with("neck 22D 10S\r\nmassimo bordo 60D 50S, minimo tra bordo e neck 36D 40S\r\n\r\n"))
      << c.Listato();

  // Without a list the slots stay as they are.
  fs::remove(macchina_ / "Velmisa.key");
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 0) << c.Listato();
}

TEST_F(CompilatoreFile, ScritturaImpossibileLasciaIlPannello) {
  // The old panel is a compiled one; the new source would compile too.
  const std::string vecchio = InMemoria(Fixture("pannello_valido.kn3"));
  ScriviFile(pannello_, vecchio);
  const std::string riga = "errore di scrittura del pannello compilato\r\n";

  // The work file's place is taken by a folder.
  fs::create_directories(macchina_ / "VELMISA.TMP");
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 5);
  EXPECT_TRUE(c.Listato().ends_with("36D 40S\r\n\r\n" + riga)) << c.Listato();
  EXPECT_EQ(LeggiFile(pannello_), vecchio);
  fs::remove(macchina_ / "VELMISA.TMP");

  // The rename fails.
  std::string temporaneo;
  c.ImpostaScrittore([&](std::string_view t, std::string_view, std::string_view) {
    temporaneo = t;
    return false;
  });
  std::vector<std::string> p = PannelloValido();
  p[13] = RigaComando("lisco", "3", "1");
  ScriviFile(pannello_, Testo(p));
  const std::string conErrori = LeggiFile(pannello_);
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 5);
  EXPECT_TRUE(c.Listato().ends_with(riga));
  EXPECT_EQ(LeggiFile(pannello_), conErrori);
  EXPECT_EQ(plat::FileNamePart(temporaneo), "VELMISA.TMP");
}

TEST_F(CompilatoreFile, CartellaTelaioSuUnAltroFileSystem) {
  struct stat a {}, b {};
  if (::stat("/dev/shm", &a) != 0 || ::stat(drive_.C().c_str(), &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system";
  std::string modello = "/dev/shm/macchina-XXXXXX";
  ASSERT_NE(::mkdtemp(modello.data()), nullptr);
  const std::string sorgente = Fixture("pannello_valido.kn3");
  ScriviFile(pannello_, sorgente);
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), modello), 0) << c.Listato();
  EXPECT_EQ(LeggiFile(pannello_), InMemoria(sorgente));
  EXPECT_TRUE(fs::is_empty(modello));
  fs::remove_all(modello);
}

}  // namespace
}  // namespace trameo::test
