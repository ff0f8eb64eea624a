#include "platform/paths.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "drives.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

class PlatPaths : public Drives {
 protected:
  void SetUp() override {
    Drives::SetUp();
    Put(c / "brisola/Supporto/Trameo", "#!/bin/sh\n", true);
    Put(c / "brisola/Supporto/Tool.EXE", "#!/bin/sh\n", true);
    Put(c / "brisola/telaio1/VELMISA.KEY", "x");
    Put(c / "x/Name.txt", "1");
    Put(c / "x/NAME.TXT", "2");
    Put(c / "x/name.Txt", "3");
    Put(a / "P1.KN3", "p");
  }
  std::string Bs(const fs::path& p) {  // host path written with backslashes
    std::string s = p.string();
    for (char& ch : s)
      if (ch == '/') ch = '\\';
    return s;
  }
};

TEST_F(PlatPaths, VirtualPathsMapOntoHostFolders) {
  struct Case {
    std::string virt;
    std::optional<fs::path> host;
  };
  const Case cases[] = {
      {"C:\\brisola\\supporto\\trameo", c / "brisola/Supporto/Trameo"},
      {"c:/BRISOLA/telaio1/velmisa.key", c / "brisola/telaio1/VELMISA.KEY"},
      {"C:\\brisola\\Telaio1\\", c / "brisola/telaio1"},
      // What does not exist yet keeps the spelling it is given, below what does.
      {"C:\\Brisola\\telaio1\\Nuovo\\P1.KN3", c / "brisola/telaio1/Nuovo/P1.KN3"},
      {"a:\\", a},
      {"A:", a},
      {"a:\\p1.kn3", a / "P1.KN3"},
      {"C:\\brisola\\..\\BRISOLA\\.\\telaio1\\\\velmisa.KEY", c / "brisola/telaio1/VELMISA.KEY"},
      {"C:\\..\\..\\x", c / "x"},  // ".." stops at the drive's root
      // Several entries differ only by case: the exact one, else the one spelled so up to its
      // extension, else the byte-wise smallest.
      {"C:\\x\\Name.txt", c / "x/Name.txt"},
      {"C:\\x\\name.txt", c / "x/name.Txt"},
      {"C:\\x\\nAME.txt", c / "x/NAME.TXT"},
      {"Z:" + Bs(c / "BRISOLA/TELAIO1"), c / "brisola/telaio1"},
      {(c / "Brisola/Supporto").string(), c / "brisola/Supporto"},
      {"Z:\\", fs::path("/")},
      {"D:\\brisola", std::nullopt},
      {"q:", std::nullopt},
      {std::string("C:\\x\0y", 6), std::nullopt},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.virt);
    EXPECT_EQ(plat::ToHost(k.virt), k.host);
  }
}

