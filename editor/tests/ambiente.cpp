#include "ambiente.h"

#include <QTest>

#include "ui/esperto.h"

namespace trameotest {

QApplication& App() {
  static int argc = 1;
  static char name[] = "trameo_app_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

namespace {

std::string Pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

const char* const kVelmisa =
    "DEFINIZIONE\r\nSCOLLO\r\nRIENTRO\r\nCALATO\r\nLISCIO ; riga liscia\r\nRIGATO\r\nAUMENTAZIONE\r\n"
    "SEGNACENTRO\r\nPUNZ\r\nSTOP\r\nGIROLENTE\r\nPRODUCO\r\nNONPRODUCO\r\nUSCITA\r\nPREDISPOSIZIONE\r\n"
    "SCOLLO\r\nCOSTINA\r\nDENSITA\r\nFRONTURA\r\nPARTE\r\nTAGLIA\r\nTIPO\r\n"
    "PET_DESTRO\r\nPET_SINISTRO\r\nPETTINI_DENTRO\r\nPETTINI_FUORI\r\nTUK\r\nSNAPS\r\nCIMOSA\r\nRIPETO\r\n";

const char* const kAiuti =
    "[TEMPORIZZAZIONI]\r\nTempo_Esperto=60\r\nTempo_Errore=800\r\n"
    "|0\r\nNessuna selezione\r\nScegliere una riga o una funzione.\r\n"
    "|Tipo V\r\nTipo del capo\r\nIl tipo del capo, cinque caratteri.\r\n"
    "|Lista_Pannello\r\nRiga vuota\r\nUn clic inserisce la funzione scelta.\r\n"
    "|Funzione:LISCIO\r\nFunzione liscio\r\nRanghi lisci.\r\n"
    "|Intervallo\r\nIntervallo\r\nRanghi tra due azioni.\r\n"
    "|Errore_Parametro1_Sx R\r\nParametro sinistro\r\nUna riga della sezione sinistra ha il parametro sinistro.\r\n"
    "|Errore_Predisposizione R\r\nPredisposizione\r\nIl pannello ha una sezione del lato sinistro.\r\n"
    "|Errore_Cancellato\r\nErrore annullato\r\nNessun errore.\r\n"
    "|Salvataggio_Completato V\r\nSalvato\r\nIl pannello e' stato salvato.\r\n";

}  // namespace

std::string LineaRiga(const std::string& campoParola, const std::string& intervallo,
                      const std::string& ripetizione, char zona, char flag, char segno, char blocco) {
  std::string l = Pad(campoParola, 15) + "," + std::string(1, segno) + Pad(intervallo, 4) + "," +
                  std::string(1, blocco) + Pad(ripetizione, 4) + ";  " + std::string(1, zona) +
                  std::string(1, flag);
  return Pad(l, 40);
}

std::string LineaDefinizione(const std::string& tipo) { return Pad(Pad("definizione", 12) + tipo, 40); }

std::string Sorgente(const Testata& t, const std::vector<std::string>& righe) {
  auto campo = [](std::string& line, int col, int width, const std::string& v, char fill) {
    std::string x = v.substr(0, static_cast<std::size_t>(width));
    x.resize(static_cast<std::size_t>(width), fill);
    line.replace(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width), x);
  };
  const bool due = t.predisposizione == "2";
  std::string l1 = "tipo -----, taglia --,parte ----------  ";
  campo(l1, 6, 5, t.tipo, '-');
  campo(l1, 20, 2, t.taglia, '-');
  campo(l1, 29, 10, t.parte, '-');
  std::string l2 = "frontura    , densita --------          ";
  campo(l2, 10, 3, t.frontura, ' ');
  campo(l2, 23, 8, t.densita, '-');
  std::string l3 = due ? "costina    D     S                       " : Pad("costina", 40);
  campo(l3, 9, 3, t.costinaDx, ' ');
  if (due) campo(l3, 15, 3, t.costinaSx, ' ');
  std::string l4 = due ? "scollo     D     S                       " : Pad("scollo", 40);
  campo(l4, 9, 3, t.scolloDx, ' ');
  if (due) campo(l4, 15, 3, t.scolloSx, ' ');
  std::string l5 = ";Alt.bordo      Ag.cm      Ran.cm       ";
  campo(l5, 12, 5, t.altezzaBordo, '-');
  campo(l5, 23, 5, t.aghiCm, '-');
  campo(l5, 35, 5, t.ranghiCm, '-');
  std::string l6 = Pad("predisposizione", 40);
  campo(l6, 17, 1, t.predisposizione, ' ');
  std::string l7 = Pad("uscita", 40);
  campo(l7, 8, 1, "1", ' ');
  std::string s = "SORGENTE.KN3\r\n" + l1 + "\r\n" + l2 + "\r\n" + l3 + "\r\n" + l4 + "\r\n" + l5 + "\r\n" + l6 +
                  "\r\n" + l7 + "\r\n";
  for (const std::string* n : {&t.note1, &t.note2, &t.note3}) s += Pad(";" + *n, 40) + "\r\n";
  s += Pad("; --- Inizio programma -----;", 40) + "\r\n";
  for (const std::string& r : righe) s += r + "\r\n";
  return s;
}

void Ambiente::SetUp() {
  App();
  std::filesystem::create_directories(root_ / "M" / "ARCH");
  std::filesystem::create_directories(root_ / "PROG");
  drive_.InstallaLibreria(TRAMEO_DLL);
  ScriviFile("brisola/supporto/Trameo.123", kAiuti);
  ScriviFile("M/VELMISA.KEY", kVelmisa);
  ScriviFile("M/Ordimo.ini",
             "[Parametri]\r\nModalitaEsperto=1\r\nModalitaAvvio=0\r\nIngombroPettiniModificabile=1\r\n"
             "[EseguibiliEsterni]\r\nSimulatore=simulatore.exe\r\n");
  ScriviFile("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=0\r\n");
  Testata t;
  ScriviPannello(Sorgente(t, {LineaDefinizione("PROFILO ESTERNO"), LineaRiga("liscio", "3", "10"),
                              LineaRiga("calato        2", "4", "5", 'A', '5'), LineaRiga("liscio", "2", "20")}));

  plat::DialogHooks h;
  h.critico = [this](const QString&, const QString& t) { critici_.push_back(t.toStdString()); };
  h.informazione = [this](const QString&, const QString& t) { informazioni_.push_back(t.toStdString()); };
  h.domandaSiNo = [this](const QString&, const QString& t) {
    domande_.push_back(t);
    return false;
  };
  h.beep = [this] { ++beeps_; };
  h.colore = [](std::int32_t) { return std::optional<std::int32_t>(255); };
  plat::Hooks() = h;
  ui::Domande().domanda = [this](const QString&, const QString& t, bool) {
    domande_.push_back(t);
    return risposta_;
  };
}

void Ambiente::TearDown() {
  if (w_) {
    w_->hide();
    w_.reset();
  }
  ui::Domande().domanda = nullptr;
}

void Ambiente::ScriviPannello(const std::string& sorgente, const std::string& nome) {
  ScriviFile("M/ARCH/" + nome + ".KN3", sorgente);
}

int Ambiente::Avvia(const std::string& linea) {
  w_ = std::make_unique<trameoapp::frmMain>(linea, "C:\\PROG");
  const int r = w_->Form_Load();
  if (r == 0) {
    w_->show();
    QApplication::setActiveWindow(w_.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  return r;
}

}  // namespace trameotest
