// The panel lists answer from the reading of their folder in hand while the folder's stamp
// stays as it was: a panel that another program made, removed or renamed shows at the next
// step of the window (a key in the filter, "Lista completa", the choice of an archive, the
// window activated), also when that program put the folder's modification time back.
// Each test lets the folder settle before the reading it wants kept, so that the step
// after the change is one that would otherwise answer from that reading.
#include <sys/stat.h>

#include <QTest>
#include <string>
#include <vector>

#include "ambiente.h"
#include "telaio/testing/cartella.h"
#include "telaio/testing/processi.h"
#include "ui/campo.h"

namespace manager::test {
namespace {

using telaio::testing::CartellaAssestata;

class OrdimoElencoTenuto : public Ambiente {
 protected:
  // Another program, run to its end on the host files `file` of drive C: ("TELAIO/...").
  void Altro(const std::string& programma, const std::vector<std::string>& file) {
    plat::CommandLine c{programma, {}};
    for (const std::string& f : file) c.args.push_back(C(f).string());
    ASSERT_EQ(telaio::testing::Esegui(c), 0) << programma;
  }
  // The panel `nome` made in `archivio` by another program, which then puts the folder's
  // modification time back as it was: only its change time tells.
  void CreatoATempoFermo(const std::string& archivio, const std::string& nome) {
    struct stat prima;
    ASSERT_EQ(stat(C("TELAIO/" + archivio).c_str(), &prima), 0);
    Altro("touch", {"TELAIO/" + archivio + "/" + nome});
    plat::CommandLine c{"touch", {"-m", "-d",
                                  "@" + std::to_string(prima.st_mtim.tv_sec) + "." +
                                      std::to_string(1000000000 + prima.st_mtim.tv_nsec).substr(1),
                                  C("TELAIO/" + archivio).string()}};
    ASSERT_EQ(telaio::testing::Esegui(c), 0);
    struct stat dopo;
    ASSERT_EQ(stat(C("TELAIO/" + archivio).c_str(), &dopo), 0);
    ASSERT_EQ(dopo.st_mtim.tv_sec, prima.st_mtim.tv_sec);
    ASSERT_EQ(dopo.st_mtim.tv_nsec, prima.st_mtim.tv_nsec);
  }
  // Keys typed in the filter box, as into a box the user clicked.
  void Tasti(const char* tasti) {
    auto* filtro = Trova<ui::CampoTesto>("Lista_Parziale");
    if (!filtro->hasFocus()) QTest::mouseClick(filtro, Qt::LeftButton);
    QTest::keyClicks(filtro, tasti);
  }
  void Tasto(Qt::Key k) { QTest::keyClick(Trova<ui::CampoTesto>("Lista_Parziale"), k); }
};

TEST_F(OrdimoElencoTenuto, APanelChangedBetweenTwoKeysShowsAtTheSecond) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate"));
  Tasti("a");
  ASSERT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO"}));

  // Made: a second character lists it, first, and previews it.
  Altro("touch", {"TELAIO/Estate/ALBA.KN3"});
  Tasti("l");
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALFA", "ALTO"}));
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"ALBA"});
  EXPECT_EQ(Testo("Pannello"), "ALBA");
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\ALBA.KN3");
  EXPECT_EQ(Testo("Pannelli_Presenti"), "3");

  // Renamed: Backspace lists it by its new name.
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate"));
  Tasti("t");
  ASSERT_EQ(Voci("Elenco_Pannelli"), QStringList{"ALTO"});
  Altro("mv", {"TELAIO/Estate/ALTO.KN3", "TELAIO/Estate/ALPE.KN3"});
  Tasto(Qt::Key_Backspace);
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALFA", "ALPE"}));
  EXPECT_EQ(Testo("Pannello"), "ALBA");

  // Removed: Esc lists every panel but that one.
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate"));
  Tasto(Qt::Key_Backspace);
  ASSERT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALFA", "ALPE"}));
  Altro("rm", {"TELAIO/Estate/ALFA.KN3"});
  Tasto(Qt::Key_Escape);
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALPE", "beta"}));
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"ALBA"});
  EXPECT_EQ(Testo("Pannelli_Presenti"), "3");

  // Made with the folder's modification time put back: "Lista completa" lists it and keeps
  // the current panel.
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate"));
  Tasti("al");
  ClicVoce("Elenco_Pannelli", "ALPE");
  CreatoATempoFermo("Estate", "GAMMA.KN3");
  Clic("Lista_Completa");
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALPE", "beta", "GAMMA"}));
  EXPECT_EQ(Corrente("Elenco_Pannelli"), "ALPE");
  EXPECT_EQ(Testo("Pannello"), "ALPE");

  // Nothing changed: the keys list from the reading in hand what a reading would list.
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate"));
  Tasti("g");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{"GAMMA"});
  Tasto(Qt::Key_Backspace);
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALPE", "beta", "GAMMA"}));
  EXPECT_TRUE(Selezionate("Elenco_Pannelli").isEmpty());
  EXPECT_EQ(Testo("Pannello"), "");
  EXPECT_FALSE(Pulsante("Edita_Pannello")->isEnabled());
}

