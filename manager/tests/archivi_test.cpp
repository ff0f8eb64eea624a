// The name dialogs, the archives and the panel list's filter in the manager's window.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "ambiente.h"
#include "manager/anteprima.h"
#include "manager/archivi.h"
#include "telaio/testing/sorgente.h"
#include "ui/campo.h"
#include "ui/esperto.h"

namespace manager::test {
namespace {

namespace fs = std::filesystem;
using manager::EsitoNome;
using manager::frmNuovo;

class OrdimoNomi : public Ambiente {
 protected:
  // A dialog of its own, shown without blocking.
  std::unique_ptr<frmNuovo> Dialogo(frmNuovo::Tipo tipo, int operazione, const std::string& vecchio = "",
                                    int massimo = 8) {
    frmNuovo::Impostazione imp;
    imp.tipo = tipo;
    imp.operazione = static_cast<frmNuovo::Operazione>(operazione);
    imp.vecchioNome = vecchio;
    imp.nomeRiferimento = vecchio;
    imp.lunghezzaMassima = massimo;
    imp.esperto123 = [this](const std::string& k) { chiaviPassate_.push_back(k); };
    imp.errore = [this](const std::string& k) { errori_.push_back(k); };
    auto d = std::make_unique<frmNuovo>(nullptr, imp, esito_);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }
  EsitoNome esito_;
  std::vector<std::string> chiaviPassate_;
  std::vector<std::string> errori_;
};

TEST_F(OrdimoNomi, TypedPastedAndOverlongNames) {
  struct Caso {
    const char* nome;
    frmNuovo::Tipo tipo;
    bool incolla;
    QString testo;
    QString risultato;
    int beep;
    bool ok;
  };
  const auto P = frmNuovo::Tipo::Pannello;
  const auto A = frmNuovo::Tipo::Archivio;
  const Caso casi[] = {
      {"valid", P, false, "Dav48", "Dav48", 0, true},
      {"full stop", P, false, "a.b", "ab", 1, true},
      {"blank inside", A, false, "a b", "ab", 1, true},
      {"every refused character", A, false, ",./\\:*?\"<>|", "", 11, false},
      {"pasted with refused characters", P, true, "x/y:z", "xyz", 2, true},
      {"overlong typed", P, false, "123456789", "12345678", 0, true},
      {"overlong pasted", A, true, "abcdefghij", "abcdefgh", 0, true},
  };
  for (const Caso& c : casi) {
    beeps_ = 0;
    auto d = Dialogo(c.tipo, 1);
    EXPECT_EQ(d->objectName(), c.tipo == P ? "frmNuovo" : "frmNuovoArchivio");
    if (c.incolla) {
      d->Testo()->Digita(c.testo);
    } else {
      QTest::keyClicks(d->Testo(), c.testo);
    }
    EXPECT_EQ(d->Testo()->text(), c.risultato) << c.nome;
    EXPECT_EQ(beeps_, c.beep) << c.nome;
    EXPECT_EQ(d->Ok()->isEnabled(), c.ok) << c.nome;
  }
}

TEST_F(OrdimoNomi, OkAndCancel) {
  // A name of blanks keeps Ok disabled.
  auto d = Dialogo(frmNuovo::Tipo::Archivio, 1, "", 0);
  d->Testo()->setText("   ");
  EXPECT_FALSE(d->Ok()->isEnabled());
  // A name that the key filter could not stop (a tab from outside) is refused by Ok with
  // the dialog's error; the dialog stays.
  d->Testo()->setText("a\tb");
  ASSERT_TRUE(d->Ok()->isEnabled());
  d->Ok()->click();
  EXPECT_EQ(errori_, std::vector<std::string>{"Errore_Nome_Archivio"});
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(esito_.NomeConfermato);
  d->Testo()->setText("  Nuovo  ");
  d->Ok()->click();
  EXPECT_TRUE(esito_.NomeConfermato);
  EXPECT_EQ(esito_.NomeDigitato, "Nuovo");
  EXPECT_FALSE(d->isVisible());

  // The next dialog starts unconfirmed: closing it is a cancel; Annulla keeps the name.
  d = Dialogo(frmNuovo::Tipo::Pannello, 1);
  EXPECT_FALSE(esito_.NomeConfermato);
  d->close();
  EXPECT_FALSE(esito_.NomeConfermato);
  d = Dialogo(frmNuovo::Tipo::Pannello, 2);
  QTest::keyClicks(d->Testo(), "X");
  d->AnnullaPulsante()->click();
  EXPECT_FALSE(esito_.NomeConfermato);
  EXPECT_EQ(esito_.NomeDigitato, "Nuovo");
  EXPECT_EQ(errori_.size(), 1u);
}

TEST_F(OrdimoNomi, EnterIsOkAndEscIsCancel) {
  // Enter with Ok disabled (no name yet) does nothing: the dialog stays, unconfirmed.
  auto d = Dialogo(frmNuovo::Tipo::Pannello, 1);
  QTest::keyClick(d->Testo(), Qt::Key_Return);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(esito_.NomeConfermato);
  EXPECT_EQ(d->Testo()->text(), "");
  // A rename to the same name keeps Ok disabled, so Enter leaves it too.
  auto r = Dialogo(frmNuovo::Tipo::Archivio, 3, "Vecchio");
  QTest::keyClick(r->Testo(), Qt::Key_Enter);
  EXPECT_TRUE(r->isVisible());
  EXPECT_FALSE(esito_.NomeConfermato);
  r->close();

  // Enter with a valid name confirms it, from the text box and from the keypad.
  for (Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
    d = Dialogo(frmNuovo::Tipo::Pannello, 1);
    QTest::keyClicks(d->Testo(), "Dav48");
    QTest::keyClick(d->Testo(), tasto);
    EXPECT_TRUE(esito_.NomeConfermato);
    EXPECT_EQ(esito_.NomeDigitato, "Dav48");
    EXPECT_FALSE(d->isVisible());
  }
  // Enter on the focused Ok button confirms too; on a focused Annulla it cancels.
  d = Dialogo(frmNuovo::Tipo::Archivio, 1);
  QTest::keyClicks(d->Testo(), "Arc");
  d->Ok()->setFocus();
  QTest::keyClick(d->Ok(), Qt::Key_Return);
  EXPECT_TRUE(esito_.NomeConfermato);
  EXPECT_EQ(esito_.NomeDigitato, "Arc");
  d = Dialogo(frmNuovo::Tipo::Archivio, 1);
  QTest::keyClicks(d->Testo(), "Altro");
  d->AnnullaPulsante()->setFocus();
  QTest::keyClick(d->AnnullaPulsante(), Qt::Key_Return);
  EXPECT_FALSE(esito_.NomeConfermato);
  EXPECT_FALSE(d->isVisible());

  // Esc cancels, with a valid name typed, and keeps the last confirmed name.
  d = Dialogo(frmNuovo::Tipo::Pannello, 2);
  QTest::keyClicks(d->Testo(), "Copia");
  ASSERT_TRUE(d->Ok()->isEnabled());
  QTest::keyClick(d->Testo(), Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  EXPECT_FALSE(esito_.NomeConfermato);
  EXPECT_EQ(esito_.NomeDigitato, "Arc");
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_TRUE(errori_.empty());
}

TEST_F(OrdimoNomi, RenameOffersOkOnlyForAnotherName) {
  auto d = Dialogo(frmNuovo::Tipo::Pannello, 3, "Dav48");
  EXPECT_EQ(d->findChild<QLabel*>("lblvecchio")->text(), "Modifica nome del pannello:");
  EXPECT_EQ(d->findChild<QLabel*>("lblNome")->text(), "Dav48");
  EXPECT_EQ(d->Testo()->text(), "Dav48");
  EXPECT_EQ(d->Testo()->cursorPosition(), 5);
  EXPECT_FALSE(d->Ok()->isEnabled());
  d->Testo()->setText("DAV48");
  EXPECT_FALSE(d->Ok()->isEnabled());
  d->Testo()->setText("DAV49");
  EXPECT_TRUE(d->Ok()->isEnabled());

  // Hovering passes the dialog's keys to the main window's help.
  Passa(d->Testo());
  Passa(d->Ok());
  Passa(d->AnnullaPulsante());
  EXPECT_EQ(chiaviPassate_, (std::vector<std::string>{"Digitazione_Nome_Pannello", "Conferma_Digitazione_Pannello",
                                                       "Annulla_Digitazione_Pannello"}));
}

using OrdimoArchivi = Ambiente;

TEST_F(OrdimoArchivi, AddAnArchive) {
  ASSERT_EQ(Avvia(), 0);
  // A name of another archive in another case is refused.
  AlDialogo([](frmNuovo& d) {
    EXPECT_EQ(d.findChild<QLabel*>("Label2")->text(), "Creazione archivio per il telaio:");
    EXPECT_EQ(d.findChild<QLabel*>("lblNome")->text(), "C:\\TELAIO");
    QTest::keyClicks(d.Testo(), "estate");
    d.Ok()->click();
  });
  Clic("Aggiungi_Archivio");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Sovrascrittura_Archivio");
  EXPECT_EQ(Voci("Archivio"), (QStringList{"(cestino)", "Estate", "Inverno"}));

  // Cancelled: nothing.
  AlDialogo([](frmNuovo& d) {
    QTest::keyClicks(d.Testo(), "Primavera");
    d.AnnullaPulsante()->click();
  });
  Clic("Aggiungi_Archivio");
  EXPECT_EQ(Voci("Archivio").size(), 3);

  AlDialogo([](frmNuovo& d) {
    QTest::keyClicks(d.Testo(), "Autunno");
    d.Ok()->click();
  });
  Clic("Aggiungi_Archivio");
  EXPECT_TRUE(fs::is_directory(C("TELAIO/Autunno")));
  EXPECT_EQ(Voci("Archivio"), (QStringList{"(cestino)", "Autunno", "Estate", "Inverno"}));
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Autunno");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{});
  EXPECT_TRUE(Pulsante("Nuovo_Pannello")->isEnabled());
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Cancellato");
}

TEST_F(OrdimoArchivi, RenameAnArchive) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  // Onto another archive's name, in any case: refused, nothing replaced.
  AlDialogo([](frmNuovo& d) {
    EXPECT_EQ(d.Testo()->text(), "Estate");
    d.Testo()->setText("");
    QTest::keyClicks(d.Testo(), "INVERNO");
    d.Ok()->click();
  });
  Clic("Rinomina_Archivio");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Sovrascrittura_Archivio");
  EXPECT_TRUE(fs::exists(C("TELAIO/Estate/ALFA.KN3")));
  EXPECT_TRUE(fs::exists(C("TELAIO/Inverno/P1.KN3")));

  AlDialogo([](frmNuovo& d) {
    QTest::keyClick(d.Testo(), Qt::Key_Backspace);
    QTest::keyClicks(d.Testo(), "i2027");
    d.Ok()->click();
  });
  Clic("Rinomina_Archivio");
  EXPECT_TRUE(fs::exists(C("TELAIO/Estati2027/ALFA.KN3")));
  EXPECT_EQ(Voci("Archivio"), (QStringList{"(cestino)", "Estati2027", "Inverno"}));
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Estati2027");
  EXPECT_EQ(Voci("Elenco_Pannelli").size(), 3);
}

TEST_F(OrdimoArchivi, RemoveIsRefusedWhileTheFolderHoldsPanels) {
  ASSERT_EQ(Avvia(), 0);
  risposta_ = plat::Risposta::Si;
  ClicVoce("Archivio", "Estate");
  Clic("Rimuovi_Archivio");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Rimuovi_Archivio");
  // A filter that hides every panel does not make the archive removable.
  QTest::keyClicks(Trova<ui::CampoTesto>("Lista_Parziale"), "z");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{});
  Clic("Rimuovi_Archivio");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Rimuovi_Archivio");
  EXPECT_TRUE(domande_.empty());
  EXPECT_EQ(fs::directory_iterator(C("TELAIO/Estate")) == fs::directory_iterator(), false);
  EXPECT_TRUE(fs::exists(C("TELAIO/Estate/beta.kn3")));
}

// An archive that lists no panel may still hold files (the bin's ".DEL" copies, a
// technician's note, a hidden leftover): the question names them, since the removal
// deletes them for good; No, the default, leaves every file as it was.
TEST_F(OrdimoArchivi, RemoveNamesTheFilesTheFolderStillHolds) {
  const QString fine = QString::fromUtf8("\r\nQuesta operazione cancellerà DEFINITIVAMENTE l'archivio e ");
  std::vector<std::string> dodici;
  for (int i = 1; i <= 12; ++i) dodici.push_back((i < 10 ? "P0" : "P") + std::to_string(i) + ".DEL");
  struct Caso {
    const char* archivio;
    std::vector<std::string> file;
    QString domanda;
  } casi[] = {
      {"(cestino)", {"VECCHIO.DEL", "note.txt", ".Nome.KN3.a1b2c3"},
       "L'archivio selezionato contiene ancora 3 file che l'elenco dei pannelli non mostra: .Nome.KN3.a1b2c3, "
       "note.txt, VECCHIO.DEL." + fine + "questi file, procedere?"},
      {"Note", {"note.txt"},
       "L'archivio selezionato contiene ancora il file note.txt, che l'elenco dei pannelli non mostra." + fine +
           "il file, procedere?"},
      {"Pieno", dodici,
       "L'archivio selezionato contiene ancora 12 file che l'elenco dei pannelli non mostra: P01.DEL, P02.DEL, "
       "P03.DEL, P04.DEL, P05.DEL, P06.DEL, P07.DEL, P08.DEL, P09.DEL, P10.DEL e altri 2." + fine +
           "questi file, procedere?"},
      {"Vuoto", {}, QString::fromUtf8("Questa operazione cancellerà l'archivio selezionato, procedere?")},
  };
  for (const Caso& c : casi) {
    fs::create_directories(C(std::string("TELAIO/") + c.archivio));
    for (const std::string& f : c.file) ScriviFile(std::string("TELAIO/") + c.archivio + "/" + f, "file " + f);
  }
  ASSERT_EQ(Avvia(), 0);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.archivio);
    ClicVoce("Archivio", c.archivio);
    ASSERT_EQ(Voci("Elenco_Pannelli"), QStringList{});
    domande_.clear();
    risposta_ = plat::Risposta::No;
    Clic("Rimuovi_Archivio");
    ASSERT_EQ(domande_.size(), 1u);
    EXPECT_EQ(domande_[0], c.domanda);
    EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Esclamazione);
    for (const std::string& f : c.file) {
      EXPECT_EQ(telaio::testing::LeggiFile(C(std::string("TELAIO/") + c.archivio + "/" + f)), "file " + f);
    }
    EXPECT_TRUE(Voci("Archivio").contains(c.archivio));

    risposta_ = plat::Risposta::Si;
    Clic("Rimuovi_Archivio");
    EXPECT_FALSE(fs::exists(C(std::string("TELAIO/") + c.archivio)));
    EXPECT_FALSE(Voci("Archivio").contains(c.archivio));
  }
  EXPECT_EQ(Voci("Archivio"), (QStringList{"Estate", "Inverno"}));
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Estate");
  EXPECT_TRUE(Pulsante("Nuovo_Pannello")->isEnabled());
}

