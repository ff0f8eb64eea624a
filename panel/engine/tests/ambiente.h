#pragma once
// Test set-up of the engine: a temporary drive C: with the built library in its support
// folder, a machine folder C:\M with the function list of the tests, and panels built
// from source lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/simulazione.h"
#include "model/funzioni.h"
#include "model/libreria.h"
#include "model/libreria_binding.h"
#include "model/pannello.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/sorgente.h"
#include "trameo/libreria.h"

namespace engine::test {

// One source line of a command row (telaio::testing::RigaComando) with the zone letter "."
// and the flag 4; `blocco` "-" chains the row to the next one.
inline std::string Linea(std::string_view parola, std::string_view intervallo, std::string_view ripetizione,
                         char blocco = ' ') {
  return telaio::testing::RigaComando(parola, intervallo, ripetizione, '.', '4', ' ', blocco);
}
// A DEFINIZIONE line of a kind (telaio::testing::RigaDefinizione).
inline std::string Definizione(std::string_view tipo = "PROFILO ESTERNO") {
  return telaio::testing::RigaDefinizione(tipo);
}

class Ambiente {
 public:
  Ambiente() {
    std::filesystem::create_directories(drive_.C("M/ARCH"));
    drive_.InstallaLibreria(TRAMEO_DLL_FILE);
    Scrivi("M/VELMISA.KEY", telaio::testing::ElencoMacchina());
    binding_ = std::make_unique<trameo::Libreria>("C:\\brisola\\supporto\\trameo.dll");
    lib_ = model::CreaLibreriaBinding(*binding_);
    model::EsitoFunzioni esito = model::CaricaFunzioniMacchina(elenco_, *lib_, "C:\\M");
    EXPECT_TRUE(esito.Ok()) << esito.Messaggio;
  }
  Ambiente(const Ambiente&) = delete;
  Ambiente& operator=(const Ambiente&) = delete;

  model::Libreria& Lib() { return *lib_; }
  const model::ElencoFunzioni& Elenco() const { return elenco_; }
  std::filesystem::path C(std::string_view relativo) const { return drive_.C(relativo); }
  void Scrivi(std::string_view relativo, std::string_view bytes) const { drive_.Scrivi(relativo, bytes); }
  std::string Leggi(std::string_view relativo) const { return drive_.Leggi(relativo); }

  // A panel of these source lines with a plain header (Costina 40, Scollo 10, Frontura
  // 320, comb width 30, Predisposizione 1).
  std::unique_ptr<model::Pannello> Pannello(const std::vector<std::string>& linee, model::ParametriTelaio parametri = {},
                                            model::Libreria* lib = nullptr) {
    auto p = std::make_unique<model::Pannello>(lib ? *lib : *lib_, elenco_, parametri);
    p->Testata.Frontura = "320";
    p->Testata.IngombroPettini = "30";
    p->Testata.CostinaDx = "40";
    p->Testata.CostinaSx = "40";
    p->Testata.ScolloDx = "10";
    p->Testata.ScolloSx = "10";
    p->Testata.Predisposizione = "1";
    p->Testata.ValorePredisposizione = 1;
    for (const std::string& l : linee) {
      model::EsitoConversione e = p->ConvertiRigaSorgente(l);
      EXPECT_TRUE(e.Ok) << l << ": " << e.Messaggio;
      EXPECT_TRUE(p->Righe.AccodaRiga(p->Corrente.RigaCorrente));
    }
    return p;
  }

 private:
  telaio::testing::DriveTemporanei drive_{"motore"};
  std::unique_ptr<trameo::Libreria> binding_;
  std::unique_ptr<model::Libreria> lib_;
  model::ElencoFunzioni elenco_;
};

// Stripe, stop, slow course, two decreases, comb, neckline and cable on a symmetric panel.
inline std::unique_ptr<model::Pannello> PannelloSimmetrico(Ambiente& amb) {
  auto p = amb.Pannello({Definizione(), Linea("liscio", "10", "1"), Linea("rigato        3", "1", "1"),
                         Linea("stop", "1", "1"), Linea("girolente", "1", "1"), Linea("calato        1", "2", "2"),
                         Linea("pet_destro", "0", "1"), Linea("scollo        2", "1", "1"),
                         Linea("treccia_des", "1", "1"), Linea("liscio", "1", "1")});
  p->Testata.AghiCm = "5";
  p->Testata.RanghiCm = "10";
  p->Testata.AltezzaBordo = "3,5";
  return p;
}
// Right and left decreases on a panel with Predisposizione 2 and no symmetry bits.
inline std::unique_ptr<model::Pannello> PannelloAsimmetrico(Ambiente& amb) {
  model::ParametriTelaio par;
  par.SimmetriaSimulatore = 0;
  auto p = amb.Pannello({Definizione(), Linea("liscio", "5", "1"), Linea("calato        1", "1", "2"),
                         Linea("liscio", "3", "1"), Definizione("LATO SINISTRO"), Linea("liscio", "5", "1"),
                         Linea("calato        2", "1", "1")},
                        par);
  p->Testata.Predisposizione = "2";
  p->Testata.ValorePredisposizione = 2;
  p->Testata.CostinaSx = "30";
  p->Testata.ScolloSx = "8";
  p->Testata.AghiCm = "5";
  return p;
}

// A row's text from column `da` (from 1) for `n` characters.
inline std::string Colonne(const model::RigaComando& r, int da, int n) { return r.Parte(da - 1, n); }

}  // namespace engine::test
