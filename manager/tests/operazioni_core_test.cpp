// The panel operations' file steps on temporary drives, with failures injected at each
// step: every panel stays whole where it was, and a failed panel is reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "manager/archivi.h"
#include "manager/operazioni.h"
#include "platform/files.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/montaggio.h"

namespace {

namespace fs = std::filesystem;
using namespace manager;
using telaio::testing::LeggiFile;

class OrdimoOperazioniCore : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_.Scrivi("M/Estate/ALFA.KN3", "alfa");
    drive_.Scrivi("M/Estate/BETA.KN3", "beta");
    drive_.Scrivi("M/Estate/GAMMA.KN3", "gamma");
    drive_.Scrivi("M/Inverno/beta.kn3", "beta d'inverno");
  }
  void TearDown() override { plat::SetAtomicWriteHook({}); }
  // Atomic writes whose temporary file's host path holds `nome` fail.
  void FallisceIn(const std::string& nome) {
    plat::SetAtomicWriteHook([nome](const fs::path& t) { return t.string().find(nome) == std::string::npos; });
  }
  std::string Leggi(const std::string& rel) const { return LeggiFile(drive_.C(rel)); }
  bool Esiste(const std::string& rel) const { return fs::exists(drive_.C(rel)); }
  std::string Floppy(const std::string& nome) const { return LeggiFile(drive_.A() / nome); }

  telaio::testing::DriveTemporanei drive_{"ordimo-operazioni"};
};

TEST_F(OrdimoOperazioniCore, CommandLines) {
  Configurazione c;
  c.Editore = "Trameo.exe";
  c.Parametri = {320, 1, 30, 3};
  EXPECT_EQ(ComandoEditore(c, "C:\\M\\Estate", "P1.KN3"), "C:\\brisola\\supporto\\Trameo.exe C:\\M\\Estate\\P1/320/1/30/3");
  EXPECT_EQ(ComandoProgramma("C:\\M", "Simula.exe", "a:\\P1.Kn3", false), "C:\\M\\Simula.exe a:\\P1.Kn3");
  // Outside programs get the host's path of the panel, spelled as on disk.
  EXPECT_EQ(ComandoProgramma("C:\\M", "Esegui", "C:\\M\\Estate\\ALFA.Kn3", true),
            "C:\\M\\Esegui " + (drive_.C() / "M/Estate/ALFA.KN3").string());
}

TEST_F(OrdimoOperazioniCore, NameClashesCountEveryPanelOfTheFolderInAnyCase) {
  // Duplicate and rename onto a name the folder holds (other case) change nothing.
  EXPECT_EQ(DuplicaPannello("C:\\M\\Inverno", "beta.kn3", "BETA"), EsitoPannello::NomeEsistente);
  EXPECT_EQ(DuplicaPannello("C:\\M\\Estate", "ALFA.KN3", "gamma"), EsitoPannello::NomeEsistente);
  EXPECT_EQ(RinominaPannello("C:\\M\\Estate", "ALFA.KN3", "Beta"), EsitoPannello::NomeEsistente);
  EXPECT_EQ(Leggi("M/Estate/BETA.KN3"), "beta");
  EXPECT_EQ(Leggi("M/Estate/GAMMA.KN3"), "gamma");
  EXPECT_TRUE(Esiste("M/Estate/ALFA.KN3"));

  EXPECT_EQ(DuplicaPannello("C:\\M\\Estate", "ALFA.KN3", "DELTA"), EsitoPannello::Fatto);
  EXPECT_EQ(Leggi("M/Estate/DELTA.KN3"), "alfa");
  EXPECT_EQ(RinominaPannello("C:\\M\\Estate", "DELTA.KN3", "Epsilon"), EsitoPannello::Fatto);
  EXPECT_EQ(Leggi("M/Estate/Epsilon.KN3"), "alfa");
  EXPECT_FALSE(Esiste("M/Estate/DELTA.KN3"));

  // A failing copy leaves no half panel; a vanished source is an error, not a success.
  FallisceIn("Estate");
  EXPECT_EQ(DuplicaPannello("C:\\M\\Estate", "ALFA.KN3", "ZETA"), EsitoPannello::Errore);
  EXPECT_FALSE(Esiste("M/Estate/ZETA.KN3"));
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(RinominaPannello("C:\\M\\Estate", "NESSUNO.KN3", "ETA"), EsitoPannello::Errore);
}

TEST_F(OrdimoOperazioniCore, BulkCopyAndMoveGoOnePanelAtATime) {
  struct Caso {
    const char* nome;
    bool sposta;
    std::string fallisce;  // the panel whose copy fails
    bool sorgenteBloccata; // GAMMA can't be deleted from the source
  };
  const Caso casi[] = {
      {"copy", false, "", false},
      {"move", true, "", false},
      {"copy, one copy fails", false, "ALFA", false},
      {"move, one copy fails", true, "ALFA", false},
      {"move, a source can't be deleted", true, "", true},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove_all(drive_.C("M"));
    SetUp();
    fs::create_directories(drive_.C("M/Vuoto"));
    if (k.sorgenteBloccata) fs::permissions(drive_.C("M/Estate/GAMMA.KN3"), fs::perms::owner_read);
    // The hook sees the temporary file, named after the target.
    if (!k.fallisce.empty()) {
      plat::SetAtomicWriteHook([&](const fs::path& t) { return t.string().find(k.fallisce) == std::string::npos; });
    }
    std::vector<std::string> ordine;
    Avanzamento av;
    av.primaDi = [&](const std::string& n) { ordine.push_back("+" + n); };
    av.dopo = [&](const std::string& n, bool ok) { ordine.push_back((ok ? "ok " : "ko ") + n); };
    const EsitoMultiplo e = CopiaPannelli("C:\\M\\Estate", "C:\\M\\Inverno", {"ALFA.KN3", "BETA.KN3", "GAMMA.KN3"}, k.sposta, av);
    plat::SetAtomicWriteHook({});

    // BETA clashes with "beta" in the target: left alone on both sides.
    EXPECT_EQ(e.Esistenti, std::vector<std::string>{"BETA.KN3"});
    EXPECT_EQ(Leggi("M/Inverno/beta.kn3"), "beta d'inverno");
    EXPECT_EQ(Leggi("M/Estate/BETA.KN3"), "beta");
    std::vector<std::string> falliti, nonRimossi;
    if (!k.fallisce.empty()) falliti.push_back(k.fallisce + ".KN3");
    if (k.sorgenteBloccata) nonRimossi.push_back("GAMMA.KN3");
    EXPECT_EQ(e.Falliti, falliti);
    // A moved panel whose source stays is told apart: its copy is whole in the target.
    EXPECT_EQ(e.NonRimossi, nonRimossi);
    for (const char* n : {"ALFA", "GAMMA"}) {
      const std::string s = std::string("M/Estate/") + n + ".KN3", d = std::string("M/Inverno/") + n + ".KN3";
      const bool copiato = k.fallisce != n;
      EXPECT_EQ(Esiste(d), copiato) << n;
      // A source goes only when its copy is whole and it can be deleted.
      const bool restaSorgente = !k.sposta || !copiato || (k.sorgenteBloccata && std::string(n) == "GAMMA");
      EXPECT_EQ(Esiste(s), restaSorgente) << n;
      if (copiato) {
        EXPECT_EQ(Leggi(d), std::string(n) == "ALFA" ? "alfa" : "gamma");
      }
    }
    EXPECT_EQ(ordine.size(), 6u);
    EXPECT_EQ(ordine.front(), "+ALFA.KN3");
  }
}

