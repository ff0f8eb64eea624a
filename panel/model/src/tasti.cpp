/*
 * Key filters for numeric fields: each function returns 0 to let a key code through and 1 to
 * refuse it. ControllaSeparatore also sets a refused key to 0 in place.
 */
#include "model/tasti.h"

namespace model {
namespace {
constexpr bool IsDigit(std::int16_t k) { return k >= 48 && k <= 57; }
constexpr std::int16_t kEnter = 13, kBackspace = 8, kComma = 44, kDot = 46, kMinus = 45;
}  // namespace

int TastoNonDecimale(std::int16_t tasto) {
  const bool ok = IsDigit(tasto) || tasto == kComma || tasto == kDot || tasto == kEnter ||
                  tasto == kBackspace;
  return ok ? 0 : 1;
}

int TastoNonIntero(std::int16_t tasto) {
  const bool ok = IsDigit(tasto) || tasto == kEnter || tasto == kBackspace;
  return ok ? 0 : 1;
}

int ControllaSeparatore(std::string_view testo, std::int16_t& tasto) {
  bool refuse = false;
  if (tasto == kComma || tasto == kDot) {
    // So "3.5" refuses another comma or dot, and empty text refuses both.
    refuse = testo.empty() || testo.find_first_of(",.") != std::string_view::npos;
  } else if (tasto == kMinus) {
    refuse = !testo.empty();
  }
  if (!refuse) return 0;
  tasto = 0;
  return 1;
}

}  // namespace model
