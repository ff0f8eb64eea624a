// Start-up, settings, exit, help modes and hover keys of the manager's window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <fstream>
#include <regex>
#include <set>

#include "ambiente.h"
#include "model/aiuti.h"
#include "platform/ini.h"
#include "ui/esperto.h"
#include "ui/informazioni.h"

namespace manager::test {
namespace {

namespace fs = std::filesystem;

using OrdimoAvvio = Ambiente;

// Mode 2 is written to Ordimo.sav before start, so the window opens with the small balloon. Rename
// is disabled while the bin is current and enabled once "Estate" is chosen, so the archive buttons
// follow the current archive.
TEST_F(OrdimoAvvio, ReadsSettingsListsArchivesAndShowsTheFirst) {
  ScriviFile("TELAIO/Ordimo.sav", "[Parametri]\r\nModalitaEsperto=2\r\n");
  ASSERT_EQ(Avvia(), 0);
  EXPECT_EQ(W().windowTitle(), "Ordimo - Telaio: C:\\TELAIO");
  // Every control keeps a name of its own, for the tests and for accessibility.
  EXPECT_EQ(telaio::testing::SenzaNomeProprio(W()), "");
  EXPECT_EQ(model::TestoParametri(W().Impostazioni().Parametri), "/320/1/30/3");
  EXPECT_EQ(Voci("Archivio"), (QStringList{"(cestino)", "Estate", "Inverno"}));
  // The first archive, the bin, is the current one: empty.
  EXPECT_EQ(Testo("Pannelli_Archivio"), "(cestino)");
  EXPECT_EQ(Testo("Pannelli_Presenti"), "0");
  EXPECT_TRUE(Pulsante("Nuovo_Pannello")->isEnabled());
  EXPECT_FALSE(Pulsante("Rinomina_Archivio")->isEnabled());
  EXPECT_FALSE(Pulsante("Rimuovi_Archivio")->isEnabled());
  EXPECT_TRUE(Trova("Lavora_Archivio")->isVisible());
  EXPECT_TRUE(Trova("Magazzino")->isVisible());
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::Magazzino);
  // The help mode of "Ordimo.sav": the small balloon, the long lists.
  EXPECT_EQ(W().Esperto().Modo(), ui::ModoEsperto::Piccolo);
  EXPECT_FALSE(Trova("Esperto")->isVisible());
  EXPECT_TRUE(Trova("Esperto_2")->isVisible());
  // With mode 2 the panel list takes the taller height. 6475 / 15 is 431 by integer division, the
  // same value the layout test expects for modes 2 and 3.
  EXPECT_EQ(Trova("Elenco_Pannelli")->height(), 6475 / 15);