TEST_F(OrdimoArchivi, AnArchiveWhoseFilesCannotBeDeletedStays) {
  ScriviFile("TELAIO/Vuoto/BLOCCATO.DEL", "x");
  fs::permissions(C("TELAIO/Vuoto/BLOCCATO.DEL"), fs::perms::owner_read | fs::perms::group_read);
  ASSERT_EQ(Avvia(), 0);
  risposta_ = plat::Risposta::Si;
  ClicVoce("Archivio", "Vuoto");
  Clic("Rimuovi_Archivio");
  EXPECT_EQ(messaggi_, std::vector<std::string>{
                           "Impossibile eliminare l'archivio selezionato. Contattare l'assistenza tecnica."});
  EXPECT_TRUE(fs::exists(C("TELAIO/Vuoto/BLOCCATO.DEL")));
  EXPECT_TRUE(Voci("Archivio").contains("Vuoto"));
}

TEST_F(OrdimoArchivi, RemovingTheLastArchive) {
  fs::remove_all(C("TELAIO/Estate"));
  fs::remove_all(C("TELAIO/Inverno"));
  ASSERT_EQ(Avvia(), 0);
  risposta_ = plat::Risposta::Si;
  ClicVoce("Archivio", "(cestino)");
  Clic("Rimuovi_Archivio");
  EXPECT_EQ(Voci("Archivio"), QStringList{});
  EXPECT_EQ(Testo("Pannelli_Archivio"), "");
  EXPECT_FALSE(Pulsante("Nuovo_Pannello")->isEnabled());
}

