// The window of mappa driven as its user drives it: each board chosen by its label, the
// start-up faults, a host path shown whole or with its file's name whole, the printed map of
// 1, 2, 6 and 8 boards read back from the PDF, the PDF named after its control program and
// its path told, a PDF of its own for every map, printer cancel and failure, a map the disk
// could not hold, and the program started by run-and-wait as the manager starts it.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "finestra_mappa.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/printer.h"
#include "platform/qt/testo.h"
#include "platform/qt/window.h"
#include "platform/text.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/qt_app.h"
#include "ui/avvio.h"

namespace {

using boardmap::FinestraMappa;

struct Messaggio {
  QString titolo, testo;
};

class Finestra : public ::testing::Test {
 protected:
  Finestra()
      : hooks_(plat::DialogHooks{
            .critico = [this](const QString& t, const QString& m) { messaggi_.push_back({t, m}); },
            .informazione = [this](const QString& t, const QString& m) { informazioni_.push_back({t, m}); },
            .messaggio = {}, .domanda = {}, .beep = {}, .colore = {},
            .stampante = [this](const plat::OpzioniStampante& o) -> std::optional<plat::SceltaStampante> {
              ++dialoghi_;
              if (annulla_) return std::nullopt;
              plat::SceltaStampante s;
              s.filePdf = pdf_;  // empty: the file the printer names after the title
              titoli_.push_back(o.titolo);
              return s;
            }}) {}

  // Puts a fixture source on drive C: as "C:\brisola\plc\<nome>" and gives that path.
  std::string Metti(const std::string& fixture, const std::string& nome) {
    const std::string bytes = telaio::testing::LeggiFile(std::string(MAPPA_FIXTURE) + "/" + fixture);
    EXPECT_FALSE(bytes.empty()) << fixture;
    telaio::testing::ScriviFile(Host("brisola/plc/" + nome), bytes);
    return "C:\\brisola\\plc\\" + nome;
  }
  std::filesystem::path Host(const std::string& rel) const {
    return std::filesystem::path(drive_.Path("C").toStdString()) / rel;
  }
  static QString Artefatto(const QString& nome) { return telaio::testing::ArtifactsDir() + "/" + nome; }
  static bool Evidenziata(QLabel* l) {
    return l->font().bold() && l->palette().color(QPalette::Window) == QColor(255, 255, 0);
  }

  telaio::testing::TempDrives drive_;
  plat::ScopedDialogHooks hooks_;
  std::vector<Messaggio> messaggi_, informazioni_;
  std::vector<QString> titoli_;  // offered to the printer dialog
  int dialoghi_ = 0;
  bool annulla_ = false;
  QString pdf_ = drive_.Path("mappa.pdf");
};

TEST_F(Finestra, EachLabelDrawsItsBoard) {
  FinestraMappa w;
  ASSERT_TRUE(w.Form_Load(Metti("OTTO.ASM", "OTTO.ASM")));
  w.show();
  // The two signals without a slot were reported, with the program's title.
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(messaggi_[0].titolo, "mappa");
  EXPECT_TRUE(messaggi_[0].testo.contains("(99)") && messaggi_[0].testo.contains("(65)")) << messaggi_[0].testo.toStdString();
  EXPECT_EQ(w.windowTitle().left(44), "Generatore di mappa  collegamenti  ver.12.07");
  EXPECT_EQ(w.findChild<QLabel*>("Label1")->text().toStdString().rfind("C:\\brisola\\plc\\OTTO.ASM Dim. ", 0), 0u);
  EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), "Versione  8.08-2026  Schede  7");
  auto* label3 = w.findChild<QLabel*>("Label3");
  EXPECT_EQ(label3->text(), "Scheda 0");
  ASSERT_NE(w.findChild<QPushButton*>("Command9"), nullptr);
  EXPECT_EQ(w.SchedaDisegnata(), 0);
  EXPECT_TRUE(Evidenziata(w.Scheda(7)));

  for (int i = 0; i < 8; ++i) {
    QLabel* l = w.findChild<QLabel*>(QStringLiteral("Label4_%1").arg(i));
    ASSERT_EQ(l, w.Scheda(i));
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(), QStringLiteral("Scheda N.      %1").arg(i));
    QTest::mouseClick(l, Qt::LeftButton);
    const int k = 7 - i;  // the labels run opposite to the boards
    EXPECT_EQ(w.SchedaDisegnata(), k);
    EXPECT_EQ(label3->text(), QStringLiteral("Scheda  %1").arg(i));
    for (int j = 0; j < 8; ++j) EXPECT_EQ(Evidenziata(w.Scheda(j)), j == i) << i << " " << j;
    // The board's own signals: row 1 pairs output 8k+1 with input 8k+8.
    const auto& s = w.Disegno()->surface();
    EXPECT_NE(s.FindText(std::to_string(8 * k + 1)), nullptr);
    EXPECT_NE(s.FindText(std::to_string(8 * k + 8)), nullptr);
    EXPECT_EQ(s.FindText(std::to_string(8 * ((k + 1) % 8) + 3)), nullptr);
    std::string ingresso(w.Dati().Ingressi.Descrizione(8 * k + 8));
    ingresso.erase(ingresso.find_last_not_of(' ') + 1);
    EXPECT_NE(s.FindText(ingresso), nullptr) << ingresso;
    EXPECT_TRUE(w.grab().save(Artefatto(QStringLiteral("mappa_otto_label%1.png").arg(i))));
  }
}

