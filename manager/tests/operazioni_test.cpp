// The panel operations of the manager window on a fixture machine folder and floppy:
// the files on disk after each operation, the questions, the programs started on a panel
// and their command lines, and failures injected at the file steps.
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <deque>

#include "ambiente.h"
#include "platform/files.h"
#include "ui/campo.h"
#include "ui/esperto.h"

namespace ordimotest {
namespace {

namespace fs = std::filesystem;
using manager::frmNuovo;
using telaio::testing::LeggiFile;

class OrdimoOperazioni : public Ambiente {
 public:
  void TearDown() override {
    plat::SetAtomicWriteHook({});
    Ambiente::TearDown();
  }
  // The next name dialog gets `nome` and Ok (or Annulla when `nome` is empty).
  void Nome(const std::string& nome) {
    AlDialogo([nome](frmNuovo& d) {
      if (nome.empty()) {
        d.AnnullaPulsante()->click();
        return;
      }
      d.Testo()->selectAll();
      QTest::keyClicks(d.Testo(), QString::fromStdString(nome));
      d.Ok()->click();
    });
  }
  // A fake editor: records its argument in `segno`, then runs `corpo`.
  void Editore(const std::string& corpo) {
    ScriviScript("brisola/supporto/Trameo", "echo \"$1\" > '" + Segno().string() + "'\n" + corpo);
  }
  fs::path Segno() const { return drive_.Radice() / "segno.txt"; }
  std::string Argomento() const {
    return fs::exists(Segno()) ? QString::fromStdString(LeggiFile(Segno())).trimmed().toStdString() : "";
  }
  std::string Chiave() { return W().Esperto().ChiaveEsperto(); }
  void Seleziona(const char* lista, const QStringList& nomi) {
    auto* l = Lista(lista);
    l->clearSelection();
    for (const QString& n : nomi) {
      const QModelIndex voce = Voce(lista, n);
      ASSERT_TRUE(voce.isValid()) << n.toStdString();
      const QRect r = l->visualRect(voce);
      QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    }
  }
  std::string Host(const std::string& rel) const { return C(rel).string(); }
  // "Copia su archivio" of the panels `nomi` of the archive Estate into `archivio`.
  void CopiaInArchivio(const QStringList& nomi, const char* archivio) {
    ClicVoce("Archivio", "Estate");
    Seleziona("Elenco_Pannelli", nomi);
    Clic("Copia_Pannelli");
    ClicVoce("Archivio", archivio);
    Clic("Copia");
  }
};

TEST_F(OrdimoOperazioni, NewDuplicateAndRenameInAnArchive) {
  Editore("printf nuovo > '" + Host("TELAIO/Estate/NUOVO.KN3") + "'");
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  Nome("NUOVO");
  Clic("Nuovo_Pannello");
  EXPECT_EQ(Argomento(), "C:\\TELAIO\\Estate\\NUOVO/320/1/30/3");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/NUOVO.KN3")), "nuovo");
  // The new panel is selected and shown.
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"NUOVO"});
  EXPECT_EQ(Testo("Pannello"), "NUOVO");

  // Names that exist in another case, also when the filter hides them, are refused
  // before any program or file step.
  QTest::keyClicks(Trova<QLineEdit>("Lista_Parziale"), "AL");
  ASSERT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO"}));
  fs::remove(Segno());
  struct Caso {
    const char* pulsante;
    const char* nome;
  };
  for (const Caso& k : {Caso{"Nuovo_Pannello", "BETA"}, Caso{"Duplica_Pannello", "nuovo"},
                        Caso{"Rinomina_Pannello", "Beta"}}) {
    SCOPED_TRACE(k.pulsante);
    ClicVoce("Elenco_Pannelli", "ALFA");
    Nome(k.nome);
    Clic(k.pulsante);
    EXPECT_EQ(Chiave(), "Errore_Sovrascrittura_Pannello");
    EXPECT_FALSE(fs::exists(Segno()));
    EXPECT_EQ(LeggiFile(C("TELAIO/Estate/beta.kn3")), "beta");
    EXPECT_EQ(LeggiFile(C("TELAIO/Estate/NUOVO.KN3")), "nuovo");
    EXPECT_EQ(LeggiFile(C("TELAIO/Estate/ALFA.KN3")), "alfa");
  }

