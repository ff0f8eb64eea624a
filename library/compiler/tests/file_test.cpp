// The compiler on files: the export with virtual and host paths, the keyword slots kept
// between calls, files left untouched, and a compiled file that can't be written.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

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

TEST_F(CompilatoreFile, ScritturaImpossibileLasciaIlPannelloEDiceDoveEPerche) {
  // The old panel is a compiled one; the new source would compile too.
  const std::string vecchio = InMemoria(Fixture("pannello_valido.kn3"));
  ScriviFile(pannello_, vecchio);

  // The machine folder takes no part in the write: a folder in the place of the old work
  // file changes nothing.
  fs::create_directories(macchina_ / "VELMISA.TMP");
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 0) << c.Listato();
  EXPECT_EQ(LeggiFile(pannello_), vecchio);
  EXPECT_TRUE(fs::is_empty(macchina_ / "VELMISA.TMP"));

  // The rename fails: the panel stays as it was, and the listing's last line names the
  // panel and the reason; the result tells it from grave errors.
  fs::path temporaneo;
  plat::SetAtomicWriteHook([&](const fs::path& t) {
    temporaneo = t;
    return false;
  });
  std::vector<std::string> p = PannelloValido();
  p[13] = RigaComando("lisco", "3", "1");
  ScriviFile(pannello_, Testo(p));
  const std::string conErrori = LeggiFile(pannello_);
  const std::string virtuale = "C:\\Telai\\Macchina1\\Archivio\\DAVANTI.KN3";
  EXPECT_EQ(c.Compila(virtuale, "C:\\Telai\\Macchina1"), kNonScritto);
  plat::SetAtomicWriteHook({});
  EXPECT_TRUE(c.Listato().ends_with("\r\nerrore di scrittura del pannello compilato in " + virtuale +
                                    "\r\n       motivo: errore del disco\r\n"))
      << c.Listato();
  EXPECT_EQ(LeggiFile(pannello_), conErrori);
  // Its own temporary file, beside the panel, and gone again.
  EXPECT_EQ(temporaneo.parent_path(), pannello_.parent_path());
  EXPECT_TRUE(plat::IsWriteTemporary(temporaneo.filename().string()));
  EXPECT_FALSE(fs::exists(temporaneo));
}

// Two compiles at once, of two panels of one archive: each panel file ends up holding its
// own compiled panel, and neither compile reports a write it did not make.
TEST_F(CompilatoreFile, DueCompilazioniInsiemeScrivonoOgnunaIlProprioPannello) {
  std::vector<std::string> righeB = PannelloValido();
  righeB[1] = "tipo ALTRO, taglia 48,parte DIETRO----  ";
  const std::string sorgenti[2] = {Fixture("pannello_valido.kn3"), Testo(righeB)};
  const fs::path file[2] = {macchina_ / "Archivio" / "A.KN3", macchina_ / "Archivio" / "B.KN3"};
  std::string attesi[2];
  for (int i = 0; i < 2; ++i) {
    ScriviFile(file[i], sorgenti[i]);
    attesi[i] = InMemoria(sorgenti[i]);
  }
  ASSERT_NE(attesi[0], attesi[1]);
  std::atomic<int> pronti{0};
  int sbagliati[2] = {0, 0};
  auto compila = [&](int i) {
    Compilatore c;
    ++pronti;
    while (pronti < 2) {}
    for (int volta = 0; volta < 300; ++volta) {
      const std::int32_t r = c.Compila(file[i].string(), macchina_.string());
      // A compile that says it wrote the panel has written this panel there.
      if (r != 0 || LeggiFile(file[i]) != attesi[i]) ++sbagliati[i];
    }
  };
  std::thread a(compila, 0), b(compila, 1);
  a.join();
  b.join();
  EXPECT_EQ(sbagliati[0], 0);
  EXPECT_EQ(sbagliati[1], 0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(LeggiFile(file[i]), attesi[i]);
  std::vector<std::string> restano;
  for (const auto& e : fs::directory_iterator(macchina_ / "Archivio")) restano.push_back(e.path().filename().string());
  std::sort(restano.begin(), restano.end());
  EXPECT_EQ(restano, (std::vector<std::string>{"A.KN3", "B.KN3"}));
  EXPECT_FALSE(fs::exists(macchina_ / "VELMISA.TMP"));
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

TEST_F(CompilatoreFile, Byte1AInUnCampoDiTestataDiventaUnBlanco) {
  std::vector<std::string> p = PannelloValido();
  p[1] = "tipo G\x1ALET, taglia 42,parte DAV\x1A\x1A---  ";
  p[2] = "frontura 200, densita STAN\x1A   ";
  const std::string sorgente = Testo(p);
  ScriviFile(pannello_, sorgente);
  Compilatore c;
  ASSERT_EQ(c.Compila(pannello_.string(), macchina_.string()), 0) << c.Listato();
  const std::string file = LeggiFile(pannello_);
  const std::size_t fine = file.find('\x1A');
  EXPECT_EQ(file.substr(0, fine), "G LET 42 DAV  ---,200D,STAN ,2,60D 50S,20D 10S,21,15");
  // The source part is kept as it was, byte for byte.
  EXPECT_TRUE(file.ends_with(sorgente.substr(sizeof "SORGENTE.KN3\r\n" - 1)));
}

TEST_F(CompilatoreFile, PannelloTroppoGrandeLoDiceEResta) {
  ScriviFile(pannello_, Fixture("pannello_valido.kn3"));
  fs::resize_file(pannello_, (16u << 20) + 1);  // sparse: no disk space used
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 3);
  EXPECT_EQ(c.Listato(), "VELMISA v4.4\r\nfile del pannello troppo grande (oltre 16 MB): non compilato\r\n");
  EXPECT_EQ(fs::file_size(pannello_), (16u << 20) + 1);
  EXPECT_FALSE(fs::exists(macchina_ / "VELMISA.TMP"));
  // At the limit it is read as always.
  fs::resize_file(pannello_, 16u << 20);
  EXPECT_NE(c.Compila(pannello_.string(), macchina_.string()), 3) << c.Listato();
}

TEST_F(CompilatoreFile, ElencoFunzioniGrandeRinominaComeUnoPiccolo) {
  // Five lines, then a blank one, then far more than a megabyte of anything.
  std::string chiave = Fixture("velmisa_cinque.key") + "\r\n";
  chiave += std::string(3u << 20, 'x');
  ScriviFile(macchina_ / "VELMISA.KEY", chiave);
  std::vector<std::string> p = PannelloValido();
  for (auto& r : p) {
    if (r.starts_with("liscio")) r = "maglia" + r.substr(6);
    if (r.starts_with("calato")) r = "diminuisco" + r.substr(10);
  }
  ScriviFile(pannello_, Testo(p));
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 0) << c.Listato();
  EXPECT_EQ(c.Parola(4), "MAGLIA");
}

