// The window driven as its user drives it: the run, the status lines, the questions, the
// log shown as the program ends, the window after the refusal to update, and host paths and
// the folder of drive C: shown whole.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "finestra_installazione.h"
#include "pacchetto.h"
#include "platform/paths.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/testo.h"
#include "telaio/testing/qt_app.h"

namespace installer::test {
namespace {

using installer::FinestraInstallazione;

class Finestra : public ::testing::Test, public Ambiente {
 protected:
  void SetUp() override {
    telaio::testing::App();
    plat::DialogHooks h;
    h.domanda = [this](const plat::Domanda& d) {
      domande_.push_back(d.testo);
      // What the user reads while the question is asked.
      if (w_) {
        const QString test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        w_->grab().save(telaio::testing::ArtifactsDir() + "/installazione_" + test + "_" + QString::number(domande_.size()) + ".png");
        if (allaDomanda_) allaDomanda_();
      }
      return risposta_;
    };
    h.messaggio = h.critico = h.informazione = [this](const QString&, const QString& t) { messaggi_.push_back(t); };
    hooks_ = std::make_unique<plat::ScopedDialogHooks>(h);
    w_ = std::make_unique<FinestraInstallazione>(Origine(), installer::Adesso{2026, 12, 16, 15, 26, 49});
    w_->show();
  }
  void TearDown() override { w_.reset(); }
  template <class T>
  T* Trova(const char* nome) {
    T* t = w_->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome;
    return t;
  }

