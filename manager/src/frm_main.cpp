#include "frm_main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <tuple>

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
#include "testi.h"
#include "ui/campo.h"
#include "ui/esperto.h"
#include "ui/geometria.h"
#include "ui/informazioni.h"
#include "ui/timer.h"

namespace manager {

namespace {

const QString kTitolo = QString::fromLatin1(kNomeProgramma.data(), static_cast<int>(kNomeProgramma.size()));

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

// The pointer as an hourglass for one scope.
struct Clessidra {
  Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Clessidra() { QApplication::restoreOverrideCursor(); }
};

const char* const kPulsantiPannello[7] = {"Edita_Pannello", "Duplica_Pannello", "Sposta_Pannelli", "Rinomina_Pannello",
                                          "Elimina_Pannelli", "Copia_Pannelli", "Lavora_Pannello"};
const char* const kPulsantiFdd[6] = {"Edita_Pannello_FDD", "Duplica_Pannello_FDD", "Rinomina_Pannello_FDD",
                                     "Elimina_Pannelli_FDD", "Copia_Pannelli_FDD", "Lavora_Pannello_FDD"};

}  // namespace

template <class T>
T* frmMain::C(const char* nome) const {
  return findChild<T*>(QString::fromLatin1(nome));
}
QLabel* frmMain::L(const char* nome) const { return C<QLabel>(nome); }
QPushButton* frmMain::B(const char* nome) const { return C<QPushButton>(nome); }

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
  CreaOperazioni();

  ui::ConfigEsperto cfg;
  cfg.fileAiuti = std::string(kCartellaSupporto) + "Ordimo.123";
  cfg.nomeTimer = "Timer1";
  cfg.ricercaInModo3 = false;
  cfg.layoutModo = [this](int m) { LayoutModo(m); };
  cfg.chiaveContesto = [this] { return std::to_string(statoOperazione_); };
  esperto_ = new ui::Esperto(client_, cfg);

  timer2_ = new ui::TimerControllo(this, "Timer2", 500);
  timer2_->onTimer = [this] { Timer2_Timer(); };

  CreaMenu();
  AssegnaChiaviAiuto();
  client_->setFixedSize(ui::Px(11880), ui::Px(7980));
  setWindowTitle(kTitolo);
}

// The part the warehouse and the floppy frames share: the title line, the filter field, the
// panel list, the two counts and the column of panel buttons.  Controls named by the frame
// take its suffix ("" or "_FDD").
frmMain::ControlliElenco frmMain::CreaElenco(QWidget* riquadro, const RiquadroElenco& e) {
  const QString s = QString::fromLatin1(e.suffisso);
  Etichetta(riquadro, e.etichettaTitolo, e.titolo, 120, 420, 900);
  Grassetto(Etichetta(riquadro, e.nomeValoreTitolo, "", 1020, 420, 5760));
  auto* filtro = new ui::CampoTesto(riquadro, ("Lista_Parziale" + s).toStdString().c_str());
  ui::Posiziona(filtro, 120, 780, 2280, 315);
  Pulsante(riquadro, "Lista_Completa" + s, "Lista completa", 2490, 765, 1365, 345)->setEnabled(false);
  auto* lista = new QListWidget(riquadro);
  lista->setObjectName("Elenco_Pannelli" + s);
  lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ui::Posiziona(lista, 120, 1140, 3735, 4995);

  Etichetta(riquadro, e.etichettaPresenti, "Pannelli presenti:", 4020, 1260, 1800);
  Etichetta(riquadro, "Pannelli_Presenti" + s, "0", 5880, 1260, 900);
  Etichetta(riquadro, e.etichettaSelezionati, "Pannelli selezionati:", 4020, 1560, 1800);
  Etichetta(riquadro, "Pannelli_Selezionati" + s, "0", 5880, 1560, 900);
  for (int i = 0; i < static_cast<int>(e.pulsanti.size()); ++i) {
    Pulsante(riquadro, e.pulsanti[i].nome + s, e.pulsanti[i].testo, 4020, 1980 + 435 * i, 2760)
        ->setEnabled(i == 0 && e.primoAttivo);
  }
  lista->installEventFilter(this);
  return {filtro, lista};
}

void frmMain::CreaMagazzino() {
  magazzino_ = Riquadro(client_, "Magazzino", "Magazzino pannelli");
  ui::Posiziona(magazzino_, 0, -90, kLarghezzaSinistra, 6165);
  std::tie(listaParziale_, elencoPannelli_) = CreaElenco(magazzino_, {"", "lblArchivio", "Archivio:", "Pannelli_Archivio", "lblPresenti",
                                            "lblSelezionati",
                                            {{"Nuovo_Pannello", "Nuovo pannello"},
                                             {"Edita_Pannello", "Modifica pannello"},
                                             {"Duplica_Pannello", "Duplica pannello"},
                                             {"Rinomina_Pannello", "Rinomina pannello"},
                                             {"Elimina_Pannelli", "Elimina pannelli"},
                                             {"Copia_Pannelli", "Copia pannelli"},
                                             {"Sposta_Pannelli", "Sposta pannelli"},
                                             {"Lavora_Pannello", "Lavora pannello"}},
                                            false});
  // Beside the filter, and between the list and the panel buttons in the tab order.
  Pulsante(magazzino_, "Seleziona_Archivio", "Seleziona archivio", 4020, 765, 2760);
  QWidget::setTabOrder(elencoPannelli_, B("Seleziona_Archivio"));
  QWidget::setTabOrder(B("Seleziona_Archivio"), B("Nuovo_Pannello"));

  connect(B("Seleziona_Archivio"), &QPushButton::clicked, this, [this] { Seleziona_Archivio_Click(); });
  connect(B("Copia_Pannelli"), &QPushButton::clicked, this, [this] { Copia_Pannelli_Click(); });
  connect(B("Sposta_Pannelli"), &QPushButton::clicked, this, [this] { Sposta_Pannelli_Click(); });
  connect(B("Lista_Completa"), &QPushButton::clicked, this, [this] { Lista_Completa_Click(); });
  connect(B("Edita_Pannello"), &QPushButton::clicked, this, [this] { Edita_Pannello_Click(); });
  connect(elencoPannelli_, &QListWidget::itemClicked, this, [this] { Elenco_Pannelli_Click(); });
}

