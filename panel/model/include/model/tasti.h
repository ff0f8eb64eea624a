#pragma once
// Key filters of the panel header's fields.
// Character codes: digits 48..57, "," 44, "." 46, "-" 45, Enter 13, Backspace 8.
#include <cstdint>
#include <string_view>

namespace model {

// 1 when the key is to be refused in a decimal field (anything but a digit, ",", ".",
// Enter or Backspace), else 0.
int TastoNonDecimale(std::int16_t tasto);

// 1 when the key is to be refused in a whole-number field (anything but a digit, Enter
// or Backspace), else 0.
int TastoNonIntero(std::int16_t tasto);

// Separator and sign check of a decimal field, on the field's whole current text:
//   "," or "." is accepted only when the text is not empty and holds neither "," nor ".";
//   "-" only when the text is empty; any other key is left to the other filters.
// A refused key answers 1 and is set to 0; the caller then beeps.  Otherwise 0, key unchanged.
int ControllaSeparatore(std::string_view testo, std::int16_t& tasto);

}  // namespace model
