/*
 * Builds and runs the simulator's main window. The constructor makes the picture, cross-hair,
 * readouts, button column, menus and child windows, and Form_Load must then read the command line,
 * the settings and the panel. Most handlers change vista_ or imp_ and then call maglia(), which
 * sets the widgets for normal or preview mode, resizes the drawing surface and has the core walk
 * the panel onto it. The layout follows the code in imp_.Risoluzione, while risoluzioneSalvata_
 * keeps the menu's choice so the preview can be left and only that choice is saved. Printing goes
 * through PaginaStampante, which maps the core's page calls onto the platform printer in
 * millimetres.
 */
#include "finestra_principale.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <optional>

#include "calcolopeso.h"
#include "dialogo_peso_campione.h"
#include "etichetta.h"
#include "finestra_annotazioni.h"
#include "finestra_colori.h"
#include "finestra_cronologia.h"
#include "finestra_dimensioni.h"
#include "platform/paths.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "platform/qt/printer.h"
#include "platform/qt/testo.h"
#include "platform/text.h"
#include "simulator/guide.h"
#include "simulator/peso.h"
#include "simulator/riepilogo.h"
#include "simulator/stampa.h"
#include "simulator/vista.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"

namespace simulator {

namespace {

// The printed page on the printer.
class PaginaStampante final : public simulator::Pagina {
 public:
  // Holds only a reference, so the printer must outlive the page, as in Stampa where both are
  // locals and the page is declared after the printer.
  explicit PaginaStampante(plat::Printer& p) : p_(p) {}
  double Larghezza() const override { return p_.PageWidthMm(); }
  double Altezza() const override { return p_.PageHeightMm(); }
  void Carattere(std::string_view nome) override { p_.SetFontName(plat::QTesto(nome)); }
  void Dimensione(double punti) override { p_.SetFontSize(punti); }
  void Grassetto(bool si) override { p_.SetBold(si); }
  double Y() const override { return p_.CurrentY(); }
  void ImpostaX(double mm) override { p_.SetCurrentX(mm); }
  void ImpostaY(double mm) override { p_.SetCurrentY(mm); }
  void Scrivi(std::string_view testo) override { p_.Print(testo); }
  double LarghezzaTesto(std::string_view testo) const override {
    // Measured at 1200 dots an inch, as fine as the page is drawn.
    static const QImage kMisura = [] {
      // 47244 dots a metre is 1200 dots an inch (1200 / 0.0254). The 1x1 image serves only as a
      // paint device with that resolution, and the static is built once on the first call.
      QImage i(1, 1, QImage::Format_Mono);
      i.setDotsPerMeterX(47244);
      i.setDotsPerMeterY(47244);
      return i;
    }();
    // The advance comes in dots at 1200 dpi and is turned into millimetres: 600 dots give 600 ×
    // 25.4 / 1200 = 12.7 mm.
    return QFontMetricsF(p_.Font(), &kMisura).horizontalAdvance(plat::QTesto(testo)) * 25.4 / 1200;
  }
  void Linea(double x1, double y1, double x2, double y2) override { p_.Line(x1, y1, x2, y2); }
  void Disegno(const plat::Surface& disegno, double x, double y, double larghezza, double altezza) override {
    p_.PrintSurface(disegno, x, y, larghezza, altezza);
  }

