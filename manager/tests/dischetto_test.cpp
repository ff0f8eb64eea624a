// The floppy page: the floppy's states, the format, the control-program change and the
// I/O map of a control program.
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <map>

#include "ambiente.h"
#include "manager/dischetto.h"
#include "ui/esperto.h"
#include "ui/lampada.h"
#include "ui/timer.h"

namespace manager::test {
namespace {

namespace fs = std::filesystem;
using namespace manager;

// A double click as the platform delivers it: a click, then the double-click event.
void DoppioClic(QWidget* w, QPoint p) {
  // The first click delivers a press and a release. The hand-built MouseButtonDblClick then takes
  // the place of the second press, and the closing release ends it. The widget therefore sees
  // press, release, double-click, release.
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
  // The global position is mapped from the widget point, so a handler that reads either coordinate
  // gets the same spot.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &dbl);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

// Adds floppy-page helpers to Ambiente: writing the three system programs, noticing whether the
// window was disabled mid-operation, choosing a control program by its list text, and listing the
// floppy folder.
class OrdimoDischetto : public Ambiente {
 public:
  void Sistema() {
    // With these three files and no control program, the floppy counts as "system without PLC" and
    // gives Errore_Sistema_Assente; a PLC is added on top of them where a case needs one.
    for (const char* f : {"Velmisa.exe", "Corvix.exe", "Ulmex.exe"}) Floppy(f);
  }
  // Records whether the window was ever disabled while `azione` ran.
  bool DisabilitataDurante(const std::function<void()>& azione) {
    bool disabilitata = false;
    // A zero-interval timer fires at each turn of the event loop. It can only see a disabled
    // window if `azione` keeps processing events while it works; an action that disables and
    // re-enables without yielding returns false.
    QTimer t;
    t.setInterval(0);
    // The OR keeps the result sticky: once the window is seen disabled, re-enabling it before
    // `azione` returns does not clear it.
    QObject::connect(&t, &QTimer::timeout, [&] { disabilitata = disabilitata || !W().isEnabled(); });
    t.start();
    azione();
    // The timer is stopped before returning because its lambda captures the local `disabilitata`
    // by reference.
    t.stop();
    return disabilitata;
  }
  // Matches the whole displayed text of an entry in the "Plc" list, such as "PLC2 - Pettini".
  void ScegliPlc(const QString& testo) { ClicVoce("Plc", testo); }
  std::vector<std::string> SulDischetto() {
    std::vector<std::string> v;
    // A std::filesystem::directory_iterator throws on a missing folder, so this helper is only
    // called while A() exists.
    for (const auto& e : fs::directory_iterator(A())) v.push_back(e.path().filename().string());
    // Sorting makes comparisons independent of directory order. The order is byte order:
    // "Corvix.exe" < "PLC2.exe" < "Ulmex.exe" < "Velmisa.exe", because 'C' < 'P' < 'U' < 'V'.
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(OrdimoDischetto, EveryStateOfTheFloppy) {
  struct Caso {
    const char* nome;
    std::function<void(OrdimoDischetto&)> prepara;
    const char* errore;  // "" : none on show
    const char* plc;     // what Pannelli_Disco_2 shows ("": hidden)
  };
  // The cases go from an absent folder up to a valid floppy, and each builds its floppy from a
  // freshly emptied folder.
  const Caso casi[] = {
      {"absent", [](OrdimoDischetto& d) { fs::remove_all(d.A()); }, "Errore_Dischetto_Assente", ""},
      {"blank", [](OrdimoDischetto&) {}, "Errore_Sistema_Assente", ""},
      {"only a PLC", [](OrdimoDischetto& d) { d.Floppy("PLC1.exe"); }, "Errore_Sistema_Assente", "PLC1 - Standard"},
      {"two system programs",
       [](OrdimoDischetto& d) {
         d.Floppy("Velmisa.exe");
         // With Velmisa.exe, an upper-case ULMEX.EXE and four unrelated programs, but no
         // Corvix.exe, the system is still reported missing and no PLC label is shown.
         d.Floppy("ULMEX.EXE");
         for (const char* p : {"A.exe", "B.exe", "C.exe", "D.exe"}) d.Floppy(p);
       },
       "Errore_Sistema_Assente", ""},
      {"system without PLC", [](OrdimoDischetto& d) { d.Sistema(); }, "Errore_Sistema_Assente", ""},
      {"obsolete PLC",
       [](OrdimoDischetto& d) {
         d.Sistema();
         // The seven bytes "vecchio" give a PLC1.exe that is not judged current;
         // ChangeTheControlProgram reads this size back as "7".
         d.Floppy("PLC1.exe", "vecchio");
       },
       "Errore_Plc_Obsoleto", "PLC1 - Standard"},
      {"unknown PLC",
       [](OrdimoDischetto& d) {
         d.Sistema();
         // A program that is not in the PLC list still yields the obsolete-PLC error, but there is
         // no PLC name to show.
         d.Floppy("ALTRO.exe");
       },
       "Errore_Plc_Obsoleto", ""},
      {"current PLC",
       [](OrdimoDischetto& d) {
         d.Sistema();
         // A floppy PLC counts as current by size and date together, so the copy alone is not
         // relied on: the next call sets the modification time from the source.
         fs::copy_file(d.C("PLC/PLC2.exe"), d.A() / "PLC2.exe", fs::copy_options::overwrite_existing);
         fs::last_write_time(d.A() / "PLC2.exe", fs::last_write_time(d.C("PLC/PLC2.exe")));
         // P1.KN3 is the one panel this valid case expects in Elenco_Pannelli_FDD.
         d.Floppy("P1.KN3");
       },
       "", "PLC2 - Pettini"},
  };
  for (const Caso& c : casi) {
    // Removing and recreating the folder undoes the previous case, including the "absent" case,
    // which deletes the folder inside prepara.
    fs::remove_all(A());
    fs::create_directories(A());
    c.prepara(*this);
    // An ASSERT here ends the whole test, not just the current case.
    ASSERT_EQ(Avvia(), 0);
    W().Lavora_Dischetto_Click();
    EXPECT_EQ(W().ModoLavoro(), manager::ModoLavoro::Dischetto);
    EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::Dischetto);
    EXPECT_TRUE(Trova("fraDisco")->isVisible());
    EXPECT_FALSE(Trova("Magazzino")->isVisible());
    EXPECT_TRUE(W().isEnabled());
    // *c.errore is false only for the empty string, which marks a case with no error on show.
    if (*c.errore) {
      EXPECT_EQ(W().Esperto().ChiaveEsperto(), c.errore) << c.nome;
      EXPECT_TRUE(W().Esperto().ErroreInMostra()) << c.nome;
    } else {
      EXPECT_FALSE(W().Esperto().ErroreInMostra()) << c.nome;
      EXPECT_EQ(Voci("Elenco_Pannelli_FDD"), QStringList{"P1"});
    }
    // isVisibleTo(&W()) judges the label's own shown/hidden state relative to the window.
    EXPECT_EQ(Trova<QLabel>("Pannelli_Disco_2")->isVisibleTo(&W()), *c.plc != 0) << c.nome;
    if (*c.plc) {
      EXPECT_EQ(Testo("Pannelli_Disco_2"), c.plc) << c.nome;
    }
    // The page's buttons are there for a blank floppy too.
    EXPECT_TRUE(Pulsante("Formatta_Disco")->isEnabled()) << c.nome;
    // Both buttons stay enabled even when the floppy is absent or blank, because these are the
    // ways to prepare one.
    EXPECT_TRUE(Pulsante("Cambia_Plc")->isEnabled()) << c.nome;
    // Destroying the window makes the next Avvia build a fresh one, which reads the next case's
    // floppy.
    w_.reset();
  }
}

TEST_F(OrdimoDischetto, FloppyListAndItsFilter) {
  // The list order DAV48, die48, MAN48 ignores case; byte order would put die48 last.
  for (const char* p : {"DAV48.KN3", "die48.kn3", "MAN48.KN3"}) Floppy(p);
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  EXPECT_EQ(Voci("Elenco_Pannelli_FDD"), (QStringList{"DAV48", "die48", "MAN48"}));
  EXPECT_EQ(Testo("Pannelli_Presenti_FDD"), "3");
  QTest::keyClicks(Trova<QLineEdit>("Lista_Parziale_FDD"), "d");
  EXPECT_EQ(Voci("Elenco_Pannelli_FDD"), (QStringList{"DAV48", "die48"}));
  EXPECT_EQ(W().PercorsoPannello(), "a:\\DAV48.KN3");
  EXPECT_EQ(Testo("Pannelli_Selezionati_FDD"), "1");
  // A floppy panel is never printed here.
  EXPECT_FALSE(Pulsante("Stampa")->isEnabled());
  for (const char* b : {"Edita_Pannello_FDD", "Duplica_Pannello_FDD", "Rinomina_Pannello_FDD", "Elimina_Pannelli_FDD",
                        "Copia_Pannelli_FDD"}) {
    EXPECT_TRUE(Pulsante(b)->isEnabled()) << b;
  }
  // The fixture's panel holds no compiled code: the preview says so and it can't be run.
  EXPECT_FALSE(Pulsante("Lavora_Pannello_FDD")->isEnabled());
  ClicVoce("Elenco_Pannelli_FDD", "die48");
  // The full list comes back, and the panel chosen before it (die48) remains the one previewed.
  Clic("Lista_Completa_FDD");
  EXPECT_EQ(Voci("Elenco_Pannelli_FDD").size(), 3);
  EXPECT_EQ(Testo("Pannello"), "die48");
  // Leaving and coming back drops the filter and reads the floppy again.
  QTest::keyClicks(Trova<QLineEdit>("Lista_Parziale_FDD"), "m");
  // The "m" filter is typed just before leaving, so the check after returning shows it is dropped.
  // ZETA.KN3 is added while away to prove the floppy is read again (4 panels).
  W().Lavora_Magazzino_Click();
  Floppy("ZETA.KN3");
  W().Lavora_Dischetto_Click();
  EXPECT_EQ(Trova<QLineEdit>("Lista_Parziale_FDD")->text(), "");
  EXPECT_EQ(Voci("Elenco_Pannelli_FDD").size(), 4);
  // After re-reading, nothing is selected, so the editing button is off.
  EXPECT_FALSE(Pulsante("Edita_Pannello_FDD")->isEnabled());
}

TEST_F(OrdimoDischetto, BackToTheWarehouse) {
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  W().Lavora_Magazzino_Click();
  EXPECT_EQ(W().ModoLavoro(), manager::ModoLavoro::Magazzino);
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::Magazzino);
  EXPECT_TRUE(Trova("Magazzino")->isVisible());
  EXPECT_TRUE(Trova("Preview")->isVisible());
  // Back in the warehouse, no panel is left in the preview.
  EXPECT_EQ(Testo("Pannello"), "");
}

TEST_F(OrdimoDischetto, PlcPageListsTheProgramsThatExist) {
  // Telaio3 names a program that is absent from C:\PLC, and the list below leaves it out.
  // Telaio4's name holds a dash and a blank, so the shown "name - description" cannot be split at
  // its first " - ".
  ScriviIni("Telaio3=MANCA.exe\r\nDescrizione3=Assente\r\nTelaio4=Plc-2 nuovo.exe\r\nDescrizione4=Con trattino\r\n");
  // "dodici byte!" is 6 + 1 + 4 + 1 = 12 bytes, which DimensionePlcNuovo2 must show as "12".
  ScriviFile("PLC/Plc-2 nuovo.exe", "dodici byte!");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  Clic("Cambia_Plc");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::CambioPlcSenzaPlc);
  EXPECT_EQ(Testo("Label14"), "Seleziona il PLC da sostituire");
  EXPECT_EQ(Testo("Annulla"), "Esci da cambio PLC");
  EXPECT_TRUE(Pulsante("Cambia_PLC2")->isVisible());
  EXPECT_FALSE(Pulsante("Formatta")->isVisible());
  EXPECT_FALSE(Pulsante("Cambia_PLC2")->isEnabled());
  EXPECT_EQ(Voci("Plc"), (QStringList{"PLC1 - Standard", "PLC2 - Pettini", "Plc-2 nuovo - Con trattino"}));
  // The whole name of the entry, "-" and blank included.
  ScegliPlc("Plc-2 nuovo - Con trattino");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::CambioPlcConPlc);
  EXPECT_TRUE(Pulsante("Cambia_PLC2")->isEnabled());
  EXPECT_EQ(Testo("NomePlcNuovo"), "Plc-2 nuovo");
  EXPECT_EQ(Testo("DimensionePlcNuovo2"), "12");
  // Date and time are read the same way the page reads them, so the test does not depend on their
  // format.
  const DatiFile d = LeggiDatiFile("C:\\PLC\\Plc-2 nuovo.exe");
  EXPECT_EQ(Testo("DataPlcNuovo2").toStdString(), d.Data);
  EXPECT_EQ(Testo("OraPlcNuovo2").toStdString(), d.Ora);
  Clic("Annulla");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::Dischetto);
  EXPECT_TRUE(Trova("Preview")->isVisible());

