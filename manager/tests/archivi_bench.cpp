// Big archives: listing, sorting, filtering and filling the manager's panel list for 1,000,
// 10,000 and 30,000 panels, each against the floor measured in the same run: reading the
// archive folder's names and sorting them case-insensitively.  The window keeps the list it
// read, so every filter keystroke and the return to an archive whose folder did not change
// take no reading: at 30,000 panels their median ("mediana_ms") should stay under a frame
// (16.7 ms) and at most half the floor ("x_pavimento" for the mean, "mediana_x_pavimento");
// an archive whose folder changed since it was last shown is read again, within 1.2 times
// the floor, as its first visit is (the same reading).  The start-up of the
// manager on a machine folder whose first archive is that big, up to its window's first
// paint, should stay within 1.3 times that of a Qt hello-world ("x_ciao"), both measured
// as whole processes ("elenco_ms": until the panel list is filled as well).  The
// hello-world is a window of the manager's size, in the same platform and style, with a
// label and a button, shown and painted once ("x_etichetta": against a label alone, the
// size of its text).  Each step is timed until the list has been
// painted once; "pittura_ms" is the part of it that went on the window's update and paint
// after the handler returned.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frm_main.h"
#include "manager/anteprima.h"
#include "manager/archivi.h"
#include "platform/qt/dialogs.h"
#include "platform/paths.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/qt_app.h"
#include "telaio/testing/sorgente.h"
#include "ui/avvio.h"
#include "ui/campo.h"
#include "ui/geometria.h"

namespace {

namespace fs = std::filesystem;
using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point da) { return std::chrono::duration<double>(Orologio::now() - da).count(); }

// A panel name of the big archives: a letter, then digits and letters in either case, so
// that neither the folder's order nor the case of the names is sorted already.
std::string NomePannello(int i) {
  unsigned x = static_cast<unsigned>(i) * 2654435761u + 12345u;
  std::string n(1, static_cast<char>((x >> 7) % 26 + ((x & 1) ? 'a' : 'A')));
  n += std::to_string(100000 + i).substr(1);
  n += static_cast<char>((x >> 13) % 26 + ((x & 2) ? 'a' : 'A'));
  return n;
}

const char* const kEstensioni[] = {".KN3", ".kn3", ".Kn3"};

// A small compiled panel, as an archive holds them: each preview reads, simulates and draws it.
std::string PannelloCompilato() {
  namespace tt = telaio::testing;
  tt::TestataSorgente t;
  t.aghiCm = "4";
  t.ranghiCm = "2";
  const auto riga = [](std::string_view parola, std::string_view intervallo, std::string_view ripetizione) {
    return tt::RigaComando(parola, intervallo, ripetizione, '.', '4');
  };
  const std::string sorgente = tt::Sorgente(t, {tt::RigaDefinizione(), riga("liscio", "20", "1"),
                                                riga("calato        2", "2", "5"), riga("liscio", "30", "1")});
  return std::string(24, 'H') + "\x1A\x94\x94\x80\x01" + sorgente;
}

// The machine folders "C:\M<n>": settings, one archive "Pannelli" of n panels (the first
// archive, so the start lists it) with a few files of other kinds, and a small archive
// "Zeta".  Made once for the whole run.
class Macchine {
 public:
  static Macchine& Tutte() {
    static Macchine m;
    return m;
  }
  std::string Cartella(int n) {
    const std::string rel = "M" + std::to_string(n);
    if (fatte_.insert(n).second) {
      drive_.Scrivi(rel + "/Ordimo.ini",
                    "[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\n"
                    "SimmetriaSimulatore=3\r\nLunghezzaNomeArchivio=10\r\nLunghezzaNomePannello=8\r\n"
                    "[Plc]\r\nCartellaPlc=C:\\PLC\r\nTelaio1=PLC1.exe\r\nDescrizione1=Standard\r\n"
                    "[EseguibiliEsterni]\r\nEditore=Trameo.exe\r\n");
      drive_.Scrivi(rel + "/Ordimo.sav", "[Parametri]\r\nModalitaEsperto=1\r\nModalitaAvvio=0\r\n");
      drive_.Scrivi(rel + "/VELMISA.KEY", telaio::testing::ElencoMacchina());
      const std::string pannello = PannelloCompilato();
      for (int i = 0; i < n; ++i) {
        drive_.Scrivi(rel + "/Pannelli/" + NomePannello(i) + kEstensioni[i % 3], pannello);
      }
      for (int i = 0; i < n / 100; ++i) drive_.Scrivi(rel + "/Pannelli/VECCHIO" + std::to_string(i) + ".DEL", "x");
      fs::create_directories(drive_.C(rel + "/Pannelli/Sotto.KN3"));
      drive_.Scrivi(rel + "/Zeta/UNO.KN3", "uno");
    }
    return "C:\\" + rel;
  }
  fs::path Host(int n) { return drive_.C("M" + std::to_string(n) + "/Pannelli"); }

