#pragma once
// Temporary drives for tests and benchmarks: a fresh host folder with the sub-folders C and
// A mapped as drives C: and A: through TELAIO_DRIVE_C and TELAIO_DRIVE_A.  The variables are
// given back their previous values and the folder is removed with everything in it at the
// end.  Files are written and read as bytes, unchanged.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace telaio::testing {

// Writes `bytes` as the whole content of the host file `p`, creating its folders.
inline void ScriviFile(const std::filesystem::path& p, std::string_view bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The whole content of the host file `p` (empty when it cannot be read).
inline std::string LeggiFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Sets the modification time of the host file `p` to a local date and time; false when
// it could not be set.
inline bool ImpostaDataFile(const std::filesystem::path& p, int anno, int mese, int giorno, int ora = 10,
                            int minuto = 0, int secondo = 0) {
  std::tm tm{};
  tm.tm_year = anno - 1900;
  tm.tm_mon = mese - 1;
  tm.tm_mday = giorno;
  tm.tm_hour = ora;
  tm.tm_min = minuto;
  tm.tm_sec = secondo;
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  const timespec tempi[2] = {{t, 0}, {t, 0}};
  return utimensat(AT_FDCWD, p.c_str(), tempi, 0) == 0;
}

// Where the built library is staged on drive C:.
inline constexpr std::string_view kLibreriaSuC = "brisola/supporto/trameo.dll";

class DriveTemporanei {
 public:
  // `prefisso` names the host folder (prefisso-XXXXXX in the system's temporary folder).
  explicit DriveTemporanei(std::string_view prefisso = "telaio") {
    std::string modello =
        (std::filesystem::temp_directory_path() / (std::string(prefisso) + "-XXXXXX")).string();
    if (mkdtemp(modello.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + modello);
    }
    radice_ = modello;
    std::filesystem::create_directories(C());
    std::filesystem::create_directories(A());
    Imposta("TELAIO_DRIVE_C", C(), precedenteC_);
    Imposta("TELAIO_DRIVE_A", A(), precedenteA_);
  }
  ~DriveTemporanei() {
    Ripristina("TELAIO_DRIVE_C", precedenteC_);
    Ripristina("TELAIO_DRIVE_A", precedenteA_);
    std::error_code ec;
    // A test may leave its root without permissions; the files below go all the same.
    std::filesystem::permissions(radice_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(radice_, ec);
  }
  DriveTemporanei(const DriveTemporanei&) = delete;
  DriveTemporanei& operator=(const DriveTemporanei&) = delete;

  const std::filesystem::path& Radice() const { return radice_; }
  // Host folders of drives C: and A:.
  std::filesystem::path C() const { return radice_ / "C"; }
  std::filesystem::path A() const { return radice_ / "A"; }
  // Host path of a file of drive C: given as a relative path with "/".
  std::filesystem::path C(std::string_view relativo) const { return C() / relativo; }

  void Scrivi(std::string_view relativo, std::string_view bytes) const { ScriviFile(C(relativo), bytes); }
  std::string Leggi(std::string_view relativo) const { return LeggiFile(C(relativo)); }

  // Copies the library file `file` onto drive C: as `comeNome` (by default the support
  // folder's trameo.dll) and returns its host path.  An existing file is replaced by a
  // rename, never rewritten in place: the process may have it loaded.
  std::filesystem::path InstallaLibreria(const std::filesystem::path& file,
                                         std::string_view comeNome = kLibreriaSuC) const {
    const std::filesystem::path dest = C(comeNome);
    std::filesystem::create_directories(dest.parent_path());
    std::filesystem::path temp = dest;
    temp += ".copia";
    std::filesystem::copy_file(file, temp, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(temp, dest);
    return dest;
  }

 private:
  static void Imposta(const char* nome, const std::filesystem::path& valore,
                      std::optional<std::string>& precedente) {
    if (const char* v = std::getenv(nome)) precedente = v;
    setenv(nome, valore.c_str(), 1);
  }
  static void Ripristina(const char* nome, const std::optional<std::string>& precedente) {
    if (precedente) {
      setenv(nome, precedente->c_str(), 1);
    } else {
      unsetenv(nome);
    }
  }

  std::filesystem::path radice_;
  std::optional<std::string> precedenteC_, precedenteA_;
};

}  // namespace telaio::testing
