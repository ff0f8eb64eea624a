#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "platform/qt/printer.h"
#include "telaio/testing/montaggio.h"
#include "telaio/testing/qt_app.h"

namespace {

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The page text of a PDF as pdftotext reads it (page 0: all pages).
QString PdfText(const QString& pdf, int page = 0) {
  QStringList args{"-layout"};
  if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
  return RunTool("pdftotext", args << pdf << "-");
}

// The left and top edges (points) of the first word of a PDF page that equals word.
std::optional<QPointF> WordPosition(const QString& pdf, const QString& word) {
  const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" +
                              QRegularExpression::escape(word) + "</word>");
  const auto m = re.match(html);
  if (!m.hasMatch()) return std::nullopt;
  return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

constexpr double kPtPerMm = 72.0 / 25.4;

// A file system of 8 KiB, mounted on `cartella` in a child's private mount namespace and
// reached from here through the child's root; none where this machine refuses to mount.
class DiscoPiccolo {
 public:
  explicit DiscoPiccolo(const QString& cartella) : cartella_(cartella) {
    const QByteArray dove = cartella.toLocal8Bit();
    int pronto[2], fine[2];
    if (::pipe(pronto) != 0) return;
    if (::pipe(fine) != 0) {
      ::close(pronto[0]);
      ::close(pronto[1]);
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {  // only system calls in the child
      ::close(pronto[0]);
      ::close(fine[1]);
      if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("tmpfs", dove.constData(), "tmpfs", 0, "size=8k") != 0)
        ::_exit(77);
      char c = 'k';
      if (::write(pronto[1], &c, 1) != 1) ::_exit(1);
      while (::read(fine[0], &c, 1) > 0) {}  // until this side closes its end
      ::_exit(0);
    }
    ::close(pronto[1]);
    ::close(fine[0]);
    fine_ = fine[1];
    char c = 0;
    montato_ = pid_ > 0 && ::read(pronto[0], &c, 1) == 1;
    ::close(pronto[0]);
  }
  ~DiscoPiccolo() {
    if (fine_ >= 0) ::close(fine_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  DiscoPiccolo(const DiscoPiccolo&) = delete;
  DiscoPiccolo& operator=(const DiscoPiccolo&) = delete;

  bool Montato() const { return montato_; }
  QString Path(const QString& nome) const {
    return QStringLiteral("/proc/%1/root%2/%3").arg(pid_).arg(cartella_, nome);
  }

 private:
  QString cartella_;
  pid_t pid_ = -1;
  int fine_ = -1;
  bool montato_ = false;
};

// Pages of text: with their fonts, far more than 8 KiB of PDF.
void PagineDiTesto(plat::Printer& pr, int pagine) {
  pr.SetFontName("Book Antiqua");
  for (int p = 0; p < pagine; ++p) {
    if (p > 0) pr.NewPage();
    for (int i = 0; i < 40; ++i) pr.PrintText(QStringLiteral("Riga %1 del riepilogo: densit\u00E0 12, ranghi %2").arg(i).arg(p));
  }
}

TEST(Printer, TwoPageReportToPdf) {
  telaio::testing::TempDrives t;
  setenv("TELAIO_PDF_DIR", t.Path("pdf").toLocal8Bit().constData(), 1);
  plat::SceltaStampante scelta;  // no printer named: a PDF file
  scelta.copie = 2;
  QString file;
  {
    plat::Printer pr(scelta, "Riepilogo MAGLIA1");
    file = pr.OutputFile();
    ASSERT_TRUE(file.startsWith(t.Path("pdf") + "/Riepilogo MAGLIA1 ")) << file.toStdString();
    pr.SetFontName("Book Antiqua");
    pr.SetFontSize(11);
    pr.SetCurrentX(10);
    pr.SetCurrentY(3.5);
    pr.Print("Dati riepilogativi del pannello: ", true);
    const double after = pr.CurrentX();
    EXPECT_GT(after, 10 + 20) << "the position stays on the line after the text";
    EXPECT_DOUBLE_EQ(pr.CurrentY(), 3.5);
    pr.SetFontSize(13);
    pr.SetBold(true);
    pr.SetCurrentY(3);
    pr.Print("MAGLIA1");
    EXPECT_DOUBLE_EQ(pr.CurrentX(), 0) << "next line starts at x 0";
    // One line of 13-point text further down: more than the size, less than two lines.
    constexpr double kPunto = 25.4 / 72;
    EXPECT_GT(pr.CurrentY(), 3 + 13 * kPunto);
    EXPECT_LT(pr.CurrentY(), 3 + 2 * 13 * kPunto);
    pr.SetFontSize(11);
    pr.Line(10, 10, 190, 10);
    EXPECT_DOUBLE_EQ(pr.CurrentX(), 190);
    EXPECT_DOUBLE_EQ(pr.CurrentY(), 10);
    pr.SetFontName("Courier New");
    pr.SetBold(false);
    pr.SetItalic(true);
    pr.SetCurrentX(10);
    pr.SetCurrentY(20);
    pr.Print("DATI INIZIALI");
    pr.SetItalic(false);
    pr.SetCurrentX(10);
    pr.Print("Densit\xE0: 12");
    EXPECT_EQ(pr.Page(), 1);
    pr.NewPage();
    EXPECT_EQ(pr.Page(), 2);
    EXPECT_DOUBLE_EQ(pr.CurrentY(), 0);
    pr.SetCurrentX(175);
    pr.SetCurrentY(270);
    pr.Print("pagina 2");
    EXPECT_TRUE(pr.EndDoc());
    EXPECT_FALSE(pr.Failed());
  }
  ASSERT_TRUE(QFileInfo::exists(file));
  QFile::remove(telaio::testing::ArtifactsDir() + "/printer_two_pages.pdf");
  QFile::copy(file, telaio::testing::ArtifactsDir() + "/printer_two_pages.pdf");
  const QString page1 = PdfText(file, 1);
  const QString page2 = PdfText(file, 2);
  EXPECT_TRUE(page1.contains("Dati riepilogativi del pannello: MAGLIA1") ||
              page1.contains("Dati riepilogativi del pannello:  MAGLIA1"))
      << page1.toStdString();
  EXPECT_TRUE(page1.contains("DATI INIZIALI"));
  EXPECT_TRUE(page1.contains(QString::fromUtf8("Densità: 12"))) << page1.toStdString();
  EXPECT_FALSE(page1.contains("pagina 2"));
  EXPECT_TRUE(page2.contains("pagina 2"));
  EXPECT_FALSE(page2.contains("DATI INIZIALI"));
  EXPECT_TRUE(RunTool("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+2")));
  EXPECT_TRUE(RunTool("pdfinfo", {file}).contains("(A4)")) << "A4 by default";

  // Millimetres from the top-left of the printable page (5 mm inside the PDF sheet).
  const auto dati = WordPosition(file, "DATI");
  ASSERT_TRUE(dati.has_value());
  EXPECT_NEAR(dati->x(), (5 + 10) * kPtPerMm, 1.5);
  EXPECT_NEAR(dati->y(), (5 + 20) * kPtPerMm, 3.0);
}

// The first page of a PDF as pdftoppm draws it at dpi (also kept as png).
QImage PdfPage(const QString& pdf, int dpi, const QString& png) {
  const QString prefix = png.chopped(4);
  RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", "-png", pdf, prefix});
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
         std::abs(a.blue() - b.blue()) < 40;
}

// One drawing routine for screen and paper: the recorded surface is painted onto the page
// at a place and size in millimetres, clipped to its box, its text still text.
TEST(Printer, RecordedDrawingGoesOnPaperAsTextAndShapes) {
  telaio::testing::TempDrives t;
  plat::Surface s(200, 100);
  s.Clear(plat::kBianco);
  s.Box(10, 10, 60, 40, plat::Rgb(0, 0, 255), true);
  s.Circle(150, 50, 30, plat::Rgb(255, 0, 0), true);
  s.SetDrawWidth(4);
  s.Line(0, 90, 400, 90, plat::Rgb(0, 160, 0));  // runs past the pane's right edge
  s.SetFontSize(10);
  s.SetScaleUnit(plat::ScaleUnit::Twips);
  s.Text(300, 900, "Campione");  // pane pixel (20, 60)

  plat::SceltaStampante scelta;
  scelta.filePdf = t.Path("disegno.pdf");
  {
    plat::Printer pr(scelta, "Disegno");
    pr.SetCurrentX(20);
    pr.SetCurrentY(10);
    pr.Print("Titolo della pagina");
    pr.PrintSurface(s, 20, 30, 100);     // 0.5 mm a pane pixel: 100 x 50 mm
    pr.PrintSurface(s, 20, 150, 50, 50); // 0.25 mm across, 0.5 mm down
    pr.PrintSurface(plat::Surface(), 0, 0, 10);  // an empty pane prints nothing
    EXPECT_TRUE(pr.EndDoc());
  }
  const QString pdf = t.Path("disegno.pdf");
  QFile::remove(telaio::testing::ArtifactsDir() + "/printer_disegno.pdf");
  QFile::copy(pdf, telaio::testing::ArtifactsDir() + "/printer_disegno.pdf");

  // Text stays text: found, twice, where the drawing put it, at the drawing's scale.
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains("Titolo della pagina"));
  EXPECT_EQ(text.count("Campione"), 2) << text.toStdString();
  const auto word = WordPosition(pdf, "Campione");
  ASSERT_TRUE(word.has_value());
  EXPECT_NEAR(word->x(), (5 + 20 + 20 * 0.5) * kPtPerMm, 1.5);  // sheet margin, box, pane x
  EXPECT_NEAR(word->y(), (5 + 30 + 60 * 0.5) * kPtPerMm, 4.0);
  const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
  const auto m = QRegularExpression("<word xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>Campione<").match(html);
  ASSERT_TRUE(m.hasMatch());
  QImage probe(1, 1, QImage::Format_RGB32);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(10 * 96.0 / probe.logicalDpiY());
  const double panePx = QFontMetricsF(f, &probe).horizontalAdvance("Campione");
  EXPECT_NEAR(m.captured(2).toDouble() - m.captured(1).toDouble(), panePx * 0.5 * kPtPerMm,
              panePx * 0.5 * kPtPerMm * 0.1)
      << "the text is as wide on paper as on the pane, scaled once";
  // Shapes stay shapes: no picture in the file.
  EXPECT_FALSE(RunTool("pdfimages", {"-list", pdf}).contains("image"));