TEST_F(OrdimoArchivi, TheArchiveListIsReadAgainWhenTheWindowIsActivated) {
  ASSERT_EQ(Avvia(), 0);
  const auto attiva = [this] {
    QEvent ev(QEvent::WindowActivate);
    QApplication::sendEvent(&W(), &ev);
  };
  auto* archivi = Trova<QListWidget>("Archivio");
  ClicVoce("Archivio", "Inverno");
  ASSERT_EQ(Voci("Elenco_Pannelli"), QStringList{"P1"});

  // Made outside the program: it shows, and the chosen archive stays chosen.
  fs::create_directories(C("TELAIO/Autunno"));
  attiva();
  EXPECT_TRUE(Voci("Archivio").contains("Autunno"));
  ASSERT_NE(archivi->currentItem(), nullptr);
  EXPECT_EQ(archivi->currentItem()->text(), "Inverno");
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Inverno");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{"P1"});

  // The chosen archive removed outside: it goes, and the first archive is taken.
  fs::remove_all(C("TELAIO/Inverno"));
  attiva();
  EXPECT_FALSE(Voci("Archivio").contains("Inverno"));
  ASSERT_NE(archivi->currentItem(), nullptr);
  EXPECT_EQ(archivi->currentRow(), 0);
  EXPECT_EQ(Testo("Pannelli_Archivio"), archivi->item(0)->text());

  // Every archive removed outside: none is named any more.
  for (const QString& a : Voci("Archivio")) fs::remove_all(C("TELAIO/" + a.toStdString()));
  attiva();
  EXPECT_EQ(Voci("Archivio"), QStringList{});
  EXPECT_EQ(Testo("Pannelli_Archivio"), "");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{});
  EXPECT_FALSE(Pulsante("Nuovo_Pannello")->isEnabled());
}

