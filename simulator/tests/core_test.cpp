// The simulator's core: settings file, compiled panel reading, code walk, log and readout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/draw/surface.h"
#include "simulator/impostazioni.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"
#include "simulator/riepilogo.h"
#include "telaio/testing/drive.h"

namespace simulator::test {
namespace {

using simulator::ImpostazioniSimulatore;
using telaio::testing::Testo;

const std::string kSavDefault = Testo({" 32896", " 255", " 16776960", " 0", " 255", " 16776960", " 0", " 12632256",
                                       " 16711680", " 1", " 1", " 1", " 1", " 1", " 1", " 1", " 1", " 0", " 10", " 0",
                                       "", " 0", " 0", "1", "Startup dati"});

// ---- settings -------------------------------------------------------------------------

TEST(Impostazioni, FileLettoERiscrittoUgualeByteAByte) {
  const std::string sav = Testo({" 16777215", " 65535", " 255", " 0", " 255", " 16776960", " 0", " 12632256",
                                 " 16711680", " 2", " 1", " 0", " 1", " 2", " 1", " 1", " 1", " 1", " 13", " 1",
                                 "C:\\brisola\\telaio1\\Campionario\\CARDSX46.KN3", " 123456", " 250", "0",
                                 "Startup dati"});
  const simulator::LetturaImpostazioni l = simulator::LeggiImpostazioniTesto(&sav);
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.valori.Lati[0], 2);
  EXPECT_EQ(l.valori.InizioConteggio(), 1);
  EXPECT_EQ(l.valori.Ingrandimento, 13);
  EXPECT_EQ(l.ingrandimentoIniziale, 13);
  EXPECT_EQ(l.valori.PercorsoCampione, "C:\\brisola\\telaio1\\Campionario\\CARDSX46.KN3");
  EXPECT_EQ(l.risoluzioneSalvata, "0");
  EXPECT_EQ(simulator::TestoImpostazioni(l.valori, l.risoluzioneSalvata), sav);
  // The defaults are written as the defaults file.
  EXPECT_EQ(simulator::TestoImpostazioni(ImpostazioniSimulatore{}, "1"), kSavDefault);
}

TEST(Impostazioni, ValoriErratiDannoIDefault) {
  // Each case changes one line (0-based) of a file whose parity, frame mode and sample
  // values differ from the defaults, or cuts the file.
  const std::vector<std::string> base = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 2", " 2", " 2",
                                         " 2", " 2", " 2", " 2", " 2", " 1", " 20", " 1", "campione", " 77", " 9",
                                         "0", "Startup dati"};
  struct Caso {
    const char* nome;
    int riga;             // -1: no change
    const char* testo;    // the new line; nullptr: the file ends before this line
    bool ok;
    std::int16_t zoom;    // zoom and initial zoom after reading
    bool tieneCampione;   // the sample values (lines 20..22) were read
  };
  const Caso casi[] = {
      {"file intero", -1, "", true, 20, true},
      {"zoom 0 alzato a 2", 18, " 0", true, 2, true},
      {"zoom 1 alzato a 2", 18, " 1", true, 2, true},
      {"zoom negativo alzato a 2", 18, "-7", true, 2, true},
      {"23 valori", 23, nullptr, false, 10, true},
      {"colore non numerico", 3, "rosso", false, 10, false},
      {"lato fuori da un byte", 12, " 300", false, 10, false},
      {"lato negativo", 12, "-1", false, 10, false},
      {"zoom oltre 16 bit", 18, " 40000", false, 10, false},
      // The clicks reach 51 at most (49 + 2): a higher zoom is held there.
      {"zoom 30000 abbassato a 51", 18, " 30000", true, 51, true},
      {"zoom 52 abbassato a 51", 18, " 52", true, 51, true},
      {"zoom 51 resta", 18, " 51", true, 51, true},
      // A colour is a 32-bit value: a packed RGB or a system colour.
      {"colore di sistema", 1, " 2147483657", true, 20, true},
      {"sfondo 1e64", 0, " 1e64", false, 10, false},
      {"colore 1e100", 1, " 1e100", false, 10, false},
      {"colore oltre 32 bit", 8, " 4294967296", false, 10, false},
      {"riga vuota al posto di un numero", 18, "", false, 10, false},
      {"file vuoto", 0, nullptr, false, 10, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> righe = base;
    if (c.riga >= 0 && c.testo == nullptr) righe.resize(static_cast<std::size_t>(c.riga));
    if (c.riga >= 0 && c.testo != nullptr) righe[static_cast<std::size_t>(c.riga)] = c.testo;
    const std::string sav = Testo(righe);
    const simulator::LetturaImpostazioni l = simulator::LeggiImpostazioniTesto(&sav);
    EXPECT_EQ(l.ok, c.ok);
    EXPECT_EQ(l.valori.Ingrandimento, c.zoom);
    EXPECT_EQ(l.ingrandimentoIniziale, c.zoom);
    if (!c.ok) {
      // Colours, sides and resolution take their defaults.
      const ImpostazioniSimulatore d;
      EXPECT_EQ(l.valori.ColoreSfondo, d.ColoreSfondo);
      EXPECT_EQ(l.valori.ColoriGuidafili, d.ColoriGuidafili);
      for (int k = 0; k < 8; ++k) EXPECT_EQ(l.valori.Lati[static_cast<std::size_t>(k)], 1);
      EXPECT_EQ(l.risoluzioneSalvata, "1");
    }
    // The parity and the frame mode are lines 17 and 19; the sample values 20..22.
    EXPECT_EQ(l.valori.PercorsoCampione, c.tieneCampione ? "campione" : "");
    EXPECT_EQ(l.valori.BoccoleCampione, c.tieneCampione ? 77 : 0);
  }
  const simulator::LetturaImpostazioni mancante = simulator::LeggiImpostazioniTesto(nullptr);
  EXPECT_FALSE(mancante.ok);
  EXPECT_EQ(simulator::TestoImpostazioni(mancante.valori, mancante.risoluzioneSalvata), kSavDefault);
}

TEST(Impostazioni, NumeriGrandiScrittiPerIntero) {
  // Plain decimals as long as the value needs, and nothing but what was converted.
  for (double v : {1e100, 1e64, -1.7976931348623157e308, 5e-324, 123.25}) {
    SCOPED_TRACE(v);
    const std::string t = simulator::TestoNumero(v);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], v < 0 ? '-' : ' ');
    EXPECT_EQ(t.find_first_not_of("0123456789.", 1), std::string::npos) << t;
    EXPECT_EQ(std::strtod(t.c_str(), nullptr), v);
  }
  // A background no file can give, written all the same: the file holds exactly its
  // lines, and reading it back refuses the value.
  ImpostazioniSimulatore imp;
  imp.ColoreSfondo = 1e100;
  const std::string sav = simulator::TestoImpostazioni(imp, "1");
  std::vector<std::string> righe = telaio::testing::Righe(kSavDefault);
  righe[0] = simulator::TestoNumero(1e100);
  EXPECT_EQ(sav, Testo(righe));
  EXPECT_FALSE(simulator::LeggiImpostazioniTesto(&sav).ok);
}

