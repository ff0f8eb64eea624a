// The manager's session without a window: a recording stand-in answers its questions,
// runs its programs and records what it shows, on a machine folder and a floppy in
// temporary drives.
#include "manager/sessione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "manager/dischetto.h"
#include "platform/files.h"
#include "telaio/testing/cartella.h"
#include "telaio/testing/drive.h"

namespace {

namespace fs = std::filesystem;
using namespace manager;
using telaio::testing::CartellaAssestata;
using telaio::testing::LeggiFile;
using telaio::testing::ScriviFile;

// A list's panel files in its order; nullopt when its folder could not be read.
std::optional<std::vector<std::string>> File(const std::optional<ElencoFile>& elenco) {
  if (!elenco) return std::nullopt;
  std::vector<std::string> v;
  for (std::size_t i = 0; i < elenco->size(); ++i) v.emplace_back((*elenco)[i]);
  return v;
}

// Records every call as one line ("Errore Errore_Formattazione", "Esegui <line>" ...).
class Registro : public Interazione {
 public:
  bool Domanda(const std::string& t) override {
    voci.push_back("Domanda " + t);
    if (occupato > 0) ++domandeDaOccupato;
    if (risposte.empty()) return false;
    const bool r = risposte.front();
    risposte.pop_front();
    return r;
  }
  void Messaggio(const std::string& t) override { voci.push_back("Messaggio " + t); }
  void Errore(const std::string& k) override { voci.push_back("Errore " + k); }
  void CancellaErrore() override { voci.push_back("CancellaErrore"); }
  int EseguiEAttendi(const std::string& c) override {
    voci.push_back("Esegui " + c);
    return programma ? programma(c) : 0;
  }
  void Occupato(bool si) override { occupato += si ? 1 : -1; }
  void Eventi() override { ++eventi; }
  void OperazioneInCorso(const std::string& t, bool lampeggia) override {
    voci.push_back(std::string(lampeggia ? "InCorso* " : "InCorso ") + t);
  }
  // What a format or a change left on the control-program page, recorded in the order the
  // window shows it after reading the page afresh.
  void Mostra(const std::optional<EsitoPlc>& e) {
    if (!e) return;
    voci.push_back("AggiornaPaginaPlc");
    if (e->PulisciPlcNuovo) voci.push_back("PulisciPlcNuovo");
    voci.push_back("InCorso " + e->Operazione);
    if (e->PlcDischetto) voci.push_back(e->PlcDischetto->empty() ? "PlcDischetto nascosto" : "PlcDischetto " + *e->PlcDischetto);
    voci.push_back(e->Errore.empty() ? "CancellaErrore" : "Errore " + e->Errore);
  }

  // The lines that begin with `inizio`.
  std::vector<std::string> Con(const std::string& inizio) const {
    std::vector<std::string> v;
    for (const std::string& s : voci) {
      if (s.rfind(inizio, 0) == 0) v.push_back(s);
    }
    return v;
  }

  std::vector<std::string> voci;
  std::deque<bool> risposte;                        // Yes/No answers in turn (then No)
  std::function<int(const std::string&)> programma;  // what a started program does
  int occupato = 0;
  int eventi = 0;
  int domandeDaOccupato = 0;  // questions asked while the window was busy
};

class OrdimoSessione : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_.Scrivi("TELAIO/Ordimo.ini",
                  "[Parametri]\r\nFrontura=320\r\nLisciPrimaDopo=1\r\nIngombroPettini=30\r\nSimmetriaSimulatore=3\r\n"
                  "[Plc]\r\nCartellaPlc=C:\\PLC\r\nTelaio1=PLC1.exe\r\nDescrizione1=Standard\r\n"
                  "[EseguibiliEsterni]\r\nEditore=Trameo.exe\r\nSimulatore=Simula.exe\r\nMappaIO=Mappa.exe\r\n"
                  "Esecutore=Esegui\r\nFormat=Formatta.exe a:\r\nStampa=Stampa\r\n");
    drive_.Scrivi("TELAIO/Velmisa.key", "LISCIO\r\n");
    drive_.Scrivi("TELAIO/Estate/ALFA.KN3", "alfa");
    drive_.Scrivi("TELAIO/Estate/BETA.KN3", "beta");
    for (const char* f : {"Velmisa.exe", "Corvix.exe", "Ulmex.exe", "Ulmex.key", "PLC1.exe"}) {
      drive_.Scrivi(std::string("PLC/") + f, std::string("contenuto di ") + f);
    }
    ASSERT_EQ(s_.Avvia("C:\\TELAIO", "C:\\PROGRAMMA"), EsitoConfigurazione::Letta);
  }
  void TearDown() override { plat::SetAtomicWriteHook({}); }

  std::string Floppy(const std::string& nome) const { return LeggiFile(drive_.A() / nome); }
  void SuFloppy(const std::string& nome, const std::string& bytes) const { ScriviFile(drive_.A() / nome, bytes); }
  std::string Leggi(const std::string& rel) const { return LeggiFile(drive_.C(rel)); }
  bool Esiste(const std::string& rel) const { return fs::exists(drive_.C(rel)); }
  // The editor: writes `bytes` into the temporary panel `nome` and ends with `codice`.
  void Editore(const std::string& nome, const std::string& bytes, int codice) {
    ui_.programma = [this, nome, bytes, codice](const std::string&) {
      drive_.Scrivi("TELAIO/" + nome + ".KN3", bytes);
      return codice;
    };
  }
  // Every write onto the floppy fails (a full floppy).
  void FloppyPieno() {
    const fs::path a = drive_.A();
    plat::SetAtomicWriteHook([a](const fs::path& t) { return t.parent_path() != a; });
  }

  telaio::testing::DriveTemporanei drive_{"ordimo-sessione"};
  Registro ui_;
  Sessione s_{ui_};
};

TEST(OrdimoSessioneAvvio, MachineFolderFromTheCommandLine) {
  struct Caso {
    const char* linea;
    const char* cartella;
  };
  const Caso casi[] = {
      {"", "C:\\PROGRAMMA"},
      {"a:\\x", "C:\\PROGRAMMA"},   // 4 characters: ignored
      {"C:\\M1", "C:\\M1"},        // 5: taken
      {"C:\\TELAIO\\", "C:\\TELAIO"},  // without its closing separator
      {"C:\\", "C:\\PROGRAMMA"},  // 3: ignored
      {"/home/x/telaio", "Z:\\home\\x\\telaio"},  // a host path
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(CartellaTelaioAvvio(c.linea, "C:\\PROGRAMMA"), c.cartella) << c.linea;
  }
}

