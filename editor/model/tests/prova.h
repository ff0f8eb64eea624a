#pragma once
// Test helpers: a temporary drive C: and A: for one test, files written onto it, and the
// machine function list of the tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace prova {

class DriveProva {
 public:
  DriveProva() {
    std::random_device rd;
    radice_ = std::filesystem::temp_directory_path() / ("modello-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(radice_ / "C");
    std::filesystem::create_directories(radice_ / "A");
    setenv("TELAIO_DRIVE_C", (radice_ / "C").c_str(), 1);
    setenv("TELAIO_DRIVE_A", (radice_ / "A").c_str(), 1);
  }
  ~DriveProva() {
    std::error_code ec;
    std::filesystem::permissions(radice_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(radice_, ec);
  }
  DriveProva(const DriveProva&) = delete;
  DriveProva& operator=(const DriveProva&) = delete;

  // Host path of a file of drive C: given as a relative path with "/".
  std::filesystem::path C(std::string_view relativo) const { return radice_ / "C" / relativo; }

  void Scrivi(std::string_view relativo, std::string_view bytes) const {
    std::filesystem::path p = C(relativo);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Leggi(std::string_view relativo) const {
    std::ifstream f(C(relativo), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path radice_;
};

// The machine function list of the tests (lines 0 to 28).
inline std::string ElencoProva() {
  const char* righe[] = {
      "DEFINIZIONE ; 0",  "SCOLLO",      "RIENTRO",  "CALATO",    "liscio ; plain",  "RIGATO",
      "AUMENTAZIONE",     "SEGNACENTRO", "PUNZ",     "STOP",      "GIROLENTE",       "PRODUCO",
      "NONPRODUCO",       "TIPO",        "TAGLIA",   "PARTE",     "FRONTURA",        "DENSITA",
      "COSTINA",          "SCOLLO",      "PREDISPOSIZIONE", "USCITA", "RIPETO",      "AUMENTA ; group",
      "---",              "CAR_OFF",     "PUNTO_M",  "TUK",       "PET_DESTRO",
  };
  std::string s;
  for (const char* r : righe) {
    s += r;
    s += "\r\n";
  }
  return s;
}

// Function-list lines of ElencoProva.
enum Linea : int16_t {
  kDefinizione = 0, kScollo = 1, kRientro = 2, kCalato = 3, kLiscio = 4, kRigato = 5,
  kAumentazione = 6, kPunz = 8, kStop = 9, kRipeto = 22, kCarOff = 25, kPuntoM = 26,
};

}  // namespace prova
