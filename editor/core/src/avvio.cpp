/*
 * Builds the editor's start-up state from its command line and opens the panel file it names. Both
 * folders start as the program's folder; a command line with text replaces them with the panel
 * path's folder (the archive) and that folder's parent (the machine folder), unless a Velmisa.key
 * file in the archive makes the archive the machine folder too. ApriPannello reads the panel file,
 * sorts it as absent, unreadable, with a source marker or without one, and reads the panel only
 * when the marker is found; otherwise it starts a new panel. RimuoviAvanzi deletes stale temporary
 * files of earlier saves in the machine folder, and in the archive folder when that is a different
 * folder.
 */
#include "editor/avvio.h"

#include <algorithm>
#include <functional>

#include "engine/testata.h"
#include "model/impostazioni.h"
#include "model/linea_comando.h"
#include "model/sorgente.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "trameo/formato_pannello.h"

namespace editor {

// PannelloAperto keeps the struct's default name; only the two folders come from the program's
// folder.
LineaComando LineaComandoPredefinita(std::string_view cartellaProgramma) {
  LineaComando l;
  l.CartellaArchivio = std::string(cartellaProgramma);
  l.CartellaTelaio = std::string(cartellaProgramma);
  return l;
}

namespace {

// The part of a path before its last "\" (the whole path's folder), "" without one.  A host
// path that names its entry by the host's bytes keeps its "/" (plat::FromCommandLine).
std::string PrimaDellUltimaBarra(std::string_view p, std::string_view* dopo) {
  // Either separator counts. Example: "C:\ARCH\P1" gives k = 7, returns "C:\ARCH" and sets dopo to
  // "P1"; a path with no separator returns "" and sets dopo to the whole path.
  const std::size_t k = p.find_last_of("\\/");
  if (k == std::string_view::npos) {
    if (dopo) *dopo = p;
    return {};
  }
  if (dopo) *dopo = p.substr(k + 1);
  return std::string(p.substr(0, k));
}

}  // namespace

void LeggiLineaComando(std::string_view testo, LineaComando& linea) {
  const model::LineaEditore letta = model::LineaEditore::Leggi(testo);
  // Machine parameters replace the defaults only when the command line carried them.
  if (letta.Parametri) linea.Parametri = *letta.Parametri;
  const std::string& percorso = letta.Pannello;
  std::string_view nome;
  linea.CartellaArchivio = PrimaDellUltimaBarra(percorso, &nome);
  linea.PannelloAperto = std::string(nome);
  // The machine folder is the archive's own parent: archive "C:\ARCH" gives machine folder "C:",
  // and an archive with no separator gives "".
  linea.CartellaTelaio = PrimaDellUltimaBarra(linea.CartellaArchivio, nullptr);
  if (plat::FileExists(plat::JoinPath(linea.CartellaArchivio, "Velmisa.key"))) {
    linea.CartellaTelaio = linea.CartellaArchivio;
  }
}

LineaComando LineaComandoAvvio(std::string_view testo, std::string_view cartellaProgramma) {
  LineaComando l = LineaComandoPredefinita(cartellaProgramma);
  // A blank or all-whitespace command line keeps the defaults untouched.
  if (!plat::Trim(testo).empty()) LeggiLineaComando(testo, l);
  return l;
}

std::string MessaggioSenzaPannello(const LineaComando& linea) {
  // An empty return means no error; the caller tests for emptiness.
  if (!plat::Trim(linea.PannelloAperto).empty()) return {};
  return "Il nome del pannello \xE8 vuoto: la linea di comando non nomina alcun pannello. "
         "Contattare l'assistenza tecnica.";
}

std::string FilePannello(const LineaComando& linea) {
  return model::FilePannello(linea.CartellaArchivio, linea.PannelloAperto);
}

FilePannelloLetto LeggiFilePannello(std::string_view percorso) {
  FilePannelloLetto f;
  // The path as the folder spells it, falling back to the given text when SpelledPath returns
  // none.
  f.File.Percorso = plat::SpelledPath(percorso).value_or(std::string(percorso));
  std::optional<std::string> testo = model::LeggiFileEsatto(f.File.Percorso, &f.File.Stato);
  if (!testo) {
    // After a failed read the entry's state is asked again: anything that exists but was not read
    // is NonLeggibile, and a missing entry leaves Stato as initialised.
    f.File.Stato = plat::StateOfExact(f.File.Percorso);
    if (f.File.Stato.Kind != plat::EntryKind::None) f.Stato = StatoFilePannello::NonLeggibile;
    return f;
  }
  f.Testo = std::move(*testo);
  // Posizione is 0 when no marker is found and is only used with ConSorgente.
  const std::optional<std::size_t> pos = trameo::TrovaSorgente(f.Testo, trameo::LetturaMarcatore::PrimaOccorrenza);
  f.Stato = pos ? StatoFilePannello::ConSorgente : StatoFilePannello::SenzaSorgente;
  f.Posizione = pos.value_or(0);
  return f;
}

AperturaPannello ApriPannello(model::Pannello& pannello, const LineaComando& linea) {
  AperturaPannello a;
  FilePannelloLetto f = LeggiFilePannello(FilePannello(linea));
  // Presente counts unreadable and marker-less files as well as readable ones.
  a.Presente = f.Stato != StatoFilePannello::Assente;
  // Messages name the file as its folder spells it.
  const std::string nomeFile = plat::FileNamePart(f.File.Percorso);
  if (f.Stato == StatoFilePannello::NonLeggibile) {
    a.Messaggio = model::MessaggioPannelloNonValido(nomeFile);
  } else if (f.Stato == StatoFilePannello::ConSorgente) {
    const model::RisultatoLettura r = model::LeggiPannello(pannello, f.Testo, f.Posizione, nomeFile);
    a.Letto = r.Ok();
    if (!a.Letto) a.Messaggio = r.Messaggio;
    // An unknown function returns before a new panel is made; the caller shows the message and
    // quits.
    if (r.Esito == model::EsitoLettura::FunzioneSconosciuta) {
      a.Fatale = true;
      return a;
    }
  }
  // Every file that was not read as a panel, whether unreadable, without a marker or with a failed
  // read, leaves a fresh panel.
  if (!a.Letto) pannello.NuovoPannello();
  a.DueColonne = engine::SistemaTestataLetta(pannello);
  // Whatever stands there and was not read as the panel is replaced only after asking.
  a.File = std::move(f.File);
  // NonLetto marks a file that exists but was not taken as the panel.
  a.File.NonLetto = a.Presente && !a.Letto;
  return a;
}

namespace {

bool FiniscePer(std::string_view nome, std::string_view estensione) {
  // Only the tail of the name is upper-cased, so `estensione` must already be upper case to match.
  return nome.size() >= estensione.size() &&
         plat::UpperCase(nome.substr(nome.size() - estensione.size())) == estensione;
}

// A temporary file of a panel's write: ".NOME.KN3.XXXXXX".
bool TemporaneoDiPannello(std::string_view nome) {
  std::string bersaglio;
  // The target must be longer than the extension, so a temporary file whose target is just ".KN3"
  // is not removed.
  return plat::IsWriteTemporary(nome, &bersaglio) && bersaglio.size() > trameo::kEstensionePannello.size() &&
         FiniscePer(bersaglio, trameo::kEstensionePannello);
}

}  // namespace

std::vector<std::string> RimuoviAvanzi(const LineaComando& linea, long etaMinima) {
  std::vector<std::string> tolti;
  // Collects the full path of each removed file; the age threshold is passed through to the
  // removal.
  auto rimuovi = [&](const std::string& cartella, const std::function<bool(std::string_view)>& scelto) {
    for (const std::string& nome : plat::RemoveStaleFiles(cartella, scelto, etaMinima))
      tolti.push_back(plat::JoinPath(cartella, nome));
  };
  // The machine folder holds the panels' temporary files, VELMISA.TMP, and the temporary files of
  // the settings file's writes.
  rimuovi(linea.CartellaTelaio, [](std::string_view nome) {
    std::string bersaglio;
    return TemporaneoDiPannello(nome) || plat::UpperCase(nome) == "VELMISA.TMP" ||
           (plat::IsWriteTemporary(nome, &bersaglio) && plat::SameName(bersaglio, model::ImpostazioniTelaio::kNomeSav));
  });
  // When both names lead to the same folder it is scanned only once.
  if (!plat::SameFile(linea.CartellaArchivio, linea.CartellaTelaio)) rimuovi(linea.CartellaArchivio, TemporaneoDiPannello);
  return tolti;
}

}  // namespace editor
