// The desktop entry with the real manager: installed from a package that carries it, the
// entry's command, started from elsewhere with other drives, gets the manager past its
// settings: it goes on to read its help texts instead of stopping with a message.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>

#include "installer/installazione.h"
#include "pacchetto.h"
#include "platform/paths.h"

namespace installer::test {
namespace {

TEST(ManagerReale, IlCollegamentoLoAvviaSulTelaio) {
  Ambiente a;
  // The demo machine's settings, function list and help texts, as the package carries them.
  const fs::path demo = fs::path(std::getenv("TELAIO_SOURCE_DIR")) / "demo/C/brisola";
  for (const char* f : {"telaio1/Ordimo.ini", "telaio1/VELMISA.KEY", "supporto/Ordimo.123"}) {
    fs::copy_file(demo / f, a.Pacchetto() / "brisola" / f, fs::copy_options::overwrite_existing);
  }
  fs::copy_file(ORDIMO_EXE, a.Pacchetto() / "brisola/supporto/Ordimo", fs::copy_options::overwrite_existing);
  installer::Installatore inst(a.Origine(), {2026, 12, 16, 15, 26, 49}, {});
  inst.Avvia();
  ASSERT_EQ(inst.ErroriInstallazione(), 0);
  const std::vector<std::string> exec = ArgomentiExec(Chiave(telaio::testing::LeggiFile(a.Voce()), "Exec"));
  ASSERT_GE(exec.size(), 2u);

  const int avvisi = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(avvisi, 0);
  ASSERT_GE(inotify_add_watch(avvisi, a.Drive().C("brisola/supporto/Ordimo.123").c_str(), IN_OPEN), 0);

  const fs::path messaggi = a.Drive().Radice() / "messaggi.txt";
  const std::string driveC = a.Drive().C().string();
  setenv("TELAIO_DRIVE_C", (a.Drive().Radice() / "altro").c_str(), 1);
  setenv("TELAIO_MESSAGGI", messaggi.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const long pid = plat::StartProcess({exec[0], {exec.begin() + 1, exec.end()}});
  setenv("TELAIO_DRIVE_C", driveC.c_str(), 1);
  unsetenv("TELAIO_MESSAGGI");
  ASSERT_GT(pid, 0);

  bool letto = false;
  int esito = plat::kStillActive;
  telaio::testing::Attendi([&] {
    char buf[4096];
    letto = ::read(avvisi, buf, sizeof buf) > 0;
    esito = plat::ProcessExitCode(pid);
    return letto || esito != plat::kStillActive;
  });
  ::close(avvisi);
  if (esito == plat::kStillActive) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    telaio::testing::AttendiFine(pid);
  }
  EXPECT_TRUE(letto) << "exit code " << esito;
  EXPECT_EQ(telaio::testing::LeggiFile(messaggi), "");
}

}  // namespace
}  // namespace installer::test
