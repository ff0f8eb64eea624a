// Compiler driver: keyword slots, listing, the phases in turn, compiled file writer.
#include "trameo/compilatore.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fasi.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "trameo/formato_pannello.h"

namespace trameo {

namespace {

constexpr const char* kParoleIncorporate[kNumeroParole] = {
    "DEFINIZIONE",  "SCOLLO",       "RIENTRO",       "CALATO",        "LISCIO",       "RIGATO",
    "AUMENTAZIONE", "SEGNACENTRO",  "PUNZONATO",     "STOP",          "GIROLENTE",    "PRODUCO",
    "NONPRODUCO",   "USCITA",       "PREDISPOSIZIONE", "SCOLLO",      "COSTINA",      "DENSITA",
    "FRONTURA",     "PARTE",        "TAGLIA",        "TIPO",          "PRODUCO_1",    "PRODUCO_2",
    "PRODUCO_3",    "PRODUCO_4",    "PRODUCO_5",     "PRODUCO_6",     "PRODUCO_7",    "PRODUCO_8",
    "NONPRODUCO_1", "NONPRODUCO_2", "NONPRODUCO_3",  "NONPRODUCO_4",  "NONPRODUCO_5", "NONPRODUCO_6",
    "NONPRODUCO_7", "NONPRODUCO_8", "PUNZONATOS",    "TUK",           "PRODUCO_9",    "PRODUCO_10",
    "PRODUCO_11",   "NONPRODUCO_9", "NONPRODUCO_10", "NONPRODUCO_11",
};

// The keyword slots use at most 46 lines of at most 79 characters from the start of the
// function list (a CR LF counting as one), so its head is all there is to read, however
// large the file.
constexpr std::size_t kTestaVelmisaKey = 64u << 10;
static_assert(kTestaVelmisaKey > 2 * kNumeroParole * 79 + 2);

char MaiuscoloAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char MinuscoloAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The text a file opened in text mode gives: CR LF becomes LF, and 0x1A ends the file.
std::string ComeTesto(std::string_view dati) {
  std::string testo;
  testo.reserve(dati.size());
  for (std::size_t i = 0; i < dati.size(); ++i) {
    char c = dati[i];
    if (c == '\x1A') break;
    if (c == '\r' && i + 1 < dati.size() && dati[i + 1] == '\n') continue;
    testo += c;
  }
  return testo;
}

}  // namespace

ParoleChiave::ParoleChiave() {
  for (int k = 0; k < kNumeroParole; ++k) {
    std::strncpy(parole_[k].data(), kParoleIncorporate[k], kLunghezzaParola);
    parole_[k][kLunghezzaParola] = '\0';
  }
}

std::string ParoleChiave::Minuscolo(int slot) const {
  std::string s(parole_[slot].data());
  for (char& c : s) c = MinuscoloAscii(c);
  return s;
}

void ParoleChiave::Leggi(std::string_view velmisaKey) {
  const std::string testo = ComeTesto(velmisaKey);
  std::size_t pos = 0;
  Riga riga;
  Lessico lessico;
  for (int slot = 0; slot < kNumeroParole && LeggiRiga(testo, pos, riga); ++slot) {
    const std::size_t n = lessico.Primo(riga, false);
    if (n == 0 || n > static_cast<std::size_t>(kLunghezzaParola)) break;
    for (std::size_t i = 0; i < n; ++i) parole_[slot][i] = MaiuscoloAscii(lessico.Token()[i]);
    parole_[slot][n] = '\0';
  }
}

std::string_view Compilatore::Parola(int slot) const {
  if (slot < 0 || slot >= kNumeroParole) return {};
  return parole_[slot];
}

// ---- listing ---------------------------------------------------------------------------

void ListatoCompilazione::AccodaTesto(std::string_view testo) {
  for (char c : testo) {
    if (lunghezza_ >= kMassimoListato) return;  // the rest is dropped without notice
    testo_[lunghezza_++] = c;
  }
}

void ListatoCompilazione::AccodaFormato(const char* formato, va_list args) {
  char buffer[512];
  const int n = std::vsnprintf(buffer, sizeof buffer, formato, args);
  if (n < 0) return;
  AccodaTesto(std::string_view(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1)));
}

