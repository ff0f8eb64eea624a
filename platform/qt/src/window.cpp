#include "platform/qt/window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/draw/surface.h"
#include "platform/process.h"

namespace plat {

void CentraForm(QWidget* finestra) {
  if (!finestra) return;
  QScreen* screen = finestra->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QRect frame = finestra->frameGeometry();
  const float tw = static_cast<float>(kTwipsPerPixel);
  const float left = (area.width() * tw - frame.width() * tw) / 2.0f;
  const float top = (area.height() * tw - frame.height() * tw) / 2.0f - 200.0f;
  finestra->move(area.x() + static_cast<int>(std::lround(left / tw)),
                 area.y() + static_cast<int>(std::lround(top / tw)));
}

namespace {

bool gWaiting = false;

// 200 ms during which the caller's events and timers run.
void PauseServingEvents() {
  constexpr int kPauseMs = 200;
  if (!QCoreApplication::instance()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(kPauseMs, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

bool AttesaInCorso() { return gWaiting; }

int EseguiEAttendi(std::string_view comando, [[maybe_unused]] int stile) {
  if (gWaiting) return kNonAvviato;
  const long pid = StartProcess(SplitCommand(comando));
  if (pid <= 0) return kNonAvviato;
  gWaiting = true;
  int code;
  do {
    PauseServingEvents();
    code = ProcessExitCode(pid);
  } while (code == kStillActive);
  gWaiting = false;
  // -1 comes only once the child is gone (a running child of ours always answers
  // kStillActive): it has ended, but what it answered is lost.
  return code == -1 ? kEsitoIgnoto : code;
}

}  // namespace plat
