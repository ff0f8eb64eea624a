#include "model/sorgente.h"

#include <array>
#include <vector>

#include "model/numeri.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace model {

namespace {

constexpr std::size_t kMaxFile = 64u * 1024u * 1024u;
constexpr int kPrimaLineaNote = 8;          // the line of the first note (the marker is line 0)
constexpr std::size_t kEstrattoRiga = 40;   // characters of a line quoted in a message

// The header's fields are filled with blanks: only blanks are trimmed from them.
constexpr std::string_view kBlanchi = " ";

// `n` characters of a line from a column (from 1), shorter at its end.
std::string_view Mid(std::string_view l, int colonna, int n) {
  if (colonna < 1 || n <= 0 || colonna > static_cast<int>(l.size())) return {};
  return l.substr(static_cast<std::size_t>(colonna - 1), static_cast<std::size_t>(n));
}

// Writes a value into a template line at a column, cut to the width and followed by the
// filler up to it.
void ScriviCampo(std::string& linea, int colonna, int larghezza, std::string_view valore, char riempi) {
  for (int i = 0; i < larghezza; ++i) {
    std::size_t p = static_cast<std::size_t>(colonna - 1 + i);
    if (p >= linea.size()) return;
    linea[p] = i < static_cast<int>(valore.size()) ? valore[static_cast<std::size_t>(i)] : riempi;
  }
}

}  // namespace

std::string FilePannello(std::string_view cartella, std::string_view nome) {
  return plat::JoinPath(cartella, std::string(nome) + std::string(trameo::kEstensionePannello));
}

std::string CompletaBlocchi(std::string bytes) {
  std::size_t resto = bytes.size() % kBloccoFile;
  if (resto != 0) bytes.append(kBloccoFile - resto, '\0');
  return bytes;
}

std::optional<std::string> LeggiFile(std::string_view percorso) {
  std::optional<std::string> b = plat::ReadFile(percorso, kMaxFile);
  if (!b) return std::nullopt;
  return CompletaBlocchi(std::move(*b));
}

std::string MotivoFileIlleggibile(std::string_view percorso) { return plat::ReadFailureReason(percorso, kMaxFile); }
std::optional<std::string> LeggiFileEsatto(std::string_view percorso, plat::FileState* stato) {
  std::optional<std::string> b = plat::ReadFileExact(percorso, kMaxFile, stato);
  if (!b) return std::nullopt;
  return CompletaBlocchi(std::move(*b));
}

std::string TogliCarattere(std::string_view testo, char c) { return plat::Trim(testo, std::string_view(&c, 1)); }

bool PannelloCompilato(std::string_view testo) {
  std::size_t p = testo.find('\x1A');
  if (p == std::string_view::npos) return false;
  std::size_t p1 = p + 1;  // counted from 1
  if (p1 < 20 || p1 > kMaxPosizioneTesto) return false;
  return testo.substr(p + 1, 2) != "\r\n";
}

std::string RigaSorgente(const RigaComando& riga) {
  std::string l = riga.Parte(0, 27);
  l.append(27 - l.size(), ' ');
  if (LeggiTipoRiga(riga) == kParolaDefinizione) return l + std::string(13, ' ');
  std::string zona = riga.Parte(InizioCampo[CampoModellatura], 6);
  char lettera = ' ';
  for (std::size_t z = 1; z < NomiModellatura.size(); ++z) {
    if (zona == NomiModellatura[z]) lettera = LettereModellatura[z];
  }
  char flag = riga.Colonna(63), cifra = ' ';
  for (std::size_t f = 0; f < NomiFlag.size(); ++f) {
    if (flag == NomiFlag[f]) cifra = CifreFlag[f];
  }
  l += ";  ";
  l += lettera;
  l += cifra;
  l += std::string(8, ' ');
  return l;
}