TEST_F(OrdimoArchivi, TargetsOfMoveAndCopy) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "ALFA");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::Magazzino);
  Clic("Sposta_Pannelli");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::SpostaSenzaDestinazione);
  EXPECT_EQ(Testo("lblOperazione"), "Seleziona l'archivio dove spostare i pannelli");
  EXPECT_EQ(Trova<QListWidget>("Archivio")->currentItem()->text(), "Estate");
  ClicVoce("Archivio", "Inverno");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::SpostaConDestinazione);
  EXPECT_TRUE(Pulsante("Sposta")->isEnabled());
  ClicVoce("Archivio", "Estate");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::SpostaSenzaDestinazione);
  EXPECT_FALSE(Pulsante("Sposta")->isEnabled());
  // Arrow keys act as clicks.
  QTest::keyClick(Trova<QListWidget>("Archivio"), Qt::Key_Down);
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::SpostaConDestinazione);
  Clic("Abbandona");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::Magazzino);
  EXPECT_TRUE(Trova("Preview")->isVisible());

  Clic("Copia_Pannelli");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::CopiaSenzaDestinazione);
  EXPECT_TRUE(Pulsante("CopiaSuDisco")->isVisible());
  ClicVoce("Archivio", "Inverno");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::CopiaConDestinazione);
  Clic("Abbandona");
  EXPECT_FALSE(Pulsante("CopiaSuDisco")->isVisible());

  // From the floppy every archive, the current one too, is a valid target.
  Floppy("D1.KN3");
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "D1");
  Clic("Copia_Pannelli_FDD");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::CopiaSenzaDestinazione);
  EXPECT_TRUE(Pulsante("Copia")->isEnabled());
  ClicVoce("Archivio", "Estate");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::CopiaConDestinazione);
}