TEST_F(CompilatoreFile, PannelloRaggiuntoDaUnLinkTieneIlLink) {
  const fs::path vero = drive_.C() / "Altrove" / "VERO.KN3";
  const std::string sorgente = Fixture("pannello_valido.kn3");
  ScriviFile(vero, sorgente);
  fs::create_symlink("../../../Altrove/VERO.KN3", pannello_);
  Compilatore c;
  EXPECT_EQ(c.Compila(pannello_.string(), macchina_.string()), 0) << c.Listato();
  EXPECT_TRUE(fs::is_symlink(pannello_));
  EXPECT_EQ(LeggiFile(vero), InMemoria(sorgente));
  EXPECT_FALSE(fs::exists(macchina_ / "VELMISA.TMP"));
}

// Runs `corpo` in a child process with its own mounts, in which `cartella` is mounted a
// second time at `secondo`; the child's exit code, or 77 when no mount can be made here
// and 78 when the second mount does not separate renames.
int ConSecondoMontaggio(const fs::path& cartella, const fs::path& secondo, const fs::path& prova,
                        const std::function<bool()>& corpo) {
  const pid_t pid = ::fork();
  if (pid < 0) return 77;
  if (pid == 0) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
      auto scrivi = [](const char* file, const std::string& testo) {
        const int fd = ::open(file, O_WRONLY);
        const bool ok = fd >= 0 && ::write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
        if (fd >= 0) ::close(fd);
        return ok;
      };
      scrivi("/proc/self/setgroups", "deny");
      if (!scrivi("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !scrivi("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        ::_exit(77);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(cartella.c_str(), secondo.c_str(), nullptr, MS_BIND, nullptr) != 0)
      ::_exit(77);
    // The fault needs a rename that the mounts refuse.
    if (::rename(prova.c_str(), (secondo / prova.filename()).c_str()) == 0 || errno != EXDEV) ::_exit(78);
    ::_exit(corpo() ? 0 : 1);
  }
  int stato = 0;
  if (::waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato)) return -1;
  return WEXITSTATUS(stato);
}

TEST_F(CompilatoreFile, ArchivioMontatoUnaSecondaVolta) {
  const fs::path secondo = drive_.Radice() / "montato";
  fs::create_directories(secondo);
  const std::string sorgente = Fixture("pannello_valido.kn3");
  ScriviFile(pannello_, sorgente);
  ScriviFile(macchina_ / "prova", "x");
  std::string listato;
  const int esito = ConSecondoMontaggio(macchina_ / "Archivio", secondo, macchina_ / "prova", [&] {
    Compilatore c;
    const bool ok = c.Compila((secondo / "DAVANTI.KN3").string(), macchina_.string()) == 0;
    if (!ok) std::fprintf(stderr, "%s\n", std::string(c.Listato()).c_str());
    return ok;
  });
  if (esito == 77) GTEST_SKIP() << "this machine allows no second mount (no mount namespace)";
  if (esito == 78) GTEST_SKIP() << "a second mount here does not keep renames apart";
  EXPECT_EQ(esito, 0);
  EXPECT_EQ(LeggiFile(pannello_), InMemoria(sorgente));
  EXPECT_FALSE(fs::exists(macchina_ / "VELMISA.TMP"));
}

}  // namespace
}  // namespace trameo::test