TEST_F(OrdimoOperazioniCore, AMoveThatCannotRemoveItsSourceSaysSo) {
  struct Caso {
    const char* nome;
    fs::path bloccato;  // made read-only before the move
  };
  const Caso casi[] = {
      {"read-only panel", drive_.C("M/Estate/ALFA.KN3")},
      {"read-only archive", drive_.C("M/Estate")},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // The superuser deletes from a read-only folder all the same.
    if (fs::is_directory(k.bloccato) && geteuid() == 0) continue;
    fs::remove_all(drive_.C("M"));
    SetUp();
    fs::permissions(k.bloccato, fs::perms::owner_read | fs::perms::owner_exec);
    const EsitoMultiplo e = CopiaPannelli("C:\\M\\Estate", "C:\\M\\Inverno", {"ALFA.KN3"}, true);
    fs::permissions(k.bloccato, fs::perms::owner_all);
    EXPECT_EQ(e.NonRimossi, std::vector<std::string>{"ALFA.KN3"});
    EXPECT_TRUE(e.Falliti.empty());
    EXPECT_FALSE(e.Fatto());
    EXPECT_EQ(Leggi("M/Inverno/ALFA.KN3"), "alfa");
    EXPECT_EQ(Leggi("M/Estate/ALFA.KN3"), "alfa");
  }
}

TEST_F(OrdimoOperazioniCore, DeleteKeepsEveryCopyInTheBin) {
  ASSERT_FALSE(Esiste("M/(cestino)"));
  drive_.Scrivi("M/Estate/VECCHIO.KN3", "ancora qui");
  EsitoMultiplo e = EliminaPannelli("C:\\M", "Estate", {"ALFA.KN3"});
  EXPECT_TRUE(e.Fatto());
  EXPECT_TRUE(e.CestinoCreato);
  EXPECT_EQ(Leggi("M/(cestino)/ALFA.DEL"), "alfa");
  EXPECT_FALSE(Esiste("M/Estate/ALFA.KN3"));

  // A later panel of the same name takes a name of its own beside the older copy.
  drive_.Scrivi("M/Inverno/ALFA.KN3", "alfa nuovo");
  e = EliminaPannelli("C:\\M", "Inverno", {"ALFA.KN3", "beta.kn3"});
  EXPECT_TRUE(e.Fatto());
  EXPECT_FALSE(e.CestinoCreato);
  EXPECT_EQ(Leggi("M/(cestino)/ALFA.DEL"), "alfa");
  EXPECT_EQ(Leggi("M/(cestino)/ALFA (2).DEL"), "alfa nuovo");
  EXPECT_EQ(Leggi("M/(cestino)/beta.DEL"), "beta d'inverno");

  // The bin's copy fails for BETA: BETA stays whole, GAMMA goes on; the old copy stays.
  drive_.Scrivi("M/(cestino)/BETA.DEL", "copia precedente");
  plat::SetAtomicWriteHook([](const fs::path& t) { return t.string().find("BETA") == std::string::npos &&
                                                          t.string().find("beta") == std::string::npos; });
  e = EliminaPannelli("C:\\M", "Estate", {"BETA.KN3", "GAMMA.KN3"});
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(e.Falliti, std::vector<std::string>{"BETA.KN3"});
  EXPECT_EQ(Leggi("M/Estate/BETA.KN3"), "beta");
  EXPECT_FALSE(Esiste("M/Estate/GAMMA.KN3"));
  EXPECT_EQ(Leggi("M/(cestino)/GAMMA.DEL"), "gamma");
  EXPECT_EQ(Leggi("M/(cestino)/BETA.DEL"), "copia precedente");

  // In the bin itself the panels go for good; a missing one is reported.
  drive_.Scrivi("M/(cestino)/X.KN3", "x");
  e = EliminaPannelli("C:\\M", "(cestino)", {"X.KN3", "NESSUNO.KN3"});
  EXPECT_FALSE(Esiste("M/(cestino)/X.KN3"));
  EXPECT_EQ(e.Falliti, std::vector<std::string>{"NESSUNO.KN3"});
  EXPECT_EQ(e.Cause, std::vector<Causa>{Causa::Mancante});
  EXPECT_EQ(Leggi("M/Estate/VECCHIO.KN3"), "ancora qui");
}

