#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iostream>

#include "drives.h"
#include "telaio/testing/cartella.h"
#include "telaio/testing/montaggio.h"
#include "platform/text.h"

namespace {

using V = std::vector<std::string>;

using PlatFiles = Drives;

TEST_F(PlatFiles, ReadsBytesAsTheyAre) {
  const std::string bytes("A\x1A\0\xFF\r\n", 6);
  Put(c / "P1.KN3", bytes);
  EXPECT_EQ(plat::ReadFile("c:\\p1.kn3"), bytes);
  EXPECT_EQ(plat::ReadFile("C:\\P1.KN3", 6), bytes);
  EXPECT_EQ(plat::ReadFile("C:\\P1.KN3", 5), std::nullopt);  // larger than allowed
  EXPECT_EQ(plat::ReadFile("C:\\manca"), std::nullopt);
  EXPECT_EQ(plat::ReadFile("C:\\"), std::nullopt);  // a folder
  EXPECT_EQ(plat::ReadFile("D:\\P1.KN3"), std::nullopt);
  ASSERT_EQ(mkfifo((c / "coda").c_str(), 0600), 0);
  EXPECT_EQ(plat::ReadFile("C:\\coda"), std::nullopt);  // not a file: no hang either
  // Reading never writes: the file keeps its time.
  ASSERT_TRUE(telaio::testing::ImpostaDataFile(c / "P1.KN3", 2001, 2, 3, 4, 5, 6));
  ASSERT_TRUE(plat::ReadFile("C:\\P1.KN3"));
  EXPECT_EQ(plat::ModificationTime("C:\\P1.KN3"), (plat::FileTime{2001, 2, 3, 4, 5, 6}));
}

TEST_F(PlatFiles, AtomicWriteReplacesWholeOrNotAtAll) {
  Put(c / "d/Pan.KN3", "old");
  chmod((c / "d/Pan.KN3").c_str(), 0640);
  ASSERT_TRUE(plat::WriteFileAtomic("C:\\D\\pan.kn3", "new\r\n"));
  EXPECT_EQ(Get(c / "d/Pan.KN3"), "new\r\n");
  EXPECT_EQ(fs::status(c / "d/Pan.KN3").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(c / "d"), V{"Pan.KN3"});

  // A failure after the temporary file is written leaves the old file and no temporary.
  fs::path seenTemp;
  plat::SetAtomicWriteHook([&](const fs::path& t) {
    seenTemp = t;
    return false;
  });
  EXPECT_FALSE(plat::WriteFileAtomic("C:\\d\\Pan.KN3", "newer"));
  EXPECT_EQ(seenTemp.parent_path(), c / "d");  // beside the target
  EXPECT_EQ(Get(c / "d/Pan.KN3"), "new\r\n");
  EXPECT_EQ(Names(c / "d"), V{"Pan.KN3"});
  EXPECT_FALSE(plat::WriteFileAtomic("C:\\d\\Nuovo.KN3", "x"));
  EXPECT_EQ(Names(c / "d"), V{"Pan.KN3"});
  plat::SetAtomicWriteHook({});

  // Targets that can't be written.
  EXPECT_FALSE(plat::WriteFileAtomic("C:\\manca\\x.txt", "x"));        // no folder
  EXPECT_FALSE(plat::WriteFileAtomic("C:\\d\\Pan.KN3\\x.txt", "x"));  // the folder is a file
  fs::create_directories(c / "d/Cartella");
  EXPECT_FALSE(plat::WriteFileAtomic("C:\\d\\cartella", "x"));         // a folder
  EXPECT_EQ(Names(c / "d"), (V{"Cartella", "Pan.KN3"}));
  EXPECT_TRUE(fs::is_empty(c / "d/Cartella"));

  // A new file takes the spelling it is given.
  ASSERT_TRUE(plat::WriteFileAtomic("C:\\d\\Nuovo.KN3", ""));
  EXPECT_EQ(Names(c / "d"), (V{"Cartella", "Nuovo.KN3", "Pan.KN3"}));

  // A read-only file is not replaced.
  chmod((c / "d/Pan.KN3").c_str(), 0444);
  EXPECT_FALSE(plat::WriteFileAtomic("C:\\d\\Pan.KN3", "sopra"));
  EXPECT_EQ(Get(c / "d/Pan.KN3"), "new\r\n");
  EXPECT_EQ(Names(c / "d"), (V{"Cartella", "Nuovo.KN3", "Pan.KN3"}));
}

// A failed write says why, in the words of the messages; the reason is the one the write
// returned.
TEST_F(PlatFiles, AFailedWriteSaysWhy) {
  Put(c / "d/Protetto.KN3", "vecchio");
  chmod((c / "d/Protetto.KN3").c_str(), 0444);
  fs::create_directories(c / "d/Cartella.KN3");
  struct Caso {
    const char* percorso;
    std::function<void()> prepara;
    const char* motivo;
  };
  const Caso casi[] = {
      {"C:\\d\\Protetto.KN3", [] {}, "il file \xE8 in sola lettura"},
      {"C:\\manca\\P1.KN3", [] {}, "la cartella non esiste"},
      {"D:\\P1.KN3", [] {}, "la cartella non esiste"},
      {"C:\\d\\cartella.kn3", [] {}, "al posto del file c'\xE8 una cartella"},
      {"C:\\d\\Nuovo.KN3", [] { plat::SetAtomicWriteHook([](const fs::path&) { return false; }); },
       "errore del disco"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.percorso);
    k.prepara();
    const plat::Result scritto = plat::WriteFileAtomic(k.percorso, "nuovo");
    EXPECT_FALSE(scritto);
    plat::SetAtomicWriteHook({});
    EXPECT_EQ(scritto.Words(), k.motivo);
    EXPECT_EQ(plat::WriteFailureReason(k.percorso, scritto.Error()), k.motivo);
  }
  EXPECT_EQ(Get(c / "d/Protetto.KN3"), "vecchio");
  EXPECT_EQ(Names(c / "d"), (V{"Cartella.KN3", "Protetto.KN3"}));  // no temporary left
  // What the write itself can't show here (a full disk, a drive without writes) comes
  // from the system's own codes.
  EXPECT_EQ(plat::WriteFailureReason("C:\\d\\Nuovo.KN3", ENOSPC), "il disco \xE8 pieno");
  EXPECT_EQ(plat::WriteFailureReason("C:\\d\\Nuovo.KN3", EROFS), "la cartella \xE8 in sola lettura");
  EXPECT_EQ(plat::WriteFailureReason("C:\\d\\Protetto.KN3", EROFS), "il file \xE8 in sola lettura");
  EXPECT_EQ(plat::WriteFailureReason("C:\\d\\Nuovo.KN3", ENOENT), "errore del sistema 2");  // the folder is there
}

// The words each reason is told with.
std::string WordsFor(plat::Failure why) {
  switch (why) {
    case plat::Failure::NoFolder: return "la cartella non esiste";
    case plat::Failure::ReadOnlyFile: return "il file \xE8 in sola lettura";
    case plat::Failure::ReadOnlyFolder: return "la cartella \xE8 in sola lettura";
    case plat::Failure::DiskFull: return "il disco \xE8 pieno";
    case plat::Failure::FolderInPlace: return "al posto del file c'\xE8 una cartella";
    default: return "?";
  }
}

struct Refusal {
  const char* step;
  std::function<plat::Result()> call;
  plat::Failure why;  // Other: the name is taken
};

void ExpectRefusals(const std::vector<Refusal>& refusals) {
  for (const Refusal& k : refusals) {
    SCOPED_TRACE(k.step);
    const plat::Result r = k.call();
    EXPECT_FALSE(r);
    EXPECT_NE(r.Error(), 0);
    EXPECT_EQ(r.Why(), k.why);
    if (k.why == plat::Failure::Other) {
      EXPECT_TRUE(r.NameTaken());
    } else {
      EXPECT_FALSE(r.NameTaken());
      EXPECT_EQ(r.Words(), WordsFor(k.why));
    }
  }
}

// Every step that writes, copies, renames, deletes or makes says why it was refused, and
// the refusal leaves everything as it was.
TEST_F(PlatFiles, EveryRefusedStepSaysWhy) {
  using F = plat::Failure;
  Put(c / "d/Fonte.KN3", "fonte");
  Put(c / "d/Altro.KN3", "altro");
  Put(c / "d/Protetto.KN3", "protetto");
  chmod((c / "d/Protetto.KN3").c_str(), 0444);
  fs::create_directories(c / "d/Cartella.KN3");
  const std::string fonte = "C:\\d\\Fonte.KN3";
  ExpectRefusals({
      {"write, no folder", [] { return plat::WriteFileAtomic("C:\\manca\\P.KN3", "x"); }, F::NoFolder},
      {"exact write, no folder", [] { return plat::WriteFileAtomicExact("C:\\manca\\P.KN3", "x"); }, F::NoFolder},
      {"copy, no folder", [&] { return plat::CopyFile(fonte, "C:\\manca\\P.KN3"); }, F::NoFolder},
      {"exact copy, no folder", [&] { return plat::CopyFileExact(fonte, "C:\\manca\\P.KN3"); }, F::NoFolder},
      {"rename, no folder", [&] { return plat::RenameFile(fonte, "C:\\manca\\P.KN3"); }, F::NoFolder},
      {"delete, no folder", [] { return plat::DeleteFile("C:\\manca\\P.KN3"); }, F::NoFolder},
      {"make folder, no folder", [] { return plat::MakeFolder("C:\\manca\\sotto"); }, F::NoFolder},
      {"append, no folder", [] { return plat::AppendFile("C:\\manca\\log.txt", "x"); }, F::NoFolder},
      {"write, read-only file", [] { return plat::WriteFileAtomic("C:\\d\\protetto.kn3", "x"); }, F::ReadOnlyFile},
      {"exact write, read-only file", [] { return plat::WriteFileAtomicExact("C:\\d\\Protetto.KN3", "x"); },
       F::ReadOnlyFile},
      {"copy, read-only file", [&] { return plat::CopyFile(fonte, "C:\\d\\protetto.kn3"); }, F::ReadOnlyFile},
      {"exact copy, read-only file", [&] { return plat::CopyFileExact(fonte, "C:\\d\\Protetto.KN3"); },
       F::ReadOnlyFile},
      {"delete, read-only file", [] { return plat::DeleteFile("C:\\d\\protetto.kn3"); }, F::ReadOnlyFile},
      {"exact delete, read-only file", [] { return plat::DeleteFileExact("C:\\d\\Protetto.KN3"); },
       F::ReadOnlyFile},
      {"write, a folder there", [] { return plat::WriteFileAtomic("C:\\d\\cartella.kn3", "x"); }, F::FolderInPlace},
      {"exact write, a folder there", [] { return plat::WriteFileAtomicExact("C:\\d\\Cartella.KN3", "x"); },
       F::FolderInPlace},
      {"copy, a folder there", [&] { return plat::CopyFile(fonte, "C:\\d\\cartella.kn3"); }, F::FolderInPlace},
      {"rename, a folder there", [&] { return plat::RenameFile(fonte, "C:\\d\\cartella.kn3"); }, F::FolderInPlace},
      {"exact rename, a folder there", [&] { return plat::RenameFileExact(fonte, "C:\\d\\Cartella.KN3"); },
       F::FolderInPlace},
      {"delete, a folder there", [] { return plat::DeleteFile("C:\\d\\Cartella.KN3"); }, F::FolderInPlace},
      {"append, a folder there", [] { return plat::AppendFile("C:\\d\\Cartella.KN3", "x"); }, F::FolderInPlace},
      {"copy without replacing", [&] { return plat::CopyFile(fonte, "C:\\d\\altro.kn3", false); }, F::Other},
      {"copy onto itself", [&] { return plat::CopyFile(fonte, "C:\\d\\FONTE.KN3"); }, F::Other},
      {"rename onto another file", [&] { return plat::RenameFile(fonte, "C:\\d\\altro.kn3"); }, F::Other},
      {"folder rename onto another", [] { return plat::RenameFolder("C:\\d\\Cartella.KN3", "C:\\d\\Altro.KN3"); },
       F::Other},
      {"make a folder there", [] { return plat::MakeFolder("C:\\d\\Cartella.KN3"); }, F::Other},
  });
  EXPECT_EQ(Names(c / "d"), (V{"Altro.KN3", "Cartella.KN3", "Fonte.KN3", "Protetto.KN3"}));
  EXPECT_EQ(Get(c / "d/Fonte.KN3"), "fonte");
  EXPECT_EQ(Get(c / "d/Altro.KN3"), "altro");
  EXPECT_EQ(Get(c / "d/Protetto.KN3"), "protetto");
  EXPECT_TRUE(fs::is_empty(c / "d/Cartella.KN3"));
  EXPECT_FALSE(fs::exists(c / "manca"));
}

// The refusals of a disk itself: a write-protected drive and a full one, as mounts of
// their own (skipped where the machine allows none).
TEST_F(PlatFiles, AStepTheDiskRefusesSaysWhy) {
  using F = plat::Failure;
  using telaio::testing::MontaggioPrivato;
  Put(c / "ro/Vecchio.KN3", "vecchio");
  Put(c / "d/Fonte.KN3", "fonte");
  const std::string grande(64 * 1024, 'g');
  Put(c / "d/Grande.KN3", grande);
  fs::create_directories(c / "pieno");
  MontaggioPrivato protetto = MontaggioPrivato::SolaLettura(c / "ro");
  MontaggioPrivato pieno = MontaggioPrivato::DiscoPiccolo(c / "pieno", 32 * 1024);
  if (!protetto.Montato() || !pieno.Montato()) GTEST_SKIP() << "no private mount can be made here";
  Put(c / "pieno/Piccolo.KN3", "piccolo");
  const std::string fonte = "C:\\d\\Fonte.KN3";
  ExpectRefusals({
      {"write, read-only drive", [] { return plat::WriteFileAtomic("C:\\ro\\Nuovo.KN3", "x"); }, F::ReadOnlyFolder},
      {"write over a file, read-only drive", [] { return plat::WriteFileAtomicExact("C:\\ro\\Vecchio.KN3", "x"); },
       F::ReadOnlyFolder},
      {"copy, read-only drive", [&] { return plat::CopyFile(fonte, "C:\\ro\\Nuovo.KN3"); }, F::ReadOnlyFolder},
      {"copy over a file, read-only drive", [&] { return plat::CopyFileExact(fonte, "C:\\ro\\Vecchio.KN3"); },
       F::ReadOnlyFolder},
      {"rename, read-only drive", [] { return plat::RenameFile("C:\\ro\\Vecchio.KN3", "C:\\ro\\Nuovo.KN3"); },
       F::ReadOnlyFolder},
      {"delete, read-only drive", [] { return plat::DeleteFileExact("C:\\ro\\Vecchio.KN3"); }, F::ReadOnlyFolder},
      {"make folder, read-only drive", [] { return plat::MakeFolder("C:\\ro\\sotto"); }, F::ReadOnlyFolder},
      {"append, read-only drive", [] { return plat::AppendFile("C:\\ro\\log.txt", "x"); }, F::ReadOnlyFolder},
      {"write, full disk", [&] { return plat::WriteFileAtomic("C:\\pieno\\Grande.KN3", grande); }, F::DiskFull},
      {"write over a file, full disk", [&] { return plat::WriteFileAtomicExact("C:\\pieno\\Piccolo.KN3", grande); },
       F::DiskFull},
      {"copy, full disk", [] { return plat::CopyFile("C:\\d\\Grande.KN3", "C:\\pieno\\Grande.KN3"); }, F::DiskFull},
      {"move to a full disk", [] { return plat::RenameFile("C:\\d\\Grande.KN3", "C:\\pieno\\Grande.KN3"); },
       F::DiskFull},
      {"append, full disk", [&] { return plat::AppendFile("C:\\pieno\\log.txt", grande); }, F::DiskFull},
  });
  EXPECT_EQ(Names(c / "ro"), V{"Vecchio.KN3"});
  EXPECT_EQ(Get(c / "ro/Vecchio.KN3"), "vecchio");
  EXPECT_EQ(Get(c / "pieno/Piccolo.KN3"), "piccolo");
  EXPECT_EQ(Get(c / "d/Grande.KN3"), grande);  // the move left its source
  fs::remove(c / "pieno/log.txt");              // what an append wrote before the disk filled
  EXPECT_EQ(Names(c / "pieno"), V{"Piccolo.KN3"});
}

// The temporary files of writes that never ended: recognised by their own name only, and
// removed once nobody has changed them for the age given.
TEST_F(PlatFiles, StaleTemporaryFilesGoAndNothingElse) {
  std::string bersaglio;
  EXPECT_TRUE(plat::IsWriteTemporary(".P1.KN3.aZ09xY", &bersaglio));
  EXPECT_EQ(bersaglio, "P1.KN3");
  for (const char* nome : {"P1.KN3.aZ09xY", ".P1.KN3.aZ09x", ".P1.KN3.aZ0-xY", "..aZ09xY", ".P1.KN3aZ09xYz", ".aZ09xY"})
    EXPECT_FALSE(plat::IsWriteTemporary(nome)) << nome;

  for (const char* nome : {".P1.KN3.abcdef", ".P2.kn3.ABC123", "P1.KN3", ".Ordimo.sav.x1y2z3", "note.txt"})
    Put(c / "arch" / nome, "x");
  fs::create_directories(c / "arch/.P3.KN3.cartel");  // a folder of that name stays
  fs::create_symlink("P1.KN3", c / "arch/.P4.KN3.legame");  // a link too
  const auto temporaneoDiPannello = [](std::string_view nome) {
    std::string t;
    return plat::IsWriteTemporary(nome, &t) && t.size() > 4 && plat::UpperCase(t.substr(t.size() - 4)) == ".KN3";
  };
  // Young files stay.
  EXPECT_EQ(plat::RemoveStaleFiles("C:\\arch", temporaneoDiPannello, 3600), V{});
  V tolti = plat::RemoveStaleFiles("C:\\ARCH", temporaneoDiPannello, 0);
  std::sort(tolti.begin(), tolti.end());
  EXPECT_EQ(tolti, (V{".P1.KN3.abcdef", ".P2.kn3.ABC123"}));
  V restano;
  for (const auto& e : fs::directory_iterator(c / "arch")) restano.push_back(e.path().filename().string());
  std::sort(restano.begin(), restano.end());
  EXPECT_EQ(restano, (V{".Ordimo.sav.x1y2z3", ".P3.KN3.cartel", ".P4.KN3.legame", "P1.KN3", "note.txt"}));
  EXPECT_EQ(plat::RemoveStaleFiles("C:\\manca", temporaneoDiPannello, 0), V{});
}

// A name too long to take the temporary file's additions whole: the temporary's name is
// cut to the host's limit, still reads as a panel's and is told from that of another long
// name that starts alike.
TEST_F(PlatFiles, LongNamesWriteThroughACutTemporaryName) {
  const std::string stesso(240, 'x');
  const V nomi = {stesso + "aaaaaaaaaaa.KN3", stesso + "bbbbbbbbbbb.KN3", std::string(247, 'c')};
  V ordinati = nomi;
  std::sort(ordinati.begin(), ordinati.end());
  fs::create_directories(c / "lunghi");
  fs::create_directories(c / "copie");
  V temporanei;
  plat::SetAtomicWriteHook([&](const fs::path& temp) {
    temporanei.push_back(temp.filename().string());
    return true;
  });
  for (const std::string& n : nomi) {
    EXPECT_TRUE(plat::WriteFileAtomic("C:\\lunghi\\" + n, n.substr(240))) << n.size();
    EXPECT_TRUE(plat::CopyFile("C:\\lunghi\\" + n, "C:\\copie\\" + n)) << n.size();
  }
  plat::SetAtomicWriteHook({});
  ASSERT_EQ(temporanei.size(), 6u);
  for (const std::string& n : nomi) EXPECT_EQ(Get(c / "copie" / n), n.substr(240));
  EXPECT_EQ(Names(c / "lunghi"), ordinati);  // none left
  std::string bersaglio;
  ASSERT_TRUE(plat::IsWriteTemporary(temporanei[0], &bersaglio));
  EXPECT_EQ(temporanei[0].size(), 255u);
  EXPECT_EQ(bersaglio.substr(bersaglio.size() - 4), ".KN3");
  EXPECT_EQ(temporanei[4], "." + nomi[2] + temporanei[4].substr(248));  // short enough: whole

  // What writes killed before the rename would have left: each goes with its own file.
  for (const std::size_t i : {0u, 2u, 4u}) Put(c / "lunghi" / temporanei[i], "mezzo");
  EXPECT_EQ(plat::RemoveLeftoverTemporaries("C:\\lunghi\\" + nomi[0]), 1);
  EXPECT_FALSE(fs::exists(c / "lunghi" / temporanei[0]));
  EXPECT_TRUE(fs::exists(c / "lunghi" / temporanei[2]));
  EXPECT_EQ(plat::RemoveLeftoverTemporaries("C:\\lunghi\\" + nomi[1]), 1);
  EXPECT_EQ(plat::RemoveLeftoverTemporaries("C:\\lunghi\\" + nomi[2]), 1);
  EXPECT_EQ(Names(c / "lunghi"), ordinati);
}

TEST_F(PlatFiles, ReadsTheHeadOfAFileOfAnySize) {
  Put(c / "VELMISA.KEY", "DEFINIZIONE\r\nSCOLLO\r\n");
  EXPECT_EQ(plat::ReadFileHead("C:\\velmisa.key", 13), "DEFINIZIONE\r\n");
  EXPECT_EQ(plat::ReadFileHead("C:\\VELMISA.KEY", 1000), "DEFINIZIONE\r\nSCOLLO\r\n");
  // A sparse file far larger than what is read.
  {
    std::ofstream f(c / "grande.key", std::ios::binary);
    f << "LISCIO\r\n";
  }
  fs::resize_file(c / "grande.key", std::uint64_t{1} << 32);
  EXPECT_EQ(plat::ReadFileHead("C:\\grande.key", 8), std::string("LISCIO\r\n"));
  EXPECT_EQ(plat::ReadFileHead("C:\\manca", 8), std::nullopt);
  EXPECT_EQ(plat::ReadFileHead("C:\\", 8), std::nullopt);
  ASSERT_EQ(mkfifo((c / "coda").c_str(), 0600), 0);
  EXPECT_EQ(plat::ReadFileHead("C:\\coda", 8), std::nullopt);
}

// A write through a symbolic link replaces the file the link names and keeps the link,
// whichever way the link is written.
TEST_F(PlatFiles, AtomicWriteKeepsASymbolicLink) {
  struct Caso {
    const char* nome;
    const char* link;     // what the link "Archivio/P1.KN3" holds
    const char* bersaglio;  // the file that must receive the bytes (under C)
  };
  const Caso casi[] = {
      {"relative", "../Altrove/P1.KN3", "Altrove/P1.KN3"},
      {"absolute", "", "Altrove/P1.KN3"},
      {"chain", "Catena.KN3", "Altrove/P1.KN3"},
      {"names nothing yet", "../Altrove/Nuovo.KN3", "Altrove/Nuovo.KN3"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove_all(c / "Archivio");
    fs::remove_all(c / "Altrove");
    Put(c / "Altrove/P1.KN3", "vecchio");
    fs::create_directories(c / "Archivio");
    const fs::path link = c / "Archivio/P1.KN3";
    const std::string contenuto = std::string(k.link).empty() ? (c / k.bersaglio).string() : k.link;
    if (std::string_view(k.nome) == "chain") {
      fs::create_symlink("../Altrove/P1.KN3", c / "Archivio/Catena.KN3");
    }
    fs::create_symlink(contenuto, link);
    ASSERT_TRUE(plat::WriteFileAtomic("C:\\Archivio\\P1.KN3", "nuovo"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link).string(), contenuto);
    EXPECT_EQ(Get(c / k.bersaglio), "nuovo");
    EXPECT_EQ(Get(link), "nuovo");
    // No temporary file is left in either folder.
    for (const auto& e : fs::directory_iterator(c / "Altrove"))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
}

TEST_F(PlatFiles, CopyKeepsTheModificationTime) {
  Put(c / "arch/P1.KN3", "pannello");
  ASSERT_TRUE(telaio::testing::ImpostaDataFile(c / "arch/P1.KN3", 2003, 7, 14, 9, 30, 15));
  ASSERT_TRUE(plat::CopyFile("C:\\ARCH\\p1.kn3", "a:\\P1.KN3"));
  EXPECT_EQ(Get(a / "P1.KN3"), "pannello");
  EXPECT_EQ(plat::ModificationTime("a:\\p1.kn3"), (plat::FileTime{2003, 7, 14, 9, 30, 15}));
  EXPECT_EQ(plat::FileLength("a:\\P1.KN3"), 8u);
  EXPECT_EQ(Names(a), V{"P1.KN3"});

  // Overwriting finds the target whatever its case and keeps its spelling.
  Put(c / "arch/P2.KN3", "altro");
  ASSERT_TRUE(plat::CopyFile("C:\\arch\\P2.KN3", "A:\\p1.kn3"));
  EXPECT_EQ(Get(a / "P1.KN3"), "altro");
  EXPECT_EQ(Names(a), V{"P1.KN3"});
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "A:\\P1.KN3", /*overwrite=*/false));
  EXPECT_EQ(Get(a / "P1.KN3"), "altro");
  chmod((a / "P1.KN3").c_str(), 0444);  // a read-only target is not replaced
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "A:\\P1.KN3"));
  EXPECT_EQ(Get(a / "P1.KN3"), "altro");
  EXPECT_EQ(Names(a), V{"P1.KN3"});
}

