#pragma once
// The machine code of a compiled panel: the byte format that the compiler writes, that its
// check run walks and that the knit simulator walks again.
//
//   0x80 + code (code 0..63)   a command; bit 6 (0x40) set: another command of the same
//                              step follows, clear: the step's last command closes it
//   family byte + 2 bytes      a jump and needle command (codes 27, 40, 41, 44, 47; bit 6 on
//                              the family byte as above): the jump (-4..4) and the needle
//                              (-128..127) as signed bytes, which carry no flags
//   0x94                       an empty step: a course without a command (LISCIO)
//   0x00..0x7F                 a count right after a step of one byte: that step runs n + 1
//                              more times; after a full count 0x7F a further run of an empty
//                              step takes a new count byte, of a one-command step its command
//                              byte again
//   0x9D..0x9F first           0x9C + PREDISPOSIZIONE (1..3), when it is set
//   0x9C last                  USCITA is set (its value is not encoded)
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace trameo {

// Limits of the code memory.
inline constexpr std::size_t kMemoriaTelaio = 10000;     // bytes of code at most
inline constexpr std::size_t kUltimaPosizioneLibera = 9996;  // a byte is appended while the length is at most this

// Byte constants.
inline constexpr std::uint8_t kBitComando = 0x80;   // a command byte
inline constexpr std::uint8_t kBitSegue = 0x40;     // another command of the step follows
inline constexpr std::uint8_t kMascheraCodice = 0x3F;
inline constexpr std::uint8_t kMassimoConteggio = 0x7F;
inline constexpr std::uint8_t kPassoVuoto = 0x94;   // 0x80 + LISCIO
inline constexpr std::uint8_t kByteUscita = 0x9C;   // 0x80 + 28
inline constexpr std::uint8_t kBytePredisposizione = 0x9C;  // + PREDISPOSIZIONE (1..3)

// Command codes (the low 6 bits of a command byte, and the plain codes of the command memory).
enum CodiceComando : std::uint8_t {
  kScolloDx1 = 0,      // SCOLLO 0..7: right +1, left +1, right +2, left +2, right -1, left -1, right -2, left -2
  kRientro = 8,        // RIENTRO 8..15: 8 + the side code of SCOLLO
  kCalatoDx1 = 16,     // CALATO 16..19: 1 right, 1 left, 2 right, 2 left
  kCalatoSx1 = 17,
  kCalatoDx2 = 18,
  kCalatoSx2 = 19,
  kLiscio = 20,
  kRigato1 = 21,       // RIGATO guides 1..3: 21..23; guides 4..8: 35..39
  kAumentazioneDx = 24,
  kAumentazioneSx = 25,
  kSegnacentro = 26,
  kPunzonato = 27,     // family byte of PUNZONATO
  kSenzaComando = 28,  // 28..31: the 0x9C bytes (end and PREDISPOSIZIONE)
  kStop = 32,
  kGirolente = 33,
  kNonRiconosciuto = 34,
  kRigato4 = 35,
  kPunzonatoS = 40,    // family byte of PUNZONATOS
  kTuk = 41,           // family byte of TUK
  kProduco9 = 42,
  kProduco10 = 43,
  kProduco11 = 44,     // family byte of PRODUCO_11
  kNonProduco9 = 45,
  kNonProduco10 = 46,
  kNonProduco11 = 47,  // family byte of NONPRODUCO_11
  kProduco1 = 48,      // PRODUCO 1..8: 48..55
  kNonProduco1 = 56,   // NONPRODUCO 1..8: 56..63
};

// Occupancy of a command that knits a course.
inline constexpr std::uint32_t kMascheraLavora = 0x9339;

struct VoceCodice {
  std::uint32_t occupazione;  // OR-ed into the step occupancy
  std::uint32_t conflitto;    // meets the occupancy of the step: the commands can't share it
};

// Conflict and occupancy masks of the codes 0..63.
extern const std::array<VoceCodice, 64> kTabellaCodici;

// Whether a code 0..63 knits a course.
constexpr bool CodiceLavora(std::uint32_t occupazione) { return (occupazione & kMascheraLavora) != 0; }
bool CodiceLavora(int codice);

// Jump and needle commands as the command memory holds them: a family base plus
// (jump + 4) << 8 plus the needle's low 8 bits.
inline constexpr std::int32_t kFamigliaPunzonato = 0x1000;
inline constexpr std::int32_t kFamigliaPunzonatoS = 0x2000;
inline constexpr std::int32_t kFamigliaTuk = 0x3000;
inline constexpr std::int32_t kFamigliaProduco11 = 0x4000;
inline constexpr std::int32_t kFamigliaNonProduco11 = 0x5000;

constexpr std::int32_t ComandoConParametri(std::int32_t famiglia, int salto, int ago) {
  return famiglia + ((salto + 4) << 8) + (ago & 0xFF);
}
constexpr bool HaFamiglia(std::int32_t comando) { return comando >= kFamigliaPunzonato; }
// The code (27, 40, 41, 44, 47) of a jump and needle command's family byte.
constexpr int CodiceFamiglia(std::int32_t comando) {
  return comando < kFamigliaPunzonatoS     ? kPunzonato
         : comando < kFamigliaTuk          ? kPunzonatoS
         : comando < kFamigliaProduco11    ? kTuk
         : comando < kFamigliaNonProduco11 ? kProduco11
                                           : kNonProduco11;
}
constexpr std::uint8_t ByteSalto(std::int32_t comando) {
  return static_cast<std::uint8_t>(((comando >> 8) & 0x0F) - 4);
}
constexpr std::uint8_t ByteAgo(std::int32_t comando) { return static_cast<std::uint8_t>(comando & 0xFF); }
// Whether a command byte's code carries two parameter bytes.
constexpr bool CodiceConParametri(int codice) {
  return codice == kPunzonato || codice == kPunzonatoS || codice == kTuk || codice == kProduco11 ||
         codice == kNonProduco11;
}

// Whether a command of the command memory (plain code or jump and needle command) knits.
bool ComandoLavora(std::int32_t comando);
// The table entry of a command of the command memory (its family byte's entry for a jump and
// needle command).
const VoceCodice& VoceComando(std::int32_t comando);

// One element of the code.
struct ElementoCodice {
  bool conteggio = false;   // a count byte
  std::uint8_t byte = 0;    // the byte as written
  std::uint8_t codice = 0;  // command code (low 6 bits), for a command
  bool segue = false;       // bit 6: another command of the same step follows
  std::int8_t salto = 0;    // jump and needle of a family command
  std::int8_t ago = 0;
  std::uint8_t lunghezza = 1;  // bytes the element takes (1, or 3 for a family command)
};

// Reads the element at pos. false at the end of the code, or when a family command is cut
// short by the end of the code.
bool LeggiElemento(std::span<const std::uint8_t> codice, std::size_t pos, ElementoCodice& e);

// A byte read as signed (128..255 give -128..-1).
constexpr int ByteConSegno(std::uint8_t b) { return b > 127 ? b - 256 : b; }

}  // namespace trameo
