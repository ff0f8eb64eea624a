#pragma once
// Running a program to its end from a test, without a fixed wait deciding anything.
#include <chrono>
#include <thread>

#include "platform/process.h"

namespace telaio::testing {

// Runs a program to its end: its exit code, or -1 when it did not start or did not end
// within a generous limit.
inline int Esegui(const plat::CommandLine& comando) {
  const long pid = plat::StartProcess(comando);
  if (pid < 0) return -1;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  for (;;) {
    const int codice = plat::ProcessExitCode(pid);
    if (codice != plat::kStillActive) return codice;
    if (std::chrono::steady_clock::now() > limite) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace telaio::testing
