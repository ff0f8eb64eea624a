/*
 * Builds at compile time a table of occupancy and conflict masks for the 64 command codes and
 * answers from it whether a plain code or a command-memory command knits. A plain command is
 * looked up by its low six bits; a jump and needle command is looked up by the code of its family
 * byte. LeggiElemento decodes the one byte-code element at a position, and its lunghezza gives the
 * offset of the next element.
 */
#include "trameo/codice_telaio.h"

namespace trameo {

namespace {

constexpr std::array<VoceCodice, 64> CostruisciTabella() {
  std::array<VoceCodice, 64> t{};
  // Codes not set below (28..31, 34) occupy nothing and conflict with any nonzero occupancy.
  for (auto& v : t) v = {0, 0xFFFF};  // no command
  for (int c : {0, 2, 4, 6}) t[c] = {0x0800, 0x9B19};   // SCOLLO right
  for (int c : {1, 3, 5, 7}) t[c] = {0x0400, 0x9719};   // SCOLLO left
  for (int c : {8, 10, 12, 14}) t[c] = {0x0200, 0x6EC7};  // RIENTRO right
  for (int c : {9, 11, 13, 15}) t[c] = {0x0100, 0x6DC7};  // RIENTRO left
  for (int c : {16, 18}) t[c] = {0x0080, 0x9399};       // CALATO right
  for (int c : {17, 19}) t[c] = {0x0040, 0x9359};       // CALATO left
  t[20] = {0x0001, 0xFFFF};                             // LISCIO
  // The conflict mask holds RIGATO's own bit and LISCIO's bit, so a step can't take two RIGATO
  // commands or a RIGATO with LISCIO.
  for (int c : {21, 22, 23, 35, 36, 37, 38, 39}) t[c] = {0x0020, 0x0021};  // RIGATO
  t[24] = {0x0010, 0x2CD7};                             // AUMENTAZIONE right
  t[25] = {0x0008, 0x2CCF};                             // AUMENTAZIONE left
  t[26] = {0x0004, 0x931D};                             // SEGNACENTRO
  t[27] = {0x0002, 0x931B};                             // PUNZONATO
  // A conflict mask of 0 lets STOP and GIROLENTE share a step with any command.
  t[32] = {0x0001, 0};                                  // STOP
  t[33] = {0x0001, 0};                                  // GIROLENTE
  t[40] = {0x4000, 0xD301};                             // PUNZONATOS
  t[41] = {0x8000, 0xECC6};                             // TUK
  t[42] = t[43] = {0x1000, 0x6CC6};                     // PRODUCO_9, PRODUCO_10
  t[44] = {0x8000, 0xECC6};                             // PRODUCO_11
  t[45] = t[46] = {0x2000, 0x9318};                     // NONPRODUCO_9, NONPRODUCO_10
  t[47] = {0x4000, 0xD301};                             // NONPRODUCO_11
  for (int c = 48; c <= 55; ++c) t[c] = {0x1000, 0x6CC6};  // PRODUCO 1..8
  for (int c = 56; c <= 63; ++c) t[c] = {0x2000, 0x9318};  // NONPRODUCO 1..8
  return t;
}

}  // namespace

const std::array<VoceCodice, 64> kTabellaCodici = CostruisciTabella();

bool CodiceLavora(int codice) {
  // The mask keeps any int inside the table: the byte 0x94 gives 0x14 = 20, LISCIO.
  return CodiceLavora(kTabellaCodici[static_cast<std::size_t>(codice) & kMascheraCodice].occupazione);
}

const VoceCodice& VoceComando(std::int32_t comando) {
  // For example, ComandoConParametri(0x1000, 1, 3) = 0x1503, which is below 0x2000, so it gets the
  // entry of code 27.
  if (HaFamiglia(comando)) return kTabellaCodici[static_cast<std::size_t>(CodiceFamiglia(comando))];
  return kTabellaCodici[static_cast<std::size_t>(comando) & kMascheraCodice];
}

bool ComandoLavora(std::int32_t comando) { return CodiceLavora(VoceComando(comando).occupazione); }

bool LeggiElemento(std::span<const std::uint8_t> codice, std::size_t pos, ElementoCodice& e) {
  if (pos >= codice.size()) return false;
  e = ElementoCodice{};
  e.byte = codice[pos];
  // A byte below 0x80 is a count; codice, segue and lunghezza keep their defaults.
  if (e.byte < kBitComando) {
    e.conteggio = true;
    return true;
  }
  e.codice = e.byte & kMascheraCodice;
  e.segue = (e.byte & kBitSegue) != 0;
  if (CodiceConParametri(e.codice)) {
    // pos is already below the size, so the subtraction can't wrap; with fewer than three bytes
    // left, e is left half filled and false is returned.
    if (codice.size() - pos < 3) return false;
    e.salto = static_cast<std::int8_t>(ByteConSegno(codice[pos + 1]));
    e.ago = static_cast<std::int8_t>(ByteConSegno(codice[pos + 2]));
    e.lunghezza = 3;
  }
  return true;
}

}  // namespace trameo
