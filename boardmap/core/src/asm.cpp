/*
 * Turns the bytes of a control program's source into the map data. The lines up to the first one
 * holding "IOB" are joined without their ends, and the board count, the version and the section
 * markers are searched in that text. The input and output sections are then scanned for ASSIGN
 * lines whose comments end in a bracketed signal number. LeggiFileAsm checks and reads the file,
 * then hands the bytes to AnalizzaAsm, which stops at the first missing or misplaced piece.
 * RigaDelFile maps positions in the joined text back to file lines, so a signal without a slot is
 * reported with its line.
 */
#include "boardmap/asm.h"

#include <algorithm>
#include <cstdio>

#include "model/numeri.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace boardmap {

namespace {

// Each search takes the first occurrence in the joined text, so a marker found only below the
// "IOB" line counts as missing.
constexpr std::string_view kIob = "IOB";
constexpr std::string_view kVersione = "VERSION";
constexpr std::string_view kIngressi = "Segnali di ingresso";
constexpr std::string_view kUscite = "Segnali di uscita";
constexpr std::string_view kInterni = "Segnali interni";
constexpr std::string_view kAssign = "ASSIGN";

// At most this many left-out signals are named one by one in the message.
constexpr std::size_t kMaxFuoriCampoElencati = 20;

// 1234 bytes give " Dim.  1234 Del ", then day/month/year hour:minute:second when the platform
// reports a modification time, and nothing after "Del " otherwise.
std::string InfoFile(std::string_view percorso, std::size_t lunghezza) {
  std::string info = " Dim. " + NumeroConSpazio(static_cast<long long>(lunghezza)) + " Del ";
  if (const auto t = plat::ModificationTime(percorso)) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t->day, t->month, t->year,
                  t->hour, t->minute, t->second);
    info += buf;
  }
  return info;
}

// The line that starts at `i`, its end removed; `i` moves past the end: CR LF, a lone LF
// and a lone CR each end a line.
std::string_view ProssimaRiga(std::string_view contenuto, std::size_t& i) {
  // From 0 in "a\r\nb" the line is "a" and i moves to 3; "a\n\rb" holds two ends and gives "a", an
  // empty line and "b"; with no end left the line runs to the content's end.
  std::size_t fine = contenuto.find_first_of("\r\n", i);
  if (fine == std::string_view::npos) fine = contenuto.size();
  const std::string_view riga = contenuto.substr(i, fine - i);
  i = fine;
  if (i < contenuto.size()) i += (contenuto[i] == '\r' && i + 1 < contenuto.size() && contenuto[i + 1] == '\n') ? 2 : 1;
  return riga;
}

// Hands each line of a file to `f` up to and including the first that holds "IOB"; a last
// line without an end counts too.
template <class F>
void PerOgniRigaFinoAIob(std::string_view contenuto, F f) {
  std::size_t i = 0;
  while (i < contenuto.size()) {
    const std::string_view riga = ProssimaRiga(contenuto, i);
    f(riga);
    // The test comes after f, so the "IOB" line is handed on too; a final line end leaves i at the
    // size, so no extra empty line follows, and empty content hands on nothing.
    if (riga.find(kIob) != std::string_view::npos) break;
  }
}

// The line of the file that holds a position of its lines joined without their ends.
// Positions asked in order cost one pass over the file in all, with no table of lines
// (a file of millions of empty lines stays small).
class RigaDelFile {
 public:
  explicit RigaDelFile(std::string_view contenuto) : contenuto_(contenuto) {
    corrente_ = ProssimaRiga(contenuto_, i_);
  }
  void Vai(std::size_t pos) {
    // EstraiSegnali makes one object per section and asks rising positions, so there the scan
    // never restarts.
    if (pos < inizio_) *this = RigaDelFile(contenuto_);
    while (inizio_ + corrente_.size() <= pos && i_ < contenuto_.size()) {
      inizio_ += corrente_.size();
      corrente_ = ProssimaRiga(contenuto_, i_);
      ++numero_;
    }
  }
  int Numero() const { return numero_; }      // from 1
  std::string_view Testo() const { return corrente_; }

