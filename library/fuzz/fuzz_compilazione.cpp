// Fuzz target: arbitrary bytes compiled as a panel file.  An input that begins with the byte
// 0x01 carries a machine function list first: its length in the next byte, then its bytes.
//
// Besides the sanitizers it checks what the compiler promises: a known result code, a
// listing within its bounds, a panel without source left untouched, the file on disk equal
// to the compile in memory, and a compiled file that compiles again to the same bytes.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "trameo/compilatore.h"
#include "trameo.h"

namespace {

namespace fs = std::filesystem;

fs::path gCartella;  // the machine folder, also holding the panel

std::string Leggi(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Scrivi(const fs::path& p, std::string_view dati) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(dati.data(), static_cast<std::streamsize>(dati.size()));
}

void Verifica(bool condizione, const char* cosa) {
  if (!condizione) {
    std::fprintf(stderr, "violated: %s\n", cosa);
    std::abort();
  }
}

bool RisultatoNoto(std::int32_t r) {
  return r == kCompilato || r == kSenzaSorgente || r == kErroriGravi || r == kErroriNonGravi;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string modello = std::string(base) + "/fuzz-compilazione-XXXXXX";
  if (!::mkdtemp(modello.data())) std::abort();
  gCartella = modello;
  ::setenv("TELAIO_DRIVE_C", modello.c_str(), 1);
  ::setenv("TELAIO_DRIVE_A", modello.c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(gCartella, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view ingresso(reinterpret_cast<const char*>(data), size);
  std::string_view chiave;
  bool conChiave = false;
  if (ingresso.size() >= 2 && ingresso[0] == '\x01') {
    const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(ingresso[1]), ingresso.size() - 2);
    chiave = ingresso.substr(2, n);
    ingresso.remove_prefix(2 + n);
    conChiave = true;
  }
  const fs::path fileChiave = gCartella / "VELMISA.KEY";
  const fs::path pannello = gCartella / "PANNELLO.KN3";
  std::error_code ec;
  if (conChiave)
    Scrivi(fileChiave, chiave);
  else
    fs::remove(fileChiave, ec);
  Scrivi(pannello, ingresso);

  // In memory, with the same keyword slots as the file compile will have.
  auto memoria = std::make_unique<trameo::Compilatore>();
  if (conChiave) memoria->LeggiParoleChiave(chiave);
  const trameo::EsitoCompilazione esito = memoria->CompilaTesto(ingresso);
  const std::int32_t rm = esito.risultato;
  const std::string& compilato = esito.compilato;
  Verifica(RisultatoNoto(rm), "result code in memory");
  Verifica(memoria->Listato().size() <= trameo::kMassimoListato, "listing bound");
  Verifica(esito.codice.byte.size() <= trameo::kMemoriaTelaio, "code bound");

  // Through the file.
  auto file = std::make_unique<trameo::Compilatore>();
  const std::int32_t rf = file->Compila(pannello.string(), gCartella.string());
  Verifica(rf == rm, "same result on file and in memory");
  Verifica(file->Listato() == memoria->Listato(), "same listing on file and in memory");
  const std::string suDisco = Leggi(pannello);
  if (rf == kSenzaSorgente) {
    Verifica(suDisco == ingresso, "panel without source untouched");
    return 0;
  }
  Verifica(suDisco == compilato, "compiled file as in memory");
  // No temporary file is left beside the panel.
  for (const auto& e : fs::directory_iterator(gCartella))
    Verifica(e.path().filename().string()[0] != '.', "no work file left");

  // A compiled file compiles again to the same bytes.
  std::string ancora;
  const std::int32_t r2 = memoria->CompilaTesto(compilato, &ancora);
  Verifica(r2 == rm, "recompile result");
  Verifica(ancora == compilato, "recompile bytes");

  // The export, with its long-lived compiler.
  static char listato[TRAMEO_LISTATO];
  const std::int32_t re = Compilazione(pannello.c_str(), gCartella.c_str(), listato);
  Verifica(RisultatoNoto(re), "export result");
  Verifica(std::strlen(listato) <= trameo::kMassimoListato, "export listing");
  return 0;
}
