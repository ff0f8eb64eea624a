#pragma once
// Helpers shared by the platform sources (not part of the public interface).
#include <optional>
#include <string>

namespace plat::detail {

// The entry of host folder `dir` that `name` stands for: the exact spelling when it
// exists, else the byte-wise smallest name equal to it without regard to case, one spelled
// as given up to the extension before any other.
std::optional<std::string> FindEntry(const std::string& dir, const std::string& name);

}  // namespace plat::detail