 private:
  std::string_view contenuto_;
  std::size_t i_ = 0;       // where the next line starts in the file
  std::size_t inizio_ = 0;  // where the current line starts in the joined text
  std::string_view corrente_;
  int numero_ = 1;
};

// d runs from after the ';' through the ')', e.g. " Pulsante start (12)"; slot n starts at n x 40
// - 1, so signal 1 covers 39 to 78 and signal 64 ends at 2599, the last character.
void ScriviDescrizione(DescrizioniSegnali& slot, int n, const std::string& d) {
  // The description without its bracketed number (and the blank before a one-digit one).
  std::string t = d.size() >= 4 ? d.substr(0, d.size() - 4) : std::string();
  // Padding before trimming cuts a long text to 40 and leaves t at 40 minus its leading blanks: "
  // Pulsante start " becomes "Pulsante start" and blanks, 39 in all.
  t.resize(kLarghezzaDescrizione, ' ');
  t = plat::TrimLeft(t, " ");
  t = plat::LowerCase(t);
  if (!t.empty()) t[0] = plat::UpperChar(t[0]);
  // A shorter text leaves the rest of the slot as it was.
  slot.testo.replace(static_cast<std::size_t>(n) * kLarghezzaDescrizione - 1, t.size(), t);
}

}  // namespace

// The blank stands where a minus would: 3 gives " 3", -1 gives "-1".
std::string NumeroConSpazio(long long n) {
  return (n >= 0 ? " " : "") + std::to_string(n);
}

std::string_view DescrizioniSegnali::Descrizione(int n) const {
  if (n < 1 || n > kMaxSegnale) return {};
  return std::string_view(testo).substr(static_cast<std::size_t>(n) * kLarghezzaDescrizione - 1,
                                        kLarghezzaDescrizione);
}

std::vector<std::string> RigheFinoAIob(std::string_view contenuto) {
  std::vector<std::string> righe;
  PerOgniRigaFinoAIob(contenuto, [&](std::string_view riga) { righe.emplace_back(riga); });
  return righe;
}

std::string TestoFinoAIob(std::string_view contenuto) {
  std::string testo;
  PerOgniRigaFinoAIob(contenuto, [&](std::string_view riga) { testo += riga; });
  return testo;
}

DescrizioniSegnali EstraiSegnali(std::string_view testo, std::size_t inizio, std::size_t fine,
                                 std::string_view contenuto, std::vector<SegnaleFuoriCampo>& fuori) {
  // States: 0 looks for "ASSIGN", 1 skips to the ';', 2 gathers the comment until '(', 3 gathers
  // up to ')', and 4 reads the number on the next character. Since testo has no line ends, a
  // comment without a bracket keeps gathering from the following lines.
  DescrizioniSegnali slot;
  RigaDelFile riga(contenuto);
  std::string d, n;
  int stato = 0;
  std::size_t aperta = inizio;  // where the number's bracket stands
  auto passo = [&](char c, std::size_t pos) {
    switch (stato) {
      case 0:
        // Only "ASSIGN" matters here: the text before it is thrown away.
        d += c;
        if (d.size() > kAssign.size()) d.erase(0, d.size() - kAssign.size());
        if (d == kAssign) {
          d.clear();
          stato = 1;
        }
        break;
      case 1:
        d.clear();
        if (c == ';') stato = 2;
        break;
      case 2:
        d += c;
        // n holds only the latest character until '(' comes, so in state 3 it holds the bracket,
        // the digits and ')'.
        n.assign(1, c);
        if (c == '(') {
          aperta = pos;
          stato = 3;
        }
        break;
      case 3:
        d += c;
        n += c;
        if (c == ')') stato = 4;
        break;
      case 4: {
        const std::string_view numero = std::string_view(n).substr(1);
        const long long v = model::ArrotondaPari(model::NumeroIniziale(numero.substr(0, numero.find(')'))));
        // A zero value keeps the bracket in d and goes back to waiting for the next '('.
        if (v == 0) {
          n.clear();
          stato = 2;
          break;
        }
        // Out of range, negatives included: reported with the line that holds its '(' and not
        // written.
        if (v < 1 || v > kMaxSegnale) {
          SegnaleFuoriCampo f;
          f.numero = v;
          riga.Vai(aperta);
          f.riga = riga.Numero();
          f.testo = riga.Testo();
          fuori.push_back(std::move(f));
        } else {
          ScriviDescrizione(slot, static_cast<int>(v), d);
        }
        d.clear();
        n.clear();
        stato = 0;
        break;
      }
    }
  };
  fine = std::min(fine, testo.size());
  for (std::size_t i = inizio; i < fine; ++i) {
    // A tab counts as two blanks, both at the tab's position.
    if (testo[i] == '\t') {
      passo(' ', i);
      passo(' ', i);
    } else {
      passo(testo[i], i);
    }
  }
  // A number closed by the section's last character is stored all the same.
  if (stato == 4) passo(' ', fine);
  return slot;
}

