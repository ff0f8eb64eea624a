#pragma once
// The two name dialogs: frmNuovo ("Richiesta nome pannello") for a panel and
// frmNuovoArchivio ("Richiesta nome archivio") for an archive.  The key filter drops the
// characters a name may not hold, the text box is limited to the settings' length, Ok is
// offered for a non-blank name (on rename, one that differs from the old name other than
// in case) and checks the whole name before it hands it back.  Enter is Ok, Esc Annulla.
#include <QDialog>
#include <functional>
#include <string>

#include "manager/archivi.h"

class QLabel;
class QPushButton;

namespace ui {
class CampoTesto;
}

namespace manager {

using namespace manager;

// What a name dialog hands back to its caller.
struct EsitoNome {
  bool NomeConfermato = false;  // true after Ok
  std::string NomeDigitato;     // the name, trimmed; set only by Ok
};

class frmNuovo : public QDialog {
  Q_OBJECT
 public:
  enum class Tipo { Pannello, Archivio };
  enum class Operazione { Nuovo = 1, Duplica = 2, Rinomina = 3 };
  struct Impostazione {
    Tipo tipo = Tipo::Pannello;
    Operazione operazione = Operazione::Nuovo;  // Duplica for panels only
    bool dischetto = false;       // a new panel on the floppy
    std::string nomeRiferimento;  // the panel or archive concerned (lblNome)
    std::string vecchioNome;      // the name being renamed (pre-filled)
    int lunghezzaMassima = 0;     // 0: no limit
    std::function<void(const std::string&)> esperto123;  // the main window's hover help
    std::function<void(const std::string&)> errore;      // the main window's help error
  };

  frmNuovo(QWidget* parent, Impostazione imp, EsitoNome& esito);

  ui::CampoTesto* Testo() const { return testo_; }
  QPushButton* Ok() const { return ok_; }
  QPushButton* AnnullaPulsante() const { return annulla_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void AggiornaOk();
  void Ok_Click();
  void Annulla_Click();
  std::string ChiaveErrore() const;

  Impostazione imp_;
  EsitoNome& esito_;
  ui::CampoTesto* testo_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* annulla_ = nullptr;
};

}  // namespace manager
