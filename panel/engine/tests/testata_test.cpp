// The header fields' rules without a window: the spinner limits by click and by hold for
// every field, the keys, the Enter ring and the save's guard over a file not read.
#include "engine/testata.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::CampoTestata;

// Every field, its spinner bound (none: no caption steps it).
std::optional<int> Massimo(CampoTestata c) {
  switch (c) {
    case CampoTestata::CostinaDx:
    case CampoTestata::CostinaSx:
    case CampoTestata::ScolloDx:
    case CampoTestata::ScolloSx: return 999;
    case CampoTestata::IngombroPettini: return 99;
    default: return std::nullopt;
  }
}

TEST(Testata, SpinnerLimitsByClickAndHoldForEveryField) {
  for (const engine::DatiCampo& d : engine::CampiTestata()) {
    SCOPED_TRACE(d.Nome);
    const std::optional<int> massimo = Massimo(d.Campo);
    const std::optional<engine::LimitiPasso> l = engine::LimitiCampo(d.Campo);
    ASSERT_EQ(l.has_value(), massimo.has_value());
    if (!massimo) {
      for (int pulsante : {1, 2}) {
        const engine::EsitoPasso e = engine::ClicCampo(d.Campo, "50", pulsante);
        EXPECT_FALSE(e.Testo);
        EXPECT_FALSE(e.Beep);
        EXPECT_FALSE(engine::PassoTenuto(d.Campo, "50", pulsante));
      }
      continue;
    }
    const int m = *massimo;
    EXPECT_EQ(l->Minimo, 1);
    EXPECT_EQ(l->Massimo, m);
    struct Clic {
      int valore, pulsante;
      std::optional<int> dopo;  // none: unchanged
      bool beep;
    };
    const Clic clic[] = {
        {m - 1, 1, m, false}, {m, 1, std::nullopt, true}, {2, 2, 1, false}, {1, 2, std::nullopt, true},
        {0, 2, std::nullopt, true}, {40, 4, std::nullopt, false},  // the middle button does nothing
    };
    for (const Clic& c : clic) {
      const engine::EsitoPasso e = engine::ClicCampo(d.Campo, std::to_string(c.valore), c.pulsante);
      EXPECT_EQ(e.Testo, c.dopo ? std::optional<std::string>(std::to_string(*c.dopo)) : std::nullopt)
          << c.valore << " button " << c.pulsante;
      EXPECT_EQ(e.Beep, c.beep) << c.valore << " button " << c.pulsante;
    }
    struct Tenuto {
      int valore, pulsante;
      std::optional<int> dopo;  // none: the hold stops
    };
    const Tenuto tenuto[] = {
        {m - 5, 1, m}, {m - 4, 1, std::nullopt}, {m, 1, std::nullopt},
        {6, 2, 1},     {5, 2, std::nullopt},     {7, 4, 2},  // any button but the left goes down
    };
    for (const Tenuto& t : tenuto) {
      EXPECT_EQ(engine::PassoTenuto(d.Campo, std::to_string(t.valore), t.pulsante),
                t.dopo ? std::optional<std::string>(std::to_string(*t.dopo)) : std::nullopt)
          << t.valore << " button " << t.pulsante;
    }
    // Held from the start text up to where it stops, and back down: every value fits the
    // field, so the field shows the number the simulation reads.
    for (int pulsante : {1, 2}) {
      std::string v = "10";
      int passi = 0;
      while (std::optional<std::string> n = engine::PassoTenuto(d.Campo, v, pulsante)) {
        v = *n;
        ASSERT_LE(static_cast<int>(v.size()), d.Larghezza) << v;
        ASSERT_LT(++passi, 1000);
      }
      EXPECT_EQ(std::stoi(v), pulsante == 1 ? m - (m - 10) % 5 : 5);
    }
  }
}

// "Ingombro pettini" is two characters wide: held past 95 it used to become 100, which the
// field cut to "10".  The hold stops below 100 as the click does.
TEST(Testata, HeldCombClearanceStopsWithinTwoDigits) {
  EXPECT_EQ(engine::PassoTenuto(CampoTestata::IngombroPettini, "90", 1), "95");
  EXPECT_EQ(engine::PassoTenuto(CampoTestata::IngombroPettini, "94", 1), "99");
  EXPECT_EQ(engine::PassoTenuto(CampoTestata::IngombroPettini, "95", 1), std::nullopt);
  EXPECT_EQ(engine::ClicCampo(CampoTestata::IngombroPettini, "98", 1).Testo, "99");
  EXPECT_TRUE(engine::ClicCampo(CampoTestata::IngombroPettini, "99", 1).Beep);
  // The three-character fields still climb to 995 from 990 and stop there.
  EXPECT_EQ(engine::PassoTenuto(CampoTestata::CostinaDx, "990", 1), "995");
  EXPECT_EQ(engine::PassoTenuto(CampoTestata::CostinaDx, "995", 1), std::nullopt);
}

