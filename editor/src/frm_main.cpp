/*
 * The editor's main window. It builds its controls at twip positions, runs the start-up in
 * Form_Load, and passes each mouse and key event to the engine's or finestra's rules, then shows
 * the result. Header field texts are copied into the panel's header (TestataDaCampi) before every
 * simulation, redraw or save, and back into the fields (CampiDaTestata) after a panel is read.
 * AggiornaGriglia refills the row grid from the panel's rows. Two timers drive held presses
 * through Tenuta, one for row fields and one for header captions. Every exit asks the same save
 * question, and a close waits while the simulator started from the drawing runs.
 */
#include "frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "engine/clic.h"
#include "engine/disegno.h"
#include "engine/motore.h"
#include "engine/regole.h"
#include "engine/salva.h"
#include "engine/testata.h"
#include "editor/finestra.h"
#include "griglia.h"
#include "model/aiuti.h"
#include "model/libreria_binding.h"
#include "model/linea_comando.h"
#include "platform/files.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "platform/qt/testo.h"
#include "platform/qt/window.h"
#include "platform/text.h"
#include "popup.h"
#include "trameo/libreria.h"
#include "ui/campo.h"
#include "ui/esperto.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"
#include "ui/informazioni.h"
#include "ui/timer.h"

namespace editor {

using ui::Posiziona;

namespace {

// Caption of every message box and dialog the window shows.
const char* const kTitolo = "Trameo";

constexpr long kGrigioTesto = 0x808080;
// The header frame starts at the window's top; the places of its contents are written in
// the coordinates of a frame starting 105 twips above it, and shifted by this.
constexpr int kSpostamentoTestata = -105;
// The captions of the header's second column: the longest ("Ranghi-cm") ends a few pixels
// before its field at 3720.
constexpr int kColonnaDidascalie = 2700;
// Where the drawing's area begins: the large help pane ends there.
constexpr int kFinePannelloAiuto = 6960;

// Where each header field stands (twips, in the coordinates the captions use; in the order
// of engine::CampoTestata), the help key it passes, and whether it counts needles.
struct PostoCampo {
  // Field place in twips; y is in the captions' coordinates and is shifted by kSpostamentoTestata
  // when placed.
  int x, y, w;
  const char* chiave;
  bool aghi;
};
// Indexed by static_cast of engine::CampoTestata, so the entries must follow that enum's order;
// the three Note entries are the three note lines.
constexpr std::array<PostoCampo, engine::kNumeroCampiTestata> kPostiCampi = {{
    {780, 210, 750, "Tipo", false},             {2220, 210, 405, "Taglia", false},
    {3720, 210, 1500, "Parte", false},          {1080, 555, 510, "Frontura", true},
    {1680, 900, 405, "Ingombro_Pettini", false}, {3720, 555, 1200, "Densita", false},
    {1200, 1245, 510, "Costina_DX", true},      {2040, 1245, 510, "Costina_SX", true},
    {1200, 1590, 510, "Scollo_DX", true},       {2040, 1590, 510, "Scollo_SX", true},
    {3720, 1245, 750, "Altezza_Bordo", false},  {3720, 1590, 750, "Aghi_cm", false},
    {3720, 1935, 750, "Ranghi_cm", false},      {3720, 900, 300, "Predisposizione", false},
    {4740, 900, 405, "Uscita", false},          {780, 2325, 4440, "Note", false},
    {780, 2640, 4440, "Note", false},           {780, 2955, 4440, "Note", false},
}};

// Any answer other than Si or No ends as Annulla.
RispostaUscita RispostaDi(plat::Risposta r) {
  switch (r) {
    case plat::Risposta::Si:
      return RispostaUscita::Salva;
    case plat::Risposta::No:
      return RispostaUscita::NonSalvare;
    case plat::Risposta::Annulla:
      break;
  }
  return RispostaUscita::Annulla;
}

// Both roles are set so that one call colours editable fields (Text) and captions (WindowText).
void ColoreTesto(QWidget* w, long packed) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, plat::ToQColor(static_cast<std::int32_t>(packed)));
  p.setColor(QPalette::WindowText, plat::ToQColor(static_cast<std::int32_t>(packed)));
  w->setPalette(p);
}

}  // namespace

// A caption that steps a header field: press and release with the button.
class EtichettaSpin : public QLabel {
 public:
  EtichettaSpin(const QString& text, QWidget* parent, const char* name, engine::CampoTestata campo)
      : QLabel(text, parent), campo_(campo) {
    setObjectName(name);
    setCursor(Qt::SizeVerCursor);
    setMouseTracking(true);
  }
  engine::CampoTestata Campo() const { return campo_; }
  std::function<void(int button)> onMouseDown, onMouseUp;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (onMouseDown) onMouseDown(PulsanteVb(e->button()));
  }
  // A fast second press arrives as a double click; sending it to onMouseDown makes it step or hold
  // like the first press instead of being lost.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (onMouseDown) onMouseDown(PulsanteVb(e->button()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (onMouseUp) onMouseUp(PulsanteVb(e->button()));
  }

 private:
  engine::CampoTestata campo_;
};

// The simulation state exists before the controls; the panel itself is created only in Form_Load.
frmMain::frmMain(std::string lineaComando, std::string cartellaProgramma)
    : lineaComando_(std::move(lineaComando)), cartellaProgramma_(std::move(cartellaProgramma)) {
  setObjectName("frmMain");
  sim_ = engine::CreaSimulazione();
  CreaControlli();
}

frmMain::~frmMain() = default;

// ---------------------------------------------------------------------------------------
// Controls

