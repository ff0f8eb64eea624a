// Names as the host writes them: UTF-8 on the disk and on command lines, Windows-1252
// inside.  Each reader and writer of names is checked with a table: a folder's listing
// (UTF-8 names, names an older writer left in Windows-1252, names with no Windows-1252
// form), the writers that make a name (with the names' bytes on the disk), the
// case-insensitive look-up, the tree copy and the wildcard delete, and the command line
// both ways.
#include "platform/names.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drives.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "telaio/testing/processi.h"

namespace {

using V = std::vector<std::string>;

// Host names (UTF-8 unless said) and the suite's names (Windows-1252) they stand for.
const std::string kPiuHost = "Pi\xC3\xB9";      // "Più"
const std::string kPiu = "Pi\xF9";
const std::string kCittaVecchio = "Citt\xE0";   // "Città" as the suite wrote it until now
const std::string kGiapponese = "\xE6\x97\xA5\xE6\x9C\xAC";  // two CJK characters
const std::string kCinese = "\xE4\xB8\xAD\xE6\x96\x87";      // two others

// The host names in a host folder, hidden ones included, sorted byte-wise.
using Nomi = std::set<std::string>;
Nomi HostNames(const fs::path& dir) {
  Nomi n;
  for (const auto& e : fs::directory_iterator(dir)) n.insert(e.path().filename().string());
  return n;
}

using PlatNames = Drives;

TEST(PlatNameText, HostTextReadsAsTheSuiteWritesIt) {
  struct Case {
    std::string host, name, text;  // FromHostName ("" for a text only) and FromHostText of `host`
  };
  const Case cases[] = {
      {"P1.KN3", "P1.KN3", "P1.KN3"},
      {kPiuHost + ".ASM", kPiu + ".ASM", kPiu + ".ASM"},
      {"Euro\xE2\x82\xAC \xE2\x80\x99", "Euro\x80 \x92", "Euro\x80 \x92"},
      {"\xC2\x81\xC2\x8D", "\x81\x8D", "\x81\x8D"},  // the bytes the code page leaves undefined
      // Not UTF-8: the bytes as an older writer left them.
      {kCittaVecchio, kCittaVecchio, kCittaVecchio},
      {"\xE8\x80", "\xE8\x80", "\xE8\x80"},
      // UTF-8 of characters the code page can't write: one stand-in each.
      {kGiapponese + ".KN3", "??.KN3", "??.KN3"},
      {"B\xE8\x80\x92x", "B?x", "B?x"},  // valid UTF-8 (U+8012), whoever wrote it
      {"\xC2\x80", "?", "?"},            // U+0080 has no byte: 0x80 is the euro
      // A "\" would split a path of the suite: in a name it is a stand-in, in a text a separator.
      {"a\\b", "a?b", "a\\b"},
      // A text read part by part: a folder in UTF-8 and a file by an older writer.
      {"/home/x/Unit\xC3\xA0/" + kCittaVecchio + ".ASM", "",
       "/home/x/Unit\xE0/" + kCittaVecchio + ".ASM"},
      {"C:\\arch\\B\xC3\xA8\xE2\x82\xAC\xE2\x80\x99x/320/1", "",
       "C:\\arch\\B\xE8\x80\x92x/320/1"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.host);
    if (!k.name.empty()) {
      EXPECT_EQ(plat::FromHostName(k.host), k.name);
    }
    EXPECT_EQ(plat::FromHostText(k.host), k.text);
  }
  // Every byte of the suite goes out as UTF-8 and comes back.
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != '\\' && b != '/') all += static_cast<char>(b);
  EXPECT_EQ(plat::FromHostName(plat::ToHostName(all)), all);
  EXPECT_EQ(plat::ToHostName("B\xE8\x80\x92x"), "B\xC3\xA8\xE2\x82\xAC\xE2\x80\x99x");  // "Bè€’x"
  EXPECT_EQ(plat::ToHostName("ASCII.KN3"), "ASCII.KN3");
}