TEST_F(OrdimoArchivi, FilterRefillsTheList) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  auto* filtro = Trova<ui::CampoTesto>("Lista_Parziale");
  auto* elenco = Lista("Elenco_Pannelli");
  // Typing: the panels that begin so (any case), the first selected.
  QTest::keyClicks(filtro, "a");
  EXPECT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO"}));
  EXPECT_EQ(Selezionate("Elenco_Pannelli").size(), 1);
  EXPECT_EQ(Testo("Pannello"), "ALFA");
  EXPECT_EQ(Testo("Pannelli_Presenti"), "2");
  EXPECT_TRUE(Pulsante("Lista_Completa")->isEnabled());
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\ALFA.KN3");
  // A blank or a full stop beeps and changes nothing.
  beeps_ = 0;
  QTest::keyClicks(filtro, " .");
  EXPECT_EQ(filtro->text(), "a");
  EXPECT_EQ(beeps_, 2);
  // Backspace to empty: every panel, none selected.
  QTest::keyClick(filtro, Qt::Key_Backspace);
  EXPECT_EQ(Voci("Elenco_Pannelli").size(), 3);
  EXPECT_TRUE(Selezionate("Elenco_Pannelli").isEmpty());
  EXPECT_FALSE(Pulsante("Edita_Pannello")->isEnabled());
  // Esc empties the box and selects the first.
  QTest::keyClicks(filtro, "b");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{"beta"});
  QTest::keyClick(filtro, Qt::Key_Escape);
  EXPECT_EQ(Voci("Elenco_Pannelli").size(), 3);
  EXPECT_EQ(Testo("Pannello"), "ALFA");
  // "Lista completa" keeps the current panel.
  QTest::keyClicks(filtro, "al");
  ClicVoce("Elenco_Pannelli", "ALTO");
  Clic("Lista_Completa");
  EXPECT_EQ(filtro->text(), "");
  EXPECT_EQ(Voci("Elenco_Pannelli").size(), 3);
  EXPECT_EQ(Corrente("Elenco_Pannelli"), "ALTO");
  EXPECT_EQ(Testo("Pannello"), "ALTO");

  // Two selected: only move, delete and copy.
  QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    elenco->visualRect(elenco->model()->index(2, 0)).center());
  EXPECT_EQ(Testo("Pannelli_Selezionati"), "2");
  EXPECT_EQ(Testo("Pannello"), "beta");
  for (const char* b : {"Sposta_Pannelli", "Elimina_Pannelli", "Copia_Pannelli"}) EXPECT_TRUE(Pulsante(b)->isEnabled()) << b;
  for (const char* b : {"Edita_Pannello", "Duplica_Pannello", "Rinomina_Pannello", "Lavora_Pannello"}) {
    EXPECT_FALSE(Pulsante(b)->isEnabled()) << b;
  }
}