  ClicVoce("Archivio", "Estate");
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Estate");
  // The panels are listed as the expected list gives them, with the upper-case names ahead of
  // "beta".
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO", "beta"}));
  EXPECT_EQ(Testo("Pannelli_Presenti"), "3");
  EXPECT_TRUE(Pulsante("Rinomina_Archivio")->isEnabled());
}

// Each case starts the program with a command-line string and checks the machine folder it settles
// on. An empty line and "a:\x" both fall back to C:\PROG, which holds its own copy of Ordimo.ini.
// C:\TELAIO is taken with or without a trailing backslash, and the backslash is dropped.
TEST_F(OrdimoAvvio, MachineFolderFromTheCommandLineOrTheProgramFolder) {
  ScriviIni();
  fs::create_directories(C("PROG/Solo"));
  // Without this copy, starting from C:\PROG would find no settings file, and the next test shows
  // that case ending the program.
  fs::copy_file(C("TELAIO/Ordimo.ini"), C("PROG/Ordimo.ini"));
  struct Caso {
    std::string linea, cartella;
  };
  const Caso casi[] = {{"", "C:\\PROG"}, {"a:\\x", "C:\\PROG"}, {"C:\\TELAIO", "C:\\TELAIO"}, {"C:\\TELAIO\\", "C:\\TELAIO"}};
  for (const Caso& c : casi) {
    ASSERT_EQ(Avvia(c.linea), 0) << c.linea;
    EXPECT_EQ(W().CartellaTelaio(), c.cartella) << c.linea;
  }
  // Only the archive list of the last start is checked; that start was on C:\TELAIO.
  EXPECT_EQ(Voci("Archivio"), (QStringList{"(cestino)", "Estate", "Inverno"}));
}

// Three settings files are tried: none at all, one with an empty Frontura, and one with the other
// keys but no Editore. The first gives the "mancante" message and the other two give "corrotto".
// Each case is checked twice: in the test's own window, and by starting the real executable.
TEST_F(OrdimoAvvio, MissingOrCorruptSettingsEndTheProgram) {
  struct Caso {
    const char* nome;
    std::string ini;  // empty: no file
    const char* messaggio;
  };
  const Caso casi[] = {
      {"missing", "", "Il file di configurazione Ordimo.ini è mancante. Contattare l'assistenza tecnica."},
      {"empty Frontura", "[Parametri]\r\nFrontura=\r\n",
       "Il file di configurazione Ordimo.ini è corrotto. Contattare l'assistenza tecnica."},
      {"no Editore",
       "[Parametri]\r\nFrontura=1\r\nLisciPrimaDopo=1\r\nIngombroPettini=1\r\nSimmetriaSimulatore=1\r\n",
       "Il file di configurazione Ordimo.ini è corrotto. Contattare l'assistenza tecnica."},
  };
  for (const Caso& c : casi) {
    // Ordimo.ini is removed first so each case starts from nothing. Only a non-empty ini string
    // writes a new file.
    fs::remove(C("TELAIO/Ordimo.ini"));
    if (!c.ini.empty()) ScriviFile("TELAIO/Ordimo.ini", c.ini);
    // critici_ collects critical messages across starts. Clearing it lets the check below expect
    // exactly this case's single message.
    critici_.clear();
    EXPECT_NE(Avvia(), 0) << c.nome;
    EXPECT_FALSE(W().isVisible());
    EXPECT_EQ(critici_, std::vector<std::string>{c.messaggio}) << c.nome;

    // The program itself ends with a non-zero code, its message written for a script.
    const QString file = QString::fromStdString((drive_.Radice() / "messaggi.txt").string());
    QFile::remove(file);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child process run without a display. TELAIO_MESSAGGI names
    // the file that the check below reads the message from.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TELAIO_MESSAGGI", file);
    p.setProcessEnvironment(env);
    p.start(ORDIMO_EXE, {"C:\\TELAIO"});
    // With a 60000 ms limit, a child that hangs fails this assertion instead of blocking the test
    // run.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p.exitCode(), 0) << c.nome;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // trimmed() drops the line ending, so only the message text itself is compared.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed().toStdString(), c.messaggio);
  }
  // No Ordimo.sav.tmp may be left behind by any of the failed starts.
  EXPECT_FALSE(fs::exists(C("TELAIO/Ordimo.sav.tmp")));
}

// Each case starts from a given Ordimo.sav (or none), may click a mode button and maximise the
// window, then closes it and reads back both saved modes. In the first case a stored
// ModalitaEsperto=7 with no click comes back as "1". ModalitaAvvio is "1" only in the maximised
// case.
TEST_F(OrdimoAvvio, ExitWritesBothModesAndKeepsOtherKeys) {
  struct Caso {
    std::string sav;
    int pulsante;  // 0: none
    bool massimizza;
    const char* esperto;
    const char* avvio;
  };
  const Caso casi[] = {
      {"[Parametri]\r\nModalitaEsperto=7\r\nModalitaAvvio=0\r\nTrameoSalva=1\r\n", 0, false, "1", "0"},
      {"[Parametri]\r\nModalitaEsperto=1\r\nTrameoSalva=1\r\n", 3, true, "3", "1"},
      {"", 2, false, "2", "0"},
  };
  for (const Caso& c : casi) {
    fs::remove(C("TELAIO/Ordimo.sav"));
    if (!c.sav.empty()) ScriviFile("TELAIO/Ordimo.sav", c.sav);
    ASSERT_EQ(Avvia(), 0);
    if (c.pulsante) Pulsante(("Esperto" + std::to_string(c.pulsante)).c_str())->click();
    if (c.massimizza) W().showMaximized();
    // Maximising may take effect later, so the test waits until the window's state matches the
    // case before closing it.
    EXPECT_TRUE(telaio::testing::Attendi([&] { return W().isMaximized() == c.massimizza; }));
    W().close();
    EXPECT_EQ(plat::GetProfileString("Parametri", "ModalitaEsperto", "", "C:\\TELAIO\\Ordimo.sav"), c.esperto);
    EXPECT_EQ(plat::GetProfileString("Parametri", "ModalitaAvvio", "", "C:\\TELAIO\\Ordimo.sav"), c.avvio);
    // TrameoSalva is checked only when the case wrote it. This shows that saving on exit keeps
    // keys the program does not write itself.
    if (!c.sav.empty()) {
      EXPECT_EQ(plat::GetProfileString("Parametri", "TrameoSalva", "", "C:\\TELAIO\\Ordimo.sav"), "1");
    }
  }
}

// For each mode button the test checks which balloon shows and the heights of the frames and panel
// lists. Modes 3 and 2 share one layout: 7640 / 15 = 509 and 6475 / 15 = 431. Mode 1 uses 6165 /
// 15 = 411 and 4995 / 15 = 333.
TEST_F(OrdimoAvvio, HelpModesAndTheirLayout) {
  ASSERT_EQ(Avvia(), 0);
  auto* esperto = Trova<QPlainTextEdit>("Esperto");
  auto* esperto2 = Trova<QLineEdit>("Esperto_2");
  struct Caso {
    int modo;
    bool grande, piccolo;
    int riquadro, elenco;
  };
  const Caso casi[] = {{3, false, false, 7640, 6475}, {2, false, true, 7640, 6475}, {1, true, false, 6165, 4995}};
  for (const Caso& c : casi) {
    Pulsante(("Esperto" + std::to_string(c.modo)).c_str())->click();
    // The cast relies on the enum's values matching the numbers in the button names, from 1 to 3.
    EXPECT_EQ(W().Esperto().Modo(), static_cast<ui::ModoEsperto>(c.modo));
    EXPECT_EQ(esperto->isVisible(), c.grande);
    EXPECT_EQ(esperto2->isVisible(), c.piccolo);
    for (const char* r : {"Magazzino", "fraDisco", "Preview", "Disco", "Lavora_Archivio"}) {
      EXPECT_EQ(Trova(r)->height(), c.riquadro / 15) << r;
    }
    EXPECT_EQ(Trova("Elenco_Pannelli")->height(), c.elenco / 15);
    EXPECT_EQ(Trova("Elenco_Pannelli_FDD")->height(), c.elenco / 15);
  }
  // Mode 1 shows the key on show, the state's text.
  EXPECT_EQ(esperto->toPlainText(), "Testo esteso 0");
  // An error stays on show in mode 3, and the balloon's click does not replace it.
  Pulsante("Esperto3")->click();
  ClicVoce("Archivio", "Estate");
  Clic("Rimuovi_Archivio");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Rimuovi_Archivio");
  EXPECT_TRUE(esperto2->isVisible());
  Pulsante("Esperto1")->click();
  // Switching to mode 1 and clicking inside the large balloon both leave the error key in place.
  QTest::mouseClick(esperto->viewport(), Qt::LeftButton);
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Rimuovi_Archivio");
  // Typing into a balloon changes nothing.
  QTest::keyClicks(esperto, "xyz");
  // After typing, the text is still the error's extended text, so keys typed into the large
  // balloon do not change it.
  EXPECT_EQ(esperto->toPlainText().toStdString(), "Errore esteso Errore_Rimuovi_Archivio");
}

// Each case first sets the pending key "0", then hovers one control. Either the expected key
// replaces it, or an empty string shows the key was cancelled.
TEST_F(OrdimoAvvio, HoverKeysOfEachKindOfControl) {
  ASSERT_EQ(Avvia(), 0);
  auto& e = W().Esperto();
  struct Caso {
    const char* controllo;
    const char* chiave;  // "" : the pending key is cancelled
  };
  // The floppy frame's controls share their twins' keys; the frames cancel.
  const Caso casi[] = {
      {"Seleziona_Archivio", "Seleziona_Archivio"},
      {"Magazzino", ""},
      {"Lista_Parziale", "Lista_Parziale"},
      {"Lista_Parziale_FDD", "Lista_Parziale"},
      {"Nuovo_Pannello_FDD", "Nuovo_Pannello"},
      {"Copia_Pannelli_FDD", "Copia_Pannelli_Da_Dischetto"},
      {"Copia_Pannelli", "Copia_Pannelli_Da_Magazzino"},
      {"Lavora_Archivio", ""},
      {"Abbandona", "Annulla_Selezione_Archivio"},
      {"Image1", "Azienda_Produttrice"},
      {"Label2", "Azienda_Produttrice"},
      {"Picture1", "Preview"},
      {"PLCNuovo", "Plc_In_Sostituzione"},
      {"Plc", "Elenco_Plc"},
      {"Formatta", "Avvia_Formattazione"},
      {"Esperto1", ""},
  };
  for (const Caso& c : casi) {
    // Setting "0" first makes a cancelled key (empty) distinguishable from a control that passes
    // nothing, which would leave "0".
    e.Esperto123("0");  // a pending key to replace or cancel
    QWidget* w = Trova(c.controllo);
    ASSERT_NE(w, nullptr) << c.controllo;
    // qobject_cast gives null for widgets that are not item views, so only lists switch to their
    // viewport, where the mouse events land.
    if (auto* lista = qobject_cast<QAbstractItemView*>(w)) w = lista->viewport();
    Passa(w);
    EXPECT_EQ(e.ChiaveInAttesa(), c.chiave) << c.controllo;
  }
  // A label passes nothing: the pending key stays.
  e.Esperto123("0");
  Passa(Trova("Pannelli_Presenti"));
  EXPECT_EQ(e.ChiaveInAttesa(), "0");

  // The archive list: one key for each of its uses.
  QWidget* archivio = Trova<QListWidget>("Archivio")->viewport();
  // The same viewport gives three keys depending on the operation under way. The first is the
  // selection key. After Sposta_Pannelli with a panel chosen it gives the Sposta key. After
  // Abbandona and then Copia_Pannelli it gives the Copia key.
  Passa(archivio);
  EXPECT_EQ(e.ChiaveInAttesa(), "Elenco_Archivi_Selezione");
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "ALFA");
  Clic("Sposta_Pannelli");
  Passa(archivio);
  EXPECT_EQ(e.ChiaveInAttesa(), "Elenco_Archivi_Sposta");
  Clic("Abbandona");
  Clic("Copia_Pannelli");
  Passa(archivio);
  EXPECT_EQ(e.ChiaveInAttesa(), "Elenco_Archivi_Copia");