// A settings file that is there but can't be used is not called missing: the message says
// why and that the defaults are taken; only a file that is really missing keeps the old words.
TEST(Impostazioni, UnFileInutilizzabileDiceIlPerche) {
  const std::string bene = Testo({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 2", " 2", " 2", " 2", " 2",
                                  " 2", " 2", " 2", " 1", " 20", " 1", "campione", " 77", " 9", "0", "Startup dati"});
  const std::string binario = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + bene;
  std::string fuoriLimiti = bene, nonNumero = bene;
  fuoriLimiti.replace(fuoriLimiti.find(" 20\r\n"), 3, " 99999");  // the zoom, line 19, past 16 bits
  nonNumero.replace(0, 2, "blu");                                    // the background, line 1
  const std::string ventitre = bene.substr(0, bene.find("0\r\nStartup"));
  struct Caso {
    const char* nome;
    std::function<void(const std::filesystem::path&)> prepara;  // the file's host path
    const char* motivo;  // nullptr: the file is missing
  };
  auto scrivi = [](const std::string& bytes) {
    return [bytes](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << bytes; };
  };
  const Caso casi[] = {
      {"mancante", [](const std::filesystem::path&) {}, nullptr},
      {"vuoto", scrivi(""), "il file \xE8 vuoto"},
      {"binario", scrivi(binario), "il file non \xE8 di testo"},
      {"oltre 1 MB", [&](const std::filesystem::path& f) {
         scrivi(bene)(f);
         std::filesystem::resize_file(f, (1u << 20) + 1);
       }, "il file \xE8 pi\xF9 grande di 1 MB"},
      {"valore fuori dai limiti", scrivi(fuoriLimiti), "la riga 19 ha un valore fuori dai limiti"},
      {"non un numero", scrivi(nonNumero), "la riga 1 non contiene un numero"},
      {"23 valori", scrivi(ventitre), "il file ha solo 23 righe, ne servono 24"},
      {"una cartella", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       "al posto del file c'\xE8 una cartella"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    telaio::testing::DriveTemporanei d("simsav");
    std::filesystem::create_directories(d.C("brisola/telaio1"));
    c.prepara(d.C("brisola/telaio1/simulatore.sav"));
    const simulator::LetturaImpostazioni l = simulator::LeggiImpostazioniSimulatore("C:\\brisola\\telaio1");
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.valori.ColoriGuidafili, ImpostazioniSimulatore{}.ColoriGuidafili);
    EXPECT_EQ(simulator::MessaggioImpostazioni(l),
              c.motivo == nullptr ? std::string(simulator::kMessaggioImpostazioni)
                                  : "File di inizializzazione non utilizzabile (" + std::string(c.motivo) +
                                        "), assumo impostazioni di default");
  }
}

TEST(Impostazioni, ScritturaNellaCartellaDelProgramma) {
  telaio::testing::DriveTemporanei d("simsav");
  std::filesystem::create_directories(d.C("brisola/telaio1"));
  ImpostazioniSimulatore imp;
  imp.Ingrandimento = 22;
  imp.Risoluzione = "0";
  ASSERT_TRUE(simulator::ScriviImpostazioniSimulatore("C:\\brisola\\telaio1", ImpostazioniSimulatore(), imp));
  const std::string scritto = d.Leggi("brisola/telaio1/simulatore.sav");
  const simulator::LetturaImpostazioni l = simulator::LeggiImpostazioniSimulatore("C:\\BRISOLA\\telaio1");
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.valori.Ingrandimento, 22);
  EXPECT_EQ(l.risoluzioneSalvata, "0");
  EXPECT_EQ(simulator::TestoImpostazioni(l.valori, l.risoluzioneSalvata), scritto);
  // The layouts by their codes; any other text names none.
  using simulator::RisoluzioneSchermo;
  EXPECT_EQ(simulator::RisoluzioneDaCodice(l.risoluzioneSalvata), RisoluzioneSchermo::Bassa);
  for (const RisoluzioneSchermo r : {RisoluzioneSchermo::Bassa, RisoluzioneSchermo::Alta, RisoluzioneSchermo::Anteprima})
    EXPECT_EQ(simulator::RisoluzioneDaCodice(simulator::CodiceRisoluzione(r)), r);
  for (const char* altro : {"", "2", " 1", "01"}) EXPECT_EQ(simulator::RisoluzioneDaCodice(altro), std::nullopt) << altro;
}

