#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <csignal>
#include <functional>

#include "platform/qt/window.h"
#include "telaio/testing/qt_app.h"

namespace {

// A program in the virtual support folder: a shell script that records its arguments.
void WriteScript(const telaio::testing::TempDrives& t, const QString& rel, const QByteArray& body) {
  QDir(t.Path("C")).mkpath(QFileInfo(t.Path("C/" + rel)).path());
  QFile f(t.Path("C/" + rel));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n" + body);
  f.close();
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// How many times the caller's events were served while `f` ran: a call that never
// waits serves none.
int EventsServedDuring(const std::function<void()>& f) {
  int n = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++n; });
  timer.start();
  f();
  return n;
}

TEST(RunAndWait, TimersKeepFiringAndASecondWaitIsRefused) {
  telaio::testing::TempDrives t;
  // The child runs until the caller's third tick lets it go, and marks its end; let go
  // never (a minute without the tick), it ends with 1.
  WriteScript(t, "brisola/supporto/child",
              "n=0\n"
              "while [ ! -e \"$TELAIO_DRIVE_C/go\" ]; do [ $n -ge 6000 ] && exit 1; n=$((n+1)); sleep 0.01; done\n"
              "touch \"$TELAIO_DRIVE_C/ended\"\n");
  WriteScript(t, "brisola/supporto/marker", "touch \"$TELAIO_DRIVE_C/marker\"\n");
  int ticks = 0;
  int refused = 0;
  int eventsDuringRefusal = -1;
  bool sawWaiting = false;
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (ticks == 3) {
      sawWaiting = plat::AttesaInCorso();
      // A refused wait returns at once, not after the child: it runs no event meanwhile.
      eventsDuringRefusal =
          EventsServedDuring([&] { refused = plat::EseguiEAttendi("C:\\brisola\\supporto\\marker.exe", 1); });
      QFile go(t.Path("C/go"));
      EXPECT_TRUE(go.open(QIODevice::WriteOnly));
    }
  });
  timer.start();
  EXPECT_EQ(plat::EseguiEAttendi("C:\\brisola\\supporto\\child.exe", 1), 0);
  timer.stop();
  EXPECT_TRUE(QFileInfo::exists(t.Path("C/ended"))) << "returns only after the child has ended";
  EXPECT_GE(ticks, 3) << "the caller's timers ran during the wait";
  EXPECT_TRUE(sawWaiting);
  EXPECT_EQ(refused, plat::kNonAvviato);
  EXPECT_EQ(eventsDuringRefusal, 0);
  EXPECT_FALSE(QFileInfo::exists(t.Path("C/marker"))) << "the refused program never started";
  EXPECT_FALSE(plat::AttesaInCorso());
}

TEST(RunAndWait, ChildWhoseEndCannotBeReadIsNotReportedAsEnded) {
  telaio::testing::TempDrives t;
  // With SIGCHLD ignored the system reaps the child itself, so its exit code can never be
  // read: the wait still lasts until the child has gone, and says that its code is lost.
  WriteScript(t, "brisola/supporto/child", "sleep 0.5\ntouch \"$TELAIO_DRIVE_C/ended\"\n");
  auto* old = std::signal(SIGCHLD, SIG_IGN);
  const int result = plat::EseguiEAttendi("C:\\brisola\\supporto\\child.exe", 1);
  std::signal(SIGCHLD, old);
  EXPECT_EQ(result, plat::kEsitoIgnoto);
  EXPECT_TRUE(QFileInfo::exists(t.Path("C/ended"))) << "returns only after the child has ended";
}

TEST(RunAndWait, ProgramThatCannotBeStartedAnswersAtOnce) {
  telaio::testing::TempDrives t;
  const char* commands[] = {"C:\\brisola\\supporto\\manca.exe C:\\x.KN3", "", "   ",
                            "Q:\\prog.exe", "/nonexistent/program arg"};
  for (const char* c : commands) {
    int result = 0;
    // Never a wait for a child that is not there: no event runs meanwhile.
    EXPECT_EQ(EventsServedDuring([&] { result = plat::EseguiEAttendi(c, 1); }), 0) << c;
    EXPECT_EQ(result, plat::kNonAvviato) << c;
  }
  EXPECT_FALSE(plat::AttesaInCorso());
}

TEST(RunAndWait, VirtualProgramGetsTheRestAsOneArgument) {
  telaio::testing::TempDrives t;
  WriteScript(t, "brisola/supporto/simulatore",
              "printf '%s|%s\\n' \"$#\" \"$1\" > \"$TELAIO_DRIVE_C/args.txt\"\n");
  EXPECT_EQ(plat::EseguiEAttendi("C:\\Brisola\\Supporto\\simulatore.exe C:\\arch 1\\P 1.KN3", 1), 0);
  QFile f(t.Path("C/args.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the program ran before the wait ended";
  EXPECT_EQ(f.readAll(), QByteArray("1|C:\\arch 1\\P 1.KN3\n"));
}

// The caller tells a failed program from a good one by the code handed back.
TEST(RunAndWait, HandsBackTheExitCode) {
  telaio::testing::TempDrives t;
  WriteScript(t, "brisola/supporto/Formatta", "exit \"$1\"\n");
  const struct {
    const char* command;
    int code;
  } cases[] = {
      {"C:\\brisola\\supporto\\Formatta.exe 0", 0},
      {"C:\\brisola\\supporto\\Formatta.exe 3", 3},
      {"command.com /C C:\\brisola\\supporto\\Formatta.exe 3", 3},
      {"command.com /C kill -TERM $$", 128 + SIGTERM},  // ended by a signal
      {"command.com /C kill -KILL $$", 128 + SIGKILL},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(plat::EseguiEAttendi(k.command, 1), k.code) << k.command;
    EXPECT_FALSE(plat::AttesaInCorso());
  }
}

}  // namespace
