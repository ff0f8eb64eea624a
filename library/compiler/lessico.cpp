// The compiler's tokeniser: lines of the panel file and the tokens of a line.
#include "trameo/lessico.h"

#include <algorithm>
#include <cstring>

namespace trameo {

namespace {

bool SeparatorePrimo(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool SeparatoreSeguente(char c) { return SeparatorePrimo(c) || c == ';'; }

}  // namespace

bool LeggiRiga(std::string_view dati, std::size_t& pos, Riga& riga) {
  if (pos >= dati.size()) {
    riga.testo[0] = '\0';
    return false;
  }
  // Lines longer than 79 bytes are split: with no LF in a 100-byte remainder, this call takes 79
  // bytes and the next call takes the other 21.
  const std::size_t massimo = std::min<std::size_t>(79, dati.size() - pos);
  const char* inizio = dati.data() + pos;
  const void* lf = std::memchr(inizio, '\n', massimo);
  // The count includes the LF itself, so the LF stays in the line and `pos` moves past it.
  const std::size_t n = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - inizio) + 1 : massimo;
  std::memcpy(riga.testo.data(), inizio, n);
  riga.testo[n] = '\0';
  pos += n;
  return true;
}

std::size_t Lessico::Primo(const Riga& riga, bool maiuscole) {
  char* d = riga_.data();
  for (const char* p = riga.testo.data(); (*d = *p) != '\0'; ++p, ++d)
    if (maiuscole && *d >= 'a' && *d <= 'z') *d = static_cast<char>(*d - 'a' + 'A');
  return Taglia(riga_.data(), SeparatorePrimo);
}

std::size_t Lessico::Prossimo() {
  // The last token ended at the terminator, so `dopo_ + 1` would be past the line's end.
  if (fine_ == '\0') {
    token_ = dopo_;
    lunghezza_ = 0;
    return 0;
  }
  // `dopo_` holds the NUL that replaced the old separator; scanning starts just after it.
  return Taglia(dopo_ + 1, SeparatoreSeguente);
}

std::size_t Lessico::Taglia(char* p, bool (*separatore)(char)) {
  while (separatore(*p)) ++p;
  token_ = p;
  while (*p != '\0' && !separatore(*p)) ++p;
  // Saved before being overwritten, so Prossimo can tell the line's end from a separator.
  fine_ = *p;
  *p = '\0';
  dopo_ = p;
  lunghezza_ = static_cast<std::size_t>(p - token_);
  return lunghezza_;
}

}  // namespace trameo
