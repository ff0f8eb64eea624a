#pragma once
// Colours as packed RGB integers, red in the low byte (0x00BBGGRR).
#include <cstdint>

namespace plat {

constexpr std::int32_t Rgb(int r, int g, int b) {
  return static_cast<std::int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Rosso(std::int32_t c) { return c & 0xFF; }
constexpr int Verde(std::int32_t c) { return (c >> 8) & 0xFF; }
constexpr int Blu(std::int32_t c) { return (c >> 16) & 0xFF; }

inline constexpr std::int32_t kNero = 0;
inline constexpr std::int32_t kBianco = Rgb(255, 255, 255);

}  // namespace plat
