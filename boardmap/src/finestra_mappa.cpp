/*
 * The window that shows the map: Form_Load reads the file named on the command line into dati_,
 * shows one label per board, draws board 0 and fills the path and version labels. Clicks on a
 * board label, caught by eventFilter, redraw the drawing pane with the chosen board, and
 * Stampa_Click prints every board over as many sheets as Impagina gives. All of these read dati_,
 * so Form_Load must succeed before they mean anything.
 */
#include "finestra_mappa.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>

#include "platform/paths.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/printer.h"
#include "platform/qt/testo.h"
#include "ui/etichetta.h"
#include "ui/geometria.h"

namespace boardmap {

namespace {

constexpr std::int32_t kSfondoEtichetta = 0xC0FFFF;
constexpr std::int32_t kEvidenziata = 0xFFFF;

void Colora(QLabel* l, std::int32_t sfondo, bool bordo) {
  ui::Sfondo(l, sfondo);
  if (bordo) l->setFrameStyle(QFrame::Box | QFrame::Plain);
}

QFont Carattere(double punti, bool grassetto) {
  QFont f;
  f.setPointSizeF(punti);
  f.setBold(grassetto);
  return f;
}

}  // namespace

QString TitoloFinestra() { return QStringLiteral("Generatore di mappa  collegamenti  ver.12.07 - telaio"); }

double LarghezzaTestoMm(std::string_view testo, double puntiFont) {
  // The face the surface painter uses for the pane's default font, measured on a
  // 96-dpi image as the painter measures it.
  static const QImage riferimento(1, 1, QImage::Format_RGB32);
  QFont f;
  f.setStyleHint(QFont::SansSerif);
  f.setFamily(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  // Scaling the points by 96 over the image's resolution makes the width come out as on a 96-dpi
  // painter; the max keeps a zero resolution from dividing.
  f.setPointSizeF(puntiFont * 96.0 / std::max(1, riferimento.logicalDpiY()));
  const QFontMetricsF fm(f, &riferimento);
  return fm.horizontalAdvance(plat::QTesto(testo)) / plat::kPixelsPerMm;
}

boardmap::MisuraTesto Misura() { return &LarghezzaTestoMm; }

FinestraMappa::FinestraMappa(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(TitoloFinestra());
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(ui::Px(11490), ui::Px(5580));

  disegno_ = new plat::PictureBox(this, width(), height());
  disegno_->setObjectName(QStringLiteral("Disegno"));
  disegno_->setGeometry(0, 0, width(), height());
  disegno_->surface().SetScaleUnit(plat::ScaleUnit::Millimetres);
  disegno_->surface().Clear(boardmap::kSfondoFinestra);

  for (int i = 0; i < boardmap::kMaxSchede; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Label4_%1").arg(i));
    // Label i stands 240 units above label i - 1, so label 0 is the lowest; each starts hidden
    // with this window filtering its events.
    ui::Posiziona(l, 720, 5160 - 240 * i, 1575, 255);
    l->setAlignment(Qt::AlignCenter);
    Colora(l, kSfondoEtichetta, false);
    l->installEventFilter(this);
    l->hide();
    schede_[static_cast<std::size_t>(i)] = l;
  }
  nomeScheda_ = new QLabel(this);
  nomeScheda_->setObjectName(QStringLiteral("Label3"));
  ui::Posiziona(nomeScheda_, 5280, 3000, 1695, 375);
  nomeScheda_->setFont(Carattere(13.5, true));
  versione_ = new QLabel(this);
  versione_->setObjectName(QStringLiteral("Label2"));
  ui::Posiziona(versione_, 3960, 4440, 4455, 495);
  Colora(versione_, kSfondoEtichetta, true);
  percorso_ = new QLabel(this);
  percorso_->setObjectName(QStringLiteral("Label1"));
  // Three lines high: a path of the host's folders breaks onto the lines below.
  ui::Posiziona(percorso_, 3960, 3480, 7095, 735);
  percorso_->setFont(Carattere(9.75, true));
  Colora(percorso_, kSfondoEtichetta, true);
  stampa_ = new QPushButton(QStringLiteral("Stampa  I/O mappa"), this);
  stampa_->setObjectName(QStringLiteral("Command9"));
  ui::Posiziona(stampa_, 9120, 4560, 1935, 615);
  connect(stampa_, &QPushButton::clicked, this, [this] { Stampa_Click(); });
}

void FinestraMappa::Errore(const std::string& testo) {
  plat::MessaggioCritico(this, plat::QTesto(kTitoloProgramma), plat::QTesto(testo));
}

bool FinestraMappa::Form_Load(const std::string& lineaComando) {
  const std::string percorso = plat::FromCommandLine(lineaComando);
  boardmap::EsitoLettura esito = boardmap::LeggiFileAsm(percorso);
  if (!esito.Riuscita()) {
    Errore(boardmap::MessaggioErrore(esito.errore, percorso));
    return false;
  }
  dati_ = std::move(esito.dati);
  for (int i = 0; i < boardmap::kMaxSchede; ++i) {
    Scheda(i)->setText(plat::QTesto(boardmap::TestoEtichettaScheda(i)));
    // Only labels 0 to UltimaScheda show.
    Scheda(i)->setVisible(i <= dati_.UltimaScheda);
  }
  // Label UltimaScheda goes with board 0, the pairing Scheda_Click keeps: with three boards, label
  // 0 draws board 2.
  EvidenziaScheda(dati_.UltimaScheda);
  DisegnaScheda(0);
  const boardmap::Tratto nome = boardmap::NomeInTestoPercorso(dati_);
  plat::TestoInEtichetta(percorso_, plat::QTesto(boardmap::TestoPercorso(dati_)), static_cast<qsizetype>(nome.inizio),
                         static_cast<qsizetype>(nome.fine));
  versione_->setText(plat::QTesto(boardmap::TestoVersione(dati_)));
  nomeScheda_->setText(QStringLiteral("Scheda 0"));
  // Left-out signals are reported, but the map still opens.
  if (!dati_.FuoriCampo.empty()) Errore(boardmap::MessaggioFuoriCampo(dati_.FuoriCampo));
  return true;
}

void FinestraMappa::EvidenziaScheda(int indice) {
  // Only labels in use are recoloured; the chosen one is highlighted and bold.
  for (int i = 0; i <= dati_.UltimaScheda && i < boardmap::kMaxSchede; ++i) {
    const bool scelta = i == indice;
    Colora(Scheda(i), scelta ? kEvidenziata : kSfondoEtichetta, false);
    QFont f = Scheda(i)->font();
    f.setBold(scelta);
    Scheda(i)->setFont(f);
  }
}

void FinestraMappa::DisegnaScheda(int k) {
  boardmap::DisegnaSchedaFinestra(disegno_->surface(), dati_, k, Misura());
  schedaDisegnata_ = k;
}

void FinestraMappa::Scheda_Click(int indice) {
  if (indice < 0 || indice > dati_.UltimaScheda) return;
  nomeScheda_->setText(plat::QTesto(boardmap::TestoSchedaScelta(indice)));
  // Label index and board run opposite ways: board = UltimaScheda - label.
  DisegnaScheda(dati_.UltimaScheda - indice);
  EvidenziaScheda(indice);
}

void FinestraMappa::Stampa_Click() {
  // The PDF is named after the control program that the map shows.
  plat::OpzioniStampante opzioni;
  opzioni.titolo = plat::NomeDocumento(dati_.PercorsoAsm);
  const auto scelta = plat::DialogoStampante(opzioni, this);
  if (!scelta) return;  // cancelled: nothing printed, nothing said
  const int schede = dati_.UltimaScheda + 1;
  plat::Printer stampante(*scelta, opzioni.titolo);
  stampante.SetPaper(boardmap::SuA3(schede) ? plat::Carta::A3 : plat::Carta::A4);
  stampante.SetBold(true);
  const double larghezza = stampante.PageWidthMm(), altezza = stampante.PageHeightMm();
  // Every board is printed: those that do not fit the sheet go on to another.
  const auto fogli = boardmap::Impagina(schede, altezza);
  plat::Surface foglio(static_cast<int>(larghezza * plat::kPixelsPerMm),
                       static_cast<int>(altezza * plat::kPixelsPerMm));
  for (std::size_t j = 0; j < fogli.size(); ++j) {
    // A new page only between sheets, so one sheet gives one page.
    if (j > 0) stampante.NewPage();
    boardmap::DisegnaFoglio(foglio, dati_, fogli[j], Misura());
    stampante.PrintSurface(foglio, 0, 0, foglio.WidthPx() / plat::kPixelsPerMm,
                           foglio.HeightPx() / plat::kPixelsPerMm);
  }
  plat::FineStampa(stampante, this, plat::QTesto(kTitoloProgramma),
                   QStringLiteral("Errore di stampa: la mappa non \u00E8 stata stampata"));
}

bool FinestraMappa::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    for (int i = 0; i < boardmap::kMaxSchede; ++i) {
      if (oggetto == Scheda(i)) {
        Scheda_Click(i);
        return true;
      }
    }
  }
  return QWidget::eventFilter(oggetto, evento);
}

}  // namespace boardmap