// A folder holding every kind of host name: each is listed as the suite reads it, each
// listed name reaches its own file, and a name shown with a stand-in reaches none, even
// where several show alike.
TEST_F(PlatNames, ListingReadsEachHostNameAndEachListedNameReachesItsOwnFile) {
  struct Case {
    std::string host, listed;
    bool reached;
  };
  const Case cases[] = {
      {"P1.KN3", "P1.KN3", true},
      {kPiuHost + ".KN3", kPiu + ".KN3", true},
      {"Euro\xE2\x82\xAC.KN3", "Euro\x80.KN3", true},
      {kCittaVecchio + ".KN3", kCittaVecchio + ".KN3", true},
      {kGiapponese + ".KN3", "??.KN3", false},
      {kCinese + ".KN3", "??.KN3", false},
      {"??.KN3", "??.KN3", false},  // a "?" the host allows: it reads as a stand-in too
      {"B\xE8\x80\x92x.KN3", "B?x.KN3", false},
      {"a\\b.KN3", "a?b.KN3", false},
      // The same name twice, in UTF-8 and by an older writer: the name finds the UTF-8
      // one, and the other is shown with stand-ins.
      {"Perch\xC3\xA9.KN3", "Perch\xE9.KN3", true},
      {"Perch\xE9.KN3", "Perch?.KN3", false},
  };
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Put(c / "arch" / cases[i].host, std::to_string(i));
    expected.push_back(cases[i].listed);
  }
  fs::create_directories(c / ("arch/Unit\xC3\xA0"));
  fs::create_directories(c / ("arch/" + kGiapponese));
  std::sort(expected.begin(), expected.end(), plat::NameBefore);
  EXPECT_EQ(plat::ListFiles("C:\\arch", "*.KN3"), expected);
  EXPECT_EQ(plat::ListFolders("C:\\arch"), (V{"??", "Unit\xE0"}));
  EXPECT_EQ(plat::ListFiles("C:\\arch", "*\xD9.kn3"), (V{kPiu + ".KN3"}));  // "*Ù.kn3"

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& k = cases[i];
    SCOPED_TRACE(k.host);
    const std::string path = "C:\\arch\\" + k.listed;
    if (k.reached) {
      EXPECT_EQ(plat::ReadFile(path), std::to_string(i));
      EXPECT_EQ(plat::ToHost(path), c / "arch" / k.host);
      continue;
    }
    // Every step on it is refused, and no file is touched.
    errno = 0;
    EXPECT_EQ(plat::ToHost(path), std::nullopt);
    EXPECT_EQ(errno, EILSEQ);
    EXPECT_EQ(plat::ReadFile(path), std::nullopt);
    EXPECT_FALSE(plat::FileExists(path));
    EXPECT_EQ(plat::KindOfEntry(path), plat::EntryKind::Other);  // something the suite can't reach, not nothing
    EXPECT_FALSE(plat::DeleteFile(path));
    EXPECT_FALSE(plat::WriteFileAtomic(path, "nuovo"));
    EXPECT_FALSE(plat::CopyFile("C:\\arch\\P1.KN3", path));
    EXPECT_FALSE(plat::CopyFileExact("C:\\arch\\P1.KN3", path));
    EXPECT_FALSE(plat::RenameFile(path, "C:\\arch\\Nuovo.KN3"));
    EXPECT_FALSE(plat::RenameFile("C:\\arch\\P1.KN3", path));
    EXPECT_EQ(plat::ModificationTime(path), std::nullopt);
  }
  EXPECT_FALSE(plat::MakeFolder("C:\\arch\\??"));
  EXPECT_EQ(errno, EILSEQ);
  EXPECT_EQ(plat::ListFiles("C:\\arch\\??"), V{});
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Get(c / "arch" / cases[i].host), std::to_string(i));
  EXPECT_FALSE(fs::exists(c / "arch/Nuovo.KN3"));
}