// A panel whose name the target already holds, in any case: asked once, before any copy;
// Yes replaces it (one panel, spelled as the source), No skips it and the others go on,
// and a replace that fails leaves the target's old panel whole.
TEST_F(OrdimoOperazioniCore, APanelOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo) {
  enum class Guasto { Nessuno, Scrittura, SolaLettura };
  struct Caso {
    const char* nome;
    bool dischetto;
    bool sposta;
    const char* esistente;  // the target's file of BETA
    bool si;
    Guasto guasto;
  };
  const Caso casi[] = {
      {"archive, Yes", false, false, "BETA.KN3", true, Guasto::Nessuno},
      {"archive, No", false, false, "BETA.KN3", false, Guasto::Nessuno},
      {"archive, other case, Yes", false, false, "beta.kn3", true, Guasto::Nessuno},
      {"archive, other case, No", false, false, "beta.kn3", false, Guasto::Nessuno},
      {"archive, the write fails", false, false, "beta.kn3", true, Guasto::Scrittura},
      {"archive, read-only panel", false, false, "BETA.KN3", true, Guasto::SolaLettura},
      {"move, Yes", false, true, "beta.kn3", true, Guasto::Nessuno},
      {"move, No", false, true, "BETA.KN3", false, Guasto::Nessuno},
      {"move, the write fails", false, true, "BETA.KN3", true, Guasto::Scrittura},
      {"floppy, Yes", true, false, "BETA.KN3", true, Guasto::Nessuno},
      {"floppy, No", true, false, "BETA.KN3", false, Guasto::Nessuno},
      {"floppy, other case, Yes", true, false, "beta.kn3", true, Guasto::Nessuno},
      {"floppy, the write fails", true, false, "beta.kn3", true, Guasto::Scrittura},
      {"floppy, read-only panel", true, false, "BETA.KN3", true, Guasto::SolaLettura},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove_all(drive_.C("M"));
    fs::remove_all(drive_.A());
    fs::create_directories(drive_.A());
    SetUp();
    fs::remove(drive_.C("M/Inverno/beta.kn3"));
    const fs::path cartella = k.dischetto ? drive_.A() : drive_.C("M/Inverno");
    telaio::testing::ScriviFile(cartella / k.esistente, "beta vecchio");
    const auto ora = fs::last_write_time(cartella / k.esistente) - std::chrono::hours(24 * 400);
    fs::last_write_time(cartella / k.esistente, ora);
    if (k.guasto == Guasto::SolaLettura) fs::permissions(cartella / k.esistente, fs::perms::owner_read);
    if (k.guasto == Guasto::Scrittura) {
      plat::SetAtomicWriteHook([](const fs::path& t) {
        const std::string n = t.filename().string();
        return n.find("BETA") == std::string::npos && n.find("beta") == std::string::npos;
      });
    }
    std::vector<std::string> ordine;
    Avanzamento av;
    av.primaDi = [&](const std::string& n) { ordine.push_back("+" + n); };
    const Sostituire domanda = [&](const std::string& n, const std::string& esistente) {
      ordine.push_back("? " + n + " " + esistente);
      return k.si;
    };
    const std::vector<std::string> nomi{"ALFA.KN3", "BETA.KN3", "GAMMA.KN3"};
    const EsitoMultiplo e = k.dischetto ? CopiaPannelliSuDischetto("C:\\M", "C:\\M\\Estate", "a:\\", nomi, av, domanda)
                                        : CopiaPannelli("C:\\M\\Estate", "C:\\M\\Inverno", nomi, k.sposta, av, domanda);
    plat::SetAtomicWriteHook({});
    if (k.guasto == Guasto::SolaLettura) {
      fs::permissions(cartella / k.esistente, fs::perms::owner_write, fs::perm_options::add);
    }

    // One question, for BETA with the target's spelling, before the first copy.
    EXPECT_EQ(ordine, (std::vector<std::string>{"? BETA.KN3 " + std::string(k.esistente), "+ALFA.KN3", "+BETA.KN3",
                                                "+GAMMA.KN3"}));
    // ALFA and GAMMA go on whatever became of BETA.
    EXPECT_EQ(LeggiFile(cartella / "ALFA.KN3"), "alfa");
    EXPECT_EQ(LeggiFile(cartella / "GAMMA.KN3"), "gamma");
    // The target holds one BETA, never two spellings side by side.
    std::set<std::string> presenti;
    for (const auto& f : fs::directory_iterator(cartella)) presenti.insert(f.path().filename().string());
    const bool sostituito = k.si && k.guasto == Guasto::Nessuno;
    const std::string atteso = sostituito ? "BETA.KN3" : k.esistente;
    EXPECT_EQ(presenti, (std::set<std::string>{"ALFA.KN3", atteso, "GAMMA.KN3"}));
    if (sostituito) {
      EXPECT_EQ(LeggiFile(cartella / atteso), "beta");
      EXPECT_EQ(e.Sostituiti, std::vector<std::string>{"BETA.KN3"});
    } else {
      // Kept, or not replaced: whole, with its time.
      EXPECT_EQ(LeggiFile(cartella / atteso), "beta vecchio");
      EXPECT_EQ(fs::last_write_time(cartella / atteso), ora);
      EXPECT_TRUE(e.Sostituiti.empty());
    }
    EXPECT_EQ(e.Saltati, k.si ? std::vector<std::string>{} : std::vector<std::string>{"BETA.KN3"});
    const bool fallito = k.si && k.guasto != Guasto::Nessuno;
    EXPECT_EQ(e.Falliti, fallito ? std::vector<std::string>{"BETA.KN3"} : std::vector<std::string>{});
    // A read-only panel in the way is told; a write that failed for no known reason is not.
    if (fallito) {
      EXPECT_EQ(e.Cause, std::vector<Causa>{k.guasto == Guasto::SolaLettura ? Causa::PannelloProtetto
                                                                              : Causa::Sconosciuta});
    }
    EXPECT_TRUE(e.Esistenti.empty());
    EXPECT_EQ(e.Fatto(), !fallito);
    // A moved BETA leaves its archive only once it replaced the target's.
    EXPECT_EQ(Esiste("M/Estate/BETA.KN3"), !(k.sposta && sostituito));
    EXPECT_EQ(Esiste("M/Estate/ALFA.KN3"), !k.sposta);
    // Nothing of the floppy's old panel is left in the machine folder.
    std::set<std::string> macchina;
    for (const auto& f : fs::directory_iterator(drive_.C("M"))) macchina.insert(f.path().filename().string());
    EXPECT_EQ(macchina, (std::set<std::string>{"Estate", "Inverno"}));
  }
}