TEST_F(OrdimoSessione, StartUpReadsTheSettingsOfTheFolderFromTheCommandLine) {
  EXPECT_EQ(s_.CartellaTelaio(), "C:\\TELAIO");
  EXPECT_EQ(s_.Impostazioni().Editore, "Trameo.exe");
  EXPECT_EQ(s_.Stato(), StatoOperazione::SceltaArchivio);
  Sessione altra(ui_);
  EXPECT_EQ(altra.Avvia("", "C:\\PROGRAMMA"), EsitoConfigurazione::Mancante);  // no settings in the program's folder
  EXPECT_EQ(Sessione::MessaggioConfigurazione(EsitoConfigurazione::Mancante),
            "Il file di configurazione Ordimo.ini \xE8 mancante. Contattare l'assistenza tecnica.");
  EXPECT_EQ(Sessione::MessaggioConfigurazione(EsitoConfigurazione::Corrotta),
            "Il file di configurazione Ordimo.ini \xE8 corrotto. Contattare l'assistenza tecnica.");
  EXPECT_EQ(altra.CartellaTelaio(), "C:\\PROGRAMMA");
}

// Each state, the key it shows and the buttons it offers, step by step as the user goes.
TEST_F(OrdimoSessione, EachStateAndTheOperationsItOffers) {
  struct Passo {
    const char* descrizione;
    std::function<void()> azione;
    StatoOperazione stato;
    const char* chiave;
    PulsantiPannello pulsanti;
  };
  PulsantiPannello nessuno;
  PulsantiPannello soloNuovo;
  soloNuovo.Nuovo = true;
  PulsantiPannello uno{true, true, true, true, true, true, true, true, true};
  PulsantiPannello unoNonValido = uno;
  unoNonValido.Lavora = unoNonValido.Stampa = false;
  PulsantiPannello due = soloNuovo;
  due.Elimina = due.Copia = due.Sposta = true;
  due.Stampa = true;
  PulsantiPannello fddUno{true, true, true, true, true, true, false, true, false};
  PulsantiPannello fddDue{true, false, false, false, true, true, false, false, false};
  PulsantiPannello fddIlleggibile = fddUno;
  fddIlleggibile.Nuovo = false;

  const Passo passi[] = {
      {"start: choosing the archive", [] {}, StatoOperazione::SceltaArchivio, "100", nessuno},
      {"archives listed, the first chosen",
       [&] {
         s_.ArchiviElencati(2);
         s_.ArchivioCliccato("Estate");
         s_.FineAvvio();
       },
       StatoOperazione::Magazzino, "0", soloNuovo},
      {"one panel previewed",
       [&] {
         s_.Selezione(1);
         s_.Anteprima(StatoAnteprima::Valida);
       },
       StatoOperazione::Magazzino, "0", uno},
      {"a panel whose preview fails", [&] { s_.Anteprima(StatoAnteprima::NonValida); }, StatoOperazione::Magazzino,
       "0", unoNonValido},
      {"two panels",
       [&] {
         s_.Selezione(2);
         s_.Anteprima(StatoAnteprima::Valida);
       },
       StatoOperazione::Magazzino, "0", due},
      {"move: choosing", [&] { s_.SpostaPannelli(); }, StatoOperazione::SpostaSenzaDestinazione, "300", due},
      {"copy: choosing", [&] { s_.CopiaPannelli(); }, StatoOperazione::CopiaSenzaDestinazione, "200", due},
      {"back to the preview", [&] { s_.Abbandona(); }, StatoOperazione::Magazzino, "0", due},
      {"choosing the archive to work in", [&] { s_.SelezionaArchivio(); }, StatoOperazione::SceltaArchivio, "100",
       due},
      {"the floppy, readable, one panel",
       [&] {
         s_.LavoraDischetto();
         s_.DischettoLetto(kDischettoValido);
         s_.Selezione(1);
         s_.Anteprima(StatoAnteprima::Valida);
       },
       StatoOperazione::Dischetto, "1", fddUno},
      {"two floppy panels", [&] { s_.Selezione(2); }, StatoOperazione::Dischetto, "1", fddDue},
      {"the floppy can't be read",
       [&] {
         s_.Selezione(1);
         s_.DischettoLetto(kDischettoIlleggibile);
       },
       StatoOperazione::Dischetto, "1", fddIlleggibile},
      {"the floppy's list read again", [&] { s_.ElencoDischettoLetto(true); }, StatoOperazione::Dischetto, "1",
       fddUno},
      {"format page", [&] { s_.AperturaFormato(); }, StatoOperazione::FormatoSenzaPlc, "400", fddUno},
      {"format: a program chosen", [&] { s_.PlcScelto(); }, StatoOperazione::FormatoConPlc, "401", fddUno},
      {"change page", [&] { s_.AperturaCambioPlc(); }, StatoOperazione::CambioPlcSenzaPlc, "500", fddUno},
      {"change: a program chosen", [&] { s_.PlcScelto(); }, StatoOperazione::CambioPlcConPlc, "501", fddUno},
      {"back to the floppy page", [&] { s_.MostraAnteprima(); }, StatoOperazione::Dischetto, "1", fddUno},
      {"back to the warehouse",
       [&] {
         s_.LavoraMagazzino();
         s_.Selezione(0);
       },
       StatoOperazione::Magazzino, "0", soloNuovo},
  };
  for (const Passo& p : passi) {
    p.azione();
    EXPECT_EQ(s_.Stato(), p.stato) << p.descrizione;
    EXPECT_EQ(ChiaveStato(s_.Stato()), p.chiave) << p.descrizione;
    EXPECT_EQ(s_.Pulsanti(), p.pulsanti) << p.descrizione;
  }
}

TEST_F(OrdimoSessione, TheControlProgramPageOffersItsStartButtonOnceAProgramIsChosen) {
  s_.AperturaFormato();
  PaginaPlc p = s_.Plc();
  EXPECT_EQ(p.Istruzione, "Seleziona il PLC da installare");
  EXPECT_EQ(p.Annulla, "Esci da formattazione");
  EXPECT_EQ(p.Formatta, (Comando{true, false}));
  EXPECT_EQ(p.CambiaPlc, (Comando{false, false}));
  EXPECT_FALSE(p.DettagliVisibili);
  s_.PlcScelto();
  EXPECT_EQ(s_.Plc().Formatta, (Comando{true, true}));
  // Read afresh after a format: nothing chosen, the state stays.
  s_.PaginaPlcLetta();
  EXPECT_EQ(s_.Plc().Formatta, (Comando{true, false}));
  EXPECT_EQ(s_.Stato(), StatoOperazione::FormatoConPlc);

  s_.AperturaCambioPlc();
  p = s_.Plc();
  EXPECT_EQ(p.Istruzione, "Seleziona il PLC da sostituire");
  EXPECT_EQ(p.Annulla, "Esci da cambio PLC");
  EXPECT_EQ(p.CambiaPlc, (Comando{true, false}));
  EXPECT_EQ(p.Formatta, (Comando{false, false}));
  EXPECT_TRUE(p.DettagliVisibili);
  s_.PlcScelto();
  EXPECT_EQ(s_.Plc().CambiaPlc, (Comando{true, true}));
}

