/*
 * A named timer whose ticks come from an alarm made by the clock in use at construction. onTimer
 * runs on each tick while the timer is enabled.
 */
#include "ui/timer.h"

#include "ui/orologio.h"

namespace ui {

TimerControllo::TimerControllo(QObject* parent, const QString& name, int interval)
    : QObject(parent), interval_(interval) {
  setObjectName(name);
  sveglia_ = OrologioInUso().NuovaSveglia([this] {
    if (enabled_ && onTimer) onTimer();
  });
}

TimerControllo::~TimerControllo() = default;

int TimerControllo::Restante() const { return sveglia_->Restante(); }

void TimerControllo::SetInterval(int ms) {
  // Negative intervals become 0, which Aggiorna never arms.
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
  // Stopping before starting makes each call begin a full new count.
  sveglia_->Ferma();
  if (enabled_ && interval_ > 0) sveglia_->Avvia(interval_);
}

}  // namespace ui
