// A save writes the file the editor read: its own file as spelled, made anew when it went
// and never the twin whose name differs only by case; a file that another program (another
// editor) changed meanwhile is replaced only after a Yes.  The real windows, their
// questions, the result window and the files on disk, checked while each question is open.
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "ambiente.h"
#include "ui/campo.h"

namespace editor::test {
namespace {

const char* const kDomandaUscita = "Il pannello è stato modificato. Si desidera salvare prima di uscire?";

class Salvataggio : public Ambiente {
 protected:
  void SetUp() override {
    Ambiente::SetUp();
    // Every question first runs the test's check of the disk (the question is open), and
    // the exit question is answered by `uscita_`, any other by risposta_.
    auto registra = plat::Hooks().domanda;
    plat::Hooks().domanda = [this, registra](const plat::Domanda& d) {
      if (durante_) durante_();
      const plat::Risposta r = registra(d);
      return d.testo == kDomandaUscita ? uscita_ : r;
    };
  }

  // The source of a panel whose first note is `nota`.
  static std::string Pannello(const std::string& nota) {
    Testata t;
    t.note1 = nota;
    return Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10"),
                        LineaRiga("liscio", "2", "20")});
  }
  // Types `testo` over the note field of `w`: the panel is modified.
  static void ScriviNota(editor::frmMain& w, const char* testo) {
    auto* nota = w.findChild<ui::CampoTesto*>("Note1");
    nota->setFocus();
    nota->selectAll();
    QTest::keyClicks(nota, testo);
    EXPECT_TRUE(w.PannelloModificato());
  }
  // The names in the archive folder, sorted.
  std::vector<std::string> Nomi() const {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(Host("M/ARCH"))) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
  }

  std::function<void()> durante_;
  plat::Risposta uscita_ = plat::Risposta::Si;
};

// The editor opens "ab" (the file "ab.kn3") beside "AB.KN3"; "ab.kn3" goes to the bin while
// it is open.  The save asks (the file is gone), No writes nothing and says so, Yes makes
// "ab.kn3" anew; nothing ever lands on "AB.KN3".  The exit questions take the same path.
TEST_F(Salvataggio, TheOwnFileGoneWhileOpenIsMadeAnewAsSpelledNeverOverItsTwin) {
  ScriviFile("M/ARCH/ab.kn3", Pannello("pannello ab"));
  ScriviPannello(Pannello("pannello AB"), "AB");
  std::filesystem::remove(Host("M/ARCH/P1.KN3"));
  const std::string gemello = LeggiFileHost("M/ARCH/AB.KN3");
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\ab/320/1/30/3"), editor::EsitoAvvio::Pronto);
  EXPECT_EQ(Trova<ui::CampoTesto>("Note1")->text(), "pannello ab");
  ScriviNota(W(), "modifica di ab");
  // A file manager moves it to its bin.
  std::filesystem::create_directories(Host("CESTINO"));
  std::filesystem::rename(Host("M/ARCH/ab.kn3"), Host("CESTINO/ab.kn3"));
  durante_ = [&] {
    EXPECT_EQ(Nomi(), std::vector<std::string>{"AB.KN3"});
    EXPECT_EQ(LeggiFileHost("M/ARCH/AB.KN3"), gemello);
  };

  risposta_ = plat::Risposta::No;
  QString stato;
  ChiudiRisultato(&stato);
  W().Salva_Click();
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_EQ(domande_[0], "Il file ab.kn3 non esiste più: un altro programma lo ha spostato o eliminato mentre il "
                         "pannello era aperto. Crearlo di nuovo con questo pannello?");
  EXPECT_EQ(ultimaDomanda_.titolo, "Trameo");
  EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Esclamazione);
  EXPECT_FALSE(ultimaDomanda_.annulla);
  EXPECT_EQ(stato, "Il pannello NON è stato salvato: il file ab.kn3 non esiste più");
  EXPECT_FALSE(W().UltimoSalvataggio().Scritto);
  EXPECT_TRUE(W().PannelloModificato());
  durante_();  // nothing written after the No either

  risposta_ = plat::Risposta::Si;
  W().Salva_Click();
  EXPECT_EQ(domande_.size(), 2u);
  EXPECT_TRUE(W().UltimoSalvataggio().Scritto);
  EXPECT_EQ(W().UltimoSalvataggio().RisultatoCompilazione, 0);
  EXPECT_FALSE(W().PannelloModificato());
  EXPECT_EQ(Nomi(), (std::vector<std::string>{"AB.KN3", "ab.kn3"}));
  const std::string salvato = LeggiFileHost("M/ARCH/ab.kn3");
  EXPECT_NE(salvato.find('\x1A'), std::string::npos);  // compiled there
  EXPECT_NE(salvato.find("modifica di ab"), std::string::npos);
  EXPECT_EQ(LeggiFileHost("M/ARCH/AB.KN3"), gemello);
  // Its own file again: the next save asks nothing.
  ScriviNota(W(), "seconda modifica");
  W().Salva_Click();
  EXPECT_EQ(domande_.size(), 2u);
  EXPECT_NE(LeggiFileHost("M/ARCH/ab.kn3").find("seconda modifica"), std::string::npos);

  // Gone again, "Esci": Yes to saving, No to making it anew: the editor stays with its edit.
  std::filesystem::remove(Host("M/ARCH/ab.kn3"));
  ScriviNota(W(), "terza modifica");
  risposta_ = plat::Risposta::No;
  stato.clear();
  ChiudiRisultato(&stato);
  W().Esci_Click();
  ASSERT_EQ(domande_.size(), 4u);
  EXPECT_EQ(domande_[2], kDomandaUscita);
  EXPECT_TRUE(domande_[3].startsWith("Il file ab.kn3 non esiste più")) << domande_[3].toStdString();
  EXPECT_TRUE(stato.startsWith("Il pannello NON è stato salvato")) << stato.toStdString();
  EXPECT_TRUE(W().isVisible());
  EXPECT_TRUE(W().PannelloModificato());
  durante_();
}