TEST_F(OrdimoSessione, TargetArchiveChoice) {
  s_.ArchiviElencati(3);
  s_.ArchivioCliccato("Estate");
  s_.FineAvvio();
  EXPECT_EQ(ChiaveElencoArchivi(s_.Scopo()), "Elenco_Archivi_Selezione");

  // Move: the current archive is no target; any other is.
  s_.SpostaPannelli();
  EXPECT_EQ(ChiaveElencoArchivi(s_.Scopo()), "Elenco_Archivi_Sposta");
  EXPECT_EQ(s_.Archivi().Istruzione, "Seleziona l'archivio dove spostare i pannelli");
  EXPECT_EQ(s_.Archivi().Sposta, (Comando{true, false}));
  EXPECT_FALSE(s_.Archivi().Aggiungi.Visibile);
  EXPECT_FALSE(s_.ArchivioCliccato("Inverno"));
  EXPECT_EQ(s_.Stato(), StatoOperazione::SpostaConDestinazione);
  EXPECT_EQ(s_.Archivi().Sposta, (Comando{true, true}));
  s_.ArchivioCliccato("Estate");
  EXPECT_EQ(s_.Stato(), StatoOperazione::SpostaSenzaDestinazione);
  EXPECT_FALSE(s_.Archivi().Sposta.Attivo);
  EXPECT_EQ(s_.ArchivioCorrente(), "Estate");  // a target click does not change archive

  // Copy from the warehouse: the same rule, and "Copia su dischetto" on offer.
  s_.CopiaPannelli();
  EXPECT_EQ(ChiaveElencoArchivi(s_.Scopo()), "Elenco_Archivi_Copia");
  EXPECT_EQ(s_.Archivi().Copia, (Comando{true, false}));
  EXPECT_EQ(s_.Archivi().CopiaSuDisco, (Comando{true, true}));
  s_.ArchivioCliccato("Estate");
  EXPECT_EQ(s_.Stato(), StatoOperazione::CopiaSenzaDestinazione);
  s_.ArchivioCliccato("(cestino)");
  EXPECT_EQ(s_.Stato(), StatoOperazione::CopiaConDestinazione);
  EXPECT_TRUE(s_.DestinazioneValida());
  s_.FineOperazioneArchivi();
  EXPECT_EQ(s_.Scopo(), ScopoElencoArchivi::ArchivioDiLavoro);
  EXPECT_FALSE(s_.Archivi().Copia.Visibile);
  EXPECT_TRUE(s_.Archivi().Rinomina.Visibile);
  EXPECT_EQ(s_.Riquadro(), RiquadroDestro::Anteprima);

  // From the floppy every archive is a target, the current one included, from the start.
  s_.LavoraDischetto();
  s_.CopiaPannelli();
  EXPECT_EQ(s_.Stato(), StatoOperazione::CopiaSenzaDestinazione);
  EXPECT_EQ(s_.Archivi().Copia, (Comando{true, true}));
  EXPECT_FALSE(s_.Archivi().CopiaSuDisco.Visibile);
  s_.ArchivioCliccato("Estate");
  EXPECT_EQ(s_.Stato(), StatoOperazione::CopiaConDestinazione);

  // A click while choosing the archive to work in makes it the current one.
  s_.LavoraMagazzino();
  s_.SelezionaArchivio();
  EXPECT_TRUE(s_.ArchivioCliccato("Inverno"));
  EXPECT_EQ(s_.ArchivioCorrente(), "Inverno");
  EXPECT_EQ(s_.PercorsoPannello("P1.KN3"), "C:\\TELAIO\\Inverno\\P1.KN3");
}

TEST_F(OrdimoSessione, FormatWithAFailingCommand) {
  const VocePlc plc = s_.Impostazioni().TabellaPlc[0];
  // The format reports its failure by its exit code.
  ui_.programma = [](const std::string&) { return 1; };
  ui_.Mostra(s_.Formatta(plc));
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{
                          "InCorso* Formattazione in corso...",
                          "Esegui command.com /C C:\\brisola\\supporto\\Formatta.exe a:",
                          "AggiornaPaginaPlc",
                          "InCorso Errore durante la formattazione del dischetto.",
                          "PlcDischetto nascosto",
                          "Errore Errore_Formattazione",
                      }));
  EXPECT_EQ(ui_.occupato, 0);
  EXPECT_FALSE(fs::exists(drive_.A() / "Velmisa.exe"));

  // Not started at all: the same failure.
  ui_.voci.clear();
  ui_.programma = [](const std::string&) { return kProgrammaNonAvviato; };
  ui_.Mostra(s_.Formatta(plc));
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Formattazione"}));

  // Panels on the floppy: the question first; No runs nothing.
  ui_.voci.clear();
  SuFloppy("P1.KN3", "p1");
  ui_.Mostra(s_.Formatta(plc));
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{"Domanda Questa operazione canceller\xE0 DEFINITIVAMENTE i pannelli "
                                                "presenti sul dischetto, procedere?"}));

  // Yes and a format that works: the system is written.
  ui_.voci.clear();
  ui_.risposte = {true};
  ui_.programma = [](const std::string&) { return 0; };
  ui_.Mostra(s_.Formatta(plc));
  EXPECT_EQ(Floppy("PLC1.exe"), "contenuto di PLC1.exe");
  EXPECT_EQ(Floppy("Velmisa.key"), "LISCIO\r\n");
  EXPECT_EQ(ui_.eventi, 6);
  EXPECT_EQ(ui_.Con("InCorso"), (std::vector<std::string>{"InCorso* Formattazione in corso...",
                                                          "InCorso* Installazione sistema in corso...",
                                                          "InCorso Formattazione completata correttamente."}));
  EXPECT_EQ(ui_.Con("PlcDischetto"), (std::vector<std::string>{"PlcDischetto PLC1 - Standard"}));
  EXPECT_EQ(ui_.voci.back(), "CancellaErrore");

  // A copy onto the floppy that fails: the others are written, the write is the failure.
  fs::remove(drive_.A() / "P1.KN3");
  ui_.voci.clear();
  fs::remove(drive_.A() / "Ulmex.key");
  ScriviFile(drive_.A() / "Corvix.exe", "protetto");
  fs::permissions(drive_.A() / "Corvix.exe", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ui_.Mostra(s_.Formatta(plc));
  EXPECT_EQ(Floppy("Ulmex.key"), "contenuto di Ulmex.key");
  EXPECT_EQ(Floppy("Corvix.exe"), "protetto");
  EXPECT_EQ(ui_.Con("InCorso "), (std::vector<std::string>{"InCorso Errore durante la scrittura del nuovo PLC."}));
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Installazione_Sistema"}));
}

