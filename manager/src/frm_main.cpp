#include "frm_main.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "manager/anteprima.h"
#include "manager/archivi.h"
#include "model/aiuti.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "platform/qt/window.h"
#include "platform/text.h"
#include "ui/campo.h"
#include "ui/esperto.h"
#include "ui/geometria.h"
#include "ui/informazioni.h"
#include "ui/timer.h"

namespace manager {

namespace {

const QString kTitolo = plat::QTesto(kNomeProgramma);

// The three right frames share one place.
constexpr int kSinistraDestra = 6960;
constexpr int kLarghezzaDestra = 4815;
constexpr int kLarghezzaSinistra = 6900;

QFrame* Riquadro(QWidget* parent, const char* nome, const QString& titolo) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  f->setFrameShape(QFrame::StyledPanel);
  if (!titolo.isEmpty()) {
    auto* l = new QLabel(titolo, f);
    l->setObjectName(QString(nome) + "_Titolo");
    ui::Posiziona(l, 120, 120, 4000, 240);
  }
  return f;
}

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo, int x, int y, int w, int h = 255) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  ui::Posiziona(l, x, y, w, h);
  return l;
}

QPushButton* Pulsante(QWidget* parent, const QString& nome, const QString& testo, int x, int y, int w, int h = 375) {
  auto* b = new QPushButton(testo, parent);
  b->setObjectName(nome);
  b->setAutoDefault(false);
  ui::Posiziona(b, x, y, w, h);
  return b;
}

void Grassetto(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
}

void Mostra(QPushButton* b, const Comando& c) {
  b->setVisible(c.Visibile);
  b->setEnabled(c.Attivo);
}

}  // namespace

// The panels of a list by name, from their files as the folder's reading holds them
// (Windows-1252 bytes): the list converts only the entries it shows, and a refill is one
// reset that takes the reading's entries as they are, however many panels the folder holds.
class ModelloNomi : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& genitore = {}) const override {
    return genitore.isValid() ? 0 : static_cast<int>(file_.size());
  }
  // The view lays out every row at each refill: an index costs no look-ups.
  QModelIndex index(int riga, int colonna = 0, const QModelIndex& genitore = {}) const override {
    return riga >= 0 && colonna == 0 && !genitore.isValid() && static_cast<std::size_t>(riga) < file_.size()
               ? createIndex(riga, 0)
               : QModelIndex();
  }
  QVariant data(const QModelIndex& i, int ruolo) const override {
    if (ruolo != Qt::DisplayRole || !i.isValid() || i.row() >= rowCount()) return {};
    return plat::QTesto(NomePannello(file_[static_cast<std::size_t>(i.row())]));
  }
  void Riempi(ElencoFile file) {
    beginResetModel();
    file_ = std::move(file);
    endResetModel();
  }

 private:
  ElencoFile file_;
};

static_assert(kProgrammaNonAvviato == plat::kNonAvviato, "the session reads the run-and-wait's own code");

frmMain::frmMain(std::string lineaComando, std::string cartellaProgramma)
    : lineaComando_(std::move(lineaComando)), cartellaProgramma_(std::move(cartellaProgramma)) {
  setObjectName("frmMain");
  Termina = [] { std::exit(0); };
  CreaControlli();
}

frmMain::~frmMain() = default;

// ---------------------------------------------------------------------------------------
// Controls

void frmMain::CreaControlli() {
  client_ = new QWidget(this);
  client_->setObjectName("client");
  setCentralWidget(client_);
  client_->setMouseTracking(true);
  setMouseTracking(true);

  CreaMagazzino();
  CreaDisco();
  CreaDestra();
  CreaPaginaPlc();
  CollegaOperazioni();

  ui::ConfigEsperto cfg;
  cfg.fileAiuti = std::string(model::kAiutiManager);
  cfg.nomeTimer = "Timer1";
  cfg.ricercaInModo3 = false;
  cfg.layoutModo = [this](ui::ModoEsperto m) { LayoutModo(m); };
  cfg.chiaveContesto = [this] { return ChiaveStato(sessione_.Stato()); };
  esperto_ = new ui::Esperto(client_, cfg);

  timerLampeggio_ = new ui::TimerControllo(this, "Timer2", 500);
  timerLampeggio_->onTimer = [this] { Lampeggia(); };

  CreaMenu();
  AssegnaChiaviAiuto();
  client_->setFixedSize(ui::Px(11880), ui::Px(7980));
  setWindowTitle(kTitolo);
}

// The part the warehouse and the floppy frames share: the title line, the filter field, the
// panel list, the two counts and the column of panel buttons.  Controls named by the frame
// take its suffix ("" or "_FDD").
frmMain::Elenco frmMain::CreaElenco(QWidget* riquadro, const RiquadroElenco& r) {
  const QString s = QString::fromLatin1(r.suffisso);
  Elenco e;
  Etichetta(riquadro, r.etichettaTitolo, r.titolo, 120, 420, 900);
  e.valoreTitolo = Etichetta(riquadro, r.nomeValoreTitolo, "", 1020, 420, 5760);
  Grassetto(e.valoreTitolo);
  e.filtro = new ui::CampoTesto(riquadro, ("Lista_Parziale" + s).toStdString().c_str());
  // The filter gives up room to "Lista completa", whose caption needs the button's margins.
  ui::Posiziona(e.filtro, 120, 780, 2145, 315);
  e.completa = Pulsante(riquadro, "Lista_Completa" + s, "Lista completa", 2355, 765, 1500, 345);
  e.completa->setEnabled(false);
  e.lista = new QListView(riquadro);
  e.lista->setObjectName("Elenco_Pannelli" + s);
  e.nomi = new ModelloNomi(e.lista);
  e.lista->setModel(e.nomi);
  e.lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // One line of text each: the list lays out thousands of panels without measuring each.
  e.lista->setUniformItemSizes(true);
  ui::Posiziona(e.lista, 120, 1140, 3735, 4995);

  Etichetta(riquadro, r.etichettaPresenti, "Pannelli presenti:", 4020, 1260, 1800);
  e.presenti = Etichetta(riquadro, "Pannelli_Presenti" + s, "0", 5880, 1260, 900);
  Etichetta(riquadro, r.etichettaSelezionati, "Pannelli selezionati:", 4020, 1560, 1800);
  e.selezionati = Etichetta(riquadro, "Pannelli_Selezionati" + s, "0", 5880, 1560, 900);
  const std::pair<QPushButton**, std::pair<const char*, const char*>> pulsanti[] = {
      {&e.nuovo, {"Nuovo_Pannello", "Nuovo pannello"}},
      {&e.edita, {"Edita_Pannello", "Modifica pannello"}},
      {&e.duplica, {"Duplica_Pannello", "Duplica pannello"}},
      {&e.rinomina, {"Rinomina_Pannello", "Rinomina pannello"}},
      {&e.elimina, {"Elimina_Pannelli", "Elimina pannelli"}},
      {&e.copia, {"Copia_Pannelli", "Copia pannelli"}},
      {&e.sposta, {"Sposta_Pannelli", "Sposta pannelli"}},
      {&e.lavora, {"Lavora_Pannello", "Lavora pannello"}},
  };
  int riga = 0;
  for (const auto& [dove, p] : pulsanti) {
    if (dove == &e.sposta && !r.sposta) continue;
    *dove = Pulsante(riquadro, p.first + s, p.second, 4020, 1980 + 435 * riga++, 2760);
    (*dove)->setEnabled(false);
  }
  e.lista->installEventFilter(this);
  return e;
}