 private:
  Macchine() {
    drive_.Scrivi("brisola/supporto/Ordimo.123", "[TEMPORIZZAZIONI]\r\nTempo_Esperto=50\r\n");
    drive_.InstallaLibreria(TRAMEO_DLL_FILE);
  }
  telaio::testing::DriveTemporanei drive_{"ordimo-archivi-bench"};
  std::set<int> fatte_;
};

// The floor: every name of the folder read and sorted case-insensitively.
std::vector<std::string> NomiOrdinati(const fs::path& cartella) {
  std::vector<std::string> nomi;
  DIR* d = ::opendir(cartella.c_str());
  while (const dirent* e = d ? ::readdir(d) : nullptr) nomi.emplace_back(e->d_name);
  if (d) ::closedir(d);
  std::sort(nomi.begin(), nomi.end(), [](const std::string& a, const std::string& b) { return plat::NameBefore(a, b); });
  return nomi;
}

// The floor's time in seconds: the best of a few runs, the folder's entries already cached
// as for the steps measured against it.
double Pavimento(const fs::path& cartella) {
  double migliore = 1e9;
  for (int i = 0; i < 7; ++i) {
    const auto t = Orologio::now();
    benchmark::DoNotOptimize(NomiOrdinati(cartella));
    migliore = std::min(migliore, Secondi(t));
  }
  return migliore;
}

// `tempi`: each step's time in seconds, when the median is reported too.
void Rapporto(benchmark::State& state, double totale, double pavimento, double pittura = -1,
              std::vector<double> tempi = {}) {
  state.counters["pavimento_ms"] = pavimento * 1e3;
  if (state.iterations() > 0) {
    const auto volte = static_cast<double>(state.iterations());
    state.counters["x_pavimento"] = totale / volte / pavimento;
    // What of each step went on the window's update and paint once the handler was done.
    if (pittura >= 0) state.counters["pittura_ms"] = pittura / volte * 1e3;
  }
  if (!tempi.empty()) {
    const auto mezzo = tempi.begin() + static_cast<std::ptrdiff_t>(tempi.size() / 2);
    std::nth_element(tempi.begin(), mezzo, tempi.end());
    state.counters["mediana_ms"] = *mezzo * 1e3;
    state.counters["mediana_x_pavimento"] = *mezzo / pavimento;
  }
}

void BM_Pavimento(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Macchine::Tutte().Cartella(n);
  const fs::path host = Macchine::Tutte().Host(n);
  for (auto _ : state) benchmark::DoNotOptimize(NomiOrdinati(host));
}

// The core's listing of the panels (the ".KN3" files, any case, sorted), whole and with a
// filter of one letter.
void BM_ElencoPannelli(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string cartella = Macchine::Tutte().Cartella(n) + "\\Pannelli";
  const double pavimento = Pavimento(Macchine::Tutte().Host(n));
  double totale = 0;
  for (auto _ : state) {
    const auto t = Orologio::now();
    const auto nomi = manager::ElencoPannelli(cartella, state.range(1) ? "m" : "");
    benchmark::DoNotOptimize(nomi);
    totale += Secondi(t);
    if (!nomi || nomi->empty()) state.SkipWithError("no panel listed");
  }
  Rapporto(state, totale, pavimento);
}

// Counts the paints of the widget it watches.
struct ContaPitture : QObject {
  int volte = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++volte;
    return false;
  }
};

// The manager's window started on the machine folder of n panels, its lists on show.
struct Finestra {
  plat::ScopedDialogHooks hooks{[] {
    plat::DialogHooks h;
    h.beep = [] {};
    h.critico = [](const QString&, const QString& t) { fprintf(stderr, "%s\n", t.toUtf8().constData()); };
    return h;
  }()};
  std::unique_ptr<manager::frmMain> w;
  QListWidget* archivi = nullptr;
  QListView* pannelli = nullptr;
  ui::CampoTesto* filtro = nullptr;
  ContaPitture pitture;
  double ultimaPittura = 0;  // the time of the last step's Mostra, in seconds
  int n;