  // The delay shows the key's text; the small balloon's hover gives the state's help.
  Pulsante("Esperto2")->click();
  e.Esperto123("Seleziona_Archivio");
  // orologio_ is advanced by 50, so the balloon's delay runs out without a real wait. The small
  // balloon then shows the text for Seleziona_Archivio.
  orologio_.Avanza(50);
  EXPECT_EQ(Trova<QLineEdit>("Esperto_2")->text(), QString("Testo Seleziona_Archivio"));
  Passa(Trova("Esperto_2"));
  // "200" is one of the fixed keys that the help-file test below also requires an entry for.
  EXPECT_EQ(e.ChiaveInAttesa(), "200");
}

// The about action must add exactly one message, equal to ui::TestoInformazioni("Ordimo"). Label2
// shows the second line of that text split on CRLF; value(1) gives an empty string if there is no
// second line.
TEST_F(OrdimoAvvio, AboutBoxAndMenus) {
  ASSERT_EQ(Avvia(), 0);
  auto* info = W().findChild<QAction*>("Informazioni");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text(), "&Informazioni");
  info->trigger();
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(QString::fromStdString(messaggi_[0]), ui::TestoInformazioni("Ordimo"));
  EXPECT_EQ(Testo("Label2"), ui::TestoInformazioni("Ordimo").split("\r\n").value(1));
  EXPECT_EQ(W().findChild<QAction*>("Lavora_Magazzino")->text(), "Lavora su Magazzino Pannelli");
  W().findChild<QAction*>("Lavora_Dischetto")->trigger();
  EXPECT_EQ(W().ModoLavoro(), manager::ModoLavoro::Dischetto);
}

