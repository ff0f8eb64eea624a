// The simulator's windows, driven on the offscreen platform: start-up, controls, the
// settings file, zoom, pan, units and the pointer readout; the dimension and notes windows,
// the colour window, the stripe check and chronology, the weight window, preview and print.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <memory>

#include "calcolopeso.h"
#include "dialogo_peso_campione.h"
#include "finestra_annotazioni.h"
#include "finestra_colori.h"
#include "finestra_cronologia.h"
#include "finestra_dimensioni.h"
#include "finestra_principale.h"
#include "fixture.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "platform/qt/testo.h"
#include "simulator/riepilogo.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/qt_app.h"
#include "ui/avvio.h"

namespace simulator::test {
namespace {

using simulator::FinestraPrincipale;

const std::string kSav = telaio::testing::Testo(
    {" 32896", " 255", " 16776960", " 0", " 255", " 16776960", " 0", " 12632256", " 16711680", " 1", " 1", " 1",
     " 1", " 1", " 1", " 1", " 1", " 0", " 10", " 0", "", " 0", " 0", "1", "Startup dati"});

// Temporary drives with a machine folder, its settings and panels; the messages shown, and
// for each message whether the main window was on screen when it came.
struct Ambiente {
  telaio::testing::TempDrives d;
  std::vector<QString> messaggi, critici;
  std::vector<bool> aFinestraAperta;
  QPointer<QWidget> finestra;
  plat::ScopedDialogHooks hooks{Ganci()};
  const std::string cartella = "C:\\brisola\\telaio1";

  plat::DialogHooks Ganci() {
    plat::DialogHooks h;
    h.critico = [this](const QString& titolo, const QString& t) { critici.push_back(titolo + "|" + t); };
    h.messaggio = [this](const QString&, const QString& t) {
      messaggi.push_back(t);
      aFinestraAperta.push_back(finestra && finestra->isVisible());
    };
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
  std::unique_ptr<FinestraPrincipale> Avvia(const std::string& linea, int esito = 0) {
    auto w = std::make_unique<FinestraPrincipale>(linea, cartella);
    finestra = w.get();
    EXPECT_EQ(w->Form_Load(), esito);
    if (esito == 0) {
      w->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
      QCoreApplication::processEvents();  // what the window queued for after its showing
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
QPoint Punto(const FinestraPrincipale& w, double x, double y) {
  return QPoint(static_cast<int>(x * w.Disegno()->width() / 8000.0),
                static_cast<int>(y * w.Disegno()->height() / 8000.0));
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
  // Every control of every window keeps a name, for the tests and for accessibility.
  for (const QFrame* f : w->findChildren<QFrame*>())
    EXPECT_FALSE(f->objectName().isEmpty()) << f->metaObject()->className() << " " << f->parentWidget()->objectName().toStdString();
  for (const QPushButton* b : w->findChildren<QPushButton*>()) EXPECT_FALSE(b->objectName().isEmpty());
  EXPECT_EQ(telaio::testing::SenzaNomeProprio(*w), "");
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Dati  del telo");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "Grandezza e posizione iniziale");
  EXPECT_TRUE(w->findChild<QPushButton*>("Command2")->isEnabled());
  EXPECT_FALSE(w->findChild<QWidget*>("Command7")->isVisible());
  EXPECT_FALSE(w->findChild<QWidget*>("Text1")->isVisible());
  EXPECT_TRUE(w->findChild<QLabel*>("Label3")->toolTip().startsWith("Data ultima modifica "));
  EXPECT_FALSE(w->DimensioniFinestra()->isVisible());
  EXPECT_EQ(w->Testata().CostinaDx, 60);
  // The walk's courses: the compiler's rows, the first course and the predisposition byte's.
  EXPECT_EQ(w->Risultato().RangoFinale, w->Testata().Righe + 2);
  // Heights by resolution code.
  EXPECT_EQ(w->Disegno()->height(), 10000 / 15);
  EXPECT_EQ(w->height(), 10700 / 15);
  w->findChild<QAction*>("bassa")->trigger();
  EXPECT_EQ(w->Disegno()->height(), 8000 / 15);
  EXPECT_EQ(w->height(), 9000 / 15);
  {
    // An unknown code in the settings keeps the design layout.
    Ambiente b;
    std::string sav = kSav;
    b.Scrivi("simulatore.sav", sav.replace(sav.find("\r\n1\r\nStartup"), 5, "\r\n7\r\n"));
    b.PannelloBase();
    auto v = b.Avvia("C:\\brisola\\telaio1\\P.KN3");
    EXPECT_EQ(v->Disegno()->height(), 10000 / 15);
  }
  // The dimension window in needles.
  w->findChild<QPushButton*>("Command1")->click();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return w->DimensioniFinestra()->isVisible(); }));
  EXPECT_EQ(w->DimensioniFinestra()->findChild<QLabel*>("Label1")->text(), "Nome file C:\\brisola\\telaio1\\Con spazio.KN3");
  EXPECT_EQ(w->DimensioniFinestra()->findChild<QLabel*>("Label6")->text(), "Costina destra    60");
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
      {"compilato con errori gravi",
       CompilatoConErroriGravi(TestataDue(), {RigaDefinizione(), RigaComando("pippo", "1", "1")}),
       "C:\\brisola\\telaio1\\S.KN3",
       "C:\\brisola\\telaio1\\S.KN3| Ci sono errori gravi nel pannello:\n Correggere gli errori e salvare  "},
      {"senza profilo", "testo qualunque\r\n", "C:\\brisola\\telaio1\\S.KN3", "PROFILO ESTERNO"},
      // A count after CALATO D-1 takes the right half-width from 59 to -69 on course 2.
      {"larghezza sotto zero", ConCodice(Testata(60, 50, 20, 10), {0x94, 0x90, 0x7F, 0x94, 0x9C}, TestataDue()),
       "C:\\brisola\\telaio1\\S.KN3",
       "C:\\brisola\\telaio1\\S.KN3|Il pannello C:\\brisola\\telaio1\\S.KN3 non si pu\u00F2 simulare: al rango 2 la "
       "larghezza destra del telo scende a -69 aghi, sotto zero. Correggere il pannello e compilarlo di nuovo."},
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

// A panel named with an accent, on the disk in UTF-8: the command line that names it, in
// UTF-8 as the suite now hands it on or in Windows-1252 as an older caller did, opens it
// and the title shows its letter.
TEST(Finestra, UnNomeAccentatoSullaLineaDiComando) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase(QString::fromUtf8("Più è.KN3"));
  for (std::string argomento : {std::string("C:\\brisola\\telaio1\\Pi\xC3\xB9 \xC3\xA8.KN3"),
                                std::string("C:\\brisola\\telaio1\\Pi\xF9 \xE8.KN3")}) {
    SCOPED_TRACE(argomento);
    std::string programma = "simulatore";
    char* argv[] = {programma.data(), argomento.data()};
    auto w = a.Avvia(ui::LineaComando(2, argv));
    EXPECT_EQ(w->PercorsoPannello(), "C:\\brisola\\telaio1\\Pi\xF9 \xE8.KN3");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Simulatore v.2.09 - telaio  File > C:\\brisola\\telaio1\\Più è.KN3"));
    EXPECT_TRUE(a.critici.empty());
  }
}

// Beside "è.KN3" in UTF-8 (a panel never compiled, which would end the start), a host path
// to the panel an older writer named with the byte E8 opens that panel, and the title
// shows its name as the suite reads it.
TEST(Finestra, UnPercorsoHostApreIlFileDeiSuoiByte) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase("vecchio.KN3");
  const std::string cartella = a.Host("").toStdString();
  std::filesystem::rename(cartella + "vecchio.KN3", cartella + "\xE8.KN3");
  a.Scrivi(QString::fromUtf8("è.KN3"), telaio::testing::Sorgente(TestataSorgente(), {RigaDefinizione()}));
  const std::string gemello = a.Leggi(QString::fromUtf8("è.KN3"));
  std::string programma = "simulatore", file = cartella + "\xE8.KN3";
  char* argv[] = {programma.data(), file.data()};
  auto w = a.Avvia(ui::LineaComando(2, argv));
  EXPECT_TRUE(a.critici.empty());
  EXPECT_EQ(w->PercorsoPannello(), file);
  EXPECT_TRUE(w->windowTitle().endsWith(QString::fromUtf8("telaio1/è.KN3"))) << w->windowTitle().toStdString();
  w->close();
  EXPECT_EQ(a.Leggi(QString::fromUtf8("è.KN3")), gemello);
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
    QTest::mouseClick(w->Disegno(), Qt::LeftButton, {}, Punto(*w, 4000, 4000));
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
    for (int i = 0; i < c.clic; ++i) QTest::mouseClick(w->Disegno(), c.tasto, {}, Punto(*w, 4000, 4000));
    EXPECT_EQ(w->Vista().Ingrandimento, c.atteso);
    EXPECT_EQ(w->Vista().SpessoreLinea, c.spessore);
    EXPECT_EQ(w->Disegno()->surface().DrawWidth(), c.spessore);
    // "Grandezza e posizione iniziale" returns to the zoom read at start.
    w->findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(w->Vista().Ingrandimento, c.iniziale);
  }
  // A click outside the zoom area redraws without zooming.
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase();
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  const int prima = w->Disegno()->surface().RefreshCount();
  QTest::mouseClick(w->Disegno(), Qt::LeftButton, {}, Punto(*w, 300, 4000));
  EXPECT_EQ(w->Vista().Ingrandimento, 10);
  EXPECT_FALSE(w->ImpostazioniModificate());
  EXPECT_GT(w->Disegno()->surface().RefreshCount(), prima);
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
    const int prima = w->Disegno()->surface().RefreshCount();
    QTest::mousePress(w->Disegno(), Qt::LeftButton, {}, Punto(*w, p.x, p.y));
    QTest::mouseRelease(w->Disegno(), Qt::LeftButton, {}, Punto(*w, p.x, p.y));
    EXPECT_EQ(w->Vista().OrigineX, p.origineX);
    EXPECT_EQ(w->Vista().OrigineY, p.origineY);
    EXPECT_GT(w->Disegno()->surface().RefreshCount(), prima);
  }
  EXPECT_FALSE(w->ImpostazioniModificate());
  // The bands moved with the origin: the first band's right edge is 60 needles right of it.
  for (const plat::Primitive& pr : w->Disegno()->surface().Primitives())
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
  w->Disegno_MouseMove(Evento(4000, 8000));
  EXPECT_EQ(l1->text(), "Aghi =  0");
  EXPECT_EQ(l2->text(), "Ranghi = 0");
  w->Disegno_MouseMove(Evento(4600, 7000));
  EXPECT_EQ(l1->text(), "Aghi =  60");
  EXPECT_EQ(l2->text(), "Ranghi = 100");
  // The cross-hair follows the pointer.
  EXPECT_EQ(w->findChild<QFrame*>("Line2")->x(), Punto(*w, 4600, 0).x());
  EXPECT_EQ(w->findChild<QFrame*>("Line1")->y(), Punto(*w, 0, 7000).y());
  EXPECT_EQ(w->Disegno()->cursor().shape(), Qt::ArrowCursor);
  w->Disegno_MouseMove(Evento(50, 4000));
  EXPECT_EQ(w->Disegno()->cursor().shape(), Qt::SizeAllCursor);
  // Centimetres: 3 needles and 4 courses a cm; the border band comes first.
  auto* c2 = w->findChild<QPushButton*>("Command2");
  c2->click();
  EXPECT_EQ(c2->text(), "Visualizzazione in centimetri");
  EXPECT_TRUE(w->Vista().Centimetri);
  EXPECT_EQ(w->Risultato().RangoFinale, 10 + 1 + w->Testata().Righe);
  w->Disegno_MouseMove(Evento(4600, 7000));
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
  EXPECT_EQ(a.aFinestraAperta, (std::vector<bool>{true, true}));
  EXPECT_EQ(w->Risultato().RangoFinale, 10000);
  EXPECT_TRUE(w->Risultato().FuoriScala);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(w->Disegno(), Qt::LeftButton, {}, Punto(*w, 4000, 4000));
  EXPECT_EQ(a.messaggi.size(), 2u);
}

