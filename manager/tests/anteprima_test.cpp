// The manager's preview: which files preview and which show the warning, the summary's
// header and final values, and the report's lines and pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "anteprima_ambiente.h"
#include "engine/disegno.h"
#include "engine/motore.h"
#include "model/numeri.h"
#include "manager/riepilogo.h"
#include "telaio/testing/utente.h"

namespace {

using namespace manager::test;

// The text drawn in twips with its top-left corner at (x, y); "<none>" when none.
std::string TestoA(const plat::Surface& s, int x, int y) {
  std::string trovato = "<none>";
  for (const plat::Primitive& p : s.Primitives())
    if (p.kind == plat::PrimKind::Text && p.unit == plat::ScaleUnit::Twips && p.x1 == x && p.y1 == y)
      trovato = std::string(s.TextOf(p));
  return trovato;
}

std::string Sorgente(const tt::TestataSorgente& t = {}) {
  return tt::Sorgente(t, {tt::RigaDefinizione(), Riga("liscio", "20", "1"), Riga("girolente", "1", "1"),
                          Riga("liscio", "30", "1")});
}

TEST(OrdimoAnteprima, FileCheNonSiPossonoMostrare) {
  const std::string buona = Sorgente();
  struct Caso {
    const char* nome;
    std::string bytes;
    bool valido;
  } casi[] = {
      {"compilato", Compilato(buona), true},
      {"solo sorgente", buona, false},
      {"codice vuoto", std::string(24, 'H') + "\x1A\r\n" + buona, false},
      {"1A prima della posizione 20", std::string(10, 'H') + "\x1A\x94\x94" + buona, false},
      {"senza marcatore", Compilato(buona.substr(buona.find("\r\n") + 2)), false},
      {"parola sconosciuta",
       Compilato(tt::Sorgente({}, {tt::RigaDefinizione(), Riga("maglia", "20", "1")})), false},
      {"riga di testata mancante", Compilato(buona.substr(0, buona.find("predisposizione"))), false},
  };
  Ambiente amb;
  for (const Caso& c : casi) {
    plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
    const auto prima = std::filesystem::last_write_time(amb.Drive().C("M/VELMISA.KEY"));
    EXPECT_EQ(amb.Anteprima("P", c.bytes, {}, &sup), c.valido) << c.nome;
    EXPECT_EQ(amb.A().Valido(), c.valido) << c.nome;
    EXPECT_EQ(sup.FindText(manager::kAvvisoPannelloNonValido) != nullptr, !c.valido) << c.nome;
    if (!c.valido) {
      EXPECT_EQ(TestoA(sup, 100, 500), manager::kAvvisoPannelloNonValido) << c.nome;
    }
    // Reading changes no file.
    EXPECT_EQ(amb.Drive().Leggi("M/ARCH/P.Kn3"), c.bytes) << c.nome;
    EXPECT_EQ(std::filesystem::last_write_time(amb.Drive().C("M/VELMISA.KEY")), prima);
  }
  // A missing panel or function list is never created by reading it.
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  EXPECT_FALSE(amb.A().Carica("C:\\M\\ARCH\\NESSUNO.Kn3", "C:\\M", {}, &sup));
  EXPECT_FALSE(std::filesystem::exists(amb.Drive().C("M/ARCH/NESSUNO.Kn3")));
  std::filesystem::remove(amb.Drive().C("M/VELMISA.KEY"));
  EXPECT_FALSE(amb.Anteprima("P", Compilato(buona), {}, &sup)) << "every word unbound";
  EXPECT_FALSE(std::filesystem::exists(amb.Drive().C("M/VELMISA.KEY")));
}

// A panel file that can't be read at all is not blamed on its knitting: the warning says
// the file can't be read (gone since the list was read, a folder in its place, no read
// permission).
TEST(OrdimoAnteprima, FileCheNonSiPuoLeggere) {
  Ambiente amb;
  const std::string buono = Compilato(Sorgente());
  const auto illeggibile = [&amb](const std::string& percorso) {
    plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
    return !amb.A().Carica(percorso, "C:\\M", {}, &sup) && amb.A().Avviso() == manager::kAvvisoFileIlleggibile &&
           TestoA(sup, 100, 500) == "ATTENZIONE: il file del pannello" &&
           TestoA(sup, 100, 780) == "non si pu\xF2 leggere." && sup.FindText(manager::kAvvisoPannelloNonValido) == nullptr;
  };
  EXPECT_TRUE(illeggibile("C:\\M\\ARCH\\NESSUNO.Kn3"));
  std::filesystem::create_directories(amb.Drive().C("M/ARCH/CARTELLA.Kn3"));
  EXPECT_TRUE(illeggibile("C:\\M\\ARCH\\CARTELLA.Kn3"));

  // A valid panel in between shows no warning; then its file loses its read permission.
  ASSERT_TRUE(amb.Anteprima("P", buono));
  EXPECT_TRUE(amb.A().Avviso().empty());
  const std::optional<bool> senzaLettura = tt::ProvaSenzaLettura(
      amb.Drive().C("M/ARCH/P.Kn3"), amb.Drive().Radice().parent_path(),
      [&] { return illeggibile("C:\\M\\ARCH\\P.Kn3"); });
  if (!senzaLettura) GTEST_SKIP() << "the test can't become an unprivileged user here";
  EXPECT_TRUE(*senzaLettura);
}

// Without the machine's function list a compiled panel can't be read: the warning names the
// missing "VELMISA.KEY" instead of blaming the panel; a panel that fails for its own reasons
// keeps the usual warning, and once the list is back the panel previews again.
TEST(OrdimoAnteprima, ElencoFunzioniMancanteNominatoNellAvviso) {
  Ambiente amb;
  const std::string buono = Compilato(Sorgente());
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  const std::string elenco = amb.Drive().Leggi("M/VELMISA.KEY");
  std::filesystem::remove(amb.Drive().C("M/VELMISA.KEY"));

  EXPECT_FALSE(amb.Anteprima("P", buono, {}, &sup));
  EXPECT_EQ(amb.A().Avviso(), manager::kAvvisoElencoMancante);
  EXPECT_EQ(TestoA(sup, 100, 500), "ATTENZIONE: manca il file VELMISA.KEY");
  EXPECT_EQ(TestoA(sup, 100, 780), "(l'elenco delle funzioni del telaio).");
  EXPECT_EQ(sup.FindText(manager::kAvvisoPannelloNonValido), nullptr);
  EXPECT_EQ(sup.Primitives().front().color, engine::kSfondoDisegno);

  // Files that fail before the list matters keep the usual warning.
  for (const std::string& rotto : {Sorgente(), Compilato(Sorgente().substr(Sorgente().find("\r\n") + 2))}) {
    EXPECT_FALSE(amb.Anteprima("P", rotto, {}, &sup));
    EXPECT_EQ(amb.A().Avviso(), manager::kAvvisoPannelloNonValido);
    EXPECT_EQ(TestoA(sup, 100, 500), manager::kAvvisoPannelloNonValido);
  }

  amb.Drive().Scrivi("M/VELMISA.KEY", elenco);
  EXPECT_TRUE(amb.Anteprima("P", buono, {}, &sup));
  EXPECT_TRUE(amb.A().Avviso().empty());
  // A list present but lacking the panel's word is the panel's fault.
  EXPECT_FALSE(amb.Anteprima("P", Compilato(tt::Sorgente({}, {tt::RigaDefinizione(), Riga("maglia", "20", "1")})), {},
                             &sup));
  EXPECT_EQ(TestoA(sup, 100, 500), manager::kAvvisoPannelloNonValido);
}

TEST(OrdimoAnteprima, RiepilogoTestataEValoriFinali) {
  Ambiente amb;
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  tt::TestataSorgente t;
  t.altezzaBordo = "2,50";
  t.aghiCm = "4";
  t.ranghiCm = "2";
  t.costinaDx = "80";
  t.note2 = "seconda";
  ASSERT_TRUE(amb.Anteprima("P", Compilato(Sorgente(t)), {}, &sup));
  const engine::RisultatiSimulazione& R = amb.A().Simulazione().R;
  // Labels as the summary spells them, header values as loaded, numbers with a sign blank.
  EXPECT_EQ(TestoA(sup, 100, 1400), "Atezza bordo: ");
  EXPECT_EQ(TestoA(sup, 2300, 1700), "Uscita: 1");
  EXPECT_EQ(TestoA(sup, 2300, 500), "Densit\xE0: ");
  EXPECT_EQ(TestoA(sup, 600, 200), "MAGLI");
  EXPECT_EQ(TestoA(sup, 1300, 1400), " 2,5");
  EXPECT_EQ(TestoA(sup, 2650, 1400), " 4");
  EXPECT_EQ(TestoA(sup, 4100, 1400), " 2");
  EXPECT_EQ(TestoA(sup, 650, 2000), "prima nota");
  EXPECT_EQ(TestoA(sup, 650, 2200), "seconda");
  // The final values are the simulation's: 51 courses knitted, the slow course at 21.
  EXPECT_EQ(R.LungMaglia, 51);
  EXPECT_EQ(TestoA(sup, 1550, 4900), "51");
  EXPECT_EQ(TestoA(sup, 2400, 4900), "25,50 + 2,50 = 28,00");
  EXPECT_EQ(TestoA(sup, 1550, 4700), std::to_string(R.LungGirolente - 1));
  EXPECT_EQ(TestoA(sup, 1550, 5200), std::to_string(R.GiriCamma));
  const engine::TestiValoriFinali& T = amb.A().TestiValoriFinali();
  EXPECT_EQ(T[0], "80");
  EXPECT_EQ(T[2], "20,00");
  EXPECT_EQ(T[8], std::to_string(R.CarroEsternoDx[51]));
  EXPECT_EQ(T[20], "25,50 + 2,50 = 28,00");
  // The values read on the dark pane and over the piece: light, inside a dark outline.
  int chiari = 0;
  for (const plat::Primitive& p : sup.Primitives()) {
    if (p.kind != plat::PrimKind::Text || sup.TextOf(p) != "MAGLI") continue;
    EXPECT_EQ(p.color, manager::kColoreValoriRiepilogo);
    EXPECT_EQ(p.outline, engine::kContornoMisure);
    ++chiari;
  }
  EXPECT_EQ(chiari, 1);
}

TEST(OrdimoAnteprima, LatiSinistriPerPredisposizioneESimmetria) {
  struct Caso {
    std::string predisposizione;
    int16_t simmetria;
    bool larghezzeSeparate, scolloSeparato;
  } casi[] = {{"2", 0, true, true}, {"2", 2, false, true}, {"2", 1, true, false},
              {"2", 3, false, false}, {"1", 0, false, false}, {"3", 0, false, false}};
  Ambiente amb;
  for (const Caso& c : casi) {
    tt::TestataSorgente t;
    t.predisposizione = c.predisposizione;
    t.costinaDx = "80", t.costinaSx = "60", t.scolloDx = "4", t.scolloSx = "6";
    model::ParametriTelaio par;
    par.SimmetriaSimulatore = c.simmetria;
    plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
    ASSERT_TRUE(amb.Anteprima("P", Compilato(Sorgente(t)), par, &sup)) << c.predisposizione;
    const std::string tag = c.predisposizione + "/" + std::to_string(c.simmetria);
    EXPECT_EQ(TestoA(sup, 3750, 800), c.larghezzeSeparate ? "60" : "80") << tag;
    EXPECT_EQ(TestoA(sup, 3600, 1100), c.scolloSeparato ? "6" : "4") << tag;
    EXPECT_EQ(amb.A().TestiValoriFinali()[1], c.larghezzeSeparate ? "60" : "80") << tag;
    EXPECT_EQ(amb.A().TestiValoriFinali()[13], c.scolloSeparato ? "6" : "4") << tag;
  }
  // The left fields of one panel never show under the next, which has none.
  tt::TestataSorgente t;
  t.predisposizione = "2";
  t.costinaDx = "80";
  const std::string s = Sorgente(t);  // no left values in the source
  model::ParametriTelaio par;
  par.SimmetriaSimulatore = 0;
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  ASSERT_TRUE(amb.Anteprima("Q", Compilato(s), par, &sup));
  EXPECT_EQ(amb.A().Pannello().Testata.CostinaSx, "");
  EXPECT_EQ(TestoA(sup, 3750, 800), "");
}

// The report written on a page that records each line with its position and font.
class FoglioRegistrato final : public manager::Foglio {
 public:
  struct Voce {
    int pagina;
    double x, y;
    std::string testo, carattere;
    bool grassetto, corsivo;
  };
  std::vector<Voce> voci;
  int pagine = 1;
  void Carattere(std::string_view n) override { car_ = n; }
  void Dimensione(double) override {}
  void Grassetto(bool s) override { g_ = s; }
  void Corsivo(bool s) override { c_ = s; }
  void SpessoreLinea(int) override {}
  double X() const override { return x_; }
  double Y() const override { return y_; }
  void ImpostaX(double mm) override { x_ = mm; }
  void ImpostaY(double mm) override { y_ = mm; }
  void Scrivi(std::string_view t, bool resta) override {
    voci.push_back({pagine, x_, y_, std::string(t), car_, g_, c_});
    if (resta) {
      x_ += 2.0 * static_cast<double>(t.size());
    } else {
      x_ = 0;
      y_ += 5;
    }
  }
  void Linea(double, double, double x2, double y2) override { x_ = x2, y_ = y2; }
  void NuovaPagina() override { ++pagine, x_ = 0, y_ = 0; }
  const Voce* Trova(std::string_view inizio) const {
    for (const Voce& v : voci)
      if (v.testo.rfind(inizio, 0) == 0) return &v;
    return nullptr;
  }