void ListatoCompilazione::Accoda(const char* formato, ...) {
  va_list args;
  va_start(args, formato);
  AccodaFormato(formato, args);
  va_end(args);
}

void ListatoCompilazione::CorreggiConteggioGravi(std::uint32_t gravi) {
  char numero[16];
  const int n = std::snprintf(numero, sizeof numero, " %5u", gravi);
  if (n == 6 && posizioneGravi_ + 6 <= lunghezza_) std::memcpy(&testo_[posizioneGravi_], numero, 6);
}

void ListatoCompilazione::Copia(char* destinazione) const {
  if (!destinazione) return;
  std::memcpy(destinazione, testo_.data(), lunghezza_);
  destinazione[lunghezza_] = '\0';
}

// ---- driver ----------------------------------------------------------------------------

EsitoCompilazione Compilatore::CompilaPannello(std::string_view dati, std::size_t inizioSorgente) {
  EsitoCompilazione esito;
  const std::string_view sorgente = dati.substr(inizioSorgente);
  esito.analisi = AnalizzaSorgente(sorgente, parole_, listato_);
  std::uint32_t gravi = esito.analisi.erroriGravi;
  if (gravi == 0) {
    // An error that stops the generator or the check run is a grave error of the compile,
    // counted in the summary the checker wrote.
    esito.codice = GeneraCodice(esito.analisi, listato_);
    const CodiceGenerato& g = esito.codice;
    if (g.interrotto) listato_.CorreggiConteggioGravi(++gravi);
    listato_.Accoda("\r\nfine compilazione al passo %d+%d, ", g.passi, g.passiExtra);
    listato_.Accoda("parte di maglia di %d righe\r\n", g.righe);
    listato_.Accoda("occupazione memoria comandi %d/%d, ", static_cast<int>(esito.analisi.memoriaComandi.size()),
                    kMemoriaComandi);
    listato_.Accoda("memoria telaio virtuale %d/%d\r\n\r\n", static_cast<int>(g.byte.size()),
                    static_cast<int>(kMemoriaTelaio));
    if (gravi == 0) {
      esito.simulazione = SimulaCodice(g.byte, esito.analisi.testata, listato_);
      const EsitoSimulazione& s = esito.simulazione;
      if (s.interrotta) listato_.CorreggiConteggioGravi(++gravi);
      const std::string scollo = parole_.Minuscolo(kParolaScollo);
      listato_.Accoda("\r\nfine simulazione alla riga %d\r\n", s.righe);
      listato_.Accoda("bordo %dD %dS, ", s.bordoDx, s.bordoSx);
      listato_.Accoda("%s %dD %dS\r\n", scollo.c_str(), s.scolloDx, s.scolloSx);
      listato_.Accoda("massimo bordo %dD %dS, ", s.massimoBordoDx, s.massimoBordoSx);
      listato_.Accoda("minimo tra bordo e %s %dD %dS\r\n\r\n", scollo.c_str(), s.minimoDx, s.minimoSx);
    }
  }
  if (gravi == 0) {
    esito.risultato = esito.analisi.erroriNonGravi > 0 ? kErroriNonGravi : kCompilato;
  } else {
    esito.codice.byte.clear();
    esito.risultato = kErroriGravi;
  }
  esito.compilato = FileCompilato(esito.analisi.testata, esito.codice, sorgente);
  return esito;
}

EsitoCompilazione Compilatore::CompilaTesto(std::string_view pannello) {
  SvuotaListato();
  AccodaListato("VELMISA v4.4\r\n");
  const std::optional<std::size_t> marcatore = TrovaSorgente(pannello, LetturaMarcatore::RigaIntera);
  if (!marcatore) {
    AccodaListato("parte non presente in forma sorgente\r\n");
    return {};
  }
  return CompilaPannello(pannello, *marcatore + kRigaMarcatore.size());
}

