// Click editing of the fields of a command row, and the cycle-block marks.
#include "engine/clic.h"

#include <algorithm>
#include <string>

#include "engine/simulazione.h"
#include "model/funzioni.h"
#include "model/riga.h"
#include "platform/text.h"

namespace engine {

namespace {

// A row that closes the cycle block above it: the function of line 29 of the machine's list.
bool ChiudeCiclo(const model::RigaComando& r) { return model::LeggiTipoRiga(r) == kParolaProduco8; }

bool RigaDiDefinizione(const model::RigaComando& r) { return model::LeggiTipoRiga(r) == kParolaDefinizione; }

// Writes the number left-aligned in exactly five characters: 42 gives "42   ", and a longer number
// such as 123456 is cut to "12345" by the resize.
std::string Numero5(int32_t v) {
  std::string s = std::to_string(v);
  s.resize(5, ' ');
  return s;
}

// False for -1, which is how no selected grid line reads, and for any index at or past
// NumeroRighe.
bool RigaEsistente(const model::Pannello& p, int i) { return i >= 0 && i < p.Righe.NumeroRighe; }

// A row inside a cycle block carries 'C' in the cycle column and '-' in the block column; an
// unmarked row has '.' and a blank. CambiaCiclo, TogliCiclo and EstendiCiclo test only the 'C'.
void Marca(model::RigaComando& r) {
  r.ImpostaColonna(model::kColonnaCiclo, 'C');
  r.ImpostaColonna(model::kColonnaBlocco, '-');
}
void Smarca(model::RigaComando& r) {
  r.ImpostaColonna(model::kColonnaCiclo, '.');
  r.ImpostaColonna(model::kColonnaBlocco, ' ');
}

// Copies the edited current row back into the store at the selected line. Every change that
// succeeds ends with it, so the grid and the current row agree.
void Memorizza(model::Pannello& p) { p.Righe.ImpostaRiga(p.Righe.LineaSelezionata, p.Corrente.RigaCorrente); }

// Field 0: the next or previous function of the same group.
bool CambiaFunzione(model::Pannello& p, int pulsante) {
  model::StatoRiga& s = p.Corrente;
  const model::ElencoFunzioni& el = p.Elenco();
  // Capped at kMaxLineeFunzioni so that the modular walk below never indexes past the list's
  // arrays.
  const int numero = std::min<int>(el.NumeroFunzioni, model::kMaxLineeFunzioni);
  const int corrente = s.TipoRigaCorrente;
  if (corrente < 0 || corrente >= numero) return false;
  const std::string& nome = el.NomeFunzione[corrente];
  if (nome.empty()) return false;
  const int32_t indice = s.IndiceFunzioneCorrente;
  int sopra = -1, sotto = -1, minimo = -1, massimo = -1;
  // Visits every other entry once, in circular order, and looks only at entries with the same
  // name. It keeps the nearest higher and nearest lower index, and the overall lowest and highest
  // index.
  for (int k = (corrente + 1) % numero; k != corrente; k = (k + 1) % numero) {
    if (el.NomeFunzione[k] != nome) continue;
    const int32_t ik = el.IndiciFunzione[k];
    if (ik > indice && (sopra < 0 || ik < el.IndiciFunzione[sopra])) sopra = k;
    if (ik < indice && (sotto < 0 || ik > el.IndiciFunzione[sotto])) sotto = k;
    if (minimo < 0 || ik < el.IndiciFunzione[minimo]) minimo = k;
    if (massimo < 0 || ik > el.IndiciFunzione[massimo]) massimo = k;
  }
  int scelta = -1;
  // The left button (and any other button but the right) steps up, wrapping to the lowest; the
  // right button steps down, wrapping to the highest. With same-name indices 1, 3 and 5 and the
  // current at 5, left gives 1. With no other entry of that name, nothing changes.
  if (pulsante != kPulsanteDestro) {
    scelta = sopra >= 0 ? sopra : ((minimo >= 0 && el.IndiciFunzione[minimo] < indice) ? minimo : -1);
  } else {
    scelta = sotto >= 0 ? sotto : ((massimo >= 0 && el.IndiciFunzione[massimo] > indice) ? massimo : -1);
  }
  if (scelta < 0) return false;

  s.TipoRigaCorrente = scelta;
  s.IndiceFunzioneCorrente = el.IndiciFunzione[scelta];
  // Must come before the writes below: it reloads InizioP1/P2, their widths and their defaults for
  // the newly chosen function.
  p.CaricaParametriFunzione();
  model::RigaComando& r = s.RigaCorrente;
  r.ScriviAllineato(0, 15, plat::LowerCase(el.ParolaFunzione[scelta]));
  if (!s.DefaultP1.empty() && s.InizioP1 >= 0) r.ScriviAllineato(s.InizioP1, s.LarghezzaP1, s.DefaultP1);
  if (!s.DefaultP2.empty() && s.InizioP2 >= 0) r.ScriviAllineato(s.InizioP2, s.LarghezzaP2, s.DefaultP2);
  // The column constants count from 1, hence the -1. Index and type are stored as five-character
  // fields.
  r.Scrivi(model::kColonnaIndice - 1, Numero5(s.IndiceFunzioneCorrente));
  r.Scrivi(model::kColonnaTipo - 1, Numero5(s.TipoRigaCorrente));
  // A one-sided function may get the left-side 's' on its P1 when a left DEFINIZIONE row stands
  // above.
  if (model::TipoSuUnLato(s.TipoRigaCorrente, p.Parametri().SimmetriaSimulatore)) MarcaSinistro(p);
  s.FineParola = model::CalcolaFineParola(r);
  Memorizza(p);
  return true;
}

// Fields 1 and 2: the inner and the outer cycle.
bool CambiaCicloNumero(model::Pannello& p, int posizione, int pulsante, model::Clic sx, model::Clic dx) {
  if (pulsante != kPulsanteSinistro && pulsante != kPulsanteDestro) return false;
  model::StatoRiga& s = p.Corrente;
  // The library gets the trimmed four-character field and answers the clicked value; an empty
  // answer means the click is refused and the row stays.
  std::string testo = plat::Trim(s.RigaCorrente.Parte(posizione, 4));
  std::string nuovo = p.Lib().Clicca(pulsante == kPulsanteSinistro ? sx : dx, s.IndiceFunzioneCorrente, testo);
  if (nuovo.empty()) return false;
  s.RigaCorrente.ScriviAllineato(posizione, 4, nuovo);
  Memorizza(p);
  return true;
}

EsitoClic CambiaP1(model::Pannello& p, int pulsante) {
  EsitoClic esito;
  model::StatoRiga& s = p.Corrente;
  if (s.InizioP1 < 0) return esito;
  model::RigaComando& r = s.RigaCorrente;
  std::string testo = r.Parte(s.InizioP1, s.LarghezzaP1);
  bool marcato = false;
  // A sided row whose P1 holds 's' was written one column to the left with the 's' appended. It is
  // read from there without the last column, and rewritten the same way below so the mark survives
  // the change.
  if (model::TipoConLato(s.TipoRigaCorrente) && testo.find('s') != std::string::npos && s.InizioP1 >= 1) {
    testo = r.Parte(s.InizioP1 - 1, s.LarghezzaP1);
    marcato = true;
  }
  const bool predisposizioneDue = PredisposizioneDaTesto(p.Testata.Predisposizione) == 2;

  // A left-side definition can't change while a row of its section carries the mark.
  if (predisposizioneDue && model::ContieneSin(testo)) {
    const std::string parolaDefinizione = plat::LowerCase(p.Elenco().Parola(kParolaDefinizione));
    // Scans from the row after the selected one up to the next row holding the definition word,
    // which ends the section. Any sided row there whose P1 span (InizioP1..FineP1 of its own
    // function) holds 's' blocks the change with the help error, leaving the row untouched.
    for (int i = p.Righe.LineaSelezionata + 1; i < p.Righe.NumeroRighe; ++i) {
      const model::RigaComando& ri = p.Righe.Riga(i);
      if (ri.Testo().find(parolaDefinizione) != std::string::npos) break;
      const int32_t tipo = model::LeggiTipoRiga(ri);
      if (!model::TipoConLato(tipo)) continue;
      model::PosizioniParametri pos = p.Lib().GetPosizioneParametri(model::LeggiIndiceFunzione(ri));
      if (pos.InizioP1 >= 0 && ri.Parte(pos.InizioP1, pos.FineP1 - pos.InizioP1 + 1).find('s') != std::string::npos) {
        esito.ErroreAiuto = "Errore_Parametro1_Sx";
        return esito;
      }
    }
  }

  std::string nuovo;
  const std::string base = plat::Trim(testo);
  const bool definizione = s.TipoRigaCorrente == kParolaDefinizione;
  if (pulsante == kPulsanteSinistro) {
    // For a definition, a left-side value is clicked past at once when the panel has one column or
    // SimmetriaSimulatore is 3.
    nuovo = p.Lib().Clicca(model::Clic::SxP1, s.IndiceFunzioneCorrente, base);
    if (definizione && model::ContieneSin(nuovo) && (!predisposizioneDue || p.Parametri().SimmetriaSimulatore == 3))
      nuovo = p.Lib().Clicca(model::Clic::SxP1, s.IndiceFunzioneCorrente, nuovo);
  } else if (pulsante == kPulsanteDestro) {
    // Going backwards, the left-side value is skipped only on a one-column panel.
    nuovo = p.Lib().Clicca(model::Clic::DxP1, s.IndiceFunzioneCorrente, base);
    if (definizione && model::ContieneSin(nuovo) && !predisposizioneDue)
      nuovo = p.Lib().Clicca(model::Clic::DxP1, s.IndiceFunzioneCorrente, nuovo);
  } else {
    return esito;
  }
  if (nuovo.empty()) return esito;
  if (marcato)
    r.ScriviAllineato(s.InizioP1 - 1, s.LarghezzaP1 + 1, nuovo + "s");
  else
    r.ScriviAllineato(s.InizioP1, s.LarghezzaP1, nuovo);
  Memorizza(p);
  esito.Cambiata = true;
  return esito;
}

bool CambiaP2(model::Pannello& p, int pulsante) {
  model::StatoRiga& s = p.Corrente;
  if (s.InizioP2 < 0) return false;
  if (pulsante != kPulsanteSinistro && pulsante != kPulsanteDestro) return false;
  std::string testo = s.RigaCorrente.Parte(s.InizioP2, s.LarghezzaP2);
  std::string nuovo = p.Lib().Clicca(pulsante == kPulsanteSinistro ? model::Clic::SxP2 : model::Clic::DxP2,
                                     s.IndiceFunzioneCorrente, testo);
  if (nuovo.empty()) return false;
  s.RigaCorrente.ScriviAllineato(s.InizioP2, s.LarghezzaP2, nuovo);
  Memorizza(p);
  return true;
}

}  // namespace

EsitoClic ClickCampoRiga(model::Pannello& p, int colonna, int pulsante) {
  EsitoClic esito;
  // The sentinel asks for the column the pointer last clicked, kept in ColonnaCiclata.
  if (colonna == kColonnaCliccata) colonna = p.Corrente.ColonnaCliccata;
  if (!RigaEsistente(p, p.Righe.LineaSelezionata)) return esito;
  model::RigaComando& r = p.Corrente.RigaCorrente;
  switch (colonna) {
    case model::CampoParola:
      esito.Cambiata = CambiaFunzione(p, pulsante);
      break;
    case model::CampoIntervallo:
      esito.Cambiata = CambiaCicloNumero(p, model::InizioCampo[1], pulsante, model::Clic::SxIntervallo,
                                         model::Clic::DxIntervallo);
      break;
    case model::CampoRipetizione:
      esito.Cambiata = CambiaCicloNumero(p, model::InizioCampo[2], pulsante, model::Clic::SxRipetizione,
                                         model::Clic::DxRipetizione);
      break;
    case model::CampoCicloDiCicli: {
      // CambiaCiclo reports nothing, so the stored row is compared before and after to tell
      // whether the click changed it.
      model::RigaComando prima = p.Righe.Riga(p.Righe.LineaSelezionata);
      CambiaCiclo(p);
      esito.Cambiata = !(prima == p.Righe.Riga(p.Righe.LineaSelezionata));
      break;
    }
    case model::CampoModellatura: {
      std::string parola = r.Parte(model::InizioCampo[8], 6);
      r.ScriviAllineato(model::InizioCampo[8], 6,
                        pulsante == kPulsanteDestro ? ModellaturaPrecedente(parola) : ModellaturaSuccessiva(parola));
      Memorizza(p);
      esito.Cambiata = true;
      break;
    }
    case model::CampoFlag: {
      char f = r.Carattere(model::InizioCampo[9]);
      r.ImpostaCarattere(model::InizioCampo[9], pulsante == kPulsanteDestro ? FlagPrecedente(f) : FlagSuccessivo(f));
      Memorizza(p);
      esito.Cambiata = true;
      break;
    }
    case model::CampoP1:
      // Returned whole so that a refusal's help error reaches the window.
      return CambiaP1(p, pulsante);
    case model::CampoP2:
      esito.Cambiata = CambiaP2(p, pulsante);
      break;
    default:
      break;
  }
  return esito;
}

void CambiaCiclo(model::Pannello& p) {
  const int sel = p.Righe.LineaSelezionata;
  if (!RigaEsistente(p, sel)) return;
  auto& righe = p.Righe.RighePannello;
  const int n = p.Righe.NumeroRighe;
  // DEFINIZIONE rows are never marked (their column 29 belongs to the definition's kind).
  if (RigaDiDefinizione(righe[sel])) return;
  // Marking: the rows from the selected one down to just before the next closing row are marked,
  // unless a DEFINIZIONE row comes first; then only the selected row is. With row 4 selected and
  // row 7 closing, rows 4, 5 and 6 are marked. A closing row itself is never marked here.
  if (righe[sel].Colonna(model::kColonnaCiclo) == '.') {
    if (ChiudeCiclo(righe[sel])) return;
    int chiusura = -1;
    for (int k = sel + 1; k < n; ++k) {
      if (ChiudeCiclo(righe[k])) {
        chiusura = k;
        break;
      }
      if (RigaDiDefinizione(righe[k])) break;
    }
    if (chiusura >= 0) {
      for (int k = sel; k < chiusura; ++k) Marca(righe[k]);
    } else {
      Marca(righe[sel]);
    }
  } else {
    // Unmarking: k is the first unmarked row at or after the selection. When k closes the block,
    // the whole run, including row k, is cleared, but only from the block's first row; a click
    // inside the block changes nothing. Without a closing row only the selected row is cleared.
    int k = sel;
    while (k < n && righe[k].Colonna(model::kColonnaCiclo) == 'C') ++k;
    const bool chiude = k < n && ChiudeCiclo(righe[k]);
    if (!chiude) {
      Smarca(righe[sel]);
    } else {
      if (sel >= 1 && righe[sel - 1].Colonna(model::kColonnaCiclo) == 'C') return;
      for (int j = sel; j <= k; ++j) Smarca(righe[j]);
    }
  }
  // The current row follows the selected row as stored, so a later click on it keeps the marks.
  p.Corrente.RigaCorrente = righe[sel];
}

void TogliCiclo(model::Pannello& p) {
  const int sel = p.Righe.LineaSelezionata;
  if (!RigaEsistente(p, sel)) return;
  auto& righe = p.Righe.RighePannello;
  // Only a closing row clears the block above it. The marked rows are cleared upwards and row 0 is
  // never reached.
  if (righe[sel].Vuota() || !ChiudeCiclo(righe[sel])) return;
  for (int k = sel - 1; k >= 1 && righe[k].Colonna(model::kColonnaCiclo) == 'C'; --k) Smarca(righe[k]);
}

void EstendiCiclo(model::Pannello& p) {
  const int k = p.Righe.LineaSelezionata;
  if (k < 1 || k >= p.Righe.NumeroRighe) return;
  auto& righe = p.Righe.RighePannello;
  // The row just above the selection (the new row after an insertion) joins a block when the
  // selection closes it. It also joins when the selection is marked, its run ends at a closing row
  // and the row above the new one is marked. A row added at a block's top edge stays out.
  model::RigaComando& nuova = righe[k - 1];
  if (RigaDiDefinizione(nuova) || ChiudeCiclo(nuova)) return;
  if (ChiudeCiclo(righe[k])) {
    Marca(nuova);
    return;
  }
  if (righe[k].Colonna(model::kColonnaCiclo) == 'C') {
    int j = k + 1;
    while (j < p.Righe.NumeroRighe && righe[j].Colonna(model::kColonnaCiclo) == 'C') ++j;
    const bool chiuso = j < p.Righe.NumeroRighe && ChiudeCiclo(righe[j]);
    if (chiuso && k >= 2 && righe[k - 2].Colonna(model::kColonnaCiclo) == 'C') Marca(nuova);
  }
}

void MarcaSinistro(model::Pannello& p) {
  model::StatoRiga& s = p.Corrente;
  // Needs InizioP1 of at least 1, since the marked value is written one column to the left.
  if (s.InizioP1 < 1) return;
  int inizio = p.Righe.LineaSelezionata >= 0 ? p.Righe.LineaSelezionata - 1 : p.Righe.NumeroRighe - 1;
  inizio = std::min<int>(inizio, p.Righe.NumeroRighe - 1);
  // Walks up from the row above the selection, or from the last row with none selected. It stops
  // at the first DEFINIZIONE row holding "sin", passing over definitions that do not.
  for (int i = inizio; i >= 0; --i) {
    const model::RigaComando& r = p.Righe.Riga(i);
    if (RigaDiDefinizione(r) && model::ContieneSin(r.Testo())) {
      std::string valore = s.RigaCorrente.Parte(s.InizioP1, s.LarghezzaP1);
      s.RigaCorrente.ScriviAllineato(s.InizioP1 - 1, s.LarghezzaP1 + 1, valore + "s");
      return;
    }
  }
}

model::EsitoInserimento InserisciFunzione(model::Pannello& p, int16_t n, int modoEsperto) {
  // The insertion calls MarcaSinistro on the new row; the cycle block is extended only when a row
  // was actually inserted.
  model::EsitoInserimento esito = p.InserisciFunzione(n, modoEsperto, [&p] { MarcaSinistro(p); });
  if (esito == model::EsitoInserimento::Inserita) EstendiCiclo(p);
  return esito;
}

std::string ModellaturaSuccessiva(std::string_view testo) {
  // Cycles the list of names with wrap-around; a text not in the list gives the first name
  // (ModellaturaPrecedente: the last).
  const auto& nomi = model::NomiModellatura;
  for (std::size_t i = 0; i < nomi.size(); ++i)
    if (nomi[i] == testo) return std::string(nomi[(i + 1) % nomi.size()]);
  return std::string(nomi.front());
}

std::string ModellaturaPrecedente(std::string_view testo) {
  const auto& nomi = model::NomiModellatura;
  for (std::size_t i = 0; i < nomi.size(); ++i)
    if (nomi[i] == testo) return std::string(nomi[(i + nomi.size() - 1) % nomi.size()]);
  return std::string(nomi.back());
}

char FlagSuccessivo(char flag) {
  // Same cycle over the flag characters: an unknown flag gives the first (FlagPrecedente: the
  // last).
  const auto& f = model::NomiFlag;
  for (std::size_t i = 0; i < f.size(); ++i)
    if (f[i] == flag) return f[(i + 1) % f.size()];
  return f.front();
}

char FlagPrecedente(char flag) {
  const auto& f = model::NomiFlag;
  for (std::size_t i = 0; i < f.size(); ++i)
    if (f[i] == flag) return f[(i + f.size() - 1) % f.size()];
  return f.back();
}

}  // namespace engine