void frmMain::CreaControlli() {
  client_ = new QWidget(this);
  client_->setObjectName("client");
  setCentralWidget(client_);
  // The client area has a fixed size in twips, converted to pixels.
  client_->setFixedSize(ui::Px(11775), ui::Px(7905));
  ui::Sfondo(client_, 0x404040);
  client_->setMouseTracking(true);

  listaComandi_ = new QListWidget(client_);
  listaComandi_->setObjectName("ListaComandi");
  Posiziona(listaComandi_, 0, 0, 1695, 3180);
  connect(listaComandi_, &QListWidget::itemDoubleClicked, this, [this] { ListaComandi_DblClick(); });
  // The filter turns a double click of another button into a plain press (see eventFilter).
  listaComandi_->viewport()->installEventFilter(this);  // only the left button's double click counts

  CreaTestata();

  griglia_ = new GrigliaRighe(client_);
  for (int i = 0; i < kEtichetteRighe; ++i) {
    RigaEtichetta* r = griglia_->Riga(i);
    // Each of the kEtichetteRighe labels forwards its events with its grid index.
    r->onMouseDown = [this](int i, int b, int s, double x, double y) { Riga_MouseDown(i, b, s, x, y); };
    r->onMouseUp = [this](int i, int b, int s, double x, double y) { Riga_MouseUp(i, b, s, x, y); };
    r->onMouseMove = [this](int i, int b, int s, double x, double y) { Riga_MouseMove(i, b, s, x, y); };
    r->onDblClick = [this](int i) { Riga_DblClick(i); };
  }
  // A scroll moves the first visible line and refills the grid.
  connect(griglia_->VScroll(), &QScrollBar::valueChanged, this, [this](int v) { VScroll_Change(v); });

  CreaDisegno();

  ui::ConfigEsperto cfg;
  cfg.fileAiuti = std::string(model::kAiutiEditor);
  cfg.nomeTimer = "Timer2";
  cfg.ricercaInModo3 = true;
  // A mode change resizes the grid and then refills it, because the number of grid lines depends
  // on the mode.
  cfg.layoutModo = [this](ui::ModoEsperto modo) { griglia_->ImpostaAltezza(modo); };
  cfg.dopoPulsanteModo = [this](ui::ModoEsperto) { AggiornaGriglia(); };
  cfg.chiaveContesto = [this] { return ChiaveContesto(); };
  esperto_ = new ui::Esperto(client_, cfg);
  // The large pane ends where the drawing's area begins, so that the final-values box, the
  // swatches, "Ripristina" and the logo stay visible and usable in every help mode.
  ui::Posiziona(esperto_->PannelloGrande(), 1440, 6090, kFinePannelloAiuto - 1440, 1815);

  // Both timers start with the first-repeat wait; Tenuta gives the interval at each restart.
  timerRiga_ = new ui::TimerControllo(this, "Timer1", kPrimaRipetizione);
  timerRiga_->onTimer = [this] { RipetiRiga(); };
  timerCampo_ = new ui::TimerControllo(this, "Timer3", kPrimaRipetizione);
  timerCampo_->onTimer = [this] { RipetiCampo(); };

  CreaMenu();
  // Must run after every control is built, because it reads the chiaviAiuto_ pairs those builders
  // collected and then clears them.
  AssegnaChiaviAiuto();
}

void frmMain::CreaTestata() {
  using C = engine::CampoTestata;
  // The frame comes first because captions and fields are its children.
  CreaRiquadroTestata();
  // Captions are built before the fields because their texts become the fields' accessible names.
  const std::array<QString, engine::kNumeroCampiTestata> nomi = CreaDidascalieTestata();
  for (const engine::DatiCampo& d : engine::CampiTestata()) {
    ui::CampoTesto* c = CreaCampoTestata(d, nomi[static_cast<std::size_t>(d.Campo)]);
    CollegaCampoTestata(c, d);
  }
  // The left-hand columns show with predisposition 2 only (MostraColonnaSinistra).
  Campo(C::CostinaSx)->hide();
  Campo(C::ScolloSx)->hide();

  // Tab order: the Enter ring's order.
  const auto& ordine = engine::OrdineInvio();
  // Each field tabs to the next one in the ring; the last is given no successor here.
  for (std::size_t i = 0; i + 1 < ordine.size(); ++i) QWidget::setTabOrder(Campo(ordine[i]), Campo(ordine[i + 1]));
}

void frmMain::CreaRiquadroTestata() {
  riquadroTestata_ = new QFrame(client_);
  riquadroTestata_->setObjectName("Frame1");
  // The frame starts at the window's top so that its top edge shows; its contents keep
  // their places in the window.
  Posiziona(riquadroTestata_, 1650, 0, 5325, 3150);
  ui::Sfondo(riquadroTestata_, 0x800000);
  riquadroTestata_->setFrameShape(QFrame::Box);
  riquadroTestata_->setFrameShadow(QFrame::Plain);
  {
    // The frame's edge in light grey, so that it shows against the dark window.
    QPalette p = riquadroTestata_->palette();
    p.setColor(QPalette::WindowText, plat::ToQColor(0xC0C0C0));
    riquadroTestata_->setPalette(p);
  }
  riquadroTestata_->setMouseTracking(true);
}

std::array<QString, engine::kNumeroCampiTestata> frmMain::CreaDidascalieTestata() {
  auto etichetta = [this](const char* name, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(text), riquadroTestata_);
    l->setObjectName(name);
    ColoreTesto(l, 0xFFFFFF);
    // Captions sit 30 twips lower than their row's y after the shift: y 210 goes to 135.
    Posiziona(l, x, y + 30 + kSpostamentoTestata, w, 255);
    // A null key means the caption passes no help key (AssegnaNiente).
    chiaviAiuto_.emplace_back(l, nullptr);
    return l;
  };
  auto spin = [this](const char* name, const char* text, int x, int y, int w, engine::CampoTestata campo,
                     const char* chiave) {
    auto* l = new EtichettaSpin(QString::fromUtf8(text), riquadroTestata_, name, campo);
    ColoreTesto(l, 0xFFFFFF);
    Posiziona(l, x, y + 30 + kSpostamentoTestata, w, 255);
    l->onMouseDown = [this, l](int b) { Spin_MouseDown(l, b); };
    l->onMouseUp = [this, l](int b) { Spin_MouseUp(l, b); };
    chiaviAiuto_.emplace_back(l, chiave);
    return l;
  };

  using C = engine::CampoTestata;
  QLabel* tipo = etichetta("Label1", "Tipo", 120, 210, 600);
  QLabel* taglia = etichetta("Label2", "Taglia", 1650, 210, 570);
  QLabel* parte = etichetta("Label3", "Parte", kColonnaDidascalie, 210, 3720 - kColonnaDidascalie);
  QLabel* frontura = etichetta("Label4", "Frontura", 120, 555, 840);
  QLabel* densita = etichetta("Label5", "Densità", kColonnaDidascalie, 555, 3720 - kColonnaDidascalie);
  // The same caption is built twice at the same place, once plain and once as a spin; Form_Load
  // shows only one, depending on whether the clearance is editable.
  didascaliaIngombro_ = etichetta("Label19", "Ingombro pettini", 120, 900, 1500);
  spinIngombro_ = spin("Label8", "Ingombro pettini", 120, 900, 1500, C::IngombroPettini, "IngombroPettini_Label");
  spinIngombro_->hide();
  QLabel* predisposizione = etichetta("Label10", "Predisp.", kColonnaDidascalie, 900, 3720 - kColonnaDidascalie);
  QLabel* uscita = etichetta("Label15", "Uscita", 4140, 900, 600);
  QLabel* costina = spin("Label6", "Costina", 120, 1245, 780, C::CostinaDx, "CostinaDx_Label");
  // The small Dx/Sx captions show only when a left-hand column shows (MostraColonnaSinistra).
  cdx_ = spin("CDx", "Dx", 930, 1245, 255, C::CostinaDx, "CostinaDx_Label");
  csx_ = spin("CSx", "Sx", 1770, 1245, 255, C::CostinaSx, "CostinaSx_Label");
  QLabel* bordo = etichetta("Label12", "Alt.bordo", kColonnaDidascalie, 1245, 3720 - kColonnaDidascalie);
  QLabel* scollo = spin("Label7", "Scollo", 120, 1590, 780, C::ScolloDx, "ScolloDx_Label");
  sdx_ = spin("SDx", "Dx", 930, 1590, 255, C::ScolloDx, "ScolloDx_Label");
  ssx_ = spin("SSx", "Sx", 1770, 1590, 255, C::ScolloSx, "ScolloSx_Label");
  QLabel* aghi = etichetta("Label13", "Aghi-cm", kColonnaDidascalie, 1590, 3720 - kColonnaDidascalie);
  QLabel* ranghi = etichetta("Label14", "Ranghi-cm", kColonnaDidascalie, 1935, 3720 - kColonnaDidascalie);
  QLabel* note = etichetta("Label11", "Note", 120, 2325, 600);
  for (EtichettaSpin* l : {cdx_, csx_, sdx_, ssx_}) l->hide();

  // Each field's accessible name is its caption's text (with the column's, or the line's
  // number where one caption stands for several), so that a screen reader tells them apart.
  return {
      tipo->text(),  taglia->text(), parte->text(),
      frontura->text(), didascaliaIngombro_->text(), densita->text(),
      costina->text() + " " + cdx_->text(), costina->text() + " " + csx_->text(),
      scollo->text() + " " + sdx_->text(), scollo->text() + " " + ssx_->text(),
      bordo->text(), aghi->text(), ranghi->text(),
      predisposizione->text(), uscita->text(),
      note->text() + " 1", note->text() + " 2", note->text() + " 3",
  };
}

