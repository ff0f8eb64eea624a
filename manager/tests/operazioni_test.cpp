// The panel operations of the manager window on a fixture machine folder and floppy:
// the files on disk after each operation, the questions, the programs started on a panel
// and their command lines, and failures injected at the file steps.
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <fstream>
#include <map>
#include <optional>

#include "ambiente.h"
#include "platform/files.h"
#include "telaio/testing/montaggio.h"
#include "ui/campo.h"
#include "ui/esperto.h"

namespace manager::test {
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
  // A stand-in editor: appends a line to the panel file it is given (found as the editor
  // finds it: spelled as given, else so up to its extension) and exits 0; its argument
  // goes to `segno`.
  void EditoreCheAggiunge(const std::string& dopo = "") {
    ScriviScript("brisola/supporto/Trameo", "printf '%s\\n' \"$1\" > '" + Segno().string() + "'\n" + R"sh(p="${1%%/*}"
rel=$(printf '%s' "${p#?:}" | tr '\\' '/')
case "$p" in [aA]:*) radice="$TELAIO_DRIVE_A" ;; *) radice="$TELAIO_DRIVE_C" ;; esac
f="$radice$rel.KN3"
[ -e "$f" ] || for g in "$radice$rel".[kK][nN]3; do [ -e "$g" ] && f="$g"; done
printf 'riga aggiunta\r\n' >> "$f"
)sh" + dopo);
  }
  static constexpr const char* kRiga = "riga aggiunta\r\n";
  // Every panel, kept copy and bin copy of the two drives ("C:/TELAIO/Estate/ab.kn3",
  // "A:/ab.kn3") with its bytes.
  std::map<std::string, std::string> Pannelli() const {
    std::map<std::string, std::string> m;
    for (const auto& [lettera, radice] : {std::pair<std::string, fs::path>{"C:/", drive_.C()}, {"A:/", A()}}) {
      for (const auto& f : fs::recursive_directory_iterator(radice)) {
        const QString estensione = QString::fromStdString(f.path().extension().string()).toUpper();
        if (f.is_regular_file() && (estensione == ".KN3" || estensione == ".VEC" || estensione == ".DEL")) {
          m[lettera + fs::relative(f.path(), radice).string()] = LeggiFile(f.path());
        }
      }
    }
    return m;
  }
  // The text of the next message box as the user sees it, grabbed into `png`.
  void GuardaMessaggio(const char* png) {
    const auto registra = plat::Hooks().messaggio;
    plat::Hooks().messaggio = {};  // the real box, for this one message
    auto* timer = new QTimer(w_.get());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, png, registra] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      plat::Hooks().messaggio = registra;
      messaggi_.push_back(box->text().toStdString());
      box->grab().save(telaio::testing::ArtifactsDir() + "/" + png);
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer->start();
  }
  QString Domanda(std::size_t i) const { return i < domande_.size() ? domande_[i] : QString(); }
  void Attiva() {
    QEvent ev(QEvent::WindowActivate);
    QApplication::sendEvent(&W(), &ev);
  }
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
  EXPECT_EQ(W().ScopoElencoArchivi(), manager::ScopoElencoArchivi::ArchivioDiLavoro);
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
  EXPECT_EQ(LeggiFile(A() / "beta.kn3"), "beta");  // spelled as its source
  EXPECT_FALSE(fs::exists(A() / "ALTO.KN3"));
  EXPECT_EQ(Chiave(), "Errore_Copia_Dischetto");
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Estate");
  EXPECT_EQ(W().ScopoElencoArchivi(), manager::ScopoElencoArchivi::ArchivioDiLavoro);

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
  EXPECT_TRUE(telaio::testing::Attendi([&] { return aiuto->toPlainText().contains("viene chiesto se sostituirlo"); }));
  W().grab().save(telaio::testing::ArtifactsDir() + "/ordimo_aiuto_201.png");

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
    box->grab().save(telaio::testing::ArtifactsDir() + "/ordimo_domanda_sostituzione.png");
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
  // While the panels are copied the window is greyed, and the label says so in black: dark
  // ink in the label, none in a button's caption.
  const auto inchiostroScuro = [&](const QImage& img, const char* nome) {
    const QRect r = telaio::testing::InVista(W(), *Trova(nome), img);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(img.pixel(x, y)) < 64) return true;
    return false;
  };
  std::vector<bool> visto;  // the label in view, its ink, the button in view, its ink
  plat::SetAtomicWriteHook([&](const fs::path&) {
    if (!salvata) {
      const QImage img = W().grab().toImage();
      img.save(telaio::testing::ArtifactsDir() + "/ordimo_copia_su_dischetto.png");
      visto = {InVista(img, "lblOperazionePannello"), inchiostroScuro(img, "lblOperazionePannello"),
               InVista(img, "Nuovo_Pannello"), inchiostroScuro(img, "Nuovo_Pannello")};
    }
    salvata = etichetta->isVisible();
    return true;
  });
  Clic("CopiaSuDisco");
  plat::SetAtomicWriteHook({});
  EXPECT_TRUE(salvata);
  EXPECT_EQ(visto, (std::vector<bool>{true, true, true, false}));
}


// "ab.kn3" (X) beside "AB.KN3" (Y), in the archive Estate and on the floppy (x, y), as
// panels copied from another machine may stand: every step, driven in the window, acts on
// the file its list entry was read from and on no other.  The bytes of every panel, kept
// copy and bin copy of both drives are compared before and after each step.
TEST_F(OrdimoOperazioni, EveryStepActsOnTheFileItsEntryShows) {
  const fs::path registro = drive_.Radice() / "registro.txt";
  const std::string riga = kRiga;
  struct Passo {
    const char* nome;
    bool dischetto;  // on the floppy's list
    std::function<void()> azione;
    std::map<std::string, std::optional<std::string>> cambi;  // files changed: their new bytes, or gone
    std::size_t domande = 0;
    plat::Risposta risposta = plat::Risposta::Si;
  };
  // The entry `voce` of a list clicked, then `pulsante`, with `nome` for its name dialog.
  const auto su = [this](const char* lista, const char* voce, const char* pulsante, const std::string& nome = "") {
    return [=, this] {
      ClicVoce(lista, voce);
      if (!nome.empty()) Nome(nome);
      if (pulsante) Clic(pulsante);
    };
  };
  const auto poi = [](std::function<void()> a, std::function<void()> b) {
    return [=] {
      a();
      b();
    };
  };
  const char* mag = "Elenco_Pannelli";
  const char* fdd = "Elenco_Pannelli_FDD";
  const Passo passi[] = {
      {"preview", false,
       poi(su(mag, "ab", nullptr), [&] { EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\ab.kn3"); }), {}},
      {"edit", false,
       poi(su(mag, "ab", "Edita_Pannello"), [&] { EXPECT_EQ(Argomento(), "C:\\TELAIO\\Estate\\ab/320/1/30/3"); }),
       {{"C:/TELAIO/Estate/ab.kn3", "X" + riga}}},
      {"duplicate", false,
       poi(su(mag, "ab", "Duplica_Pannello", "cd"),
           [&] { EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"cd"}); }),
       {{"C:/TELAIO/Estate/cd.KN3", "X"}}},
      {"rename", false, su(mag, "ab", "Rinomina_Pannello", "cd"),
       {{"C:/TELAIO/Estate/ab.kn3", std::nullopt}, {"C:/TELAIO/Estate/cd.KN3", "X"}}},
      {"delete one, then the other: one bin copy each", false,
       poi(su(mag, "ab", "Elimina_Pannelli"), su(mag, "AB", "Elimina_Pannelli")),
       {{"C:/TELAIO/Estate/ab.kn3", std::nullopt},
        {"C:/TELAIO/Estate/AB.KN3", std::nullopt},
        {"C:/TELAIO/(cestino)/ab.DEL", "X"},
        {"C:/TELAIO/(cestino)/AB.DEL", "Y"}},
       2},
      {"move, then move the other: asked, and kept by No", false,
       [&] {
         for (const char* voce : {"ab", "AB"}) {
           Clic("Seleziona_Archivio");
           ClicVoce("Archivio", "Estate");
           su(mag, voce, "Sposta_Pannelli")();
           ClicVoce("Archivio", "Inverno");
           Clic("Sposta");
         }
         EXPECT_TRUE(Domanda(0).startsWith("Nell'archivio Inverno esiste già il pannello ab."));
       },
       {{"C:/TELAIO/Estate/ab.kn3", std::nullopt}, {"C:/TELAIO/Inverno/ab.kn3", "X"}}, 1, plat::Risposta::No},
      {"copy", false, [&] { CopiaInArchivio({"ab"}, "Inverno"); }, {{"C:/TELAIO/Inverno/ab.kn3", "X"}}},
      {"copy to the floppy, onto its own spelling there", false,
       poi(su(mag, "ab", "Copia_Pannelli"),
           [&] {
             Clic("CopiaSuDisco");
             EXPECT_TRUE(Domanda(0).startsWith("Sul dischetto esiste già il pannello ab."));
           }),
       {{"A:/ab.kn3", "X"}}, 1},
      {"executor, simulator, print program", false,
       poi(su(mag, "ab", nullptr),
           [&] {
             W().Lavora_Pannello_Click();
             W().Panno_DblClick();
             W().Stampa_Click();
             const std::string host = Host("TELAIO/Estate/ab.kn3");
             EXPECT_EQ(LeggiFile(registro), "ese " + host + "\nsim C:\\TELAIO\\Estate\\ab.kn3\nsta " + host + "\n");
           }),
       {}},
      {"floppy: preview", true, poi(su(fdd, "ab", nullptr), [&] { EXPECT_EQ(W().PercorsoPannello(), "a:\\ab.kn3"); }),
       {}},
      {"floppy: edit, through the machine folder", true,
       poi(su(fdd, "ab", "Edita_Pannello_FDD"), [&] { EXPECT_EQ(Argomento(), "C:\\TELAIO\\ab/320/1/30/3"); }),
       {{"A:/ab.kn3", "x" + riga}}},
      {"floppy: edit the other", true, su(fdd, "AB", "Edita_Pannello_FDD"), {{"A:/AB.KN3", "y" + riga}}},
      {"floppy: duplicate", true, su(fdd, "ab", "Duplica_Pannello_FDD", "cd"), {{"A:/cd.KN3", "x"}}},
      {"floppy: rename", true, su(fdd, "ab", "Rinomina_Pannello_FDD", "cd"),
       {{"A:/ab.kn3", std::nullopt}, {"A:/cd.KN3", "x"}}},
      {"floppy: delete", true, su(fdd, "ab", "Elimina_Pannelli_FDD"), {{"A:/ab.kn3", std::nullopt}}, 1},
      {"floppy: copy to an archive", true,
       poi(su(fdd, "ab", "Copia_Pannelli_FDD"),
           [&] {
             ClicVoce("Archivio", "Inverno");
             Clic("Copia");
           }),
       {{"C:/TELAIO/Inverno/ab.kn3", "x"}}},
      {"floppy: executor, simulator", true,
       poi(su(fdd, "ab", nullptr),
           [&] {
             W().Lavora_Pannello_FDD_Click();
             W().Panno_DblClick();
             EXPECT_EQ(LeggiFile(registro), "ese " + (A() / "ab.kn3").string() + "\nsim a:\\ab.kn3\n");
           }),
       {}},
  };
  for (const Passo& p : passi) {
    SCOPED_TRACE(p.nome);
    if (w_) {
      w_->hide();
      w_.reset();
    }
    fs::remove_all(drive_.C());
    fs::remove_all(A());
    fs::create_directories(A());
    Ambiente::SetUp();
    for (const char* programma : {"TELAIO/sim", "TELAIO/ese", "TELAIO/sta"}) {
      ScriviScript(programma, "printf '%s %s\\n' \"$(basename \"$0\")\" \"$1\" >> '" + registro.string() + "'");
    }
    fs::remove(registro);
    ScriviIni("", "Simulatore=sim\r\nEsecutore=ese\r\nStampa=sta\r\n");
    EditoreCheAggiunge();
    ScriviFile("TELAIO/Estate/ab.kn3", "X");
    ScriviFile("TELAIO/Estate/AB.KN3", "Y");
    Floppy("ab.kn3", "x");
    Floppy("AB.KN3", "y");
    messaggi_.clear();
    domande_.clear();
    risposta_ = p.risposta;
    ASSERT_EQ(Avvia(), 0);
    if (p.dischetto) {
      W().Lavora_Dischetto_Click();
      ASSERT_EQ(Voci("Elenco_Pannelli_FDD"), (QStringList{"AB", "ab"}));
    } else {
      ClicVoce("Archivio", "Estate");
      ASSERT_EQ(Voci("Elenco_Pannelli"), (QStringList{"AB", "ab", "ALFA", "ALTO", "beta"}));
    }
    std::map<std::string, std::string> atteso = Pannelli();
    const std::string chiave = Chiave();  // the floppy's own state (no system on it)
    p.azione();
    for (const auto& [file, byte] : p.cambi) {
      if (byte) {
        atteso[file] = *byte;
      } else {
        atteso.erase(file);
      }
    }
    EXPECT_EQ(Pannelli(), atteso);
    EXPECT_EQ(messaggi_, std::vector<std::string>{});
    EXPECT_EQ(domande_.size(), p.domande);
    // No step leaves an error of its own on show.
    EXPECT_TRUE(Chiave() == chiave || Chiave().rfind("Errore_", 0) != 0 || Chiave() == "Errore_Cancellato")
        << Chiave();
  }
}

// A panel of the floppy that the machine may not change (its read-only mark, which the
// floppy shows as mode 0444, or a write-protected floppy) is not edited: the message names
// it, and nothing is copied or started.  A copy left read-only by an earlier edit is taken
// away, and a write-back that succeeded says nothing of failure.
TEST_F(OrdimoOperazioni, AReadOnlyFloppyPanelIsNotEdited) {
  const std::string protetto =
      "Il pannello ab del dischetto è protetto in scrittura: non può essere modificato.\n"
      "Togliere la protezione dal dischetto o dal pannello e riprovare.";
  Floppy("ab.kn3", "x");
  fs::permissions(A() / "ab.kn3", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EditoreCheAggiunge();
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "ab");
  const auto prima = Pannelli();
  GuardaMessaggio("ordimo_pannello_protetto.png");
  Clic("Edita_Pannello_FDD");
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(QString::fromStdString(messaggi_[0]).replace("\r\n", "\n").toStdString(), protetto);
  EXPECT_FALSE(fs::exists(Segno()));
  EXPECT_EQ(Pannelli(), prima);
  EXPECT_EQ(fs::status(A() / "ab.kn3").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // Made writable again, beside a read-only copy an earlier edit left: the edit is made and
  // written back, and nothing is said.
  messaggi_.clear();
  fs::permissions(A() / "ab.kn3", fs::perms::owner_write, fs::perm_options::add);
  ScriviFile("TELAIO/ab.kn3", "x");
  fs::permissions(C("TELAIO/ab.kn3"), fs::perms::owner_read);
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(LeggiFile(A() / "ab.kn3"), std::string("x") + kRiga);
  EXPECT_TRUE((fs::status(A() / "ab.kn3").permissions() & fs::perms::owner_write) != fs::perms::none);
  EXPECT_FALSE(fs::exists(C("TELAIO/ab.kn3")));
  EXPECT_TRUE(messaggi_.empty());
  EXPECT_TRUE(domande_.empty());
  EXPECT_NE(Chiave(), "Errore_Riscrittura_Dischetto");

  // A write-protected floppy, for real where a small file system can be mounted.
  auto dischetto = telaio::testing::MontaggioPrivato::DiscoPiccolo(A(), 64 * 1024);
  if (!dischetto.Montato()) GTEST_SKIP() << "no small file system can be mounted here";
  Floppy("ab.kn3", "x");
  ASSERT_TRUE(dischetto.ProteggiInScrittura(true));
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "ab");
  fs::remove(Segno());
  Clic("Edita_Pannello_FDD");
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(QString::fromStdString(messaggi_[0]).replace("\r\n", "\n").toStdString(), protetto);
  EXPECT_FALSE(fs::exists(Segno()));
  EXPECT_FALSE(fs::exists(C("TELAIO/ab.kn3")));
  EXPECT_EQ(LeggiFile(A() / "ab.kn3"), "x");
}

// The floppy swapped while the editor runs: the new floppy's panel of the same name is
// not replaced; the edit stays in the machine folder, and the message says so.
TEST_F(OrdimoOperazioni, AFloppySwappedWhileTheEditorRunsGetsNothing) {
  Floppy("ab.kn3", "x");
  Floppy("AB.KN3", "y");
  EditoreCheAggiunge("printf 'ab di un altro dischetto' > \"$TELAIO_DRIVE_A/ab.kn3\"\n");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "ab");
  GuardaMessaggio("ordimo_dischetto_cambiato.png");
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(LeggiFile(A() / "ab.kn3"), "ab di un altro dischetto");
  EXPECT_EQ(LeggiFile(A() / "AB.KN3"), "y");
  EXPECT_EQ(LeggiFile(C("TELAIO/ab.kn3")), std::string("x") + kRiga);
  EXPECT_FALSE(fs::exists(C("TELAIO/ab.VEC")));
  EXPECT_EQ(Chiave(), "Errore_Riscrittura_Dischetto");
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(QString::fromStdString(messaggi_[0]).replace("\r\n", "\n").toStdString(),
            "Il pannello ab sul dischetto non è più quello copiato per la modifica: il dischetto è stato "
            "cambiato, o il pannello modificato o tolto, mentre l'editor era aperto.\n"
            "Nessun pannello è stato sostituito: la modifica è conservata nel file C:\\TELAIO\\ab.kn3.");

  // The next edit of that panel asks about the kept edit.
  EditoreCheAggiunge();
  risposta_ = plat::Risposta::Si;  // let it go: the edit starts from the floppy's panel
  Clic("Edita_Pannello_FDD");
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_TRUE(domande_[0].contains("C:\\TELAIO\\ab.kn3"));
  EXPECT_EQ(LeggiFile(A() / "ab.kn3"), std::string("ab di un altro dischetto") + kRiga);
  EXPECT_NE(Chiave(), "Errore_Riscrittura_Dischetto");
}

// A panel that fails to copy says why (a full or write-protected floppy, a panel no longer
// there), on a small file system for real; the error goes once a later step succeeds.  A
// floppy edit that can't copy its panel into a full or write-protected machine folder
// says so too.
TEST_F(OrdimoOperazioni, AStepThatFailsSaysWhy) {
  auto dischetto = telaio::testing::MontaggioPrivato::DiscoPiccolo(A(), 32 * 1024);
  if (!dischetto.Montato()) GTEST_SKIP() << "no small file system can be mounted here";
  ScriviFile("TELAIO/Estate/GRANDE.KN3", std::string(64 * 1024, 'g'));
  const auto copia = [this](const QStringList& nomi) {
    ClicVoce("Archivio", "Estate");
    Clic("Abbandona");
    Seleziona("Elenco_Pannelli", nomi);
    Clic("Copia_Pannelli");
    Clic("CopiaSuDisco");
  };
  const auto ultimo = [this] {
    return messaggi_.empty() ? std::string()
                             : QString::fromStdString(messaggi_.back()).replace("\r\n", "\n").toStdString();
  };
  ASSERT_EQ(Avvia(), 0);
  copia({"ALFA", "GRANDE"});
  EXPECT_EQ(ultimo(), "Il pannello GRANDE non è stato copiato sul dischetto: il dischetto è pieno.\n"
                      "Ogni pannello coinvolto è rimasto integro dove era.");
  EXPECT_EQ(Chiave(), "Errore_Copia_Dischetto");
  EXPECT_EQ(LeggiFile(A() / "ALFA.KN3"), "alfa");
  EXPECT_FALSE(fs::exists(A() / "GRANDE.KN3"));
  // A later copy that goes through ends the error.
  messaggi_.clear();
  copia({"ALTO"});
  EXPECT_TRUE(messaggi_.empty());
  EXPECT_NE(Chiave(), "Errore_Copia_Dischetto");

  // A panel gone from its archive behind the list's back.
  ClicVoce("Archivio", "Estate");
  Clic("Abbandona");
  Seleziona("Elenco_Pannelli", {"beta"});
  fs::remove(C("TELAIO/Estate/beta.kn3"));
  Clic("Copia_Pannelli");
  Clic("CopiaSuDisco");
  EXPECT_EQ(ultimo(), "Il pannello beta non si trova più nell'archivio Estate: è stato tolto o rinominato da un "
                      "altro programma.\nL'elenco dei pannelli è stato letto di nuovo.\nNessuna operazione è stata fatta.");

  ASSERT_TRUE(dischetto.ProteggiInScrittura(true));
  GuardaMessaggio("ordimo_copia_dischetto_protetto.png");
  copia({"GRANDE"});
  EXPECT_EQ(ultimo(), "Il pannello GRANDE non è stato copiato sul dischetto: il dischetto è protetto in scrittura.\n"
                      "Ogni pannello coinvolto è rimasto integro dove era.");
}


// A floppy edit whose panel can't be copied into the machine folder (full, or
// write-protected) says why, for real on a small file system as the machine folder; once
// an edit goes through, the error goes.
TEST_F(OrdimoOperazioni, AFloppyEditThatCannotCopyItsPanelOutSaysWhy) {
  fs::create_directories(C("PIENO"));
  auto telaio = telaio::testing::MontaggioPrivato::DiscoPiccolo(C("PIENO"), 64 * 1024);
  if (!telaio.Montato()) GTEST_SKIP() << "no small file system can be mounted here";
  fs::copy(C("TELAIO"), C("PIENO"), fs::copy_options::recursive);
  {
    std::ofstream riempi(C("PIENO/RIEMPI.BIN"), std::ios::binary);
    const std::string blocco(4096, 'r');
    for (int i = 0; i < 64 && riempi.write(blocco.data(), static_cast<std::streamsize>(blocco.size())).flush(); ++i) {
    }
  }
  Floppy("ab.kn3", std::string(9000, 'x'));
  EditoreCheAggiunge();
  const auto ultimo = [this] {
    return messaggi_.empty() ? std::string()
                             : QString::fromStdString(messaggi_.back()).replace("\r\n", "\n").toStdString();
  };
  ASSERT_EQ(Avvia("C:\\PIENO"), 0);
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "ab");
  GuardaMessaggio("ordimo_modifica_cartella_piena.png");
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(ultimo(), "Il pannello ab non può essere modificato: il disco della cartella del telaio C:\\PIENO è pieno.");
  EXPECT_EQ(Chiave(), "Errore_Operazione_Pannello");
  EXPECT_FALSE(fs::exists(Segno()));
  EXPECT_FALSE(fs::exists(C("PIENO/ab.kn3")));
  EXPECT_EQ(LeggiFile(A() / "ab.kn3"), std::string(9000, 'x'));

  fs::remove(C("PIENO/RIEMPI.BIN"));
  ASSERT_TRUE(telaio.ProteggiInScrittura(true));
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(ultimo(),
            "Il pannello ab non può essere modificato: la cartella del telaio C:\\PIENO è protetta in scrittura.");
  EXPECT_FALSE(fs::exists(Segno()));

  ASSERT_TRUE(telaio.ProteggiInScrittura(false));
  messaggi_.clear();
  Clic("Edita_Pannello_FDD");
  EXPECT_TRUE(messaggi_.empty());
  EXPECT_EQ(LeggiFile(A() / "ab.kn3"), std::string(9000, 'x') + kRiga);
  EXPECT_NE(Chiave(), "Errore_Operazione_Pannello");
}

// The panel list is read again when the window is activated (a panel added or removed by
// another program shows at once), keeping the selected panels by their files; not while a
// target archive is being chosen.
TEST_F(OrdimoOperazioni, ThePanelListIsReadAgainWhenTheWindowIsActivated) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  Seleziona("Elenco_Pannelli", {"ALFA", "beta"});
  ScriviFile("TELAIO/Estate/ab.kn3", "X");
  ScriviFile("TELAIO/Estate/AB.KN3", "Y");
  Attiva();
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"AB", "ab", "ALFA", "ALTO", "beta"}));
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), (QStringList{"ALFA", "beta"}));
  EXPECT_EQ(Corrente("Elenco_Pannelli"), "beta");
  EXPECT_EQ(Testo("Pannello"), "beta");
  EXPECT_EQ(Testo("Pannelli_Presenti"), "5");
  EXPECT_EQ(Testo("Pannelli_Selezionati"), "2");

  // The current panel is kept by its file, not by a name that differs only by case.
  ClicVoce("Elenco_Pannelli", "ab");
  fs::remove(C("TELAIO/Estate/AB.KN3"));
  Attiva();
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"ab"});
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\ab.kn3");
  // Gone: nothing is selected, and no button acts on it.
  fs::remove(C("TELAIO/Estate/ab.kn3"));
  Attiva();
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO", "beta"}));
  EXPECT_TRUE(Selezionate("Elenco_Pannelli").isEmpty());
  EXPECT_EQ(Testo("Pannello"), "");
  EXPECT_FALSE(Pulsante("Edita_Pannello")->isEnabled());

  // While a copy's target is chosen the list stays as it is.
  ClicVoce("Elenco_Pannelli", "ALFA");
  Clic("Copia_Pannelli");
  ScriviFile("TELAIO/Estate/NUOVO.KN3", "n");
  Attiva();
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO", "beta"}));
  EXPECT_TRUE(Trova("Lavora_Archivio")->isVisible());
  Clic("Abbandona");
  Attiva();
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO", "beta", "NUOVO"}));
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{"ALFA"});

  // The floppy's list likewise.
  W().Lavora_Dischetto_Click();
  EXPECT_TRUE(Voci("Elenco_Pannelli_FDD").isEmpty());
  Floppy("F1.KN3", "f1");
  Attiva();
  EXPECT_EQ(Voci("Elenco_Pannelli_FDD"), QStringList{"F1"});
}


// The rows `righe` of a list selected together (entries that show one name, "ab" twice).
void SelezionaRighe(QAbstractItemView* l, const std::vector<int>& righe) {
  l->clearSelection();
  for (int r : righe) {
    const QRect q = l->visualRect(l->model()->index(r, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, q.center());
  }
}

// Empties a folder that may be a mount of its own (a small floppy), keeping the folder.
void Svuota(const fs::path& cartella) {
  for (const auto& f : fs::directory_iterator(cartella)) fs::remove_all(f.path());
}

// Nothing replaces a copy of another panel: the bin keeps every deleted panel under a name
// of its own, and a step never replaces a panel it brought, nor one changed since its
// question.  On real folders and a small floppy of its own; every panel, kept copy and
// bin copy of both drives is compared before and after each case, and while each
// question is open.
TEST_F(OrdimoOperazioni, NothingReplacesACopyOfAnotherPanel) {
  auto dischetto = telaio::testing::MontaggioPrivato::DiscoPiccolo(A(), 256 * 1024);
  const std::string rifiutato = "un altro dei pannelli scelti ha lo stesso nome (a parte maiuscole e minuscole) e lo "
                                "ha già preso.\nOgni pannello coinvolto è rimasto integro dove era.";
  struct Caso {
    const char* nome;
    std::map<std::string, std::string> file;  // besides the fixture's, by the keys of Pannelli()
    std::function<void()> azione;
    std::map<std::string, std::optional<std::string>> cambi;  // files changed: their new bytes, or gone
    std::size_t domande;
    std::vector<std::string> messaggi;
    std::function<void()> allaDomanda = {};  // what another program does while a question is open
  };
  // What every question must find on the disks: the files as its step began.
  std::map<std::string, std::string> primaDelPasso;
  const auto elimina = [&](const char* archivio, const char* voce) {
    Clic("Seleziona_Archivio");
    ClicVoce("Archivio", archivio);
    ClicVoce("Elenco_Pannelli", voce);
    primaDelPasso = Pannelli();
    Clic("Elimina_Pannelli");
  };
  const auto scegliGemelli = [this] {  // "AB.KN3" and "ab.kn3", the first two rows
    ClicVoce("Archivio", "Estate");
    SelezionaRighe(Lista("Elenco_Pannelli"), {0, 1});
    ASSERT_EQ(Selezionate("Elenco_Pannelli"), (QStringList{"AB", "ab"}));
  };
  const Caso casi[] = {
      {"a panel deleted from one archive, then one of the same name from another",
       {{"C:/TELAIO/Estate/TELORIGA.KN3", "estate"}, {"C:/TELAIO/Inverno/TELORIGA.KN3", "inverno"}},
       [&] {
         elimina("Estate", "TELORIGA");
         elimina("Inverno", "TELORIGA");
       },
       {{"C:/TELAIO/Estate/TELORIGA.KN3", std::nullopt},
        {"C:/TELAIO/Inverno/TELORIGA.KN3", std::nullopt},
        {"C:/TELAIO/(cestino)/TELORIGA.DEL", "estate"},
        {"C:/TELAIO/(cestino)/TELORIGA (2).DEL", "inverno"}},
       2,
       {}},
      {"two panels of one name deleted together, beside an older copy",
       {{"C:/TELAIO/Estate/ab.kn3", "x"}, {"C:/TELAIO/Estate/ab.KN3", "X"}, {"C:/TELAIO/(cestino)/ab.DEL", "vecchio"}},
       [&] {
         ClicVoce("Archivio", "Estate");
         SelezionaRighe(Lista("Elenco_Pannelli"), {0, 1});
         ASSERT_EQ(Selezionate("Elenco_Pannelli"), (QStringList{"ab", "ab"}));
         Clic("Elimina_Pannelli");
       },
       {{"C:/TELAIO/Estate/ab.kn3", std::nullopt},
        {"C:/TELAIO/Estate/ab.KN3", std::nullopt},
        {"C:/TELAIO/(cestino)/ab (2).DEL", "X"},
        {"C:/TELAIO/(cestino)/ab (3).DEL", "x"}},
       1,
       {}},
      {"twins moved onto a twin, Yes to every question",
       {{"C:/TELAIO/Estate/ab.kn3", "X"}, {"C:/TELAIO/Estate/AB.KN3", "Y"}, {"C:/TELAIO/Inverno/AB.KN3", "Z"}},
       [&] {
         scegliGemelli();
         Clic("Sposta_Pannelli");
         ClicVoce("Archivio", "Inverno");
         Clic("Sposta");
       },
       {{"C:/TELAIO/Estate/AB.KN3", std::nullopt}, {"C:/TELAIO/Inverno/AB.KN3", "Y"}},
       1,
       {"Il pannello ab non è stato spostato nell'archivio Inverno: " + rifiutato}},
      {"twins copied where neither name is",
       {{"C:/TELAIO/Estate/ab.kn3", "X"}, {"C:/TELAIO/Estate/AB.KN3", "Y"}},
       [&] {
         scegliGemelli();
         Clic("Copia_Pannelli");
         ClicVoce("Archivio", "Inverno");
         Clic("Copia");
       },
       {{"C:/TELAIO/Inverno/AB.KN3", "Y"}},
       0,
       {"Il pannello ab non è stato copiato nell'archivio Inverno: " + rifiutato}},
      {"twins copied onto the floppy's panel of that name",
       {{"C:/TELAIO/Estate/ab.kn3", "X"}, {"C:/TELAIO/Estate/AB.KN3", "Y"}, {"A:/ab.kn3", "z"}},
       [&] {
         scegliGemelli();
         Clic("Copia_Pannelli");
         Clic("CopiaSuDisco");
       },
       {{"A:/ab.kn3", std::nullopt}, {"A:/AB.KN3", "Y"}},
       1,
       {"Il pannello ab non è stato copiato sul dischetto: " + rifiutato}},
      {"the target's panel saved anew while its question is open",
       {{"C:/TELAIO/Inverno/ALFA.KN3", "alfa d'inverno"}},
       [&] { CopiaInArchivio({"ALFA"}, "Inverno"); },
       {{"C:/TELAIO/Inverno/ALFA.KN3", "salvato ora"}},
       1,
       {"Il pannello ALFA non è stato copiato nell'archivio Inverno: il file è stato cambiato da un altro "
        "programma nel frattempo.\nOgni pannello coinvolto è rimasto integro dove era."},
       [this] { ScriviFile("TELAIO/Inverno/ALFA.KN3", "salvato ora"); }},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    if (w_) {
      w_->hide();
      w_.reset();
    }
    fs::remove_all(drive_.C());
    Svuota(A());
    Ambiente::SetUp();
    for (const auto& [file, byte] : k.file) {
      const bool floppy = file.rfind("A:/", 0) == 0;
      telaio::testing::ScriviFile((floppy ? A() : drive_.C()) / file.substr(3), byte);
    }
    messaggi_.clear();
    domande_.clear();
    risposta_ = plat::Risposta::Si;
    // While a question is open, every file is as it was when its step began.
    const auto registra = plat::Hooks().domanda;
    plat::Hooks().domanda = [&, registra](const plat::Domanda& d) {
      EXPECT_EQ(Pannelli(), primaDelPasso) << "a file changed while a question was open";
      if (k.allaDomanda) k.allaDomanda();
      return registra(d);
    };
    ASSERT_EQ(Avvia(), 0);
    std::map<std::string, std::string> atteso = Pannelli();
    primaDelPasso = atteso;
    k.azione();
    for (const auto& [file, byte] : k.cambi) {
      if (byte) {
        atteso[file] = *byte;
      } else {
        atteso.erase(file);
      }
    }
    EXPECT_EQ(Pannelli(), atteso);
    EXPECT_EQ(domande_.size(), k.domande);
    std::vector<std::string> messaggi;
    for (const std::string& m : messaggi_) messaggi.push_back(QString::fromStdString(m).replace("\r\n", "\n").toStdString());
    EXPECT_EQ(messaggi, k.messaggi);
  }
}

// A floppy edit kept in the machine folder (the floppy swapped while the editor ran) goes
// back only onto the panel it came from: taken up by default on another floppy's panel of
// that name, it leaves that panel as it is, and the question says so; once the first
// floppy is back, it is written there.
TEST_F(OrdimoOperazioni, AKeptFloppyEditGoesBackOnlyOntoItsOwnPanel) {
  auto dischetto = telaio::testing::MontaggioPrivato::DiscoPiccolo(A(), 256 * 1024);
  const std::string riga = kRiga;
  Floppy("FLA.KN3", "floppy 1");
  const auto data = fs::last_write_time(A() / "FLA.KN3") - std::chrono::hours(24 * 30);
  fs::last_write_time(A() / "FLA.KN3", data);
  // Floppy 1 out, floppy 2 in, while the editor runs.
  EditoreCheAggiunge("rm -f \"$TELAIO_DRIVE_A/FLA.KN3\"; printf 'floppy 2' > \"$TELAIO_DRIVE_A/FLA.KN3\"\n");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "FLA");
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(LeggiFile(A() / "FLA.KN3"), "floppy 2");
  EXPECT_EQ(LeggiFile(C("TELAIO/FLA.KN3")), "floppy 1" + riga);
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_TRUE(QString::fromStdString(messaggi_[0]).startsWith("Il pannello FLA sul dischetto non è più quello copiato"));

  // Floppy 2's own FLA, Enter on the question (No, the default): the kept edit is taken up,
  // and floppy 2's panel is left as it is, as it was while the question was open.
  EditoreCheAggiunge();
  risposta_ = plat::Risposta::No;
  std::map<std::string, std::string> allaDomanda;
  const auto registra = plat::Hooks().domanda;
  plat::Hooks().domanda = [&, registra](const plat::Domanda& d) {
    allaDomanda = Pannelli();
    return registra(d);
  };
  messaggi_.clear();
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "FLA");
  std::map<std::string, std::string> atteso = Pannelli();
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(allaDomanda, atteso);
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_EQ(domande_[0].replace("\r\n", "\n"),
            "Nella cartella del telaio è rimasta una modifica del pannello FLA non scritta sul dischetto "
            "(C:\\TELAIO\\FLA.KN3).\nATTENZIONE: la modifica non viene dal pannello FLA di questo dischetto, ma da "
            "un altro pannello con lo stesso nome (di un altro dischetto, o cambiato da allora): non sostituirà il "
            "pannello di questo dischetto.\nEliminarla e ripartire dal pannello del dischetto?\nRispondendo No la "
            "modifica rimasta viene ripresa e conservata nella cartella del telaio: sarà scritta solo sul pannello da "
            "cui viene.");
  atteso["C:/TELAIO/FLA.KN3"] += riga;
  EXPECT_EQ(Pannelli(), atteso);
  EXPECT_EQ(Chiave(), "Errore_Riscrittura_Dischetto");
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(QString::fromStdString(messaggi_[0]).replace("\r\n", "\n").toStdString(),
            "Il pannello FLA sul dischetto non è quello da cui viene la modifica ripresa: nessun pannello è stato "
            "sostituito.\nLa modifica è conservata nel file C:\\TELAIO\\FLA.KN3: per scriverla, inserire il dischetto "
            "da cui viene e modificare di nuovo il pannello FLA.");

  // Floppy 1 back: the question is the plain one, and the edit reaches its own panel.
  Svuota(A());
  Floppy("FLA.KN3", "floppy 1");
  fs::last_write_time(A() / "FLA.KN3", data);
  domande_.clear();
  messaggi_.clear();
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "FLA");
  atteso = Pannelli();
  Clic("Edita_Pannello_FDD");
  EXPECT_EQ(allaDomanda, atteso);
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_FALSE(domande_[0].contains("ATTENZIONE"));
  EXPECT_EQ(LeggiFile(A() / "FLA.KN3"), "floppy 1" + riga + riga + riga);
  EXPECT_FALSE(fs::exists(C("TELAIO/FLA.KN3")));
  EXPECT_TRUE(messaggi_.empty());
  // Neither the record of its origin nor the edit's lock is left in the machine folder.
  for (const auto& f : fs::directory_iterator(C("TELAIO"))) {
    EXPECT_FALSE(f.path().filename().string().rfind(".FLA", 0) == 0) << f.path();
  }
}

// A list entry whose file went since the list was read (moved away by another program while
// the manager stayed in front): every step on it is refused, says so, starts nothing, falls
// back on no twin, and reads the list again.  An entry no file can be reached by (a host
// name with a character the suite can't write, shown with a stand-in) is refused too, named
// as shown, and told apart from one gone.
TEST_F(OrdimoOperazioni, AStepOnAnEntryGoneSinceTheListWasReadIsRefused) {
  const fs::path registro = drive_.Radice() / "registro.txt";
  struct Passo {
    const char* nome;
    bool dischetto;
    std::function<void()> azione;
  };
  const Passo passi[] = {
      {"preview", false, [&] { ClicVoce("Elenco_Pannelli", "ab"); }},
      {"edit", false, [&] { Clic("Edita_Pannello"); }},
      {"duplicate", false, [&] { Clic("Duplica_Pannello"); }},
      {"rename", false, [&] { Clic("Rinomina_Pannello"); }},
      {"delete", false, [&] { Clic("Elimina_Pannelli"); }},
      {"copy", false,
       [&] {
         Clic("Copia_Pannelli");
         ClicVoce("Archivio", "Inverno");
         Clic("Copia");
       }},
      {"move",
       false,
       [&] {
         Clic("Sposta_Pannelli");
         ClicVoce("Archivio", "Inverno");
         Clic("Sposta");
       }},
      {"copy to the floppy", false,
       [&] {
         Clic("Copia_Pannelli");
         Clic("CopiaSuDisco");
       }},
      {"executor", false, [&] { W().Lavora_Pannello_Click(); }},
      {"simulator", false, [&] { W().Panno_DblClick(); }},
      {"print program", false, [&] { W().Stampa_Click(); }},
      {"floppy: preview", true, [&] { ClicVoce("Elenco_Pannelli_FDD", "ab"); }},
      {"floppy: edit", true, [&] { Clic("Edita_Pannello_FDD"); }},
      {"floppy: delete", true, [&] { Clic("Elimina_Pannelli_FDD"); }},
      {"floppy: copy to an archive", true,
       [&] {
         Clic("Copia_Pannelli_FDD");
         ClicVoce("Archivio", "Inverno");
         Clic("Copia");
       }},
      {"floppy: executor", true, [&] { W().Lavora_Pannello_FDD_Click(); }},
  };
  const auto avvia = [&](bool dischetto) {
    if (w_) {
      w_->hide();
      w_.reset();
    }
    fs::remove_all(drive_.C());
    Svuota(A());
    Ambiente::SetUp();
    for (const char* programma : {"TELAIO/sim", "TELAIO/ese", "TELAIO/sta"}) {
      ScriviScript(programma, "printf '%s %s\\n' \"$(basename \"$0\")\" \"$1\" >> '" + registro.string() + "'");
    }
    fs::remove(registro);
    fs::remove(Segno());
    ScriviIni("", "Simulatore=sim\r\nEsecutore=ese\r\nStampa=sta\r\n");
    EditoreCheAggiunge();
    ScriviFile("TELAIO/Estate/ab.kn3", "X");
    ScriviFile("TELAIO/Estate/AB.KN3", "Y");
    ScriviFile("TELAIO/Estate/ab\xE4\xB8\xAD.kn3", "stand-in");
    Floppy("ab.kn3", "x");
    Floppy("AB.KN3", "y");
    messaggi_.clear();
    domande_.clear();
    risposta_ = plat::Risposta::Si;
    ASSERT_EQ(Avvia(), 0);
    if (dischetto) {
      W().Lavora_Dischetto_Click();
    } else {
      ClicVoce("Archivio", "Estate");
      Clic("Abbandona");
    }
  };
  for (const Passo& p : passi) {
    SCOPED_TRACE(p.nome);
    avvia(p.dischetto);
    const char* lista = p.dischetto ? "Elenco_Pannelli_FDD" : "Elenco_Pannelli";
    ClicVoce(lista, "ab");
    messaggi_.clear();
    // Moved away by another program; the window stays in front (no activation reads it).
    fs::rename(p.dischetto ? A() / "ab.kn3" : C("TELAIO/Estate/ab.kn3"), drive_.Radice() / "altrove.kn3");
    const std::map<std::string, std::string> prima = Pannelli();
    Nome("");  // a name dialog, which must not show, is cancelled rather than waited on
    p.azione();
    EXPECT_EQ(Pannelli(), prima);
    EXPECT_FALSE(fs::exists(registro));
    EXPECT_FALSE(fs::exists(Segno()));
    EXPECT_TRUE(domande_.empty());
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(QString::fromStdString(messaggi_[0]).replace("\r\n", "\n").toStdString(),
              std::string("Il pannello ab non si trova più ") + (p.dischetto ? "sul dischetto" : "nell'archivio Estate") +
                  ": è stato tolto o rinominato da un altro programma.\nL'elenco dei pannelli è stato letto di "
                  "nuovo.\nNessuna operazione è stata fatta.");
    EXPECT_EQ(Voci(lista), p.dischetto ? QStringList{"AB"} : (QStringList{"AB", "ab?", "ALFA", "ALTO", "beta"}));
    EXPECT_TRUE(Selezionate(lista).isEmpty());
    fs::remove(drive_.Radice() / "altrove.kn3");
  }

  // The entry with a stand-in: its file is there, but not by the name shown.
  const Passo irraggiungibile[] = {
      {"delete", false, [&] { Clic("Elimina_Pannelli"); }},
      {"duplicate", false, [&] { Clic("Duplica_Pannello"); }},
      {"copy to the floppy", false,
       [&] {
         Clic("Copia_Pannelli");
         Clic("CopiaSuDisco");
       }},
      {"executor", false, [&] { W().Lavora_Pannello_Click(); }},
  };
  for (const Passo& p : irraggiungibile) {
    SCOPED_TRACE(std::string("stand-in: ") + p.nome);
    avvia(false);
    ClicVoce("Elenco_Pannelli", "ab?");
    messaggi_.clear();
    const std::map<std::string, std::string> prima = Pannelli();
    p.azione();
    EXPECT_EQ(Pannelli(), prima);
    EXPECT_FALSE(fs::exists(registro));
    EXPECT_TRUE(domande_.empty());
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(QString::fromStdString(messaggi_[0]).replace("\r\n", "\n").toStdString(),
              "Il pannello ab? nell'archivio Estate non può essere raggiunto con il nome che l'elenco mostra: il "
              "suo nome sul disco contiene caratteri che il programma non sa scrivere (mostrati come \"?\").\n"
              "Rinominare il file fuori dal programma con lettere, cifre e segni consueti.\nNessuna operazione è "
              "stata fatta.");
    EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"AB", "ab", "ab?", "ALFA", "ALTO", "beta"}));
  }
}

// Two managers on one floppy: while one edits a floppy panel through the machine folder's
// copy, the other's "Modifica pannello" on it is refused; the other copies a panel of that
// name onto the floppy meanwhile, and the first one's write-back then finds the floppy's
// panel changed: nothing is replaced and the edit is kept, said in a message.
TEST_F(OrdimoOperazioni, TwoManagersEditAFloppyPanelOneAtATime) {
  auto dischetto = telaio::testing::MontaggioPrivato::DiscoPiccolo(A(), 256 * 1024);
  const std::string riga = kRiga;
  const fs::path via = drive_.Radice() / "via";
  const fs::path avvii = drive_.Radice() / "avvii";
  Floppy("FLA.KN3", "fla");
  ScriviFile("TELAIO/Estate/FLA.KN3", "fla d'archivio");
  // The editor appends its line and stays open until told to end (30 s at the most).
  EditoreCheAggiunge("printf x >> '" + avvii.string() + "'\ni=0\nwhile [ ! -e '" + via.string() +
                     "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n");
  risposta_ = plat::Risposta::Si;
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "FLA");

  bool secondoFatto = false;
  QTimer::singleShot(0, &W(), [&] {
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(avvii); }, 20000));
    manager::frmMain secondo("C:\\TELAIO", "C:\\PROG");
    secondo.Termina = [] {};
    ASSERT_EQ(secondo.Form_Load(), 0);
    secondo.show();
    const auto clicVoce = [&](const char* lista, const QString& testo) {
      auto* l = secondo.findChild<QAbstractItemView*>(lista);
      const QModelIndexList v = l->model()->match(l->model()->index(0, 0), Qt::DisplayRole, testo, 1, Qt::MatchExactly);
      ASSERT_EQ(v.size(), 1);
      QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualRect(v[0]).center());
    };
    const auto clic = [&](const char* pulsante) { secondo.findChild<QPushButton*>(pulsante)->click(); };
    secondo.Lavora_Dischetto_Click();
    clicVoce("Elenco_Pannelli_FDD", "FLA");
    const std::map<std::string, std::string> prima = Pannelli();
    clic("Edita_Pannello_FDD");
    EXPECT_EQ(Pannelli(), prima);
    EXPECT_EQ(LeggiFile(avvii), "x");  // no second editor
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(QString::fromStdString(messaggi_[0]).replace("\r\n", "\n").toStdString(),
              "Il pannello FLA del dischetto è già in modifica: la sua copia C:\\TELAIO\\FLA.KN3 è aperta "
              "nell'editor da un altro Ordimo.\nAttendere che quella modifica finisca e riprovare.");
    // The archive's FLA onto the floppy, Yes to its question.
    secondo.Lavora_Magazzino_Click();
    clic("Seleziona_Archivio");
    clicVoce("Archivio", "Estate");
    clicVoce("Elenco_Pannelli", "FLA");
    clic("Copia_Pannelli");
    clic("CopiaSuDisco");
    EXPECT_EQ(LeggiFile(A() / "FLA.KN3"), "fla d'archivio");
    secondo.hide();
    secondoFatto = true;
    telaio::testing::ScriviFile(via, "");
  });
  Clic("Edita_Pannello_FDD");
  EXPECT_TRUE(secondoFatto);
  EXPECT_EQ(LeggiFile(A() / "FLA.KN3"), "fla d'archivio");
  EXPECT_EQ(LeggiFile(C("TELAIO/FLA.KN3")), "fla" + riga);
  EXPECT_EQ(Chiave(), "Errore_Riscrittura_Dischetto");
  ASSERT_EQ(messaggi_.size(), 2u);
  EXPECT_TRUE(QString::fromStdString(messaggi_[1]).startsWith("Il pannello FLA sul dischetto non è più quello copiato"));
  EXPECT_FALSE(fs::exists(C("TELAIO/.FLA.KN3.modifica")));
}

}  // namespace
}  // namespace manager::test