DescrizioniSegnali EstraiSegnali(std::string_view sezione) {
  std::vector<SegnaleFuoriCampo> fuori;
  return EstraiSegnali(sezione, 0, sezione.size(), sezione, fuori);
}

EsitoLettura AnalizzaAsm(std::string_view percorso, std::string_view contenuto, std::string info) {
  EsitoLettura esito;
  DatiAsm& d = esito.dati;
  d.PercorsoAsm = std::string(percorso);
  d.InfoAsm = std::move(info);
  if (contenuto.empty()) {
    esito.errore = Errore::FileVuoto;
    return esito;
  }
  // The analysis never sees past the "IOB" line; TestoAsm puts the path in front of that text.
  const std::string testo = TestoFinoAIob(contenuto);
  d.TestoAsm = d.PercorsoAsm + testo;

  const std::size_t p = testo.find(kIob);
  if (p == std::string::npos) {
    esito.errore = Errore::IobAssente;
    return esito;
  }
  // The digit stands four characters after "IOB" starts: "IOB 3" gives UltimaScheda 2; a text
  // ending sooner reads as a blank and is refused.
  const char cifra = p + 4 < testo.size() ? testo[p + 4] : ' ';
  if (cifra < '1' || cifra > '0' + kMaxSchede) {
    esito.errore = Errore::SchedeNonValide;
    return esito;
  }
  d.UltimaScheda = cifra - '1';

  if (const std::size_t v = testo.find(kVersione); v != std::string::npos) {
    // Fewer than ten characters when the text ends sooner; without "VERSION" the version stays
    // empty.
    d.VersioneAsm = testo.substr(v + kVersione.size(), 10);
    std::replace(d.VersioneAsm.begin(), d.VersioneAsm.end(), '\t', ' ');
  }

  // Inputs span from their marker to the outputs marker, outputs up to the internal one.
  const std::size_t a = testo.find(kIngressi);
  if (a == std::string::npos) {
    esito.errore = Errore::IngressiAssenti;
    return esito;
  }
  const std::size_t b = testo.find(kUscite);
  if (b == std::string::npos) {
    esito.errore = Errore::UsciteAssenti;
    return esito;
  }
  if (b < a) {
    esito.errore = Errore::UsciteFuoriOrdine;
    return esito;
  }
  const std::size_t c = testo.find(kInterni);
  if (c == std::string::npos) {
    esito.errore = Errore::InterniAssenti;
    return esito;
  }
  if (c < b) {
    esito.errore = Errore::InterniFuoriOrdine;
    return esito;
  }
  // Inputs first, so their left-out signals come first in FuoriCampo.
  d.Ingressi = EstraiSegnali(testo, a, b, contenuto, d.FuoriCampo);
  d.Uscite = EstraiSegnali(testo, b, c, contenuto, d.FuoriCampo);
  return esito;
}

EsitoLettura LeggiFileAsm(std::string_view percorso) {
  EsitoLettura esito;
  esito.dati.PercorsoAsm = std::string(percorso);
  if (plat::Trim(percorso).empty()) {
    esito.errore = Errore::SenzaFile;
    return esito;
  }
  if (!plat::FileExists(percorso)) {
    esito.errore = Errore::FileAssente;
    return esito;
  }
  // A length the platform can't report lets the read go on.
  if (const auto lunghezza = plat::FileLength(percorso); lunghezza && *lunghezza > kMaxByteAsm) {
    esito.errore = Errore::FileTroppoGrande;
    return esito;
  }
  const auto contenuto = plat::ReadFile(percorso, kMaxByteAsm);
  if (!contenuto) {
    esito.errore = Errore::FileAssente;
    return esito;
  }
  return AnalizzaAsm(percorso, *contenuto, InfoFile(percorso, contenuto->size()));
}

