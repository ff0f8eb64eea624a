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
#include "engine/motore.h"
#include "engine/regole.h"
#include "engine/salva.h"
#include "griglia.h"
#include "model/aiuti.h"
#include "model/libreria_binding.h"
#include "model/numeri.h"
#include "model/sorgente.h"
#include "platform/draw/colors.h"
#include "platform/draw/keys.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "platform/qt/window.h"
#include "platform/text.h"
#include "popup.h"
#include "ui/campo.h"
#include "ui/esperto.h"
#include "ui/geometria.h"
#include "ui/informazioni.h"
#include "ui/timer.h"

namespace editor {

using ui::Posiziona;

namespace {

const char* const kTitolo = "Trameo";
const char* const kLibreria = "c:\\brisola\\supporto\\Trameo.dll";
const char* const kDomandaUscita =
    "Il pannello è stato modificato. Si desidera salvare prima di uscire?";
// 8-bit text, as the messages of the panel code.
const char* const kNomeVuoto =
    "Il nome del pannello \xE8 vuoto: la linea di comando non nomina alcun pannello. "
    "Contattare l'assistenza tecnica.";

QString Q(const std::string& cp1252) { return QString::fromStdString(plat::Cp1252ToUtf8(cp1252)); }
std::string S(const QString& q) { return plat::Utf8ToCp1252(q.toStdString()); }

constexpr long kGrigioTesto = 0x808080;
// The header frame starts at the window's top; the places of its contents are written in
// the coordinates of a frame starting 105 twips above it, and shifted by this.
constexpr int kSpostamentoTestata = -105;
// The captions of the header's second column: the longest ("Ranghi-cm") ends a few pixels
// before its field at 3720.
constexpr int kColonnaDidascalie = 2700;
// Where the drawing's area begins: the large help pane ends there.
constexpr int kFinePannelloAiuto = 6960;

// A caption that steps a header field: press and release with the button.
class EtichettaSpin : public QLabel {
 public:
  EtichettaSpin(const QString& text, QWidget* parent, const QString& name) : QLabel(text, parent) {
    setObjectName(name);
    setCursor(Qt::SizeVerCursor);
    setMouseTracking(true);
  }
  std::function<void(int button)> onMouseDown, onMouseUp;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (onMouseDown) onMouseDown(PulsanteVb(e->button()));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (onMouseDown) onMouseDown(PulsanteVb(e->button()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (onMouseUp) onMouseUp(PulsanteVb(e->button()));
  }
};

// A square swatch of one yarn colour.
class Campione : public QLabel {
 public:
  Campione(QWidget* parent, int index) : QLabel(parent) {
    setObjectName(QStringLiteral("Colore_%1").arg(index));
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMouseTracking(true);
  }
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
  }
};

void ColoreTesto(QWidget* w, long packed) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, plat::ToQColor(static_cast<std::int32_t>(packed)));
  p.setColor(QPalette::WindowText, plat::ToQColor(static_cast<std::int32_t>(packed)));
  w->setPalette(p);
}

void Sfondo(QWidget* w, long packed) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, plat::ToQColor(static_cast<std::int32_t>(packed)));
  w->setPalette(p);
}

}  // namespace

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
  client_->setFixedSize(ui::Px(11775), ui::Px(7905));
  Sfondo(client_, 0x404040);
  client_->setMouseTracking(true);

  listaComandi_ = new QListWidget(client_);
  listaComandi_->setObjectName("ListaComandi");
  Posiziona(listaComandi_, 0, 0, 1695, 3180);
  connect(listaComandi_, &QListWidget::itemDoubleClicked, this, [this] { ListaComandi_DblClick(); });
  listaComandi_->viewport()->installEventFilter(this);  // only the left button's double click counts

  CreaTestata();

  griglia_ = new GrigliaRighe(client_);
  for (int i = 0; i < kEtichetteRighe; ++i) {
    RigaEtichetta* r = griglia_->Riga(i);
    r->onMouseDown = [this](int i, int b, int s, double x, double y) { Riga_MouseDown(i, b, s, x, y); };
    r->onMouseUp = [this](int i, int b, int s, double x, double y) { Riga_MouseUp(i, b, s, x, y); };
    r->onMouseMove = [this](int i, int b, int s, double x, double y) { Riga_MouseMove(i, b, s, x, y); };
    r->onDblClick = [this](int i) { Riga_DblClick(i); };
  }
  connect(griglia_->VScroll(), &QScrollBar::valueChanged, this, [this](int v) { VScroll_Change(v); });

  CreaDisegno();

  ui::ConfigEsperto cfg;
  cfg.fileAiuti = std::string(model::kAiutiEditor);
  cfg.nomeTimer = "Timer2";
  cfg.ricercaInModo3 = true;
  cfg.layoutModo = [this](int modo) { griglia_->ImpostaAltezza(modo); };
  cfg.dopoPulsanteModo = [this](int) { AggiornaGriglia(); };
  cfg.chiaveContesto = [this] { return ChiaveContesto(); };
  esperto_ = new ui::Esperto(client_, cfg);
  // The large pane ends where the drawing's area begins, so that the final-values box, the
  // swatches, "Ripristina" and the logo stay visible and usable in every help mode.
  ui::Posiziona(esperto_->Pannello(), 1440, 6090, kFinePannelloAiuto - 1440, 1815);

  timer1_ = new ui::TimerControllo(this, "Timer1", 500);
  timer1_->onTimer = [this] { Timer1_Timer(); };
  timer3_ = new ui::TimerControllo(this, "Timer3", 500);
  timer3_->onTimer = [this] { Timer3_Timer(); };

  CreaMenu();
  AssegnaChiaviAiuto();
}

