// The model against the real shared object, staged as "C:\brisola\supporto\trameo.dll" on a
// temporary drive and called through the program's binding or the table of pointers it binds.
#include <gtest/gtest.h>

#include "model/funzioni.h"
#include "model/libreria_binding.h"
#include "model/pannello.h"
#include "model/sorgente.h"
#include "pannello_doro.h"
#include "prova.h"
#include "trameo/libreria.h"

namespace {

// The model reaches the library through the program's binding, or through the table of
// pointers that the binding filled (both give the same answers).
enum class Via { Binding, Puntatori };
std::string NomeVia(Via v) { return v == Via::Binding ? "Binding" : "Puntatori"; }
void PrintTo(Via v, std::ostream* os) { *os << NomeVia(v); }

class ModelloLibreriaReale : public ::testing::TestWithParam<Via> {
 protected:
  void SetUp() override {
    drive.InstallaLibreria(TRAMEO_DLL);
    binding = std::make_unique<trameo::Libreria>("C:\\brisola\\supporto\\trameo.dll");
    std::string errore;
    ASSERT_TRUE(binding->Carica(&errore)) << errore;
    lib = GetParam() == Via::Binding ? model::CreaLibreriaBinding(*binding)
                                     : model::CreaLibreria(binding->Puntatori());
  }
  model::test::DriveProva drive;
  std::unique_ptr<trameo::Libreria> binding;
  std::unique_ptr<model::Libreria> lib;
};

TEST_P(ModelloLibreriaReale, ElencoLegatoAllaTabella) {
  drive.Scrivi("M/VELMISA.KEY", model::test::ElencoProva());
  model::ElencoFunzioni e;
  auto esito = model::CaricaFunzioniMacchina(e, *lib, "C:\\M");
  ASSERT_TRUE(esito.Ok()) << esito.Messaggio;
  EXPECT_EQ(e.IndiciFunzione[0], 20);
  EXPECT_EQ(e.IndiciFunzione[4], 0);
  EXPECT_EQ(e.NomeFunzione[6], "AUMENTA");
  EXPECT_EQ(e.IndiciFunzione[25], 69);
  EXPECT_EQ(e.NomeFunzione[28], "PETTINI_?");
  EXPECT_EQ(model::test::NomeComando(e, 0), "liscio");

  // A list naming a function the library lacks: the fatal message; the manager goes on.
  drive.Scrivi("N/Velmisa.key", "DEFINIZIONE\r\nSCOLLO\r\nMagliaRasata ; nuova\r\n");
  esito = model::CaricaFunzioniMacchina(e, *lib, "C:\\N");
  EXPECT_EQ(esito.Errore, model::ErroreFunzioni::FunzioneNonDefinita);
  EXPECT_EQ(esito.Messaggio,
            "La funzione 'MAGLIARASATA' non \xE8 definita nel file TRAMEO.DLL. Contattare l'assistenza tecnica.");
  esito = model::CaricaFunzioniMacchina(e, *lib, "C:\\N", model::ModoCaricamento::Silenzioso);
  EXPECT_TRUE(esito.Ok());
  EXPECT_EQ(e.NumeroFunzioni, 4);
  EXPECT_EQ(e.IndiciFunzione[2], -1);
}

TEST_P(ModelloLibreriaReale, PannelloDoroConLaLibreria) {
  model::ElencoFunzioni e;
  ASSERT_TRUE(model::CaricaFunzioniDaTesto(e, *lib, model::test::ElencoProva()).Ok());
  model::Pannello p(*lib, e);
  model::test::CostruisciPannello(p);
  // The library's fresh rows: LISCIO without parameters, CALATO " 2" in columns 14-15.
  EXPECT_EQ(p.Righe.Riga(2).Parte(0, 29), "calato        2, 1   , 1    .");
  EXPECT_EQ(p.Righe.Riga(0).Parte(12, 15), "PROFILO ESTERNO");
  std::string atteso = model::test::Testata40() + model::test::Righe();
  EXPECT_EQ(model::ScriviSorgente(p), atteso);
  model::Pannello q(*lib, e);
  ASSERT_TRUE(model::LeggiPannello(q, atteso, 0, "P").Ok());
  EXPECT_EQ(model::test::SenzaCalcolate(q.Righe), model::test::SenzaCalcolate(p.Righe));
  EXPECT_EQ(model::ScriviSorgente(q), atteso);
  // An old-style definition text becomes its kind.
  ASSERT_TRUE(q.ConvertiRigaSorgente("definizione ASIM. 1").Ok);
  EXPECT_EQ(q.Corrente.RigaCorrente.Parte(12, 19), "LATO SINISTRO      ");
}

INSTANTIATE_TEST_SUITE_P(Vie, ModelloLibreriaReale, ::testing::Values(Via::Binding, Via::Puntatori),
                         [](const ::testing::TestParamInfo<Via>& i) { return NomeVia(i.param); });

}  // namespace