void frmMain::CreaMagazzino() {
  magazzino_ = Riquadro(client_, "Magazzino", "Magazzino pannelli");
  ui::Posiziona(magazzino_, 0, -90, kLarghezzaSinistra, 6165);
  mag_ = CreaElenco(magazzino_,
                    {"", "lblArchivio", "Archivio:", "Pannelli_Archivio", "lblPresenti", "lblSelezionati", true});
  // Beside the filter, and between the list and the panel buttons in the tab order.
  selezionaArchivio_ = Pulsante(magazzino_, "Seleziona_Archivio", "Seleziona archivio", 4020, 765, 2760);
  QWidget::setTabOrder(mag_.lista, selezionaArchivio_);
  QWidget::setTabOrder(selezionaArchivio_, mag_.nuovo);
  lblOperazionePannello_ = Etichetta(magazzino_, "lblOperazionePannello", "Copia dei pannelli in corso...", 4020,
                                     5520, 2760);
  lblOperazionePannello_->setStyleSheet("color: #000000;");
  lblOperazionePannello_->hide();
}

void frmMain::CreaDisco() {
  fraDisco_ = Riquadro(client_, "fraDisco", "Dischetto");
  ui::Posiziona(fraDisco_, 0, -90, kLarghezzaSinistra, 6165);
  fraDisco_->hide();
  fdd_ = CreaElenco(fraDisco_,
                    {"_FDD", "lblDischetto", "PLC:", "Pannelli_Disco_2", "lblPresentiFdd", "lblSelezionatiFdd", false});
  formattaDisco_ = Pulsante(fraDisco_, "Formatta_Disco", "Formatta dischetto", 4020, 5130, 2760);
  cambiaPlc_ = Pulsante(fraDisco_, "Cambia_Plc", "Cambia PLC su dischetto", 4020, 5565, 2760);
}