  // A cancelled dialog changes nothing, the error stays on show.
  Nome("");
  Clic("Duplica_Pannello");
  EXPECT_EQ(Chiave(), "Errore_Sovrascrittura_Pannello");
  EXPECT_EQ(plat::ListFiles("C:\\TELAIO\\Estate").size(), 4u);

  Clic("Lista_Completa");
  Nome("COPIA");
  Clic("Duplica_Pannello");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/COPIA.KN3")), "alfa");
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"COPIA"});
  EXPECT_NE(Chiave(), "Errore_Sovrascrittura_Pannello");
  Nome("ACOPIA");
  Clic("Rinomina_Pannello");
  EXPECT_FALSE(fs::exists(C("TELAIO/Estate/COPIA.KN3")));
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/ACOPIA.KN3")), "alfa");
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"ACOPIA"});
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\ACOPIA.KN3");

  // A duplicate whose copy fails leaves no file and says so.
  plat::SetAtomicWriteHook([](const fs::path&) { return false; });
  Nome("ROTTO");
  Clic("Duplica_Pannello");
  EXPECT_EQ(Chiave(), "Errore_Operazione_Pannello");
  EXPECT_FALSE(fs::exists(C("TELAIO/Estate/ROTTO.KN3")));

  // The editor not started for a new panel: its error stays on show.
  fs::remove(C("brisola/supporto/Trameo"));
  Nome("ALTRO");
  Clic("Nuovo_Pannello");
  EXPECT_EQ(Chiave(), "Errore_Edita_Pannello");
}

// Names typed with accents and Windows letters: the files and folders they make are
// spelled in UTF-8 on the disk, and the editor is handed the panel in UTF-8 too.
TEST_F(OrdimoOperazioni, AccentedNamesAreUtf8OnTheDiskAndOnTheEditorsCommandLine) {
  // Written into the name field as a paste writes it (key clicks carry ASCII only).
  const auto Nome = [this](const char* utf8) {
    AlDialogo([nome = QString::fromUtf8(utf8)](frmNuovo& d) {
      d.Testo()->selectAll();
      d.Testo()->Digita(nome);
      d.Ok()->click();
    });
  };
  Editore("");
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "ALFA");
  Nome("Bè€’x");
  Clic("Duplica_Pannello");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/Bè€’x.KN3")), "alfa");
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"Bè€’x"});
  Clic("Edita_Pannello");
  EXPECT_EQ(Argomento(), "C:\\TELAIO\\Estate\\Bè€’x/320/1/30/3");
  Nome("Più");
  Clic("Rinomina_Pannello");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/Più.KN3")), "alfa");
  EXPECT_FALSE(fs::exists(C("TELAIO/Estate/Bè€’x.KN3")));
  Nome("Archivè€");
  Clic("Aggiungi_Archivio");
  EXPECT_TRUE(fs::is_directory(C("TELAIO/Archivè€")));
  EXPECT_EQ(Voci("Archivio"), (QStringList{"(cestino)", "Archivè€", "Estate", "Inverno"}));
}