TEST(Finestra, LimitiDettiAFinestraAperta) {
  // 5000 courses at the stored zoom 10 leave the drawing's range: the message comes once
  // the main window is on screen, never over an empty desktop, and once only.
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.Scrivi("G.KN3", Compilato(TestataDue(), {RigaDefinizione(), RigaComando("liscio", "5000", "1")}));
  auto w = a.Avvia("C:\\brisola\\telaio1\\G.KN3");
  EXPECT_TRUE(w->Risultato().FuoriScala);
  ASSERT_EQ(a.messaggi.size(), 1u);
  EXPECT_TRUE(a.messaggi[0].startsWith("A questo ingrandimento parte del telo esce dai limiti del disegno"));
  EXPECT_TRUE(a.aFinestraAperta[0]);
  // Hidden and shown again, or redrawn: told no more.
  w->hide();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  QCoreApplication::processEvents();
  w->findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(a.messaggi.size(), 1u);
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
    const QString png = telaio::testing::ArtifactsDir() + "/simulatore_" + nome + ".png";
    ASSERT_TRUE(w->grab().save(png));
    EXPECT_GT(w->Risultato().RangoFinale, 200);
    // In centimetres, with the border band and the pointer over the piece.
    w->findChild<QPushButton*>("Command2")->click();
    w->Disegno_MouseMove(Evento(4900, 6000));
    ASSERT_TRUE(w->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_" + nome + "_cm.png"));
  }
}

// ---- dimension and notes windows, colours, stripe check, weight, print ------------------

// A panel whose measures are easy by hand: 120 needles right and 96 left, neckline 20 and
// 10, 10 plain courses; 7 needles and 5 courses a cm, a border of 3 cm.
void PannelloMisure(Ambiente& a) {
  TestataSorgente t = TestataDue("120", "96", "20", "10");
  t.aghiCm = "7";
  t.ranghiCm = "5";
  t.altezzaBordo = "3";
  t.note1 = "filato lana";
  t.note2 = "seconda riga";
  a.Scrivi("P.KN3", Compilato(t, {RigaDefinizione(), RigaComando("liscio", "10", "1")}));
}

// The settings with one value (line 1..25) replaced.
std::string SavCon(std::initializer_list<std::pair<int, std::string>> valori) {
  std::vector<std::string> righe = telaio::testing::Righe(kSav);
  for (const auto& [riga, v] : valori) righe[static_cast<std::size_t>(riga - 1)] = v;
  return telaio::testing::Testo(righe);
}