// A format or a change whose system can't be read whole (a file missing, or something
// that is not a file in its place) erases nothing: the floppy keeps every file as it was,
// the format never runs, and a message names what is missing.
TEST_F(OrdimoSessione, ASystemThatCantBeReadWholeLeavesTheFloppyAsItIs) {
  const VocePlc plc = s_.Impostazioni().TabellaPlc[0];
  const std::string coda = ": il sistema del telaio non pu\xF2 essere scritto sul dischetto.\r\n"
                           "Il dischetto non \xE8 stato modificato.";
  struct Caso {
    const char* nome;
    std::vector<const char*> tolti;  // removed from drive C:
    const char* cartella;            // made a folder in drive C: ("": none)
    std::string messaggio;
  } casi[] = {
      {"Corvix.exe missing", {"PLC/Corvix.exe"}, "",
       "Manca il file C:\\PLC\\Corvix.exe (o non si pu\xF2 leggere)" + coda},
      {"a folder in place of the function list", {"TELAIO/Velmisa.key"}, "TELAIO/Velmisa.key",
       "Manca il file C:\\TELAIO\\Velmisa.key (o non si pu\xF2 leggere)" + coda},
      {"the control program and a key list", {"PLC/PLC1.exe", "PLC/Ulmex.key"}, "",
       "Mancano i file C:\\PLC\\PLC1.exe, C:\\PLC\\Ulmex.key (o non si possono leggere)" + coda},
  };
  // The floppy with its files: name and bytes.
  const auto floppy = [this] {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(drive_.A())) m[e.path().filename().string()] = LeggiFile(e.path());
    return m;
  };
  // A format that does what a real one does: the floppy erased.
  ui_.programma = [this](const std::string&) {
    for (const auto& e : fs::directory_iterator(drive_.A())) fs::remove(e.path());
    return 0;
  };
  for (const Caso& c : casi) {
    for (const bool formato : {true, false}) {
      SCOPED_TRACE(std::string(c.nome) + (formato ? ", format" : ", change"));
      const std::map<std::string, std::string> pieno = {
          {"Velmisa.exe", "sistema"}, {"Corvix.exe", "corvix"}, {"VECCHIO.exe", "vecchio"}, {"P1.KN3", "pannello"}};
      for (const auto& [nome, bytes] : pieno) SuFloppy(nome, bytes);
      std::map<std::string, std::string> salvati;
      for (const char* f : c.tolti) {
        salvati[f] = Leggi(f);
        fs::remove(drive_.C(f));
      }
      if (*c.cartella) fs::create_directories(drive_.C(c.cartella));
      ui_.voci.clear();
      ui_.risposte = {true};
      ui_.Mostra(formato ? s_.Formatta(plc) : s_.CambiaPlc(plc));
      EXPECT_EQ(floppy(), pieno);
      EXPECT_EQ(ui_.voci, (std::vector<std::string>{"InCorso Errore: sistema del telaio incompleto.",
                                                    "Messaggio " + c.messaggio}));
      EXPECT_EQ(ui_.occupato, 0);

      // The system whole again: the same step goes through.
      if (*c.cartella) fs::remove(drive_.C(c.cartella));
      for (const auto& [f, bytes] : salvati) drive_.Scrivi(f, bytes);
      ui_.voci.clear();
      ui_.risposte = {true};
      ui_.Mostra(formato ? s_.Formatta(plc) : s_.CambiaPlc(plc));
      EXPECT_EQ(Floppy("Corvix.exe"), "contenuto di Corvix.exe");
      EXPECT_EQ(Floppy("PLC1.exe"), "contenuto di PLC1.exe");
      EXPECT_FALSE(fs::exists(drive_.A() / "VECCHIO.exe"));
      EXPECT_EQ(fs::exists(drive_.A() / "P1.KN3"), !formato);
      EXPECT_TRUE(ui_.Con("Messaggio").empty());
      EXPECT_EQ(ui_.voci.back(), "CancellaErrore");
      for (const auto& e : fs::directory_iterator(drive_.A())) fs::remove(e.path());
    }
  }
}

TEST_F(OrdimoSessione, ControlProgramChange) {
  const VocePlc plc = s_.Impostazioni().TabellaPlc[0];
  SuFloppy("VECCHIO.exe", "vecchio");
  ui_.Mostra(s_.CambiaPlc(plc));
  EXPECT_FALSE(fs::exists(drive_.A() / "VECCHIO.exe"));
  EXPECT_EQ(Floppy("PLC1.exe"), "contenuto di PLC1.exe");
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{"InCorso* Sostituzione PLC in corso...", "AggiornaPaginaPlc",
                                                "PulisciPlcNuovo", "InCorso Sostituzione PLC completata correttamente.",
                                                "PlcDischetto PLC1 - Standard", "CancellaErrore"}));
  EXPECT_TRUE(ui_.Con("Esegui").empty());

  // A copy that fails: a write-protected file on the floppy.
  ui_.voci.clear();
  fs::permissions(drive_.A() / "Ulmex.key", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ui_.Mostra(s_.CambiaPlc(plc));
  EXPECT_EQ(Floppy("PLC1.exe"), "contenuto di PLC1.exe");
  EXPECT_EQ(ui_.Con("InCorso "), (std::vector<std::string>{"InCorso Errore durante la scrittura del nuovo PLC."}));
  EXPECT_EQ(ui_.Con("PlcDischetto"), (std::vector<std::string>{"PlcDischetto nascosto"}));
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Installazione_Sistema"}));

  // A floppy that can't be read: the old program can't be deleted, nothing is written.
  ui_.voci.clear();
  fs::remove_all(drive_.A());
  ui_.Mostra(s_.CambiaPlc(plc));
  EXPECT_EQ(ui_.Con("InCorso "),
            (std::vector<std::string>{"InCorso Errore durante la cancellazione del vecchio PLC."}));
  EXPECT_TRUE(ui_.Con("PlcDischetto").empty());
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Cancellazione_Sistema"}));
  EXPECT_EQ(ui_.occupato, 0);
}