void frmMain::CreaDestra() {
  // Preview: the drawing, the panel's name, the print button, the maker.
  preview_ = Riquadro(client_, "Preview", "");
  ui::Posiziona(preview_, kSinistraDestra, -90, kLarghezzaDestra, 6165);
  logo_ = new QLabel(preview_);
  logo_->setObjectName("Image1");
  ui::Posiziona(logo_, 120, 180, 480, 480);
  // The logo is drawn when the frame first shows (its bold face costs a font load that the
  // start's first paint, on the archive list, does not need).
  preview_->installEventFilter(this);
  // The maker's name: the about box's second line.
  const QStringList informazioni = ui::TestoInformazioni(kTitolo).split("\r\n");
  azienda_ = Etichetta(preview_, "Label2", informazioni.value(1), 720, 300, 3900);
  Grassetto(azienda_);
  pannello_ = Etichetta(preview_, "Pannello", "", 120, 780, 3000);
  Grassetto(pannello_);
  stampa_ = Pulsante(preview_, "Stampa", "Stampa", 3480, 720, 1215);
  stampa_->setEnabled(false);
  panno_ = new plat::PictureBox(preview_);
  panno_->setObjectName("Picture1");
  // The editor's drawing pane, so that the shared drawing fits it as it fits the editor's.
  ui::Posiziona(panno_, 15, 1140, engine::kLarghezzaPannoTwips, engine::kAltezzaPannoTwips);
  panno_->SetFixedSurfaceSize(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  // A condensed face, so that each summary label ends before its value's column.
  panno_->surface().SetFontName("DejaVu Sans Condensed");
  // Empty, the pane keeps the preview's dark background.
  panno_->surface().Clear(engine::kSfondoDisegno);

  // The archive list and its operations.
  lavoraArchivio_ = Riquadro(client_, "Lavora_Archivio", "Archivi");
  ui::Posiziona(lavoraArchivio_, kSinistraDestra, -90, kLarghezzaDestra, 6165);
  lblOperazione_ = Etichetta(lavoraArchivio_, "lblOperazione", "Seleziona l'archivio di lavoro", 120, 420, 4575);
  Grassetto(lblOperazione_);
  archivio_ = new QListWidget(lavoraArchivio_);
  archivio_->setObjectName("Archivio");
  archivio_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The column of buttons is wide enough for "Copia su dischetto", the longest caption; the
  // list and the button under it give up that room.
  constexpr int kLarghezzaElencoArchivi = 2595, kSinistraPulsanti = 2835, kLarghezzaPulsanti = 1860;
  ui::Posiziona(archivio_, 120, 780, kLarghezzaElencoArchivi, 4000);
  archivio_->installEventFilter(this);
  const auto pulsanteArchivi = [this](const char* nome, const char* testo, int alto) {
    return Pulsante(lavoraArchivio_, nome, testo, kSinistraPulsanti, alto, kLarghezzaPulsanti);
  };
  aggiungiArchivio_ = pulsanteArchivi("Aggiungi_Archivio", "Aggiungi ", 780);
  rinominaArchivio_ = pulsanteArchivi("Rinomina_Archivio", "Rinomina", 1215);
  rimuoviArchivio_ = pulsanteArchivi("Rimuovi_Archivio", "Rimuovi", 1650);
  copia_ = pulsanteArchivi("Copia", "Copia su archivio", 780);
  sposta_ = pulsanteArchivi("Sposta", "Sposta su archivio", 1215);
  copiaSuDisco_ = pulsanteArchivi("CopiaSuDisco", "Copia su dischetto", 1650);
  for (QPushButton* b : {copia_, sposta_, copiaSuDisco_}) b->hide();
  abbandona_ = Pulsante(lavoraArchivio_, "Abbandona", "Annulla operazione", 120, 4920, kLarghezzaElencoArchivi);
}

// A frame of the control-program page: the program's name (and on the floppy its
// description), its date, time and size, each caption beside its value.  The labels are
// named after `chi` ("Nuovo", "Disco").
frmMain::DettagliPlc frmMain::CreaDettagliPlc(QWidget* pagina, const char* nome, const char* titolo, const char* chi,
                                              int alto, const RigheDettagli& righe) {
  const QString c = QString::fromLatin1(chi);
  DettagliPlc d;
  d.riquadro = new QFrame(pagina);
  d.riquadro->setObjectName(nome);
  d.riquadro->setFrameShape(QFrame::StyledPanel);
  ui::Posiziona(d.riquadro, 120, alto, 4575, righe.altezza);
  Etichetta(d.riquadro, QString(nome) + "_Titolo", titolo, 60, 30, 3000);
  d.nome = Etichetta(d.riquadro, "NomePlc" + c, "", 120, 300, 4300);
  Grassetto(d.nome);
  // Only the floppy's program has a description, on the line under its name.
  if (righe.data > 600) d.descrizione = Etichetta(d.riquadro, "DescPlc" + c, "", 120, 570, 4300);
  d.data = Etichetta(d.riquadro, "DataPlc" + c, "Data:", 120, righe.data, 1000);
  d.data2 = Etichetta(d.riquadro, "DataPlc" + c + "2", "", 1140, righe.data, 1500);
  d.ora = Etichetta(d.riquadro, "OraPlc" + c, "Ora:", 2700, righe.data, 600);
  d.ora2 = Etichetta(d.riquadro, "OraPlc" + c + "2", "", 3300, righe.data, 1200);
  d.dimensione = Etichetta(d.riquadro, "DimensionePlc" + c, "Dimensione:", 120, righe.dimensione, 1200);
  d.dimensione2 = Etichetta(d.riquadro, "DimensionePlc" + c + "2", "", 1380, righe.dimensione, 1500);
  return d;
}

void frmMain::CreaPaginaPlc() {
  disco_ = Riquadro(client_, "Disco", "");
  ui::Posiziona(disco_, kSinistraDestra, -90, kLarghezzaDestra, 6165);
  istruzionePlc_ = Etichetta(disco_, "Label14", "", 120, 210, 4575);
  Grassetto(istruzionePlc_);
  plc_ = new QListWidget(disco_);
  plc_->setObjectName("Plc");
  plc_->setSelectionMode(QAbstractItemView::SingleSelection);
  ui::Posiziona(plc_, 120, 510, 4575, 1500);

  nuovo_ = CreaDettagliPlc(disco_, "PLCNuovo", "PLC in sostituzione", "Nuovo", 2100, {600, 900, 1215});
  suDisco_ = CreaDettagliPlc(disco_, "PlcSuDisco", "PLC sul dischetto", "Disco", 3405, {870, 1155, 1470});

  formatta_ = Pulsante(disco_, "Formatta", "Avvia formattazione", 120, 4980, 2200);
  avviaCambioPlc_ = Pulsante(disco_, "Cambia_PLC2", "Avvia cambio PLC", 120, 4980, 2200);
  annulla_ = Pulsante(disco_, "Annulla", "Annulla", 2490, 4980, 2200);
  // The longest outcomes ("Errore durante la cancellazione del vecchio PLC.") are wider than
  // the frame: they wrap onto a second line.
  lblOperazioneInCorso_ = Etichetta(disco_, "lblOperazioneInCorso", "", 120, 5460, 4575, 480);
  lblOperazioneInCorso_->setWordWrap(true);
  lblOperazioneInCorso_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Grassetto(lblOperazioneInCorso_);
}

// Every control's event to its handler.
void frmMain::CollegaOperazioni() {
  const std::pair<QPushButton*, void (frmMain::*)()> pulsanti[] = {
      {selezionaArchivio_, &frmMain::Seleziona_Archivio_Click},
      {mag_.nuovo, &frmMain::Nuovo_Pannello_Click},
      {mag_.edita, &frmMain::Edita_Pannello_Click},
      {mag_.duplica, &frmMain::Duplica_Pannello_Click},
      {mag_.rinomina, &frmMain::Rinomina_Pannello_Click},
      {mag_.elimina, &frmMain::Elimina_Pannelli_Click},
      {mag_.copia, &frmMain::Copia_Pannelli_Click},
      {mag_.sposta, &frmMain::Sposta_Pannelli_Click},
      {mag_.lavora, &frmMain::Lavora_Pannello_Click},
      {mag_.completa, &frmMain::Lista_Completa_Click},
      {fdd_.nuovo, &frmMain::Nuovo_Pannello_FDD_Click},
      {fdd_.edita, &frmMain::Edita_Pannello_FDD_Click},
      {fdd_.duplica, &frmMain::Duplica_Pannello_FDD_Click},
      {fdd_.rinomina, &frmMain::Rinomina_Pannello_FDD_Click},
      {fdd_.elimina, &frmMain::Elimina_Pannelli_FDD_Click},
      {fdd_.copia, &frmMain::Copia_Pannelli_FDD_Click},
      {fdd_.lavora, &frmMain::Lavora_Pannello_FDD_Click},
      {fdd_.completa, &frmMain::Lista_Completa_FDD_Click},
      {formattaDisco_, &frmMain::Formatta_Disco_Click},
      {cambiaPlc_, &frmMain::Cambia_Plc_Click},
      {stampa_, &frmMain::Stampa_Click},
      {aggiungiArchivio_, &frmMain::Aggiungi_Archivio_Click},
      {rinominaArchivio_, &frmMain::Rinomina_Archivio_Click},
      {rimuoviArchivio_, &frmMain::Rimuovi_Archivio_Click},
      {copia_, &frmMain::Copia_Click},
      {sposta_, &frmMain::Sposta_Click},
      {copiaSuDisco_, &frmMain::CopiaSuDisco_Click},
      {abbandona_, &frmMain::Abbandona_Click},
      {formatta_, &frmMain::Formatta_Click},
      {avviaCambioPlc_, &frmMain::AvviaCambioPlc_Click},
      {annulla_, &frmMain::Annulla_Click},
  };
  for (const auto& [pulsante, azione] : pulsanti) {
    connect(pulsante, &QPushButton::clicked, this, [this, f = azione] { (this->*f)(); });
  }
  connect(mag_.lista, &QListView::clicked, this, [this] { Elenco_Pannelli_Click(); });
  connect(fdd_.lista, &QListView::clicked, this, [this] { Elenco_Pannelli_FDD_Click(); });
  connect(archivio_, &QListWidget::itemClicked, this, [this] { Archivio_Click(); });
  connect(plc_, &QListWidget::itemClicked, this, [this] { Plc_Click(); });
  connect(plc_, &QListWidget::currentRowChanged, this, [this] { Plc_Click(); });
  connect(plc_, &QListWidget::itemDoubleClicked, this, [this] { Plc_DblClick(); });
  connect(panno_, &plat::PictureBox::doubleClicked, this, [this] { Panno_DblClick(); });

  // The list filters: a character that may not stand in a name is dropped with a beep,
  // Esc empties the box; every change refills the list.
  for (ui::CampoTesto* f : {mag_.filtro, fdd_.filtro}) {
    f->onKeyDown = [this, f](QKeyEvent* e) {
      if (e->key() == Qt::Key_Backspace && f->text().size() == 1) {
        daRiselezionare_ = {};
      } else {
        daRiselezionare_ = kPrimoDellElenco;
      }
      return false;
    };
    f->onKeyPress = [f](int& k) {
      if (k == ui::kTastoEsc) {
        f->clear();
        k = 0;
      } else if (CarattereNonValido(k)) {
        plat::Beep();
        k = 0;
      }
    };
  }
  mag_.filtro->onChange = [this] { Lista_Parziale_Change(); };
  fdd_.filtro->onChange = [this] { Lista_Parziale_FDD_Change(); };
}

void frmMain::CreaMenu() {
  lavoraMagazzino_ = menuBar()->addAction("Lavora su Magazzino Pannelli");
  lavoraMagazzino_->setObjectName("Lavora_Magazzino");
  connect(lavoraMagazzino_, &QAction::triggered, this, [this] { Lavora_Magazzino_Click(); });
  lavoraDischetto_ = menuBar()->addAction("Lavora su Dischetto");
  lavoraDischetto_->setObjectName("Lavora_Dischetto");
  connect(lavoraDischetto_, &QAction::triggered, this, [this] { Lavora_Dischetto_Click(); });
  QMenu* info = menuBar()->addMenu("?");
  info->setObjectName("mnuInformazioni");
  informazioni_ = info->addAction("&Informazioni");
  informazioni_->setObjectName("Informazioni");
  connect(informazioni_, &QAction::triggered, this, [this] { Informazioni_Click(); });
}

void frmMain::AssegnaChiaviAiuto() {
  const std::pair<QWidget*, const char*> chiavi[] = {
      {abbandona_, "Annulla_Selezione_Archivio"},
      {aggiungiArchivio_, "Aggiungi_Archivio"},
      {rimuoviArchivio_, "Rimuovi_Archivio"},
      {rinominaArchivio_, "Rinomina_Archivio"},
      {selezionaArchivio_, "Seleziona_Archivio"},
      {copia_, "Avvia_Copia_Pannelli"},
      {sposta_, "Avvia_Sposta_Pannelli"},
      {copiaSuDisco_, "Avvia_Copia_Su_Dischetto"},
      {mag_.copia, "Copia_Pannelli_Da_Magazzino"},
      {fdd_.copia, "Copia_Pannelli_Da_Dischetto"},
      {mag_.sposta, "Sposta_Pannelli"},
      {stampa_, "Stampa_Pannello"},
      {preview_, "Preview"},
      {panno_, "Preview"},
      {formattaDisco_, "Formatta_Dischetto"},
      {cambiaPlc_, "Cambia_Plc"},
      {formatta_, "Avvia_Formattazione"},
      {avviaCambioPlc_, "Avvia_Cambio_Plc"},
      {annulla_, "Annulla_Operazioni_Plc"},
      {plc_, "Elenco_Plc"},
      {nuovo_.riquadro, "Plc_In_Sostituzione"},
      {suDisco_.riquadro, "Plc_Su_Dischetto"},
      {logo_, "Azienda_Produttrice"},
      {azienda_, "Azienda_Produttrice"},
  };
  for (const auto& [w, chiave] : chiavi) esperto_->AssegnaChiave(w, chiave);
  // A control of the floppy frame shares the key of its twin in the warehouse frame.
  for (const Elenco* e : {&mag_, &fdd_}) {
    const std::pair<QWidget*, const char*> gemelli[] = {
        {e->nuovo, "Nuovo_Pannello"},     {e->edita, "Edita_Pannello"},      {e->duplica, "Duplica_Pannello"},
        {e->rinomina, "Rinomina_Pannello"}, {e->elimina, "Elimina_Pannelli"}, {e->lavora, "Lavora_Pannello"},
        {e->lista, "Elenco_Pannelli"},    {e->filtro, "Lista_Parziale"},     {e->completa, "Lista_Completa"},
    };
    for (const auto& [w, chiave] : gemelli) esperto_->AssegnaChiave(w, chiave);
    esperto_->AssegnaChiave(e->lista->viewport(), "Elenco_Pannelli");
  }
  esperto_->AssegnaChiave(plc_->viewport(), "Elenco_Plc");
  esperto_->AssegnaChiave(archivio_, [this] { return ChiaveArchivio(); });
  esperto_->AssegnaChiave(archivio_->viewport(), [this] { return ChiaveArchivio(); });
  for (QWidget* w : {static_cast<QWidget*>(this), client_, static_cast<QWidget*>(magazzino_),
                     static_cast<QWidget*>(fraDisco_), static_cast<QWidget*>(disco_),
                     static_cast<QWidget*>(lavoraArchivio_)}) {
    esperto_->AssegnaOff(w);
  }
  // Plain captions pass nothing: the pending key stays.
  for (QLabel* l : client_->findChildren<QLabel*>()) {
    if (l != logo_ && l != azienda_) esperto_->AssegnaNiente(l);
  }
}

std::string frmMain::ChiaveArchivio() const { return ChiaveElencoArchivi(sessione_.Scopo()); }

void frmMain::LayoutModo(ui::ModoEsperto modo) {
  const bool grande = modo == ui::ModoEsperto::Grande;
  const int altezzaRiquadro = grande ? 6165 : 7640;
  const int altezzaElenco = grande ? 4995 : 6475;
  for (QFrame* f : {magazzino_, fraDisco_, preview_, disco_, lavoraArchivio_}) {
    f->resize(f->width(), ui::Px(altezzaRiquadro));
  }
  mag_.lista->resize(mag_.lista->width(), ui::Px(altezzaElenco));
  fdd_.lista->resize(fdd_.lista->width(), ui::Px(altezzaElenco));
  // The preview's pane: the whole drawing, shrunk where the help text leaves less room.
  panno_->resize(panno_->width(), ui::Px(std::min(engine::kAltezzaPannoTwips, altezzaRiquadro - 1140 - 45)));
}

// ---------------------------------------------------------------------------------------
// What the session asks of the window

bool frmMain::Domanda(const std::string& testo) {
  return plat::DomandaSiNo(this, plat::Icona::Esclamazione, kTitolo, plat::QTesto(testo));
}

void frmMain::Messaggio(const std::string& testo) { plat::Messaggio(this, kTitolo, plat::QTesto(testo)); }

void frmMain::Errore(const std::string& chiave) {
  esperto_->Esperto123Errore(chiave);
  repaint();
}

void frmMain::CancellaErrore() { esperto_->Esperto123CancellaErrore(); }

int frmMain::EseguiEAttendi(const std::string& comando) {
  setEnabled(false);
  ++attese_;
  const int r = plat::EseguiEAttendi(comando, 1);
  --attese_;
  setEnabled(true);
  return r;
}

void frmMain::Occupato(bool si) {
  if (si) {
    clessidre_.push_back(std::make_unique<plat::Clessidra>());
    setEnabled(false);
  } else if (!clessidre_.empty()) {
    clessidre_.pop_back();
    if (clessidre_.empty()) setEnabled(true);
  }
}

void frmMain::Eventi() { QApplication::processEvents(); }

void frmMain::OperazioneInCorso(const std::string& testo, bool lampeggia) {
  lblOperazioneInCorso_->setText(plat::QTesto(testo));
  lblOperazioneInCorso_->show();
  if (lampeggia && !timerLampeggio_->Enabled()) {
    faseLampeggio_ = true;
    timerLampeggio_->Start();
  } else if (!lampeggia) {
    timerLampeggio_->Stop();
    lblOperazioneInCorso_->setStyleSheet("color: #000000;");
  }
  repaint();
}

void frmMain::PlcDischetto(const std::string& testo) {
  if (!testo.empty()) fdd_.valoreTitolo->setText(plat::QTesto(testo));
  fdd_.valoreTitolo->setVisible(!testo.empty());
}

// ---------------------------------------------------------------------------------------
// Showing the session's state

void frmMain::MostraRiquadri() {
  const RiquadroDestro r = sessione_.Riquadro();
  preview_->setVisible(r == RiquadroDestro::Anteprima);
  disco_->setVisible(r == RiquadroDestro::Disco);
  lavoraArchivio_->setVisible(r == RiquadroDestro::LavoraArchivio);
  const PaginaArchivi& a = sessione_.Archivi();
  lblOperazione_->setText(plat::QTesto(a.Istruzione));
  abbandona_->setText(plat::QTesto(a.Abbandona));
  Mostra(aggiungiArchivio_, a.Aggiungi);
  Mostra(rinominaArchivio_, a.Rinomina);
  Mostra(rimuoviArchivio_, a.Rimuovi);
  Mostra(copia_, a.Copia);
  Mostra(sposta_, a.Sposta);
  Mostra(copiaSuDisco_, a.CopiaSuDisco);
}

void frmMain::MostraPulsanti() {
  for (const manager::ModoLavoro m : {manager::ModoLavoro::Magazzino, manager::ModoLavoro::Dischetto}) {
    const Elenco& e = m == manager::ModoLavoro::Magazzino ? mag_ : fdd_;
    const PulsantiPannello p = sessione_.Pulsanti(m);
    const std::pair<QPushButton*, bool> stati[] = {{e.nuovo, p.Nuovo},       {e.edita, p.Edita},
                                                   {e.duplica, p.Duplica},   {e.rinomina, p.Rinomina},
                                                   {e.elimina, p.Elimina},   {e.copia, p.Copia},
                                                   {e.sposta, p.Sposta},     {e.lavora, p.Lavora}};
    for (const auto& [b, attivo] : stati) {
      if (b) b->setEnabled(attivo);
    }
  }
  stampa_->setEnabled(sessione_.Pulsanti().Stampa);
}

void frmMain::MostraPaginaPlc() {
  const PaginaPlc p = sessione_.Plc();
  istruzionePlc_->setText(plat::QTesto(p.Istruzione));
  annulla_->setText(plat::QTesto(p.Annulla));
  Mostra(formatta_, p.Formatta);
  Mostra(avviaCambioPlc_, p.CambiaPlc);
  nuovo_.riquadro->setVisible(p.DettagliVisibili);
  suDisco_.riquadro->setVisible(p.DettagliVisibili);
}

// ---------------------------------------------------------------------------------------
// Start-up and exit

int frmMain::Form_Load() {
  fraDisco_->hide();
  magazzino_->show();
  const EsitoConfigurazione r = sessione_.Avvia(lineaComando_, cartellaProgramma_);
  MostraRiquadri();
  if (r != EsitoConfigurazione::Letta) {
    plat::MessaggioCritico(nullptr, kTitolo, plat::QTesto(Sessione::MessaggioConfigurazione(r)));
    hide();
    return 1;
  }
  pannello_->clear();
  setWindowTitle(kTitolo + " - Telaio: " + plat::QTesto(sessione_.CartellaTelaio()));
  RicostruisciArchivi();
  formCaricato_ = false;
  Seleziona_Archivio_Click();
  formCaricato_ = true;
  if (archivio_->count() > 0) {
    archivio_->setCurrentRow(0);
    // A big archive is listed once the window is on show, not before.
    elencoRinviato_ = CartellaGrande(sessione_.CartellaArchivio(ArchivioSelezionato()));
    Archivio_Click();
  }
  sessione_.FineAvvio();
  esperto_->SetChiaveEsperto("0");
  esperto_->EspertoN_Click(sessione_.ModoEspertoAvvio(esperto_->LeggiAiuti()));
  for (QLabel* l : {suDisco_.data2, nuovo_.data2, suDisco_.ora2, suDisco_.dimensione2, nuovo_.ora2,
                    nuovo_.dimensione2, fdd_.valoreTitolo, nuovo_.nome, suDisco_.nome, suDisco_.descrizione}) {
    l->clear();
  }
  MostraRiquadri();
  MostraPulsanti();
  adjustSize();
  plat::CentraForm(this);
  primaAttivazione_ = true;
  return 0;
}

bool frmMain::event(QEvent* e) {
  if (e->type() == QEvent::Paint && elencoRinviato_) {
    // The window is being drawn: the panels of the start's archive come next.
    QTimer::singleShot(0, this, [this] {
      if (elencoRinviato_) Lista_Parziale_Change();
    });
  }
  if (e->type() == QEvent::WindowActivate) {
    // Back from another program: archives and panels may have been made or removed
    // meanwhile; not while a step of this window waits for a program or a question.
    if (formCaricato_ && clessidre_.empty() && attese_ == 0 && QApplication::activeModalWidget() == nullptr) {
      AggiornaArchivi();
      AggiornaElenco();
    }
    // After the activation has been handled: the check may end the program.
    if (primaAttivazione_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
  }
  return QMainWindow::event(e);
}

bool frmMain::Form_Activate() {
  if (!primaAttivazione_) return false;
  primaAttivazione_ = false;
  const auto cmd = ControllaAggiornamento(sessione_.CartellaTelaio());
  if (!cmd) return false;
  plat::StartDetached(*cmd);
  QApplication::processEvents();
  QThread::msleep(50);
  if (Termina) Termina();
  return true;
}

void frmMain::closeEvent(QCloseEvent* e) {
  SalvaModalita(sessione_.CartellaTelaio(), esperto_->Modo(), isMaximized());
  e->accept();
}

void frmMain::Informazioni_Click() { ui::Informazioni(this, kTitolo); }

// ---------------------------------------------------------------------------------------
// Work modes

frmMain::Elenco& frmMain::ElencoModo() { return sessione_.Modo() == manager::ModoLavoro::Dischetto ? fdd_ : mag_; }

void frmMain::PulisciAnteprima() {
  PulisciDisegno();
  AnteprimaVuota();
}

void frmMain::AnteprimaVuota() {
  pannello_->clear();
  sessione_.Anteprima(StatoAnteprima::Vuota);
  stampa_->setEnabled(false);
}

void frmMain::PulisciDisegno() {
  disegno_.presente = false;
  panno_->surface().Clear(engine::kSfondoDisegno);
  panno_->update();
}

void frmMain::Lavora_Magazzino_Click() {
  fraDisco_->hide();
  magazzino_->show();
  sessione_.LavoraMagazzino();
  MostraRiquadri();
  PulisciAnteprima();
  if (Riga(mag_) >= 0) {
    mag_.lista->selectionModel()->select(mag_.lista->currentIndex(), QItemSelectionModel::Select);
    Elenco_Pannelli_Click();
  }
}

void frmMain::Lavora_Dischetto_Click() {
  sessione_.LavoraDischetto();
  fraDisco_->move(0, ui::Px(-90));
  if (fdd_.completa->isEnabled()) Lista_Completa_FDD_Click();
  PulisciAnteprima();
  magazzino_->hide();
  fraDisco_->show();
  MostraRiquadri();
  PulisciPlcNuovo();
  PulisciPlcDisco();
  Occupato(true);
  sessione_.DischettoLetto(LeggiDischetto());
  Occupato(false);
  MostraPulsanti();
}

// ---------------------------------------------------------------------------------------
// Archives

std::string frmMain::ArchivioSelezionato() const {
  QListWidgetItem* it = archivio_->currentItem();
  return it ? plat::Cp1252(it->text()) : std::string();
}

void frmMain::RicostruisciArchivi() { MostraArchivi(ElencoArchivi(sessione_.CartellaTelaio())); }

void frmMain::MostraArchivi(const std::vector<std::string>& nomi) {
  archivio_->clear();
  for (const std::string& a : nomi) archivio_->addItem(plat::QTesto(a));
  sessione_.ArchiviElencati(archivio_->count());
}

// The archive list as the machine folder holds it now; the archive chosen stays chosen while
// it exists, otherwise the first one is taken.
void frmMain::AggiornaArchivi() {
  const std::vector<std::string> nomi = ElencoArchivi(sessione_.CartellaTelaio());
  bool uguali = static_cast<int>(nomi.size()) == archivio_->count();
  for (int i = 0; uguali && i < archivio_->count(); ++i) uguali = plat::Cp1252(archivio_->item(i)->text()) == nomi[i];
  if (uguali) return;
  const std::string scelto = ArchivioSelezionato();
  MostraArchivi(nomi);
  if (!scelto.empty() && std::find(nomi.begin(), nomi.end(), scelto) != nomi.end()) {
    SelezionaArchivio(scelto);
    MostraPulsanti();
  } else {
    ScegliArchivio({});
  }
}

void frmMain::SelezionaArchivio(const std::string& nome) {
  for (int i = 0; i < archivio_->count(); ++i) {
    if (plat::Cp1252(archivio_->item(i)->text()) == nome) {
      archivio_->setCurrentRow(i);
      return;
    }
  }
}

void frmMain::Seleziona_Archivio_Click() {
  sessione_.SelezionaArchivio();
  MostraRiquadri();
  SelezionaArchivio(sessione_.ArchivioCorrente());
  if (formCaricato_) archivio_->setFocus();
}

void frmMain::Sposta_Pannelli_Click() {
  sessione_.SpostaPannelli();
  MostraRiquadri();
  SelezionaArchivio(sessione_.ArchivioCorrente());
  archivio_->setFocus();
}

void frmMain::Copia_Pannelli_Click() {
  sessione_.CopiaPannelli();
  MostraRiquadri();
  SelezionaArchivio(sessione_.ArchivioCorrente());
  archivio_->setFocus();
}

void frmMain::Copia_Pannelli_FDD_Click() { Copia_Pannelli_Click(); }

void frmMain::Archivio_Click() {
  // A key released in a list without a current item chooses nothing.
  if (archivio_->count() > 0 && archivio_->currentItem() == nullptr) return;
  if (!sessione_.ArchivioCliccato(ArchivioSelezionato())) {
    MostraRiquadri();
    return;
  }
  mag_.nomi->Riempi({});
  if (archivio_->count() > 0) {
    mag_.selezionati->setText("0");
    mag_.valoreTitolo->setText(plat::QTesto(sessione_.ArchivioCorrente()));
  } else {
    mag_.valoreTitolo->clear();  // the last archive is gone: none is current
  }
  MostraRiquadri();
  MostraPulsanti();
  PulisciAnteprima();
  mag_.completa->setEnabled(false);
  daRiselezionare_ = {};
  if (elencoRinviato_) {
    // Listed once the window has been drawn.
  } else if (mag_.filtro->text().isEmpty()) {
    Lista_Parziale_Change();
  } else {
    mag_.filtro->clear();  // the change refills the list
  }
}

void frmMain::Abbandona_Click() {
  sessione_.Abbandona();
  MostraRiquadri();
}

bool frmMain::MostraNome(frmNuovo::Impostazione imp) {
  imp.esperto123 = [this](const std::string& k) { esperto_->Esperto123(k); };
  imp.errore = [this](const std::string& k) { Errore(k); };
  frmNuovo dlg(this, std::move(imp), esitoNome_);
  dlg.exec();
  return esitoNome_.NomeConfermato;
}

// A name typed in the archive dialog for a new archive or the rename of `vecchio`.
std::optional<std::string> frmMain::ChiediNomeArchivio(RichiestaNome richiesta, const std::string& vecchio) {
  frmNuovo::Impostazione imp;
  imp.tipo = frmNuovo::Tipo::Archivio;
  imp.operazione = richiesta;
  imp.nomeRiferimento = richiesta == RichiestaNome::Nuovo ? sessione_.CartellaTelaio() : vecchio;
  imp.vecchioNome = vecchio;
  imp.lunghezzaMassima = sessione_.Impostazioni().LunghezzaNomeArchivio;
  if (!MostraNome(imp)) return std::nullopt;
  return esitoNome_.NomeDigitato;
}

// The archive list read again with `nome` chosen (the first archive when empty).
void frmMain::ArchiviRiletti(const std::string& nome) {
  RicostruisciArchivi();
  ScegliArchivio(nome);
}

// `nome` chosen in the archive list as by a click (the first archive when empty).
void frmMain::ScegliArchivio(const std::string& nome) {
  if (nome.empty()) {
    if (archivio_->count() > 0) archivio_->setCurrentRow(0);
  } else {
    SelezionaArchivio(nome);
  }
  Archivio_Click();
  MostraPulsanti();
}

void frmMain::Aggiungi_Archivio_Click() {
  const auto nome = ChiediNomeArchivio(RichiestaNome::Nuovo, {});
  if (nome && sessione_.AggiungiArchivio(*nome)) ArchiviRiletti(*nome);
}

void frmMain::Rinomina_Archivio_Click() {
  const std::string vecchio = ArchivioSelezionato();
  if (vecchio.empty()) return;
  const auto nome = ChiediNomeArchivio(RichiestaNome::Rinomina, vecchio);
  if (nome && sessione_.RinominaArchivio(vecchio, *nome)) ArchiviRiletti(*nome);
}

void frmMain::Rimuovi_Archivio_Click() {
  const std::string nome = ArchivioSelezionato();
  if (!nome.empty() && sessione_.RimuoviArchivio(nome)) ArchiviRiletti({});
}

// ---------------------------------------------------------------------------------------
// Panel lists

// The selected entries in the list's order.
std::vector<std::string> frmMain::Selezionati(const Elenco& e) {
  std::vector<int> righe;
  for (const QModelIndex& i : e.lista->selectionModel()->selectedIndexes()) {
    if (i.row() < static_cast<int>(e.file.size())) righe.push_back(i.row());
  }
  std::sort(righe.begin(), righe.end());
  std::vector<std::string> file;
  file.reserve(righe.size());
  for (int r : righe) file.emplace_back(e.file[static_cast<std::size_t>(r)]);
  return file;
}

int frmMain::Riga(const Elenco& e) {
  const QModelIndex i = e.lista->currentIndex();
  return i.isValid() && i.row() < static_cast<int>(e.file.size()) ? i.row() : -1;
}

std::string frmMain::Corrente(const Elenco& e) {
  const int riga = Riga(e);
  return riga >= 0 ? std::string(e.file[static_cast<std::size_t>(riga)]) : std::string();
}

// A click in the work mode's list: the count, the buttons and the preview of the entry at
// the current index.
void frmMain::ClicElenco(Elenco& e) {
  const int n = static_cast<int>(e.lista->selectionModel()->selectedIndexes().size());
  std::string file = Corrente(e);
  // A panel gone since the list was read is not previewed (nor a twin in its place).
  if (!sessione_.DaMostrare(ModoElenco(e), file)) {
    if (!rileggendo_) {
      RileggiElenco(e);
      return;
    }
    file.clear();
  }
  pannello_->setText(plat::QTesto(NomePannello(file)));
  e.selezionati->setText(QString::number(n));
  sessione_.Selezione(n);
  sessione_.MostraAnteprima();
  // The panel is the entry's file as its folder spells it, for the preview and every step.
  percorsoPannello_ = file.empty() ? std::string() : sessione_.PercorsoPannello(file);
  CaricaAnteprima(percorsoPannello_);
  MostraRiquadri();
  MostraPulsanti();
}

void frmMain::Elenco_Pannelli_Click() { ClicElenco(mag_); }
void frmMain::Elenco_Pannelli_FDD_Click() { ClicElenco(fdd_); }

void frmMain::RiempiElenco(Elenco& e, ElencoFile file, const std::vector<std::string>& scelti) {
  // The preview is emptied; its drawing goes unless the refill previews the same panel.
  AnteprimaVuota();
  e.file = file;
  e.nomi->Riempi(std::move(file));
  e.presenti->setText(QString::number(e.nomi->rowCount()));
  const int riga = RigaDaRiselezionare(e.file, daRiselezionare_);
  daRiselezionare_ = {};
  const bool dischetto = &e == &fdd_;
  if (riga >= 0) {
    QItemSelectionModel* selezione = e.lista->selectionModel();
    // The other panels to keep selected, in one pass over the list and one selection step.
    QItemSelection altre;
    if (!scelti.empty()) {
      const std::unordered_set<std::string_view> restano(scelti.begin(), scelti.end());
      for (std::size_t r = 0; r < e.file.size(); ++r) {
        if (restano.count(e.file[r]) != 0) altre.select(e.nomi->index(static_cast<int>(r)), e.nomi->index(static_cast<int>(r)));
      }
    }
    selezione->select(altre, QItemSelectionModel::ClearAndSelect);
    selezione->setCurrentIndex(e.nomi->index(riga), QItemSelectionModel::Select);
    dischetto ? Elenco_Pannelli_FDD_Click() : Elenco_Pannelli_Click();
  } else {
    // Nothing selected (an empty list, or a filter emptied with Backspace): no panel
    // button acts on a panel that is no longer shown.
    PulisciDisegno();
    sessione_.ElencoRiletto(dischetto ? manager::ModoLavoro::Dischetto : manager::ModoLavoro::Magazzino);
    e.selezionati->setText("0");
  }
  MostraPulsanti();
}

void frmMain::FiltroCambiato(Elenco& e) {
  if (&e == &mag_) elencoRinviato_ = false;
  const std::string filtro = plat::Cp1252(e.filtro->text());
  e.completa->setEnabled(!filtro.empty());
  // The session's one read: the files as the folder spells them; the list shows their names.
  auto file = sessione_.LeggiElenco(&e == &fdd_ ? manager::ModoLavoro::Dischetto : manager::ModoLavoro::Magazzino,
                                    filtro);
  RiempiElenco(e, std::move(file).value_or(ElencoFile{}));
}

void frmMain::AggiornaElenco() {
  // A choice under way (a target archive, the control-program page) keeps the list it is about.
  if (sessione_.Riquadro() != RiquadroDestro::Anteprima) return;
  Elenco& e = ElencoModo();
  if (&e == &mag_ && elencoRinviato_) return;
  const std::string filtro = plat::Cp1252(e.filtro->text());
  // Most activations find the folder as it was: a look at it, not a reading of its panels.
  if (!sessione_.ElencoCambiato(sessione_.Modo(), filtro)) return;
  auto file = sessione_.LeggiElenco(sessione_.Modo(), filtro).value_or(ElencoFile{});
  if (file == e.file) return;
  daRiselezionare_ = {Corrente(e)};
  RiempiElenco(e, std::move(file), Selezionati(e));
}

void frmMain::Lista_Parziale_Change() { FiltroCambiato(mag_); }
void frmMain::Lista_Parziale_FDD_Change() { FiltroCambiato(fdd_); }

void frmMain::ListaCompleta(Elenco& e) {
  daRiselezionare_ = {Corrente(e)};
  e.filtro->clear();
}

void frmMain::Lista_Completa_Click() { ListaCompleta(mag_); }
void frmMain::Lista_Completa_FDD_Click() { ListaCompleta(fdd_); }

bool frmMain::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == preview_ && ev->type() == QEvent::Show && logo_->pixmap().isNull()) {
    logo_->setPixmap(ui::Logo(logo_->width()));
  } else if (obj == archivio_ && ev->type() == QEvent::KeyRelease) {
    Archivio_Click();
  } else if ((obj == mag_.lista || obj == fdd_.lista) && ev->type() == QEvent::KeyRelease) {
    const int k = static_cast<QKeyEvent*>(ev)->key();
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp ||
        k == Qt::Key_PageDown || k == Qt::Key_Space) {
      obj == mag_.lista ? Elenco_Pannelli_Click() : Elenco_Pannelli_FDD_Click();
    }
  }
  return QMainWindow::eventFilter(obj, ev);
}

