// The machine-code format on its own: the table of command codes, the jump and needle
// commands, and the element reader that the compiler's check run and the simulator use.
#include "trameo/codice_telaio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace trameo::test {
namespace {

TEST(CodiceTelaio, TabellaEComandiConParametri) {
  // The table: what knits, what conflicts.
  EXPECT_TRUE(CodiceLavora(kLiscio));
  EXPECT_TRUE(CodiceLavora(kRientro));
  EXPECT_TRUE(CodiceLavora(kTuk));
  EXPECT_FALSE(CodiceLavora(kScolloDx1));
  EXPECT_FALSE(CodiceLavora(kCalatoDx1));
  EXPECT_FALSE(CodiceLavora(kPunzonato));
  EXPECT_FALSE(CodiceLavora(kSenzaComando));
  EXPECT_TRUE(ComandoLavora(ComandoConParametri(kFamigliaTuk, 0, 0)));
  EXPECT_TRUE(ComandoLavora(ComandoConParametri(kFamigliaProduco11, 0, 0)));
  EXPECT_FALSE(ComandoLavora(ComandoConParametri(kFamigliaPunzonatoS, 0, 0)));
  EXPECT_FALSE(ComandoLavora(ComandoConParametri(kFamigliaNonProduco11, 0, 0)));
  EXPECT_EQ(ComandoConParametri(kFamigliaPunzonato, 2, -10), 0x16F6);
  EXPECT_EQ(ByteConSegno(ByteSalto(0x16F6)), 2);
  EXPECT_EQ(ByteConSegno(ByteAgo(0x16F6)), -10);
  EXPECT_EQ(ByteConSegno(0x9C), -100);
  EXPECT_EQ(ByteConSegno(0x7F), 127);
}

TEST(CodiceTelaio, LettoreDegliElementi) {
  const std::vector<std::uint8_t> codice = {0x9D, 0xD6, 0x16, 0x05, 0xA9, 0xFC, 0x80, 0xAF, 0x01};
  ElementoCodice e;
  ASSERT_TRUE(LeggiElemento(codice, 0, e));
  EXPECT_EQ(e.codice, 29);
  EXPECT_FALSE(e.segue);
  ASSERT_TRUE(LeggiElemento(codice, 1, e));
  EXPECT_EQ(e.codice, 22);
  EXPECT_TRUE(e.segue);
  ASSERT_TRUE(LeggiElemento(codice, 3, e));
  EXPECT_TRUE(e.conteggio);
  EXPECT_EQ(e.byte, 5);
  ASSERT_TRUE(LeggiElemento(codice, 4, e));
  EXPECT_EQ(e.codice, kTuk);
  EXPECT_EQ(e.salto, -4);
  EXPECT_EQ(e.ago, -128);
  EXPECT_EQ(e.lunghezza, 3);
  EXPECT_FALSE(LeggiElemento(codice, 7, e));  // a family command cut short
  EXPECT_FALSE(LeggiElemento(codice, 9, e));
}

}  // namespace
}  // namespace trameo::test