// A floppy of 100 bytes: the panel that replaces one of the floppy's is written when it
// fits in the room the old one frees; otherwise the old one is back whole.
TEST_F(OrdimoOperazioniCore, AFloppyPanelIsReplacedInTheRoomItFrees) {
  for (const std::size_t lunghezza : {55u, 70u}) {
    SCOPED_TRACE(lunghezza);
    fs::remove_all(drive_.A());
    fs::create_directories(drive_.A());
    const std::string vecchio(40, 'v'), nuovo(lunghezza, 'n');
    telaio::testing::ScriviFile(drive_.A() / "P1.KN3", vecchio);
    telaio::testing::ScriviFile(drive_.A() / "RIEMPI.BIN", std::string(40, 'x'));
    drive_.Scrivi("M/Estate/P1.KN3", nuovo);
    const fs::path a = drive_.A();
    plat::SetAtomicWriteHook([&](const fs::path& t) {
      if (t.string().rfind(a.string(), 0) != 0) return true;
      std::uintmax_t occupati = 0;
      for (const auto& f : fs::directory_iterator(a)) occupati += f.file_size();
      return occupati <= 100;
    });
    const EsitoMultiplo e = CopiaPannelliSuDischetto("C:\\M", "C:\\M\\Estate", "a:\\", {"P1.KN3"}, {},
                                                     [](const std::string&, const std::string&) { return true; });
    plat::SetAtomicWriteHook({});
    EXPECT_EQ(e.Fatto(), lunghezza == 55u);
    EXPECT_EQ(Floppy("P1.KN3"), lunghezza == 55u ? nuovo : vecchio);
    EXPECT_FALSE(Esiste("M/P1.VEC"));
  }
}

// Two panels whose names differ only by case, as a Linux folder may hold them: "ab.kn3"
// beside "AB.KN3".  Each step takes the file the list read and acts on it alone.
TEST_F(OrdimoOperazioniCore, EveryStepActsOnThePanelSpelledAsListed) {
  struct Caso {
    const char* nome;
    std::function<void()> passo;
    const char* risultato;  // file that must hold ab's bytes afterwards
  };
  const Caso casi[] = {
      {"duplicate", [] { EXPECT_EQ(DuplicaPannello("C:\\M\\Due", "ab.kn3", "cd"), EsitoPannello::Fatto); },
       "M/Due/cd.KN3"},
      {"rename", [] { EXPECT_EQ(RinominaPannello("C:\\M\\Due", "ab.kn3", "cd"), EsitoPannello::Fatto); },
       "M/Due/cd.KN3"},
      {"move", [] { EXPECT_TRUE(CopiaPannelli("C:\\M\\Due", "C:\\M\\Estate", {"ab.kn3"}, true).Fatto()); },
       "M/Estate/ab.kn3"},
      {"delete", [] { EXPECT_TRUE(EliminaPannelli("C:\\M", "Due", {"ab.kn3"}).Fatto()); }, "M/(cestino)/ab.DEL"},
      {"delete on the floppy",
       [this] {
         telaio::testing::ScriviFile(drive_.A() / "ab.kn3", "ab");
         telaio::testing::ScriviFile(drive_.A() / "AB.KN3", "AB");
         EXPECT_TRUE(EliminaPannelliCartella("a:\\", {"ab.kn3"}).Fatto());
         EXPECT_EQ(Floppy("AB.KN3"), "AB");
         telaio::testing::ScriviFile(drive_.A() / "ab.kn3", "ab");
         EXPECT_TRUE(EliminaPannelliCartella("a:\\", {"AB.KN3"}).Fatto());
         EXPECT_TRUE(CopiaPannelli("a:\\", "C:\\M\\Estate", {"ab.kn3"}, false).Fatto());
       },
       "M/Estate/ab.kn3"},
      // Into a folder that holds both spellings of its name too: the one spelled as the
      // panel but for the extension is asked about and replaced, the other is left alone.
      {"replace",
       [this] {
         drive_.Scrivi("M/Tre/AB.KN3", "vecchio AB");
         drive_.Scrivi("M/Tre/ab.KN3", "vecchio ab");
         std::vector<std::string> chiesti;
         const Sostituire si = [&](const std::string&, const std::string& esistente) {
           chiesti.push_back(esistente);
           return true;
         };
         EXPECT_EQ(CopiaPannelli("C:\\M\\Due", "C:\\M\\Tre", {"ab.kn3"}, false, {}, si).Sostituiti,
                   std::vector<std::string>{"ab.kn3"});
         EXPECT_EQ(chiesti, std::vector<std::string>{"ab.KN3"});
         EXPECT_EQ(Leggi("M/Tre/AB.KN3"), "vecchio AB");
         EXPECT_FALSE(Esiste("M/Tre/ab.KN3"));
       },
       "M/Tre/ab.kn3"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove_all(drive_.C("M"));
    SetUp();
    drive_.Scrivi("M/Due/AB.KN3", "AB");
    drive_.Scrivi("M/Due/ab.kn3", "ab");
    k.passo();
    EXPECT_EQ(Leggi(k.risultato), "ab");
    EXPECT_EQ(Leggi("M/Due/AB.KN3"), "AB");
  }
}

// Accented names as the user types them (Windows-1252) reach the disk in UTF-8, from every
// step; a file named by an older writer is found by its name; a host name the suite can't
// write (shown with a stand-in) is a failed panel, named, and no file is touched.
TEST_F(OrdimoOperazioniCore, AccentedNamesReachTheDiskInUtf8) {
  const std::string perche = "Perch\xE9", citta = "Citt\xE0", estraneo = "?";
  struct Caso {
    const char* nome;
    std::function<void()> passo;
    std::string file;  // below C:\M, the host's name of the file the step made
    std::string byte;  // which it holds
  };
  const Caso casi[] = {
      {"duplicate", [&] { EXPECT_EQ(DuplicaPannello("C:\\M\\Estate", perche + ".KN3", "B\xE8\x80\x92x"), EsitoPannello::Fatto); },
       "Estate/B\xC3\xA8\xE2\x82\xAC\xE2\x80\x99x.KN3", "perch\xC3\xA9"},
      {"rename an older writer's", [&] { EXPECT_EQ(RinominaPannello("C:\\M\\Estate", citta + ".KN3", "Virt\xF9"), EsitoPannello::Fatto); },
       "Estate/Virt\xC3\xB9.KN3", "citt\xE0"},
      {"move", [&] { EXPECT_TRUE(CopiaPannelli("C:\\M\\Estate", "C:\\M\\Inverno", {perche + ".KN3"}, true).Fatto()); },
       "Inverno/Perch\xC3\xA9.KN3", "perch\xC3\xA9"},
      {"delete", [&] { EXPECT_TRUE(EliminaPannelli("C:\\M", "Estate", {perche + ".KN3"}).Fatto()); },
       "(cestino)/Perch\xC3\xA9.DEL", "perch\xC3\xA9"},
      {"new archive", [] { EXPECT_EQ(CreaArchivio("C:\\M", "Nuovoarchivio\xE8\x80", 32), EsitoArchivio::Fatto); },
       "Nuovoarchivio\xC3\xA8\xE2\x82\xAC", ""},
  };
  const std::string cinese = "Estate/\xE4\xB8\xAD.KN3";
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove_all(drive_.C("M"));
    SetUp();
    drive_.Scrivi("M/Estate/Perch\xC3\xA9.KN3", "perch\xC3\xA9");
    drive_.Scrivi("M/Estate/Citt\xE0.KN3", "citt\xE0");
    drive_.Scrivi("M/" + cinese, "cinese");
    ASSERT_EQ(ElencoPannelli("C:\\M\\Estate"), (std::vector<std::string>{estraneo, "ALFA", "BETA", citta, "GAMMA", perche}));
    k.passo();
    EXPECT_TRUE(Esiste("M/" + k.file));
    if (!k.byte.empty()) {
      EXPECT_EQ(Leggi("M/" + k.file), k.byte);
    }
  }
  // Every step on the panel shown with a stand-in fails, naming it, and leaves its file.
  EXPECT_EQ(DuplicaPannello("C:\\M\\Estate", estraneo + ".KN3", "X"), EsitoPannello::Errore);
  EXPECT_EQ(RinominaPannello("C:\\M\\Estate", estraneo + ".KN3", "X"), EsitoPannello::Errore);
  EXPECT_EQ(CopiaPannelli("C:\\M\\Estate", "C:\\M\\Inverno", {estraneo + ".KN3"}, true).Falliti, std::vector<std::string>{estraneo + ".KN3"});
  EXPECT_EQ(EliminaPannelli("C:\\M", "Estate", {estraneo + ".KN3"}).Falliti, std::vector<std::string>{estraneo + ".KN3"});
  EXPECT_EQ(Leggi("M/" + cinese), "cinese");
  EXPECT_FALSE(Esiste("M/Estate/X.KN3"));
  EXPECT_FALSE(Esiste("M/Inverno/?.KN3"));
}

