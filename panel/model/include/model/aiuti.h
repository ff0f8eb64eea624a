#pragma once
// The help text file of a program ("Trameo.123", "Ordimo.123" in the support folder): a
// section [TEMPORIZZAZIONI] with Tempo_Esperto and Tempo_Errore, then entries, each opened
// by "|": line 1 the key and an optional colour letter (V green, G yellow, R red), line 2
// the short text, the lines after it the long text ("C.S." joins the short text to the
// lines that follow it).  A key-only entry shares the texts of the next entry with texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trameo/supporto.h"

namespace model {

inline constexpr std::string_view kNomeAiutiEditor = "Trameo.123";
inline constexpr std::string_view kNomeAiutiManager = "Ordimo.123";
inline constexpr std::string_view kAiutiEditor = trameo::NelSupporto<kNomeAiutiEditor>;
inline constexpr std::string_view kAiutiManager = trameo::NelSupporto<kNomeAiutiManager>;
inline constexpr int kMaxAiuti = 300;  // further entries are ignored

// Lamp colours, packed RGB.
inline constexpr int32_t kColoreVerde = 65280;
inline constexpr int32_t kColoreGiallo = 65535;
inline constexpr int32_t kColoreRosso = 255;
inline constexpr int32_t kColoreGrigio = 14737632;  // no letter

struct VoceAiuto {
  std::string Chiave;  // the help key
  std::string Titolo;  // the short text
  std::string Testo;   // the long text (CR LF line breaks)
  int32_t Colore = 0;  // 0 when the letter is none of V, G, R
  bool Errore() const { return Colore == kColoreRosso; }
};

struct FileAiuti {
  bool Assente = false;       // the file does not exist (LeggiAiuti answered -1)
  int32_t Tempo_Esperto = 500;
  int32_t Tempo_Errore = 10000;
  std::vector<VoceAiuto> Voci;  // at most 300, in file order

  int NumeroAiuti() const { return static_cast<int>(Voci.size()); }
  // The first entry of a key (exact comparison); nullptr when none.
  const VoceAiuto* Cerca(std::string_view chiave) const;
};

// Reads a help file (virtual path).  A missing file gives Assente, 500 and 10000 ms and
// no entries; a missing timing key gives 0.
FileAiuti LeggiAiuti(std::string_view percorso);
// The entries of a help file's text (the part from its first "|").
std::vector<VoceAiuto> LeggiVociAiuto(std::string_view testo);

}  // namespace model
