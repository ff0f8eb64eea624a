/*
 * Draws text, lines and surfaces in millimetre coordinates onto one of two devices: a QPrinter, or
 * a QPdfWriter that writes through FilePdf. Each drawing call first calls Begin, which runs once,
 * creates the PDF file exclusively and starts the painter; a failure there marks the print failed,
 * and later drawing calls do nothing. EndDoc ends the painter and, for a PDF, ChiudiPdf flushes,
 * syncs and closes the file, then checks that its size on disk equals the bytes written, deleting
 * it otherwise. FilePdf keeps the first errno seen, which Motivo turns into a message; FineStampa
 * ends the document and reports success or failure to the user.
 */
#include "platform/qt/printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "platform/files.h"
#include "platform/qt/picture.h"
#include "platform/qt/testo.h"

namespace plat {

// The PDF file, opened by the descriptor that created it (so its name is kept here: QFile
// forgets it then), and why its first write failed (the errno of the system call, taken
// right after it).
class FilePdf final : public QFile {
 public:
  // The name is only stored here; the QFile itself is never given it, and opening happens later
  // through a descriptor.
  explicit FilePdf(QString percorso) : percorso_(std::move(percorso)) {}
  const QString& Percorso() const { return percorso_; }
  void ImpostaPercorso(QString percorso) { percorso_ = std::move(percorso); }
  int Errore() const { return errore_; }
  // Only the first nonzero errno is kept, so a later failure caused by the first one cannot hide
  // the real reason; zero never counts as an error.
  void NotaErrore(int errore) {
    if (errore_ == 0) errore_ = errore;
  }

 protected:
  // errno is read straight after the base write, before any other call can overwrite it.
  qint64 writeData(const char* data, qint64 len) override {
    const qint64 scritti = QFile::writeData(data, len);
    if (scritti < 0) NotaErrore(errno);
    return scritti;
  }

