#pragma once
// A machine tree for the editor's GUI tests, in a temporary folder mapped as drive C:
// the library (the built trameo.dll), the help texts, a machine folder with its function
// list and settings, an archive with a panel.  Message boxes, beeps and questions go
// through the replaceable hooks and are recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frm_main.h"
#include "platform/qt/dialogs.h"
#include "telaio/testing/drive.h"
#include "ui/domande.h"

namespace trameotest {

QApplication& App();

// A row line of the panel source: the word field (15 characters, parameters inside),
// sign, Intervallo, block mark, Ripetizione, zone letter and flag digit.
std::string LineaRiga(const std::string& campoParola, const std::string& intervallo,
                      const std::string& ripetizione, char zona = ' ', char flag = '4', char segno = ' ',
                      char blocco = ' ');
// A DEFINIZIONE line of a kind.
std::string LineaDefinizione(const std::string& tipo);
// A whole panel source with the given header values and row lines.
struct Testata {
  std::string tipo = "MAGLI", taglia = "42", parte = "DAVANTI", frontura = "320", densita = "12";
  std::string costinaDx = "80", costinaSx = "", scolloDx = "1", scolloSx = "";
  std::string altezzaBordo = "3,5", aghiCm = "2,5", ranghiCm = "3";
  std::string predisposizione = "1";
  std::string note1 = "prima nota", note2 = "", note3 = "";
};
std::string Sorgente(const Testata& t, const std::vector<std::string>& righe);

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
  int Avvia(const std::string& linea = "C:\\M\\ARCH\\P1/320/1/30/3");
  trameoapp::frmMain& W() { return *w_; }

  template <class T>
  T* Trova(const char* name) {
    return w_->findChild<T*>(QString::fromLatin1(name));
  }

  telaio::testing::DriveTemporanei drive_{"trameo-app"};
  const std::filesystem::path root_ = drive_.C();  // the host folder of drive C:
  std::unique_ptr<trameoapp::frmMain> w_;
  std::vector<std::string> critici_;
  std::vector<std::string> informazioni_;
  std::vector<QString> domande_;
  int beeps_ = 0;
  ui::Risposta risposta_ = ui::Risposta::No;
  plat::ScopedDialogHooks hooks_{plat::DialogHooks{}};
};

}  // namespace trameotest