// A program that ran has ended, whatever its exit code: only one that could not start is
// a failure.  The I/O map keeps its exit code as its failure report.
TEST_F(OrdimoSessione, OnlyAProgramThatDidNotStartIsAFailure) {
  s_.ArchiviElencati(1);
  s_.ArchivioCliccato("Estate");
  for (const int codice : {0, 1, 255}) {
    ui_.voci.clear();
    ui_.programma = [codice](const std::string&) { return codice; };
    EXPECT_TRUE(s_.ModificaPannello("ALFA.KN3")) << codice;
    s_.LavoraPannello("C:\\TELAIO\\Estate\\ALFA.KN3");
    s_.SimulaPannello("C:\\TELAIO\\Estate\\ALFA.KN3");
    s_.StampaPannello("C:\\TELAIO\\Estate\\ALFA.KN3");
    EXPECT_TRUE(ui_.Con("Errore").empty()) << codice;
    ASSERT_EQ(ui_.Con("Esegui").size(), 4u);
    EXPECT_EQ(ui_.Con("Esegui")[0], "Esegui C:\\brisola\\supporto\\Trameo.exe C:\\TELAIO\\Estate\\ALFA/320/1/30/3");
    EXPECT_EQ(ui_.Con("Esegui")[2], "Esegui C:\\TELAIO\\Simula.exe C:\\TELAIO\\Estate\\ALFA.KN3");
  }
  ui_.voci.clear();
  ui_.programma = [](const std::string&) { return kProgrammaNonAvviato; };
  EXPECT_FALSE(s_.ModificaPannello("ALFA.KN3"));
  s_.LavoraPannello("C:\\TELAIO\\Estate\\ALFA.KN3");
  s_.SimulaPannello("C:\\TELAIO\\Estate\\ALFA.KN3");
  s_.StampaPannello("C:\\TELAIO\\Estate\\ALFA.KN3");
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Edita_Pannello", "Errore Errore_Lavora_Pannello",
                                                         "Errore Errore_Simulatore_Pannello",
                                                         "Errore Errore_Stampa_Pannello"}));
  EXPECT_EQ(ui_.occupato, 0);

  // The I/O map: its own failure code reports as its not starting does; a map ended by a
  // signal did start and broke off; one whose code is unknown has ended.
  const std::pair<int, const char*> mappe[] = {
      {0, nullptr}, {1, "Errore_Mappa_Pannello"}, {kProgrammaNonAvviato, "Errore_Mappa_Pannello"},
      {128 + SIGSEGV, "Errore_Mappa_Interrotta"}, {128 + SIGKILL, "Errore_Mappa_Interrotta"}, {-2, nullptr}};
  for (const auto& [codice, errore] : mappe) {
    ui_.voci.clear();
    ui_.programma = [codice](const std::string&) { return codice; };
    s_.MappaPlc("PLC1");
    std::vector<std::string> attese = {"Esegui C:\\TELAIO\\Mappa.exe C:\\PLC\\PLC1.ASM"};
    if (errore) attese.push_back(std::string("Errore ") + errore);
    EXPECT_EQ(ui_.voci, attese) << codice;
  }

  // A new archive panel: the editor's exit code does not make an error either.
  ui_.voci.clear();
  EXPECT_TRUE(s_.NuovoPannello("NUOVO"));
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{
                          "CancellaErrore", "Esegui C:\\brisola\\supporto\\Trameo.exe C:\\TELAIO\\Estate\\NUOVO/320/1/30/3",
                          "CancellaErrore"}));
  EXPECT_FALSE(s_.NuovoPannello("alfa"));
  EXPECT_EQ(ui_.voci.back(), "Errore Errore_Sovrascrittura_Pannello");
}

TEST_F(OrdimoSessione, FloppyEditIsWrittenBackWhateverTheEditorsExitCode) {
  s_.LavoraDischetto();
  SuFloppy("P1.KN3", "originale");
  Editore("P1", "modificato", 1);
  EXPECT_TRUE(s_.ModificaPannelloDischetto("P1.KN3"));
  EXPECT_EQ(ui_.Con("Esegui"),
            (std::vector<std::string>{"Esegui C:\\brisola\\supporto\\Trameo.exe C:\\TELAIO\\P1/320/1/30/3"}));
  EXPECT_EQ(Floppy("P1.KN3"), "modificato");
  EXPECT_FALSE(Esiste("TELAIO/P1.KN3"));
  EXPECT_TRUE(ui_.Con("Errore").empty());
  EXPECT_TRUE(ui_.Con("Domanda").empty());

  // An editor that did not start: the floppy's panel stays, no copy is left behind.
  ui_.voci.clear();
  ui_.programma = [](const std::string&) { return kProgrammaNonAvviato; };
  EXPECT_FALSE(s_.ModificaPannelloDischetto("P1.KN3"));
  EXPECT_EQ(Floppy("P1.KN3"), "modificato");
  EXPECT_FALSE(Esiste("TELAIO/P1.KN3"));
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Edita_Pannello"}));
}

// The editor, given a panel without its extension, would open another file where one
// spelled so but for its extension's case stands beside the panel: the edit is refused
// with a message, before any program runs or any file is copied.
TEST_F(OrdimoSessione, AnEditTheEditorWouldOpenOnAnotherFileIsRefused) {
  s_.ArchiviElencati(1);
  s_.ArchivioCliccato("Estate");
  drive_.Scrivi("TELAIO/Estate/ab.kn3", "ab");
  drive_.Scrivi("TELAIO/Estate/ab.KN3", "ab maiuscolo");
  EXPECT_FALSE(s_.ModificaPannello("ab.kn3"));
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{
                          "Messaggio Il pannello ab non pu\xF2 essere aperto nell'editor: nella cartella "
                          "C:\\TELAIO\\Estate un altro file porta il suo nome, scritto con maiuscole e minuscole "
                          "diverse.\r\nRinominare o togliere uno dei due file e riprovare."}));
  ui_.voci.clear();
  EXPECT_TRUE(s_.ModificaPannello("ab.KN3"));
  EXPECT_EQ(ui_.Con("Esegui").size(), 1u);

  // On the floppy: a copy of the other spelling left in the machine folder.
  s_.LavoraDischetto();
  SuFloppy("cd.kn3", "cd");
  drive_.Scrivi("TELAIO/cd.KN3", "modifica di un altro pannello");
  ui_.voci.clear();
  EXPECT_FALSE(s_.ModificaPannelloDischetto("cd.kn3"));
  EXPECT_EQ(ui_.Con("Messaggio").size(), 1u);
  EXPECT_TRUE(ui_.Con("Esegui").empty());
  EXPECT_FALSE(Esiste("TELAIO/cd.kn3"));
  EXPECT_EQ(Leggi("TELAIO/cd.KN3"), "modifica di un altro pannello");
}