void frmMain::CreaDisco() {
  fraDisco_ = Riquadro(client_, "fraDisco", "Dischetto");
  ui::Posiziona(fraDisco_, 0, -90, kLarghezzaSinistra, 6165);
  fraDisco_->hide();
  std::tie(listaParzialeFdd_, elencoPannelliFdd_) = CreaElenco(fraDisco_, {"_FDD", "lblDischetto", "PLC:", "Pannelli_Disco_2", "lblPresentiFdd",
                                              "lblSelezionatiFdd",
                                              {{"Nuovo_Pannello", "Nuovo pannello"},
                                               {"Edita_Pannello", "Modifica pannello"},
                                               {"Duplica_Pannello", "Duplica pannello"},
                                               {"Rinomina_Pannello", "Rinomina pannello"},
                                               {"Elimina_Pannelli", "Elimina pannelli"},
                                               {"Copia_Pannelli", "Copia pannelli"},
                                               {"Lavora_Pannello", "Lavora pannello"}},
                                              true});
  Pulsante(fraDisco_, "Formatta_Disco", "Formatta dischetto", 4020, 5130, 2760);
  Pulsante(fraDisco_, "Cambia_Plc", "Cambia PLC su dischetto", 4020, 5565, 2760);

  connect(B("Formatta_Disco"), &QPushButton::clicked, this, [this] { Formatta_Disco_Click(); });
  connect(B("Cambia_Plc"), &QPushButton::clicked, this, [this] { Cambia_Plc_Click(); });
  connect(B("Copia_Pannelli_FDD"), &QPushButton::clicked, this, [this] { Copia_Pannelli_FDD_Click(); });
  connect(B("Lista_Completa_FDD"), &QPushButton::clicked, this, [this] { Lista_Completa_FDD_Click(); });
  connect(elencoPannelliFdd_, &QListWidget::itemClicked, this, [this] { Elenco_Pannelli_FDD_Click(); });
}

