/*
 * Tests the INI reader and writer against files placed under the fixture's drive folder c,
 * addressed through Windows-style paths whose case differs from the stored names. The reader cases
 * check how names and values are matched and trimmed, and how results are cut to the buffer size.
 * The writer cases then compare the whole file byte for byte. They also check that only the
 * affected line changes, that new text goes in the right place, and that no extra file is left in
 * the folder.
 */
#include "platform/ini.h"

#include "drives.h"

namespace {

// Ninety characters, more than the 80-byte buffer, so a read returns only the first 79.
const std::string kLong(90, 'x');

// Covers a duplicate key that differs only in case, quoted and unmatched-quote values, a line
// without '=', an empty value, a commented key and a second section whose name differs from the
// first only in case.
const std::string kIni =
    "; impostazioni del telaio\r\n"
    "[Parametri]\r\n"
    "Frontura = 200 \r\n"
    "frontura=999\r\n"
    "Lungo=" + kLong + "\r\n"
    "Citato=\"  ciao  \"\r\n"
    "Apice='a'\r\n"
    "Spaiato=\"a\r\n"
    "SenzaUguale\r\n"
    "Vuoto=\r\n"
    ";Commento=1\r\n"
    "\r\n"
    "[EseguibiliEsterni]\r\n"
    "  Editore  =  Trameo.exe\r\n"
    "[parametri]\r\n"
    "Extra=1\r\n";

// Default for every failed lookup; with a 10-byte buffer it comes back as its first 9 characters.
constexpr const char* kMissing = "sezione non trovata";

class PlatIni : public Drives {
 protected:
  void SetUp() override {
    Drives::SetUp();
    Put(c / "telaio/Ordimo.ini", kIni);
    // Lines end with a lone CR, and one key has spaces on both sides of its name and value.
    Put(c / "altro/cr.ini", "[A]\rk=1\r j = 2 \r[B]\rk=3\r");
  }
  // Differs in case from c/telaio/Ordimo.ini, so a hit shows the path is matched without regard to
  // case.
  static constexpr const char* kFile = "C:\\TELAIO\\ordimo.ini";
};

TEST_F(PlatIni, ReadsAsThePrivateProfileCalls) {
  struct Case {
    const char* section;
    const char* key;
    const char* file;
    std::size_t buffer;
    std::string expected;
  };
  const Case cases[] = {
      {"Parametri", "Frontura", kFile, 80, "200"},
      {"PARAMETRI", "FRONTURA", kFile, 80, "200"},  // names without regard to case; first wins
      {"Parametri", "Lungo", kFile, 80, kLong.substr(0, 79)},
      {"Parametri", "Lungo", kFile, 1, ""},
      {"Parametri", "Citato", kFile, 80, "  ciao  "},
      {"Parametri", "Apice", kFile, 80, "a"},
      {"Parametri", "Spaiato", kFile, 80, "\"a"},
      {"Parametri", "Vuoto", kFile, 80, ""},
      {"Parametri", ";Commento", kFile, 80, kMissing},
      {"Parametri", "SenzaUguale", kFile, 80, kMissing},  // a line without "=" is no key
      {" Parametri ", "\tFrontura ", kFile, 80, "200"},     // the names asked for, trimmed
      {"A", "j", "C:\\altro\\cr.ini", 80, "2"},              // a lone CR ends a line too
      {"a", "K", "C:\\altro\\cr.ini", 80, "1"},
      {"B", "k", "C:\\altro\\cr.ini", 80, "3"},
      {"Parametri", "Extra", kFile, 80, kMissing},  // only the first [Parametri] counts
      {"EseguibiliEsterni", "editore", kFile, 80, "Trameo.exe"},
      {"Parametri", "Manca", kFile, 80, kMissing},
      {"Plc", "Telaio1", kFile, 80, kMissing},
      {"Parametri", "Frontura", "C:\\telaio\\Ordimo.sav", 80, kMissing},
      {"Parametri", "Frontura", "C:\\manca\\Ordimo.ini", 10, "sezione n"},
      {"Parametri", "Frontura", "D:\\Ordimo.ini", 80, kMissing},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.file) + " [" + k.section + "] " + k.key);
    // A buffer of n gives at most n-1 characters, so a buffer of 1 gives "".
    EXPECT_EQ(plat::GetProfileString(k.section, k.key, kMissing, k.file, k.buffer), k.expected);
  }
  // Without a buffer size, trailing spaces of the default are still trimmed.
  EXPECT_EQ(plat::GetProfileString("Plc", "x", "def  ", kFile), "def");
}

