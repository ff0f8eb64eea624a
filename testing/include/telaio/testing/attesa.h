#pragma once
// Waiting in a test for what happens outside it (a program it started, a file that program
// writes, a window's own events): on the condition itself, checked often, with a limit that
// even the busiest machine keeps.  A fixed pause never decides a result.  Between two checks
// the wait pauses briefly; in a window test's program it also serves the program's events
// then (telaio::testing::App sets that up), so the windows go on working meanwhile.
#include <chrono>
#include <functional>
#include <thread>

namespace telaio::testing {

inline constexpr std::chrono::milliseconds kAttesaMassima = std::chrono::minutes(2);

// What a wait does between two checks.
inline std::function<void()>& TraDueControlli() {
  static std::function<void()> pausa = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
  return pausa;
}

// True as soon as `condizione` holds; false when it still does not after `limite`.
inline bool Attendi(const std::function<bool()>& condizione,
                    std::chrono::milliseconds limite = kAttesaMassima) {
  const auto fine = std::chrono::steady_clock::now() + limite;
  while (!condizione()) {
    if (std::chrono::steady_clock::now() > fine) return condizione();
    TraDueControlli()();
  }
  return true;
}

}  // namespace telaio::testing
