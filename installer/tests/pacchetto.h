#pragma once
// A package written by the tests: the folder "brisola" with a support folder (help texts
// and a stand-in manager that writes down how it was started), a machine folder and the
// control programs, and the two system-component stand-ins, all with known dates; the
// home folder and the desktop folder of a user of the test's own.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"
#include "platform/process.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/processi.h"

namespace installer::test {

namespace fs = std::filesystem;

using telaio::testing::ImpostaDataFile;

// The stand-in manager: writes its drives, its argument and its folder into
// "<drive C:>/avviato.txt", one a line.
inline constexpr const char* kManagerFinto =
    "#!/bin/sh\n"
    "printf '%s\\n%s\\n%s\\n%s\\n' \"$TELAIO_DRIVE_C\" \"$TELAIO_DRIVE_A\" \"$1\" \"$PWD\" "
    "> \"$TELAIO_DRIVE_C/avviato.txt\"\n";

// Files of the package's "brisola" folder (relative, "/").
inline const std::vector<std::string>& FilePacchetto() {
  static const std::vector<std::string> f = {"supporto/Ordimo.123", "supporto/Ordimo", "telaio1/Ordimo.ini",
                                             "telaio1/VELMISA.KEY", "plc/PLC1.ASM"};
  return f;
}

class Ambiente {
 public:
  Ambiente() {
    Salva("HOME");
    Salva("XDG_CONFIG_HOME");
    Salva("PATH");
    setenv("HOME", Casa().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::create_directories(Casa() / "Scrivania");
    telaio::testing::ScriviFile(Casa() / ".config/user-dirs.dirs",
                                "# scritto dal test\nXDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n");
    const auto p = Pacchetto();
    const auto scrivi = [&](const std::string& rel, const std::string& testo) {
      telaio::testing::ScriviFile(p / rel, testo);
      ImpostaDataFile(p / rel, 2025, 3, 4);
    };
    scrivi("brisola/supporto/Ordimo.123", "[TEMPORIZZAZIONI]\r\nTempo_Esperto=800\r\n");
    scrivi("brisola/supporto/Ordimo", kManagerFinto);
    fs::permissions(p / "brisola/supporto/Ordimo", fs::perms::owner_all | fs::perms::group_read |
                                                       fs::perms::group_exec | fs::perms::others_read |
                                                       fs::perms::others_exec);
    scrivi("brisola/telaio1/Ordimo.ini", "[Parametri]\r\nFrontura=320\r\n");
    scrivi("brisola/telaio1/VELMISA.KEY", "RASATO\r\nCOSTA\r\n");
    scrivi("brisola/plc/PLC1.ASM", "; programma\r\n");
    scrivi("comdlg32.ocx", "sostituto\r\n");
    scrivi("msmask32.ocx", "sostituto\r\n");
    Visore(0);
  }
  ~Ambiente() {
    for (const auto& [nome, valore] : salvate_) {
      if (valore) {
        setenv(nome.c_str(), valore->c_str(), 1);
      } else {
        unsetenv(nome.c_str());
      }
    }
  }

  const telaio::testing::DriveTemporanei& Drive() const { return drive_; }
  fs::path Casa() const { return drive_.Radice() / "casa"; }
  fs::path Scrivania() const { return Casa() / "Scrivania"; }
  fs::path Pacchetto() const { return drive_.Radice() / "pacchetto"; }
  // The package folder as the installer names it.
  std::string Origine() const { return plat::ToVirtual(Pacchetto()); }
  fs::path Sistema(const std::string& file) const { return drive_.C() / "windows/system32" / file; }
  fs::path Voce() const { return Scrivania() / "KZ Programmi.desktop"; }

  // The desktop's viewer, first on PATH: a stand-in that writes its arguments into
  // Visto() and ends with `codice`; while Resta() exists it keeps running (a viewer that
  // keeps the log on show).  Without a code there is no viewer on PATH at all.
  void Visore(std::optional<int> codice) {
    const fs::path cartella = drive_.Radice() / (codice ? "visore" : "senza visore");
    fs::create_directories(cartella);
    if (codice) {
      telaio::testing::ScriviFile(cartella / "xdg-open",
                                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${0%/*}/visto.txt\"\n"
                                  "while [ -e \"${0%/*}/resta\" ]; do sleep 0.05; done\nexit " +
                                      std::to_string(*codice) + "\n");
      fs::permissions(cartella / "xdg-open", fs::perms::owner_all);
    }
    const char* path = std::getenv("PATH");
    if (percorsoProgrammi_.empty()) percorsoProgrammi_ = path ? path : "/usr/bin:/bin";
    setenv("PATH", (codice ? cartella.string() + ":" + percorsoProgrammi_ : cartella.string()).c_str(), 1);
  }
  fs::path Visto() const { return drive_.Radice() / "visore/visto.txt"; }
  fs::path Resta() const { return drive_.Radice() / "visore/resta"; }

 private:
  void Salva(const std::string& nome) {
    const char* v = std::getenv(nome.c_str());
    salvate_.emplace_back(nome, v ? std::optional<std::string>(v) : std::nullopt);
  }
  telaio::testing::DriveTemporanei drive_{"installazione"};
  std::vector<std::pair<std::string, std::optional<std::string>>> salvate_;
  std::string percorsoProgrammi_;  // PATH as the test found it
};

using telaio::testing::Esegui;

// The arguments of a desktop entry's Exec value as a desktop reads them: the string
// escapes first, then the quoting, then "%%" as "%".
inline std::vector<std::string> ArgomentiExec(const std::string& valore) {
  std::string testo;
  for (std::size_t i = 0; i < valore.size(); ++i) {
    if (valore[i] == '\\' && i + 1 < valore.size()) {
      const char c = valore[++i];
      testo += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == 's' ? ' ' : c;
    } else {
      testo += valore[i];
    }
  }
  std::vector<std::string> argomenti;
  std::string corrente;
  bool dentro = false, qualcosa = false;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const char c = testo[i];
    if (dentro) {
      if (c == '\\' && i + 1 < testo.size()) {
        corrente += testo[++i];
      } else if (c == '"') {
        dentro = false;
      } else {
        corrente += c;
      }
    } else if (c == '"') {
      dentro = qualcosa = true;
    } else if (c == ' ') {
      if (qualcosa) argomenti.push_back(corrente);
      corrente.clear();
      qualcosa = false;
    } else {
      corrente += c;
      qualcosa = true;
    }
  }
  if (qualcosa) argomenti.push_back(corrente);
  for (std::string& a : argomenti) {
    std::string s;
    for (std::size_t i = 0; i < a.size(); ++i) {
      s += a[i];
      if (a[i] == '%' && i + 1 < a.size() && a[i + 1] == '%') ++i;
    }
    a = s;
  }
  return argomenti;
}

// The value of a key of a desktop entry's file.
inline std::string Chiave(const std::string& voce, const std::string& chiave) {
  std::size_t inizio = 0;
  while (inizio < voce.size()) {
    std::size_t fine = voce.find('\n', inizio);
    if (fine == std::string::npos) fine = voce.size();
    const std::string riga = voce.substr(inizio, fine - inizio);
    if (riga.rfind(chiave + "=", 0) == 0) return riga.substr(chiave.size() + 1);
    inizio = fine + 1;
  }
  return {};
}

}  // namespace installer::test
