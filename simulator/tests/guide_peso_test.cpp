// The simulator's core beyond the walk: the guides' settings, the stripe check and the
// chronology over the guide log, the weight against a sample, the print summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/draw/surface.h"
#include "simulator/guide.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"
#include "simulator/peso.h"
#include "simulator/riepilogo.h"
#include "model/numeri.h"
#include "platform/text.h"

namespace simulator::test {
namespace {

using simulator::ImpostazioniSimulatore;

// ---- guides -----------------------------------------------------------------------------

TEST(Guide, LatiParitaEGiroAVuoto) {
  ImpostazioniSimulatore imp;
  // A side cell goes round three values, the parity two.
  const char* attesi[] = {"---->", "NO", "<----"};
  for (const char* a : attesi) {
    simulator::ProssimoLato(imp, 2);
    EXPECT_EQ(simulator::DidascaliaLato(imp, 2), a);
  }
  EXPECT_EQ(simulator::DidascaliaLato(imp, 8), " PARI ");
  simulator::ProssimoLato(imp, 8);
  EXPECT_EQ(simulator::DidascaliaLato(imp, 8), "DISPARI ");
  simulator::ProssimoLato(imp, 8);
  EXPECT_EQ(simulator::DidascaliaLato(imp, 8), " PARI ");

  // Frame mode: 4, 5, 6 take the colours and sides of 1, 2, 3, and follow them.
  EXPECT_EQ(simulator::DidascaliaGiro(imp), " Rigato normale fino a 8 colori");
  imp.Lati[1] = 2;
  simulator::CambiaGiroAVuoto(imp);
  EXPECT_EQ(simulator::DidascaliaGiro(imp), "Telaio con giro a vuoto  colori 4/5/6  = 1/2/3 uguali");
  EXPECT_EQ(imp.Lati[4], 2);
  EXPECT_EQ(imp.ColoriGuidafili[3], imp.ColoriGuidafili[0]);
  simulator::ImpostaColore(imp, 2, 65280);
  EXPECT_EQ(imp.ColoreGuida(5), 65280);
  simulator::ProssimoLato(imp, 0);
  EXPECT_EQ(imp.Lati[3], 2);
  // Leaving it keeps what was copied; then colour 5 no longer follows 2.
  simulator::CambiaGiroAVuoto(imp);
  EXPECT_EQ(imp.GiroAVuoto, 0);
  simulator::ImpostaColore(imp, 2, 255);
  EXPECT_EQ(imp.ColoreGuida(5), 65280);
  simulator::ImpostaColore(imp, 0, 16777215);
  EXPECT_EQ(imp.ColoreSfondo, 16777215);
}

TEST(Guide, ControlloRigati) {
  // LISCIO, RIGATO 2, LISCIO: guide 2 comes in on the side guide 1 has left unless it
  // starts on the other one.
  const std::string testo = ConCodice(Testata(60, 50, 20, 10), {0x9D, 0x94, 0x96, 0x94, 0x9C});
  struct Caso {
    const char* nome;
    std::uint8_t latoGuida2;
    std::vector<int> sfasate;
  };
  const Caso casi[] = {{"dal lato sbagliato", 1, {4}}, {"dal lato giusto", 2, {}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ImpostazioniSimulatore imp;
    imp.Lati[1] = c.latoGuida2;
    Camminata g(testo, imp);
    g.Vai();
    EXPECT_EQ(simulator::RigheSfasate(*g.m), c.sfasate);
  }

  struct Messaggio {
    int righe;
    std::string inizio, fine;
  };
  const Messaggio messaggi[] = {
      {0, "Nessun errore  nello scambio guidafili", "Nessun errore  nello scambio guidafili"},
      {1, "Scambio di colore sfasato alla riga 1", "Scambio di colore sfasato alla riga 1"},
      {20, "Scambio di colore sfasato alla riga 1\r\n", "alla riga 20"},
      {21, "Scambio di colore sfasato alla riga 1\r\n", "alla riga 20\r\n... e altre 1 riga"},
      {9000, "Scambio di colore sfasato alla riga 1\r\n", "alla riga 20\r\n... e altre 8980 righe"},
  };
  for (const Messaggio& m : messaggi) {
    std::vector<int> v;
    for (int i = 1; i <= m.righe; ++i) v.push_back(i);
    const std::string s = simulator::MessaggioRigati(v);
    EXPECT_TRUE(s.starts_with(m.inizio)) << s;
    EXPECT_TRUE(s.ends_with(m.fine)) << s;
    EXPECT_EQ(s.find("alla riga 21"), std::string::npos);
  }
}

// A walk cut at course 10000 closes the guide log there as the end byte does: the lines of
// the guide in use since the last change are written, the change is checked.
TEST(Guide, RegistroChiusoAlRangoDiecimila) {
  // Predisposition (course 2), LISCIO (3), 77 counts of 128 courses (9859), RIGATO 2 on
  // course 9860, LISCIO and counts past 10000.  With the even parity an even course is on
  // side 2: guide 1 leaves course 9860 on side 2, guide 2 starts on side 1, so that change
  // is wrong; with the odd parity it is right.
  std::vector<int> codice = {0x9D, 0x94};
  codice.insert(codice.end(), 77, 0x7F);
  for (int b : {0x96, 0x94, 0x7F, 0x7F, 0x7F}) codice.push_back(b);
  std::string testo = Testata(60, 50, 20, 10) + '\x1A';
  for (int b : codice) testo += static_cast<char>(b);
  testo += "\r\n" + telaio::testing::Sorgente(TestataDue(), {RigaDefinizione()});
  struct Caso {
    std::uint8_t parita;
    std::vector<int> sfasate;
    const char *riga1, *riga2, *riga9860, *riga10000;
  };
  const Caso casi[] = {
      {0, {9860}, " 1* 1 1 1 1 1 1 1 1 1", " 1* 2 1 1 1 1 1 1 1 2", " 2E 2 2 1 1 1 1 1 1 9860",
       " 2* 2 2 1 1 1 1 1 1 10000"},
      {1, {}, " 1* 2 1 1 1 1 1 1 1 1", " 1* 1 1 1 1 1 1 1 1 2", " 2* 1 1 1 1 1 1 1 1 9860",
       " 2* 1 1 1 1 1 1 1 1 10000"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(static_cast<int>(c.parita));
    ImpostazioniSimulatore imp;
    imp.Lati[8] = c.parita;
    Camminata w(testo, imp);
    ASSERT_TRUE(w.Vai().OltreRanghi);
    EXPECT_EQ(simulator::RigheSfasate(*w.m), c.sfasate);
    EXPECT_EQ(w.m->RigaRegistro(1), c.riga1);
    EXPECT_EQ(w.m->RigaRegistro(2), c.riga2);
    EXPECT_EQ(w.m->RigaRegistro(9860), c.riga9860);
    EXPECT_EQ(w.m->RigaRegistro(10000), c.riga10000);
    int vuote = 0;
    for (int i = 0; i <= simulator::kMassimoRanghi; ++i) vuote += w.m->RigaRegistro(i).empty();
    EXPECT_EQ(vuote, 0);
  }

  // The same compiled panel with 900 plain rows more before the change (the change still
  // below 10000, the end past it) tells the same change 900 courses later, and its
  // chronology starts as the shorter one's.
  auto pannello = [](const char* prima) {
    return Compilato(TestataDue(), {RigaDefinizione(), RigaComando("liscio", prima, "1"),
                                    RigaComando("rigato        2", "1", "1"), RigaComando("liscio", "200", "1")});
  };
  std::size_t cambiSfasati = 0;
  for (std::uint8_t parita : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(parita));
    ImpostazioniSimulatore imp;
    imp.Lati[8] = parita;
    Camminata corto(pannello("8990"), imp), lungo(pannello("9890"), imp);
    ASSERT_FALSE(corto.Vai().OltreRanghi);
    ASSERT_TRUE(lungo.Vai().OltreRanghi);
    std::vector<int> attese = simulator::RigheSfasate(*corto.m);
    cambiSfasati += attese.size();
    for (int& r : attese) r += 900;
    EXPECT_EQ(simulator::RigheSfasate(*lungo.m), attese);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(lungo.m->RigaRegistro(i), corto.m->RigaRegistro(i)) << i;
  }
  EXPECT_EQ(cambiSfasati, 1u);  // one of the two parities makes the change wrong
}

TEST(Guide, Cronologia) {
  ImpostazioniSimulatore giro;
  giro.GiroAVuoto = 1;
  Camminata a(ConCodice(Testata(60, 50, 20, 10), {0x9D, 0x94, 0x96, 0x94, 0x9C}));
  a.Vai();
  Camminata b(ConCodice(Testata(60, 50, 20, 10), {0x94, 0xA3, 0x94, 0x9C}), giro);
  b.Vai();
  struct Caso {
    const char* nome;
    const simulator::Maglia& m;
    int riga;
    std::string lato1, lato2;  // guides on each side, as digits
    std::string rango;
    int guida;
    std::string segno;
  };
  const Caso casi[] = {
      // " 2E 2 2 1 1 1 1 1 1 4"
      {"cambio sfasato", *a.m, -3, "345678", "12", "4", 2, "ERR"},
      {"primo rango", *a.m, 0, "12345678", "", "1", 1, "<---->"},
      {"giro a vuoto", *b.m, -2, "12345678", "", "3", 1, "VUO"},
      {"mai scritto", *a.m, -100, "", "", "", 0, "<---->"},
      {"oltre il registro", *a.m, -20000, "", "", "", 0, "<---->"},
      {"sotto il registro", *a.m, 5, "", "", "", 0, "<---->"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const simulator::VoceCronologia v = simulator::DatiRighe(c.m, c.riga);
    std::string l1, l2;
    for (int k = 0; k < 8; ++k) {
      if (v.lato1[static_cast<std::size_t>(k)]) l1 += static_cast<char>('1' + k);
      if (v.lato2[static_cast<std::size_t>(k)]) l2 += static_cast<char>('1' + k);
    }
    EXPECT_EQ(l1, c.lato1);
    EXPECT_EQ(l2, c.lato2);
    EXPECT_EQ(v.rango, c.rango);
    EXPECT_EQ(v.guida, c.guida);
    EXPECT_EQ(v.segno, c.segno);
  }
  // The pointer and the cross-hair: course 1 - riga lies at y = base - (1 - riga) x zoom.
  simulator::Vista v;
  EXPECT_EQ(simulator::RigaPuntatore(8000, v), 0);
  EXPECT_EQ(simulator::RigaPuntatore(8000 - 40, v), -4);
  EXPECT_EQ(simulator::YCronologia(-4, v), 8000 - 40);
}

TEST(Maglia, FasciaDiStopNelColoreCorrente) {
  // RIGATO 2, then STOP: the stop band below the course line in guide 2's colour.
  Camminata g(ConCodice(Testata(60, 50, 20, 10), {0x96, 0xA0, 0x9C}));
  g.imp.ColoriGuidafili[1] = 65280;
  g.Vai();
  int fasce = 0;
  for (const plat::Primitive& p : g.s.Primitives())
    if (p.kind == plat::PrimKind::Box && p.y2 - p.y1 == 18) {
      ++fasce;
      EXPECT_EQ(p.color, 65280);
    }
  EXPECT_EQ(fasce, 1);
}

// ---- weight -----------------------------------------------------------------------------

TEST(Peso, CampioneEMoltiplicatore) {
  struct Caso {
    const char* nome;
    std::int16_t grammi;
    std::int32_t boccole;
    double totale, guida;
    std::string peso, pesoGuida, molt;
  };
  const Caso casi[] = {
      {"250 g su 100000", 250, 100000, 50000, 333, "125", "0.8", " Moltiplicatore =  0.0025"},
      {"tagliato al decimo", 3, 7, 10, 1, "4.2", "0.4", " Moltiplicatore =  0.42857142857142855"},
      {"senza campione", 0, 0, 50000, 333, "Mancano i dati", "Mancano i dati", "Mancano i dati"},
      {"campione di zero boccole", 250, 0, 50000, 333, "Mancano i dati", "Mancano i dati", "Mancano i dati"},
      {"peso negativo nel file", -5, 1000, 50000, 333, "Mancano i dati", "Mancano i dati", "Mancano i dati"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ImpostazioniSimulatore imp;
    imp.GrammiCampione = c.grammi;
    imp.BoccoleCampione = c.boccole;
    imp.PercorsoCampione = "C:\\brisola\\telaio1\\CAMPIONE.KN3";
    simulator::RisultatoMaglia r;
    r.TotaleBoccole = c.totale;
    r.BoccoleGuida[6] = c.guida;
    const simulator::TestiPeso p = simulator::CalcolaPeso(imp, r);
    EXPECT_EQ(p.totale, c.peso);
    EXPECT_EQ(p.guide[6], c.pesoGuida);
    EXPECT_EQ(p.molt, c.molt);
    if (c.peso != "Mancano i dati") {
      EXPECT_EQ(p.campione, "Peso pannello campione = grammi " + simulator::TestoNumero(c.grammi));
      EXPECT_EQ(p.nome, "Nome pannello campione = ....CAMPIONE.KN3");
      EXPECT_EQ(p.guide[0], "0");
    } else {
      EXPECT_EQ(p.campione, "Mancano i dati");
      EXPECT_EQ(p.nome, "Mancano i dati");
    }
  }
}

TEST(Peso, GrammiDigitati) {
  struct Caso {
    const char* testo;
    int grammi;  // 0: refused
  };
  const Caso casi[] = {{"250", 250}, {"12.6", 13}, {"7 g", 7}, {"999", 999}, {"", 0},
                       {"0", 0},     {"0.4", 0},   {"-5", 0}, {"abc", 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    const std::optional<std::int16_t> g = simulator::GrammiDigitati(c.testo);
    EXPECT_EQ(g.value_or(0), c.grammi);
  }
  ImpostazioniSimulatore imp;
  simulator::RisultatoMaglia r;
  r.TotaleBoccole = 12345.5;
  simulator::NuovoCampione(imp, "C:\\x\\P.KN3", 200, r);
  EXPECT_EQ(imp.GrammiCampione, 200);
  EXPECT_EQ(imp.BoccoleCampione, 12346);
  EXPECT_EQ(imp.PercorsoCampione, "C:\\x\\P.KN3");
}

TEST(Peso, CampioneSoloDaUnaCamminataValida) {
  // A walk without stitches (no course knitted, or the negative total of a walk over no
  // code) or cut at the log's end leaves the stored sample as it was.
  struct Caso {
    const char* nome;
    double totale;
    bool oltre;
    std::int16_t grammi;
    bool accettato;
  };
  const Caso casi[] = {
      {"valido", 2160, false, 54, true},       {"nessuna boccola", 0, false, 54, false},
      {"totale negativo", -120, false, 54, false}, {"meno di mezza boccola", 0.4, false, 54, false},
      {"fermo a 10000 ranghi", 500000, true, 54, false}, {"zero grammi", 2160, false, 0, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ImpostazioniSimulatore imp;
    imp.PercorsoCampione = "C:\\x\\VECCHIO.KN3";
    imp.BoccoleCampione = 10000;
    imp.GrammiCampione = 100;
    simulator::RisultatoMaglia r;
    r.TotaleBoccole = c.totale;
    r.OltreRanghi = c.oltre;
    EXPECT_EQ(simulator::CampioneRifiutato(r).empty(), c.accettato || c.grammi == 0);
    EXPECT_EQ(simulator::NuovoCampione(imp, "C:\\x\\P.KN3", c.grammi, r), c.accettato);
    EXPECT_EQ(imp.PercorsoCampione, c.accettato ? "C:\\x\\P.KN3" : "C:\\x\\VECCHIO.KN3");
    EXPECT_EQ(imp.BoccoleCampione, c.accettato ? 2160 : 10000);
    EXPECT_EQ(imp.GrammiCampione, c.accettato ? 54 : 100);
  }
}

// ---- print summary ----------------------------------------------------------------------

TEST(Riepilogo, Stampa) {
  // 120 right, 96 left; 10 plain courses, then guide 2 for 10.
  TestataSorgente ts = TestataDue("120", "96", "20", "10");
  ts.aghiCm = "7";
  ts.ranghiCm = "5";
  ts.altezzaBordo = "3";
  const std::vector<std::string> righe = {RigaDefinizione(), RigaComando("liscio", "10", "1"),
                                          RigaComando("rigato        2", "1", "1"), RigaComando("liscio", "10", "1")};
  const std::string testo = Compilato(ts, righe);
  ImpostazioniSimulatore imp;
  imp.PercorsoCampione = "C:\\brisola\\telaio1\\CAMP.KN3";
  imp.GrammiCampione = 100;
  imp.BoccoleCampione = 10000;
  Camminata g(testo, imp);
  const simulator::RisultatoMaglia& r = g.Vai();
  ASSERT_GT(r.BoccoleGuida[1], 0);
  const simulator::RiepilogoDiStampa s = simulator::RiepilogoStampa(testo, "16/12/2026 10:00:00", g.t, r, g.imp);
  const std::vector<std::string> l = plat::SplitLines(s.testo);
  ASSERT_EQ(l.size(), 9u) << s.testo;
  EXPECT_EQ(l[0], " Tipo MAGLI     Taglia 42     Parte  DAVANTI---     Densit\xE0 12------   Ultima modifica 16/12/2026 10:00:00");
  EXPECT_EQ(l[1], " AGHI DI INIZIO  Des.=  120  Sin.=  96  Scollo  =  20    INDICE TELAIO Des.=  60  Sin.=  48  Scollo =  10");
  EXPECT_EQ(l[2], " MISURE MASSIME  Des.=  " + simulator::TestoNumero(r.LarghezzaMassimaDx).substr(1) + "  Sin.= " +
                      simulator::TestoNumero(r.LarghezzaMassimaSx) + "                   INDICE TELAIO  Des.= " +
                      simulator::TestoNumero(r.LarghezzaMassimaDx / 2) + " Sin.= " + simulator::TestoNumero(r.LarghezzaMassimaSx / 2));
  EXPECT_NE(r.LarghezzaMassimaDx, r.LarghezzaMassimaSx);
  // Whole centimetres of the rows, plus the border as it stands.
  const std::string lunghezza = simulator::TestoNumero(model::ArrotondaPari(g.t.Righe / 0.5 / 10.0 + 0) + 3);
  EXPECT_EQ(l[4], " RANGHI TOTALI = " + simulator::TestoNumero(g.t.Righe) + "  GIRI PERSI = " +
                      simulator::TestoNumero(g.t.Passi - g.t.Righe) + "  LUNGHEZZA SMACCHINATA cm. " + lunghezza);
  EXPECT_EQ(l[5], " Calcolo del peso riferito al campione C:\\brisola\\telaio1\\CAMP.KN3 Di peso = grammi  100");
  EXPECT_EQ(l[6], " PESO TOTALE BORDO ESCLUSO = " + simulator::TestoPeso(0.01, r.TotaleBoccole));
  EXPECT_EQ(l[7], " PESI PER COLORI ");
  EXPECT_EQ(l[8], " Col.1 =" + simulator::TestoPeso(0.01, r.BoccoleGuida[0]) + "  Col.2 =" +
                      simulator::TestoPeso(0.01, r.BoccoleGuida[1]));
  EXPECT_TRUE(s.legenda[0] && s.legenda[1]);
  EXPECT_FALSE(s.legenda[6]);
  EXPECT_EQ(s.testo.find(" Col.7 ="), std::string::npos);

  // Symmetric and other work print the left maximum equal to the right one; without a
  // sample the summary ends with the missing-sample sentence and no legend.
  for (int predisposizione : {1, 3}) {
    simulator::DatiTestata t = g.t;
    t.Predisposizione = static_cast<std::int16_t>(predisposizione);
    const simulator::RiepilogoDiStampa p = simulator::RiepilogoStampa(testo, "", t, r, ImpostazioniSimulatore());
    const std::vector<std::string> lp = plat::SplitLines(p.testo);
    ASSERT_EQ(lp.size(), 6u);
    EXPECT_NE(lp[2].find("Sin.= " + simulator::TestoNumero(r.LarghezzaMassimaDx) + " "), std::string::npos) << lp[2];
    EXPECT_EQ(lp[5], " NON ESISTE UN PANNELLO CAMPIONE PER IL CALCOLO DEL PESO !");
    EXPECT_EQ(p.legenda, (std::array<bool, 8>{}));
  }
  // Without the figures for centimetres, the length is missing.
  simulator::DatiTestata t = g.t;
  t.RanghiCm = 0;
  EXPECT_NE(simulator::RiepilogoStampa(testo, "", t, r, imp).testo.find(" GIRI PERSI =  2 MANCANO I DATI PER IL CALCOLO DELLA LUNGHEZZA !\r\n"),
            std::string::npos);
}


TEST(Riepilogo, FermoAlRangoDiecimila) {
  // 10320 courses in the header, the walk stops at 10000: the dimension summary, the weights
  // and the print summary say their figures stop there; a whole walk says nothing.
  ImpostazioniSimulatore imp;
  imp.PercorsoCampione = "C:\\brisola\\telaio1\\CAMP.KN3";
  imp.GrammiCampione = 100;
  imp.BoccoleCampione = 10000;
  const std::string lungo = CompilatoOltreRanghi();
  Camminata g(lungo, imp);
  const simulator::RisultatoMaglia& r = g.Vai();
  ASSERT_TRUE(r.OltreRanghi);
  EXPECT_EQ(g.t.Righe, 10320);
  const std::string nota = simulator::NotaOltreRanghi();
  EXPECT_NE(nota.find("10000"), std::string::npos);
  const auto righe = simulator::Riepilogo("C:\\x\\L.KN3", lungo, g.t, r, false);
  ASSERT_EQ(righe.size(), 25u);
  EXPECT_EQ(righe.back(), (std::pair<std::string, std::string>("Label24", nota)));
  EXPECT_EQ(simulator::Riepilogo("C:\\x\\L.KN3", lungo, g.t, r, true).back().second, nota);
  EXPECT_EQ(simulator::CalcolaPeso(g.imp, r).nota, nota);
  const std::vector<std::string> l = plat::SplitLines(simulator::RiepilogoStampa(lungo, "", g.t, r, g.imp).testo);
  ASSERT_GE(l.size(), 6u);
  EXPECT_TRUE(l[4].starts_with(" RANGHI TOTALI =  10320")) << l[4];
  EXPECT_EQ(l[5], " " + nota);

  Camminata corto(Compilato(TestataDue(), {RigaDefinizione(), RigaComando("liscio", "10", "1")}), imp);
  const simulator::RisultatoMaglia& rc = corto.Vai();
  EXPECT_EQ(simulator::Riepilogo("", "", corto.t, rc, false).size(), 24u);
  EXPECT_EQ(simulator::CalcolaPeso(corto.imp, rc).nota, "");
  EXPECT_EQ(simulator::RiepilogoStampa("", "", corto.t, rc, corto.imp).testo.find(nota), std::string::npos);
}

}  // namespace
}  // namespace simulator::test