void frmMain::CreaTestata() {
  frame1_ = new QFrame(client_);
  frame1_->setObjectName("Frame1");
  // The frame starts at the window's top so that its top edge shows; its contents keep
  // their places in the window.
  Posiziona(frame1_, 1650, 0, 5325, 3150);
  Sfondo(frame1_, 0x800000);
  frame1_->setFrameShape(QFrame::Box);
  frame1_->setFrameShadow(QFrame::Plain);
  {
    // The frame's edge in light grey, so that it shows against the dark window.
    QPalette p = frame1_->palette();
    p.setColor(QPalette::WindowText, plat::ToQColor(0xC0C0C0));
    frame1_->setPalette(p);
  }
  frame1_->setMouseTracking(true);

  auto etichetta = [this](const char* name, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(text), frame1_);
    l->setObjectName(name);
    ColoreTesto(l, 0xFFFFFF);
    Posiziona(l, x, y + 30 + kSpostamentoTestata, w, 255);
    return l;
  };
  auto spin = [this](const char* name, const char* text, int x, int y, int w) {
    auto* l = new EtichettaSpin(QString::fromUtf8(text), frame1_, name);
    ColoreTesto(l, 0xFFFFFF);
    Posiziona(l, x, y + 30 + kSpostamentoTestata, w, 255);
    return l;
  };
  auto campo = [this](const char* name, int maxLen, int x, int y, int w) {
    auto* c = new ui::CampoTesto(frame1_, name);
    c->setMaxLength(maxLen);
    Posiziona(c, x, y + kSpostamentoTestata, w, 285);
    return c;
  };

  // Row 1: type, size, part.
  etichetta("Label1", "Tipo", 120, 210, 600);
  campo("Tipo", 5, 780, 210, 750);
  etichetta("Label2", "Taglia", 1650, 210, 570);
  campo("Taglia", 2, 2220, 210, 405);
  etichetta("Label3", "Parte", kColonnaDidascalie, 210, 3720 - kColonnaDidascalie);
  campo("Parte", 10, 3720, 210, 1500);
  // Row 2: needle bed, density.
  etichetta("Label4", "Frontura", 120, 555, 840);
  campo("Frontura", 3, 1080, 555, 510);
  etichetta("Label5", "Densità", kColonnaDidascalie, 555, 3720 - kColonnaDidascalie);
  campo("Densita", 8, 3720, 555, 1200);
  // Row 3: comb clearance, symmetry setting, exit.
  etichetta("Label19", "Ingombro pettini", 120, 900, 1500);
  spin("Label8", "Ingombro pettini", 120, 900, 1500)->hide();
  campo("IngombroPettini", 2, 1680, 900, 405);
  etichetta("Label10", "Predisp.", kColonnaDidascalie, 900, 3720 - kColonnaDidascalie);
  campo("Predisposizione", 1, 3720, 900, 300);
  etichetta("Label15", "Uscita", 4140, 900, 600);
  campo("Uscita", 2, 4740, 900, 405);
  // Rows 4 to 6: rib and neckline, right and left; the density factors.
  spin("Label6", "Costina", 120, 1245, 780);
  spin("CDx", "Dx", 930, 1245, 255)->hide();
  campo("CostinaDx", 3, 1200, 1245, 510);
  spin("CSx", "Sx", 1770, 1245, 255)->hide();
  campo("CostinaSx", 3, 2040, 1245, 510)->hide();
  etichetta("Label12", "Alt.bordo", kColonnaDidascalie, 1245, 3720 - kColonnaDidascalie);
  campo("AltezzaBordo", 5, 3720, 1245, 750);
  spin("Label7", "Scollo", 120, 1590, 780);
  spin("SDx", "Dx", 930, 1590, 255)->hide();
  campo("ScolloDx", 3, 1200, 1590, 510);
  spin("SSx", "Sx", 1770, 1590, 255)->hide();
  campo("ScolloSx", 3, 2040, 1590, 510)->hide();
  etichetta("Label13", "Aghi-cm", kColonnaDidascalie, 1590, 3720 - kColonnaDidascalie);
  campo("AghiCm", 5, 3720, 1590, 750);
  etichetta("Label14", "Ranghi-cm", kColonnaDidascalie, 1935, 3720 - kColonnaDidascalie);
  campo("RanghiCm", 5, 3720, 1935, 750);
  // Notes.
  etichetta("Label11", "Note", 120, 2325, 600);
  campo("Note1", 39, 780, 2325, 4440);
  campo("Note2", 39, 780, 2640, 4440);
  campo("Note3", 39, 780, 2955, 4440);

  // Start texts.
  Campo("CostinaDx")->setText("100");
  Campo("CostinaSx")->setText("100");
  Campo("ScolloDx")->setText("1");
  Campo("ScolloSx")->setText("1");
  Campo("Predisposizione")->setText("1");
  Campo("Uscita")->setText("1");

  // Read-only fields: grey text, out of the tab order.
  for (const char* n : {"Frontura", "Uscita", "IngombroPettini"}) {
    ui::CampoTesto* c = Campo(n);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::ClickFocus);
    ColoreTesto(c, kGrigioTesto);
  }

  // Tab order: the Enter ring's order.
  const char* const ordine[] = {"Tipo",      "Taglia",   "Parte",     "IngombroPettini", "Densita",
                                "CostinaDx", "CostinaSx", "ScolloDx", "ScolloSx",        "AltezzaBordo",
                                "AghiCm",    "RanghiCm", "Predisposizione", "Note1", "Note2", "Note3"};
  for (std::size_t i = 0; i + 1 < std::size(ordine); ++i) QWidget::setTabOrder(Campo(ordine[i]), Campo(ordine[i + 1]));

  // Key handling.
  auto spazioTrattino = [this](ui::CampoTesto* c) {
    c->onKeyPress = [this, c](int& k) {
      if (k == 13) {
        k = 0;
        CampoSuccessivo(c);
      } else if (k == ' ') {
        k = '-';
      }
    };
    c->onChange = [this] { if (caricato_) SetPannelloModificato(true); };
  };
  for (const char* n : {"Tipo", "Taglia", "Parte", "Densita"}) spazioTrattino(Campo(n));
  for (const char* n : {"Note1", "Note2", "Note3"}) {
    ui::CampoTesto* c = Campo(n);
    c->onKeyPress = [this, c](int& k) {
      if (k == 13) {
        k = 0;
        CampoSuccessivo(c);
      }
    };
    c->onChange = [this] { if (caricato_) SetPannelloModificato(true); };
  }
  auto intero = [this](ui::CampoTesto* c, const char* predefinito) {
    c->onKeyPress = [this, c](int& k) {
      if (k == 13) {
        k = 0;
        CampoSuccessivo(c);
        return;
      }
      if (plat::TastoNonIntero(static_cast<int16_t>(k)) != 0) {
        plat::Beep();
        k = 0;
      }
    };
    c->onKeyUp = [this](QKeyEvent*) { AggiornaSimulazione(); };
    c->onLostFocus = [this, c, predefinito] {
      if (!plat::Trim(S(c->text())).empty()) return;
      c->setText(QString::fromLatin1(predefinito));
      AggiornaSimulazione();
    };
    c->onMouseMove = [this, c](QMouseEvent*) { TooltipCm(c); };
  };
  intero(Campo("CostinaDx"), "100");
  intero(Campo("CostinaSx"), "100");
  intero(Campo("ScolloDx"), "1");
  intero(Campo("ScolloSx"), "1");
  Campo("Frontura")->onMouseMove = [this](QMouseEvent*) { TooltipCm(Campo("Frontura")); };

  ui::CampoTesto* ing = Campo("IngombroPettini");
  ing->onKeyPress = [this, ing](int& k) {
    if (k == 13) {
      k = 0;
      CampoSuccessivo(ing);
      return;
    }
    if (plat::TastoNonIntero(static_cast<int16_t>(k)) != 0) {
      plat::Beep();
      k = 0;
    }
  };
  ing->onKeyUp = [this, ing](QKeyEvent*) {
    if (ing->isReadOnly()) return;
    AggiornaSimulazione();
    ColoraIngombro();
  };
  ing->onLostFocus = [this, ing] {
    if (!plat::Trim(S(ing->text())).empty()) return;
    ing->setText(QString::number(linea_.Parametri.IngombroPettiniStandard));
    ColoreTesto(ing, 0);
    AggiornaSimulazione();
  };

  for (const char* n : {"AltezzaBordo", "AghiCm", "RanghiCm"}) {
    ui::CampoTesto* c = Campo(n);
    c->onKeyPress = [this, c](int& k) {
      if (k == 13) {
        k = 0;
        CampoSuccessivo(c);
        return;
      }
      int16_t t = static_cast<int16_t>(k);
      if (plat::ControllaSeparatore(S(c->text()), t) != 0) {
        plat::Beep();
        k = 0;
        return;
      }
      if (plat::TastoNonDecimale(t) != 0) {
        plat::Beep();
        k = 0;
      }
    };
    c->onKeyUp = [this](QKeyEvent*) { AggiornaSimulazione(); };
  }

  ui::CampoTesto* pred = Campo("Predisposizione");
  pred->onKeyDown = [this](QKeyEvent* e) { return Predisposizione_KeyDown(e); };
  pred->onKeyUp = [this](QKeyEvent* e) { Predisposizione_KeyUp(e); };
  pred->onLostFocus = [this, pred] {
    if (!plat::Trim(S(pred->text())).empty()) return;
    pred->setText(QString::number(pannello_ ? pannello_->Testata.ValorePredisposizione : 1));
    AggiornaSimulazione();
  };

  // Spinner captions.
  struct Spin {
    const char* caption;
    const char* field;
  };
  for (Spin s : {Spin{"Label6", "CostinaDx"}, Spin{"CDx", "CostinaDx"}, Spin{"CSx", "CostinaSx"},
                 Spin{"Label7", "ScolloDx"}, Spin{"SDx", "ScolloDx"}, Spin{"SSx", "ScolloSx"},
                 Spin{"Label8", "IngombroPettini"}}) {
    auto* l = static_cast<EtichettaSpin*>(frame1_->findChild<QLabel*>(s.caption));
    l->onMouseDown = [this, l](int b) { Spin_MouseDown(l, b); };
    l->onMouseUp = [this, l](int b) { Spin_MouseUp(l, b); };
    l->setProperty("campo", QString::fromLatin1(s.field));
  }
}