  // Colours where the drawing should be, and nothing past its box.
  const int dpi = 100;
  const QImage page = PdfPage(pdf, dpi, telaio::testing::ArtifactsDir() + "/printer_disegno.png");
  ASSERT_FALSE(page.isNull());
  const auto at = [&](double xMm, double yMm) {  // sheet millimetres
    return page.pixelColor(qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4));
  };
  const QColor blue(0, 0, 255), red(255, 0, 0), green(0, 160, 0), white(Qt::white);
  const struct {
    double x, y;
    QColor c;
    const char* what;
  } probes[] = {
      {42.5, 47.5, blue, "box"},          {100, 60, red, "circle"},
      {100, 40, white, "beside the circle"}, {75, 80, green, "line"},
      {135, 80, white, "line past the pane"}, {20, 47.5, white, "left of the pane"},
      {33.75, 167.5, blue, "narrow copy: box"}, {68.75, 180, red, "narrow copy: ellipse"},
      {45, 200, green, "narrow copy: line"},  {85, 200, white, "narrow copy: past the pane"},
  };
  for (const auto& p : probes)
    EXPECT_TRUE(Near(at(p.x, p.y), p.c)) << p.what << ": " << at(p.x, p.y).name().toStdString();
}

TEST(Printer, A3PaperAndAFileThatCannotBeWritten) {
  telaio::testing::TempDrives t;
  plat::SceltaStampante scelta;
  scelta.filePdf = t.Path("mappa.pdf");
  {
    plat::Printer pr(scelta, "Mappa");
    pr.SetPaper(plat::Carta::A3);
    EXPECT_NEAR(pr.PageHeightMm(), 420 - 10, 0.5);
    pr.Print("scheda 8");
    EXPECT_TRUE(pr.EndDoc());
  }
  EXPECT_TRUE(RunTool("pdfinfo", {t.Path("mappa.pdf")}).contains("(A3)"))
      << RunTool("pdfinfo", {t.Path("mappa.pdf")}).toStdString();

  scelta.filePdf = t.Path("manca/cartella/x.pdf");
  plat::Printer bad(scelta, "x");
  bad.Print("testo");
  bad.NewPage();
  bad.Line(0, 0, 10, 10);
  EXPECT_TRUE(bad.Failed());
  EXPECT_FALSE(bad.EndDoc());

  // A document that printed nothing writes nothing.
  scelta.filePdf = t.Path("vuoto.pdf");
  plat::Printer empty(scelta, "vuoto");
  EXPECT_TRUE(empty.EndDoc());
  EXPECT_FALSE(QFileInfo::exists(t.Path("vuoto.pdf")));
}