ui::CampoTesto* frmMain::CreaCampoTestata(const engine::DatiCampo& d, const QString& nome) {
  using C = engine::CampoTestata;
  // The field's place and help key, by its enum value.
  const PostoCampo& p = kPostiCampi[static_cast<std::size_t>(d.Campo)];
  auto* c = new ui::CampoTesto(riquadroTestata_, QString::fromLatin1(d.Nome));
  // The field takes at most Larghezza characters.
  c->setMaxLength(d.Larghezza);
  // Fields get only the shift, not the captions' +30: y 210 goes to 105.
  Posiziona(c, p.x, p.y + kSpostamentoTestata, p.w, 285);
  c->setText(QString::fromLatin1(d.Iniziale));
  c->setAccessibleName(nome);
  chiaviAiuto_.emplace_back(c, p.chiave);
  campi_[static_cast<std::size_t>(d.Campo)] = c;

  // Read-only fields: grey text, out of the tab order.  The comb clearance starts so too;
  // start-up makes it editable when the settings say so.
  if (d.Tasti == engine::TastiCampo::SolaLettura || d.Campo == C::IngombroPettini) {
    c->setReadOnly(true);
    // ClickFocus keeps read-only fields out of the Tab order while a click can still focus them.
    c->setFocusPolicy(Qt::ClickFocus);
    ColoreTesto(c, kGrigioTesto);
  }
  // A count of needles tells its centimetres in a tooltip.
  if (p.aghi) {
    // The tooltip is worked out again on every move, from this field's text and the current
    // Aghi-cm.
    c->onMouseMove = [this, c](QMouseEvent*) {
      c->setToolTip(plat::QTesto(engine::TooltipCentimetri(plat::Cp1252(c->text()), TestoCampo(C::AghiCm))));
    };
  }
  return c;
}

void frmMain::CollegaCampoTestata(ui::CampoTesto* c, const engine::DatiCampo& d) {
  using C = engine::CampoTestata;
  const C campo = d.Campo;
  // Every typed key through one handler, a paste only where the field takes one.
  c->onKeyPress = [this, campo](int& k) { Campo_KeyPress(campo, k); };
  // Returning false stops the paste.
  c->onIncolla = [campo] {
    if (engine::IncollaAmmesso(campo)) return true;
    plat::Beep();  // as for a refused key
    return false;
  };
  c->onLostFocus = [this, campo] { Campo_LostFocus(campo); };
  // Then what each kind of field does on a change and on a key release.
  switch (d.Tasti) {
    case engine::TastiCampo::Testo:
    case engine::TastiCampo::Note:
      c->onChange = [this] {
        // Text edits count as changes only once loading is over, so that start-up's own setText
        // calls do not mark the panel.
        if (caricato_) SetPannelloModificato(true);
      };
      break;
    case engine::TastiCampo::Intero:
    case engine::TastiCampo::Decimale:
      if (campo == C::IngombroPettini) {
        // The comb clearance, where it is editable: the simulation, then its mark.
        c->onKeyUp = [this, c](QKeyEvent*) {
          // Checked at each release, because start-up may make the clearance editable after this
          // wiring.
          if (c->isReadOnly()) return;
          AggiornaSimulazione();
          ColoraIngombro();
        };
      } else {
        // Each released key reruns the simulation with the field's current text.
        c->onKeyUp = [this](QKeyEvent*) { AggiornaSimulazione(); };
      }
      break;
    case engine::TastiCampo::Predisposizione:
      // KeyDown's return value tells the field whether the key was consumed.
      c->onKeyDown = [this](QKeyEvent* e) { return Predisposizione_KeyDown(e); };
      c->onKeyUp = [this](QKeyEvent* e) { Predisposizione_KeyUp(e); };
      break;
    case engine::TastiCampo::SolaLettura:
      break;
  }
}

