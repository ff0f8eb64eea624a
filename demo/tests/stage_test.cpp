// The staged demo machine tree, staged by demo/stage.cmake into the test's own temporary
// drives: the control programs beside the machine folder, every built program where the
// settings name it, and the stand-ins for the floppy formatter and the updater run the way
// the manager runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/processi.h"

namespace {

namespace fs = std::filesystem;
using telaio::testing::DriveTemporanei;

constexpr const char* kSupporto = "C:\\brisola\\supporto\\";
constexpr const char* kTelaio = "C:\\brisola\\telaio1";
constexpr const char* kIni = "C:\\brisola\\telaio1\\Ordimo.ini";

using telaio::testing::Esegui;

// Temporary drives C: and A: holding the staged demo tree.
class DemoStage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Esegui({TELAIO_CMAKE,
                      {"-DDESTINAZIONE=" + drive_.Radice().string(), "-DELENCO=" STAGE_ELENCO, "-P",
                       STAGE_SCRIPT}}),
              0);
  }
  // A value of the demo's "Ordimo.ini".
  static std::string Impostazione(const char* sezione, const char* chiave) {
    return plat::GetProfileString(sezione, chiave, "sezione non trovata", kIni);
  }
  // Whether the build has the program of this target, so that it was staged.
  static bool Costruito(const std::string& bersaglio) {
    std::set<std::string> programmi;
    std::stringstream elenco(STAGE_PROGRAMMI);
    for (std::string p; std::getline(elenco, p, ',');) programmi.insert(p);
    return programmi.count(bersaglio) > 0;
  }

  DriveTemporanei drive_{"demo-stage"};
};

TEST_F(DemoStage, ProgrammiDoveLiNominanoLeImpostazioni) {
  const std::string formato = Impostazione("EseguibiliEsterni", "Format");
  struct Programma {
    const char* bersaglio;  // nullptr: a stand-in script, always staged
    std::string percorso;   // where the suite looks for it
  };
  const std::vector<Programma> programmi = {
      {"trameo", std::string(kSupporto) + "trameo.dll"},
      {"Trameo", kSupporto + Impostazione("EseguibiliEsterni", "Editore")},
      {"Ordimo", std::string(kSupporto) + "Ordimo.exe"},
      {"simulatore", std::string(kTelaio) + "\\" + Impostazione("EseguibiliEsterni", "Simulatore")},
      {"mappa", std::string(kTelaio) + "\\" + Impostazione("EseguibiliEsterni", "MappaIO")},
      // The installer copies the folder "brisola" that lies beside it.
      {"installazione", "C:\\installazione"},
      {nullptr, kSupporto + formato.substr(0, formato.find(' '))},
      {nullptr, std::string(kSupporto) + "Update.exe"},
  };
  for (const Programma& p : programmi) {
    SCOPED_TRACE(p.percorso);
    if (p.bersaglio != nullptr && !Costruito(p.bersaglio)) continue;
    const std::optional<fs::path> file = plat::FindProgram(p.percorso);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(::access(file->c_str(), X_OK), 0);
  }
  EXPECT_TRUE(Costruito("trameo"));  // the list of built programs reached the test
}

TEST_F(DemoStage, ProgrammiDiControlloFuoriDallaCartellaDelTelaio) {
  // The manager lists every folder of the machine folder as an archive: each holds panels.
  const std::vector<std::string> archivi = plat::ListFolders(kTelaio);
  EXPECT_FALSE(archivi.empty());
  for (const std::string& a : archivi) {
    const std::string cartella = std::string(kTelaio) + "\\" + a;
    EXPECT_FALSE(plat::ListFiles(cartella, "*.KN3").empty()) << a;
    EXPECT_EQ(plat::ListFiles(cartella), plat::ListFiles(cartella, "*.KN3")) << a;
    EXPECT_TRUE(plat::ListFolders(cartella).empty()) << a;
  }

  // The control programs and the machine system written onto a floppy.
  const std::string plc = Impostazione("Plc", "CartellaPlc");
  EXPECT_EQ(plc, "C:\\brisola\\plc");
  ASSERT_TRUE(plat::FolderExists(plc));
  for (const char* sistema : {"Velmisa.exe", "Corvix.exe", "Ulmex.exe", "Ulmex.key"}) {
    EXPECT_TRUE(plat::FileExists(plc + "\\" + sistema)) << sistema;
  }
  EXPECT_TRUE(plat::FileExists(std::string(kTelaio) + "\\Velmisa.key"));
  int elencati = 0;
  for (int n = 1; n <= 10; ++n) {
    const std::string file = Impostazione("Plc", ("Telaio" + std::to_string(n)).c_str());
    if (file == "sezione non trovata") break;
    ++elencati;
    const std::string nome = file.substr(0, file.size() - 4);
    EXPECT_TRUE(plat::FileExists(plc + "\\" + file)) << file;
    EXPECT_TRUE(plat::FileExists(plc + "\\" + nome + ".ASM")) << nome;  // the I/O map's source
  }
  EXPECT_GE(elencati, 1);
}

