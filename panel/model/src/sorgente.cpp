#include "model/sorgente.h"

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

RisultatoLettura LeggiPannello(Pannello& pannello, std::string_view testo, std::size_t posizione,
                               std::string_view nomeFile) {
  RisultatoLettura risultato;
  const TestataPannello prima = pannello.Testata;
  const ParametriTelaio& par = pannello.Parametri();
  int numeroLinea = 0;

  auto fallisci = [&](EsitoLettura esito, std::string messaggio) {
    pannello.Testata = prima;
    pannello.SvuotaRighe();
    risultato.Esito = esito;
    risultato.LineaErrata = numeroLinea;
    risultato.Messaggio = pannello.Modo() == ModoPannello::Editor ? std::move(messaggio) : std::string();
    return risultato;
  };
  auto nonValido = [&]() { return fallisci(EsitoLettura::NonValido, MessaggioPannelloNonValido(nomeFile)); };
  // A row line the function list refused: a function the machine lacks, or no row at all.
  auto rigaRifiutata = [&](std::string_view linea, int numero, std::string messaggio) {
    numeroLinea = numero;
    if (PuoEssereRigaDelProgramma(linea)) return fallisci(EsitoLettura::FunzioneSconosciuta, std::move(messaggio));
    return fallisci(EsitoLettura::NonValido, MessaggioRigaNonValida(nomeFile, numero + 1, linea));
  };

  // The line that follows the CR LF at `fine` (the position of that CR): its text and the
  // position of its own CR LF.  Positions are 16-bit: a CR past 32767 (counted from 1)
  // can't be reached.
  std::size_t fine = posizione > kMaxPosizioneTesto ? std::string_view::npos : testo.find("\r\n", posizione);
  bool oltre = false;  // a line ends past position 32767
  auto prossima = [&](std::string_view* linea) -> bool {
    if (fine == std::string_view::npos || oltre) return false;
    std::size_t inizio = fine + 2;
    std::size_t f = testo.find("\r\n", inizio);
    if (f == std::string_view::npos) return false;
    if (f + 1 > kMaxPosizioneTesto) {
      oltre = true;
      return false;
    }
    *linea = testo.substr(inizio, f - inizio);
    fine = f;
    ++numeroLinea;
    return true;
  };
  if (fine == std::string_view::npos || fine + 1 > kMaxPosizioneTesto) return nonValido();

  TestataPannello t = pannello.Testata;
  std::string_view l;
  // Lines 1 to 7 must each end with CR LF.
  if (!prossima(&l)) return nonValido();
  t.Tipo = TogliCarattere(plat::Trim(Mid(l, 6, 5), kBlanchi), '-');
  t.Taglia = TogliCarattere(plat::Trim(Mid(l, 20, 2), kBlanchi), '-');
  t.Parte = TogliCarattere(plat::Trim(Mid(l, 29, 10), kBlanchi), '-');

  if (!prossima(&l)) return nonValido();
  t.Frontura = plat::Trim(Mid(l, 10, 3), kBlanchi);
  if (t.Frontura.empty()) t.Frontura = std::to_string(par.FronturaStandard);
  t.IngombroPettini = std::to_string(par.IngombroPettiniStandard);
  t.Densita = TogliCarattere(plat::Trim(Mid(l, 23, 8), kBlanchi), '-');

  if (!prossima(&l)) return nonValido();
  t.CostinaDx = plat::Trim(Mid(l, 9, 3), kBlanchi);
  if (std::string sx = plat::Trim(Mid(l, 15, 3), kBlanchi); !sx.empty()) t.CostinaSx = sx;

  if (!prossima(&l)) return nonValido();
  t.ScolloDx = plat::Trim(Mid(l, 9, 3), kBlanchi);
  if (std::string sx = plat::Trim(Mid(l, 15, 3), kBlanchi); !sx.empty()) t.ScolloSx = sx;

  if (!prossima(&l)) return nonValido();
  t.AltezzaBordo = TogliCarattere(plat::Trim(Mid(l, 12, 5), kBlanchi), '-');
  t.AghiCm = TogliCarattere(plat::Trim(Mid(l, 23, 5), kBlanchi), '-');
  t.RanghiCm = TogliCarattere(plat::Trim(Mid(l, 35, 5), kBlanchi), '-');

  if (!prossima(&l)) return nonValido();
  t.Predisposizione = plat::Trim(Mid(l, 17, 1), kBlanchi);
  if (t.Predisposizione.empty() || t.Predisposizione[0] < '0' || t.Predisposizione[0] > '9') return nonValido();
  t.ValorePredisposizione = static_cast<int16_t>(t.Predisposizione[0] - '0');

  // Line 7, the exit: the field keeps its value.
  if (!prossima(&l)) return nonValido();

  // Lines 8 to 10, the notes: a line opened by ";" holds its note in the 39 characters
  // after it; any other line (or no line) gives an empty note.
  std::string* note[3] = {&t.Note1, &t.Note2, &t.Note3};
  std::vector<std::string_view> dopoNote;
  bool testoFinito = false;
  for (std::string* nota : note) {
    nota->clear();
    if (testoFinito) continue;
    if (!prossima(&l)) {
      testoFinito = true;
      continue;
    }
    dopoNote.push_back(l);
    if (!l.empty() && l[0] == ';') *nota = plat::TrimRight(Mid(l, 2, 39), kBlanchi);
  }

  // The rows follow the line "Inizio programma", normally line 11.  A file whose line 11
  // is not that line (written by hand with fewer note lines) has its rows after the first
  // such line from line 8 on.
  pannello.SvuotaRighe();
  bool inizio = false;
  if (!testoFinito && prossima(&l)) {
    if (l.find("Inizio programma") != std::string_view::npos) {
      inizio = true;
    } else {
      std::size_t k = 0;
      for (; k < dopoNote.size(); ++k) {
        if (dopoNote[k].find("Inizio programma") != std::string_view::npos) break;
      }
      if (k < dopoNote.size()) {
        // Rows start right after that note line: the lines already passed are rows.
        inizio = true;
        for (std::size_t j = k; j < 3; ++j) note[j]->clear();
        for (std::size_t j = k + 1; j <= dopoNote.size(); ++j) {
          std::string_view riga = j < dopoNote.size() ? dopoNote[j] : l;
          if (riga.empty()) continue;  // an empty line is no row
          EsitoConversione e = pannello.ConvertiRigaSorgente(riga);
          if (!e.Ok) return rigaRifiutata(riga, kPrimaLineaNote + static_cast<int>(j), e.Messaggio);
          if (!pannello.Righe.AccodaRiga(pannello.Corrente.RigaCorrente)) return nonValido();
        }
      }
    }
  }
  if (inizio) {
    while (prossima(&l)) {
      // Each row's line end is searched from the second character of its line, so an
      // empty line never makes a row (one at the end of the text is not read at all).
      if (l.empty()) continue;
      if (pannello.Righe.NumeroRighe >= kVociStruttura) return nonValido();  // a 502nd row
      EsitoConversione e = pannello.ConvertiRigaSorgente(l);
      if (!e.Ok) return rigaRifiutata(l, numeroLinea, e.Messaggio);
      pannello.Righe.AccodaRiga(pannello.Corrente.RigaCorrente);
    }
  }
  // A line ending past position 32767 is text that can't be addressed.
  if (oltre) return nonValido();
  pannello.Testata = t;
  return risultato;
}

}  // namespace model