void frmMain::CreaDisegno() {
  areaDisegno_ = new QFrame(client_);
  areaDisegno_->setObjectName("Picture2");
  // The drawing area starts at x 6960, where the large help pane ends.
  Posiziona(areaDisegno_, 6960, 0, 4815, 7605);
  ui::Sfondo(areaDisegno_, 0x404040);
  areaDisegno_->setMouseTracking(true);

  auto etichetta = [this](const char* name, const QString& text, int x, int y, int w, const char* chiave) {
    auto* l = new QLabel(text, areaDisegno_);
    l->setObjectName(name);
    ColoreTesto(l, 0xFFFFFF);
    Posiziona(l, x, y, w, 255);
    l->setMouseTracking(true);
    chiaviAiuto_.emplace_back(l, chiave);
    return l;
  };
  etichetta("Label16", "Ranghi:", 60, 45, 780, nullptr);
  lblRanghi_ = etichetta("lblRanghi", QString(), 840, 45, 1560, "Ranghi_Disegno");
  etichetta("Label17", "Aghi:", 2460, 45, 540, nullptr);
  lblAghi_ = etichetta("lblAghi", QString(), 3000, 45, 1800, "Aghi_Disegno");
  // A fixed-width font keeps the readouts from jumping as their digits change.
  for (QLabel* l : {lblRanghi_, lblAghi_}) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(11);
    l->setFont(f);
  }

  valoriFinali_ = new QCheckBox(areaDisegno_);
  valoriFinali_->setObjectName("ValoriFinali");
  valoriFinali_->setChecked(true);
  Posiziona(valoriFinali_, 60, 6150, 255, 255);
  connect(valoriFinali_, &QCheckBox::clicked, this, [this] { ValoriFinali_Click(); });
  chiaviAiuto_.emplace_back(valoriFinali_, "Visualizza_Dati_Finali");
  // A click on the caption ticks the box, as on the box itself.
  didascaliaValoriFinali_ = etichetta("Label18", "Visualizza dati finali", 360, 6150, 2400, "Visualizza_Dati_Finali");
  // The filter turns a left release on this caption into a click on the box.
  didascaliaValoriFinali_->installEventFilter(this);
  // The box has no text of its own: a screen reader says its caption and what it does.
  valoriFinali_->setAccessibleName(didascaliaValoriFinali_->text());
  valoriFinali_->setAccessibleDescription(QStringLiteral("Mostra sul disegno le misure finali del pannello"));

  for (int i = 0; i < 8; ++i) {
    // A square swatch of one yarn colour.
    auto* c = new ui::EtichettaClic(areaDisegno_);
    c->setObjectName(QStringLiteral("Colore_%1").arg(i));
    c->setAutoFillBackground(true);
    c->setFrameShape(QFrame::Box);
    c->setMouseTracking(true);
    // Swatches stand 330 twips apart: the eighth (i = 7) starts at 2370 and ends at 2625, before
    // Ripristina at 2820.
    Posiziona(c, 60 + 330 * i, 6540, 255, 255);
    c->clic = [this, i] { Colore_Click(i); };
    colori_[static_cast<std::size_t>(i)] = c;
  }
  reset_ = new QPushButton("Ripristina", areaDisegno_);
  reset_->setObjectName("Reset");
  Posiziona(reset_, 2820, 6480, 1200, 375);
  connect(reset_, &QPushButton::clicked, this, [this] { Reset_Click(); });
  chiaviAiuto_.emplace_back(reset_, "Ripristina_Colori");

  auto* logo = new QLabel(areaDisegno_);
  logo->setObjectName("Image1");
  Posiziona(logo, 60, 6960, 540, 540);
  logo->setPixmap(ui::Logo(logo->width()));
  logo->setMouseTracking(true);
  chiaviAiuto_.emplace_back(logo, "Azienda_Produttrice");
  etichetta("Label9", "Brisola Sistemi Tessili - Carpi", 720, 7110, 3900, "Azienda_Produttrice");

  // Parented to the client, not to the drawing area; its size in pixels and its place in twips
  // both come from engine constants.
  panno_ = new plat::PictureBox(client_, engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  panno_->setObjectName("Picture1");
  Posiziona(panno_, 6990, 330, engine::kLarghezzaPannoTwips, engine::kAltezzaPannoTwips);
  panno_->setMouseTracking(true);
  connect(panno_, &plat::PictureBox::pointerMoved, this,
          [this](const plat::EventoPuntatore& e) { Panno_MouseMove(e.x, e.y); });
  connect(panno_, &plat::PictureBox::doubleClicked, this, [this] { Panno_DblClick(); });
  // The filter drops double clicks of buttons other than the left one.
  panno_->installEventFilter(this);  // only the left button's double click counts
}

void frmMain::CreaMenu() {
  QMenuBar* mb = menuBar();
  mb->setObjectName("menuBar");
  // Adds an action under the given menu bar or menu and binds it to a member function pointer.
  auto voce = [this](QWidget* menu, const char* nome, const char* testo, void (frmMain::*comando)()) {
    auto* a = new QAction(QString::fromUtf8(testo), menu);
    a->setObjectName(nome);
    menu->addAction(a);
    connect(a, &QAction::triggered, this, [this, comando] { (this->*comando)(); });
    return a;
  };
  voce(mb, "InserisciRiga", "Inserisci riga", &frmMain::InserisciRiga_Click);
  voce(mb, "EliminaRiga", "Elimina riga", &frmMain::EliminaRiga_Click);
  voce(mb, "Salva", "Salva", &frmMain::Salva_Click);
  voce(mb, "Esci", "Esci", &frmMain::Esci_Click);
  QMenu* info = mb->addMenu("?");
  info->setObjectName("Info");
  informazioni_ = voce(info, "Informazioni", "Informazioni", &frmMain::Informazioni_Click);
}

void frmMain::AssegnaChiaviAiuto() {
  // Pairs are in creation order; a null key gives AssegnaNiente.
  for (const auto& [controllo, chiave] : chiaviAiuto_) {
    if (chiave != nullptr) {
      esperto_->AssegnaChiave(controllo, std::string(chiave));
    } else {
      esperto_->AssegnaNiente(controllo);
    }
  }
  // Once cleared, another call would not assign these controls again.
  chiaviAiuto_.clear();
  esperto_->AssegnaChiave(listaComandi_->viewport(), std::string("Elenco_Funzioni"));
  for (QLabel* c : colori_) esperto_->AssegnaChiave(c, std::string("Cambio_Colore"));
  esperto_->AssegnaNiente(areaDisegno_);  // the swatches' container passes no key
  esperto_->AssegnaOff(riquadroTestata_);
  esperto_->AssegnaOff(client_);
}

// Field texts reach the engine as Cp1252 bytes.
std::string frmMain::TestoCampo(engine::CampoTestata campo) const { return plat::Cp1252(Campo(campo)->text()); }

// ---------------------------------------------------------------------------------------
// Start-up