// Two panels whose files differ only by case are two entries; each previews its own file,
// the one its entry was listed from, not the first of the folder spelled alike.
TEST_F(OrdimoArchivi, ThePreviewOpensTheFileItsEntryWasListedFrom) {
  drive_.InstallaLibreria(TRAMEO_DLL_FILE);
  const std::string compilato =
      std::string(24, 'H') + "\x1A\x94\x94\x80\x01" +
      telaio::testing::Sorgente({}, {telaio::testing::RigaDefinizione(),
                                     telaio::testing::RigaComando("liscio", "20", "1", '.', '4')});
  ScriviFile("TELAIO/Estate/doppio.kn3", compilato);
  ScriviFile("TELAIO/Estate/DOPPIO.KN3", "non compilato");
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ASSERT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO", "beta", "DOPPIO", "doppio"}));
  ClicVoce("Elenco_Pannelli", "doppio");
  ASSERT_NE(W().AnteprimaPannello(), nullptr);
  EXPECT_TRUE(W().AnteprimaPannello()->Valido());
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\doppio.kn3");
  ClicVoce("Elenco_Pannelli", "DOPPIO");
  EXPECT_FALSE(W().AnteprimaPannello()->Valido());
  // Typing a filter previews the first panel that matches from its own file as well.
  QTest::keyClicks(Trova<ui::CampoTesto>("Lista_Parziale"), "b");
  EXPECT_EQ(Testo("Pannello"), "beta");
  ClicVoce("Elenco_Pannelli", "beta");
  EXPECT_EQ(Testo("Pannello"), "beta");
}

// A name with a Windows letter shows as that letter; the panel chosen is its folder's file, and
// "Lista completa" finds it again by its bytes.
TEST_F(OrdimoArchivi, ANameWithAWindowsLetterShowsAndActsAsItsFolderSpellsIt) {
  ScriviFile("TELAIO/Estate/CAF\x8A.KN3", "caffe");
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  const QString caffe = QString::fromUtf8("CAF\u0160");
  ASSERT_EQ(Voci("Elenco_Pannelli"), (QStringList{"ALFA", "ALTO", "beta", caffe}));
  QTest::keyClicks(Trova<ui::CampoTesto>("Lista_Parziale"), "c");
  ClicVoce("Elenco_Pannelli", caffe);
  EXPECT_EQ(Testo("Pannello"), caffe);
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\CAF\x8A.KN3");
  Clic("Lista_Completa");
  EXPECT_EQ(Corrente("Elenco_Pannelli"), caffe);
  EXPECT_EQ(Selezionate("Elenco_Pannelli"), QStringList{caffe});
  EXPECT_EQ(Testo("Pannello"), caffe);
}