TEST(Impostazioni, SoloICambiDiQuestaSessioneSulFileDiOra) {
  // This run started from the defaults; another simulator has written its own values since.
  const ImpostazioniSimulatore iniziali;
  ImpostazioniSimulatore altro;
  altro.Lati[8] = 1;  // the other run's parity
  altro.ColoriGuidafili[2] = 65280;
  altro.Ingrandimento = 30;
  altro.PercorsoCampione = "C:\\A.KN3";
  altro.BoccoleCampione = 5000;
  altro.GrammiCampione = 250;
  altro.Risoluzione = "0";
  // This run changed the background, a side and the sample; its zoom went up and came back.
  ImpostazioniSimulatore attuali;
  attuali.ColoreSfondo = 16777215;
  attuali.Lati[1] = 2;
  attuali.PercorsoCampione = "C:\\B.KN3";
  attuali.BoccoleCampione = 7000;
  attuali.GrammiCampione = 250;  // the same grams as the other's sample: still this sample's
  const ImpostazioniSimulatore u = simulator::UnisciImpostazioni(iniziali, attuali, altro);
  ImpostazioniSimulatore atteso = altro;
  atteso.ColoreSfondo = 16777215;
  atteso.Lati[1] = 2;
  atteso.PercorsoCampione = "C:\\B.KN3";
  atteso.BoccoleCampione = 7000;
  EXPECT_EQ(simulator::TestoImpostazioni(u, u.Risoluzione), simulator::TestoImpostazioni(atteso, atteso.Risoluzione));

  // Through the file: the file as it is at the write, or this run's values whole when it
  // can't be read then.
  telaio::testing::DriveTemporanei d("simsav2");
  std::filesystem::create_directories(d.C("brisola/telaio1"));
  const std::string cartella = "C:\\brisola\\telaio1";
  d.Scrivi("brisola/telaio1/simulatore.sav", simulator::TestoImpostazioni(altro, "0"));
  ASSERT_TRUE(simulator::ScriviImpostazioniSimulatore(cartella, iniziali, attuali));
  EXPECT_EQ(d.Leggi("brisola/telaio1/simulatore.sav"), simulator::TestoImpostazioni(atteso, "0"));
  d.Scrivi("brisola/telaio1/simulatore.sav", "rovinato\r\n");
  ASSERT_TRUE(simulator::ScriviImpostazioniSimulatore(cartella, iniziali, attuali));
  EXPECT_EQ(d.Leggi("brisola/telaio1/simulatore.sav"), simulator::TestoImpostazioni(attuali, "1"));
}

// ---- panel reading --------------------------------------------------------------------

TEST(Pannello, TestataCompilata) {
  struct Caso {
    std::string testata;
    simulator::DatiTestata atteso;
  };
  auto dati = [](int p, const char* dens, int cd, int cs, int sd, int ss, int passi, int righe) {
    simulator::DatiTestata d;
    d.Predisposizione = static_cast<std::int16_t>(p);
    d.Densita = dens;
    d.CostinaDx = static_cast<std::int16_t>(cd);
    d.CostinaSx = static_cast<std::int16_t>(cs);
    d.ScolloDx = static_cast<std::int16_t>(sd);
    d.ScolloSx = static_cast<std::int16_t>(ss);
    d.Passi = static_cast<std::int16_t>(passi);
    d.Righe = static_cast<std::int16_t>(righe);
    return d;
  };
  const Caso casi[] = {
      {"GILET 42 DAVANTI---,320D,STANDARD,2,120D 96S,40D 8S,123,456", dati(2, "STANDARD", 120, 96, 40, 8, 123, 456)},
      {"GILET 42 DAVANTI---,320D,STANDARD,2,120D 9S,4D 120S,1234,12345", dati(2, "STANDARD", 120, 9, 4, 120, 1234, 12345)},
      {"GILET 42 DAVANTI---,320D,STANDARD,1,9D 120S,400D 96S,0,0", dati(1, "STANDARD", 9, 120, 400, 96, 0, 0)},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testata);
    const simulator::DatiTestata t = simulator::LeggiTestata(c.testata + "\x1A\r\nSORGENTE.KN3\r\n");
    EXPECT_EQ(t.Predisposizione, c.atteso.Predisposizione);
    EXPECT_EQ(t.Densita, c.atteso.Densita);
    EXPECT_EQ(t.CostinaDx, c.atteso.CostinaDx);
    EXPECT_EQ(t.CostinaSx, c.atteso.CostinaSx);
    EXPECT_EQ(t.ScolloDx, c.atteso.ScolloDx);
    EXPECT_EQ(t.ScolloSx, c.atteso.ScolloSx);
    EXPECT_EQ(t.Passi, c.atteso.Passi);
    EXPECT_EQ(t.Righe, c.atteso.Righe);
  }
}

TEST(Pannello, TestataSorgenteENote) {
  TestataSorgente t = TestataDue();
  t.altezzaBordo = "12,25";
  t.aghiCm = "7,5";
  t.ranghiCm = "10";
  t.note1 = "prima nota lunga fino in fondo alla riga";
  t.note2 = "seconda";
  t.note3 = "terza nota che non si taglia mai";
  const std::string testo = Compilato(t, {RigaDefinizione(), RigaComando("liscio", "3", "1")});
  const simulator::DatiTestata d = simulator::LeggiTestata(testo);
  EXPECT_DOUBLE_EQ(d.AltezzaBordo, 12.25);
  EXPECT_DOUBLE_EQ(d.AghiCm, 7.5);
  EXPECT_DOUBLE_EQ(d.RanghiCm, 10);
  EXPECT_TRUE(d.CentimetriDisponibili());
  EXPECT_EQ(d.Predisposizione, 2);
  EXPECT_EQ(d.CostinaDx, 60);
  EXPECT_EQ(d.CostinaSx, 50);
  EXPECT_EQ(d.Passi, 5);  // three rows plus the two 0x9C bytes
  EXPECT_EQ(d.Righe, 3);
  EXPECT_EQ(d.Note, telaio::testing::Riempi(";" + t.note1, 40) + "\r\n" + telaio::testing::Riempi(";seconda", 40) +
                        "\r\n" + telaio::testing::Riempi(";" + t.note3, 40));
  t.aghiCm = "";
  EXPECT_FALSE(simulator::LeggiTestata(Compilato(t, {RigaDefinizione()})).CentimetriDisponibili());
}

TEST(Pannello, TestiSenzaTestataNonRompono) {
  for (const std::string& s : {std::string(), std::string(","), std::string(40, ','), std::string("abc\x1A"),
                               telaio::testing::Sorgente(TestataSorgente(), {RigaDefinizione()})}) {
    const simulator::DatiTestata d = simulator::LeggiTestata(s);
    EXPECT_EQ(d.CostinaDx, 0);
    EXPECT_EQ(d.Righe, 0);
  }
  EXPECT_FALSE(simulator::HaCodice(telaio::testing::Sorgente(TestataSorgente(), {RigaDefinizione()})));
  EXPECT_EQ(simulator::CodicePannello("x\x1A\x9D\x94\r\nSORGENTE.KN3\r\n"), "\x9D\x94");
  EXPECT_EQ(simulator::CodicePannello("x\x1A\r\nSORGENTE.KN3\r\n"), "");
}

