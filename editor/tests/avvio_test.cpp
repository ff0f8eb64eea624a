// The command line and the start-up: folders and machine values, the fixture panel on
// screen, and the fatal starts with their messages and non-zero results.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>

#include "ambiente.h"
#include "editor/avvio.h"
#include "griglia.h"
#include "model/funzioni.h"
#include "model/libreria_binding.h"
#include "platform/qt/picture.h"
#include "ui/campo.h"
#include "telaio/testing/utente.h"
#include "ui/esperto.h"

namespace editor::test {
namespace {

TEST_F(Ambiente, StartShowsHeaderRowsListAndDrawing) {
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  EXPECT_TRUE(critici_.empty());
  EXPECT_EQ(W().windowTitle(), "Trameo - Pannello: C:\\M\\ARCH\\P1");
  // Every control keeps a name of its own, for the tests and for accessibility.
  EXPECT_EQ(telaio::testing::SenzaNomeProprio(W()), "");
  EXPECT_EQ(Trova<ui::CampoTesto>("Tipo")->text(), "MAGLI");
  EXPECT_EQ(Trova<ui::CampoTesto>("Parte")->text(), "DAVANTI");
  EXPECT_EQ(Trova<ui::CampoTesto>("CostinaDx")->text(), "80");
  EXPECT_EQ(Trova<ui::CampoTesto>("AghiCm")->text(), "2,5");
  EXPECT_EQ(Trova<ui::CampoTesto>("IngombroPettini")->text(), "30");
  EXPECT_EQ(Trova<ui::CampoTesto>("Note1")->text(), "prima nota");
  EXPECT_TRUE(Trova<ui::CampoTesto>("CostinaSx")->isHidden());
  EXPECT_FALSE(W().PannelloModificato());

  auto* r1 = Trova<editor::RigaEtichetta>("Riga_1");
  ASSERT_NE(r1, nullptr);
  EXPECT_EQ(r1->Testo().substr(0, 6), "liscio");
  EXPECT_EQ(r1->Testo().substr(30, 4), "  30");  // the simulation's course
  EXPECT_EQ(Trova<editor::RigaEtichetta>("Riga_0")->ColoreTesto(), 0xFFF000);
  EXPECT_EQ(r1->ColoreTesto(), 0xFFFFFF);
  EXPECT_TRUE(Trova<editor::RigaEtichetta>("Riga_4")->Testo().empty());

  auto* lista = Trova<QListWidget>("ListaComandi");
  ASSERT_GT(lista->count(), 5);
  EXPECT_EQ(lista->item(0)->text(), "liscio");

  const plat::Surface& s = W().Panno()->surface();
  EXPECT_GT(s.Count(plat::PrimKind::Line), 30u);
  EXPECT_NE(s.FindText("Lung.maglia:"), nullptr);
  EXPECT_EQ(Trova<QLabel>("lblAghi")->text(), "misura puntatore");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "0");
  EXPECT_EQ(W().Esperto().Modo(), ui::ModoEsperto::Grande);
}

TEST_F(Ambiente, WithoutPanelFileANewPanelStarts) {
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\NUOVO/280/1/30/3"), editor::EsitoAvvio::Pronto);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 1);
  EXPECT_EQ(Trova<ui::CampoTesto>("Frontura")->text(), "280");
  EXPECT_EQ(Trova<ui::CampoTesto>("CostinaDx")->text(), "100");
  EXPECT_EQ(Trova<ui::CampoTesto>("Predisposizione")->text(), "1");
  EXPECT_NE(Trova<editor::RigaEtichetta>("Riga_0")->Testo().find("PROFILO ESTERNO"), std::string::npos);
}

TEST_F(Ambiente, FatalStartsShowTheMessageAndFail) {
  struct Caso {
    std::function<void()> prepara;
    std::string messaggio;
    std::string linea = "C:\\M\\ARCH\\P1/320/1/30/3";
  };
  const std::vector<Caso> casi = {
      {[this] { std::filesystem::remove(Host("brisola/supporto/trameo.dll")); },
       "Il file TRAMEO.DLL è assente. Contattare l'assistenza tecnica."},
      {[this] { std::filesystem::remove(Host("M/VELMISA.KEY")); },
       "Il file VELMISA.KEY è assente. Contattare l'assistenza tecnica."},
      {[this] { ScriviFile("M/VELMISA.KEY", "DEFINIZIONE\r\nSCOLLINO\r\n"); },
       "La funzione 'SCOLLINO' non è definita nel file TRAMEO.DLL. Contattare l'assistenza tecnica."},
      // A binary file in the function list's place: a short printable excerpt of it.
      {[this] {
         std::string binario = "DEFINIZIONE\r\nMZ\x90";
         binario += std::string(200, '\x01') + "\r\n";
         ScriviFile("M/VELMISA.KEY", binario);
       },
       "La funzione 'MZ??????????????????????????????...' non è definita nel file TRAMEO.DLL. Contattare "
       "l'assistenza tecnica."},
      {[this] { ScriviPannello(Sorgente(Testata{}, {LineaDefinizione("ALTRO"), LineaRiga("maglione", "1", "1")})); },
       "La funzione 'MAGLIONE' non compare nel file VELMISA.KEY. Contattare l'assistenza tecnica."},
      // A path that ends in "\" before the values names no panel (it would be ".Kn3").
      {[] {},
       "Il nome del pannello è vuoto: la linea di comando non nomina alcun pannello. "
       "Contattare l'assistenza tecnica.",
       "C:\\M\\ARCH\\/320/1/30/3"},
  };
  for (const Caso& c : casi) {
    SetUp();
    c.prepara();
    critici_.clear();
    EXPECT_NE(Avvia(c.linea), editor::EsitoAvvio::Pronto) << c.messaggio;
    ASSERT_EQ(critici_.size(), 1u) << c.messaggio;
    EXPECT_EQ(critici_[0], c.messaggio);
    EXPECT_FALSE(std::filesystem::exists(Host("M/ARCH/.Kn3")));
    TearDown();
  }
}

// Start-up removes what saves of earlier runs that were ended halfway left behind, by the
// editor's own names only, and only what nobody has changed for a while: a save that
// another editor makes at this moment keeps its temporary file.
TEST_F(Ambiente, StartUpRemovesOnlyItsOwnStaleLeftovers) {
  const std::vector<std::string> nostri = {"M/ARCH/.P1.KN3.aB3dE9", "M/ARCH/.ALTRO.kn3.000000", "M/.P1.KN3.zzzzzz",
                                           "M/VELMISA.TMP", "M/.Ordimo.sav.Q1w2E3"};
  const std::vector<std::string> altri = {"M/ARCH/note.txt",           "M/ARCH/.P1.KN3.ab",
                                          "M/ARCH/.P1.KN3.abcdef.bak", "M/ARCH/.Ordimo.sav.a1b2c3",
                                          "M/ARCH/VELMISA.TMP",        "M/.simulatore.sav.a1b2c3",
                                          "M/.Ordimo.ini.abcdef",      "M/ALTRO/.X.KN3.abcdef"};
  for (const auto* elenco : {&nostri, &altri})
    for (const std::string& f : *elenco) ScriviFile(f, "resto");
  std::filesystem::create_directories(Host("M/ARCH/.P2.KN3.cartel"));
  auto presenti = [&](const std::vector<std::string>& elenco) {
    std::vector<std::string> r;
    for (const std::string& f : elenco)
      if (std::filesystem::exists(Host(f))) r.push_back(f);
    return r;
  };

  // All of them were changed a moment ago, as by editors saving now: the start keeps them
  // (looked at once the window, which waits for its removal, is gone).
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  TearDown();
  EXPECT_EQ(presenti(nostri), nostri);
  EXPECT_EQ(presenti(altri), altri);

  // Once they are old enough (here: at once) the editor's own go, and nothing else.
  const editor::LineaComando linea = editor::LineaComandoAvvio("C:\\M\\ARCH\\P1/320/1/30/3", "C:\\PROG");
  std::vector<std::string> tolti = editor::RimuoviAvanzi(linea, 0);
  std::sort(tolti.begin(), tolti.end());
  EXPECT_EQ(tolti, (std::vector<std::string>{"C:\\M\\.Ordimo.sav.Q1w2E3", "C:\\M\\.P1.KN3.zzzzzz", "C:\\M\\ARCH\\.ALTRO.kn3.000000",
                                             "C:\\M\\ARCH\\.P1.KN3.aB3dE9", "C:\\M\\VELMISA.TMP"}));
  EXPECT_EQ(presenti(nostri), std::vector<std::string>{});
  EXPECT_EQ(presenti(altri), altri);
  EXPECT_TRUE(std::filesystem::is_directory(Host("M/ARCH/.P2.KN3.cartel")));
  EXPECT_TRUE(std::filesystem::exists(Host("M/ARCH/P1.KN3")));

  // A panel in the machine folder itself: the one folder is looked at once.
  ScriviFile("M/.P1.KN3.yyyyyy", "resto");
  tolti = editor::RimuoviAvanzi(editor::LineaComandoAvvio("C:\\M\\P1/320/1/30/3", "C:\\PROG"), 0);
  EXPECT_EQ(tolti, std::vector<std::string>{"C:\\M\\.P1.KN3.yyyyyy"});
}

// Whatever stands at the panel's path and was not read as a panel opens as a new panel
// (with the message when the file could not be read), and the save replaces it only after
// a Yes to a question whose default is No.
TEST_F(Ambiente, AFileNotReadAsAPanelIsReplacedOnlyAfterAsking) {
  const std::string nonValido = "Il file P1.KN3 non è un pannello valido.";
  struct Caso {
    const char* nome;
    std::function<void(const std::filesystem::path&)> prepara;
    bool messaggio;
  };
  const std::string valido = LeggiFileHost("M/ARCH/P1.KN3");
  const std::vector<Caso> casi = {
      {"larger than the reader takes",
       [&](const std::filesystem::path& p) { std::filesystem::resize_file(p, (std::uintmax_t{64} << 20) + 1); }, true},
      {"not a regular file",
       [](const std::filesystem::path& p) {
         std::filesystem::remove(p);
         ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
       },
       true},
      {"a header line without its end",
       [](const std::filesystem::path& p) { telaio::testing::ScriviFile(p, "SORGENTE.KN3\r\ntipo senza fine riga"); },
       true},
      {"random bytes", [](const std::filesystem::path& p) { telaio::testing::ScriviFile(p, std::string("\x01\xFEzq\0\x1A", 6)); },
       false},
      {"the marker in the wrong case",
       [&](const std::filesystem::path& p) { telaio::testing::ScriviFile(p, "sorgente.kn3" + valido.substr(12)); }, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=2\r\n");  // no result window
    const std::filesystem::path p = Host("M/ARCH/P1.KN3");
    c.prepara(p);
    const auto prima = std::filesystem::symlink_status(p);
    const auto dimensione = std::filesystem::is_regular_file(prima) ? std::filesystem::file_size(p) : 0;
    const std::string contenuto = dimensione < 4096 && std::filesystem::is_regular_file(prima) ? LeggiFileHost("M/ARCH/P1.KN3") : "";
    critici_.clear();
    domande_.clear();
    ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
    EXPECT_EQ(critici_, c.messaggio ? std::vector<std::string>{nonValido} : std::vector<std::string>{});
    EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 1);

    risposta_ = plat::Risposta::No;
    ChiudiRisultato();  // it says that nothing was saved
    W().Salva_Click();
    ASSERT_EQ(domande_.size(), 1u);
    EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Esclamazione);
    EXPECT_FALSE(ultimaDomanda_.annulla);
    EXPECT_TRUE(domande_[0].startsWith("Il file P1.KN3 non è stato letto come pannello")) << domande_[0].toStdString();
    EXPECT_FALSE(W().UltimoSalvataggio().Scritto);
    EXPECT_EQ(std::filesystem::symlink_status(p).type(), prima.type());
    if (std::filesystem::is_regular_file(prima)) {
      EXPECT_EQ(std::filesystem::file_size(p), dimensione);
      if (dimensione < 4096) {
        EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), contenuto);
      }
    }

    // Yes: the panel replaces the file, and later saves ask no more.
    risposta_ = plat::Risposta::Si;
    W().Salva_Click();
    EXPECT_TRUE(W().UltimoSalvataggio().Scritto);
    EXPECT_NE(LeggiFileHost("M/ARCH/P1.KN3").find("\x1A"), std::string::npos);  // compiled
    W().Salva_Click();
    EXPECT_EQ(domande_.size(), 2u);
    TearDown();
  }
}

