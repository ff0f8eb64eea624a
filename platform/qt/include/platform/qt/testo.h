#pragma once
// What every window needs between the suite's 8-bit texts and Qt: the one conversion from
// Windows-1252 bytes to a QString and back, and the hourglass shown during a long step.
#include <QString>
#include <string>
#include <string_view>

namespace plat {

// Windows-1252 bytes as a QString for display (every byte one character).
QString QTesto(std::string_view cp1252);
// A QString as Windows-1252 bytes (a character outside the code page becomes '?').
std::string Cp1252(const QString& testo);

// The hourglass over every window of the program while it lives; nested ones stack.
class Clessidra {
 public:
  Clessidra();
  ~Clessidra();
  Clessidra(const Clessidra&) = delete;
  Clessidra& operator=(const Clessidra&) = delete;
};

}  // namespace plat
