#pragma once
// One QApplication for the whole test program, made on first use, and a temporary
// folder per test with the virtual drives pointing into it.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "telaio/testing/attesa.h"

namespace telaio::testing {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "telaio_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    // A wait serves the windows' events and timers between its checks.
    telaio::testing::TraDueControlli() = [] {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    return a;
  }();
  return *app;
}

// A temporary folder with drives C: and A: under it (and PDF output, when asked).
struct TempDrives {
  QTemporaryDir dir;
  TempDrives() {
    App();
    QDir(dir.path()).mkpath("C");
    QDir(dir.path()).mkpath("A");
    setenv("TELAIO_DRIVE_C", (dir.path() + "/C").toLocal8Bit().constData(), 1);
    setenv("TELAIO_DRIVE_A", (dir.path() + "/A").toLocal8Bit().constData(), 1);
  }
  QString Path(const QString& rel) const { return dir.path() + "/" + rel; }
};

// The folder for files a person looks at after the run: <build>/artifacts.
inline QString ArtifactsDir() {
  const char* bin = std::getenv("TELAIO_BINARY_DIR");
  const QString dir = QString::fromLocal8Bit(bin ? bin : ".") + "/artifacts";
  QDir().mkpath(dir);
  return dir;
}

// Where `controllo` shows in `immagine`, a picture grabbed from `finestra`: its rectangle
// when the user sees it there (shown, wholly inside the picture, and not covered at its
// centre by another control), an empty rectangle otherwise.
inline QRect InVista(const QWidget& finestra, const QWidget& controllo, const QImage& immagine) {
  if (!controllo.isVisibleTo(&finestra)) return {};
  const QRect r(controllo.mapTo(&finestra, QPoint(0, 0)), controllo.size());
  if (!immagine.rect().contains(r)) return {};
  const QWidget* sopra = finestra.childAt(r.center());
  if (sopra != &controllo && !controllo.isAncestorOf(sopra)) return {};
  return r;
}

// The widgets of `w` and of its own windows that a test or a screen reader can't tell
// apart: each without a name, or with the name of another one of the same window, as
// "class 'name' in 'parent'".  Qt's own parts (scroll bars, the main window's menu bar and
// its overflow menu, names beginning with "qt_") are left out.
inline std::string SenzaNomeProprio(const QWidget& w) {
  std::string difetti;
  std::map<const QWidget*, QStringList> visti;  // the names met in each window
  for (const QWidget* c : w.findChildren<QWidget*>()) {
    const QString nome = c->objectName();
    const auto* menu = qobject_cast<const QMenu*>(c);
    const bool traboccoMenu = menu && menu->title().isEmpty() && qobject_cast<const QMenuBar*>(c->parentWidget());
    if (nome.startsWith("qt_") || qobject_cast<const QScrollBar*>(c) || qobject_cast<const QMenuBar*>(c) ||
        traboccoMenu) {
      continue;
    }
    QStringList& finestra = visti[c->parentWidget()->window()];
    if (nome.isEmpty() || finestra.contains(nome)) {
      difetti += QString("%1 '%2' in '%3'\n")
                     .arg(c->metaObject()->className(), nome, c->parentWidget()->objectName())
                     .toStdString();
    }
    finestra << nome;
  }
  return difetti;
}

}  // namespace telaio::testing