// A bin copy for every panel deleted, also when the panels are deleted one at a time: a
// name the bin holds (spelled so) is never replaced, the copy takes the next free one;
// a spelling that differs only by case is a name of its own.
TEST_F(OrdimoOperazioniCore, ADeleteKeepsACopyOfEachPanelWhoseNamesDifferOnlyByCase) {
  drive_.Scrivi("M/Due/AB.KN3", "AB");
  drive_.Scrivi("M/Due/ab.kn3", "ab");
  drive_.Scrivi("M/Due/ab.KN3", "ab maiuscolo");
  drive_.Scrivi("M/Due/cd.KN3", "cd nuovo");
  drive_.Scrivi("M/(cestino)/CD.DEL", "cd vecchio");  // from an earlier delete
  drive_.Scrivi("M/(cestino)/ab.DEL", "ab vecchio");
  EXPECT_TRUE(EliminaPannelli("C:\\M", "Due", {"ab.kn3"}).Fatto());
  EXPECT_TRUE(EliminaPannelli("C:\\M", "Due", {"AB.KN3", "ab.KN3", "cd.KN3"}).Fatto());
  EXPECT_EQ(Leggi("M/(cestino)/AB.DEL"), "AB");
  EXPECT_EQ(Leggi("M/(cestino)/ab.DEL"), "ab vecchio");
  EXPECT_EQ(Leggi("M/(cestino)/ab (2).DEL"), "ab");
  EXPECT_EQ(Leggi("M/(cestino)/ab (3).DEL"), "ab maiuscolo");
  EXPECT_EQ(Leggi("M/(cestino)/cd.DEL"), "cd nuovo");
  EXPECT_EQ(Leggi("M/(cestino)/CD.DEL"), "cd vecchio");
  std::set<std::string> cestino;
  for (const auto& f : fs::directory_iterator(drive_.C("M/(cestino)"))) cestino.insert(f.path().filename().string());
  EXPECT_EQ(cestino, (std::set<std::string>{"AB.DEL", "CD.DEL", "ab.DEL", "ab (2).DEL", "ab (3).DEL", "cd.DEL"}));
  EXPECT_TRUE(fs::is_empty(drive_.C("M/Due")));

  // A name taken while the copy is written is passed by, not replaced.
  drive_.Scrivi("M/Due/cd.KN3", "cd ultimo");
  const fs::path occupato = drive_.C("M/(cestino)/cd (2).DEL");
  plat::SetAtomicWriteHook([&](const fs::path& t) {
    if (t.filename().string().find("cd (2).DEL") != std::string::npos) telaio::testing::ScriviFile(occupato, "arrivato");
    return true;
  });
  EXPECT_TRUE(EliminaPannelli("C:\\M", "Due", {"cd.KN3"}).Fatto());
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(LeggiFile(occupato), "arrivato");
  EXPECT_EQ(Leggi("M/(cestino)/cd (3).DEL"), "cd ultimo");

  // A panel saved anew after its copy was made is not deleted: it stays, and says so.
  drive_.Scrivi("M/Due/ef.KN3", "ef");
  plat::SetAtomicWriteHook([&](const fs::path& t) {
    if (t.filename().string().find("ef.DEL") != std::string::npos) drive_.Scrivi("M/Due/ef.KN3", "ef salvato");
    return true;
  });
  const EsitoMultiplo e = EliminaPannelli("C:\\M", "Due", {"ef.KN3"});
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(e.Falliti, std::vector<std::string>{"ef.KN3"});
  EXPECT_EQ(e.Cause, std::vector<Causa>{Causa::Cambiato});
  EXPECT_EQ(Leggi("M/Due/ef.KN3"), "ef salvato");
  EXPECT_EQ(Leggi("M/(cestino)/ef.DEL"), "ef");
}