// Two panels whose names differ only in letter case: start-up reads the panel the command
// line names, not the other (a look-up by another spelling would take "AB.KN3" first).
TEST_F(Ambiente, StartUpReadsThePanelsOwnFileBesideOneSpelledInOtherCase) {
  ScriviFile("M/ARCH/ab.KN3", "pannello ab");
  ScriviFile("M/ARCH/AB.KN3", "pannello AB");
  for (const char* nome : {"ab", "AB"}) {
    const editor::LineaComando l = editor::LineaComandoAvvio(std::string("C:\\M\\ARCH\\") + nome + "/320/1/30/3", "C:\\PROG");
    EXPECT_EQ(editor::FilePannello(l), std::string("C:\\M\\ARCH\\") + nome + ".KN3");
    const editor::FilePannelloLetto f = editor::LeggiFilePannello(editor::FilePannello(l));
    EXPECT_EQ(f.Stato, editor::StatoFilePannello::SenzaSorgente) << nome;
    EXPECT_EQ(f.Testo.substr(0, f.Testo.find('\0')), std::string("pannello ") + nome);
  }
}

// The command line names a panel without its extension: beside "TELORIGA.KN3", the panel
// "Teloriga" is the file spelled so up to its extension, "Teloriga.kn3"; it is shown and
// saved, and the other is left as it was.
TEST_F(Ambiente, APanelNamedWithoutItsExtensionIsTheFileSpelledSo) {
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=2\r\n");  // no result window
  const std::vector<std::string> righe = {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")};
  Testata grande, piccolo;
  grande.tipo = "GRAND";
  piccolo.tipo = "PICCO";
  ScriviPannello(Sorgente(grande, righe), "TELORIGA");
  ScriviFile("M/ARCH/Teloriga.kn3", Sorgente(piccolo, righe));
  const std::string altro = LeggiFileHost("M/ARCH/TELORIGA.KN3");
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\Teloriga/320/1/30/3"), editor::EsitoAvvio::Pronto);
  EXPECT_EQ(W().windowTitle(), "Trameo - Pannello: C:\\M\\ARCH\\Teloriga");
  EXPECT_EQ(Trova<ui::CampoTesto>("Tipo")->text(), "PICCO");
  W().Salva_Click();
  EXPECT_TRUE(W().UltimoSalvataggio().Scritto);
  EXPECT_NE(LeggiFileHost("M/ARCH/Teloriga.kn3").find("\x1A"), std::string::npos);  // compiled
  EXPECT_NE(LeggiFileHost("M/ARCH/Teloriga.kn3").find("PICCO"), std::string::npos);
  EXPECT_EQ(LeggiFileHost("M/ARCH/TELORIGA.KN3"), altro);
  EXPECT_FALSE(std::filesystem::exists(Host("M/ARCH/Teloriga.KN3")));
}

// A file the user may write but not read: start-up finds it there and unreadable (never
// "absent", which would let the save replace it without a word).
TEST_F(Ambiente, AWriteOnlyPanelFileIsThereButUnreadable) {
  const std::optional<bool> nonLeggibile =
      telaio::testing::ProvaSenzaLettura(Host("M/ARCH/P1.KN3"), drive_.Radice().parent_path(), [] {
        return editor::LeggiFilePannello("C:\\M\\ARCH\\P1.Kn3").Stato == editor::StatoFilePannello::NonLeggibile;
      });
  if (!nonLeggibile) GTEST_SKIP() << "the test can't become an unprivileged user here";
  EXPECT_TRUE(*nonLeggibile);
}

// The header fields never hold a control character: not from the file, not from a paste.
// The compiled header then ends at its own 0x1A.
TEST_F(Ambiente, HeaderFieldsRefuseControlCharacters) {
  Testata t;
  t.tipo = "MA\x1AGL";
  t.note1 = "prima\x1A nota\x7F";
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")}));
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=2\r\n");
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  EXPECT_TRUE(critici_.empty());
  EXPECT_EQ(Trova<ui::CampoTesto>("Tipo")->text(), "MAGL");
  EXPECT_EQ(Trova<ui::CampoTesto>("Note1")->text(), "prima nota");

  ui::CampoTesto* parte = Trova<ui::CampoTesto>("Parte");
  parte->setFocus();
  parte->selectAll();
  QApplication::clipboard()->setText(QString::fromLatin1("DIE\x1ATRO\x7F\t"));
  QTest::keyClick(parte, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(parte->text(), "DIETRO");

  W().Salva_Click();
  ASSERT_TRUE(W().UltimoSalvataggio().Scritto);
  const std::string file = LeggiFileHost("M/ARCH/P1.KN3");
  const std::string testata = file.substr(0, file.find('\x1A'));
  EXPECT_TRUE(testata.starts_with("MAGL- 42 DIETRO----,320D,12------,1,")) << testata;
}

// Start-up's opening of the panel file, without the window: what it read, the message it
// gives, whether the start ends there, and the panel left for the window.
TEST_F(Ambiente, OpeningThePanelFileDecidesReadMessageAndEnd) {
  // The core's texts are Windows-1252.
  const std::string nonValido = "Il file P1.KN3 non \xE8 un pannello valido.";
  Testata dueColonne;
  dueColonne.predisposizione = "2";
  dueColonne.costinaSx = "90";
  dueColonne.scolloSx = "1";
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    bool presente, letto, fatale;
    std::string messaggio;
    bool dueColonne = false;
  };
  const std::vector<Caso> casi = {
      {"a valid panel", [] {}, true, true, false, ""},
      {"a valid panel of two columns",
       [&] { ScriviPannello(Sorgente(dueColonne, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10")})); },
       true, true, false, "", true},
      {"no file", [this] { std::filesystem::remove(Host("M/ARCH/P1.KN3")); }, false, false, false, ""},
      {"a file without the marker", [this] { ScriviFile("M/ARCH/P1.KN3", "qualcosa"); }, true, false, false, ""},
      {"an invalid panel", [this] { ScriviPannello("SORGENTE.KN3\r\ntipo senza fine riga"); }, true, false, false,
       nonValido},
      {"not a regular file",
       [this] {
         std::filesystem::remove(Host("M/ARCH/P1.KN3"));
         ASSERT_EQ(::mkfifo(Host("M/ARCH/P1.KN3").c_str(), 0600), 0);
       },
       true, false, false, nonValido},
      {"a function the machine lacks",
       [this] { ScriviPannello(Sorgente(Testata{}, {LineaDefinizione("ALTRO"), LineaRiga("maglione", "1", "1")})); },
       true, false, true, "La funzione 'MAGLIONE' non compare nel file VELMISA.KEY. Contattare l'assistenza tecnica."},
      // A damaged panel is not blamed on the function list: it is named, with its line.
      {"the source written twice",
       [this] {
         const std::string s = Sorgente(Testata{}, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "1", "1")});
         ScriviPannello(s + s);
       },
       true, false, false,
       "Il file P1.KN3 non \xE8 un pannello valido: la riga 15 del sorgente (\"SORGENTE.KN3\") non \xE8 una riga "
       "del programma."},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    c.prepara();
    editor::LineaComando linea = editor::LineaComandoPredefinita("C:\\M");
    editor::LeggiLineaComando("C:\\M\\ARCH\\P1/320/1/30/3", linea);
    model::ElencoFunzioni elenco;
    model::Libreria& lib = model::LibreriaProgramma();
    ASSERT_TRUE(model::CaricaFunzioniMacchina(elenco, lib, linea.CartellaTelaio).Ok());
    model::Pannello p(lib, elenco, linea.Parametri, model::ModoPannello::Editor);
    const editor::AperturaPannello a = editor::ApriPannello(p, linea);
    EXPECT_EQ(a.Presente, c.presente);
    EXPECT_EQ(a.Letto, c.letto);
    EXPECT_EQ(a.Fatale, c.fatale);
    EXPECT_EQ(a.Messaggio, c.messaggio);
    EXPECT_EQ(a.DueColonne, c.dueColonne);
    // What was not read leaves a new panel: its one row.
    if (!c.letto && !c.fatale) {
      EXPECT_EQ(p.Righe.NumeroRighe, 1);
    }
    if (c.letto) {
      EXPECT_GT(p.Righe.NumeroRighe, 1);
    }
    std::filesystem::remove(Host("M/ARCH/P1.KN3"));  // a pipe would hold up the next set-up
    TearDown();
  }
}

TEST_F(Ambiente, AnInvalidPanelIsReportedAndStartsAnew) {
  ScriviPannello("SORGENTE.KN3\r\ntipo senza fine riga");
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  ASSERT_EQ(critici_.size(), 1u);
  EXPECT_EQ(critici_[0], "Il file P1.KN3 non è un pannello valido.");
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 1);
}

// The program itself: a fatal start ends it with a non-zero exit code after the message.
TEST_F(Ambiente, TheProgramExitsWithAnErrorCodeOnAFatalStart) {
  const QString messaggi = QString::fromStdString((root_.parent_path() / "messaggi.txt").string());
  auto esegui = [&](const QString& linea) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TELAIO_MESSAGGI", messaggi);
    p.setProcessEnvironment(env);
    p.start(TRAMEO_EXE, {linea});
    EXPECT_TRUE(p.waitForFinished(20000));
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  };
  std::filesystem::remove(Host("M/VELMISA.KEY"));
  EXPECT_NE(esegui("C:\\M\\ARCH\\P1/320/1/30/3"), 0);
  std::filesystem::remove(Host("brisola/supporto/trameo.dll"));
  EXPECT_NE(esegui("C:\\M\\ARCH\\P1/320/1/30/3"), 0);
  QFile f(messaggi);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()),
            QString::fromUtf8("Il file VELMISA.KEY è assente. Contattare l'assistenza tecnica.\n"
                              "Il file TRAMEO.DLL è assente. Contattare l'assistenza tecnica.\n"));
}

}  // namespace
}  // namespace editor::test