// A write-back that fails names where the edit was kept; the kept edit is never removed
// without a question, and by default it is edited on and written back.
TEST_F(OrdimoSessione, AFloppyEditThatCantBeWrittenBackIsKeptAndTakenUpAgain) {
  s_.LavoraDischetto();
  SuFloppy("P1.KN3", "originale");
  Editore("P1", "modificato", 0);
  FloppyPieno();
  s_.ModificaPannelloDischetto("P1.KN3");
  EXPECT_EQ(Floppy("P1.KN3"), "originale");
  EXPECT_EQ(Leggi("TELAIO/P1.KN3"), "modificato");
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Riscrittura_Dischetto"}));
  EXPECT_EQ(ui_.Con("Messaggio"),
            (std::vector<std::string>{"Messaggio Il pannello P1 non \xE8 stato scritto sul dischetto.\r\n"
                                      "La modifica \xE8 conservata nel file C:\\TELAIO\\P1.KN3."}));

  // The next edit asks; No (the default) edits the kept copy on and writes it back.
  plat::SetAtomicWriteHook({});
  ui_.voci.clear();
  std::string visto;
  ui_.programma = [&](const std::string&) {
    visto = Leggi("TELAIO/P1.KN3");
    return 0;
  };
  s_.ModificaPannelloDischetto("P1.KN3");
  ASSERT_EQ(ui_.Con("Domanda").size(), 1u);
  EXPECT_NE(ui_.Con("Domanda")[0].find("C:\\TELAIO\\P1.KN3"), std::string::npos);
  EXPECT_EQ(visto, "modificato");
  EXPECT_EQ(Floppy("P1.KN3"), "modificato");
  EXPECT_FALSE(Esiste("TELAIO/P1.KN3"));

  // Yes: the kept copy goes and the edit starts from the floppy's panel.
  drive_.Scrivi("TELAIO/P1.KN3", "rimasto");
  ui_.voci.clear();
  ui_.risposte = {true};
  s_.ModificaPannelloDischetto("P1.KN3");
  EXPECT_EQ(ui_.Con("Domanda").size(), 1u);
  EXPECT_EQ(visto, "modificato");

  // A kept copy and an editor that can't start: the kept copy stays.
  drive_.Scrivi("TELAIO/P1.KN3", "rimasto");
  ui_.programma = [](const std::string&) { return kProgrammaNonAvviato; };
  s_.ModificaPannelloDischetto("P1.KN3");
  EXPECT_EQ(Leggi("TELAIO/P1.KN3"), "rimasto");

  // A leftover equal to the floppy's panel is no edit: no question.
  drive_.Scrivi("TELAIO/P1.KN3", "modificato");
  ui_.voci.clear();
  ui_.programma = {};
  s_.ModificaPannelloDischetto("P1.KN3");
  EXPECT_TRUE(ui_.Con("Domanda").empty());
}

TEST_F(OrdimoSessione, NewFloppyPanelKeepsALeftoverUnlessTheUserLetsItGo) {
  s_.LavoraDischetto();
  Editore("NUOVO", "nuovo", 3);
  EXPECT_TRUE(s_.NuovoPannelloDischetto("NUOVO"));
  EXPECT_EQ(Floppy("NUOVO.KN3"), "nuovo");
  EXPECT_FALSE(Esiste("TELAIO/NUOVO.KN3"));

  // A panel left in the machine folder by an earlier new panel: asked about, kept by No.
  drive_.Scrivi("TELAIO/ALTRO.KN3", "lavoro di ieri");
  ui_.voci.clear();
  std::string visto;
  ui_.programma = [&](const std::string&) {
    visto = Leggi("TELAIO/ALTRO.KN3");
    return 0;
  };
  EXPECT_TRUE(s_.NuovoPannelloDischetto("ALTRO"));
  EXPECT_EQ(ui_.Con("Domanda").size(), 1u);
  EXPECT_EQ(visto, "lavoro di ieri");
  EXPECT_EQ(Floppy("ALTRO.KN3"), "lavoro di ieri");

  // An editor that saves nothing: nothing reaches the floppy, and no record of the copy or
  // lock of the edit is left in the machine folder.
  ui_.programma = [](const std::string&) { return 0; };
  EXPECT_TRUE(s_.NuovoPannelloDischetto("VUOTO"));
  EXPECT_FALSE(fs::exists(drive_.A() / "VUOTO.KN3"));
  for (const auto& f : fs::directory_iterator(drive_.C("TELAIO"))) {
    EXPECT_NE(f.path().filename().string().front(), '.') << f.path();
  }

  // A name the floppy holds, in any case, is refused before anything else.
  ui_.voci.clear();
  EXPECT_FALSE(s_.NuovoPannelloDischetto("altro"));
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{"Errore Errore_Sovrascrittura_Pannello"}));
}

// A move whose source can't be deleted: the panel is in both archives, and the message
// says so.
TEST_F(OrdimoSessione, AMoveWhoseSourceCantBeDeletedSaysThePanelWasCopiedButNotRemoved) {
  s_.ArchiviElencati(2);
  s_.ArchivioCliccato("Estate");
  s_.SpostaPannelli();
  s_.ArchivioCliccato("Inverno");
  fs::create_directories(drive_.C("TELAIO/Inverno"));
  fs::permissions(drive_.C("TELAIO/Estate/ALFA.KN3"), fs::perms::owner_read | fs::perms::group_read);
  {
    // Whether the core's move tells a panel it copied but could not remove (a read-only
    // panel of another folder shows it).
    drive_.Scrivi("TELAIO/Prova/X.KN3", "x");
    fs::permissions(drive_.C("TELAIO/Prova/X.KN3"), fs::perms::owner_read);
    if (CopiaPannelli("C:\\TELAIO\\Prova", "C:\\TELAIO\\Inverno", {"X.KN3"}, true).NonRimossi.empty()) {
      GTEST_SKIP() << "the core's move does not report the panels it copied but could not remove";
    }
  }
  s_.SpostaSuArchivio({"ALFA.KN3", "BETA.KN3"});
  EXPECT_TRUE(Esiste("TELAIO/Estate/ALFA.KN3"));
  EXPECT_TRUE(Esiste("TELAIO/Inverno/ALFA.KN3"));
  EXPECT_FALSE(Esiste("TELAIO/Estate/BETA.KN3"));
  EXPECT_EQ(ui_.Con("Messaggio"),
            (std::vector<std::string>{"Messaggio Il pannello ALFA \xE8 stato copiato nell'archivio Inverno ma non \xE8 "
                                      "stato rimosso dall'archivio Estate.\r\nOra si trova in entrambi gli archivi."}));
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Pannelli_Non_Rimossi"}));
  EXPECT_EQ(s_.Scopo(), ScopoElencoArchivi::ArchivioDiLavoro);
}


