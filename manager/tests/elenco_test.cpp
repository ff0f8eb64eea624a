// A panel list's entries taken from a reading of its folder in hand: each filter keeps what
// a listing of the folder with that filter's pattern gives, in the same order.
#include "manager/elenco.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "manager/archivi.h"
#include "telaio/testing/drive.h"

namespace {

namespace fs = std::filesystem;
using manager::ElencoFile;
using manager::ElencoFilePannelli;
using manager::FileLetti;

std::vector<std::string> Vettore(const ElencoFile& e) {
  std::vector<std::string> v;
  for (std::size_t i = 0; i < e.size(); ++i) v.emplace_back(e[i]);
  return v;
}

TEST(OrdimoElenco, AFilterKeepsWhatTheFolderListsWithItsPattern) {
  telaio::testing::DriveTemporanei drive{"ordimo-elenco"};
  // Names that differ only by case, that begin one another, with letters of the code page
  // (in UTF-8 on the disk), and entries that are no panels.
  for (const char* f : {"AL.KN3", "al.kn3", "AL1.kn3", "ALFA.KN3", "alba.Kn3", "Alfa2.KN3", "B.KN3", "Z.KN3", "zz.kn3",
                        "\xC3\xA0ncora.KN3", "\xC3\x80MBRA.KN3", "ALFA.KN3.DEL", "ALTRO.txt", ".nascosto.KN3"}) {
    drive.Scrivi(std::string("E/") + f, "x");
  }
  fs::create_directories(drive.C("E/Sotto.KN3"));
  const auto tutti = ElencoFilePannelli("C:\\E");
  ASSERT_TRUE(tutti.has_value());
  ASSERT_EQ(tutti->size(), 11u);
  const auto letti = std::make_shared<const FileLetti>(*tutti);
  for (const char* filtro : {"", "a", "A", "al", "AL", "alf", "ALFA", "alfa2", "alfaz", "b", "c", "Z", "zz", "zzz",
                             "\xE0", "\xC0", "\xE0NC", "*", "?l", "a*2", "al.k", "AL.KN3", "."}) {
    EXPECT_EQ(Vettore(ElencoFile(letti, filtro)), ElencoFilePannelli("C:\\E", filtro)) << "filter '" << filtro << "'";
  }
  // An empty list, and an empty reading.
  EXPECT_TRUE(ElencoFile().empty());
  EXPECT_TRUE(ElencoFile(std::make_shared<const FileLetti>(std::vector<std::string>{}), "a").empty());
  // Equal lists: the same files in the same order, whichever reading holds them.
  EXPECT_EQ(ElencoFile(letti, "al"), ElencoFile(*ElencoFilePannelli("C:\\E", "al")));
  EXPECT_FALSE(ElencoFile(letti, "alf") == ElencoFile(letti, "a"));
  EXPECT_FALSE(ElencoFile(letti, "b") == ElencoFile(letti, "z"));
}

}  // namespace
