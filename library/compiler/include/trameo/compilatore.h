#pragma once
// The panel compiler: turns the source part of a panel file into machine code (see
// codice_telaio.h), rewrites the file in compiled form and lists what it found.
//
// All of its state is one object with fixed bounds: the keyword slots (kept from one
// compile to the next), the listing, the header values, the command memory, the code
// memory and the counters.  The export Compilazione holds one for the life of the library.
#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

// Counters of the check run.
struct EsitoSimulazione {
  std::int32_t bordoDx = 0, bordoSx = 0;
  std::int32_t scolloDx = 0, scolloSx = 0;
  std::int32_t massimoBordoDx = 0, massimoBordoSx = 0;
  std::int32_t minimoDx = 0, minimoSx = 0;  // smallest border minus neckline
  std::int32_t passi = 0, righe = 0;
};

class Compilatore {
 public:
  Compilatore();

  // The whole compile of a panel file with the function list of the machine folder (virtual
  // "C:\..." paths or host paths); the listing is Listato() afterwards.
  std::int32_t Compila(std::string_view percorsoPannello, std::string_view cartellaTelaio);

  // The compile of a panel file's bytes in memory.  When the result is not 3, *compilato
  // (if given) receives the bytes of the compiled file.  The keyword slots are used as they are.
  std::int32_t CompilaTesto(std::string_view pannello, std::string* compilato);

  // Renames the keyword slots from the bytes of a machine function list (as read from disk).
  void LeggiParoleChiave(std::string_view velmisaKey);

  std::string_view Parola(int slot) const;
  std::string_view Listato() const { return {listato_.data(), lunghezzaListato_}; }
  // Copies the listing with its NUL into a buffer of at least 8192 bytes.
  void CopiaListato(char* destinazione) const;

  // What the phases left behind.
  const ValoriTestata& Testata() const { return testata_; }
  std::span<const std::int32_t> MemoriaComandi() const {
    return {memoriaComandi_.data(), static_cast<std::size_t>(paroleUsate_)};
  }
  std::span<const std::uint8_t> Codice() const { return {memoriaTelaio_.data(), lunghezzaCodice_}; }
  std::int32_t Passi() const { return passi_; }
  std::int32_t PassiExtra() const { return passiExtra_; }
  std::int32_t Righe() const { return righe_; }
  int NumeroDefinizioni() const { return ultimaDefinizione_ + 1; }
  const EsitoSimulazione& Simulazione() const { return simulazione_; }
  std::uint32_t ErroriGravi() const { return gravi_; }
  std::uint32_t ErroriNonGravi() const { return nonGravi_; }


 private:
  // Listing.
  void AccodaListato(std::string_view testo);
  void AccodaFormato(const char* formato, va_list args) __attribute__((format(printf, 2, 0)));
  void Accoda(const char* formato, ...) __attribute__((format(printf, 2, 3)));
  void SvuotaListato() { lunghezzaListato_ = 0; }
  std::string Minuscolo(int slot) const;
  void ErroreGrave(const char* formato, ...) __attribute__((format(printf, 2, 3)));
  void ErroreNonGrave(const char* assunto, const char* formato, ...) __attribute__((format(printf, 3, 4)));
  // A grave error found after the summary (the generator's or the check run's): counted,
  // and the summary's count in the listing made to agree.
  void ErroreGraveDopoRiassunto();

  // Source checker.
  void AnalizzaSorgente(std::string_view dati, std::size_t pos);
  void AnalizzaRiga();
  bool ParolaAttesa(int slot);
  bool LeggiTesto(int slot, std::string& valore, std::size_t limite);
  bool ParolaSeguente(int slot);
  void AnalizzaTipo();
  void AnalizzaFrontura();
  void AnalizzaCostinaScollo(int slot, std::int32_t& destro, std::int32_t& sinistro);
  void AnalizzaUnoTre(int slot, std::int32_t& valore);
  void AnalizzaComando();
  bool MemorizzaComando(std::int32_t codice, std::int32_t ci, std::int32_t ce);
  void Riassunto();

  // Code generator.
  int GeneraCodice();
  void AvanzaDefinizione(int d);
  std::int32_t ComandoCorrente(int d) const;
  bool ScriviComando(std::int32_t comando);
  bool ScriviComandoPasso(int codice);
  bool ScriviTelaio(std::uint8_t b);
  bool ChiudiPasso();
  bool TriplaVuota(std::int32_t pc) const;

  // Check run and writer.
  int SimulaCodice();
  void EseguiComando(int codice);
  std::string TestataCompilata() const;
  std::string FileCompilato(std::string_view sorgente) const;

  // Drives the phases once the source part is found; returns the result and fills the
  // compiled bytes.
  std::int32_t CompilaPannello(std::string_view dati, std::size_t inizioSorgente, std::string& compilato);

  std::array<std::array<char, kLunghezzaParola + 1>, kNumeroParole> parole_{};
  std::array<char, kMassimoListato + 1> listato_{};
  std::size_t lunghezzaListato_ = 0;
  std::size_t posizioneGravi_ = kMassimoListato;  // of the summary's grave count in the listing

  Lessico lessico_;  // the tokens of the current line

  // Checker state.
  enum class Stato { kTipo, kFrontura, kCostina, kScollo, kPredisposizione, kUscita, kDefinizione, kComandi };
  ValoriTestata testata_;
  Stato stato_ = Stato::kTipo;
  std::uint32_t numeroRiga_ = 0;
  std::uint32_t gravi_ = 0, nonGravi_ = 0;
  int ultimaDefinizione_ = -1;
  std::array<std::int32_t, kMassimoDefinizioni + 1> inizioDefinizione_{};
  std::array<std::int32_t, kMemoriaComandi> memoriaComandi_{};
  std::int32_t paroleUsate_ = 0;

  // Generator state.
  struct Definizione {
    std::int32_t pc = 0, fine = 0, inizioBlocco = 0;
    std::int32_t interno = 0, esterno = 0;
    char stato = 'I';
  };
  std::array<Definizione, kMassimoDefinizioni> definizioni_{};
  std::array<std::uint8_t, kMemoriaTelaio> memoriaTelaio_{};
  std::size_t lunghezzaCodice_ = 0;
  std::uint32_t occupazione_ = 0;
  std::size_t ultimoComando_ = 0;
  std::size_t inizioPasso_ = 0;
  std::ptrdiff_t inizioPrecedente_ = -1;
  bool richiestaSottopasso_ = false;
  std::int32_t passi_ = 0, righe_ = 0, passiExtra_ = 0;
  std::array<std::int32_t, kMemoriaComandi / 3 + 1> vuotePrima_{};  // empty triples before each triple

  EsitoSimulazione simulazione_;
};

}  // namespace trameo
