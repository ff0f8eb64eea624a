#pragma once
// The golden panel: a header with notes and rows of several functions, built through the
// row operations, and the bytes the writer must give for it.
#include <string>
#include <vector>

#include "model/pannello.h"
#include "model/sorgente.h"
#include "prova.h"
#include "telaio/testing/sorgente.h"

namespace model::test {

inline std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

using telaio::testing::Testo;

inline const std::string kInizio = "; --- Inizio programma -----;" + B(11);

// The header of the golden panel, Predisposizione 1 (40-character lines).
inline std::string Testata40() {
  return Testo({
      "SORGENTE.KN3",
      "tipo GO---, taglia 4-,parte DAVANTI---  ",
      "frontura 320, densita 12-14---          ",
      "costina 120" + B(29),
      "scollo  30 " + B(29),
      ";Alt.bordo 4,5--Ag.cm 12,5-Ran.cm 10--- ",
      "predisposizione 1" + B(23),
      "uscita 1" + B(32),
      ";Prima nota" + B(29),
      ";" + B(39),
      ";terza nota, con uscita" + B(17),
      kInizio,
  });
}

// The rows of the golden panel, as the writer puts them.
inline std::string Righe() {
  return Testo({
      "definizione PROFILO ESTERNO" + B(13),
      "liscio         , 3   , 2   ;  A5        ",
      "calato        2, 1   , 1   ;   4        ",
      "aumentazione  1, 2   , 1   ;   4        ",
      "car_off 0  10  , 3   ,-1   ;  M7        ",
      "liscio         , 0   , 1   ;  S6        ",
      "definizione ALTRO" + B(23),
      "ripeto         , 0   , 1999;   4        ",
  });
}

inline void ImpostaTestata(model::TestataPannello& t) {
  t.Tipo = "GO";
  t.Taglia = "4";
  t.Parte = "DAVANTI";
  t.Frontura = "320";
  t.Densita = "12-14";
  t.CostinaDx = "120";
  t.CostinaSx = "90";
  t.ScolloDx = "30";
  t.ScolloSx = "25";
  t.AltezzaBordo = "4,5";
  t.AghiCm = "12,5";
  t.RanghiCm = "10";
  t.Predisposizione = "1";
  t.ValorePredisposizione = 1;
  t.Uscita = "1";
  t.Note1 = "Prima nota";
  t.Note2 = "";
  t.Note3 = "terza nota, con uscita";
}

// Builds the golden panel through the row operations.
inline void CostruisciPannello(model::Pannello& p) {
  ImpostaTestata(p.Testata);
  p.NuovoPannello();
  auto inserisci = [&](int16_t linea) {
    p.InserisciFunzione(linea, 1);
    return p.Righe.NumeroRighe - 1;
  };
  int r = inserisci(model::test::kLiscio);
  model::RigaComando riga = p.Righe.Riga(r);
  riga.Scrivi(17, "3");
  riga.Scrivi(23, "2");
  riga.Scrivi(55, "Avvit.");
  riga.ImpostaColonna(63, 'L');
  p.Righe.ImpostaRiga(r, riga);
  inserisci(model::test::kCalato);
  inserisci(model::test::kAumentazione);
  r = inserisci(model::test::kCarOff);
  riga = p.Righe.Riga(r);
  riga.ImpostaColonna(23, '-');  // block mark
  riga.ImpostaColonna(29, 'C');
  riga.Scrivi(55, "Manica");
  riga.ImpostaColonna(63, 'B');
  p.Righe.ImpostaRiga(r, riga);
  r = inserisci(model::test::kLiscio);
  riga = p.Righe.Riga(r);
  riga.Scrivi(17, "0");
  riga.ImpostaColonna(17, '-');  // a zero Intervallo loses its sign
  riga.Scrivi(55, "Spalla");
  riga.ImpostaColonna(63, 'P');
  p.Righe.ImpostaRiga(r, riga);
  inserisci(model::test::kDefinizione);
  r = inserisci(model::test::kRipeto);
  riga = p.Righe.Riga(r);
  riga.Scrivi(23, "1999");
  p.Righe.ImpostaRiga(r, riga);
}

// The rows without their computed columns (fields 4 to 7), which the simulation rebuilds.
inline std::vector<std::string> SenzaCalcolate(const model::StrutturaRighe& s) {
  std::vector<std::string> v;
  for (int i = 0; i < s.NumeroRighe; ++i) {
    std::string t = s.Riga(i).Testo();
    if (model::LeggiTipoRiga(s.Riga(i)) != 0) {
      t.replace(30, 24, B(24));
    } else {
      t.replace(31, 12, B(12));  // between the two spans of a DEFINIZIONE row
    }
    v.push_back(t);
  }
  return v;
}

}  // namespace model::test