  // The format page reuses the same "Plc" list, without the new-PLC frame; Formatta stays off
  // until a PLC is chosen.
  Clic("Formatta_Disco");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::FormatoSenzaPlc);
  EXPECT_EQ(Testo("Annulla"), "Esci da formattazione");
  EXPECT_FALSE(Trova("PLCNuovo")->isVisible());
  EXPECT_EQ(Voci("Plc").size(), 3);
  EXPECT_FALSE(Pulsante("Formatta")->isEnabled());
  ScegliPlc("PLC1 - Standard");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::FormatoConPlc);
  EXPECT_TRUE(Pulsante("Formatta")->isEnabled());
}

TEST_F(OrdimoDischetto, Format) {
  const fs::path segno = drive_.Radice() / "formattato";
  // The successful script leaves a mark, sleeps half a second so the event loop turns while the
  // window is disabled, then empties the floppy.
  const std::string riuscito = "touch '" + segno.string() + "'\nsleep 0.5\nrm -f \"$TELAIO_DRIVE_A\"/*\nexit 0";
  // Exiting with 3 is a failure, but only after the mark shows that the program ran.
  const std::string fallito = "touch '" + segno.string() + "'\nexit 3";
  // With Mancante no script is written, and the previous one is removed; with Vuoto the Format
  // setting is empty. In both cases nothing runs.
  enum class Script { Riuscito, Fallito, Mancante, Vuoto };
  struct Caso {
    const char* nome;
    Script script;
    bool pannelli;
    plat::Risposta risposta;
    // `chiesto` means the overwrite question was put; `eseguito` means the format program left its
    // mark.
    bool chiesto, eseguito;
    const char* etichetta;  // "": the format did not start
    const char* errore;
  };
  const auto Si = plat::Risposta::Si;
  const auto No = plat::Risposta::No;
  const Caso casi[] = {
      {"blank floppy", Script::Riuscito, false, No, false, true, "Formattazione completata correttamente.", ""},
      {"panels, yes", Script::Riuscito, true, Si, true, true, "Formattazione completata correttamente.", ""},
      {"panels, no", Script::Riuscito, true, No, true, false, "", ""},
      {"failing format", Script::Fallito, true, Si, true, true, "Errore durante la formattazione del dischetto.",
       "Errore_Formattazione"},
      {"failing, blank floppy", Script::Fallito, false, No, false, true,
       "Errore durante la formattazione del dischetto.", "Errore_Formattazione"},
      {"missing format program", Script::Mancante, false, No, false, false,
       "Errore durante la formattazione del dischetto.", "Errore_Formattazione"},
      {"empty Format setting", Script::Vuoto, false, No, false, false,
       "Errore durante la formattazione del dischetto.", "Errore_Formattazione"},
  };
  for (const Caso& c : casi) {
    fs::remove_all(A());
    fs::create_directories(A());
    fs::remove(segno);
    fs::remove(C("brisola/supporto/Formatta"));
    // Only the Format key differs between cases: empty for Vuoto, and "Formatta.exe a:" otherwise.
    ScriviIni("", c.script == Script::Vuoto ? "Format=\r\n" : "Format=Formatta.exe a:\r\n");
    if (c.script == Script::Riuscito) ScriviScript("brisola/supporto/Formatta", riuscito);
    if (c.script == Script::Fallito) ScriviScript("brisola/supporto/Formatta", fallito);
    // Vecchio.exe surviving is the proof, in the else branch, that nothing was written.
    Floppy("Vecchio.exe");
    // A filter that hides the panels does not spare the question.
    if (c.pannelli) Floppy("PANNELLO.KN3");
    domande_.clear();
    risposta_ = c.risposta;
    ASSERT_EQ(Avvia(), 0);
    W().Lavora_Dischetto_Click();
    // The "z" filter hides PANNELLO from the list, yet the question is still expected when the
    // panel exists.
    QTest::keyClicks(Trova<QLineEdit>("Lista_Parziale_FDD"), "z");
    Clic("Formatta_Disco");
    ScegliPlc("PLC2 - Pettini");
    const bool disabilitata = DisabilitataDurante([&] { Clic("Formatta"); });
    // The question is asked only when the floppy holds a panel, whatever the filter shows.
    EXPECT_EQ(domande_.size(), c.chiesto ? 1u : 0u) << c.nome;
    if (c.chiesto) {
      EXPECT_EQ(domande_[0], QString::fromUtf8("Questa operazione cancellerà DEFINITIVAMENTE i pannelli presenti sul "
                                               "dischetto, procedere?"));
    }
    EXPECT_EQ(fs::exists(segno), c.eseguito) << c.nome;
    EXPECT_EQ(Testo("lblOperazioneInCorso"), c.etichetta) << c.nome;
    EXPECT_TRUE(W().isEnabled());
    EXPECT_FALSE(W().TimerLampeggio()->Enabled());
    // Only the successful script's sleep gives the timer a chance to see the window disabled; the
    // failing one exits at once, so it is not checked.
    if (c.eseguito && c.script == Script::Riuscito) {
      EXPECT_TRUE(disabilitata) << c.nome;
    }
    if (*c.errore) {
      EXPECT_EQ(W().Esperto().ChiaveEsperto(), c.errore) << c.nome;
      // On a failed format, the PLC label is hidden.
      EXPECT_FALSE(Trova<QLabel>("Pannelli_Disco_2")->isVisibleTo(&W())) << c.nome;
    }
    if (*c.etichetta && !*c.errore) {
      // The system and the chosen PLC, recognised as current by size and date.
      EXPECT_EQ(SulDischetto(), (std::vector<std::string>{"Corvix.exe", "PLC2.exe", "Ulmex.exe", "Ulmex.key",
                                                           "Velmisa.exe", "Velmisa.key"}))
          << c.nome;
      const StatoDischetto s = manager::LeggiDischetto(W().Impostazioni());
      EXPECT_EQ(s.Risultato, kDischettoValido) << c.nome;
      EXPECT_EQ(Testo("Pannelli_Disco_2"), "PLC2 - Pettini");
      EXPECT_TRUE(Trova<QLabel>("Pannelli_Disco_2")->isVisibleTo(&W()));
      // After success, the page stays in the with-PLC format state instead of going back to the
      // preview.
      EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::FormatoConPlc);
      EXPECT_FALSE(W().Esperto().ErroreInMostra());
    } else {
      // Nothing was written.
      EXPECT_TRUE(fs::exists(A() / "Vecchio.exe")) << c.nome;
      EXPECT_FALSE(fs::exists(A() / "PLC2.exe")) << c.nome;
    }
    w_.reset();
  }
}