EsitoAvvio frmMain::Form_Load() {
  // The library.
  if (!plat::FileExists(trameo::PercorsoLibreria)) {
    // Nothing is read or built before this check; the editor ends with code 1.
    plat::MessaggioCritico(this, kTitolo,
                           QString::fromUtf8("Il file TRAMEO.DLL è assente. Contattare l'assistenza tecnica."));
    return EsitoAvvio::LibreriaAssente;
  }
  // Cleared so that a later close asks the save question.
  uscitaConfermata_ = false;

  // The command line, the machine function list, the panel.
  linea_ = LineaComandoAvvio(lineaComando_, cartellaProgramma_);
  if (const std::string m = MessaggioSenzaPannello(linea_); !m.empty()) {
    plat::MessaggioCritico(this, kTitolo, plat::QTesto(m));
    return EsitoAvvio::SenzaPannello;
  }
  model::Libreria& lib = model::LibreriaProgramma();
  // The function list must be loaded before the panel is created, because the panel takes elenco_.
  const model::EsitoFunzioni ef = model::CaricaFunzioniMacchina(elenco_, lib, linea_.CartellaTelaio);
  if (!ef.Ok()) {
    plat::MessaggioCritico(this, kTitolo, plat::QTesto(ef.Messaggio));
    return EsitoAvvio::FunzioniNonLette;
  }
  // What saves of earlier runs that were ended halfway left behind goes, beside the start:
  // reading a folder of thousands of panels takes longer than a frame.
  avanzi_ = std::async(std::launch::async, [linea = linea_] { RimuoviAvanzi(linea); });
  pannello_ = std::make_unique<model::Pannello>(lib, elenco_, linea_.Parametri, model::ModoPannello::Editor);
  // The header starts from the fields' initial texts before the file is opened.
  TestataDaCampi();  // the window's start texts
  const AperturaPannello a = ApriPannello(*pannello_, linea_);
  if (!a.Messaggio.empty()) plat::MessaggioCritico(this, kTitolo, plat::QTesto(a.Messaggio));
  // The message has already been shown; an unknown function ends the start with code 3.
  if (a.Fatale) return EsitoAvvio::FunzioneSconosciuta;
  // The panel is this file, as spelled, to the last save.
  file_ = a.File;
  CampiDaTestata();
  // Both left-hand columns show together, or stay hidden.
  MostraColonnaSinistra(a.DueColonne, a.DueColonne);

  // Fixed size, centred, caption.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
  adjustSize();
  // Fixed to its size hint once the contents are laid out.
  setFixedSize(sizeHint());
  plat::CentraForm(this);
  setWindowTitle(plat::QTesto("Trameo - Pannello: " + linea_.CartellaArchivio + "\\" + linea_.PannelloAperto));

  // The swatches' default colours; the readout waits for the pointer.
  ImpostaColori();
  lblRanghi_->setText("misura puntatore");
  lblAghi_->setText("misura puntatore");

  // The command list.
  listaComandi_->clear();
  // List rows map to function lines through elenco_.OrdineFunzioni in the press and click
  // handlers.
  for (const std::string& voce : engine::VociListaComandi(elenco_)) listaComandi_->addItem(plat::QTesto(voce));

  // Settings.
  imp_ = model::LeggiImpostazioni(linea_.CartellaTelaio);
  esperto_->EspertoModo(ui::ModoEspertoDaNumero(imp_.ModoEsperto));
  // The editable clearance gets black text and normal Tab focus, undoing its read-only setup.
  if (imp_.IngombroModificabile()) {
    ui::CampoTesto* ing = Campo(engine::CampoTestata::IngombroPettini);
    ing->setReadOnly(false);
    ing->setFocusPolicy(Qt::StrongFocus);
    ColoreTesto(ing, 0);
  }

  // Help texts.
  esperto_->CaricaAiuti();
  esperto_->RicercaEsperto(0);

  // The first simulation.
  caricato_ = true;
  // caricato_ is set before the first simulation, and the changed flag is cleared after it, so the
  // panel starts unchanged whatever that run did to the flag.
  AggiornaSimulazione();
  SetPannelloModificato(false);

  // The comb clearance caption.
  const bool modificabile = imp_.IngombroModificabile();
  // Exactly one of the two clearance captions shows.
  spinIngombro_->setVisible(modificabile);
  didascaliaIngombro_->setVisible(!modificabile);
  return EsitoAvvio::Pronto;
}

void frmMain::TestataDaCampi() {
  // Does nothing until Form_Load has created the panel.
  if (!pannello_) return;
  for (const engine::DatiCampo& d : engine::CampiTestata())
    engine::TestoCampo(pannello_->Testata, d.Campo) = TestoCampo(d.Campo);
}

void frmMain::CampiDaTestata() {
  for (const engine::DatiCampo& d : engine::CampiTestata()) {
    ui::CampoTesto* f = Campo(d.Campo);
    const QString q = plat::QTesto(engine::TestoCampo(pannello_->Testata, d.Campo));
    // A field is set only when its text differs, which avoids a needless change notification.
    if (f->text() != q) f->setText(q);
  }
}

// Each true flag shows its column and its Dx/Sx captions; only both false hides everything.
// Showing one column never hides the other, so (true, false) after (false, true) leaves both
// shown.
void frmMain::MostraColonnaSinistra(bool costina, bool scollo) {
  using C = engine::CampoTestata;
  if (costina) {
    Campo(C::CostinaSx)->show();
    for (QLabel* l : {cdx_, csx_}) l->show();
  }
  if (scollo) {
    Campo(C::ScolloSx)->show();
    for (QLabel* l : {sdx_, ssx_}) l->show();
  }
  if (!costina && !scollo) {
    Campo(C::CostinaSx)->hide();
    Campo(C::ScolloSx)->hide();
    for (QLabel* l : {cdx_, sdx_, csx_, ssx_}) l->hide();
  }
}

// The changed flag lives in the simulation state, where the engine can also set it.
bool frmMain::PannelloModificato() const { return sim_->PannelloModificato; }
void frmMain::SetPannelloModificato(bool on) { sim_->PannelloModificato = on; }

std::string frmMain::ChiaveContesto() const {
  // A row counts as selected when its absolute line is not -1; a list entry counts only when the
  // current item is also selected.
  const bool riga = pannello_ && pannello_->Righe.LineaSelezionata != -1;
  const bool voce = listaComandi_->currentRow() >= 0 && listaComandi_->currentItem() &&
                    listaComandi_->currentItem()->isSelected();
  return engine::ChiaveContesto(riga, voce);
}

// ---------------------------------------------------------------------------------------
// Simulation, grid and drawing

engine::OpzioniRielaborazione frmMain::Opzioni() {
  // Options shared by reprocessing and redrawing: the swatch colours, the final-values box,
  // measures on, and a callback that refreshes the grid.
  engine::OpzioniRielaborazione o;
  o.Colori = coloriValore_;
  o.ValoriFinali = valoriFinali_->isChecked();
  o.Misure = true;
  o.AggiornaGriglia = [this] { AggiornaGriglia(); };
  return o;
}

// Rielabora redoes the whole simulation; DisegnaPannello below only redraws. Both copy the fields
// into the header first.
void frmMain::AggiornaSimulazione() {
  if (!pannello_) return;
  TestataDaCampi();
  engine::Rielabora(*pannello_, *sim_, &panno_->surface(), Opzioni());
}

void frmMain::DisegnaPannello() {
  if (!pannello_) return;
  TestataDaCampi();
  engine::Ridisegna(*pannello_, *sim_, panno_->surface(), Opzioni());
}

engine::EsitoSalvataggio frmMain::SalvaPannello() {
  TestataDaCampi();
  // A file that another program changed, removed or made since this editor read or last
  // wrote it (or that start-up did not read as the panel) is replaced only after a Yes.
  const engine::ChiediConferma conferma = [this](std::string_view testo) {
    // Asked only when the engine finds that the file needs confirmation before it is replaced.
    return plat::DomandaSiNo(this, plat::Icona::Esclamazione, kTitolo, plat::QTesto(testo));
  };
  // The result is kept in ultimoSalvataggio_ as well as returned.
  ultimoSalvataggio_ = engine::SalvaPannello(*pannello_, *sim_, file_, linea_.CartellaTelaio,
                                             imp_.ModoRapportoCompilazione, conferma);
  const engine::EsitoSalvataggio& e = ultimoSalvataggio_;
  // The writer may have blanked sign columns: the grid shows the rows as saved.
  AggiornaGriglia();
  switch (e.Rapporto) {
    case engine::ModoRapporto::Finestra: {
      frmPopUpCompilazione f(e.Finestra, imp_.ModoRapportoCompilazione, linea_.CartellaTelaio, this);
      f.exec();
      // The report mode chosen in the popup is kept for the next save.
      imp_.ModoRapportoCompilazione = f.ModoRapporto();
      break;
    }
    case engine::ModoRapporto::Fumetto:
      esperto_->Esperto123Immediato("Salvataggio_Completato");
      break;
    case engine::ModoRapporto::Nessuno:
      break;
  }
  return e;
}

