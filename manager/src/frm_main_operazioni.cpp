// The panel operations of the manager window: new, edit, duplicate, rename, delete, copy
// and move panels, and the programs started on a panel (editor, simulator, executor,
// print program).  The session runs them; here the window reads the lists, asks for
// names and refreshes its lists.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "frm_main.h"
#include "manager/archivi.h"
#include "platform/qt/testo.h"

namespace manager {

bool frmMain::ChiediNomePannello(RichiestaNome richiesta, const std::string& riferimento) {
  frmNuovo::Impostazione imp;
  imp.tipo = frmNuovo::Tipo::Pannello;
  imp.operazione = richiesta;
  imp.dischetto = sessione_.Modo() == manager::ModoLavoro::Dischetto;
  imp.nomeRiferimento = riferimento;
  if (richiesta == RichiestaNome::Rinomina) imp.vecchioNome = riferimento;
  imp.lunghezzaMassima = sessione_.Impostazioni().LunghezzaNomePannello;
  const bool ok = MostraNome(imp);
  repaint();
  return ok;
}

// ---------------------------------------------------------------------------------------
// New and edit

void frmMain::NuovoPannello(bool dischetto) {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  if (!ChiediNomePannello(RichiestaNome::Nuovo, dischetto ? std::string() : sessione_.ArchivioCorrente())) return;
  const std::string nome = esitoNome_.NomeDigitato;
  if (!(dischetto ? sessione_.NuovoPannelloDischetto(nome) : sessione_.NuovoPannello(nome))) return;
  daRiselezionare_ = {FileNuovoPannello(nome)};
  FiltroCambiato(ElencoModo());
}

void frmMain::Nuovo_Pannello_Click() { NuovoPannello(false); }
void frmMain::Nuovo_Pannello_FDD_Click() { NuovoPannello(true); }

void frmMain::Edita_Pannello_Click() {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  // A program that ran has ended: what it saved is shown.
  if (sessione_.ModificaPannello(Corrente(mag_))) Elenco_Pannelli_Click();
}

void frmMain::Edita_Pannello_FDD_Click() {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  sessione_.ModificaPannelloDischetto(Corrente(fdd_));
  Elenco_Pannelli_FDD_Click();
}

// ---------------------------------------------------------------------------------------
// Duplicate, rename and delete

void frmMain::DuplicaORinomina(bool rinomina) {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  Elenco& e = ElencoModo();
  const std::string vecchio = Corrente(e);
  if (vecchio.empty()) return;
  if (!ChiediNomePannello(rinomina ? RichiestaNome::Rinomina : RichiestaNome::Duplica, NomePannello(vecchio))) {
    return;
  }
  const std::string nome = esitoNome_.NomeDigitato;
  if (!sessione_.DuplicaPannello(vecchio, nome, rinomina)) return;
  daRiselezionare_ = {FileNuovoPannello(nome)};
  FiltroCambiato(e);
}

void frmMain::Duplica_Pannello_Click() { DuplicaORinomina(false); }
void frmMain::Duplica_Pannello_FDD_Click() { DuplicaORinomina(false); }
void frmMain::Rinomina_Pannello_Click() { DuplicaORinomina(true); }
void frmMain::Rinomina_Pannello_FDD_Click() { DuplicaORinomina(true); }

void frmMain::EliminaPannelli() {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  Elenco& e = ElencoModo();
  bool cestinoCreato = false;
  if (!sessione_.EliminaPannelli(Selezionati(e), &cestinoCreato)) return;
  if (cestinoCreato) archivio_->insertItem(0, plat::QTesto(std::string(kCestino)));
  daRiselezionare_ = {};
  FiltroCambiato(e);
  e.selezionati->setText("0");
}

void frmMain::Elimina_Pannelli_Click() { EliminaPannelli(); }
void frmMain::Elimina_Pannelli_FDD_Click() { EliminaPannelli(); }

// ---------------------------------------------------------------------------------------
// Copy and move to an archive, copy to the floppy

// After a copy or a move: the target archive becomes the current one.
void frmMain::DopoOperazioneArchivi() {
  MostraRiquadri();
  Archivio_Click();
}

void frmMain::Copia_Click() {
  sessione_.CopiaSuArchivio(Selezionati(ElencoModo()));
  DopoOperazioneArchivi();
}

void frmMain::Sposta_Click() {
  sessione_.SpostaSuArchivio(Selezionati(mag_));
  DopoOperazioneArchivi();
  PulisciAnteprima();
}

void frmMain::CopiaSuDisco_Click() {
  bool nero = true;
  Avanzamento av;
  av.primaDi = [&](const std::string&) {
    lblOperazionePannello_->show();
    repaint();
  };
  av.dopo = [&](const std::string&, bool) {
    nero = !nero;
    lblOperazionePannello_->setStyleSheet(nero ? "color: #000000;" : "color: #808080;");
    repaint();
  };
  sessione_.CopiaSuDischetto(Selezionati(mag_), av);
  lblOperazionePannello_->setStyleSheet("color: #000000;");
  lblOperazionePannello_->hide();
  MostraRiquadri();
}

// ---------------------------------------------------------------------------------------
// Programs started on the panel

void frmMain::Lavora_Pannello_Click() {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  sessione_.LavoraPannello(percorsoPannello_);
}

void frmMain::Lavora_Pannello_FDD_Click() { Lavora_Pannello_Click(); }

void frmMain::Picture1_DblClick() {
  if (percorsoPannello_.empty() || pannello_->text().isEmpty()) return;
  sessione_.SimulaPannello(percorsoPannello_);
}

void frmMain::Stampa_Click() {
  if (sessione_.StampaPannello(percorsoPannello_)) return;
  plat::Clessidra c;
  if (StampaRiepilogo) StampaRiepilogo();
}

}  // namespace manager