TEST_F(PlatFiles, CopyRefusals) {
  Put(c / "arch/P1.KN3", "pannello");
  // Onto itself (the names differ only by case): refused, the file intact.
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "c:\\ARCH\\p1.kn3"));
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "C:\\arch\\P1.KN3"));
  fs::create_hard_link(c / "arch/P1.KN3", c / "arch/Link.KN3");
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "C:\\arch\\Link.KN3"));
  EXPECT_EQ(Get(c / "arch/P1.KN3"), "pannello");
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\Manca.KN3", "C:\\arch\\X.KN3"));
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "C:\\manca\\P1.KN3"));
  EXPECT_FALSE(plat::CopyFile("C:\\arch", "C:\\X"));
  // A failing write leaves the old target.
  Put(a / "P1.KN3", "vecchio");
  plat::SetAtomicWriteHook([](const fs::path&) { return false; });
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "A:\\P1.KN3"));
  EXPECT_EQ(Get(a / "P1.KN3"), "vecchio");
  EXPECT_EQ(Names(a), V{"P1.KN3"});
  EXPECT_EQ(Names(c / "arch"), (V{"Link.KN3", "P1.KN3"}));
  // Without overwrite, a file that appears at the target while the copy is being written
  // is never replaced.
  plat::SetAtomicWriteHook([&](const fs::path&) {
    Put(a / "P9.KN3", "arrivato");
    return true;
  });
  EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", "A:\\P9.KN3", /*overwrite=*/false));
  EXPECT_EQ(Get(a / "P9.KN3"), "arrivato");
  EXPECT_EQ(Names(a), (V{"P1.KN3", "P9.KN3"}));
}

