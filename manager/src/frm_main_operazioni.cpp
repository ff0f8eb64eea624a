// The panel operations of the manager window: new, edit, duplicate, rename, delete, copy
// and move panels, and the programs started on a panel (editor, simulator, executor,
// print program).  The file steps are the core's; here the window asks, waits and
// refreshes its lists.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "manager/archivi.h"
#include "frm_main.h"
#include "manager/operazioni.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "testi.h"
#include "ui/geometria.h"

namespace manager {

namespace {

const QString kTitoloOperazioni = QString::fromLatin1(kNomeProgramma.data(), static_cast<int>(kNomeProgramma.size()));

// The pointer as an hourglass for one scope.
struct Attesa {
  Attesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Attesa() { QApplication::restoreOverrideCursor(); }
};

std::vector<std::string> Selezionati(const QListWidget* lista) {
  std::vector<std::string> nomi;
  for (int i = 0; i < lista->count(); ++i) {
    if (lista->item(i)->isSelected()) nomi.push_back(S(lista->item(i)->text()));
  }
  return nomi;
}

std::string Corrente(const QListWidget* lista) {
  const QListWidgetItem* it = lista->currentItem();
  return it ? S(it->text()) : std::string();
}

}  // namespace

void frmMain::CreaOperazioni() {
  auto* l = new QLabel("Copia dei pannelli in corso...", magazzino_);
  l->setObjectName("lblOperazionePannello");
  ui::Posiziona(l, 4020, 5520, 2760, 255);
  l->setStyleSheet("color: #000000;");
  l->hide();

  const std::pair<const char*, void (frmMain::*)()> pulsanti[] = {
      {"Nuovo_Pannello", &frmMain::Nuovo_Pannello_Click},
      {"Duplica_Pannello", &frmMain::Duplica_Pannello_Click},
      {"Rinomina_Pannello", &frmMain::Rinomina_Pannello_Click},
      {"Elimina_Pannelli", &frmMain::Elimina_Pannelli_Click},
      {"Lavora_Pannello", &frmMain::Lavora_Pannello_Click},
      {"Nuovo_Pannello_FDD", &frmMain::Nuovo_Pannello_FDD_Click},
      {"Edita_Pannello_FDD", &frmMain::Edita_Pannello_FDD_Click},
      {"Duplica_Pannello_FDD", &frmMain::Duplica_Pannello_FDD_Click},
      {"Rinomina_Pannello_FDD", &frmMain::Rinomina_Pannello_FDD_Click},
      {"Elimina_Pannelli_FDD", &frmMain::Elimina_Pannelli_FDD_Click},
      {"Lavora_Pannello_FDD", &frmMain::Lavora_Pannello_FDD_Click},
      {"Copia", &frmMain::Copia_Click},
      {"Sposta", &frmMain::Sposta_Click},
      {"CopiaSuDisco", &frmMain::CopiaSuDisco_Click},
      {"Stampa", &frmMain::Stampa_Click},
  };
  for (const auto& [nome, azione] : pulsanti) {
    connect(B(nome), &QPushButton::clicked, this, [this, f = azione] { (this->*f)(); });
  }
  connect(picture1_, &plat::PictureBox::doubleClicked, this, [this] { Picture1_DblClick(); });
}

// ---------------------------------------------------------------------------------------
// Names

bool frmMain::ChiediNomePannello(int operazione, bool dischetto, const std::string& riferimento) {
  frmNuovo::Impostazione imp;
  imp.tipo = frmNuovo::Tipo::Pannello;
  imp.operazione = operazione;
  imp.dischetto = dischetto;
  imp.nomeRiferimento = riferimento;
  if (operazione == 3) imp.vecchioNome = riferimento;
  imp.lunghezzaMassima = cfg_.LunghezzaNomePannello;
  const bool ok = MostraNome(imp);
  repaint();
  return ok;
}

// The name check of new, duplicate and rename: any panel of the folder counts, also one
// that the filter hides.
bool frmMain::NomeLibero(const std::string& cartella, const std::string& nome) {
  if (PannelloEsistente(cartella, nome)) {
    Errore("Errore_Sovrascrittura_Pannello");
    return false;
  }
  CancellaErrore();
  return true;
}

void frmMain::MostraEsito(const EsitoMultiplo& e, const char* chiaveErrore) {
  if (!e.Falliti.empty()) {
    Errore(chiaveErrore);
  } else if (!e.Esistenti.empty()) {
    Errore("Errore_Sovrascrittura_Pannello");
  }
  repaint();
}

std::string frmMain::CartellaArchivioCorrente() const { return plat::JoinPath(cartellaTelaio_, ArchivioCorrente()); }

// ---------------------------------------------------------------------------------------
// New

void frmMain::Nuovo_Pannello_Click() {
  MostraRiquadro("Preview");
  if (!ChiediNomePannello(1, false, ArchivioCorrente())) return;
  const std::string nome = esitoNome_.NomeDigitato;
  const std::string cartella = CartellaArchivioCorrente();
  if (!NomeLibero(cartella, nome)) return;
  if (EseguiEAttendi(ComandoEditore(cfg_, plat::JoinPath(cartella, nome))) != 0) {
    Errore("Errore_Edita_Pannello");
    repaint();
  } else {
    CancellaErrore();
  }
  nomeDaRiselezionare_ = nome;
  Lista_Parziale_Change();
}

void frmMain::Nuovo_Pannello_FDD_Click() {
  MostraRiquadro("Preview");
  if (!ChiediNomePannello(1, true, std::string())) return;
  const std::string nome = esitoNome_.NomeDigitato;
  if (!NomeLibero(std::string(kDischetto), nome)) return;
  if (PreparaTemporaneo(cartellaTelaio_, nome, {}) != EsitoTemporaneo::Fatto) {
    Errore("Errore_Operazione_Pannello");
    repaint();
    return;
  }
  if (EseguiEAttendi(ComandoEditore(cfg_, plat::JoinPath(cartellaTelaio_, nome))) != 0) {
    Errore("Errore_Edita_Pannello");
    repaint();
    return;
  }
  {
    Attesa a;
    // An editor ended without saving leaves no panel: nothing reaches the floppy.  A
    // panel that can't be written stays in the machine folder.
    const EsitoTemporaneo r = RiportaTemporaneo(cartellaTelaio_, nome, kDischetto, false);
    if (r == EsitoTemporaneo::Errore) Errore("Errore_Copia_Dischetto");
  }
  nomeDaRiselezionare_ = nome;
  Lista_Parziale_FDD_Change();
}

// ---------------------------------------------------------------------------------------
// Edit a floppy panel through a temporary copy in the machine folder

void frmMain::Edita_Pannello_FDD_Click() {
  MostraRiquadro("Preview");
  const std::string nome = Corrente(elencoPannelliFdd_);
  if (nome.empty()) return;
  {
    Attesa a;
    if (PreparaTemporaneo(cartellaTelaio_, nome, kDischetto) != EsitoTemporaneo::Fatto) {
      Errore("Errore_Operazione_Pannello");
      repaint();
      return;
    }
  }
  if (EseguiEAttendi(ComandoEditore(cfg_, plat::JoinPath(cartellaTelaio_, nome))) != 0) {
    // The editor changed nothing: the floppy's panel stays as it is.
    plat::DeleteFile(FilePannello(cartellaTelaio_, nome));
    Errore("Errore_Edita_Pannello");
    repaint();
    return;
  }
  {
    Attesa a;
    if (RiportaTemporaneo(cartellaTelaio_, nome, kDischetto, true) == EsitoTemporaneo::Errore) {
      Errore("Errore_Copia_Dischetto");
      repaint();
    }
  }
  Elenco_Pannelli_FDD_Click();
}

// ---------------------------------------------------------------------------------------
// Duplicate and rename

void frmMain::DuplicaORinomina(bool dischetto, bool rinomina) {
  MostraRiquadro("Preview");
  QListWidget* lista = dischetto ? elencoPannelliFdd_ : elencoPannelli_;
  const std::string vecchio = Corrente(lista);
  if (vecchio.empty()) return;
  if (!ChiediNomePannello(rinomina ? 3 : 2, dischetto, vecchio)) return;
  const std::string nome = esitoNome_.NomeDigitato;
  const std::string cartella = dischetto ? std::string(kDischetto) : CartellaArchivioCorrente();
  if (!NomeLibero(cartella, nome)) return;
  EsitoPannello r;
  {
    Attesa a;
    r = rinomina ? RinominaPannello(cartella, vecchio, nome) : DuplicaPannello(cartella, vecchio, nome);
  }
  if (r == EsitoPannello::NomeEsistente) {
    Errore("Errore_Sovrascrittura_Pannello");
    return;
  }
  if (r == EsitoPannello::Errore) {
    Errore("Errore_Operazione_Pannello");
    repaint();
    return;
  }
  nomeDaRiselezionare_ = nome;
  dischetto ? Lista_Parziale_FDD_Change() : Lista_Parziale_Change();
}

void frmMain::Duplica_Pannello_Click() { DuplicaORinomina(false, false); }
void frmMain::Duplica_Pannello_FDD_Click() { DuplicaORinomina(true, false); }
void frmMain::Rinomina_Pannello_Click() { DuplicaORinomina(false, true); }
void frmMain::Rinomina_Pannello_FDD_Click() { DuplicaORinomina(true, true); }

// ---------------------------------------------------------------------------------------
// Delete

void frmMain::Elimina_Pannelli_Click() {
  MostraRiquadro("Preview");
  const std::string archivio = ArchivioCorrente();
  const bool cestino = archivio == kCestino;
  const QString domanda =
      cestino ? QString::fromUtf8("Questa operazione cancellerà DEFINITIVAMENTE i pannelli selezionati, procedere?")
              : QString::fromUtf8("Questa operazione sposterà i pannelli selezionati nel cestino, procedere?");
  if (!plat::DomandaSiNo(this, plat::Icona::Esclamazione, kTitoloOperazioni, domanda)) return;
  EsitoMultiplo e;
  {
    Attesa a;
    e = EliminaPannelli(cartellaTelaio_, archivio, Selezionati(elencoPannelli_));
  }
  if (e.CestinoCreato) archivio_->insertItem(0, Q(std::string(kCestino)));
  MostraEsito(e, "Errore_Operazione_Pannello");
  nomeDaRiselezionare_.clear();
  Lista_Parziale_Change();
  L("Pannelli_Selezionati")->setText("0");
  PulsantiPannello(false, false);
}

void frmMain::Elimina_Pannelli_FDD_Click() {
  MostraRiquadro("Preview");
  if (!plat::DomandaSiNo(
          this, plat::Icona::Esclamazione, kTitoloOperazioni,
          QString::fromUtf8("Questa operazione cancellerà DEFINITIVAMENTE i pannelli selezionati, procedere?"))) {
    return;
  }
  repaint();
  EsitoMultiplo e;
  {
    Attesa a;
    e = EliminaPannelliCartella(kDischetto, Selezionati(elencoPannelliFdd_));
  }
  MostraEsito(e, "Errore_Operazione_Pannello");
  nomeDaRiselezionare_.clear();
  Lista_Parziale_FDD_Change();
  L("Pannelli_Selezionati_FDD")->setText("0");
  PulsantiPannelloFdd(false, false);
}

// ---------------------------------------------------------------------------------------
// Copy and move to an archive, copy to the floppy

void frmMain::FineOperazioneArchivi() {
  scopoElencoArchivi_ = 1;
  for (const char* n : {"Rinomina_Archivio", "Aggiungi_Archivio", "Rimuovi_Archivio"}) B(n)->show();
  for (const char* n : {"Copia", "Sposta", "CopiaSuDisco"}) B(n)->hide();
  if (modoLavoro_ == 0) MostraRiquadro("Preview");
}

void frmMain::Copia_Click() {
  const std::string destinazione = plat::JoinPath(cartellaTelaio_, ArchivioSelezionato());
  const bool dischetto = modoLavoro_ == 1;
  EsitoMultiplo e;
  {
    Attesa a;
    e = CopiaPannelli(dischetto ? std::string(kDischetto) : CartellaArchivioCorrente(), destinazione,
                      Selezionati(dischetto ? elencoPannelliFdd_ : elencoPannelli_), false);
  }
  FineOperazioneArchivi();
  L("lblOperazione")->setText("Seleziona l'archivio di lavoro");
  Archivio_Click();
  if (dischetto) MostraRiquadro("Preview");
  MostraEsito(e, "Errore_Operazione_Pannello");
}

void frmMain::Sposta_Click() {
  const std::string destinazione = plat::JoinPath(cartellaTelaio_, ArchivioSelezionato());
  EsitoMultiplo e;
  {
    Attesa a;
    e = CopiaPannelli(CartellaArchivioCorrente(), destinazione, Selezionati(elencoPannelli_), true);
  }
  FineOperazioneArchivi();
  L("lblOperazione")->setText("Seleziona l'archivio di lavoro");
  Archivio_Click();
  PulisciAnteprima();
  MostraEsito(e, "Errore_Operazione_Pannello");
}

void frmMain::CopiaSuDisco_Click() {
  QLabel* etichetta = L("lblOperazionePannello");
  bool nero = true;
  EsitoMultiplo e;
  {
    Attesa a;
    CancellaErrore();
    Avanzamento av;
    av.primaDi = [&](const std::string&) {
      etichetta->show();
      repaint();
    };
    av.dopo = [&](const std::string&, bool) {
      nero = !nero;
      etichetta->setStyleSheet(nero ? "color: #000000;" : "color: #808080;");
      repaint();
    };
    e = CopiaPannelli(CartellaArchivioCorrente(), kDischetto, Selezionati(elencoPannelli_), false, av);
    etichetta->setStyleSheet("color: #000000;");
    etichetta->hide();
    repaint();
  }
  FineOperazioneArchivi();
  MostraEsito(e, "Errore_Copia_Dischetto");
}

// ---------------------------------------------------------------------------------------
// Programs started on the panel

void frmMain::AvviaSulPannello(const std::string& programma, bool percorsoHost, const char* chiaveErrore) {
  if (EseguiEAttendi(ComandoProgramma(cartellaTelaio_, programma, percorsoPannello_, percorsoHost)) != 0) {
    Errore(chiaveErrore);
    repaint();
  }
}

void frmMain::Lavora_Pannello_Click() {
  MostraRiquadro("Preview");
  Attesa a;
  AvviaSulPannello(cfg_.Esecutore, true, "Errore_Lavora_Pannello");
}

void frmMain::Lavora_Pannello_FDD_Click() { Lavora_Pannello_Click(); }

void frmMain::Picture1_DblClick() {
  if (percorsoPannello_.empty() || L("Pannello")->text().isEmpty()) return;
  AvviaSulPannello(cfg_.Simulatore, false, "Errore_Simulatore_Pannello");
}

void frmMain::Stampa_Click() {
  if (!cfg_.Stampa.empty()) {
    AvviaSulPannello(cfg_.Stampa, true, "Errore_Stampa_Pannello");
    return;
  }
  Attesa a;
  if (StampaRiepilogo) StampaRiepilogo();
}

}  // namespace manager
