// The table exports of the built shared object, loaded through the binding from the support
// folder of a temporary drive C: (function table, positions, defaults, steppers, simulation).
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "telaio/testing/drive.h"
#include "trameo/libreria.h"

namespace {

constexpr unsigned char kRiempitivo = 0xA5;  // pre-fill of every output buffer

class DriveConLibreria : public ::testing::Environment {
 public:
  void SetUp() override {
    drive_ = new telaio::testing::DriveTemporanei("trameo_test");
    // Stored with another spelling: the path is matched without regard to case.
    drive_->InstallaLibreria(TRAMEO_DLL_FILE, "BRISOLA/Supporto/TRAMEO.DLL");
    trameo::Libreria::Istanza().Carica();
  }
  void TearDown() override { delete drive_; }

 private:
  telaio::testing::DriveTemporanei* drive_ = nullptr;
};

const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new DriveConLibreria);

const trameo::Libreria::Funzioni& F() { return trameo::Libreria::Istanza().Puntatori(); }

// Keyword, group, position handler and default handler of each row, in table order.
// Positions: D definition, 1 P1 only, M M_PUNZ, P PUNTO_M, Z punch, C P_CIMOSA, - none.
// Defaults: D definition, U P1 one, C CALATO, A increase, Z punch, M M_PUNZ, P PUNTO_M,
// O CAR_OFF, R RIPETO, - base.
struct Riga {
  const char* nome;
  const char* gruppo;
  char posizioni;
  char predefiniti;
};
constexpr Riga kRighe[74] = {
    {"LISCIO", "", '-', '-'},
    {"CALATO", "", '1', 'C'},
    {"AUMENTAZIONE", "AUMENTA", '1', 'A'},
    {"AUMENTA", "AUMENTA", '1', 'A'},
    {"AUM_PUNZONI", "AUMENTA", '-', '-'},
    {"FILLINGUP", "AUMENTA", '-', '-'},
    {"SCOLLO", "", '1', 'U'},
    {"RIENTRO", "", '1', 'U'},
    {"PUNZ_D", "", 'Z', 'Z'},
    {"PNZ_D", "", 'Z', 'Z'},
    {"PUNZ", "", 'Z', 'Z'},
    {"PUNZ_", "", 'Z', 'Z'},
    {"PUNZ_S", "", 'Z', 'Z'},
    {"PNZ_S", "", 'Z', 'Z'},
    {"SEGNACENTRO", "", '-', '-'},
    {"RIGATO", "", '1', 'U'},
    {"STOP", "", '-', '-'},
    {"GIROLENTE", "", '-', '-'},
    {"GIROFITTO", "", '-', '-'},
    {"GIRO_MEDIO", "", '-', '-'},
    {"DEFINIZIONE", "", 'D', 'D'},
    {"RIPETO", "", '-', 'R'},
    {"PRODUCO", "", '1', 'U'},
    {"NONPRODUCO", "", '1', 'U'},
    {"PETTINI_DENTRO", "PETTINI_?", '-', '-'},
    {"PETTINI_FUORI", "PETTINI_?", '-', '-'},
    {"PET_DESTRO", "PETTINI_?", '-', '-'},
    {"PET_SINISTRO", "PETTINI_?", '-', '-'},
    {"CALATO_3", "", '-', '-'},
    {"CALATO_4", "", '-', '-'},
    {"CALATO_IN_CORSA", "", '-', '-'},
    {"CAL_CORSA", "", '-', '-'},
    {"CIMOSA", "", '-', '-'},
    {"CAL_FRECCIA", "", '-', '-'},
    {"CAL_CIMOSA", "", '-', '-'},
    {"CAL_CIM", "", '-', '-'},
    {"CALATO_SPIGA", "", '-', '-'},
    {"PICCHIATA", "", '-', '-'},
    {"PIC_VUOTA", "", '-', '-'},
    {"GIRO_VUOTO", "", '-', '-'},
    {"PUNZ_MENO", "", '-', '-'},
    {"PUNZ_PIU", "", '-', '-'},
    {"MOV_PUNZ", "", '-', '-'},
    {"MOV_PUNZONI", "", '-', '-'},
    {"MOVIM_PUNZONI", "", '-', '-'},
    {"PUNZONI<_>", "", '-', '-'},
    {"PUNZONI<->", "", '-', '-'},
    {"PUNZONI", "", '-', '-'},
    {"M_PUNZ", "", 'M', 'M'},
    {"P_CIMOSA", "", 'C', 'Z'},
    {"PUNTO_M", "", 'P', 'P'},
    {"TRECCIA_DES", "TRECCIA_?", '-', '-'},
    {"TRECCIA_5DES", "TRECCIA_?", '-', '-'},
    {"TRECCIA_5", "TRECCIA_?", '-', '-'},
    {"TRECCIA_SIN", "TRECCIA_?", '-', '-'},
    {"TRECCIA_5SIN", "TRECCIA_?", '-', '-'},
    {"RULLI_T", "", '-', '-'},
    {"TIRAGGIO", "", '-', '-'},
    {"B_TIRAGGIO", "", '-', '-'},
    {"STOP_TIRAGGIO", "", '-', '-'},
    {"SOSP_TIRAGGIO", "", '-', '-'},
    {"TUK", "", 'P', 'P'},
    {"N_SPEED", "", 'P', 'P'},
    {"TOP_DISK", "", '-', '-'},
    {"TOPDISK", "", '-', '-'},
    {"BRUCIO", "", '-', '-'},
    {"SNAPS", "", '-', '-'},
    {"SEGNO_T", "", '-', '-'},
    {"PET_PUNZONATO", "", '-', '-'},
    {"CAR_OFF", "", 'Z', 'O'},
    {"ROMBO_PIU", "", '-', '-'},
    {"ROMBO_MENO", "", '-', '-'},
    {"FILETTO_PIU", "", '-', '-'},
    {"FILETTO_MENO", "", '-', '-'},
};