TEST_F(OrdimoOperazioni, FloppyPanelsAreEditedThroughATemporaryCopy) {
  Floppy("P1.KN3", "originale");
  Floppy("Q2.KN3", "q2");
  // A copy left by an earlier run is what the editor opens only when the user keeps it:
  // here the user lets it go.
  ScriviFile("TELAIO/P1.KN3", "stantio");
  risposta_ = plat::Risposta::Si;
  const std::string temp = Host("TELAIO/P1.KN3");
  Editore("cp '" + temp + "' '" + (drive_.Radice() / "visto.txt").string() + "'\nprintf ' modificato' >> '" + temp +
          "'");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "P1");
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(Argomento(), "C:\\TELAIO\\P1/320/1/30/3");
  EXPECT_EQ(LeggiFile(drive_.Radice() / "visto.txt"), "originale");
  EXPECT_EQ(LeggiFile(A() / "P1.KN3"), "originale modificato");
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(Testo("Pannello"), "P1");

  // The copy back fails: the floppy's panel is whole, the edit stays in the machine folder.
  plat::SetAtomicWriteHook([a = A().string()](const fs::path& t) { return t.string().rfind(a, 0) != 0; });
  Clic("Edita_Pannello_FDD");
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(Chiave(), "Errore_Riscrittura_Dischetto");
  EXPECT_EQ(LeggiFile(A() / "P1.KN3"), "originale modificato");
  EXPECT_EQ(LeggiFile(temp), "originale modificato modificato");

  // The first copy fails (a panel gone from the floppy): the editor is never started.
  fs::remove(temp);
  fs::remove(Segno());
  ClicVoce("Elenco_Pannelli_FDD", "Q2");
  fs::remove(A() / "Q2.KN3");
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(Chiave(), "Errore_Operazione_Pannello");
  EXPECT_FALSE(fs::exists(Segno()));
  EXPECT_FALSE(fs::exists(C("TELAIO/Q2.KN3")));

  // The editor can't start: the floppy stays as it was, no temporary copy is left.
  fs::remove(C("brisola/supporto/Trameo"));
  ClicVoce("Elenco_Pannelli_FDD", "P1");
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(Chiave(), "Errore_Edita_Pannello");
  EXPECT_EQ(LeggiFile(A() / "P1.KN3"), "originale modificato");
  EXPECT_FALSE(fs::exists(temp));
}

TEST_F(OrdimoOperazioni, NewDuplicateRenameAndDeleteOnTheFloppy) {
  Floppy("P1.KN3", "p1");
  Floppy("nascosto.kn3", "n");
  Editore("printf nuovo > '" + Host("TELAIO/F2.KN3") + "'");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  Nome("F2");
  Clic("Nuovo_Pannello_FDD");
  EXPECT_EQ(Argomento(), "C:\\TELAIO\\F2/320/1/30/3");
  EXPECT_EQ(LeggiFile(A() / "F2.KN3"), "nuovo");
  EXPECT_FALSE(fs::exists(C("TELAIO/F2.KN3")));
  EXPECT_EQ(Selezionate("Elenco_Pannelli_FDD"), QStringList{"F2"});

  // An editor that saved nothing puts nothing on the floppy.
  Editore("true");
  Nome("F3");
  Clic("Nuovo_Pannello_FDD");
  EXPECT_FALSE(fs::exists(A() / "F3.KN3"));

  QTest::keyClicks(Trova<QLineEdit>("Lista_Parziale_FDD"), "P");
  ClicVoce("Elenco_Pannelli_FDD", "P1");
  Nome("NASCOSTO");
  Clic("Duplica_Pannello_FDD");
  EXPECT_EQ(Chiave(), "Errore_Sovrascrittura_Pannello");
  EXPECT_EQ(LeggiFile(A() / "nascosto.kn3"), "n");
  Nome("P5");
  Clic("Duplica_Pannello_FDD");
  EXPECT_EQ(LeggiFile(A() / "P5.KN3"), "p1");
  EXPECT_EQ(Selezionate("Elenco_Pannelli_FDD"), QStringList{"P5"});
  Nome("P6");
  Clic("Rinomina_Pannello_FDD");
  EXPECT_FALSE(fs::exists(A() / "P5.KN3"));
  EXPECT_EQ(Selezionate("Elenco_Pannelli_FDD"), QStringList{"P6"});

  Seleziona("Elenco_Pannelli_FDD", {"P1", "P6"});
  risposta_ = plat::Risposta::No;
  Clic("Elimina_Pannelli_FDD");
  EXPECT_TRUE(fs::exists(A() / "P1.KN3"));
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_TRUE(domande_.back().contains("DEFINITIVAMENTE"));
  EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Esclamazione);
  risposta_ = plat::Risposta::Si;
  Clic("Elimina_Pannelli_FDD");
  EXPECT_FALSE(fs::exists(A() / "P1.KN3"));
  EXPECT_FALSE(fs::exists(A() / "P6.KN3"));
  EXPECT_TRUE(Voci("Elenco_Pannelli_FDD").isEmpty());
  EXPECT_EQ(Testo("Pannelli_Selezionati_FDD"), "0");
  EXPECT_FALSE(Pulsante("Elimina_Pannelli_FDD")->isEnabled());
}

