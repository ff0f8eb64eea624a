#pragma once
// The compiler's tokeniser: a panel file read line by line as a fixed 80-byte line buffer
// takes it, and each line cut into tokens.  The first token of a line ends at a blank, a
// tab, a comma or the line end; the ones after it also at ";".
#include <array>
#include <cstddef>
#include <string_view>

namespace trameo {

// One line: at most 79 bytes, or up to and including a LF; NUL-terminated.
struct Riga {
  std::array<char, 81> testo{};
};

// Reads the line at `pos` into `riga` and moves `pos` past it; false at the end of `dati`.
bool LeggiRiga(std::string_view dati, std::size_t& pos, Riga& riga);

// The tokens of one line, cut in place in its own copy of the line (each token ends with
// a NUL where its separator was).
class Lessico {
 public:
  // Takes a copy of the line (with ASCII letters in capitals when asked) and reads its
  // first token: its length, 0 when the line has none.
  std::size_t Primo(const Riga& riga, bool maiuscole);
  // Reads the token after the current one: its length, 0 when the line has no more.
  std::size_t Prossimo();

  const char* Token() const { return token_; }
  std::size_t Lunghezza() const { return lunghezza_; }
  // The separator that ended the current token (NUL at the end of the line).
  char Fine() const { return fine_; }

 private:
  // Skips the separators at `p`, then cuts the token that follows at the next one.
  std::size_t Taglia(char* p, bool (*separatore)(char));

  std::array<char, 81> riga_{};
  char* token_ = nullptr;
  std::size_t lunghezza_ = 0;
  char fine_ = 0;
  char* dopo_ = nullptr;
};

}  // namespace trameo
