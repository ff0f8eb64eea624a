// The preview in the manager's window: choosing a panel in a list draws its outline and
// summary (or the warning), and the built-in report prints what the preview loaded.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ambiente.h"
#include "manager/anteprima.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture.h"
#include "platform/qt/testo.h"
#include "platform/text.h"
#include "report.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/sorgente.h"
#include "ui/campo.h"

namespace manager::test {
namespace {

namespace fs = std::filesystem;
namespace tt = telaio::testing;

QString Strumento(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

std::string Riga(std::string_view parola, std::string_view intervallo, std::string_view ripetizione) {
  return tt::RigaComando(parola, intervallo, ripetizione, '.', '4');
}

std::string Compilato(const std::string& sorgente) { return std::string(24, 'H') + "\x1A\x94\x94\x80\x01" + sorgente; }

class OrdimoAnteprimaFinestra : public Ambiente {
 protected:
  void SetUp() override {
    Ambiente::SetUp();
    drive_.InstallaLibreria(TRAMEO_DLL_FILE);
    tt::TestataSorgente t;
    t.tipo = "MAGLI";
    t.parte = "DAVANTI";
    t.aghiCm = "4";
    t.ranghiCm = "2";
    t.altezzaBordo = "2,5";
    t.note1 = "scollo a V";
    ScriviFile("TELAIO/Estate/DAV48.Kn3",
               Compilato(tt::Sorgente(t, {tt::RigaDefinizione(), Riga("liscio", "20", "1"),
                                          Riga("calato        2", "2", "5"), Riga("girolente", "1", "1"),
                                          Riga("liscio", "30", "1")})));
    t.tipo = "GONNA";
    t.aghiCm = "";
    ScriviFile("TELAIO/Estate/GON40.Kn3",
               Compilato(tt::Sorgente(t, {tt::RigaDefinizione(), Riga("liscio", "10", "1")})));
  }
  const plat::Surface& Pane() { return Trova<plat::PictureBox>("Picture1")->surface(); }
  void Foto(const char* nome) {
    W().grab().save(telaio::testing::ArtifactsDir() + "/ordimo_anteprima_" + nome + ".png");
  }
};

TEST_F(OrdimoAnteprimaFinestra, SceltaNellElencoMostraDisegnoERiepilogo) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  // The editor's pane size, shown whole (shrunk beside the help text).
  EXPECT_EQ(Pane().WidthPx(), 319);
  EXPECT_EQ(Pane().HeightPx(), 383);
  const QWidget* pane = Trova<plat::PictureBox>("Picture1");
  EXPECT_LE(pane->geometry().bottom(), pane->parentWidget()->height());

  ClicVoce("Elenco_Pannelli", "DAV48");
  ASSERT_NE(W().AnteprimaPannello(), nullptr);
  EXPECT_TRUE(W().AnteprimaPannello()->Valido());
  EXPECT_NE(Pane().FindText("MAGLI"), nullptr);
  EXPECT_NE(Pane().FindText("Atezza bordo: "), nullptr);
  EXPECT_NE(Pane().FindText(" 2,5"), nullptr);
  EXPECT_EQ(Pane().FindText(manager::kAvvisoPannelloNonValido), nullptr);
  EXPECT_GT(Pane().Count(plat::PrimKind::Line), 10u);  // the outline
  EXPECT_TRUE(Pulsante("Stampa")->isEnabled());
  EXPECT_TRUE(Pulsante("Lavora_Pannello")->isEnabled());
  Foto("valido");

  // The next panel's values replace the last one's.
  ClicVoce("Elenco_Pannelli", "GON40");
  EXPECT_NE(Pane().FindText("GONNA"), nullptr);
  EXPECT_EQ(Pane().FindText("MAGLI"), nullptr);

  // A panel without compiled code: the warning, no print, no machine run.
  ClicVoce("Elenco_Pannelli", "ALFA");
  EXPECT_FALSE(W().AnteprimaPannello()->Valido());
  EXPECT_NE(Pane().FindText(manager::kAvvisoPannelloNonValido), nullptr);
  EXPECT_FALSE(Pulsante("Stampa")->isEnabled());
  EXPECT_FALSE(Pulsante("Lavora_Pannello")->isEnabled());
  EXPECT_TRUE(Pulsante("Duplica_Pannello")->isEnabled());
  EXPECT_EQ(drive_.Leggi("TELAIO/Estate/ALFA.KN3"), "alfa");
  Foto("non_valido");

  // Walking the list with the arrow keys previews each panel in turn.
  ClicVoce("Elenco_Pannelli", "DAV48");
  QTest::keyClick(Lista("Elenco_Pannelli"), Qt::Key_Down);
  EXPECT_EQ(Testo("Pannello"), "GON40");
  EXPECT_NE(Pane().FindText("GONNA"), nullptr);
}

// On every summary line a blank's width, in the face the pane paints in, separates each
// label's last character from the first character of the value that follows it on the line.
// The face is condensed (DejaVu's condensed variant, or DejaVu drawn condensed where the
// machine lacks it), never the plain width that runs the labels into their values.
TEST_F(OrdimoAnteprimaFinestra, SummaryLabelsEndABlankBeforeTheirValues) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "DAV48");
  ASSERT_TRUE(W().AnteprimaPannello()->Valido());
  const plat::Surface& s = Pane();
  const QImage immagine = plat::RenderSurface(s);  // the painted pane's device
  auto carattere = [&](const plat::Primitive& p) {
    return QFontMetricsF(plat::CarattereTesto(s, p, &immagine), &immagine);
  };
  plat::Surface piana(1, 1);
  EXPECT_LT(carattere(plat::Primitive{}).horizontalAdvance("Costina destra:"),
            0.95 * QFontMetricsF(plat::CarattereTesto(piana, plat::Primitive{}, &immagine), &immagine)
                       .horizontalAdvance("Costina destra:"))
      << QFontInfo(plat::CarattereTesto(s, plat::Primitive{}, &immagine)).family().toStdString();
  std::vector<const plat::Primitive*> etichette, valori;
  for (const plat::Primitive& p : s.Primitives()) {
    if (p.kind != plat::PrimKind::Text || plat::Trim(s.TextOf(p), " ").empty()) continue;
    if (p.color == engine::kColoreEtichetteMisure) etichette.push_back(&p);
    if (p.color == manager::kColoreValoriRiepilogo) valori.push_back(&p);
  }
  ASSERT_GE(etichette.size(), 25u);
  int coppie = 0;
  for (const plat::Primitive* e : etichette) {
    const plat::Primitive* v = nullptr;
    for (const plat::Primitive* c : valori)
      if (c->y1 == e->y1 && c->x1 > e->x1 && (v == nullptr || c->x1 < v->x1)) v = c;
    if (v == nullptr) continue;  // a column heading
    ++coppie;
    const QString etichetta = plat::QTesto(s.TextOf(*e));
    const QString valore = plat::QTesto(s.TextOf(*v));
    const QString testa = valore.left(static_cast<int>(valore.size() - valore.trimmed().size()));
    const double fine = s.ToPixels(e->x1, e->y1, e->unit).x + carattere(*e).horizontalAdvance(etichetta.trimmed());
    const double inizio = s.ToPixels(v->x1, v->y1, v->unit).x + carattere(*v).horizontalAdvance(testa);
    EXPECT_GE(inizio - fine, carattere(*e).horizontalAdvance(' '))
        << etichetta.toStdString() << " | " << valore.toStdString();
  }
  EXPECT_GE(coppie, 20);
}

