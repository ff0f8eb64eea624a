/*
 * Builds the machine's function list from the text of Velmisa.key. Each CR LF line gives a word,
 * which the library resolves into a function index and a group name, and the list then gets an
 * order of commands by ascending library index. CaricaFunzioniMacchina reads the file and hands
 * its text to CaricaFunzioniDaTesto. The accessors check the line against NumeroFunzioni and
 * kMaxLineeFunzioni. Failures come back in EsitoFunzioni with a message, and in Editor mode an
 * undefined word stops the load.
 */
#include "model/funzioni.h"

#include "model/sorgente.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace model {

namespace {
const std::string kVuota;
}

// Negative or too-large types produce no ranks instead of indexing out of range.
bool ProduceRanghiTipo(int32_t tipoRiga) {
  return tipoRiga >= 0 && tipoRiga < kMaxLineeFunzioni && ProduceRanghi[static_cast<std::size_t>(tipoRiga)];
}

// Case-insensitive, but the original lengths must match first; the first matching line wins, -1
// when none does.
int ElencoFunzioni::LineaDellaParola(std::string_view parola) const {
  std::string cercata = plat::UpperCase(parola);
  for (int k = 0; k < NumeroFunzioni && k < kMaxLineeFunzioni; ++k) {
    const std::string& p = ParolaFunzione[static_cast<std::size_t>(k)];
    if (p.size() == parola.size() && plat::UpperCase(p) == cercata) return k;
  }
  return -1;
}

int32_t ElencoFunzioni::Indice(int linea) const {
  if (linea < 0 || linea >= NumeroFunzioni || linea >= kMaxLineeFunzioni) return -1;
  return IndiciFunzione[static_cast<std::size_t>(linea)];
}

const std::string& ElencoFunzioni::Parola(int linea) const {
  // An index out of range gets a reference to a static empty string, which stays valid after the
  // call.
  if (linea < 0 || linea >= NumeroFunzioni || linea >= kMaxLineeFunzioni) return kVuota;
  return ParolaFunzione[static_cast<std::size_t>(linea)];
}

namespace {

std::string MessaggioAssente() {
  return "Il file VELMISA.KEY \xE8 assente. Contattare l'assistenza tecnica.";
}

// The file is there but can't be read: why, and that nothing can stand in for it.
std::string MessaggioInutilizzabile(std::string_view motivo) {
  return "Il file VELMISA.KEY non si pu\xF2 usare: " + std::string(motivo) +
         ". Senza l'elenco delle funzioni del telaio il programma non pu\xF2 continuare. "
         "Contattare l'assistenza tecnica.";
}

}  // namespace