  explicit Finestra(int n) : n(n) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    telaio::testing::App();
    w = std::make_unique<manager::frmMain>(Macchine::Tutte().Cartella(n), "C:\\PROG");
    if (w->Form_Load() != 0) return;
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return;
    archivi = w->findChild<QListWidget*>("Archivio");
    pannelli = w->findChild<QListView*>("Elenco_Pannelli");
    filtro = w->findChild<ui::CampoTesto*>("Lista_Parziale");
    if (!QTest::qWaitFor([this] { return Voci() == this->n; }, 60000)) pannelli = nullptr;
    if (pannelli) pannelli->viewport()->installEventFilter(&pitture);
  }
  ~Finestra() {
    if (w) w->hide();
  }
  int Voci() const { return pannelli->model()->rowCount(); }
  QString Corrente() const { return pannelli->currentIndex().data().toString(); }
  bool Pronta() const { return pannelli && Voci() == n && archivi->count() == 2; }
  // Whatever the step left for later (the list's layout) done, and the list painted once:
  // by the window's own update when it comes, else by hand.
  void Mostra() {
    const auto t = Orologio::now();
    pitture.volte = 0;
    for (int giro = 0; giro < 8 && pitture.volte == 0; ++giro) QCoreApplication::processEvents();
    if (pitture.volte == 0) pannelli->viewport()->repaint();
    ultimaPittura = Secondi(t);
  }
  void Archivio(int riga) {
    archivi->setCurrentRow(riga);
    w->Archivio_Click();
    Mostra();
  }
  void Tasto(Qt::Key k) {
    QTest::keyClick(filtro, k);
    Mostra();
  }
};

// Choosing the big archive in the archive list (coming from the small one); with
// `cambiata`, its folder changed before each choice (a panel renamed there, back and
// forth), so that each choice reads it again.
void ApriArchivio(benchmark::State& state, bool cambiata) {
  Finestra f(static_cast<int>(state.range(0)));
  if (!f.Pronta()) {
    state.SkipWithError("the window did not list the archive");
    return;
  }
  const fs::path host = Macchine::Tutte().Host(f.n);
  const double pavimento = Pavimento(host);
  // The first panel of the folder, and a name that sorts elsewhere.
  const fs::path nomi[2] = {host / (NomePannello(0) + kEstensioni[0]), host / "ZZ_CAMBIO.KN3"};
  int dove = 0;
  double totale = 0, pittura = 0;
  std::vector<double> tempi;
  for (auto _ : state) {
    f.Archivio(1);
    if (cambiata) {
      fs::rename(nomi[dove], nomi[1 - dove]);
      dove = 1 - dove;
    }
    const auto t = Orologio::now();
    f.Archivio(0);
    const double s = Secondi(t);
    state.SetIterationTime(s);
    totale += s;
    pittura += f.ultimaPittura;
    tempi.push_back(s);
    if (cambiata && (f.Voci() != f.n || (f.pannelli->model()->index(f.n - 1, 0).data().toString() == "ZZ_CAMBIO") !=
                                            (dove == 1))) {
      state.SkipWithError("the changed archive was not read again");
      break;
    }
  }
  if (dove == 1) fs::rename(nomi[1], nomi[0]);
  if (f.Voci() != f.n) state.SkipWithError("the archive was not listed whole");
  Rapporto(state, totale, pavimento, pittura, std::move(tempi));
}

void BM_ApriArchivio(benchmark::State& state) { ApriArchivio(state, false); }
void BM_ApriArchivioCambiato(benchmark::State& state) { ApriArchivio(state, true); }

// One keystroke in the filter box, in four kinds: a letter (the list narrows to the names
// that begin with it, the first chosen and previewed), Backspace that empties the box
// (every panel, none chosen), Esc (every panel, the first chosen and previewed) and a
// second character after which the same panel comes first (the list narrows, its preview
// stays).
void BM_TastoFiltro(benchmark::State& state) {
  Finestra f(static_cast<int>(state.range(0)));
  if (!f.Pronta()) {
    state.SkipWithError("the window did not list the archive");
    return;
  }
  const int tipo = static_cast<int>(state.range(1));
  const double pavimento = Pavimento(Macchine::Tutte().Host(f.n));
  double totale = 0, pittura = 0;
  std::vector<double> tempi;
  // The panels preview as drawings, and "m0" keeps the first panel of "m".
  f.Tasto(Qt::Key_M);
  const QString primo = f.Corrente();
  const bool disegno = f.w->AnteprimaPannello() && f.w->AnteprimaPannello()->Valido();
  f.Tasto(Qt::Key_0);
  const bool stesso = !primo.isEmpty() && f.Corrente() == primo;
  f.Tasto(Qt::Key_Backspace);
  f.Tasto(Qt::Key_Backspace);
  if (!disegno || !stesso) {
    state.SkipWithError("the first panel of the filter does not preview as a drawing");
    return;
  }
  const Qt::Key tasti[] = {Qt::Key_M, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_0};
  for (auto _ : state) {
    if (tipo != 0) f.Tasto(Qt::Key_M);
    const auto t = Orologio::now();
    f.Tasto(tasti[tipo]);
    const double s = Secondi(t);
    state.SetIterationTime(s);
    totale += s;
    pittura += f.ultimaPittura;
    tempi.push_back(s);
    if (tipo == 3) f.Tasto(Qt::Key_Backspace);
    if (tipo == 0 || tipo == 3) f.Tasto(Qt::Key_Backspace);
  }
  if (!f.filtro->text().isEmpty() || f.Voci() != f.n) {
    state.SkipWithError("the filter did not refill the list");
  }
  Rapporto(state, totale, pavimento, pittura, std::move(tempi));
}