void frmMain::CreaDisegno() {
  picture2_ = new QFrame(client_);
  picture2_->setObjectName("Picture2");
  Posiziona(picture2_, 6960, 0, 4815, 7605);
  Sfondo(picture2_, 0x404040);
  picture2_->setMouseTracking(true);

  auto etichetta = [this](const char* name, const QString& text, int x, int y, int w) {
    auto* l = new QLabel(text, picture2_);
    l->setObjectName(name);
    ColoreTesto(l, 0xFFFFFF);
    Posiziona(l, x, y, w, 255);
    l->setMouseTracking(true);
    return l;
  };
  etichetta("Label16", "Ranghi:", 60, 45, 780);
  lblRanghi_ = etichetta("lblRanghi", QString(), 840, 45, 1560);
  etichetta("Label17", "Aghi:", 2460, 45, 540);
  lblAghi_ = etichetta("lblAghi", QString(), 3000, 45, 1800);
  for (QLabel* l : {lblRanghi_, lblAghi_}) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(11);
    l->setFont(f);
  }

  valoriFinali_ = new QCheckBox(picture2_);
  valoriFinali_->setObjectName("ValoriFinali");
  valoriFinali_->setChecked(true);
  Posiziona(valoriFinali_, 60, 6150, 255, 255);
  connect(valoriFinali_, &QCheckBox::clicked, this, [this] { ValoriFinali_Click(); });
  // A click on the caption ticks the box, as on the box itself.
  label18_ = etichetta("Label18", "Visualizza dati finali", 360, 6150, 2400);
  label18_->installEventFilter(this);

  for (int i = 0; i < 8; ++i) {
    auto* c = new Campione(picture2_, i);
    Posiziona(c, 60 + 330 * i, 6540, 255, 255);
    c->onClick = [this, i] { Colore_Click(i); };
    colori_[static_cast<std::size_t>(i)] = c;
  }
  reset_ = new QPushButton("Ripristina", picture2_);
  reset_->setObjectName("Reset");
  Posiziona(reset_, 2820, 6480, 1200, 375);
  connect(reset_, &QPushButton::clicked, this, [this] { Reset_Click(); });

  auto* image1 = new QLabel(picture2_);
  image1->setObjectName("Image1");
  Posiziona(image1, 60, 6960, 540, 540);
  image1->setPixmap(ui::Logo(image1->width()));
  image1->setMouseTracking(true);
  etichetta("Label9", "Brisola Sistemi Tessili - Carpi", 720, 7110, 3900);

  picture1_ = new plat::PictureBox(client_, 319, 383);
  picture1_->setObjectName("Picture1");
  Posiziona(picture1_, 6990, 330, 4785, 5745);
  picture1_->setMouseTracking(true);
  connect(picture1_, &plat::PictureBox::pointerMoved, this,
          [this](const plat::EventoPuntatore& e) { Picture1_MouseMove(e.x, e.y); });
  connect(picture1_, &plat::PictureBox::doubleClicked, this, [this] { Picture1_DblClick(); });
  picture1_->installEventFilter(this);  // only the left button's double click counts
}