TEST_F(PlatFiles, RenameNeverReplaces) {
  Put(c / "arch/P1.KN3", "uno");
  Put(c / "arch/P2.KN3", "due");
  EXPECT_FALSE(plat::RenameFile("C:\\arch\\P1.KN3", "C:\\arch\\p2.kn3"));
  EXPECT_FALSE(plat::RenameFile("C:\\arch\\P1.KN3", "C:\\arch\\P2.KN3"));
  EXPECT_EQ(Get(c / "arch/P1.KN3"), "uno");
  EXPECT_EQ(Get(c / "arch/P2.KN3"), "due");
  EXPECT_FALSE(plat::RenameFile("C:\\arch\\Manca.KN3", "C:\\arch\\P3.KN3"));
  EXPECT_FALSE(plat::RenameFile("C:\\arch\\P1.KN3", "C:\\manca\\P1.KN3"));
  EXPECT_FALSE(plat::RenameFile("C:\\arch", "C:\\arch2"));  // a folder
  // A new name holding a NUL byte is no host name (nor cut short at the NUL).
  EXPECT_FALSE(plat::RenameFile("C:\\arch\\P1.KN3", std::string("C:\\arch\\X\0.KN3", 15)));
  EXPECT_FALSE(plat::RenameFolder("C:\\arch", std::string("C:\\Y\0z", 7)));
  EXPECT_EQ(Names(c / "arch"), (V{"P1.KN3", "P2.KN3"}));
  EXPECT_EQ(Names(c), V{"arch"});

  ASSERT_TRUE(plat::RenameFile("c:\\ARCH\\p1.kn3", "C:\\arch\\Nuovo.KN3"));
  EXPECT_EQ(Names(c / "arch"), (V{"Nuovo.KN3", "P2.KN3"}));
  ASSERT_TRUE(plat::RenameFile("C:\\arch\\Nuovo.KN3", "C:\\arch\\NUOVO.kn3"));  // case only
  EXPECT_EQ(Names(c / "arch"), (V{"NUOVO.kn3", "P2.KN3"}));
  ASSERT_TRUE(plat::RenameFile("C:\\arch\\P2.KN3", "A:\\P2.KN3"));  // to another drive
  EXPECT_EQ(Get(a / "P2.KN3"), "due");
  EXPECT_EQ(Names(c / "arch"), V{"NUOVO.kn3"});
}

