#pragma once
// One QApplication for the whole test program, made on first use, and a temporary
// folder per test with the virtual drives pointing into it.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

namespace testqt {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "telaio_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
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

}  // namespace testqt