void frmMain::CreaMenu() {
  QMenuBar* mb = menuBar();
  mb->setObjectName("menuBar");
  inserisciRiga_ = mb->addAction("Inserisci riga");
  inserisciRiga_->setObjectName("InserisciRiga");
  connect(inserisciRiga_, &QAction::triggered, this, [this] { InserisciRiga_Click(); });
  eliminaRiga_ = mb->addAction("Elimina riga");
  eliminaRiga_->setObjectName("EliminaRiga");
  connect(eliminaRiga_, &QAction::triggered, this, [this] { EliminaRiga_Click(); });
  salva_ = mb->addAction("Salva");
  salva_->setObjectName("Salva");
  connect(salva_, &QAction::triggered, this, [this] { Salva_Click(); });
  esci_ = mb->addAction("Esci");
  esci_->setObjectName("Esci");
  connect(esci_, &QAction::triggered, this, [this] { Esci_Click(); });
  QMenu* info = mb->addMenu("?");
  info->setObjectName("Info");
  informazioni_ = info->addAction("Informazioni");
  informazioni_->setObjectName("Informazioni");
  connect(informazioni_, &QAction::triggered, this, [this] { Informazioni_Click(); });
}

void frmMain::AssegnaChiaviAiuto() {
  struct K {
    const char* control;
    const char* key;
  };
  for (K k : {K{"Tipo", "Tipo"}, K{"Taglia", "Taglia"}, K{"Parte", "Parte"}, K{"Densita", "Densita"},
              K{"Frontura", "Frontura"}, K{"Predisposizione", "Predisposizione"}, K{"Uscita", "Uscita"},
              K{"CostinaDx", "Costina_DX"}, K{"CostinaSx", "Costina_SX"}, K{"ScolloDx", "Scollo_DX"},
              K{"ScolloSx", "Scollo_SX"}, K{"IngombroPettini", "Ingombro_Pettini"},
              K{"AltezzaBordo", "Altezza_Bordo"}, K{"AghiCm", "Aghi_cm"}, K{"RanghiCm", "Ranghi_cm"},
              K{"Note1", "Note"}, K{"Note2", "Note"}, K{"Note3", "Note"}, K{"Label6", "CostinaDx_Label"},
              K{"CDx", "CostinaDx_Label"}, K{"CSx", "CostinaSx_Label"}, K{"Label7", "ScolloDx_Label"},
              K{"SDx", "ScolloDx_Label"}, K{"SSx", "ScolloSx_Label"}, K{"Label8", "IngombroPettini_Label"},
              K{"lblRanghi", "Ranghi_Disegno"}, K{"lblAghi", "Aghi_Disegno"},
              K{"ValoriFinali", "Visualizza_Dati_Finali"}, K{"Label18", "Visualizza_Dati_Finali"},
              K{"Reset", "Ripristina_Colori"}, K{"Image1", "Azienda_Produttrice"},
              K{"Label9", "Azienda_Produttrice"}}) {
    esperto_->AssegnaChiave(client_->findChild<QWidget*>(k.control), std::string(k.key));
  }
  esperto_->AssegnaChiave(listaComandi_->viewport(), std::string("Elenco_Funzioni"));
  for (QLabel* c : colori_) esperto_->AssegnaChiave(c, std::string("Cambio_Colore"));
  for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label10", "Label11", "Label12",
                        "Label13", "Label14", "Label15", "Label19", "Label16", "Label17"}) {
    esperto_->AssegnaNiente(client_->findChild<QWidget*>(n));
  }
  esperto_->AssegnaNiente(picture2_);  // the swatches' container passes no key
  esperto_->AssegnaOff(frame1_);
  esperto_->AssegnaOff(client_);
}

ui::CampoTesto* frmMain::Campo(const char* name) const {
  return frame1_->findChild<ui::CampoTesto*>(QString::fromLatin1(name));
}

// ---------------------------------------------------------------------------------------
// Start-up

