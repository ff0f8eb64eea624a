#pragma once
// A folder that refuses writes for real, for the tests of what a program says and keeps
// then: a small file system mounted on it (a disk that fills up) or the folder shown again
// read-only (a write-protected disk).  As the superuser a missing write permission stops
// nothing, so the refusal comes from a mount.
//
// The mount is made in a private mount namespace of the calling thread alone (entered the
// first time, kept for the rest of the program): the rest of the machine never sees it,
// and the programs the test starts from this thread see what it sees.  It is undone when
// the object goes.  Where the machine allows no such mount (no privilege, no namespaces),
// Montato() is false and the test skips.
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace telaio::testing {

class MontaggioPrivato {
 public:
  // A file system of `byte` bytes (rounded up to whole pages) mounted on `cartella`, which
  // shows empty while it is mounted.
  static MontaggioPrivato DiscoPiccolo(const std::filesystem::path& cartella, std::size_t byte) {
    MontaggioPrivato m(cartella);
    const std::string opzioni = "size=" + std::to_string(byte);
    m.montato_ = Privato() && ::mount("tmpfs", cartella.c_str(), "tmpfs", 0, opzioni.c_str()) == 0;
    return m;
  }
  // `cartella` with what it holds, from now on read-only: every write in it or below it
  // fails as on a write-protected disk.
  static MontaggioPrivato SolaLettura(const std::filesystem::path& cartella) {
    return DiNuovo(cartella, MS_RDONLY);
  }
  // `cartella`, below a folder made read-only, writable again (a folder of its own on a
  // drive that is not write-protected).
  static MontaggioPrivato Scrivibile(const std::filesystem::path& cartella) { return DiNuovo(cartella, 0); }

  MontaggioPrivato(MontaggioPrivato&& altro) noexcept
      : cartella_(altro.cartella_), bind_(altro.bind_), montato_(altro.montato_) {
    altro.montato_ = false;
  }
  MontaggioPrivato& operator=(MontaggioPrivato&&) = delete;
  MontaggioPrivato(const MontaggioPrivato&) = delete;
  ~MontaggioPrivato() { Smonta(); }

  bool Montato() const { return montato_; }
  // The whole mount write-protected (true) or writable again, as a floppy whose tab is
  // moved while a program works on it; false when the change was refused.
  bool ProteggiInScrittura(bool si) {
    return montato_ && ::mount(nullptr, cartella_.c_str(), nullptr,
                               MS_REMOUNT | bind_ | (si ? MS_RDONLY : 0), nullptr) == 0;
  }
  // Gives the folder back as it was before (also before the end of the test).
  void Smonta() {
    if (montato_) ::umount2(cartella_.c_str(), MNT_DETACH);
    montato_ = false;
  }

 private:
  explicit MontaggioPrivato(std::filesystem::path cartella) : cartella_(std::move(cartella)) {}

  // The folder mounted again on itself (a copy of the mount that holds it, read-only
  // flag and all), then given the flags asked for.
  static MontaggioPrivato DiNuovo(const std::filesystem::path& cartella, unsigned long flag) {
    MontaggioPrivato m(cartella);
    if (!Privato() || ::mount(cartella.c_str(), cartella.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
      return m;
    m.bind_ = MS_BIND;
    m.montato_ = ::mount(nullptr, cartella.c_str(), nullptr, MS_REMOUNT | MS_BIND | flag, nullptr) == 0;
    if (!m.montato_) ::umount2(cartella.c_str(), MNT_DETACH);
    return m;
  }

  // This thread in a mount namespace of its own whose mounts reach no other.
  static bool Privato() {
    static thread_local bool fatto = ::unshare(CLONE_NEWNS) == 0 &&
                                     ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return fatto;
  }

  std::filesystem::path cartella_;
  unsigned long bind_ = 0;  // MS_BIND for a folder mounted again on itself, 0 for a file system of its own
  bool montato_ = false;
};

}  // namespace telaio::testing