TEST(Pannello, ErroriGraviEMarcatoreNellaTestata) {
  // Grave errors: the compiler writes the header, 0x1A and the marker line with no code
  // between them; such a text has no code to walk, as a source never compiled.
  const std::string grave =
      CompilatoConErroriGravi(TestataDue(), {RigaDefinizione(), RigaComando("pippo", "1", "1")});
  ASSERT_NE(grave.find("\x1A\r\nSORGENTE.KN3\r\n"), std::string::npos);
  EXPECT_FALSE(simulator::HaCodice(grave));
  EXPECT_EQ(simulator::CodicePannello(grave), "");
  // A part named "SORGENTE" stands in the header before the 0x1A byte: the code is still
  // the one between 0x1A and the marker line, and the walk knits the piece.
  const std::vector<std::string> righe = {RigaDefinizione(), RigaComando("liscio", "3", "1")};
  TestataSorgente t = TestataDue();
  const std::string davanti = Compilato(t, righe);
  for (const char* parte : {"SORGENTE", "SORGENTE.K"}) {
    SCOPED_TRACE(parte);
    t.parte = parte;
    t.note1 = "nota";
    const std::string testo = Compilato(t, righe);
    ASSERT_LT(testo.find(parte), testo.find('\x1A'));
    EXPECT_TRUE(simulator::HaCodice(testo));
    EXPECT_EQ(simulator::CodicePannello(testo), simulator::CodicePannello(davanti));
    EXPECT_FALSE(simulator::CodicePannello(testo).empty());
    Camminata w(testo);
    EXPECT_EQ(w.Vai().TotaleBoccole, 110 * 3);
    EXPECT_TRUE(w.t.Note.starts_with(";nota")) << w.t.Note;
  }
}

TEST(Pannello, LetturaDelFile) {
  telaio::testing::DriveTemporanei d("simpan");
  const std::string compilato = Compilato(TestataDue(), {RigaDefinizione(), RigaComando("liscio", "3", "1")});
  const std::string lungo = std::string(32767 - 10, 'x') + compilato;
  d.Scrivi("p/buono.KN3", compilato);
  d.Scrivi("p/senzaprofilo.KN3", "solo testo\r\n");
  d.Scrivi("p/lungo.KN3", lungo);
  d.Scrivi("p/sorgente.KN3", telaio::testing::Sorgente(TestataSorgente(), {RigaDefinizione()}));
  struct Caso {
    const char* percorso;
    simulator::EsitoLettura esito;
  };
  const Caso casi[] = {
      {"C:\\p\\BUONO.kn3", simulator::EsitoLettura::Letto},
      {"", simulator::EsitoLettura::SenzaPercorso},
      {"C:\\p\\manca.KN3", simulator::EsitoLettura::NonLeggibile},
      {"C:\\p", simulator::EsitoLettura::NonLeggibile},
      {"C:\\p\\senzaprofilo.KN3", simulator::EsitoLettura::SenzaProfilo},
      {"C:\\p\\lungo.KN3", simulator::EsitoLettura::SenzaProfilo},
      {"C:\\p\\sorgente.KN3", simulator::EsitoLettura::Letto},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.percorso);
    const simulator::PannelloLetto p = simulator::LeggiPannelloCompilato(c.percorso);
    EXPECT_EQ(p.esito, c.esito);
    EXPECT_EQ(simulator::MessaggioLettura(p.esito, c.percorso).empty(), c.esito == simulator::EsitoLettura::Letto);
  }
  const simulator::PannelloLetto p = simulator::LeggiPannelloCompilato("C:\\p\\buono.KN3");
  // The text stops where "PROFILO ESTERNO" is complete.
  EXPECT_EQ(p.testo, compilato.substr(0, compilato.find("PROFILO ESTERNO") + 15));
  EXPECT_TRUE(simulator::HaCodice(p.testo));
  EXPECT_EQ(p.data.size(), 19u);  // dd/mm/yyyy hh:mm:ss
  EXPECT_EQ(simulator::SuggerimentoData(p.data), "Data ultima modifica " + p.data);
  // A plain source reads but holds no code.
  EXPECT_FALSE(simulator::HaCodice(simulator::LeggiPannelloCompilato("C:\\p\\sorgente.KN3").testo));
}

// ---- the walk -------------------------------------------------------------------------