std::string ScriviSorgente(Pannello& pannello) {
  const TestataPannello& t = pannello.Testata;
  bool due = t.ValorePredisposizione == 2;
  std::string s;
  auto riga = [&s](const std::string& l) {
    s += l;
    s += "\r\n";
  };
  riga(std::string(trameo::kMarcatoreSorgente));

  std::string l = "tipo -----, taglia --,parte ----------  ";
  ScriviCampo(l, 6, 5, t.Tipo, '-');
  ScriviCampo(l, 20, 2, t.Taglia, '-');
  ScriviCampo(l, 29, 10, t.Parte, '-');
  riga(l);

  l = "frontura    , densita --------          ";
  ScriviCampo(l, 10, 3, t.Frontura, ' ');
  ScriviCampo(l, 23, 8, t.Densita, '-');
  riga(l);

  l = due ? "costina    D     S                       " : "costina" + std::string(33, ' ');
  ScriviCampo(l, 9, 3, t.CostinaDx, ' ');
  if (due) ScriviCampo(l, 15, 3, t.CostinaSx, ' ');
  riga(l);

  l = due ? "scollo     D     S                       " : "scollo" + std::string(34, ' ');
  ScriviCampo(l, 9, 3, t.ScolloDx, ' ');
  if (due) ScriviCampo(l, 15, 3, t.ScolloSx, ' ');
  riga(l);

  l = ";Alt.bordo      Ag.cm      Ran.cm       ";
  ScriviCampo(l, 12, 5, t.AltezzaBordo, '-');
  ScriviCampo(l, 23, 5, t.AghiCm, '-');
  ScriviCampo(l, 35, 5, t.RanghiCm, '-');
  riga(l);

  l = "predisposizione" + std::string(25, ' ');
  ScriviCampo(l, 17, 1, t.Predisposizione, ' ');
  riga(l);

  l = "uscita" + std::string(34, ' ');
  ScriviCampo(l, 8, 1, t.Uscita, ' ');
  riga(l);

  for (const std::string* nota : {&t.Note1, &t.Note2, &t.Note3}) {
    l = ";" + std::string(39, ' ');
    ScriviCampo(l, 2, 39, *nota, ' ');
    riga(l);
  }
  riga("; --- Inizio programma -----;" + std::string(11, ' '));

  StrutturaRighe& righe = pannello.Righe;
  for (int i = 0; i < righe.NumeroRighe && i < kVociStruttura; ++i) {
    RigaComando& r = righe.RighePannello[static_cast<std::size_t>(i)];
    if (LeggiTipoRiga(r) != kParolaDefinizione) {
      // A zero or empty Intervallo has no sign.
      char c = r.Colonna(18);
      if (c < '1' || c > '9') r.ImpostaColonna(kColonnaSegno, ' ');
    }
    riga(RigaSorgente(r));
  }
  return s;
}

std::string MessaggioPannelloNonValido(std::string_view nomeFile) {
  return "Il file " + std::string(nomeFile) + " non \xE8 un pannello valido.";
}

std::string MessaggioRigaNonValida(std::string_view nomeFile, int riga, std::string_view testo) {
  return "Il file " + std::string(nomeFile) + " non \xE8 un pannello valido: la riga " +
         std::to_string(riga) + " del sorgente (\"" + plat::PrintableExcerpt(plat::TrimRight(testo), kEstrattoRiga) +
         "\") non \xE8 una riga del programma.";
}

namespace {

// Whether a row line could name a function of the machine: never the marker line (a
// second source part) nor a line whose word begins below "A", which the function list
// can't bind (";", a digit, a blank...).  A line that could is refused as a function the
// machine lacks; any other one makes the panel a damaged one.
bool PuoEssereRigaDelProgramma(std::string_view linea) {
  return !linea.starts_with(trameo::kMarcatoreSorgente) && !linea.empty() &&
         static_cast<unsigned char>(linea[0]) >= 'A';
}

}  // namespace

namespace {

// The source's lines one after another: each is the text after the previous line's CR LF
// up to its own.  Positions are 16-bit: a CR past 32767 (counted from 1) can't be reached,
// and a line ending there stops the reading.
class LineeSorgente {
 public:
  // From the marker line, whose CR LF is searched from `posizione`.
  LineeSorgente(std::string_view testo, std::size_t posizione)
      : testo_(testo), fine_(posizione > kMaxPosizioneTesto ? kNessuna : testo.find("\r\n", posizione)) {}

  // Whether the marker line ends with a CR LF that can be addressed.
  bool Aperte() const { return fine_ != kNessuna && fine_ + 1 <= kMaxPosizioneTesto; }

  // The next line; false at the end of the text or at a line ending past position 32767.
  bool Prossima(std::string_view* linea) {
    if (fine_ == kNessuna || oltre_) return false;
    std::size_t inizio = fine_ + 2;
    std::size_t f = testo_.find("\r\n", inizio);
    if (f == kNessuna) return false;
    if (f + 1 > kMaxPosizioneTesto) {
      oltre_ = true;
      return false;
    }
    *linea = testo_.substr(inizio, f - inizio);
    fine_ = f;
    ++numero_;
    return true;
  }