TEST(Printer, PdfPathTakesTheFolderTheTitleAndNeverAnExistingFile) {
  telaio::testing::TempDrives t;
  setenv("TELAIO_PDF_DIR", t.Path("out/pdf").toLocal8Bit().constData(), 1);
  const QString a = plat::PercorsoPdf("A/B: c*?");
  EXPECT_TRUE(a.startsWith(t.Path("out/pdf") + "/A_B_ c__ ")) << a.toStdString();
  EXPECT_TRUE(a.endsWith(".pdf"));
  QFile f(a);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString b = plat::PercorsoPdf("A/B: c*?");
  EXPECT_NE(a, b);
  // A dangling link counts as taken too: the PDF would be written wherever it points.
  const QString l = plat::PercorsoPdf("link");
  ASSERT_TRUE(QFile::link(t.Path("out/manca/altrove.pdf"), l));
  EXPECT_NE(plat::PercorsoPdf("link").toStdString(), l.toStdString());
  EXPECT_FALSE(QFileInfo::exists(t.Path("out/manca")));
  EXPECT_TRUE(plat::PercorsoPdf("").contains("/stampa "));
  // Without TELAIO_PDF_DIR: the user's documents folder, made when missing, not a
  // temporary folder that a restart empties.
  const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
  unsetenv("TELAIO_PDF_DIR");
  setenv("HOME", t.Path("casa").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", t.Path("casa/.config").toLocal8Bit().constData(), 1);
  const QString documenti = plat::PercorsoPdf("x");
  setenv("HOME", home.constData(), 1);
  if (config.isNull()) unsetenv("XDG_CONFIG_HOME"); else setenv("XDG_CONFIG_HOME", config.constData(), 1);
  EXPECT_TRUE(documenti.startsWith(t.Path("casa/Documents/x "))) << documenti.toStdString();
  EXPECT_TRUE(QFileInfo(t.Path("casa/Documents")).isDir());
}

// A PDF is named after what it holds, then the date and time, and stays in the PDF folder
// whatever the name holds: path separators, "..", a leading dot, a name too long.
TEST(Printer, APdfIsNamedAfterWhatItHoldsAndStaysInItsFolder) {
  telaio::testing::TempDrives t;
  const QString cartella = t.Path("pdf");
  setenv("TELAIO_PDF_DIR", cartella.toLocal8Bit().constData(), 1);
  const struct {
    QString titolo, nome;
  } casi[] = {
      {"DAV48", "DAV48"},
      {"MAGLIA/1", "MAGLIA_1"},
      {"../../etc/passwd", "_.._etc_passwd"},
      {"..", "stampa"},
      {"..\\..\\C:x", "_.._C_x"},
      {".nascosto", "nascosto"},
      {QString::fromUtf8("Densità è"), QString::fromUtf8("Densità è")},
      {QString(300, 'x'), QString(100, 'x')},
      {QString(99, 'x') + QString::fromUtf8("\U0001F9F6"), QString(99, 'x')},  // never half a character
      // Cut by the bytes of a file name (255), room left for the date, a number and ".pdf".
      {QString(80, QChar(0x20AC)), QString(74, QChar(0x20AC))},  // "€": 3 bytes each
      {QString(90, QChar(0x2019)), QString(74, QChar(0x2019))},  // "’" (byte 0x92 of a panel's name)
      // "€" with an accent above it (5 bytes) stays whole.
      {"a" + QString::fromUtf8("\u20AC\u0301").repeated(60), "a" + QString::fromUtf8("\u20AC\u0301").repeated(44)},
  };
  const QRegularExpression data("^ \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.pdf$");
  for (const auto& c : casi) {
    const QString p = plat::PercorsoPdf(c.titolo);
    const QFileInfo f(p);
    EXPECT_EQ(f.absolutePath(), cartella) << p.toStdString();
    EXPECT_TRUE(f.fileName().startsWith(c.nome)) << f.fileName().toStdString();
    EXPECT_TRUE(data.match(f.fileName().mid(c.nome.size())).hasMatch()) << f.fileName().toStdString();
    // The name is one the disk takes, and so is its hundredth free alternative.
    for (const QString& nome : {p, plat::PercorsoPdfNumero(p, 100)}) {
      QFile file(nome);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) << nome.toStdString();
      file.remove();
    }
  }
  // The next names: a number before ".pdf", in place of one the name has, the name cut to fit.
  EXPECT_EQ(plat::PercorsoPdfNumero("/a/b/x.pdf", 1), "/a/b/x.pdf");
  EXPECT_EQ(plat::PercorsoPdfNumero("/a/b/x.pdf", 2), "/a/b/x (2).pdf");
  EXPECT_EQ(plat::PercorsoPdfNumero("/a/b/x (2).pdf", 3), "/a/b/x (3).pdf");
  EXPECT_EQ(plat::PercorsoPdfNumero("rel/x", 12), "rel/x (12)");
  const QString pieno = t.Path(QString(85, QChar(0x20AC)) + ".pdf");  // 259 bytes
  EXPECT_EQ(plat::PercorsoPdfNumero(pieno, 1), t.Path(QString(83, QChar(0x20AC)) + ".pdf"));
  EXPECT_EQ(plat::PercorsoPdfNumero(pieno, 2), t.Path(QString(82, QChar(0x20AC)) + " (2).pdf"));
  // A folder given relative to the current one: the path is whole all the same.
  setenv("TELAIO_PDF_DIR", "stampe-relative", 1);
  EXPECT_TRUE(QFileInfo(plat::PercorsoPdf("x")).isAbsolute());
  QDir().rmdir("stampe-relative");
  unsetenv("TELAIO_PDF_DIR");

  // What a program prints is named by the file it shows: its name without folder and extension.
  EXPECT_EQ(plat::NomeDocumento("C:\\brisola\\plc\\PROG12.ASM"), "PROG12");
  EXPECT_EQ(plat::NomeDocumento("Z:\\home\\tecnico/MAGLIA.1.KN3"), "MAGLIA.1");
  EXPECT_EQ(plat::NomeDocumento("C:\\telaio\\Estate\\SENZA"), "SENZA");
  EXPECT_EQ(plat::NomeDocumento("C:\\telaio\\Pi\xF9.KN3"), QString::fromUtf8("Più"));
}

