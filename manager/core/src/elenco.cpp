#include "manager/elenco.h"

#include "platform/paths.h"
#include "platform/text.h"
#include "trameo/formato_pannello.h"

namespace manager {

FileLetti::FileLetti(const std::vector<std::string>& file) {
  std::size_t byte = 0;
  for (const std::string& f : file) byte += f.size();
  byte_.reserve(byte);
  fine_.reserve(file.size());
  for (const std::string& f : file) {
    byte_ += f;
    fine_.push_back(static_cast<std::uint32_t>(byte_.size()));
  }
}

ElencoFile::ElencoFile(const std::vector<std::string>& file)
    : letti_(std::make_shared<const FileLetti>(file)), quanti_(file.size()) {}

namespace {

// How `nome` stands to the names that begin with `filtro` (any case) in the listing's order,
// which is that of the names' upper case: before them (-1), among them (0) or after (1).
int RispettoAlFiltro(std::string_view nome, std::string_view filtro) {
  for (std::size_t i = 0; i < filtro.size(); ++i) {
    if (i == nome.size()) return -1;
    const auto n = static_cast<unsigned char>(plat::UpperChar(nome[i]));
    const auto f = static_cast<unsigned char>(plat::UpperChar(filtro[i]));
    if (n != f) return n < f ? -1 : 1;
  }
  return 0;
}

}  // namespace

ElencoFile::ElencoFile(std::shared_ptr<const FileLetti> letti, std::string_view filtro) {
  if (!letti) return;
  const FileLetti& f = *letti;
  if (filtro.find_first_of("*?.") != std::string_view::npos) {
    // A filter that is a pattern of its own (the box refuses these characters when typed):
    // each file is matched as the folder's listing matches it.
    const std::string schema = std::string(filtro) + std::string(trameo::kSchemaPannelli);
    std::vector<std::string> tenuti;
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (plat::WildcardMatch(schema, f[i])) tenuti.emplace_back(f[i]);
    }
    *this = ElencoFile(tenuti);
    return;
  }
  // Every file of the reading ends in ".KN3" (any case): those that begin with the filter are
  // the ones its pattern keeps, one run of the reading.
  // The first file from `da` on for which `oltre` holds (it holds for every file after it).
  const auto primoOltre = [&f](std::size_t da, auto oltre) {
    std::size_t a = f.size();
    while (da < a) {
      const std::size_t m = da + (a - da) / 2;
      if (oltre(f[m])) {
        a = m;
      } else {
        da = m + 1;
      }
    }
    return da;
  };
  const std::size_t primo = primoOltre(0, [filtro](std::string_view n) { return RispettoAlFiltro(n, filtro) >= 0; });
  const std::size_t dopo =
      primoOltre(primo, [filtro](std::string_view n) { return RispettoAlFiltro(n, filtro) > 0; });
  letti_ = std::move(letti);
  primo_ = primo;
  quanti_ = dopo - primo;
}

bool ElencoFile::operator==(const ElencoFile& altro) const {
  if (quanti_ != altro.quanti_) return false;
  if (letti_ == altro.letti_ && primo_ == altro.primo_) return true;
  for (std::size_t i = 0; i < quanti_; ++i) {
    if ((*this)[i] != altro[i]) return false;
  }
  return true;
}

}  // namespace manager
