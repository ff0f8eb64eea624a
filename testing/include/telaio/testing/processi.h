#pragma once
// Running a program to its end from a test, without a fixed wait deciding anything.
#include <chrono>

#include "platform/process.h"
#include "telaio/testing/attesa.h"

namespace telaio::testing {

// The exit code of the started program `pid` once it has ended; plat::kStillActive when it
// is still running after `limite`.
inline int AttendiFine(long pid, std::chrono::milliseconds limite = kAttesaMassima) {
  int codice = plat::kStillActive;
  Attendi([&] { return (codice = plat::ProcessExitCode(pid)) != plat::kStillActive; }, limite);
  return codice;
}

// Runs a program to its end: its exit code, or -1 when it did not start or did not end
// within the limit.
inline int Esegui(const plat::CommandLine& comando) {
  const long pid = plat::StartProcess(comando);
  if (pid < 0) return -1;
  const int codice = AttendiFine(pid);
  return codice == plat::kStillActive ? -1 : codice;
}

}  // namespace telaio::testing