TEST_F(OrdimoOperazioni, DeleteMovesIntoTheBin) {
  fs::remove_all(C("TELAIO/(cestino)"));
  ASSERT_EQ(Avvia(), 0);
  ASSERT_FALSE(Voci("Archivio").contains("(cestino)"));
  ClicVoce("Archivio", "Estate");
  Seleziona("Elenco_Pannelli", {"ALFA", "beta"});
  risposta_ = plat::Risposta::No;
  Clic("Elimina_Pannelli");
  EXPECT_EQ(domande_.back(), QString::fromUtf8("Questa operazione sposterà i pannelli selezionati nel cestino, procedere?"));
  EXPECT_TRUE(fs::exists(C("TELAIO/Estate/ALFA.KN3")));
  EXPECT_FALSE(fs::exists(C("TELAIO/(cestino)")));

  risposta_ = plat::Risposta::Si;
  Clic("Elimina_Pannelli");
  EXPECT_EQ(Voci("Archivio").value(0), "(cestino)");
  EXPECT_EQ(LeggiFile(C("TELAIO/(cestino)/ALFA.DEL")), "alfa");
  EXPECT_EQ(LeggiFile(C("TELAIO/(cestino)/beta.DEL")), "beta");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{"ALTO"});
  EXPECT_EQ(Testo("Pannelli_Selezionati"), "0");
  for (const char* b : {"Edita_Pannello", "Duplica_Pannello", "Sposta_Pannelli", "Rinomina_Pannello", "Elimina_Pannelli",
                        "Copia_Pannelli", "Lavora_Pannello"}) {
    EXPECT_FALSE(Pulsante(b)->isEnabled()) << b;
  }

  // The bin's copy can't be written: the panel stays and the failure is shown.
  plat::SetAtomicWriteHook([](const fs::path&) { return false; });
  ClicVoce("Elenco_Pannelli", "ALTO");
  Clic("Elimina_Pannelli");
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(Chiave(), "Errore_Operazione_Pannello");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/ALTO.KN3")), "alto");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{"ALTO"});

  // Inside the bin the panels go for good.
  ScriviFile("TELAIO/(cestino)/VIA.KN3", "via");
  Clic("Seleziona_Archivio");
  ClicVoce("Archivio", "(cestino)");
  ClicVoce("Elenco_Pannelli", "VIA");
  Clic("Elimina_Pannelli");
  EXPECT_TRUE(domande_.back().contains("DEFINITIVAMENTE"));
  EXPECT_FALSE(fs::exists(C("TELAIO/(cestino)/VIA.KN3")));
  EXPECT_FALSE(fs::exists(C("TELAIO/(cestino)/VIA.DEL")));
  EXPECT_TRUE(fs::exists(C("TELAIO/(cestino)/ALFA.DEL")));
}