void frmMain::CreaDestra() {
  // Preview: the drawing, the panel's name, the print button, the maker.
  preview_ = Riquadro(client_, "Preview", "");
  ui::Posiziona(preview_, kSinistraDestra, -90, kLarghezzaDestra, 6165);
  auto* image1 = new QLabel(preview_);
  image1->setObjectName("Image1");
  ui::Posiziona(image1, 120, 180, 480, 480);
  image1->setPixmap(ui::Logo(image1->width()));
  // The maker's name: the about box's second line.
  const QStringList informazioni = ui::TestoInformazioni(kTitolo).split("\r\n");
  Grassetto(Etichetta(preview_, "Label2", informazioni.value(1), 720, 300, 3900));
  Grassetto(Etichetta(preview_, "Pannello", "", 120, 780, 3000));
  Pulsante(preview_, "Stampa", "Stampa", 3480, 720, 1215)->setEnabled(false);
  picture1_ = new plat::PictureBox(preview_);
  picture1_->setObjectName("Picture1");
  // The editor's drawing pane, so that the shared drawing fits it as it fits the editor's.
  ui::Posiziona(picture1_, 15, 1140, engine::kLarghezzaPannoTwips, engine::kAltezzaPannoTwips);
  picture1_->SetFixedSurfaceSize(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  // A condensed face, so that each summary label ends before its value's column.
  picture1_->surface().SetFontName("DejaVu Sans Condensed");

  // The archive list and its operations.
  lavoraArchivio_ = Riquadro(client_, "Lavora_Archivio", "Archivi");
  ui::Posiziona(lavoraArchivio_, kSinistraDestra, -90, kLarghezzaDestra, 6165);
  Grassetto(Etichetta(lavoraArchivio_, "lblOperazione", "Seleziona l'archivio di lavoro", 120, 420, 4575));
  archivio_ = new QListWidget(lavoraArchivio_);
  archivio_->setObjectName("Archivio");
  archivio_->setSelectionMode(QAbstractItemView::SingleSelection);
  ui::Posiziona(archivio_, 120, 780, 2880, 4000);
  Pulsante(lavoraArchivio_, "Aggiungi_Archivio", "Aggiungi ", 3120, 780, 1575);
  Pulsante(lavoraArchivio_, "Rinomina_Archivio", "Rinomina", 3120, 1215, 1575);
  Pulsante(lavoraArchivio_, "Rimuovi_Archivio", "Rimuovi", 3120, 1650, 1575);
  Pulsante(lavoraArchivio_, "Copia", "Copia su archivio", 3120, 780, 1575)->hide();
  Pulsante(lavoraArchivio_, "Sposta", "Sposta su archivio", 3120, 1215, 1575)->hide();
  Pulsante(lavoraArchivio_, "CopiaSuDisco", "Copia su dischetto", 3120, 1650, 1575)->hide();
  Pulsante(lavoraArchivio_, "Abbandona", "Annulla operazione", 120, 4920, 2880);

  connect(archivio_, &QListWidget::itemClicked, this, [this] { Archivio_Click(); });
  archivio_->installEventFilter(this);
  connect(B("Aggiungi_Archivio"), &QPushButton::clicked, this, [this] { Aggiungi_Archivio_Click(); });
  connect(B("Rinomina_Archivio"), &QPushButton::clicked, this, [this] { Rinomina_Archivio_Click(); });
  connect(B("Rimuovi_Archivio"), &QPushButton::clicked, this, [this] { Rimuovi_Archivio_Click(); });
  connect(B("Abbandona"), &QPushButton::clicked, this, [this] { Abbandona_Click(); });

  // The control-program page.
  disco_ = Riquadro(client_, "Disco", "");
  ui::Posiziona(disco_, kSinistraDestra, -90, kLarghezzaDestra, 6165);
  Grassetto(Etichetta(disco_, "Label14", "", 120, 210, 4575));
  plc_ = new QListWidget(disco_);
  plc_->setObjectName("Plc");
  plc_->setSelectionMode(QAbstractItemView::SingleSelection);
  ui::Posiziona(plc_, 120, 510, 4575, 1500);
  connect(plc_, &QListWidget::itemClicked, this, [this] { Plc_Click(); });
  connect(plc_, &QListWidget::currentRowChanged, this, [this] { Plc_Click(); });
  connect(plc_, &QListWidget::itemDoubleClicked, this, [this] { Plc_DblClick(); });

  auto* nuovo = new QFrame(disco_);
  nuovo->setObjectName("PLCNuovo");
  nuovo->setFrameShape(QFrame::StyledPanel);
  ui::Posiziona(nuovo, 120, 2100, 4575, 1215);
  Etichetta(nuovo, "PLCNuovo_Titolo", "PLC in sostituzione", 60, 30, 3000);
  Grassetto(Etichetta(nuovo, "NomePlcNuovo", "", 120, 300, 4300));
  Etichetta(nuovo, "DataPlcNuovo", "Data:", 120, 600, 1000);
  Etichetta(nuovo, "DataPlcNuovo2", "", 1140, 600, 1500);
  Etichetta(nuovo, "OraPlcNuovo", "Ora:", 2700, 600, 600);
  Etichetta(nuovo, "OraPlcNuovo2", "", 3300, 600, 1200);
  Etichetta(nuovo, "DimensionePlcNuovo", "Dimensione:", 120, 900, 1200);
  Etichetta(nuovo, "DimensionePlcNuovo2", "", 1380, 900, 1500);

  auto* suDisco = new QFrame(disco_);
  suDisco->setObjectName("PlcSuDisco");
  suDisco->setFrameShape(QFrame::StyledPanel);
  ui::Posiziona(suDisco, 120, 3405, 4575, 1470);
  Etichetta(suDisco, "PlcSuDisco_Titolo", "PLC sul dischetto", 60, 30, 3000);
  Grassetto(Etichetta(suDisco, "NomePlcDisco", "", 120, 300, 4300));
  Etichetta(suDisco, "DescPlcDisco", "", 120, 570, 4300);
  Etichetta(suDisco, "DataPlcDisco", "Data:", 120, 870, 1000);
  Etichetta(suDisco, "DataPlcDisco2", "", 1140, 870, 1500);
  Etichetta(suDisco, "OraPlcDisco", "Ora:", 2700, 870, 600);
  Etichetta(suDisco, "OraPlcDisco2", "", 3300, 870, 1200);
  Etichetta(suDisco, "DimensionePlcDisco", "Dimensione:", 120, 1155, 1200);
  Etichetta(suDisco, "DimensionePlcDisco2", "", 1380, 1155, 1500);

  Pulsante(disco_, "Formatta", "Avvia formattazione", 120, 4980, 2200);
  Pulsante(disco_, "Cambia_PLC2", "Avvia cambio PLC", 120, 4980, 2200);
  Pulsante(disco_, "Annulla", "Annulla", 2490, 4980, 2200);
  Grassetto(Etichetta(disco_, "lblOperazioneInCorso", "", 120, 5460, 4575, 285));
  connect(B("Formatta"), &QPushButton::clicked, this, [this] { Formatta_Click(); });
  connect(B("Cambia_PLC2"), &QPushButton::clicked, this, [this] { Cambia_PLC2_Click(); });
  connect(B("Annulla"), &QPushButton::clicked, this, [this] { Annulla_Click(); });

  // The list filters: a character that may not stand in a name is dropped with a beep,
  // Esc empties the box; every change refills the list.
  ui::CampoTesto* filtri[2] = {listaParziale_, listaParzialeFdd_};
  for (ui::CampoTesto* f : filtri) {
    f->onKeyDown = [this, f](QKeyEvent* e) {
      nomeDaRiselezionare_ = (e->key() == Qt::Key_Backspace && f->text().size() == 1) ? "" : "\\";
      return false;
    };
    f->onKeyPress = [f](int& k) {
      if (k == 27) {
        f->clear();
        k = 0;
      } else if (CarattereNonValido(k)) {
        plat::Beep();
        k = 0;
      }
    };
  }
  listaParziale_->onChange = [this] { Lista_Parziale_Change(); };
  listaParzialeFdd_->onChange = [this] { Lista_Parziale_FDD_Change(); };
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
  const std::pair<const char*, const char*> chiavi[] = {
      {"Abbandona", "Annulla_Selezione_Archivio"},
      {"Aggiungi_Archivio", "Aggiungi_Archivio"},
      {"Rimuovi_Archivio", "Rimuovi_Archivio"},
      {"Rinomina_Archivio", "Rinomina_Archivio"},
      {"Seleziona_Archivio", "Seleziona_Archivio"},
      {"Copia", "Avvia_Copia_Pannelli"},
      {"Sposta", "Avvia_Sposta_Pannelli"},
      {"CopiaSuDisco", "Avvia_Copia_Su_Dischetto"},
      {"Copia_Pannelli", "Copia_Pannelli_Da_Magazzino"},
      {"Copia_Pannelli_FDD", "Copia_Pannelli_Da_Dischetto"},
      {"Sposta_Pannelli", "Sposta_Pannelli"},
      {"Nuovo_Pannello", "Nuovo_Pannello"},
      {"Nuovo_Pannello_FDD", "Nuovo_Pannello"},
      {"Edita_Pannello", "Edita_Pannello"},
      {"Edita_Pannello_FDD", "Edita_Pannello"},
      {"Duplica_Pannello", "Duplica_Pannello"},
      {"Duplica_Pannello_FDD", "Duplica_Pannello"},
      {"Rinomina_Pannello", "Rinomina_Pannello"},
      {"Rinomina_Pannello_FDD", "Rinomina_Pannello"},
      {"Elimina_Pannelli", "Elimina_Pannelli"},
      {"Elimina_Pannelli_FDD", "Elimina_Pannelli"},
      {"Lavora_Pannello", "Lavora_Pannello"},
      {"Lavora_Pannello_FDD", "Lavora_Pannello"},
      {"Elenco_Pannelli", "Elenco_Pannelli"},
      {"Elenco_Pannelli_FDD", "Elenco_Pannelli"},
      {"Lista_Parziale", "Lista_Parziale"},
      {"Lista_Parziale_FDD", "Lista_Parziale"},
      {"Lista_Completa", "Lista_Completa"},
      {"Lista_Completa_FDD", "Lista_Completa"},
      {"Stampa", "Stampa_Pannello"},
      {"Preview", "Preview"},
      {"Picture1", "Preview"},
      {"Formatta_Disco", "Formatta_Dischetto"},
      {"Cambia_Plc", "Cambia_Plc"},
      {"Formatta", "Avvia_Formattazione"},
      {"Cambia_PLC2", "Avvia_Cambio_Plc"},
      {"Annulla", "Annulla_Operazioni_Plc"},
      {"Plc", "Elenco_Plc"},
      {"PLCNuovo", "Plc_In_Sostituzione"},
      {"PlcSuDisco", "Plc_Su_Dischetto"},
      {"Image1", "Azienda_Produttrice"},
      {"Label2", "Azienda_Produttrice"},
  };
  for (const auto& [nome, chiave] : chiavi) {
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(nome));
    esperto_->AssegnaChiave(w, chiave);
    if (auto* lista = qobject_cast<QAbstractItemView*>(w)) esperto_->AssegnaChiave(lista->viewport(), chiave);
  }
  esperto_->AssegnaChiave(archivio_, [this] { return ChiaveArchivio(); });
  esperto_->AssegnaChiave(archivio_->viewport(), [this] { return ChiaveArchivio(); });
  for (QWidget* w : {static_cast<QWidget*>(this), client_, static_cast<QWidget*>(magazzino_),
                     static_cast<QWidget*>(fraDisco_), static_cast<QWidget*>(disco_),
                     static_cast<QWidget*>(lavoraArchivio_)}) {
    esperto_->AssegnaOff(w);
  }
  // Plain captions pass nothing: the pending key stays.
  for (QLabel* l : client_->findChildren<QLabel*>()) {
    if (l->objectName() != "Image1" && l->objectName() != "Label2") esperto_->AssegnaNiente(l);
  }
}