std::string Minuscolo(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A text output: the text, then NUL bytes up to `scritti`, then the untouched pre-fill.
void ControllaBuffer(const unsigned char* b, std::size_t dimensione, const std::string& testo,
                     std::size_t scritti, const std::string& contesto) {
  SCOPED_TRACE(contesto);
  ASSERT_LT(testo.size(), scritti);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b), testo.size()), testo);
  for (std::size_t k = testo.size(); k < scritti; ++k) EXPECT_EQ(b[k], 0) << "byte " << k;
  for (std::size_t k = scritti; k < dimensione; ++k) EXPECT_EQ(b[k], kRiempitivo) << "byte " << k;
}

// --- CercaFunzione ---------------------------------------------------------------------

struct Cerca {
  const char* nome;
  const char* gruppo;
  int32_t indice;
};

void ControllaCerca(const char* nome, const std::string& gruppo, int32_t indice) {
  unsigned char b[48];
  std::memset(b, kRiempitivo, sizeof b);
  int32_t i = 12345;
  F().CercaFunzione(nome, reinterpret_cast<char*>(b), &i);
  EXPECT_EQ(i, indice) << "'" << nome << "'";
  ControllaBuffer(b, sizeof b, gruppo, TRAMEO_TESTO, std::string("'") + nome + "'");
}

TEST(TrameoCercaFunzione, OgniNomeInMinuscoloDaIlSuoIndiceEIlGruppoONome) {
  ASSERT_NE(F().CercaFunzione, nullptr);
  for (int32_t r = 0; r < 74; ++r) {
    std::string atteso = kRighe[r].gruppo[0] != '\0' ? kRighe[r].gruppo : kRighe[r].nome;
    ControllaCerca(Minuscolo(kRighe[r].nome).c_str(), atteso, r);
    ControllaCerca(kRighe[r].nome, atteso, r);
  }
}

TEST(TrameoCercaFunzione, CasiLimite) {
  ASSERT_NE(F().CercaFunzione, nullptr);
  const Cerca casi[] = {
      {"liscio", "LISCIO", 0},
      {"PUNZONI<_>", "PUNZONI<_>", 45},
      {"punzoni<->", "PUNZONI<->", 46},
      {"", "", -1},
      {" LISCIO", "", -1},
      {"LISCIO ", "", -1},
      {"LISCIO\t", "", -1},
      {"PET_DESTRO", "PETTINI_?", 26},
      {"PUNTO_M", "PUNTO_M", 50},
      {"AumentaZIONE", "AUMENTA", 2},
      {"aumenta", "AUMENTA", 3},
      {"punz_s", "PUNZ_S", 12},
      {"TRECCIA_5", "TRECCIA_?", 53},
      {"calato_in_corsa", "CALATO_IN_CORSA", 30},
      {"CALATO_IN_CORSAX", "", -1},  // one past the 15 characters of a keyword
      {"LISCI", "", -1},
      {"LISCIOX", "", -1},
      {"PETTINI_?", "", -1},  // a group is not a keyword
      {"TRECCIA", "", -1},
      {"\xe0LISCIO", "", -1},
  };
  for (const Cerca& c : casi) ControllaCerca(c.nome, c.gruppo, c.indice);
  // A long name matches nothing and is read no further than needed.
  ControllaCerca(std::string(5000, 'A').c_str(), "", -1);
}

