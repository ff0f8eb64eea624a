// The printed page composed on a recording page: what text lands where, in which type,
// the framed drawing, the legend beside it and the summary below.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/draw/surface.h"
#include "simulator/stampa.h"

namespace simulator::test {
namespace {

// A page of a given size that records every text with its position and type, every rule
// and every drawing with its box; a line of text is 5 mm high.
class PaginaRegistrata final : public simulator::Pagina {
 public:
  struct Testo {
    double x, y;
    std::string testo, carattere;
    double punti;
    bool grassetto;
  };
  struct Riquadro {
    double x, y, larghezza, altezza;
    plat::Surface disegno;  // a copy: the page outlives the legend
  };
  struct Riga {
    double x1, y1, x2, y2;
  };
  PaginaRegistrata(double larghezza, double altezza) : l_(larghezza), a_(altezza) {}
  std::vector<Testo> testi;
  std::vector<Riquadro> disegni;
  std::vector<Riga> linee;

  double Larghezza() const override { return l_; }
  double Altezza() const override { return a_; }
  void Carattere(std::string_view nome) override { car_ = nome; }
  void Dimensione(double punti) override { punti_ = punti; }
  void Grassetto(bool si) override { g_ = si; }
  double Y() const override { return y_; }
  void ImpostaX(double mm) override { x_ = mm; }
  void ImpostaY(double mm) override { y_ = mm; }
  void Scrivi(std::string_view t) override {
    testi.push_back({x_, y_, std::string(t), car_, punti_, g_});
    x_ = 0;
    y_ += 5;
  }
  // 2 mm a character.
  double LarghezzaTesto(std::string_view t) const override { return 2.0 * static_cast<double>(t.size()); }
  void Linea(double x1, double y1, double x2, double y2) override {
    linee.push_back({x1, y1, x2, y2});
    x_ = x2;
    y_ = y2;
  }
  void Disegno(const plat::Surface& d, double x, double y, double larghezza, double altezza) override {
    disegni.push_back({x, y, larghezza, altezza, d});
  }

