/*
 * Keeps a panel's rows in the fixed array `RighePannello`, of which the first `NumeroRighe` are in
 * use. Inserting and deleting shift the later rows. `LineaSelezionata` is a row of the store.
 * `RigaSelezionata` is that row's place in the grid, counted from `PrimaLineaVisibile`, and
 * `AggiornaRigaSelezionata` derives it.
 */
#include "model/righe.h"

namespace model {

namespace {
const RigaComando kRigaAssente;
}

bool StrutturaRighe::InserisciRigaStruttura(int indice, const RigaComando& riga) {
  // An index equal to `NumeroRighe` appends. Rows move from the end backwards, so none is
  // overwritten before it is copied.
  if (NumeroRighe >= kMaxRighe || indice < 0 || indice > NumeroRighe) return false;
  for (int k = NumeroRighe - 1; k >= indice; --k) RighePannello[k + 1] = RighePannello[k];
  RighePannello[indice] = riga;
  ++NumeroRighe;
  return true;
}

bool StrutturaRighe::EliminaRigaStruttura(int indice) {
  if (indice < 0 || indice >= NumeroRighe) return false;
  for (int k = indice; k < NumeroRighe - 1; ++k) RighePannello[k] = RighePannello[k + 1];
  // The last row takes the empty entry after it (also when the store is full).
  RighePannello[NumeroRighe - 1] = RigaComando();
  --NumeroRighe;
  return true;
}

bool StrutturaRighe::AccodaRiga(const RigaComando& riga) {
  if (NumeroRighe < 0 || NumeroRighe >= kVociStruttura) return false;
  RighePannello[NumeroRighe] = riga;
  ++NumeroRighe;
  return true;
}

void StrutturaRighe::Svuota() {
  for (auto& r : RighePannello) r = RigaComando();
  NumeroRighe = 0;
  LineaSelezionata = -1;
  RigaSelezionata = -1;
  PrimaLineaVisibile = 0;
}

const RigaComando& StrutturaRighe::Riga(int indice) const {
  // The check is against the whole array, so an index past `NumeroRighe` gives a stored empty
  // entry. Only an index outside the array gives `kRigaAssente`.
  if (indice < 0 || indice >= kVociStruttura) return kRigaAssente;
  return RighePannello[indice];
}

void StrutturaRighe::ImpostaRiga(int indice, const RigaComando& riga) {
  if (indice < 0 || indice >= NumeroRighe) return;
  RighePannello[indice] = riga;
}

int StrutturaRighe::MassimoScorrimento(int modoEsperto) const {
  // The largest first visible line that still fills the grid, or 0 when every row fits.
  int m = NumeroRighe - UltimaLineaGriglia(modoEsperto);
  return m < 0 ? 0 : m;
}

int16_t StrutturaRighe::AggiornaRigaSelezionata(int modoEsperto) {
  int16_t prima = RigaSelezionata;
  int n = UltimaLineaGriglia(modoEsperto);
  int k = LineaSelezionata >= 0 ? LineaSelezionata - PrimaLineaVisibile : -1;
  RigaSelezionata = (k >= 0 && k <= n) ? static_cast<int16_t>(k) : static_cast<int16_t>(-1);
  return prima;
}

}  // namespace model
