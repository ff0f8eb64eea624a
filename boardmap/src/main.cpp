// mappa: the I/O map of a control program.  Command line: the path of its assembler
// source (".ASM"), a virtual "C:\..." path or a host path.
#include <QApplication>
#include <QTimer>
#include <string>

#include "finestra_mappa.h"
#include "platform/process.h"
#include "ui/avvio.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::PreparaProgramma(app);
  const std::string linea = ui::LineaComando(argc, argv);
  boardmap::FinestraMappa w;
  if (!w.Form_Load(linea)) return 1;
  w.show();
  // A scripted run: TELAIO_ISTANTANEA names a PNG file that gets the window's image once it
  // is shown, and the program then ends.
  const QString istantanea = QString::fromLocal8Bit(plat::EnvironmentVariable("TELAIO_ISTANTANEA"));
  if (!istantanea.isEmpty()) {
    QTimer::singleShot(0, &w, [&w, istantanea] {
      const bool salvata = w.grab().save(istantanea, "PNG");
      QApplication::exit(salvata ? 0 : 2);
    });
  }
  return app.exec();
}