  std::function<void()> allaDomanda_;  // what the test looks at while a question is asked
  plat::Risposta risposta_ = plat::Risposta::No;
  QStringList domande_, messaggi_;
  std::unique_ptr<plat::ScopedDialogHooks> hooks_;
  std::unique_ptr<FinestraInstallazione> w_;
};

TEST_F(Finestra, InstallaEMostraIlLogAllaFine) {
  EXPECT_EQ(w_->size(), QSize(545, 177));
  QPushButton* avvia = Trova<QPushButton>("Command1");
  QPushButton* uscita = Trova<QPushButton>("Command2");
  EXPECT_EQ(avvia->text(), "Avvia installazione");
  EXPECT_EQ(avvia->geometry(), QRect(8, 128, 241, 41));
  EXPECT_EQ(uscita->text(), "Uscita");
  EXPECT_TRUE(w_->windowTitle().startsWith("Installatore per ORDIMO"));
  EXPECT_TRUE(w_->windowTitle().endsWith("vers.1.4"));

  QTest::mouseClick(avvia, Qt::LeftButton);
  EXPECT_FALSE(avvia->isEnabled());
  EXPECT_EQ(Trova<QLabel>("Label1")->text(), " INSTALLAZIONE COMPLETATA CORRETTAMENTE");
  EXPECT_EQ(Trova<QLabel>("Label2")->text(), "");
  EXPECT_TRUE(domande_.isEmpty());
  EXPECT_TRUE(messaggi_.isEmpty());
  EXPECT_TRUE(fs::exists(Voce()));
  w_->grab().save(telaio::testing::ArtifactsDir() + "/installazione_completata.png");

  EXPECT_FALSE(fs::exists(Visto()));
  QTest::mouseClick(uscita, Qt::LeftButton);
  EXPECT_FALSE(w_->isVisible());
  // The viewer was given the log, and showed it: nothing more is said.
  const fs::path log = *plat::ToHost("c:\\brisola\\INST16-12-2026-15-26-49.txt");
  EXPECT_EQ(telaio::testing::LeggiFile(Visto()), log.string() + "\n");
  EXPECT_TRUE(fs::exists(log));
  EXPECT_TRUE(messaggi_.isEmpty());
}

TEST_F(Finestra, NoAllaSovrascritturaChiudeSenzaLog) {
  Drive().Scrivi("brisola/supporto/Ordimo.123", "vecchio");
  QTest::mouseClick(Trova<QPushButton>("Command1"), Qt::LeftButton);
  ASSERT_EQ(domande_.size(), 1);
  EXPECT_TRUE(domande_[0].startsWith("Cartella gia esistente"));
  EXPECT_FALSE(w_->isVisible());
  EXPECT_FALSE(fs::exists(Visto()));
  EXPECT_EQ(Drive().Leggi("brisola/supporto/Ordimo.123"), "vecchio");
}

TEST_F(Finestra, InstallazioneNonCompleta) {
  telaio::testing::ScriviFile(Sistema("msmask32.ocx"), "sistema");
  ImpostaDataFile(Sistema("msmask32.ocx"), 2020, 5, 6);  // older: refusing to replace it is an error
  QTest::mouseClick(Trova<QPushButton>("Command1"), Qt::LeftButton);
  ASSERT_EQ(domande_.size(), 1);
  EXPECT_TRUE(domande_[0].startsWith("il file esistente è meno recente"));
  EXPECT_EQ(Trova<QLabel>("Label1")->text(), " INSTALLAZIONE NON COMPLETA");
  EXPECT_EQ(Trova<QLabel>("Label2")->text(), "qualcosa potrebbe non funzionare correttamente.");
  EXPECT_FALSE(fs::exists(Voce()));  // no shortcut after an error
  w_->grab().save(telaio::testing::ArtifactsDir() + "/installazione_non_completa.png");
  w_->close();
  EXPECT_TRUE(fs::exists(Visto()));  // the log was written: it is shown
}

// Installed from an ordinary folder of the host: the lines of the file being compared show
// whole while the question is asked, each line within its label's width, and the window
// says which host folder drive C: is, from the start to the end of the run.
TEST_F(Finestra, PercorsiDellHostInteriEUnitaC) {
  const fs::path cartella = Drive().Radice() / "home/tecnico/telaio/macchine/ABC/installazione";
  fs::create_directories(cartella);
  fs::copy(Pacchetto(), cartella, fs::copy_options::recursive);
  ImpostaDataFile(cartella / "msmask32.ocx", 2025, 3, 4);
  telaio::testing::ScriviFile(Sistema("msmask32.ocx"), "sistema");
  ImpostaDataFile(Sistema("msmask32.ocx"), 2020, 5, 6);
  const std::string origine = plat::ToVirtual(cartella);
  w_ = std::make_unique<FinestraInstallazione>(origine, installer::Adesso{2026, 12, 16, 15, 26, 49});
  w_->show();

  QLabel* label3 = Trova<QLabel>("Label3");
  const QString unita = QString::fromUtf8("Unità C: = ") + QString::fromStdString(Drive().C().string());
  EXPECT_TRUE(plat::MostraIntero(label3, unita)) << label3->text().toStdString();
  const QString daCopiare = QString::fromStdString("File da copiare = " + origine + "\\msmask32.ocx  Data = 04/03/2025 10.00.00");
  const QString esistente = "File esistente  = c:\\windows\\system32\\msmask32.ocx  Data =  06/05/2020 10.00.00";
  int viste = 0;
  allaDomanda_ = [&] {
    ++viste;
    QLabel* label1 = Trova<QLabel>("Label1");
    EXPECT_GT(QFontMetrics(label1->font()).horizontalAdvance(daCopiare), label1->width()) << "longer than one line";
    EXPECT_TRUE(plat::MostraIntero(label1, daCopiare)) << label1->text().toStdString();
    EXPECT_TRUE(plat::MostraIntero(Trova<QLabel>("Label2"), esistente)) << Trova<QLabel>("Label2")->text().toStdString();
    w_->grab().save(telaio::testing::ArtifactsDir() + "/installazione_percorsi_host.png");
  };
  risposta_ = plat::Risposta::Si;
  QTest::mouseClick(Trova<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(viste, 1);
  EXPECT_EQ(Trova<QLabel>("Label1")->text(), " INSTALLAZIONE COMPLETATA CORRETTAMENTE");
  EXPECT_TRUE(plat::MostraIntero(label3, unita));
  // The labels stand one under the other, above the buttons.
  const QRect pulsanti = Trova<QPushButton>("Command1")->geometry();
  EXPECT_LE(Trova<QLabel>("Label1")->geometry().bottom(), Trova<QLabel>("Label2")->geometry().top());
  EXPECT_LE(Trova<QLabel>("Label2")->geometry().bottom(), label3->geometry().top());
  EXPECT_LE(label3->geometry().bottom(), pulsanti.top());
  w_->grab().save(telaio::testing::ArtifactsDir() + "/installazione_unita_c.png");
}

// A viewer that can't open anything ("no method available", where no desktop is): closing
// says where the log lies.
TEST_F(Finestra, IlVisoreNonApreIlLog) {
  Visore(3);
  QTest::mouseClick(Trova<QPushButton>("Command1"), Qt::LeftButton);
  ASSERT_TRUE(messaggi_.isEmpty());
  w_->close();
  EXPECT_FALSE(w_->isVisible());
  const fs::path log = *plat::ToHost("c:\\brisola\\INST16-12-2026-15-26-49.txt");
  ASSERT_TRUE(fs::exists(log));
  EXPECT_EQ(telaio::testing::LeggiFile(Visto()), log.string() + "\n");
  ASSERT_EQ(messaggi_.size(), 1);
  EXPECT_EQ(messaggi_[0], QString::fromUtf8("Il file di log dell'installazione è c:\\brisola\\INST16-12-2026-15-26-49.txt (") +
                              QString::fromStdString(log.string()) + ")");
}

// An update stopped by a file it may not replace: the real box names the file.
TEST_F(Finestra, AggiornamentoFermatoNominaIlFile) {
  Drive().Scrivi("brisola/plc/PLC1.ASM", "; il mio\r\n");
  fs::permissions(Drive().C("brisola/plc/PLC1.ASM"), fs::perms::owner_read);
  plat::Hooks().critico = nullptr;  // the real box
  QString titolo, testo;
  QTimer cerca;
  QObject::connect(&cerca, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    cerca.stop();
    titolo = box->windowTitle();
    testo = box->text();
    box->grab().save(telaio::testing::ArtifactsDir() + "/installazione_file_non_sostituibile.png");
    box->accept();
  });
  cerca.start(20);
  risposta_ = plat::Risposta::Si;
  QTest::mouseClick(Trova<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(titolo, "ERRORE");
  EXPECT_EQ(testo, QString::fromUtf8(" Accesso negato ,il file puo essere in uso ,chiudere tutti i programmi e provare "
                                     "di nuovo\r\nNon è stato possibile copiare il file\r\nc:\\brisola\\plc\\PLC1.ASM"));
  EXPECT_EQ(Trova<QLabel>("Label1")->text(), " INSTALLAZIONE NON COMPLETA");
  EXPECT_EQ(Drive().Leggi("brisola/plc/PLC1.ASM"), "; il mio\r\n");
}

}  // namespace
}  // namespace installer::test
