// The simulator's main window, driven on the offscreen platform: start-up, controls, the
// settings file, zoom, pan, units and the pointer readout.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "fixture.h"
#include "form2.h"
#include "form4.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/qt_app.h"

namespace simtest {
namespace {

using simapp::Form4;

const std::string kSav = telaio::testing::Testo(
    {" 32896", " 255", " 16776960", " 0", " 255", " 16776960", " 0", " 12632256", " 16711680", " 1", " 1", " 1",
     " 1", " 1", " 1", " 1", " 1", " 0", " 10", " 0", "", " 0", " 0", "1", "Startup dati"});

// Temporary drives with a machine folder, its settings and panels; the messages shown.
struct Ambiente {
  testqt::TempDrives d;
  std::vector<QString> messaggi, critici;
  plat::ScopedDialogHooks hooks{Ganci()};
  const std::string cartella = "C:\\brisola\\telaio1";

  plat::DialogHooks Ganci() {
    plat::DialogHooks h;
    h.critico = [this](const QString& titolo, const QString& t) { critici.push_back(titolo + "|" + t); };
    h.messaggio = [this](const QString&, const QString& t) { messaggi.push_back(t); };
    return h;
  }

  QString Host(const QString& rel) const { return d.Path("C/brisola/telaio1/" + rel); }
  void Scrivi(const QString& rel, const std::string& bytes) const {
    telaio::testing::ScriviFile(Host(rel).toStdString(), bytes);
  }
  std::string Leggi(const QString& rel) const { return telaio::testing::LeggiFile(Host(rel).toStdString()); }
  // A panel with a neckline, both sides of its own, 4 courses and 3 needles per cm.
  void PannelloBase(const QString& nome = "P.KN3") {
    TestataSorgente t = TestataDue("60", "50", "20", "10");
    t.aghiCm = "3";
    t.ranghiCm = "4";
    t.altezzaBordo = "2,5";
    Scrivi(nome, Compilato(t, {RigaDefinizione(), RigaComando("liscio", "40", "1"),
                               RigaComando("calato        1", "2", "-5"), RigaDefinizione("SCOLLO"),
                               RigaComando("liscio", "30", "1"), RigaComando("rientro       1", "1", "10")}));
  }
  std::unique_ptr<Form4> Avvia(const std::string& linea, int esito = 0) {
    auto w = std::make_unique<Form4>(linea, cartella);
    EXPECT_EQ(w->Form_Load(), esito);
    if (esito == 0) {
      w->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    return w;
  }
};

plat::EventoPuntatore Evento(double x, double y) {
  plat::EventoPuntatore e;
  e.x = x;
  e.y = y;
  return e;
}

// A pixel of the picture for a point in picture units.
QPoint Punto(const Form4& w, double x, double y) {
  return QPoint(static_cast<int>(x * w.Picture1()->width() / 8000.0),
                static_cast<int>(y * w.Picture1()->height() / 8000.0));
}

TEST(Finestra, AvvioEControlli) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase("Con spazio.KN3");
  // The quotes around a path with a blank are dropped, and one inside it too.
  auto w = a.Avvia("\"C:\\brisola\\telaio1\\Con sp\"azio.KN3\"");
  EXPECT_EQ(w->PercorsoPannello(), "C:\\brisola\\telaio1\\Con spazio.KN3");
  EXPECT_EQ(w->windowTitle().toStdString(), "Simulatore v.2.09 - telaio  File > C:\\brisola\\telaio1\\Con spazio.KN3");
  EXPECT_TRUE(a.messaggi.empty());
  for (const char* nome : {"Picture1", "Text1", "Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                           "Command7", "Label1", "Label2", "Label3", "Line1", "Line2", "Label7_0", "Label7_15"})
    EXPECT_NE(w->findChild<QWidget*>(nome), nullptr) << nome;
  for (const char* nome : {"colori", "Alta", "bassa"}) EXPECT_NE(w->findChild<QAction*>(nome), nullptr) << nome;
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Dati  del telo");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "Grandezza e posizione iniziale");
  EXPECT_TRUE(w->findChild<QPushButton*>("Command2")->isEnabled());
  EXPECT_FALSE(w->findChild<QWidget*>("Command7")->isVisible());
  EXPECT_FALSE(w->findChild<QWidget*>("Text1")->isVisible());
  EXPECT_TRUE(w->findChild<QLabel*>("Label3")->toolTip().startsWith("Data ultima modifica "));
  EXPECT_FALSE(w->Form2Finestra()->isVisible());
  EXPECT_EQ(w->Testata().CostinaDx, 60);
  // The walk's courses: the compiler's rows, the first course and the predisposition byte's.
  EXPECT_EQ(w->Risultato().RangoFinale, w->Testata().Righe + 2);
  // Heights by resolution code.
  EXPECT_EQ(w->Picture1()->height(), 10000 / 15);
  EXPECT_EQ(w->height(), 10700 / 15);
  w->findChild<QAction*>("bassa")->trigger();
  EXPECT_EQ(w->Picture1()->height(), 8000 / 15);
  EXPECT_EQ(w->height(), 9000 / 15);
  {
    // An unknown code in the settings keeps the design layout.
    Ambiente b;
    std::string sav = kSav;
    b.Scrivi("simulatore.sav", sav.replace(sav.find("\r\n1\r\nStartup"), 5, "\r\n7\r\n"));
    b.PannelloBase();
    auto v = b.Avvia("C:\\brisola\\telaio1\\P.KN3");
    EXPECT_EQ(v->Picture1()->height(), 10000 / 15);
  }
  // The dimension window in needles.
  w->findChild<QPushButton*>("Command1")->click();
  QTRY_VERIFY_WITH_TIMEOUT(w->Form2Finestra()->isVisible(), 10000);
  EXPECT_EQ(w->Form2Finestra()->Etichetta("Label1")->text(), "Nome file C:\\brisola\\telaio1\\Con spazio.KN3");
  EXPECT_EQ(w->Form2Finestra()->Etichetta("Label6")->text(), "Costina destra    60");
}

TEST(Finestra, PannelliCheNonSiSimulano) {
  struct Caso {
    const char* nome;
    std::string contenuto;  // empty: no file
    const char* linea;
    const char* messaggio;  // part of the critical message
  };
  const Caso casi[] = {
      {"non compilato", telaio::testing::Sorgente(TestataSorgente(), {RigaDefinizione()}), "C:\\brisola\\telaio1\\S.KN3",
       "C:\\brisola\\telaio1\\S.KN3| Ci sono errori gravi nel pannello:\n Correggere gli errori e salvare  "},
      {"senza profilo", "testo qualunque\r\n", "C:\\brisola\\telaio1\\S.KN3", "PROFILO ESTERNO"},
      {"mancante", "", "C:\\brisola\\telaio1\\MANCA.KN3", "Impossibile leggere il pannello"},
      {"senza percorso", "", "\"\"", "Nessun pannello indicato"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Ambiente a;
    a.Scrivi("simulatore.sav", kSav);
    if (!c.contenuto.empty()) a.Scrivi("S.KN3", c.contenuto);
    auto w = a.Avvia(c.linea, 1);
    ASSERT_EQ(a.critici.size(), 1u);
    EXPECT_TRUE(a.critici[0].contains(QString::fromUtf8(c.messaggio))) << a.critici[0].toStdString();
  }
}

TEST(Finestra, ProgrammaSullaLineaDiComando) {
  // The program itself: a host path split over two arguments by a blank, in quotes; a
  // panel never compiled ends it with exit code 1 after the message.
  Ambiente a;
  a.Scrivi("Con spazio.KN3", telaio::testing::Sorgente(TestataSorgente(), {RigaDefinizione()}));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TELAIO_MESSAGGI", a.d.Path("messaggi.txt"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  const QString host = a.Host("Con spazio.KN3");
  const qsizetype blank = host.indexOf(' ');
  p.start(SIMULATORE_EXE, {"\"" + host.left(blank), host.mid(blank + 1) + "\""});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 1);
  const std::string messaggi = telaio::testing::LeggiFile(a.d.Path("messaggi.txt").toStdString());
  EXPECT_NE(messaggi.find(" Ci sono errori gravi nel pannello:"), std::string::npos) << messaggi;
}

TEST(Finestra, ImpostazioniScritteSoloDopoUnCambio) {
  {
    // Unchanged: the file stays as it is, even a zoom of 0 raised to 2.
    Ambiente a;
    const std::string zero = std::string(kSav).replace(kSav.find(" 10\r\n"), 5, " 0\r\n");
    a.Scrivi("simulatore.sav", zero);
    a.PannelloBase();
    auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
    EXPECT_EQ(w->Vista().Ingrandimento, 2);
    EXPECT_EQ(w->IngrandimentoIniziale(), 2);
    w->close();
    EXPECT_EQ(a.Leggi("simulatore.sav"), zero);
  }
  {
    // Missing: the message, the defaults, and no file written at exit.
    Ambiente a;
    a.PannelloBase();
    auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
    ASSERT_EQ(a.messaggi.size(), 1u);
    EXPECT_EQ(a.messaggi[0], "File di inizializzazione non trovato, assumo impostazioni di default");
    w->close();
    EXPECT_FALSE(QFileInfo::exists(a.Host("simulatore.sav")));
  }
  {
    // A zoom click and the low resolution are written back.
    Ambiente a;
    a.Scrivi("simulatore.sav", kSav);
    a.PannelloBase();
    auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
    QTest::mouseClick(w->Picture1(), Qt::LeftButton, {}, Punto(*w, 4000, 4000));
    w->findChild<QAction*>("bassa")->trigger();
    EXPECT_TRUE(w->ImpostazioniModificate());
    w->close();
    std::string atteso = kSav;
    atteso.replace(atteso.find(" 10\r\n"), 5, " 12\r\n");
    atteso.replace(atteso.find("\r\n1\r\nStartup"), 5, "\r\n0\r\n");
    EXPECT_EQ(a.Leggi("simulatore.sav"), atteso);
  }
}

TEST(Finestra, ZoomConIClic) {
  struct Caso {
    const char* nome;
    std::int16_t iniziale;
    Qt::MouseButton tasto;
    int clic;
    std::int16_t atteso;
    int spessore;
  };
  const Caso casi[] = {
      {"cinque a sinistra", 10, Qt::LeftButton, 5, 20, 2},
      {"sei a sinistra", 10, Qt::LeftButton, 6, 22, 3},
      {"a destra fino a 2", 10, Qt::RightButton, 6, 2, 2},
      {"dispari fino a 51", 9, Qt::LeftButton, 30, 51, 3},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Ambiente a;
    std::string sav = kSav;
    a.Scrivi("simulatore.sav", sav.replace(sav.find(" 10\r\n"), 5, " " + std::to_string(c.iniziale) + "\r\n"));
    a.PannelloBase();
    auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
    for (int i = 0; i < c.clic; ++i) QTest::mouseClick(w->Picture1(), c.tasto, {}, Punto(*w, 4000, 4000));
    EXPECT_EQ(w->Vista().Ingrandimento, c.atteso);
    EXPECT_EQ(w->Vista().SpessoreLinea, c.spessore);
    EXPECT_EQ(w->Picture1()->surface().DrawWidth(), c.spessore);
    // "Grandezza e posizione iniziale" returns to the zoom read at start.
    w->findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(w->Vista().Ingrandimento, c.iniziale);
  }
  // A click outside the zoom area redraws without zooming.
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase();
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  const int prima = w->Picture1()->surface().RefreshCount();
  QTest::mouseClick(w->Picture1(), Qt::LeftButton, {}, Punto(*w, 300, 4000));
  EXPECT_EQ(w->Vista().Ingrandimento, 10);
  EXPECT_FALSE(w->ImpostazioniModificate());
  EXPECT_GT(w->Picture1()->surface().RefreshCount(), prima);
}

TEST(Finestra, SpostamentoAiBordi) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase();
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  struct Passo {
    double x, y;
    double origineX, origineY;
  };
  const Passo passi[] = {
      {30, 4000, 5000, 8000},    // left edge: the piece moves right
      {7980, 4000, 4000, 8000},  // right edge
      {7980, 4000, 3000, 8000},
      {4000, 30, 3000, 9000},    // top edge: higher courses come into view
      {4000, 30, 3000, 10000},
      {4000, 7980, 3000, 9000},  // bottom edge: back down
      {4000, 7980, 3000, 8000},
      {4000, 7980, 3000, 8000},  // never below the starting base line
  };
  for (const Passo& p : passi) {
    const int prima = w->Picture1()->surface().RefreshCount();
    QTest::mousePress(w->Picture1(), Qt::LeftButton, {}, Punto(*w, p.x, p.y));
    QTest::mouseRelease(w->Picture1(), Qt::LeftButton, {}, Punto(*w, p.x, p.y));
    EXPECT_EQ(w->Vista().OrigineX, p.origineX);
    EXPECT_EQ(w->Vista().OrigineY, p.origineY);
    EXPECT_GT(w->Picture1()->surface().RefreshCount(), prima);
  }
  EXPECT_FALSE(w->ImpostazioniModificate());
  // The bands moved with the origin: the first band's right edge is 60 needles right of it.
  for (const plat::Primitive& pr : w->Picture1()->surface().Primitives())
    if (pr.kind == plat::PrimKind::Box) {
      EXPECT_EQ(pr.x2, 3000 + 600);
      break;
    }
  w->findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(w->Vista().OrigineX, 4000);
  EXPECT_EQ(w->Vista().OrigineY, 8000);
}

TEST(Finestra, LetturaDelPuntatoreEUnita) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase();
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  auto* l1 = w->findChild<QLabel*>("Label1");
  auto* l2 = w->findChild<QLabel*>("Label2");
  w->Picture1_MouseMove(Evento(4000, 8000));
  EXPECT_EQ(l1->text(), "Aghi =  0");
  EXPECT_EQ(l2->text(), "Ranghi = 0");
  w->Picture1_MouseMove(Evento(4600, 7000));
  EXPECT_EQ(l1->text(), "Aghi =  60");
  EXPECT_EQ(l2->text(), "Ranghi = 100");
  // The cross-hair follows the pointer.
  EXPECT_EQ(w->findChild<QFrame*>("Line2")->x(), Punto(*w, 4600, 0).x());
  EXPECT_EQ(w->findChild<QFrame*>("Line1")->y(), Punto(*w, 0, 7000).y());
  EXPECT_EQ(w->Picture1()->cursor().shape(), Qt::ArrowCursor);
  w->Picture1_MouseMove(Evento(50, 4000));
  EXPECT_EQ(w->Picture1()->cursor().shape(), Qt::SizeAllCursor);
  // Centimetres: 3 needles and 4 courses a cm; the border band comes first.
  auto* c2 = w->findChild<QPushButton*>("Command2");
  c2->click();
  EXPECT_EQ(c2->text(), "Visualizzazione in centimetri");
  EXPECT_TRUE(w->Vista().Centimetri);
  EXPECT_EQ(w->Risultato().RangoFinale, 10 + 1 + w->Testata().Righe);
  w->Picture1_MouseMove(Evento(4600, 7000));
  EXPECT_EQ(l1->text(), "Centim.  20");
  EXPECT_EQ(l2->text(), "Centim. 25");
  c2->click();
  EXPECT_EQ(c2->text(), "Visualizzazione in aghi");
}

TEST(Finestra, LimitiDettiUnaVolta) {
  // A code of more than 10,000 courses: the walk stops there; at zoom 10 its top also
  // leaves the 16-bit picture range.  Each is told once a run, not at every redraw.
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  std::string testo = Testata(60, 50, 20, 10) + "\x1A\x94";
  for (int i = 0; i < 100; ++i) testo += '\x7F';
  a.Scrivi("L.KN3", testo + "\r\n" + telaio::testing::Sorgente(TestataDue(), {RigaDefinizione()}));
  auto w = a.Avvia("C:\\brisola\\telaio1\\L.KN3");
  ASSERT_EQ(a.messaggi.size(), 2u);
  EXPECT_TRUE(a.messaggi[0].contains("10000 ranghi"));
  EXPECT_TRUE(a.messaggi[1].contains("limiti del disegno"));
  EXPECT_EQ(w->Risultato().RangoFinale, 10000);
  EXPECT_TRUE(w->Risultato().FuoriScala);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(w->Picture1(), Qt::LeftButton, {}, Punto(*w, 4000, 4000));
  EXPECT_EQ(a.messaggi.size(), 2u);
}

TEST(Finestra, SenzaMisureInCentimetri) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  TestataSorgente t = TestataDue();
  t.ranghiCm = "";
  a.Scrivi("P.KN3", Compilato(t, {RigaDefinizione(), RigaComando("liscio", "4", "1")}));
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  EXPECT_FALSE(w->findChild<QPushButton*>("Command2")->isEnabled());
}

// Two pieces for a person to look at: a striped one and one with a neckline.
TEST(Finestra, Immagini) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  TestataSorgente t = TestataDue("120", "120", "30", "30");
  std::vector<std::string> rigato = {RigaDefinizione()};
  for (int i = 0; i < 12; ++i) {
    rigato.push_back(RigaComando("rigato        " + std::to_string(1 + i % 3), "1", "1"));
    rigato.push_back(RigaComando("liscio", "19", "1"));
  }
  rigato.push_back(RigaComando("calato        1", "4", "-10"));
  a.Scrivi("RIGATO.KN3", Compilato(t, rigato));
  t.predisposizione = "1";
  std::vector<std::string> scollo = {RigaDefinizione(), RigaComando("liscio", "200", "1"),
                                     RigaComando("aumentazione  1", "2", "20"), RigaComando("calato        1", "4", "-30"),
                                     RigaDefinizione("SCOLLO"), RigaComando("liscio", "240", "1"),
                                     RigaComando("produco       3", "1", "1")};
  for (int i = 0; i < 12; ++i) scollo.push_back(RigaComando("scollo        1", "4", "1"));
  scollo.push_back(RigaComando("liscio", "40", "1"));
  a.Scrivi("SCOLLO.KN3", Compilato(t, scollo));
  for (const char* nome : {"RIGATO", "SCOLLO"}) {
    auto w = a.Avvia(std::string("C:\\brisola\\telaio1\\") + nome + ".KN3");
    const QString png = testqt::ArtifactsDir() + "/simulatore_" + nome + ".png";
    ASSERT_TRUE(w->grab().save(png));
    EXPECT_GT(w->Risultato().RangoFinale, 200);
    // In centimetres, with the border band and the pointer over the piece.
    w->findChild<QPushButton*>("Command2")->click();
    w->Picture1_MouseMove(Evento(4900, 6000));
    ASSERT_TRUE(w->grab().save(testqt::ArtifactsDir() + "/simulatore_" + nome + "_cm.png"));
  }
}

}  // namespace
}  // namespace simtest