TEST(Finestra, LetturaLeggibileSuOgniSfondo) {
  // The readout over a white and a black background and over the yarn: its glyphs light,
  // their outline dark, so that either shows whatever lies behind.
  struct Caso {
    const char* nome;
    const char *sfondo, *filato;  // the background and guide 1's colour
    double x, y;                   // the pointer: the readout stands right of it
  };
  const Caso casi[] = {
      {"sfondo bianco", " 16777215", " 255", 6000, 1000},
      {"sfondo nero", " 0", " 255", 6000, 1000},
      {"filato bianco", " 32896", " 16777215", 3500, 7800},
      {"filato nero", " 32896", " 0", 3500, 7800},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Ambiente a;
    a.Scrivi("simulatore.sav", SavCon({{1, c.sfondo}, {2, c.filato}}));
    a.PannelloBase();
    auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
    w->Disegno_MouseMove(Evento(c.x, c.y));
    auto* l1 = w->findChild<QLabel*>("Label1");
    EXPECT_EQ(l1->text(), plat::QTesto(simulator::LetturaPuntatore(c.x, c.y, w->Vista(), w->Testata()).aghi));
    const QImage img = w->Disegno()->grab().toImage();
    ASSERT_TRUE(img.save(telaio::testing::ArtifactsDir() + "/simulatore_lettura_" + QString(c.nome).replace(' ', '_') + ".png"));
    int chiari = 0, scuri = 0;
    const QRect r = l1->geometry() & img.rect();
    ASSERT_FALSE(r.isEmpty());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const int luce = qGray(img.pixel(x, y));
        chiari += luce > 200;
        scuri += luce < 55;
      }
    EXPECT_GT(chiari, 30) << scuri;
    EXPECT_GT(scuri, 30) << chiari;
    // The label holds its whole text.
    EXPECT_LE(l1->fontMetrics().horizontalAdvance(l1->text()) + 2, l1->width());
  }
}

TEST(Finestra, DueSimulatoriApertiInsieme) {
  // Two simulators on the same machine folder: each writes back only what it changed, over
  // the file as the other left it.
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.PannelloBase();
  std::optional<std::int32_t> colore = 65280;
  plat::Hooks().colore = [&](std::int32_t) { return colore; };
  auto uno = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  auto due = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  auto lato = [](FinestraPrincipale& w, const char* nome) {
    w.findChild<QAction*>("colori")->trigger();
    QTest::mouseClick(w.ColoriFinestra()->findChild<QLabel*>(nome), Qt::LeftButton);
  };
  // The first: the odd parity and a new sample.  The second: guide 2's colour, the zoom and
  // the low resolution.
  lato(*uno, "Label11_8");
  ASSERT_TRUE(uno->NuovoCampione(54));
  const std::string boccole = simulator::TestoNumero(uno->Risultato().TotaleBoccole);
  lato(*due, "Label1_2");
  QTest::mouseClick(due->Disegno(), Qt::LeftButton, {}, Punto(*due, 4000, 4000));
  due->findChild<QAction*>("bassa")->trigger();
  uno->close();
  const std::string dopoUno =
      SavCon({{18, " 1"}, {21, "C:\\brisola\\telaio1\\P.KN3"}, {22, boccole}, {23, " 54"}});
  EXPECT_EQ(a.Leggi("simulatore.sav"), dopoUno);
  due->close();
  const std::string dopoDue = SavCon({{3, " 65280"}, {18, " 1"}, {19, " 12"}, {21, "C:\\brisola\\telaio1\\P.KN3"},
                                      {22, boccole}, {23, " 54"}, {24, "0"}});
  EXPECT_EQ(a.Leggi("simulatore.sav"), dopoDue);
  // A third, opened meanwhile, that goes back to the even parity and then to the odd one
  // again has changed nothing of it; its colour for guide 2 goes over the second's.
  auto tre = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  auto quattro = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  lato(*quattro, "Label11_8");
  quattro->close();
  EXPECT_EQ(a.Leggi("simulatore.sav"), SavCon({{3, " 65280"}, {19, " 12"}, {21, "C:\\brisola\\telaio1\\P.KN3"},
                                               {22, boccole}, {23, " 54"}, {24, "0"}}));
  lato(*tre, "Label11_8");
  lato(*tre, "Label11_8");
  colore = 255;
  lato(*tre, "Label1_2");
  tre->close();
  EXPECT_EQ(a.Leggi("simulatore.sav"), SavCon({{3, " 255"}, {19, " 12"}, {21, "C:\\brisola\\telaio1\\P.KN3"},
                                               {22, boccole}, {23, " 54"}, {24, "0"}}));
}

TEST(Finestra, ZoomDelFileOltreIlRaggiungibile) {
  // Zoom 30000 in the file: held to 51, the piece drawn inside the picture, and the reset
  // goes back there; the file is rewritten only after a change, as with a zoom of 0.
  Ambiente a;
  a.Scrivi("simulatore.sav", SavCon({{19, " 30000"}}));
  a.PannelloBase();
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  EXPECT_TRUE(a.messaggi.empty());
  EXPECT_EQ(w->Vista().Ingrandimento, 51);
  EXPECT_EQ(w->IngrandimentoIniziale(), 51);
  EXPECT_FALSE(w->Risultato().FuoriScala);
  int bande = 0;
  for (const plat::Primitive& p : w->Disegno()->surface().Primitives())
    if (p.kind == plat::PrimKind::Box && p.y1 >= 0 && p.y1 < 8000 && p.y1 != p.y2) ++bande;
  EXPECT_GT(bande, 0);
  QTest::mouseClick(w->Disegno(), Qt::RightButton, {}, Punto(*w, 4000, 4000));
  EXPECT_EQ(w->Vista().Ingrandimento, 49);
  w->findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(w->Vista().Ingrandimento, 51);
  w->close();
  EXPECT_EQ(a.Leggi("simulatore.sav"), SavCon({{19, " 51"}}));
}

TEST(Finestra, ColoreEnormeRifiutatoERiscrittoPulito) {
  // A guide colour of 1e100 is a value of the wrong kind: the defaults apply, and the file
  // written after a change holds only its own lines.
  Ambiente a;
  a.Scrivi("simulatore.sav", SavCon({{2, " 1e100"}}));
  a.PannelloBase();
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  ASSERT_EQ(a.messaggi.size(), 1u);
  EXPECT_EQ(a.messaggi[0],
            "File di inizializzazione non utilizzabile (la riga 2 ha un valore fuori dai limiti), assumo "
            "impostazioni di default");
  EXPECT_EQ(w->Impostazioni().ColoriGuidafili[0], 255);
  w->findChild<QAction*>("bassa")->trigger();
  w->close();
  EXPECT_EQ(a.Leggi("simulatore.sav"), SavCon({{24, "0"}}));
}

