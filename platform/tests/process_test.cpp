#include "platform/process.h"

#include "drives.h"
#include "telaio/testing/processi.h"

namespace {

using telaio::testing::Attendi;
using telaio::testing::AttendiFine;

class PlatProcess : public Drives {
 protected:
  void SetUp() override {
    Drives::SetUp();
    // Writes its arguments, one a line, beside itself and ends with code 7.
    Put(c / "brisola/Esegui", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.out\"\nexit 7\n", true);
    Put(c / "brisola/Testo.exe", "not a program");
    Put(c / "brisola/Rotto", "#!/manca/interprete\n", true);
  }
};

TEST(PlatProcessText, SplitCommandAtTheFirstBlank) {
  struct Case {
    const char* text;
    std::string program;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"C:\\brisola\\supporto\\Trameo.exe C:\\t\\A\\P1/200/0/0/3", "C:\\brisola\\supporto\\Trameo.exe",
       {"C:\\t\\A\\P1/200/0/0/3"}},
      {"prog", "prog", {}},
      {"prog ", "prog", {}},
      {"  prog  a  b ", "prog", {"a  b "}},
      {"command.com /C C:\\x\\fmt.exe a:", "command.com", {"/C C:\\x\\fmt.exe a:"}},
      {"", "", {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    const auto cmd = plat::SplitCommand(k.text);
    EXPECT_EQ(cmd.program, k.program);
    EXPECT_EQ(cmd.args, k.args);
  }
}

TEST_F(PlatProcess, RunsUntilDoneAndKeepsTheExitCode) {
  // Runs until the test lets it end.
  const fs::path via = root / "via";
  Put(root / "aspetta", "while [ ! -e '" + via.string() + "' ]; do sleep 0.01; done\n");
  const long pid = plat::StartProcess(plat::SplitCommand("Z:\\bin\\sh " + (root / "aspetta").string()));
  ASSERT_GT(pid, 0);
  EXPECT_EQ(plat::ProcessExitCode(pid), plat::kStillActive);
  Put(via, "");
  EXPECT_EQ(AttendiFine(pid), 0);
  EXPECT_EQ(plat::ProcessExitCode(pid), 0);

  // Found without ".exe"; the rest of the command line is one argument, as it stands.
  const long p2 = plat::StartProcess(plat::SplitCommand("C:\\BRISOLA\\esegui.exe a:\\P 1/200"));
  ASSERT_GT(p2, 0);
  EXPECT_EQ(AttendiFine(p2), 7);
  EXPECT_EQ(plat::ProcessExitCode(p2), 7);
  EXPECT_EQ(plat::ProcessExitCode(p2), 7);
  EXPECT_EQ(Get(c / "brisola/Esegui.out"), "a:\\P 1/200\n");

  // A bare name is looked up along PATH.
  EXPECT_EQ(AttendiFine(plat::StartProcess(plat::SplitCommand("false"))), 1);
}

TEST_F(PlatProcess, WhatCannotStartGivesMinusOneAtOnce) {
  const char* bad[] = {
      "C:\\brisola\\Manca.exe x",  // missing
      "C:\\brisola\\Testo.exe",    // not executable
      "C:\\brisola\\Rotto",        // its exec fails
      "C:\\brisola",               // a folder
      "D:\\Esegui.exe",            // no such drive
      "",
      "command.com",               // the interpreter without a line
      "command.com /C",
      "command.com /K exit 0",
      "command.com /C C:\\brisola\\Manca.exe a:",
  };
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    EXPECT_EQ(plat::StartProcess(plat::SplitCommand(b)), -1);
    EXPECT_FALSE(plat::StartDetached(plat::SplitCommand(b)));
  }
  EXPECT_EQ(plat::ProcessExitCode(-1), -1);
  EXPECT_EQ(plat::ProcessExitCode(0), -1);
  EXPECT_EQ(plat::ProcessExitCode(1), -1);  // not a child of ours
}

TEST_F(PlatProcess, CommandInterpreterRunsItsLineThroughTheShell) {
  EXPECT_EQ(AttendiFine(plat::StartProcess(plat::SplitCommand("command.com /C exit 3"))), 3);
  EXPECT_EQ(AttendiFine(plat::StartProcess(plat::SplitCommand("COMMAND.COM /c exit 4"))), 4);
  EXPECT_EQ(AttendiFine(plat::StartProcess(plat::SplitCommand("command.com /C kill -9 $$"))), 128 + 9);
  // The program of the line is a virtual path; the rest is the shell's.
  const auto cmd = plat::SplitCommand("command.com /C C:\\brisola\\ESEGUI.exe a: b");
  EXPECT_EQ(AttendiFine(plat::StartProcess(cmd)), 7);
  EXPECT_EQ(Get(c / "brisola/Esegui.out"), "a:\nb\n");
  const std::string out = (root / "out.txt").string();
  EXPECT_EQ(AttendiFine(plat::StartProcess(plat::SplitCommand("command.com /C echo ciao > " + out))), 0);
  EXPECT_EQ(Get(out), "ciao\n");
}

TEST_F(PlatProcess, DetachedStartRunsOnItsOwn) {
  ASSERT_TRUE(plat::StartDetached(plat::SplitCommand("C:\\brisola\\Esegui.exe C:\\Ordimo.exe")));
  Attendi([&] { return !Get(c / "brisola/Esegui.out").empty(); });
  EXPECT_EQ(Get(c / "brisola/Esegui.out"), "C:\\Ordimo.exe\n");
}

// Every way of starting a program hands it the drives: the parent's folders when it has
// the variables, the default folders when it has none (its own environment unchanged).
TEST_F(PlatProcess, ChildrenSeeTheParentsDrives) {
  // Writes the two drive variables (or "-" for one that is not set) into the file $1.
  const fs::path show = root / "mostra";
  Put(show, "#!/bin/sh\nprintf '%s|%s' \"${TELAIO_DRIVE_C--}\" \"${TELAIO_DRIVE_A--}\" > \"$1\"\n", true);
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);