// --- GetPosizioneParametri ---------------------------------------------------------------

std::array<int32_t, 4> Posizioni(int32_t indice) {
  std::array<int32_t, 4> v = {77, 77, 77, 77};
  F().GetPosizioneParametri(indice, &v[0], &v[1], &v[2], &v[3]);
  return v;
}

std::array<int32_t, 4> PosizioniAttese(char codice) {
  switch (codice) {
    case 'D': return {12, 30, 43, 62};
    case '1': return {13, 14, -1, -1};
    case 'M': return {7, 8, 10, 12};
    case 'P': return {7, 8, 10, 11};
    case 'Z': return {7, 8, 10, 13};
    case 'C': return {9, 10, 12, 13};
    default: return {-1, -1, -1, -1};
  }
}

TEST(TrameoGetPosizioneParametri, OgniRigaEFuoriTabella) {
  ASSERT_NE(F().GetPosizioneParametri, nullptr);
  for (int32_t r = 0; r < 74; ++r) {
    EXPECT_EQ(Posizioni(r), PosizioniAttese(kRighe[r].posizioni)) << kRighe[r].nome;
  }
  EXPECT_EQ(Posizioni(20), (std::array<int32_t, 4>{12, 30, 43, 62}));
  EXPECT_EQ(Posizioni(0), (std::array<int32_t, 4>{-1, -1, -1, -1}));
  for (int32_t fuori : {-1, 74, 75, 500, INT_MIN, INT_MAX}) {
    EXPECT_EQ(Posizioni(fuori), (std::array<int32_t, 4>{-1, -1, -1, -1})) << fuori;
  }
}

// --- GetDefault --------------------------------------------------------------------------

std::array<std::string, 4> DefaultAttesi(char codice) {
  switch (codice) {
    case 'D': return {"ALTRO", std::string(20, '-'), "0", "0"};
    case 'U': return {" 1", "", "1", "1"};
    case 'C': return {" 2", "", "1", "1"};
    case 'A': return {" 1", "", "2", "1"};
    case 'Z': return {" 0", " 0", "1", "1"};
    case 'M': return {" 0", " 1", "1", "1"};
    case 'P': return {" 1", " 1", "1", "1"};
    case 'O': return {" 0", " 10", "3", "1"};
    case 'R': return {"", "", "0", "1"};
    default: return {"", "", "1", "1"};
  }
}

// Every output has exactly its 32 bytes written: the text, then NUL bytes.
void ControllaDefault(int32_t indice, const std::array<std::string, 4>& attesi) {
  unsigned char b[4][40];
  std::memset(b, kRiempitivo, sizeof b);
  F().GetDefault(indice, reinterpret_cast<char*>(b[0]), reinterpret_cast<char*>(b[1]),
                 reinterpret_cast<char*>(b[2]), reinterpret_cast<char*>(b[3]));
  for (int k = 0; k < 4; ++k) {
    ControllaBuffer(b[k], sizeof b[k], attesi[k], TRAMEO_TESTO,
                    "indice " + std::to_string(indice) + " testo " + std::to_string(k));
  }
}

TEST(TrameoGetDefault, OgniRigaEFuoriTabella) {
  ASSERT_NE(F().GetDefault, nullptr);
  for (int32_t r = 0; r < 74; ++r) ControllaDefault(r, DefaultAttesi(kRighe[r].predefiniti));
  ControllaDefault(69, {" 0", " 10", "3", "1"});
  ControllaDefault(21, {"", "", "0", "1"});
  for (int32_t fuori : {-1, 74, 500, INT_MIN, INT_MAX}) ControllaDefault(fuori, {"", "", "1", "1"});
}

// --- Click exports -----------------------------------------------------------------------

using Esporta = void (*)(IndiceFunzione, const char*, char*);

std::array<Esporta, 8> Click() {
  const auto& f = F();
  return {f.ClickSxP1,         f.ClickDxP1,         f.ClickSxP2,          f.ClickDxP2,
          f.ClickSxIntervallo, f.ClickDxIntervallo, f.ClickSxRipetizione, f.ClickDxRipetizione};
}
constexpr const char* kNomiClick[8] = {"ClickSxP1",         "ClickDxP1",
                                       "ClickSxP2",         "ClickDxP2",
                                       "ClickSxIntervallo", "ClickDxIntervallo",
                                       "ClickSxRipetizione", "ClickDxRipetizione"};

