// The installation without windows: a fresh drive C:, an existing installation updated or
// left alone, the system components, the errors and their codes, the log and the desktop
// entry that starts the manager.
#include "installer/installazione.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <fstream>
#include <functional>

#include "pacchetto.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace installer::test {
namespace {

using installer::Avviso;
using installer::Icona;
using installer::Installatore;

constexpr installer::Adesso kAdesso{2026, 12, 16, 15, 26, 49};
constexpr const char* kLog = "c:\\brisola\\INST16-12-2026-15-26-49.txt";

// What the user saw and the answers given, in order.
struct Utente {
  std::deque<bool> risposte;  // questions beyond these are answered No
  std::vector<Avviso> domande, messaggi;
  std::string stato, dettaglio;
  installer::Interazione Interazione() {
    return {[this](const std::string& t) { stato = t; }, [this](const std::string& t) { dettaglio = t; },
            [this](const Avviso& a) {
              domande.push_back(a);
              if (risposte.empty()) return false;
              const bool r = risposte.front();
              risposte.pop_front();
              return r;
            },
            [this](const Avviso& a) { messaggi.push_back(a); }, {}};
  }
};

fs::file_time_type Tempo(const fs::path& p) { return fs::last_write_time(p); }

class Installazione : public ::testing::Test, public Ambiente {
 protected:
  Installatore Nuovo(Utente& u) { return Installatore(Origine(), kAdesso, u.Interazione()); }
  std::string Log() { return telaio::testing::LeggiFile(*plat::ToHost(kLog)); }
};

std::string Voci(std::initializer_list<std::pair<int, std::string>> voci) {
  std::string s;
  for (const auto& [passo, testo] : voci) s += "Passo  " + std::to_string(passo) + "\r\n" + testo + "\r\n";
  return s;
}

TEST_F(Installazione, NuovaSuDriveVuoto) {
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();

  // The tree with its dates, the system components, no question and no message.
  for (const std::string& f : FilePacchetto()) {
    SCOPED_TRACE(f);
    ASSERT_TRUE(fs::exists(Drive().C("brisola/" + f)));
    EXPECT_EQ(Drive().Leggi("brisola/" + f), telaio::testing::LeggiFile(Pacchetto() / "brisola" / f));
    EXPECT_EQ(Tempo(Drive().C("brisola/" + f)), Tempo(Pacchetto() / "brisola" / f));
  }
  EXPECT_TRUE(fs::exists(Sistema("comdlg32.ocx")));
  EXPECT_EQ(Tempo(Sistema("msmask32.ocx")), Tempo(Pacchetto() / "msmask32.ocx"));
  EXPECT_TRUE(u.domande.empty());
  EXPECT_TRUE(u.messaggi.empty());
  EXPECT_EQ(inst.ErroriInstallazione(), 0);
  EXPECT_TRUE(inst.CartellaNuova());
  EXPECT_TRUE(inst.InstallazioneFinita());
  EXPECT_EQ(u.stato, " INSTALLAZIONE COMPLETATA CORRETTAMENTE");
  EXPECT_EQ(u.dettaglio, "");

  // The log, word for word, as 8-bit text.
  const std::string o = Origine();
  const std::string sistema = "c:\\windows\\system32\\";
  const std::string data = "04/03/2025 10.00.00";
  const std::string atteso =
      Voci({{0, std::string("Nuova installazione  ") + kLog},
            {0, "Unit\xE0 C: = " + Drive().C().string()},
            {1, "Copia della cartella " + o + "\\brisola   in c:\\"},
            {2, "Controllo se  sono presenti i file di sistema necessari."},
            {2, "il file di destinazione \xE8 assente"},
            {2, "Copia del file  da " + o + "\\comdlg32.ocx del " + data + " in " + sistema + "comdlg32.ocx"},
            {2, "il file era assente,\xE8 stato copiato"},
            {3, "il file di destinazione \xE8 assente"},
            {3, "Copia del file  da " + o + "\\msmask32.ocx del " + data + " in " + sistema + "msmask32.ocx"},
            {3, "il file era assente,\xE8 stato copiato"},
            {4, "Creato collegamento sul desktop"},
            {4, " INSTALLAZIONE COMPLETATA CORRETTAMENTE"}}) +
      "\r\n";
  EXPECT_EQ(inst.TestoLog() + "\r\n", atteso);
  EXPECT_EQ(Log(), atteso);
  EXPECT_EQ(inst.ComandoVisore().program, "xdg-open");
  EXPECT_EQ(inst.ComandoVisore().args, std::vector<std::string>{plat::ToHost(kLog)->string()});
}

// A file or folder of the package whose name begins with "." is part of it as any other
// (only the host hides it): it is installed with its date, and nothing is left out.
TEST_F(Installazione, INomiCheIniziaConIlPuntoSiInstallano) {
  telaio::testing::ScriviFile(Pacchetto() / "brisola/.profilo", "p");
  telaio::testing::ScriviFile(Pacchetto() / "brisola/telaio1/.prove/uno.KN3", "u");
  ASSERT_TRUE(telaio::testing::ImpostaDataFile(Pacchetto() / "brisola/.profilo", 2024, 5, 6));
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  EXPECT_EQ(Drive().Leggi("brisola/.profilo"), "p");
  EXPECT_EQ(Tempo(Drive().C("brisola/.profilo")), Tempo(Pacchetto() / "brisola/.profilo"));
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/.prove/uno.KN3"), "u");
  EXPECT_TRUE(u.messaggi.empty());
  EXPECT_EQ(u.stato, " INSTALLAZIONE COMPLETATA CORRETTAMENTE");
}

TEST_F(Installazione, IlCollegamentoAvviaIlManagerSulTelaio) {
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  ASSERT_TRUE(fs::exists(Voce()));
  EXPECT_NE(fs::status(Voce()).permissions() & fs::perms::owner_exec, fs::perms::none);
  const std::string voce = telaio::testing::LeggiFile(Voce());
  EXPECT_EQ(voce.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_EQ(Chiave(voce, "Type"), "Application");
  EXPECT_EQ(Chiave(voce, "Name"), "KZ Programmi");

  // Started from elsewhere, with other drives in the environment: the entry's own win.
  const std::vector<std::string> exec = ArgomentiExec(Chiave(voce, "Exec"));
  ASSERT_GE(exec.size(), 2u);
  const std::string driveC = Drive().C().string(), driveA = Drive().A().string();
  setenv("TELAIO_DRIVE_C", (Drive().Radice() / "altro").c_str(), 1);
  const int esito = Esegui({exec[0], {exec.begin() + 1, exec.end()}});
  setenv("TELAIO_DRIVE_C", driveC.c_str(), 1);
  ASSERT_EQ(esito, 0);
  const std::vector<std::string> avvio = plat::SplitLines(Drive().Leggi("avviato.txt"));
  ASSERT_EQ(avvio.size(), 4u);
  EXPECT_EQ(avvio[0], driveC);
  EXPECT_EQ(avvio[1], driveA);
  EXPECT_EQ(avvio[2], "C:\\brisola\\telaio1");
  // The manager finds its settings there: it never stops with "Ordimo.ini è mancante".
  EXPECT_TRUE(plat::FileExists(avvio[2] + "\\Ordimo.ini"));
}

TEST_F(Installazione, CollegamentoImpossibile) {
  // The desktop folder is a file: no entry can go there.
  telaio::testing::ScriviFile(Casa() / "tavolo", "");
  telaio::testing::ScriviFile(Casa() / ".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/tavolo\"\n");
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  ASSERT_EQ(u.messaggi.size(), 1u);
  EXPECT_EQ(u.messaggi[0].testo, "Impossibile creare il collegamento col desktop");
  EXPECT_EQ(u.messaggi[0].titolo, "installazione");
  EXPECT_EQ(inst.ErroriInstallazione(), 0);  // the installation itself is whole
  EXPECT_EQ(inst.TestoLog().find("collegamento"), std::string::npos);
  EXPECT_TRUE(inst.TestoLog().ends_with(Voci({{4, " INSTALLAZIONE COMPLETATA CORRETTAMENTE"}})));
  EXPECT_EQ(u.stato, " INSTALLAZIONE COMPLETATA CORRETTAMENTE");
}

// The installer beside the folder it installs, at the root of drive C:: every file is
// already in place and the update leaves them as they are.
TEST_F(Installazione, PacchettoGiaSulDrive) {
  fs::copy(Pacchetto(), Drive().C(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  Utente u;
  u.risposte = {true};
  Installatore inst(std::string("C:\\"), kAdesso, u.Interazione());
  inst.Avvia();
  EXPECT_EQ(u.domande.size(), 1u);
  EXPECT_TRUE(u.messaggi.empty());
  EXPECT_EQ(inst.ErroriInstallazione(), 0);
  EXPECT_NE(inst.TestoLog().find("Copia della cartella C:\\brisola   in c:\\\r\n"), std::string::npos);
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/VELMISA.KEY"), "RASATO\r\nCOSTA\r\n");
  EXPECT_TRUE(inst.InstallazioneFinita());
}

TEST_F(Installazione, ArgomentiExecRestanoComeSono) {
  for (const std::string a : {"C:\\brisola\\telaio1", "/tmp/con spazi/e \"virgolette\"", "$HOME `x` 100%",
                              "a\\\\b\tc"}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(ArgomentiExec("env " + installer::ArgomentoExec(a)), (std::vector<std::string>{"env", a}));
  }
}

TEST_F(Installazione, CartellaDesktop) {
  const std::string casa = Casa().string();
  struct Caso {
    const char* impostazione;  // nullptr: no user-dirs.dirs
    std::string cartella;
  };
  const std::vector<Caso> casi = {
      {nullptr, casa + "/Desktop"},
      {"XDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n", casa + "/Scrivania"},
      {"# x\nXDG_DOWNLOAD_DIR=\"$HOME/Giu\"\n  XDG_DESKTOP_DIR=\"/srv/tavolo\"\n", "/srv/tavolo"},
      {"XDG_DESKTOP_DIR=\"relativa\"\n", casa + "/Desktop"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cartella);
    fs::remove(Casa() / ".config/user-dirs.dirs");
    if (c.impostazione) telaio::testing::ScriviFile(Casa() / ".config/user-dirs.dirs", c.impostazione);
    EXPECT_EQ(installer::CartellaDesktop(), c.cartella);
  }
  // XDG_CONFIG_HOME names the folder of the file.
  telaio::testing::ScriviFile(Drive().Radice() / "cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Tavolo\"\n");
  setenv("XDG_CONFIG_HOME", (Drive().Radice() / "cfg").c_str(), 1);
  EXPECT_EQ(installer::CartellaDesktop(), casa + "/Tavolo");
}

// An earlier installation: older help texts, the user's own settings, saved state and
// panels; the package also brings a file the installation lacks.
class Aggiornamento : public Installazione {
 protected:
  void SetUp() override {
    const auto scrivi = [&](const std::string& rel, const std::string& testo) {
      Drive().Scrivi(rel, testo);
      ImpostaDataFile(Drive().C(rel), 2024, 1, 2);
    };
    scrivi("brisola/supporto/Ordimo.123", "vecchio");
    scrivi("brisola/telaio1/Ordimo.ini", "[Parametri]\r\nFrontura=180\r\n");
    scrivi("brisola/telaio1/Ordimo.sav", "[Parametri]\r\nModalitaEsperto=2\r\n");
    scrivi("brisola/telaio1/Estate/DAV48.KN3", "pannello");
    scrivi("brisola/telaio1/Estate/NOTE.TXT", "note mie");
    scrivi("brisola/telaio1/simulatore.sav", "colori miei");
    // The package's defaults for the same files.
    telaio::testing::ScriviFile(Pacchetto() / "brisola/telaio1/simulatore.sav", "predefinito");
    telaio::testing::ScriviFile(Pacchetto() / "brisola/telaio1/Estate/NOTE.TXT", "note del pacchetto");
    // The earlier installation's desktop entry.
    telaio::testing::ScriviFile(Voce(), "voce di prima");
    for (const char* f : {"comdlg32.ocx", "msmask32.ocx"}) {
      telaio::testing::ScriviFile(Sistema(f), "sistema");
      ImpostaDataFile(Sistema(f), 2025, 3, 4, 18, 30);  // the same day, another time
    }
  }
  std::vector<std::string> Albero() {
    std::vector<std::string> v;
    for (const auto& e : fs::recursive_directory_iterator(Drive().C()))
      v.push_back(fs::relative(e.path(), Drive().C()).string() + "|" +
                  (e.is_regular_file() ? telaio::testing::LeggiFile(e.path()) : ""));
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(Aggiornamento, SiAggiornaEConservaIlLavoroDellUtente) {
  Utente u;
  u.risposte = {true};
  Installatore inst = Nuovo(u);
  inst.Avvia();
  ASSERT_EQ(u.domande.size(), 1u);
  EXPECT_EQ(u.domande[0].titolo, "Messaggio");
  EXPECT_EQ(u.domande[0].testo,
            "Cartella gia esistente, vuoi sovrascrivere ?     Se selezioni NO l'installazione verra interrotta.");
  EXPECT_EQ(u.domande[0].icona, Icona::Nessuna);
  EXPECT_EQ(inst.RispostaCartella(), installer::kSi);

  EXPECT_EQ(Drive().Leggi("brisola/supporto/Ordimo.123"), telaio::testing::LeggiFile(Pacchetto() / "brisola/supporto/Ordimo.123"));
  EXPECT_EQ(Tempo(Drive().C("brisola/supporto/Ordimo.123")), Tempo(Pacchetto() / "brisola/supporto/Ordimo.123"));
  EXPECT_TRUE(fs::exists(Drive().C("brisola/plc/PLC1.ASM")));
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/Ordimo.ini"), "[Parametri]\r\nFrontura=180\r\n");
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/Ordimo.sav"), "[Parametri]\r\nModalitaEsperto=2\r\n");
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/Estate/DAV48.KN3"), "pannello");
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/Estate/NOTE.TXT"), "note mie");
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/simulatore.sav"), "colori miei");
  EXPECT_EQ(Drive().Leggi("windows/system32/comdlg32.ocx"), "sistema");  // same day: kept

  EXPECT_FALSE(inst.CartellaNuova());
  EXPECT_EQ(telaio::testing::LeggiFile(Voce()), "voce di prima");
  const std::string log = inst.TestoLog();
  EXPECT_NE(log.find(Voci({{1, "La cartella esistente  \xE8 stata aggiornata "}})), std::string::npos);
  EXPECT_NE(log.find(Voci({{2, "IL FILE e UGUALE  A QUELLO GIA PRESENTE"}})), std::string::npos);
  EXPECT_NE(log.find(Voci({{4, "Collegamento sul desktop gia esistente"}, {4, " INSTALLAZIONE COMPLETATA CORRETTAMENTE"}})),
            std::string::npos);
  EXPECT_EQ(Log(), log + "\r\n");
  EXPECT_TRUE(inst.InstallazioneFinita());
}

// The files kept on update arrive with the package's contents on a fresh drive.
TEST_F(Aggiornamento, UnaNuovaInstallazioneHaIPredefiniti) {
  fs::remove_all(Drive().C());
  fs::create_directories(Drive().C());
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  EXPECT_TRUE(u.domande.empty());
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/simulatore.sav"), "predefinito");
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/Estate/NOTE.TXT"), "note del pacchetto");
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/Ordimo.ini"), "[Parametri]\r\nFrontura=320\r\n");
}

TEST_F(Aggiornamento, NoLasciaTuttoComEra) {
  const auto prima = Albero();
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  EXPECT_EQ(u.domande.size(), 1u);  // only the overwrite question: no system file compared
  EXPECT_EQ(inst.RispostaCartella(), installer::kNo);
  EXPECT_TRUE(inst.Interrotta());
  EXPECT_EQ(Albero(), prima);  // not even the file the installation lacked was copied
  EXPECT_FALSE(inst.InstallazioneFinita());
  EXPECT_EQ(telaio::testing::LeggiFile(Voce()), "voce di prima");  // the earlier entry, untouched
  EXPECT_TRUE(inst.TestoLog().ends_with(
      Voci({{1, "\xE8 sto scelto di non aggiornare la cartella "}, {1, " INSTALLAZIONE NON EFFETTUATA !!!!"}})));
}

// The update stops at a file it may not replace: the box and the log name it, and the log
// says the update did not complete.
TEST_F(Aggiornamento, UnFileInSolaLetturaFermaLaCopia) {
  Drive().Scrivi("brisola/plc/PLC1.ASM", "; il mio\r\n");
  fs::permissions(Drive().C("brisola/plc/PLC1.ASM"), fs::perms::owner_read | fs::perms::group_read);
  Utente u;
  u.risposte = {true};
  Installatore inst = Nuovo(u);
  inst.Avvia();
  const std::string riga = "Non \xE8 stato possibile copiare il file c:\\brisola\\plc\\PLC1.ASM";
  ASSERT_EQ(u.messaggi.size(), 1u);
  EXPECT_EQ(u.messaggi[0].titolo, "ERRORE");
  EXPECT_EQ(u.messaggi[0].icona, Icona::Errore);
  EXPECT_EQ(u.messaggi[0].testo,
            " Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare di nuovo\r\n"
            "Non \xE8 stato possibile copiare il file\r\nc:\\brisola\\plc\\PLC1.ASM");
  EXPECT_EQ(inst.ErroriInstallazione(), 1);
  EXPECT_EQ(Drive().Leggi("brisola/plc/PLC1.ASM"), "; il mio\r\n");
  EXPECT_NE(Log().find(Voci({{1, riga}, {1, "La cartella esistente non \xE8 stata aggiornata completamente"}})),
            std::string::npos);
  EXPECT_EQ(Log().find("stata aggiornata \r\n"), std::string::npos);
  EXPECT_EQ(u.stato, " INSTALLAZIONE NON COMPLETA");
  EXPECT_EQ(u.dettaglio, "qualcosa potrebbe non funzionare correttamente.");
  EXPECT_NE(inst.TestoLog().find(" INSTALLAZIONE NON COMPLETA, qualcosa potrebbe non funzionare correttamente."),
            std::string::npos);
}

// One system component against the system folder's copy, by calendar date.
TEST_F(Installazione, ComponentiDiSistema) {
  struct Caso {
    const char* nome;
    std::optional<std::array<int, 4>> destinazione;  // year, month, day, hour; nullopt: absent
    bool origineAssente;
    std::vector<bool> risposte;
    const char* domanda;  // expected question, or nullptr
    std::string esito;
    bool copiato;
    int errori;
    bool sorgenteNonTrovato;  // the "ERRORE GRAVE" message
  };
  const char* meno = "il file esistente \xE8 meno recente ,sostituire il file?... ";
  const char* piu = "il file esistente \xE8 piu recente ,mantenere il file attuale ?... ";
  const std::vector<Caso> casi = {
      {"stesso giorno", std::array{2025, 3, 4, 23}, false, {}, nullptr, "IL FILE e UGUALE  A QUELLO GIA PRESENTE", false, 0, false},
      {"piu vecchio si", std::array{2025, 3, 3, 23}, false, {true}, meno, "COPIA IN CORSO", true, 0, false},
      {"piu vecchio no", std::array{2024, 12, 31, 9}, false, {false}, meno, "E STATO SCELTO DI NON SOSTITUIRE IL FILE", false, 1, false},
      {"piu nuovo mantieni", std::array{2025, 4, 1, 1}, false, {true}, piu, "E STATO SCELTO DI NON SOSTITUIRE IL FILE", false, 0, false},
      {"piu nuovo sostituisci", std::array{2026, 1, 1, 1}, false, {false}, piu, "COPIA IN CORSO", true, 0, false},
      {"assente", std::nullopt, false, {}, nullptr, "il file era assente,\xE8 stato copiato", true, 0, false},
      {"sorgente assente", std::array{2025, 3, 4, 10}, true, {}, nullptr, "File sorgente non trovato", false, 1, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(Drive().C("windows"));
    if (c.destinazione) {
      const auto& d = *c.destinazione;
      telaio::testing::ScriviFile(Sistema("comdlg32.ocx"), "sistema");
      ImpostaDataFile(Sistema("comdlg32.ocx"), d[0], d[1], d[2], d[3]);
    }
    if (c.origineAssente) fs::rename(Pacchetto() / "comdlg32.ocx", Pacchetto() / "via.ocx");
    // What a run killed while copying the component left.
    telaio::testing::ScriviFile(Sistema(".comdlg32.ocx.Qw12Er"), "mezzo");
    Utente u;
    u.risposte.assign(c.risposte.begin(), c.risposte.end());
    Installatore inst = Nuovo(u);
    inst.CopiaFileConData("comdlg32.ocx", "c:\\windows\\system32");
    if (c.origineAssente) fs::rename(Pacchetto() / "via.ocx", Pacchetto() / "comdlg32.ocx");

    EXPECT_EQ(inst.EsitoFile(), c.esito);
    ASSERT_EQ(u.domande.size(), c.domanda ? 1u : 0u);
    if (c.domanda) {
      EXPECT_EQ(u.domande[0].testo, c.domanda);
      EXPECT_EQ(u.domande[0].titolo, "Setup programma");
      EXPECT_EQ(u.domande[0].icona, Icona::Domanda);
    }
    EXPECT_EQ(telaio::testing::LeggiFile(Sistema("comdlg32.ocx")), c.copiato ? "sostituto\r\n" : (c.destinazione ? "sistema" : ""));
    if (c.copiato) {
      EXPECT_FALSE(fs::exists(Sistema(".comdlg32.ocx.Qw12Er")));
    }
    EXPECT_EQ(inst.ErroriInstallazione(), c.errori);
    ASSERT_EQ(u.messaggi.size(), c.sorgenteNonTrovato ? 1u : 0u);
    if (c.sorgenteNonTrovato) {
      EXPECT_EQ(u.messaggi[0].titolo, "ERRORE GRAVE");
      EXPECT_EQ(u.messaggi[0].testo, "File sorgente non trovato\r\n" + Origine() + "\\comdlg32.ocx");
      EXPECT_EQ(u.messaggi[0].icona, Icona::Errore);
    }
    // A missing file on either side is logged as the target's absence (the code tells no more).
    const bool assente = !c.destinazione || c.origineAssente;
    EXPECT_EQ(inst.TestoLog().find("il file di destinazione \xE8 assente") != std::string::npos, assente);
    EXPECT_EQ(inst.TestoLog().substr(inst.TestoLog().size() - c.esito.size() - 2), c.esito + "\r\n");
    const std::string data = c.origineAssente ? "" : "04/03/2025 10.00.00";
    EXPECT_EQ(u.stato, "File da copiare = " + Origine() + "\\comdlg32.ocx  Data = " + data);
    EXPECT_EQ(u.dettaglio.rfind("File esistente  = c:\\windows\\system32\\comdlg32.ocx  Data =  ", 0), 0u);
  }
}

TEST_F(Installazione, CopiaDiSistemaNegata) {
  telaio::testing::ScriviFile(Sistema("comdlg32.ocx"), "sistema");
  ImpostaDataFile(Sistema("comdlg32.ocx"), 2020, 1, 1);
  fs::permissions(Sistema("comdlg32.ocx"), fs::perms::owner_read);
  Utente u;
  u.risposte = {true};
  Installatore inst = Nuovo(u);
  inst.CopiaFileConData("comdlg32.ocx", "c:\\windows\\system32");
  const std::string riga = "Non \xE8 stato possibile copiare il file c:\\windows\\system32\\comdlg32.ocx";
  ASSERT_EQ(u.messaggi.size(), 1u);
  EXPECT_EQ(u.messaggi[0].testo,
            " Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare di nuovo\r\n"
            "Non \xE8 stato possibile copiare il file\r\nc:\\windows\\system32\\comdlg32.ocx");
  EXPECT_EQ(inst.EsitoFile(), "");  // a failed copy never reads "COPIA IN CORSO"
  EXPECT_EQ(inst.ErroriInstallazione(), 1);
  EXPECT_EQ(telaio::testing::LeggiFile(Sistema("comdlg32.ocx")), "sistema");
  EXPECT_NE(inst.TestoLog().find(riga + "\r\nPasso  0\r\n\r\n"), std::string::npos);
}

TEST_F(Installazione, ReazioniAgliErrori) {
  struct Caso {
    int codice;
    const char* messaggio;  // nullptr: none
    const char* log;        // nullptr: nothing logged
    int errori;
  };
  const std::vector<Caso> casi = {
      {53, nullptr, "il file di destinazione \xE8 assente", 0},
      {58, nullptr, nullptr, 0},  // outside the folder copy: no question
      {52, nullptr, nullptr, 0},
      {70, " Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare di nuovo",
       "Non \xE8 stato possibile copiare il file", 1},
      {76, "Errore Sconosciuto ,codice  76", nullptr, 1},
      {61, "Disco pieno ,codice  61", "Disco pieno ,codice  61", 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.codice);
    Utente u;
    Installatore inst = Nuovo(u);
    inst.GestisciErrore(c.codice);
    EXPECT_TRUE(u.domande.empty());
    ASSERT_EQ(u.messaggi.size(), c.messaggio ? 1u : 0u);
    if (c.messaggio) {
      EXPECT_EQ(u.messaggi[0].testo, c.messaggio);
      EXPECT_EQ(u.messaggi[0].titolo, c.codice == 70 || c.codice == 61 ? "ERRORE" : "installazione");
    }
    EXPECT_EQ(inst.TestoLog(), c.log ? Voci({{0, c.log}}) : "");
    EXPECT_EQ(inst.ErroriInstallazione(), c.errori);
  }
}

// Failures injected where the platform makes folders and writes files (the tests run as
// root, whom no permission stops).
class Guasti : public Installazione {
 protected:
  void TearDown() override {
    plat::SetMakeFolderHook({});
    plat::SetAtomicWriteHook({});
  }
  // Every file on drive C: named `nome`, at any depth.
  int Quanti(const std::string& nome) {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(Drive().C()))
      if (e.path().filename() == nome) ++n;
    return n;
  }
  // The copy of every file into `cartella` fails: the disk is full.
  void DiscoPienoIn(const std::string& cartella) {
    plat::SetAtomicWriteHook([dove = Drive().C(cartella)](const fs::path& temp) {
      if (temp.parent_path() != dove) return true;
      errno = ENOSPC;
      return false;
    });
  }
};

// A folder refused, for whatever reason: the box and the log name it.
TEST_F(Guasti, CartellaNonCreabile) {
  struct Caso {
    const char* cartella;
    int numero;
    std::string testo;  // the box
    std::string riga;   // the log's line
  };
  const std::string negato = " Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare di nuovo\r\n";
  const std::string creare = "Non \xE8 stato possibile creare la cartella";
  const std::string lungo = "codice  52 ,nome troppo lungo o non valido";
  for (const Caso& c : std::vector<Caso>{
           {"brisola", EACCES, negato + creare + "\r\nc:\\brisola", creare + " c:\\brisola"},
           {"brisola", EROFS, negato + creare + "\r\nc:\\brisola", creare + " c:\\brisola"},
           {"brisola/telaio1", EACCES, negato + creare + "\r\nc:\\brisola\\telaio1", creare + " c:\\brisola\\telaio1"},
           {"brisola/telaio1", ENAMETOOLONG, creare + "\r\nc:\\brisola\\telaio1\r\n" + lungo,
            creare + " c:\\brisola\\telaio1 ," + lungo}}) {
    SCOPED_TRACE(std::string(c.cartella) + " " + std::to_string(c.numero));
    fs::remove_all(Drive().C());
    fs::create_directories(Drive().C());
    fs::remove(Voce());
    plat::SetMakeFolderHook([dove = Drive().C(c.cartella), numero = c.numero](const fs::path& cartella) {
      return cartella == dove ? numero : 0;
    });
    Utente u;
    Installatore inst = Nuovo(u);
    inst.Avvia();
    plat::SetMakeFolderHook({});

    ASSERT_FALSE(u.messaggi.empty());
    EXPECT_EQ(u.messaggi[0].testo, c.testo);
    EXPECT_EQ(u.messaggi[0].icona, Icona::Errore);
    EXPECT_GE(inst.ErroriInstallazione(), 1);
    EXPECT_EQ(u.stato, " INSTALLAZIONE NON COMPLETA");
    EXPECT_NE(inst.TestoLog().find(Voci({{1, c.riga}})), std::string::npos);
    EXPECT_EQ(inst.TestoLog().find("Collegamento"), std::string::npos);
    EXPECT_FALSE(fs::exists(Voce()));  // no entry that starts a manager not there
    EXPECT_FALSE(fs::exists(Drive().C(c.cartella)));
    EXPECT_FALSE(fs::exists(Drive().C("brisola/telaio1/Ordimo.ini")));
    if (std::string(c.cartella) == "brisola") {
      EXPECT_FALSE(inst.InstallazioneFinita());  // nowhere to write the log either
    } else {
      EXPECT_TRUE(inst.InstallazioneFinita());
      EXPECT_EQ(Log(), inst.TestoLog() + "\r\n");
      EXPECT_NE(Log().find(" INSTALLAZIONE NON COMPLETA"), std::string::npos);
    }
  }
}

TEST_F(Guasti, DiscoPienoNominaIlFile) {
  DiscoPienoIn("brisola/telaio1");
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  const std::string testo = "Disco pieno ,non \xE8 stato possibile scrivere c:\\brisola\\telaio1\\Ordimo.ini";
  ASSERT_EQ(u.messaggi.size(), 1u);
  EXPECT_EQ(u.messaggi[0].testo, "Disco pieno ,non \xE8 stato possibile scrivere\r\nc:\\brisola\\telaio1\\Ordimo.ini");
  EXPECT_EQ(u.messaggi[0].titolo, "ERRORE");
  EXPECT_EQ(inst.ErroriInstallazione(), 1);
  EXPECT_EQ(u.stato, " INSTALLAZIONE NON COMPLETA");
  ASSERT_TRUE(inst.InstallazioneFinita());
  EXPECT_NE(Log().find(Voci({{1, testo}})), std::string::npos);
  // Nothing half-written is left in the folder, and no entry is made.
  EXPECT_TRUE(fs::is_empty(Drive().C("brisola/telaio1")));
  EXPECT_FALSE(fs::exists(Voce()));
}

// A run that failed half-way leaves no desktop entry; the next one, updating the folder it
// left, makes it.
TEST_F(Guasti, IlTentativoSuccessivoCreaIlCollegamento) {
  DiscoPienoIn("brisola/telaio1");
  {
    Utente u;
    Installatore inst = Nuovo(u);
    inst.Avvia();
    ASSERT_EQ(inst.ErroriInstallazione(), 1);
    ASSERT_TRUE(fs::exists(Drive().C("brisola/supporto/Ordimo")));
  }
  plat::SetAtomicWriteHook({});
  ASSERT_FALSE(fs::exists(Voce()));
  Utente u;
  u.risposte = {true};
  Installatore inst = Nuovo(u);
  inst.Avvia();
  EXPECT_EQ(u.domande.size(), 1u);
  EXPECT_FALSE(inst.CartellaNuova());
  EXPECT_EQ(inst.ErroriInstallazione(), 0);
  EXPECT_TRUE(fs::exists(Voce()));
  EXPECT_TRUE(fs::exists(Drive().C("brisola/telaio1/Ordimo.ini")));
  EXPECT_NE(Log().find(Voci({{4, "Creato collegamento sul desktop"}, {4, " INSTALLAZIONE COMPLETATA CORRETTAMENTE"}})),
            std::string::npos);
}

// Links back to a folder that holds them are not followed: each is told, and the run is
// not complete.
TEST_F(Guasti, CollegamentiCheRitornanoIndietro) {
  fs::create_directory_symlink("..", Pacchetto() / "brisola/telaio1/loop");
  fs::create_directory_symlink("../supporto", Pacchetto() / "brisola/supporto/ancora");
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  EXPECT_EQ(Quanti("Ordimo.ini"), 1);
  EXPECT_EQ(Quanti("Ordimo.123"), 1);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Drive().C("brisola/telaio1/loop"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Drive().C("brisola/supporto/ancora"))));
  EXPECT_TRUE(fs::exists(Drive().C("brisola/telaio1/VELMISA.KEY")));
  ASSERT_EQ(u.messaggi.size(), 1u);
  const std::string o = Origine();
  EXPECT_EQ(u.messaggi[0].testo, "Cartelle non copiate, rimandano a una cartella che le contiene:\r\n" + o +
                                     "\\brisola\\supporto\\ancora\r\n" + o + "\\brisola\\telaio1\\loop");
  EXPECT_EQ(inst.ErroriInstallazione(), 1);
  EXPECT_EQ(u.stato, " INSTALLAZIONE NON COMPLETA");
  EXPECT_NE(Log().find("Cartella non copiata, rimanda a una cartella che la contiene: " + o + "\\brisola\\telaio1\\loop"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(Voce()));
}

// Links that lead to nothing, round in a loop or out of the package are left out, each
// named in the box and the log, and the run is not complete; nothing from outside the
// package reaches drive C:.  A link within the package is copied as what it names.
TEST_F(Guasti, CollegamentiCheNonSiSeguono) {
  const fs::path b = Pacchetto() / "brisola";
  fs::create_symlink("manca.txt", b / "telaio1/file-assente.txt");
  fs::create_directory_symlink("manca/", b / "telaio1/cartella-assente");
  fs::create_symlink("giro-b", b / "plc/giro-a");
  fs::create_symlink("giro-a", b / "plc/giro-b");
  telaio::testing::ScriviFile(Drive().Radice() / "fuori/segreto.txt", "segreto");
  telaio::testing::ScriviFile(Drive().Radice() / "hostname", "macchina");
  fs::create_directory_symlink(Drive().Radice() / "fuori", b / "fuori");
  fs::create_symlink(Drive().Radice() / "hostname", b / "supporto/hostname");
  fs::create_symlink("../plc/PLC1.ASM", b / "telaio1/PLC1.ASM");  // within: copied
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();

  const std::string o = Origine() + "\\brisola\\";
  const std::string fuori = plat::ToVirtual(fs::canonical(Drive().Radice() / "fuori"));
  const std::string hostname = plat::ToVirtual(fs::canonical(Drive().Radice() / "hostname"));
  struct Gruppo {
    std::string riga, titolo;
    std::vector<std::string> percorsi;
  };
  const std::vector<Gruppo> gruppi = {
      {"Non copiato, collegamento che non porta a nessun file o cartella: ",
       "Non copiati, collegamenti che non portano a nessun file o cartella:",
       {o + "telaio1\\cartella-assente", o + "telaio1\\file-assente.txt"}},
      {"Non copiato, collegamento che rimanda a se stesso senza fine: ",
       "Non copiati, collegamenti che rimandano a se stessi senza fine:",
       {o + "plc\\giro-a", o + "plc\\giro-b"}},
      {"Non copiato, collegamento che porta fuori dalla cartella da installare: ",
       "Non copiati, collegamenti che portano fuori dalla cartella da installare:",
       {o + "fuori -> " + fuori, o + "supporto\\hostname -> " + hostname}},
  };
  ASSERT_EQ(u.messaggi.size(), gruppi.size());
  for (std::size_t i = 0; i < gruppi.size(); ++i) {
    std::string box = gruppi[i].titolo;
    for (const std::string& p : gruppi[i].percorsi) {
      box += "\r\n" + p;
      EXPECT_NE(Log().find(Voci({{1, gruppi[i].riga + p}})), std::string::npos) << p;
    }
    EXPECT_EQ(u.messaggi[i].testo, box);
    EXPECT_EQ(u.messaggi[i].icona, Icona::Errore);
  }
  EXPECT_EQ(inst.ErroriInstallazione(), 3);
  EXPECT_EQ(u.stato, " INSTALLAZIONE NON COMPLETA");
  EXPECT_NE(Log().find(" INSTALLAZIONE NON COMPLETA"), std::string::npos);
  EXPECT_EQ(Log().find("COMPLETATA"), std::string::npos);
  EXPECT_FALSE(fs::exists(Voce()));

  // On drive C:: the package's own files, the link within copied as a file, nothing else.
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/PLC1.ASM"), "; programma\r\n");
  EXPECT_FALSE(fs::is_symlink(Drive().C("brisola/telaio1/PLC1.ASM")));
  for (const char* via : {"fuori", "supporto/hostname", "telaio1/file-assente.txt", "telaio1/cartella-assente",
                          "plc/giro-a", "plc/giro-b"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(Drive().C(std::string("brisola/") + via)))) << via;
  EXPECT_EQ(Quanti("segreto.txt"), 0);
  for (const auto& e : fs::recursive_directory_iterator(Drive().C())) {
    EXPECT_FALSE(fs::is_symlink(e.symlink_status())) << e.path();
    if (e.is_regular_file()) {
      EXPECT_NE(telaio::testing::LeggiFile(e.path()), "macchina") << e.path();
    }
  }
  for (const std::string& f : FilePacchetto()) EXPECT_TRUE(fs::exists(Drive().C("brisola/" + f))) << f;
}

// The same on a real file system: drive C: a small private mount, full or read-only, in a
// child process of its own (the mount goes with it).  Skipped where no private mount can
// be made.
class DrivePrivato : public Installazione {
 protected:
  // Runs `prova` in the child with drive C: a tmpfs of `opzioni`; its answer, or nullopt
  // when the machine allows no such mount.
  std::optional<std::string> Prova(const std::string& opzioni, bool solaLettura,
                                   const std::function<std::string()>& prova) {
    const fs::path esito = Drive().Radice() / "esito.txt";
    const pid_t figlio = fork();
    if (figlio == 0) {
      const std::string c = Drive().C().string();
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("tmpfs", c.c_str(), "tmpfs", 0, opzioni.c_str()) != 0 ||
          (solaLettura && mount(nullptr, c.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)) {
        _exit(77);
      }
      std::ofstream(esito, std::ios::binary) << prova();
      _exit(0);
    }
    int stato = 0;
    if (figlio < 0 || waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
      return std::nullopt;
    }
    return telaio::testing::LeggiFile(esito);
  }
  // What the user saw and what lies on disk after a run, one a line.
  std::string Riassunto(const Installatore& inst, const Utente& u, const std::vector<std::string>& file) {
    std::string r = "errori " + std::to_string(inst.ErroriInstallazione()) + "\n" + u.stato + "\n";
    for (const Avviso& a : u.messaggi) r += "messaggio " + a.testo + "\n";
    for (const std::string& f : file) r += f + (fs::exists(Drive().C(f)) ? " c'e'\n" : " manca\n");
    r += fs::exists(Voce()) ? "voce\n" : "nessuna voce\n";
    return r;
  }
};

TEST_F(DrivePrivato, SolaLettura) {
  const auto esito = Prova("size=1m", true, [&] {
    Utente u;
    Installatore inst = Nuovo(u);
    inst.Avvia();
    return Riassunto(inst, u, {"brisola"});
  });
  if (!esito) GTEST_SKIP() << "no private mount here";
  // Each box names the folder it could not make.
  const std::string negato =
      "messaggio  Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare di nuovo\r\n"
      "Non \xE8 stato possibile creare la cartella\r\nc:\\";
  EXPECT_EQ(*esito, "errori 4\n INSTALLAZIONE NON COMPLETA\n" + negato + "brisola\n" + negato + "windows\n" + negato +
                        "windows\nmessaggio Non \xE8 stato possibile scrivere il file di log " + kLog +
                        " ,codice  76\nbrisola manca\nnessuna voce\n");
}

TEST_F(DrivePrivato, DiscoPieno) {
  telaio::testing::ScriviFile(Pacchetto() / "brisola/telaio1/GRANDE.BIN", std::string(512 * 1024, 'x'));
  const auto esito = Prova("size=256k", false, [&] {
    Utente u;
    Installatore inst = Nuovo(u);
    inst.Avvia();
    std::string r = Riassunto(inst, u, {"brisola/telaio1/GRANDE.BIN", "brisola/telaio1/Ordimo.ini"});
    for (const auto& e : fs::directory_iterator(Drive().C("brisola/telaio1"))) r += "in telaio1 " + e.path().filename().string() + "\n";
    return r + (telaio::testing::LeggiFile(*plat::ToHost(kLog)).find("Disco pieno") != std::string::npos ? "nel log" : "non nel log");
  });
  if (!esito) GTEST_SKIP() << "no private mount here";
  EXPECT_EQ(*esito,
            "errori 1\n INSTALLAZIONE NON COMPLETA\n"
            "messaggio Disco pieno ,non \xE8 stato possibile scrivere\r\nc:\\brisola\\telaio1\\GRANDE.BIN\n"
            "brisola/telaio1/GRANDE.BIN manca\nbrisola/telaio1/Ordimo.ini manca\nnessuna voce\nnel log");
}

TEST(CodiciErrore, DagliErroriDelSistema) {
  const std::vector<std::pair<int, int>> casi = {
      {ENOENT, 53}, {EEXIST, 58}, {EACCES, 70}, {EPERM, 70},  {EROFS, 70}, {ENAMETOOLONG, 52},
      {ENOTDIR, 76}, {ENOSPC, 61}, {EIO, 57},   {EMFILE, 75},
  };
  for (const auto& [numero, codice] : casi) EXPECT_EQ(installer::CodiceDaErrno(numero), codice) << numero;
}

TEST(PercorsoLog, DataEOraSenzaSeparatori) {
  EXPECT_EQ(installer::PercorsoLogPer({2026, 12, 16, 15, 26, 49}), kLog);
  EXPECT_EQ(installer::PercorsoLogPer({2027, 1, 2, 3, 4, 5}), "c:\\brisola\\INST02-01-2027-03-04-05.txt");
}

// The log that can't be written is told, and the run ends incomplete.
TEST_F(Installazione, LogNonScritto) {
  enum class Ostacolo { Cartella, SolaLettura, SenzaPacchetto, DiscoPieno };
  struct Caso {
    const char* nome;
    Ostacolo ostacolo;
    std::vector<std::string> messaggi;
  };
  const std::string scrittura = std::string("Non \xE8 stato possibile scrivere il file di log ") + kLog;
  const std::vector<Caso> casi = {
      {"una cartella al suo posto", Ostacolo::Cartella, {scrittura + " ,codice  75"}},
      {"un file in sola lettura", Ostacolo::SolaLettura, {scrittura + " ,codice  70"}},
      // The package has no "brisola": nothing is copied, and the log has no folder.
      {"cartella assente", Ostacolo::SenzaPacchetto, {"Errore Sconosciuto ,codice  76", scrittura + " ,codice  76"}},
      {"disco pieno", Ostacolo::DiscoPieno, {scrittura + " ,codice  61 ,disco pieno"}},
  };
  const fs::path log = *plat::ToHost(kLog);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(Drive().C());
    fs::create_directories(Drive().C());
    switch (c.ostacolo) {
      case Ostacolo::Cartella:
        fs::create_directories(log);
        break;
      case Ostacolo::SolaLettura:
        telaio::testing::ScriviFile(log, "vecchio");
        fs::permissions(log, fs::perms::owner_read);
        break;
      case Ostacolo::SenzaPacchetto:
        fs::rename(Pacchetto() / "brisola", Pacchetto() / "altro");
        break;
      case Ostacolo::DiscoPieno:
        plat::SetAtomicWriteHook([dove = log.parent_path()](const fs::path& temp) {
          if (temp.parent_path() != dove) return true;
          errno = ENOSPC;
          return false;
        });
        break;
    }
    Utente u;
    Installatore inst = Nuovo(u);
    inst.Avvia();
    plat::SetAtomicWriteHook({});
    if (c.ostacolo == Ostacolo::SenzaPacchetto) fs::rename(Pacchetto() / "altro", Pacchetto() / "brisola");

    std::vector<std::string> visti;
    for (const Avviso& a : u.messaggi) visti.push_back(a.testo);
    EXPECT_EQ(visti, c.messaggi);
    EXPECT_EQ(u.messaggi.back().titolo, "ERRORE");
    EXPECT_FALSE(inst.InstallazioneFinita());
    EXPECT_EQ(u.stato, " INSTALLAZIONE NON COMPLETA");
    EXPECT_FALSE(fs::is_regular_file(log) && c.ostacolo != Ostacolo::SolaLettura);
  }
}

// Package entries that can't go onto drive C: as they are named: each is named in a box and
// in the log, with its name's bytes (names that show alike are told apart), and the run
// ends incomplete.  A name holding "\", which no path of drive C: can name, is left out
// and the rest is copied.
TEST_F(Installazione, NomiCheNonSiPossonoInstallare) {
  struct Caso {
    const char* nome;
    std::vector<std::string> voci;  // in the package's machine folder
    bool cartella;                  // a folder holding a file, else a file
    std::vector<std::string> nomi;  // each as named, in order
  };
  const std::string host = (Pacchetto() / "brisola/telaio1").string();
  const std::string contiene = "il nome ha caratteri che il programma non sa scrivere:";
  const std::vector<Caso> casi = {
      {"file", {"a\\b.txt"}, false, {"/a?b.txt (byte del nome: 61 5C 62 2E 74 78 74)"}},
      {"cartella", {"x\\y"}, true, {"/x?y (byte del nome: 78 5C 79)"}},
      // Two that differ only in the bytes of the character Windows can't write.
      {"nomi senza lettere di Windows",
       {"\xE4\xB8\xAD.ASM", "\xE4\xB8\xAE.ASM"},
       false,
       {"/?.ASM (byte del nome: E4 B8 AD 2E 41 53 4D)", "/?.ASM (byte del nome: E4 B8 AE 2E 41 53 4D)"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(Drive().C());
    fs::create_directories(Drive().C());
    for (const std::string& v : c.voci) {
      const fs::path voce = Pacchetto() / "brisola/telaio1" / v;
      telaio::testing::ScriviFile(c.cartella ? voce / "dentro.txt" : voce, "x");
    }
    Utente u;
    Installatore inst = Nuovo(u);
    inst.Avvia();
    for (const std::string& v : c.voci) fs::remove_all(Pacchetto() / "brisola/telaio1" / v);

    std::string box = "Non copiati, " + contiene;
    for (const std::string& n : c.nomi) {
      box += "\r\n" + host + n;
      EXPECT_NE(Log().find(Voci({{1, "Non copiato, " + contiene + " " + host + n}})), std::string::npos) << n;
    }
    ASSERT_EQ(u.messaggi.size(), 1u);
    EXPECT_EQ(u.messaggi[0].testo, box);
    EXPECT_EQ(u.messaggi[0].icona, Icona::Errore);
    EXPECT_EQ(inst.ErroriInstallazione(), 1);
    EXPECT_EQ(u.stato, " INSTALLAZIONE NON COMPLETA");
    EXPECT_TRUE(fs::exists(Drive().C("brisola/telaio1/VELMISA.KEY")));
    EXPECT_FALSE(fs::exists(Voce()));
    for (const auto& e : fs::recursive_directory_iterator(Drive().C("brisola/telaio1"))) {
      EXPECT_EQ(e.path().filename().string().find('\\'), std::string::npos) << e.path();
      EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
      EXPECT_EQ(e.path().filename().string().find("\xE4"), std::string::npos) << e.path();
    }
  }
}

// Names up to the host's limit install: the copy's temporary file, which adds to the name,
// stays within it.
TEST_F(Installazione, NomiLunghiFinoAlLimite) {
  // The longest, one that ends as a panel's, and the two each side of where the temporary
  // file's name must be cut.
  const std::vector<std::string> nomi = {std::string(255, 'n'), std::string(250, 'p') + ".KN3",
                                         std::string(243, 'q') + ".ASM", std::string(244, 'r') + ".ASM"};
  for (const std::string& n : nomi) telaio::testing::ScriviFile(Pacchetto() / "brisola/telaio1" / n, n.substr(240));
  Utente u;
  Installatore inst = Nuovo(u);
  inst.Avvia();
  EXPECT_TRUE(u.messaggi.empty());
  EXPECT_EQ(inst.ErroriInstallazione(), 0);
  EXPECT_EQ(u.stato, " INSTALLAZIONE COMPLETATA CORRETTAMENTE");
  for (const std::string& n : nomi) {
    SCOPED_TRACE(n.size());
    EXPECT_EQ(telaio::testing::LeggiFile(Drive().C("brisola/telaio1/" + n)), n.substr(240));
    EXPECT_EQ(Tempo(Drive().C("brisola/telaio1/" + n)), Tempo(Pacchetto() / "brisola/telaio1" / n));
  }
  for (const auto& e : fs::recursive_directory_iterator(Drive().C()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

// A run killed in the middle of a copy leaves the copy's temporary file; the next run
// removes what its own copies left, and nothing else, and its log says so.
TEST_F(Guasti, UnaCorsaInterrottaNonLasciaTemporanei) {
  telaio::testing::ScriviFile(Pacchetto() / "brisola/telaio1/zz.bin", std::string(1 << 20, 'z'));
  const pid_t figlio = fork();
  if (figlio == 0) {
    plat::SetAtomicWriteHook([](const fs::path& temp) {
      if (temp.filename().string().rfind(".zz.bin.", 0) == 0) raise(SIGKILL);
      return true;
    });
    Utente u;
    Installatore inst = Nuovo(u);
    inst.Avvia();
    _exit(0);
  }
  int stato = 0;
  ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
  ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL);
  const auto nascosti = [&] {
    std::vector<std::string> v;
    for (const auto& e : fs::recursive_directory_iterator(Drive().C()))
      if (e.path().filename().string().front() == '.') v.push_back(fs::relative(e.path(), Drive().C()).string());
    std::sort(v.begin(), v.end());
    return v;
  };
  const std::vector<std::string> lasciati = nascosti();
  ASSERT_EQ(lasciati.size(), 1u);
  EXPECT_EQ(lasciati[0].rfind("brisola/telaio1/.zz.bin.", 0), 0u);
  EXPECT_EQ(fs::file_size(Drive().C(lasciati[0])), 1u << 20);

  struct Voce {
    const char* nome;
    bool resta;
  };
  const std::vector<Voce> voci = {
      {"brisola/telaio1/.zz.bin.Ab12Cd", false},        // another run's, of the same file
      {"brisola/.INST01-02-2026-10-00-00.txt.Qw12Er", false},  // an earlier run's log
      {"windows/system32/.msmask32.ocx.Zx98Yu", false},
      {"brisola/telaio1/.zz.bin.tmp", true},            // not our naming
      {"brisola/telaio1/.zz.bin.Ab-12C", true},
      {"brisola/telaio1/.zz.bin.Ab12Cde", true},
      {"brisola/telaio1/zz.bin.Ab12Cd", true},          // not hidden
      {"brisola/telaio1/.altro.bin.Ab12Cd", true},      // a file the installation does not write
      {"brisola/.INSTALLA.txt.Qw12Er", true},
  };
  for (const Voce& v : voci) telaio::testing::ScriviFile(Drive().C(v.nome), "resto");
  fs::create_directories(Drive().C("brisola/telaio1/.VELMISA.KEY.Ab12Cd"));  // a folder: not a file of ours

  Utente u;
  u.risposte = {true};
  Installatore inst = Nuovo(u);
  inst.Avvia();
  EXPECT_EQ(inst.ErroriInstallazione(), 0);
  EXPECT_EQ(Drive().Leggi("brisola/telaio1/zz.bin"), std::string(1 << 20, 'z'));
  std::vector<std::string> attesi = {"brisola/telaio1/.VELMISA.KEY.Ab12Cd"};
  for (const Voce& v : voci) {
    EXPECT_EQ(fs::exists(Drive().C(v.nome)), v.resta) << v.nome;
    if (v.resta && fs::path(v.nome).filename().string().front() == '.') attesi.push_back(v.nome);
  }
  std::sort(attesi.begin(), attesi.end());
  EXPECT_EQ(nascosti(), attesi);
  // The log says that an earlier run was interrupted, once for each file it was writing.
  const std::string interrotta = "Un'installazione precedente \xE8 stata interrotta: tolti i file temporanei lasciati da ";
  const std::string log = Log();
  EXPECT_NE(log.find(Voci({{1, interrotta + "c:\\brisola\\telaio1\\zz.bin"}})), std::string::npos);
  EXPECT_NE(log.find(Voci({{3, interrotta + "c:\\windows\\system32\\msmask32.ocx"}})), std::string::npos);
  EXPECT_NE(log.find(Voci({{4, interrotta + "c:\\brisola\\INST*.txt"}})), std::string::npos);
  std::size_t volte = 0;
  for (std::size_t i = log.find(interrotta); i != std::string::npos; i = log.find(interrotta, i + 1)) ++volte;
  EXPECT_EQ(volte, 3u);
}

// The log's viewer at the end of the program: where it does not show the log, the user is
// told where the log lies.
TEST_F(Installazione, VisoreDelLog) {
  struct Caso {
    const char* nome;
    std::optional<int> codice;  // nullopt: no viewer on PATH
    bool restaAperto;
    bool avviso;
  };
  const std::vector<Caso> casi = {
      {"lo mostra", 0, false, false},
      {"nessun metodo", 3, false, true},
      {"assente", std::nullopt, false, true},
      {"resta aperto", 3, true, false},
  };
  const std::string host = plat::ToHost(kLog)->string();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(Drive().C());
    fs::create_directories(Drive().C());
    fs::remove(Visto());
    Visore(c.codice);
    if (c.restaAperto) telaio::testing::ScriviFile(Resta(), "");
    Utente u;
    Installatore inst = Nuovo(u);
    inst.MostraLog();  // before a finished run: nothing
    inst.Avvia();
    ASSERT_TRUE(inst.InstallazioneFinita());
    // A viewer that ends by itself is waited for as long as any machine needs.
    inst.AttesaVisore(c.restaAperto ? std::chrono::milliseconds(300) : telaio::testing::kAttesaMassima);
    inst.MostraLog();
    inst.MostraLog();  // once only
    fs::remove(Resta());

    ASSERT_EQ(u.messaggi.size(), c.avviso ? 1u : 0u);
    if (c.avviso) {
      EXPECT_EQ(u.messaggi[0].titolo, "installazione");
      EXPECT_EQ(u.messaggi[0].testo,
                std::string("Il file di log dell'installazione \xE8 ") + kLog + " (" + host + ")");
    }
    if (c.codice) {
      // A viewer left running may write a moment later.
      telaio::testing::Attendi([&] { return !telaio::testing::LeggiFile(Visto()).empty(); });
      EXPECT_EQ(telaio::testing::LeggiFile(Visto()), host + "\n");
    }
  }
}

}  // namespace
}  // namespace installer::test