// The pane with nothing previewed (at start, and cleared by a change of list) has the
// preview's own dark background, never a light hole between two previews.
TEST_F(OrdimoAnteprimaFinestra, ClearedPaneHasThePreviewsBackground) {
  ASSERT_EQ(Avvia(), 0);
  auto* pane = Trova<plat::PictureBox>("Picture1");
  auto sfondo = [&] {
    const QImage img = pane->grab().toImage();
    return plat::FromQColor(img.pixelColor(img.width() - 3, img.height() - 3));
  };
  ClicVoce("Archivio", "Estate");
  EXPECT_EQ(sfondo(), engine::kSfondoDisegno) << "before any preview";
  ClicVoce("Elenco_Pannelli", "DAV48");
  ASSERT_TRUE(W().AnteprimaPannello()->Valido());
  const int32_t anteprima = sfondo();
  EXPECT_EQ(anteprima, engine::kSfondoDisegno);
  W().Lavora_Dischetto_Click();  // clears the preview
  EXPECT_EQ(Pane().Count(plat::PrimKind::Text), 0u);
  EXPECT_EQ(sfondo(), anteprima) << "cleared";
  W().Lavora_Magazzino_Click();
  ClicVoce("Elenco_Pannelli", "GON40");
  W().Lavora_Dischetto_Click();
  EXPECT_EQ(sfondo(), anteprima) << "cleared again";
}