// One export on one text: the answer, after checking that exactly the text and its NUL
// were written into the pre-filled buffer.
std::string Clicca(int quale, int32_t indice, const char* testo) {
  unsigned char b[TRAMEO_TESTO];
  std::memset(b, kRiempitivo, sizeof b);
  Click()[quale](indice, testo, reinterpret_cast<char*>(b));
  const void* fine = std::memchr(b, 0, sizeof b);
  if (fine == nullptr) {
    ADD_FAILURE() << kNomiClick[quale] << " wrote no NUL";
    return "<senza NUL>";
  }
  std::size_t n = static_cast<const unsigned char*>(fine) - b;
  EXPECT_LE(n, 15u) << kNomiClick[quale];
  std::string risposta(reinterpret_cast<const char*>(b), n);
  ControllaBuffer(b, sizeof b, risposta, n + 1,
                  std::string(kNomiClick[quale]) + " " + std::to_string(indice) + " '" + testo + "'");
  return risposta;
}

void TuttiLegati() {
  for (Esporta e : Click()) ASSERT_NE(e, nullptr);
}

// Which slots of each row hold a stepper (x) and which give nothing (-), in the order
// SxP1 DxP1 SxP2 DxP2 SxIntervallo DxIntervallo SxRipetizione DxRipetizione.
constexpr const char* kSlot[74] = {
    "----xx--",  //  0 LISCIO
    "xx--xxxx",  //  1 CALATO
    "----xxxx",  //  2 AUMENTAZIONE
    "----xxxx",  //  3 AUMENTA
    "----xxxx",  //  4 AUM_PUNZONI
    "----xxxx",  //  5 FILLINGUP
    "xx--xxxx",  //  6 SCOLLO
    "xx--xxxx",  //  7 RIENTRO
    "xxxxxxxx",  //  8 PUNZ_D
    "xxxxxxxx",  //  9 PNZ_D
    "xxxxxxxx",  // 10 PUNZ
    "xxxxxxxx",  // 11 PUNZ_
    "xxxxxxxx",  // 12 PUNZ_S
    "xxxxxxxx",  // 13 PNZ_S
    "----xxxx",  // 14 SEGNACENTRO
    "xx--xx--",  // 15 RIGATO
    "--------",  // 16 STOP
    "----xxxx",  // 17 GIROLENTE
    "----xxxx",  // 18 GIROFITTO
    "----xxxx",  // 19 GIRO_MEDIO
    "xx--x---",  // 20 DEFINIZIONE
    "------xx",  // 21 RIPETO
    "xx--xxxx",  // 22 PRODUCO
    "xx--xxxx",  // 23 NONPRODUCO
    "--------",  // 24 PETTINI_DENTRO
    "--------",  // 25 PETTINI_FUORI
    "--------",  // 26 PET_DESTRO
    "--------",  // 27 PET_SINISTRO
    "----xxxx",  // 28 CALATO_3
    "----xxxx",  // 29 CALATO_4
    "----xxxx",  // 30 CALATO_IN_CORSA
    "----xxxx",  // 31 CAL_CORSA
    "----xxxx",  // 32 CIMOSA
    "--------",  // 33 CAL_FRECCIA
    "--------",  // 34 CAL_CIMOSA
    "--------",  // 35 CAL_CIM
    "--------",  // 36 CALATO_SPIGA
    "----xxxx",  // 37 PICCHIATA
    "----xxxx",  // 38 PIC_VUOTA
    "----xxxx",  // 39 GIRO_VUOTO
    "------xx",  // 40 PUNZ_MENO
    "------xx",  // 41 PUNZ_PIU
    "------xx",  // 42 MOV_PUNZ
    "------xx",  // 43 MOV_PUNZONI
    "------xx",  // 44 MOVIM_PUNZONI
    "--------",  // 45 PUNZONI<_>
    "--------",  // 46 PUNZONI<->
    "--------",  // 47 PUNZONI
    "xxxxxxxx",  // 48 M_PUNZ
    "xxxx----",  // 49 P_CIMOSA
    "xxxxxxxx",  // 50 PUNTO_M
    "----xxxx",  // 51 TRECCIA_DES
    "----xxxx",  // 52 TRECCIA_5DES
    "----xxxx",  // 53 TRECCIA_5
    "----xxxx",  // 54 TRECCIA_SIN
    "----xxxx",  // 55 TRECCIA_5SIN
    "--------",  // 56 RULLI_T
    "----xxxx",  // 57 TIRAGGIO
    "----xxxx",  // 58 B_TIRAGGIO
    "----xxxx",  // 59 STOP_TIRAGGIO
    "----xxxx",  // 60 SOSP_TIRAGGIO
    "xxxxxxxx",  // 61 TUK
    "xxxxxxxx",  // 62 N_SPEED
    "----xxxx",  // 63 TOP_DISK
    "----xxxx",  // 64 TOPDISK
    "--------",  // 65 BRUCIO
    "--------",  // 66 SNAPS
    "--------",  // 67 SEGNO_T
    "--------",  // 68 PET_PUNZONATO
    "xxxxxx--",  // 69 CAR_OFF
    "----xxxx",  // 70 ROMBO_PIU
    "----xxxx",  // 71 ROMBO_MENO
    "----xxxx",  // 72 FILETTO_PIU
    "----xxxx",  // 73 FILETTO_MENO
};