// Every writer of a name puts it on the disk in UTF-8, and the name reads back as given.
TEST_F(PlatNames, NewNamesReachTheDiskInUtf8) {
  Put(c / "n/Vecchio\xE8.KN3", "vecchio");  // by an older writer
  struct Case {
    const char* step;
    std::function<bool()> run;
    std::string host;  // what the disk shows afterwards (below C:\n)
    std::string virt;  // and the name it reads back by
  };
  const Case cases[] = {
      {"write", [] { return plat::WriteFileAtomic("C:\\n\\" + kPiu + ".KN3", "p"); }, kPiuHost + ".KN3",
       kPiu + ".KN3"},
      {"copy", [] { return plat::CopyFile("C:\\n\\" + kPiu + ".KN3", "C:\\n\\B\xE8\x80\x92x.KN3", false); },
       "B\xC3\xA8\xE2\x82\xAC\xE2\x80\x99x.KN3", "B\xE8\x80\x92x.KN3"},
      {"copy exact", [] { return plat::CopyFileExact("C:\\n\\" + kPiu + ".KN3", "C:\\n\\\xC8.KN3"); },
       "\xC3\x88.KN3", "\xC8.KN3"},
      {"rename", [] { return plat::RenameFile("C:\\n\\\xC8.KN3", "C:\\n\\\xC0ncora.KN3"); }, "\xC3\x80ncora.KN3",
       "\xC0ncora.KN3"},
      {"folder", [] { return plat::MakeFolder("C:\\n\\Nuovoarchivio\xE8\x80"); },
       "Nuovoarchivio\xC3\xA8\xE2\x82\xAC", "Nuovoarchivio\xE8\x80"},
      {"folders", [] { return plat::MakeFolders("C:\\n\\Unit\xE0\\Pi\xF9"); }, "Unit\xC3\xA0/Pi\xC3\xB9",
       "Unit\xE0\\Pi\xF9"},
      {"folder rename", [] { return plat::RenameFolder("C:\\n\\Unit\xE0", "C:\\n\\Citt\xE0"); },
       "Citt\xC3\xA0/Pi\xC3\xB9", "Citt\xE0\\Pi\xF9"},
      {"append", [] { return plat::AppendFile("C:\\n\\Citt\xE0\\Log\xE8.txt", "riga"); },
       "Citt\xC3\xA0/Log\xC3\xA8.txt", "Citt\xE0\\Log\xE8.txt"},
      {"write", [] { return plat::WriteFileAtomic("C:\\n\\Via\xE8.KN3", "v"); }, "Via\xC3\xA8.KN3", "Via\xE8.KN3"},
      // A copy onto an older writer's file of that name replaces it, under its own bytes.
      {"copy exact onto an older one", [] { return plat::CopyFileExact("C:\\n\\" + kPiu + ".KN3", "C:\\n\\Vecchio\xE8.KN3"); },
       "Vecchio\xE8.KN3", "Vecchio\xE8.KN3"},
      // An older writer's file renamed to its own name takes the UTF-8 spelling.
      {"rename older", [] { return plat::RenameFile("C:\\n\\VECCHIO\xC8.kn3", "C:\\n\\Vecchio\xE8.KN3"); },
       "Vecchio\xC3\xA8.KN3", "Vecchio\xE8.KN3"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.step);
    ASSERT_TRUE(k.run());
    EXPECT_TRUE(fs::exists(c / "n" / k.host));
    EXPECT_TRUE(plat::FileExists("C:\\n\\" + k.virt) || plat::FolderExists("C:\\n\\" + k.virt));
  }
  // All that is on the disk: UTF-8 names only, no temporary file left.
  EXPECT_EQ(HostNames(c / "n"), (Nomi{kPiuHost + ".KN3", "B\xC3\xA8\xE2\x82\xAC\xE2\x80\x99x.KN3", "\xC3\x80ncora.KN3",
                                      "Nuovoarchivio\xC3\xA8\xE2\x82\xAC", "Citt\xC3\xA0", "Via\xC3\xA8.KN3",
                                      "Vecchio\xC3\xA8.KN3"}));
  for (const std::string& n : HostNames(c / "n")) EXPECT_EQ(plat::ToHostName(plat::FromHostName(n)), n) << n;
  EXPECT_EQ(Get(c / "n/Vecchio\xC3\xA8.KN3"), "p");
  EXPECT_EQ(plat::ListFiles("C:\\n"), (V{"B\xE8\x80\x92x.KN3", kPiu + ".KN3", "Vecchio\xE8.KN3", "Via\xE8.KN3",
                                         "\xC0ncora.KN3"}));
}

