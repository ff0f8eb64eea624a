// Row deletion, the symmetry-setting keys and the row grid's pointer texts.
#include "engine/regole.h"

#include <array>

#include "engine/clic.h"
#include "engine/simulazione.h"
#include "engine/testata.h"
#include "model/numeri.h"
#include "model/riga.h"
#include "platform/text.h"

namespace engine {

namespace {

bool DentroCampo(int campo, int colonna) {
  // Both field bounds are inclusive columns.
  const auto k = static_cast<std::size_t>(campo);
  return colonna >= model::InizioCampo[k] && colonna <= model::FineCampo[k];
}

bool DentroSpan(int32_t inizio, int32_t fine, int colonna) {
  // -1 marks a parameter that the function does not have.
  return inizio != -1 && fine != -1 && colonna >= inizio && colonna <= fine;
}

// The help keys of fields 1 to 9 of the column table.
constexpr std::array<std::string_view, model::kNumeroCampi> kChiaviCampo = {
    "",          "Intervallo",    "Ripetizione", "Ciclo_di_Cicli", "Totale_Ranghi",
    "Carro_Esterno", "Carro_Interno", "Messaggio",  "Modellatura",    "Flag"};

// Whether the rows of the left-side section that starts after the selected row let it go:
// the scan stops at the next DEFINIZIONE row; a row of a sided type with "s" in its P1
// keeps the section.
void GuardiaSinistra(model::Pannello& pannello, EsitoEliminazione& esito) {
  const model::StrutturaRighe& s = pannello.Righe;
  // The search is case-insensitive. An empty word never stops the scan, so every later row is
  // checked.
  const std::string definizione = plat::LowerCase(pannello.Elenco().Parola(kParolaDefinizione));
  for (int r = s.LineaSelezionata + 1; r < s.NumeroRighe; ++r) {
    const model::RigaComando& riga = s.Riga(r);
    if (!definizione.empty() && plat::LowerCase(riga.Testo()).find(definizione) != std::string::npos) return;
    // Rows of types without a side never decide anything.
    if (!model::TipoConLato(model::LeggiTipoRiga(riga))) continue;
    const model::PosizioniParametri pp = pannello.Lib().GetPosizioneParametri(model::LeggiIndiceFunzione(riga));
    // The P1 span must be valid before its text is read; its width is inclusive of both ends.
    const bool conS = pp.InizioP1 >= 0 && pp.FineP1 >= pp.InizioP1 &&
                      riga.Parte(pp.InizioP1, pp.FineP1 - pp.InizioP1 + 1).find('s') != std::string::npos;
    if (conS) {
      esito.ErroreAiuto = std::string(kErroreParametro1Sx);
      return;
    }
    // Set for each sided row without "s", and kept even when a later DEFINIZIONE ends the scan.
    esito.CancellaErrore = true;
  }
}

}  // namespace

EsitoEliminazione EliminaRiga(model::Pannello& pannello, std::string_view predisposizione) {
  EsitoEliminazione esito;
  model::StrutturaRighe& s = pannello.Righe;
  if (s.LineaSelezionata <= 0 || s.RigaSelezionata == -1) {
    esito.Beep = true;
    return esito;
  }
  // The guard reads the selected row itself (a cycle-mark click may have left the current
  // row on another one).
  pannello.SelezionaRiga();
  const model::StatoRiga& c = pannello.Corrente;
  // The guard runs only for predisposizione 2 and a P1 that starts past column 0 and contains the
  // left-side marker.
  if (c.InizioP1 > 0 && PredisposizioneDaTesto(predisposizione) == 2 &&
      model::ContieneSin(c.RigaCorrente.Parte(c.InizioP1, c.LarghezzaP1))) {
    GuardiaSinistra(pannello, esito);
    if (!esito.ErroreAiuto.empty()) return esito;
  }
  // The cycle mark is taken off before the row goes, while the selection still points at it.
  TogliCiclo(pannello);
  s.EliminaRigaStruttura(s.LineaSelezionata);
  // After deleting the last row nothing is selected; otherwise the row that moved into the slot
  // becomes the current one.
  if (s.LineaSelezionata >= s.NumeroRighe) {
    s.LineaSelezionata = -1;
  } else {
    pannello.SelezionaRiga();
  }
  esito.Eliminata = true;
  return esito;
}

EsitoPredisposizione TastoPredisposizione(const model::Pannello& pannello, char tasto) {
  EsitoPredisposizione esito;
  switch (tasto) {
    case kTastoCancella:
      esito.Testo = std::string();
      return esito;
    case '1':
    case '3': {
      const model::StrutturaRighe& s = pannello.Righe;
      for (int r = 1; r < s.NumeroRighe; ++r) {
        const model::RigaComando& riga = s.Riga(r);
        if (model::LeggiTipoRiga(riga) == kParolaDefinizione && model::ContieneSin(riga.Testo())) {
          esito.ErroreAiuto = std::string(kErrorePredisposizione);
          // The refused key shows the stored value again, not the typed key.
          esito.Testo = std::to_string(pannello.Testata.ValorePredisposizione);
          return esito;
        }
      }
      esito.CancellaErrore = true;
      esito.NascondiSinistra = true;
      break;
    }
    case '2': {
      const int32_t simm = pannello.Parametri().SimmetriaSimulatore;
      // The left fields appear only where the frame is not symmetric.
      esito.MostraCostinaSx = !model::LarghezzeSimmetricheTelaio(simm);
      esito.MostraScolloSx = !model::ScolloSimmetricoTelaio(simm);
      break;
    }
    default:
      esito.Beep = true;
      return esito;
  }
  esito.Testo = std::string(1, tasto);
  return esito;
}

bool RilascioPredisposizione(model::Pannello& pannello, std::string_view testo) {
  const std::string t = plat::Trim(testo);
  // Blank text keeps the stored value and returns false.
  if (t.empty()) return false;
  pannello.Testata.ValorePredisposizione = ValorePredisposizioneDaTesto(t);
  return true;
}

std::string ChiaveAiutoRiga(model::Libreria& libreria, std::string_view testo, int colonna) {
  if (plat::Trim(testo).empty()) return "Lista_Pannello";
  const model::RigaComando riga(testo);
  const model::PosizioniParametri pp = libreria.GetPosizioneParametri(model::LeggiIndiceFunzione(riga));
  // The parameter spans are checked before the word, so they win where they overlap it.
  if (DentroSpan(pp.InizioP1, pp.FineP1, colonna)) return "Parametro1";
  if (DentroSpan(pp.InizioP2, pp.FineP2, colonna)) return "Parametro2";
  // The word: up to its first blank, within the word field.
  const std::size_t blank = testo.find(' ');
  // p is one past the first blank, capped at the word field's width. "calo 5" gives p 5 and the
  // key "Funzione:CALO"; with no blank p is 0 and no column matches.
  int p = blank == std::string_view::npos ? 0 : static_cast<int>(blank) + 1;
  if (p > model::LarghezzaCampo[model::CampoParola]) p = model::LarghezzaCampo[model::CampoParola];
  const int inizio = model::InizioCampo[model::CampoParola];
  if (colonna >= inizio && colonna < inizio + p) {
    return "Funzione:" + plat::UpperCase(testo.substr(0, static_cast<std::size_t>(p - 1)));
  }
  for (int k = model::CampoIntervallo; k <= model::CampoFlag; ++k) {
    if (DentroCampo(k, colonna)) return std::string(kChiaviCampo[static_cast<std::size_t>(k)]);
  }
  return {};
}

std::string TooltipRiga(std::string_view testo, int colonna, std::string_view aghiCm,
                        std::string_view ranghiCm) {
  // Only the columns from the total-courses field to the inner-carriage field get a tooltip.
  if (colonna < model::InizioCampo[model::CampoTotaleRanghi] || colonna > model::FineCampo[model::CampoCarroInterno]) {
    return {};
  }
  // Both factors must parse to positive numbers; otherwise the user is told to enter them.
  if (!(model::LeggiNumero(aghiCm) > 0 && model::LeggiNumero(ranghiCm) > 0)) {
    return "Inserisci i fattori Aghi-cm e Ranghi-cm per visualizzare i dati convertiti in cm";
  }
  const model::RigaComando riga(testo);
  auto numero = [&](int campo) {
    const auto k = static_cast<std::size_t>(campo);
    return model::ArrotondaPari(model::LeggiNumero(riga.Parte(model::InizioCampo[k], model::LarghezzaCampo[k])));
  };
  return model::RanghiInCm(numero(model::CampoTotaleRanghi), 0, ranghiCm) + " cm  " +
         model::AghiInCm(numero(model::CampoCarroEsterno), aghiCm) + " cm  " +
         model::AghiInCm(numero(model::CampoCarroInterno), aghiCm) + " cm";
}

std::vector<std::string> VociListaComandi(const model::ElencoFunzioni& elenco) {
  std::vector<std::string> voci;
  for (int i = 0; i < elenco.NumeroComandi; ++i) {
    const std::string& n =
        elenco.NomeFunzione[static_cast<std::size_t>(elenco.OrdineFunzioni[static_cast<std::size_t>(i)])];
    // Names in OrdineFunzioni order are skipped when empty or when their upper-cased first byte
    // sorts below 'A'.
    if (n.empty() || static_cast<unsigned char>(plat::UpperChar(n[0])) < 'A') continue;
    voci.push_back(plat::LowerCase(n));
  }
  return voci;
}

std::string ChiaveContesto(bool rigaSelezionata, bool comandoScelto) {
  // Gives "0" to "3": a selected row with no command chosen gives "2".
  return std::to_string((rigaSelezionata ? 2 : 0) + (comandoScelto ? 1 : 0));
}

}  // namespace engine