// A filter keystroke after which the same panel comes first keeps the drawing it shows (a
// mark on the pane stays); a change of the panel's file or of the function list draws it
// afresh, and a filter that selects nothing clears the pane.
TEST_F(OrdimoAnteprimaFinestra, TheSamePanelKeepsItsDrawingUntilItsFilesChange) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  auto* filtro = Trova<ui::CampoTesto>("Lista_Parziale");
  plat::Surface& pane = Trova<plat::PictureBox>("Picture1")->surface();
  QTest::keyClicks(filtro, "d");
  ASSERT_EQ(Testo("Pannello"), "DAV48");
  EXPECT_NE(pane.FindText("MAGLI"), nullptr);
  pane.Text(0, 0, "segno");

  filtro->end(false);
  QTest::keyClicks(filtro, "a");
  ASSERT_EQ(filtro->text(), "da");
  EXPECT_EQ(Testo("Pannello"), "DAV48");
  EXPECT_NE(pane.FindText("segno"), nullptr);
  EXPECT_NE(pane.FindText("MAGLI"), nullptr);
  EXPECT_TRUE(W().AnteprimaPannello()->Valido());
  EXPECT_TRUE(Pulsante("Stampa")->isEnabled());
  EXPECT_TRUE(Pulsante("Lavora_Pannello")->isEnabled());

  ScriviFile("TELAIO/Estate/DAV48.Kn3", drive_.Leggi("TELAIO/Estate/GON40.Kn3"));
  filtro->end(false);
  QTest::keyClick(filtro, Qt::Key_Backspace);
  EXPECT_EQ(Testo("Pannello"), "DAV48");
  EXPECT_EQ(pane.FindText("segno"), nullptr);
  EXPECT_NE(pane.FindText("GONNA"), nullptr);
  EXPECT_EQ(pane.FindText("MAGLI"), nullptr);

  pane.Text(0, 0, "segno");
  ScriviFile("TELAIO/VELMISA.KEY", tt::ElencoMacchina() + "\r\n");
  filtro->end(false);
  QTest::keyClicks(filtro, "a");
  EXPECT_EQ(pane.FindText("segno"), nullptr);
  EXPECT_NE(pane.FindText("GONNA"), nullptr);

  pane.Text(0, 0, "segno");
  filtro->end(false);
  QTest::keyClick(filtro, Qt::Key_Backspace);
  QTest::keyClick(filtro, Qt::Key_Backspace);
  EXPECT_EQ(Testo("Pannello"), "");
  EXPECT_EQ(pane.FindText("segno"), nullptr);
  EXPECT_EQ(pane.FindText("GONNA"), nullptr);
  EXPECT_FALSE(Pulsante("Stampa")->isEnabled());

  // A letter previews the first panel that matches, drawn on the cleared pane.
  QTest::keyClicks(filtro, "g");
  EXPECT_EQ(Testo("Pannello"), "GON40");
  EXPECT_NE(pane.FindText("GONNA"), nullptr);
}

TEST_F(OrdimoAnteprimaFinestra, FloppyPanelPreviewsButNeverPrints) {
  Floppy("DAV48.Kn3", drive_.Leggi("TELAIO/Estate/DAV48.Kn3"));
  Floppy("ROTTO.Kn3", "solo testo");
  ASSERT_EQ(Avvia(), 0);
  W().Lavora_Dischetto_Click();
  W().Lista_Parziale_FDD_Change();
  ClicVoce("Elenco_Pannelli_FDD", "DAV48");
  EXPECT_TRUE(W().AnteprimaPannello()->Valido());
  EXPECT_NE(Pane().FindText("MAGLI"), nullptr);
  EXPECT_FALSE(Pulsante("Stampa")->isEnabled());
  ClicVoce("Elenco_Pannelli_FDD", "ROTTO");
  const plat::Primitive* avviso = Pane().FindText(manager::kAvvisoPannelloNonValido);
  ASSERT_NE(avviso, nullptr);
  EXPECT_EQ(avviso->x1, 100);
  EXPECT_EQ(avviso->y1, 500);
  EXPECT_FALSE(Pulsante("Lavora_Pannello_FDD")->isEnabled());
}

