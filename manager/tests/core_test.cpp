// The manager's settings, archives and floppy checks on temporary drives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "manager/archivi.h"
#include "manager/configurazione.h"
#include "manager/dischetto.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "telaio/testing/drive.h"

namespace {

namespace fs = std::filesystem;
using namespace manager;

// Settings with the control programs `plc` after Telaio1.
std::string IniCon(const std::string& plc) {
  // Builds Ordimo.ini text with CRLF line ends; `plc` is spliced after Descrizione1 and before
  // [EseguibiliEsterni], so any keys it holds fall in the [Plc] section.
  return "[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n"
         "[Plc]\r\nCartellaPlc=C:\\PLC\r\nTelaio1=PLC1.exe\r\nDescrizione1=Standard\r\n" +
         plc + "[EseguibiliEsterni]\r\nEditore=Trameo.exe\r\n";
}
const std::string kIniBase = IniCon("");

// Each test gets its own temporary drives; Ini and Sav write under the M folder, which Leggi reads
// as C:\M, and Leggi fills c_ in place.
class OrdimoCore : public ::testing::Test {
 protected:
  void Ini(const std::string& testo) { d_.Scrivi("M/Ordimo.ini", testo); }
  void Sav(const std::string& testo) { d_.Scrivi("M/Ordimo.sav", testo); }
  EsitoConfigurazione Leggi() { return LeggiConfigurazione("C:\\M", c_); }
  telaio::testing::DriveTemporanei d_{"ordimo-core"};
  Configurazione c_;
};

// With no Ordimo.sav and no optional keys, every field must come out at its default.
TEST_F(OrdimoCore, ReadsEveryKeyWithItsDefaults) {
  Ini(kIniBase);
  ASSERT_EQ(Leggi(), EsitoConfigurazione::Letta);
  EXPECT_EQ(c_.Parametri.FronturaStandard, 320);
  EXPECT_EQ(c_.Parametri.SimmetriaSimulatore, 3);
  // The four Parametri values are joined with leading slashes in the order Frontura,
  // LisciPrimaDopo, IngombroPettini, SimmetriaSimulatore: 320, 1, 30, 3 give "/320/1/30/3".
  EXPECT_EQ(model::TestoParametri(c_.Parametri), "/320/1/30/3");
  EXPECT_EQ(c_.LunghezzaNomeArchivio, 32);
  EXPECT_EQ(c_.LunghezzaNomePannello, 8);
  EXPECT_EQ(c_.ModalitaEsperto, ui::ModoEsperto::Grande);
  EXPECT_EQ(c_.ModalitaAvvio, 0);
  EXPECT_EQ(c_.CartellaPlc, "C:\\PLC");
  EXPECT_EQ(c_.Editore, "Trameo.exe");
  // Absent keys read "as read" keep the default text; the others become empty.
  EXPECT_EQ(c_.Simulatore, "sezione non trovata");
  EXPECT_EQ(c_.MappaIO, "sezione non trovata");
  EXPECT_EQ(c_.Stampa, "sezione non trovata");
  EXPECT_EQ(c_.Esecutore, "");
  EXPECT_EQ(c_.Format, "");
  // An entry's Nome is its file name without ".exe": Telaio1=PLC1.exe gives "PLC1".
  EXPECT_EQ(c_.TabellaPlc[0].Nome, "PLC1");
  EXPECT_EQ(c_.TabellaPlc[0].Descrizione, "Standard");
  EXPECT_TRUE(c_.TabellaPlc[1].File.empty());
}

TEST_F(OrdimoCore, MissingOrCorruptSettings) {
  // Checked before any Ini call, so no Ordimo.ini exists yet.
  EXPECT_EQ(Leggi(), EsitoConfigurazione::Mancante);
  struct Caso {
    const char* nome;
    std::string ini;
  };
  // Each case spoils one value the reader needs: Frontura must be a number in range, and
  // SimmetriaSimulatore, Editore and a non-empty Telaio1 must be present.
  const Caso casi[] = {
      {"empty Frontura", "[Parametri]\r\nFrontura=\r\n"},
      {"no number", "[Parametri]\r\nFrontura=abc\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n"},
      {"number too large", "[Parametri]\r\nFrontura=99999999999\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n"},
      {"no SimmetriaSimulatore", "[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\n"},
      {"no Editore", "[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n"
                     "[Plc]\r\nTelaio1=PLC1.exe\r\n"},
      {"empty Telaio1", "[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n"
                        "[Plc]\r\nTelaio1=\r\n[EseguibiliEsterni]\r\nEditore=Trameo.exe\r\n"},
  };
  for (const Caso& c : casi) {
    Ini(c.ini);
    EXPECT_EQ(Leggi(), EsitoConfigurazione::Corrotta) << c.nome;
  }
}

TEST_F(OrdimoCore, NumbersModesAndPlcList) {
  struct Caso {
    std::string parametri, sav;
    int16_t archivio, pannello;
    ui::ModoEsperto esperto;
    int16_t avvio;
  };
  // Case one reads only the leading digits of "12abc" and rounds 10.6 up to 11; case two drops
  // 70000, which is beyond int16_t, and an empty value back to 32 and 8; ModalitaEsperto 0 and 7
  // and ModalitaAvvio 7 and "x" all read as Grande and 0.
  const Caso casi[] = {
      {"LunghezzaNomeArchivio=12abc\r\nLunghezzaNomePannello=10.6\r\n", "ModalitaEsperto=3\r\nModalitaAvvio=1\r\n", 12, 11, ui::ModoEsperto::Nessuno, 1},
      {"LunghezzaNomeArchivio=70000\r\nLunghezzaNomePannello=\r\n", "ModalitaEsperto=0\r\nModalitaAvvio=7\r\n", 32, 8, ui::ModoEsperto::Grande, 0},
      {"", "ModalitaEsperto=7\r\nModalitaAvvio=x\r\n", 32, 8, ui::ModoEsperto::Grande, 0},
  };
  for (const Caso& c : casi) {
    // The [Plc] section has no CartellaPlc, skips Telaio4, and Format holds 90 characters.
    Ini("[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n" + c.parametri +
        "[Plc]\r\nTelaio1=PLC1.exe\r\nTelaio2=Plc-2 nuovo.exe\r\nTelaio3=PL3.exe\r\nTelaio5=PL5.exe\r\n"
        "[EseguibiliEsterni]\r\nEditore=Trameo.exe\r\nFormat=" + std::string(90, 'f') + "\r\n");
    Sav("[Parametri]\r\n" + c.sav);
    ASSERT_EQ(Leggi(), EsitoConfigurazione::Letta);
    EXPECT_EQ(c_.LunghezzaNomeArchivio, c.archivio);
    EXPECT_EQ(c_.LunghezzaNomePannello, c.pannello);
    EXPECT_EQ(c_.ModalitaEsperto, c.esperto);
    EXPECT_EQ(c_.ModalitaAvvio, c.avvio);
    // The 90-character Format is cut to 79.
    EXPECT_EQ(c_.Format.size(), 79u);
    EXPECT_EQ(c_.CartellaPlc, "C:\\M");  // absent: the machine folder
    EXPECT_EQ(c_.TabellaPlc[1].Nome, "Plc-2 nuovo");
    // A missing Descrizione2 keeps the reader's default text.
    EXPECT_EQ(c_.TabellaPlc[1].Descrizione, "sezione non trovata");
    EXPECT_EQ(c_.TabellaPlc[2].Nome, "PL3");
    // Telaio4 is absent, so slot 3 stays empty.
    EXPECT_TRUE(c_.TabellaPlc[3].File.empty());
    EXPECT_TRUE(c_.TabellaPlc[4].File.empty());  // the list ended at Telaio4
  }
}

// SalvaModalita must rewrite only ModalitaEsperto and ModalitaAvvio in Ordimo.sav and leave
// TrameoSalva alone.
TEST_F(OrdimoCore, SavingTheModesKeepsOtherKeys) {
  Sav("[Parametri]\r\nTrameoSalva=1\r\nModalitaEsperto=1\r\n");
  ASSERT_TRUE(SalvaModalita("C:\\M", ui::ModoEsperto::Nessuno, true));
  EXPECT_EQ(plat::GetProfileString("Parametri", "TrameoSalva", "", "C:\\M\\Ordimo.sav"), "1");
  // Nessuno is stored as "3", the value the reader maps back to Nessuno in NumbersModesAndPlcList.
  EXPECT_EQ(plat::GetProfileString("Parametri", "ModalitaEsperto", "", "C:\\M\\Ordimo.sav"), "3");
  EXPECT_EQ(plat::GetProfileString("Parametri", "ModalitaAvvio", "", "C:\\M\\Ordimo.sav"), "1");
  // With the file removed, SalvaModalita has to create it afresh.
  fs::remove(d_.C("M/Ordimo.sav"));
  ASSERT_TRUE(SalvaModalita("C:\\M", ui::ModoEsperto::Piccolo, false));
  EXPECT_EQ(plat::GetProfileString("Parametri", "ModalitaAvvio", "", "C:\\M\\Ordimo.sav"), "0");
}

TEST_F(OrdimoCore, NamesThatDialogsAccept) {
  struct Caso {
    const char* nome;
    int massimo;
    bool valido;
  };
  // Surrounding spaces are trimmed, while blank names, dots, inner spaces, path separators,
  // colons, wildcards, tabs and the DEL code are refused; a name longer than `massimo` fails, but
  // a `massimo` of 0 sets no limit, so nine characters pass.
  const Caso casi[] = {
      {"Estate", 8, true},      {"  Estate  ", 8, true},  {"", 8, false},         {"   ", 8, false},
      {"a.b", 8, false},        {"a b", 8, false},        {"a\\b", 8, false},     {"a/b", 8, false},
      {"..", 8, false},         {"c:x", 8, false},        {"a*", 8, false},       {"a?", 8, false},
      {"a\tb", 8, false},       {"a\x7f", 8, false},      {"123456789", 8, false}, {"123456789", 0, true},
      {"(cestino)", 32, true},
  };
  for (const Caso& c : casi) EXPECT_EQ(NomeAccettabile(c.nome, c.massimo), c.valido) << '"' << c.nome << '"';
  // '|' is flagged, while the control code 8 and '-' are not.
  EXPECT_TRUE(CarattereNonValido('|'));
  EXPECT_FALSE(CarattereNonValido(8));
  EXPECT_FALSE(CarattereNonValido('-'));
}

TEST_F(OrdimoCore, ArchiveOperations) {
  fs::create_directories(d_.C("M/Zeta"));
  fs::create_directories(d_.C("M/alfa"));
  fs::create_directories(d_.C("M/(cestino)"));
  fs::create_directories(d_.C("M/!prima"));
  // "(cestino)" comes first; the others follow in alphabetical order without regard to letter
  // case, so "alfa" precedes "Zeta".
  EXPECT_EQ(ElencoArchivi("C:\\M"), (std::vector<std::string>{"(cestino)", "!prima", "alfa", "Zeta"}));

  // The check for an existing name ignores case, so "ALFA" collides with "alfa".
  EXPECT_EQ(CreaArchivio("C:\\M", "ALFA", 32), EsitoArchivio::NomeEsistente);
  EXPECT_EQ(CreaArchivio("C:\\M", "a.b", 32), EsitoArchivio::NomeNonValido);
  EXPECT_EQ(CreaArchivio("C:\\M", "Beta", 32), EsitoArchivio::Fatto);
  EXPECT_TRUE(fs::is_directory(d_.C("M/Beta")));

  // A rename onto another archive's name in a different case is refused and the source folder
  // stays as it was.
  EXPECT_EQ(RinominaArchivio("C:\\M", "Beta", "zeta", 32), EsitoArchivio::NomeEsistente);
  EXPECT_TRUE(fs::is_directory(d_.C("M/Beta")));
  EXPECT_EQ(RinominaArchivio("C:\\M", "Beta", "BETA", 32), EsitoArchivio::Fatto);  // letter case only
  EXPECT_TRUE(fs::is_directory(d_.C("M/BETA")));

  d_.Scrivi("M/alfa/P1.KN3", "x");
  d_.Scrivi("M/alfa/P1.DEL", "x");
  // Only the .KN3 file counts as a panel; once it is gone the folder is removed along with the
  // .DEL file.
  EXPECT_EQ(RimuoviArchivio("C:\\M", "alfa"), EsitoArchivio::ContienePannelli);
  EXPECT_TRUE(fs::exists(d_.C("M/alfa/P1.KN3")));
  fs::remove(d_.C("M/alfa/P1.KN3"));
  EXPECT_EQ(RimuoviArchivio("C:\\M", "alfa"), EsitoArchivio::Fatto);
  EXPECT_FALSE(fs::exists(d_.C("M/alfa")));
}

// The floppy, the PLC folder and the machine folder of the floppy tests.
class OrdimoDischetto : public OrdimoCore {
 protected:
  // Adds a second list entry, PLC2, and places the system and PLC sources in C:\PLC, each with
  // distinct contents, plus VELMISA.KEY in the machine folder.
  void SetUp() override {
    Ini(IniCon("Telaio2=PLC2.exe\r\nDescrizione2=Pettini\r\n"));
    ASSERT_EQ(Leggi(), EsitoConfigurazione::Letta);
    for (const char* f : {"Velmisa.exe", "Corvix.exe", "Ulmex.exe", "Ulmex.key", "PLC1.exe", "PLC2.exe"}) {
      d_.Scrivi(std::string("PLC/") + f, std::string("contenuto di ") + f);
    }
    d_.Scrivi("M/VELMISA.KEY", "LISCIO\r\n");
  }
  void Floppy(const std::string& nome, const std::string& bytes = "x") {
    telaio::testing::ScriviFile(d_.A() / nome, bytes);
  }
  // The three system programs are written in mixed case, so their recognition must ignore letter
  // case.
  void Sistema() {
    for (const char* f : {"VELMISA.EXE", "corvix.exe", "Ulmex.exe"}) Floppy(f);
  }
};

TEST_F(OrdimoDischetto, StatesOfTheFloppy) {
  fs::remove_all(d_.A());
  // With no floppy folder at all, the disk reads as unreadable; an empty one reads as having no
  // system.
  EXPECT_EQ(LeggiDischetto(c_).Risultato, kDischettoIlleggibile);
  fs::create_directories(d_.A());
  EXPECT_EQ(LeggiDischetto(c_).Risultato, kSenzaSistema);
  Floppy("PLC1.exe");
  // A PLC alone is still no system; one system program of three makes it incomplete, and all three
  // without a PLC give kSenzaPlc.
  EXPECT_EQ(LeggiDischetto(c_).Risultato, kSenzaSistema);
  Floppy("Corvix.exe");
  EXPECT_EQ(LeggiDischetto(c_).Risultato, kSistemaIncompleto);
  fs::remove(d_.A() / "PLC1.exe");
  Sistema();
  EXPECT_EQ(LeggiDischetto(c_).Risultato, kSenzaPlc);

  // A PLC of the list, not like its copy: obsolete; copied with its date: current.
  Floppy("PLC1.exe", "vecchio");
  // Once a listed PLC is found, NomePlc and DescrizionePlc come from its TabellaPlc entry.
  StatoDischetto s = LeggiDischetto(c_);
  EXPECT_EQ(s.Risultato, kPlcObsoleto);
  EXPECT_EQ(s.NomePlc, "PLC1");
  EXPECT_EQ(s.DescrizionePlc, "Standard");
  ASSERT_TRUE(plat::CopyFile("C:\\PLC\\PLC1.exe", "a:\\PLC1.exe"));
  EXPECT_EQ(LeggiDischetto(c_).Risultato, kDischettoValido);
  // Same size, another date: obsolete (no tolerance).
  fs::last_write_time(d_.A() / "PLC1.exe", fs::last_write_time(d_.A() / "PLC1.exe") - std::chrono::seconds(2));
  EXPECT_EQ(LeggiDischetto(c_).Risultato, kPlcObsoleto);

  // The PLC's name is matched with its letter case.
  fs::remove(d_.A() / "PLC1.exe");
  Floppy("plc1.exe");
  // "plc1.exe" matches no list entry, so no name is reported, yet the result is still
  // kPlcObsoleto.
  s = LeggiDischetto(c_);
  EXPECT_EQ(s.Risultato, kPlcObsoleto);
  EXPECT_EQ(s.NomePlc, "");
}

TEST_F(OrdimoDischetto, PanelsAndFilter) {
  Floppy("ALFA.KN3");
  Floppy("beta.kn3");
  Floppy("Altro.kn3");
  // The floppy's list is read as any folder's, each panel by its file.
  EXPECT_EQ(ElencoFilePannelli(kDischetto), (std::vector<std::string>{"ALFA.KN3", "Altro.kn3", "beta.kn3"}));
  EXPECT_EQ(ElencoFilePannelli(kDischetto, "b"), (std::vector<std::string>{"beta.kn3"}));
  EXPECT_TRUE(LeggiDischetto(c_).ContienePannelli);
}

TEST_F(OrdimoDischetto, SystemWrittenAndRecognised) {
  Floppy("PLC2.exe");
  Floppy("ALTRO.EXE");
  // EliminaProgrammi deletes every .exe on the floppy, whether or not it is on the list.
  ASSERT_TRUE(EliminaProgrammi());
  EXPECT_TRUE(plat::ListFiles("a:\\", "*.exe").empty());
  EXPECT_TRUE(EliminaProgrammi());  // nothing to delete is no failure
  int eventi = 0;
  // Returns 0 when every file is written; the callback fires six times, one for each of the six
  // files in the listing below.
  EXPECT_EQ(InstallazioneSistema(c_, "C:\\M", "PLC2", [&] { ++eventi; }), 0);
  EXPECT_EQ(eventi, 6);
  // The names follow the sources' case; Velmisa.key comes from the machine folder's VELMISA.KEY.
  EXPECT_EQ(plat::ListFiles("a:\\"), (std::vector<std::string>{"Corvix.exe", "PLC2.exe", "Ulmex.exe", "Ulmex.key",
                                                                 "Velmisa.exe", "Velmisa.key"}));
  const StatoDischetto s = LeggiDischetto(c_);
  EXPECT_EQ(s.Risultato, kDischettoValido);
  EXPECT_EQ(s.NomePlc, "PLC2");

  // One source missing: the other five are still written.
  fs::remove(d_.C("PLC/Velmisa.exe"));
  fs::remove_all(d_.A());
  fs::create_directories(d_.A());
  // With one source missing, the result is 1.
  EXPECT_EQ(InstallazioneSistema(c_, "C:\\M", "PLC1"), 1);
  EXPECT_EQ(plat::ListFiles("a:\\").size(), 5u);
}

TEST_F(OrdimoDischetto, OfferedPlcsAndFileData) {
  // Telaio2 names a file absent from C:\PLC, and the empty Telaio4 ends the list before Telaio5.
  Ini(IniCon("Telaio2=MANCA.exe\r\nTelaio3=PLC2.exe\r\nTelaio4=\r\nTelaio5=PLC1.exe\r\n"));
  ASSERT_EQ(Leggi(), EsitoConfigurazione::Letta);
  // Only slots whose file exists in C:\PLC are offered: slot 0 (PLC1) and slot 2 (PLC2); slot 1
  // (MANCA) is skipped.
  EXPECT_EQ(PlcDisponibili(c_), (std::vector<int>{0, 2}));
  EXPECT_EQ(TestoPlc(c_.TabellaPlc[0]), "PLC1 - Standard");
  const DatiFile d = LeggiDatiFile("C:\\PLC\\PLC1.exe");
  // The size is the byte count written as decimal text.
  EXPECT_EQ(d.Dimensione, std::to_string(std::string("contenuto di PLC1.exe").size()));
  // The date is ten characters with '/' as its third, and the time is eight characters.
  EXPECT_EQ(d.Data.size(), 10u);
  EXPECT_EQ(d.Data[2], '/');
  EXPECT_EQ(d.Ora.size(), 8u);
  EXPECT_EQ(LeggiDatiFile("C:\\PLC\\nessuno.exe").Data, "");
}

TEST_F(OrdimoDischetto, CommandLines) {
  // No command is built when Format is empty or blank; otherwise the program is run through
  // command.com /C from C:\brisola\supporto.
  EXPECT_FALSE(ComandoFormat(c_).has_value());
  c_.Format = "  ";
  EXPECT_FALSE(ComandoFormat(c_).has_value());
  c_.Format = "Formatta.exe a:";
  EXPECT_EQ(*ComandoFormat(c_), "command.com /C C:\\brisola\\supporto\\Formatta.exe a:");
  c_.MappaIO = "";
  EXPECT_FALSE(ComandoMappa(c_, "C:\\M", "PLC1").has_value());
  c_.MappaIO = "mappa.exe";
  // The map command joins the machine folder with MappaIO, and CartellaPlc with the PLC's name
  // plus ".ASM".
  EXPECT_EQ(*ComandoMappa(c_, "C:\\M", "PLC1"), "C:\\M\\mappa.exe C:\\PLC\\PLC1.ASM");
}

// An update command is returned only when both copies exist and the machine folder's Ordimo.exe is
// older than the one in brisola\supporto; equal or newer times give none.
TEST_F(OrdimoCore, SelfUpdateOnlyForAnOlderCopy) {
  EXPECT_FALSE(ControllaAggiornamento("C:\\M"));
  d_.Scrivi("brisola/supporto/Ordimo", "nuovo");
  EXPECT_FALSE(ControllaAggiornamento("C:\\M"));  // no copy in the machine folder
  d_.Scrivi("M/Ordimo.exe", "vecchio");
  const auto adesso = fs::last_write_time(d_.C("brisola/supporto/Ordimo"));
  fs::last_write_time(d_.C("M/Ordimo.exe"), adesso);
  EXPECT_FALSE(ControllaAggiornamento("C:\\M"));
  fs::last_write_time(d_.C("M/Ordimo.exe"), adesso + std::chrono::seconds(5));
  EXPECT_FALSE(ControllaAggiornamento("C:\\M"));
  fs::last_write_time(d_.C("M/Ordimo.exe"), adesso - std::chrono::seconds(5));
  const auto cmd = ControllaAggiornamento("C:\\M");
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->program, "C:\\brisola\\supporto\\Update.exe");
  ASSERT_EQ(cmd->args.size(), 1u);
  // Compared as paths because the argument is the host path of the machine folder's Ordimo.exe.
  EXPECT_EQ(fs::path(cmd->args[0]), d_.C("M/Ordimo.exe"));
}

}  // namespace