TEST_F(Finestra, FewerBoardsShowFewerLabels) {
  FinestraMappa w;
  ASSERT_TRUE(w.Form_Load(Metti("SEI.ASM", "SEI.ASM")));
  w.show();
  EXPECT_TRUE(messaggi_.empty());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(w.Scheda(i)->isVisible(), i <= 5) << i;
  EXPECT_TRUE(Evidenziata(w.Scheda(5)));
  QTest::mouseClick(w.Scheda(0), Qt::LeftButton);
  EXPECT_EQ(w.SchedaDisegnata(), 5);
  QTest::mouseClick(w.Scheda(0), Qt::RightButton);  // only the left button chooses
  QTest::mouseClick(w.Scheda(5), Qt::RightButton);
  EXPECT_EQ(w.SchedaDisegnata(), 5);
  EXPECT_TRUE(w.grab().save(Artefatto("mappa_sei.png")));
}

TEST_F(Finestra, StartUpFaultsAreShownAndTheWindowIsNotOpened) {
  telaio::testing::ScriviFile(Host("plc/VUOTO.ASM"), "");
  telaio::testing::ScriviFile(Host("plc/NOVE.ASM"), "; Segnali di ingresso\r\n\tIOB 9\r\n");
  telaio::testing::ScriviFile(Host("plc/SENZA.ASM"), "; nulla\r\n");
  telaio::testing::ScriviFile(Host("plc/ORDINE.ASM"), "; Segnali di uscita\r\n; Segnali di ingresso\r\nIOB 1\r\n");
  telaio::testing::ScriviFile(Host("plc/INTERNI.ASM"), "; Segnali di ingresso\r\n; Segnali di uscita\r\nIOB 1\r\n");
  const std::vector<std::pair<std::string, QString>> casi = {
      {"", "Nessun file ASM indicato sulla riga di comando."},
      {"C:\\plc\\NESSUNO.ASM", "Impossibile leggere il file ASM C:\\plc\\NESSUNO.ASM"},
      {"C:\\plc\\VUOTO.ASM", QString::fromUtf8("Il file ASM C:\\plc\\VUOTO.ASM è vuoto.")},
      {"C:\\plc\\SENZA.ASM", " Numero di IOB non trovato ( Vedere file ASM)"},
      {"C:\\plc\\NOVE.ASM", " Numero di IOB non valido: da 1 a 8 schede ( Vedere file ASM)"},
      {"C:\\plc\\ORDINE.ASM", "Stringa (Segnali di uscita) prima di (Segnali di ingresso) ( Vedere file ASM)"},
      {"C:\\plc\\INTERNI.ASM", "Stringa (Segnali interni) non trovata"},
  };
  for (const auto& [linea, testo] : casi) {
    messaggi_.clear();
    FinestraMappa w;
    EXPECT_FALSE(w.Form_Load(linea)) << linea;
    ASSERT_EQ(messaggi_.size(), 1u) << linea;
    EXPECT_EQ(messaggi_[0].titolo, "mappa");
    EXPECT_EQ(messaggi_[0].testo, testo);
  }
}