TEST(Maglia, ComeLaVerificaDelCompilatore) {
  // Rows whose commands the walk and the compiler's check run treat alike: the final
  // widths and neckline agree, and the walk's courses are the check run's rows plus the
  // starting course and the predisposition byte's course.
  struct Caso {
    const char* nome;
    std::vector<std::string> righe;
  };
  const Caso casi[] = {
      {"liscio", {RigaComando("liscio", "3", "1")}},
      {"liscio lungo", {RigaComando("liscio", "300", "1")}},
      {"calati", {RigaComando("liscio", "2", "1"), RigaComando("calato        1", "2", "-1"),
                  RigaComando("calato        2", "1", "-4")}},
      {"rigati", {RigaComando("rigato        2", "-2", "2"), RigaComando("liscio", "2", "1"),
                  RigaComando("rigato        1", "1", "3")}},
      // Half a needle a course in the walk, a needle every second row in the check run.
      {"aumentazioni", {RigaComando("liscio", "1", "1"), RigaComando("aumentazione  1", "4", "1"),
                        RigaComando("aumentazione  2", "2", "1")}},
      // Narrowed on both sides, then widened again but less: the widest stays the rib's.
      {"stretto e poi allargato", {RigaComando("liscio", "2", "1"), RigaComando("calato        1", "2", "-5"),
                                   RigaComando("calato        2", "2", "-5"),
                                   RigaComando("aumentazione  1", "2", "2"),
                                   RigaComando("aumentazione  2", "2", "2")}},
      {"scollo e rientri", {RigaComando("liscio", "4", "1"), RigaDefinizione("SCOLLO"),
                            RigaComando("liscio", "4", "1"), RigaComando("scollo        1", "1", "-2"),
                            RigaComando("rientro       1", "1", "3")}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    trameo::Compilatore comp;
    std::vector<std::string> righe = {RigaDefinizione()};
    righe.insert(righe.end(), c.righe.begin(), c.righe.end());
    const trameo::EsitoCompilazione esito = CompilaSorgente(TestataDue(), righe, comp);
    const std::string& testo = esito.compilato;
    Camminata w(testo);
    const simulator::RisultatoMaglia& r = w.Vai();
    const trameo::EsitoSimulazione& v = esito.simulazione;
    EXPECT_EQ(r.LarghezzaDx, v.bordoDx);
    EXPECT_EQ(r.LarghezzaSx, v.bordoSx);
    EXPECT_EQ(r.LarghezzaMassimaDx, v.massimoBordoDx);
    EXPECT_EQ(r.LarghezzaMassimaSx, v.massimoBordoSx);
    EXPECT_EQ(r.ScolloCorrenteDx, v.scolloDx);
    EXPECT_EQ(r.RangoFinale, v.righe + 2);
    EXPECT_EQ(w.t.Righe, v.righe);
    // The dimension window's maximum is the listing's.
    const auto riepilogo = simulator::Riepilogo("C:\\x\\P.KN3", testo, w.t, r, false);
    const std::string massimo = " Misura  massima:   Destra  " + simulator::TestoNumero(v.massimoBordoDx) +
                                "   Sinistra " + simulator::TestoNumero(v.massimoBordoSx);
    EXPECT_NE(std::find(riepilogo.begin(), riepilogo.end(), std::pair<std::string, std::string>("Label18", massimo)),
              riepilogo.end())
        << massimo;
    EXPECT_NE(comp.Listato().find("massimo bordo " + std::to_string(v.massimoBordoDx) + "D " +
                                  std::to_string(v.massimoBordoSx) + "S"),
              std::string::npos);
  }
}

TEST(Maglia, MisuraMassimaMaiAbbassata) {
  // The rib is 62 on both sides: narrowed, widened, narrowed again; the widest stays 62
  // until an increase passes it, and the listing says the same.
  struct Caso {
    const char* nome;
    std::initializer_list<int> codice;
    double massimo, finale;
  };
  const Caso casi[] = {
      // NONPRODUCO 6 (both -4), NONPRODUCO 8 (both +1)
      {"stretto e allargato", {0x94, 0xBD, 0x94, 0xBF, 0x94, 0x9C}, 62, 59},
      // AUMENTAZIONE D and S, four half needles each, after NONPRODUCO 7 (both -3)
      {"aumentazioni dopo un calato", {0xBE, 0x98, 0x02, 0x99, 0x02, 0x9C}, 62, 61},
      // Widened past the rib: the widest follows the increases, then stays.
      {"oltre la costina", {0xBF, 0xBF, 0x94, 0xBD, 0x9C}, 64, 60},
      // The predisposition byte after an increase keeps it.
      {"predisposizione dopo", {0xBF, 0x9D, 0x94, 0x9C}, 63, 63},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Camminata w(ConCodice(Testata(62, 62, 20, 20), c.codice));
    const simulator::RisultatoMaglia& r = w.Vai();
    EXPECT_EQ(r.LarghezzaMassimaDx, c.massimo);
    EXPECT_EQ(r.LarghezzaMassimaSx, c.massimo);
    EXPECT_EQ(r.LarghezzaDx, c.finale);
    EXPECT_EQ(r.LarghezzaSx, c.finale);
  }
  // The panel of a technician, compiled: 62/62, narrowed by 5 and widened by 2 on each side.
  TestataSorgente t = TestataDue("62", "62", "20", "20");
  trameo::Compilatore comp;
  const std::string testo =
      CompilaSorgente(t, {RigaDefinizione(), RigaComando("liscio", "4", "1"), RigaComando("calato        1", "2", "-5"),
                          RigaComando("calato        2", "2", "-5"), RigaComando("aumentazione  1", "2", "2"),
                          RigaComando("aumentazione  2", "2", "2"), RigaComando("liscio", "4", "1")},
                      comp)
          .compilato;
  ASSERT_NE(comp.Listato().find("massimo bordo 62D 62S"), std::string::npos) << comp.Listato();
  Camminata w(testo);
  const simulator::RisultatoMaglia& r = w.Vai();
  EXPECT_LT(r.LarghezzaDx, 62);
  const auto riepilogo = simulator::Riepilogo("C:\\x\\P.KN3", testo, w.t, r, false);
  EXPECT_NE(std::find(riepilogo.begin(), riepilogo.end(),
                      std::pair<std::string, std::string>("Label18", " Misura  massima:   Destra   62   Sinistra  62")),
            riepilogo.end());
  EXPECT_NE(simulator::RiepilogoStampa(testo, "", w.t, r, ImpostazioniSimulatore())
                .testo.find(" MISURE MASSIME  Des.=  62  Sin.=  62 "),
            std::string::npos);
}

TEST(Maglia, LarghezzaSottoZeroFermaLaCamminata) {
  // Rib 60 right and 50 left.  A half-width below zero stops the walk at its course, and
  // the refusal names the course, the side and the width there; down to zero is still a
  // piece.
  struct Caso {
    const char* nome;
    std::string testata;
    std::initializer_list<int> codice;
    bool sottoZero;
    int rango;
    const char* larghezza;  // what the refusal says of the width
  };
  const Caso casi[] = {
      {"calato destro oltre lo zero", Testata(60, 50, 20, 10), {0x94, 0x90, 0x7F, 0x94, 0x94, 0x9C}, true, 2,
       "la larghezza destra del telo scende a -69 aghi, sotto zero"},
      {"calato sinistro a due", Testata(60, 50, 20, 10), {0x94, 0x94, 0x93, 0x19, 0x94, 0x9C}, true, 3,
       "la larghezza sinistra del telo scende a -4 aghi, sotto zero"},
      {"nonproduco 6 con conteggio", Testata(60, 50, 20, 10), {0x94, 0xBD, 0x0C, 0x94, 0x9C}, true, 2,
       "la larghezza sinistra del telo scende a -6 aghi, sotto zero"},
      {"fino a zero", Testata(60, 50, 20, 10), {0x94, 0x90, 0x3A, 0x91, 0x30, 0x94, 0x9C}, false, 3, ""},
      {"costine negative nella testata", Testata(-5, -3, 20, 10), {0x94, 0x9C}, true, 1,
       "la larghezza destra (-5 aghi) e la sinistra (-3 aghi) del telo scendono sotto zero"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Camminata w(ConCodice(c.testata, c.codice));
    const simulator::RisultatoMaglia& r = w.Vai();
    EXPECT_EQ(r.SottoZero, c.sottoZero);
    if (c.sottoZero) {
      EXPECT_EQ(r.RangoSottoZero, c.rango);
      EXPECT_EQ(r.RangoFinale, c.rango);  // nothing walked past it
      const std::string m = simulator::MessaggioSottoZero("C:\\P.KN3", r);
      EXPECT_EQ(m, "Il pannello C:\\P.KN3 non si pu\xF2 simulare: al rango " + std::to_string(c.rango) + " " +
                       c.larghezza + ". Correggere il pannello e compilarlo di nuovo.");
      EXPECT_EQ(m.find("danneggiato"), std::string::npos);
    } else {
      EXPECT_EQ(r.RangoFinale, c.rango);
      EXPECT_EQ(r.LarghezzaDx, 0);
      EXPECT_EQ(r.LarghezzaSx, 0);
    }
  }
  // The compiler lets a source through whose decreases pass the rib's width: refused alike.
  Camminata compilato(Compilato(TestataDue("10", "10"), {RigaDefinizione(), RigaComando("liscio", "2", "1"),
                                                         RigaComando("calato        1", "1", "-20")}));
  const simulator::RisultatoMaglia& r = compilato.Vai();
  ASSERT_TRUE(r.SottoZero);
  EXPECT_NE(simulator::MessaggioSottoZero("C:\\P.KN3", r).find(" la larghezza destra del telo scende a -1 aghi, sotto zero."),
            std::string::npos)
      << simulator::MessaggioSottoZero("C:\\P.KN3", r);
}

TEST(Maglia, PassiScrittiAMano) {
  // Header: rib 60 right, 50 left, neckline 20 right, 10 left, both sides of their own.
  struct Caso {
    const char* nome;
    std::initializer_list<int> codice;
    int rango;
    double dx, sx;
    int scolloDx;
    std::size_t bande;
  };
  const Caso casi[] = {
      // A count after LISCIO: count + 1 more courses under one band.
      {"liscio con conteggio", {0x94, 0x03, 0x9C}, 6, 60, 50, 20, 2},
      // A count after a neckline step: count + 1 more steps, the course stays.
      {"scollo con conteggio", {0x80, 0x04, 0x9C}, 1, 60, 50, 26, 2},
      {"rientro prima avanza", {0x88, 0x9C}, 2, 60, 50, 19, 1},
      {"calato a destra e a sinistra", {0x90, 0x93, 0x02, 0x9C}, 1, 59, 42, 20, 0},
      // AUMENTAZIONE: half a needle a course, one band a course.
      {"aumentazione con conteggio 19", {0x98, 0x13, 0x9C}, 22, 70.5, 50, 20, 21},
      {"aumentazione a sinistra", {0x99, 0x9C}, 2, 60, 50.5, 20, 1},
      {"nonproduco 6, 7, 8", {0xBD, 0xBE, 0xBF, 0x9C}, 1, 54, 44, 20, 0},
      // The predisposition byte is a course of its own; the end byte none.
      {"predisposizione", {0x9D, 0x94, 0x01, 0x9C}, 5, 60, 50, 20, 2},
      // Codes without effect and without course.
      {"codici vuoti", {0xA2, 0xAA, 0xB8, 0x9C}, 1, 60, 50, 20, 0},
      // NONPRODUCO 9 and 10 move the course and consume a following count.
      {"nonproduco 9 con conteggio", {0xAD, 0x05, 0x9C}, 3, 60, 50, 20, 2},
      // PUNZONATO: jump and needle bytes as signed.
      {"punzonato", {0x9B, 0x02, 0xF6, 0x9C}, 1, 60, 50, 12, 1},
      // A family command cut short ends the walk.
      {"punzonato troncato", {0x94, 0x9B, 0x02}, 2, 60, 50, 20, 1},
      // Without the end byte the walk ends at the last byte.
      {"senza fine", {0x94, 0x94}, 3, 60, 50, 20, 2},
      // The end byte ends the walk.
      {"dopo la fine", {0x94, 0x9C, 0x94, 0x94}, 2, 60, 50, 20, 1},
      // Counts before any command do nothing.
      {"conteggio iniziale", {0x05, 0x94}, 2, 60, 50, 20, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Camminata w(ConCodice(Testata(60, 50, 20, 10), c.codice));
    const simulator::RisultatoMaglia& r = w.Vai();
    EXPECT_EQ(r.RangoFinale, c.rango);
    EXPECT_EQ(r.LarghezzaDx, c.dx);
    EXPECT_EQ(r.LarghezzaSx, c.sx);
    EXPECT_EQ(r.ScolloCorrenteDx, c.scolloDx);
    EXPECT_EQ(r.ScolloCorrenteSx, c.scolloDx);  // the drawn neckline is symmetric
    EXPECT_EQ(w.Bande().size(), c.bande);
    EXPECT_FALSE(r.OltreRanghi);
  }
}

TEST(Maglia, DisegnoDelleBande) {
  Camminata w(ConCodice(Testata(60, 50, 20, 10), {0x94, 0x03, 0xD6, 0x94, 0x9C}));
  w.imp.ColoriGuidafili[1] = 65280;
  simulator::Vista v;
  v.Ingrandimento = 10;
  w.Vai(v);
  const std::vector<plat::Primitive> b = w.Bande();
  ASSERT_EQ(b.size(), 4u);
  // LISCIO: course 2, from the base line up; x of the half-widths.
  EXPECT_EQ(b[0].x1, 4000 - 500);
  EXPECT_EQ(b[0].x2, 4000 + 600);
  EXPECT_EQ(b[0].y1, 8000 - 20);
  EXPECT_EQ(b[0].y2, 8000);
  EXPECT_EQ(b[0].color, 255);
  // The count: courses 3 to 6 under one band.
  EXPECT_EQ(b[1].y1, 8000 - 60);
  EXPECT_EQ(b[1].y2, 8000 - 20);
  // RIGATO 2 in a step that goes on: the guide's colour, a band of no height.
  EXPECT_EQ(b[2].y1, b[2].y2);
  EXPECT_EQ(b[2].color, 65280);
  EXPECT_EQ(b[3].color, 65280);
  EXPECT_GT(w.m->Risultato().BoccoleGuida[1], 0);  // guide 2 knitted
  // Every walk starts again with guide 1.
  w.Vai(v);
  EXPECT_EQ(w.Bande()[0].color, 255);
  EXPECT_EQ(w.s.Primitives().front().kind, plat::PrimKind::Clear);
  EXPECT_EQ(w.s.Primitives().front().color, 32896);

  // The centimetre view starts with the striped border band (3 cm at 4 courses a cm).
  TestataSorgente t = TestataDue();
  t.altezzaBordo = "3";
  t.ranghiCm = "4";
  Camminata c(ConCodice(Testata(60, 50, 20, 10), {0x94, 0x9C}, t));
  v.Centimetri = true;
  const simulator::RisultatoMaglia& r = c.Vai(v);
  EXPECT_EQ(r.RangoFinale, 13);
  const std::vector<plat::Primitive> bc = c.Bande();
  ASSERT_GT(bc.size(), 1u);
  EXPECT_EQ(bc[0].y1, 8000 - 120);
  EXPECT_EQ(bc.back().y1, 8000 - 130);
  // On the picture's pixels (15 units each) the band from 3500 to 4600 is an even mix of
  // the guide's red and the grey on both sides of the bed's centre.
  const std::vector<std::int32_t> riga = RigaDipinta(c.s, 530);
  for (int x = 3500 / 15 + 1; x < 4600 / 15 - 1; ++x) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(QuotaDelColore(riga[static_cast<std::size_t>(x)], 255), 0.5, 0.07);
  }
}

// The border band as the pixels show it: strips of the guide's colour and light grey where
// a strip is wider than a pixel; where it is narrower, an even mix all across the band, the
// same left and right of the centre (never one colour on one side and the other beyond).
TEST(Maglia, FasciaDelBordo) {
  const std::int32_t rosso = 255;
  {
    // 2 pixels a unit: strips of 4 pixels, red first, from 4 units to the step that passes 29.
    plat::Surface s(80, 10);
    s.SetUserScale(0, 0, 40, 10);
    s.Clear(0);
    simulator::DisegnaFasciaBordo(s, 4, 29, 2, 8, rosso);
    const std::vector<std::int32_t> riga = RigaDipinta(s, 5);
    for (int x = 0; x < 80; ++x) {
      SCOPED_TRACE(x);
      const std::int32_t atteso = x < 8 || x >= 64 ? 0 : (x - 8) / 4 % 2 == 0 ? rosso : simulator::kGrigioChiaro;
      EXPECT_EQ(riga[static_cast<std::size_t>(x)], atteso);
    }
    EXPECT_EQ(RigaDipinta(s, 1), std::vector<std::int32_t>(80, 0));  // above the band
    // No room for a step, or no pixels to draw on: nothing.
    const std::size_t prima = s.Size();
    simulator::DisegnaFasciaBordo(s, 20, 19, 2, 8, rosso);
    plat::Surface vuota;
    vuota.SetUserScale(0, 0, 40, 10);
    simulator::DisegnaFasciaBordo(vuota, 4, 29, 2, 8, rosso);
    EXPECT_EQ(s.Size(), prima);
    EXPECT_EQ(vuota.Size(), 0u);
  }
  // 12, 15 and 8000/667 units a pixel (the picture at both resolutions): a strip is a
  // fraction of a pixel.
  for (double unita : {12.0, 15.0, 8000.0 / 667}) {
    SCOPED_TRACE(unita);
    plat::Surface s(200, 10);
    s.SetUserScale(0, 0, 200 * unita, 10);
    s.Clear(0);
    simulator::DisegnaFasciaBordo(s, 20 * unita, 180 * unita, 2, 8, rosso);
    const std::vector<std::int32_t> riga = RigaDipinta(s, 5);
    double sinistra = 0, destra = 0;
    for (int x = 21; x < 179; ++x) {
      SCOPED_TRACE(x);
      const double q = QuotaDelColore(riga[static_cast<std::size_t>(x)], rosso);
      EXPECT_NEAR(q, 0.5, 0.07);
      (x < 100 ? sinistra : destra) += q;
    }
    EXPECT_NEAR(sinistra / 79, destra / 79, 0.02);
    EXPECT_EQ(riga[19], 0);
    EXPECT_EQ(riga[182], 0);
  }
}

TEST(Maglia, SegniDiScolloECalato) {
  // PRODUCO 3 turns both neckline marks on; SCOLLO D+1 then draws two white points, a
  // CALATO one edge mark; PRODUCO 4 turns them off again.
  Camminata w(ConCodice(Testata(60, 50, 20, 10), {0xB2, 0x80, 0x90, 0xB3, 0x80, 0x9C}));
  w.Vai();
  EXPECT_EQ(w.Punti(), 3);
  for (const plat::Primitive& p : w.s.Primitives())
    if (p.kind == plat::PrimKind::Dot) {
      EXPECT_EQ(p.color, simulator::kBianco);
    }
  // In symmetric work a left change is taken over by the right side when drawn.
  Camminata s(ConCodice(Testata(60, 50, 20, 10, 1), {0x91, 0x9C}));
  EXPECT_EQ(s.Vai().LarghezzaSx, 60);
}

TEST(Maglia, LimitiDiRanghiECoordinate) {
  // 0x94 followed by counts 0x7F: 128 courses each; 100 of them pass 10000 courses.
  std::string codice;
  std::string testo = Testata(60, 50, 20, 10) + "\x1A\x94";
  for (int i = 0; i < 100; ++i) testo += '\x7F';
  testo += "\r\n" + telaio::testing::Sorgente(TestataDue(), {RigaDefinizione()});
  Camminata w(testo);
  const simulator::RisultatoMaglia& r = w.Vai();
  EXPECT_TRUE(r.OltreRanghi);
  EXPECT_EQ(r.RangoFinale, simulator::kMassimoRanghi);
  // A tall piece at a high zoom: coordinates kept in 16 bits, flagged.
  simulator::Vista v;
  v.Ingrandimento = 50;
  EXPECT_TRUE(w.Vai(v).FuoriScala);
  for (const plat::Primitive& p : w.s.Primitives()) {
    EXPECT_GE(p.y1, -32768);
    EXPECT_LE(p.y1, 32767);
  }
  Camminata piccolo(ConCodice(Testata(60, 50, 20, 10), {0x94, 0x9C}));
  EXPECT_FALSE(piccolo.Vai(v).FuoriScala);
}

TEST(Maglia, RegistroDeiGuidafili) {
  // Predisposition, LISCIO, RIGATO 2, LISCIO, end.
  const std::string testo = ConCodice(Testata(60, 50, 20, 10), {0x9D, 0x94, 0x96, 0x94, 0x9C});
  struct Caso {
    int parita;
    std::vector<std::string> righe;  // log lines 0..6
  };
  const Caso casi[] = {
      {0,
       {" 1* 2 1 1 1 1 1 1 1 0", " 1* 1 1 1 1 1 1 1 1 1", " 1* 2 1 1 1 1 1 1 1 2", " 1* 1 1 1 1 1 1 1 1 3",
        " 2E 2 2 1 1 1 1 1 1 4", " 2* 2 1 1 1 1 1 1 1 5", " 2* 2 2 1 1 1 1 1 1 6"}},
      {1,
       {" 1* 1 1 1 1 1 1 1 1 0", " 1* 2 1 1 1 1 1 1 1 1", " 1* 1 1 1 1 1 1 1 1 2", " 1* 2 1 1 1 1 1 1 1 3",
        " 2* 1 1 1 1 1 1 1 1 4", " 2* 1 2 1 1 1 1 1 1 5", " 2* 1 1 1 1 1 1 1 1 6"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.parita);
    ImpostazioniSimulatore imp;
    imp.Lati[8] = static_cast<std::uint8_t>(c.parita);
    Camminata w(testo, imp);
    w.Vai();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.m->RigaRegistro(i), c.righe[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(w.m->RigaRegistro(7), "");
    // Later walks leave the log as it is, even with the other parity, until it is
    // unlocked and reset.
    w.imp.Lati[8] = static_cast<std::uint8_t>(1 - c.parita);
    w.Vai();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.m->RigaRegistro(i), c.righe[static_cast<std::size_t>(i)]) << i;
    w.m->SbloccaRigato();
    w.m->Rigato(0, 1, 100);
    EXPECT_EQ(w.m->RigaRegistro(0), "");
  }
  // The idle-course frame mode: guide 4 is guide 1's twin, marked "V" where sides agree.
  ImpostazioniSimulatore giro;
  giro.GiroAVuoto = 1;
  Camminata w(ConCodice(Testata(60, 50, 20, 10), {0x94, 0xA3, 0x94, 0x9C}), giro);
  w.Vai();
  EXPECT_EQ(w.m->RigaRegistro(3), " 1V 1 1 1 1 1 1 1 1 3");
}

TEST(Maglia, ContoDelleBoccole) {
  // 110 stitches a course, counted from course 3: guide 1 knits courses 3 to 6, guide 2
  // courses 7 to 9.
  Camminata w(ConCodice(Testata(60, 50, 20, 10), {0x94, 0x03, 0x96, 0x01, 0x9C}));
  const simulator::RisultatoMaglia& r = w.Vai();
  EXPECT_EQ(r.TotaleBoccole, 110 * 7);
  EXPECT_EQ(r.BoccoleGuida[0], 110 * 4);
  EXPECT_EQ(r.BoccoleGuida[1], 110 * 3);
}

TEST(Lettura, PuntatoreInAghiECentimetri) {
  simulator::DatiTestata t;
  t.AghiCm = 7;
  t.RanghiCm = 5;
  simulator::Vista v;
  struct Caso {
    double x, y;
    bool cm;
    const char* aghi;
    const char* ranghi;
  };
  const Caso casi[] = {
      {4000, 8000, false, "Aghi =  0", "Ranghi = 0"},
      {4000 + 1200, 8000 - 350, false, "Aghi =  120", "Ranghi = 35"},
      {4000 - 55, 8000, false, "Aghi = -6", "Ranghi = 0"},
      {4000 + 1200, 8000 - 1000, true, "Centim.  17.1", "Centim. 20"},
      {4000 - 1200, 8000 - 1010, true, "Centim. -17.1", "Centim. 20.2"},
  };
  for (const Caso& c : casi) {
    v.Centimetri = c.cm;
    const simulator::Lettura l = simulator::LetturaPuntatore(c.x, c.y, v, t);
    EXPECT_EQ(l.aghi, c.aghi);
    EXPECT_EQ(l.ranghi, c.ranghi);
  }
}

TEST(Riepilogo, AghiECentimetri) {
  TestataSorgente ts = TestataDue("120", "96", "20", "10");
  ts.aghiCm = "7";
  ts.ranghiCm = "5";
  ts.altezzaBordo = "3";
  const std::string testo = Compilato(ts, {RigaDefinizione(), RigaComando("liscio", "10", "1")});
  Camminata w(testo);
  w.Vai();
  auto testo_di = [](const auto& v, const std::string& nome) {
    for (const auto& [n, t] : v)
      if (n == nome) return t;
    return std::string("?");
  };
  const auto aghi = simulator::Riepilogo("C:\\x\\P.KN3", testo, w.t, w.m->Risultato(), false);
  EXPECT_EQ(testo_di(aghi, "Label17"), "Riepilogo misure espresse in aghi e ranghi");
  EXPECT_EQ(testo_di(aghi, "Label2"), "Tipo MAGLI");
  EXPECT_EQ(testo_di(aghi, "Label4"), "Parte  DAVANTI---");
  EXPECT_EQ(testo_di(aghi, "Label19"), " Misura iniziale:       Destra   120   Sinistra  96");
  EXPECT_EQ(testo_di(aghi, "Label25"), "Tot.boccole bordo escluso  2160");
  EXPECT_EQ(testo_di(aghi, "Label23"), " Giri persi :  2");
  const auto cm = simulator::Riepilogo("C:\\x\\P.KN3", testo, w.t, w.m->Risultato(), true);
  // 120 needles at 7 a cm: 171 tenths, shown as 17.
  EXPECT_EQ(testo_di(cm, "Label19"), " Misura iniziale:       Destra   17   Sinistra  14");
  EXPECT_EQ(testo_di(cm, "Label25"), "Lunghezza totale cm.  5");
}

}  // namespace
}  // namespace simulator::test
