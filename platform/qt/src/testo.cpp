#include "platform/qt/testo.h"

#include <QApplication>

#include "platform/text.h"

namespace plat {

QString QTesto(std::string_view cp1252) {
  QString s;
  s.reserve(static_cast<qsizetype>(cp1252.size()));
  for (const char c : cp1252) s.append(QChar(static_cast<char32_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
  return s;
}

std::string Cp1252(const QString& testo) { return Utf8ToCp1252(testo.toStdString()); }

Clessidra::Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Clessidra::~Clessidra() { QApplication::restoreOverrideCursor(); }

}  // namespace plat