// Text of a PDF, or its page count and paper, through the poppler tools.
QString Poppler(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  if (!p.waitForFinished(120000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(Finestra, PrintedMapHoldsEveryBoard) {
  struct Caso {
    const char* fixture;
    int pagine;
    const char* carta;
  };
  const std::vector<Caso> casi = {
      {"UNA.ASM", 1, "(A4)"}, {"DUE.ASM", 1, "(A3)"}, {"SEI.ASM", 1, "(A3)"}, {"OTTO.ASM", 2, "(A3)"}};
  for (const auto& c : casi) {
    messaggi_.clear();
    pdf_ = drive_.Path(QStringLiteral("stampa_%1.pdf").arg(c.fixture));
    FinestraMappa w;
    ASSERT_TRUE(w.Form_Load(Metti(c.fixture, c.fixture)));
    messaggi_.clear();
    informazioni_.clear();
    QTest::mouseClick(w.findChild<QPushButton*>("Command9"), Qt::LeftButton);
    EXPECT_TRUE(messaggi_.empty()) << c.fixture;
    ASSERT_TRUE(QFile::exists(pdf_)) << c.fixture;
    EXPECT_EQ(titoli_.back(), QString(c.fixture).section('.', 0, 0)) << "the PDF is named after the program";
    // The user is told where the map went.
    ASSERT_EQ(informazioni_.size(), 1u) << c.fixture;
    EXPECT_EQ(informazioni_[0].titolo, "mappa");
    EXPECT_TRUE(informazioni_[0].testo.endsWith("\n" + pdf_)) << informazioni_[0].testo.toStdString();
    const QString info = Poppler("pdfinfo", {pdf_});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pagine)))) << info.toStdString();
    EXPECT_TRUE(info.contains(c.carta)) << c.fixture << info.toStdString();
    // Ligatures ("fi") come back as one character: compatibility form.
    const QString testo = Poppler("pdftotext", {pdf_, "-"}).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(testo.contains(QStringLiteral("Nome del PLC = C:\\brisola\\plc\\%1 Dimenzioni e data").arg(c.fixture)))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("Versione programma")) << c.fixture;
    // Every board: its first output's and last input's descriptions are on paper.
    for (int k = 0; k <= w.Dati().UltimaScheda; ++k) {
      for (const std::string_view slot :
           {w.Dati().Uscite.Descrizione(8 * k + 1), w.Dati().Ingressi.Descrizione(8 * k + 8)}) {
        const QString atteso = QString::fromStdString(plat::Cp1252ToUtf8(plat::Trim(slot)));
        EXPECT_TRUE(testo.contains(atteso)) << c.fixture << " board " << k << ": " << atteso.toStdString();
      }
    }
    const QString png = Artefatto(QStringLiteral("mappa_stampa_%1").arg(QString(c.fixture).section('.', 0, 0)));
    QFile::remove(png + ".pdf");
    QFile::copy(pdf_, png + ".pdf");
    Poppler("pdftoppm", {"-r", "60", "-png", pdf_, png});
    EXPECT_TRUE(QFile::exists(png + "-1.png")) << c.fixture;
  }
}