int frmMain::Form_Load() {
  // The library.
  if (!plat::FileExists(kLibreria)) {
    plat::MessaggioCritico(this, kTitolo,
                           QString::fromUtf8("Il file TRAMEO.DLL è assente. Contattare l'assistenza tecnica."));
    return 1;
  }
  // Cursor and grid.
  uscitaConfermata_ = false;

  // ApriPannello: command line, function list, panel.
  linea_ = LineaComandoPredefinita(cartellaProgramma_);
  if (!plat::Trim(lineaComando_).empty()) LeggiLineaComando(lineaComando_, linea_);
  if (plat::Trim(linea_.PannelloAperto).empty()) {
    // A path ending in "\": the panel would be the nameless (hidden) file ".Kn3".
    plat::MessaggioCritico(this, kTitolo, Q(kNomeVuoto));
    return 4;
  }
  model::Libreria& lib = model::LibreriaProgramma();
  const model::EsitoFunzioni ef = model::CaricaFunzioniMacchina(elenco_, lib, linea_.CartellaTelaio);
  if (!ef.Ok()) {
    plat::MessaggioCritico(this, kTitolo, Q(ef.Messaggio));
    return 2;
  }
  pannello_ = std::make_unique<model::Pannello>(lib, elenco_, linea_.Parametri, model::ModoPannello::Editor);
  TestataDaCampi();  // the window's start texts
  bool letto = false;
  const FilePannelloLetto f = LeggiFilePannello(FilePannello(linea_));
  if (f.Stato == StatoFilePannello::NonLeggibile) {
    plat::MessaggioCritico(this, kTitolo, Q(model::MessaggioPannelloNonValido(linea_.PannelloAperto)));
  } else if (f.Stato == StatoFilePannello::ConSorgente) {
    model::RisultatoLettura r = model::LeggiPannello(*pannello_, f.Testo, f.Posizione, linea_.PannelloAperto);
    if (r.Esito == model::EsitoLettura::FunzioneSconosciuta) {
      plat::MessaggioCritico(this, kTitolo, Q(r.Messaggio));
      return 3;
    }
    if (!r.Ok()) {
      plat::MessaggioCritico(this, kTitolo, Q(r.Messaggio));
    } else {
      letto = true;
    }
  }
  // Whatever stands there and was not read as a panel is replaced only when the user says so.
  fileNonLetto_ = f.Stato != StatoFilePannello::Assente && !letto;
  if (!letto) pannello_->NuovoPannello();
  model::TestataPannello& t = pannello_->Testata;
  TogliCaratteriDiControllo(t);
  t.ValorePredisposizione = static_cast<int16_t>(model::ArrotondaPari(model::LeggiNumero(t.Predisposizione)));
  t.IngombroPettini = std::to_string(linea_.Parametri.IngombroPettiniStandard);
  CampiDaTestata();
  const bool due = t.ValorePredisposizione == 2;
  MostraColonnaSinistra(due, due);

  // Fixed size, centred, caption.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
  adjustSize();
  setFixedSize(sizeHint());
  plat::CentraForm(this);
  setWindowTitle(Q("Trameo - Pannello: " + linea_.CartellaArchivio + "\\" + linea_.PannelloAperto));

  // 8.-9.
  ImpostaColori();
  lblRanghi_->setText("misura puntatore");
  lblAghi_->setText("misura puntatore");

  // The command list.
  listaComandi_->clear();
  for (int i = 0; i < elenco_.NumeroComandi; ++i) {
    const std::string& n = elenco_.NomeFunzione[static_cast<std::size_t>(elenco_.OrdineFunzioni[static_cast<std::size_t>(i)])];
    if (n.empty()) continue;
    const std::string u = plat::UpperCase(n.substr(0, 1));
    if (static_cast<unsigned char>(u[0]) < 'A') continue;
    listaComandi_->addItem(Q(plat::LowerCase(n)));
  }

  // Settings.
  imp_ = model::LeggiImpostazioni(linea_.CartellaTelaio);
  esperto_->EspertoModo(imp_.ModoEsperto);
  if (imp_.IngombroPettiniModificabile == 1) {
    ui::CampoTesto* ing = Campo("IngombroPettini");
    ing->setReadOnly(false);
    ing->setFocusPolicy(Qt::StrongFocus);
    ColoreTesto(ing, 0);
  }

  // Help texts.
  esperto_->CaricaAiuti();
  esperto_->RicercaEsperto(0);

  // The first simulation.
  caricato_ = true;
  AggiornaSimulazione();
  SetPannelloModificato(false);

  // The comb clearance caption.
  const bool modificabile = imp_.IngombroPettiniModificabile == 1;
  frame1_->findChild<QLabel*>("Label8")->setVisible(modificabile);
  frame1_->findChild<QLabel*>("Label19")->setVisible(!modificabile);
  return 0;
}

void frmMain::TestataDaCampi() {
  if (!pannello_) return;
  model::TestataPannello& t = pannello_->Testata;
  t.Tipo = S(Campo("Tipo")->text());
  t.Taglia = S(Campo("Taglia")->text());
  t.Parte = S(Campo("Parte")->text());
  t.Frontura = S(Campo("Frontura")->text());
  t.IngombroPettini = S(Campo("IngombroPettini")->text());
  t.Densita = S(Campo("Densita")->text());
  t.CostinaDx = S(Campo("CostinaDx")->text());
  t.CostinaSx = S(Campo("CostinaSx")->text());
  t.ScolloDx = S(Campo("ScolloDx")->text());
  t.ScolloSx = S(Campo("ScolloSx")->text());
  t.AltezzaBordo = S(Campo("AltezzaBordo")->text());
  t.AghiCm = S(Campo("AghiCm")->text());
  t.RanghiCm = S(Campo("RanghiCm")->text());
  t.Predisposizione = S(Campo("Predisposizione")->text());
  t.Uscita = S(Campo("Uscita")->text());
  t.Note1 = S(Campo("Note1")->text());
  t.Note2 = S(Campo("Note2")->text());
  t.Note3 = S(Campo("Note3")->text());
}

void frmMain::CampiDaTestata() {
  const model::TestataPannello& t = pannello_->Testata;
  struct C {
    const char* n;
    const std::string* v;
  };
  for (C c : {C{"Tipo", &t.Tipo}, C{"Taglia", &t.Taglia}, C{"Parte", &t.Parte}, C{"Frontura", &t.Frontura},
              C{"IngombroPettini", &t.IngombroPettini}, C{"Densita", &t.Densita}, C{"CostinaDx", &t.CostinaDx},
              C{"CostinaSx", &t.CostinaSx}, C{"ScolloDx", &t.ScolloDx}, C{"ScolloSx", &t.ScolloSx},
              C{"AltezzaBordo", &t.AltezzaBordo}, C{"AghiCm", &t.AghiCm}, C{"RanghiCm", &t.RanghiCm},
              C{"Predisposizione", &t.Predisposizione}, C{"Uscita", &t.Uscita}, C{"Note1", &t.Note1},
              C{"Note2", &t.Note2}, C{"Note3", &t.Note3}}) {
    ui::CampoTesto* f = Campo(c.n);
    const QString q = Q(*c.v);
    if (f->text() != q) f->setText(q);
  }
}

void frmMain::MostraColonnaSinistra(bool costina, bool scollo) {
  if (costina) {
    for (const char* n : {"CostinaSx"}) Campo(n)->show();
    for (const char* n : {"CDx", "CSx"}) frame1_->findChild<QLabel*>(n)->show();
  }
  if (scollo) {
    for (const char* n : {"ScolloSx"}) Campo(n)->show();
    for (const char* n : {"SDx", "SSx"}) frame1_->findChild<QLabel*>(n)->show();
  }
  if (!costina && !scollo) {
    Campo("CostinaSx")->hide();
    Campo("ScolloSx")->hide();
    for (const char* n : {"CDx", "SDx", "CSx", "SSx"}) frame1_->findChild<QLabel*>(n)->hide();
  }
}

bool frmMain::PannelloModificato() const { return sim_->PannelloModificato; }
void frmMain::SetPannelloModificato(bool on) { sim_->PannelloModificato = on; }

std::string frmMain::ChiaveContesto() const {
  const bool riga = pannello_ && pannello_->Righe.LineaSelezionata != -1;
  const bool voce = listaComandi_->currentRow() >= 0 && listaComandi_->currentItem() &&
                    listaComandi_->currentItem()->isSelected();
  return std::to_string((riga ? 2 : 0) + (voce ? 1 : 0));
}