// The end of a print: a PDF is told with its whole path, a failure with what was not
// printed and where it should have gone; nothing else is said.
TEST(Printer, FineStampaTellsWhereThePdfWentOrWhatFailed) {
  telaio::testing::TempDrives t;
  std::vector<std::pair<QString, QString>> informazioni, critici;
  plat::DialogHooks h;
  h.informazione = [&](const QString& titolo, const QString& testo) { informazioni.emplace_back(titolo, testo); };
  h.critico = [&](const QString& titolo, const QString& testo) { critici.emplace_back(titolo, testo); };
  plat::ScopedDialogHooks hooks(h);
  const struct {
    const char* nome;
    QString file;
    bool composto, stampato;
    QString motivo;  // after the file, where the system said why
  } casi[] = {
      {"printed", t.Path("DAV48 2026-12-16 10.00.00.pdf"), true, true, {}},
      {"not composed", t.Path("rotto.pdf"), false, false, {}},
      {"not written", t.Path("manca/cartella/x.pdf"), true, false, ": la cartella non esiste"},
  };
  for (const auto& c : casi) {
    informazioni.clear();
    critici.clear();
    plat::SceltaStampante scelta;
    scelta.filePdf = c.file;
    plat::Printer pr(scelta, "DAV48");
    PagineDiTesto(pr, 1);
    EXPECT_EQ(plat::FineStampa(pr, nullptr, "Ordimo", "Errore di stampa: DAV48 non stampato", c.composto), c.stampato)
        << c.nome;
    if (c.stampato) {
      ASSERT_EQ(informazioni.size(), 1u) << c.nome;
      EXPECT_EQ(informazioni[0].first, "Ordimo");
      EXPECT_EQ(informazioni[0].second, QString::fromUtf8("La stampa è stata salvata nel file PDF:\n") + c.file);
      EXPECT_TRUE(critici.empty());
      EXPECT_TRUE(QFileInfo::exists(c.file));
    } else {
      EXPECT_TRUE(informazioni.empty()) << c.nome;
      ASSERT_EQ(critici.size(), 1u) << c.nome;
      EXPECT_EQ(critici[0].second, "Errore di stampa: DAV48 non stampato (" + c.file + ")" + c.motivo + ".") << c.nome;
    }
  }
}