TEST_F(OrdimoDischetto, ChangeTheControlProgram) {
  Sistema();
  Floppy("PLC1.exe", "vecchio");
  Floppy("P1.KN3", "pannello");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Plc_Obsoleto");
  Clic("Cambia_Plc");
  EXPECT_EQ(Testo("NomePlcDisco"), "PLC1");
  EXPECT_EQ(Testo("DescPlcDisco"), "Standard");
  // This is the size of the seven-byte "vecchio" written above.
  EXPECT_EQ(Testo("DimensionePlcDisco2"), "7");
  ScegliPlc("PLC2 - Pettini");
  EXPECT_TRUE(DisabilitataDurante([&] { Clic("Cambia_PLC2"); }));
  EXPECT_TRUE(W().isEnabled());
  EXPECT_EQ(Testo("lblOperazioneInCorso"), "Sostituzione PLC completata correttamente.");
  // The panel P1.KN3 survives the change; PLC1.exe is replaced by PLC2.exe.
  EXPECT_EQ(SulDischetto(), (std::vector<std::string>{"Corvix.exe", "P1.KN3", "PLC2.exe", "Ulmex.exe", "Ulmex.key",
                                                       "Velmisa.exe", "Velmisa.key"}));
  EXPECT_EQ(Testo("NomePlcDisco"), "PLC2");
  EXPECT_EQ(Testo("DimensionePlcDisco2"), QString::number(fs::file_size(C("PLC/PLC2.exe"))));
  EXPECT_EQ(Testo("DataPlcDisco2").toStdString(), LeggiDatiFile("C:\\PLC\\PLC2.exe").Data);
  EXPECT_EQ(Testo("Pannelli_Disco_2"), "PLC2 - Pettini");
  EXPECT_EQ(W().StatoOperazione(), manager::StatoOperazione::CambioPlcConPlc);
  EXPECT_EQ(manager::LeggiDischetto(W().Impostazioni()).Risultato, kDischettoValido);
  EXPECT_FALSE(W().Esperto().ErroreInMostra());

  // A system file missing at its source: the floppy is left as it is, and the message
  // names the file.
  const auto floppy = [this] {
    // Snapshot of the floppy mapping each file name to its content, so "left as it is" is checked
    // byte for byte.
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(A())) m[e.path().filename().string()] = telaio::testing::LeggiFile(e.path());
    return m;
  };
  const std::map<std::string, std::string> prima = floppy();
  // The source's content is kept to write it back before the next step.
  const std::string velmisa = telaio::testing::LeggiFile(C("PLC/Velmisa.exe"));
  // With this source gone, the change fails before the floppy is touched, and the message names
  // the missing file.
  fs::remove(C("PLC/Velmisa.exe"));
  ScegliPlc("PLC1 - Standard");
  messaggi_.clear();
  Clic("Cambia_PLC2");
  EXPECT_EQ(floppy(), prima);
  EXPECT_EQ(messaggi_, std::vector<std::string>{
                           "Manca il file C:\\PLC\\Velmisa.exe (o non si può leggere): il sistema del telaio non può "
                           "essere scritto sul dischetto.\r\nIl dischetto non è stato modificato."});
  EXPECT_EQ(Testo("lblOperazioneInCorso"), "Errore: sistema del telaio incompleto.");
  // The floppy is unchanged, so the label still names PLC2, which is valid.
  EXPECT_EQ(Testo("Pannelli_Disco_2"), "PLC2 - Pettini");
  EXPECT_EQ(manager::LeggiDischetto(W().Impostazioni()).Risultato, kDischettoValido);

  // A copy that the floppy refuses (a write-protected file): the others are written, the
  // error shown.
  ScriviFile("PLC/Velmisa.exe", velmisa);
  // Read-only for every class, so Ulmex.key cannot be overwritten.
  fs::permissions(A() / "Ulmex.key", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // PLC1 is still the choice made before the missing-source step.
  Clic("Cambia_PLC2");
  EXPECT_EQ(Testo("lblOperazioneInCorso"), "Errore durante la scrittura del nuovo PLC.");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Installazione_Sistema");
  EXPECT_FALSE(Trova<QLabel>("Pannelli_Disco_2")->isVisibleTo(&W()));
  // PLC2.exe was deleted and PLC1.exe written, while the read-only Ulmex.key keeps its earlier
  // bytes.
  EXPECT_TRUE(fs::exists(A() / "PLC1.exe"));
  EXPECT_FALSE(fs::exists(A() / "PLC2.exe"));
  EXPECT_EQ(telaio::testing::LeggiFile(A() / "Ulmex.key"), prima.at("Ulmex.key"));

  // The floppy taken out: the old programs cannot be deleted.
  fs::remove_all(A());
  ScegliPlc("PLC2 - Pettini");
  Clic("Cambia_PLC2");
  EXPECT_EQ(Testo("lblOperazioneInCorso"), "Errore durante la cancellazione del vecchio PLC.");
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Cancellazione_Sistema");
}