// Names as the host writes them: a panel and an archive named in UTF-8 show their letters and
// act on their own files; a name with no Windows-1252 form shows with a stand-in, and
// choosing it previews nothing.
TEST_F(OrdimoArchivi, NamesInUtf8ShowTheirLettersAndANameWithoutAFormItsStandIn) {
  ScriviFile("TELAIO/Estate/Perch\xC3\xA9.KN3", "perch\xC3\xA9");
  ScriviFile("TELAIO/Estate/\xE6\x97\xA5\xE6\x9C\xAC.KN3", "giapponese");
  ScriviFile("TELAIO/Unit\xC3\xA0/P.KN3", "p");
  ASSERT_EQ(Avvia(), 0);
  EXPECT_EQ(Voci("Archivio"), (QStringList{"(cestino)", "Estate", "Inverno", QString::fromUtf8("Unità")}));
  ClicVoce("Archivio", "Estate");
  const QString perche = QString::fromUtf8("Perché");
  ASSERT_EQ(Voci("Elenco_Pannelli"), (QStringList{"??", "ALFA", "ALTO", "beta", perche}));
  ClicVoce("Elenco_Pannelli", perche);
  EXPECT_EQ(Testo("Pannello"), perche);
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\Perch\xE9.KN3");
  ClicVoce("Elenco_Pannelli", "??");
  EXPECT_EQ(Testo("Pannello"), "??");
  W().grab().save(telaio::testing::ArtifactsDir() + "/ordimo_nome_senza_forma.png");
}

// The start does not read a big first archive before the window is on show: the archive is
// chosen at once, its panels are listed once the window has been drawn.
TEST_F(OrdimoArchivi, ABigFirstArchiveIsListedOnceTheWindowIsDrawn) {
  fs::remove_all(C("TELAIO/(cestino)"));
  for (int i = 0; i < 2000; ++i) ScriviFile("TELAIO/Autunno/P" + std::to_string(i) + ".KN3", "");
  ASSERT_TRUE(manager::CartellaGrande("C:\\TELAIO\\Autunno"));
  ASSERT_FALSE(manager::CartellaGrande("C:\\TELAIO\\Estate"));
  w_ = std::make_unique<manager::frmMain>("C:\\TELAIO", "C:\\PROG");
  ASSERT_EQ(W().Form_Load(), 0);
  EXPECT_EQ(Testo("Pannelli_Archivio"), "Autunno");
  EXPECT_EQ(Voci("Elenco_Pannelli"), QStringList{});
  W().show();
  const QAbstractItemModel* elenco = Lista("Elenco_Pannelli")->model();
  ASSERT_TRUE(telaio::testing::Attendi([&] { return elenco->rowCount() == 2000; }));
  EXPECT_EQ(Testo("Pannelli_Presenti"), "2000");
  EXPECT_TRUE(Selezionate("Elenco_Pannelli").isEmpty());
  EXPECT_EQ(elenco->index(0, 0).data().toString(), "P0");
  EXPECT_EQ(elenco->index(1, 0).data().toString(), "P1");
  EXPECT_EQ(elenco->index(2, 0).data().toString(), "P10");
  // Another archive chosen and back: listed at once, as any archive.
  ClicVoce("Archivio", "Estate");
  EXPECT_EQ(Voci("Elenco_Pannelli").size(), 3);
  ClicVoce("Archivio", "Autunno");
  EXPECT_EQ(elenco->rowCount(), 2000);
}