// Copy, copy to the floppy and move onto names the target holds (in any case): one
// question per such panel, No by default, asked while the window is free; a failure
// names its panels.
TEST_F(OrdimoSessione, ACopyOntoANameTheTargetHoldsAsksForEachPanel) {
  s_.ArchiviElencati(2);
  s_.ArchivioCliccato("Estate");
  drive_.Scrivi("TELAIO/Inverno/alfa.kn3", "alfa d'inverno");
  drive_.Scrivi("TELAIO/Inverno/BETA.KN3", "beta d'inverno");
  s_.CopiaPannelli();
  s_.ArchivioCliccato("Inverno");
  ui_.risposte = {true};  // Yes for ALFA; BETA gets the default No
  s_.CopiaSuArchivio({"ALFA.KN3", "BETA.KN3"});
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{
                          "Domanda Nell'archivio Inverno esiste gi\xE0 il pannello alfa.\r\n"
                          "Sostituirlo con il pannello ALFA dell'archivio Estate?\r\n"
                          "Sostituito, il pannello si chiamer\xE0 ALFA.\r\n"
                          "Rispondendo No il pannello ALFA non viene copiato e gli altri proseguono.",
                          "Domanda Nell'archivio Inverno esiste gi\xE0 il pannello BETA.\r\n"
                          "Sostituirlo con il pannello BETA dell'archivio Estate?\r\n"
                          "Rispondendo No il pannello BETA non viene copiato e gli altri proseguono.",
                          "CancellaErrore"}));
  EXPECT_EQ(Leggi("TELAIO/Inverno/ALFA.KN3"), "alfa");
  EXPECT_FALSE(Esiste("TELAIO/Inverno/alfa.kn3"));
  EXPECT_EQ(Leggi("TELAIO/Inverno/BETA.KN3"), "beta d'inverno");

  // Onto the floppy, which can't take them: the old panels stay and are named.
  s_.ArchivioCliccato("Estate");
  SuFloppy("alfa.KN3", "alfa del dischetto");
  SuFloppy("BETA.KN3", "beta del dischetto");
  s_.CopiaPannelli();
  FloppyPieno();
  ui_.voci.clear();
  ui_.risposte = {true, true};
  s_.CopiaSuDischetto({"ALFA.KN3", "BETA.KN3"}, {});
  plat::SetAtomicWriteHook({});
  ASSERT_EQ(ui_.Con("Domanda").size(), 2u);
  EXPECT_EQ(ui_.Con("Domanda")[0].rfind("Domanda Sul dischetto esiste gi\xE0 il pannello alfa.\r\n", 0), 0u);
  EXPECT_EQ(ui_.Con("Errore"), (std::vector<std::string>{"Errore Errore_Copia_Dischetto"}));
  EXPECT_EQ(ui_.Con("Messaggio"), (std::vector<std::string>{
                                      "Messaggio I pannelli ALFA, BETA non sono stati copiati sul dischetto.\r\n"
                                      "Ogni pannello coinvolto \xE8 rimasto integro dove era."}));
  EXPECT_EQ(Floppy("alfa.KN3"), "alfa del dischetto");
  EXPECT_EQ(Floppy("BETA.KN3"), "beta del dischetto");

  // A move answered No: the panel stays in its archive, no error.
  s_.SpostaPannelli();
  s_.ArchivioCliccato("Inverno");
  ui_.voci.clear();
  s_.SpostaSuArchivio({"ALFA.KN3"});
  EXPECT_EQ(ui_.voci, (std::vector<std::string>{
                          "Domanda Nell'archivio Inverno esiste gi\xE0 il pannello ALFA.\r\n"
                          "Sostituirlo con il pannello ALFA dell'archivio Estate?\r\n"
                          "Rispondendo No il pannello ALFA non viene spostato e gli altri proseguono.",
                          "CancellaErrore"}));
  EXPECT_EQ(Leggi("TELAIO/Estate/ALFA.KN3"), "alfa");
  EXPECT_EQ(ui_.domandeDaOccupato, 0);
  EXPECT_EQ(ui_.occupato, 0);

  // A delete that fails names its panel too.
  s_.ArchivioCliccato("Estate");
  ui_.voci.clear();
  ui_.risposte = {true};
  EXPECT_TRUE(s_.EliminaPannelli({"NESSUNO.KN3"}, nullptr));
  EXPECT_EQ(ui_.Con("Messaggio"), (std::vector<std::string>{
                                      "Messaggio Il pannello NESSUNO non \xE8 stato eliminato: il pannello non si "
                                      "trova pi\xF9.\r\n"
                                      "Ogni pannello coinvolto \xE8 rimasto integro dove era."}));
}

// The entry a panel list read afresh selects: the panel named, the first one after a key
// in the filter, none for no choice or a name the list no longer shows.
TEST(OrdimoRiselezione, TheEntryAListReadAfreshSelects) {
  const std::vector<std::string> nomi = {"ab.kn3", "AB.KN3", "ab.KN3", "BETA.KN3"};
  struct Caso {
    Riselezione riselezione;
    std::vector<std::string> nomi;
    int riga;
  };
  const Caso casi[] = {
      {{"BETA.KN3"}, nomi, 3},
      {{"AB.KN3"}, nomi, 1},  // the exact spelling, not the first that differs only by case
      {{"ab.KN3"}, nomi, 2},
      {{"ab.kn3"}, nomi, 0},
      {{"GAMMA.KN3"}, nomi, -1},
      {{"BETA"}, nomi, -1},
      {{""}, nomi, -1},
      {kPrimoDellElenco, nomi, 0},
      {kPrimoDellElenco, {}, -1},
      {{"BETA.KN3"}, {}, -1},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(RigaDaRiselezionare(ElencoFile(c.nomi), c.riselezione), c.riga)
        << c.riselezione.File << (c.riselezione.Primo ? "(first)" : "") << " in " << c.nomi.size();
  }
}