// Entries whose names differ only by case, as a Linux folder may hold them: each spelling
// reaches its own entry, at every component and through every file step.
TEST_F(PlatPaths, EachSpellingReachesItsOwnEntry) {
  Put(a / "ab.KN3", "ab");
  Put(a / "AB.KN3", "AB");
  Put(c / "Arch/p.KN3", "Arch");
  Put(c / "ARCH/p.KN3", "ARCH");
  struct Case {
    std::string virt;
    fs::path host;
  };
  const Case cases[] = {
      {"A:\\ab.KN3", a / "ab.KN3"},
      {"A:\\AB.KN3", a / "AB.KN3"},
      {"A:\\Ab.kn3", a / "AB.KN3"},  // neither spelling: the byte-wise smallest
      {"C:\\Arch\\p.KN3", c / "Arch/p.KN3"},
      {"C:\\ARCH\\P.kn3", c / "ARCH/p.KN3"},
      {"C:\\arch\\p.KN3", c / "ARCH/p.KN3"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.virt);
    EXPECT_EQ(plat::ToHost(k.virt), k.host);
  }
  EXPECT_EQ(plat::ReadFile("A:\\ab.KN3"), "ab");
  EXPECT_EQ(plat::ReadFile("C:\\Arch\\p.kn3"), "Arch");

  // A name whose extension is spelled by the caller ("Teloriga" and ".KN3", as the editor
  // opens a panel) finds the entry spelled as given up to the extension.
  Put(c / "tel/TELORIGA.KN3", "TELORIGA");
  Put(c / "tel/Teloriga.kn3", "Teloriga");
  for (const Case& k : {Case{"C:\\tel\\Teloriga.KN3", c / "tel/Teloriga.kn3"},
                        Case{"C:\\tel\\TELORIGA.kn3", c / "tel/TELORIGA.KN3"},
                        Case{"C:\\tel\\teloriga.KN3", c / "tel/TELORIGA.KN3"}}) {
    SCOPED_TRACE(k.virt);
    EXPECT_EQ(plat::ToHost(k.virt), k.host);
  }
  EXPECT_EQ(plat::ReadFile("C:\\tel\\Teloriga.KN3"), "Teloriga");

  // A copy onto the exact spelling leaves the entry of the other case alone; a plain copy
  // finds that entry as before.
  ASSERT_TRUE(plat::CopyFileExact("A:\\ab.KN3", "C:\\arch\\P.KN3", false));
  EXPECT_EQ(Get(c / "ARCH/P.KN3"), "ab");
  EXPECT_EQ(Get(c / "ARCH/p.KN3"), "ARCH");
  EXPECT_FALSE(plat::CopyFileExact("A:\\AB.KN3", "C:\\ARCH\\P.KN3", false));
  ASSERT_TRUE(plat::CopyFile("A:\\AB.KN3", "C:\\Arch\\P.KN3", true));
  EXPECT_EQ(Get(c / "Arch/p.KN3"), "AB");
  EXPECT_FALSE(plat::CopyFileExact("A:\\ab.KN3", "C:\\Arch\\", true));

  // The same for a file's presence and a rename: a name spelled otherwise is another file.
  EXPECT_TRUE(plat::FileExistsExact("C:\\arch\\P.KN3"));
  EXPECT_FALSE(plat::FileExistsExact("C:\\arch\\P.kn3"));
  EXPECT_TRUE(plat::FileExists("C:\\arch\\P.kn3"));
  EXPECT_FALSE(plat::FileExistsExact("C:\\arch"));
  ASSERT_TRUE(plat::RenameFileExact("C:\\arch\\P.KN3", "C:\\arch\\p.kn3"));  // beside "p.KN3"
  EXPECT_EQ(Get(c / "ARCH/p.kn3"), "ab");
  EXPECT_EQ(Get(c / "ARCH/p.KN3"), "ARCH");
  EXPECT_FALSE(plat::RenameFileExact("C:\\arch\\P.KN3", "C:\\arch\\Q.KN3"));  // no such spelling
  EXPECT_FALSE(plat::RenameFileExact("C:\\arch\\p.kn3", "C:\\arch\\p.KN3"));  // never replaces
  EXPECT_EQ(Get(c / "ARCH/p.kn3"), "ab");

  // The read-only mark is read on the entry of the given spelling too.
  fs::permissions(a / "ab.KN3", fs::perms::owner_read);
  EXPECT_TRUE(plat::IsReadOnlyFile("A:\\ab.KN3"));
  EXPECT_FALSE(plat::IsReadOnlyFile("A:\\AB.KN3"));
  EXPECT_FALSE(plat::IsReadOnlyFile("A:\\manca.KN3"));
}

TEST_F(PlatPaths, RelativePathsStartInTheCurrentFolder) {
  const fs::path old = fs::current_path();
  fs::current_path(c / "brisola");
  EXPECT_EQ(plat::ToHost("TELAIO1\\velmisa.key"), c / "brisola/telaio1/VELMISA.KEY");
  EXPECT_EQ(plat::ToHost("..\\X"), c / "x");
  fs::current_path(old);
}

