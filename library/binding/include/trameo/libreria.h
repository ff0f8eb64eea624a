#pragma once
// The binding of the panel language library for the editor and the manager: the shared
// object "trameo.dll" of the support folder is loaded at the first call, its thirteen
// functions are found by name, and it stays loaded until the program ends.
//
// Every call loads the library if needed and returns false when the library or that one
// function is missing (its outputs are then untouched); Carica tells which, in Italian.
#include <cstdint>
#include <string>
#include <string_view>

#include "trameo.h"
#include "trameo/supporto.h"

namespace trameo {

// Where the programs find the library (a path on the virtual drive C:).
inline constexpr std::string_view kNomeLibreria = "trameo.dll";
inline constexpr std::string_view PercorsoLibreria = NelSupporto<kNomeLibreria>;

// The eight click exports, in the order of the row's stepper slots.
enum class Click { SxP1, DxP1, SxP2, DxP2, SxIntervallo, DxIntervallo, SxRipetizione, DxRipetizione };

// The texts of a new row.
struct TestiDefault {
  std::string P1, P2, Intervallo, Ripetizione;
};

class Libreria {
 public:
  // The program's library, at PercorsoLibreria.
  static Libreria& Istanza();

  // A library at any virtual ("C:\...") or host path; for tests and tools.
  explicit Libreria(std::string percorso);
  Libreria(const Libreria&) = delete;
  Libreria& operator=(const Libreria&) = delete;
  ~Libreria() = default;  // the shared object is never unloaded

  // Loads the library and binds the thirteen functions. true when all thirteen are there.
  // Otherwise `errore` (when given) receives the reason: the file is missing, it is not a
  // loadable library, or the names of the missing functions. A missing file is looked for
  // again at the next call; a loaded file stays as it was bound.
  bool Carica(std::string* errore = nullptr);
  bool Caricata() const { return caricata_ && mancanti_.empty(); }
  const std::string& Percorso() const { return percorso_; }
  const std::string& Errore() const { return errore_; }

  // The functions as bound (nullptr: not bound, or missing from the library).
  using Funzioni = trameo::Funzioni;
  const Funzioni& Puntatori() const { return f_; }

  // The thirteen calls with the library's own arguments (caller-owned buffers: 32 bytes
  // for a text, TRAMEO_LISTATO for the listing).
  bool CercaFunzione(const char* nome, char* gruppo, IndiceFunzione* indice);
  bool GetPosizioneParametri(IndiceFunzione indice, int32_t* p1Primo, int32_t* p1Ultimo,
                             int32_t* p2Primo, int32_t* p2Ultimo);
  bool GetDefault(IndiceFunzione indice, char* p1, char* p2, char* intervallo, char* ripetizione);
  bool ClickSxP1(IndiceFunzione indice, const char* testo, char* nuovo);
  bool ClickDxP1(IndiceFunzione indice, const char* testo, char* nuovo);
  bool ClickSxP2(IndiceFunzione indice, const char* testo, char* nuovo);
  bool ClickDxP2(IndiceFunzione indice, const char* testo, char* nuovo);
  bool ClickSxIntervallo(IndiceFunzione indice, const char* testo, char* nuovo);
  bool ClickDxIntervallo(IndiceFunzione indice, const char* testo, char* nuovo);
  bool ClickSxRipetizione(IndiceFunzione indice, const char* testo, char* nuovo);
  bool ClickDxRipetizione(IndiceFunzione indice, const char* testo, char* nuovo);
  bool SimulaFunzione(IndiceFunzione indice, DatiSimulazione* dati);
  bool Compilazione(const char* percorsoPannello, const char* cartellaTelaio, char* listato,
                    int32_t* risultato);

  // The same as texts, the way the programs use them: each output buffer is filled with
  // blanks beforehand and cut at its first NUL; each input gets its NUL appended.
  bool Cerca(std::string_view nome, std::string* gruppo, IndiceFunzione* indice);
  bool Default(IndiceFunzione indice, TestiDefault* testi);
  // The new text of a click; empty means "no change".
  bool Clicca(Click quale, IndiceFunzione indice, std::string_view testo, std::string* nuovo);
  bool Compila(std::string_view percorsoPannello, std::string_view cartellaTelaio,
               std::string* listato, int32_t* risultato);

 private:
  // Loads on the first use; true when the library is loaded (some functions may be missing).
  bool Pronta();

  std::string percorso_;
  std::string errore_;
  std::string mancanti_;  // names of missing functions, blank separated
  void* handle_ = nullptr;
  bool caricata_ = false;
  Funzioni f_;
};

}  // namespace trameo
