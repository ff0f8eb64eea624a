// The command memory, the machine code with its folding, and the check run.
#include "aiuto.h"

namespace trameo::test {
namespace {

// Compiles the valid panel's header (PREDISPOSIZIONE 1, USCITA 1) over the given rows with
// `c`, which keeps the listing.
EsitoCompilazione Compila(Compilatore& c, const std::vector<std::string>& righe, std::int32_t atteso = 0) {
  // The listing is streamed into the failure message, so a wrong result shows every error line the
  // compile wrote.
  EsitoCompilazione e = c.CompilaTesto(Pannello(righe));
  EXPECT_EQ(e.risultato, atteso) << c.Listato();
  return e;
}
// This overload uses a fresh compiler that is gone on return, so its listing cannot be read
// afterwards. Use the overload taking `c` when a test needs the listing.
EsitoCompilazione Compila(const std::vector<std::string>& righe, std::int32_t atteso = 0) {
  Compilatore c;
  return Compila(c, righe, atteso);
}

// These are the two definition lines. A command row after `kDef2` belongs to a second definition,
// whose steps start again at the first step, so its commands can land on the same step as the
// first definition's.
const std::string kDef = "definizione PROFILO ESTERNO";
const std::string kDef2 = "definizione SCOLLO";

// Each case gives one command row and the exact words it leaves in the command memory. Most rows
// give one triple. AUMENTAZIONE gives two, e.g. "aumentazione 1, 3, 1" yields {24, 1, -1} then
// {24, 2, 1}. Values beyond 32 bits are held at the int32 limits, as the last case shows with
// 2147483647 and -2147483648.
TEST(CompilatoreMemoria, TripleDelleRighe) {
  struct Caso {
    std::string riga;
    std::vector<std::int32_t> parole;
    std::int32_t risultato;
  };
  // `risultato` 6 marks the rows that are stored anyway but also raise one non-grave error, such
  // as "calato 3" and "produco 9". 0 marks rows that raise none.
  const std::vector<Caso> casi = {
      {RigaComando("liscio", "-3", "-1"), {20, -3, -1}, 0},
      {RigaComando("liscio", "0", "-1"), {20, 0, -1}, 0},
      {"scollo -2S, 1, 1", {7, 1, 1}, 0},
      {"scollo, 1, 1", {0, 1, 1}, 0},
      {"rientro 1, 1, 1", {8, 1, 1}, 0},
      {"rientro -1s, 1, 1", {13, 1, 1}, 0},
      {"calato 3, 1, 1", {16, 1, 1}, 6},
      {"calato 2S, 1, 1", {19, 1, 1}, 0},
      {"rigato 4, 1, 1", {35, 1, 1}, 0},
      {"rigato, 1, 1", {21, 1, 1}, 0},
      {"produco 9, 1, 1", {48, 1, 1}, 6},
      {"nonproduco 8, 1, 1", {63, 1, 1}, 0},
      {"produco_3, 1, 1", {50, 1, 1}, 0},
      {"nonproduco_6 1 1 commento", {61, 1, 1}, 0},
      {"produco_9 1 1 ; commento", {42, 1, 1}, 0},
      {"nonproduco_10 1 1", {46, 1, 1}, 0},
      {"punzonato 2 -10 , 1, 1", {0x16F6, 1, 1}, 0},
      {"punzonatos -4 127 , 1, 1", {0x207F, 1, 1}, 0},
      {"tuk 4 -128 , 1, 1", {0x3880, 1, 1}, 0},
      {"produco_11 0 0 , 1, 1", {0x4400, 1, 1}, 0},
      {"nonproduco_11 1 1 , 1, 1", {0x5501, 1, 1}, 0},
      {"aumentazione 1, 3, 1", {24, 1, -1, 24, 2, 1}, 0},
      {"aumentazione 1S, -4, 1", {25, -3, -1, 25, -1, 1}, 0},
      {"aumentazione 1, -2, -1", {24, -1, -1, 24, -1, -1}, 0},
      {"stop 1 1", {32, 1, 1}, 0},
      {"liscio 5X 7Y", {20, 5, 7}, 0},
      {"liscio 99999999999 -99999999999", {20, 2147483647, -2147483648}, 0},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.riga);
    // A grave error on the last line keeps the generator from counting the CE words down.
    Compilatore c;
    const EsitoCompilazione e = c.CompilaTesto(Pannello({kDef, caso.riga, "sconosciuto 1 1"}));
    EXPECT_EQ(e.analisi.memoriaComandi, caso.parole);
    // The unknown row is the only grave error, so any tested row that failed to parse would push
    // this count to 2.
    EXPECT_EQ(e.analisi.erroriGravi, 1u) << c.Listato();
    // A 6 in the table means exactly one non-grave error; a 0 means none, so an extra warning from
    // a good row also fails.
    EXPECT_EQ(e.analisi.erroriNonGravi, caso.risultato == 6 ? 1u : 0u) << c.Listato();
  }
}

// The expected bytes are the whole generated code. `passi` counts steps, sub-steps included, while
// `righeMaglia` counts knitted rows only. So "sottopasso prima della riga" has 2 steps but 1 row,
// and "sottopassi uguali" has 3 steps and 0 rows.
struct CasoCodice {
  const char* nome;
  std::vector<std::string> righe;
  std::vector<std::uint8_t> codice;
  std::int32_t passi, righeMaglia;
};

TEST(CompilatoreCodice, PiegaturaEPassi) {
  // Built apart so the long command column of "rigato 1" with -200 reads clearly. It yields 200
  // steps and 200 rows.
  std::vector<std::string> duecentoUguali = {kDef, RigaComando("rigato        1", "1", "-200")};
  const std::vector<CasoCodice> casi = {
      {"righe vuote contate", {kDef, RigaComando("liscio", "3", "1")}, Byte({0x9D, 0x94, 0x01, 0x9C}), 3, 3},
      {"sottopasso prima della riga", {kDef, RigaComando("scollo        1", "1", "1")},
       Byte({0x9D, 0x80, 0x94, 0x9C}), 2, 1},
      {"comando dopo righe vuote", {kDef, RigaComando("rigato        2", "-3", "1")},
       Byte({0x9D, 0x94, 0x00, 0x96, 0x9C}), 3, 3},
      {"comando che non lavora dopo righe vuote", {kDef, RigaComando("scollo        1", "-2", "1")},
       Byte({0x9D, 0x94, 0x00, 0x80, 0x9C}), 3, 2},
      {"duecento passi uguali", duecentoUguali, Byte({0x9D, 0x95, 0x7F, 0x95, 0x45, 0x9C}), 200, 200},
      {"duecento passi vuoti", {kDef, RigaComando("liscio", "200", "1")}, Byte({0x9D, 0x94, 0x7F, 0x46, 0x9C}), 200,
       200},
      {"trecento passi vuoti", {kDef, RigaComando("liscio", "300", "1")},
       Byte({0x9D, 0x94, 0x7F, 0x7F, 0x2A, 0x9C}), 300, 300},
      {"sottopassi uguali", {kDef, RigaComando("segnacentro", "0", "-3")}, Byte({0x9D, 0x9A, 0x01, 0x9C}), 3, 0},
      {"comando che lavora senza righe", {kDef, RigaComando("rigato        1", "0", "-3")}, Byte({0x9D, 0x9C}), 0,
       0},
      {"ripetizione dentro un blocco",
       {kDef, RigaComando("rigato        1", "1", "-2"), RigaComando("liscio", "1", "2")},
       Byte({0x9D, 0x95, 0x00, 0x94, 0x95, 0x00, 0x94, 0x9C}), 6, 6},
      {"blocchi in fila",
       {kDef, RigaComando("rigato        1", "1", "-1"), RigaComando("rigato        2", "1", "-1"),
        RigaComando("rigato        3", "1", "2"), RigaComando("rigato        4", "1", "-1"),
        RigaComando("rigato        5", "1", "2")},
       Byte({0x9D, 0x95, 0x96, 0x97, 0x95, 0x96, 0x97, 0xA3, 0xA4, 0xA3, 0xA4, 0x9C}), 10, 10},
      {"blocco chiuso da un comando senza righe",
       {kDef, RigaComando("rigato        1", "1", "-1"), RigaComando("liscio", "0", "3")},
       Byte({0x9D, 0x95, 0x01, 0x9C}), 3, 3},
      {"blocco senza righe",
       {kDef, RigaComando("liscio", "0", "-2000000000"), RigaComando("liscio", "0", "2000000000"),
        RigaComando("liscio", "2", "1")},
       Byte({0x9D, 0x94, 0x00, 0x9C}), 2, 2},
      {"due comandi sullo stesso passo",
       {kDef, RigaComando("stop", "1", "1"), kDef2, RigaComando("girolente", "1", "1")},
       Byte({0x9D, 0xE0, 0xA1, 0x9C}), 1, 1},
      {"due sottopassi insieme",
       {kDef, RigaComando("scollo        1", "1", "1"), kDef2, RigaComando("calato        1", "1", "1")},
       Byte({0x9D, 0xC0, 0x90, 0x94, 0x9C}), 2, 1},
      {"definizione seconda piu corta",
       {kDef, RigaComando("liscio", "2", "1"), RigaComando("rigato        2", "1", "1"), kDef2,
        RigaComando("rigato        1", "1", "1")},
       Byte({0x9D, 0x95, 0x94, 0x96, 0x9C}), 3, 3},
      {"definizione seconda piu lunga",
       {kDef, RigaComando("liscio", "1", "1"), kDef2, RigaComando("liscio", "1", "1"),
        RigaComando("rigato        1", "1", "1")},
       Byte({0x9D, 0x94, 0x9C}), 1, 1},
      {"salto e ago in un sottopasso", {kDef, "punzonato 2 -10 , 1, 1"}, Byte({0x9D, 0x9B, 0x02, 0xF6, 0x94, 0x9C}), 2,
       1},
      {"salto e ago in una riga", {kDef, "tuk 0 5 , 1, 1"}, Byte({0x9D, 0xA9, 0x00, 0x05, 0x9C}), 1, 1},
      {"aumentazione su due righe", {kDef, RigaComando("aumentazione  1", "2", "1")},
       Byte({0x9D, 0x98, 0x00, 0x9C}), 2, 2},
      {"definizione vuota", {kDef}, Byte({0x9D, 0x9C}), 0, 0},
  };
  for (const CasoCodice& caso : casi) {
    SCOPED_TRACE(caso.nome);
    // This overload also requires result 0, so every case here must compile with no error of
    // either kind.
    const EsitoCompilazione e = Compila(caso.righe);
    EXPECT_EQ(CodiceDi(e), caso.codice);
    EXPECT_EQ(e.codice.passi, caso.passi);
    // The panel header always holds PREDISPOSIZIONE and USCITA here, and each adds one extra step.
    // That is why the value is 2 for every case.
    EXPECT_EQ(e.codice.passiExtra, 2);
    EXPECT_EQ(e.codice.righe, caso.righeMaglia);
    // The check run counts the same rows, and every step plus the two 0x9C bytes.
    EXPECT_EQ(e.simulazione.righe, caso.righeMaglia);
    EXPECT_EQ(e.simulazione.passi, caso.passi + 2);
  }
}

TEST(CompilatoreCodice, PredisposizioneEUscita) {
  Compilatore c;
  // The header values 3 and 2 change only the first code byte, from 0x9D to 0x9F. The steps' bytes
  // stay as with the default header.
  EsitoCompilazione e = c.CompilaTesto(Pannello({kDef, RigaComando("liscio", "3", "1")}, "3", "2"));
  EXPECT_EQ(e.risultato, 0);
  EXPECT_EQ(CodiceDi(e), Byte({0x9F, 0x94, 0x01, 0x9C}));
  // Without them (each absent: a non-grave error) the code holds the steps alone, and a
  // first step with a command is folded into nothing before it.
  e = c.CompilaTesto(Pannello({kDef, RigaComando("liscio", "3", "1")}, "", ""));
  EXPECT_EQ(e.risultato, 6);
  EXPECT_EQ(CodiceDi(e), Byte({0x94, 0x01}));
  // With neither header line there are no extra steps, so the summary prints the steps as "3+0".
  EXPECT_EQ(e.codice.passiExtra, 0);
  EXPECT_NE(c.Listato().find("fine compilazione al passo 3+0, parte di maglia di 3 righe\r\n"), std::string::npos);
  e = c.CompilaTesto(Pannello({kDef, RigaComando("rigato        1", "2", "1")}, "", ""));
  EXPECT_EQ(e.risultato, 6);
  // A RIGATO row with count 2 and no leading byte folds into {0x95, 0x94}. Compare this with the
  // three-byte form of the same step count under a full header.
  EXPECT_EQ(CodiceDi(e), Byte({0x95, 0x94}));
}

TEST(CompilatoreCodice, ConflittoSegnalaIlPassoELaRiga) {
  // The check is one-sided: a command is checked against those written before it.
  Compilatore c;
  // Result 5: the conflict is a grave error even though every row parses. The stop on step 2 and
  // the later RIENTRO on the same step clash.
  Compila(c, {kDef, RigaComando("liscio", "2", "1"), RigaComando("stop", "1", "1"), kDef2,
              RigaComando("liscio", "2", "1"), RigaComando("rientro       1", "1", "1")},
          5);
  // The message names step 3 and row 2 with both commands' words. The "." prefix marks an error
  // found after the line check.
  EXPECT_NE(c.Listato().find(".    3 comandi incompatibili sullo stesso passo 0200 0001\r\n       alla riga 2\r\n"),
            std::string::npos)
      << c.Listato();
  // The same two commands written in the reverse order compile with no error, which shows the
  // check only looks back.
  const EsitoCompilazione d = Compila({kDef, RigaComando("rientro       1", "1", "1"), kDef2, RigaComando("stop", "1", "1")});
  EXPECT_EQ(CodiceDi(d), Byte({0x9D, 0xC8, 0xA0, 0x9C}));
  // Two commands on one side of the neckline in one sub-step.
  Compilatore e;
  // Two SCOLLO on the same side in one sub-step are again a grave error, reported at row 0.
  Compila(e, {kDef, RigaComando("scollo        1", "1", "1"), kDef2, RigaComando("scollo        2", "1", "1")}, 5);
  EXPECT_NE(e.Listato().find(".    1 comandi incompatibili sullo stesso passo 0800 0800\r\n       alla riga 0\r\n"),
            std::string::npos)
      << e.Listato();
}

TEST(CompilatoreVerifica, BordoEScollo) {
  auto Testata = [](std::vector<std::string> righe, const std::string& costina, const std::string& scollo) {
    std::vector<std::string> p = Righe(Pannello(righe));
    p[3] = costina;
    p[4] = scollo;
    return Testo(p);
  };
  {  // the example: 5 steps, 3 rows, nothing moves
    Compilatore c;
    const EsitoCompilazione e =
        c.CompilaTesto(Testata({kDef, RigaComando("liscio", "3", "1")}, "costina 10D 10S", "scollo 5D 5S"));
    EXPECT_EQ(e.risultato, 0);
    EXPECT_TRUE(c.Listato().ends_with(
        "\r\nfine simulazione alla riga 3\r\nbordo 10D 10S, scollo 5D 5S\r\n"
        "massimo bordo 10D 10S, minimo tra bordo e scollo 5D 5S\r\n\r\n"))
        << c.Listato();
    EXPECT_EQ(e.simulazione.passi, 5);
  }
  {  // a counted CALATO step lowers the border once per run (the step and the 5 repeats of its count 4)
    const EsitoCompilazione c = Compila({kDef, RigaComando("calato        1", "0", "-6")});
    EXPECT_EQ(CodiceDi(c), Byte({0x9D, 0x90, 0x04, 0x9C}));
    // 60 lowered once per run over 6 runs gives 54. The left border stays at 50 since CALATO 1
    // acts on the right only.
    EXPECT_EQ(c.simulazione.bordoDx, 54);
    EXPECT_EQ(c.simulazione.bordoSx, 50);
    // The minimum is the border less the neckline: 54 - 20 = 34.
    EXPECT_EQ(c.simulazione.minimoDx, 54 - 20);
  }
  {  // AUMENTAZIONE on the right counts at odd rows, on the left at even rows
    const EsitoCompilazione a = Compila({kDef, RigaComando("aumentazione  1", "2", "1")});
    // The two-row AUMENTAZIONE raises the right border by one, 60 to 61, and that also becomes the
    // maximum.
    EXPECT_EQ(a.simulazione.bordoDx, 61);
    EXPECT_EQ(a.simulazione.massimoBordoDx, 61);
    // With a row before it, the counting row shifts parity, yet the right border still ends at 61.
    const EsitoCompilazione b = Compila({kDef, RigaComando("liscio", "1", "1"), RigaComando("aumentazione  1", "2", "1")});
    EXPECT_EQ(b.simulazione.bordoDx, 61);
    const EsitoCompilazione s = Compila({kDef, RigaComando("aumentazione 1s", "2", "1")});
    // The left variant raises the left border once, 50 to 51.
    EXPECT_EQ(s.simulazione.bordoSx, 51);
  }
  {  // NONPRODUCO_6 and _7 lower both borders; _8 raises them
    const EsitoCompilazione c = Compila({kDef, RigaComando("nonproduco_6", "1", "1"),
                                         RigaComando("nonproduco_7", "1", "1"), RigaComando("nonproduco_8", "0", "-2")});
    // NONPRODUCO_6 takes 4, NONPRODUCO_7 takes 3, and the two runs of NONPRODUCO_8 add 2, giving
    // 55 on the right and 45 on the left.
    EXPECT_EQ(c.simulazione.bordoDx, 60 - 4 - 3 + 2);
    EXPECT_EQ(c.simulazione.bordoSx, 50 - 4 - 3 + 2);
  }
  {  // neckline steps: SCOLLO and RIENTRO, right and left
    const EsitoCompilazione c = Compila({kDef, RigaComando("scollo       2s", "1", "-3"),
                                         RigaComando("rientro       2", "1", "1"), RigaComando("scollo       -1", "0", "1")});
    // SCOLLO 2s over 3 runs adds 2 each time to the left neckline: 10 + 6 = 16.
    EXPECT_EQ(c.simulazione.scolloSx, 10 + 6);
    // RIENTRO 2 takes 2 and SCOLLO -1 takes 1 from the right neckline: 20 - 3 = 17.
    EXPECT_EQ(c.simulazione.scolloDx, 20 - 2 - 1);
    // The smallest left gap is the border 50 less the neckline 16, which is 34.
    EXPECT_EQ(c.simulazione.minimoSx, 50 - 16);
  }
}

}  // namespace
}  // namespace trameo::test