TEST_F(OrdimoOperazioni, CopyAndMoveBetweenArchivesAndTheFloppy) {
  Floppy("F1.KN3", "f1");
  ScriviFile("TELAIO/Inverno/alto.kn3", "alto d'inverno");
  ASSERT_EQ(Avvia(), 0);
  CopiaInArchivio({"ALFA", "ALTO"}, "Inverno");
  // ALTO clashes with "alto" in the target: asked, and kept by the default No.
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_TRUE(domande_[0].contains("il pannello alto.")) << domande_[0].toStdString();
  EXPECT_EQ(LeggiFile(C("TELAIO/Inverno/ALFA.KN3")), "alfa");
  EXPECT_EQ(LeggiFile(C("TELAIO/Inverno/alto.kn3")), "alto d'inverno");
  EXPECT_NE(Chiave(), "Errore_Sovrascrittura_Pannello");
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Inverno");
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "alto", "P1"}));
  EXPECT_EQ(W().ScopoElencoArchivi(), 1);
  EXPECT_FALSE(Pulsante("Copia")->isVisible());
  EXPECT_TRUE(Trova("Preview")->isVisible());

  // Move P1 and ALFA back: ALFA exists in Estate and stays; P1 goes once its copy is whole.
  Seleziona("Elenco_Pannelli", {"ALFA", "P1"});
  Clic("Sposta_Pannelli");
  ClicVoce("Archivio", "Estate");
  Clic("Sposta");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/P1.KN3")), "p1");
  EXPECT_FALSE(fs::exists(C("TELAIO/Inverno/P1.KN3")));
  EXPECT_TRUE(fs::exists(C("TELAIO/Inverno/ALFA.KN3")));
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Estate");
  EXPECT_EQ(Testo("Pannello"), "");

  // A move whose copy fails keeps the source.
  plat::SetAtomicWriteHook([](const fs::path&) { return false; });
  Seleziona("Elenco_Pannelli", {"beta"});
  Clic("Sposta_Pannelli");
  ClicVoce("Archivio", "Inverno");
  Clic("Sposta");
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(Chiave(), "Errore_Operazione_Pannello");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/beta.kn3")), "beta");
  EXPECT_FALSE(fs::exists(C("TELAIO/Inverno/beta.KN3")));

  // Copy to the floppy: the label shows while each panel is copied; a failing panel is
  // reported and the others go on; the current archive stays.
  ClicVoce("Archivio", "Estate");
  Clic("Abbandona");
  Seleziona("Elenco_Pannelli", {"ALFA", "ALTO", "beta"});
  QLabel* etichetta = Trova<QLabel>("lblOperazionePannello");
  QStringList visto;
  plat::SetAtomicWriteHook([&](const fs::path& t) {
    visto << (etichetta->isVisible() ? etichetta->text() : QString());
    return t.string().find("ALTO") == std::string::npos;
  });
  Clic("Copia_Pannelli");
  Clic("CopiaSuDisco");
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(visto, QStringList(3, "Copia dei pannelli in corso..."));
  EXPECT_FALSE(etichetta->isVisible());
  EXPECT_EQ(LeggiFile(A() / "ALFA.KN3"), "alfa");
  EXPECT_EQ(LeggiFile(A() / "beta.KN3"), "beta");
  EXPECT_FALSE(fs::exists(A() / "ALTO.KN3"));
  EXPECT_EQ(Chiave(), "Errore_Copia_Dischetto");
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Estate");
  EXPECT_EQ(W().ScopoElencoArchivi(), 1);

  // From the floppy into an archive, which becomes the current one.
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "F1");
  Clic("Copia_Pannelli_FDD");
  ClicVoce("Archivio", "Inverno");
  Clic("Copia");
  EXPECT_EQ(LeggiFile(C("TELAIO/Inverno/F1.KN3")), "f1");
  EXPECT_TRUE(fs::exists(A() / "F1.KN3"));
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Inverno");
  EXPECT_TRUE(Trova("Preview")->isVisible());
}