TEST_F(PlatFiles, RenameOntoAnotherFileSystemCopiesAndDeletes) {
  struct stat t, s;
  if (stat("/dev/shm", &s) != 0 || stat(root.c_str(), &t) != 0 || s.st_dev == t.st_dev)
    GTEST_SKIP() << "no second file system to move onto";
  std::string templ = "/dev/shm/telaio-plat-XXXXXX";
  ASSERT_NE(mkdtemp(templ.data()), nullptr);
  setenv("TELAIO_DRIVE_A", templ.c_str(), 1);
  Put(c / "P1.KN3", "uno");
  ASSERT_TRUE(telaio::testing::ImpostaDataFile(c / "P1.KN3", 2005, 1, 2, 3, 4, 5));
  Put(fs::path(templ) / "P2.KN3", "due");
  EXPECT_FALSE(plat::RenameFile("C:\\P1.KN3", "a:\\p2.kn3"));
  ASSERT_TRUE(plat::RenameFile("C:\\P1.KN3", "a:\\P1.KN3"));
  EXPECT_FALSE(fs::exists(c / "P1.KN3"));
  EXPECT_EQ(Get(fs::path(templ) / "P1.KN3"), "uno");
  EXPECT_EQ(plat::ModificationTime("A:\\P1.KN3"), (plat::FileTime{2005, 1, 2, 3, 4, 5}));
  // A file that appears at the target meanwhile is neither replaced nor loses the source.
  Put(c / "P3.KN3", "tre");
  plat::SetAtomicWriteHook([&](const fs::path&) {
    Put(fs::path(templ) / "P3.KN3", "arrivato");
    return true;
  });
  EXPECT_FALSE(plat::RenameFile("C:\\P3.KN3", "a:\\P3.KN3"));
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(Get(c / "P3.KN3"), "tre");
  EXPECT_EQ(Get(fs::path(templ) / "P3.KN3"), "arrivato");
  EXPECT_EQ(Names(templ), (V{"P1.KN3", "P2.KN3", "P3.KN3"}));
  fs::remove_all(templ);
}

