// The printed page composed on a recording page: what text lands where, in which type,
// the framed drawing, the legend beside it and the summary below.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/draw/surface.h"
#include "simulator/stampa.h"

namespace simtest {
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
  struct Caso {
    double larghezza, altezza, lato;
    bool legenda;
  } casi[] = {{190, 277, 133, true}, {277, 190, 114, true}, {40, 300, 28, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.larghezza);
    PaginaRegistrata p(c.larghezza, c.altezza);
    simulator::ComponiStampa(p, disegno, "c:\\brisola\\telaio1\\p\xE0.kn3", "16/12/2026 10:00:00", r, imp);

    // The path in capitals, bold Arial 10, at the corner; its date below in regular 8.
    ASSERT_EQ(p.testi.size(), 5u);
    const auto& percorso = p.testi[0];
    EXPECT_EQ(percorso.testo, "C:\\BRISOLA\\TELAIO1\\P\xC0.KN3");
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

}  // namespace
}  // namespace simtest