// A PDF that a full disk cuts short is reported and removed; the space it took is free
// again, and a document that fits is written whole.
TEST(Printer, APdfOnAFullDiskIsReportedAndRemoved) {
  telaio::testing::TempDrives t;
  ASSERT_TRUE(QDir().mkpath(t.Path("piccolo")));
  DiscoPiccolo disco(t.Path("piccolo"));
  if (!disco.Montato()) GTEST_SKIP() << "this machine allows no private mount";
  plat::SceltaStampante scelta;
  scelta.filePdf = disco.Path("riepilogo.pdf");
  {
    plat::Printer pr(scelta, "Riepilogo");
    PagineDiTesto(pr, 20);
    EXPECT_FALSE(pr.EndDoc());
    EXPECT_TRUE(pr.Failed());
  }
  EXPECT_FALSE(QFileInfo::exists(disco.Path("riepilogo.pdf")));
  EXPECT_TRUE(QDir(disco.Path("")).entryList(QDir::Files).isEmpty());

  scelta.filePdf = disco.Path("righe.pdf");
  qint64 scritti = 0;
  {
    plat::Printer pr(scelta, "Righe");
    pr.Line(10, 10, 100, 10);
    EXPECT_TRUE(pr.EndDoc());
  }
  QFile righe(disco.Path("righe.pdf"));
  ASSERT_TRUE(righe.open(QIODevice::ReadOnly));
  scritti = righe.size();
  EXPECT_GT(scritti, 0);
  EXPECT_TRUE(righe.readAll().trimmed().endsWith("%%EOF"));
}