TEST_F(PlatFiles, DeleteByWildcard) {
  Put(a / "P1.KN3", "");
  Put(a / "p2.kn3", "");
  Put(a / "P3.DEL", "");
  Put(a / "Velmisa.EXE", "");
  fs::create_directories(a / "Sub.KN3");
  EXPECT_EQ(plat::DeleteFiles("a:\\*.KN3"), 2);
  EXPECT_EQ(Names(a), (V{"P3.DEL", "Sub.KN3", "Velmisa.EXE"}));
  EXPECT_EQ(plat::DeleteFiles("A:\\*.kn3"), 0);   // none left: no failure
  EXPECT_EQ(plat::DeleteFiles("a:\\VELMISA.exe"), 1);
  EXPECT_EQ(plat::DeleteFiles("C:\\manca\\*.*"), -1);
  EXPECT_EQ(plat::DeleteFiles("D:\\*.*"), -1);
  EXPECT_TRUE(plat::DeleteFile("a:\\p3.del"));
  EXPECT_FALSE(plat::DeleteFile("a:\\p3.del"));
  EXPECT_FALSE(plat::DeleteFile("a:\\Sub.KN3"));
  EXPECT_EQ(Names(a), V{"Sub.KN3"});

  // A read-only file is not deleted; the others are.
  Put(a / "R1.KN3", "");
  Put(a / "R2.KN3", "");
  chmod((a / "R1.KN3").c_str(), 0444);
  EXPECT_FALSE(plat::DeleteFile("a:\\r1.kn3"));
  EXPECT_EQ(plat::DeleteFiles("a:\\R*.KN3"), -1);
  EXPECT_EQ(Names(a), (V{"R1.KN3", "Sub.KN3"}));
}

