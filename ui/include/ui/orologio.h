#pragma once
// Where the window timers take their time from.  A timer control (ui::TimerControllo) asks
// the clock in use for an alarm when it is made and keeps it for its life: in the programs
// that is Qt's own timers; a test puts in a clock of its own that it advances by hand, so
// that "500 ms later" happens when the test says so, on any machine.
#include <functional>
#include <memory>

namespace ui {

// One periodic alarm: once started it calls its handler every `ms` milliseconds until it is
// stopped; starting it again restarts the count.
class Sveglia {
 public:
  virtual ~Sveglia() = default;
  virtual void Avvia(int ms) = 0;
  virtual void Ferma() = 0;
  // Milliseconds to the next call (0 when it is due); -1 while it is stopped.
  virtual int Restante() const = 0;
};

class Orologio {
 public:
  virtual ~Orologio() = default;
  // A new alarm, stopped, calling `scatto` when it goes off.
  virtual std::unique_ptr<Sveglia> NuovaSveglia(std::function<void()> scatto) = 0;
};

// The clock that timers made from now on take: the one given to UsaOrologio, or Qt's.
Orologio& OrologioInUso();
// Makes `orologio` the clock of the timers made from now on; nullptr gives back Qt's.
void UsaOrologio(Orologio* orologio);

}  // namespace ui