std::string frmMain::ChiaveArchivio() const {
  switch (scopoElencoArchivi_) {
    case 1: return "Elenco_Archivi_Selezione";
    case 2: return "Elenco_Archivi_Sposta";
    case 3: return "Elenco_Archivi_Copia";
    default: return {};
  }
}

void frmMain::LayoutModo(int modo) {
  const int altezzaRiquadro = modo == 1 ? 6165 : 7640;
  const int altezzaElenco = modo == 1 ? 4995 : 6475;
  for (QFrame* f : {magazzino_, fraDisco_, preview_, disco_, lavoraArchivio_}) {
    f->resize(f->width(), ui::Px(altezzaRiquadro));
  }
  elencoPannelli_->resize(elencoPannelli_->width(), ui::Px(altezzaElenco));
  elencoPannelliFdd_->resize(elencoPannelliFdd_->width(), ui::Px(altezzaElenco));
  // The preview's pane: the whole drawing, shrunk where the help text leaves less room.
  picture1_->resize(picture1_->width(), ui::Px(std::min(engine::kAltezzaPannoTwips, altezzaRiquadro - 1140 - 45)));
}

// ---------------------------------------------------------------------------------------
// Start-up and exit

int frmMain::Form_Load() {
  MostraRiquadroModo("Magazzino");
  MostraRiquadro("Lavora_Archivio");
  Stato(100);
  cartellaTelaio_ = lineaComando_.size() >= 5 ? plat::FromCommandLine(lineaComando_) : cartellaProgramma_;
  // A closing separator would make every archive path hold two.
  while (cartellaTelaio_.size() > 3 && (cartellaTelaio_.back() == '\\' || cartellaTelaio_.back() == '/')) {
    cartellaTelaio_.pop_back();
  }
  const int16_t r = LeggiConfigurazione(cartellaTelaio_, cfg_);
  if (r == -2 || r == -1) {
    plat::MessaggioCritico(nullptr, kTitolo,
                           r == -2 ? QString::fromUtf8("Il file di configurazione Ordimo.ini è mancante. "
                                                       "Contattare l'assistenza tecnica.")
                                   : QString::fromUtf8("Il file di configurazione Ordimo.ini è corrotto. "
                                                       "Contattare l'assistenza tecnica."));
    hide();
    return 1;
  }
  modoLavoro_ = 0;
  L("Pannello")->clear();
  setWindowTitle(kTitolo + " - Telaio: " + Q(cartellaTelaio_));
  RicostruisciArchivi();
  formCaricato_ = false;
  Seleziona_Archivio_Click();
  formCaricato_ = true;
  if (archivio_->count() > 0) {
    B("Nuovo_Pannello")->setEnabled(true);
    archivio_->setCurrentRow(0);
    Archivio_Click();
  }
  Stato(0);
  esperto_->SetChiaveEsperto("0");
  const bool senzaAiuti = esperto_->LeggiAiuti();
  esperto_->EspertoN_Click(senzaAiuti ? 2 : cfg_.ModalitaEsperto);
  for (const char* n : {"DataPlcDisco2", "DataPlcNuovo2", "OraPlcDisco2", "DimensionePlcDisco2", "OraPlcNuovo2",
                        "DimensionePlcNuovo2", "Pannelli_Disco_2", "NomePlcNuovo", "NomePlcDisco", "DescPlcDisco"}) {
    L(n)->clear();
  }
  B("Rinomina_Archivio")->setEnabled(false);
  B("Rimuovi_Archivio")->setEnabled(false);
  adjustSize();
  plat::CentraForm(this);
  primaAttivazione_ = true;
  return 0;
}

bool frmMain::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && primaAttivazione_) {
    // After the activation has been handled: the check may end the program.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
  }
  return QMainWindow::event(e);
}

bool frmMain::Form_Activate() {
  if (!primaAttivazione_) return false;
  primaAttivazione_ = false;
  const auto cmd = ControllaAggiornamento(cartellaTelaio_);
  if (!cmd) return false;
  plat::StartDetached(*cmd);
  QApplication::processEvents();
  QThread::msleep(50);
  if (Termina) Termina();
  return true;
}

void frmMain::closeEvent(QCloseEvent* e) {
  SalvaModalita(cartellaTelaio_, esperto_->Modo(), isMaximized());
  e->accept();
}

void frmMain::Informazioni_Click() { ui::Informazioni(this, kTitolo); }

// ---------------------------------------------------------------------------------------
// Frames and work modes

void frmMain::MostraRiquadroModo(const QString& nome) {
  magazzino_->hide();
  fraDisco_->hide();
  if (nome == "Magazzino") magazzino_->show();
  if (nome == "fraDisco") fraDisco_->show();
}

void frmMain::MostraRiquadro(const QString& nome) {
  preview_->hide();
  disco_->hide();
  lavoraArchivio_->hide();
  if (nome == "Preview") {
    preview_->show();
    Stato(modoLavoro_);
  } else if (nome == "Disco") {
    disco_->show();
  } else if (nome == "Lavora_Archivio") {
    lavoraArchivio_->show();
  }
}

void frmMain::PulisciAnteprima() {
  picture1_->surface().Clear();
  picture1_->update();
  L("Pannello")->clear();
  B("Stampa")->setEnabled(false);
}

void frmMain::Lavora_Magazzino_Click() {
  MostraRiquadroModo("Magazzino");
  modoLavoro_ = 0;
  MostraRiquadro("Preview");
  PulisciAnteprima();
  if (elencoPannelli_->count() > 0 && elencoPannelli_->currentRow() >= 0) {
    elencoPannelli_->currentItem()->setSelected(true);
    Elenco_Pannelli_Click();
  }
}

void frmMain::Lavora_Dischetto_Click() {
  modoLavoro_ = 1;
  fraDisco_->move(0, ui::Px(-90));
  if (B("Lista_Completa_FDD")->isEnabled()) Lista_Completa_FDD_Click();
  PulisciAnteprima();
  MostraRiquadroModo("fraDisco");
  MostraRiquadro("Preview");
  PulisciPlcNuovo();
  PulisciPlcDisco();
  Clessidra c;
  setEnabled(false);
  const int16_t r = LeggiDischetto();
  if (r == kDischettoIlleggibile) {
    Errore("Errore_Dischetto_Assente");
  } else if (r == kPlcObsoleto) {
    Errore("Errore_Plc_Obsoleto");
  } else if (r == kSenzaPlc || r == kSistemaIncompleto || r == kSenzaSistema) {
    Errore("Errore_Sistema_Assente");
  } else {
    CancellaErrore();
  }
  setEnabled(true);
}

void frmMain::Errore(const std::string& chiave) { esperto_->Esperto123Errore(chiave); }
void frmMain::CancellaErrore() { esperto_->Esperto123CancellaErrore(); }