void frmMain::AggiornaGriglia() {
  if (!pannello_) return;
  model::StrutturaRighe& s = pannello_->Righe;
  // The panel counts the grid's lines by the mode's number.
  const int modo = static_cast<int>(esperto_->Modo());
  // The first line is clamped before the labels are filled, so they never show rows beyond the
  // scroll range.
  LimitaPrimaLinea(s, modo);
  const int n = model::StrutturaRighe::UltimaLineaGriglia(modo);
  // ColoreRiga compares the rows against this lower-cased definition word.
  const std::string parola = plat::LowerCase(elenco_.Parola(kParolaDefinizione));
  for (int i = n; i >= 0; --i) {
    const int r = s.PrimaLineaVisibile + i;
    RigaEtichetta* l = griglia_->Riga(i);
    if (r > s.NumeroRighe) {
      l->SetTesto({});
    } else {
      const model::RigaComando& riga = s.Riga(r);
      l->SetTesto(riga.Testo());
      l->SetColoreTesto(model::ColoreRiga(riga, parola));
    }
  }
  QScrollBar* sb = griglia_->VScroll();
  {
    // The blocker stops valueChanged from calling VScroll_Change and, through it, this method
    // again.
    const QSignalBlocker b(sb);
    sb->setMaximum(s.MassimoScorrimento(modo));
    sb->setValue(s.PrimaLineaVisibile);
  }
  // RigaSelezionata (a grid index) is worked out again from the absolute selected line after any
  // scroll; every label is then highlighted or cleared.
  s.AggiornaRigaSelezionata(modo);
  for (int i = 0; i < kEtichetteRighe; ++i) griglia_->Riga(i)->SetSelezionata(i == s.RigaSelezionata);
}

// All eight swatches go back to the engine's default colours.
void frmMain::ImpostaColori() {
  for (std::size_t i = 0; i < 8; ++i) {
    coloriValore_[i] = engine::kColoriPredefiniti[i];
    ui::Sfondo(colori_[i], coloriValore_[i]);
  }
}

// ---------------------------------------------------------------------------------------
// Header fields

void frmMain::Campo_KeyPress(engine::CampoTestata campo, int& keyAscii) {
  // Digita lets the key through; Rifiuta beeps and swallows it; Avanti swallows it and moves to
  // the next field in the ring.
  switch (engine::TastoCampo(campo, TestoCampo(campo), keyAscii)) {
    case engine::AzioneTasto::Digita:
      break;
    case engine::AzioneTasto::Rifiuta:
      plat::Beep();
      keyAscii = 0;
      break;
    case engine::AzioneTasto::Avanti:
      keyAscii = 0;
      CampoSuccessivo(campo);
      break;
  }
}

void frmMain::Campo_LostFocus(engine::CampoTestata campo) {
  if (!pannello_) return;
  // When the rule returns a text, the field takes it, the clearance turns back to black, and the
  // simulation reruns; otherwise nothing changes.
  const std::optional<std::string> t = engine::TestoSeVuoto(*pannello_, campo, TestoCampo(campo));
  if (!t) return;
  Campo(campo)->setText(plat::QTesto(*t));
  if (campo == engine::CampoTestata::IngombroPettini) ColoreTesto(Campo(campo), 0);
  AggiornaSimulazione();
}

void frmMain::CampoSuccessivo(engine::CampoTestata campo) {
  engine::StatoCampi stato;
  // The ring's next field depends on whether the clearance is editable and whether the left-hand
  // columns show.
  stato.IngombroModificabile = imp_.IngombroModificabile();
  stato.CostinaSxVisibile = !Campo(engine::CampoTestata::CostinaSx)->isHidden();
  stato.ScolloSxVisibile = !Campo(engine::CampoTestata::ScolloSx)->isHidden();
  if (const std::optional<engine::CampoTestata> dopo = engine::CampoSuccessivo(campo, stato))
    Campo(*dopo)->setFocus(Qt::TabFocusReason);
}

void frmMain::ColoraIngombro() {
  const engine::CampoTestata ing = engine::CampoTestata::IngombroPettini;
  // The colour changes only when the rule returns one, judged against the machine's standard
  // clearance.
  if (const std::optional<int32_t> colore =
          engine::ColoreIngombro(TestoCampo(ing), linea_.Parametri.IngombroPettiniStandard))
    ColoreTesto(Campo(ing), *colore);
}

bool frmMain::Predisposizione_KeyDown(QKeyEvent* e) {
  ui::CampoTesto* pred = Campo(engine::CampoTestata::Predisposizione);
  const int k = e->key();
  // The keypad modifier tells keypad digits apart from main-keyboard digits.
  const bool tastierino = (e->modifiers() & Qt::KeypadModifier) != 0;
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      CampoSuccessivo(engine::CampoTestata::Predisposizione);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Not consumed, so Tab and Backtab still move focus.
      return false;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      // Modifier keys on their own are consumed without reaching the rule.
      return true;
    default:
      break;
  }
  // Only the main keyboard's digits, without Ctrl or Alt, reach the rule as digits.
  char tasto = 0;
  if (k == Qt::Key_Backspace || k == Qt::Key_Delete) {
    tasto = engine::kTastoCancella;
  } else if (!tastierino && (k == Qt::Key_1 || k == Qt::Key_2 || k == Qt::Key_3) &&
             !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // Example: Qt::Key_2 gives '2'.
    tasto = static_cast<char>('0' + (k - Qt::Key_0));
  }
  const engine::EsitoPredisposizione r = engine::TastoPredisposizione(*pannello_, tasto);
  if (r.Beep) plat::Beep();
  if (r.CancellaErrore) esperto_->Esperto123CancellaErrore();
  if (!r.ErroreAiuto.empty()) esperto_->Esperto123Errore(r.ErroreAiuto);
  // (false, false) hides both columns; each show adds one column.
  if (r.NascondiSinistra) MostraColonnaSinistra(false, false);
  if (r.MostraCostinaSx) MostraColonnaSinistra(true, false);
  if (r.MostraScolloSx) MostraColonnaSinistra(false, true);
  if (r.Testo) pred->setText(plat::QTesto(*r.Testo));
  // Every other key is consumed, so the field never types by itself; its text changes only through
  // r.Testo.
  return true;
}

void frmMain::Predisposizione_KeyUp(QKeyEvent* e) {
  const int k = e->key();
  // Only keys that can change the value are handled; keypad digits are ignored, but keypad Delete
  // counts.
  if (k != Qt::Key_1 && k != Qt::Key_2 && k != Qt::Key_3 && k != Qt::Key_Backspace && k != Qt::Key_Delete) return;
  if ((e->modifiers() & Qt::KeypadModifier) && k != Qt::Key_Delete) return;
  if (engine::RilascioPredisposizione(*pannello_, TestoCampo(engine::CampoTestata::Predisposizione)))
    AggiornaSimulazione();
}