// ---------------------------------------------------------------------------------------
// Simulation, grid and drawing

engine::OpzioniRielaborazione frmMain::Opzioni() {
  engine::OpzioniRielaborazione o;
  o.Colori = coloriValore_;
  o.ValoriFinali = valoriFinali_->isChecked();
  o.Misure = true;
  o.AggiornaGriglia = [this] { AggiornaGriglia(); };
  return o;
}

void frmMain::AggiornaSimulazione() {
  if (!pannello_) return;
  TestataDaCampi();
  engine::Rielabora(*pannello_, *sim_, &picture1_->surface(), Opzioni());
}

void frmMain::DisegnaPannello() {
  if (!pannello_) return;
  TestataDaCampi();
  engine::Ridisegna(*pannello_, *sim_, picture1_->surface(), Opzioni());
}

engine::EsitoSalvataggio frmMain::SalvaPannello() {
  if (fileNonLetto_) {
    const std::string nome = plat::UpperCase(linea_.PannelloAperto) + ".KN3";
    const std::string domanda = "Il file " + nome +
                                " non \xE8 stato letto come pannello: salvando, il suo contenuto andr\xE0 perso. "
                                "Sostituire il file con questo pannello?";
    if (!plat::DomandaSiNo(this, plat::Icona::Esclamazione, kTitolo, Q(domanda))) {
      ultimoSalvataggio_ = engine::EsitoSalvataggio{};  // nothing written
      return ultimoSalvataggio_;
    }
  }
  TestataDaCampi();
  ultimoSalvataggio_ = engine::SalvaPannello(*pannello_, *sim_, linea_.CartellaArchivio, linea_.PannelloAperto,
                                             linea_.CartellaTelaio, imp_.ModoRapportoCompilazione);
  const engine::EsitoSalvataggio& e = ultimoSalvataggio_;
  if (e.Scritto) fileNonLetto_ = false;  // the file is this panel now
  // The writer may have blanked sign columns: the grid shows the rows as saved.
  AggiornaGriglia();
  switch (e.Rapporto) {
    case engine::ModoRapporto::Finestra: {
      frmPopUpCompilazione f(e.Finestra, imp_.ModoRapportoCompilazione, linea_.CartellaTelaio, this);
      f.exec();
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
  const int modo = esperto_->Modo();
  const int n = model::StrutturaRighe::UltimaLineaGriglia(modo);
  const std::string parola = plat::LowerCase(elenco_.Parola(0));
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
    const QSignalBlocker b(sb);
    sb->setMaximum(s.MassimoScorrimento(modo));
    sb->setValue(s.PrimaLineaVisibile);
  }
  if (sb->value() != s.PrimaLineaVisibile) {
    // The range cut the first visible row: the grid follows the scroll bar.
    s.PrimaLineaVisibile = static_cast<int16_t>(sb->value());
    AggiornaGriglia();
    return;
  }
  s.AggiornaRigaSelezionata(modo);
  for (int i = 0; i < kEtichetteRighe; ++i) griglia_->Riga(i)->SetSelezionata(i == s.RigaSelezionata);
}

void frmMain::ImpostaColori() {
  for (std::size_t i = 0; i < 8; ++i) {
    coloriValore_[i] = plat::kColoriPredefiniti[i];
    Sfondo(colori_[i], coloriValore_[i]);
  }
}

// ---------------------------------------------------------------------------------------
// Header fields

void frmMain::CampoSuccessivo(ui::CampoTesto* c) {
  const QString n = c->objectName();
  const bool ingModificabile = imp_.IngombroPettiniModificabile == 1;
  const char* next = nullptr;
  if (n == "Tipo") next = "Taglia";
  else if (n == "Taglia") next = "Parte";
  else if (n == "Parte") next = ingModificabile ? "IngombroPettini" : "Densita";
  else if (n == "IngombroPettini") next = "Densita";
  else if (n == "Densita") next = "CostinaDx";
  else if (n == "CostinaDx") next = Campo("CostinaSx")->isHidden() ? "ScolloDx" : "CostinaSx";
  else if (n == "CostinaSx") next = "ScolloDx";
  else if (n == "ScolloDx") next = Campo("ScolloSx")->isHidden() ? "AltezzaBordo" : "ScolloSx";
  else if (n == "ScolloSx") next = "AltezzaBordo";
  else if (n == "AltezzaBordo") next = "AghiCm";
  else if (n == "AghiCm") next = "RanghiCm";
  else if (n == "RanghiCm") next = "Predisposizione";
  else if (n == "Predisposizione") next = "Note1";
  else if (n == "Note1") next = "Note2";
  else if (n == "Note2") next = "Note3";
  else if (n == "Note3") next = "Tipo";
  if (next) Campo(next)->setFocus(Qt::TabFocusReason);
}

void frmMain::ColoraIngombro() {
  ui::CampoTesto* ing = Campo("IngombroPettini");
  const std::string t = plat::Trim(S(ing->text()));
  if (t.empty()) return;
  const int v = model::ArrotondaPari(model::LeggiNumero(t));
  ColoreTesto(ing, v != linea_.Parametri.IngombroPettiniStandard ? 255 : 0);
}

void frmMain::TooltipCm(ui::CampoTesto* c) {
  const std::string aghiCm = S(Campo("AghiCm")->text());
  if (model::LeggiNumero(aghiCm) > 0) {
    const int v = model::ArrotondaPari(model::LeggiNumero(S(c->text())));
    c->setToolTip(Q(model::AghiInCm(v, aghiCm) + " cm"));
  } else {
    c->setToolTip("Inserisci il fattore Aghi-cm per visualizzare il dato convertito in centimetri");
  }
}

bool frmMain::Predisposizione_KeyDown(QKeyEvent* e) {
  ui::CampoTesto* pred = Campo("Predisposizione");
  const int k = e->key();
  const bool tastierino = (e->modifiers() & Qt::KeypadModifier) != 0;
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      CampoSuccessivo(pred);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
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
    tasto = static_cast<char>('0' + (k - Qt::Key_0));
  }
  const engine::EsitoPredisposizione r = engine::TastoPredisposizione(*pannello_, tasto);
  if (r.Beep) plat::Beep();
  if (r.CancellaErrore) esperto_->Esperto123CancellaErrore();
  if (!r.ErroreAiuto.empty()) esperto_->Esperto123Errore(r.ErroreAiuto);
  if (r.NascondiSinistra) MostraColonnaSinistra(false, false);
  if (r.MostraCostinaSx) MostraColonnaSinistra(true, false);
  if (r.MostraScolloSx) MostraColonnaSinistra(false, true);
  if (r.Testo) pred->setText(Q(*r.Testo));
  return true;
}