EsitoFunzioni CaricaFunzioniDaTesto(ElencoFunzioni& elenco, Libreria& libreria, std::string_view testoFile,
                                    ModoCaricamento modo) {
  // The list is reset first; the early return for an undefined word keeps only the lines read
  // before that word.
  elenco = ElencoFunzioni();
  EsitoFunzioni esito;
  std::string testo(testoFile);
  // The text is cut at its first NUL and given a CR LF, so the last real line still ends in one
  // and is read.
  std::size_t nul = testo.find('\0');
  if (nul != std::string::npos) {
    testo.resize(nul);
    testo += "\r\n";
  }
  // Positions in the text are 16-bit: what lies past them is not read.
  if (testo.size() > kMaxPosizioneTesto) testo.resize(kMaxPosizioneTesto);

  std::size_t pos = 0;
  while (elenco.NumeroFunzioni < kMaxLineeFunzioni) {
    std::size_t fine = testo.find("\r\n", pos);
    if (fine == std::string::npos) break;  // the text after the last CR LF is no line
    std::string_view linea = std::string_view(testo).substr(pos, fine - pos);
    pos = fine + 2;
    int n = elenco.NumeroFunzioni;
    auto k = static_cast<std::size_t>(n);
    std::size_t pv = linea.find(';');
    // The word is the text before ";", trimmed of blanks; a line without ";" is kept whole and
    // untrimmed.
    std::string parola = pv != std::string_view::npos ? plat::Trim(linea.substr(0, pv), " ") : std::string(linea);
    elenco.ParolaFunzione[k] = parola;
    // Lines kParolaProduco to kParolaTipo, both included, are not looked up: they get no name and
    // index -1.
    if (n < kParolaProduco || n > kParolaTipo) {
      std::string nome;
      IndiceFunzione indice = libreria.CercaFunzione(parola, &nome);
      if (indice < 0) nome.clear();
      // Only Editor mode stops here, and only for a word whose first byte is 65 or above; an empty
      // word, or one that begins with a digit or a blank, just gets index -1.
      if (indice < 0 && !parola.empty() && static_cast<unsigned char>(parola[0]) >= 65 &&
          modo == ModoCaricamento::Editor) {
        esito.Errore = ErroreFunzioni::FunzioneNonDefinita;
        esito.Parola = parola;
        esito.Linea = n;
        // The word as a short printable excerpt: a binary file is no list of words.
        esito.Messaggio = "La funzione '" + plat::UpperCase(plat::PrintableExcerpt(parola, kEstrattoParola)) +
                          "' non \xE8 definita nel file TRAMEO.DLL. Contattare l'assistenza tecnica.";
        return esito;
      }
      elenco.NomeFunzione[k] = nome;
      elenco.IndiciFunzione[k] = indice < 0 ? -1 : indice;
    } else {
      elenco.NomeFunzione[k].clear();
      elenco.IndiciFunzione[k] = -1;
    }
    ++elenco.NumeroFunzioni;
  }

  // The command list: one entry per distinct name, in ascending library row; on a tie the
  // lowest line wins.
  int32_t ultimo = -1;
  for (;;) {
    int migliore = -1;
    for (int k = 0; k < elenco.NumeroFunzioni; ++k) {
      int32_t ind = elenco.IndiciFunzione[static_cast<std::size_t>(k)];
      if (ind > ultimo && (migliore < 0 || ind < elenco.IndiciFunzione[static_cast<std::size_t>(migliore)])) {
        migliore = k;
      }
    }
    if (migliore < 0) break;
    const std::string& nome = elenco.NomeFunzione[static_cast<std::size_t>(migliore)];
    bool presente = false;
    // A name already listed under a lower index is not added again, so NumeroComandi counts
    // distinct names.
    for (int16_t linea : elenco.OrdineFunzioni) {
      if (elenco.NomeFunzione[static_cast<std::size_t>(linea)] == nome) presente = true;
    }
    if (!presente) {
      elenco.OrdineFunzioni.push_back(static_cast<int16_t>(migliore));
      ++elenco.NumeroComandi;
    }
    ultimo = elenco.IndiciFunzione[static_cast<std::size_t>(migliore)];
  }
  return esito;
}

EsitoFunzioni CaricaFunzioniMacchina(ElencoFunzioni& elenco, Libreria& libreria, std::string_view cartellaTelaio,
                                     ModoCaricamento modo) {
  std::string percorso = plat::JoinPath(cartellaTelaio, "Velmisa.key");
  std::optional<std::string> testo = LeggiFile(percorso);
  if (!testo) {
    // Any other mode gets an empty list and the error of a missing or an unusable file.
    if (modo == ModoCaricamento::Silenzioso) {
      // An empty text read as the padded block it stands for: one empty line.
      return CaricaFunzioniDaTesto(elenco, libreria, std::string_view("\0", 1), modo);
    }
    elenco = ElencoFunzioni();
    EsitoFunzioni esito;
    // An empty reason means the file is missing, so the missing-file message is used.
    const std::string motivo = MotivoFileIlleggibile(percorso);
    esito.Errore = motivo.empty() ? ErroreFunzioni::FileAssente : ErroreFunzioni::FileInutilizzabile;
    esito.Messaggio = motivo.empty() ? MessaggioAssente() : MessaggioInutilizzabile(motivo);
    return esito;
  }
  return CaricaFunzioniDaTesto(elenco, libreria, *testo, modo);
}

}  // namespace model
