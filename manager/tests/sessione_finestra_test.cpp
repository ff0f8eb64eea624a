// The window on the session's procedures: an editor that saves and then ends with a
// non-zero code, a floppy edit that can't be written back, and "Nuovo pannello" on a
// floppy that can't be read, as the user sees them.
#include <QTest>

#include "ambiente.h"
#include "ui/esperto.h"

namespace manager::test {
namespace {

namespace fs = std::filesystem;
using telaio::testing::LeggiFile;

class OrdimoSessioneFinestra : public Ambiente {
 public:
  void TearDown() override {
    plat::SetAtomicWriteHook({});
    Ambiente::TearDown();
  }
  // A fake editor that runs `corpo` on the panel path it is given (without extension).
  void Editore(const std::string& corpo) { ScriviScript("brisola/supporto/Trameo", corpo); }
  std::string Host(const std::string& rel) const { return C(rel).string(); }
  std::string Chiave() { return W().Esperto().ChiaveEsperto(); }
};

TEST_F(OrdimoSessioneFinestra, AnEditorThatSavedAndEndedWithACodeIsNoStartFailure) {
  Editore("printf modificato > '" + Host("TELAIO/Estate/ALFA.KN3") + "'\nexit 1");
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "ALFA");
  Clic("Edita_Pannello");
  EXPECT_NE(Chiave(), "Errore_Edita_Pannello");
  EXPECT_EQ(LeggiFile(C("TELAIO/Estate/ALFA.KN3")), "modificato");
  // The preview was read again on the panel as saved.
  EXPECT_EQ(Testo("Pannello"), "ALFA");
  EXPECT_EQ(W().PercorsoPannello(), "C:\\TELAIO\\Estate\\ALFA.KN3");

  // The floppy's edit is written back, whatever the editor's code.
  Floppy("P1.KN3", "originale");
  Editore("printf ' modificato' >> '" + Host("TELAIO/P1.KN3") + "'\nexit 2");
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "P1");
  Clic("Edita_Pannello_FDD");
  EXPECT_NE(Chiave(), "Errore_Edita_Pannello");
  EXPECT_EQ(LeggiFile(A() / "P1.KN3"), "originale modificato");
  EXPECT_FALSE(fs::exists(C("TELAIO/P1.KN3")));
}

TEST_F(OrdimoSessioneFinestra, AnEditKeptInTheMachineFolderIsNamedAndTakenUpAgain) {
  Floppy("P1.KN3", "originale");
  Editore("printf ' modificato' >> '" + Host("TELAIO/P1.KN3") + "'");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  ClicVoce("Elenco_Pannelli_FDD", "P1");
  plat::SetAtomicWriteHook([a = A().string()](const fs::path& t) { return t.string().rfind(a, 0) != 0; });
  Clic("Edita_Pannello_FDD");
  plat::SetAtomicWriteHook({});
  EXPECT_EQ(Chiave(), "Errore_Riscrittura_Dischetto");
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_NE(messaggi_[0].find("C:\\TELAIO\\P1.KN3"), std::string::npos) << messaggi_[0];
  EXPECT_EQ(LeggiFile(C("TELAIO/P1.KN3")), "originale modificato");

  // The next edit asks, with No as the answer the user gives by default: the kept edit is
  // edited on and written back.
  risposta_ = plat::Risposta::No;
  Clic("Edita_Pannello_FDD");
  ASSERT_EQ(domande_.size(), 1u);
  EXPECT_EQ(ultimaDomanda_.icona, plat::Icona::Esclamazione);
  EXPECT_EQ(LeggiFile(A() / "P1.KN3"), "originale modificato modificato");
  EXPECT_FALSE(fs::exists(C("TELAIO/P1.KN3")));
}

TEST_F(OrdimoSessioneFinestra, NewPanelOnTheFloppyOnlyWhileTheFloppyCanBeRead) {
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  EXPECT_TRUE(Pulsante("Nuovo_Pannello_FDD")->isEnabled());
  fs::remove_all(A());
  W().Lavora_Dischetto_Click();
  EXPECT_EQ(Chiave(), "Errore_Dischetto_Assente");
  EXPECT_FALSE(Pulsante("Nuovo_Pannello_FDD")->isEnabled());
  fs::create_directories(A());
  W().Lavora_Dischetto_Click();
  EXPECT_TRUE(Pulsante("Nuovo_Pannello_FDD")->isEnabled());
}

}  // namespace
}  // namespace manager::test