void frmMain::Predisposizione_KeyUp(QKeyEvent* e) {
  const int k = e->key();
  if (k != Qt::Key_1 && k != Qt::Key_2 && k != Qt::Key_3 && k != Qt::Key_Backspace && k != Qt::Key_Delete) return;
  if ((e->modifiers() & Qt::KeypadModifier) && k != Qt::Key_Delete) return;
  if (engine::RilascioPredisposizione(*pannello_, S(Campo("Predisposizione")->text()))) AggiornaSimulazione();
}

void frmMain::Spin_MouseDown(QLabel* caption, int button) {
  if (caption->objectName() == "Label8" && imp_.IngombroPettiniModificabile != 1) return;
  pulsanteMouse_ = button;
  campoSpin_ = Campo(caption->property("campo").toString().toLatin1().constData());
  if (!timer3_->Enabled()) {
    timer3_->SetInterval(500);
    timer3_->Start();
  }
}

void frmMain::Spin_MouseUp(QLabel* caption, int button) {
  const bool ing = caption->objectName() == "Label8";
  if (ing && imp_.IngombroPettiniModificabile != 1) return;
  timer3_->Stop();
  ui::CampoTesto* c = Campo(caption->property("campo").toString().toLatin1().constData());
  const int v = model::ArrotondaPari(model::LeggiNumero(S(c->text())));
  if (timer3_->Interval() == 500) {
    if (button == 1) {
      if (v < (ing ? 99 : 999)) {
        c->setText(QString::number(v + 1));
        AggiornaSimulazione();
      } else {
        plat::Beep();
      }
    } else if (button == 2) {
      if (v >= 2) {
        c->setText(QString::number(v - 1));
        AggiornaSimulazione();
      } else {
        plat::Beep();
      }
    }
  }
  if (ing) ColoraIngombro();
}

void frmMain::Timer3_Timer() {
  timer3_->Stop();
  if (campoSpin_ == nullptr) return;
  const int v = model::ArrotondaPari(model::LeggiNumero(S(campoSpin_->text())));
  if (pulsanteMouse_ == 1) {
    if (v >= 995) return;
    campoSpin_->setText(QString::number(v + 5));
  } else {
    if (v <= 5) return;
    campoSpin_->setText(QString::number(v - 5));
  }
  AggiornaSimulazione();
  timer3_->SetInterval(100);
  timer3_->Start();
}

// ---------------------------------------------------------------------------------------
// Row grid

void frmMain::Riga_MouseDown(int index, int button, int, double x, double) {
  model::StrutturaRighe& s = pannello_->Righe;
  rigaArmata_ = false;
  pulsanteMouse_ = button;
  if (index != s.RigaSelezionata) {
    if (s.RigaSelezionata >= 0) griglia_->Riga(s.RigaSelezionata)->SetSelezionata(false);
    RigaEtichetta* l = griglia_->Riga(index);
    if (!plat::Trim(l->Testo()).empty()) {
      s.RigaSelezionata = static_cast<int16_t>(index);
      s.LineaSelezionata = static_cast<int16_t>(s.PrimaLineaVisibile + index);
      l->SetSelezionata(true);
      pannello_->SelezionaRiga();
    } else {
      s.RigaSelezionata = -1;
      s.LineaSelezionata = -1;
      if (listaComandi_->count() > 0 && listaComandi_->currentRow() >= 0 &&
          listaComandi_->currentItem()->isSelected() && button == 1) {
        const int16_t n = elenco_.OrdineFunzioni[static_cast<std::size_t>(listaComandi_->currentRow())];
        Inserisci(n);
        listaComandi_->setCurrentRow(-1);
        listaComandi_->clearSelection();
      }
    }
  } else {
    listaComandi_->setCurrentRow(-1);
    listaComandi_->clearSelection();
    rigaArmata_ = true;
    if (!timer1_->Enabled()) {
      timer1_->SetInterval(500);
      timer1_->Start();
    }
  }
  const int col = static_cast<int>(std::nearbyint(x)) / kLarghezzaCarattere;
  pannello_->IndividuaColonna(col);
}

void frmMain::Riga_MouseUp(int, int, int, double, double y) {
  if (!rigaArmata_) return;
  timer1_->Stop();
  if (y >= 0 && y < kPassoRiga && timer1_->Interval() == 500) {
    const engine::EsitoClic e = engine::ClickCampoRiga(*pannello_, -2, pulsanteMouse_);
    if (!e.ErroreAiuto.empty()) esperto_->Esperto123Errore(e.ErroreAiuto);
    AggiornaSimulazione();
  }
}

void frmMain::Timer1_Timer() {
  timer1_->Stop();
  for (int i = 0; i < 5; ++i) {
    const engine::EsitoClic e = engine::ClickCampoRiga(*pannello_, -2, pulsanteMouse_);
    if (!e.ErroreAiuto.empty()) esperto_->Esperto123Errore(e.ErroreAiuto);
  }
  AggiornaSimulazione();
  timer1_->SetInterval(100);
  timer1_->Start();
}

void frmMain::Riga_DblClick(int) {
  if (pannello_->Righe.RigaSelezionata < 0) return;
  rigaArmata_ = true;
  if (!timer1_->Enabled()) {
    timer1_->SetInterval(500);
    timer1_->Start();
  }
}

void frmMain::Riga_MouseMove(int index, int, int, double x, double y) {
  if (rigaArmata_ && (y < 0 || y >= kPassoRiga)) {
    timer1_->Stop();
    rigaArmata_ = false;
  }
  RigaEtichetta* l = griglia_->Riga(index);
  const std::string& testo = l->Testo();
  const int col = static_cast<int>(std::nearbyint(x)) / kLarghezzaCarattere;
  if (!plat::Trim(testo).empty()) {  // an empty line keeps its tooltip
    const QString tip = Q(engine::TooltipRiga(testo, col, S(Campo("AghiCm")->text()), S(Campo("RanghiCm")->text())));
    if (l->toolTip() != tip) l->setToolTip(tip);
  }
  const std::string chiave = engine::ChiaveAiutoRiga(pannello_->Lib(), testo, col);
  if (chiave.empty()) {
    esperto_->Esperto123Off();
  } else {
    esperto_->Esperto123(chiave);
  }
}

