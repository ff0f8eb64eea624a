/*
 * Reads a help file through the model and turns it into the balloons' entries, delay times and
 * presence flag.
 */
#include "aiuti.h"

#include "model/aiuti.h"

namespace ui {

FileAiutiCaricato CaricaFileAiuti(const std::string& percorso) {
  model::FileAiuti f = model::LeggiAiuti(percorso);
  FileAiutiCaricato r;
  r.presente = !f.Assente;
  r.tempoEsperto = f.Tempo_Esperto;
  r.tempoErrore = f.Tempo_Errore;
  r.voci.reserve(f.Voci.size());
  for (model::VoceAiuto& v : f.Voci) {
    // The strings are moved out, since `f` is local and ends with this call.
    r.voci.push_back(Aiuto{std::move(v.Chiave), std::move(v.Titolo), std::move(v.Testo), v.Colore});
  }
  return r;
}

}  // namespace ui