 private:
  double l_, a_, x_ = 0, y_ = 0, punti_ = 0;
  std::string car_;
  bool g_ = false;
};

TEST(Stampa, PaginaSecondoLaCarta) {
  plat::Surface disegno(533, 533);
  disegno.Clear(simulator::kBianco);
  simulator::RiepilogoDiStampa r;
  r.testo = " Tipo MAGLI\r\n RANGHI TOTALI =  10\r\n Col.1 =21.6  Col.3 =4";
  r.legenda[0] = r.legenda[2] = true;
  simulator::ImpostazioniSimulatore imp;
  imp.ColoriGuidafili[0] = 255;
  imp.ColoriGuidafili[2] = 65280;

  // The drawing is a square of 0.7 of the width, or 0.6 of the height when that is less;
  // the legend takes the width left beside it when more than 10 mm remain.
  // A page too narrow for the path (2 mm a character) gives way in the middle of its folders.
  struct Caso {
    double larghezza, altezza, lato;
    bool legenda;
    const char* percorso;
  } casi[] = {{190, 277, 133, true, "C:\\BRISOLA\\TELAIO1\\P\xC0.KN3"},
              {277, 190, 114, true, "C:\\BRISOLA\\TELAIO1\\P\xC0.KN3"},
              {40, 300, 28, false, "C:\\BRIS\x85LAIO1\\P\xC0.KN3"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.larghezza);
    PaginaRegistrata p(c.larghezza, c.altezza);
    simulator::ComponiStampa(p, disegno, "c:\\brisola\\telaio1\\p\xE0.kn3", "16/12/2026 10:00:00", r, imp);

    // The path in capitals, bold Arial 10, at the corner; its date below in regular 8.
    ASSERT_EQ(p.testi.size(), 5u);
    const auto& percorso = p.testi[0];
    EXPECT_EQ(percorso.testo, c.percorso);
    EXPECT_EQ((std::tuple(percorso.x, percorso.y, percorso.carattere, percorso.punti, percorso.grassetto)),
              std::tuple(0.0, 0.0, std::string("Arial"), 10.0, true));
    const auto& data = p.testi[1];
    EXPECT_EQ(data.testo, "Data ultima modifica 16/12/2026 10:00:00");
    EXPECT_EQ((std::tuple(data.x, data.y, data.punti, data.grassetto)), std::tuple(0.0, 5.0, 8.0, false));

    // The drawing 2 mm under the date, framed by four rules around its square.
    const double top = 12;
    ASSERT_EQ(p.disegni.size(), c.legenda ? 2u : 1u);
    const auto& d = p.disegni[0];
    EXPECT_EQ((std::tuple(d.x, d.y, d.larghezza, d.altezza)), std::tuple(0.0, top, c.lato, c.lato));
    EXPECT_EQ(d.disegno.Size(), disegno.Size());
    ASSERT_EQ(p.linee.size(), 4u);
    for (const auto& l : p.linee) {
      for (double x : {l.x1, l.x2}) EXPECT_TRUE(x == 0 || x == c.lato) << x;
      for (double y : {l.y1, l.y2}) EXPECT_TRUE(y == top || y == top + c.lato) << y;
      EXPECT_TRUE(l.x1 == l.x2 || l.y1 == l.y2);
      EXPECT_FALSE(l.x1 == l.x2 && l.y1 == l.y2);
    }

    if (c.legenda) {
      // Beside it, 5 mm apart, one swatch and caption for each guide that knitted, in order.
      const auto& g = p.disegni[1];
      const double spazio = c.larghezza - c.lato - 5;
      EXPECT_EQ((std::tuple(g.x, g.y, g.larghezza, g.altezza)), std::tuple(c.lato + 5, top, spazio, spazio * 2));
      const plat::Primitive* uno = g.disegno.FindText("Colore 1");
      const plat::Primitive* tre = g.disegno.FindText("Colore 3");
      ASSERT_TRUE(uno && tre);
      EXPECT_LT(uno->y1, tre->y1);
      EXPECT_EQ(g.disegno.FindText("Colore 2"), nullptr);
      std::vector<std::int32_t> pieni;
      for (const plat::Primitive& q : g.disegno.Primitives())
        if (q.kind == plat::PrimKind::Box && q.filled) pieni.push_back(q.color);
      EXPECT_EQ(pieni, (std::vector<std::int32_t>{255, 65280}));
    }

    // The summary 4 mm under the frame, line by line from the left edge in Courier New 7,
    // all of it on the page.
    const std::vector<std::string> attese = {" Tipo MAGLI", " RANGHI TOTALI =  10", " Col.1 =21.6  Col.3 =4"};
    for (std::size_t i = 0; i < attese.size(); ++i) {
      const auto& t = p.testi[2 + i];
      EXPECT_EQ(t.testo, attese[i]);
      EXPECT_EQ((std::tuple(t.x, t.y, t.carattere, t.punti, t.grassetto)),
                std::tuple(0.0, top + c.lato + 4 + 5.0 * static_cast<double>(i), std::string("Courier New"), 7.0, false));
      EXPECT_LT(t.y + 5, c.altezza);
    }
  }
}

TEST(Stampa, PercorsoLungoConIlNomeIntero) {
  // A character a unit.
  const auto misura = [](std::string_view t) { return static_cast<double>(t.size()); };
  struct Caso {
    const char* nome;
    std::string percorso;
    double larghezza;
    std::vector<std::string> righe;
  };
  const Caso casi[] = {
      {"sta intero", "C:\\A\\B.KN3", 10, {"C:\\A\\B.KN3"}},
      // 46 characters of folders and 12 of name in 40: 27 of the folders kept, 14 from the
      // start and 13 from the end.
      {"cartelle accorciate", "C:\\BRISOLA\\TELAIO1\\ARCHIVIO CON UN NOME LUNGO\\PANNELLO.KN3", 40,
       {"C:\\BRISOLA\\TEL\x85N NOME LUNGO\\PANNELLO.KN3"}},
      // A name longer than the line: the folders, then the name a full line at a time.
      {"nome piu' lungo della riga", "C:\\X\\UN NOME DI VENTIQUATTRO.KN3", 12,
       {"C:\\X\\", "UN NOME DI V", "ENTIQUATTRO.", "KN3"}},
      {"cartelle e nome lunghi", "C:\\CARTELLA LUNGA\\NOME LUNGO.KN3", 10,
       {"C:\\CA\x85NGA\\", "NOME LUNGO", ".KN3"}},
      // 17 characters of folders in 24 with a name of 17: 6 of them would stay, fewer than
      // half, so the name goes on a line of its own under the whole folders.
      {"nome sotto le cartelle", "C:\\ARCHIVIO\\CAPI\\NOME DEL CAPO.KN3", 24,
       {"C:\\ARCHIVIO\\CAPI\\", "NOME DEL CAPO.KN3"}},
      {"senza cartelle", "NOMELUNGHISSIMO", 6, {"NOMELU", "NGHISS", "IMO"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::vector<std::string> r = simulator::PercorsoSuRighe(c.percorso, c.larghezza, misura);
    EXPECT_EQ(r, c.righe);
    for (const std::string& riga : r) EXPECT_LE(misura(riga), c.larghezza) << riga;
  }

  // On the page (2 mm a character, 190 mm wide): a path of 122 characters keeps its file
  // name whole on the first line, and the date and the drawing come below it.
  const std::string lungo =
      "c:\\brisola\\telaio1\\campionario della stagione invernale\\"
      "pannello con un nome davvero molto lungo per provare la stampa.kn3";
  PaginaRegistrata p(190, 277);
  plat::Surface disegno(533, 533);
  simulator::ComponiStampa(p, disegno, lungo, "16/12/2026 10:00:00", simulator::RiepilogoDiStampa(),
                           simulator::ImpostazioniSimulatore());
  ASSERT_GE(p.testi.size(), 2u);
  const std::string& prima = p.testi[0].testo;
  EXPECT_LE(2.0 * static_cast<double>(prima.size()), 190);
  // 95 characters: 28 of the 56 of the folders, 14 from each end, the ellipsis and the name.
  EXPECT_EQ(prima, "C:\\BRISOLA\\TEL\x85ONE INVERNALE\\PANNELLO CON UN NOME DAVVERO MOLTO LUNGO PER PROVARE LA STAMPA.KN3");
  EXPECT_EQ(p.testi[1].testo, "Data ultima modifica 16/12/2026 10:00:00");
  // A name that needs two lines of its own pushes the date and the drawing down.
  PaginaRegistrata stretta(60, 277);
  simulator::ComponiStampa(stretta, disegno, lungo, "", simulator::RiepilogoDiStampa(),
                           simulator::ImpostazioniSimulatore());
  std::string nome;
  std::size_t i = 1;
  for (; i < stretta.testi.size() && !stretta.testi[i].testo.starts_with("Data"); ++i) {
    EXPECT_LE(2.0 * static_cast<double>(stretta.testi[i].testo.size()), 60);
    nome += stretta.testi[i].testo;
  }
  EXPECT_EQ(nome, "PANNELLO CON UN NOME DAVVERO MOLTO LUNGO PER PROVARE LA STAMPA.KN3");
  ASSERT_LT(i, stretta.testi.size());
  ASSERT_FALSE(stretta.disegni.empty());
  EXPECT_GT(stretta.disegni[0].y, stretta.testi[i].y);
}

}  // namespace
}  // namespace simulator::test