// Two editors on one panel, both opened before either saves.  Editor 2 changes the first
// note and saves; editor 1's save then finds the file changed: No (the default) keeps
// editor 2's panel and editor 1's edit; Yes replaces it, and editor 2 is asked in turn.
TEST_F(Salvataggio, AnotherEditorsSaveIsReplacedOnlyAfterAsking) {
  ScriviPannello(Pannello("originale"));
  ASSERT_EQ(Avvia(), editor::EsitoAvvio::Pronto);
  auto secondo = std::make_unique<editor::frmMain>("C:\\M\\ARCH\\P1/320/1/30/3", "C:\\PROG");
  ASSERT_EQ(secondo->Form_Load(), editor::EsitoAvvio::Pronto);
  ScriviNota(*secondo, "editor 2");
  ScriviNota(W(), "editor 1");
  secondo->Salva_Click();
  ASSERT_TRUE(domande_.empty());
  ASSERT_TRUE(secondo->UltimoSalvataggio().Scritto);
  const std::string delSecondo = LeggiFileHost("M/ARCH/P1.KN3");
  ASSERT_NE(delSecondo.find("editor 2"), std::string::npos);
  durante_ = [&] { EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), delSecondo); };

  const std::string domanda =
      "Il file P1.KN3 è stato modificato da un altro programma mentre il pannello era aperto: salvando, quelle "
      "modifiche andranno perse. Sostituire il file con questo pannello?";
  risposta_ = plat::Risposta::No;
  QString stato;
  ChiudiRisultato(&stato);
  W().Salva_Click();
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_EQ(domande_[0].toStdString(), domanda);
  EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Esclamazione);
  EXPECT_EQ(stato, "Il pannello NON è stato salvato: il file P1.KN3 è stato modificato da un altro programma");
  EXPECT_TRUE(W().PannelloModificato());
  EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), delSecondo);

  risposta_ = plat::Risposta::Si;
  W().Salva_Click();
  EXPECT_EQ(domande_.size(), 2u);
  EXPECT_TRUE(W().UltimoSalvataggio().Scritto);
  EXPECT_FALSE(W().PannelloModificato());
  const std::string delPrimo = LeggiFileHost("M/ARCH/P1.KN3");
  EXPECT_NE(delPrimo.find("editor 1"), std::string::npos);
  EXPECT_EQ(delPrimo.find("editor 2"), std::string::npos);

  // Editor 2 now finds editor 1's save, and No leaves it.
  durante_ = [&] { EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), delPrimo); };
  ScriviNota(*secondo, "editor 2 ancora");
  risposta_ = plat::Risposta::No;
  ChiudiRisultato();
  secondo->Salva_Click();
  ASSERT_EQ(domande_.size(), 3u);
  EXPECT_EQ(domande_[2].toStdString(), domanda);
  EXPECT_FALSE(secondo->UltimoSalvataggio().Scritto);
  EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), delPrimo);

  // The real question box: Enter answers No, its default.
  plat::Hooks().domanda = nullptr;
  QString testo;
  bool visto = false;
  auto* t = new QTimer(secondo.get());
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    t->stop();
    visto = true;
    testo = box->text();
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), delPrimo);
    EXPECT_TRUE(box->grab().save(telaio::testing::ArtifactsDir() + "/trameo_domanda_file_modificato.png"));
    QTest::keyClick(box, Qt::Key_Return);
  });
  t->start();
  QString statoFinale;
  ChiudiRisultato(&statoFinale);
  secondo->Salva_Click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(testo.toStdString(), domanda);
  EXPECT_TRUE(statoFinale.startsWith("Il pannello NON è stato salvato")) << statoFinale.toStdString();
  EXPECT_FALSE(secondo->UltimoSalvataggio().Scritto);
  EXPECT_TRUE(secondo->PannelloModificato());
  EXPECT_EQ(LeggiFileHost("M/ARCH/P1.KN3"), delPrimo);
  secondo->hide();
}

// A damaged "ab.kn3" beside a valid "AB.KN3": the message names "ab.kn3" as spelled, and the
// save asks before replacing it; "AB.KN3" stays as it was.
TEST_F(Salvataggio, ADamagedPanelIsNamedAsSpelled) {
  ScriviFile("M/ARCH/ab.kn3", "SORGENTE.KN3\r\ntipo senza fine riga");
  ScriviPannello(Pannello("pannello AB"), "AB");
  const std::string gemello = LeggiFileHost("M/ARCH/AB.KN3");
  ASSERT_EQ(Avvia("C:\\M\\ARCH\\ab/320/1/30/3"), editor::EsitoAvvio::Pronto);
  EXPECT_EQ(critici_, std::vector<std::string>{"Il file ab.kn3 non è un pannello valido."});
  risposta_ = plat::Risposta::No;
  ChiudiRisultato();
  W().Salva_Click();
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_TRUE(domande_[0].startsWith("Il file ab.kn3 non è stato letto come pannello")) << domande_[0].toStdString();
  EXPECT_EQ(LeggiFileHost("M/ARCH/ab.kn3"), "SORGENTE.KN3\r\ntipo senza fine riga");
  EXPECT_EQ(LeggiFileHost("M/ARCH/AB.KN3"), gemello);
}

}  // namespace
}  // namespace editor::test
