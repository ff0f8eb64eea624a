// Save and compile.
#include "engine/salva.h"

#include <cerrno>
#include <string>

#include "model/sorgente.h"
#include "platform/draw/colors.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace engine {

namespace {

constexpr int32_t kVerde = 65280, kGiallo = 65535, kRosso = 255;
constexpr int32_t kRisultatoGrave = 5;
constexpr int32_t kCompilatoNonScritto = 7;  // the library's: the compiled file was not written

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
    case 0:
      f.ColoreLed = kVerde;
      f.Stato = "Il pannello non contiene errori";
      f.Beep = false;
      break;
    case 6:
      f.ColoreLed = kGiallo;
      f.Stato = "Il pannello contiene alcuni errori non gravi";
      break;
    case 5:
      f.ColoreLed = kRosso;
      f.Stato = "Il pannello contiene alcuni errori gravi";
      break;
    case kCompilatoNonScritto:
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

EsitoSalvataggio SalvaPannello(model::Pannello& pannello, Simulazione& simulazione,
                               std::string_view cartellaArchivio, std::string_view pannelloAperto,
                               std::string_view cartellaTelaio, int16_t modoRapporto) {
  EsitoSalvataggio esito;
  esito.Percorso = model::FilePannello(cartellaArchivio, pannelloAperto);

  // The source text replaces the file whole, or the old file stays as it was.  A panel
  // without a name is never written (it would be the hidden file ".KN3").
  const bool senzaNome = plat::Trim(pannelloAperto).empty();
  const std::string testo = model::ScriviSorgente(pannello);
  esito.Scritto = !senzaNome && plat::WriteFileAtomic(esito.Percorso, testo);
  if (!esito.Scritto) {
    const int errore = errno;
    // Why, in a few words: the status shows them, the listing names the file too.
    const std::string motivo = senzaNome ? std::string("il nome del pannello \xE8 vuoto")
                                         : plat::WriteFailureReason(esito.Percorso, errore);
    esito.RisultatoCompilazione = 3;
    esito.ListatoCompilazione =
        (senzaNome ? "ERRORE: " + motivo
                   : "ERRORE: impossibile scrivere il file " + esito.Percorso + "\r\nMotivo: " + motivo + ".") +
        "\r\nIl pannello non \xE8 stato salvato; il file su disco \xE8 rimasto com'era.\r\n";
    esito.Finestra = DatiFinestraRisultato(esito.RisultatoCompilazione, esito.ListatoCompilazione);
    esito.Finestra.Stato = std::string(kStatoNonSalvato) + ": " + motivo;
    esito.Rapporto = ModoRapporto::Finestra;
    return esito;
  }

  simulazione.PannelloModificato = false;
  std::string listato;
  int32_t risultato = pannello.Lib().Compilazione(esito.Percorso, cartellaTelaio, &listato);
  esito.ListatoCompilazione = listato;
  // A grave compile error always wins, and so does a compiled file that was not written;
  // a carriage warning replaces any other result.
  if (risultato != kRisultatoGrave && risultato != kCompilatoNonScritto && simulazione.R.RisultatoSimulazione < 0)
    risultato = simulazione.R.RisultatoSimulazione;
  esito.RisultatoCompilazione = risultato;
  esito.Finestra = DatiFinestraRisultato(risultato, listato, &simulazione.R);

  if (modoRapporto == kRapportoSoloErrori)
    esito.Rapporto = risultato != 0 ? ModoRapporto::Finestra : ModoRapporto::Fumetto;
  else if (modoRapporto == kRapportoSempre)
    esito.Rapporto = ModoRapporto::Finestra;
  else
    esito.Rapporto = ModoRapporto::Nessuno;
  return esito;
}

int16_t ChiudiFinestraRisultato(bool soloErrori, int16_t valoreAlCaricamento, std::string_view cartellaTelaio) {
  const int16_t nuovo = soloErrori ? kRapportoSoloErrori : kRapportoSempre;
  if (nuovo != valoreAlCaricamento)
    plat::WriteProfileString("Parametri", "TrameoSalva", nuovo == 0 ? "0" : "1",
                             plat::JoinPath(cartellaTelaio, "Ordimo.sav"));
  return nuovo;
}

}  // namespace engine
