// Row deletion with the left-side guard, the Predisposizione keys and the row grid's help
// keys and tooltips, on panels built here over a small function table of our own.
#include "engine/regole.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/testata.h"
#include "model/funzioni.h"
#include "model/libreria.h"
#include "model/pannello.h"
#include "model/riga.h"

namespace {

// Library rows of the table below.
constexpr int32_t kLiscio = 0, kCalato = 1, kScollo = 6, kPunz = 8, kDefinizione = 20;
// Function-list lines (row types).
constexpr int32_t kTipoDefinizione = 0, kTipoScollo = 1, kTipoCalato = 3, kTipoLiscio = 4,
                  kTipoPetSinistro = 33;

// The spans the rules read; everything else answers as the library's end row.
class Tabella final : public model::Libreria {
 public:
  IndiceFunzione CercaFunzione(std::string_view, std::string* nome) override {
    if (nome) nome->clear();
    return -1;
  }
  model::PosizioniParametri GetPosizioneParametri(IndiceFunzione i) override {
    switch (i) {
      case kCalato:
      case kScollo: return {13, 14, -1, -1};
      case kPunz: return {7, 8, 10, 13};
      case kDefinizione: return {12, 30, 43, 62};
      default: return {};
    }
  }
  model::DefaultFunzione GetDefault(IndiceFunzione) override { return {"", "", "1", "1"}; }
  std::string Clicca(model::Clic, IndiceFunzione, std::string_view) override { return {}; }
  void SimulaFunzione(IndiceFunzione, DatiSimulazione* d) override { *d = DatiSimulazione{}; }
  int32_t Compilazione(std::string_view, std::string_view, std::string* listato) override {
    if (listato) listato->clear();
    return 3;
  }
};

// A row: `testo` from column 1 over the empty row, then the hidden numbers.
model::RigaComando R(std::string_view testo, int32_t indice, int32_t tipo) {
  model::RigaComando r(model::RigaVuota(1));
  r.Scrivi(0, testo);
  return model::AggiungiNumeriNascosti(r.Testo(), indice, tipo);
}
model::RigaComando Definizione(std::string_view tipo) {
  return R("definizione " + std::string(tipo), kDefinizione, kTipoDefinizione);
}
model::RigaComando Liscio() { return R("liscio", kLiscio, kTipoLiscio); }
model::RigaComando Calato(std::string_view p1) { return R("calato       " + std::string(p1), kCalato, kTipoCalato); }
model::RigaComando Scollo(std::string_view p1) { return R("scollo       " + std::string(p1), kScollo, kTipoScollo); }

class Regole : public ::testing::Test {
 protected:
  Regole() {
    elenco_.NumeroFunzioni = 1;
    elenco_.ParolaFunzione[0] = "DEFINIZIONE";
  }
  std::unique_ptr<model::Pannello> Pannello(const std::vector<model::RigaComando>& righe, int16_t simmetria = 3) {
    model::ParametriTelaio par;
    par.SimmetriaSimulatore = simmetria;
    auto p = std::make_unique<model::Pannello>(lib_, elenco_, par);
    for (const model::RigaComando& r : righe) EXPECT_TRUE(p->Righe.AccodaRiga(r));
    return p;
  }
  static void Seleziona(model::Pannello& p, int linea) {
    p.Righe.LineaSelezionata = static_cast<int16_t>(linea);
    p.Righe.RigaSelezionata = static_cast<int16_t>(linea);
  }