void frmMain::Spin_MouseDown(EtichettaSpin* caption, int button) {
  // The clearance caption does nothing while the clearance is read-only.
  if (caption == spinIngombro_ && !imp_.IngombroModificabile()) return;
  campoSpin_ = caption->Campo();
  // A press while the hold's timer is running, such as a double click's second press, only updates
  // the button and keeps the repeat state.
  if (!timerCampo_->Enabled()) {
    timerCampo_->SetInterval(tenutaCampo_.Premi(button));
    timerCampo_->Start();
  } else {
    tenutaCampo_.ImpostaPulsante(button);
  }
}

void frmMain::Spin_MouseUp(EtichettaSpin* caption, int button) {
  const bool ing = caption == spinIngombro_;
  if (ing && !imp_.IngombroModificabile()) return;
  // A release after a repeat has stepped adds no further step.
  timerCampo_->Stop();
  if (tenutaCampo_.Clic()) {
    const engine::EsitoPasso e = engine::ClicCampo(caption->Campo(), TestoCampo(caption->Campo()), button);
    if (e.Beep) plat::Beep();
    if (e.Testo) {
      Campo(caption->Campo())->setText(plat::QTesto(*e.Testo));
      AggiornaSimulazione();
    }
  }
  // The clearance's colour is refreshed after any release on its caption.
  if (ing) ColoraIngombro();
}

void frmMain::RipetiCampo() {
  timerCampo_->Stop();
  if (!campoSpin_) return;
  const std::optional<std::string> t = engine::PassoTenuto(*campoSpin_, TestoCampo(*campoSpin_), tenutaCampo_.Pulsante());
  // The timer is already stopped, so returning here leaves the hold ended.
  if (!t) return;  // at the bound the hold stops
  Campo(*campoSpin_)->setText(plat::QTesto(*t));
  AggiornaSimulazione();
  timerCampo_->SetInterval(tenutaCampo_.Ripetuta());
  timerCampo_->Start();
}

// ---------------------------------------------------------------------------------------
// Row grid

void frmMain::Riga_MouseDown(int index, int button, int, double x, double) {
  // Every press disarms; only PremiRiga's Armata arms the row again.
  rigaArmata_ = false;
  std::optional<int16_t> scelta;
  // A function counts as chosen only when the list's current item is also selected; the list row
  // maps to a function line through OrdineFunzioni.
  if (listaComandi_->count() > 0 && listaComandi_->currentRow() >= 0 && listaComandi_->currentItem()->isSelected())
    scelta = elenco_.OrdineFunzioni[static_cast<std::size_t>(listaComandi_->currentRow())];
  // Stored before PremiRiga, because ArmaRiga reads the button from tenutaRiga_.
  tenutaRiga_.ImpostaPulsante(button);
  const PressioneRiga p =
      PremiRiga(*pannello_, index, plat::Trim(griglia_->Riga(index)->Testo()).empty(), scelta, button);
  if (p.Deselezionata >= 0) griglia_->Riga(p.Deselezionata)->SetSelezionata(false);
  if (p.Selezionata) griglia_->Riga(index)->SetSelezionata(true);
  if (p.Inserisci) {
    Inserisci(*p.Inserisci);
    // The list is cleared after an insertion, so a later press on a blank line does not insert the
    // same function again.
    listaComandi_->setCurrentRow(-1);
    listaComandi_->clearSelection();
  }
  if (p.Armata) {
    listaComandi_->setCurrentRow(-1);
    listaComandi_->clearSelection();
    ArmaRiga();
  }
  // The pointer's x, rounded, over the character width: were the width 8, x 37.6 would round to 38
  // and give column 4.
  const int col = static_cast<int>(std::nearbyint(x)) / kLarghezzaCarattere;
  // The column is passed to the panel on every press, after any change of selection.
  pannello_->IndividuaColonna(col);
}

void frmMain::ArmaRiga() {
  rigaArmata_ = true;
  // A hold starts only when the timer is idle, using the button stored at the press.
  if (!timerRiga_->Enabled()) {
    timerRiga_->SetInterval(tenutaRiga_.Premi(tenutaRiga_.Pulsante()));
    timerRiga_->Start();
  }
}

void frmMain::Riga_MouseUp(int, int, int, double, double y) {
  if (!rigaArmata_) return;
  timerRiga_->Stop();
  // The release counts as one click only inside the row's band and only if no repeat has stepped.
  if (y >= 0 && y < kPassoRiga && tenutaRiga_.Clic()) {
    const engine::EsitoClic e = engine::ClickCampoRiga(*pannello_, engine::kColonnaCliccata, tenutaRiga_.Pulsante());
    if (!e.ErroreAiuto.empty()) esperto_->Esperto123Errore(e.ErroreAiuto);
    AggiornaSimulazione();
  }
}

void frmMain::RipetiRiga() {
  timerRiga_->Stop();
  // Each repeat does kPassiPerRipetizione clicks and shows their errors in order, then waits
  // kRipetizione ms.
  for (const std::string& errore : RipetiClicRiga(*pannello_, tenutaRiga_.Pulsante())) esperto_->Esperto123Errore(errore);
  AggiornaSimulazione();
  timerRiga_->SetInterval(tenutaRiga_.Ripetuta());
  timerRiga_->Start();
}

void frmMain::Riga_DblClick(int) {
  // The second press of a double click arms the hold again, but only while a row is selected.
  if (pannello_->Righe.RigaSelezionata < 0) return;
  ArmaRiga();
}

void frmMain::Riga_MouseMove(int index, int, int, double x, double y) {
  // Leaving the row's band stops the hold and disarms it, so a release elsewhere is no click.
  if (rigaArmata_ && (y < 0 || y >= kPassoRiga)) {
    timerRiga_->Stop();
    rigaArmata_ = false;
  }
  RigaEtichetta* l = griglia_->Riga(index);
  const std::string& testo = l->Testo();
  const int col = static_cast<int>(std::nearbyint(x)) / kLarghezzaCarattere;
  if (!plat::Trim(testo).empty()) {  // an empty line keeps its tooltip
    const QString tip = plat::QTesto(engine::TooltipRiga(testo, col, TestoCampo(engine::CampoTestata::AghiCm),
                                                         TestoCampo(engine::CampoTestata::RanghiCm)));
    if (l->toolTip() != tip) l->setToolTip(tip);
  }
  // An empty help key turns the small help off.
  const std::string chiave = engine::ChiaveAiutoRiga(pannello_->Lib(), testo, col);
  if (chiave.empty()) {
    esperto_->Esperto123Off();
  } else {
    esperto_->Esperto123(chiave);
  }
}

void frmMain::VScroll_Change(int value) {
  // AggiornaGriglia then clamps this value and sets the scrollbar back under a signal blocker.
  pannello_->Righe.PrimaLineaVisibile = static_cast<int16_t>(value);
  AggiornaGriglia();
}