TEST_F(DemoStage, FormattaSvuotaIlDischetto) {
  // The manager's line: "command.com /C " & the support folder & the Format value.
  const std::string riga = "command.com /C " + std::string(kSupporto) + Impostazione("EseguibiliEsterni", "Format");
  struct Caso {
    const char* nome;
    std::string riga;
    bool dischetto;                  // drive A:'s folder exists
    std::vector<const char*> file;   // what it holds
    bool riesce;
  };
  const std::vector<const char*> pieno = {"PANNELLO.KN3", ".nascosto", "CARTELLA/Velmisa.exe"};
  const std::vector<Caso> casi = {
      {"dischetto con file e cartelle", riga, true, pieno, true},
      {"dischetto gia' vuoto", riga, true, {}, true},
      {"dischetto assente", riga, false, {}, false},
      {"un'altra unita'", "command.com /C " + std::string(kSupporto) + "Formatta.exe b:", true, pieno, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(drive_.A());
    if (c.dischetto) fs::create_directory(drive_.A());
    for (const char* f : c.file) telaio::testing::ScriviFile(drive_.A() / f, "x\r\n");
    const int codice = Esegui(plat::SplitCommand(c.riga));
    EXPECT_EQ(codice == 0, c.riesce) << "exit code " << codice;
    EXPECT_EQ(fs::exists(drive_.A()), c.dischetto);
    if (c.dischetto) {
      EXPECT_EQ(fs::is_empty(drive_.A()), c.riesce || c.file.empty());
    }
  }
}

TEST_F(DemoStage, UpdateMetteIlGestoreNuovoAlPosto) {
  // The manager starts "C:\brisola\supporto\Update.exe" with the host path of its copy in the
  // machine folder, when the support folder's copy is newer.
  const fs::path nuovo = drive_.C("brisola/supporto/Ordimo");
  const fs::path vecchio = drive_.C("brisola/telaio1/Ordimo.exe");
  struct Caso {
    const char* nome;
    std::vector<std::string> argomenti;
    bool riesce;
  };
  const std::vector<Caso> casi = {
      {"copia nella cartella del telaio", {vecchio.string()}, true},
      {"cartella del telaio assente", {drive_.C("brisola/nessuno/Ordimo.exe").string()}, false},
      {"senza argomento", {}, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    telaio::testing::ScriviFile(nuovo, "gestore nuovo");
    telaio::testing::ScriviFile(vecchio, "gestore vecchio");
    const auto adesso = fs::file_time_type::clock::now();
    fs::last_write_time(vecchio, adesso - std::chrono::hours(48));
    fs::last_write_time(nuovo, adesso - std::chrono::hours(24));
    const std::vector<std::string> prima = plat::ListFiles(kTelaio);
    const int codice = Esegui({std::string(kSupporto) + "Update.exe", c.argomenti});
    EXPECT_EQ(codice == 0, c.riesce) << "exit code " << codice;
    EXPECT_EQ(telaio::testing::LeggiFile(vecchio), c.riesce ? "gestore nuovo" : "gestore vecchio");
    // After an update the next start finds both copies of the same date: no second update.
    EXPECT_EQ(plat::ModificationTime(vecchio.string()) == plat::ModificationTime(nuovo.string()), c.riesce);
    EXPECT_EQ(plat::ListFiles(kTelaio), prima);  // nothing left over beside it
  }
}

}  // namespace