TEST(TrameoClick, OgniRigaEOgniExportSecondoLeSueCaselle) {
  TuttiLegati();
  // A stepper answers at least one of these texts; ClickNessuno answers none.
  const char* prove[] = {"5", "ALTRO"};
  for (int32_t r = 0; r < 74; ++r) {
    for (int k = 0; k < 8; ++k) {
      bool risponde = false;
      for (const char* p : prove) risponde = risponde || !Clicca(k, r, p).empty();
      EXPECT_EQ(risponde, kSlot[r][k] == 'x') << kRighe[r].nome << " " << kNomiClick[k];
    }
  }
}

TEST(TrameoClick, IndiceFuoriTabellaDaTestoVuoto) {
  TuttiLegati();
  for (int32_t fuori : {-1, 74, 80, INT_MIN, INT_MAX}) {
    for (int k = 0; k < 8; ++k) {
      for (const char* t : {"5", "ALTRO", "", " 1"}) EXPECT_EQ(Clicca(k, fuori, t), "") << fuori;
    }
  }
}

enum { SxP1, DxP1, SxP2, DxP2, SxInt, DxInt, SxRip, DxRip };

struct CasoClick {
  int quale;
  int32_t indice;
  const char* testo;
  const char* atteso;
};

TEST(TrameoClick, CasiDeiPassi) {
  TuttiLegati();
  const CasoClick casi[] = {
      // Bounded steppers: bare numbers, empty at or beyond the limit.
      {SxInt, 0, "5", "6"},
      {SxInt, 0, "1998", "1999"},
      {SxInt, 0, "1999", ""},
      {SxInt, 0, "3000", ""},
      {DxInt, 0, "2", "1"},
      {DxInt, 0, "1", ""},
      {DxInt, 0, "-5", ""},
      {SxInt, 1, " 998", "999"},  // SxFinoA999
      {SxInt, 1, "999", ""},
      {SxInt, 1, "3000", ""},
      {DxInt, 1, "1", "0"},  // DxFinoA0
      {DxInt, 1, "0", ""},
      {DxInt, 2, "3", "2"},  // DxFinoA2
      {DxInt, 2, "2", ""},
      {DxInt, 69, "4", "3"},  // DxFinoA3
      {DxInt, 69, "3", ""},
      {SxRip, 21, "1998", "1999"},  // SxFinoA1999 on RIPETO
      {SxRip, 1, "", "1"},          // empty text reads 0
      {SxRip, 1, "-7", "-6"},
      {SxRip, 1, "abc", "1"},
      {SxRip, 1, "\t 12x", "13"},
      {SxRip, 1, "+4", "5"},
      {SxRip, 1, "- 4", "1"},  // no digits right after the sign: 0
      {DxRip, 1, "99999999999", "2147483646"},  // saturates at the 32-bit limit
      {SxRip, 1, "-99999999999", "-2147483647"},
      {SxRip, 1, "-2147483648", "-2147483647"},
      {DxRip, 1, "2147483647", "2147483646"},
      {DxRip, 1, "000000000000000000000000000000000000000000000000000000000007", "6"},
      // Wrapping steppers: a leading blank for 0 or more.
      {SxP1, 1, " 1", " 2"},  // SxCiclo1a2
      {SxP1, 1, " 2", " 1"},
      {DxP1, 1, " 1", " 2"},
      {SxP1, 50, " 3", " 1"},  // SxCiclo1a3
      {DxP1, 50, " 1", " 3"},
      {SxP2, 61, " 2", " 3"},
      {DxP2, 62, " 3", " 2"},
      {SxP1, 15, "-5", "-4"},  // SxCiclo1a8: outside the range, one step towards it
      {SxP1, 15, " 8", " 1"},
      {SxP1, 15, " 9", " 1"},
      {DxP1, 15, " 1", " 8"},
      {DxP1, 15, " 10", " 9"},
      {DxP1, 15, "-3", " 8"},
      {SxP1, 22, " 11", " 1"},  // SxCiclo1a11
      {DxP1, 23, " 1", " 11"},
      {SxP1, 48, " 2", " 0"},  // SxCiclo0a2
      {SxP1, 49, " 0", " 1"},
      {DxP1, 69, " 0", " 2"},
      {DxP2, 49, " 1", " 0"},
      {SxP2, 69, " 127", " 1"},  // SxCiclo1a127
      {DxP2, 69, " 1", " 127"},
      {SxP2, 69, " 10", " 11"},
      {SxP1, 8, " 3", " 4"},  // SxCicloSalto
      {SxP1, 8, " 4", "-4"},
      {SxP1, 9, "-1", " 0"},
      {DxP1, 13, "-4", " 4"},
      {DxP1, 12, " 0", "-1"},
      {DxP2, 8, "-127", " 127"},  // SxCicloAgo
      {SxP2, 10, " 127", "-127"},
      {SxP2, 11, "-1", " 0"},
      {DxP2, 13, "-128", " 127"},
      {SxP1, 7, "1", " 2"},  // SxCicloPiuMeno2
      {DxP2, 50, " 1", "-1"},
      {SxP2, 50, "-1", " 1"},
      {SxP1, 62, "-2", "-1"},
      {SxP1, 6, "1s", " 2"},  // the trailing letter is not kept
      {SxP1, 6, " 0", " 1"},
      {DxP1, 6, " 0", "-1"},
      {SxP1, 6, " 7", "-2"},
      {DxP1, 6, "-7", " 2"},
      {SxP2, 48, "-1", " 1"},  // SxCicloPiuMeno12
      {SxP2, 48, " 12", "-12"},
      {DxP2, 48, " 1", "-1"},
      {DxP2, 48, "-12", " 12"},
      {SxP2, 48, " 5", " 6"},
      // Definition kinds.
      {SxP1, 20, "altro", "LATO SINISTRO"},
      {SxP1, 20, "LATO SINISTRO", "SCOLLO"},
      {SxP1, 20, "Scollo", "RIGATURA"},
      {SxP1, 20, "RIGATURA", "ALTRO"},
      {SxP1, 20, "PROFILO ESTERNO", ""},
      {SxP1, 20, " ALTRO", ""},
      {SxP1, 20, "ALTRO ", ""},
      {SxP1, 20, "ALTR", ""},
      {SxP1, 20, "", ""},
      {DxP1, 20, "ALTRO", "RIGATURA"},
      {DxP1, 20, "rigatura", "SCOLLO"},
      {DxP1, 20, "SCOLLO", "LATO SINISTRO"},
      {DxP1, 20, "lato sinistro", "ALTRO"},
      {DxP1, 20, "PROFILO ESTERNO", ""},
      // The kind of an old-style definition text.
      {SxInt, 20, "            ", "ALTRO"},
      {SxInt, 20, "             ;PROFILO", "ALTRO"},
      {SxInt, 20, "           ", ""},  // eleven blanks
      {SxInt, 20, "   ;PROFILO ", "PROFILO ESTERNO"},
      {SxInt, 20, "    ;profilo", "PROFILO ESTERNO"},
      {SxInt, 20, "     ;PROFILO", ""},  // cut after twelve characters
      {SxInt, 20, "", "PROFILO ESTERNO"},
      {SxInt, 20, "xx ALTRO", "ALTRO"},
      {SxInt, 20, "ASIM. 12", "LATO SINISTRO"},
      {SxInt, 20, "  asim.", "LATO SINISTRO"},
      {SxInt, 20, "ASIM.;PROFILO", "LATO SINISTRO"},  // ";PROFIL" after the cut
      {SxInt, 20, ";PROFILO ALT", "PROFILO ESTERNO"},
      {SxInt, 20, "ASIM. ALTRO", "ALTRO"},
      {SxInt, 20, "SCOLLO", ""},
      {DxInt, 20, "ALTRO", ""},
      // Slots a row doesn't have.
      {SxRip, 15, "5", ""},
      {DxRip, 15, "5", ""},
      {SxRip, 20, "5", ""},
      {SxP2, 1, " 1", ""},
  };
  for (const CasoClick& c : casi) {
    EXPECT_EQ(Clicca(c.quale, c.indice, c.testo), c.atteso)
        << kNomiClick[c.quale] << " " << c.indice << " '" << c.testo << "'";
  }
  for (int k = 0; k < 8; ++k) {
    for (const char* t : {"5", "ALTRO", "", "-3"}) EXPECT_EQ(Clicca(k, 16, t), "") << "STOP";
  }
}

