// Fuzz target: arbitrary bytes read as a panel file by the panel reader that the editor and
// the manager share (a source text, a compiled panel, or anything else), then written back
// as source text and read again.
//
// Besides the sanitizers it checks what the reader promises: a failed read leaves a clean
// slate (the header as it was, no rows) and says why; the manager's reading never ends the
// program; the row store stays within its 501 entries; the written text has the fixed
// header lines; the written text is never refused as not valid.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/funzioni.h"
#include "model/libreria.h"
#include "model/pannello.h"
#include "model/sorgente.h"
#include "telaio/testing/libreria_statica.h"

namespace {

// The machine function list the panels are read with: the compiler's words, a comment,
// group members and an empty line.
constexpr std::string_view kVelmisa =
    "DEFINIZIONE\r\nSCOLLO\r\nRIENTRO\r\nCALATO\r\nLISCIO ; riga liscia\r\nRIGATO\r\nAUMENTAZIONE\r\n"
    "SEGNACENTRO\r\nPUNZ\r\nSTOP\r\nGIROLENTE\r\nPRODUCO\r\nNONPRODUCO\r\nUSCITA\r\nPREDISPOSIZIONE\r\n"
    "SCOLLO\r\nCOSTINA\r\nDENSITA\r\nFRONTURA\r\nPARTE\r\nTAGLIA\r\nTIPO\r\n"
    "PET_DESTRO\r\nPET_SINISTRO\r\nPETTINI_DENTRO\r\nPETTINI_FUORI\r\nTUK\r\nSNAPS\r\n\r\nRIPETO\r\nAUMENTA\r\n";

void Verifica(bool condizione, const char* cosa) {
  if (!condizione) {
    std::fprintf(stderr, "violated: %s\n", cosa);
    std::abort();
  }
}

struct Ambiente {
  std::unique_ptr<model::Libreria> libreria;
  model::ElencoFunzioni elenco;
  Ambiente() {
    libreria = telaio::testing::LibreriaStatica();
    Verifica(model::CaricaFunzioniDaTesto(elenco, *libreria, kVelmisa).Ok(), "the function list loads");
  }
};

Ambiente& Amb() {
  static Ambiente a;
  return a;
}

// Lines 1 to 11 of a written source: every one 40 characters (41 for the costina and
// scollo lines with Predisposizione 2), each ended by CR LF.
void VerificaTesto(std::string_view testo, bool due) {
  Verifica(testo.starts_with("SORGENTE.KN3\r\n"), "the text opens with the marker line");
  std::size_t pos = testo.find("\r\n") + 2;
  for (int linea = 1; linea <= 11; ++linea) {
    const std::size_t fine = testo.find("\r\n", pos);
    Verifica(fine != std::string_view::npos, "every header line ends with CR LF");
    const std::size_t attesa = due && (linea == 3 || linea == 4) ? 41 : 40;
    Verifica(fine - pos == attesa, "header lines keep their width");
    pos = fine + 2;
  }
  Verifica(testo.ends_with("\r\n"), "the text ends with CR LF");
}

// How the message of a panel that is not valid begins: without its final stop, which the
// line it names replaces where it knows one.
const std::string& NonValido() {
  static const std::string m = [] {
    std::string t = model::MessaggioPannelloNonValido("FUZZ");
    t.pop_back();
    return t;
  }();
  return m;
}

void Leggi(std::string_view testo, model::ModoPannello modo) {
  Ambiente& a = Amb();
  model::Pannello p(*a.libreria, a.elenco, model::ParametriTelaio{}, modo);
  const std::optional<std::size_t> pos = trameo::TrovaSorgente(testo, trameo::LetturaMarcatore::PrimaOccorrenza);
  model::PannelloCompilato(testo);
  if (!pos) return;

  const model::TestataPannello prima = p.Testata;
  const model::RisultatoLettura r = model::LeggiPannello(p, testo, *pos, "FUZZ");
  Verifica(p.Righe.NumeroRighe >= 0 && p.Righe.NumeroRighe <= 501, "the row store stays within its entries");
  if (modo == model::ModoPannello::Manager)
    Verifica(r.Esito != model::EsitoLettura::FunzioneSconosciuta, "the manager's reading never ends the program");
  if (!r.Ok()) {
    Verifica(p.Testata == prima && p.Righe.NumeroRighe == 0, "a failed read leaves a clean slate");
    if (modo == model::ModoPannello::Editor)
      Verifica(r.Esito == model::EsitoLettura::FunzioneSconosciuta ||
                   r.Messaggio.starts_with(NonValido()),
               "a failed read says the panel is not valid (and which line, where it knows)");
    else
      Verifica(r.Messaggio.empty(), "the manager's reading shows no message");
    return;
  }
  // Written back and read again: the writer's text is never refused as not valid (a
  // store a few rows short of full leaves room for note lines that a note's own
  // "Inizio programma" would turn into rows).
  const std::string scritto = model::ScriviSorgente(p);
  VerificaTesto(scritto, p.Testata.ValorePredisposizione == 2);
  if (p.Righe.NumeroRighe > 490) return;
  model::Pannello q(*a.libreria, a.elenco, model::ParametriTelaio{}, modo);
  const model::RisultatoLettura r2 = model::LeggiPannello(q, model::CompletaBlocchi(scritto), 0, "FUZZ");
  Verifica(r2.Esito != model::EsitoLettura::NonValido, "the writer's text reads again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  // As start-up gives it to the reader: padded with NUL characters to whole blocks.
  const std::string testo = model::CompletaBlocchi(std::string(reinterpret_cast<const char*>(dati), n));
  Leggi(testo, model::ModoPannello::Editor);
  Leggi(testo, model::ModoPannello::Manager);
  return 0;
}
