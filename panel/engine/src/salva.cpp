// Save and compile.
#include "engine/salva.h"

#include <optional>
#include <string>

#include "model/impostazioni.h"
#include "model/sorgente.h"
#include "platform/draw/colors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace engine {

namespace {

constexpr int32_t kVerde = 65280, kGiallo = 65535, kRosso = 255;

// The warning lines of a side without width left: for each side, the width and the course
// of the first row where its outer carriage stood at 0 or below; when none is known, a line
// without them if `sempre`, else nothing.
std::string AvvisoLarghezzaNulla(const RisultatiSimulazione* simulazione, bool sempre) {
  std::string avviso;
  const PuntoLarghezzaNulla nessuno;
  for (const auto& [punto, lato] :
       {std::pair{simulazione ? simulazione->LarghezzaNullaDx : nessuno, "destro"},
        std::pair{simulazione ? simulazione->LarghezzaNullaSx : nessuno, "sinistro"}}) {
    if (punto.Riga < 0) continue;
    if (!avviso.empty()) avviso += "\r\n";
    avviso += "ATTENZIONE: larghezza del lato " + std::string(lato) + " arrivata a " + std::to_string(punto.Aghi) +
              " al rango " + std::to_string(punto.Rango) + ".";
  }
  return avviso.empty() && sempre ? "ATTENZIONE: carro esterno arrivato a 0." : avviso;
}

}  // namespace

FinestraRisultato DatiFinestraRisultato(int32_t risultato, std::string_view listato,
                                        const RisultatiSimulazione* simulazione) {
  FinestraRisultato f;
  f.Listato = std::string(listato);
  f.Beep = true;
  switch (risultato) {
    case kCompilato:
      f.ColoreLed = kVerde;
      f.Stato = "Il pannello non contiene errori";
      f.Beep = false;
      break;
    case kErroriNonGravi:
      f.ColoreLed = kGiallo;
      f.Stato = "Il pannello contiene alcuni errori non gravi";
      break;
    case kErroriGravi:
      f.ColoreLed = kRosso;
      f.Stato = "Il pannello contiene alcuni errori gravi";
      break;
    case kNonScritto:
      f.ColoreLed = kRosso;
      f.Stato = std::string(kStatoCompilatoNonScritto);
      f.Listato += "ATTENZIONE: il file contiene solo il sorgente, senza il pannello compilato.";
      f.MostraFine = true;  // where and why are the listing's last lines
      break;
    case kCarroOltreFrontura:
    case kCarroInternoAZero:
    case kCarriContro:
    case kLarghezzaNulla:
      f.ColoreLed = kGiallo;
      f.Stato = "Il pannello contiene alcuni errori potenzialmente gravi";
      if (risultato != kLarghezzaNulla)
        f.Listato += risultato == kCarroOltreFrontura ? "ATTENZIONE: carro esterno oltre la frontura."
                     : risultato == kCarroInternoAZero ? "ATTENZIONE: carro interno arrivato a 0."
                                                       : "ATTENZIONE: carro esterno contro il carro interno.";
      // A side without width left is told whatever carriage fault came last.
      if (const std::string larghezza = AvvisoLarghezzaNulla(simulazione, risultato == kLarghezzaNulla);
          !larghezza.empty())
        f.Listato += (risultato == kLarghezzaNulla ? "" : "\r\n") + larghezza;
      break;
    default:
      f.ColoreLed = kRosso;
      break;
  }
  return f;
}

CambioFile CambioDelFile(const FileDelPannello& file, const plat::FileState& ora) {
  if (ora == file.Stato) return file.NonLetto ? CambioFile::NonLetto : CambioFile::Nessuno;
  if (ora.Kind == plat::EntryKind::None) return CambioFile::Scomparso;
  if (file.Stato.Kind == plat::EntryKind::None) return CambioFile::Comparso;
  return CambioFile::Modificato;
}

namespace {

// What happened to the file, after "il file NOME" (the status of a save given up says it
// so), and how the question goes on.
struct TestiCambio {
  std::string_view Fatto;
  std::string_view Seguito;
};

TestiCambio Testi(CambioFile cambio) {
  switch (cambio) {
    case CambioFile::NonLetto:
      return {"non \xE8 stato letto come pannello",
              ": salvando, il suo contenuto andr\xE0 perso. Sostituire il file con questo pannello?"};
    case CambioFile::Modificato:
      return {"\xE8 stato modificato da un altro programma",
              " mentre il pannello era aperto: salvando, quelle modifiche andranno perse. "
              "Sostituire il file con questo pannello?"};
    case CambioFile::Scomparso:
      return {"non esiste pi\xF9",
              ": un altro programma lo ha spostato o eliminato mentre il pannello era aperto. "
              "Crearlo di nuovo con questo pannello?"};
    case CambioFile::Comparso:
      return {"\xE8 stato creato da un altro programma",
              " mentre il pannello era aperto: salvando, il suo contenuto andr\xE0 perso. "
              "Sostituire il file con questo pannello?"};
    case CambioFile::Nessuno:
      break;
  }
  return {};
}

// A save that wrote nothing: red, shown whatever the setting, the status saying why.
void NonSalvato(EsitoSalvataggio& esito, std::string_view motivo, std::string listato) {
  esito.Scritto = false;
  esito.RisultatoCompilazione = kSenzaSorgente;
  esito.ListatoCompilazione = std::move(listato);
  esito.Finestra = DatiFinestraRisultato(esito.RisultatoCompilazione, esito.ListatoCompilazione);
  esito.Finestra.Stato = std::string(kStatoNonSalvato) + ": " + std::string(motivo);
  esito.Rapporto = ModoRapporto::Finestra;
}

// A write that failed, with its reason: the listing names the file too.
void ScritturaFallita(EsitoSalvataggio& esito, const std::string& motivo) {
  NonSalvato(esito, motivo,
             "ERRORE: impossibile scrivere il file " + esito.Percorso + "\r\nMotivo: " + motivo +
                 ".\r\nIl pannello non \xE8 stato salvato; il file su disco \xE8 rimasto com'era.\r\n");
}

// The panel's name: the file's name before its extension.
std::string_view NomePannello(std::string_view nomeFile) { return nomeFile.substr(0, nomeFile.rfind('.')); }

}  // namespace