// The start shows the archive list; the maker's logo is drawn when the preview first shows,
// and is there before the preview is painted.
TEST_F(OrdimoAvvio, TheMakersLogoIsOnThePreviewOnceItShows) {
  ASSERT_EQ(Avvia(), 0);
  // The preview starts hidden, so the logo can only be checked once a panel has been chosen.
  ASSERT_FALSE(Trova("Preview")->isVisible());
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "ALFA");
  ASSERT_TRUE(Trova("Preview")->isVisible());
  auto* logo = Trova<QLabel>("Image1");
  // ui::Logo is rendered at the label's current width and compared as an image, so size and pixels
  // must both match.
  EXPECT_EQ(logo->pixmap().toImage(), ui::Logo(logo->width()).toImage());
  // Running the Magazzino action again must leave the drawn logo unchanged.
  W().Lavora_Magazzino_Click();
  EXPECT_EQ(logo->pixmap().toImage(), ui::Logo(logo->width()).toImage());
}

TEST_F(OrdimoAvvio, ShiftOnAModeButtonReloadsTheHelpTexts) {
  ASSERT_EQ(Avvia(), 0);
  // The appended text adds an entry keyed Nuova_Voce. The count below grows by one only if the
  // Shift click rereads the file.
  ScriviFile("brisola/supporto/Ordimo.123", TestoAiuti() + "|Nuova_Voce V\r\nNuova\r\nNuova voce\r\n");
  const int prima = W().Esperto().NumeroAiuti();
  QTest::mouseClick(Pulsante("Esperto1"), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(W().Esperto().NumeroAiuti(), prima + 1);
  // The Shift click still switches to mode 1, the large balloon, as well as reloading.
  EXPECT_EQ(W().Esperto().Modo(), ui::ModoEsperto::Grande);
}

TEST_F(OrdimoAvvio, WithoutHelpFileTheSmallBalloon) {
  fs::remove(C("brisola/supporto/Ordimo.123"));
  ASSERT_EQ(Avvia(), 0);
  EXPECT_EQ(W().Esperto().Modo(), ui::ModoEsperto::Piccolo);
}

// Every help key that the manager's code passes has an entry in the demo's help file.
TEST(OrdimoAiutiDemo, EveryKeyOfTheCodeHasAnEntry) {
  const std::string sorgenti = std::string(std::getenv("TELAIO_SOURCE_DIR")) + "/manager/";
  // All four patterns capture only letters and underscores, so these numeric keys could never be
  // found in the sources. They are seeded so they are checked against the help file too.
  std::set<std::string> chiavi = {"0", "1", "100", "200", "201", "300", "301", "400", "401", "500", "501"};
  // In each pattern the first group is the key. The patterns find a quoted Errore_ name, the
  // string of a {control, "key"} pair, a literal in a return statement, and quoted names starting
  // Digitazione_, Conferma_ or Annulla_. For example, {ui->Plc, "Elenco_Plc"} yields Elenco_Plc.
  const std::regex modelli[] = {
      std::regex(R"re("(Errore_[A-Za-z_]+)")re"),                      // help errors
      std::regex(R"re(\{[A-Za-z0-9_>.\-]+, "([A-Za-z_]+)"\})re"),    // the hover table
      std::regex(R"re(return "([A-Za-z_]+)";)re"),                    // the archive list's keys
      std::regex(R"re("((Digitazione|Conferma|Annulla)_[A-Za-z_]+)")re"),  // the name dialogs
  };
  for (const char* file : {"src/frm_main.cpp", "src/frm_nuovo.cpp", "src/frm_main_operazioni.cpp", "core/src/sessione.cpp"}) {
    std::ifstream f(sorgenti + file);
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A missing or unreadable source file gives empty text. That fails here instead of silently
    // adding no keys.
    ASSERT_FALSE(testo.empty()) << file;
    for (const std::regex& r : modelli) {
      for (auto it = std::sregex_iterator(testo.begin(), testo.end(), r); it != std::sregex_iterator(); ++it) {
        chiavi.insert((*it)[1].str());
      }
    }
  }
  // Requiring more than 60 keys and five known names makes a pattern that stops matching fail the
  // test, instead of quietly shrinking the check.
  EXPECT_GT(chiavi.size(), 60u);
  for (const char* k : {"Errore_Nome_Archivio", "Errore_Nome_Pannello", "Azienda_Produttrice", "Elenco_Archivi_Copia",
                        "Annulla_Digitazione_Pannello"}) {
    EXPECT_TRUE(chiavi.count(k)) << k;
  }
  const model::FileAiuti aiuti =
      model::LeggiAiuti(std::string(std::getenv("TELAIO_SOURCE_DIR")) + "/demo/C/brisola/supporto/Ordimo.123");
  ASSERT_FALSE(aiuti.Assente);
  for (const std::string& k : chiavi) {
    const model::VoceAiuto* v = aiuti.Cerca(k);
    EXPECT_TRUE(v != nullptr && !v->Titolo.empty()) << k;
    // rfind at position 0 tests only the prefix. Every Errore_ key except Errore_Cancellato must
    // be marked as an error entry.
    if (v != nullptr && k.rfind("Errore_", 0) == 0 && k != "Errore_Cancellato") {
      EXPECT_TRUE(v->Errore()) << k;
    }
  }
}

TEST_F(OrdimoAvvio, AnOlderCopyInTheMachineFolderStartsTheUpdaterAndEnds) {
  const fs::path segno = drive_.Radice() / "aggiornato.txt";
  // Update writes its first argument into aggiornato.txt, so the test can read which path it was
  // given.
  ScriviScript("brisola/supporto/Update", "echo \"$1\" > '" + segno.string() + "'");
  ScriviFile("brisola/supporto/Ordimo", "nuovo");
  ScriviFile("TELAIO/Ordimo.exe", "vecchio");
  fs::last_write_time(C("TELAIO/Ordimo.exe"), fs::last_write_time(C("brisola/supporto/Ordimo")) - std::chrono::seconds(60));
  const std::string sav = drive_.Leggi("TELAIO/Ordimo.sav");
  ASSERT_EQ(Avvia(), 0);
  W().Form_Activate();  // unless the first activation has run it already
  // terminazioni_ counts requests to end the program; reaching 1 shows the update path ended it.
  EXPECT_TRUE(telaio::testing::Attendi([&] { return terminazioni_ == 1; }));
  ASSERT_TRUE(telaio::testing::Attendi([&] { return fs::exists(segno); }));
  EXPECT_TRUE(telaio::testing::Attendi([&] {
    return QString::fromStdString(telaio::testing::LeggiFile(segno)).trimmed() ==
           QString::fromStdString(C("TELAIO/Ordimo.exe").string());
  }));
  // Ordimo.sav must equal its content from before the start, so ending for an update writes no
  // settings.
  EXPECT_EQ(drive_.Leggi("TELAIO/Ordimo.sav"), sav);
  // A copy as new as the master: no update.
  fs::remove(segno);
  // The first window is dropped and the count zeroed, so the second start is judged on its own.
  w_.reset();
  terminazioni_ = 0;
  // Equal modification times do not count as older, so no update may run.
  fs::last_write_time(C("TELAIO/Ordimo.exe"), fs::last_write_time(C("brisola/supporto/Ordimo")));
  ASSERT_EQ(Avvia(), 0);
  EXPECT_FALSE(W().Form_Activate());
  EXPECT_EQ(terminazioni_, 0);
}

}  // namespace
}  // namespace manager::test