TEST_F(PlatPaths, DrivesDefaultUnderTheDataFolder) {
  unsetenv("TELAIO_DRIVE_C");
  setenv("TELAIO_DRIVE_A", "", 1);
  setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
  EXPECT_EQ(plat::DriveRoot('c'), root / "xdg/telaio/C");
  EXPECT_EQ(plat::DriveRoot('A'), root / "xdg/telaio/A");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (root / "home").c_str(), 1);
  EXPECT_EQ(plat::DriveRoot('C'), root / "home/.local/share/telaio/C");
  EXPECT_EQ(plat::DriveRoot('z'), fs::path("/"));
  EXPECT_EQ(plat::DriveRoot('D'), std::nullopt);
}

TEST_F(PlatPaths, CommandLineAndVirtualForms) {
  EXPECT_EQ(plat::FromCommandLine("/home/x/P1"), "Z:\\home\\x\\P1");
  EXPECT_EQ(plat::FromCommandLine("C:\\brisola\\telaio1"), "C:\\brisola\\telaio1");
  EXPECT_EQ(plat::FromCommandLine("P1"), "P1");
  EXPECT_EQ(plat::FromCommandLine(""), "");

  EXPECT_EQ(plat::ToVirtual(c / "brisola/telaio1"), "C:\\brisola\\telaio1");
  EXPECT_EQ(plat::ToVirtual(c), "C:\\");
  EXPECT_EQ(plat::ToVirtual(a / "P1.KN3"), "A:\\P1.KN3");
  EXPECT_EQ(plat::ToVirtual("/usr/bin"), "Z:\\usr\\bin");
  // A host path given on a command line reaches the same file.
  const fs::path f = c / "brisola/telaio1/VELMISA.KEY";
  EXPECT_EQ(plat::ToHost(plat::FromCommandLine(f.string())), f);
  EXPECT_EQ(plat::ToHost(plat::ToVirtual(f)), f);
}

TEST_F(PlatPaths, ProgramsAreFoundWithOrWithoutExe) {
  const fs::path sup = c / "brisola/Supporto";
  EXPECT_EQ(plat::FindProgram("C:\\brisola\\supporto\\Trameo.exe"), sup / "Trameo");
  EXPECT_EQ(plat::FindProgram("C:\\brisola\\supporto\\trameo"), sup / "Trameo");
  EXPECT_EQ(plat::FindProgram("C:\\brisola\\supporto\\tool.exe"), sup / "Tool.EXE");
  EXPECT_EQ(plat::FindProgram("C:\\brisola\\supporto\\Manca.exe"), std::nullopt);
  EXPECT_EQ(plat::FindProgram("C:\\brisola\\supporto"), std::nullopt);  // a folder
  // A plain copy beside the executable does not hide it.
  Put(sup / "Trameo.exe", "MZ");
  EXPECT_EQ(plat::FindProgram("C:\\brisola\\supporto\\Trameo.exe"), sup / "Trameo");
}

TEST(PlatPathText, JoinAndSplit) {
  EXPECT_EQ(plat::JoinPath("C:\\brisola\\supporto\\", "Trameo.exe"), "C:\\brisola\\supporto\\Trameo.exe");
  EXPECT_EQ(plat::JoinPath("C:\\brisola", "\\telaio1"), "C:\\brisola\\telaio1");
  EXPECT_EQ(plat::JoinPath("a:", "P1.KN3"), "a:\\P1.KN3");
  EXPECT_EQ(plat::JoinPath("", "P1.KN3"), "P1.KN3");
  EXPECT_EQ(plat::FileNamePart("C:\\x\\y.KN3"), "y.KN3");
  EXPECT_EQ(plat::FileNamePart("/x/y"), "y");
  EXPECT_EQ(plat::FileNamePart("a:P1"), "P1");
  EXPECT_EQ(plat::FileNamePart("C:\\x\\"), "");
  EXPECT_EQ(plat::FolderPart("C:\\x\\y.KN3"), "C:\\x\\");
  EXPECT_EQ(plat::FolderPart("a:P1"), "a:");
  EXPECT_EQ(plat::FolderPart("P1"), "");
}