std::string MessaggioErrore(Errore e, std::string_view percorso) {
  const std::string p(percorso);
  switch (e) {
    case Errore::Nessuno: return {};
    case Errore::SenzaFile: return "Nessun file ASM indicato sulla riga di comando.";
    case Errore::FileAssente: return "Impossibile leggere il file ASM " + p;
    case Errore::FileVuoto: return "Il file ASM " + p + " \xE8 vuoto.";
    case Errore::FileTroppoGrande:
      return "Il file ASM " + p + " \xE8 troppo grande per essere un programma del PLC (oltre " +
             std::to_string(kMaxByteAsm >> 20) + " MB): non viene letto.";
    case Errore::IobAssente: return " Numero di IOB non trovato ( Vedere file ASM)";
    case Errore::SchedeNonValide: return " Numero di IOB non valido: da 1 a 8 schede ( Vedere file ASM)";
    case Errore::IngressiAssenti: return "Stringa (Segnali di ingresso) non trovata";
    case Errore::UsciteAssenti: return "Stringa (Segnali di uscita) non trovata";
    case Errore::InterniAssenti: return "Stringa (Segnali interni) non trovata";
    case Errore::UsciteFuoriOrdine:
      return "Stringa (Segnali di uscita) prima di (Segnali di ingresso) ( Vedere file ASM)";
    case Errore::InterniFuoriOrdine:
      return "Stringa (Segnali interni) prima di (Segnali di uscita) ( Vedere file ASM)";
  }
  return {};
}

std::string MessaggioFuoriCampo(const std::vector<SegnaleFuoriCampo>& fuori) {
  // Only the first 20 are named: 25 signals give 20 lines and "... e altri 5".
  if (fuori.empty()) return {};
  std::string m = "Numeri di segnale fuori campo (da 1 a 64), non riportati sulla mappa:";
  for (std::size_t i = 0; i < fuori.size() && i < kMaxFuoriCampoElencati; ++i) {
    m += "\r\nRiga " + std::to_string(fuori[i].riga) + ": " + plat::Trim(fuori[i].testo);
  }
  if (fuori.size() > kMaxFuoriCampoElencati) {
    m += "\r\n... e altri " + std::to_string(fuori.size() - kMaxFuoriCampoElencati);
  }
  return m;
}

std::array<RigaScheda, kSegnaliPerScheda> RigheScheda(int k) {
  // Each side lists the board's eight signals once: for k = 0 outputs run 1, 8, 2, 7, 3, 6, 4, 5
  // down the rows and inputs 8, 4, 7, 3, 6, 2, 5, 1.
  const int b = kSegnaliPerScheda * k;
  return {{{b + 1, b + 8}, {b + 8, b + 4}, {b + 2, b + 7}, {b + 7, b + 3},
           {b + 3, b + 6}, {b + 6, b + 2}, {b + 4, b + 5}, {b + 5, b + 1}}};
}

std::string TestoEtichettaScheda(int indice) { return "Scheda N.     " + NumeroConSpazio(indice); }
std::string TestoSchedaScelta(int indice) { return "Scheda " + NumeroConSpazio(indice); }

std::string TestoVersione(const DatiAsm& d) {
  return "Versione " + d.VersioneAsm + "  Schede " + NumeroConSpazio(d.UltimaScheda);
}

std::string TestoPercorso(const DatiAsm& d) { return d.PercorsoAsm + d.InfoAsm; }

Tratto NomeInTestoPercorso(const DatiAsm& d) {
  // TestoPercorso starts with PercorsoAsm, so the name, as long as plat::FileNamePart's result,
  // ends at the path's length there too.
  return {d.PercorsoAsm.size() - plat::FileNamePart(d.PercorsoAsm).size(), d.PercorsoAsm.size()};
}

std::string TestoIntestazioneStampa(const DatiAsm& d) {
  return " Nome del PLC = " + d.PercorsoAsm + " Dimenzioni e data  " + d.InfoAsm +
         " Versione programma  " + d.VersioneAsm;
}

}  // namespace boardmap