TEST_F(OrdimoOperazioniCore, FloppyEditThroughATemporaryCopy) {
  telaio::testing::ScriviFile(drive_.A() / "P1.KN3", "originale");
  // An old temporary copy goes before the floppy's panel is copied.
  drive_.Scrivi("M/P1.KN3", "vecchia copia");
  ASSERT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\"), EsitoTemporaneo::Fatto);
  EXPECT_EQ(Leggi("M/P1.KN3"), "originale");

  // The edited copy can't be written to the floppy: the floppy's panel is whole, the
  // edit stays in the machine folder.
  drive_.Scrivi("M/P1.KN3", "modificato");
  FallisceIn("/A");
  EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::Errore);
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(Floppy("P1.KN3"), "originale");
  EXPECT_EQ(Leggi("M/P1.KN3"), "modificato");
  // A read-only floppy panel is never replaced.
  fs::permissions(drive_.A() / "P1.KN3", fs::perms::owner_read);
  EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::Errore);
  EXPECT_EQ(Floppy("P1.KN3"), "originale");
  fs::permissions(drive_.A() / "P1.KN3", fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::Fatto);
  EXPECT_EQ(Floppy("P1.KN3"), "modificato");
  EXPECT_FALSE(Esiste("M/P1.KN3"));
  // No temporary copy (the editor saved nothing): the floppy is left as it is.
  EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::NessunaCopia);
  EXPECT_EQ(Floppy("P1.KN3"), "modificato");

  // A panel missing from the floppy, or a copy that fails, stops before the editor.
  EXPECT_EQ(PreparaTemporaneo("C:\\M", "NESSUNO.KN3", "a:\\"), EsitoTemporaneo::Errore);
  FallisceIn("/M");
  EXPECT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\"), EsitoTemporaneo::Errore);
  plat::SetAtomicWriteHook({});
  EXPECT_FALSE(Esiste("M/P1.KN3"));
  EXPECT_EQ(Floppy("P1.KN3"), "modificato");

  // A new floppy panel never replaces one that appeared on the floppy meanwhile.
  drive_.Scrivi("M/P1.KN3", "nuovo");
  EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", false), EsitoTemporaneo::Errore);
  EXPECT_EQ(Floppy("P1.KN3"), "modificato");
  EXPECT_EQ(Leggi("M/P1.KN3"), "nuovo");
}

TEST_F(OrdimoOperazioniCore, AnEditLeftInTheMachineFolderIsToldAndCanBeKept) {
  telaio::testing::ScriviFile(drive_.A() / "P1.KN3", "originale");
  const std::string temporaneo = FileTemporaneo("C:\\M", "P1.KN3");
  EXPECT_EQ(TemporaneoRimasto("C:\\M", "P1.KN3", "a:\\"), Rimasto::Nessuno);
  ASSERT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\"), EsitoTemporaneo::Fatto);
  EXPECT_EQ(plat::ReadFile(temporaneo), "originale");
  // A copy equal to the floppy's panel holds no work of its own.
  EXPECT_EQ(TemporaneoRimasto("C:\\M", "P1.KN3", "a:\\"), Rimasto::Nessuno);

  ASSERT_TRUE(plat::WriteFileAtomic(temporaneo, "modificato"));
  EXPECT_EQ(TemporaneoRimasto("C:\\M", "P1.KN3", "a:\\"), Rimasto::DelPannello);
  // An edit of another panel of that name: no such panel there, or another one.
  EXPECT_EQ(TemporaneoRimasto("C:\\M", "P1.KN3", "C:\\M\\Estate"), Rimasto::DiUnAltro);
  drive_.Scrivi("M/Estate/P1.KN3", "originale di un altro dischetto");
  EXPECT_EQ(TemporaneoRimasto("C:\\M", "P1.KN3", "C:\\M\\Estate"), Rimasto::DiUnAltro);
  // Kept, it is the copy to edit; otherwise the floppy's panel takes its place.
  EXPECT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::Fatto);
  EXPECT_EQ(plat::ReadFile(temporaneo), "modificato");
  EXPECT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\", false), EsitoTemporaneo::Fatto);
  EXPECT_EQ(plat::ReadFile(temporaneo), "originale");
  // Nothing left over: keeping it copies the floppy's panel as usual.
  ASSERT_TRUE(plat::DeleteFile(temporaneo));
  EXPECT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::Fatto);
  EXPECT_EQ(plat::ReadFile(temporaneo), "originale");
}