void frmMain::VScroll_Change(int value) {
  pannello_->Righe.PrimaLineaVisibile = static_cast<int16_t>(value);
  AggiornaGriglia();
}

void frmMain::Inserisci(int16_t linea) {
  const model::EsitoInserimento e = engine::InserisciFunzione(*pannello_, linea, esperto_->Modo());
  if (e != model::EsitoInserimento::Inserita) plat::Beep();
  AggiornaSimulazione();
}

void frmMain::ListaComandi_DblClick() {
  const int i = listaComandi_->currentRow();
  if (i < 0) return;
  Inserisci(elenco_.OrdineFunzioni[static_cast<std::size_t>(i)]);
  listaComandi_->setCurrentRow(-1);
  listaComandi_->clearSelection();
}

void frmMain::InserisciRiga_Click() {
  if (listaComandi_->count() == 0) return;
  const int i = listaComandi_->currentRow();
  if (i < 0 || !listaComandi_->currentItem()->isSelected()) {
    plat::Beep();
    return;
  }
  Inserisci(elenco_.OrdineFunzioni[static_cast<std::size_t>(i)]);
  listaComandi_->setCurrentRow(-1);
  listaComandi_->clearSelection();
}

void frmMain::EliminaRiga_Click() {
  const engine::EsitoEliminazione e = engine::EliminaRiga(*pannello_, S(Campo("Predisposizione")->text()));
  if (e.Beep) plat::Beep();
  if (e.CancellaErrore) esperto_->Esperto123CancellaErrore();
  if (!e.ErroreAiuto.empty()) esperto_->Esperto123Errore(e.ErroreAiuto);
  if (e.Eliminata) AggiornaSimulazione();
}

// ---------------------------------------------------------------------------------------
// Drawing pane

void frmMain::Picture1_MouseMove(double x, double y) {
  esperto_->Esperto123("Disegno_Maglia");
  const double scala = sim_->R.ScalaDisegno;
  if (!(scala > 0)) return;
  const double r = std::abs(y - 381) / scala;
  const double a = std::abs(x - 160) / scala;
  if (r > 32767.5 || a > 32767.5) return;
  const int ranghi = model::ArrotondaPari(r);
  const int aghi = model::ArrotondaPari(a);
  if (ranghi > 32767 || aghi > 32767) return;
  lblRanghi_->setText(Q(engine::AllineaDestra(4, std::to_string(ranghi)) + "  " +
                        model::RanghiInCm(ranghi, 0, S(Campo("RanghiCm")->text())) + " cm"));
  lblAghi_->setText(Q(engine::AllineaDestra(4, std::to_string(aghi)) + "  " +
                      model::AghiInCm(aghi, S(Campo("AghiCm")->text())) + " cm"));
}

void frmMain::Picture1_DblClick() {
  if (plat::AttesaInCorso()) return;  // the simulator is still running
  const std::string p = linea_.CartellaArchivio + "\\" + linea_.PannelloAperto + ".KN3";
  if (!plat::FileExists(p)) return;
  plat::EseguiEAttendi(linea_.CartellaTelaio + "\\" + imp_.ComandoSimulatore + " " + p, 1);
  if (chiusuraDopoAttesa_) {
    chiusuraDopoAttesa_ = false;
    close();
  }
}

void frmMain::Colore_Click(int index) {
  const std::optional<int32_t> c = plat::DialogoColore(coloriValore_[static_cast<std::size_t>(index)], this);
  if (!c) return;
  coloriValore_[static_cast<std::size_t>(index)] = *c;
  Sfondo(colori_[static_cast<std::size_t>(index)], *c);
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
  if (e.Scritto) SetPannelloModificato(false);
}

void frmMain::Esci_Click() {
  if (!PannelloModificato()) {
    uscitaConfermata_ = true;
    close();
    return;
  }
  switch (plat::DomandaSiNoAnnulla(this, plat::Icona::Domanda, kTitolo, QString::fromUtf8(kDomandaUscita))) {
    case plat::Risposta::Si:
      if (!SalvaPannello().Scritto) return;  // the edits stay: the panel was not saved
      uscitaConfermata_ = true;
      close();
      break;
    case plat::Risposta::No:
      uscitaConfermata_ = true;
      close();
      break;
    case plat::Risposta::Annulla:
      break;
  }
}

void frmMain::closeEvent(QCloseEvent* e) {
  if (plat::AttesaInCorso()) {
    // The simulator started from the drawing is still running: close after it.
    chiusuraDopoAttesa_ = true;
    e->ignore();
    return;
  }
  if (uscitaConfermata_ || !caricato_ || !PannelloModificato()) {
    e->accept();
    return;
  }
  if (plat::DomandaSiNo(this, plat::Icona::Domanda, kTitolo, QString::fromUtf8(kDomandaUscita))) {
    if (!SalvaPannello().Scritto) {
      e->ignore();  // the edits stay: the panel was not saved
      return;
    }
  }
  uscitaConfermata_ = true;
  e->accept();
}

bool frmMain::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == label18_ && ev->type() == QEvent::MouseButtonRelease) {
    const auto* me = static_cast<QMouseEvent*>(ev);
    if (me->button() == Qt::LeftButton && label18_->rect().contains(me->position().toPoint()) &&
        valoriFinali_->isEnabled()) {
      valoriFinali_->click();
    }
    return false;
  }
  if (obj == picture1_ && ev->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(ev)->button() != Qt::LeftButton) {
    return true;
  }
  if (obj == listaComandi_->viewport() && ev->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(ev)->button() != Qt::LeftButton) {
    // Another button's second press is only a press.
    const auto* me = static_cast<QMouseEvent*>(ev);
    QMouseEvent press(QEvent::MouseButtonPress, me->position(), me->scenePosition(), me->globalPosition(),
                      me->button(), me->buttons(), me->modifiers());
    QApplication::sendEvent(obj, &press);
    return true;
  }
  return QMainWindow::eventFilter(obj, ev);
}

void frmMain::Informazioni_Click() { ui::Informazioni(this, kTitolo); }

}  // namespace editor
