#include "ui/timer.h"

namespace ui {

TimerControllo::TimerControllo(QObject* parent, const QString& name, int interval)
    : QObject(parent), interval_(interval) {
  setObjectName(name);
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (enabled_ && onTimer) onTimer();
  });
}

void TimerControllo::SetInterval(int ms) {
  if (ms < 0) ms = 0;
  if (ms == interval_) return;
  interval_ = ms;
  // A change of interval on a running timer restarts its count.
  if (enabled_) Aggiorna();
}

void TimerControllo::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Aggiorna();
}

void TimerControllo::Aggiorna() {
  timer_.stop();
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace ui