// ---------------------------------------------------------------------------------------
// Archives

std::string frmMain::ArchivioSelezionato() const {
  QListWidgetItem* it = archivio_->currentItem();
  return it ? S(it->text()) : std::string();
}

std::string frmMain::ArchivioCorrente() const { return S(L("Pannelli_Archivio")->text()); }

void frmMain::RicostruisciArchivi() {
  archivio_->clear();
  for (const std::string& a : ElencoArchivi(cartellaTelaio_)) archivio_->addItem(Q(a));
}

void frmMain::SelezionaArchivio(const std::string& nome, bool esatto) {
  for (int i = 0; i < archivio_->count(); ++i) {
    const std::string t = S(archivio_->item(i)->text());
    if (esatto ? t == nome : plat::SameName(t, nome)) {
      archivio_->setCurrentRow(i);
      return;
    }
  }
}

void frmMain::Seleziona_Archivio_Click() {
  L("lblOperazione")->setText("Seleziona l'archivio di lavoro");
  B("Abbandona")->setText("Esci da selezione");
  scopoElencoArchivi_ = 1;
  Stato(100);
  MostraRiquadro("Lavora_Archivio");
  B("Aggiungi_Archivio")->setEnabled(true);
  B("Rimuovi_Archivio")->setEnabled(false);
  B("Rinomina_Archivio")->setEnabled(false);
  for (const char* n : {"Aggiungi_Archivio", "Rimuovi_Archivio", "Rinomina_Archivio"}) B(n)->show();
  for (const char* n : {"Copia", "Sposta", "CopiaSuDisco"}) B(n)->hide();
  SelezionaArchivio(ArchivioCorrente(), true);
  if (formCaricato_) archivio_->setFocus();
}

void frmMain::Sposta_Pannelli_Click() {
  L("lblOperazione")->setText("Seleziona l'archivio dove spostare i pannelli");
  B("Abbandona")->setText("Esci senza spostare");
  scopoElencoArchivi_ = 2;
  Stato(300);
  MostraRiquadro("Lavora_Archivio");
  B("Sposta")->show();
  B("Sposta")->setEnabled(false);
  for (const char* n : {"Aggiungi_Archivio", "Rimuovi_Archivio", "Rinomina_Archivio", "Copia", "CopiaSuDisco"}) B(n)->hide();
  SelezionaArchivio(ArchivioCorrente(), true);
  archivio_->setFocus();
}

void frmMain::Copia_Pannelli_Click() {
  L("lblOperazione")->setText("Seleziona l'archivio dove copiare i pannelli");
  B("Abbandona")->setText("Esci senza copiare");
  scopoElencoArchivi_ = 3;
  Stato(200);
  MostraRiquadro("Lavora_Archivio");
  B("Copia")->show();
  B("Copia")->setEnabled(false);
  B("CopiaSuDisco")->show();
  for (const char* n : {"Aggiungi_Archivio", "Rimuovi_Archivio", "Rinomina_Archivio", "Sposta"}) B(n)->hide();
  SelezionaArchivio(ArchivioCorrente(), true);
  archivio_->setFocus();
}

void frmMain::Copia_Pannelli_FDD_Click() {
  L("lblOperazione")->setText("Seleziona l'archivio dove copiare i pannelli");
  B("Abbandona")->setText("Esci senza copiare");
  scopoElencoArchivi_ = 3;
  Stato(200);
  MostraRiquadro("Lavora_Archivio");
  B("Copia")->show();
  B("Copia")->setEnabled(true);
  for (const char* n : {"Aggiungi_Archivio", "Rimuovi_Archivio", "Rinomina_Archivio", "Sposta", "CopiaSuDisco"}) B(n)->hide();
  SelezionaArchivio(ArchivioCorrente(), true);
  archivio_->setFocus();
}

void frmMain::Archivio_Click() {
  // A key released in a list without a current item chooses nothing.
  if (archivio_->count() > 0 && archivio_->currentItem() == nullptr) return;
  const std::string scelto = ArchivioSelezionato();
  if (scopoElencoArchivi_ == 2) {
    const bool uguale = scelto == ArchivioCorrente();
    B("Sposta")->setEnabled(!uguale);
    Stato(uguale ? 300 : 301);
    return;
  }
  if (scopoElencoArchivi_ == 3) {
    const bool valido = modoLavoro_ == 1 || scelto != ArchivioCorrente();
    B("Copia")->setEnabled(valido);
    Stato(valido ? 201 : 200);
    return;
  }
  elencoPannelli_->clear();
  if (archivio_->count() > 0) {
    L("Pannelli_Selezionati")->setText("0");
    L("Pannelli_Archivio")->setText(Q(scelto));
    const auto nomi = ElencoPannelli(plat::JoinPath(cartellaTelaio_, scelto));
    L("Pannelli_Presenti")->setText(QString::number(nomi ? nomi->size() : 0));
    if (nomi) {
      for (const std::string& n : *nomi) elencoPannelli_->addItem(Q(n));
    }
    if (!scelto.empty()) {
      for (const char* n : {"Aggiungi_Archivio", "Rinomina_Archivio", "Rimuovi_Archivio"}) B(n)->setEnabled(true);
    }
    PulsantiPannello(false, false);
  } else {
    PulsantiPannello(false, false);
    B("Nuovo_Pannello")->setEnabled(false);
  }
  PulisciAnteprima();
  B("Lista_Completa")->setEnabled(false);
  nomeDaRiselezionare_.clear();
  if (listaParziale_->text().isEmpty()) {
    Lista_Parziale_Change();
  } else {
    listaParziale_->clear();  // the change refills the list
  }
}

void frmMain::Abbandona_Click() {
  MostraRiquadro("Preview");
  B("CopiaSuDisco")->hide();
  L("lblOperazione")->setText("Seleziona l'archivio di lavoro");
}

bool frmMain::MostraNome(frmNuovo::Impostazione imp) {
  imp.esperto123 = [this](const std::string& k) { esperto_->Esperto123(k); };
  imp.errore = [this](const std::string& k) { Errore(k); };
  frmNuovo dlg(this, std::move(imp), esitoNome_);
  dlg.exec();
  return esitoNome_.NomeConfermato;
}