  enum class Start { Process, Interpreter, Detached };
  int n = 0;
  // The file the child wrote (waiting for it to be complete), or "" after the time limit.
  auto run = [&](Start how) {
    const fs::path out = root / ("env" + std::to_string(++n) + ".txt");
    const std::string line = show.string() + " " + out.string();
    if (how == Start::Process) {
      EXPECT_EQ(AttendiFine(plat::StartProcess(plat::SplitCommand(line))), 0);
    } else if (how == Start::Interpreter) {
      EXPECT_EQ(AttendiFine(plat::StartProcess(plat::SplitCommand("command.com /C " + line))), 0);
    } else {
      EXPECT_TRUE(plat::StartDetached(plat::SplitCommand(line)));
      Attendi([&] { return Get(out).find('|') != std::string::npos && Get(out).back() != '|'; });
    }
    return Get(out);
  };
  for (Start how : {Start::Process, Start::Interpreter, Start::Detached}) {
    SCOPED_TRACE(static_cast<int>(how));
    setenv("TELAIO_DRIVE_C", c.c_str(), 1);
    setenv("TELAIO_DRIVE_A", a.c_str(), 1);
    EXPECT_EQ(run(how), c.string() + "|" + a.string());
    unsetenv("TELAIO_DRIVE_C");
    setenv("TELAIO_DRIVE_A", "", 1);  // empty counts as not set
    EXPECT_EQ(run(how), (root / "xdg/telaio/C").string() + "|" + (root / "xdg/telaio/A").string());
    EXPECT_EQ(std::getenv("TELAIO_DRIVE_C"), nullptr) << "the parent's environment is left alone";
    EXPECT_STREQ(std::getenv("TELAIO_DRIVE_A"), "");
  }
  if (oldXdg)
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
