/*
 * Tests the fixed-width command row: the blank layout and the table of field columns, the two
 * hidden numbers kept past the visible columns, the row composed for a new function, the
 * conversion of a source line into a row, and the lookup of the field under a column. Most cases
 * run on a panel from Banco, where Nuovo's arguments set the plain-courses setting and the panel
 * mode. SelezionaRiga loads the panel's Corrente state from the selected row, and IndividuaColonna
 * then reads that state, so selection must come first.
 */
#include <gtest/gtest.h>

#include "banco.h"
#include "model/riga.h"

namespace {

using model::RigaComando;
using model::test::Banco;

// Returns n blanks, used to spell the expected rows.
std::string Blanchi(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ModelloRigaComando, RigaVuotaETabellaColonne) {
  // The separators sit at fixed places: a comma after 15 blanks, another after 5 more, a period
  // after 6 more, then ". ." near the end, 66 characters in all. With 0 instead of 1, column 16
  // carries "-".
  EXPECT_EQ(model::RigaVuota(1), Blanchi(15) + "," + Blanchi(5) + "," + Blanchi(6) + "." + Blanchi(31) + ". ." +
                                     Blanchi(3));
  EXPECT_EQ(model::RigaVuota(0)[16], '-');
  for (int k = 0; k < model::kNumeroCampi; ++k) {
    // Start and end columns are both inclusive, so each width is end minus start plus one.
    EXPECT_EQ(model::LarghezzaCampo[k], model::FineCampo[k] - model::InizioCampo[k] + 1);
  }
  // Accessors stay inside the text.
  RigaComando vuota;
  // Access beyond the text's length is ignored: the read gives a blank and the write leaves the
  // empty row empty.
  EXPECT_EQ(vuota.Colonna(5), ' ');
  vuota.ImpostaColonna(5, 'x');
  EXPECT_TRUE(vuota.Vuota());
  // A 90-character text is cut to 80, and the aligned write at 78 keeps only what fits, so the
  // part read from 76 stops at the row's end.
  RigaComando r(std::string(90, 'a'));
  EXPECT_EQ(r.Lunghezza(), 80);
  r.ScriviAllineato(78, 5, "xyz");
  EXPECT_EQ(r.Parte(76, 10), "aaxy");
}

TEST(ModelloRigaComando, NumeriNascosti) {
  // The function index and the row kind are written after the 66 visible columns and bring the row
  // to 80. A row without them reads kind 0.
  RigaComando r = model::AggiungiNumeriNascosti(model::RigaVuota(1), -1, 25);
  EXPECT_EQ(r.Lunghezza(), 80);
  EXPECT_EQ(r.Parte(66, 14), "   -1    25   ");
  EXPECT_EQ(model::LeggiIndiceFunzione(r), -1);
  EXPECT_EQ(model::LeggiTipoRiga(r), 25);
  EXPECT_EQ(model::LeggiTipoRiga(RigaComando()), 0);
}

TEST(ModelloComponiRiga, RigheNuoveDelleFunzioni) {
  Banco b;
  auto p = b.Nuovo();
  struct Caso {
    int16_t linea;
    std::string attesa;
  } casi[] = {
      {model::test::kLiscio, "liscio         , 1   , 1    .    0   0   0" + Blanchi(18) + ". ." + Blanchi(6) + "0     4    "},
      {model::test::kCalato, "calato        2, 1   , 1    .    0   0   0" + Blanchi(18) + ". ." + Blanchi(6) + "1     3    "},
      {model::test::kCarOff, "car_off 0  10  , 3   , 1    .    0   0   0" + Blanchi(18) + ". ." + Blanchi(6) + "69    25   "},
      {model::test::kRipeto, "ripeto         , 0   , 1    .    0   0   0" + Blanchi(18) + ". ." + Blanchi(6) + "21    22   "},
      // DEFINIZIONE: the kind in positions 12-30, twenty "-" in 43-62.
      {model::test::kDefinizione,
       "definizione ALTRO" + Blanchi(16) + "0   0   0 " + std::string(20, '-') + Blanchi(6) + "20    0    "},
  };
  for (const auto& c : casi) {
    // TipoRigaCorrente is the function-list line and IndiceFunzioneCorrente its position in the
    // loaded command list; the expected rows end with these two numbers, for example "69" and "25"
    // for car_off.
    p->Corrente.TipoRigaCorrente = c.linea;
    p->Corrente.IndiceFunzioneCorrente = b.elenco.Indice(c.linea);
    p->CaricaParametriFunzione();
    p->ComponiRiga();
    EXPECT_EQ(p->Corrente.RigaCorrente.Testo(), c.attesa) << c.linea;
  }
  // With plain courses before the function every new row carries the "-".
  auto q = b.Nuovo(0);
  q->Corrente.TipoRigaCorrente = model::test::kLiscio;
  q->Corrente.IndiceFunzioneCorrente = 0;
  q->CaricaParametriFunzione();
  q->ComponiRiga();
  EXPECT_EQ(q->Corrente.RigaCorrente.Colonna(17), '-');
}

// One conversion case: the source line, the plain-courses setting, the expected first 66 columns
// and the expected kind, where -1 means the conversion must fail.
struct CasoConversione {
  const char* nome;
  std::string linea;
  int32_t lisciPrimaDopo;
  std::string attesa66;  // the row before its hidden numbers
  int32_t tipo;
};

TEST(ModelloConvertiRigaSorgente, GruppiDiColonne) {
  // Conversion leaves the computed columns blank. The cases also show the sign in column 17
  // flipping with the setting: with 1 a source "-3" becomes " 3", and with 0 a source " 3" becomes
  // "-3".
  const std::string coda = Blanchi(26);  // columns 30-55
  CasoConversione casi[] = {
      {"segno dalla macchina, zona e flag", "liscio         ,-3   , 1   ;  A5        ", 1,
       "liscio         , 3   , 1    ." + coda + "Avvit. L   ", 4},
      {"segno prima", "liscio         , 3   , 1   ;  A5        ", 0,
       "liscio         ,-3   , 1    ." + coda + "Avvit. L   ", 4},
      {"virgola subito dopo la parola", "calato,       2, 1   , 1   ;   4        ", 1,
       "calato         , 1   , 1    ." + coda + "     . .   ", 3},
      {"parametri nel campo parola", "calato        3, 12  , 10  ;  G6        ", 1,
       "calato        3, 12  , 10   ." + coda + "G.Man. P   ", 3},
      {"blocco di cicli", "liscio         , 1   ,-2   ;  S7        ", 1,
       "liscio         , 1   ,-2    C" + coda + "Spalla B   ", 4},
      {"flag 0-3 e zone", "liscio         , 1   , 1   ;  C0        ", 1,
       "liscio         , 1   , 1    ." + coda + "Scollo .   ", 4},
      {"flag 3", "liscio         , 1   , 1   ;  M3        ", 1,
       "liscio         , 1   , 1    ." + coda + "Manica B   ", 4},
      {"zona e flag ignoti", "liscio         , 1   , 1   ;  a9        ", 1,
       "liscio         , 1   , 1    ." + coda + "     . .   ", 4},
      {"aumentazione 1s", "AUMENTAZIONE 1s, 2   , 1   ;   4        ", 1,
       "aumentazione 1s, 2   , 1    ." + coda + "     . .   ", 6},
      {"aumentazione senza s", "aumentazione 2 , 2   , 1   ;   4        ", 1,
       "aumentazione 21, 2   , 1    ." + coda + "     . .   ", 6},
      {"riga corta", "stop", 1, "stop           ,     ,      ." + coda + "     . .   ", 9},
      {"riga senza blank ne virgola", "girolente12345678", 1, "", -1},  // word of 14: unknown
      {"definizione", "definizione PROFILO ESTERNO" + Blanchi(13), 1,
       "definizione PROFILO ESTERNO    " + Blanchi(12) + std::string(20, '-') + "   ", 0},
      {"definizione vecchia asimmetrica", "definizione ASIM. 1", 1,
       "definizione LATO SINISTRO      " + Blanchi(12) + std::string(20, '-') + "   ", 0},
      {"definizione vecchia altro", "DEFINIZIONE" + Blanchi(29), 1,
       "definizione ALTRO              " + Blanchi(12) + std::string(20, '-') + "   ", 0},
  };
  // Each case gets a fresh panel, so no Corrente state carries over from the previous conversion.
  Banco b;
  for (const auto& c : casi) {
    auto p = b.Nuovo(c.lisciPrimaDopo);
    auto esito = p->ConvertiRigaSorgente(c.linea);
    // For a failing case only Ok is checked; the row left in Corrente is not.
    if (c.tipo < 0) {
      EXPECT_FALSE(esito.Ok) << c.nome;
      continue;
    }
    ASSERT_TRUE(esito.Ok) << c.nome << ": " << esito.Messaggio;
    // Only the first 66 columns are compared here; the hidden numbers are checked through
    // LeggiTipoRiga and LeggiIndiceFunzione against the kind and its command-list index.
    EXPECT_EQ(p->Corrente.RigaCorrente.Testo().substr(0, 66), c.attesa66) << c.nome;
    EXPECT_EQ(p->Corrente.TipoRigaCorrente, c.tipo) << c.nome;
    EXPECT_EQ(model::LeggiTipoRiga(p->Corrente.RigaCorrente), c.tipo) << c.nome;
    EXPECT_EQ(model::LeggiIndiceFunzione(p->Corrente.RigaCorrente), b.elenco.Indice(c.tipo)) << c.nome;
  }
}

// In the default mode a word absent from the row functions fails, and so does a header word such
// as "tipo" or a line that starts with a comma. The message gives the word in upper case.
TEST(ModelloConvertiRigaSorgente, ParolaFuoriElenco) {
  Banco b;
  auto p = b.Nuovo();
  for (const char* linea : {"maglia  , 1   , 1   ;   4", "tipo    , 1   , 1   ;   4", ", 1   , 1"}) {
    auto esito = p->ConvertiRigaSorgente(linea);
    EXPECT_FALSE(esito.Ok) << linea;
  }
  EXPECT_EQ(p->ConvertiRigaSorgente("maglia  , 1").Messaggio,
            "La funzione 'MAGLIA' non compare nel file VELMISA.KEY. Contattare l'assistenza tecnica.");
  // The manager reads it as the function of line 4.
  auto m = b.Nuovo(1, model::ModoPannello::Manager);
  auto esito = m->ConvertiRigaSorgente("maglia         , 3   , 1   ;   4");
  EXPECT_TRUE(esito.Ok);
  EXPECT_EQ(m->Corrente.TipoRigaCorrente, 4);
  EXPECT_EQ(m->Corrente.IndiceFunzioneCorrente, 0);
  EXPECT_EQ(m->Corrente.RigaCorrente.Parte(0, 21), "maglia         , 3   ");
}

// For a liscio row, positions 0-6 fall in field 0, 17-20 in field 1 and 23-26 in field 2, and
// separators or blanks between them give -1. For calato, 13-14 are field 10, a parameter inside
// the word field; for car_off, 8 and 11-13 are fields 10 and 11. A negative position gives -1.
TEST(ModelloIndividuaColonna, CampoSottoLaPosizione) {
  Banco b;
  auto p = b.Nuovo();
  struct Caso {
    int16_t linea;
    int pos;
    int campo;
  } casi[] = {
      {model::test::kLiscio, 0, 0},  {model::test::kLiscio, 6, 0},   {model::test::kLiscio, 7, -1},  {model::test::kLiscio, 14, -1},
      {model::test::kLiscio, 15, -1}, {model::test::kLiscio, 16, -1}, {model::test::kLiscio, 17, 1},  {model::test::kLiscio, 20, 1},
      {model::test::kLiscio, 21, -1}, {model::test::kLiscio, 22, -1}, {model::test::kLiscio, 23, 2},  {model::test::kLiscio, 26, 2},
      {model::test::kLiscio, 27, -1}, {model::test::kLiscio, 28, 3},  {model::test::kLiscio, 29, -1}, {model::test::kLiscio, 30, 4},
      {model::test::kLiscio, 34, -1}, {model::test::kLiscio, 35, 5},  {model::test::kLiscio, 39, 6},  {model::test::kLiscio, 43, 7},
      {model::test::kLiscio, 53, 7},  {model::test::kLiscio, 55, 8},  {model::test::kLiscio, 60, 8},  {model::test::kLiscio, 62, 9},
      {model::test::kLiscio, 63, -1}, {model::test::kLiscio, 79, -1}, {model::test::kLiscio, -1, -1},
      {model::test::kCalato, 6, 0},   {model::test::kCalato, 12, -1}, {model::test::kCalato, 13, 10}, {model::test::kCalato, 14, 10},
      {model::test::kCarOff, 8, 10},  {model::test::kCarOff, 9, -1},  {model::test::kCarOff, 11, 11}, {model::test::kCarOff, 13, 11},
      {model::test::kDefinizione, 17, 10}, {model::test::kDefinizione, 50, 11}, {model::test::kDefinizione, 11, 0},
  };
  // Each case rebuilds the panel as a DEFINIZIONE row followed by the row under test at index 1.
  // That row is selected so SelezionaRiga loads its state before the lookup, and the lookup's
  // result is also stored in ColonnaCliccata.
  for (const auto& c : casi) {
    p->SvuotaRighe();
    p->AccodaFunzione(model::test::kDefinizione);
    p->InserisciFunzione(c.linea, 1);
    p->Righe.LineaSelezionata = 1;
    p->SelezionaRiga();
    EXPECT_EQ(p->IndividuaColonna(c.pos), c.campo) << c.linea << " @" << c.pos;
    EXPECT_EQ(p->Corrente.ColonnaCliccata, c.campo);
  }
}

// For car_off the first parameter starts at 7 with width 2, the second has width 4, and the word
// ends at 8. For the DEFINIZIONE row that NuovoPannello creates, the word ends at 12, where the
// kind text begins.
TEST(ModelloSelezionaRiga, StatoDellaRigaCorrente) {
  Banco b;
  auto p = b.Nuovo();
  p->NuovoPannello();
  p->InserisciFunzione(model::test::kCarOff, 1);
  p->Righe.LineaSelezionata = 1;
  p->SelezionaRiga();
  EXPECT_EQ(p->Corrente.IndiceFunzioneCorrente, 69);
  EXPECT_EQ(p->Corrente.TipoRigaCorrente, 25);
  EXPECT_EQ(p->Corrente.InizioP1, 7);
  EXPECT_EQ(p->Corrente.LarghezzaP1, 2);
  EXPECT_EQ(p->Corrente.LarghezzaP2, 4);
  EXPECT_EQ(p->Corrente.FineParola, 8);
  p->Righe.LineaSelezionata = 0;
  p->SelezionaRiga();
  EXPECT_EQ(p->Corrente.FineParola, 12);
  EXPECT_EQ(p->Corrente.RigaCorrente.Parte(12, 15), "PROFILO ESTERNO");
  // A row without a blank in its first 15 columns.
  EXPECT_EQ(model::CalcolaFineParola(RigaComando("abcdefghijklmnopqrstu v")), 15);
}

// ColoreRiga picks one colour for a row whose second parameter is negative, or whose column 29
// holds 'C', another for a row whose word is the name passed in, and a third otherwise.
TEST(ModelloColoreRiga, ColoriDellaGriglia) {
  Banco b;
  auto p = b.Nuovo();
  // ConvertiRigaSorgente is used only to fill Corrente.RigaCorrente; its result is not checked.
  p->ConvertiRigaSorgente("liscio         , 1   ,-2   ;   4");
  EXPECT_EQ(model::ColoreRiga(p->Corrente.RigaCorrente, "DEFINIZIONE"), 0x00FF00);
  p->ConvertiRigaSorgente("liscio         , 1   , 2   ;   4");
  EXPECT_EQ(model::ColoreRiga(p->Corrente.RigaCorrente, "DEFINIZIONE"), 0xFFFFFF);
  p->ConvertiRigaSorgente("definizione ALTRO");
  EXPECT_EQ(model::ColoreRiga(p->Corrente.RigaCorrente, "DEFINIZIONE"), 0xFFF000);
  RigaComando r = p->Corrente.RigaCorrente;
  r.ImpostaColonna(29, 'C');
  EXPECT_EQ(model::ColoreRiga(r, "DEFINIZIONE"), 0x00FF00);
}

}  // namespace