// A listed panel whose file can't be read when it is chosen (here gone since the list was
// read) says so in place of the drawing, not that its knitting holds errors.
TEST_F(OrdimoAnteprimaFinestra, AFileThatCantBeReadSaysSo) {
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  // Larger than any panel the reader takes (a sparse file: no room used).
  const std::uintmax_t grande = 64u * 1024u * 1024u + 1u;
  fs::resize_file(C("TELAIO/Estate/DAV48.Kn3"), grande);
  ClicVoce("Elenco_Pannelli", "DAV48");
  ASSERT_NE(W().AnteprimaPannello(), nullptr);
  EXPECT_FALSE(W().AnteprimaPannello()->Valido());
  EXPECT_EQ(Pane().FindText(manager::kAvvisoPannelloNonValido), nullptr);
  const plat::Primitive* riga = Pane().FindText("ATTENZIONE: il file del pannello");
  ASSERT_NE(riga, nullptr);
  EXPECT_EQ(riga->x1, 100);
  EXPECT_EQ(riga->y1, 500);
  EXPECT_NE(Pane().FindText("non si pu\xF2 leggere."), nullptr);
  EXPECT_FALSE(Pulsante("Stampa")->isEnabled());
  EXPECT_FALSE(Pulsante("Lavora_Pannello")->isEnabled());
  EXPECT_EQ(fs::file_size(C("TELAIO/Estate/DAV48.Kn3")), grande);
  Foto("file_illeggibile");

  // A panel gone since the list was read is not previewed: the list is read again, and the
  // reading makes no file.
  fs::remove(C("TELAIO/Estate/DAV48.Kn3"));
  ClicVoce("Elenco_Pannelli", "DAV48");
  EXPECT_FALSE(Voci("Elenco_Pannelli").contains("DAV48"));
  ASSERT_EQ(messaggi_.size(), 1u);
  EXPECT_TRUE(QString::fromStdString(messaggi_[0]).startsWith(QString::fromUtf8("Il pannello DAV48 non si trova pi\u00F9")));
  EXPECT_FALSE(fs::exists(C("TELAIO/Estate/DAV48.Kn3")));
}