// Every re-reading of the floppy empties its list: no count and no preview of a panel
// that was selected in it stay on show, also when the format has deleted that panel.
TEST_F(OrdimoDischetto, ReReadingTheFloppyDropsTheSelectedPanel) {
  struct Caso {
    const char* nome;
    std::function<void()> azione;
    bool pannelloRimasto;
  };
  const Caso casi[] = {
      {"format page", [&] { Clic("Formatta_Disco"); }, true},
      {"PLC change page", [&] { Clic("Cambia_Plc"); }, true},
      {"format done",
       [&] {
         Clic("Formatta_Disco");
         ScegliPlc("PLC1 - Standard");
         Clic("Formatta");
       },
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(A());
    fs::create_directories(A());
    Floppy("P1.KN3", "pannello");
    Floppy("Q2.KN3", "pannello");
    ScriviIni("", "Format=Formatta.exe a:\r\n");
    // This script empties the floppy; Si answers the question that the two panels bring up.
    ScriviScript("brisola/supporto/Formatta", "rm -f \"$TELAIO_DRIVE_A\"/*\nexit 0");
    risposta_ = plat::Risposta::Si;
    ASSERT_EQ(Avvia(), 0);
    W().Lavora_Dischetto_Click();
    ClicVoce("Elenco_Pannelli_FDD", "P1");
    ASSERT_EQ(Testo("Pannelli_Selezionati_FDD"), "1");
    ASSERT_EQ(Testo("Pannello"), "P1");
    c.azione();
    W().Annulla_Click();  // back to the preview
    EXPECT_EQ(fs::exists(A() / "P1.KN3"), c.pannelloRimasto);
    // Two panels remain when nothing was formatted, and none remain after the format.
    EXPECT_EQ(Voci("Elenco_Pannelli_FDD").size(), c.pannelloRimasto ? 2 : 0);
    EXPECT_TRUE(Selezionate("Elenco_Pannelli_FDD").isEmpty());
    EXPECT_EQ(Testo("Pannelli_Selezionati_FDD").toStdString(), "0");
    EXPECT_EQ(Testo("Pannello").toStdString(), "");
    EXPECT_FALSE(Pulsante("Edita_Pannello_FDD")->isEnabled());
    w_.reset();
  }
}

// While the format runs, its label turns grey 500 ms after it began and black again 500 ms
// later; at its end it stays black.
TEST_F(OrdimoDischetto, StatusLabelBlinks) {
  // The format script waits for this file, so the test decides when the format ends.
  const fs::path via = drive_.Radice() / "via";  // lets the format end
  ScriviIni("", "Format=Formatta.exe a:\r\n");
  // The script polls every 10 ms and gives up with exit 1 after 6000 rounds (about 60 s), so a
  // broken test cannot hang.
  ScriviScript("brisola/supporto/Formatta", "n=0\nwhile [ ! -e '" + via.string() +
                                                "' ]; do [ $n -ge 6000 ] && exit 1; n=$((n+1)); sleep 0.01; done\n"
                                                "rm -f \"$TELAIO_DRIVE_A\"/*\nexit 0");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  Clic("Formatta_Disco");
  ScegliPlc("PLC2 - Pettini");
  auto* l = Trova<QLabel>("lblOperazioneInCorso");
  QStringList colori;  // the label's at 0, 499, 500 and 1000 ms into the format
  QTimer t;
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] {
    // The label is sampled once, and only after the blink timer is on, that is, once the format
    // has begun.
    if (!colori.isEmpty() || !W().TimerLampeggio()->Enabled()) return;
    // Steps of 0, 499, 1 and 500 ms on orologio_ give samples at 0, 499, 500 and 1000 ms.
    for (int ms : {0, 499, 1, 500}) {
      orologio_.Avanza(ms);
      colori << l->styleSheet();
    }
    // Writing the file from inside the callback, while Clic("Formatta") is still running, lets the
    // script and the format end.
    telaio::testing::ScriviFile(via, "");
  });
  t.start();
  Clic("Formatta");
  t.stop();
  ASSERT_EQ(colori.size(), 4);
  // Nothing changes at 499 ms; the first switch comes at 500 ms.
  EXPECT_EQ(colori[1], colori[0]);
  EXPECT_EQ(colori[2], "color: #808080;");
  EXPECT_EQ(colori[3], "color: #000000;");
  EXPECT_EQ(Testo("lblOperazioneInCorso"), "Formattazione completata correttamente.");
  EXPECT_FALSE(W().TimerLampeggio()->Enabled());
  EXPECT_EQ(l->styleSheet(), "color: #000000;");
  EXPECT_EQ(W().TimerLampeggio()->Interval(), 500);
}