// Names typed in either case find the entry across accented letters, whichever writer
// spelled it on the disk.
TEST_F(PlatNames, CaseInsensitiveLookUpAcrossAccentedLetters) {
  Put(c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM"), "u");
  Put(c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM"), "v");
  Put(c / "Unit\xC3\xA0/\xC5\x93uvre.KN3", "o");  // "œuvre"
  Put(c / kGiapponese / "x.ASM", "g");
  struct Case {
    std::string virt;
    std::optional<fs::path> host;
  };
  const Case cases[] = {
      {"C:\\UNIT\xC0\\PI\xD9.asm", c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM")},
      {"c:\\unit\xE0\\citt\xE0.asm", c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM")},
      {"C:\\Unit\xE0\\CITT\xC0.ASM", c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM")},
      {"C:\\Unit\xE0\\\x8CUVRE.kn3", c / "Unit\xC3\xA0/\xC5\x93uvre.KN3"},  // "ŒUVRE"
      // What does not exist yet is spelled in UTF-8 below what does.
      {"C:\\UNIT\xC0\\Nuov\xE8\\P.KN3", c / "Unit\xC3\xA0/Nuov\xC3\xA8/P.KN3"},
      {"C:\\Unit\xE0\\Piu.ASM", c / "Unit\xC3\xA0/Piu.ASM"},  // an unaccented letter is another
      // A host path is the host's text: its names are the host's bytes, and only where
      // they name nothing are they read as the suite reads names.
      {(c / "UNIT\xC3\x80/pi\xC3\xB9.asm").string(), c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM")},
      {(c / "Unit\xC3\xA0/CITT\xC3\x80.ASM").string(), c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM")},
      {(c / kGiapponese / "X.asm").string(), c / kGiapponese / "x.ASM"},
      {(c / kCinese / "x.ASM").string(), c / kCinese / "x.ASM"},  // reads as "??" too, but is not there
      {"C:\\??\\x.ASM", std::nullopt},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.virt);
    EXPECT_EQ(plat::ToHost(k.virt), k.host);
  }
}

// A path on a command line names the entry of its own bytes: an older writer's "\xE8" beside
// the UTF-8 "è" that reads alike is still itself, for the plain readers and for the ones
// that keep the exact file; only a name that is in neither form is read as the suite's
// text, and a new file takes its UTF-8.
TEST_F(PlatNames, ACommandLinePathNamesTheEntryOfItsOwnBytes) {
  Put(c / "gemelli/\xE8.ASM", "vecchio");
  Put(c / "gemelli/\xC3\xA8.ASM", "utf8");
  Put(c / "gemelli/\xE8.kn3", "pannello vecchio");  // the extension in another case
  Put(c / "gemelli/\xC3\xA8.KN3", "pannello utf8");
  Put(c / "Unit\xC3\xA0/\xE8.ASM", "vecchio in Unit\xC3\xA0");
  Put(c / "Unit\xC3\xA0/\xC3\xA8.ASM", "utf8 in Unit\xC3\xA0");
  const fs::path prima = fs::current_path();
  fs::current_path(c);
  const fs::path qui = fs::current_path();  // as the host spells drive C:'s folder
  const std::string g = (c / "gemelli").string(), cc = c.string();
  std::string z = "Z:" + cc;  // drive C:'s folder as a "Z:\" path
  std::replace(z.begin(), z.end(), '/', '\\');
  struct Case {
    std::string argument, extension;  // as the host gives them
    std::string text;                 // the path read from them
    fs::path host;                    // what the text (and the extension) reaches
    std::optional<std::string> bytes;  // what is read there
  };
  const Case cases[] = {
      {g + "/\xE8.ASM", "", g + "/\xE8.ASM", c / "gemelli/\xE8.ASM", "vecchio"},
      {g + "/\xC3\xA8.ASM", "", z + "\\gemelli\\\xE8.ASM", c / "gemelli/\xC3\xA8.ASM", "utf8"},
      {g + "/\xE8", ".KN3", g + "/\xE8", c / "gemelli/\xE8.kn3", "pannello vecchio"},
      {g + "/\xC3\xA8", ".KN3", z + "\\gemelli\\\xE8", c / "gemelli/\xC3\xA8.KN3", "pannello utf8"},
      // A folder in UTF-8 above: the path keeps the names as the suite reads them.
      {cc + "/Unit\xC3\xA0/\xE8.ASM", "", cc + "/Unit\xE0/\xE8.ASM", c / "Unit\xC3\xA0/\xE8.ASM",
       "vecchio in Unit\xC3\xA0"},
      // In neither form: the suite's text, a new file in UTF-8.
      {g + "/\xF2.ASM", "", z + "\\gemelli\\\xF2.ASM", c / "gemelli/\xC3\xB2.ASM", std::nullopt},
      {g + "/\xC3\xB2", ".KN3", z + "\\gemelli\\\xF2", c / "gemelli/\xC3\xB2.KN3", std::nullopt},
      // A virtual path is the suite's text: its "è" is the UTF-8 one.
      {"C:\\GEMELLI\\\xC3\xA8.asm", "", "C:\\GEMELLI\\\xE8.asm", c / "gemelli/\xC3\xA8.ASM", "utf8"},
      // Relative to the current folder (drive C:'s): kept as given where its reading
      // reaches the entry.
      {"gemelli/\xC3\xA8.ASM", "", "gemelli/\xE8.ASM", qui / "gemelli/\xC3\xA8.ASM", "utf8"},
      {"gemelli/\xE8.ASM", "", (qui / "gemelli/\xE8.ASM").string(), qui / "gemelli/\xE8.ASM", "vecchio"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.argument + k.extension);
    const std::string text = plat::FromCommandLine(k.argument, k.extension);
    EXPECT_EQ(text, k.text);
    const std::string file = text + k.extension;
    EXPECT_EQ(plat::ToHost(file), k.host);
    EXPECT_EQ(plat::ReadFile(file), k.bytes);
    const std::optional<std::string> spelled = plat::SpelledPath(file);
    EXPECT_EQ(spelled ? plat::ReadFileExact(*spelled) : std::nullopt, k.bytes);
  }
  fs::current_path(prima);

  // The exact write (the compile's) replaces the entry of the bytes and no other.
  const std::optional<std::string> vecchio = plat::SpelledPath(plat::FromCommandLine(g + "/\xE8", ".KN3") + ".KN3");
  ASSERT_TRUE(vecchio);
  EXPECT_TRUE(plat::WriteFileAtomicExact(*vecchio, "compilato"));
  EXPECT_EQ(Get(c / "gemelli/\xE8.kn3"), "compilato");
  EXPECT_EQ(Get(c / "gemelli/\xC3\xA8.KN3"), "pannello utf8");
  EXPECT_EQ(HostNames(c / "gemelli"),
            (Nomi{"\xE8.ASM", "\xC3\xA8.ASM", "\xE8.kn3", "\xC3\xA8.KN3"}));
}

// A wildcard delete matches the names as the suite reads them.
TEST_F(PlatNames, WildcardDelete) {
  Put(c / "da" / (kPiuHost + ".KN3"), "1");
  Put(c / "da" / (kCittaVecchio + ".KN3"), "2");
  Put(c / "da" / (kGiapponese + ".KN3"), "3");
  Put(c / ("da/Unit\xC3\xA0/x.KN3"), "4");

  EXPECT_EQ(plat::DeleteFiles("C:\\da\\*\xC0.kn3"), 1);  // "*À.kn3": the older writer's "Città"
  EXPECT_EQ(plat::DeleteFiles("C:\\da\\*\xD9.*"), 1);    // "*Ù.*": "Più"
  EXPECT_EQ(HostNames(c / "da"), (Nomi{kGiapponese + ".KN3", "Unit\xC3\xA0"}));
}

// Paths that cross on command lines: a host path given to a program reads back as the
// suite's text; arguments handed to a program go in UTF-8, host paths as the host names
// them.
TEST_F(PlatNames, CommandLinesCrossInUtf8) {
  Put(c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM"), "u");
  Put(c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM"), "v");
  Put(c / kGiapponese / "x.ASM", "g");
  struct Case {
    std::string argument;           // as the host gives it
    std::optional<fs::path> host;   // what the path read from it reaches
  };
  const Case cases[] = {
      {(c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM")).string(), c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM")},
      {(c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM")).string(), c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM")},
      {"C:\\UNIT\xC3\x80\\pi\xC3\xB9.asm", c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM")},
      // Named by its bytes: the one entry they spell, though its name reads "??".
      {(c / kGiapponese / "x.ASM").string(), c / kGiapponese / "x.ASM"},
      {"C:\\" + kGiapponese + "\\x.ASM", std::nullopt},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.argument);
    EXPECT_EQ(plat::ToHost(plat::FromCommandLine(k.argument)), k.host);
  }
  EXPECT_EQ(plat::ToVirtual(c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM")), "C:\\Unit\xE0\\" + kCittaVecchio + ".ASM");
  EXPECT_EQ(plat::ToVirtual(c / kGiapponese / "x.ASM"), "C:\\??\\x.ASM");
  EXPECT_EQ(plat::ToVirtual("/tmp/" + kPiuHost), "Z:\\tmp\\" + kPiu);

  // Writes its arguments, one a line, beside itself.
  Put(c / "Esegui", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.out\"\n", true);
  const std::string host = (c / ("Unit\xC3\xA0/" + kPiuHost + ".ASM")).string();
  const std::string legacy = (c / ("Unit\xC3\xA0/" + kCittaVecchio + ".ASM")).string();
  struct Start {
    plat::CommandLine cmd;
    std::string received;
  };
  const Start starts[] = {
      {{"C:\\Esegui", {"C:\\Unit\xE0\\" + kPiu + ".ASM/320"}}, "C:\\Unit\xC3\xA0\\" + kPiuHost + ".ASM/320\n"},
      {{"C:\\Esegui", {host}}, host + "\n"},
      {{"C:\\Esegui", {legacy}}, legacy + "\n"},
      {plat::SplitCommand("command.com /C C:\\Esegui " + kPiu + " \x80"), kPiuHost + "\n\xE2\x82\xAC\n"},
  };
  for (const auto& s : starts) {
    SCOPED_TRACE(s.received);
    fs::remove(c / "Esegui.out");
    const long pid = plat::StartProcess(s.cmd);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(telaio::testing::AttendiFine(pid), 0);
    EXPECT_EQ(Get(c / "Esegui.out"), s.received);
  }
}

}  // namespace