// The write-back checks that the floppy still holds the panel copied out (its spelling,
// bytes, size and date): otherwise nothing on the floppy is replaced and the edit stays in
// the machine folder.  An edit that changed nothing leaves the floppy alone.
TEST_F(OrdimoOperazioniCore, AWriteBackChecksTheFloppyStillHoldsThePanelCopiedOut) {
  struct Caso {
    const char* nome;
    std::function<void(const fs::path& a)> cambia;  // what happens to the floppy meanwhile
    bool modificato;                                 // the editor saved a change
    EsitoTemporaneo esito;
  };
  const Caso casi[] = {
      {"the same floppy", [](const fs::path&) {}, true, EsitoTemporaneo::Fatto},
      {"nothing edited", [](const fs::path&) {}, false, EsitoTemporaneo::NessunaCopia},
      {"another floppy, a panel of the same name",
       [](const fs::path& a) { telaio::testing::ScriviFile(a / "ab.kn3", "ab di un altro dischetto"); }, true,
       EsitoTemporaneo::Cambiato},
      {"the same bytes, another date",
       [](const fs::path& a) { fs::last_write_time(a / "ab.kn3", fs::last_write_time(a / "ab.kn3") - std::chrono::hours(48)); },
       true, EsitoTemporaneo::Cambiato},
      {"the panel gone", [](const fs::path& a) { fs::remove(a / "ab.kn3"); }, true, EsitoTemporaneo::Cambiato},
      {"only its twin left",
       [](const fs::path& a) {
         fs::remove(a / "ab.kn3");
         telaio::testing::ScriviFile(a / "AB.KN3", "AB");
       },
       true, EsitoTemporaneo::Cambiato},
      {"a copy whose origin is not known",
       [this](const fs::path&) { fs::remove(drive_.C("M/.ab.kn3.origine")); }, true, EsitoTemporaneo::Cambiato},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove_all(drive_.A());
    fs::remove_all(drive_.C("M"));
    fs::create_directories(drive_.A());
    SetUp();
    telaio::testing::ScriviFile(drive_.A() / "ab.kn3", "ab");
    const auto ora = fs::last_write_time(drive_.A() / "ab.kn3") - std::chrono::hours(24 * 400);
    fs::last_write_time(drive_.A() / "ab.kn3", ora);
    ASSERT_EQ(PreparaTemporaneo("C:\\M", "ab.kn3", "a:\\"), EsitoTemporaneo::Fatto);
    EXPECT_EQ(Leggi("M/ab.kn3"), "ab");
    if (k.modificato) {
      ASSERT_TRUE(plat::AppendFile("C:\\M\\ab.kn3", " modificato"));
    }
    k.cambia(drive_.A());
    const plat::FileState prima = plat::StateOfExact("a:\\ab.kn3");
    EXPECT_EQ(RiportaTemporaneo("C:\\M", "ab.kn3", "a:\\", true), k.esito);
    if (k.esito == EsitoTemporaneo::Fatto) {
      EXPECT_EQ(Floppy("ab.kn3"), "ab modificato");
      EXPECT_FALSE(Esiste("M/ab.kn3"));
    } else {
      // The floppy as it was; the edit kept.
      EXPECT_EQ(plat::StateOfExact("a:\\ab.kn3"), prima);
      EXPECT_EQ(Esiste("M/ab.kn3"), k.modificato);
      if (k.modificato) {
        EXPECT_EQ(Leggi("M/ab.kn3"), "ab modificato");
      }
    }
    if (k.esito == EsitoTemporaneo::NessunaCopia) {
      EXPECT_EQ(fs::last_write_time(drive_.A() / "ab.kn3"), ora);
    }
    EXPECT_FALSE(Esiste("M/ab.VEC"));
  }
}