TEST_F(OrdimoDischetto, DoubleClickOnAPlcStartsTheMap) {
  const fs::path segno = drive_.Radice() / "mappa.txt";
  // The map program gets its script at TELAIO/mappa, which records its first argument in the mark
  // file.
  ScriviIni("", "MappaIO=mappa.exe\r\n");
  ScriviScript("TELAIO/mappa", "echo \"$1\" > '" + segno.string() + "'");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  Clic("Formatta_Disco");
  auto* plc = Trova<QListWidget>("Plc");
  // The second entry is PLC2 - Pettini; its map is started with C:\PLC\PLC2.ASM.
  const QRect r = plc->visualItemRect(plc->item(1));
  // A QListWidget takes its mouse events on the viewport, so the double click is sent there.
  DoppioClic(plc->viewport(), r.center());
  ASSERT_TRUE(fs::exists(segno));
  EXPECT_EQ(QString::fromStdString(telaio::testing::LeggiFile(segno)).trimmed(), "C:\\PLC\\PLC2.ASM");
  EXPECT_TRUE(W().isEnabled());
  EXPECT_NE(W().Esperto().ChiaveEsperto(), "Errore_Mappa_Pannello");

  // Without its program the map cannot start, which shows as Errore_Mappa_Pannello.
  fs::remove(C("TELAIO/mappa"));
  DoppioClic(plc->viewport(), r.center());
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Mappa_Pannello");

  // A map that started and was ended by a signal is not "not started".
  ScriviScript("TELAIO/mappa", "kill -KILL $$");
  // `kill -KILL $$` ends the script's own shell by a signal after it has started.
  DoppioClic(plc->viewport(), r.center());
  EXPECT_EQ(W().Esperto().ChiaveEsperto(), "Errore_Mappa_Interrotta");
  EXPECT_TRUE(W().isEnabled());
}