void frmMain::Aggiungi_Archivio_Click() {
  frmNuovo::Impostazione imp;
  imp.tipo = frmNuovo::Tipo::Archivio;
  imp.operazione = 1;
  imp.nomeRiferimento = cartellaTelaio_;
  imp.lunghezzaMassima = cfg_.LunghezzaNomeArchivio;
  if (!MostraNome(imp)) return;
  const std::string nome = esitoNome_.NomeDigitato;
  const EsitoArchivio r = CreaArchivio(cartellaTelaio_, nome, cfg_.LunghezzaNomeArchivio);
  if (r == EsitoArchivio::NomeEsistente) {
    Errore("Errore_Sovrascrittura_Archivio");
    return;
  }
  if (r != EsitoArchivio::Fatto) {
    Errore("Errore_Creazione_Archivio");
    return;
  }
  CancellaErrore();
  RicostruisciArchivi();
  SelezionaArchivio(nome, true);
  Archivio_Click();
  B("Nuovo_Pannello")->setEnabled(archivio_->count() > 0);
}

void frmMain::Rinomina_Archivio_Click() {
  const std::string vecchio = ArchivioSelezionato();
  if (vecchio.empty()) return;
  frmNuovo::Impostazione imp;
  imp.tipo = frmNuovo::Tipo::Archivio;
  imp.operazione = 3;
  imp.nomeRiferimento = vecchio;
  imp.vecchioNome = vecchio;
  imp.lunghezzaMassima = cfg_.LunghezzaNomeArchivio;
  if (!MostraNome(imp)) return;
  const std::string nome = esitoNome_.NomeDigitato;
  const EsitoArchivio r = RinominaArchivio(cartellaTelaio_, vecchio, nome, cfg_.LunghezzaNomeArchivio);
  if (r == EsitoArchivio::NomeEsistente) {
    Errore("Errore_Sovrascrittura_Archivio");
    return;
  }
  if (r != EsitoArchivio::Fatto) {
    Errore("Errore_Rinomina_Archivio");
    return;
  }
  CancellaErrore();
  RicostruisciArchivi();
  SelezionaArchivio(nome, true);
  Archivio_Click();
}

void frmMain::Rimuovi_Archivio_Click() {
  const std::string nome = ArchivioSelezionato();
  if (nome.empty()) return;
  // The folder decides, not the list: a filter may hide the archive's panels.
  const auto pannelli = ElencoPannelli(plat::JoinPath(cartellaTelaio_, nome));
  if (elencoPannelli_->count() > 0 || (pannelli && !pannelli->empty())) {
    Errore("Errore_Rimuovi_Archivio");
    return;
  }
  CancellaErrore();
  if (!plat::DomandaSiNo(this, plat::Icona::Esclamazione, kTitolo,
                         QString::fromUtf8("Questa operazione cancellerà l'archivio selezionato, procedere?"))) {
    return;
  }
  const EsitoArchivio r = RimuoviArchivio(cartellaTelaio_, nome);
  if (r == EsitoArchivio::ContienePannelli) {
    Errore("Errore_Rimuovi_Archivio");
    return;
  }
  if (r == EsitoArchivio::NonEliminabile || r == EsitoArchivio::ErroreCartella) {
    plat::Messaggio(this, kTitolo, "Impossibile eliminare l'archivio selezionato. Contattare l'assistenza tecnica.");
    return;
  }
  RicostruisciArchivi();
  if (archivio_->count() > 0) {
    B("Nuovo_Pannello")->setEnabled(true);
    archivio_->setCurrentRow(0);
    Archivio_Click();
  } else {
    B("Nuovo_Pannello")->setEnabled(false);
    Archivio_Click();
  }
}

// ---------------------------------------------------------------------------------------
// Panel lists

void frmMain::PulsantiPannello(bool uno, bool piu) {
  for (const char* n : kPulsantiPannello) {
    const std::string s = n;
    const bool multiplo = s == "Sposta_Pannelli" || s == "Elimina_Pannelli" || s == "Copia_Pannelli";
    B(n)->setEnabled(uno || (piu && multiplo));
  }
}

void frmMain::PulsantiPannelloFdd(bool uno, bool piu) {
  for (const char* n : kPulsantiFdd) {
    const std::string s = n;
    const bool multiplo = s == "Elimina_Pannelli_FDD" || s == "Copia_Pannelli_FDD";
    B(n)->setEnabled(uno || (piu && multiplo));
  }
}

void frmMain::Elenco_Pannelli_Click() {
  const int n = static_cast<int>(elencoPannelli_->selectedItems().size());
  QListWidgetItem* corrente = elencoPannelli_->currentItem();
  L("Pannello")->setText(corrente ? corrente->text() : QString());
  B("Stampa")->setEnabled(true);
  L("Pannelli_Selezionati")->setText(QString::number(n));
  PulsantiPannello(n == 1, n >= 2);
  MostraRiquadro("Preview");
  percorsoPannello_ = cartellaTelaio_ + "\\" + ArchivioCorrente() + "\\" + (corrente ? S(corrente->text()) : "") + ".Kn3";
  CaricaAnteprima(false);
}

void frmMain::Elenco_Pannelli_FDD_Click() {
  MostraRiquadro("Preview");
  const int n = static_cast<int>(elencoPannelliFdd_->selectedItems().size());
  QListWidgetItem* corrente = elencoPannelliFdd_->currentItem();
  L("Pannello")->setText(corrente ? corrente->text() : QString());
  L("Pannelli_Selezionati_FDD")->setText(QString::number(n));
  PulsantiPannelloFdd(n == 1, n >= 2);
  percorsoPannello_ = std::string(kDischetto) + (corrente ? S(corrente->text()) : "") + ".Kn3";
  B("Stampa")->setEnabled(false);
  CaricaAnteprima(true);
}

void frmMain::RiempiElenco(QListWidget* lista, QLabel* presenti, const std::vector<std::string>& nomi,
                           bool dischetto) {
  lista->clear();
  PulisciAnteprima();
  for (const std::string& n : nomi) {
    lista->addItem(Q(n));
    if (n == nomeDaRiselezionare_) {
      lista->setCurrentRow(lista->count() - 1);
      lista->currentItem()->setSelected(true);
      dischetto ? Elenco_Pannelli_FDD_Click() : Elenco_Pannelli_Click();
    }
  }
  presenti->setText(QString::number(lista->count()));
  if (lista->count() > 0 && nomeDaRiselezionare_ == "\\") {
    lista->clearSelection();
    lista->setCurrentRow(0);
    lista->item(0)->setSelected(true);
    dischetto ? Elenco_Pannelli_FDD_Click() : Elenco_Pannelli_Click();
  }
  if (lista->selectedItems().isEmpty()) {
    // Nothing selected (an empty list, or a filter emptied with Backspace): no panel
    // button acts on a panel that is no longer shown.
    dischetto ? PulsantiPannelloFdd(false, false) : PulsantiPannello(false, false);
    L(dischetto ? "Pannelli_Selezionati_FDD" : "Pannelli_Selezionati")->setText("0");
  }
  nomeDaRiselezionare_.clear();
}

