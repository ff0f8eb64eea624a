/*
 * Reads the help file. LeggiAiuti loads it with LeggiFile, takes two timings from its
 * TEMPORIZZAZIONI section and passes the whole text to LeggiVociAiuto, which splits it into
 * entries at each "|". An entry's first line holds its key and an optional colour letter, its
 * second line the title, and the lines after that the text. Cerca then looks an entry up by its
 * key. A file that can't be read gives a FileAiuti with Assente set and no entries.
 */
#include "model/aiuti.h"

#include "model/numeri.h"
#include "model/sorgente.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"

namespace model {

namespace {

// Only the first character after the key's blank counts, in either case; any other letter gives 0,
// not the grey kept for a key with nothing after it.
int32_t ColoreDaLettera(char c) {
  switch (c) {
    case 'V': case 'v': return kColoreVerde;
    case 'G': case 'g': return kColoreGiallo;
    case 'R': case 'r': return kColoreRosso;
    default: return 0;
  }
}

}  // namespace

// Linear scan with exact, case-sensitive comparison; when keys repeat, the earliest entry wins.
const VoceAiuto* FileAiuti::Cerca(std::string_view chiave) const {
  for (const VoceAiuto& v : Voci) {
    if (v.Chiave == chiave) return &v;
  }
  return nullptr;
}

std::vector<VoceAiuto> LeggiVociAiuto(std::string_view testo) {
  std::vector<VoceAiuto> voci;
  std::size_t p = testo.find('|');
  // At most kMaxAiuti entries are kept; entries skipped for an empty key don't count toward it.
  while (p != std::string_view::npos && voci.size() < static_cast<std::size_t>(kMaxAiuti)) {
    std::size_t prossimo = testo.find('|', p + 1);
    std::size_t fine = prossimo;
    // The last entry runs to the first NUL (the block padding LeggiFile adds) or to the text's
    // end.
    if (fine == std::string_view::npos) {
      fine = testo.find('\0', p + 1);
      if (fine == std::string_view::npos) fine = testo.size();
    }
    // Trailing CR and LF are cut and one CR LF is added, so every entry ends in exactly one line
    // end and the find('\r') below always succeeds.
    std::string voce = plat::TrimRight(testo.substr(p, fine - p), "\r\n") + "\r\n";
    p = prossimo;

    VoceAiuto v;
    std::size_t cr = voce.find('\r');
    // Example: "|AB R\r\n" gives riga1 "AB R", key "AB", colour red.
    std::string riga1 = voce.substr(1, cr - 1);  // after the "|"
    std::size_t blank = riga1.find(' ');
    if (blank == std::string::npos) {
      v.Chiave = plat::Trim(riga1, " ");
      v.Colore = kColoreGrigio;
    } else {
      v.Chiave = plat::Trim(riga1.substr(0, blank), " ");
      std::string dopo = riga1.substr(blank + 1);
      v.Colore = dopo.empty() ? kColoreGrigio : ColoreDaLettera(dopo[0]);
    }
    // An entry without its key ("|" alone) is no entry.
    if (v.Chiave.empty()) continue;

    std::size_t inizio2 = cr + 2;  // after line 1's CR LF
    std::size_t cr2 = voce.find('\r', inizio2);
    if (cr2 != std::string::npos) {
      v.Titolo = plat::Trim(voce.substr(inizio2, cr2 - inizio2), " ");
      std::size_t inizio3 = cr2 + 2;
      if (voce.find('\r', inizio3) != std::string::npos) {
        std::string resto = voce.substr(inizio3, voce.size() - 2 - inizio3);
        // "C.S." is matched in any case; the text is then the title plus whatever follows the line
        // holding it, and the lines before it are dropped.
        std::size_t cs = plat::UpperCase(resto).find("C.S.");
        if (cs != std::string::npos) {
          std::size_t a = resto.find("\r\n", cs);
          std::string seguito = a == std::string::npos ? std::string() : plat::Trim(resto.substr(a + 2), " ");
          v.Testo = v.Titolo + "\r\n" + seguito;
        } else {
          v.Testo = plat::Trim(resto, " ");
        }
      } else {
        // A title with nothing after it is also the text; an entry without a second line keeps
        // both empty.
        v.Testo = v.Titolo;
      }
    }
    // Keys written one below the other share the texts of the entry that follows them.
    if (!voci.empty() && voci.back().Testo.empty()) {
      for (auto it = voci.rbegin(); it != voci.rend() && it->Testo.empty(); ++it) {
        it->Titolo = v.Titolo;
        it->Testo = v.Testo;
        it->Colore = v.Colore;
      }
    }
    voci.push_back(std::move(v));
  }
  return voci;
}

FileAiuti LeggiAiuti(std::string_view percorso) {
  FileAiuti f;
  std::optional<std::string> testo = LeggiFile(percorso);
  if (!testo) {
    f.Assente = true;
    return f;
  }
  auto tempo = [&](std::string_view chiave) {
    // A missing key reads as the empty default, which NumeroIniziale turns into 0.
    return ArrotondaPari(NumeroIniziale(plat::GetProfileString("TEMPORIZZAZIONI", chiave, "", percorso)));
  };
  f.Tempo_Esperto = tempo("Tempo_Esperto");
  f.Tempo_Errore = tempo("Tempo_Errore");
  f.Voci = LeggiVociAiuto(*testo);
  return f;
}

}  // namespace model