TEST(Riepiloghi, DimensioniInAghiEInCentimetriEAnnotazioni) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  PannelloMisure(a);
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  struct Caso {
    const char* etichetta;
    const char* aghi;
    const char* centimetri;  // 7 needles a cm: 120 -> 171 tenths -> 17; 96 -> 137 -> 14
  };
  const Caso casi[] = {
      {"Label17", "Riepilogo misure espresse in aghi e ranghi", "Riepilogo misure espresse in centimetri"},
      {"Label6", "Costina destra    120", "Costina destra    120"},
      {"Label19", " Misura iniziale:       Destra   120   Sinistra  96",
       " Misura iniziale:       Destra   17   Sinistra  14"},
      {"Label18", " Misura  massima:   Destra   120   Sinistra  96", " Misura  massima:   Destra   17   Sinistra  14"},
      // The neckline is symmetric: the left end follows the right one (20 needles: 3 cm).
      {"Label22", " Fine   scollo :    Destra   20   Sinistra  20", " Fine   scollo :    Destra   3   Sinistra  3"},
      // 100 needles: 143 tenths -> 14; 76: 109 -> 11.
      {"Label21", " Largezza spalla :  Destra   100   Sinistra  76", " Largezza spalla :  Destra   14   Sinistra  11"},
      // 216 stitches a course, 10 courses; 10 courses at 5 a cm are 2 cm, plus the border.
      {"Label25", "Tot.boccole bordo escluso  2160", "Lunghezza totale cm.  5"},
      {"Label15", "Ranghi  10", "Ranghi  10"},
      {"Label23", " Giri persi :  2", " Giri persi :  2"},
  };
  w->findChild<QPushButton*>("Command1")->click();
  simulator::FinestraDimensioni* f2 = w->DimensioniFinestra();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return f2->isVisible(); }));
  for (const Caso& c : casi) EXPECT_EQ(f2->findChild<QLabel*>(c.etichetta)->text(), c.aghi) << c.etichetta;
  ASSERT_TRUE(f2->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_dimensioni_aghi.png"));
  w->findChild<QPushButton*>("Command2")->click();
  w->findChild<QPushButton*>("Command1")->click();
  for (const Caso& c : casi) EXPECT_EQ(f2->findChild<QLabel*>(c.etichetta)->text(), c.centimetri) << c.etichetta;
  ASSERT_TRUE(f2->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_dimensioni_cm.png"));
  // "Annotazioni" shows the note lines as they stand.
  f2->findChild<QPushButton*>("Command1")->click();
  simulator::FinestraAnnotazioni* f3 = f2->AnnotazioniFinestra();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return f3->isVisible(); }));
  EXPECT_EQ(f3->windowTitle(), "Annotazioni allegate");
  EXPECT_TRUE(f3->Note()->text().contains(";filato lana")) << f3->Note()->text().toStdString();
  EXPECT_TRUE(f3->Note()->text().contains("\n;seconda riga"));
  // Each line of the summary lands on the label of its own name, accents included.
  const auto righe = simulator::Riepilogo("C:\\x\\P\xE0.KN3", "", simulator::DatiTestata{}, simulator::RisultatoMaglia{}, false);
  ASSERT_EQ(righe.size(), 24u);
  f2->Riempi(righe);
  for (const auto& [nome, testo] : righe) {
    const QLabel* l = f2->findChild<QLabel*>(QString::fromStdString(nome));
    ASSERT_NE(l, nullptr) << nome;
    EXPECT_EQ(l->text(), plat::QTesto(testo)) << nome;
  }
  EXPECT_EQ(f2->findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Nome file C:\\x\\P\u00e0.KN3"));
}

TEST(Colori, FinestraDeiColoriScrittaAllUscita) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  PannelloMisure(a);
  std::vector<std::int32_t> chiesti;
  std::optional<std::int32_t> risposta;
  plat::Hooks().colore = [&](std::int32_t c) {
    chiesti.push_back(c);
    return risposta;
  };
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  ASSERT_TRUE(w->findChild<QAction*>("colori")->isEnabled());
  w->findChild<QAction*>("colori")->trigger();
  simulator::FinestraColori* f1 = w->ColoriFinestra();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return f1->isVisible(); }));
  auto etichetta = [&](const QString& nome) { return f1->findChild<QLabel*>(nome); };
  EXPECT_EQ(etichetta("Label11_0")->text(), "<----");
  EXPECT_EQ(etichetta("Label11_8")->text(), " PARI ");
  EXPECT_EQ(etichetta("Label13")->text(), " Rigato normale fino a 8 colori");
  // Cancelled: nothing changes and nothing is marked.
  QTest::mouseClick(etichetta("Label1_2"), Qt::LeftButton);
  ASSERT_EQ(chiesti.size(), 1u);
  EXPECT_EQ(chiesti[0], 16776960);
  EXPECT_FALSE(w->ImpostazioniModificate());
  // A colour for guide 2: the swatch, the settings, a redraw.
  const int prima = w->Disegno()->surface().RefreshCount();
  risposta = 65280;
  QTest::mouseClick(etichetta("Label1_2"), Qt::LeftButton);
  EXPECT_EQ(w->Impostazioni().ColoreGuida(2), 65280);
  EXPECT_TRUE(etichetta("Label1_2")->styleSheet().contains("#00ff00"));
  EXPECT_TRUE(w->ImpostazioniModificate());
  EXPECT_GT(w->Disegno()->surface().RefreshCount(), prima);
  // The background colour is the drawing's.
  risposta = 16777215;
  QTest::mouseClick(etichetta("Label1_0"), Qt::LeftButton);
  EXPECT_EQ(w->Disegno()->surface().Primitives().front().color, 16777215);
  // A side label goes round and back; the parity toggles; frame mode copies 1..3 to 4..6.
  const char* giro[] = {"---->", "NO", "<----"};
  for (const char* g : giro) {
    QTest::mouseClick(etichetta("Label11_1"), Qt::LeftButton);
    EXPECT_EQ(etichetta("Label11_1")->text(), g);
  }
  QTest::mouseClick(etichetta("Label11_2"), Qt::LeftButton);
  QTest::mouseClick(etichetta("Label11_8"), Qt::LeftButton);
  EXPECT_EQ(etichetta("Label11_8")->text(), "DISPARI ");
  QTest::mouseClick(etichetta("Label13"), Qt::LeftButton);
  EXPECT_EQ(etichetta("Label13")->text(), "Telaio con giro a vuoto  colori 4/5/6  = 1/2/3 uguali");
  EXPECT_EQ(etichetta("Label11_5")->text(), "---->");
  ASSERT_TRUE(f1->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_colori.png"));
  // The new parity wrote the log again: course 1 is now on side 2.
  EXPECT_EQ(w->Maglia().RigaRegistro(1).substr(0, 5), " 1* 2");
  w->close();
  EXPECT_FALSE(f1->isVisible());
  EXPECT_EQ(a.Leggi("simulatore.sav"),
            SavCon({{1, " 16777215"}, {3, " 65280"}, {6, " 65280"}, {12, " 2"}, {15, " 2"}, {18, " 1"}, {20, " 1"}}));
}