void frmMain::Lista_Parziale_Change() {
  const std::string filtro = S(listaParziale_->text());
  B("Lista_Completa")->setEnabled(!filtro.empty());
  const auto nomi = ElencoPannelli(plat::JoinPath(cartellaTelaio_, ArchivioCorrente()), filtro);
  RiempiElenco(elencoPannelli_, L("Pannelli_Presenti"), nomi.value_or(std::vector<std::string>{}), false);
}

void frmMain::Lista_Parziale_FDD_Change() {
  const std::string filtro = S(listaParzialeFdd_->text());
  B("Lista_Completa_FDD")->setEnabled(!filtro.empty());
  const auto nomi = ElencoPannelli(kDischetto, filtro);
  RiempiElenco(elencoPannelliFdd_, L("Pannelli_Presenti_FDD"), nomi.value_or(std::vector<std::string>{}), true);
}

void frmMain::Lista_Completa_Click() {
  QListWidgetItem* it = elencoPannelli_->currentItem();
  nomeDaRiselezionare_ = it ? S(it->text()) : std::string();
  listaParziale_->clear();
}

void frmMain::Lista_Completa_FDD_Click() {
  QListWidgetItem* it = elencoPannelliFdd_->currentItem();
  nomeDaRiselezionare_ = it ? S(it->text()) : std::string();
  listaParzialeFdd_->clear();
}

void frmMain::Edita_Pannello_Click() {
  MostraRiquadro("Preview");
  if (percorsoPannello_.size() < 4) return;
  // The editor's command line: the panel without its extension and the machine's values.
  const std::string comando = std::string(kCartellaSupporto) + cfg_.Editore + " " +
                              percorsoPannello_.substr(0, percorsoPannello_.size() - 4) + cfg_.ParametriTelaio;
  int r;
  {
    Clessidra c;
    r = EseguiEAttendi(comando);
  }
  if (r != 0) {
    Errore("Errore_Edita_Pannello");
    repaint();
    return;
  }
  Elenco_Pannelli_Click();
}

bool frmMain::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == archivio_ && ev->type() == QEvent::KeyRelease) {
    Archivio_Click();
  } else if ((obj == elencoPannelli_ || obj == elencoPannelliFdd_) && ev->type() == QEvent::KeyRelease) {
    const int k = static_cast<QKeyEvent*>(ev)->key();
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp ||
        k == Qt::Key_PageDown || k == Qt::Key_Space) {
      obj == elencoPannelli_ ? Elenco_Pannelli_Click() : Elenco_Pannelli_FDD_Click();
    }
  }
  return QMainWindow::eventFilter(obj, ev);
}

// ---------------------------------------------------------------------------------------
// The floppy and its control program

int16_t frmMain::LeggiDischetto() {
  L("Pannelli_Disco_2")->hide();
  elencoPannelliFdd_->clear();
  // The list is read afresh with nothing selected: neither the count nor the preview of a
  // panel chosen before (perhaps no longer on the floppy) stays on show.
  L("Pannelli_Selezionati_FDD")->setText("0");
  PulisciAnteprima();
  PulsantiPannelloFdd(false, false);
  repaint();
  nomePlcDischetto_.clear();
  descrizionePlcDischetto_.clear();
  const StatoDischetto s = manager::LeggiDischetto(cfg_, S(listaParzialeFdd_->text()));
  if (s.Risultato == kDischettoIlleggibile) {
    L("Pannelli_Presenti_FDD")->setText("0");
    return s.Risultato;
  }
  for (const std::string& n : s.Pannelli) elencoPannelliFdd_->addItem(Q(n));
  L("Pannelli_Presenti_FDD")->setText(QString::number(s.Pannelli.size()));
  B("Formatta_Disco")->setEnabled(true);
  nomePlcDischetto_ = s.NomePlc;
  descrizionePlcDischetto_ = s.DescrizionePlc;
  if (!s.NomePlc.empty()) {
    L("Pannelli_Disco_2")->setText(Q(s.NomePlc + " - " + s.DescrizionePlc));
    L("Pannelli_Disco_2")->show();
  }
  return s.Risultato;
}

void frmMain::PulisciPlcNuovo() {
  for (const char* n : {"NomePlcNuovo", "DataPlcNuovo2", "OraPlcNuovo2", "DimensionePlcNuovo2", "lblOperazioneInCorso"}) {
    L(n)->clear();
  }
}

void frmMain::PulisciPlcDisco() {
  for (const char* n : {"NomePlcDisco", "DescPlcDisco", "DataPlcDisco2", "OraPlcDisco2", "DimensionePlcDisco2"}) {
    L(n)->clear();
  }
}

void frmMain::AggiornaPaginaPlc() {
  LeggiDischetto();
  L("DataPlcNuovo")->setText("Data:");
  L("OraPlcNuovo")->setText("Ora:");
  L("DimensionePlcNuovo")->setText("Dimensione:");
  PulisciPlcDisco();
  B("Cambia_PLC2")->setEnabled(false);
  B("Formatta")->setEnabled(false);
  {
    const QSignalBlocker blocco(plc_);
    plc_->clearSelection();
    plc_->setCurrentRow(-1);
  }
  if (plc_->count() == 0) {
    plcIndici_ = PlcDisponibili(cfg_);
    for (int i : plcIndici_) plc_->addItem(Q(TestoPlc(cfg_.TabellaPlc[static_cast<std::size_t>(i)])));
  }
  L("NomePlcDisco")->setText(Q(nomePlcDischetto_));
  L("DescPlcDisco")->setText(Q(descrizionePlcDischetto_));
  if (!nomePlcDischetto_.empty()) {
    const DatiFile d = LeggiDatiFile(std::string(kDischetto) + nomePlcDischetto_ + ".exe");
    L("DimensionePlcDisco2")->setText(Q(d.Dimensione));
    L("DataPlcDisco2")->setText(Q(d.Data));
    L("OraPlcDisco2")->setText(Q(d.Ora));
  }
}

void frmMain::Formatta_Disco_Click() {
  L("Label14")->setText("Seleziona il PLC da installare");
  B("Formatta")->show();
  B("Cambia_PLC2")->hide();
  MostraRiquadro("Disco");
  Stato(400);
  B("Annulla")->setText("Esci da formattazione");
  C<QFrame>("PLCNuovo")->hide();
  C<QFrame>("PlcSuDisco")->hide();
  Clessidra c;
  AggiornaPaginaPlc();
}

void frmMain::Cambia_Plc_Click() {
  L("Label14")->setText("Seleziona il PLC da sostituire");
  B("Formatta")->hide();
  B("Cambia_PLC2")->show();
  MostraRiquadro("Disco");
  Stato(500);
  B("Annulla")->setText("Esci da cambio PLC");
  C<QFrame>("PLCNuovo")->show();
  C<QFrame>("PlcSuDisco")->show();
  PulisciPlcNuovo();
  PulisciPlcDisco();
  Clessidra c;
  AggiornaPaginaPlc();
}

