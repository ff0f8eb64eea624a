/*
 * Chooses the clock that makes alarms. An injected clock, as the tests use, takes precedence;
 * otherwise alarms are periodic QTimers fired from the Qt event loop.
 */
#include "ui/orologio.h"

#include <QTimer>

namespace ui {

namespace {

// Qt's timers: a periodic QTimer per alarm, fired by the event loop.
class SvegliaQt : public Sveglia {
 public:
  explicit SvegliaQt(std::function<void()> scatto) {
    timer_.setSingleShot(false);
    QObject::connect(&timer_, &QTimer::timeout, [scatto = std::move(scatto)] { scatto(); });
  }
  void Avvia(int ms) override { timer_.start(ms); }
  void Ferma() override { timer_.stop(); }
  // -1 stands for a stopped alarm.
  int Restante() const override { return timer_.isActive() ? timer_.remainingTime() : -1; }

 private:
  QTimer timer_;
};

class OrologioQt : public Orologio {
 public:
  std::unique_ptr<Sveglia> NuovaSveglia(std::function<void()> scatto) override {
    return std::make_unique<SvegliaQt>(std::move(scatto));
  }
};

Orologio* gOrologio = nullptr;

}  // namespace

Orologio& OrologioInUso() {
  static OrologioQt qt;
  return gOrologio != nullptr ? *gOrologio : qt;
}

// Passing nullptr returns to Qt's clock; an alarm already made keeps the clock that made it.
void UsaOrologio(Orologio* orologio) { gOrologio = orologio; }

}  // namespace ui