TEST_F(Finestra, PrinterCancelPrintsNothingAndAFailureIsShown) {
  FinestraMappa w;
  ASSERT_TRUE(w.Form_Load(Metti("DUE.ASM", "DUE.ASM")));
  annulla_ = true;
  w.Stampa_Click();
  EXPECT_EQ(dialoghi_, 1);
  EXPECT_FALSE(QFile::exists(pdf_));
  EXPECT_TRUE(messaggi_.empty());

  annulla_ = false;
  pdf_ = drive_.Path("manca/cartella/mappa.pdf");  // a folder that does not exist
  w.Stampa_Click();
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(messaggi_[0].titolo, "mappa");
  EXPECT_TRUE(messaggi_[0].testo.startsWith(QString::fromUtf8("Errore di stampa: la mappa non è stata stampata")))
      << messaggi_[0].testo.toStdString();
  EXPECT_TRUE(informazioni_.empty());
}

// Printed through the printer dialog onto a PDF: the file is named after the control
// program that the map shows and the date, and the user is told its whole path.
TEST_F(Finestra, TheMapIsNamedAfterItsControlProgramAndItsPathIsTold) {
  const QString cartella = drive_.Path("stampe");
  setenv("TELAIO_PDF_DIR", cartella.toLocal8Bit().constData(), 1);
  FinestraMappa w;
  ASSERT_TRUE(w.Form_Load(Metti("DUE.ASM", "PLC12.ASM")));
  plat::Hooks().stampante = {};  // the real dialog
  QString offerto;
  QTimer::singleShot(0, [&offerto] {
    auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    offerto = dialogo->findChild<QLabel*>("FilePdf")->text();
    dialogo->grab().save(Artefatto("mappa_dialogo_stampa.png"));
    dialogo->accept();
  });
  w.Stampa_Click();
  unsetenv("TELAIO_PDF_DIR");
  const QStringList files = QDir(cartella).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(QRegularExpression("^PLC12 \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.pdf$").match(files[0]).hasMatch())
      << files[0].toStdString();
  const QString percorso = QDir(cartella).absoluteFilePath(files[0]);
  EXPECT_EQ(offerto, percorso);
  EXPECT_TRUE(messaggi_.empty());
  ASSERT_EQ(informazioni_.size(), 1u);
  EXPECT_EQ(informazioni_[0].titolo, "mappa");
  EXPECT_EQ(informazioni_[0].testo, QString::fromUtf8("La stampa è stata salvata nel file PDF:\n") + percorso);
  for (const QString& vecchio : QDir(Artefatto("")).entryList({"PLC12 *.pdf"})) QFile::remove(Artefatto(vecchio));
  QFile::copy(percorso, Artefatto(files[0]));
}