TEST_F(PlatFiles, Folders) {
  EXPECT_TRUE(plat::MakeFolder("C:\\Telaio1"));
  EXPECT_FALSE(plat::MakeFolder("C:\\TELAIO1"));            // there already
  EXPECT_FALSE(plat::MakeFolder("C:\\manca\\Arch"));        // no parent
  EXPECT_TRUE(plat::MakeFolder("C:\\telaio1\\(cestino)"));
  EXPECT_TRUE(plat::MakeFolder("C:\\telaio1\\Arch"));
  EXPECT_TRUE(plat::FolderExists("c:\\TELAIO1\\arch"));
  EXPECT_FALSE(plat::FileExists("c:\\TELAIO1\\arch"));

  EXPECT_FALSE(plat::RenameFolder("C:\\telaio1\\Arch", "C:\\telaio1\\(CESTINO)"));
  ASSERT_TRUE(plat::RenameFolder("C:\\telaio1\\arch", "C:\\telaio1\\ARCH"));  // case only
  ASSERT_TRUE(plat::RenameFolder("C:\\telaio1\\ARCH", "C:\\telaio1\\Maglie"));
  EXPECT_EQ(Names(c / "Telaio1"), (V{"(cestino)", "Maglie"}));

  Put(c / "Telaio1/Maglie/P1.KN3", "x");
  EXPECT_FALSE(plat::RemoveFolder("C:\\telaio1\\maglie"));  // not empty
  EXPECT_TRUE(plat::RemoveFolder("C:\\telaio1\\(cestino)"));
  EXPECT_FALSE(plat::RemoveFolder("C:\\telaio1\\maglie\\P1.KN3"));
  fs::remove_all(c / "Telaio1/Maglie");
  EXPECT_TRUE(fs::is_empty(c / "Telaio1"));

  // A drive's root (however it is written) and an empty path are never moved.
  Put(a / "P1.KN3", "x");
  const fs::path old = fs::current_path();
  fs::current_path(c / "Telaio1");
  for (const char* p : {"C:\\", "c:", "C:\\telaio1\\..", "A:\\", "Z:\\", ""}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(plat::RenameFolder(p, "C:\\Telaio1\\Spostata"));
  }
  fs::current_path(old);
  EXPECT_TRUE(fs::exists(c / "Telaio1"));
  EXPECT_TRUE(fs::is_empty(c / "Telaio1"));
  EXPECT_EQ(Names(a), V{"P1.KN3"});
}

TEST_F(PlatFiles, FactsAndListings) {
  Put(c / "arch/b.KN3", "12345");
  Put(c / "arch/A.kn3", "");
  Put(c / "arch/C.KN3", "");
  Put(c / "arch/x.DEL", "");
  Put(c / "arch/.nascosto.KN3", "");
  fs::create_directories(c / "arch/sotto");
  fs::create_directories(c / "arch/Altra");
  // Links are taken for what they name: a file, a folder; one that names nothing is neither.
  fs::create_symlink(c / "arch/C.KN3", c / "arch/d.KN3");
  fs::create_directory_symlink(c / "arch/Altra", c / "arch/Legata");
  fs::create_symlink(c / "arch/manca.KN3", c / "arch/rotto.KN3");
  EXPECT_TRUE(plat::FileExists("C:\\ARCH\\B.kn3"));
  EXPECT_FALSE(plat::FileExists("C:\\arch\\manca"));
  EXPECT_FALSE(plat::FolderExists("C:\\arch\\b.KN3"));
  EXPECT_EQ(plat::FileLength("c:\\arch\\B.KN3"), 5u);
  EXPECT_EQ(plat::FileLength("c:\\arch\\sotto"), std::nullopt);
  EXPECT_EQ(plat::FileLength("c:\\arch\\manca"), std::nullopt);
  EXPECT_EQ(plat::FolderSize("c:\\arch\\b.KN3"), std::nullopt);
  EXPECT_EQ(plat::FolderSize("c:\\arch\\manca"), std::nullopt);
  ASSERT_TRUE(plat::FolderSize("c:\\ARCH\\sotto").has_value());
  // A folder of thousands of entries is larger than an empty one, whatever the file system.
  const std::uint64_t vuota = *plat::FolderSize("c:\\ARCH\\sotto");
  for (int i = 0; i < 3000; ++i) Put(c / ("arch/sotto/PANNELLO" + std::to_string(i) + ".KN3"), "");
  EXPECT_GT(plat::FolderSize("c:\\arch\\SOTTO"), vuota);
  EXPECT_EQ(plat::ModificationTime("c:\\arch\\manca"), std::nullopt);
  EXPECT_EQ(plat::ListFiles("C:\\ARCH\\", "*.KN3"), (V{"A.kn3", "b.KN3", "C.KN3", "d.KN3"}));
  EXPECT_EQ(plat::ListFiles("C:\\ARCH"), (V{"A.kn3", "b.KN3", "C.KN3", "d.KN3", "x.DEL"}));
  EXPECT_EQ(plat::ListFolders("C:\\arch"), (V{"Altra", "Legata", "sotto"}));
  EXPECT_EQ(plat::ListFiles("C:\\manca"), V{});
}

// A folder that can't be read is not an empty one: the checked listings say which.
TEST_F(PlatFiles, ListingsTellAnUnreadableFolderFromAnEmptyOne) {
  Put(c / "pieno/P1.KN3", "");
  fs::create_directories(c / "pieno/Sotto");
  fs::create_directories(c / "vuoto");
  Put(c / "file", "x");
  fs::create_symlink(c / "altrove", c / "rotto");
  fs::create_directories(c / "chiuso/dentro");
  Put(c / "chiuso/P2.KN3", "");
  chmod((c / "chiuso").c_str(), 0);
  // Permissions do not stop the superuser: that case counts only where they bite.
  const bool permissionsBite = ::access((c / "chiuso").c_str(), R_OK) != 0;

  const struct {
    const char* folder;
    std::optional<V> files, folders;
  } cases[] = {
      {"C:\\Pieno", V{"P1.KN3"}, V{"Sotto"}},
      {"C:\\vuoto", V{}, V{}},
      {"C:\\manca", std::nullopt, std::nullopt},
      {"C:\\file", std::nullopt, std::nullopt},   // a file, not a folder
      {"C:\\rotto", std::nullopt, std::nullopt},  // a link that points nowhere
      {"D:\\", std::nullopt, std::nullopt},       // no such drive
      {"C:\\chiuso", std::nullopt, std::nullopt},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.folder);
    if (std::string_view(k.folder) == "C:\\chiuso" && !permissionsBite) {
      std::cout << "[ NOTE ] running as the superuser: a folder without permissions stays readable\n";
      continue;
    }
    EXPECT_EQ(plat::TryListFiles(k.folder), k.files);
    EXPECT_EQ(plat::TryListFolders(k.folder), k.folders);
    // The plain listings keep answering an empty list for all of these.
    EXPECT_EQ(plat::ListFiles(k.folder), k.files.value_or(V{}));
    EXPECT_EQ(plat::ListFolders(k.folder), k.folders.value_or(V{}));
  }
  EXPECT_EQ(plat::TryListFiles("C:\\pieno", "*.DEL"), V{}) << "nothing matching is not a failure";
  chmod((c / "chiuso").c_str(), 0755);
}

