#include "ui/traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool CaricaTraduzioniQt(QCoreApplication& app) {
  // The translators live as children of the application; finding them there makes a
  // second call a no-op.
  if (app.findChild<QTranslator*>(QStringLiteral("traduzioniQt_qtbase")) != nullptr) return true;
  const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QLocale italiano(QLocale::Italian, QLocale::Italy);
  bool base = false;
  for (const char* nome : {"qtbase", "qtmultimedia"}) {
    auto* t = new QTranslator(&app);
    if (!t->load(italiano, QString::fromLatin1(nome), QStringLiteral("_"), cartella) ||
        !QCoreApplication::installTranslator(t)) {
      delete t;
      continue;
    }
    t->setObjectName(QStringLiteral("traduzioniQt_") + QString::fromLatin1(nome));
    if (QLatin1String(nome) == QLatin1String("qtbase")) base = true;
  }
  return base;
}

}  // namespace ui