// A source in an ordinary folder of the host, given as a host path: the path and the
// file's size and date show whole in Label1, every line within its width.  A path deeper than
// the label's lines loses the middle of its folders; the file's name, its size and date stay
// whole, and the whole path is in the tooltip.
TEST_F(Finestra, Label1ShowsAHostPathWholeOrKeepsItsFileName) {
  const struct {
    QString cartelle;
    bool intero;
  } casi[] = {
      {"home/tecnico/telaio/macchine/ABC/plc/", true},
      {"home/tecnico/" + QString("cartella di lavoro del tecnico/").repeated(6), false},
  };
  for (const auto& c : casi) {
    const std::string file = drive_.Path(c.cartelle + "PROG12.ASM").toStdString();
    telaio::testing::ScriviFile(file, telaio::testing::LeggiFile(std::string(MAPPA_FIXTURE) + "/DUE.ASM"));
    FinestraMappa w;
    ASSERT_TRUE(w.Form_Load(file));
    w.show();
    auto* label1 = w.findChild<QLabel*>("Label1");
    const QString testo = plat::QTesto(boardmap::TestoPercorso(w.Dati()));
    EXPECT_TRUE(testo.endsWith(QString(c.cartelle).replace('/', '\\') + "PROG12.ASM" + plat::QTesto(w.Dati().InfoAsm)))
        << testo.toStdString();
    EXPECT_GT(QFontMetrics(label1->font()).horizontalAdvance(testo), label1->width()) << "a path longer than one line";
    EXPECT_EQ(plat::MostraIntero(label1, testo), c.intero) << label1->text().toStdString();
    EXPECT_EQ(label1->toolTip(), c.intero ? QString() : testo);
    const auto senzaBlank = [](QString t) { return t.remove(' ').remove('\n'); };
    const QString mostrato = senzaBlank(label1->text());
    EXPECT_TRUE(mostrato.endsWith(senzaBlank("\\PROG12.ASM" + plat::QTesto(w.Dati().InfoAsm)))) << label1->text().toStdString();
    EXPECT_TRUE(mostrato.startsWith(senzaBlank(testo.left(12)))) << label1->text().toStdString();
    EXPECT_EQ(mostrato.count(QChar(0x2026)), c.intero ? 0 : 1) << label1->text().toStdString();
    const QStringList righe = label1->text().split('\n');
    EXPECT_LE(righe.size() * label1->fontMetrics().lineSpacing(), label1->contentsRect().height());
    for (const QString& r : righe) EXPECT_LE(label1->fontMetrics().horizontalAdvance(r), plat::LarghezzaTestoEtichetta(label1));
    // The other labels are not covered by it.
    EXPECT_FALSE(label1->geometry().intersects(w.findChild<QLabel*>("Label2")->geometry()));
    EXPECT_TRUE(w.grab().save(Artefatto(c.intero ? "mappa_percorso_host.png" : "mappa_percorso_lungo.png")));
  }
}

// Two windows on two control programs of the same name, whose printer dialogs chose the same
// PDF (opened in the same second): each map goes to a file of its own, and each window tells
// its own.  A name of 80 "\x80" (240 bytes on the disk as "€") prints under a name cut to fit.
TEST_F(Finestra, EveryMapGetsItsOwnPdfWhateverItsName) {
  const QString cartella = drive_.Path("stampe");
  setenv("TELAIO_PDF_DIR", cartella.toLocal8Bit().constData(), 1);
  pdf_ = plat::PercorsoPdf("PLC1");
  FinestraMappa uno, due;
  ASSERT_TRUE(uno.Form_Load(Metti("UNA.ASM", "PLC1.ASM")));
  const std::string altro = "C:\\brisola\\altro\\PLC1.ASM";
  telaio::testing::ScriviFile(Host("brisola/altro/PLC1.ASM"), telaio::testing::LeggiFile(std::string(MAPPA_FIXTURE) + "/DUE.ASM"));
  ASSERT_TRUE(due.Form_Load(altro));
  uno.Stampa_Click();
  due.Stampa_Click();
  ASSERT_EQ(informazioni_.size(), 2u);
  const QString primo = informazioni_[0].testo.section('\n', 1), secondo = informazioni_[1].testo.section('\n', 1);
  EXPECT_EQ(primo, pdf_);
  EXPECT_EQ(secondo, pdf_.chopped(4) + " (2).pdf");
  EXPECT_TRUE(Poppler("pdftotext", {primo, "-"}).contains("C:\\brisola\\plc\\PLC1.ASM"));
  EXPECT_TRUE(Poppler("pdftotext", {secondo, "-"}).contains("C:\\brisola\\altro\\PLC1.ASM"));
  EXPECT_TRUE(Poppler("pdfinfo", {secondo}).contains("(A3)")) << "the second map, of two boards";

  pdf_.clear();  // named after the program, as the printer dialog names it
  informazioni_.clear();
  FinestraMappa lungo;
  ASSERT_TRUE(lungo.Form_Load(Metti("UNA.ASM", std::string(80, '\x80') + ".ASM")));
  lungo.Stampa_Click();
  unsetenv("TELAIO_PDF_DIR");
  EXPECT_TRUE(messaggi_.empty()) << (messaggi_.empty() ? "" : messaggi_[0].testo.toStdString());
  ASSERT_EQ(informazioni_.size(), 1u);
  const QString pdf = informazioni_[0].testo.section('\n', 1);
  EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QString(74, QChar(0x20AC)) + " ")) << pdf.toStdString();
  EXPECT_TRUE(Poppler("pdftotext", {pdf, "-"}).contains(QString(80, QChar(0x20AC)) + ".ASM"));
  QFile::remove(Artefatto("mappa_nome_lungo.pdf"));
  QFile::copy(pdf, Artefatto("mappa_nome_lungo.pdf"));
  Poppler("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, Artefatto("mappa_nome_lungo")});
}

