#pragma once
// The panel compiler: turns the source part of a panel file into machine code (see
// codice_telaio.h), rewrites the file in compiled form and lists what it found.
//
// A compile runs four phases, each handing its value to the next: the source checker's
// header values, definitions and command memory (AnalisiSorgente), the generator's machine
// code (CodiceGenerato), the check run's counters (EsitoSimulazione), and the compiled file.
// What outlives a compile is the compiler object's: the keyword slots, kept from one compile
// to the next, and the listing of the last one.  The export Compilazione holds one compiler
// for the life of the library.
#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trameo.h"
#include "trameo/codice_telaio.h"
#include "trameo/lessico.h"

namespace trameo {

// The value of a compile (RisultatoCompilazione) and the keyword slots (SlotParola) are
// named in the library's public header.
using enum ::RisultatoCompilazione;
using enum ::SlotParola;

inline constexpr int kNumeroParole = 46;      // keyword slots
inline constexpr int kLunghezzaParola = 20;   // characters of a slot word
inline constexpr std::size_t kMassimoListato = 8191;
inline constexpr int kMassimoDefinizioni = 10;
inline constexpr int kMemoriaComandi = 3000;  // words of the command memory
inline constexpr std::size_t kMassimoPannello = 16u << 20;  // larger panel files are not read

// Header values as the checker kept them.
struct ValoriTestata {
  std::string tipo, taglia, parte, densita;
  std::int32_t frontura = 96;
  std::int32_t costinaDx = 1, costinaSx = 1;
  std::int32_t scolloDx = 1, scolloSx = 1;
  std::int32_t predisposizione = 0;
  std::int32_t uscita = 0;
};

// What the source checker hands to the generator.
struct AnalisiSorgente {
  ValoriTestata testata;
  // The command memory: triples in source order (command code, inner cycle, outer cycle),
  // at most kMemoriaComandi - 3 words.
  std::vector<std::int32_t> memoriaComandi;
  // Where each definition's triples begin in the command memory (at most
  // kMassimoDefinizioni); the next one's beginning, or the memory's end, ends it.
  std::vector<std::int32_t> inizioDefinizioni;
  std::uint32_t linee = 0;  // lines read after the marker line
  std::uint32_t erroriGravi = 0, erroriNonGravi = 0;

  int NumeroDefinizioni() const { return static_cast<int>(inizioDefinizioni.size()); }
};

// What the code generator hands to the check run and the writer.
struct CodiceGenerato {
  std::vector<std::uint8_t> byte;  // the machine code, at most kMemoriaTelaio bytes
  std::int32_t passi = 0, passiExtra = 0, righe = 0;
  bool interrotto = false;  // stopped on an error, which it listed
};

// Counters of the check run.
struct EsitoSimulazione {
  std::int32_t bordoDx = 0, bordoSx = 0;
  std::int32_t scolloDx = 0, scolloSx = 0;
  std::int32_t massimoBordoDx = 0, massimoBordoSx = 0;
  std::int32_t minimoDx = 0, minimoSx = 0;  // smallest border minus neckline
  std::int32_t passi = 0, righe = 0;
  bool interrotta = false;  // stopped at a command it does not know, which it listed
};

// A compile of a panel's bytes: its result, the compiled file and each phase's value.
struct EsitoCompilazione {
  std::int32_t risultato = kSenzaSorgente;
  std::string compilato;      // the compiled file; empty without a source part
  AnalisiSorgente analisi;    // the source checker's
  CodiceGenerato codice;      // the generator's; after grave errors its code is emptied, as written
  EsitoSimulazione simulazione;  // the check run's
};

// The keyword slots: slot k holds the compiler's word k, built in or as the machine's
// function list renamed it.
class ParoleChiave {
 public:
  ParoleChiave();

  // The word of a slot 0..kNumeroParole-1, NUL-terminated.
  const char* operator[](int slot) const { return parole_[slot].data(); }
  // The word in lower case, as the summary and the check run's lines print it.
  std::string Minuscolo(int slot) const;
  // Renames the slots from the bytes of a machine function list (as read from disk).
  void Leggi(std::string_view velmisaKey);

 private:
  std::array<std::array<char, kLunghezzaParola + 1>, kNumeroParole> parole_{};
};

// The compile listing: CR LF lines, at most kMassimoListato characters; what would pass
// the limit is dropped without notice.
class ListatoCompilazione {
 public:
  void Svuota() {
    lunghezza_ = 0;
    posizioneGravi_ = kMassimoListato;
  }
  void AccodaTesto(std::string_view testo);
  void Accoda(const char* formato, ...) __attribute__((format(printf, 2, 3)));
  void AccodaFormato(const char* formato, va_list args) __attribute__((format(printf, 2, 0)));

  // The summary's grave count: marked where the checker writes it, and written again there
  // when the generator or the check run finds a grave error after the summary.
  void SegnaConteggioGravi() { posizioneGravi_ = lunghezza_; }
  void CorreggiConteggioGravi(std::uint32_t gravi);

  std::string_view Testo() const { return {testo_.data(), lunghezza_}; }
  // Copies the listing with its NUL into a buffer of at least 8192 bytes.
  void Copia(char* destinazione) const;

 private:
  std::array<char, kMassimoListato + 1> testo_{};
  std::size_t lunghezza_ = 0;
  std::size_t posizioneGravi_ = kMassimoListato;
};

class Compilatore {
 public:
  // The whole compile of a panel file with the function list of the machine folder (virtual
  // "C:\..." paths or host paths); the listing is Listato() afterwards.
  std::int32_t Compila(std::string_view percorsoPannello, std::string_view cartellaTelaio);

  // The compile of a panel file's bytes in memory, with the keyword slots as they are.
  EsitoCompilazione CompilaTesto(std::string_view pannello);
  // The same, for its result: when that is not 3, *compilato (if given) receives the bytes
  // of the compiled file.
  std::int32_t CompilaTesto(std::string_view pannello, std::string* compilato);

  // Renames the keyword slots from the bytes of a machine function list (as read from disk).
  void LeggiParoleChiave(std::string_view velmisaKey) { parole_.Leggi(velmisaKey); }

  std::string_view Parola(int slot) const;
  std::string_view Listato() const { return listato_.Testo(); }
  // Copies the listing with its NUL into a buffer of at least 8192 bytes.
  void CopiaListato(char* destinazione) const { listato_.Copia(destinazione); }

 private:
  // Runs the phases once the source part is found.
  EsitoCompilazione CompilaPannello(std::string_view dati, std::size_t inizioSorgente);
  void SvuotaListato() { listato_.Svuota(); }
  void AccodaListato(std::string_view testo) { listato_.AccodaTesto(testo); }

  ParoleChiave parole_;
  ListatoCompilazione listato_;
};

}  // namespace trameo
