#include "ambiente.h"

#include <QTest>

#include "ui/esperto.h"

namespace trameotest {

namespace {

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
  h.domanda = [this](const plat::Domanda& d) {
    domande_.push_back(d.testo);
    ultimaDomanda_ = d;
    return risposta_;
  };
  h.beep = [this] { ++beeps_; };
  h.colore = [](std::int32_t) { return std::optional<std::int32_t>(255); };
  plat::Hooks() = h;
}

void Ambiente::TearDown() {
  if (w_) {
    w_->hide();
    w_.reset();
  }
}

void Ambiente::ScriviPannello(const std::string& sorgente, const std::string& nome) {
  ScriviFile("M/ARCH/" + nome + ".KN3", sorgente);
}

int Ambiente::Avvia(const std::string& linea) {
  w_ = std::make_unique<editor::frmMain>(linea, "C:\\PROG");
  const int r = w_->Form_Load();
  if (r == 0) {
    w_->show();
    QApplication::setActiveWindow(w_.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  return r;
}

}  // namespace trameotest
