#pragma once
// The support folder of the machine tree, where the library, the programs' help texts and
// the suite's programs lie: one spelling for every program that names it.
#include <algorithm>
#include <array>
#include <string_view>

namespace trameo {

// The support folder (a path on the virtual drive C:), with its closing backslash.
inline constexpr std::string_view kCartellaSupporto = "C:\\brisola\\supporto\\";

namespace detail {
template <const std::string_view& Nome>
inline constexpr auto kNelSupporto = [] {
  std::array<char, kCartellaSupporto.size() + Nome.size()> percorso{};
  std::copy(kCartellaSupporto.begin(), kCartellaSupporto.end(), percorso.begin());
  std::copy(Nome.begin(), Nome.end(), percorso.begin() + kCartellaSupporto.size());
  return percorso;
}();
}  // namespace detail

// The path of a file in the support folder, as a constant: NelSupporto<kNome>, with kNome
// a std::string_view constant holding the file's name.
template <const std::string_view& Nome>
inline constexpr std::string_view NelSupporto{detail::kNelSupporto<Nome>.data(), detail::kNelSupporto<Nome>.size()};

}  // namespace trameo
