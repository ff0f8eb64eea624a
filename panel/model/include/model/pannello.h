#pragma once
// The model of one panel: its header, its row store and the current row being built or
// edited, with the operations that make rows.  The editor holds one Pannello; the
// manager's preview holds its own (ModoPannello::Manager), so the two never share state.
// Every text here, messages included, is 8-bit Windows-1252 as in the files ("\xE8" is
// "è"); windows convert with plat::QTesto for display.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/funzioni.h"
#include "model/linea_comando.h"
#include "model/libreria.h"
#include "model/riga.h"
#include "model/righe.h"

namespace model {

// The panel header: the texts of the header fields (the editor's fields, the manager's
// TestataPannello) and the last accepted symmetry setting.
// The defaults are the editor's field texts before a panel is loaded.  All texts are
// 8-bit Windows-1252, as in the file.
struct TestataPannello {
  std::string Tipo, Taglia, Parte, Frontura, IngombroPettini, Densita;
  std::string CostinaDx = "100", CostinaSx = "100", ScolloDx = "1", ScolloSx = "1";
  std::string AltezzaBordo, AghiCm, RanghiCm, Predisposizione = "1", Uscita = "1";
  std::string Note1, Note2, Note3;
  // The accepted Predisposizione as a whole number;
  // the writer adds the left columns to the costina and scollo lines when it is 2.
  int16_t ValorePredisposizione = 1;

  bool operator==(const TestataPannello&) const = default;
};

// The row being built or edited, with its function's spans and defaults.
struct StatoRiga {
  RigaComando RigaCorrente;
  std::string LineaSorgente;
  int32_t IndiceFunzioneCorrente = -1;
  int32_t TipoRigaCorrente = 0;
  int32_t InizioP1 = -1, FineP1 = -1, InizioP2 = -1, FineP2 = -1;
  int32_t LarghezzaP1 = 1, LarghezzaP2 = 1;
  std::string DefaultP1, DefaultP2, DefaultIntervallo, DefaultRipetizione;
  int32_t FineParola = 15;        // column (from 1) of the row's first blank, at most 15
  int32_t ColonnaCliccata = -1;   // 0..9 a field, 10 P1, 11 P2, -1 none
};

enum class ModoPannello {
  Editor,   // an unknown row word is an error that ends the program
  Manager,  // an unknown row word reads as the function of line 4; nothing is reported
  Anteprima // the manager's preview: nothing is reported, and a row word that is not in the
            // list or whose line is bound to no library row fails the read (the panel shows
            // as not valid), so no row is ever simulated with another row's function
};

// Result of converting one source line.
struct EsitoConversione {
  bool Ok = true;
  std::string Parola;     // the row's word
  std::string Messaggio;  // the critical message when the word is not in the list
};

// Result of an insertion at the cursor.
enum class EsitoInserimento {
  Inserita,
  RigaZero,     // the cursor stands on row 0: beep, nothing inserted
  StrutturaPiena // 500 rows: beep, nothing inserted
};

class Pannello {
 public:
  Pannello(Libreria& libreria, const ElencoFunzioni& elenco, ParametriTelaio parametri = {},
           ModoPannello modo = ModoPannello::Editor);

  TestataPannello Testata;
  StrutturaRighe Righe;
  StatoRiga Corrente;

  Libreria& Lib() const { return *libreria_; }
  const ElencoFunzioni& Elenco() const { return *elenco_; }
  const ParametriTelaio& Parametri() const { return parametri_; }
  // New machine values (the editor's command line); rows built afterwards follow them.
  void ImpostaParametri(const ParametriTelaio& parametri);
  ModoPannello Modo() const { return modo_; }
  // The 66-character empty row of this machine (with "-" at column 17 when
  // LisciPrimaDopo is 0).
  const std::string& RigaVuota() const { return rigaVuota_; }

  // Spans, widths and defaults of IndiceFunzioneCorrente from the library.
  void CaricaParametriFunzione();
  // RigaCorrente becomes a fresh row of TipoRigaCorrente / IndiceFunzioneCorrente.
  void ComponiRiga();
  // Converts LineaSorgente into RigaCorrente (setting TipoRigaCorrente and
  // IndiceFunzioneCorrente).  In Editor mode a word missing from the function list (or
  // bound to no library row) gives Ok false with the message; RigaCorrente is then not set.
  EsitoConversione ConvertiRigaSorgente();
  EsitoConversione ConvertiRigaSorgente(std::string_view linea) {
    Corrente.LineaSorgente = std::string(linea);
    return ConvertiRigaSorgente();
  }
  // Appends a fresh row of function-list line n. false when the store is full.
  bool AccodaFunzione(int16_t n);
  // Inserts a fresh row of line n at the cursor or at the end, moving the grid as the
  // row grid does (modoEsperto: the help mode, 1 shows 12 grid lines, else 18).  A refused
  // insertion (RigaZero, StrutturaPiena: the caller beeps) changes neither the rows nor the
  // cursor nor the grid.
  // `marcaSinistro` is called on the fresh row (RigaCorrente) before it is stored when the
  // row's function works one-sided (CALATO, AUMENTAZIONE without the width symmetry bit,
  // SCOLLO, RIENTRO without the neckline bit).  The caller then extends the cycle block and
  // reruns the simulation, whatever the result.
  EsitoInserimento InserisciFunzione(int16_t n, int modoEsperto,
                                     const std::function<void()>& marcaSinistro = {});
  // The current row becomes RighePannello(LineaSelezionata) with its spans and FineParola.
  void SelezionaRiga();
  // The field under position p (from 0) of the current row; also sets ColonnaCliccata.
  int IndividuaColonna(int p);

  // Empties the row store (header untouched).
  void SvuotaRighe() { Righe.Svuota(); }
  // A new panel: the rows are emptied, one DEFINIZIONE row ("PROFILO ESTERNO") is appended
  // and Frontura becomes FronturaStandard.
  void NuovoPannello();

 private:
  Libreria* libreria_;
  const ElencoFunzioni* elenco_;
  ParametriTelaio parametri_;
  ModoPannello modo_;
  std::string rigaVuota_;
};

// The column (from 1) of the first blank of a row, at most 15.
int32_t CalcolaFineParola(const RigaComando& riga);

}  // namespace model