// ---------------------------------------------------------------------------------------
// The floppy and its control program

int16_t frmMain::LeggiDischetto() {
  fdd_.valoreTitolo->hide();
  fdd_.nomi->Riempi({});
  fdd_.file = {};
  // The list is read afresh with nothing selected: neither the count nor the preview of a
  // panel chosen before (perhaps no longer on the floppy) stays on show.
  fdd_.selezionati->setText("0");
  PulisciAnteprima();
  repaint();
  const StatoDischetto s = sessione_.LeggiDischetto();
  if (!s.NomePlc.empty()) PlcDischetto(TestoPlc(sessione_.PlcDelDischetto()));
  daRiselezionare_ = {};
  FiltroCambiato(fdd_);
  return s.Risultato;
}

void frmMain::PulisciPlcNuovo() {
  for (QLabel* l : {nuovo_.nome, nuovo_.data2, nuovo_.ora2, nuovo_.dimensione2, lblOperazioneInCorso_}) {
    l->clear();
  }
}

void frmMain::PulisciPlcDisco() {
  for (QLabel* l : {suDisco_.nome, suDisco_.descrizione, suDisco_.data2, suDisco_.ora2, suDisco_.dimensione2}) l->clear();
}

void frmMain::AggiornaPaginaPlc() {
  plat::Clessidra c;
  LeggiDischetto();
  nuovo_.data->setText("Data:");
  nuovo_.ora->setText("Ora:");
  nuovo_.dimensione->setText("Dimensione:");
  PulisciPlcDisco();
  sessione_.PaginaPlcLetta();
  MostraPaginaPlc();
  {
    const QSignalBlocker blocco(plc_);
    plc_->clearSelection();
    plc_->setCurrentRow(-1);
  }
  if (plc_->count() == 0) {
    plcIndici_ = PlcDisponibili(sessione_.Impostazioni());
    for (int i : plcIndici_) {
      plc_->addItem(plat::QTesto(TestoPlc(sessione_.Impostazioni().TabellaPlc[static_cast<std::size_t>(i)])));
    }
  }
  suDisco_.nome->setText(plat::QTesto(sessione_.PlcDelDischetto().Nome));
  suDisco_.descrizione->setText(plat::QTesto(sessione_.PlcDelDischetto().Descrizione));
  if (const auto d = sessione_.DatiPlcDischetto()) MostraDatiFile(suDisco_, *d);
}