TEST(Testata, KeysOfEachKindOfField) {
  struct Caso {
    CampoTestata campo;
    const char* testo;
    int tasto;
    engine::AzioneTasto azione;
    int dopo;  // the key typed
  };
  using A = engine::AzioneTasto;
  const Caso casi[] = {
      {CampoTestata::Tipo, "", ' ', A::Digita, '-'},
      {CampoTestata::Densita, "A", 'b', A::Digita, 'b'},
      {CampoTestata::Note2, "", ' ', A::Digita, ' '},
      {CampoTestata::Note3, "", 13, A::Avanti, 13},
      {CampoTestata::CostinaDx, "1", '7', A::Digita, '7'},
      {CampoTestata::CostinaDx, "1", ',', A::Rifiuta, ','},
      {CampoTestata::IngombroPettini, "", 'x', A::Rifiuta, 'x'},
      {CampoTestata::ScolloSx, "", 8, A::Digita, 8},
      {CampoTestata::AghiCm, "", ',', A::Rifiuta, ','},
      {CampoTestata::AghiCm, "1", ',', A::Digita, ','},
      {CampoTestata::RanghiCm, "1,5", '.', A::Rifiuta, '.'},
      {CampoTestata::AltezzaBordo, "", '-', A::Rifiuta, '-'},
      {CampoTestata::AltezzaBordo, "", 13, A::Avanti, 13},  // Enter before the filters
      {CampoTestata::Frontura, "320", '1', A::Rifiuta, '1'},
  };
  for (const Caso& c : casi) {
    int k = c.tasto;
    EXPECT_EQ(engine::TastoCampo(c.campo, c.testo, k), c.azione) << engine::Dati(c.campo).Nome << " " << c.tasto;
    if (c.azione == A::Digita) {
      EXPECT_EQ(k, c.dopo) << engine::Dati(c.campo).Nome;
    }
  }
}

// The comb clearance mark and the centimetre tooltip of the needle fields.
TEST(Testata, CombClearanceMarkAndCentimetreTooltip) {
  EXPECT_EQ(engine::ColoreIngombro("35", 30), 255);
  EXPECT_EQ(engine::ColoreIngombro(" 30 ", 30), 0);
  EXPECT_EQ(engine::ColoreIngombro("  ", 30), std::nullopt);
  EXPECT_EQ(engine::TooltipCentimetri("100", "2,7"), "37,04 cm");
  EXPECT_EQ(engine::TooltipCentimetri("100", "0"),
            "Inserisci il fattore Aghi-cm per visualizzare il dato convertito in centimetri");
}

TEST(Testata, EnterRingSkipsWhatCannotTakeTheFocus) {
  using C = CampoTestata;
  const engine::StatoCampi nessuno{};
  const engine::StatoCampi tutti{true, true, true};
  struct Caso {
    C da;
    engine::StatoCampi stato;
    std::optional<C> a;
  };
  const Caso casi[] = {
      {C::Tipo, nessuno, C::Taglia},
      {C::Taglia, nessuno, C::Parte},
      {C::Parte, nessuno, C::Densita},
      {C::Parte, tutti, C::IngombroPettini},
      {C::IngombroPettini, tutti, C::Densita},
      {C::Densita, nessuno, C::CostinaDx},
      {C::CostinaDx, nessuno, C::ScolloDx},
      {C::CostinaDx, {false, true, false}, C::CostinaSx},
      {C::CostinaSx, tutti, C::ScolloDx},
      {C::ScolloDx, {false, true, false}, C::AltezzaBordo},
      {C::ScolloDx, tutti, C::ScolloSx},
      {C::ScolloSx, tutti, C::AltezzaBordo},
      {C::AltezzaBordo, nessuno, C::AghiCm},
      {C::AghiCm, nessuno, C::RanghiCm},
      {C::RanghiCm, nessuno, C::Predisposizione},
      {C::Predisposizione, nessuno, C::Note1},
      {C::Note1, nessuno, C::Note2},
      {C::Note2, nessuno, C::Note3},
      {C::Note3, tutti, C::Tipo},
      {C::Frontura, tutti, std::nullopt},
      {C::Uscita, tutti, std::nullopt},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(engine::CampoSuccessivo(c.da, c.stato), c.a) << engine::Dati(c.da).Nome;
  }
}

}  // namespace