std::string DomandaSostituzione(CambioFile cambio, std::string_view nomeFile) {
  const TestiCambio t = Testi(cambio);
  return "Il file " + std::string(nomeFile) + " " + std::string(t.Fatto) + std::string(t.Seguito);
}

EsitoSalvataggio SalvaPannello(model::Pannello& pannello, Simulazione& simulazione, FileDelPannello& file,
                               std::string_view cartellaTelaio, int16_t modoRapporto, const ChiediConferma& conferma) {
  EsitoSalvataggio esito;
  esito.Percorso = file.Percorso;
  const std::string nomeFile = plat::FileNamePart(file.Percorso);

  // A panel without a name is never written (it would be the hidden file ".KN3").
  if (plat::Trim(NomePannello(nomeFile)).empty()) {
    const std::string motivo = "il nome del pannello \xE8 vuoto";
    NonSalvato(esito, motivo,
               "ERRORE: " + motivo + "\r\nIl pannello non \xE8 stato salvato; il file su disco \xE8 rimasto com'era.\r\n");
    return esito;
  }

  // The check and the replacement under one lock of the folder; the question is asked with
  // the lock let go (another editor's save waits on nobody's answer), and a Yes counts for
  // the file as the question described it.
  const std::string cartella = plat::FolderPart(file.Percorso);
  FileDelPannello atteso = file;
  std::optional<plat::FolderLock> blocco;
  for (;;) {
    blocco.emplace(cartella);
    if (!blocco->Held()) {
      ScritturaFallita(esito, blocco->Busy() ? std::string("un altro programma sta scrivendo nella cartella del pannello")
                                             : blocco->Why().Words());
      return esito;
    }
    const plat::FileState ora = plat::StateOfExact(file.Percorso);
    const CambioFile cambio = CambioDelFile(atteso, ora);
    if (cambio == CambioFile::Nessuno) break;
    blocco.reset();
    if (!conferma || !conferma(DomandaSostituzione(cambio, nomeFile))) {
      esito.Rinunciato = true;
      const std::string fatto = "il file " + nomeFile + " " + std::string(Testi(cambio).Fatto);
      NonSalvato(esito, fatto,
                 "Il file " + file.Percorso + " " + std::string(Testi(cambio).Fatto) +
                     ".\r\nIl pannello non \xE8 stato salvato: nessun file \xE8 stato scritto.\r\n");
      return esito;
    }
    atteso.Stato = ora;
    atteso.NonLetto = false;
  }

  // The source text replaces the file whole, or the old file stays as it was.
  const std::string testo = model::ScriviSorgente(pannello);
  if (const plat::Result scritto = plat::WriteFileAtomicExact(file.Percorso, testo); !scritto) {
    ScritturaFallita(esito, scritto.Words());
    return esito;
  }
  esito.Scritto = true;
  simulazione.PannelloModificato = false;
  std::string listato;
  int32_t risultato = pannello.Lib().Compilazione(file.Percorso, cartellaTelaio, &listato);
  // What the compile left is what this editor last wrote.
  file.Stato = plat::StateOfExact(file.Percorso);
  file.NonLetto = false;
  blocco.reset();

  esito.ListatoCompilazione = listato;
  // A grave compile error always wins, and so does a compiled file that was not written;
  // a carriage warning replaces any other result.
  if (risultato != kErroriGravi && risultato != kNonScritto && simulazione.R.RisultatoSimulazione < 0)
    risultato = simulazione.R.RisultatoSimulazione;
  esito.RisultatoCompilazione = risultato;
  esito.Finestra = DatiFinestraRisultato(risultato, listato, &simulazione.R);

  if (modoRapporto == kRapportoSoloErrori)
    esito.Rapporto = risultato != kCompilato ? ModoRapporto::Finestra : ModoRapporto::Fumetto;
  else if (modoRapporto == kRapportoSempre)
    esito.Rapporto = ModoRapporto::Finestra;
  else
    esito.Rapporto = ModoRapporto::Nessuno;
  return esito;
}

int16_t ChiudiFinestraRisultato(bool soloErrori, int16_t valoreAlCaricamento, std::string_view cartellaTelaio) {
  const int16_t nuovo = soloErrori ? kRapportoSoloErrori : kRapportoSempre;
  if (nuovo != valoreAlCaricamento) model::ImpostazioniTelaio(cartellaTelaio).ScriviTrameoSalva(nuovo);
  return nuovo;
}

}  // namespace engine