void frmMain::MostraDatiFile(const DettagliPlc& dettagli, const DatiFile& d) {
  dettagli.dimensione2->setText(plat::QTesto(d.Dimensione));
  dettagli.data2->setText(plat::QTesto(d.Data));
  dettagli.ora2->setText(plat::QTesto(d.Ora));
}

void frmMain::Formatta_Disco_Click() {
  sessione_.AperturaFormato();
  MostraRiquadri();
  MostraPaginaPlc();
  AggiornaPaginaPlc();
}

void frmMain::Cambia_Plc_Click() {
  sessione_.AperturaCambioPlc();
  MostraRiquadri();
  MostraPaginaPlc();
  PulisciPlcNuovo();
  PulisciPlcDisco();
  AggiornaPaginaPlc();
}

void frmMain::Annulla_Click() {
  sessione_.MostraAnteprima();
  MostraRiquadri();
}

// The entry itself, not a piece of the item's text: a name may hold "-" or blanks.
std::optional<VocePlc> frmMain::PlcSelezionato() const {
  const int riga = plc_->currentRow();
  if (riga < 0 || riga >= static_cast<int>(plcIndici_.size())) return std::nullopt;
  return sessione_.Impostazioni().TabellaPlc[static_cast<std::size_t>(plcIndici_[static_cast<std::size_t>(riga)])];
}

