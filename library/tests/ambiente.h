// Temporary drives for the library's tests: a C: drive holding a copy of the built
// library in its support folder, so that the binding loads it as the programs do.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace trameo_test {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end.
class CartellaTemporanea {
 public:
  CartellaTemporanea() {
    std::string modello = (fs::temp_directory_path() / "trameo_test_XXXXXX").string();
    if (mkdtemp(modello.data()) == nullptr) std::abort();
    percorso_ = modello;
  }
  ~CartellaTemporanea() {
    std::error_code ec;
    fs::remove_all(percorso_, ec);
  }
  CartellaTemporanea(const CartellaTemporanea&) = delete;
  CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
  const fs::path& Percorso() const { return percorso_; }

 private:
  fs::path percorso_;
};

// Points C: and A: at sub-folders of `radice`; returns the host folder of C:.
inline fs::path ImpostaDrive(const fs::path& radice) {
  fs::create_directories(radice / "C");
  fs::create_directories(radice / "A");
  setenv("TELAIO_DRIVE_C", (radice / "C").c_str(), 1);
  setenv("TELAIO_DRIVE_A", (radice / "A").c_str(), 1);
  return radice / "C";
}

// Copies a file into the support folder of drive C: under the given spelling.
inline void Installa(const fs::path& driveC, const fs::path& file, const fs::path& comeNome) {
  fs::create_directories((driveC / comeNome).parent_path());
  fs::copy_file(file, driveC / comeNome, fs::copy_options::overwrite_existing);
}

}  // namespace trameo_test
