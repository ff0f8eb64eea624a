#pragma once
// A clock that a test drives.  The window timers made while it is in use (the help
// balloon's delay, the hold-to-repeat of rows and captions, a blinking label) go off only
// when the test moves the clock on, each at the very millisecond it is due: "499 ms on:
// nothing; 1 ms more: the balloon", the same on a busy machine as on an idle one.
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "ui/orologio.h"

namespace telaio::testing {

class OrologioGuidato : public ui::Orologio {
 public:
  // In use from now on, for every timer made after it; Qt's clock is back at its end.
  OrologioGuidato() { ui::UsaOrologio(this); }
  ~OrologioGuidato() override {
    for (Guidata* s : sveglie_) s->orologio_ = nullptr;  // a timer that outlives it never goes off
    ui::UsaOrologio(nullptr);
  }
  OrologioGuidato(const OrologioGuidato&) = delete;
  OrologioGuidato& operator=(const OrologioGuidato&) = delete;

  std::unique_ptr<ui::Sveglia> NuovaSveglia(std::function<void()> scatto) override {
    return std::make_unique<Guidata>(this, std::move(scatto));
  }

  // Milliseconds since the clock was made.
  std::int64_t Adesso() const { return adesso_; }

  // Moves the time on by `ms`: every alarm due meanwhile goes off at its moment, in the
  // order of those moments (alarms due together in the order they were started), and a
  // periodic one as often as its period fits.  A handler may start, stop or destroy
  // timers; those it starts go off within the same advance when they fall due in it.
  void Avanza(std::int64_t ms) {
    const std::int64_t fine = adesso_ + ms;
    for (;;) {
      Guidata* prossima = nullptr;
      for (Guidata* s : sveglie_) {
        if (s->attiva_ && s->scadenza_ <= fine &&
            (prossima == nullptr ||
             std::tie(s->scadenza_, s->ordine_) < std::tie(prossima->scadenza_, prossima->ordine_)))
          prossima = s;
      }
      if (prossima == nullptr) break;
      adesso_ = prossima->scadenza_;
      prossima->scadenza_ += prossima->periodo_;
      const std::function<void()> scatto = prossima->scatto_;  // the handler may destroy its alarm
      scatto();
    }
    adesso_ = fine;
  }

 private:
  class Guidata : public ui::Sveglia {
   public:
    Guidata(OrologioGuidato* orologio, std::function<void()> scatto)
        : orologio_(orologio), scatto_(std::move(scatto)) {
      orologio_->sveglie_.push_back(this);
    }
    ~Guidata() override {
      if (orologio_ == nullptr) return;
      auto& v = orologio_->sveglie_;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (*it == this) {
          v.erase(it);
          break;
        }
      }
    }
    void Avvia(int ms) override {
      if (orologio_ == nullptr) return;
      periodo_ = ms > 0 ? ms : 1;
      scadenza_ = orologio_->adesso_ + periodo_;
      ordine_ = ++orologio_->avvii_;
      attiva_ = true;
    }
    void Ferma() override { attiva_ = false; }
    int Restante() const override {
      if (!attiva_ || orologio_ == nullptr) return -1;
      return static_cast<int>(scadenza_ - orologio_->adesso_);
    }

   private:
    friend class OrologioGuidato;
    OrologioGuidato* orologio_;
    std::function<void()> scatto_;
    bool attiva_ = false;
    std::int64_t periodo_ = 0;
    std::int64_t scadenza_ = 0;
    std::uint64_t ordine_ = 0;
  };

  std::vector<Guidata*> sveglie_;
  std::int64_t adesso_ = 0;
  std::uint64_t avvii_ = 0;
};

}  // namespace telaio::testing
