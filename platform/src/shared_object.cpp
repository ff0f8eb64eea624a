/*
 * Maps a path to the host's through ToHost, loads that shared library with every symbol bound at
 * load time, and looks up symbols in it.
 */
#include "platform/shared_object.h"

#include <dlfcn.h>

#include "platform/paths.h"

namespace plat {

void* LoadSharedObject(std::string_view path, std::string* reason) {
  if (reason != nullptr) reason->clear();
  const auto host = ToHost(path);
  if (!host) return nullptr;
  // Clears any earlier error, so the message read after a failed dlopen belongs to this call.
  dlerror();
  void* handle = dlopen(host->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr && reason != nullptr) {
    if (const char* motivo = dlerror()) *reason = motivo;
  }
  return handle;
}

void* SharedObjectSymbol(void* handle, const char* name) {
  return handle != nullptr ? dlsym(handle, name) : nullptr;
}

}  // namespace plat