void frmMain::Annulla_Click() { MostraRiquadro("Preview"); }

void frmMain::Plc_Click() {
  const int riga = plc_->currentRow();
  if (riga < 0 || riga >= static_cast<int>(plcIndici_.size()) || !plc_->item(riga)->isSelected()) return;
  PulisciPlcNuovo();
  if (B("Formatta")->isVisibleTo(disco_)) {
    B("Formatta")->setEnabled(true);
    Stato(401);
  }
  if (B("Cambia_PLC2")->isVisibleTo(disco_)) {
    B("Cambia_PLC2")->setEnabled(true);
    Stato(501);
  }
  // The entry itself, not a piece of the item's text: a name may hold "-" or blanks.
  const VocePlc& v = cfg_.TabellaPlc[static_cast<std::size_t>(plcIndici_[static_cast<std::size_t>(riga)])];
  L("NomePlcNuovo")->setText(Q(v.Nome));
  const DatiFile d = LeggiDatiFile(FilePlc(cfg_, v.Nome, ".exe"));
  L("DimensionePlcNuovo2")->setText(Q(d.Dimensione));
  L("DataPlcNuovo2")->setText(Q(d.Data));
  L("OraPlcNuovo2")->setText(Q(d.Ora));
}

void frmMain::Plc_DblClick() {
  const int riga = plc_->currentRow();
  if (riga < 0 || riga >= static_cast<int>(plcIndici_.size())) return;
  const VocePlc& v = cfg_.TabellaPlc[static_cast<std::size_t>(plcIndici_[static_cast<std::size_t>(riga)])];
  const auto cmd = ComandoMappa(cfg_, cartellaTelaio_, v.Nome);
  if (!cmd) return;
  if (EseguiEAttendi(*cmd) != 0) {
    Errore("Errore_Mappa_Pannello");
    repaint();
  }
}

int frmMain::EseguiEAttendi(const std::string& comando) {
  setEnabled(false);
  const int r = plat::EseguiEAttendi(comando, 1);
  setEnabled(true);
  return r;
}

void frmMain::Lampeggio(bool avvia) {
  QLabel* l = L("lblOperazioneInCorso");
  if (avvia) {
    l->show();
    faseLampeggio_ = true;
    timer2_->Start();
  } else {
    timer2_->Stop();
    l->setStyleSheet("color: #000000;");
  }
}

void frmMain::Timer2_Timer() {
  QLabel* l = L("lblOperazioneInCorso");
  faseLampeggio_ = !faseLampeggio_;
  l->setStyleSheet(faseLampeggio_ ? "color: #000000;" : "color: #808080;");
  l->repaint();
}

void frmMain::Formatta_Click() {
  const int riga = plc_->currentRow();
  if (riga < 0 || riga >= static_cast<int>(plcIndici_.size())) return;
  const VocePlc v = cfg_.TabellaPlc[static_cast<std::size_t>(plcIndici_[static_cast<std::size_t>(riga)])];
  // Any panel on the floppy counts, whatever the filter shows.
  if (manager::LeggiDischetto(cfg_).ContienePannelli &&
      !plat::DomandaSiNo(this, plat::Icona::Esclamazione, kTitolo,
                         "Questa operazione cancellerà DEFINITIVAMENTE i pannelli presenti sul dischetto, procedere?")) {
    return;
  }
  QLabel* stato = L("lblOperazioneInCorso");
  setEnabled(false);
  stato->setText("Formattazione in corso...");
  Lampeggio(true);
  repaint();
  enum class Esito { Fatto, Formato, Scrittura } esito = Esito::Formato;
  {
    Clessidra c;
    const auto cmd = ComandoFormat(cfg_);
    // The format's exit code tells whether it worked; a missing program or an empty
    // setting is a failed format.
    const int r = cmd ? plat::EseguiEAttendi(*cmd, 1) : plat::kNonAvviato;
    if (r == 0) {
      stato->setText("Installazione sistema in corso...");
      repaint();
      const int n = InstallazioneSistema(cfg_, cartellaTelaio_, v.Nome, [] { QApplication::processEvents(); });
      esito = n == 0 ? Esito::Fatto : Esito::Scrittura;
    }
  }
  setEnabled(true);
  Lampeggio(false);
  {
    Clessidra c;
    AggiornaPaginaPlc();
  }
  if (esito == Esito::Fatto) {
    stato->setText("Formattazione completata correttamente.");
    L("Pannelli_Disco_2")->setText(Q(TestoPlc(v)));
    L("Pannelli_Disco_2")->show();
    CancellaErrore();
  } else {
    stato->show();
    stato->setText(esito == Esito::Formato ? "Errore durante la formattazione del dischetto."
                                           : "Errore durante la scrittura del nuovo PLC.");
    L("Pannelli_Disco_2")->hide();
    Errore(esito == Esito::Formato ? "Errore_Formattazione" : "Errore_Installazione_Sistema");
    repaint();
  }
}

void frmMain::Cambia_PLC2_Click() {
  const int riga = plc_->currentRow();
  if (riga < 0 || riga >= static_cast<int>(plcIndici_.size())) return;
  const VocePlc v = cfg_.TabellaPlc[static_cast<std::size_t>(plcIndici_[static_cast<std::size_t>(riga)])];
  QLabel* stato = L("lblOperazioneInCorso");
  // The window waits for the change as it waits for a format.
  setEnabled(false);
  stato->setText("Sostituzione PLC in corso...");
  Lampeggio(true);
  repaint();
  enum class Esito { Fatto, Cancellazione, Scrittura } esito = Esito::Cancellazione;
  {
    Clessidra c;
    if (EliminaProgrammi()) {
      const int n = InstallazioneSistema(cfg_, cartellaTelaio_, v.Nome, [] { QApplication::processEvents(); });
      esito = n == 0 ? Esito::Fatto : Esito::Scrittura;
    }
  }
  setEnabled(true);
  Lampeggio(false);
  {
    Clessidra c;
    AggiornaPaginaPlc();
  }
  if (esito == Esito::Fatto) {
    PulisciPlcNuovo();
    stato->setText("Sostituzione PLC completata correttamente.");
    L("Pannelli_Disco_2")->setText(Q(TestoPlc(v)));
    L("Pannelli_Disco_2")->show();
    CancellaErrore();
  } else if (esito == Esito::Cancellazione) {
    stato->show();
    stato->setText("Errore durante la cancellazione del vecchio PLC.");
    Errore("Errore_Cancellazione_Sistema");
    repaint();
  } else {
    stato->show();
    stato->setText("Errore durante la scrittura del nuovo PLC.");
    L("Pannelli_Disco_2")->hide();
    Errore("Errore_Installazione_Sistema");
    repaint();
  }
}

}  // namespace manager