  // The number of the last line read (the marker is line 0).
  int Numero() const { return numero_; }
  // Whether a line ends past position 32767: text that can't be addressed.
  bool Oltre() const { return oltre_; }

 private:
  static constexpr std::size_t kNessuna = std::string_view::npos;
  std::string_view testo_;
  std::size_t fine_;  // the CR of the last line read
  int numero_ = 0;
  bool oltre_ = false;
};

constexpr std::size_t kNumeroNote = 3;
constexpr std::string_view kInizioProgramma = "Inizio programma";

std::array<std::string*, kNumeroNote> Note(TestataPannello& t) { return {&t.Note1, &t.Note2, &t.Note3}; }

// One reading of a panel's source into a panel: the header, the notes, then the rows.  A
// failed reading leaves the panel's header as it was and its rows empty.
class LetturaPannello {
 public:
  LetturaPannello(Pannello& pannello, std::string_view testo, std::size_t posizione, std::string_view nomeFile)
      : pannello_(pannello), prima_(pannello.Testata), t_(pannello.Testata), linee_(testo, posizione),
        nomeFile_(nomeFile) {}

  RisultatoLettura Esegui() {
    if (Leggi()) pannello_.Testata = t_;
    return risultato_;
  }

 private:
  bool Leggi() {
    if (!linee_.Aperte() || !LeggiTestata()) return NonValido();
    std::vector<std::string_view> lineeNote = LeggiNote();
    pannello_.SvuotaRighe();
    if (!LeggiRighe(lineeNote)) return false;
    if (linee_.Oltre()) return NonValido();  // a line that can't be addressed
    return true;
  }

  // Lines 1 to 7, the header's fields; each must end with CR LF.  False when one is
  // missing or the predisposition is no digit.
  bool LeggiTestata() {
    TestataPannello& t = t_;
    const ParametriTelaio& par = pannello_.Parametri();
    std::string_view l;
    if (!linee_.Prossima(&l)) return false;
    t.Tipo = TogliCarattere(plat::Trim(Mid(l, 6, 5), kBlanchi), '-');
    t.Taglia = TogliCarattere(plat::Trim(Mid(l, 20, 2), kBlanchi), '-');
    t.Parte = TogliCarattere(plat::Trim(Mid(l, 29, 10), kBlanchi), '-');

    if (!linee_.Prossima(&l)) return false;
    t.Frontura = plat::Trim(Mid(l, 10, 3), kBlanchi);
    if (t.Frontura.empty()) t.Frontura = std::to_string(par.FronturaStandard);
    t.IngombroPettini = std::to_string(par.IngombroPettiniStandard);
    t.Densita = TogliCarattere(plat::Trim(Mid(l, 23, 8), kBlanchi), '-');

    if (!linee_.Prossima(&l)) return false;
    t.CostinaDx = plat::Trim(Mid(l, 9, 3), kBlanchi);
    if (std::string sx = plat::Trim(Mid(l, 15, 3), kBlanchi); !sx.empty()) t.CostinaSx = sx;

    if (!linee_.Prossima(&l)) return false;
    t.ScolloDx = plat::Trim(Mid(l, 9, 3), kBlanchi);
    if (std::string sx = plat::Trim(Mid(l, 15, 3), kBlanchi); !sx.empty()) t.ScolloSx = sx;

    if (!linee_.Prossima(&l)) return false;
    t.AltezzaBordo = TogliCarattere(plat::Trim(Mid(l, 12, 5), kBlanchi), '-');
    t.AghiCm = TogliCarattere(plat::Trim(Mid(l, 23, 5), kBlanchi), '-');
    t.RanghiCm = TogliCarattere(plat::Trim(Mid(l, 35, 5), kBlanchi), '-');

    if (!linee_.Prossima(&l)) return false;
    t.Predisposizione = plat::Trim(Mid(l, 17, 1), kBlanchi);
    if (t.Predisposizione.empty() || t.Predisposizione[0] < '0' || t.Predisposizione[0] > '9') return false;
    t.ValorePredisposizione = static_cast<int16_t>(t.Predisposizione[0] - '0');

    // Line 7, the exit: the field keeps its value.
    return linee_.Prossima(&l);
  }

