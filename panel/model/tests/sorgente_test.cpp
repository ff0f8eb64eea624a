/*
 * Tests the panel source writer and reader on the golden panel from pannello_doro.h. Writing must
 * give its exact bytes; reading them back must give the same header and the same rows apart from
 * the computed columns; and writing again must give the same bytes. Other cases cover the compiled
 * form with a prefix before the source, block-padded file reads, the 32767-character reading
 * limit, failed reads that must leave no rows and an untouched header, and the messages for
 * damaged panels. LeggiPannello takes the text, the offset where the source starts, and the file
 * name used in messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "banco.h"
#include "pannello_doro.h"
#include "model/sorgente.h"
#include "platform/text.h"

namespace {

using model::LeggiPannello;
using model::ScriviSorgente;
using model::test::Banco;
using namespace model::test;

// Where the panel reader finds the source part of a panel file's text.
std::optional<std::size_t> Marcatore(std::string_view testo) {
  return trameo::TrovaSorgente(testo, trameo::LetturaMarcatore::PrimaOccorrenza);
}

TEST(ModelloScriviSorgente, FileDoroQuaranta) {
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  std::string atteso = Testata40() + Righe();
  // CostruisciPannello gives row 5 a zero Intervallo with a '-' sign, and writing drops that sign.
  EXPECT_EQ(ScriviSorgente(*p), atteso);
  // The sign of the zero Intervallo is cleared in the store too.
  EXPECT_EQ(p->Righe.Riga(5).Colonna(17), ' ');

  // Read back to the same model, and written again to the same bytes.
  auto q = b.Nuovo();
  // The text is padded into blocks as a file read from disk would be, and the marker found in it
  // gives the start offset.
  std::string file = model::CompletaBlocchi(atteso);
  auto esito = LeggiPannello(*q, file, *Marcatore(file), "PROVA");
  ASSERT_TRUE(esito.Ok()) << esito.Messaggio;
  EXPECT_EQ(q->Testata.Tipo, "GO");
  EXPECT_EQ(q->Testata.Note3, "terza nota, con uscita");
  // The read sets IngombroPettini to "30" although the golden header never sets it; apart from the
  // noted fields, the header must match what was written.
  model::TestataPannello t = p->Testata;
  t.IngombroPettini = "30";
  t.CostinaSx = "100";  // 40-character lines carry no left column: the field keeps its value
  t.ScolloSx = "1";
  EXPECT_EQ(q->Testata, t);
  EXPECT_EQ(q->Righe.NumeroRighe, 8);
  // Computed columns are blanked on both sides before comparing, since the simulation rebuilds
  // them.
  EXPECT_EQ(SenzaCalcolate(q->Righe), SenzaCalcolate(p->Righe));
  EXPECT_EQ(ScriviSorgente(*q), atteso);
}

// With Predisposizione 2 the costina and scollo lines carry both columns, right with "D" and left
// with "S", and reading them back restores CostinaSx and ScolloSx.
TEST(ModelloScriviSorgente, FileDoroQuarantunoConPredisposizioneDue) {
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  p->Testata.Predisposizione = "2";
  p->Testata.ValorePredisposizione = 2;
  std::string atteso = Testo({
                           "SORGENTE.KN3",
                           "tipo GO---, taglia 4-,parte DAVANTI---  ",
                           "frontura 320, densita 12-14---          ",
                           "costina 120D  90 S" + B(23),
                           "scollo  30 D  25 S" + B(23),
                           ";Alt.bordo 4,5--Ag.cm 12,5-Ran.cm 10--- ",
                           "predisposizione 2" + B(23),
                           "uscita 1" + B(32),
                           ";Prima nota" + B(29),
                           ";" + B(39),
                           ";terza nota, con uscita" + B(17),
                           kInizio,
                       }) +
                       Righe();
  EXPECT_EQ(ScriviSorgente(*p), atteso);
  auto q = b.Nuovo();
  auto esito = LeggiPannello(*q, atteso, 0, "PROVA");
  ASSERT_TRUE(esito.Ok());
  EXPECT_EQ(q->Testata.CostinaSx, "90");
  EXPECT_EQ(q->Testata.ScolloSx, "25");
  EXPECT_EQ(q->Testata.ValorePredisposizione, 2);
  EXPECT_EQ(ScriviSorgente(*q), atteso);
}

// Fields longer than their slot are cut (Tipo to 5 characters, Taglia to 2, a note to 39) and
// shorter ones are padded with "-"; an empty Frontura is written as blanks.
TEST(ModelloScriviSorgente, CampiTagliatiERiempiti) {
  Banco b;
  auto p = b.Nuovo();
  p->NuovoPannello();
  p->Testata.Tipo = "ABCDEFG";
  p->Testata.Taglia = "123";
  p->Testata.Frontura = "";
  p->Testata.Note1 = std::string(45, 'n');
  std::string s = ScriviSorgente(*p);
  auto righe = s.substr(0, s.find(kInizio));
  EXPECT_NE(righe.find("tipo ABCDE, taglia 12,"), std::string::npos);
  EXPECT_NE(righe.find("frontura    , densita --------"), std::string::npos);
  EXPECT_NE(righe.find(";" + std::string(39, 'n') + "\r\n"), std::string::npos);
  // A Frontura left empty reads as the machine's width; "-" around letters go away.
  auto q = b.Nuovo();
  std::string testo = s;
  // Replacing the written Tipo with "-AB--" shows that padding "-" at both ends is stripped on
  // read.
  testo.replace(testo.find("ABCDE"), 5, "-AB--");
  ASSERT_TRUE(LeggiPannello(*q, testo, 0, "X").Ok());
  EXPECT_EQ(q->Testata.Frontura, "320");
  EXPECT_EQ(q->Testata.Tipo, "AB");
  EXPECT_EQ(q->Testata.Taglia, "12");
}

TEST(ModelloLeggiPannello, FormaCompilata) {
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  std::string sorgente = ScriviSorgente(*p);
  // The compiled form puts a prefix line, a 0x1A byte and a short binary run before the CRLF and
  // the source. Without the binary run, or when the text is too short, PannelloCompilato reports
  // false.
  std::string compilato = "GO;4;DAVANTI;320;1;0,0" + std::string("\x1A") + std::string("\x81\x05\xC2\x94\x80", 5) +
                          "\r\n" + sorgente;
  EXPECT_TRUE(model::PannelloCompilato(compilato));
  EXPECT_FALSE(model::PannelloCompilato(sorgente));
  EXPECT_FALSE(model::PannelloCompilato("GO;4;DAVANTI;320;1;0,0\x1A\r\nSORGENTE.KN3\r\n"));
  EXPECT_FALSE(model::PannelloCompilato("corto\x1A\x81\x80"));
  auto pos = Marcatore(compilato);
  ASSERT_TRUE(pos);
  // The marker falls exactly where the source begins, after the prefix.
  EXPECT_EQ(*pos, compilato.size() - sorgente.size());
  auto q = b.Nuovo();
  // Reading from that offset must give the same header and rows as reading the bare source.
  ASSERT_TRUE(LeggiPannello(*q, model::CompletaBlocchi(compilato), *pos, "P").Ok());
  auto r = b.Nuovo();
  ASSERT_TRUE(LeggiPannello(*r, sorgente, 0, "P").Ok());
  EXPECT_EQ(q->Testata, r->Testata);
  EXPECT_EQ(SenzaCalcolate(q->Righe), SenzaCalcolate(r->Righe));
  EXPECT_EQ(ScriviSorgente(*q), sorgente);
}

// Header values equal to a keyword ("uscita") or to the start-marker text must not end the header
// early: each is read back into its own field, and the rows still start after the real marker.
TEST(ModelloLeggiPannello, ParoleCheIlLettoreVecchioConfondeva) {
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  p->Testata.Parte = "uscita";
  p->Testata.Densita = "uscita";
  p->Testata.Note1 = "Inizio programma alle 8";
  p->Testata.Note2 = "; --- Inizio programma -----;";
  std::string s = ScriviSorgente(*p);
  auto q = b.Nuovo();
  auto esito = LeggiPannello(*q, s, 0, "P");
  ASSERT_TRUE(esito.Ok()) << esito.Messaggio;
  EXPECT_EQ(q->Testata.Parte, "uscita");
  EXPECT_EQ(q->Testata.Note1, "Inizio programma alle 8");
  EXPECT_EQ(q->Testata.Note2, "; --- Inizio programma -----;");
  EXPECT_EQ(q->Testata.Note3, "terza nota, con uscita");
  EXPECT_EQ(q->Righe.NumeroRighe, 8);
  EXPECT_EQ(ScriviSorgente(*q), s);
}

TEST(ModelloLeggiPannello, FileSoloLetturaLettoIntero) {
  model::test::DriveProva drive;
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  std::string s = ScriviSorgente(*p);
  drive.Scrivi("M/ARCH/P1.KN3", s);
  // The file is made read-only, yet LeggiFile still reads it in full, padded to 8192 bytes. The
  // path is matched regardless of case and of separator style.
  ASSERT_EQ(chmod(drive.C("M/ARCH/P1.KN3").c_str(), 0444), 0);
  auto testo = model::LeggiFile("C:\\m\\arch\\p1.kn3");
  ASSERT_TRUE(testo);
  EXPECT_EQ(testo->size(), 8192u);
  auto q = b.Nuovo();
  ASSERT_TRUE(LeggiPannello(*q, *testo, *Marcatore(*testo), "P1").Ok());
  EXPECT_EQ(ScriviSorgente(*q), s);
  // A missing file is not created by reading.
  EXPECT_FALSE(model::LeggiFile("C:\\M\\ARCH\\NUOVO.Kn3"));
  EXPECT_FALSE(std::filesystem::exists(drive.C("M/ARCH/NUOVO.Kn3")));
}

// LeggiFile pads with zero bytes to an 8192-byte block: 3 bytes become 8192, exactly 8192 stay as
// they are, and an empty file stays empty.
TEST(ModelloLeggiFile, RiempimentoABlocchi) {
  model::test::DriveProva drive;
  drive.Scrivi("a.txt", "abc");
  drive.Scrivi("b.txt", std::string(8192, 'x'));
  drive.Scrivi("c.txt", "");
  EXPECT_EQ(*model::LeggiFile("C:\\a.txt"), "abc" + std::string(8189, '\0'));
  EXPECT_EQ(model::LeggiFile("C:\\b.txt")->size(), 8192u);
  EXPECT_EQ(*model::LeggiFile("C:\\c.txt"), "");
}

// Only leading and trailing copies are removed, inner ones are kept, and the character match is
// case-sensitive.
TEST(ModelloTogliCarattere, BordiSoltanto) {
  EXPECT_EQ(model::TogliCarattere("--ab-c---", '-'), "ab-c");
  EXPECT_EQ(model::TogliCarattere("----", '-'), "");
  EXPECT_EQ(model::TogliCarattere("", '-'), "");
  EXPECT_EQ(model::TogliCarattere("Xab", 'x'), "Xab");
}

TEST(ModelloLeggiPannello, LetturaFallitaRipartePulita) {
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  const std::string buono = ScriviSorgente(*p);
  std::string predisposizioneX = buono;
  predisposizioneX[predisposizioneX.find("predisposizione 1") + 16] = 'x';
  std::string troppe = buono;
  // 8 golden rows plus 494 give 502, one more than a read may hold; 493 added give exactly 501.
  for (int i = 0; i < 501 - 8 + 1; ++i) troppe += "liscio         , 1   , 1   ;   4        \r\n";
  std::string giuste = buono;
  for (int i = 0; i < 501 - 8; ++i) giuste += "liscio         , 1   , 1   ;   4        \r\n";
  struct Caso {
    const char* nome;
    std::string testo;
    model::EsitoLettura esito;
  } casi[] = {
      {"testata tronca", buono.substr(0, buono.find("uscita")), model::EsitoLettura::NonValido},
      {"predisposizione non numerica", predisposizioneX, model::EsitoLettura::NonValido},
      {"502 righe", troppe, model::EsitoLettura::NonValido},
      {"parola ignota", buono + "maglia         , 1   , 1   ;   4        \r\n",
       model::EsitoLettura::FunzioneSconosciuta},
  };
  for (const auto& c : casi) {
    auto q = b.Nuovo();
    q->Testata.Tipo = "prima";
    // NuovoPannello leaves a row before the read, so the checks show that a failed read empties
    // the rows and keeps Tipo.
    q->NuovoPannello();
    auto esito = LeggiPannello(*q, c.testo, 0, "PANNELLO.KN3");
    EXPECT_EQ(esito.Esito, c.esito) << c.nome;
    // Nothing of what was half read stays behind.
    EXPECT_EQ(q->Righe.NumeroRighe, 0) << c.nome;
    EXPECT_EQ(q->Testata.Tipo, "prima") << c.nome;
    EXPECT_TRUE(q->Righe.Riga(0).Vuota()) << c.nome;
    if (c.esito == model::EsitoLettura::NonValido) {
      EXPECT_EQ(esito.Messaggio, "Il file PANNELLO.KN3 non \xE8 un pannello valido.");
    } else {
      EXPECT_EQ(esito.Messaggio,
                "La funzione 'MAGLIA' non compare nel file VELMISA.KEY. Contattare l'assistenza tecnica.");
    }
    // After a failure the panel can still be restarted with its single row.
    q->NuovoPannello();
    EXPECT_EQ(q->Righe.NumeroRighe, 1);
  }
  // 501 rows read; the manager's copy reports nothing.
  auto q = b.Nuovo(1, model::ModoPannello::Manager);
  // In Manager mode 501 rows read correctly, since the store's entry 500 may be filled by a read,
  // while 502 fails with an empty message.
  EXPECT_TRUE(LeggiPannello(*q, giuste, 0, "p").Ok());
  EXPECT_EQ(q->Righe.NumeroRighe, 501);
  auto esito = LeggiPannello(*q, troppe, 0, "p");
  EXPECT_EQ(esito.Esito, model::EsitoLettura::NonValido);
  EXPECT_EQ(esito.Messaggio, "");
  // The manager reads an unknown word as line 4.
  auto m = b.Nuovo(1, model::ModoPannello::Manager);
  ASSERT_TRUE(LeggiPannello(*m, buono + "maglia         , 1   , 1   ;   4        \r\n", 0, "p").Ok());
  EXPECT_EQ(model::LeggiTipoRiga(m->Righe.Riga(8)), 4);
}

TEST(ModelloLeggiPannello, TestoOltreLaPosizione32767) {
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  std::string s = ScriviSorgente(*p);
  // Rows up to character 32767 are read; a line ending past it fails the read.
  std::string riga = "liscio         , 1   , 1   ;   4" + B(100) + "\r\n";
  std::string dentro = s;
  while (dentro.size() + riga.size() <= 32767) dentro += riga;
  auto q = b.Nuovo();
  EXPECT_TRUE(LeggiPannello(*q, model::CompletaBlocchi(dentro), 0, "p").Ok());
  std::string oltre = dentro + riga;
  auto esito = LeggiPannello(*q, model::CompletaBlocchi(oltre), 0, "p");
  EXPECT_EQ(esito.Esito, model::EsitoLettura::NonValido);
  // Text past it without a line end (padding) is never read.
  EXPECT_TRUE(LeggiPannello(*q, dentro + std::string(40000, 'z'), 0, "p").Ok());
  // A marker past it can't be read either.
  std::string lontano = std::string(33000, 'x') + s;
  // The source starts past 32767, so the marker can't be reached by the read.
  EXPECT_EQ(LeggiPannello(*q, lontano, *Marcatore(lontano), "p").Esito, model::EsitoLettura::NonValido);
}

// A row line that can be no row of the program (a second source part, a comment line, a
// word that begins below "A") makes the panel a damaged one, named with its line; only a
// word that could be a machine's function is blamed on the function list.
TEST(ModelloLeggiPannello, UnaRigaCheNonERigaDelProgrammaRendeIlPannelloNonValido) {
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  const std::string buono = ScriviSorgente(*p);
  // Message line numbers start at 1 on the marker line, so the first line appended after the
  // written source is numbered righe + 1.
  const int righe = static_cast<int>(plat::SplitLines(buono).size());  // the marker is line 1
  std::string pieno = buono;  // 32767 bytes, fewer than 502 rows, the last a ";xxx" row
  const std::string liscio = "liscio         , 1   , 1   ;   4" + std::string(80, ' ') + "\r\n";
  while (pieno.size() + 2 * liscio.size() + 6 <= 32767) pieno += liscio;
  // The last liscio line loses its CRLF and is padded with blanks so the total is exactly 32767:
  // the cut row gives size minus 2, and the "\r\n;xxx\r\n" tail gives 8, hence the 6. The ";xxx"
  // line therefore ends right at the limit.
  pieno += liscio.substr(0, liscio.size() - 2) + std::string(32767 - 6 - pieno.size() - liscio.size(), ' ') +
           "\r\n;xxx\r\n";
  ASSERT_EQ(pieno.size(), 32767u);
  const int righePieno = static_cast<int>(plat::SplitLines(pieno).size());
  struct Caso {
    const char* nome;
    std::string testo;
    model::EsitoLettura esito;
    std::string messaggio;
  } casi[] = {
      {"the source written twice", buono + buono, model::EsitoLettura::NonValido,
       "Il file PANNELLO.KN3 non \xE8 un pannello valido: la riga " + std::to_string(righe + 1) +
           " del sorgente (\"SORGENTE.KN3\") non \xE8 una riga del programma."},
      {"a 32767-byte file ending in a comment row", pieno, model::EsitoLettura::NonValido,
       "Il file PANNELLO.KN3 non \xE8 un pannello valido: la riga " + std::to_string(righePieno) +
           " del sorgente (\";xxx\") non \xE8 una riga del programma."},
      {"control characters", buono + "\x01\x02" + std::string(60, 'z') + "\r\n", model::EsitoLettura::NonValido,
       "Il file PANNELLO.KN3 non \xE8 un pannello valido: la riga " + std::to_string(righe + 1) + " del sorgente (\"??" +
           std::string(38, 'z') + "...\") non \xE8 una riga del programma."},
      {"a word of letters", buono + "maglia\x01\x02  , 1   , 1   ;   4        \r\n",
       model::EsitoLettura::FunzioneSconosciuta,
       "La funzione 'MAGLIA?\?' non compare nel file VELMISA.KEY. Contattare l'assistenza tecnica."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    auto q = b.Nuovo();
    // Each case reads into a fresh panel from block-padded text. Messages quote the offending line
    // with control bytes shown as "?" and cut to 40 characters followed by "...".
    const model::RisultatoLettura esito = LeggiPannello(*q, model::CompletaBlocchi(c.testo), 0, "PANNELLO.KN3");
    EXPECT_EQ(esito.Esito, c.esito);
    EXPECT_EQ(esito.Messaggio, c.messaggio);
    EXPECT_EQ(q->Righe.NumeroRighe, 0);
  }
}

TEST(ModelloLeggiPannello, RigheVuoteNonSonoRighe) {
  // Each row line is searched from the second character after the line end before it, so
  // an empty line never makes a row of its own: one at the end is not read.
  Banco b;
  auto p = b.Nuovo();
  CostruisciPannello(*p);
  const std::string s = ScriviSorgente(*p);
  const std::string inizio = kInizio + "\r\n";
  const std::size_t dopoInizio = s.find(inizio) + inizio.size();
  std::string inMezzo = s;
  inMezzo.insert(s.find("calato"), "\r\n");
  struct Caso {
    const char* nome;
    std::string testo;
  } casi[] = {
      {"una in fondo", s + "\r\n"},
      {"due in fondo", s + "\r\n\r\n"},
      {"prima della prima riga", s.substr(0, dopoInizio) + "\r\n" + s.substr(dopoInizio)},
      {"in mezzo", inMezzo},
  };
  // Both modes must skip empty lines the same way, leaving the 8 rows and the same bytes on
  // rewrite.
  for (auto modo : {model::ModoPannello::Editor, model::ModoPannello::Manager}) {
    for (const auto& c : casi) {
      auto q = b.Nuovo(1, modo);
      auto esito = LeggiPannello(*q, model::CompletaBlocchi(c.testo), 0, "p");
      ASSERT_TRUE(esito.Ok()) << c.nome << ": " << esito.Messaggio;
      EXPECT_EQ(q->Righe.NumeroRighe, 8) << c.nome;
      EXPECT_EQ(ScriviSorgente(*q), s) << c.nome;
    }
  }
}

TEST(ModelloLeggiPannello, SegnoDelleRigheLetto) {
  Banco b;
  // With plain courses before the function, the written sign in column 17 and the block mark in
  // column 29 must come back on read.
  auto p = b.Nuovo(0);  // plain courses before the function
  CostruisciPannello(*p);
  std::string s = ScriviSorgente(*p);
  auto q = b.Nuovo(0);
  ASSERT_TRUE(LeggiPannello(*q, s, 0, "p").Ok());
  EXPECT_EQ(q->Righe.Riga(1).Colonna(17), '-');
  EXPECT_EQ(q->Righe.Riga(4).Colonna(29), 'C');
  EXPECT_EQ(ScriviSorgente(*q), s);
  EXPECT_EQ(q->Righe.Riga(5).Colonna(17), ' ');  // Intervallo 0: blank again once written
}

}  // namespace