TEST_F(OrdimoDischetto, Screenshot) {
  Sistema();
  Floppy("PLC1.exe", "vecchio");
  Floppy("DAV48.KN3");
  Floppy("DIE48.KN3");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  Clic("Cambia_Plc");
  ScegliPlc("PLC2 - Pettini");
  const QImage img = W().grab().toImage();
  // The image is saved to the artifacts folder for inspection; the checks below read the same
  // image.
  EXPECT_TRUE(img.save(telaio::testing::ArtifactsDir() + "/ordimo_dischetto.png"));
  // The change of PLC as the user sees it: the chosen PLC highlighted, both PLCs' frames
  // and the button in view, the obsolete PLC's error on the red lamp.
  EXPECT_TRUE(Evidenziata(img, "Plc", "PLC2 - Pettini"));
  EXPECT_FALSE(Evidenziata(img, "Plc", "PLC1 - Standard"));
  for (const char* n : {"Elenco_Pannelli_FDD", "Plc", "PLCNuovo", "PlcSuDisco", "Cambia_PLC2", "Formatta_Disco", "Esperto"})
    EXPECT_TRUE(InVista(img, n)) << n;
  // The rectangle of the lamp within the grabbed image; its centre must be pure red for the
  // obsolete-PLC error.
  const QRect led = telaio::testing::InVista(W(), *W().Esperto().Led(), img);
  EXPECT_EQ(img.pixelColor(led.center()), QColor(255, 0, 0));
}

}  // namespace
}  // namespace manager::test
