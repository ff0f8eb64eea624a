#pragma once
// A machine tree for the editor's GUI tests, in a temporary folder mapped as drive C:
// the library (the built trameo.dll), the help texts, a machine folder with its function
// list and settings, an archive with a panel.  Message boxes, beeps and questions go
// through the replaceable hooks and are recorded; the window's timers run on a clock the
// test drives.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frm_main.h"
#include "platform/qt/dialogs.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/orologio.h"
#include "telaio/testing/qt_app.h"
#include "telaio/testing/sorgente.h"

namespace editor::test {

using telaio::testing::App;

// The panel source builders of telaio/testing/sorgente.h under the names these tests use:
// a row line (word field, Intervallo, Ripetizione, zone letter, flag digit, sign, block
// mark), a DEFINIZIONE line, and a whole source with its header values and row lines.
inline std::string LineaRiga(const std::string& campoParola, const std::string& intervallo,
                             const std::string& ripetizione, char zona = ' ', char flag = '4', char segno = ' ',
                             char blocco = ' ') {
  return telaio::testing::RigaComando(campoParola, intervallo, ripetizione, zona, flag, segno, blocco);
}
inline std::string LineaDefinizione(const std::string& tipo) { return telaio::testing::RigaDefinizione(tipo); }
using Testata = telaio::testing::TestataSorgente;
using telaio::testing::Sorgente;

class Ambiente : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path Host(const std::string& rel) const { return drive_.C(rel); }
  void ScriviFile(const std::string& rel, const std::string& bytes) const { drive_.Scrivi(rel, bytes); }
  std::string LeggiFileHost(const std::string& rel) const { return drive_.Leggi(rel); }
  // The default panel: a definition, a plain row, a decrease, a plain row.
  void ScriviPannello(const std::string& sorgente, const std::string& nome = "P1");
  // Starts the editor with a command line; returns Form_Load's result (the window stays
  // in `w` and is shown when the start succeeded).
  editor::EsitoAvvio Avvia(const std::string& linea = "C:\\M\\ARCH\\P1/320/1/30/3");
  editor::frmMain& W() { return *w_; }

  // Closes the next result window ("Risultato salvataggio") once it shows, keeping its
  // status text in `stato` when given.  Not by "Chiudi": the setting TrameoSalva stays.
  void ChiudiRisultato(QString* stato = nullptr);

  template <class T>
  T* Trova(const char* name) {
    return w_->findChild<T*>(QString::fromLatin1(name));
  }

  telaio::testing::DriveTemporanei drive_{"trameo-app"};
  telaio::testing::OrologioGuidato orologio_;  // the window's timers go off as a test moves it on
  const std::filesystem::path root_ = drive_.C();  // the host folder of drive C:
  std::unique_ptr<editor::frmMain> w_;
  std::vector<std::string> critici_;
  std::vector<std::string> informazioni_;
  std::vector<QString> domande_;  // the texts of the questions asked
  plat::Domanda ultimaDomanda_;    // the last question, whole
  int beeps_ = 0;
  plat::Risposta risposta_ = plat::Risposta::No;
  plat::ScopedDialogHooks hooks_{plat::DialogHooks{}};
};

}  // namespace editor::test