 private:
  QString percorso_;
  // Zero means no failure has been noted.
  int errore_ = 0;
};

namespace {
constexpr double kMmPerInch = 25.4;
// At 1200 dpi, Dev(25.4) is 1200 device units and 1 mm is about 47.2 units.
constexpr int kPdfDpi = 1200;

// The static starts empty, so ChiudiPdf calls no hook unless a test installs one.
Printer::HookScritto& HookAttivo() {
  static Printer::HookScritto hook;
  return hook;
}
}  // namespace

// The swap installs the new hook and hands back the old one, so a test can put it back.
Printer::HookScritto Printer::SetHookScrittoPerTest(HookScritto hook) {
  std::swap(HookAttivo(), hook);
  return hook;
}

Printer::Printer(const SceltaStampante& scelta, const QString& titolo) {
  SostitutiCaratteri();
  if (scelta.IsPdf()) {
    // The PDF goes through a file of our own, so that what reached the disk can be checked.
    pdf_ = std::make_unique<FilePdf>(scelta.filePdf.isEmpty() ? PercorsoPdf(titolo) : scelta.filePdf);
    // The writer only targets pdf_; the file is not opened until Begin.
    pdfWriter_ = std::make_unique<QPdfWriter>(pdf_.get());
    pdfWriter_->setTitle(titolo);
    pdfWriter_->setResolution(kPdfDpi);
    // A printer's printable area starts a few millimetres inside the sheet.
    pdfWriter_->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    device_ = pdfWriter_.get();
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(titolo);
    printer_->setFullPage(false);
    printer_->setPrinterName(scelta.stampante);
    printer_->setCopyCount(std::max(1, scelta.copie));
    device_ = printer_.get();
  }
  // Both devices start on A4; SetPaper can change this only until Begin.
  device_->setPageSize(QPageSize(QPageSize::A4));
  font_.setFamily(QStringLiteral("Courier New"));
  font_.setPointSizeF(11);
}

Printer::~Printer() {
  // A document left open is finished here; its result is lost, so callers who need it call EndDoc
  // themselves.
  if (begun_ && !ended_) EndDoc();
}

void Printer::SetCopies(int copies) {
  // Copies apply only to a real printer and only before Begin; for a PDF this does nothing.
  if (!begun_ && printer_) printer_->setCopyCount(std::max(1, copies));
}

void Printer::SetPaper(Carta carta) {
  if (!begun_) device_->setPageSize(QPageSize(carta == Carta::A3 ? QPageSize::A3 : QPageSize::A4));
}

void Printer::SetFontName(const QString& face) { font_.setFamily(face); }
void Printer::SetFontSize(double points) {
  if (points > 0) font_.setPointSizeF(points);
}
void Printer::SetBold(bool on) { font_.setBold(on); }
void Printer::SetItalic(bool on) { font_.setItalic(on); }
void Printer::SetDrawWidth(int units) { drawWidth_ = std::max(1, units); }

QString Printer::OutputFile() const { return pdf_ ? pdf_->Percorso() : QString(); }
QString Printer::Motivo() const {
  if (!pdf_ || pdf_->Errore() == 0) return {};
  return QTesto(WriteFailureReason(QFile::encodeName(QFileInfo(pdf_->Percorso()).absoluteFilePath()).toStdString(),
                                   pdf_->Errore()));
}
QString Printer::Destinazione() const {
  // Exactly one of pdf_ and printer_ is created, so printer_ is set whenever pdf_ is not.
  return pdf_ ? QDir::toNativeSeparators(QFileInfo(pdf_->Percorso()).absoluteFilePath()) : printer_->printerName();
}

int Printer::Dpi() const { return printer_ ? printer_->resolution() : pdfWriter_->resolution(); }
double Printer::Dev(double mm) const { return mm * Dpi() / kMmPerInch; }
double Printer::Mm(double dev) const { return dev * kMmPerInch / Dpi(); }

double Printer::PageWidthMm() const {
  // The paint rect excludes the margins: an A4 PDF with 5 mm margins gives 210 − 10 = 200 mm.
  return device_->pageLayout().paintRect(QPageLayout::Millimeter).width();
}
double Printer::PageHeightMm() const {
  return device_->pageLayout().paintRect(QPageLayout::Millimeter).height();
}

bool Printer::Begin() {
  // Later calls report the state without restarting; after EndDoc they return false, so drawing
  // after the end is dropped.
  if (begun_) return !failed_ && !ended_;
  // This is set before trying, so a failed start is never retried.
  begun_ = true;
  painter_ = std::make_unique<QPainter>();
  // The PDF file must be open before the painter starts on the writer that writes into it.
  if ((pdf_ && !ApriPdfNuovo()) || !painter_->begin(device_)) {
    failed_ = true;
    // A file that was created but cannot be painted on is removed, so no empty PDF remains.
    if (pdf_ && pdf_->isOpen()) {
      pdf_->close();
      QFile::remove(pdf_->Percorso());
    }
    return false;
  }
  painter_->setRenderHint(QPainter::Antialiasing, true);
  return true;
}

bool Printer::ApriPdfNuovo() {
  // Created only where no file (nor a link, even one that points nowhere) has the name: the
  // system says so in the same step, so two prints never share a file.
  const QString voluto = pdf_->Percorso();
  constexpr int kMaxTentativi = 10000;
  for (int n = 1; n <= kMaxTentativi; ++n) {
    pdf_->ImpostaPercorso(PercorsoPdfNumero(voluto, n));
    // With O_CREAT, O_EXCL fails with EEXIST when the name exists, so each name is tried and
    // reserved in one step.
    const int fd = ::open(QFile::encodeName(pdf_->Percorso()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
      // With AutoCloseHandle, closing pdf_ also closes fd.
      if (pdf_->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) return true;
      ::close(fd);
      QFile::remove(pdf_->Percorso());
      break;
    }
    if (errno != EEXIST) {  // refused for another reason
      pdf_->NotaErrore(errno);
      break;
    }
  }
  // On failure the wanted name is put back, so Destinazione and Motivo name it.
  pdf_->ImpostaPercorso(voluto);
  return false;
}


void Printer::Print(std::string_view text, bool stay) {
  PrintText(QTesto(text), stay);
}

void Printer::PrintText(const QString& text, bool stay) {
  if (!Begin()) return;
  const QFontMetricsF fm(font_, device_);
  if (!text.isEmpty()) {
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    // y_ is the top of the line, so the baseline is one ascent lower.
    painter_->drawText(QPointF(Dev(x_), Dev(y_) + fm.ascent()), text);
  }
  if (stay) {
    // With stay, the next text continues on the same line; otherwise x_ returns to 0 and y_ moves
    // down one line spacing, e.g. 600 units at 1200 dpi → 12.7 mm.
    x_ += Mm(fm.horizontalAdvance(text));
  } else {
    x_ = 0;
    y_ += Mm(fm.lineSpacing());
  }
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  if (!Begin()) return;
  QPen pen(Qt::black);
  pen.setStyle(Qt::SolidLine);
  // At 1200 dpi, a width of 2 units gives 2 × 1200 / 300 = 8 device units.
  pen.setWidthF(drawWidth_ * Dpi() / 300.0);  // 1/300 inch a unit
  painter_->setPen(pen);
  painter_->drawLine(QPointF(Dev(x1), Dev(y1)), QPointF(Dev(x2), Dev(y2)));
  x_ = x2;
  y_ = y2;
}

void Printer::PrintSurface(const Surface& surface, double x, double y, double widthMm, double heightMm) {
  const int w = surface.WidthPx(), h = surface.HeightPx();
  // Begin comes last, so an empty surface or a zero width starts no document.
  if (w <= 0 || h <= 0 || widthMm <= 0 || !Begin()) return;
  // Height follows the aspect ratio: 40 mm wide at 200×100 px gives 20 mm.
  if (heightMm <= 0) heightMm = widthMm * h / w;
  const QRectF box(Dev(x), Dev(y), Dev(widthMm), Dev(heightMm));
  QTransform paneToDevice;
  paneToDevice.translate(box.x(), box.y());
  paneToDevice.scale(box.width() / w, box.height() / h);
  // Saving and restoring the painter keeps the clip from reaching later drawing.
  painter_->save();
  painter_->setClipRect(box);
  painter_->fillRect(box, ToQColor(surface.BackColor()));
  PaintSurface(*painter_, surface, paneToDevice);
  painter_->restore();
}

void Printer::NewPage() {
  if (!Begin()) return;
  device_->newPage();
  ++page_;
  x_ = 0;
  y_ = 0;
}

bool Printer::EndDoc() {
  if (ended_) return !failed_;
  // Nothing was created here, yet OutputFile still returns the requested name.
  if (!begun_) {  // nothing was printed: nothing to send
    ended_ = true;
    return true;
  }
  ended_ = true;
  if (failed_) return false;
  // Ending the painter is what finishes writing the PDF into pdf_.
  if (!painter_->end()) failed_ = true;
  if (pdf_ && !ChiudiPdf()) failed_ = true;
  return !failed_;
}

bool Printer::ChiudiPdf() {
  // Every byte handed to the file must be on the disk: a full disk fails the flush or the
  // sync, or leaves the file shorter than what was written.
  bool ok = pdf_->flush() && pdf_->error() == QFileDevice::NoError;
  if (!ok) pdf_->NotaErrore(errno);
  // After the flush, the position counts every byte handed to the file.
  const qint64 scritti = pdf_->pos();
  if (ok && ::fsync(pdf_->handle()) != 0) {
    pdf_->NotaErrore(errno);
    ok = false;
  }
  pdf_->close();
  if (ok && pdf_->error() != QFileDevice::NoError) {
    pdf_->NotaErrore(errno);
    ok = false;
  }
  // The hook runs after the close and before the size check, so a test can change the file in
  // between.
  if (HookAttivo()) HookAttivo()(pdf_->Percorso());
  const QFileInfo scritto(pdf_->Percorso());
  ok = ok && scritti > 0 && scritto.exists() && scritto.size() == scritti;
  if (!ok) QFile::remove(pdf_->Percorso());
  return ok;
}

bool FineStampa(Printer& stampante, QWidget* parent, const QString& programma, const QString& errore,
                bool composto) {
  // The document is ended only when something was composed; otherwise the failure message is shown
  // straight away.
  if (composto && stampante.EndDoc() && !stampante.Failed()) {
    if (!stampante.OutputFile().isEmpty()) {
      MessaggioInformazione(parent, programma,
                            QStringLiteral("La stampa \u00E8 stata salvata nel file PDF:\n%1").arg(stampante.Destinazione()));
    }
    return true;
  }
  // The message reads "errore (destinazione): motivo.", with the part after the colon only when an
  // errno was noted.
  const QString motivo = stampante.Motivo();
  MessaggioCritico(parent, programma,
                   motivo.isEmpty() ? QStringLiteral("%1 (%2).").arg(errore, stampante.Destinazione())
                                    : QStringLiteral("%1 (%2): %3.").arg(errore, stampante.Destinazione(), motivo));
  return false;
}

}  // namespace plat