// A host path in UTF-8 on the command line, as a shell gives it: Label1 and the print's
// title show its accented letters, and the PDF is named with them in UTF-8.
TEST_F(Finestra, AnAccentedHostPathShowsItsLetters) {
  const std::string file = drive_.Path("casa/Unit\xC3\xA0/Pi\xC3\xB9.ASM").toStdString();
  telaio::testing::ScriviFile(file, telaio::testing::LeggiFile(std::string(MAPPA_FIXTURE) + "/DUE.ASM"));
  std::string programma = "mappa";
  char* argv[] = {programma.data(), const_cast<char*>(file.c_str())};
  FinestraMappa w;
  ASSERT_TRUE(w.Form_Load(ui::LineaComando(2, argv)));
  w.show();
  const QString testo = plat::QTesto(boardmap::TestoPercorso(w.Dati()));
  EXPECT_TRUE(testo.contains(QString::fromUtf8("\\casa\\Unità\\Più.ASM Dim. "))) << testo.toStdString();
  EXPECT_TRUE(plat::MostraIntero(w.findChild<QLabel*>("Label1"), testo));
  const QString cartella = drive_.Path("stampe");
  setenv("TELAIO_PDF_DIR", cartella.toLocal8Bit().constData(), 1);
  pdf_.clear();  // the file the printer names after the title
  w.Stampa_Click();
  unsetenv("TELAIO_PDF_DIR");
  ASSERT_EQ(titoli_.size(), 1u);
  EXPECT_EQ(titoli_[0], QString::fromUtf8("Più"));
  const QStringList files = QDir(cartella).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].startsWith(QString::fromUtf8("Più "))) << files[0].toStdString();
  EXPECT_TRUE(std::filesystem::exists(cartella.toStdString() + "/Pi\xC3\xB9" + files[0].mid(3).toStdString()));
  EXPECT_TRUE(w.grab().save(Artefatto("mappa_percorso_accentato.png")));
}

// Beside "è.ASM" in UTF-8, a host path to the file an older writer named with the byte E8
// shows that file's boards, its size and its name as the suite reads it.
TEST_F(Finestra, AHostPathShowsTheFileOfItsOwnBytes) {
  const std::string cartella = drive_.Path("casa").toStdString();
  const std::string sei = telaio::testing::LeggiFile(std::string(MAPPA_FIXTURE) + "/SEI.ASM");
  telaio::testing::ScriviFile(cartella + "/\xE8.ASM", sei);
  telaio::testing::ScriviFile(cartella + "/\xC3\xA8.ASM",
                              telaio::testing::LeggiFile(std::string(MAPPA_FIXTURE) + "/DUE.ASM"));
  std::string programma = "mappa", file = cartella + "/\xE8.ASM";
  char* argv[] = {programma.data(), file.data()};
  FinestraMappa w;
  ASSERT_TRUE(w.Form_Load(ui::LineaComando(2, argv)));
  EXPECT_TRUE(messaggi_.empty());
  EXPECT_EQ(w.Dati().UltimaScheda, 5);
  const std::string testo = boardmap::TestoPercorso(w.Dati());
  EXPECT_TRUE(testo.starts_with(cartella + "/\xE8.ASM Dim.  " + std::to_string(sei.size()) + " ")) << testo;
  EXPECT_TRUE(plat::MostraIntero(w.findChild<QLabel*>("Label1"), plat::QTesto(testo)));
}

