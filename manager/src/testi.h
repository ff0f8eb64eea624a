#pragma once
// 8-bit texts (Windows-1252) of the core shown in widgets, and back.
#include <QString>
#include <string>

#include "platform/text.h"

namespace manager {

inline QString Q(const std::string& cp1252) { return QString::fromStdString(plat::Cp1252ToUtf8(cp1252)); }
inline std::string S(const QString& q) { return plat::Utf8ToCp1252(q.toStdString()); }

}  // namespace manager