  Tabella lib_;
  model::ElencoFunzioni elenco_;
};

TEST_F(Regole, DeletingARowAndTheLeftSideGuard) {
  const std::vector<model::RigaComando> sinistro = {
      Definizione("PROFILO ESTERNO"), Liscio(), Definizione("LATO SINISTRO"), Scollo(" 1"), Calato("1s"), Liscio()};
  const std::vector<model::RigaComando> sezioneChiusa = {
      Definizione("PROFILO ESTERNO"), Definizione("LATO SINISTRO"), Scollo(" 2"), Definizione("ALTRO"), Calato("1s")};
  struct Caso {
    const char* nome;
    const std::vector<model::RigaComando>* righe;
    int linea, rigaGriglia;
    const char* predisposizione;
    bool beep, cancella;
    const char* errore;
    int lineaDopo;  // the row cursor after a deletion
  };
  const Caso casi[] = {
      {"no row cursor", &sinistro, -1, -1, "2", true, false, "", -1},
      {"row 0 stays", &sinistro, 0, 0, "2", true, false, "", 0},
      {"row out of the grid's view", &sinistro, 1, -1, "2", true, false, "", 1},
      {"a plain row: the next one moves in", &sinistro, 1, 1, "2", false, false, "", 1},
      {"the last row: no cursor", &sinistro, 5, 5, "2", false, false, "", -1},
      {"left side with an s row in its section", &sinistro, 2, 2, "2", false, true, "Errore_Parametro1_Sx", 2},
      {"one column: no guard", &sinistro, 2, 2, "1", false, false, "", 2},
      {"an empty field is not 2", &sinistro, 2, 2, "", false, false, "", 2},
      {"the s row lies past the next DEFINIZIONE", &sezioneChiusa, 1, 1, "2", false, true, "", 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    auto p = Pannello(*c.righe);
    Seleziona(*p, c.linea);
    p->Righe.RigaSelezionata = static_cast<int16_t>(c.rigaGriglia);
    const int16_t prima = p->Righe.NumeroRighe;
    const model::RigaComando seguente = p->Righe.Riga(c.linea + 1);

    const engine::EsitoEliminazione e = engine::EliminaRiga(*p, c.predisposizione);
    EXPECT_EQ(e.Beep, c.beep);
    EXPECT_EQ(e.CancellaErrore, c.cancella);
    EXPECT_EQ(e.ErroreAiuto, c.errore);
    const bool eliminata = !c.beep && std::string(c.errore).empty();
    EXPECT_EQ(e.Eliminata, eliminata);
    EXPECT_EQ(p->Righe.NumeroRighe, eliminata ? prima - 1 : prima);
    EXPECT_EQ(p->Righe.LineaSelezionata, c.lineaDopo);
    if (eliminata && c.lineaDopo >= 0) {
      EXPECT_EQ(p->Corrente.RigaCorrente, seguente);
    }
  }
}

TEST_F(Regole, PredisposizioneKeys) {
  // A comb row whose name holds "sin" is no left-side section; neither is row 0.
  auto libero = Pannello({Definizione("LATO SINISTRO"), Liscio(), R("pet_sinistro", 27, kTipoPetSinistro)});
  auto sinistro = Pannello({Definizione("PROFILO ESTERNO"), Liscio(), Definizione("LATO SINISTRO")});
  sinistro->Testata.ValorePredisposizione = 2;

  for (char k : {'1', '3'}) {
    const engine::EsitoPredisposizione ok = engine::TastoPredisposizione(*libero, k);
    EXPECT_FALSE(ok.Beep);
    EXPECT_TRUE(ok.ErroreAiuto.empty());
    EXPECT_TRUE(ok.CancellaErrore);
    EXPECT_TRUE(ok.NascondiSinistra);
    EXPECT_EQ(ok.Testo, std::string(1, k));

    const engine::EsitoPredisposizione no = engine::TastoPredisposizione(*sinistro, k);
    EXPECT_EQ(no.ErroreAiuto, "Errore_Predisposizione");
    EXPECT_EQ(no.Testo, "2") << "the field gets back the last accepted value";
    EXPECT_FALSE(no.NascondiSinistra || no.CancellaErrore || no.Beep);
  }

  // 2 shows what the machine does not make symmetric and hides nothing.
  struct Simm {
    int16_t simmetria;
    bool costina, scollo;
  };
  for (Simm s : {Simm{0, true, true}, Simm{1, true, false}, Simm{2, false, true}, Simm{3, false, false}}) {
    auto p = Pannello({Definizione("PROFILO ESTERNO"), Definizione("LATO SINISTRO")}, s.simmetria);
    const engine::EsitoPredisposizione e = engine::TastoPredisposizione(*p, '2');
    EXPECT_EQ(e.MostraCostinaSx, s.costina) << s.simmetria;
    EXPECT_EQ(e.MostraScolloSx, s.scollo) << s.simmetria;
    EXPECT_FALSE(e.NascondiSinistra || e.Beep || e.CancellaErrore);
    EXPECT_EQ(e.Testo, "2");
  }

  EXPECT_EQ(engine::TastoPredisposizione(*sinistro, engine::kTastoCancella).Testo, "");
  for (char k : {'0', '4', 'a', ' ', '\0'}) {
    const engine::EsitoPredisposizione e = engine::TastoPredisposizione(*libero, k);
    EXPECT_TRUE(e.Beep) << int(k);
    EXPECT_FALSE(e.Testo.has_value()) << int(k);
  }

  // The release: a text that is not blank becomes the accepted value.
  EXPECT_FALSE(engine::RilascioPredisposizione(*sinistro, "  "));
  EXPECT_EQ(sinistro->Testata.ValorePredisposizione, 2);
  EXPECT_TRUE(engine::RilascioPredisposizione(*sinistro, " 3"));
  EXPECT_EQ(sinistro->Testata.ValorePredisposizione, 3);
}

TEST_F(Regole, HelpKeyOfTheRowFieldUnderThePointer) {
  const std::string liscio = Liscio().Testo();
  const std::string calato = Calato("1s").Testo();
  const std::string punz = R("punz_d  1  2", kPunz, 8).Testo();
  struct Caso {
    const std::string* testo;
    int colonna;
    const char* chiave;
  };
  const std::string vuota = "   ";
  const std::string nessuna;
  const Caso casi[] = {
      {&vuota, 3, "Lista_Pannello"}, {&nessuna, 0, "Lista_Pannello"},
      {&liscio, 0, "Funzione:LISCIO"}, {&liscio, 6, "Funzione:LISCIO"},  // up to the first blank
      {&liscio, 7, ""},  {&liscio, 15, ""},  // the rest of the word field, the "," after it
      {&liscio, 18, "Intervallo"}, {&liscio, 24, "Ripetizione"}, {&liscio, 28, "Ciclo_di_Cicli"},
      {&liscio, 33, "Totale_Ranghi"}, {&liscio, 35, "Carro_Esterno"}, {&liscio, 41, "Carro_Interno"},
      {&liscio, 50, "Messaggio"}, {&liscio, 55, "Modellatura"}, {&liscio, 62, "Flag"},
      {&liscio, 63, ""}, {&liscio, 72, ""},
      {&calato, 13, "Parametro1"}, {&calato, 2, "Funzione:CALATO"},
      {&punz, 7, "Parametro1"}, {&punz, 11, "Parametro2"}, {&punz, 3, "Funzione:PUNZ_D"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(engine::ChiaveAiutoRiga(lib_, *c.testo, c.colonna), c.chiave) << "'" << *c.testo << "' " << c.colonna;
  }
}

TEST_F(Regole, CentimetreTooltipOfTheCourseAndCarriageColumns) {
  model::RigaComando r = Liscio();
  r.ScriviAllineato(30, 4, "  30");
  r.ScriviAllineato(35, 3, " 80");
  r.ScriviAllineato(39, 3, "  1");
  const std::string t = r.Testo();
  const char* richiesta = "Inserisci i fattori Aghi-cm e Ranghi-cm per visualizzare i dati convertiti in cm";
  EXPECT_EQ(engine::TooltipRiga(t, 30, "2,5", "3"), "10,00 cm  32,00 cm  0,40 cm");
  EXPECT_EQ(engine::TooltipRiga(t, 41, "2,5", "3"), "10,00 cm  32,00 cm  0,40 cm");
  EXPECT_EQ(engine::TooltipRiga(t, 29, "2,5", "3"), "");
  EXPECT_EQ(engine::TooltipRiga(t, 42, "2,5", "3"), "");
  EXPECT_EQ(engine::TooltipRiga(t, 33, "", "3"), richiesta);
  EXPECT_EQ(engine::TooltipRiga(t, 33, "2,5", "0"), richiesta);
}

// Start-up's header after a panel was read: control characters gone from every text, the
// symmetry value from its field's number, the machine's comb clearance in place of the
// file's; two columns only for 2.
TEST_F(Regole, HeaderAfterReading) {
  struct Caso {
    const char* predisposizione;
    int16_t valore;
    bool dueColonne;
  };
  const Caso casi[] = {{"2", 2, true}, {"1", 1, false}, {"2,5", 2, true}, {"3,5", 4, false}, {"", 0, false},
                       {"\x1A" "3", 3, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.predisposizione);
    model::ParametriTelaio par;
    par.IngombroPettiniStandard = 25;
    model::Pannello p(lib_, elenco_, par);
    p.Testata.Tipo = "MA\x1AGL";
    p.Testata.Note1 = "prima\r\n nota\x7F";
    p.Testata.IngombroPettini = "40";
    p.Testata.Predisposizione = c.predisposizione;
    EXPECT_EQ(engine::SistemaTestataLetta(p), c.dueColonne);
    EXPECT_EQ(p.Testata.Tipo, "MAGL");
    EXPECT_EQ(p.Testata.Note1, "prima nota");
    EXPECT_EQ(p.Testata.IngombroPettini, "25");
    EXPECT_EQ(p.Testata.ValorePredisposizione, c.valore);
  }
}

// The symmetry value is kept in 16 bits as the machine's values and settings are: a
// number past them keeps the nearest value, and never wraps round to 2 (two columns).
TEST_F(Regole, SymmetryValueBeyond16Bits) {
  model::Pannello p(lib_, elenco_, model::ParametriTelaio{});
  for (const auto& [testo, valore] : {std::pair{"65538", 32767}, std::pair{"-65534", -32768}}) {
    SCOPED_TRACE(testo);
    EXPECT_TRUE(engine::RilascioPredisposizione(p, testo));
    EXPECT_EQ(p.Testata.ValorePredisposizione, valore);
    p.Testata.Predisposizione = testo;
    EXPECT_FALSE(engine::SistemaTestataLetta(p));
    EXPECT_EQ(p.Testata.ValorePredisposizione, valore);
  }
}

// A field left blank: the rib and neckline fields take their start texts back, the comb
// clearance the machine's, Predisposizione its last accepted value; the others stay blank.
TEST_F(Regole, BlankFieldsTakeBackTheirValues) {
  using C = engine::CampoTestata;
  model::ParametriTelaio par;
  par.IngombroPettiniStandard = 25;
  model::Pannello p(lib_, elenco_, par);
  p.Testata.ValorePredisposizione = 2;
  struct Caso {
    C campo;
    const char* testo;
    std::optional<std::string> dopo;
  };
  const Caso casi[] = {{C::CostinaDx, "", "100"}, {C::CostinaSx, " ", "100"}, {C::ScolloDx, "", "1"},
                       {C::ScolloSx, "", "1"},    {C::IngombroPettini, "", "25"}, {C::Predisposizione, "", "2"},
                       {C::CostinaDx, "7", std::nullopt}, {C::Tipo, "", std::nullopt}, {C::AghiCm, "", std::nullopt}};
  for (const Caso& c : casi) {
    EXPECT_EQ(engine::TestoSeVuoto(p, c.campo, c.testo), c.dopo) << engine::Dati(c.campo).Nome << " '" << c.testo << "'";
  }
}

// The command list follows the list order, in lower case, without empty names and names
// that begin before "A" (a digit, a sign); an accented letter sorts after "A" and stays.
TEST(ListaComandi, NamesInTheListOrderInLowerCase) {
  model::ElencoFunzioni e;
  const char* const nomi[] = {"LISCIO", "", "3PUNTI", "Calato", "-X", "\xC8STO", "aumentazione"};
  for (std::size_t i = 0; i < std::size(nomi); ++i) e.NomeFunzione[i] = nomi[i];
  e.OrdineFunzioni = {6, 0, 1, 2, 3, 4, 5};
  e.NumeroComandi = 6;  // the last line is not in the list
  EXPECT_EQ(engine::VociListaComandi(e), (std::vector<std::string>{"aumentazione", "liscio", "calato"}));
  e.NumeroComandi = 7;
  EXPECT_EQ(engine::VociListaComandi(e).back(), "\xE8sto");
}

// The context key: a selected grid line and a chosen command each add their own part.
TEST(RegoleContesto, ContextKeyOfRowAndCommand) {
  EXPECT_EQ(engine::ChiaveContesto(false, false), "0");
  EXPECT_EQ(engine::ChiaveContesto(false, true), "1");
  EXPECT_EQ(engine::ChiaveContesto(true, false), "2");
  EXPECT_EQ(engine::ChiaveContesto(true, true), "3");
}

}  // namespace