// The copy made in the machine folder can always be edited and deleted, whatever mark the
// floppy's panel or an older copy carries; a panel spelled otherwise in the machine folder
// stays apart.
TEST_F(OrdimoOperazioniCore, TheTemporaryCopyIsWritableAndSpelledAsTheFloppysPanel) {
  telaio::testing::ScriviFile(drive_.A() / "ab.kn3", "ab");
  fs::permissions(drive_.A() / "ab.kn3", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  drive_.Scrivi("M/AB.KN3", "modifica di AB rimasta");
  ASSERT_EQ(PreparaTemporaneo("C:\\M", "ab.kn3", "a:\\"), EsitoTemporaneo::Fatto);
  EXPECT_EQ(Leggi("M/ab.kn3"), "ab");
  EXPECT_FALSE(plat::IsReadOnlyFile("C:\\M\\ab.kn3"));
  EXPECT_EQ(Leggi("M/AB.KN3"), "modifica di AB rimasta");
  // An older read-only copy is made writable and then goes.
  fs::permissions(drive_.C("M/ab.kn3"), fs::perms::owner_read);
  ASSERT_EQ(PreparaTemporaneo("C:\\M", "ab.kn3", "a:\\"), EsitoTemporaneo::Fatto);
  EXPECT_FALSE(plat::IsReadOnlyFile("C:\\M\\ab.kn3"));
  EXPECT_EQ(Leggi("M/AB.KN3"), "modifica di AB rimasta");
  // The editor on "ab" would open "ab.kn3" here, and in a folder with "ab.KN3" too it would not.
  EXPECT_TRUE(EditoreApre("C:\\M", "ab.kn3"));
  EXPECT_TRUE(EditoreApre("C:\\M", "AB.KN3"));
  EXPECT_TRUE(EditoreApre("C:\\M", "NUOVO.KN3"));
  EXPECT_FALSE(EditoreApre("C:\\M", "Ab.KN3"));  // not there, and "AB.KN3" answers to its name
  drive_.Scrivi("M/ab.KN3", "gemello");
  EXPECT_FALSE(EditoreApre("C:\\M", "ab.kn3"));
}

// A floppy of 100 bytes: a write whose finished temporary file would pass that size fails
// there, as on a full disk.  `guasta` cuts a written panel short instead.
TEST_F(OrdimoOperazioniCore, AnEditThatFitsTheRoomTheOldPanelFreesIsWritten) {
  struct Caso {
    const char* nome;
    std::size_t lunghezza;  // of the edited panel
    bool guasta;
    const char* conservato;  // a kept copy left by a write-back that never ended
    EsitoTemporaneo esito;
  };
  const std::string vecchio(40, 'v');
  const Caso casi[] = {
      {"fits once the old one is gone", 55, false, nullptr, EsitoTemporaneo::Fatto},
      {"too large even then", 70, false, nullptr, EsitoTemporaneo::Errore},
      {"written, but not whole", 55, true, nullptr, EsitoTemporaneo::Errore},
      {"a kept copy of the same panel is left", 55, false, vecchio.c_str(), EsitoTemporaneo::Fatto},
      {"a kept copy of another panel is left", 55, false, "altro", EsitoTemporaneo::Errore},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove_all(drive_.A());
    fs::remove_all(drive_.C("M"));
    SetUp();
    telaio::testing::ScriviFile(drive_.A() / "P1.KN3", vecchio);
    telaio::testing::ScriviFile(drive_.A() / "RIEMPI.BIN", std::string(40, 'x'));
    const auto ora = fs::last_write_time(drive_.A() / "P1.KN3") - std::chrono::hours(24 * 400);
    fs::last_write_time(drive_.A() / "P1.KN3", ora);
    ASSERT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\"), EsitoTemporaneo::Fatto);
    const std::string modificato(k.lunghezza, 'm');
    drive_.Scrivi("M/P1.KN3", modificato);
    if (k.conservato) drive_.Scrivi("M/P1.VEC", k.conservato);

    const fs::path a = drive_.A();
    plat::SetAtomicWriteHook([&](const fs::path& t) {
      if (t.string().rfind(a.string(), 0) != 0) return true;
      std::uintmax_t occupati = 0;
      for (const auto& f : fs::recursive_directory_iterator(a)) {
        if (f.is_regular_file()) occupati += f.file_size();
      }
      if (occupati > 100) return false;
      if (k.guasta && fs::file_size(t) == k.lunghezza) fs::resize_file(t, k.lunghezza / 2);
      return true;
    });
    EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), k.esito);
    plat::SetAtomicWriteHook({});

    std::set<std::string> macchina;
    for (const auto& f : fs::directory_iterator(drive_.C("M"))) macchina.insert(f.path().filename().string());
    if (k.esito == EsitoTemporaneo::Fatto) {
      EXPECT_EQ(Floppy("P1.KN3"), modificato);
      EXPECT_EQ(macchina, (std::set<std::string>{"Estate", "Inverno"}));
    } else {
      // The old panel is back whole, with its time; the edit waits in the machine folder.
      EXPECT_EQ(Floppy("P1.KN3"), vecchio);
      EXPECT_EQ(fs::last_write_time(drive_.A() / "P1.KN3"), ora);
      EXPECT_EQ(Leggi("M/P1.KN3"), modificato);
      std::set<std::string> attesi{"Estate", "Inverno", "P1.KN3", ".P1.KN3.origine"};
      if (k.conservato) attesi.insert("P1.VEC");
      EXPECT_EQ(macchina, attesi);
    }
    if (k.conservato && k.esito == EsitoTemporaneo::Errore) {
      EXPECT_EQ(Leggi("M/P1.VEC"), k.conservato);
    }
    std::set<std::string> floppy;
    for (const auto& f : fs::directory_iterator(a)) floppy.insert(f.path().filename().string());
    EXPECT_EQ(floppy, (std::set<std::string>{"P1.KN3", "RIEMPI.BIN"}));
  }
}

// A floppy that fills up: the drive A: folder becomes a small file system of its own
// (where the test may mount one).
TEST_F(OrdimoOperazioniCore, AFullFloppyLosesNoPanel) {
  auto dischetto = telaio::testing::MontaggioPrivato::DiscoPiccolo(drive_.A(), 32 * 1024);
  if (!dischetto.Montato()) GTEST_SKIP() << "no small file system can be mounted here";
  telaio::testing::ScriviFile(drive_.A() / "P1.KN3", "originale");
  telaio::testing::ScriviFile(drive_.A() / "RIEMPI.BIN", std::string(20 * 1024, 'x'));
  const std::string grande(64 * 1024, 'g');

  // The edited panel no longer fits: the floppy keeps the old one, the edit stays.
  ASSERT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\"), EsitoTemporaneo::Fatto);
  drive_.Scrivi("M/P1.KN3", grande);
  EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::Errore);
  EXPECT_EQ(Floppy("P1.KN3"), "originale");
  EXPECT_EQ(Leggi("M/P1.KN3"), grande);

  // Copying onto it: the panel that doesn't fit is reported, the small ones after it go on.
  drive_.Scrivi("M/Estate/GRANDE.KN3", grande);
  const EsitoMultiplo e = CopiaPannelli("C:\\M\\Estate", "a:\\", {"ALFA.KN3", "GRANDE.KN3", "GAMMA.KN3"}, false);
  EXPECT_EQ(e.Falliti, std::vector<std::string>{"GRANDE.KN3"});
  EXPECT_EQ(e.Cause, std::vector<Causa>{Causa::Pieno});
  EXPECT_EQ(Floppy("ALFA.KN3"), "alfa");
  EXPECT_EQ(Floppy("GAMMA.KN3"), "gamma");
  // No half file is left behind.
  std::set<std::string> presenti;
  for (const auto& f : fs::directory_iterator(drive_.A())) presenti.insert(f.path().filename().string());
  EXPECT_EQ(presenti, (std::set<std::string>{"ALFA.KN3", "GAMMA.KN3", "P1.KN3", "RIEMPI.BIN"}));

  // Full to the last block: an edit no larger than the old panel is written in its room.
  const std::string piccolo(3000, 'p');
  ASSERT_FALSE(plat::WriteFileAtomic("a:\\PROVA.BIN", piccolo));
  ASSERT_EQ(PreparaTemporaneo("C:\\M", "P1.KN3", "a:\\"), EsitoTemporaneo::Fatto);
  drive_.Scrivi("M/P1.KN3", piccolo);
  EXPECT_EQ(RiportaTemporaneo("C:\\M", "P1.KN3", "a:\\", true), EsitoTemporaneo::Fatto);
  EXPECT_EQ(Floppy("P1.KN3"), piccolo);
  EXPECT_FALSE(Esiste("M/P1.KN3"));
  EXPECT_FALSE(Esiste("M/P1.VEC"));
}

}  // namespace
