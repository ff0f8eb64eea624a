/*
 * Builds, converts and places the command rows of a panel. `Pannello` keeps the library and
 * function list by address, so both must outlive it. It also keeps the frame parameters, the mode
 * and a blank row template. `Corrente` holds the row being worked on: its library index, its list
 * line, its parameter spans and its defaults. `CaricaParametriFunzione` needs the index set first,
 * and `ComponiRiga` needs both, because it reads the spans and defaults they load. The finished
 * row goes into `Righe` by appending, inserting or selecting.
 */
#include "model/pannello.h"

#include "platform/text.h"

namespace model {

namespace {

// True also for an empty string, so an empty library answer counts as blank.
bool SoloBlanchi(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A character of a source line at a column (from 1); a blank past its end.
char ColonnaLinea(std::string_view linea, int colonna) {
  // Columns count from 1: column 1 is `linea[0]`, and column 0 or a column past the end gives a
  // blank.
  if (colonna < 1 || colonna > static_cast<int>(linea.size())) return ' ';
  return linea[static_cast<std::size_t>(colonna - 1)];
}

// `n` characters of a source line from a column (from 1), shorter at its end.
std::string ParteLinea(std::string_view linea, int colonna, int n) {
  if (colonna < 1 || n <= 0 || colonna > static_cast<int>(linea.size())) return {};
  return std::string(linea.substr(static_cast<std::size_t>(colonna - 1), static_cast<std::size_t>(n)));
}

// The parameter spans of the current row's function, with their widths.
void PrendiPosizioni(StatoRiga& corrente, const PosizioniParametri& p) {
  corrente.InizioP1 = p.InizioP1;
  corrente.FineP1 = p.FineP1;
  corrente.InizioP2 = p.InizioP2;
  corrente.FineP2 = p.FineP2;
  // Spans are inclusive: InizioP1 40 and FineP1 44 give width 5.
  corrente.LarghezzaP1 = p.FineP1 - p.InizioP1 + 1;
  corrente.LarghezzaP2 = p.FineP2 - p.InizioP2 + 1;
}

}  // namespace

// The row position just after the first blank, capped at 15. For "liscio ..." the blank at 6 gives
// 7. With no blank, or a blank at 15 or later, the result is 15.
int32_t CalcolaFineParola(const RigaComando& riga) {
  std::size_t b = riga.Testo().find(' ');
  if (b == std::string::npos || b + 1 > 15) return 15;
  return static_cast<int32_t>(b + 1);
}

Pannello::Pannello(Libreria& libreria, const ElencoFunzioni& elenco, ParametriTelaio parametri, ModoPannello modo)
    : libreria_(&libreria),
      elenco_(&elenco),
      parametri_(parametri),
      modo_(modo),
      rigaVuota_(model::RigaVuota(parametri.LisciPrimaDopo)) {}

// Only rows built after this call use the new template, since existing rows keep their own text.
void Pannello::ImpostaParametri(const ParametriTelaio& parametri) {
  parametri_ = parametri;
  rigaVuota_ = model::RigaVuota(parametri.LisciPrimaDopo);
}

void Pannello::CaricaParametriFunzione() {
  // Reads the spans and defaults for `IndiceFunzioneCorrente`, so the index must already be set.
  PrendiPosizioni(Corrente, libreria_->GetPosizioneParametri(Corrente.IndiceFunzioneCorrente));
  DefaultFunzione d = libreria_->GetDefault(Corrente.IndiceFunzioneCorrente);
  Corrente.DefaultP1 = d.P1;
  Corrente.DefaultP2 = d.P2;
  Corrente.DefaultIntervallo = d.Intervallo;
  Corrente.DefaultRipetizione = d.Ripetizione;
}

// Starts from the blank template and writes the word in lowercase in positions 0 to 14, then the
// default Intervallo and Ripetizione. P1 and P2 defaults are written only when the default is
// non-empty and the span is valid. The hidden index and list line are appended last.
void Pannello::ComponiRiga() {
  RigaComando r{rigaVuota_};
  r.ScriviAllineato(0, 15, plat::LowerCase(elenco_->Parola(Corrente.TipoRigaCorrente)));
  r.ScriviAllineato(InizioCampo[CampoIntervallo], 4, Corrente.DefaultIntervallo);
  r.ScriviAllineato(InizioCampo[CampoRipetizione], 4, Corrente.DefaultRipetizione);
  // Each counter field is blanked and then gets '0' in its last position, so it shows a
  // right-aligned zero.
  for (int campo : {CampoTotaleRanghi, CampoCarroEsterno, CampoCarroInterno}) {
    r.ScriviAllineato(InizioCampo[campo], LarghezzaCampo[campo], "");
    r.ImpostaCarattere(FineCampo[campo], '0');
  }
  r.ScriviAllineato(InizioCampo[CampoMessaggio], LarghezzaCampo[CampoMessaggio], "");
  if (!Corrente.DefaultP1.empty() && Corrente.InizioP1 >= 0 && Corrente.FineP1 >= Corrente.InizioP1) {
    r.ScriviAllineato(Corrente.InizioP1, Corrente.LarghezzaP1, Corrente.DefaultP1);
  }
  if (!Corrente.DefaultP2.empty() && Corrente.InizioP2 >= 0 && Corrente.FineP2 >= Corrente.InizioP2) {
    r.ScriviAllineato(Corrente.InizioP2, Corrente.LarghezzaP2, Corrente.DefaultP2);
  }
  Corrente.RigaCorrente = AggiungiNumeriNascosti(r.Testo(), Corrente.IndiceFunzioneCorrente, Corrente.TipoRigaCorrente);
}

// Example: "liscio,12" has its comma at 6 and no blank before it, so the word is "liscio" and
// casoVirgola is true. A line with neither a comma nor a blank gives its first 14 characters, or
// the whole line when it is shorter.
EsitoConversione Pannello::ConvertiRigaSorgente() {
  const std::string& linea = Corrente.LineaSorgente;
  EsitoConversione esito;

  // The end of the word: the first "," when it comes before the first blank (comma
  // case), else the first blank; without either the first 14 characters.
  std::size_t c = linea.find(',');
  std::size_t b = linea.find(' ');
  bool casoVirgola = false;
  std::size_t fine;
  if (c != std::string::npos && (b == std::string::npos || c < b)) {
    casoVirgola = true;
    fine = c;
  } else if (b != std::string::npos) {
    fine = b;
  } else {
    fine = 14;
  }
  std::string parola = linea.substr(0, std::min(fine, linea.size()));
  esito.Parola = parola;

  // The function-list line of the word.
  int tipo = elenco_->LineaDellaParola(parola);
  const bool definizione = tipo == kParolaDefinizione;  // the word of line 0, without regard to case
  int32_t indice = elenco_->Indice(tipo);
  // An unknown word, or a list line with no library index, fails in every mode but the manager.
  // Only the editor also gets a message.
  if (tipo < 0 || indice < 0) {
    if (modo_ != ModoPannello::Manager) {
      esito.Ok = false;
      if (modo_ == ModoPannello::Editor)
        esito.Messaggio = "La funzione '" + plat::UpperCase(plat::PrintableExcerpt(parola, kEstrattoParola)) +
                          "' non compare nel file VELMISA.KEY. Contattare l'assistenza tecnica.";
      return esito;
    }
    // The manager reads an unknown word as the function of the LISCIO line.
    tipo = kParolaLiscio;
    indice = elenco_->Indice(kParolaLiscio);
  }
  Corrente.TipoRigaCorrente = tipo;
  Corrente.IndiceFunzioneCorrente = indice;

  // The word field.
  RigaComando r{rigaVuota_};
  // Without a comma the first 15 characters of the line are copied as they are, including anything
  // after the blank. Line column 1 lands at row position 0.
  if (casoVirgola) {
    r.ScriviAllineato(0, 15, plat::LowerCase(parola));
  } else {
    r.ScriviAllineato(0, 15, plat::LowerCase(ParteLinea(linea, 1, 15)));
  }
  // Sign, Intervallo, block mark, Ripetizione as the line holds them.
  for (int col = 17; col <= 27; ++col) {
    // Column 22 is skipped, so the row keeps the template's character there.
    if (col == 22) continue;
    r.ImpostaColonna(col, ColonnaLinea(linea, col));
  }
  // AUMENTAZIONE: "1s" when an "s" follows the word, else "1" at column 15.
  if (tipo == kParolaAumentazione) {
    // Looks at the row text after the word. An "s" there rewrites the word field with the bare
    // word, which blanks the rest, and puts "1s" in positions 13 and 14.
    std::string dopo = r.Parte(static_cast<int>(parola.size()), 15);
    if (dopo.find('s') != std::string::npos) {
      r.ScriviAllineato(0, 15, plat::LowerCase(parola));
      r.Scrivi(13, "1s");
    } else {
      r.ImpostaColonna(15, '1');
    }
  }
  // Zone.
  char zona = ColonnaLinea(linea, 31);
  // The first name is the default, and the letter at index 0 is never tested. When letters repeat,
  // the last match wins.
  std::string_view nomeZona = NomiModellatura[0];
  for (std::size_t z = 1; z < LettereModellatura.size(); ++z) {
    if (zona == LettereModellatura[z]) nomeZona = NomiModellatura[z];
  }
  r.Scrivi(InizioCampo[CampoModellatura], nomeZona);
  // Flag: 0-3 or 4-7.
  char flag = ColonnaLinea(linea, 32);
  // Digits 4 to 7 share names with 0 to 3: '5' gives NomiFlag[1]. Any other character leaves the
  // template's character in column 63.
  if (flag >= '0' && flag <= '7') r.ImpostaColonna(63, NomiFlag[static_cast<std::size_t>((flag - '0') % 4)]);
  // The sign follows the machine, not the line.
  r.ImpostaColonna(kColonnaSegno, parametri_.LisciPrimaDopo == 1 ? ' ' : '-');
  // DEFINIZIONE rows: the kind from the line's P1 span, twenty "-" in the P2 span.
  if (definizione) {
    CaricaParametriFunzione();
    if (Corrente.InizioP1 >= 0 && Corrente.LarghezzaP1 > 0) {
      // Reads from InizioP1 + 1 because line columns count from 1 while row positions count from
      // 0. A blank answer from the library keeps the line's own text.
      std::string propria = ParteLinea(linea, Corrente.InizioP1 + 1, Corrente.LarghezzaP1);
      std::string tipoDef = libreria_->Clicca(Clic::SxIntervallo, indice, propria);
      r.ScriviAllineato(Corrente.InizioP1, Corrente.LarghezzaP1, SoloBlanchi(tipoDef) ? propria : tipoDef);
    }
    if (Corrente.InizioP2 >= 0 && Corrente.LarghezzaP2 > 0) {
      r.ScriviAllineato(Corrente.InizioP2, Corrente.LarghezzaP2, Corrente.DefaultP2);
    }
  }
  // A "-" from column 22 on marks a row of a cycle block (never a DEFINIZIONE row).
  std::string parolaDef = plat::LowerCase(elenco_->Parola(kParolaDefinizione));
  // The check is on the lowercase DEFINIZIONE word anywhere in the row. The template has no "-"
  // from position 21 on, so only copied text can set the mark.
  if (r.Testo().find(parolaDef) == std::string::npos) {
    if (r.Testo().find('-', 21) != std::string::npos) r.ImpostaColonna(kColonnaCiclo, 'C');
  }
  // The hidden library row and function-list line close the row.
  Corrente.RigaCorrente = AggiungiNumeriNascosti(r.Testo(), indice, tipo);
  return esito;
}

// Builds the default row for list line `n`. A P1 span gets the library's answer for an empty text,
// even when that answer is blank. The row selection is cleared. Returns false when the store
// cannot take another row.
bool Pannello::AccodaFunzione(int16_t n) {
  Corrente.TipoRigaCorrente = n;
  Corrente.IndiceFunzioneCorrente = elenco_->Indice(n);
  CaricaParametriFunzione();
  ComponiRiga();
  if (Corrente.InizioP1 >= 0 && Corrente.LarghezzaP1 > 0) {
    std::string tipoDef = libreria_->Clicca(Clic::SxIntervallo, Corrente.IndiceFunzioneCorrente, "");
    Corrente.RigaCorrente.ScriviAllineato(Corrente.InizioP1, Corrente.LarghezzaP1, tipoDef);
  }
  Righe.RigaSelezionata = -1;
  return Righe.AccodaRiga(Corrente.RigaCorrente);
}

EsitoInserimento Pannello::InserisciFunzione(int16_t n, int modoEsperto, const std::function<void()>& marcaSinistro) {
  Corrente.TipoRigaCorrente = n;
  Corrente.IndiceFunzioneCorrente = elenco_->Indice(n);
  CaricaParametriFunzione();
  ComponiRiga();
  if (TipoSuUnLato(n, parametri_.SimmetriaSimulatore) && marcaSinistro) marcaSinistro();
  Corrente.FineParola = CalcolaFineParola(Corrente.RigaCorrente);
  int v = StrutturaRighe::UltimaLineaGriglia(modoEsperto);

  if (Righe.LineaSelezionata == 0) return EsitoInserimento::RigaZero;
  if (Righe.LineaSelezionata < 0 || Righe.RigaSelezionata < 0) {
    bool nascosta = Righe.LineaSelezionata >= 0;
    if (!Righe.InserisciRigaStruttura(Righe.NumeroRighe, Corrente.RigaCorrente)) return EsitoInserimento::StrutturaPiena;
    if (nascosta) {
      Righe.LineaSelezionata = -1;
      Righe.PrimaLineaVisibile = static_cast<int16_t>(std::max(0, Righe.NumeroRighe - v));
    } else if (Righe.NumeroRighe - Righe.PrimaLineaVisibile > v) {
      Righe.PrimaLineaVisibile = static_cast<int16_t>(Righe.NumeroRighe - v);
    }
    return EsitoInserimento::Inserita;
  }
  // The new row goes before the selected one. Incrementing the line keeps the selection on the
  // same old row, which then moves down. `SelezionaRiga` then reloads `Corrente` from that old
  // row, not from the new one. The view scrolls by one when the selected grid row was at v or
  // lower.
  if (!Righe.InserisciRigaStruttura(Righe.LineaSelezionata, Corrente.RigaCorrente)) {
    return EsitoInserimento::StrutturaPiena;
  }
  if (Righe.RigaSelezionata >= v) ++Righe.PrimaLineaVisibile;
  ++Righe.LineaSelezionata;
  SelezionaRiga();
  return EsitoInserimento::Inserita;
}

void Pannello::SelezionaRiga() {
  // Takes the index and list line from the row's hidden numbers and reloads only the spans. The
  // Default fields keep whatever values they had before.
  Corrente.RigaCorrente = Righe.Riga(Righe.LineaSelezionata);
  Corrente.IndiceFunzioneCorrente = LeggiIndiceFunzione(Corrente.RigaCorrente);
  Corrente.TipoRigaCorrente = LeggiTipoRiga(Corrente.RigaCorrente);
  PrendiPosizioni(Corrente, libreria_->GetPosizioneParametri(Corrente.IndiceFunzioneCorrente));
  Corrente.FineParola = CalcolaFineParola(Corrente.RigaCorrente);
}

// The P1 and P2 spans are checked before the fixed fields. Otherwise the pick is the last field
// whose start is at or before `p`, and only if `p` is within its end. In field 0, positions from
// `FineParola` on give -1. The result is also stored in `ColonnaCliccata`.
int Pannello::IndividuaColonna(int p) {
  int campo = -1;
  if (Corrente.InizioP1 >= 0 && p >= Corrente.InizioP1 && p <= Corrente.FineP1) {
    campo = CampoP1;
  } else if (Corrente.InizioP2 >= 0 && p >= Corrente.InizioP2 && p <= Corrente.FineP2) {
    campo = CampoP2;
  } else {
    int k = -1;
    for (int i = 0; i < kNumeroCampi; ++i) {
      if (InizioCampo[static_cast<std::size_t>(i)] <= p) k = i;
    }
    if (k >= 0 && p <= FineCampo[static_cast<std::size_t>(k)]) {
      campo = (k == 0 && p >= Corrente.FineParola) ? -1 : k;
    }
  }
  Corrente.ColonnaCliccata = campo;
  return campo;
}

void Pannello::NuovoPannello() {
  // Only Frontura in the header is reset; the other header fields keep their values.
  Righe.Svuota();
  AccodaFunzione(kParolaDefinizione);
  Testata.Frontura = std::to_string(parametri_.FronturaStandard);
}

}  // namespace model