 private:
  plat::Printer& p_;
};

// Window and drawing heights in twips by layout, and whether the print summary shows.
struct Altezze {
  int finestra, disegno;
  bool riepilogo;
};
// Bassa and Anteprima share the 8000-twip drawing, and only Anteprima adds room for the summary
// below it. Alta, and any value not listed, falls to the 10700/10000 layout, the same one the
// constructor uses.
Altezze AltezzeRisoluzione(simulator::RisoluzioneSchermo r) {
  switch (r) {
    case simulator::RisoluzioneSchermo::Bassa: return {9000, 8000, false};
    case simulator::RisoluzioneSchermo::Anteprima: return {11520, 8000, true};
    case simulator::RisoluzioneSchermo::Alta: break;
  }
  return {10700, 10000, false};
}

constexpr int kLarghezzaColonna = 3400;  // twips right of the picture: the buttons

}  // namespace

// Only builds widgets and child windows. Nothing is read or walked until Form_Load, so maglia_
// stays null and the handlers that check it do nothing before then.
FinestraPrincipale::FinestraPrincipale(std::string lineaComando, std::string cartellaProgramma)
    : linea_(std::move(lineaComando)), cartella_(std::move(cartellaProgramma)) {
  setObjectName("Form4");
  setWindowTitle("Form4");
  auto* centro = new QWidget(this);
  centro->setObjectName("centro");
  setCentralWidget(centro);

  QMenu* settaggio = menuBar()->addMenu("Settaggio");
  settaggio->setObjectName("settaggio");
  menuColori_ = settaggio->addAction("Colori e guidafili");
  menuColori_->setObjectName("colori");
  QMenu* ris = menuBar()->addMenu("Risoluzione schermo");
  ris->setObjectName("ris");
  alta_ = ris->addAction("Alta");
  alta_->setObjectName("Alta");
  bassa_ = ris->addAction("Bassa");
  bassa_->setObjectName("bassa");
  connect(alta_, &QAction::triggered, this, [this] { Alta_Click(); });
  connect(bassa_, &QAction::triggered, this, [this] { bassa_Click(); });

  disegno_ = new plat::PictureBox(centro);
  disegno_->setObjectName("Picture1");
  disegno_->setMouseTracking(true);
  // Pointer coordinates arrive in drawing units, which InPixel turns back into pixels of the
  // picture.
  connect(disegno_, &plat::PictureBox::pointerPressed, this, [this](const plat::EventoPuntatore& e) { Disegno_MouseDown(e); });
  connect(disegno_, &plat::PictureBox::pointerReleased, this, [this](const plat::EventoPuntatore& e) { Disegno_MouseUp(e); });
  connect(disegno_, &plat::PictureBox::pointerMoved, this, [this](const plat::EventoPuntatore& e) { Disegno_MouseMove(e); });

  // The cross-hair and the readout live on the picture and let the pointer through.
  mirinoOrizzontale_ = new QFrame(disegno_);
  mirinoOrizzontale_->setObjectName("Line1");
  mirinoVerticale_ = new QFrame(disegno_);
  mirinoVerticale_->setObjectName("Line2");
  // Disponi makes these one pixel thick and as long as the picture.
  for (QFrame* l : {mirinoOrizzontale_, mirinoVerticale_}) {
    l->setFrameShape(QFrame::NoFrame);
    l->setAutoFillBackground(true);
    l->setStyleSheet("background: black;");
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  letturaAghi_ = new EtichettaContornata(disegno_);
  letturaAghi_->setObjectName("Label1");
  letturaRanghi_ = new EtichettaContornata(disegno_);
  letturaRanghi_->setObjectName("Label2");
  for (QLabel* l : {letturaAghi_, letturaRanghi_}) {
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The readouts keep this size; later layouts and pointer moves only move them.
    l->resize(ui::Px(1600), ui::Px(300));
  }

  percorsoAnteprima_ = new QLabel(centro);
  percorsoAnteprima_->setObjectName("Label3");
  percorsoAnteprima_->hide();
  riepilogo_ = new QPlainTextEdit(centro);
  riepilogo_->setObjectName("Text1");
  riepilogo_->setReadOnly(true);
  riepilogo_->hide();

  // Makes a button on the central widget and ties its click to the given member. The column order
  // comes from Pulsanti(), not from the order of these calls.
  auto pulsante = [this, centro](const char* nome, const char* didascalia, void (FinestraPrincipale::*clic)()) {
    auto* b = new QPushButton(QString::fromUtf8(didascalia), centro);
    b->setObjectName(nome);
    connect(b, &QPushButton::clicked, this, [this, clic] { (this->*clic)(); });
    return b;
  };
  datiTelo_ = pulsante("Command1", "Dati  del telo", &FinestraPrincipale::DatiTelo_Click);
  unita_ = pulsante("Command2", "Visualizzazione in aghi", &FinestraPrincipale::Unita_Click);
  vistaIniziale_ = pulsante("Command3", "Grandezza e posizione iniziale", &FinestraPrincipale::VistaIniziale_Click);
  controlloRigati_ = pulsante("Command4", "Controllo rigati", &FinestraPrincipale::ControlloRigati_Click);
  calcoloPeso_ = pulsante("Command5", "Calcolo peso", &FinestraPrincipale::CalcoloPeso_Click);
  anteprima_ = pulsante("Command6", "Anteprima di stampa", &FinestraPrincipale::Anteprima_Click);
  stampa_ = pulsante("Command7", "Stampa", &FinestraPrincipale::Stampa_Click);
  // Printing is offered only in the preview, where maglia() swaps this button with the others.
  stampa_->hide();
  connect(menuColori_, &QAction::triggered, this, [this] { colori_Click(); });
  // Sixteen labels, a swatch and a name for each of the eight guides, hidden until a preview
  // summary needs them.
  for (std::size_t k = 0; k < legenda_.size(); ++k) {
    legenda_[k] = new QLabel(centro);
    legenda_[k]->setObjectName(QString("Label7_%1").arg(k));
    legenda_[k]->hide();
  }
  dimensioni_ = new FinestraDimensioni(this);
  dimensioni_->hide();
  // Runs when the colour window changes a setting: the change is marked for saving and the drawing
  // is redone; lati is true when the start sides or parity changed.
  colori_ = new FinestraColori(this, imp_, [this](bool lati) {
    modificate_ = true;
    if (lati && maglia_) {
      // New start sides or parity: the next walk writes the guide log again.
      maglia_->SbloccaRigato();
      maglia_->Rigato(0, 1, 100);
    }
    maglia();
  });
  colori_->hide();
  // The chronology's two buttons call back into Avanti_Click and Indietro_Click, which move
  // rigaCronologia_ and the horizontal cross-hair.
  cronologia_ = new FinestraCronologia(this, [this] { Avanti_Click(); }, [this] { Indietro_Click(); });
  cronologia_->hide();
  finestraPeso_ = new CalcoloPeso(this);
  finestraPeso_->hide();
  // The design layout: the high resolution's.
  Disponi(10700, 10000, false);
}

FinestraPrincipale::~FinestraPrincipale() = default;

// Scales by the picture's current size, so results change after Disponi. With a picture 100 px
// wide, x = kAltezzaScala / 2 gives 50 px.
QPointF FinestraPrincipale::InPixel(double x, double y) const {
  const double px = disegno_->width() / simulator::kAltezzaScala;
  const double py = disegno_->height() / simulator::kAltezzaScala;
  return {x * px, y * py};
}

std::array<QPushButton*, 7> FinestraPrincipale::Pulsanti() const {
  return {datiTelo_, unita_, vistaIniziale_, controlloRigati_, calcoloPeso_, anteprima_, stampa_};
}

void FinestraPrincipale::Titolo() {
  setWindowTitle(QString(kTitolo) + " - telaio" + "  File > " + plat::QTesto(percorso_));
}

// Runs once, after construction. On a return of 1 the error message has already been shown and the
// panel is not usable.
int FinestraPrincipale::Form_Load() {
  // The command line without any double quote; a host path is taken as a "Z:\" path.
  std::string p;
  // A line such as "x.kn" with its quotes becomes x.kn.
  for (char c : linea_)
    if (c != '"') p += c;
  percorso_ = plat::FromCommandLine(p);

  const simulator::LetturaImpostazioni l = simulator::LeggiImpostazioniSimulatore(cartella_);
  // imp_ is the working copy the handlers change, while iniziali_ keeps the values as read so that
  // Form_Unload can tell what this run changed.
  imp_ = iniziali_ = l.valori;
  ingrandimentoIniziale_ = l.ingrandimentoIniziale;
  risoluzioneSalvata_ = l.risoluzioneSalvata;
  // A settings problem is only reported: the values read are kept and start-up goes on.
  if (!l.ok) plat::Messaggio(this, kTitoloMessaggi, plat::QTesto(simulator::MessaggioImpostazioni(l)));

  pannello_ = simulator::LeggiPannelloCompilato(percorso_);
  // A text without its code can't be walked: that is checked before the header is read.
  if (pannello_.esito == simulator::EsitoLettura::Letto && !simulator::HaCodice(pannello_.testo)) {
    QString t = plat::QTesto(simulator::kMessaggioErroriGravi);
    t.replace('\r', '\n');
    plat::MessaggioCritico(this, plat::QTesto(percorso_), t);
    return 1;
  }
  // Every other reading outcome, such as a missing or unreadable file, ends start-up with its own
  // message.
  if (pannello_.esito != simulator::EsitoLettura::Letto) {
    plat::MessaggioCritico(this, kTitoloMessaggi, plat::QTesto(simulator::MessaggioLettura(pannello_.esito, percorso_)));
    return 1;
  }
  percorsoAnteprima_->setToolTip(plat::QTesto(simulator::SuggerimentoData(pannello_.data)));

  // The view is reset and given the saved magnification before the layout, so the first walk draws
  // at the saved zoom.
  vista_ = simulator::Vista{};
  vista_.Ingrandimento = imp_.Ingrandimento;
  vista_.SpessoreLinea = simulator::SpessoreLinea(imp_.Ingrandimento);
  // Layout comes before the walk, so that maglia() sizes the surface to the picture of the stored
  // resolution.
  ImpostaRisoluzione();
  Titolo();
  testata_ = simulator::LeggiTestata(pannello_.testo);
  // The walk is built from the settings, the header and the panel's code. maglia() runs it here
  // while the window is still hidden, so AvvisiMaglia holds its messages until showEvent.
  maglia_ = std::make_unique<simulator::Maglia>(imp_, testata_, simulator::CodicePannello(pannello_.testo));
  maglia();
  // A half-width below zero is no piece: the panel is refused, as one without code.
  if (maglia_->Risultato().SottoZero) {
    plat::MessaggioCritico(this, plat::QTesto(percorso_),
                           plat::QTesto(simulator::MessaggioSottoZero(percorso_, maglia_->Risultato())));
    return 1;
  }
  // false fills the dimension window in needles and courses, the view's starting unit.
  dimensioni_->Riempi(simulator::Riepilogo(percorso_, pannello_.testo, testata_, maglia_->Risultato(), false));
  dimensioni_->ImpostaNote(testata_.Note);
  Titolo();
  // The centimetre view is offered only when the header makes centimetres available.
  unita_->setEnabled(testata_.CentimetriDisponibili());
  dimensioni_->hide();
  return 0;
}

// Does nothing until Form_Load has built the walk. Otherwise it sets every control for the current
// mode (normal or preview), then draws.
void FinestraPrincipale::maglia() {
  if (!maglia_) return;
  // The preview shows neither the readout nor the cross-hair.
  letturaAghi_->setVisible(!vista_.Anteprima);
  letturaRanghi_->setVisible(!vista_.Anteprima);
  mirinoOrizzontale_->setVisible(!vista_.Anteprima);
  mirinoVerticale_->setVisible(!vista_.Anteprima);
  if (vista_.Anteprima) PercorsoAnteprima();
  percorsoAnteprima_->setVisible(vista_.Anteprima);
  // These five buttons and the print button swap places between the normal view and the preview.
  for (QPushButton* b : {datiTelo_, unita_, vistaIniziale_, controlloRigati_, calcoloPeso_})
    b->setVisible(!vista_.Anteprima);
  stampa_->setVisible(vista_.Anteprima);
  anteprima_->setText(vista_.Anteprima ? "Cancella anteprima " : "Anteprima di stampa");
  if (!vista_.Anteprima)
    for (QLabel* l : legenda_) l->hide();
  // The walk draws for the picture's pixels (the border band's strips); a picture laid out
  // while the window is hidden tells its surface the new size only once it is shown.
  disegno_->surface().SetSizePx(disegno_->width(), disegno_->height());
  // The walk draws on the surface, and update() only schedules the repaint.
  maglia_->Cammina(&disegno_->surface(), vista_);
  disegno_->update();
  // Each limit message is shown once per window, as the flags in AvvisiMaglia keep.
  AvvisiMaglia();
  if (cronologia_->isVisible()) {
    // The chronology shows its course again with the drawing: the guides' colours and a
    // log written anew are seen at once, not at the pointer's next move.
    DatiRighe(rigaCronologia_);
    cronologia_->activateWindow();
  }
}

// The panel path over the preview, as the printed page holds it: the file name whole, on
// as many lines as it needs.
void FinestraPrincipale::PercorsoAnteprima() {
  // The path is uppercased and broken to fit the label's content width, measured with the label's
  // own font. The label then grows to fit: 3 lines at a 16-pixel spacing give 3 × 16 + 4 = 52
  // pixels, never less than 20.
  const QFontMetrics fm(percorsoAnteprima_->font());
  const std::vector<std::string> righe =
      simulator::PercorsoSuRighe(plat::UpperCase(percorso_), percorsoAnteprima_->contentsRect().width(),
                                 [&fm](std::string_view t) { return fm.horizontalAdvance(plat::QTesto(t)); });
  QStringList testo;
  for (const std::string& r : righe) testo << plat::QTesto(r);
  percorsoAnteprima_->setText(testo.join('\n'));
  percorsoAnteprima_->resize(percorsoAnteprima_->width(),
                             std::max(20, static_cast<int>(righe.size()) * fm.lineSpacing() + 4));
}

// The limits the walk met, told once a run.  Before the window is up they wait for it: a
// message over nothing would leave the user wondering which program speaks.
void FinestraPrincipale::AvvisiMaglia() {
  if (!maglia_ || !isVisible()) return;
  const simulator::RisultatoMaglia& r = maglia_->Risultato();
  // The flag is set before the message, so later walks that meet the same limit stay silent.
  if (r.OltreRanghi && !avvisoRanghi_) {
    avvisoRanghi_ = true;
    plat::Messaggio(this, kTitoloMessaggi,
                    "Il pannello supera i 10000 ranghi: la simulazione si ferma al rango 10000.");
  }
  if (r.FuoriScala && !avvisoScala_) {
    avvisoScala_ = true;
    plat::Messaggio(this, kTitoloMessaggi,
                    "A questo ingrandimento parte del telo esce dai limiti del disegno: "
                    "quella parte resta fuori dalla vista.");
  }
}

void FinestraPrincipale::ImpostaRisoluzione() {
  // Another code leaves the window as it is.
  if (const std::optional<simulator::RisoluzioneSchermo> r = simulator::RisoluzioneDaCodice(imp_.Risoluzione)) {
    const Altezze a = AltezzeRisoluzione(*r);
    Disponi(a.finestra, a.disegno, a.riepilogo);
  }
}

// The picture is a square as tall as the drawing height. The summary sits under it across the full
// width and ends 40 pixels short of the window height.
void FinestraPrincipale::Disponi(int altezzaFinestra, int altezzaDisegno, bool riepilogo) {
  const int lato = ui::Px(altezzaDisegno);
  disegno_->setGeometry(0, 0, lato, lato);
  percorsoAnteprima_->setGeometry(0, 0, lato, 20);
  riepilogo_->setGeometry(0, lato, lato + ui::Px(kLarghezzaColonna), ui::Px(altezzaFinestra) - lato - 40);
  riepilogo_->setVisible(riepilogo);
  const int x = lato + 10;
  const int larghezza = ui::Px(kLarghezzaColonna) - 20;
  const std::array<QPushButton*, 7> pulsanti = Pulsanti();
  // Buttons stack 44 pixels apart and 36 high from y = 10, so the seventh ends at 10 + 6 × 44 + 36
  // = 310, above the legend at 340.
  for (std::size_t i = 0; i < pulsanti.size(); ++i)
    pulsanti[i]->setGeometry(x, 10 + static_cast<int>(i) * 44, larghezza, 36);
  // Even labels go in the left half and odd ones in the right, 22 pixels a row: label 5 lands
  // right in row 2, at y = 340 + 2 × 22 = 384. RiepilogoStampa puts guide k's swatch at 2k and its
  // name at 2k+1, so each pair shares a row.
  for (std::size_t k = 0; k < legenda_.size(); ++k)
    legenda_[k]->setGeometry(x + static_cast<int>(k % 2) * (larghezza / 2), 340 + static_cast<int>(k / 2) * 22,
                             larghezza / 2 - 4, 20);
  // The cross-hair starts centred and follows the pointer from its first move.
  mirinoOrizzontale_->setGeometry(0, lato / 2, lato, 1);
  mirinoVerticale_->setGeometry(lato / 2, 0, 1, lato);
  // The readouts start at fixed points in drawing units, converted with the picture size just set.
  const QPointF l1 = InPixel(100, 7600);
  letturaAghi_->move(l1.toPoint());
  const QPointF l2 = InPixel(1, 4000);
  letturaRanghi_->move(l2.toPoint());
  // The height is at least the picture plus the menu bar, so a short window height never cuts off
  // the picture.
  const int menu = menuBar()->sizeHint().height();
  setFixedSize(lato + ui::Px(kLarghezzaColonna), std::max(ui::Px(altezzaFinestra), lato + menu));
}

void FinestraPrincipale::Disegno_MouseUp(const plat::EventoPuntatore& e) {
  const simulator::Tasto t = e.button == Qt::LeftButton    ? simulator::Tasto::Sinistro
                       : e.button == Qt::RightButton ? simulator::Tasto::Destro
                                                     : simulator::Tasto::Altro;
  // Only a click that changed the magnification marks the settings for saving; the drawing is
  // redone in every case.
  if (simulator::ClicZoom(vista_, t, e.x, e.y)) {
    imp_.Ingrandimento = vista_.Ingrandimento;
    modificate_ = true;
  }
  maglia();
}

void FinestraPrincipale::Disegno_MouseDown(const plat::EventoPuntatore& e) {
  // Redraws only when the press on the border changed the view.
  if (simulator::PremiBordo(vista_, e.x, e.y)) maglia();
}

void FinestraPrincipale::Disegno_MouseMove(const plat::EventoPuntatore& e) {
  disegno_->setCursor(simulator::SuiMargini(e.x, e.y) ? Qt::SizeAllCursor : Qt::ArrowCursor);
  const simulator::Lettura l = simulator::LetturaPuntatore(e.x, e.y, vista_, testata_);
  letturaAghi_->Mostra(plat::QTesto(l.aghi));
  letturaRanghi_->Mostra(plat::QTesto(l.ranghi));
  const QPointF p = InPixel(e.x, e.y);
  mirinoVerticale_->move(static_cast<int>(p.x()), 0);
  mirinoOrizzontale_->move(0, static_cast<int>(p.y()));
  // The readouts follow the pointer: below y = 500 the course readout rides 300 units above it,
  // and left of x = 6600 the needle readout sits 60 units to its right. The course readout then
  // moves to x = 6500 when the pointer is in the leftmost 1300 units, and to x = 1 otherwise.
  if (e.y > 500) letturaRanghi_->move(letturaRanghi_->x(), static_cast<int>(InPixel(0, e.y - 300).y()));
  if (e.x < 6600) letturaAghi_->move(static_cast<int>(InPixel(e.x + 60, 0).x()), letturaAghi_->y());
  letturaRanghi_->move(static_cast<int>(InPixel(e.x < 1300 ? 6500 : 1, 0).x()), letturaRanghi_->y());
  // The chronology follows the course under the pointer, and that row stays in rigaCronologia_ for
  // Avanti and Indietro.
  DatiRighe(simulator::RigaPuntatore(e.y, vista_));
}

void FinestraPrincipale::DatiTelo_Click() {
  // Refilled on each opening, so it shows the current unit and result.
  dimensioni_->Riempi(simulator::Riepilogo(percorso_, pannello_.testo, testata_, maglia_->Risultato(), vista_.Centimetri));
  dimensioni_->show();
  dimensioni_->raise();
  dimensioni_->activateWindow();
}

void FinestraPrincipale::Unita_Click() {
  vista_.Centimetri = !vista_.Centimetri;
  unita_->setText(vista_.Centimetri ? "Visualizzazione in centimetri" : "Visualizzazione in aghi");
  maglia();
  // The dimension window is refilled in the new unit even while it is hidden.
  dimensioni_->Riempi(simulator::Riepilogo(percorso_, pannello_.testo, testata_, maglia_->Risultato(), vista_.Centimetri));
}

void FinestraPrincipale::VistaIniziale_Click() {
  // Restores the magnification read at start-up, and imp_ follows it so that a later save stores
  // it.
  simulator::VistaIniziale(vista_, ingrandimentoIniziale_);
  imp_.Ingrandimento = vista_.Ingrandimento;
  maglia();
}

void FinestraPrincipale::Alta_Click() { CambiaRisoluzione(simulator::RisoluzioneSchermo::Alta); }

void FinestraPrincipale::bassa_Click() { CambiaRisoluzione(simulator::RisoluzioneSchermo::Bassa); }

void FinestraPrincipale::CambiaRisoluzione(simulator::RisoluzioneSchermo risoluzione) {
  // The preview's layout is not a resolution of its own: it is left first, as its
  // cancelling does, and the new code then lays out the normal window.
  if (vista_.Anteprima) LasciaAnteprima();
  // The code goes into both places: imp_ for the layout, and risoluzioneSalvata_ for
  // LasciaAnteprima and Form_Unload.
  imp_.Risoluzione = risoluzioneSalvata_ = std::string(simulator::CodiceRisoluzione(risoluzione));
  ImpostaRisoluzione();
  maglia();
  modificate_ = true;
}

// Leaves the layout and the drawing alone; every caller runs ImpostaRisoluzione and maglia() after
// it.
void FinestraPrincipale::LasciaAnteprima() {
  anteprima_->show();
  vista_.Anteprima = false;
  imp_.Risoluzione = risoluzioneSalvata_;
}

void FinestraPrincipale::Form_Unload() {
  // Only what this run changed goes over the file as it is now: another simulator open
  // meanwhile keeps the settings it wrote.
  simulator::ImpostazioniSimulatore attuali = imp_;
  // The preview's code never reaches the file, because the saved choice replaces it.
  attuali.Risoluzione = risoluzioneSalvata_;
  if (modificate_ && !simulator::ScriviImpostazioniSimulatore(cartella_, iniziali_, attuali)) {
    plat::MessaggioCritico(this, kTitoloMessaggi,
                           plat::QTesto("Impossibile scrivere " + std::string(simulator::kFileImpostazioni) + " in " + cartella_));
  }
  // The child windows are closed with the main one, as is the notes window owned by the dimension
  // window.
  dimensioni_->close();
  dimensioni_->AnnotazioniFinestra()->close();
  colori_->close();
  cronologia_->close();
  finestraPeso_->Campione()->hide();
  finestraPeso_->hide();
}

void FinestraPrincipale::colori_Click() { colori_->Mostra(); }

void FinestraPrincipale::ControlloRigati_Click() {
  if (!maglia_) return;  // no panel walked
  cronologia_->show();
  cronologia_->raise();
  cronologia_->activateWindow();
  DatiRighe(rigaCronologia_);
  // One box that names the wrong courses, however many they are.
  plat::Messaggio(this, kTitoloMessaggi, plat::QTesto(simulator::MessaggioRigati(simulator::RigheSfasate(*maglia_))).replace("\r\n", "\n"));
}

void FinestraPrincipale::DatiRighe(int riga) {
  if (!maglia_) return;  // no panel walked
  rigaCronologia_ = riga;
  // Guides are numbered 1 to 8 and stored from index 0, so guide 3's colour goes into colori[2].
  std::array<std::int32_t, 8> colori{};
  for (int k = 1; k <= 8; ++k) colori[static_cast<std::size_t>(k - 1)] = imp_.ColoreGuida(k);
  cronologia_->Mostra(simulator::DatiRighe(*maglia_, riga), colori);
}

// riga counts down as the course goes up. From riga 0 (course 1), Avanti shows riga -1 (course 2),
// and the cross-hair moves to that course's height.
void FinestraPrincipale::Avanti_Click() {
  DatiRighe(rigaCronologia_ - 1);
  mirinoOrizzontale_->move(0, static_cast<int>(InPixel(0, simulator::YCronologia(rigaCronologia_, vista_)).y()));
}

void FinestraPrincipale::Indietro_Click() {
  // From riga 0 (course 1) one step gives riga 1 (course 0), after which this button does nothing.
  if (rigaCronologia_ > 0) return;  // course 0 is the lowest shown
  DatiRighe(rigaCronologia_ + 1);
  mirinoOrizzontale_->move(0, static_cast<int>(InPixel(0, simulator::YCronologia(rigaCronologia_, vista_)).y()));
}

void FinestraPrincipale::CalcoloPeso_Click() { finestraPeso_->Mostra(); }

void FinestraPrincipale::AbilitaPrincipale(bool on) {
  centralWidget()->setEnabled(on);
  menuBar()->setEnabled(on);
}

bool FinestraPrincipale::NuovoCampione(std::int16_t grammi) {
  if (!maglia_) return false;  // no panel walked
  if (!simulator::NuovoCampione(imp_, percorso_, grammi, maglia_->Risultato())) return false;
  // The settings are marked for saving only when the core took the sample.
  modificate_ = true;
  return true;
}

void FinestraPrincipale::Anteprima_Click() {
  if (vista_.Anteprima) {
    LasciaAnteprima();
  } else {
    // Entering puts the preview's code into imp_ only; risoluzioneSalvata_ keeps the menu's choice
    // for the way out.
    vista_.Anteprima = true;
    imp_.Risoluzione = std::string(simulator::CodiceRisoluzione(simulator::RisoluzioneSchermo::Anteprima));
  }
  // Layout comes first, then the walk on the resized picture, then the summary and legend over it.
  ImpostaRisoluzione();
  maglia();
  RiepilogoStampa();
}

void FinestraPrincipale::RiepilogoStampa() {
  if (!maglia_) return;  // no panel walked
  const simulator::RiepilogoDiStampa r =
      simulator::RiepilogoStampa(pannello_.testo, pannello_.data, testata_, maglia_->Risultato(), imp_);
  QString t = plat::QTesto(r.testo);
  t.replace("\r\n", "\n");
  riepilogo_->setPlainText(t);
  // Only the guides that the summary marks for its legend get a swatch and a name; maglia() hides
  // all sixteen labels outside the preview.
  for (std::size_t k = 0; k < 8; ++k) {
    if (!r.legenda[k]) continue;
    QLabel* colore = legenda_[2 * k];
    QLabel* nome = legenda_[2 * k + 1];
    ui::Sfondo(colore, imp_.ColoreGuida(static_cast<int>(k) + 1), ui::ModoSfondo::FoglioDiStile);
    nome->setText(plat::QTesto(simulator::NomeColore(static_cast<int>(k) + 1)));
    colore->show();
    nome->show();
  }
}

void FinestraPrincipale::Stampa_Click() {
  anteprima_->hide();
  stampa_->hide();
  // repaint() draws at once, so the window shows without the two buttons before the printer dialog
  // opens.
  repaint();
  // The PDF is named after the panel simulated.
  plat::OpzioniStampante opzioni;
  opzioni.titolo = plat::NomeDocumento(percorso_);
  // A cancelled dialog gives no choice, and nothing is printed.
  if (const std::optional<plat::SceltaStampante> scelta = plat::DialogoStampante(opzioni, this))
    Stampa(*scelta, opzioni.titolo);
  // Printed or cancelled, the window goes back to its normal layout.
  LasciaAnteprima();
  ImpostaRisoluzione();
  maglia();
}

void FinestraPrincipale::Stampa(const plat::SceltaStampante& scelta, const QString& titolo) {
  plat::Printer p(scelta, titolo);
  p.SetPaper(plat::Carta::A4);
  PaginaStampante pagina(p);
  // The page is composed from the picture's surface as last drawn, with the summary built afresh
  // from the same data as the preview's.
  simulator::ComponiStampa(pagina, disegno_->surface(), percorso_, pannello_.data,
                           simulator::RiepilogoStampa(pannello_.testo, pannello_.data, testata_, maglia_->Risultato(), imp_),
                           imp_);
  plat::FineStampa(p, this, kTitoloMessaggi, QStringLiteral("Errore di stampa: il riepilogo non \u00E8 stato stampato"));
}

void FinestraPrincipale::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Queued, so that the window is on screen before a message of the walk comes.
  QTimer::singleShot(0, this, [this] { AvvisiMaglia(); });
}

// Settings are written and the child windows closed before the close is accepted; the close is
// never refused.
void FinestraPrincipale::closeEvent(QCloseEvent* e) {
  Form_Unload();
  e->accept();
}

}  // namespace simulator