std::int32_t Compilatore::CompilaTesto(std::string_view pannello, std::string* compilato) {
  EsitoCompilazione esito = CompilaTesto(pannello);
  if (compilato && esito.risultato != kSenzaSorgente) *compilato = std::move(esito.compilato);
  return esito.risultato;
}

std::int32_t Compilatore::Compila(std::string_view percorsoPannello, std::string_view cartellaTelaio) {
  SvuotaListato();
  AccodaListato("VELMISA v4.4\r\n");

  if (auto key = plat::ReadFileHead(plat::JoinPath(cartellaTelaio, "VELMISA.KEY"), kTestaVelmisaKey))
    LeggiParoleChiave(*key);

  // The panel is looked up once: the file found is the one read and the one the compiled
  // panel replaces, never another whose name differs only by case.
  const std::string file = plat::SpelledPath(percorsoPannello).value_or(std::string(percorsoPannello));
  if (const auto lunghezza = plat::FileLength(file); lunghezza && *lunghezza > kMassimoPannello) {
    AccodaListato("file del pannello troppo grande (oltre 16 MB): non compilato\r\n");
    return kSenzaSorgente;
  }
  auto dati = plat::ReadFileExact(file, kMassimoPannello);
  const std::optional<std::size_t> marcatore =
      dati ? TrovaSorgente(*dati, LetturaMarcatore::RigaIntera) : std::nullopt;
  if (!marcatore) {
    AccodaListato("parte non presente in forma sorgente\r\n");
    return kSenzaSorgente;
  }
  const EsitoCompilazione esito = CompilaPannello(*dati, *marcatore + kRigaMarcatore.size());
  const std::string& compilato = esito.compilato;

  // The compiled file replaces the panel through a temporary file of its own, made beside
  // the panel: two compiles at once never share one, and the rename is atomic.
  if (const plat::Result scritto = plat::WriteFileAtomicExact(file, compilato); !scritto) {
    AccodaListato("errore di scrittura del pannello compilato in ");
    AccodaListato(file);
    AccodaListato("\r\n       motivo: " + scritto.Words() + "\r\n");
    return kNonScritto;
  }
  return esito.risultato;
}

// ---- compiled file ---------------------------------------------------------------------

namespace {

// A header text as the compiled header carries it: the byte 0x1A, which ends the header
// for every reader of a compiled panel, becomes a blank.
std::string TestoTestata(std::string t) {
  std::replace(t.begin(), t.end(), '\x1A', ' ');
  return t;
}

std::string TestataCompilata(const ValoriTestata& t, const CodiceGenerato& codice) {
  std::string s;
  char buffer[160];
  s += TestoTestata(t.tipo) + " " + TestoTestata(t.taglia) + " " + TestoTestata(t.parte) + ",";
  std::snprintf(buffer, sizeof buffer, "%dD,", t.frontura);
  s += buffer;
  s += TestoTestata(t.densita);
  std::snprintf(buffer, sizeof buffer, ",%d,%dD %dS,%dD %dS,%d,%d", t.predisposizione, t.costinaDx, t.costinaSx,
                t.scolloDx, t.scolloSx, codice.passi + codice.passiExtra, codice.righe);
  s += buffer;
  return s;
}

}  // namespace

std::string FileCompilato(const ValoriTestata& testata, const CodiceGenerato& codice, std::string_view sorgente) {
  std::string s = TestataCompilata(testata, codice);
  s.reserve(s.size() + 1 + codice.byte.size() + kMarcatoreDopoCodice.size() + sorgente.size());
  s += '\x1A';
  s.append(reinterpret_cast<const char*>(codice.byte.data()), codice.byte.size());
  s += kMarcatoreDopoCodice;
  s += sorgente;
  return s;
}

}  // namespace trameo