TEST(Rigati, ControlloECronologia) {
  // Plain, guide 2, plain: guide 2 comes in on the side guide 1 left, unless it starts on
  // the other one.
  struct Caso {
    const char* nome;
    const char* latoGuida2;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"sfasato", " 1", "Scambio di colore sfasato alla riga 4"},
      {"giusto", " 2", "Nessun errore  nello scambio guidafili"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Ambiente a;
    a.Scrivi("simulatore.sav", SavCon({{11, c.latoGuida2}}));
    a.Scrivi("R.KN3", ConCodice(Testata(60, 50, 20, 10), {0x9D, 0x94, 0x96, 0x94, 0x9C}, TestataDue()));
    auto w = a.Avvia("C:\\brisola\\telaio1\\R.KN3");
    ASSERT_TRUE(w->findChild<QPushButton*>("Command4")->isEnabled());
    w->findChild<QPushButton*>("Command4")->click();
    ASSERT_EQ(a.messaggi.size(), 1u);
    EXPECT_EQ(a.messaggi[0], c.messaggio);
    simulator::FinestraCronologia* f5 = w->CronologiaFinestra();
    EXPECT_TRUE(f5->isVisible());
    EXPECT_EQ(f5->windowTitle(), "Cronologia");
  }
  // The chronology stepping up and down, and the cross-hair with it.
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  a.Scrivi("R.KN3", ConCodice(Testata(60, 50, 20, 10), {0x9D, 0x94, 0x96, 0x94, 0x9C}, TestataDue()));
  auto w = a.Avvia("C:\\brisola\\telaio1\\R.KN3");
  w->findChild<QPushButton*>("Command4")->click();
  simulator::FinestraCronologia* f5 = w->CronologiaFinestra();
  auto* rango = f5->findChild<QLabel*>("Label2");
  auto* segno = f5->findChild<QLabel*>("Label3");
  auto* avanti = f5->findChild<QPushButton*>("Command1");
  auto* indietro = f5->findChild<QPushButton*>("Command2");
  auto* linea = w->findChild<QFrame*>("Line1");
  EXPECT_EQ(rango->text(), "1");
  // The columns are named by side over their swatches, and the course by its caption; each
  // caption reads whole.
  auto* didascaliaRango = f5->findChild<QLabel*>("LabelRango");
  const std::pair<const char*, const char*> didascalie[] = {
      {"LabelLato_1", "Sinistra"}, {"LabelLato_2", "Destra"}, {"LabelRango", "Rango"}};
  for (const auto& [nome, testo] : didascalie) {
    auto* l = f5->findChild<QLabel*>(nome);
    ASSERT_NE(l, nullptr) << nome;
    EXPECT_EQ(l->text(), testo);
    EXPECT_TRUE(l->isVisible()) << nome;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << nome;
    EXPECT_LT(l->geometry().bottom(), f5->findChild<QLabel*>("Label1_0")->y()) << nome;
  }
  EXPECT_EQ(f5->findChild<QLabel*>("LabelLato_1")->x(), f5->findChild<QLabel*>("Label1_0")->x());
  EXPECT_EQ(f5->findChild<QLabel*>("LabelLato_2")->x(), f5->findChild<QLabel*>("Label1_8")->x());
  struct Passo {
    QPushButton* tasto;
    const char* rango;
    const char* segno;
    int riga;
  };
  const Passo passi[] = {
      {avanti, "2", "<---->", -1}, {avanti, "3", "<---->", -2}, {avanti, "4", "ERR", -3}, {indietro, "3", "<---->", -2},
      {indietro, "2", "<---->", -1}, {indietro, "1", "<---->", 0}, {indietro, "0", "<---->", 1},
      {indietro, "0", "<---->", 1},  // course 0 is the lowest
  };
  for (const Passo& p : passi) {
    p.tasto->click();
    EXPECT_EQ(rango->text(), p.rango);
    // The caption and the number read together, on one row, as the course shown.
    EXPECT_EQ(didascaliaRango->text() + " " + rango->text(), QString("Rango ") + p.rango);
    EXPECT_EQ(didascaliaRango->y(), rango->y());
    EXPECT_LE(didascaliaRango->geometry().right(), rango->x());
    EXPECT_LE(rango->fontMetrics().horizontalAdvance(rango->text()), rango->contentsRect().width());
    EXPECT_EQ(segno->text(), p.segno);
    EXPECT_EQ(w->RigaCronologia(), p.riga);
    EXPECT_EQ(linea->y(), Punto(*w, 0, 8000 + 10 * p.riga).y()) << p.rango;
  }
  // Course 4: guide 2 knits, the marker stands on its row; guides 1 and 2 on side 2.
  for (int i = 0; i < 4; ++i) avanti->click();
  EXPECT_EQ(segno->y(), 2 * 360 / 15);
  EXPECT_TRUE(f5->findChild<QLabel*>("Label1_8")->styleSheet().contains("background-color"));
  EXPECT_FALSE(f5->findChild<QLabel*>("Label1_0")->styleSheet().contains("background-color"));
  ASSERT_TRUE(f5->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_cronologia.png"));
  // A new colour for guide 2 shows in the chronology with the drawing, the pointer still.
  plat::Hooks().colore = [](std::int32_t) { return std::optional<std::int32_t>(65280); };
  w->findChild<QAction*>("colori")->trigger();
  QTest::mouseClick(w->ColoriFinestra()->findChild<QLabel*>("Label1_2"), Qt::LeftButton);
  EXPECT_TRUE(f5->findChild<QLabel*>("Label1_9")->styleSheet().contains("#00ff00"));
  EXPECT_EQ(rango->text(), "4");
  // New start sides write the log again, and the chronology shows the new line: guide 2
  // now starts on side 2, its change on course 4 is right.
  QTest::mouseClick(w->ColoriFinestra()->findChild<QLabel*>("Label11_1"), Qt::LeftButton);
  EXPECT_EQ(segno->text(), "<---->");
  // The pointer over the piece shows the course under it; far above the log, nothing.
  w->Disegno_MouseMove(Evento(4000, 8000 - 40));
  EXPECT_EQ(rango->text(), "5");
  w->Disegno_MouseMove(Evento(4000, -30000));
  EXPECT_EQ(rango->text(), "");
}

TEST(Peso, FinestraDelPesoEIlNuovoCampione) {
  Ambiente a;
  // A sample of 100 grams over 10000 stitches: 0.01 g a stitch.
  a.Scrivi("simulatore.sav", SavCon({{21, "C:\\brisola\\telaio1\\CAMPIONE.KN3"}, {22, " 10000"}, {23, " 100"}}));
  PannelloMisure(a);
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  ASSERT_TRUE(w->findChild<QPushButton*>("Command5")->isEnabled());
  w->findChild<QPushButton*>("Command5")->click();
  simulator::CalcoloPeso* p = w->CalcoloPesoFinestra();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return p->isVisible(); }));
  EXPECT_FALSE(w->centralWidget()->isEnabled());
  const std::pair<const char*, const char*> attesi[] = {
      {"Label7", "21.6"},  // 2160 stitches
      {"Label8", "21.6"},  {"Label10", "0"}, {"Label21", "0"},
      {"Label6", "Peso pannello campione = grammi  100"},
      {"Label5", "Nome pannello campione = ....CAMPIONE.KN3"},
      {"Label9", " Moltiplicatore =  0.01"},
  };
  for (const auto& [nome, testo] : attesi) EXPECT_EQ(p->findChild<QLabel*>(nome)->text(), testo) << nome;
  EXPECT_EQ(p->findChild<QLabel*>("Label5")->toolTip(), "C:\\brisola\\telaio1\\CAMPIONE.KN3");
  ASSERT_TRUE(p->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_peso.png"));

  // The running panel as the new sample: a refused weight first, then 54 grams.
  p->findChild<QPushButton*>("Command1")->click();
  simulator::DialogoPesoCampione* d = p->Campione();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return d->isVisible(); }));
  // The instruction reads whole inside the dialog, not only in its title bar.
  auto* istruzione = d->findChild<QLabel*>("Label1");
  ASSERT_NE(istruzione, nullptr);
  EXPECT_EQ(istruzione->text(), "Impostare il  nuovo peso in GRAMMI Escluso il bordo");
  EXPECT_TRUE(istruzione->isVisible());
  EXPECT_LE(istruzione->fontMetrics().horizontalAdvance(istruzione->text()), istruzione->contentsRect().width());
  EXPECT_LE(istruzione->geometry().right(), d->width());
  ASSERT_TRUE(d->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_campione.png"));
  EXPECT_FALSE(p->isEnabled());
  EXPECT_TRUE(d->isEnabled());
  for (const char* rifiutato : {"-5", "0", ""}) {
    d->Grammi()->setText(rifiutato);
    d->findChild<QPushButton*>("OKButton")->click();
    ASSERT_FALSE(a.messaggi.empty());
    EXPECT_EQ(a.messaggi.back(), "Inserire il dato del peso");
    EXPECT_TRUE(d->isVisible());
  }
  EXPECT_EQ(a.messaggi.size(), 3u);
  EXPECT_EQ(w->Impostazioni().GrammiCampione, 100);
  EXPECT_FALSE(w->ImpostazioniModificate());
  d->Grammi()->clear();
  QTest::keyClicks(d->Grammi(), "1234");  // a fourth character empties it
  EXPECT_EQ(d->Grammi()->text(), "");
  QTest::keyClicks(d->Grammi(), "54");
  d->findChild<QPushButton*>("OKButton")->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(p->isEnabled());
  EXPECT_EQ(p->findChild<QLabel*>("Label7")->text(), "54");
  EXPECT_EQ(p->findChild<QLabel*>("Label9")->text(), " Moltiplicatore =  0.025");
  p->close();
  EXPECT_TRUE(w->centralWidget()->isEnabled());
  w->close();
  EXPECT_EQ(a.Leggi("simulatore.sav"), SavCon({{21, "C:\\brisola\\telaio1\\P.KN3"}, {22, " 2160"}, {23, " 54"}}));
}