// A map that the disk could not hold whole (cut short as a full disk cuts it) is shown
// as a print error and leaves no file behind.
TEST_F(Finestra, AMapCutShortIsShownAndRemoved) {
  FinestraMappa w;
  ASSERT_TRUE(w.Form_Load(Metti("DUE.ASM", "DUE.ASM")));
  const auto prima = plat::Printer::SetHookScrittoPerTest(
      [](const QString& f) { QFile(f).resize(QFileInfo(f).size() / 2); });
  w.Stampa_Click();
  plat::Printer::SetHookScrittoPerTest(prima);
  EXPECT_EQ(dialoghi_, 1);
  EXPECT_FALSE(QFile::exists(pdf_));
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_EQ(messaggi_[0].titolo, "mappa");
  EXPECT_EQ(messaggi_[0].testo,
            QString::fromUtf8("Errore di stampa: la mappa non è stata stampata (%1).").arg(pdf_));
  EXPECT_TRUE(informazioni_.empty());
}

// The program itself, started as the manager's double click starts it: run-and-wait with
// the machine folder's "mappa.exe" and the virtual path of the source (or a host path).
TEST_F(Finestra, TheProgramRunsFromTheManagersCommandLine) {
  const auto exe = Host("brisola/telaio1/mappa");
  std::filesystem::create_directories(exe.parent_path());
  std::filesystem::copy_file(MAPPA_EXE, exe);
  const std::string asm1 = Metti("UNA.ASM", "PLC1.ASM");
  const QString immagine = drive_.Path("istantanea.png");
  const QString elenco = drive_.Path("messaggi.txt");
  setenv("TELAIO_ISTANTANEA", immagine.toLocal8Bit().constData(), 1);
  setenv("TELAIO_MESSAGGI", elenco.toLocal8Bit().constData(), 1);

  struct Caso {
    std::string argomento;
    int esito;
    bool finestra;
  };
  // Accented names: a virtual path in the suite's text, a host path in UTF-8.  A host path
  // through a name the suite can't write opens the file of its bytes; the same path in the
  // suite's text, with its stand-in, names no file and is named in the message.
  const std::string plc1 = telaio::testing::LeggiFile(Host("brisola/plc/PLC1.ASM"));
  telaio::testing::ScriviFile(Host("brisola/plc/Pi\xC3\xB9.ASM"), plc1);
  const std::string accentato = "C:\\brisola\\plc\\Pi\xF9.ASM";
  telaio::testing::ScriviFile(Host("brisola/\xE6\x97\xA5/PLC1.ASM"), plc1);
  const std::string senzaForma = "C:\\brisola\\?\\PLC1.ASM";
  const std::vector<Caso> casi = {
      {asm1, 0, true},
      {Host("brisola/plc/PLC1.ASM").string(), 0, true},
      {"C:\\brisola\\plc\\PLC9.ASM", 1, false},
      {accentato, 0, true},
      {Host("brisola/plc/Pi\xC3\xB9.ASM").string(), 0, true},
      {Host("brisola/\xE6\x97\xA5/PLC1.ASM").string(), 0, true},
      {senzaForma, 1, false},
  };
  for (const auto& c : casi) {
    QFile::remove(immagine);
    const int esito = plat::EseguiEAttendi("C:\\brisola\\telaio1\\mappa.exe " + c.argomento, 1);
    EXPECT_EQ(esito, c.esito) << c.argomento;
    EXPECT_EQ(QFile::exists(immagine), c.finestra) << c.argomento;
    if (c.finestra) {
      const QImage img(immagine);
      EXPECT_EQ(img.width(), 766);
      QFile::copy(immagine, Artefatto("mappa_programma.png"));
    }
  }
  unsetenv("TELAIO_ISTANTANEA");
  unsetenv("TELAIO_MESSAGGI");
  QFile f(elenco);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), QString::fromStdString("Impossibile leggere il file ASM C:\\brisola\\plc\\PLC9.ASM\n"
                                                                   "Impossibile leggere il file ASM " + senzaForma + "\n"));
}

}  // namespace