// A PDF never replaces a file: two prints that chose the same name (two windows whose
// dialogs opened in the same second), a file or a link put there since, each make a PDF of
// their own, the next free name taken when printing begins, and each tells its own path.
TEST(Printer, APdfIsCreatedAsANewFileUnderTheNextFreeName) {
  telaio::testing::TempDrives t;
  const QString voluto = t.Path(QString::fromUtf8("PLC1 2026-12-16 10.00.00.pdf"));
  ASSERT_TRUE(QFile::link(t.Path("manca/altrove.pdf"), t.Path("PLC1 2026-12-16 10.00.00 (2).pdf")));
  plat::SceltaStampante scelta;
  scelta.filePdf = voluto;
  std::vector<std::unique_ptr<plat::Printer>> stampe;
  for (const char* mappa : {"prima mappa", "seconda mappa", "terza mappa"}) {
    stampe.push_back(std::make_unique<plat::Printer>(scelta, "PLC1"));
    stampe.back()->Print(mappa);  // each begins before any ends
  }
  std::vector<std::pair<QString, QString>> informazioni, critici;
  plat::DialogHooks h;
  h.informazione = [&](const QString& titolo, const QString& testo) { informazioni.emplace_back(titolo, testo); };
  h.critico = [&](const QString& titolo, const QString& testo) { critici.emplace_back(titolo, testo); };
  plat::ScopedDialogHooks hooks(h);
  for (auto& s : stampe) EXPECT_TRUE(plat::FineStampa(*s, nullptr, "mappa", "Errore di stampa"));
  EXPECT_TRUE(critici.empty());
  const QStringList attesi = {voluto, t.Path("PLC1 2026-12-16 10.00.00 (3).pdf"), t.Path("PLC1 2026-12-16 10.00.00 (4).pdf")};
  const char* testi[] = {"prima mappa", "seconda mappa", "terza mappa"};
  ASSERT_EQ(informazioni.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(stampe[i]->OutputFile(), attesi[i]);
    EXPECT_EQ(informazioni[i].second, QString::fromUtf8("La stampa è stata salvata nel file PDF:\n") + attesi[i]);
    EXPECT_TRUE(PdfText(attesi[i]).contains(testi[i])) << attesi[i].toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(t.Path("manca"))) << "the link was not followed";
  EXPECT_EQ(QDir(t.Path("")).entryList(QDir::Files | QDir::System).size(), 4);

  // A file that was there already stays as it was.
  QFile vecchio(t.Path("vecchio.pdf"));
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("non toccare");
  vecchio.close();
  scelta.filePdf = t.Path("vecchio.pdf");
  {
    plat::Printer pr(scelta, "vecchio");
    PagineDiTesto(pr, 1);
    EXPECT_TRUE(pr.EndDoc());
    EXPECT_EQ(pr.OutputFile(), t.Path("vecchio (2).pdf"));
  }
  ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
  EXPECT_EQ(vecchio.readAll(), "non toccare");

  // A title of 80 "€" (240 bytes on the disk), printed whole under a name the disk takes.
  setenv("TELAIO_PDF_DIR", t.Path("lunghi").toLocal8Bit().constData(), 1);
  const QString titolo(80, QChar(0x20AC));
  plat::Printer lungo(plat::SceltaStampante{}, titolo);
  lungo.PrintText(titolo);
  EXPECT_TRUE(lungo.EndDoc());
  unsetenv("TELAIO_PDF_DIR");
  const QStringList fatti = QDir(t.Path("lunghi")).entryList(QDir::Files);
  ASSERT_EQ(fatti.size(), 1);
  EXPECT_EQ(fatti[0], QFileInfo(lungo.OutputFile()).fileName());
  EXPECT_TRUE(fatti[0].startsWith(QString(74, QChar(0x20AC)) + " ")) << fatti[0].toStdString();
  EXPECT_LE(QFile::encodeName(fatti[0]).size(), 255);
  EXPECT_TRUE(PdfText(lungo.OutputFile()).contains(titolo));
  QFile::remove(telaio::testing::ArtifactsDir() + "/printer_nome_lungo.pdf");
  QFile::copy(lungo.OutputFile(), telaio::testing::ArtifactsDir() + "/printer_nome_lungo.pdf");
}