TEST(PlatPathText, NamesAndWildcards) {
  EXPECT_TRUE(plat::SameName("Velmisa.key", "VELMISA.KEY"));
  EXPECT_TRUE(plat::SameName("\xE0" "bc", "\xC0" "BC"));  // à / À
  EXPECT_FALSE(plat::SameName("abc", "abd"));
  EXPECT_FALSE(plat::SameName("abc", "abcd"));
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.KN3", "p1.kn3", true},   {"*.KN3", "p1.kn3.del", false}, {"*.kn3", "P1.KN3", true},
      {"*.*", "README", true},     {"*.*", "a.b", true},          {"*", "", true},
      {"P?.KN3", "p1.KN3", true},  {"P?.KN3", "p10.KN3", false},  {"*1*", "p1.kn3", true},
      {"a*b*c", "aXbYbZc", true},  {"a*b*c", "aXbYbZ", false},    {"*.exe", "VELMISA.EXE", true},
      {"AB*.Kn3", "ab.KN3", true}, {"AB*.Kn3", "a.KN3", false},   {"A.K*.Kn3", "a.kn3", false},
      {"*", "x", true},            {"?*.KN3", ".KN3", false},     {"\xE0*", "\xC0X", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.pattern) + " ~ " + k.name);
    EXPECT_EQ(plat::WildcardMatch(k.pattern, k.name), k.match);
  }
}

// The listings' order compares upper cases without making them: it must agree with
// comparing UpperCase of both, names equal but for case then by their bytes.
TEST(PlatPathText, NameOrderIsTheUpperCaseOrder) {
  const std::vector<std::string> nomi = {
      "", "a", "A", "ab", "AB", "aB", "Ab", "abc", "b", "_x", "Z", "z_", "a1", "a10", "a2",
      "\xE0" "x", "\xC0" "x", "\xC0" "X", "\xFF", "\x9F", "\x9A", "\x8A", "\xF7", "\xD7", "\xDF", "~", "[", "{"};
  for (const std::string& a : nomi) {
    for (const std::string& b : nomi) {
      const std::string ua = plat::UpperCase(a), ub = plat::UpperCase(b);
      EXPECT_EQ(plat::NameBefore(a, b), ua != ub ? ua < ub : a < b) << "'" << a << "' < '" << b << "'";
    }
  }
}

// The listings' sort gives NameBefore's order, for names that differ in their first bytes,
// only by case, only after 16 bytes, or where one begins the other.
TEST(PlatPathText, SortByNameIsNameBeforesOrder) {
  std::vector<std::string> nomi = {"b", "B", "a", "ab", "AB", "aB", "à" "x", "À" "x", "ÿ", "", "~", "_x"};
  for (const char* lungo : {"PANNELLO_INVERNO_1.KN3", "pannello_inverno_10.kn3", "Pannello_Inverno_2.Kn3",
                            "PANNELLO_INVERNO_", "pannello_inverno", "PANNELLO_INVERNO_1.kn3", "PANNELLO_INVERNO_1"}) {
    nomi.emplace_back(lungo);
  }
  for (int i = 0; i < 200; ++i) nomi.push_back((i % 2 ? "p" : "P") + std::to_string(i * 7919 % 1000) + ".KN3");
  std::vector<std::string> atteso = nomi;
  std::sort(atteso.begin(), atteso.end(), [](const std::string& a, const std::string& b) { return plat::NameBefore(a, b); });
  std::reverse(nomi.begin(), nomi.end());
  plat::SortByName(nomi);
  EXPECT_EQ(nomi, atteso);
}

}  // namespace