TEST_F(OrdimoElencoTenuto, AnArchiveChangedSinceItWasShownShowsTheChangeWhenChosenAgain) {
  ASSERT_EQ(Avvia(), 0);
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate") && CartellaAssestata("C:\\TELAIO\\Inverno"));
  ClicVoce("Archivio", "Estate");
  ClicVoce("Archivio", "Inverno");
  ASSERT_EQ(Voci("Elenco_Pannelli"), QStringList{"P1"});

  Altro("touch", {"TELAIO/Estate/ALBA.KN3"});
  ClicVoce("Archivio", "Estate");
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALFA", "ALTO", "beta"}));
  EXPECT_EQ(Testo("Pannelli_Presenti"), "4");
  EXPECT_TRUE(Selezionate("Elenco_Pannelli").isEmpty());
  EXPECT_EQ(Testo("Pannello"), "");
  // The archive that did not change shows what it showed.
  ClicVoce("Archivio", "Inverno");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{"P1"});
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Inverno");

  // Removed and renamed while another archive is shown; then made at a still modification time.
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate"));
  ClicVoce("Archivio", "Estate");
  ClicVoce("Archivio", "Inverno");
  Altro("rm", {"TELAIO/Estate/ALFA.KN3"});
  Altro("mv", {"TELAIO/Estate/beta.kn3", "TELAIO/Estate/Beta2.kn3"});
  ClicVoce("Archivio", "Estate");
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALTO", "Beta2"}));
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Inverno"));
  ClicVoce("Archivio", "Inverno");
  ClicVoce("Archivio", "Estate");
  CreatoATempoFermo("Inverno", "P2.KN3");
  ClicVoce("Archivio", "Inverno");
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"P1", "P2"}));
}

TEST_F(OrdimoElencoTenuto, WhatChangedWhileTheWindowWasInFrontShowsWhenItIsActivated) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate"));
  Tasti("a");
  ClicVoce("Elenco_Pannelli", "ALTO");
  CreatoATempoFermo("Estate", "ALBA.KN3");
  QEvent attiva(QEvent::WindowActivate);
  QApplication::sendEvent(&W(), &attiva);
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALBA", "ALFA", "ALTO"}));
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"ALTO"});
  EXPECT_EQ(Testo("Pannello"), "ALTO");

  // The floppy's list likewise, at its next key.
  W().Lavora_Dischetto_Click();
  Floppy("F1.KN3", "f1");
  ASSERT_TRUE(CartellaAssestata("A:\\"));
  auto* filtro = Trova<ui::CampoTesto>("Lista_Parziale_FDD");
  QTest::keyClicks(filtro, "f");
  ASSERT_EQ(Voci("Elenco_Pannelli_FDD"), QStringList{"F1"});
  Floppy("F2.KN3", "f2");
  QTest::keyClick(filtro, Qt::Key_Backspace);
  EXPECT_EQ(Voci("Elenco_Pannelli_FDD"), (QStringList{"F1", "F2"}));
}

}  // namespace
}  // namespace manager::test