// The panels of a folder by file, as the folder spells them, and by name, in one order:
// case-insensitive, names equal but for case by their bytes; other kinds and folders left out.
TEST(OrdimoElencoPannelli, FilesAndNamesOfAFolder) {
  telaio::testing::DriveTemporanei drive("ordimo-elenco");
  for (const char* f : {"b.KN3", "A.kn3", "c.Kn3", "doppio.kn3", "DOPPIO.KN3", "x.DEL", "Bkn3", ".nascosto.KN3"}) {
    drive.Scrivi(std::string("M/Arch/") + f, "x");
  }
  fs::create_directories(drive.C("M/Arch/Sotto.KN3"));
  using V = std::vector<std::string>;
  EXPECT_EQ(manager::ElencoFilePannelli("C:\\M\\ARCH"), (V{"A.kn3", "b.KN3", "c.Kn3", "DOPPIO.KN3", "doppio.kn3"}));
  EXPECT_EQ(manager::ElencoPannelli("C:\\M\\ARCH"), (V{"A", "b", "c", "DOPPIO", "doppio"}));
  EXPECT_EQ(manager::ElencoFilePannelli("C:\\M\\ARCH", "D"), (V{"DOPPIO.KN3", "doppio.kn3"}));
  EXPECT_EQ(manager::ElencoPannelli("C:\\M\\ARCH", "b"), V{"b"});
  EXPECT_EQ(manager::ElencoPannelli("C:\\M\\ARCH", "z"), V{});
  EXPECT_EQ(manager::ElencoFilePannelli("C:\\M\\MANCA"), std::nullopt);
}

TEST_F(OrdimoArchivi, EditStartsTheEditorAndWaits) {
  const fs::path segno = drive_.Radice() / "editore.txt";
  ScriviScript("brisola/supporto/Trameo", "echo \"$1\" > '" + segno.string() + "'\nsleep 0.5");
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "ALTO");
  bool disabilitata = false;
  QTimer t;
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] { disabilitata = disabilitata || !W().isEnabled(); });
  t.start();
  Clic("Edita_Pannello");
  t.stop();
  EXPECT_TRUE(disabilitata);
  EXPECT_TRUE(W().isEnabled());
  EXPECT_EQ(QString::fromStdString(telaio::testing::LeggiFile(segno)).trimmed(),
            "C:\\TELAIO\\Estate\\ALTO/320/1/30/3");
  EXPECT_EQ(Testo("Pannello"), "ALTO");
  EXPECT_NE(W().Esperto().ChiaveEsperto(), "Errore_Edita_Pannello");

  fs::remove(C("brisola/supporto/Trameo"));
  Clic("Edita_Pannello");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Edita_Pannello");
}

// The archive chosen, a panel chosen and the name dialog, as the user sees them: the lists
// with the chosen entry highlighted, the buttons and panes in view.
TEST_F(OrdimoArchivi, Screenshots) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  const QImage archivi = W().grab().toImage();
  archivi.save(telaio::testing::ArtifactsDir() + "/ordimo_archivi.png");
  EXPECT_TRUE(Evidenziata(archivi, "Archivio", "Estate"));
  EXPECT_FALSE(Evidenziata(archivi, "Archivio", "Inverno"));
  for (const char* n : {"Archivio", "Elenco_Pannelli", "Lista_Parziale", "Seleziona_Archivio", "Nuovo_Pannello",
                        "Aggiungi_Archivio", "Esperto", "LedEsperto"})
    EXPECT_TRUE(InVista(archivi, n)) << n;
  ClicVoce("Elenco_Pannelli", "ALTO");
  const QImage magazzino = W().grab().toImage();
  magazzino.save(telaio::testing::ArtifactsDir() + "/ordimo_magazzino.png");
  EXPECT_TRUE(Evidenziata(magazzino, "Elenco_Pannelli", "ALTO"));
  EXPECT_FALSE(Evidenziata(magazzino, "Elenco_Pannelli", "ALFA"));
  for (const char* n : {"Picture1", "Pannello", "Edita_Pannello", "Copia_Pannelli"}) EXPECT_TRUE(InVista(magazzino, n)) << n;
  EXPECT_FALSE(InVista(magazzino, "Archivio"));  // the preview takes the archives' place
  bool visto = false;
  AlDialogo([&](frmNuovo& d) {
    QTest::keyClicks(d.Testo(), "Autunno");
    const QImage nome = d.grab().toImage();
    nome.save(telaio::testing::ArtifactsDir() + "/ordimo_nome_archivio.png");
    for (const QWidget* w : std::initializer_list<const QWidget*>{d.Testo(), d.Ok(), d.AnnullaPulsante()})
      EXPECT_FALSE(telaio::testing::InVista(d, *w, nome).isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(d.Testo()->text(), "Autunno");
    visto = true;
    d.AnnullaPulsante()->click();
  });
  Clic("Aggiungi_Archivio");
  EXPECT_TRUE(visto);
}

}  // namespace
}  // namespace manager::test
