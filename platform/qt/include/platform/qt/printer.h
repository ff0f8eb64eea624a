#pragma once
// The printer: a document of pages laid out in millimetres from the top-left corner of the
// printable page, with a current position.  A text is written with its top-left corner at
// the current position; then the position either stays on the line right after the text
// or moves to the start of the next line (x = 0, y down by the font's line height).  A
// rule goes between two points and leaves the position at its end.  Font face, size, bold
// and italic stay until changed.  Paper and copies must be set before the first output.
//
// The output is the printer chosen in the printer dialog, or a PDF file when the choice
// names none.  The PDF never replaces a file: it is created, as a new file, when the first
// output begins, and when its name has been taken since it was chosen (another print of the
// same name in the same second) the next free name is taken then.  A PDF counts as printed
// only when it is whole: once the document ends, the file must hold every byte written with
// no write error (a full disk cuts it short); otherwise what was written is removed and
// EndDoc reports the failure.
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/draw/surface.h"
#include "platform/qt/dialogs.h"

class QFile;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace plat {

class FilePdf;

enum class Carta { A4, A3 };

class Printer {
 public:
  Printer(const SceltaStampante& scelta, const QString& titolo);
  ~Printer();  // a document still open is ended (its pages are sent)
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  void SetCopies(int copies);
  void SetPaper(Carta carta);

  void SetFontName(const QString& face);
  void SetFontSize(double points);
  void SetBold(bool on);
  void SetItalic(bool on);
  void SetDrawWidth(int units);  // pen width of the rules; 1 is a fine line
  const QFont& Font() const { return font_; }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double mm) { x_ = mm; }
  void SetCurrentY(double mm) { y_ = mm; }

  // Writes a text (Windows-1252 bytes, or a QString) at the current position; stay keeps
  // the position on the same line after the text.
  void Print(std::string_view text, bool stay = false);
  void PrintText(const QString& text, bool stay = false);

  void Line(double x1, double y1, double x2, double y2);
  // A recorded drawing with the pane's top-left corner at (x, y), scaled to widthMm by
  // heightMm (heightMm 0: the pane's proportions) and clipped to that box.  Painted as on
  // the screen, but texts stay text and lines, boxes and circles stay shapes.
  void PrintSurface(const Surface& surface, double x, double y, double widthMm, double heightMm = 0);

  void NewPage();
  // Ends the document and sends it; false when it could not be written or sent (a PDF
  // that is not whole is removed).
  bool EndDoc();

  // For tests: called with the PDF's path once the document is written and closed, just
  // before the check that it is whole (a test cuts it short as a full disk would).  Gives
  // the hook it replaces; an empty one ends it.
  using HookScritto = std::function<void(const QString& file)>;
  static HookScritto SetHookScrittoPerTest(HookScritto hook);

  int Page() const { return page_; }           // 1 for the first page
  QString OutputFile() const;                  // the PDF file (once begun, the one written); empty
                                               // for a printer
  QString Destinazione() const;                // the PDF file, or the printer's name
  bool Failed() const { return failed_; }
  // Why the PDF could not be written, in the words of WriteFailureReason (a read-only
  // folder, a full disk...); empty for a printer, or where the system gave no reason.
  QString Motivo() const;
  double PageWidthMm() const;                  // the printable page
  double PageHeightMm() const;

 private:
  bool Begin();
  bool ApriPdfNuovo();
  bool ChiudiPdf();
  int Dpi() const;
  double Dev(double mm) const;
  double Mm(double dev) const;

  std::unique_ptr<QPrinter> printer_;  // a printer named in the dialog
  std::unique_ptr<FilePdf> pdf_;       // or the PDF file, written through pdfWriter_
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QPagedPaintDevice* device_ = nullptr;  // the one of the two in use
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  double x_ = 0, y_ = 0;
  int drawWidth_ = 1;
  int page_ = 1;
  bool begun_ = false, ended_ = false, failed_ = false;
};

// The end of a print, the same in every program: the document is ended and sent.  A PDF
// is then announced by an information message that names its full path (a printer says
// nothing: the job is in its queue).  When the pages could not be composed (`composto`
// false) or the document could not be written or sent, `errore` is shown as a critical
// message, followed by the file or printer in brackets and, where known, why the file
// could not be written (Printer::Motivo).  `programma` is the messages'
// title.  True when printed.
bool FineStampa(Printer& stampante, QWidget* parent, const QString& programma, const QString& errore,
                bool composto = true);

}  // namespace plat