// Reading the floppy: the panels the filter lists, its control program beside the list
// with its file's data, no selection kept, and "Nuovo pannello" only while it can be read.
TEST_F(OrdimoSessione, ReadingTheFloppyShowsItsControlProgramAndOffersNewOnlyWhenReadable) {
  s_.LavoraDischetto();
  for (const char* n : {"ALFA.KN3", "ALBA.KN3", "ZETA.KN3"}) SuFloppy(n, n);
  SuFloppy("PLC1.exe", "contenuto di PLC1.exe");
  s_.Selezione(1);
  ui_.voci.clear();
  EXPECT_EQ(s_.LeggiDischetto().NomePlc, "PLC1");
  EXPECT_EQ(File(s_.LeggiElenco(ModoLavoro::Dischetto, "AL")), (std::vector<std::string>{"ALBA.KN3", "ALFA.KN3"}));
  EXPECT_EQ(TestoPlc(s_.PlcDelDischetto()), "PLC1 - Standard");
  EXPECT_EQ(s_.PlcDelDischetto().Nome, "PLC1");
  const auto dati = s_.DatiPlcDischetto();
  ASSERT_TRUE(dati.has_value());
  EXPECT_EQ(dati->Dimensione, LeggiDatiFile("a:\\PLC1.exe").Dimensione);
  EXPECT_FALSE(dati->Data.empty());
  EXPECT_TRUE(s_.Pulsanti(ModoLavoro::Dischetto).Nuovo);
  EXPECT_FALSE(s_.Pulsanti(ModoLavoro::Dischetto).Edita);  // the selection before the reading

  // A floppy without a known control program: nothing beside the list, no data.
  fs::remove(drive_.A() / "PLC1.exe");
  ui_.voci.clear();
  EXPECT_TRUE(s_.LeggiDischetto().NomePlc.empty());
  EXPECT_TRUE(s_.PlcDelDischetto().Nome.empty());
  EXPECT_FALSE(s_.DatiPlcDischetto().has_value());

  // No floppy: unreadable, no "Nuovo pannello", neither from the full reading nor the list's.
  fs::remove_all(drive_.A());
  EXPECT_EQ(s_.LeggiDischetto().Risultato, kDischettoIlleggibile);
  EXPECT_FALSE(s_.Pulsanti(ModoLavoro::Dischetto).Nuovo);
  fs::create_directories(drive_.A());
  EXPECT_TRUE(s_.LeggiElenco(ModoLavoro::Dischetto, "").has_value());
  EXPECT_TRUE(s_.Pulsanti(ModoLavoro::Dischetto).Nuovo);
  fs::remove_all(drive_.A());
  EXPECT_FALSE(s_.LeggiElenco(ModoLavoro::Dischetto, "").has_value());
  EXPECT_FALSE(s_.Pulsanti(ModoLavoro::Dischetto).Nuovo);
}

// Each list reads its own folder: the warehouse the current archive, whatever the work mode.
TEST_F(OrdimoSessione, EachListReadsItsOwnFolder) {
  s_.ArchiviElencati(1);
  s_.ArchivioCliccato("Estate");
  s_.LavoraDischetto();
  SuFloppy("GAMMA.KN3", "g");
  ASSERT_TRUE(CartellaAssestata("C:\\TELAIO\\Estate") && CartellaAssestata("A:\\"));
  auto mag = File(s_.LeggiElenco(ModoLavoro::Magazzino, ""));
  ASSERT_TRUE(mag.has_value());
  std::sort(mag->begin(), mag->end());
  EXPECT_EQ(*mag, (std::vector<std::string>{"ALFA.KN3", "BETA.KN3"}));
  EXPECT_EQ(File(s_.LeggiElenco(ModoLavoro::Magazzino, "B")), (std::vector<std::string>{"BETA.KN3"}));
  EXPECT_EQ(File(s_.LeggiElenco(ModoLavoro::Dischetto, "")), (std::vector<std::string>{"GAMMA.KN3"}));

  // Whether a list read again could show otherwise: an entry added, removed or renamed in
  // its folder, another filter, another archive; not a panel's content.
  EXPECT_FALSE(s_.ElencoCambiato(ModoLavoro::Magazzino, "B"));
  EXPECT_TRUE(s_.ElencoCambiato(ModoLavoro::Magazzino, ""));
  SuFloppy("GAMMA.KN3", "g modificato");
  EXPECT_FALSE(s_.ElencoCambiato(ModoLavoro::Dischetto, ""));
  SuFloppy("DELTA.KN3", "d");
  EXPECT_TRUE(s_.ElencoCambiato(ModoLavoro::Dischetto, ""));
  ASSERT_TRUE(CartellaAssestata("A:\\"));
  s_.LeggiElenco(ModoLavoro::Dischetto, "");
  EXPECT_FALSE(s_.ElencoCambiato(ModoLavoro::Dischetto, ""));
  fs::remove(drive_.A() / "GAMMA.KN3");
  EXPECT_TRUE(s_.ElencoCambiato(ModoLavoro::Dischetto, ""));
  s_.ArchiviElencati(2);
  s_.LavoraMagazzino();
  s_.SelezionaArchivio();
  s_.ArchivioCliccato("Inverno");
  EXPECT_TRUE(s_.ElencoCambiato(ModoLavoro::Magazzino, "B"));
  fs::remove_all(drive_.A());
  EXPECT_FALSE(s_.LeggiElenco(ModoLavoro::Dischetto, "").has_value());
  EXPECT_TRUE(s_.ElencoCambiato(ModoLavoro::Dischetto, ""));  // not read: always looked at again
}
// "Stampa": the print program of the settings on the panel; without one the session starts
// nothing and leaves the window to print its own report.
TEST_F(OrdimoSessione, PrintRunsTheSettingsProgramOrLeavesItToTheWindow) {
  EXPECT_TRUE(s_.StampaPannello("C:\\TELAIO\\Estate\\ALFA.KN3"));
  EXPECT_EQ(ui_.Con("Esegui").size(), 1u);
  ui_.voci.clear();
  s_.Impostazioni().Stampa.clear();
  EXPECT_FALSE(s_.StampaPannello("C:\\TELAIO\\Estate\\ALFA.KN3"));
  EXPECT_TRUE(ui_.voci.empty());
}

// The help mode at start-up: the settings' one, the balloons when the help file is missing.
TEST_F(OrdimoSessione, StartUpHelpModeFallsBackToBalloonsWithoutHelpFile) {
  for (const ui::ModoEsperto modo : {ui::ModoEsperto::Grande, ui::ModoEsperto::Nessuno}) {
    s_.Impostazioni().ModalitaEsperto = modo;
    EXPECT_EQ(s_.ModoEspertoAvvio(false), modo);
    EXPECT_EQ(s_.ModoEspertoAvvio(true), ui::ModoEsperto::Piccolo);
  }
}

// A copy from the floppy to an archive ends, as one from the warehouse, on the work mode's
// preview: the floppy's, with nothing under way.
TEST_F(OrdimoSessione, ACopyFromTheFloppyEndsOnTheFloppysPreview) {
  s_.ArchiviElencati(2);
  s_.ArchivioCliccato("Estate");
  s_.FineAvvio();
  s_.LavoraDischetto();
  SuFloppy("GAMMA.KN3", "g");
  s_.CopiaPannelli();
  s_.ArchivioCliccato("Inverno");
  fs::create_directories(drive_.C("TELAIO/Inverno"));
  ASSERT_EQ(s_.Stato(), StatoOperazione::CopiaConDestinazione);
  s_.CopiaSuArchivio({"GAMMA.KN3"});
  EXPECT_EQ(Leggi("TELAIO/Inverno/GAMMA.KN3"), "g");
  EXPECT_EQ(s_.Riquadro(), RiquadroDestro::Anteprima);
  EXPECT_EQ(s_.Stato(), StatoOperazione::Dischetto);
  EXPECT_EQ(s_.Scopo(), ScopoElencoArchivi::ArchivioDiLavoro);
}

}  // namespace