// Replacing on purpose: the answers given in turn to the questions, one per panel whose
// name the target holds; a replaced panel is listed once, spelled as its source; a
// replace that fails names its panel and leaves the old one whole.
TEST_F(OrdimoOperazioni, APanelOfTheSameNameIsReplacedWhenTheUserSaysYes) {
  ScriviFile("TELAIO/Inverno/alfa.kn3", "alfa d'inverno");
  ScriviFile("TELAIO/Inverno/ALTO.KN3", "alto d'inverno");
  Floppy("alto.KN3", "alto del dischetto");
  std::deque<plat::Risposta> risposte{plat::Risposta::Si, plat::Risposta::No, plat::Risposta::Si};
  plat::Hooks().domanda = [&](const plat::Domanda& d) {
    domande_.push_back(d.testo);
    ultimaDomanda_ = d;
    const plat::Risposta r = risposte.empty() ? plat::Risposta::No : risposte.front();
    if (!risposte.empty()) risposte.pop_front();
    return r;
  };
  ASSERT_EQ(Avvia(), 0);
  CopiaInArchivio({"ALFA", "ALTO"}, "Inverno");
  ASSERT_EQ(domande_.size(), 2u);
  EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Esclamazione);
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO", "P1"}));
  EXPECT_EQ(LeggiFile(C("TELAIO/Inverno/ALFA.KN3")), "alfa");
  EXPECT_EQ(LeggiFile(C("TELAIO/Inverno/ALTO.KN3")), "alto d'inverno");
  EXPECT_TRUE(messaggi_.empty());
  EXPECT_NE(Chiave().rfind("Errore_", 0), 0u);

  // Onto the floppy: Yes, but the floppy can't take it.
  ClicVoce("Archivio", "Estate");
  Clic("Abbandona");
  Seleziona("Elenco_Pannelli", {"ALFA", "ALTO"});
  plat::SetAtomicWriteHook([](const fs::path& t) { return t.filename().string().find("ALTO") == std::string::npos; });
  Clic("Copia_Pannelli");
  Clic("CopiaSuDisco");
  plat::SetAtomicWriteHook({});
  ASSERT_EQ(domande_.size(), 3u);
  EXPECT_TRUE(domande_[2].startsWith(QString::fromUtf8("Sul dischetto esiste già il pannello alto.")))
      << domande_[2].toStdString();
  EXPECT_EQ(Chiave(), "Errore_Copia_Dischetto");
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(messaggi_[0].substr(0, messaggi_[0].find('\r')), "Il pannello ALTO non è stato copiato sul dischetto.");
  EXPECT_EQ(LeggiFile(A() / "alto.KN3"), "alto del dischetto");
  EXPECT_EQ(LeggiFile(A() / "ALFA.KN3"), "alfa");
  EXPECT_FALSE(fs::exists(C("TELAIO/ALTO.VEC")));
}

// The question box as the user sees it, answered with Enter (No, the default), and the
// help text of the copy's state from the demo's help file.
TEST_F(OrdimoOperazioni, ScreenshotsOfTheQuestionAndOfTheCopysHelp) {
  const char* sorgenti = std::getenv("TELAIO_SOURCE_DIR");
  ASSERT_NE(sorgenti, nullptr);
  ScriviFile("brisola/supporto/Ordimo.123", LeggiFile(fs::path(sorgenti) / "demo/C/brisola/supporto/Ordimo.123"));
  ScriviFile("TELAIO/Inverno/alfa.kn3", "alfa d'inverno");
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "ALFA");
  Clic("Copia_Pannelli");
  ClicVoce("Archivio", "Inverno");
  // A click on the large balloon explains the state.
  auto* aiuto = Trova<QPlainTextEdit>("Esperto");
  ASSERT_NE(aiuto, nullptr);
  QTest::mouseClick(aiuto->viewport(), Qt::LeftButton, Qt::NoModifier, aiuto->viewport()->rect().center());
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "201");
  QTRY_VERIFY_WITH_TIMEOUT(aiuto->toPlainText().contains("viene chiesto se sostituirlo"), 10000);
  W().grab().save(testqt::ArtifactsDir() + "/ordimo_aiuto_201.png");

  plat::Hooks().domanda = {};  // the real box
  QString testo;
  bool predefinitoNo = false;
  auto* timer = new QTimer(w_.get());
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, timer, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    timer->stop();
    testo = box->text();
    predefinitoNo = box->defaultButton() != nullptr && box->defaultButton()->text() == "&No";
    box->grab().save(testqt::ArtifactsDir() + "/ordimo_domanda_sostituzione.png");
    QTest::keyClick(box, Qt::Key_Return);
  });
  timer->start();
  Clic("Copia");
  EXPECT_TRUE(testo.startsWith(QString::fromUtf8("Nell'archivio Inverno esiste già il pannello alfa.")))
      << testo.toStdString();
  EXPECT_TRUE(predefinitoNo);
  EXPECT_EQ(LeggiFile(C("TELAIO/Inverno/alfa.kn3")), "alfa d'inverno");
  EXPECT_FALSE(fs::exists(C("TELAIO/Inverno/ALFA.KN3")));
}

