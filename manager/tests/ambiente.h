#pragma once
// A machine tree for the manager's window tests in temporary drives: the support folder
// with help texts, a machine folder "C:\M" with settings, function list and archives,
// the control programs in "C:\PLC" and an empty floppy.  Message boxes, questions and
// beeps go through the replaceable hooks and are recorded; the window's timers run on a
// clock the test drives.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frm_main.h"
#include "frm_nuovo.h"
#include "platform/qt/dialogs.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/orologio.h"
#include "telaio/testing/qt_app.h"

namespace manager::test {

class Ambiente : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // "Ordimo.ini" of the machine folder: the base settings, extra [Plc] lines and the
  // [EseguibiliEsterni] lines after Editore.
  void ScriviIni(const std::string& plc = "", const std::string& esterni = "");
  void ScriviFile(const std::string& rel, const std::string& bytes) const { drive_.Scrivi(rel, bytes); }
  // An executable shell script on drive C:.
  void ScriviScript(const std::string& rel, const std::string& corpo) const;
  void Floppy(const std::string& nome, const std::string& bytes = "x") const;
  std::filesystem::path C(const std::string& rel) const { return drive_.C(rel); }
  std::filesystem::path A() const { return drive_.A(); }

  // Starts the manager; Form_Load's result (the window is shown when it is 0).
  int Avvia(const std::string& linea = "C:\\TELAIO");
  manager::frmMain& W() { return *w_; }
  template <class T = QWidget>
  T* Trova(const char* nome) {
    return w_->findChild<T*>(QString::fromLatin1(nome));
  }
  QPushButton* Pulsante(const char* nome) { return Trova<QPushButton>(nome); }
  QString Testo(const char* nome);
  // A list's entries as its model shows them: all, the selected ones in the list's order, the
  // current one ("" when none), the one showing `testo` (invalid unless exactly one does).
  QAbstractItemView* Lista(const char* nome) { return Trova<QAbstractItemView>(nome); }
  QStringList Voci(const char* lista);
  QStringList Selezionate(const char* lista);
  QString Corrente(const char* lista);
  QModelIndex Voce(const char* lista, const QString& testo);
  // Whether `immagine`, a picture of the window, shows the entry `testo` of `lista`
  // highlighted: the free end of its row (clear of its text) in the list's highlight colour,
  // as the style shades it.
  bool Evidenziata(const QImage& immagine, const char* lista, const QString& testo);
  // Whether `immagine`, a picture of the window, shows the control `nome` (telaio::testing::InVista).
  bool InVista(const QImage& immagine, const char* nome) {
    const QWidget* w = Trova(nome);
    return w != nullptr && !telaio::testing::InVista(*w_, *w, immagine).isEmpty();
  }
  void Clic(const char* pulsante);
  // Clicks the item `testo` of a list (as the user does: current, selected, clicked).
  void ClicVoce(const char* lista, const QString& testo);
  void Passa(QWidget* w);  // the pointer moves over w
  // Runs `azione` on the next name dialog that shows (while the caller's click waits).
  void AlDialogo(std::function<void(manager::frmNuovo&)> azione);

  telaio::testing::DriveTemporanei drive_{"ordimo-app"};
  telaio::testing::OrologioGuidato orologio_;  // the window's timers go off as a test moves it on
  std::unique_ptr<manager::frmMain> w_;
  std::vector<std::string> critici_;
  std::vector<std::string> messaggi_;
  std::vector<QString> domande_;
  plat::Domanda ultimaDomanda_;
  plat::Risposta risposta_ = plat::Risposta::No;
  int beeps_ = 0;
  int terminazioni_ = 0;
  plat::ScopedDialogHooks hooks_{plat::DialogHooks{}};
};

// The help entries of the fixture's "Ordimo.123": every key on show can be looked up.
std::string TestoAiuti();

}  // namespace manager::test