  // Lines 8 to 10, the notes: a line opened by ";" holds its note in the 39 characters
  // after it; any other line (or no line) gives an empty note.  Returns the lines read,
  // fewer than three when the text ended.
  std::vector<std::string_view> LeggiNote() {
    std::vector<std::string_view> lette;
    for (std::string* nota : Note(t_)) nota->clear();
    std::string_view l;
    for (std::string* nota : Note(t_)) {
      if (!linee_.Prossima(&l)) break;
      lette.push_back(l);
      if (!l.empty() && l[0] == ';') *nota = plat::TrimRight(Mid(l, 2, 39), kBlanchi);
    }
    return lette;
  }

  // The rows follow the line "Inizio programma", normally line 11.  A file whose line 11
  // is not that line (written by hand with fewer note lines) has its rows after the first
  // such line from line 8 on.  False when a row is refused (the reason is recorded).
  bool LeggiRighe(const std::vector<std::string_view>& lineeNote) {
    std::string_view l;
    if (lineeNote.size() < kNumeroNote || !linee_.Prossima(&l)) return true;
    if (l.find(kInizioProgramma) == std::string_view::npos) {
      std::size_t k = 0;
      while (k < lineeNote.size() && lineeNote[k].find(kInizioProgramma) == std::string_view::npos) ++k;
      if (k == lineeNote.size()) return true;  // no rows
      // Rows start right after that note line: the lines already passed are rows.
      std::array<std::string*, kNumeroNote> note = Note(t_);
      for (std::size_t j = k; j < kNumeroNote; ++j) note[j]->clear();
      for (std::size_t j = k + 1; j <= lineeNote.size(); ++j) {
        std::string_view riga = j < lineeNote.size() ? lineeNote[j] : l;
        if (riga.empty()) continue;  // an empty line is no row
        EsitoConversione e = pannello_.ConvertiRigaSorgente(riga);
        if (!e.Ok) return RigaRifiutata(riga, kPrimaLineaNote + static_cast<int>(j), std::move(e.Messaggio));
        if (!pannello_.Righe.AccodaRiga(pannello_.Corrente.RigaCorrente)) return NonValido();
      }
    }
    while (linee_.Prossima(&l)) {
      // Each row's line end is searched from the second character of its line, so an
      // empty line never makes a row (one at the end of the text is not read at all).
      if (l.empty()) continue;
      if (pannello_.Righe.NumeroRighe >= kVociStruttura) return NonValido();  // a 502nd row
      EsitoConversione e = pannello_.ConvertiRigaSorgente(l);
      if (!e.Ok) return RigaRifiutata(l, linee_.Numero(), std::move(e.Messaggio));
      pannello_.Righe.AccodaRiga(pannello_.Corrente.RigaCorrente);
    }
    return true;
  }

  // Records the failure and puts the panel back: its header as it was, no rows.
  void Fallisci(EsitoLettura esito, int linea, std::string messaggio) {
    pannello_.Testata = prima_;
    pannello_.SvuotaRighe();
    risultato_.Esito = esito;
    risultato_.LineaErrata = linea;
    risultato_.Messaggio = pannello_.Modo() == ModoPannello::Editor ? std::move(messaggio) : std::string();
  }

  // A text that is no panel, at the last line read.
  bool NonValido() {
    Fallisci(EsitoLettura::NonValido, linee_.Numero(), MessaggioPannelloNonValido(nomeFile_));
    return false;
  }

  // A row line the function list refused: a function the machine lacks, or no row at all.
  bool RigaRifiutata(std::string_view linea, int numero, std::string messaggio) {
    if (PuoEssereRigaDelProgramma(linea)) {
      Fallisci(EsitoLettura::FunzioneSconosciuta, numero, std::move(messaggio));
    } else {
      Fallisci(EsitoLettura::NonValido, numero, MessaggioRigaNonValida(nomeFile_, numero + 1, linea));
    }
    return false;
  }

  Pannello& pannello_;
  const TestataPannello prima_;
  TestataPannello t_;  // the header as read so far
  LineeSorgente linee_;
  std::string_view nomeFile_;
  RisultatoLettura risultato_;
};

}  // namespace

RisultatoLettura LeggiPannello(Pannello& pannello, std::string_view testo, std::size_t posizione,
                               std::string_view nomeFile) {
  return LetturaPannello(pannello, testo, posizione, nomeFile).Esegui();
}

}  // namespace model
