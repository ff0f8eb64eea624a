// The package laid out by package.cmake from a staged drive C: written here: the machine's
// configuration, the programs and the stand-ins, with their dates, and no user data.
#include <gtest/gtest.h>

#include <algorithm>

#include "pacchetto.h"

namespace installer::test {
namespace {

// The staged tree mixes the machine's configuration and programs with files the expected list
// leaves out: the saved state Ordimo.sav, the knit files under Campionario and Autunno, and
// supporto/.keep. The staged "installazione" is expected to be replaced by the one from bin.
TEST(Pacchetto, SenzaDatiDellUtente) {
  telaio::testing::DriveTemporanei drive("pacchetto");
  const fs::path stage = drive.Radice() / "stage/C";
  const std::vector<std::string> file = {
      "brisola/supporto/Ordimo.123", "brisola/supporto/trameo.dll", "brisola/supporto/Trameo",
      "brisola/telaio1/Ordimo.ini",  "brisola/telaio1/Ordimo.sav",  "brisola/telaio1/VELMISA.KEY",
      "brisola/telaio1/simulatore",  "brisola/telaio1/Campionario/TELORIGA.KN3",
      "brisola/telaio1/Autunno/DAV48.KN3", "brisola/plc/PLC1.ASM", "brisola/plc/PLC1.exe",
      "brisola/supporto/.keep",      "installazione"};
  for (const std::string& f : file) {
    telaio::testing::ScriviFile(stage / f, f);
    // Every staged file gets the same known date, so the timestamp comparison further down can
    // tell whether the script kept the date.
    ImpostaDataFile(stage / f, 2025, 6, 7, 8, 9);
  }
  telaio::testing::ScriviFile(drive.Radice() / "bin/installazione", "programma");
  const fs::path pacchetto = drive.Radice() / "package";
  // A leftover file in the target folder; since it is absent from the expected list, the script
  // must empty the folder before filling it.
  telaio::testing::ScriviFile(pacchetto / "vecchio.txt", "via");
  ASSERT_EQ(Esegui({TELAIO_CMAKE,
                    {"-DPACCHETTO=" + pacchetto.string(), "-DALBERO=" + stage.string(),
                     "-DINSTALLATORE=" + (drive.Radice() / "bin/installazione").string(),
                     "-DSOSTITUTI=" SOSTITUTI, "-P", PACKAGE_SCRIPT}}),
            0);

  std::vector<std::string> trovati;
  // Only regular files are collected, so an emptied directory would not show up here; its absence
  // is checked separately at the end.
  for (const auto& e : fs::recursive_directory_iterator(pacchetto)) {
    if (e.is_regular_file()) trovati.push_back(fs::relative(e.path(), pacchetto).string());
  }
  // Directory iteration order is unspecified, so the list is sorted before the comparison.
  std::sort(trovati.begin(), trovati.end());
  // The two .ocx files come from SOSTITUTI, not from the stage.
  const std::vector<std::string> attesi = {
      "brisola/plc/PLC1.ASM",         "brisola/plc/PLC1.exe",       "brisola/supporto/Ordimo.123",
      "brisola/supporto/Trameo",      "brisola/supporto/trameo.dll", "brisola/telaio1/Ordimo.ini",
      "brisola/telaio1/VELMISA.KEY",  "brisola/telaio1/simulatore", "comdlg32.ocx",
      "installazione",                "msmask32.ocx"};
  EXPECT_EQ(trovati, attesi);
  EXPECT_EQ(telaio::testing::LeggiFile(pacchetto / "installazione"), "programma");
  EXPECT_EQ(fs::last_write_time(pacchetto / "brisola/telaio1/Ordimo.ini"),
            fs::last_write_time(stage / "brisola/telaio1/Ordimo.ini"));
  // telaio1 must still hold its kept files, even though its subfolder is removed.
  EXPECT_TRUE(fs::is_empty(pacchetto / "brisola/telaio1") == false);
  EXPECT_FALSE(fs::exists(pacchetto / "brisola/telaio1/Campionario"));
}

}  // namespace
}  // namespace installer::test