// The same check everywhere: a file shorter than what was written, an empty one or one
// that is gone fails the print, and nothing of it stays.
TEST(Printer, APdfNotWholeFailsThePrint) {
  telaio::testing::TempDrives t;
  const struct {
    const char* nome;
    std::function<void(const QString&)> guasto;
  } casi[] = {
      {"cut short", [](const QString& f) { QFile(f).resize(QFileInfo(f).size() / 2); }},
      {"emptied", [](const QString& f) { QFile(f).resize(0); }},
      {"gone", [](const QString& f) { QFile::remove(f); }},
      {"whole", {}},
  };
  for (const auto& c : casi) {
    plat::SceltaStampante scelta;
    scelta.filePdf = t.Path(QString::fromLatin1(c.nome) + ".pdf");
    const auto prima = plat::Printer::SetHookScrittoPerTest(c.guasto);
    bool stampato = false;
    {
      plat::Printer pr(scelta, "Mappa");
      PagineDiTesto(pr, 1);
      stampato = pr.EndDoc();
      EXPECT_EQ(pr.Failed(), !stampato) << c.nome;
    }
    plat::Printer::SetHookScrittoPerTest(prima);
    EXPECT_EQ(stampato, !c.guasto) << c.nome;
    EXPECT_EQ(QFileInfo::exists(scelta.filePdf), stampato) << c.nome;
  }
}

