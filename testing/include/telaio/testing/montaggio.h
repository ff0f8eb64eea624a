#pragma once
// A small file system of its own (tmpfs) mounted on a folder of a test's drives: a floppy
// that fills up, or a disk that becomes write-protected, for real.  The mount is made in a
// mount namespace private to the test process where one can be made, so that it never
// shows outside; where the machine refuses to mount (no superuser), Montato() is false and
// the test skips.
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace telaio::testing {

class FileSystemPiccolo {
 public:
  // `opzioni`: tmpfs's, e.g. "size=32k".
  FileSystemPiccolo(std::filesystem::path dove, const std::string& opzioni) : dove_(std::move(dove)) {
    static const bool privato =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    (void)privato;  // without one, the mount is the process's own all the same, and goes with it
    montato_ = ::mount("tmpfs", dove_.c_str(), "tmpfs", 0, opzioni.c_str()) == 0;
  }
  ~FileSystemPiccolo() {
    if (montato_) ::umount2(dove_.c_str(), MNT_DETACH);
  }
  FileSystemPiccolo(const FileSystemPiccolo&) = delete;
  FileSystemPiccolo& operator=(const FileSystemPiccolo&) = delete;

  bool Montato() const { return montato_; }
  // Write-protected (true) or writable again; false when the change was refused.
  bool SolaLettura(bool si) {
    return montato_ && ::mount(nullptr, dove_.c_str(), nullptr, MS_REMOUNT | (si ? MS_RDONLY : 0), nullptr) == 0;
  }

 private:
  std::filesystem::path dove_;
  bool montato_ = false;
};

}  // namespace telaio::testing
