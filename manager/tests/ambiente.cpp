/*
 * Implements the test fixture. SetUp writes the machine tree through drive_ and routes the
 * platform dialog hooks into the recording members. Avvia builds, loads and shows frmMain. The
 * other helpers find controls by object name and read or drive them as a user would. AlDialogo has
 * to be armed before the click that opens a name dialog, because that click returns only after the
 * dialog closes.
 */
#include "ambiente.h"

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "telaio/testing/dialoghi.h"
#include "telaio/testing/macchina.h"
#include "ui/esperto.h"

namespace manager::test {

namespace fs = std::filesystem;
using telaio::testing::App;

// Each key gets a header line ("|0 V" for help, "|Errore_Dischetto_Assente R" for errors) followed
// by its short and its extended text. For example, "0" adds "|0 V\r\nTesto 0\r\nTesto esteso
// 0\r\n" after the timing section.
std::string TestoAiuti() {
  std::string t = "[TEMPORIZZAZIONI]\r\nTempo_Esperto=50\r\nTempo_Errore=60000\r\n";
  for (const char* k : {"0", "1", "100", "200", "201", "300", "301", "400", "401", "500", "501", "Seleziona_Archivio",
                        "Elenco_Archivi_Selezione", "Errore_Cancellato"}) {
    t += std::string("|") + k + " V\r\nTesto " + k + "\r\nTesto esteso " + k + "\r\n";
  }
  for (const char* k : {"Errore_Dischetto_Assente", "Errore_Plc_Obsoleto", "Errore_Sistema_Assente",
                        "Errore_Formattazione", "Errore_Sovrascrittura_Archivio", "Errore_Rimuovi_Archivio",
                        "Errore_Nome_Archivio", "Errore_Nome_Pannello", "Errore_Installazione_Sistema",
                        "Errore_Cancellazione_Sistema", "Errore_Mappa_Pannello", "Errore_Mappa_Interrotta"}) {
    t += std::string("|") + k + " R\r\nErrore " + k + "\r\nErrore esteso " + k + "\r\n";
  }
  return t;
}

void Ambiente::SetUp() {
  App();
  ScriviIni();
  ScriviFile("TELAIO/Ordimo.sav", "[Parametri]\r\nModalitaEsperto=1\r\nModalitaAvvio=0\r\nTrameoSalva=1\r\n");
  ScriviFile("TELAIO/VELMISA.KEY", telaio::testing::ElencoMacchina());
  ScriviFile("TELAIO/Estate/ALFA.KN3", "alfa");
  ScriviFile("TELAIO/Estate/ALTO.KN3", "alto");
  ScriviFile("TELAIO/Estate/beta.kn3", "beta");
  ScriviFile("TELAIO/Inverno/P1.KN3", "p1");
  fs::create_directories(C("TELAIO/(cestino)"));
  ScriviFile("brisola/supporto/Ordimo.123", TestoAiuti());
  for (const char* f : {"Velmisa.exe", "Corvix.exe", "Ulmex.exe", "Ulmex.key", "PLC1.exe", "PLC2.exe"}) {
    ScriviFile(std::string("PLC/") + f, std::string("contenuto di ") + f);
  }

  // Both the messaggi and the informazioni boxes record into messaggi_, so tests see them as one
  // list.
  plat::Hooks() = telaio::testing::RegistraDialoghi({.critici = &critici_,
                                                      .messaggi = &messaggi_,
                                                      .informazioni = &messaggi_,
                                                      .domande = &domande_,
                                                      .ultimaDomanda = &ultimaDomanda_,
                                                      .risposta = &risposta_,
                                                      .beeps = &beeps_});
}

void Ambiente::TearDown() {
  if (w_) {
    // The window is hidden before it is destroyed.
    w_->hide();
    w_.reset();
  }
}

void Ambiente::ScriviIni(const std::string& plc, const std::string& esterni) {
  ScriviFile("TELAIO/Ordimo.ini",
             "[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n"
             "LunghezzaNomeArchivio=10\r\nLunghezzaNomePannello=8\r\n"
             "[Plc]\r\nCartellaPlc=C:\\PLC\r\nTelaio1=PLC1.exe\r\nDescrizione1=Standard\r\n"
             "Telaio2=PLC2.exe\r\nDescrizione2=Pettini\r\n" +
                 plc + "[EseguibiliEsterni]\r\nEditore=Trameo.exe\r\n" + esterni);
}

void Ambiente::ScriviScript(const std::string& rel, const std::string& corpo) const {
  ScriviFile(rel, "#!/bin/sh\n" + corpo + "\n");
  // owner_all adds the owner's execute bit, which the "#!/bin/sh" line needs for the script to
  // run.
  fs::permissions(C(rel), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

void Ambiente::Floppy(const std::string& nome, const std::string& bytes) const {
  telaio::testing::ScriviFile(A() / nome, bytes);
}

int Ambiente::Avvia(const std::string& linea) {
  w_ = std::make_unique<manager::frmMain>(linea, "C:\\PROG");
  w_->Termina = [this] { ++terminazioni_; };
  const int r = w_->Form_Load();
  // A nonzero result leaves the window unshown, and the test reads only that code.
  if (r == 0) {
    w_->show();
    // The window is made active and awaited until exposed before any test clicks it or takes its
    // picture.
    QApplication::setActiveWindow(w_.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  return r;
}

QString Ambiente::Testo(const char* nome) {
  // Labels are tried first, then buttons, then line edits; the first control found by that name
  // wins.
  if (auto* l = Trova<QLabel>(nome)) return l->text();
  if (auto* b = Trova<QPushButton>(nome)) return b->text();
  if (auto* e = Trova<QLineEdit>(nome)) return e->text();
  ADD_FAILURE() << "no control " << nome;
  return {};
}

QStringList Ambiente::Voci(const char* lista) {
  QStringList v;
  const QAbstractItemModel* m = Lista(lista)->model();
  for (int i = 0; i < m->rowCount(); ++i) v << m->index(i, 0).data().toString();
  return v;
}

QStringList Ambiente::Selezionate(const char* lista) {
  QModelIndexList scelte = Lista(lista)->selectionModel()->selectedIndexes();
  // selectedIndexes comes in no set order; sorting by index gives the list's own order.
  std::sort(scelte.begin(), scelte.end());
  QStringList v;
  for (const QModelIndex& i : scelte) v << i.data().toString();
  return v;
}

QString Ambiente::Corrente(const char* lista) { return Lista(lista)->currentIndex().data().toString(); }

QModelIndex Ambiente::Voce(const char* lista, const QString& testo) {
  const QAbstractItemModel* m = Lista(lista)->model();
  const QModelIndexList trovati = m->match(m->index(0, 0), Qt::DisplayRole, testo, -1, Qt::MatchExactly);
  // A hit count of -1 returns every exact match, and anything other than one match gives an
  // invalid index.
  return trovati.size() == 1 ? trovati[0] : QModelIndex();
}

bool Ambiente::Evidenziata(const QImage& immagine, const char* lista, const QString& testo) {
  QAbstractItemView* v = Lista(lista);
  const QRect r = v->visualRect(Voce(lista, testo));
  // Samples a pixel 2 px inside the row's right end at mid-height, mapped to window coordinates.
  // Each channel may differ from the palette highlight by 8: (52,136,200) against (48,140,198)
  // counts as highlighted.
  const QRgb c = immagine.pixel(v->viewport()->mapTo(w_.get(), QPoint(r.right() - 2, r.center().y())));
  const QRgb h = v->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  return std::abs(qRed(c) - qRed(h)) <= 8 && std::abs(qGreen(c) - qGreen(h)) <= 8 && std::abs(qBlue(c) - qBlue(h)) <= 8;
}

void Ambiente::Clic(const char* pulsante) {
  QPushButton* b = Pulsante(pulsante);
  ASSERT_NE(b, nullptr) << pulsante;
  // A failed ASSERT returns from this function, so a missing or disabled button is never clicked.
  ASSERT_TRUE(b->isEnabled()) << pulsante;
  b->click();
}

void Ambiente::ClicVoce(const char* lista, const QString& testo) {
  const QModelIndex voce = Voce(lista, testo);
  ASSERT_TRUE(voce.isValid()) << testo.toStdString();
  // The point is the centre of the entry's rectangle in viewport coordinates, where the view takes
  // mouse events.
  QTest::mouseClick(Lista(lista)->viewport(), Qt::LeftButton, Qt::NoModifier, Lista(lista)->visualRect(voce).center());
}

void Ambiente::Passa(QWidget* w) {
  const QPoint p(2, 2);
  // Sent directly to the widget, so its event filters (such as the name dialog's help filter) see
  // the move without a real pointer.
  QMouseEvent ev(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &ev);
}

void Ambiente::AlDialogo(std::function<void(manager::frmNuovo&)> azione) {
  // Parented to the window and polling every 10 ms, so it keeps firing inside the modal dialog's
  // own event loop. It stops after the first visible frmNuovo, runs azione once and deletes
  // itself. With no dialog it keeps polling until the window goes.
  auto* timer = new QTimer(w_.get());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, azione] {
    auto* d = qobject_cast<manager::frmNuovo*>(QApplication::activeModalWidget());
    if (d == nullptr || !d->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    azione(*d);
  });
  timer->start();
}

}  // namespace manager::test
