#pragma once
// The row store: the panel's command rows with the cursor and the first row in view.
// Entries 0 to 500; rows 0 to NumeroRighe - 1 are in use and every entry from NumeroRighe
// on is empty (the grid shows the entry NumeroRighe as the empty line to insert at).
// An insertion is refused at 500 rows; a read may fill all 501 entries.
#include <array>
#include <cstdint>

#include "model/riga.h"

namespace model {

inline constexpr int kMaxRighe = 500;            // insertion limit
inline constexpr int kVociStruttura = 501;       // entries 0 to 500

struct StrutturaRighe {
  std::array<RigaComando, kVociStruttura> RighePannello;
  int16_t NumeroRighe = 0;
  int16_t LineaSelezionata = -1;   // selected row, -1 none
  int16_t RigaSelezionata = -1;    // grid line (0..17) showing it, -1 none
  int16_t PrimaLineaVisibile = 0;  // row on the first grid line

  // Inserts `riga` at `indice` (0..NumeroRighe). false (the caller beeps) when 500 or
  // more rows are present or the index is outside that range; nothing changes then.
  bool InserisciRigaStruttura(int indice, const RigaComando& riga);
  // Removes an existing row (0..NumeroRighe - 1); false, nothing changed, for any other.
  bool EliminaRigaStruttura(int indice);
  // Appends at the end while an entry is free (up to 501 rows); false when full.
  bool AccodaRiga(const RigaComando& riga);
  // No rows, no cursor, first row in view 0.
  void Svuota();

  // The row at an index; the empty entry outside 0..500.
  const RigaComando& Riga(int indice) const;
  // Writes an existing row (0..NumeroRighe - 1); ignored for any other index.
  void ImpostaRiga(int indice, const RigaComando& riga);

  // The number of grid lines shown minus one: 11 in help mode 1, else 17.
  static int UltimaLineaGriglia(int modoEsperto) { return modoEsperto == 1 ? 11 : 17; }
  // The scroll bar's maximum: NumeroRighe - UltimaLineaGriglia, at least 0.
  int MassimoScorrimento(int modoEsperto) const;
  // The grid's selection after a scroll or a change: RigaSelezionata becomes the grid
  // line of LineaSelezionata when it is in view, else -1.  Returns the old value.
  int16_t AggiornaRigaSelezionata(int modoEsperto);
};

}  // namespace model