 private:
  double x_ = 0, y_ = 0;
  std::string car_;
  bool g_ = false, c_ = false;
};

TEST(OrdimoReport, RigheColonneEGirolente) {
  Ambiente amb;
  tt::TestataSorgente t;
  t.ranghiCm = "2";
  t.aghiCm = "";
  t.note1 = "";
  const std::string def2 = tt::RigaDefinizione("ALTRO");
  ASSERT_TRUE(amb.Anteprima("P", Compilato(tt::Sorgente(t, {tt::RigaDefinizione(), Riga("girolente", "1", "1"),
                                                             Riga("liscio", "40", "1"), Riga("girolente", "1", "1"),
                                                             def2, Riga("girolente", "1", "1")}))));
  int32_t g = 0;
  const std::vector<std::string> righe = manager::RigheReport(amb.A(), &g);
  ASSERT_EQ(righe.size(), 6u);
  for (const std::string& r : righe) {
    EXPECT_EQ(r.size(), 42u + 2 + 6 + 1 + 13) << r;
    EXPECT_EQ(r.substr(r.size() - 13), "  n.d.   n.d.") << r;  // no needles per cm
    EXPECT_EQ(r.substr(0, 42).find(','), std::string::npos) << r;
  }
  // The slow-course row before the definition at index 4 counts; the one after it not.
  const int32_t corso = engine::LeggiRango(amb.A().Pannello().Righe.Riga(3));
  EXPECT_EQ(g, corso);
  EXPECT_EQ(righe[3].substr(44, 6), manager::AllineaColonna(model::RanghiInCm(corso, 0, "2"), 6));
  const auto finali = manager::RigheValoriFinali(amb.A(), g);
  EXPECT_EQ(finali[7], "Lung. al Girolente   " + std::to_string(g - 1) + std::string(22, ' ') +
                           engine::LunghezzaInCm(g - 1, amb.A().Pannello().Testata));
  EXPECT_EQ(finali[0].substr(0, 21), "Larg. Iniziale       ");
  EXPECT_EQ(finali[0].substr(21, 12), manager::RiempiColonna(amb.A().TestiValoriFinali()[0], 12));
  // Without a slow-course row the line is missing.
  EXPECT_EQ(manager::RigheValoriFinali(amb.A(), -1).size(), finali.size() - 1);
}

TEST(OrdimoReport, PagineIntestazioniEPiePagina) {
  Ambiente amb;
  tt::TestataSorgente t;
  t.note1 = "   ";
  std::vector<std::string> righe = {tt::RigaDefinizione()};
  for (int i = 0; i < 70; ++i) righe.push_back(Riga("liscio", "2", "1"));
  ASSERT_TRUE(amb.Anteprima("LUNGO", Compilato(tt::Sorgente(t, righe))));
  FoglioRegistrato f;
  ASSERT_TRUE(manager::ComponiReport(f, amb.A(), {"LUNGO", "Domenica 5 Marzo 2023", "Ditta"}));
  // Notes of blanks only: no "NOTE".
  EXPECT_EQ(f.Trova("NOTE"), nullptr);
  ASSERT_GE(f.pagine, 2);
  // The closing footer of page 1 says "Trameo" at 265 mm; the next page opens with the
  // running header at (60, 9) and its first line at 20 mm in regular type.
  const FoglioRegistrato::Voce* trameo = f.Trova("Trameo - Ditta ");
  ASSERT_NE(trameo, nullptr);
  EXPECT_EQ(trameo->pagina, 1);
  EXPECT_EQ(trameo->y, 265);
  const FoglioRegistrato::Voce* testa = f.Trova("Dati riepilogativi del pannello: LUNGO");
  ASSERT_NE(testa, nullptr);
  EXPECT_EQ(testa->pagina, 2);
  EXPECT_EQ(testa->x, 60);
  EXPECT_EQ(testa->y, 9);
  bool trovata = false;
  for (std::size_t i = 0; i + 1 < f.voci.size(); ++i)
    if (&f.voci[i] == testa) {
      EXPECT_EQ(f.voci[i + 1].y, 20);
      EXPECT_FALSE(f.voci[i + 1].grassetto);
      EXPECT_EQ(f.voci[i + 1].carattere, "Courier New");
      trovata = true;
    }
  EXPECT_TRUE(trovata);
  // Every line asked for stays above the page's limit, and the last footer says "Ordimo"
  // with the last page's number.
  for (const auto& v : f.voci) EXPECT_LE(v.y, 270) << v.testo;
  const FoglioRegistrato::Voce* ordimo = f.Trova("Ordimo - Ditta ");
  ASSERT_NE(ordimo, nullptr);
  EXPECT_EQ(ordimo->pagina, f.pagine);
  EXPECT_EQ(f.voci.back().testo, "pagina " + std::to_string(f.pagine));
  EXPECT_EQ(f.Trova("Domenica 5 Marzo 2023")->y, 265);
  // An invalid preview prints nothing.
  amb.Anteprima("ROTTO", Sorgente());
  FoglioRegistrato vuoto;
  EXPECT_FALSE(manager::ComponiReport(vuoto, amb.A(), {}));
  EXPECT_TRUE(vuoto.voci.empty());
}

TEST(OrdimoReport, DataEstesaEColonne) {
  using namespace std::chrono;
  struct Caso {
    year_month_day data;
    const char* testo;
  } casi[] = {{2023y / March / 5d, "Domenica 5 Marzo 2023"},
              {2026y / December / 14d, "Luned\xEC 14 Dicembre 2026"},
              {2024y / February / 29d, "Gioved\xEC 29 Febbraio 2024"}};
  for (const Caso& c : casi) EXPECT_EQ(manager::DataEstesa(c.data), c.testo);
  // A text longer than its column is cut to it, never shifting what follows.
  EXPECT_EQ(manager::AllineaColonna("12345,67", 6), "12345,");
  EXPECT_EQ(manager::AllineaColonna("2,5", 6), "   2,5");
  EXPECT_EQ(manager::RiempiColonna("1234567890123", 12), "123456789012");
}

// A function list that is there but can't be read (far too large) is not called missing:
// the warning says it can't be used and why, the reason on a line of its own.
TEST(OrdimoAnteprima, ElencoFunzioniInutilizzabileDiceIlPerche) {
  Ambiente amb;
  const std::string buono = Compilato(Sorgente());
  plat::Surface sup(engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx);
  std::filesystem::resize_file(amb.Drive().C("M/VELMISA.KEY"), 100u << 20);  // sparse: no disk taken
  EXPECT_FALSE(amb.Anteprima("P", buono, {}, &sup));
  EXPECT_EQ(amb.A().Avviso(), manager::AvvisoElencoInutilizzabile("il file \xE8 pi\xF9 grande di 64 MB"));
  const char* righe[] = {"ATTENZIONE: il file VELMISA.KEY", "(l'elenco delle funzioni del telaio)",
                         "non si pu\xF2 usare:", "il file \xE8 pi\xF9 grande di 64 MB."};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(TestoA(sup, 100, 500 + 280 * k), righe[k]);
  EXPECT_EQ(TestoA(sup, 100, 500 + 280 * 4), "<none>");
}

}  // namespace
