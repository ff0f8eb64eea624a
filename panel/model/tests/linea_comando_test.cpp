// The editor's command line: the manager builds it, the program start hands it over, the
// editor reads it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "model/linea_comando.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "prova.h"
#include "telaio/testing/processi.h"

namespace model {
// The machine values as the line writes them, in a failure's message.
void PrintTo(const ParametriTelaio& p, std::ostream* os) { *os << TestoParametri(p); }
}  // namespace model

namespace {

namespace fs = std::filesystem;
using model::LineaEditore;
using model::ParametriTelaio;

// A built line reads back the same once it has gone through the program start as the
// manager makes it (one argument: the suite's text in UTF-8, a host path as the host's
// bytes), and the editor opens the panel's own file by it.
TEST(ModelloLineaEditore, UnaLineaCostruitaSiRileggeUguale) {
  model::test::DriveProva drive;
  // A program that writes the argument it was given beside itself.
  drive.Scrivi("Registra", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.out\"\n");
  fs::permissions(drive.C("Registra"), fs::perms::owner_all);
  // Names written by an older program in the code page's bytes beside their UTF-8 twins:
  // only the host's own bytes reach such a file, so the manager names it by a host path.
  const std::string e = "\xE8", eUtf8 = "\xC3\xA8";
  for (const std::string& nome : {e, e + "12", e + " 1"}) {
    drive.Scrivi("M/ARCH/" + nome + ".KN3", "vecchio " + nome);
    drive.Scrivi("M/ARCH/" + eUtf8 + nome.substr(1) + ".KN3", "utf8");
  }
  drive.Scrivi("M" + e + "/ARCH/P1.kn3", "in M" + e);
  drive.Scrivi("M" + eUtf8 + "/ARCH/P1.KN3", "utf8");
  drive.Scrivi("M/1/2/3/" + e + ".KN3", "numeri");
  drive.Scrivi("M/1/2/3/" + eUtf8 + ".KN3", "utf8");
  drive.Scrivi("M/ALTRO/" + eUtf8 + ".KN3", e);
  drive.Scrivi("M/ARCH/ab.kn3", "ab");
  drive.Scrivi("M/ARCH/AB.KN3", "AB");
  const std::string host = drive.C().string();

  const ParametriTelaio macchina{320, 1, 30, 3}, altra{1000, 0, -5, 0};
  struct Caso {
    const char* nome;
    LineaEditore linea;
    std::optional<std::string> apre;  // what the editor reads through the line's file
  };
  const Caso casi[] = {
      {"archive panel", LineaEditore::DelFile("C:\\M\\ARCH", "ab.kn3", macchina), "ab"},
      {"its twin in capitals", LineaEditore::DelFile("C:\\M\\ARCH", "AB.KN3", macchina), "AB"},
      {"blanks", {"C:\\M\\Autunno Inverno\\P 1", macchina}, std::nullopt},
      {"a name ending in digits", {"C:\\M\\ARCH\\P12", altra}, std::nullopt},
      {"a name of digits", {"C:\\M\\2024\\12", macchina}, std::nullopt},
      {"no machine values", {"C:\\M\\ARCH\\P1", std::nullopt}, std::nullopt},
      {"a name with a letter beyond ASCII", {"C:\\M\\ALTRO\\" + e, macchina}, "\xE8"},
      {"a name that reads as UTF-8", {"C:\\M\\ARCH\\" + eUtf8, macchina}, std::nullopt},
      {"host path to a raw byte", {host + "/M/ARCH/" + e, macchina}, "vecchio " + e},
      {"host path, no machine values", {host + "/M/ARCH/" + e, std::nullopt}, "vecchio " + e},
      {"host path, a name ending in digits", {host + "/M/ARCH/" + e + "12", altra}, "vecchio " + e + "12"},
      {"host path, blanks", {host + "/M/ARCH/" + e + " 1", macchina}, "vecchio " + e + " 1"},
      {"host path, folders of digits", {host + "/M/1/2/3/" + e, macchina}, "numeri"},
      // A machine folder written with "/": the manager takes it as it is given.
      {"a drive's path written with /", LineaEditore::DelFile("C:/M/ARCH", "ab.kn3", macchina), "ab"},
      {"a relative path", LineaEditore::DelFile("M/ARCH", "AB.KN3", macchina), "AB"},
      // The manager started on such a machine folder names it by a host path too.
      {"host folder of a raw byte", LineaEditore::DelFile(plat::JoinPath(host + "/M" + e, "ARCH"), "P1.kn3", macchina),
       "in M" + e},
  };
  // The manager and the editor it starts share the current folder: drive C:'s here, until
  // the test ends.
  struct Ripristina {
    fs::path prima = fs::current_path();
    ~Ripristina() { fs::current_path(prima); }
  } ripristina;
  fs::current_path(drive.C());
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::string testo = c.linea.Testo();
    fs::remove(drive.C("Registra.out"));
    ASSERT_EQ(telaio::testing::Esegui(plat::SplitCommand("C:\\Registra " + testo)), 0);
    const LineaEditore letta = LineaEditore::Leggi(drive.Leggi("Registra.out"));
    EXPECT_EQ(letta.Pannello, c.linea.Pannello);
    EXPECT_EQ(letta.Parametri, c.linea.Parametri);
    EXPECT_EQ(letta.Testo(), testo);
    const std::optional<std::string> file = plat::SpelledPath(letta.File());
    EXPECT_EQ(file ? plat::ReadFileExact(*file) : std::nullopt, c.apre);
  }
  EXPECT_EQ(LineaEditore::DelFile("C:/M/ARCH", "ab.kn3").Pannello, "C:\\M\\ARCH\\ab");
}

}  // namespace