// Repeated clicks walk the documented cycles.
TEST(TrameoClick, Cicli) {
  TuttiLegati();
  struct Ciclo {
    int quale;
    int32_t indice;
    std::vector<std::string> passi;
  };
  const Ciclo cicli[] = {
      {SxP1, 6, {" 1", " 2", "-2", "-1", " 1"}},
      {DxP1, 6, {" 2", " 1", "-1", "-2", " 2"}},
      {SxP1, 20, {"ALTRO", "LATO SINISTRO", "SCOLLO", "RIGATURA", "ALTRO"}},
      {DxP1, 20, {"ALTRO", "RIGATURA", "SCOLLO", "LATO SINISTRO", "ALTRO"}},
      {SxP1, 49, {" 0", " 1", " 2", " 0"}},
  };
  for (const Ciclo& c : cicli) {
    for (std::size_t k = 0; k + 1 < c.passi.size(); ++k) {
      EXPECT_EQ(Clicca(c.quale, c.indice, c.passi[k].c_str()), c.passi[k + 1]) << c.indice;
    }
  }
  // M_PUNZ P2 goes 1..12, -12..-1 and back, never through 0.
  std::string v = " 1";
  for (int passo = 0; passo < 24; ++passo) {
    v = Clicca(SxP2, 48, v.c_str());
    ASSERT_NE(v, " 0");
  }
  EXPECT_EQ(v, " 1");
  // The needle cycle of the punch rows: 255 values, -128 never.
  v = " 0";
  for (int passo = 0; passo < 255; ++passo) {
    v = Clicca(DxP2, 8, v.c_str());
    ASSERT_NE(v, "-128");
  }
  EXPECT_EQ(v, " 0");
}