TEST_F(OrdimoAnteprimaFinestra, ReportStampatoInPdf) {
  const QString pdf = telaio::testing::ArtifactsDir() + "/ordimo_report_DAV48.pdf";
  QFile::remove(pdf);
  QString titolo;
  plat::Hooks().stampante = [&](const plat::OpzioniStampante& o) {
    titolo = o.titolo;
    plat::SceltaStampante s;
    s.filePdf = pdf;
    return std::optional<plat::SceltaStampante>(s);
  };
  ASSERT_EQ(Avvia(), 0);
  ClicVoce("Archivio", "Estate");
  ClicVoce("Elenco_Pannelli", "DAV48");
  messaggi_.clear();
  ASSERT_EQ(manager::StampaReportPannello(&W(), *W().AnteprimaPannello(), "DAV48"),
            manager::EsitoStampa::Stampato);
  EXPECT_TRUE(critici_.empty());
  // Named after the panel, and the user is told where the PDF went.
  EXPECT_EQ(titolo, "DAV48");
  EXPECT_EQ(messaggi_, std::vector<std::string>{"La stampa \u00E8 stata salvata nel file PDF:\n" + pdf.toStdString()});
  const QString testo = Strumento("pdftotext", {"-layout", pdf, "-"});
  for (const char* atteso :
       {"Dati riepilogativi del pannello:", "DAV48", "DATI INIZIALI", "Tipo:", "MAGLI", "Densit\u00E0:",
        "Altezza bordo:", "NOTE", "scollo a V", "PANNELLO", "definizione PROFILO ESTERNO", "girolente",
        "DATI FINALI", "Larg. Iniziale", "Lung. Maglia", "Lung. al Girolente", "Giri di camma", "Magline:",
        "Ordimo - ", "pagina 1"}) {
    EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
  }
  EXPECT_FALSE(testo.contains("Trameo - "));
  Strumento("pdftoppm", {"-png", "-r", "60", pdf, telaio::testing::ArtifactsDir() + "/ordimo_report_DAV48"});

  // Printed to a PDF that the dialog names: the panel's name, then the date and time, in
  // the PDF folder; the message gives that whole path.
  QTemporaryDir stampe;
  setenv("TELAIO_PDF_DIR", stampe.path().toLocal8Bit().constData(), 1);
  plat::Hooks().stampante = [](const plat::OpzioniStampante&) {
    return std::optional<plat::SceltaStampante>(plat::SceltaStampante{});
  };
  messaggi_.clear();
  ASSERT_EQ(manager::StampaReportPannello(&W(), *W().AnteprimaPannello(), "DAV48"),
            manager::EsitoStampa::Stampato);
  unsetenv("TELAIO_PDF_DIR");
  const QStringList nomi = QDir(stampe.path()).entryList(QDir::Files);
  ASSERT_EQ(nomi.size(), 1);
  EXPECT_TRUE(QRegularExpression("^DAV48 \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.pdf$").match(nomi[0]).hasMatch())
      << nomi[0].toStdString();
  const QString chiamato = QDir(stampe.path()).absoluteFilePath(nomi[0]);
  EXPECT_EQ(messaggi_, std::vector<std::string>{"La stampa \u00E8 stata salvata nel file PDF:\n" + chiamato.toStdString()});
  for (const QString& vecchio : QDir(telaio::testing::ArtifactsDir()).entryList({"DAV48 *.pdf"})) {
    QFile::remove(telaio::testing::ArtifactsDir() + "/" + vecchio);
  }
  QFile::copy(chiamato, telaio::testing::ArtifactsDir() + "/" + nomi[0]);
  plat::Hooks().stampante = [&](const plat::OpzioniStampante&) {
    plat::SceltaStampante s;
    s.filePdf = pdf;
    return std::optional<plat::SceltaStampante>(s);
  };

  // A listing longer than a page: page 1 closes with the "Trameo" footer, the last page
  // with the "Ordimo" one and its number.
  std::vector<std::string> righe = {tt::RigaDefinizione()};
  for (int i = 0; i < 70; ++i) righe.push_back(Riga("liscio", "2", "1"));
  ScriviFile("TELAIO/Estate/LUNGO.Kn3", Compilato(tt::Sorgente({}, righe)));
  W().Lista_Parziale_Change();
  ClicVoce("Elenco_Pannelli", "LUNGO");
  QFile::remove(pdf);
  ASSERT_EQ(manager::StampaReportPannello(&W(), *W().AnteprimaPannello(), "LUNGO"),
            manager::EsitoStampa::Stampato);
  const QString pagina1 = Strumento("pdftotext", {"-layout", "-f", "1", "-l", "1", pdf, "-"});
  const QString pagina2 = Strumento("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf, "-"});
  EXPECT_TRUE(pagina1.contains("Trameo - ")) << pagina1.toStdString();
  EXPECT_TRUE(pagina1.contains("pagina 1"));
  EXPECT_TRUE(pagina2.contains("Dati riepilogativi del pannello: LUNGO")) << pagina2.toStdString();
  EXPECT_TRUE(pagina2.contains("Ordimo - "));
  EXPECT_TRUE(pagina2.contains("pagina 2"));
  EXPECT_TRUE(pagina2.contains("DATI FINALI"));
  Strumento("pdftoppm", {"-png", "-r", "60", pdf, telaio::testing::ArtifactsDir() + "/ordimo_report_LUNGO"});

  // Without needles per cm both carriage columns read "n.d."; cancelling prints nothing.
  ClicVoce("Elenco_Pannelli", "GON40");
  QFile::remove(pdf);
  ASSERT_EQ(manager::StampaReportPannello(&W(), *W().AnteprimaPannello(), "GON40"),
            manager::EsitoStampa::Stampato);
  EXPECT_TRUE(Strumento("pdftotext", {"-layout", pdf, "-"}).contains(QRegularExpression("n\\.d\\.\\s+n\\.d\\.")));
  QFile::remove(pdf);
  plat::Hooks().stampante = [](const plat::OpzioniStampante&) { return std::optional<plat::SceltaStampante>(); };
  EXPECT_EQ(manager::StampaReportPannello(&W(), *W().AnteprimaPannello(), "GON40"),
            manager::EsitoStampa::Annullato);
  EXPECT_FALSE(QFile::exists(pdf));

  // A PDF that can't be written is said, never passed as printed.
  plat::Hooks().stampante = [](const plat::OpzioniStampante&) {
    plat::SceltaStampante s;
    s.filePdf = "/nonexistent-folder/x/report.pdf";
    return std::optional<plat::SceltaStampante>(s);
  };
  EXPECT_EQ(manager::StampaReportPannello(&W(), *W().AnteprimaPannello(), "GON40"),
            manager::EsitoStampa::Errore);
  EXPECT_EQ(critici_.size(), 1u);
}

}  // namespace
}  // namespace manager::test