// Start-up, as a whole process: this program started again to run one of the starts below
// (named by TELAIO_AVVIO) and timed from its start to its end, which comes as soon as its
// window has been painted ("ordimo", "ciao", "etichetta") or, "elenco", once the manager's panel list
// holds the archive's panels.
double Processo(const char* avvio, const std::string& cartella) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TELAIO_AVVIO", avvio);
  env.insert("TELAIO_AVVIO_CARTELLA", QString::fromStdString(cartella));
  p.setProcessEnvironment(env);
  const auto t = Orologio::now();
  p.start(QCoreApplication::applicationFilePath(), {"--benchmark_filter=^BM_AvvioFiglio/"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
  return Secondi(t);
}

void BM_Avvio(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  telaio::testing::App();
  const std::string cartella = Macchine::Tutte().Cartella(n);
  double totale = 0, ciao = 0, etichetta = 0, elenco = 0;
  for (auto _ : state) {
    const double s = Processo("ordimo", cartella);
    const double c = Processo("ciao", cartella);
    const double l = Processo("etichetta", cartella);
    const double e = Processo("elenco", cartella);
    if (s < 0 || c < 0 || l < 0 || e < 0) {
      state.SkipWithError("a start failed");
      return;
    }
    state.SetIterationTime(s);
    totale += s;
    ciao += c;
    etichetta += l;
    elenco += e;
  }
  const auto volte = static_cast<double>(state.iterations());
  state.counters["ciao_ms"] = ciao / volte * 1e3;
  state.counters["x_ciao"] = totale / ciao;
  // Against the smallest hello-world, a label alone in a window of its own size.
  state.counters["x_etichetta"] = totale / etichetta;
  state.counters["elenco_ms"] = elenco / volte * 1e3;
}

// Ends the process once its window has been painted.
class FineAllaPittura : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }
};

// The started program's part: the manager's start as its main does, or a hello-world.
void BM_AvvioFiglio(benchmark::State& state) {
  const char* avvio = std::getenv("TELAIO_AVVIO");
  for (auto _ : state) {
  }
  if (!avvio) return;  // run by hand: nothing to start
  static int argc = 1;
  static char nome[] = "ordimo";
  static char* argv[] = {nome, nullptr};
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> w;
  const bool elenco = std::string(avvio) == "elenco";
  if (std::string(avvio) == "etichetta") {
    w = std::make_unique<QLabel>("Ciao, mondo");
  } else if (std::string(avvio) == "ciao") {
    // A window of the manager's size with a label and a button, in the same style.
    w = std::make_unique<QWidget>();
    auto* l = new QLabel("Ciao, mondo", w.get());
    l->move(10, 10);
    auto* b = new QPushButton("Chiudi", w.get());
    b->move(10, 40);
    w->resize(ui::Px(11880), ui::Px(7980));
  } else {
    ui::PreparaProgramma(app);
    auto m = std::make_unique<manager::frmMain>(std::getenv("TELAIO_AVVIO_CARTELLA"), "C:\\PROG");
    if (m->Form_Load() != 0) std::_Exit(2);
    w = std::move(m);
  }
  FineAllaPittura fine;
  if (!elenco) w->installEventFilter(&fine);
  w->show();
  if (elenco) {
    auto* lista = w->findChild<QListView*>("Elenco_Pannelli");
    std::_Exit(QTest::qWaitFor([lista] { return lista->model()->rowCount() > 0; }, 60000) ? 0 : 4);
  }
  // The first paint ends the process; one that never comes ends it after a minute.
  QTimer::singleShot(60000, [] { std::_Exit(3); });
  app.exec();
  std::_Exit(3);
}

BENCHMARK(BM_Pavimento)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElencoPannelli)
    ->ArgsProduct({{1000, 10000, 30000}, {0, 1}})
    ->ArgNames({"pannelli", "filtro"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApriArchivio)->Arg(1000)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApriArchivioCambiato)->Arg(1000)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TastoFiltro)
    ->ArgsProduct({{1000, 10000, 30000}, {0, 1, 2, 3}})
    ->ArgNames({"pannelli", "tasto"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Avvio)->Arg(1000)->Arg(30000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvvioFiglio)->Iterations(1);

}  // namespace