TEST_F(PlatIni, WriteChangesOnlyItsLine) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    std::string expected;  // the whole file afterwards
  };
  const std::string head = "; impostazioni del telaio\r\n[Parametri]\r\n";
  // Starts at the duplicate key, so only the first Frontura line is replaced; it keeps its stored
  // spelling and loses the spaces around '='.
  const std::string tail = kIni.substr(kIni.find("frontura=999"));
  // The new key goes after "Vuoto=" and before the commented line and blank line, which do not
  // count as keys.
  const std::size_t afterLastKey = kIni.find(";Commento");
  const Case cases[] = {
      {"parametri", "FRONTURA", "250", head + "Frontura=250\r\n" + tail},
      {"Parametri", "TrameoSalva", "0",
       kIni.substr(0, afterLastKey) + "TrameoSalva=0\r\n" + kIni.substr(afterLastKey)},
      {"Nuova", "Chiave", "v", kIni + "[Nuova]\r\nChiave=v\r\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.section) + " " + k.key);
    Put(c / "telaio/Ordimo.ini", kIni);
    ASSERT_TRUE(plat::WriteProfileString(k.section, k.key, k.value, kFile));
    EXPECT_EQ(Get(c / "telaio/Ordimo.ini"), k.expected);
    EXPECT_EQ(plat::GetProfileString(k.section, k.key, kMissing, kFile), k.value);
    // The folder still holds a single file afterwards.
    EXPECT_EQ(Names(c / "telaio"), std::vector<std::string>{"Ordimo.ini"});
  }
}

TEST_F(PlatIni, WriteCreatesFileAndSection) {
  ASSERT_TRUE(plat::WriteProfileString("Parametri", "ModalitaEsperto", "2", "C:\\telaio\\Ordimo.sav"));
  ASSERT_TRUE(plat::WriteProfileString("Parametri", "ModalitaAvvio", "0", "C:\\telaio\\Ordimo.sav"));
  // Matches ModalitaEsperto without regard to case, keeps that spelling and replaces only its
  // value.
  ASSERT_TRUE(plat::WriteProfileString("Parametri", "modalitaesperto", "3", "C:\\telaio\\Ordimo.sav"));
  EXPECT_EQ(Get(c / "telaio/Ordimo.sav"), "[Parametri]\r\nModalitaEsperto=3\r\nModalitaAvvio=0\r\n");

  // A last line without its end gets one before the new text.
  Put(c / "telaio/x.ini", "[A]\r\nk=1");
  ASSERT_TRUE(plat::WriteProfileString("A", "j", "2", "C:\\telaio\\x.ini"));
  ASSERT_TRUE(plat::WriteProfileString("B", "i", "3", "C:\\telaio\\x.ini"));
  EXPECT_EQ(Get(c / "telaio/x.ini"), "[A]\r\nk=1\r\nj=2\r\n[B]\r\ni=3\r\n");

  // Lines ended by a lone CR stay as they are; a new key follows the section's last key.
  ASSERT_TRUE(plat::WriteProfileString("A", "J", "5", "C:\\altro\\cr.ini"));
  ASSERT_TRUE(plat::WriteProfileString("A", "n", "6", "C:\\altro\\cr.ini"));
  // The replaced line keeps its lone CR, while the inserted line ends with CRLF.
  EXPECT_EQ(Get(c / "altro/cr.ini"), "[A]\rk=1\rj=5\rn=6\r\n[B]\rk=3\r");
}

TEST_F(PlatIni, WriteRefusesWhatWouldBreakTheFile) {
  // A line break, an '=' in the key, a ']' in the section, an empty section or a blank key would
  // each corrupt the file, so the write is refused.
  EXPECT_FALSE(plat::WriteProfileString("Parametri", "Frontura", "1\r\n[X]", kFile));
  EXPECT_FALSE(plat::WriteProfileString("Parametri", "a=b", "1", kFile));
  EXPECT_FALSE(plat::WriteProfileString("Para]metri", "a", "1", kFile));
  EXPECT_FALSE(plat::WriteProfileString("", "a", "1", kFile));
  EXPECT_FALSE(plat::WriteProfileString("Parametri", " ", "1", kFile));
  EXPECT_FALSE(plat::WriteProfileString("Parametri", "a", "1", "C:\\manca\\x.ini"));  // no folder
  EXPECT_FALSE(plat::WriteProfileString("Parametri", "a", "1", "C:\\telaio"));        // a folder
  // The hook returning false makes the write fail, and the checks below show the file stays as it
  // was.
  plat::SetAtomicWriteHook([](const fs::path&) { return false; });
  EXPECT_FALSE(plat::WriteProfileString("Parametri", "Frontura", "1", kFile));
  EXPECT_EQ(Get(c / "telaio/Ordimo.ini"), kIni);
  EXPECT_EQ(Names(c / "telaio"), std::vector<std::string>{"Ordimo.ini"});
}

}  // namespace