TEST(Peso, SenzaCampioneMancanoIDati) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  PannelloMisure(a);
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  w->findChild<QPushButton*>("Command5")->click();
  simulator::CalcoloPeso* p = w->CalcoloPesoFinestra();
  for (const char* nome : {"Label7", "Label8", "Label6", "Label5", "Label9"})
    EXPECT_EQ(p->findChild<QLabel*>(nome)->text(), "Mancano i dati") << nome;
  // Cancelling the dialog changes nothing.
  p->findChild<QPushButton*>("Command1")->click();
  p->Campione()->findChild<QPushButton*>("CancelButton")->click();
  EXPECT_TRUE(p->isEnabled());
  EXPECT_FALSE(w->ImpostazioniModificate());
}

TEST(Peso, PannelloSenzaBoccoleNonDiventaCampione) {
  // Only the predisposition and the end byte: the walk knits no stitch.  The new sample is
  // refused before the grams are asked, and the stored one stays.
  Ambiente a;
  const std::string sav = SavCon({{21, "C:\\brisola\\telaio1\\CAMPIONE.KN3"}, {22, " 10000"}, {23, " 100"}});
  a.Scrivi("simulatore.sav", sav);
  a.Scrivi("P.KN3", ConCodice(Testata(60, 50, 20, 10), {0x9D, 0x9C}, TestataDue()));
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  EXPECT_EQ(w->Risultato().TotaleBoccole, 0);
  w->findChild<QPushButton*>("Command5")->click();
  simulator::CalcoloPeso* p = w->CalcoloPesoFinestra();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return p->isVisible(); }));
  p->findChild<QPushButton*>("Command1")->click();
  ASSERT_EQ(a.messaggi.size(), 1u);
  EXPECT_TRUE(a.messaggi[0].contains("non ha boccole")) << a.messaggi[0].toStdString();
  EXPECT_FALSE(p->Campione()->isVisible());
  EXPECT_TRUE(p->isEnabled());
  EXPECT_EQ(p->findChild<QLabel*>("Label6")->text(), "Peso pannello campione = grammi  100");
  EXPECT_FALSE(w->ImpostazioniModificate());
  p->close();
  w->close();
  EXPECT_EQ(a.Leggi("simulatore.sav"), sav);
}

TEST(Riepiloghi, FermiAlRangoDiecimila) {
  // A panel of 10320 courses: the dimension window, the weight window and the preview's
  // summary each say that their figures stop at course 10000.
  Ambiente a;
  a.Scrivi("simulatore.sav", SavCon({{21, "C:\\brisola\\telaio1\\CAMPIONE.KN3"}, {22, " 10000"}, {23, " 100"}}));
  a.Scrivi("L.KN3", CompilatoOltreRanghi());
  auto w = a.Avvia("C:\\brisola\\telaio1\\L.KN3");
  const QString nota = plat::QTesto(simulator::NotaOltreRanghi());
  w->findChild<QPushButton*>("Command1")->click();
  simulator::FinestraDimensioni* f2 = w->DimensioniFinestra();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return f2->isVisible(); }));
  EXPECT_EQ(f2->findChild<QLabel*>("Label15")->text(), "Ranghi  10320");
  EXPECT_TRUE(f2->findChild<QLabel*>("Label24")->isVisible());
  EXPECT_EQ(f2->findChild<QLabel*>("Label24")->text(), nota);
  f2->close();
  w->findChild<QPushButton*>("Command5")->click();
  simulator::CalcoloPeso* p = w->CalcoloPesoFinestra();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return p->isVisible(); }));
  auto* nota23 = p->findChild<QLabel*>("Label23");
  EXPECT_TRUE(nota23->isVisible());
  EXPECT_EQ(nota23->text(), nota);
  // The note reads whole: its lines fit inside the label, the label inside the window and
  // above the button.
  const QRect serve = nota23->fontMetrics().boundingRect(nota23->contentsRect(), Qt::TextWordWrap, nota);
  EXPECT_TRUE(nota23->contentsRect().contains(serve)) << serve.width() << "x" << serve.height();
  EXPECT_TRUE(p->rect().contains(nota23->geometry()));
  EXPECT_LT(nota23->geometry().bottom(), p->findChild<QPushButton*>("Command1")->y());
  ASSERT_TRUE(p->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_peso_nota.png"));
  // Nor can such a walk become the sample: its stitches are not all counted.
  const std::size_t prima = a.messaggi.size();
  p->findChild<QPushButton*>("Command1")->click();
  ASSERT_EQ(a.messaggi.size(), prima + 1);
  EXPECT_FALSE(p->Campione()->isVisible());
  p->close();
  w->findChild<QPushButton*>("Command6")->click();
  EXPECT_TRUE(w->findChild<QPlainTextEdit*>("Text1")->toPlainText().contains("\n " + nota + "\n"));

  // A whole walk shows no note.
  a.PannelloBase();
  auto c = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  c->findChild<QPushButton*>("Command1")->click();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return c->DimensioniFinestra()->isVisible(); }));
  EXPECT_FALSE(c->DimensioniFinestra()->findChild<QLabel*>("Label24")->isVisible());
  c->findChild<QPushButton*>("Command5")->click();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return c->CalcoloPesoFinestra()->isVisible(); }));
  EXPECT_FALSE(c->CalcoloPesoFinestra()->findChild<QLabel*>("Label23")->isVisible());
}

