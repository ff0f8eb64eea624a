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
#include "ui/campo.h"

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

manager::ModoLavoro frmMain::ModoElenco(const Elenco& e) const {
  return &e == &fdd_ ? manager::ModoLavoro::Dischetto : manager::ModoLavoro::Magazzino;
}

bool frmMain::Presenti(Elenco& e, const std::vector<std::string>& file, bool finisciScelta) {
  bool mancanti = false;
  if (sessione_.PannelliPresenti(ModoElenco(e), file, &mancanti)) return true;
  if (finisciScelta) Abbandona_Click();
  if (mancanti && !rileggendo_) RileggiElenco(e);
  return false;
}

void frmMain::RileggiElenco(Elenco& e) {
  rileggendo_ = true;
  daRiselezionare_ = {Corrente(e)};
  const std::vector<std::string> scelti = Selezionati(e);
  // The folder itself, whatever its stamp says: a step found it other than its list.
  sessione_.ElencoDaRileggere(ModoElenco(e));
  auto file = sessione_.LeggiElenco(ModoElenco(e), plat::Cp1252(e.filtro->text()));
  RiempiElenco(e, std::move(file).value_or(ElencoFile{}), scelti);
  rileggendo_ = false;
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
  const std::string file = Corrente(mag_);
  if (!Presenti(mag_, {file})) return;
  // A program that ran has ended: what it saved is shown.
  if (sessione_.ModificaPannello(file)) Elenco_Pannelli_Click();
}

void frmMain::Edita_Pannello_FDD_Click() {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  const std::string file = Corrente(fdd_);
  if (!Presenti(fdd_, {file})) return;
  sessione_.ModificaPannelloDischetto(file);
  Elenco_Pannelli_FDD_Click();
}

// ---------------------------------------------------------------------------------------
// Duplicate, rename and delete

void frmMain::DuplicaORinomina(bool rinomina) {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  Elenco& e = ElencoModo();
  const std::string vecchio = Corrente(e);
  if (vecchio.empty() || !Presenti(e, {vecchio})) return;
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
  const std::vector<std::string> file = Selezionati(e);
  if (!Presenti(e, file)) return;
  bool cestinoCreato = false;
  if (!sessione_.EliminaPannelli(file, &cestinoCreato)) return;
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
  const std::vector<std::string> file = Selezionati(ElencoModo());
  if (!Presenti(ElencoModo(), file, true)) return;
  sessione_.CopiaSuArchivio(file);
  DopoOperazioneArchivi();
}

void frmMain::Sposta_Click() {
  const std::vector<std::string> file = Selezionati(mag_);
  if (!Presenti(mag_, file, true)) return;
  sessione_.SpostaSuArchivio(file);
  DopoOperazioneArchivi();
  PulisciAnteprima();
}

void frmMain::CopiaSuDisco_Click() {
  const std::vector<std::string> file = Selezionati(mag_);
  if (!Presenti(mag_, file, true)) return;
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
  sessione_.CopiaSuDischetto(file, av);
  lblOperazionePannello_->setStyleSheet("color: #000000;");
  lblOperazionePannello_->hide();
  MostraRiquadri();
}

// ---------------------------------------------------------------------------------------
// Programs started on the panel

// Each program starts on the panel file of the current entry, checked to be still there
// as listed: never on a file whose name differs only by case.
void frmMain::Lavora_Pannello_Click() {
  sessione_.MostraAnteprima();
  MostraRiquadri();
  if (!Presenti(ElencoModo(), {Corrente(ElencoModo())})) return;
  sessione_.LavoraPannello(percorsoPannello_);
}

void frmMain::Lavora_Pannello_FDD_Click() { Lavora_Pannello_Click(); }

void frmMain::Panno_DblClick() {
  if (percorsoPannello_.empty() || pannello_->text().isEmpty()) return;
  if (!Presenti(ElencoModo(), {Corrente(ElencoModo())})) return;
  sessione_.SimulaPannello(percorsoPannello_);
}

void frmMain::Stampa_Click() {
  if (!Presenti(mag_, {Corrente(mag_)})) return;
  if (sessione_.StampaPannello(percorsoPannello_)) return;
  plat::Clessidra c;
  if (StampaRiepilogo) StampaRiepilogo();
}

}  // namespace manager
