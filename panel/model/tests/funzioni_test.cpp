#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "libreria_finta.h"
#include "model/funzioni.h"
#include "prova.h"

namespace {

using model::CaricaFunzioniDaTesto;
using model::CaricaFunzioniMacchina;
using model::ElencoFunzioni;
using model::ErroreFunzioni;
using model::ModoCaricamento;

TEST(ModelloElencoFunzioni, ListaValidaLegataAllaLibreria) {
  model::test::DriveProva drive;
  drive.Scrivi("M/VELMISA.KEY", model::test::ElencoProva());
  model::test::LibreriaFinta lib;
  ElencoFunzioni e;
  auto esito = CaricaFunzioniMacchina(e, lib, "c:\\m", ModoCaricamento::Editor);
  ASSERT_TRUE(esito.Ok()) << esito.Messaggio;
  // The final CR LF gives one more, empty line.
  EXPECT_EQ(e.NumeroFunzioni, 30);
  EXPECT_EQ(e.ParolaFunzione[29], "");
  EXPECT_EQ(e.IndiciFunzione[29], -1);
  // The word is the text before ";" without blanks around it.
  EXPECT_EQ(e.ParolaFunzione[0], "DEFINIZIONE");
  EXPECT_EQ(e.ParolaFunzione[4], "liscio");
  EXPECT_EQ(e.NomeFunzione[4], "LISCIO");
  EXPECT_EQ(e.IndiciFunzione[4], 0);
  EXPECT_EQ(e.NomeFunzione[6], "AUMENTA");
  EXPECT_EQ(e.IndiciFunzione[23], 3);
  EXPECT_EQ(e.NomeFunzione[28], "PETTINI_?");
  // Lines 11 to 21 are never bound, whatever the library holds (SCOLLO on line 19).
  for (int k = 11; k <= 21; ++k) {
    EXPECT_EQ(e.IndiciFunzione[k], -1) << k;
    EXPECT_EQ(e.NomeFunzione[k], "") << k;
  }
  EXPECT_EQ(e.ParolaFunzione[19], "SCOLLO");
  // "---" stands for no function, without a message.
  EXPECT_EQ(e.IndiciFunzione[24], -1);

  // Command list: one entry per name, in ascending library row; AUMENTAZIONE (row 2) stands
  // for the group AUMENTA, not AUMENTA's own line 23.
  std::vector<std::string> nomi;
  for (int j = 0; j < e.NumeroComandi; ++j) nomi.push_back(model::test::NomeComando(e, j));
  std::vector<std::string> attesi = {"liscio",  "calato", "aumenta", "scollo",  "rientro",     "punz",
                                     "segnacentro", "rigato", "stop", "girolente", "definizione", "ripeto",
                                     "pettini_?", "punto_m", "tuk", "car_off"};
  EXPECT_EQ(nomi, attesi);
  EXPECT_EQ(e.OrdineFunzioni[2], 6);
  EXPECT_EQ(static_cast<int>(e.OrdineFunzioni.size()), e.NumeroComandi);
}

TEST(ModelloElencoFunzioni, UltimaRigaSenzaFineERigaVuotaInMezzo) {
  model::test::LibreriaFinta lib;
  ElencoFunzioni e;
  std::string testo = "DEFINIZIONE\r\n\r\nRIENTRO";
  testo.append(8192 - testo.size(), '\0');
  ASSERT_TRUE(CaricaFunzioniDaTesto(e, lib, testo).Ok());
  ASSERT_EQ(e.NumeroFunzioni, 3);
  EXPECT_EQ(e.ParolaFunzione[1], "");
  EXPECT_EQ(e.ParolaFunzione[2], "RIENTRO");
  EXPECT_EQ(e.IndiciFunzione[2], 7);
  EXPECT_EQ(e.LineaDellaParola("rientro"), 2);
}

TEST(ModelloElencoFunzioni, FunzioneSconosciutaDaIlMessaggioFatale) {
  model::test::LibreriaFinta lib;
  struct Caso {
    std::string riga;
    bool errore;
  } casi[] = {
      {"Maglione ; nuovo", true},
      {"LISCIO ", true},  // without ";" the blank stays part of the word
      {"liscio ; ok", false},
      {"0", false},
      {"-x", false},
      {"", false},
  };
  for (const Caso& c : casi) {
    ElencoFunzioni e;
    std::string testo = "DEFINIZIONE\r\n" + c.riga + "\r\n";
    auto esito = CaricaFunzioniDaTesto(e, lib, testo, ModoCaricamento::Editor);
    EXPECT_EQ(esito.Ok(), !c.errore) << c.riga;
    if (c.errore) {
      EXPECT_EQ(esito.Errore, ErroreFunzioni::FunzioneNonDefinita);
      EXPECT_EQ(esito.Linea, 1);
    }
  }
  ElencoFunzioni e;
  auto esito = CaricaFunzioniDaTesto(e, lib, "DEFINIZIONE\r\nMaglione ; x\r\n", ModoCaricamento::Editor);
  EXPECT_EQ(esito.Messaggio,
            "La funzione 'MAGLIONE' non \xE8 definita nel file TRAMEO.DLL. Contattare l'assistenza tecnica.");
  // A binary file's "word" is quoted as a short printable excerpt, not as its raw bytes.
  std::string binario = "DEFINIZIONE\r\nMZ\x90";
  for (int i = 0; i < 300; ++i) binario += static_cast<char>(i % 7 == 0 ? 0x01 : 'A' + i % 26);
  binario += "\r\n";
  esito = CaricaFunzioniDaTesto(e, lib, binario, ModoCaricamento::Editor);
  EXPECT_EQ(esito.Messaggio, "La funzione 'MZ??BCDEFG?IJKLMN?PQRSTU?WXYZAB?...' non \xE8 definita nel file TRAMEO.DLL. "
                             "Contattare l'assistenza tecnica.");
  // The manager binds the same line to nothing and goes on.
  esito = CaricaFunzioniDaTesto(e, lib, "DEFINIZIONE\r\nMaglione ; x\r\nLISCIO\r\n", ModoCaricamento::Silenzioso);
  EXPECT_TRUE(esito.Ok());
  EXPECT_EQ(e.NumeroFunzioni, 3);
  EXPECT_EQ(e.IndiciFunzione[1], -1);
  EXPECT_EQ(e.IndiciFunzione[2], 0);
}

TEST(ModelloElencoFunzioni, FileAssente) {
  model::test::DriveProva drive;
  model::test::LibreriaFinta lib;
  ElencoFunzioni e;
  auto esito = CaricaFunzioniMacchina(e, lib, "C:\\M", ModoCaricamento::Editor);
  EXPECT_EQ(esito.Errore, ErroreFunzioni::FileAssente);
  EXPECT_EQ(esito.Messaggio, "Il file VELMISA.KEY \xE8 assente. Contattare l'assistenza tecnica.");
  // Reading never creates the file.
  EXPECT_FALSE(std::filesystem::exists(drive.C("M/Velmisa.key")));
  EXPECT_FALSE(std::filesystem::exists(drive.C("M")));
  // The manager: a list of one empty line, no error.
  esito = CaricaFunzioniMacchina(e, lib, "C:\\M", ModoCaricamento::Silenzioso);
  EXPECT_TRUE(esito.Ok());
  EXPECT_EQ(e.NumeroFunzioni, 1);
  EXPECT_EQ(e.ParolaFunzione[0], "");
  EXPECT_EQ(e.IndiciFunzione[0], -1);
  EXPECT_EQ(e.NumeroComandi, 0);
}

TEST(ModelloElencoFunzioni, FileSoloLetturaELetto) {
  model::test::DriveProva drive;
  drive.Scrivi("M/velmisa.key", model::test::ElencoProva());
  ASSERT_EQ(chmod(drive.C("M/velmisa.key").c_str(), 0444), 0);
  model::test::LibreriaFinta lib;
  ElencoFunzioni e;
  auto esito = CaricaFunzioniMacchina(e, lib, "C:\\M");
  EXPECT_TRUE(esito.Ok()) << esito.Messaggio;
  EXPECT_EQ(e.NumeroFunzioni, 30);
}

TEST(ModelloElencoFunzioni, RigheOltreLaCinquantunesimaIgnorate) {
  model::test::LibreriaFinta lib;
  ElencoFunzioni e;
  std::string testo;
  for (int k = 0; k < 80; ++k) testo += (k == 60 ? "Sconosciuta" : "liscio ; x") + std::string("\r\n");
  auto esito = CaricaFunzioniDaTesto(e, lib, testo);
  EXPECT_TRUE(esito.Ok());
  EXPECT_EQ(e.NumeroFunzioni, model::kMaxLineeFunzioni);
  EXPECT_EQ(e.NumeroComandi, 1);
  EXPECT_EQ(e.Indice(51), -1);
  EXPECT_EQ(e.Parola(70), "");
}

TEST(ModelloElencoFunzioni, ProduceRanghi) {
  std::vector<int> veri;
  for (int k = -2; k < 55; ++k) {
    if (model::ProduceRanghiTipo(k)) veri.push_back(k);
  }
  EXPECT_EQ(veri, (std::vector<int>{2, 4, 5, 6, 9, 10, 11, 22, 23, 24, 25, 26, 27, 28, 29, 39, 40, 41, 42}));
}

// A list that is there but can't be read is not called missing: the message says why and
// that the program can't go on without it; only a missing file keeps the old words.
TEST(ModelloElencoFunzioni, FileInutilizzabileDiceIlPerche) {
  const struct {
    const char* nome;
    std::function<void(const std::filesystem::path&)> prepara;  // the file's host path
    ErroreFunzioni errore;
    const char* messaggio;
  } casi[] = {
      {"mancante", [](const std::filesystem::path&) {}, ErroreFunzioni::FileAssente,
       "Il file VELMISA.KEY \xE8 assente. Contattare l'assistenza tecnica."},
      {"100 MB",
       [](const std::filesystem::path& f) {
         std::ofstream(f, std::ios::binary) << model::test::ElencoProva();
         std::filesystem::resize_file(f, 100u << 20);  // sparse: no disk taken
       },
       ErroreFunzioni::FileInutilizzabile,
       "Il file VELMISA.KEY non si pu\xF2 usare: il file \xE8 pi\xF9 grande di 64 MB. Senza l'elenco delle funzioni "
       "del telaio il programma non pu\xF2 continuare. Contattare l'assistenza tecnica."},
      {"una cartella", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       ErroreFunzioni::FileInutilizzabile,
       "Il file VELMISA.KEY non si pu\xF2 usare: al posto del file c'\xE8 una cartella. Senza l'elenco delle "
       "funzioni del telaio il programma non pu\xF2 continuare. Contattare l'assistenza tecnica."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    model::test::DriveProva drive;
    std::filesystem::create_directories(drive.C("M"));
    c.prepara(drive.C("M/VELMISA.KEY"));
    model::test::LibreriaFinta lib;
    ElencoFunzioni e;
    const auto esito = CaricaFunzioniMacchina(e, lib, "C:\\M");
    EXPECT_EQ(esito.Errore, c.errore);
    EXPECT_EQ(esito.Messaggio, c.messaggio);
    EXPECT_EQ(e.NumeroFunzioni, 0);
  }
}

}  // namespace
