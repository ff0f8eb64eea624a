// The command line and the start-up: folders and machine values, the fixture panel on
// screen, and the fatal starts with their messages and non-zero results.
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>

#include "ambiente.h"
#include "avvio.h"
#include "griglia.h"
#include "platform/qt/picture.h"
#include "ui/campo.h"
#include "ui/esperto.h"

namespace trameotest {
namespace {

using trameoapp::LeggiLineaComando;
using trameoapp::LineaComando;
using trameoapp::LineaComandoPredefinita;

TEST_F(Ambiente, CommandLineGivesFoldersAndMachineValues) {
  LineaComando l = LineaComandoPredefinita("C:\\PROG");
  LeggiLineaComando(" C:\\M\\ARCH\\P1/320/0/30/3", l);
  EXPECT_EQ(l.PannelloAperto, "P1");
  EXPECT_EQ(l.CartellaArchivio, "C:\\M\\ARCH");
  EXPECT_EQ(l.CartellaTelaio, "C:\\M");
  EXPECT_EQ(l.Parametri.FronturaStandard, 320);
  EXPECT_EQ(l.Parametri.LisciPrimaDopo, 0);
  EXPECT_EQ(l.Parametri.IngombroPettiniStandard, 30);
  EXPECT_EQ(l.Parametri.SimmetriaSimulatore, 3);

  // A panel in the machine folder itself (it holds the function list).
  l = LineaComandoPredefinita("C:\\PROG");
  LeggiLineaComando("C:\\M\\P 2/200/1/2x5/", l);
  EXPECT_EQ(l.PannelloAperto, "P 2");
  EXPECT_EQ(l.CartellaTelaio, "C:\\M");
  EXPECT_EQ(l.Parametri.FronturaStandard, 200);
  EXPECT_EQ(l.Parametri.IngombroPettiniStandard, 2);
  EXPECT_EQ(l.Parametri.SimmetriaSimulatore, 0);

  // A host path is taken on the host's root drive.
  l = LineaComandoPredefinita("C:\\PROG");
  LeggiLineaComando("/srv/macchina/ARCH/P9/300/1/25/1", l);
  EXPECT_EQ(l.CartellaArchivio, "Z:\\srv\\macchina\\ARCH");
  EXPECT_EQ(l.PannelloAperto, "P9");
  EXPECT_EQ(l.CartellaTelaio, "Z:\\srv\\macchina");
  EXPECT_EQ(l.Parametri.IngombroPettiniStandard, 25);

  EXPECT_EQ(trameoapp::Rovescia("abc"), "cba");
  EXPECT_EQ(trameoapp::Rovescia(""), "");
}

TEST_F(Ambiente, StartShowsHeaderRowsListAndDrawing) {
  ASSERT_EQ(Avvia(), 0);
  EXPECT_TRUE(critici_.empty());
  EXPECT_EQ(W().windowTitle(), "Trameo - Pannello: C:\\M\\ARCH\\P1");
  EXPECT_EQ(Trova<ui::CampoTesto>("Tipo")->text(), "MAGLI");
  EXPECT_EQ(Trova<ui::CampoTesto>("Parte")->text(), "DAVANTI");
  EXPECT_EQ(Trova<ui::CampoTesto>("CostinaDx")->text(), "80");
  EXPECT_EQ(Trova<ui::CampoTesto>("AghiCm")->text(), "2,5");
  EXPECT_EQ(Trova<ui::CampoTesto>("IngombroPettini")->text(), "30");
  EXPECT_EQ(Trova<ui::CampoTesto>("Note1")->text(), "prima nota");
  EXPECT_TRUE(Trova<ui::CampoTesto>("CostinaSx")->isHidden());
  EXPECT_FALSE(W().PannelloModificato());

  auto* r1 = Trova<trameoapp::RigaEtichetta>("Riga_1");
  ASSERT_NE(r1, nullptr);
  EXPECT_EQ(r1->Testo().substr(0, 6), "liscio");
  EXPECT_EQ(r1->Testo().substr(30, 4), "  30");  // the simulation's course
  EXPECT_EQ(Trova<trameoapp::RigaEtichetta>("Riga_0")->ColoreTesto(), 0xFFF000);
  EXPECT_EQ(r1->ColoreTesto(), 0xFFFFFF);
  EXPECT_TRUE(Trova<trameoapp::RigaEtichetta>("Riga_4")->Testo().empty());

  auto* lista = Trova<QListWidget>("ListaComandi");
  ASSERT_GT(lista->count(), 5);
  EXPECT_EQ(lista->item(0)->text(), "liscio");

  const plat::Surface& s = W().Picture1()->surface();
  EXPECT_GT(s.Count(plat::PrimKind::Line), 30u);
  EXPECT_NE(s.FindText("Lung.maglia:"), nullptr);
  EXPECT_EQ(Trova<QLabel>("lblAghi")->text(), "misura puntatore");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "0");
  EXPECT_EQ(W().Esperto().Modo(), 1);
}

TEST_F(Ambiente, WithoutPanelFileANewPanelStarts) {
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\NUOVO/280/1/30/3"), 0);
  EXPECT_EQ(W().Pannello().Righe.NumeroRighe, 1);
  EXPECT_EQ(Trova<ui::CampoTesto>("Frontura")->text(), "280");
  EXPECT_EQ(Trova<ui::CampoTesto>("CostinaDx")->text(), "100");
  EXPECT_EQ(Trova<ui::CampoTesto>("Predisposizione")->text(), "1");
  EXPECT_NE(Trova<trameoapp::RigaEtichetta>("Riga_0")->Testo().find("PROFILO ESTERNO"), std::string::npos);
}

TEST_F(Ambiente, FatalStartsShowTheMessageAndFail) {
  struct Caso {
    std::function<void()> prepara;
    std::string messaggio;
  };
  const std::vector<Caso> casi = {
      {[this] { std::filesystem::remove(Host("brisola/supporto/trameo.dll")); },
       "Il file TRAMEO.DLL è assente. Contattare l'assistenza tecnica."},
      {[this] { std::filesystem::remove(Host("M/VELMISA.KEY")); },
       "Il file VELMISA.KEY è assente. Contattare l'assistenza tecnica."},
      {[this] { ScriviFile("M/VELMISA.KEY", "DEFINIZIONE\r\nSCOLLINO\r\n"); },
       "La funzione 'SCOLLINO' non è definita nel file TRAMEO.DLL. Contattare l'assistenza tecnica."},
      {[this] { ScriviPannello(Sorgente(Testata{}, {LineaDefinizione("ALTRO"), LineaRiga("maglione", "1", "1")})); },
       "La funzione 'MAGLIONE' non compare nel file VELMISA.KEY. Contattare l'assistenza tecnica."},
  };
  for (const Caso& c : casi) {
    SetUp();
    c.prepara();
    critici_.clear();
    EXPECT_NE(Avvia(), 0) << c.messaggio;
    ASSERT_EQ(critici_.size(), 1u) << c.messaggio;
    EXPECT_EQ(critici_[0], c.messaggio);
    TearDown();
  }
}

TEST_F(Ambiente, AnInvalidPanelIsReportedAndStartsAnew) {
  ScriviPannello("SORGENTE.KN3\r\ntipo senza fine riga");
  ASSERT_EQ(Avvia(), 0);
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
}  // namespace trameotest
