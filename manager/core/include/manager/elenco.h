#pragma once
// A panel list as the window shows it: the panel files of a folder as one reading found
// them, kept whole (their names' bytes in one block), and the entries of that reading
// which the list's filter keeps, sharing it.  A keystroke in the filter takes its entries
// from the reading in hand, without a copy of the names.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace manager {

// The panel files of a folder as one reading found them, in the listing's order (as
// ElencoFilePannelli gives them).
class FileLetti {
 public:
  explicit FileLetti(const std::vector<std::string>& file);
  std::size_t size() const { return fine_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::uint32_t inizio = i == 0 ? 0 : fine_[i - 1];
    return std::string_view(byte_).substr(inizio, fine_[i] - inizio);
  }

 private:
  std::string byte_;                 // the names one after the other
  std::vector<std::uint32_t> fine_;  // where each name ends in byte_
};

// The entries of a list: the files of a reading whose names begin with the filter's text
// (any case), in the reading's order.  Copies share the reading.
class ElencoFile {
 public:
  ElencoFile() = default;
  // Every file of `file`, as one reading.
  explicit ElencoFile(const std::vector<std::string>& file);
  // The files of `letti` that the filter `filtro` keeps: the ones a listing of their folder
  // with the pattern filtro & "*.Kn3" gives.
  ElencoFile(std::shared_ptr<const FileLetti> letti, std::string_view filtro);
  std::size_t size() const { return quanti_; }
  bool empty() const { return quanti_ == 0; }
  std::string_view operator[](std::size_t i) const { return (*letti_)[primo_ + i]; }
  // The same files in the same order.
  bool operator==(const ElencoFile& altro) const;

 private:
  std::shared_ptr<const FileLetti> letti_;
  std::size_t primo_ = 0, quanti_ = 0;  // the entries: a run of the reading's files
};

}  // namespace manager