// The checks and changes the installer and the compiler make on files they did not write.
TEST_F(PlatFiles, ExaminesAndMarksFilesItDidNotWrite) {
  Put(c / "Scrivibile.KN3", "a");
  Put(c / "Protetto.KN3", "b");
  chmod((c / "Protetto.KN3").c_str(), 0444);
  fs::create_directories(c / "Cartella");
  EXPECT_FALSE(plat::IsReadOnlyFile("C:\\scrivibile.kn3"));
  EXPECT_TRUE(plat::IsReadOnlyFile("C:\\protetto.kn3"));
  EXPECT_FALSE(plat::IsReadOnlyFile("C:\\Cartella"));  // a folder is no read-only file
  EXPECT_FALSE(plat::IsReadOnlyFile("C:\\manca"));

  fs::create_symlink(c / "Scrivibile.KN3", c / "Legame.KN3");
  EXPECT_TRUE(plat::SameFile("C:\\SCRIVIBILE.KN3", "C:\\Scrivibile.KN3"));
  EXPECT_TRUE(plat::SameFile("C:\\Legame.KN3", "Z:" + (c / "Scrivibile.KN3").string()));
  EXPECT_FALSE(plat::SameFile("C:\\Scrivibile.KN3", "C:\\Protetto.KN3"));
  EXPECT_FALSE(plat::SameFile("C:\\manca", "C:\\manca"));  // only existing files are one file

  EXPECT_TRUE(plat::MakeFolders("C:\\uno\\due\\tre"));
  EXPECT_TRUE(fs::is_directory(c / "uno/due/tre"));
  EXPECT_TRUE(plat::MakeFolders("c:\\UNO\\due"));  // there already, in another spelling
  EXPECT_EQ(Names(c / "uno"), V{"due"});
  EXPECT_FALSE(plat::MakeFolders("C:\\Scrivibile.KN3\\sotto"));  // below a file
  EXPECT_FALSE(plat::MakeFolders("D:\\x"));

  chmod((c / "Scrivibile.KN3").c_str(), 0640);
  ASSERT_TRUE(plat::MakeExecutable("C:\\Scrivibile.KN3"));
  EXPECT_EQ(fs::status(c / "Scrivibile.KN3").permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_FALSE(plat::MakeExecutable("C:\\Cartella"));
  EXPECT_FALSE(plat::MakeExecutable("C:\\manca"));
  chmod((c / "Protetto.KN3").c_str(), 0444);
  ASSERT_TRUE(plat::MakeWritable("C:\\Protetto.KN3"));
  EXPECT_EQ(fs::status(c / "Protetto.KN3").permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                              fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(plat::IsReadOnlyFile("C:\\Protetto.KN3"));
  EXPECT_FALSE(plat::MakeWritable("C:\\Cartella"));
  EXPECT_FALSE(plat::MakeWritable("C:\\manca"));

  // A folder's stamp changes with its entries, not with what a file holds.
  const auto timbro = plat::FolderStamp("C:\\Cartella");
  ASSERT_TRUE(timbro.has_value());
  Put(c / "Cartella/P1.KN3", "uno");
  const auto conUno = plat::FolderStamp("c:\\cartella");
  EXPECT_NE(conUno, timbro);
  Put(c / "Cartella/P1.KN3", "due");
  EXPECT_EQ(plat::FolderStamp("C:\\Cartella"), conUno);
  ASSERT_TRUE(plat::RenameFile("C:\\Cartella\\P1.KN3", "C:\\Cartella\\P2.KN3"));
  EXPECT_NE(plat::FolderStamp("C:\\Cartella"), conUno);
  EXPECT_EQ(plat::FolderStamp("C:\\Scrivibile.KN3"), std::nullopt);
  EXPECT_EQ(plat::FolderStamp("C:\\manca"), std::nullopt);

  EXPECT_TRUE(plat::AppendFile("C:\\Messaggi.txt", "uno\n"));  // created
  EXPECT_TRUE(plat::AppendFile("c:\\messaggi.txt", "due\n"));
  EXPECT_EQ(Get(c / "Messaggi.txt"), "uno\ndue\n");
  EXPECT_FALSE(plat::AppendFile("C:\\Cartella", "x"));
  EXPECT_FALSE(plat::AppendFile("C:\\manca\\x.txt", "x"));
  EXPECT_FALSE(plat::AppendFile("D:\\x.txt", "x"));
}

}  // namespace

// A file kept by its exact spelling: read, its state taken again, written back; a twin that
// differs only by case is never read, compared or replaced in its place.
TEST_F(PlatFiles, AFileIsItsExactSpellingFromReadToWrite) {
  Put(c / "ab.kn3", "mine");
  Put(c / "AB.KN3", "twin");
  plat::FileState letto;
  EXPECT_EQ(plat::ReadFileExact("C:\\ab.kn3", SIZE_MAX, &letto), "mine");
  EXPECT_EQ(letto.Kind, plat::EntryKind::RegularFile);
  EXPECT_EQ(letto.Size, 4u);
  EXPECT_EQ(plat::StateOfExact("C:\\ab.kn3"), letto);
  EXPECT_NE(plat::StateOfExact("C:\\AB.KN3"), letto);
  EXPECT_EQ(plat::ReadFileExact("C:\\Ab.kn3"), std::nullopt);  // no such spelling
  EXPECT_EQ(plat::SpelledPath("c:\\Ab.KN3"), "c:\\AB.KN3");     // the look-up's choice
  EXPECT_EQ(plat::SpelledPath("c:\\ab.kn3"), "c:\\ab.kn3");
  EXPECT_EQ(plat::SpelledPath("c:\\zz.kn3"), std::nullopt);

  // Changed bytes of the same size, and a time moved back, both show.
  Put(c / "ab.kn3", "MINE");
  EXPECT_NE(plat::StateOfExact("C:\\ab.kn3"), letto);
  plat::FileState scritto;
  ASSERT_TRUE(plat::WriteFileAtomicExact("C:\\ab.kn3", "new", &scritto));
  EXPECT_EQ(plat::StateOfExact("C:\\ab.kn3"), scritto);
  ASSERT_TRUE(telaio::testing::ImpostaDataFile(c / "ab.kn3", 2001, 2, 3));
  EXPECT_NE(plat::StateOfExact("C:\\ab.kn3"), scritto);

  // Its own file gone, the write makes it anew under its spelling; the twin stays.
  fs::remove(c / "ab.kn3");
  EXPECT_EQ(plat::StateOfExact("C:\\ab.kn3").Kind, plat::EntryKind::None);
  ASSERT_TRUE(plat::WriteFileAtomicExact("C:\\ab.kn3", "again"));
  EXPECT_EQ(Get(c / "ab.kn3"), "again");
  EXPECT_EQ(Get(c / "AB.KN3"), "twin");

  // A folder, or a file that can't be read, is another entry, not nothing.
  fs::create_directories(c / "dir.kn3");
  EXPECT_EQ(plat::StateOfExact("C:\\dir.kn3").Kind, plat::EntryKind::Other);
  EXPECT_FALSE(plat::WriteFileAtomicExact("C:\\dir.kn3", "x"));
  EXPECT_EQ(plat::WriteFileAtomicExact("C:\\nofolder\\x.kn3", "x").Error(), ENOENT);
  if (geteuid() != 0) {
    chmod((c / "AB.KN3").c_str(), 0);
    EXPECT_EQ(plat::StateOfExact("C:\\AB.KN3").Kind, plat::EntryKind::Other);
  }
}

// The folder lock is one holder at a time, across open files and processes alike: a second
// taker waits for the first, or gives up after its wait.
TEST_F(PlatFiles, AFolderLockHasOneHolderAtATime) {
  fs::create_directories(c / "arch");
  {
    plat::FolderLock primo("C:\\ARCH");
    ASSERT_TRUE(primo.Held());
    plat::FolderLock secondo("C:\\arch", 50);
    EXPECT_FALSE(secondo.Held());
    EXPECT_TRUE(secondo.Busy());
    const pid_t figlio = fork();
    if (figlio == 0) {
      plat::FolderLock altro("C:\\arch", 50);
      _exit(altro.Held() ? 1 : 0);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
  }
  plat::FolderLock dopo("C:\\arch", 0);
  EXPECT_TRUE(dopo.Held());
  EXPECT_FALSE(plat::FolderLock("C:\\manca", 0).Held());
  EXPECT_FALSE(plat::FolderLock("C:\\manca", 0).Busy());
  EXPECT_EQ(plat::FolderLock("C:\\manca", 0).Why().Words(), "la cartella non esiste");
}

// A lock on a task that lasts: one holder at a time, within a program and across programs,
// taken at once or not at all; its hidden file goes when the holder lets go and stays
// apart from a name that differs only by case.
TEST_F(PlatFiles, AFileLockHasOneHolderAndGoesWithIt) {
  {
    plat::FileLock primo("C:\\.ab.kn3.modifica");
    ASSERT_TRUE(primo.Held());
    const plat::FileLock secondo("C:\\.ab.kn3.modifica");
    EXPECT_FALSE(secondo.Held());
    EXPECT_TRUE(secondo.Busy());
    EXPECT_TRUE(plat::FileLock("C:\\.AB.KN3.modifica").Held());  // another file's
    const pid_t figlio = fork();
    if (figlio == 0) _exit(plat::FileLock("C:\\.ab.kn3.modifica").Held() ? 1 : 0);
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    EXPECT_TRUE(fs::exists(c / ".ab.kn3.modifica"));
  }
  EXPECT_FALSE(fs::exists(c / ".ab.kn3.modifica"));
  EXPECT_FALSE(fs::exists(c / ".AB.KN3.modifica"));
  EXPECT_TRUE(plat::FileLock("C:\\.ab.kn3.modifica").Held());
  // A holder that ended without letting go leaves its file, and no lock on it.
  const pid_t figlio = fork();
  if (figlio == 0) {
    plat::FileLock tenuto("C:\\.cd.kn3.modifica");
    _exit(tenuto.Held() ? 0 : 1);  // no destructor runs
  }
  int stato = 0;
  ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
  ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
  EXPECT_TRUE(fs::exists(c / ".cd.kn3.modifica"));
  EXPECT_TRUE(plat::FileLock("C:\\.cd.kn3.modifica").Held());
  const plat::FileLock senzaCartella("C:\\manca\\.ab.kn3.modifica");
  EXPECT_FALSE(senzaCartella.Held());
  EXPECT_FALSE(senzaCartella.Busy());
}

// An exact delete takes the file spelled so, never its twin.
TEST_F(PlatFiles, AnExactDeleteLeavesTheTwin) {
  Put(c / "AB.KN3", "Y");
  EXPECT_FALSE(plat::DeleteFileExact("C:\\ab.kn3"));
  EXPECT_EQ(Get(c / "AB.KN3"), "Y");
  Put(c / "ab.kn3", "X");
  EXPECT_TRUE(plat::DeleteFileExact("C:\\ab.kn3"));
  EXPECT_EQ(Names(c), V{"AB.KN3"});
}

// A folder's stamp moves at every change of its entries, even one whose modification time
// a program set back; a stamp is settled only once a later change can no longer share the
// grain of the file system's clock with the last one.
TEST_F(PlatFiles, AFolderStampMovesWithEveryChangeOnceSettled) {
  fs::create_directories(c / "Cartella");
  Put(c / "Cartella/P1.KN3", "uno");
  struct stat prima;
  ASSERT_EQ(stat((c / "Cartella").c_str(), &prima), 0);
  const auto timbro = plat::FolderStamp("C:\\Cartella");
  Put(c / "Cartella/P2.KN3", "due");
  const struct timespec tempi[2] = {prima.st_atim, prima.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, (c / "Cartella").c_str(), tempi, 0), 0);
  EXPECT_NE(plat::FolderStamp("C:\\Cartella"), timbro);

  // Settled once the last change is a grain old: then equal to the folder's stamp.
  ASSERT_TRUE(telaio::testing::CartellaAssestata("C:\\Cartella"));
  EXPECT_EQ(plat::SettledFolderStamp("C:\\Cartella"), plat::FolderStamp("C:\\Cartella"));
  EXPECT_EQ(plat::SettledFolderStamp("C:\\Cartella\\P1.KN3"), std::nullopt);
  EXPECT_EQ(plat::SettledFolderStamp("C:\\manca"), std::nullopt);

  // The grain: 100 ms for a clock with fractions of a second, 2 s for one of whole seconds;
  // a change in the future, or with no time at all (a FAT root), is never settled.
  struct Caso {
    struct timespec cambio, ora;
    bool stabile;
  };
  const Caso casi[] = {
      {{1000, 500000000}, {1000, 550000000}, false}, {{1000, 500000000}, {1000, 600000000}, true},
      {{1000, 0}, {1001, 900000000}, false},         {{1000, 0}, {1002, 0}, true},
      {{1001, 1}, {1000, 0}, false},                 {{0, 0}, {1000, 0}, false},
  };
  for (const Caso& k : casi) {
    EXPECT_EQ(plat::ChangeSettled(k.cambio, k.ora), k.stabile) << k.cambio.tv_sec << "." << k.cambio.tv_nsec;
  }
}
