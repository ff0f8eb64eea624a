#pragma once
// Support of the fuzz targets: a broken promise ends the run with its name (libFuzzer keeps
// the input), and temporary drives C: and A: made once for the whole process, for readers
// that take a path rather than bytes.
#include <cstdio>
#include <cstdlib>

#include "telaio/testing/drive.h"

namespace telaio::testing {

inline void Verifica(bool condizione, const char* cosa) {
  if (!condizione) {
    std::fprintf(stderr, "violated: %s\n", cosa);
    std::abort();
  }
}

// The process's drives, made on the first call and removed when the process ends.
inline const DriveTemporanei& DriveFuzz() {
  static const DriveTemporanei d("fuzz");
  return d;
}

}  // namespace telaio::testing
