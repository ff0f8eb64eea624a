// mappa: the I/O map of a control program.  Command line: the path of its assembler
// source (".ASM"), a virtual "C:\..." path or a host path.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <string>

#include "form1.h"
#include "platform/qt/dialogs.h"
#include "ui/traduzioni.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::CaricaTraduzioniQt(app);
  // A scripted run: TELAIO_MESSAGGI names a file that gets the messages, one a line,
  // instead of showing them; TELAIO_ISTANTANEA a PNG file that gets the window's image
  // once it is shown, and the program then ends.
  const QString messaggi = qEnvironmentVariable("TELAIO_MESSAGGI");
  if (!messaggi.isEmpty()) {
    plat::Hooks().critico = [messaggi](const QString&, const QString& testo) {
      QFile f(messaggi);
      if (f.open(QIODevice::Append)) f.write(testo.toUtf8() + "\n");
    };
  }
  // The whole command text is the path (a path with blanks arrives as several arguments).
  std::string linea;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linea += ' ';
    linea += argv[i];
  }
  mappaapp::Form1 w;
  if (!w.Form_Load(linea)) return 1;
  w.show();
  const QString istantanea = qEnvironmentVariable("TELAIO_ISTANTANEA");
  if (!istantanea.isEmpty()) {
    QTimer::singleShot(0, &w, [&w, istantanea] {
      const bool salvata = w.grab().save(istantanea, "PNG");
      QApplication::exit(salvata ? 0 : 2);
    });
  }
  return app.exec();
}