// --- SimulaFunzione ----------------------------------------------------------------------

struct CasoSimula {
  int32_t indice, p1, p2, sinistro;
  int32_t esternoDx, esternoSx, internoDx, internoSx, simbolo;
};

DatiSimulazione Simula(int32_t indice, int32_t p1, int32_t p2, int32_t sinistro) {
  // Outputs left over from an earlier call must not survive.
  DatiSimulazione d{p1, p2, sinistro, 77, -77, 78, -78, 79};
  F().SimulaFunzione(indice, &d);
  EXPECT_EQ(d.P1, p1);
  EXPECT_EQ(d.P2, p2);
  EXPECT_EQ(d.Sinistro, sinistro);
  return d;
}

TEST(TrameoSimulaFunzione, OgniGestoreUnaVolta) {
  ASSERT_NE(F().SimulaFunzione, nullptr);
  const CasoSimula casi[] = {
      // indice, P1, P2, Sinistro -> esterno Dx, Sx, interno Dx, Sx, simbolo
      {6, 2, 0, 0, 0, 0, 2, 0, 30},      // SCOLLO right
      {6, 2, 0, -1, 0, 0, 0, 2, 31},     // SCOLLO left
      {6, -1, 0, 0, 0, 0, -1, 0, 30},
      {6, 2, 0, 5, 0, 0, 0, 2, 31},      // any non-zero flag is the left side
      {7, 1, 0, -1, 0, 0, 0, -1, 0},     // RIENTRO
      {7, 2, 0, 0, 0, 0, -2, 0, 0},
      {1, 2, 0, 0, -2, 0, 0, 0, 20},     // CALATO
      {1, 2, 0, -1, 0, -2, 0, 0, 21},
      {2, 9, 9, 0, 1, 0, 0, 0, 0},       // AUMENTAZIONE
      {3, 9, 9, -1, 0, 1, 0, 0, 0},      // AUMENTA
      {4, 0, 0, -1, 1, 1, 0, 0, 20},     // AUM_PUNZONI
      {5, 0, 0, 0, 1, 1, 0, 0, 20},      // FILLINGUP
      {28, 0, 0, 0, -3, -3, 0, 0, 20},   // CALATO_3
      {29, 0, 0, -1, -4, -4, 0, 0, 20},  // CALATO_4
      {30, 0, 0, 0, -1, -1, 0, 0, 0},    // CALATO_IN_CORSA
      {31, 0, 0, -1, -1, -1, 0, 0, 0},   // CAL_CORSA
      {32, 0, 0, 0, -2, -2, 0, 0, 0},    // CIMOSA
      {8, 3, 5, -1, 0, 0, 8, 0, 30},     // PUNZ_D, side from the function
      {11, -4, 1, 0, 0, 0, -3, 0, 30},   // PUNZ_
      {12, -4, 10, 0, 0, 0, 0, 6, 31},   // PUNZ_S
      {12, -4, 10, -1, 0, 0, 0, 6, 31},
      {13, 1, 1, 0, 0, 0, 0, 2, 31},     // PNZ_S
      {14, 3, 3, 0, 0, 0, 0, 0, 30},     // SEGNACENTRO
      {15, 5, 0, 0, 0, 0, 0, 0, 5},      // RIGATO
      {16, 0, 0, 0, 0, 0, 0, 0, 10},     // STOP
      {17, 0, 0, 0, 0, 0, 0, 0, 11},     // GIROLENTE
      {50, 2, 2, 0, 0, 0, 0, 0, 11},     // PUNTO_M
      {51, 0, 0, 0, 0, 0, 0, 0, 32},     // TRECCIA_DES
      {54, 0, 0, 0, 0, 0, 0, 0, 33},     // TRECCIA_SIN
      {52, 0, 0, 0, 0, 0, 0, 0, 34},     // TRECCIA_5DES
      {55, 0, 0, 0, 0, 0, 0, 0, 35},     // TRECCIA_5SIN
      {26, 0, 0, 0, 0, 0, 0, 0, 40},     // PET_DESTRO
      {27, 0, 0, 0, 0, 0, 0, 0, 41},     // PET_SINISTRO
      {24, 0, 0, 0, 0, 0, 0, 0, 42},     // PETTINI_DENTRO
      {25, 0, 0, 0, 0, 0, 0, 0, 43},     // PETTINI_FUORI
      {0, 4, 4, -1, 0, 0, 0, 0, 0},      // LISCIO
      // Values are used as given; the arithmetic wraps at 32 bits.
      {1, INT_MIN, 0, 0, INT_MIN, 0, 0, 0, 20},
      {7, INT_MIN, 0, -1, 0, 0, 0, INT_MIN, 0},
      {8, INT_MAX, 1, 0, 0, 0, INT_MIN, 0, 30},
      {12, INT_MIN, -1, 0, 0, 0, 0, INT_MAX, 31},
      // Outside the table the outputs stay cleared.
      {-1, 2, 2, -1, 0, 0, 0, 0, 0},
      {74, 2, 2, 0, 0, 0, 0, 0, 0},
      {80, 2, 2, 0, 0, 0, 0, 0, 0},
      {INT_MIN, 2, 2, 0, 0, 0, 0, 0, 0},
      {INT_MAX, 2, 2, 0, 0, 0, 0, 0, 0},
  };
  for (const CasoSimula& c : casi) {
    DatiSimulazione d = Simula(c.indice, c.p1, c.p2, c.sinistro);
    EXPECT_EQ(std::vector<int32_t>({d.VariazioneCarroEsternoDx, d.VariazioneCarroEsternoSx,
                                    d.VariazioneCarroInternoDx, d.VariazioneCarroInternoSx,
                                    d.Simbolo}),
              std::vector<int32_t>({c.esternoDx, c.esternoSx, c.internoDx, c.internoSx, c.simbolo}))
        << "indice " << c.indice << " P1 " << c.p1 << " P2 " << c.p2 << " Sinistro " << c.sinistro;
  }
}

// The symbol of every row on the right side with P1 5 and P2 2.
TEST(TrameoSimulaFunzione, SimboloDiOgniRiga) {
  ASSERT_NE(F().SimulaFunzione, nullptr);
  constexpr int32_t kSimboli[74] = {
      0,  20, 0,  0,  20, 20, 30, 0,  30, 30, 30, 30, 31, 31, 30, 5,  10, 11, 11,
      11, 0,  0,  0,  0,  42, 43, 40, 41, 20, 20, 0,  0,  0,  0,  0,  0,  0,  0,
      0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  11, 32, 34, 34, 33, 35, 0,
      0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0};
  int senzaEffetto = 0;
  for (int32_t r = 0; r < 74; ++r) {
    DatiSimulazione d = Simula(r, 5, 2, 0);
    EXPECT_EQ(d.Simbolo, kSimboli[r]) << kRighe[r].nome;
    if (d.Simbolo == 0 && d.VariazioneCarroEsternoDx == 0 && d.VariazioneCarroEsternoSx == 0 &&
        d.VariazioneCarroInternoDx == 0 && d.VariazioneCarroInternoSx == 0) {
      ++senzaEffetto;
    }
  }
  EXPECT_EQ(senzaEffetto, 40);
}

}  // namespace