TEST_F(OrdimoOperazioni, ProgramsStartedOnThePanel) {
  const fs::path registro = drive_.Radice() / "registro.txt";
  for (const char* p : {"TELAIO/sim", "TELAIO/ese", "TELAIO/sta"}) {
    ScriviScript(p, "echo \"$(basename \"$0\") $1\" >> '" + registro.string() + "'");
  }
  struct Caso {
    const char* nome;
    std::string esterni;
    std::vector<std::string> attese;  // lines of the log after run, simulate, print
    std::vector<std::string> errori;  // help key after each
    int riepiloghi;                   // built-in reports printed
  };
  const std::string host = Host("TELAIO/Estate/ALFA.KN3");
  const Caso casi[] = {
      {"all named", "Simulatore=sim\r\nEsecutore=ese\r\nStampa=sta\r\n",
       {"ese " + host, "sim C:\\TELAIO\\Estate\\ALFA.KN3", "sta " + host}, {"", "", ""}, 0},
      {"empty print program", "Simulatore=sim\r\nEsecutore=ese\r\nStampa=\r\n",
       {"ese " + host, "sim C:\\TELAIO\\Estate\\ALFA.KN3"}, {"", "", ""}, 1},
      {"none", "",
       {},
       {"Errore_Lavora_Pannello", "Errore_Simulatore_Pannello", "Errore_Stampa_Pannello"}, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    fs::remove(registro);
    ScriviIni("", k.esterni);
    ASSERT_EQ(Avvia(), 0);
    int riepiloghi = 0;
    W().StampaRiepilogo = [&] { ++riepiloghi; };
    ClicVoce("Archivio", "Estate");
    ClicVoce("Elenco_Pannelli", "ALFA");
    std::vector<std::string> errori;
    auto chiave = [&] {
      errori.push_back(Chiave().rfind("Errore_", 0) == 0 && Chiave() != "Errore_Cancellato" ? Chiave() : "");
      W().Esperto().Esperto123CancellaErrore();
    };
    W().Lavora_Pannello_Click();
    chiave();
    auto* figura = Trova("Picture1");
    const QPoint p = figura->rect().center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, figura->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(figura, &dbl);
    chiave();
    W().Stampa_Click();
    chiave();
    std::vector<std::string> righe;
    for (const QString& r : QString::fromStdString(LeggiFile(registro)).split('\n', Qt::SkipEmptyParts)) {
      righe.push_back(r.toStdString());
    }
    EXPECT_EQ(righe, k.attese);
    EXPECT_EQ(errori, k.errori);
    EXPECT_EQ(riepiloghi, k.riepiloghi);
    W().hide();
    w_.reset();
  }
}

TEST_F(OrdimoOperazioni, Screenshots) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  Seleziona("Elenco_Pannelli", {"ALFA", "ALTO"});
  Clic("Copia_Pannelli");
  QLabel* etichetta = Trova<QLabel>("lblOperazionePannello");
  bool salvata = false;
  plat::SetAtomicWriteHook([&](const fs::path&) {
    if (!salvata) W().grab().save(testqt::ArtifactsDir() + "/ordimo_copia_su_dischetto.png");
    salvata = etichetta->isVisible();
    return true;
  });
  Clic("CopiaSuDisco");
  plat::SetAtomicWriteHook({});
  EXPECT_TRUE(salvata);
}

}  // namespace
}  // namespace ordimotest
