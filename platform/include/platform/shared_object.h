#pragma once
// Loading a shared object at run time and finding its functions by name.
#include <string>
#include <string_view>

namespace plat {

// Loads the shared object at a path (virtual or host) with every symbol bound at once and
// kept to itself; it stays loaded until the program ends.  nullptr when it can't be loaded;
// `reason` (when given) then receives the loader's reason, empty when it gives none.
void* LoadSharedObject(std::string_view path, std::string* reason = nullptr);

// The address of a symbol that a loaded shared object exports; nullptr when it lacks it.
void* SharedObjectSymbol(void* handle, const char* name);

}  // namespace plat
