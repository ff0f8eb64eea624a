#pragma once
// A timer control with the original toolkit's behaviour: it fires every Interval
// milliseconds while Enabled; an interval of 0 never fires; setting Enabled true on a
// running timer changes nothing, while stopping and starting it again restarts the count.
// Its time comes from the clock in use when it is made (ui/orologio.h).
#include <QObject>
#include <functional>
#include <memory>

namespace ui {

class Sveglia;

class TimerControllo : public QObject {
  Q_OBJECT
 public:
  explicit TimerControllo(QObject* parent, const QString& name, int interval = 500);
  ~TimerControllo() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);  // takes effect at the next start, as in the original toolkit
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  void Stop() { SetEnabled(false); }
  void Start() { SetEnabled(true); }
  // Milliseconds to the next tick (0 when it is due); -1 while the timer does not run.
  int Restante() const;

  // The handler of the Timer event.
  std::function<void()> onTimer;

 private:
  void Aggiorna();
  std::unique_ptr<Sveglia> sveglia_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace ui