void frmMain::Plc_Click() {
  const auto v = PlcSelezionato();
  if (!v || !plc_->currentItem()->isSelected()) return;
  PulisciPlcNuovo();
  sessione_.PlcScelto();
  MostraPaginaPlc();
  nuovo_.nome->setText(plat::QTesto(v->Nome));
  MostraDatiFile(nuovo_, LeggiDatiFile(FilePlc(sessione_.Impostazioni(), v->Nome, ".exe")));
}

void frmMain::Plc_DblClick() {
  if (const auto v = PlcSelezionato()) sessione_.MappaPlc(v->Nome);
}

void frmMain::Lampeggia() {
  faseLampeggio_ = !faseLampeggio_;
  lblOperazioneInCorso_->setStyleSheet(faseLampeggio_ ? "color: #000000;" : "color: #808080;");
  lblOperazioneInCorso_->repaint();
}

void frmMain::Formatta_Click() {
  if (const auto v = PlcSelezionato()) MostraEsitoPlc(sessione_.Formatta(*v));
}

void frmMain::AvviaCambioPlc_Click() {
  if (const auto v = PlcSelezionato()) MostraEsitoPlc(sessione_.CambiaPlc(*v));
}

void frmMain::MostraEsitoPlc(const std::optional<EsitoPlc>& esito) {
  if (!esito) return;  // the floppy was left as it was
  AggiornaPaginaPlc();
  if (esito->PulisciPlcNuovo) PulisciPlcNuovo();
  OperazioneInCorso(esito->Operazione, false);
  if (esito->PlcDischetto) PlcDischetto(*esito->PlcDischetto);
  if (esito->Errore.empty()) {
    CancellaErrore();
  } else {
    Errore(esito->Errore);
  }
}

}  // namespace manager
