#pragma once
// INI files with the semantics of the Windows private-profile calls they stand in for:
// case-insensitive section and key names (blanks around them don't count), lines ended
// by CR LF, LF or CR, a line without "=" is no key, the first of a duplicate wins, a
// default text when the file, section or key is missing, values cut to the caller's buffer
// (size - 1 bytes), and a write that creates file and section as needed and keeps every
// other line byte for byte.  The file path is virtual.
#include <string>
#include <string_view>

namespace plat {

inline constexpr std::size_t kProfileBuffer = 80;

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultText, std::string_view file,
                             std::size_t bufferSize = kProfileBuffer);

bool WriteProfileString(std::string_view section, std::string_view key,
                        std::string_view value, std::string_view file);

}  // namespace plat