// A PDF refused by a read-only folder or cut short by a full disk: the message names the
// file and why, and nothing of the PDF is left in the folder.
TEST(PrinterMotivo, APdfThatCanNotBeWrittenSaysWhyAndLeavesNothing) {
  telaio::testing::TempDrives t;
  std::vector<QString> critici;
  plat::DialogHooks h;
  h.critico = [&](const QString&, const QString& testo) { critici.push_back(testo); };
  plat::ScopedDialogHooks hooks(h);
  using telaio::testing::MontaggioPrivato;
  const struct {
    const char* nome;
    std::function<MontaggioPrivato(const std::filesystem::path&)> monta;
    QString motivo;
  } casi[] = {
      {"sola lettura", [](const std::filesystem::path& c) { return MontaggioPrivato::SolaLettura(c); },
       QString::fromUtf8("la cartella è in sola lettura")},
      {"disco pieno", [](const std::filesystem::path& c) { return MontaggioPrivato::DiscoPiccolo(c, 8192); },
       QString::fromUtf8("il disco è pieno")},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString cartella = t.Path(QString::fromLatin1(c.nome));
    ASSERT_TRUE(QDir().mkpath(cartella));
    MontaggioPrivato montaggio = c.monta(cartella.toStdString());
    if (!montaggio.Montato()) GTEST_SKIP() << "this machine allows no private mount";
    critici.clear();
    plat::SceltaStampante scelta;
    scelta.filePdf = cartella + "/DAV48.pdf";
    plat::Printer pr(scelta, "DAV48");
    PagineDiTesto(pr, 20);
    EXPECT_FALSE(plat::FineStampa(pr, nullptr, "Ordimo", "Errore di stampa: DAV48 non stampato"));
    EXPECT_EQ(pr.Motivo(), c.motivo);
    ASSERT_EQ(critici.size(), 1u);
    EXPECT_EQ(critici[0], "Errore di stampa: DAV48 non stampato (" + scelta.filePdf + "): " + c.motivo + ".");
    EXPECT_TRUE(QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
  }
}

}  // namespace
