#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <csignal>

#include "platform/qt/window.h"
#include "telaio/testing/qt_app.h"

namespace {

// A program in the virtual support folder: a shell script that records its arguments.
void WriteScript(const testqt::TempDrives& t, const QString& rel, const QByteArray& body) {
  QDir(t.Path("C")).mkpath(QFileInfo(t.Path("C/" + rel)).path());
  QFile f(t.Path("C/" + rel));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n" + body);
  f.close();
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

TEST(RunAndWait, TimersKeepFiringAndASecondWaitIsRefused) {
  testqt::TempDrives t;
  int ticks = 0;
  int refused = 0;
  bool sawWaiting = false;
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (ticks == 3) {
      sawWaiting = plat::AttesaInCorso();
      QElapsedTimer quick;
      quick.start();
      refused = plat::EseguiEAttendi("/bin/true", 1);
      EXPECT_LT(quick.elapsed(), 900) << "a refused wait returns at once, not after the child";
    }
  });
  timer.start();
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(plat::EseguiEAttendi("/bin/sleep 1", 1), 0);
  const qint64 waited = clock.elapsed();
  timer.stop();
  EXPECT_GE(waited, 1000) << "returns only after the child has ended";
  EXPECT_LT(waited, 60000) << "the wait ends once the child has ended";
  EXPECT_GE(ticks, 3) << "the caller's timers ran during the wait";
  EXPECT_TRUE(sawWaiting);
  EXPECT_EQ(refused, plat::kNonAvviato);
  EXPECT_FALSE(plat::AttesaInCorso());
}

TEST(RunAndWait, ChildWhoseEndCannotBeReadIsNotReportedAsEnded) {
  testqt::TempDrives t;
  // With SIGCHLD ignored the system reaps the child itself, so its exit code can never be
  // read: the wait still lasts until the child has gone, and says that its code is lost.
  auto* old = std::signal(SIGCHLD, SIG_IGN);
  QElapsedTimer clock;
  clock.start();
  const int result = plat::EseguiEAttendi("/bin/sleep 1", 1);
  const qint64 waited = clock.elapsed();
  std::signal(SIGCHLD, old);
  EXPECT_EQ(result, plat::kEsitoIgnoto);
  EXPECT_GE(waited, 1000);
}

TEST(RunAndWait, ProgramThatCannotBeStartedAnswersAtOnce) {
  testqt::TempDrives t;
  const char* commands[] = {"C:\\brisola\\supporto\\manca.exe C:\\x.KN3", "", "   ",
                            "Q:\\prog.exe", "/nonexistent/program arg"};
  for (const char* c : commands) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(plat::EseguiEAttendi(c, 1), plat::kNonAvviato) << c;
    EXPECT_LT(clock.elapsed(), 5000) << c;  // never a wait for a child that is not there
  }
  EXPECT_FALSE(plat::AttesaInCorso());
}

TEST(RunAndWait, VirtualProgramGetsTheRestAsOneArgument) {
  testqt::TempDrives t;
  WriteScript(t, "brisola/supporto/simulatore",
              "printf '%s|%s\\n' \"$#\" \"$1\" > \"$TELAIO_DRIVE_C/args.txt\"\n");
  EXPECT_EQ(plat::EseguiEAttendi("C:\\Brisola\\Supporto\\simulatore.exe C:\\arch 1\\P 1.KN3", 1), 0);
  QFile f(t.Path("C/args.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the program ran before the wait ended";
  EXPECT_EQ(f.readAll(), QByteArray("1|C:\\arch 1\\P 1.KN3\n"));
}

// The caller tells a failed program from a good one by the code handed back.
TEST(RunAndWait, HandsBackTheExitCode) {
  testqt::TempDrives t;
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