void frmMain::Inserisci(int16_t linea) {
  // A failed insertion only beeps; the simulation reruns either way.
  const model::EsitoInserimento e = engine::InserisciFunzione(*pannello_, linea, static_cast<int>(esperto_->Modo()));
  if (e != model::EsitoInserimento::Inserita) plat::Beep();
  AggiornaSimulazione();
}

void frmMain::ListaComandi_DblClick() {
  const int i = listaComandi_->currentRow();
  if (i < 0) return;
  // A double click inserts the current row without checking whether it is selected.
  Inserisci(elenco_.OrdineFunzioni[static_cast<std::size_t>(i)]);
  listaComandi_->setCurrentRow(-1);
  listaComandi_->clearSelection();
}

void frmMain::InserisciRiga_Click() {
  if (listaComandi_->count() == 0) return;
  const int i = listaComandi_->currentRow();
  // An empty list returns silently; a list with no selected entry beeps.
  if (i < 0 || !listaComandi_->currentItem()->isSelected()) {
    plat::Beep();
    return;
  }
  Inserisci(elenco_.OrdineFunzioni[static_cast<std::size_t>(i)]);
  listaComandi_->setCurrentRow(-1);
  listaComandi_->clearSelection();
}

void frmMain::EliminaRiga_Click() {
  const engine::EsitoEliminazione e =
      engine::EliminaRiga(*pannello_, TestoCampo(engine::CampoTestata::Predisposizione));
  if (e.Beep) plat::Beep();
  if (e.CancellaErrore) esperto_->Esperto123CancellaErrore();
  if (!e.ErroreAiuto.empty()) esperto_->Esperto123Errore(e.ErroreAiuto);
  if (e.Eliminata) AggiornaSimulazione();
}

// ---------------------------------------------------------------------------------------
// Drawing pane

void frmMain::Panno_MouseMove(double x, double y) {
  // The drawing's help key is set on every move, even where no readout is given.
  esperto_->Esperto123("Disegno_Maglia");
  const std::optional<engine::LetturaDisegno> l =
      engine::LetturaPuntatore(x, y, sim_->R.ScalaDisegno, TestoCampo(engine::CampoTestata::AghiCm),
                               TestoCampo(engine::CampoTestata::RanghiCm));
  // No reading leaves the last readout shown.
  if (!l) return;
  lblRanghi_->setText(plat::QTesto(l->Ranghi));
  lblAghi_->setText(plat::QTesto(l->Aghi));
}

void frmMain::Panno_DblClick() {
  // Only one simulator run at a time.
  if (plat::AttesaInCorso()) return;  // the simulator is still running
  // The panel's own file as last saved; none when it went.
  if (!plat::FileExistsExact(file_.Percorso)) return;
  plat::EseguiEAttendi(model::ComandoProgramma(linea_.CartellaTelaio, imp_.ComandoSimulatore, file_.Percorso, false), 1);
  // closeEvent sets this when a close arrives during the wait; the close is carried out now.
  if (chiusuraDopoAttesa_) {
    chiusuraDopoAttesa_ = false;
    close();
  }
}

void frmMain::Colore_Click(int index) {
  // The dialog starts from the swatch's current colour; a cancel returns none and changes nothing.
  const std::optional<int32_t> c = plat::DialogoColore(coloriValore_[static_cast<std::size_t>(index)], this);
  if (!c) return;
  coloriValore_[static_cast<std::size_t>(index)] = *c;
  ui::Sfondo(colori_[static_cast<std::size_t>(index)], *c);
  DisegnaPannello();
}

void frmMain::Reset_Click() {
  ImpostaColori();
  DisegnaPannello();
}

void frmMain::ValoriFinali_Click() { AggiornaSimulazione(); }

// ---------------------------------------------------------------------------------------
// Menus and exit

void frmMain::Salva_Click() {
  const engine::EsitoSalvataggio e = SalvaPannello();
  // The panel counts as unchanged only when the file was actually written.
  if (e.Scritto) SetPannelloModificato(false);
}

void frmMain::Esci_Click() {
  if (ChiedeSalvataggio(caricato_, PannelloModificato())) {
    const plat::Risposta r =
        plat::DomandaSiNoAnnulla(this, plat::Icona::Domanda, kTitolo, plat::QTesto(kDomandaUscita));
    // Annulla, or a Salva whose write failed, keeps the window open.
    if (!EsceDopo(RispostaDi(r), [this] { return SalvaPannello().Scritto; })) return;
  }
  // Set so that the closeEvent raised by close() does not ask again.
  uscitaConfermata_ = true;
  close();
}

void frmMain::closeEvent(QCloseEvent* e) {
  if (plat::AttesaInCorso()) {
    // The simulator started from the drawing is still running: close after it.
    chiusuraDopoAttesa_ = true;
    // The close is ignored now; Panno_DblClick calls close() again once the simulator ends.
    e->ignore();
    return;
  }
  // Closes without asking once the exit is confirmed or when there is nothing to save.
  if (uscitaConfermata_ || !ChiedeSalvataggio(caricato_, PannelloModificato())) {
    e->accept();
    return;
  }
  // Here the question has only Yes and No: No leaves without saving, and a failed save keeps the
  // window open.
  const bool si = plat::DomandaSiNo(this, plat::Icona::Domanda, kTitolo, plat::QTesto(kDomandaUscita));
  if (!EsceDopo(si ? RispostaUscita::Salva : RispostaUscita::NonSalvare, [this] { return SalvaPannello().Scritto; })) {
    e->ignore();  // the edits stay: the panel was not saved
    return;
  }
  uscitaConfermata_ = true;
  e->accept();
}

bool frmMain::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == didascaliaValoriFinali_ && ev->type() == QEvent::MouseButtonRelease) {
    const auto* me = static_cast<QMouseEvent*>(ev);
    // Only a left release inside the caption, with the box enabled, clicks the box; the event
    // still goes on to the caption.
    if (me->button() == Qt::LeftButton && didascaliaValoriFinali_->rect().contains(me->position().toPoint()) &&
        valoriFinali_->isEnabled()) {
      valoriFinali_->click();
    }
    return false;
  }
  // Double clicks of other buttons on the drawing are eaten, so Panno_DblClick runs only for the
  // left button.
  if (obj == panno_ && ev->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(ev)->button() != Qt::LeftButton) {
    return true;
  }
  if (obj == listaComandi_->viewport() && ev->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(ev)->button() != Qt::LeftButton) {
    // Another button's second press is only a press.
    const auto* me = static_cast<QMouseEvent*>(ev);
    // The press is sent in place of the double click, so it selects as a single press would and
    // does not raise itemDoubleClicked.
    QMouseEvent press(QEvent::MouseButtonPress, me->position(), me->scenePosition(), me->globalPosition(),
                      me->button(), me->buttons(), me->modifiers());
    QApplication::sendEvent(obj, &press);
    return true;
  }
  return QMainWindow::eventFilter(obj, ev);
}

void frmMain::Informazioni_Click() { ui::Informazioni(this, kTitolo); }

}  // namespace editor
