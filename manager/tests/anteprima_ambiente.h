#pragma once
// Set-up of the preview and report tests: a temporary drive C: with the built library in
// its support folder, a machine folder C:\M with a function list and an archive ARCH, and
// panel files written as the compiler leaves them (a compiled part, then the source).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "manager/anteprima.h"
#include "model/libreria_binding.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/sorgente.h"
#include "trameo/libreria.h"

namespace manager::test {

namespace tt = telaio::testing;

inline std::string Riga(std::string_view parola, std::string_view intervallo, std::string_view ripetizione) {
  return tt::RigaComando(parola, intervallo, ripetizione, '.', '4');
}

// A panel file as the compiler leaves it: a header, the byte 1A, some code, the source.
inline std::string Compilato(const std::string& sorgente) {
  return std::string(24, 'H') + "\x1A" + "\x94\x94\x80\x01" + sorgente;
}

class Ambiente {
 public:
  Ambiente() {
    std::filesystem::create_directories(drive_.C("M/ARCH"));
    drive_.InstallaLibreria(TRAMEO_DLL_FILE);
    drive_.Scrivi("M/VELMISA.KEY", tt::ElencoMacchina());
    binding_ = std::make_unique<trameo::Libreria>("C:\\brisola\\supporto\\trameo.dll");
    lib_ = model::CreaLibreriaBinding(*binding_);
    anteprima_ = std::make_unique<manager::Anteprima>(*lib_);
  }
  model::Libreria& Lib() { return *lib_; }
  manager::Anteprima& A() { return *anteprima_; }
  const tt::DriveTemporanei& Drive() const { return drive_; }
  // Writes ARCH\<nome>.Kn3 and previews it.
  bool Anteprima(const std::string& nome, const std::string& bytes, model::ParametriTelaio par = {},
                 plat::Surface* sup = nullptr) {
    drive_.Scrivi("M/ARCH/" + nome + ".Kn3", bytes);
    return anteprima_->Carica("C:\\M\\ARCH\\" + nome + ".Kn3", "C:\\M", par, sup);
  }

 private:
  tt::DriveTemporanei drive_{"ordimo-anteprima"};
  std::unique_ptr<trameo::Libreria> binding_;
  std::unique_ptr<model::Libreria> lib_;
  std::unique_ptr<manager::Anteprima> anteprima_;
};

}  // namespace manager::test