QString Poppler(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  EXPECT_TRUE(p.waitForFinished(60000)) << programma.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Stampa, AnteprimaEStampaInPdf) {
  Ambiente a;
  a.Scrivi("simulatore.sav", SavCon({{21, "C:\\brisola\\telaio1\\CAMPIONE.KN3"}, {22, " 10000"}, {23, " 100"}}));
  PannelloMisure(a);
  const QString pdf = a.d.Path("stampa.pdf");
  int dialoghi = 0;
  bool annulla = false;
  QString titolo;
  std::vector<QString> informazioni;
  plat::Hooks().informazione = [&](const QString&, const QString& t) { informazioni.push_back(t); };
  plat::Hooks().stampante = [&](const plat::OpzioniStampante& o) -> std::optional<plat::SceltaStampante> {
    titolo = o.titolo;
    ++dialoghi;
    if (annulla) return std::nullopt;
    plat::SceltaStampante s;
    s.filePdf = pdf;
    return s;
  };
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  auto* c6 = w->findChild<QPushButton*>("Command6");
  auto* c7 = w->findChild<QPushButton*>("Command7");
  auto* text1 = w->findChild<QPlainTextEdit*>("Text1");
  // Preview on and off leaves the layout and the stored code as they were.
  c6->click();
  EXPECT_TRUE(w->Anteprima());
  EXPECT_EQ(c6->text(), "Cancella anteprima ");
  EXPECT_EQ(w->height(), 11520 / 15);
  EXPECT_TRUE(text1->isVisible());
  EXPECT_TRUE(c7->isVisible());
  EXPECT_FALSE(w->findChild<QPushButton*>("Command1")->isVisible());
  EXPECT_FALSE(w->findChild<QLabel*>("Label1")->isVisible());
  EXPECT_TRUE(w->findChild<QLabel*>("Label3")->isVisible());
  EXPECT_EQ(w->Disegno()->surface().Primitives().front().color, 16777215);
  // The legend shows guide 1 only, the only one that knitted.
  EXPECT_TRUE(w->findChild<QLabel*>("Label7_0")->isVisible());
  EXPECT_TRUE(w->findChild<QLabel*>("Label7_1")->isVisible());
  EXPECT_FALSE(w->findChild<QLabel*>("Label7_2")->isVisible());
  const QString sommario = text1->toPlainText();
  EXPECT_TRUE(sommario.contains(" RANGHI TOTALI =  10  GIRI PERSI =  2  LUNGHEZZA SMACCHINATA cm.  5")) << sommario.toStdString();
  EXPECT_TRUE(sommario.contains(" PESO TOTALE BORDO ESCLUSO = 21.6"));
  EXPECT_TRUE(sommario.contains(" Col.1 =21.6"));
  EXPECT_TRUE(sommario.contains(QString::fromUtf8("Densit\u00e0 ")));
  ASSERT_TRUE(w->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_anteprima.png"));
  c6->click();
  EXPECT_FALSE(w->Anteprima());
  EXPECT_EQ(w->height(), 10700 / 15);
  EXPECT_FALSE(text1->isVisible());
  // The legend stays until the next drawing in the normal layout.
  EXPECT_TRUE(w->findChild<QLabel*>("Label7_0")->isVisible());
  QTest::mouseClick(w->Disegno(), Qt::LeftButton, {}, Punto(*w, 300, 4000));
  EXPECT_FALSE(w->findChild<QLabel*>("Label7_0")->isVisible());

  // A cancelled print ends the preview without a file.
  c6->click();
  annulla = true;
  c7->click();
  EXPECT_EQ(dialoghi, 1);
  EXPECT_EQ(titolo, "P") << "the PDF is named after the panel simulated";
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(informazioni.empty());
  EXPECT_FALSE(w->Anteprima());
  EXPECT_TRUE(c6->isVisible());
  EXPECT_FALSE(c7->isVisible());

  // Printed to a PDF: the path, the summary as text, and the picture.
  c6->click();
  annulla = false;
  c7->click();
  EXPECT_EQ(dialoghi, 2);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  EXPECT_TRUE(a.critici.empty());
  // The user is told where the page went.
  ASSERT_EQ(informazioni.size(), 1u);
  EXPECT_EQ(informazioni[0], QString::fromUtf8("La stampa è stata salvata nel file PDF:\n") + pdf);
  EXPECT_FALSE(w->Anteprima());
  EXPECT_EQ(w->height(), 10700 / 15);
  const QString testo = Poppler("pdftotext", {"-layout", pdf, "-"});
  for (const char* atteso : {"C:\\BRISOLA\\TELAIO1\\P.KN3", "RANGHI TOTALI = 10", "PESO TOTALE BORDO ESCLUSO = 21.6",
                             "Calcolo del peso riferito al campione C:\\brisola\\telaio1\\CAMPIONE.KN3", "Colore 1"})
    EXPECT_TRUE(testo.contains(atteso)) << atteso << "\n" << testo.toStdString();
  const QString png = telaio::testing::ArtifactsDir() + "/simulatore_stampa";
  Poppler("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, png});
  EXPECT_TRUE(QFileInfo::exists(png + ".png"));
  // A PDF that can't be written is told, and the window still goes back to normal.
  const QString manca = a.d.Path("manca/cartella/stampa.pdf");
  plat::Hooks().stampante = [&](const plat::OpzioniStampante&) -> std::optional<plat::SceltaStampante> {
    plat::SceltaStampante s;
    s.filePdf = manca;
    return s;
  };
  c6->click();
  c7->click();
  ASSERT_EQ(a.critici.size(), 1u);
  EXPECT_TRUE(a.critici[0].contains("Errore di stampa")) << a.critici[0].toStdString();
  EXPECT_EQ(informazioni.size(), 1u) << "a failed print is not told as saved";
  EXPECT_FALSE(QFileInfo::exists(manca));
  EXPECT_FALSE(w->Anteprima());
  EXPECT_TRUE(c6->isVisible());
  // No setting changed: the file stays as it is.
  w->close();
  EXPECT_EQ(a.Leggi("simulatore.sav"),
            SavCon({{21, "C:\\brisola\\telaio1\\CAMPIONE.KN3"}, {22, " 10000"}, {23, " 100"}}));
}

TEST(Stampa, PercorsoLungoInAnteprimaEInPdf) {
  // A panel of 122 characters of path: on the printed page and over the preview the file
  // name stands whole, inside the page and the label; the folders give way in the middle.
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  const QString cartella = "CAMPIONARIO DELLA STAGIONE INVERNALE";
  const QString nome = "PANNELLO CON UN NOME DAVVERO MOLTO LUNGO PER PROVARE LA STAMPA.KN3";
  a.Scrivi(cartella + "/" + nome, Compilato(TestataDue(), {RigaDefinizione(), RigaComando("liscio", "10", "1")}));
  const QString pdf = a.d.Path("lungo.pdf");
  plat::Hooks().informazione = [](const QString&, const QString&) {};
  plat::Hooks().stampante = [&](const plat::OpzioniStampante&) -> std::optional<plat::SceltaStampante> {
    plat::SceltaStampante s;
    s.filePdf = pdf;
    return s;
  };
  auto w = a.Avvia("C:\\brisola\\telaio1\\" + cartella.toStdString() + "\\" + nome.toStdString());
  w->findChild<QPushButton*>("Command6")->click();
  auto* label3 = w->findChild<QLabel*>("Label3");
  ASSERT_TRUE(label3->isVisible());
  const QStringList righe = label3->text().split('\n');
  EXPECT_TRUE(righe.last().endsWith(nome)) << label3->text().toStdString();
  EXPECT_TRUE(label3->text().startsWith("C:\\BRISOLA\\"));
  for (const QString& r : righe) EXPECT_LE(label3->fontMetrics().horizontalAdvance(r), label3->contentsRect().width());
  EXPECT_GE(label3->height(), static_cast<int>(righe.size()) * label3->fontMetrics().lineSpacing());
  ASSERT_TRUE(w->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_anteprima_percorso_lungo.png"));
  w->findChild<QPushButton*>("Command7")->click();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Every word of the page's text lies inside the page; the lines above the date end with
  // the name.
  const QString bbox = Poppler("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression pagina(R"re(<page width="([\d.]+)")re");
  const QRegularExpressionMatch mp = pagina.match(bbox);
  ASSERT_TRUE(mp.hasMatch()) << bbox.toStdString();
  const double larghezza = mp.captured(1).toDouble();
  const QRegularExpression parola(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
  QStringList parole;
  bool data = false;
  for (auto it = parola.globalMatch(bbox); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    EXPECT_LE(m.captured(3).toDouble(), larghezza) << m.captured(4).toStdString();
    data = data || m.captured(4) == "Data";
    if (!data) parole << m.captured(4);
  }
  EXPECT_TRUE(parole.join(' ').endsWith(nome)) << parole.join(' ').toStdString();
  EXPECT_TRUE(Poppler("pdftotext", {"-layout", pdf, "-"}).contains(nome));
  const QString png = telaio::testing::ArtifactsDir() + "/simulatore_stampa_percorso_lungo";
  Poppler("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, png});
  EXPECT_TRUE(QFileInfo::exists(png + ".png"));
}

// The resolution menu during the preview leaves the preview first, as its cancelling does:
// the normal layout at the new height, the buttons back, and the new code stored.
TEST(Stampa, RisoluzioneDuranteLAnteprima) {
  struct Caso {
    const char* voce;
    const char* codice;
    int form, picture;
  } casi[] = {{"bassa", "0", 9000, 8000}, {"Alta", "1", 10700, 10000}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.voce);
    Ambiente a;
    // With a sample panel, so that the preview shows its legend.
    a.Scrivi("simulatore.sav", SavCon({{21, "C:\\brisola\\telaio1\\CAMPIONE.KN3"}, {22, " 10000"}, {23, " 100"}}));
    PannelloMisure(a);
    auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
    auto* c6 = w->findChild<QPushButton*>("Command6");
    c6->click();
    ASSERT_TRUE(w->Anteprima());
    ASSERT_TRUE(w->findChild<QLabel*>("Label7_0")->isVisible());
    w->findChild<QAction*>(c.voce)->trigger();
    EXPECT_FALSE(w->Anteprima());
    EXPECT_EQ(c6->text(), "Anteprima di stampa");
    EXPECT_TRUE(c6->isVisible());
    EXPECT_FALSE(w->findChild<QPushButton*>("Command7")->isVisible());
    for (const char* nome : {"Command1", "Command2", "Command3", "Command4", "Command5", "Label1", "Label2", "Line1", "Line2"})
      EXPECT_TRUE(w->findChild<QWidget*>(nome)->isVisible()) << nome;
    for (const char* nome : {"Text1", "Label3", "Label7_0", "Label7_1"})
      EXPECT_FALSE(w->findChild<QWidget*>(nome)->isVisible()) << nome;
    EXPECT_EQ(w->height(), c.form / 15);
    EXPECT_EQ(w->Disegno()->height(), c.picture / 15);
    EXPECT_EQ(w->Disegno()->surface().Primitives().front().color, 32896);
    // The preview opened again goes back to the new code.
    c6->click();
    EXPECT_EQ(w->height(), 11520 / 15);
    c6->click();
    EXPECT_EQ(w->height(), c.form / 15);
    w->close();
    EXPECT_EQ(telaio::testing::Righe(a.Leggi("simulatore.sav"))[23], c.codice);
  }
}

// The border band of the centimetre view on the screen and on the printed page: an even
// mix of the guide's red and the grey across the whole band, never one colour on one side
// of the bed's centre and the other beyond it.
TEST(Stampa, FasciaDelBordoSulloSchermoEInStampa) {
  Ambiente a;
  a.Scrivi("simulatore.sav", kSav);
  PannelloMisure(a);  // a border of 15 courses, from 96 needles left to 120 right
  const QString pdf = a.d.Path("fascia.pdf");
  plat::Hooks().stampante = [&](const plat::OpzioniStampante&) -> std::optional<plat::SceltaStampante> {
    plat::SceltaStampante s;
    s.filePdf = pdf;
    return s;
  };
  QStringList informazioni;
  plat::Hooks().informazione = [&](const QString&, const QString& t) { informazioni.push_back(t); };
  auto w = a.Avvia("C:\\brisola\\telaio1\\P.KN3");
  w->findChild<QPushButton*>("Command2")->click();
  // The picture at both resolutions: 12 and 15 picture units a pixel.
  for (const char* voce : {"bassa", "Alta"}) {
    SCOPED_TRACE(voce);
    w->findChild<QAction*>(voce)->trigger();
    const QImage img = plat::RenderSurface(w->Disegno()->surface());
    const int y = Punto(*w, 0, 8000 - 75).y(), centro = Punto(*w, 4000, 0).x();
    double sinistra = 0, destra = 0;
    int nSx = 0, nDx = 0;
    for (int x = Punto(*w, 3040, 0).x() + 2; x < Punto(*w, 5200, 0).x() - 1; ++x) {
      SCOPED_TRACE(x);
      const double q = QuotaDelColore(plat::FromQColor(img.pixelColor(x, y)), 255);
      EXPECT_NEAR(q, 0.5, 0.07);
      (x < centro ? sinistra : destra) += q;
      ++(x < centro ? nSx : nDx);
    }
    ASSERT_GT(nSx, 50);
    ASSERT_GT(nDx, 50);
    EXPECT_NEAR(sinistra / nSx, destra / nDx, 0.02);
  }
  ASSERT_TRUE(w->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_fascia_schermo.png"));

  // Printed: in the row through the band's middle, the mixed pixels run from one end of the
  // band to the other with nothing of a plain colour between them.
  w->findChild<QPushButton*>("Command6")->click();
  ASSERT_TRUE(w->grab().save(telaio::testing::ArtifactsDir() + "/simulatore_fascia_anteprima.png"));
  w->findChild<QPushButton*>("Command7")->click();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  ASSERT_EQ(informazioni.size(), 1);
  EXPECT_TRUE(informazioni[0].contains(QDir::toNativeSeparators(pdf))) << informazioni[0].toStdString();
  const QString png = telaio::testing::ArtifactsDir() + "/simulatore_fascia_stampa";
  Poppler("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, png});
  QImage pagina(png + ".png");
  ASSERT_FALSE(pagina.isNull());
  auto misto = [&](int x, int y) {
    const std::int32_t c = plat::FromQColor(pagina.pixelColor(x, y));
    const double q = QuotaDelColore(c, 255);
    return q > 0.25 && q < 0.75 && std::abs(plat::Verde(c) - plat::Blu(c)) < 12;
  };
  int riga = -1, primo = 0, ultimo = 0;
  for (int y = 0; y < pagina.height() && riga < 0; ++y) {
    int n = 0;
    for (int x = 0; x < pagina.width(); ++x) n += misto(x, y);
    if (n > 100) riga = y + 3;  // a few rows inside the band
  }
  ASSERT_GE(riga, 0);
  for (int x = 0; x < pagina.width(); ++x)
    if (misto(x, riga)) {
      if (primo == 0) primo = x;
      ultimo = x;
    }
  EXPECT_GT(ultimo - primo, 100);
  for (int x = primo; x <= ultimo; ++x) EXPECT_TRUE(misto(x, riga)) << x;
}

}  // namespace
}  // namespace simulator::test
