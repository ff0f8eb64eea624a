/*
 * Sessione keeps the state of the manager window and turns each user action into calls to the
 * archive, floppy and panel functions, reporting every outcome through the Interazione it holds as
 * an error key, a message or a yes/no question. Avvia must run first: it fills cartellaTelaio_ and
 * cfg_, which every path and command below is built from. Panel lists are read through a cache of
 * folder readings keyed by folder and checked against a folder stamp, and each work mode keeps its
 * own selection record, which drives the buttons Pulsanti offers. Floppy edits go through a
 * temporary copy in the frame folder: the copy is locked, any leftover copy is asked about, a new
 * copy is prepared, the editor runs, and the copy is written back.
 */
#include "manager/sessione.h"

#include <algorithm>

#include "manager/archivi.h"
#include "manager/dischetto.h"
#include "model/impostazioni.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace manager {

namespace {

// Texts are Windows-1252, as the window shows them.
constexpr const char* kIstruzioneLavoro = "Seleziona l'archivio di lavoro";
// Asked by EliminaPannelli when the deletion is final: on the floppy, or when the current archive
// is kCestino.
constexpr const char* kDomandaEliminaDefinitiva =
    "Questa operazione canceller\xE0" " DEFINITIVAMENTE i pannelli selezionati, procedere?";
// Asked by EliminaPannelli in any other archive, where the panels go to the bin instead of being
// deleted.
constexpr const char* kDomandaCestino = "Questa operazione sposter\xE0" " i pannelli selezionati nel cestino, procedere?";
// Asked by Formatta only when a fresh read of the floppy reports that it holds panels.
constexpr const char* kDomandaFormato =
    "Questa operazione canceller\xE0" " DEFINITIVAMENTE i pannelli presenti sul dischetto, procedere?";

// The list of names as a message shows them: "A, B, C".
std::string Elenco(const std::vector<std::string>& nomi) {
  std::string s;
  // The separator goes only between names, so {"A","B","C"} gives "A, B, C", one name gives just
  // that name, and an empty list gives an empty string.
  for (const std::string& n : nomi) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// The panels of a list of panel files as a message names them: "A, B, C".
std::string ElencoNomiPannelli(const std::vector<std::string>& file) {
  std::vector<std::string> nomi;
  nomi.reserve(file.size());
  // Each file passes through NomePannello, so the message shows panel names, not raw file names.
  for (const std::string& f : file) nomi.push_back(NomePannello(f));
  return Elenco(nomi);
}

// The question of an archive's removal: it names the files the folder still holds (the
// first few of many), which the panel list does not show and the removal deletes.
std::string DomandaRimuoviArchivio(const std::vector<std::string>& file) {
  // An empty list, including a folder that FileDellArchivio could not read, gets the plain
  // question with no file names.
  if (file.empty()) return "Questa operazione canceller\xE0" " l'archivio selezionato, procedere?";
  if (file.size() == 1) {
    return "L'archivio selezionato contiene ancora il file " + file[0] +
           ", che l'elenco dei pannelli non mostra.\r\nQuesta operazione canceller\xE0"
           " DEFINITIVAMENTE l'archivio e il file, procedere?";
  }
  // At most kNominati names are spelled out: with 13 files the first 10 are listed, followed by "
  // e altri 3", while the total, 13, still opens the sentence.
  constexpr std::size_t kNominati = 10;
  // The temporary vector holds the first min(size, kNominati) entries, so lists of 2 to 10 files
  // are named in full.
  std::string nomi = Elenco({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), kNominati))});
  if (file.size() > kNominati) nomi += " e altri " + std::to_string(file.size() - kNominati);
  return "L'archivio selezionato contiene ancora " + std::to_string(file.size()) +
         " file che l'elenco dei pannelli non mostra: " + nomi +
         ".\r\nQuesta operazione canceller\xE0" " DEFINITIVAMENTE l'archivio e questi file, procedere?";
}

// Why a step failed, as a message tells it after the panel: ": il dischetto \xE8 pieno", or
// nothing when it is not known.  `dischetto`: the floppy is where the step wrote.
std::string Motivo(Causa c, bool dischetto) {
  // `dischetto` changes the wording only for Pieno, Protetto, Esistente and Occupato. Sconosciuta,
  // and any value not listed, fall through to an empty string, so the caller's sentence ends with
  // no reason given.
  switch (c) {
    case Causa::Pieno:
      return dischetto ? ": il dischetto \xE8" " pieno" : ": il disco \xE8" " pieno";
    case Causa::Protetto:
      return dischetto ? ": il dischetto \xE8" " protetto in scrittura" : ": la cartella \xE8" " protetta in scrittura";
    case Causa::PannelloProtetto:
      return ": il file del pannello \xE8" " protetto in scrittura";
    case Causa::Mancante:
      return ": il pannello non si trova pi\xF9";
    case Causa::Esistente:
      return dischetto ? ": sul dischetto c'\xE8" " gi\xE0" " un pannello con questo nome"
                       : ": c'\xE8" " gi\xE0" " un pannello con questo nome";
    case Causa::Irraggiungibile:
      return ": il suo nome sul disco contiene caratteri che il programma non sa scrivere (mostrati come \"?\"), "
             "e con il nome mostrato non pu\xF2" " essere raggiunto";
    case Causa::Gemello:
      return ": un altro dei pannelli scelti ha lo stesso nome (a parte maiuscole e minuscole) e lo ha gi\xE0" " preso";
    case Causa::Cambiato:
      return ": il file \xE8" " stato cambiato da un altro programma nel frattempo";
    case Causa::Occupato:
      return dischetto ? ": il dischetto \xE8" " occupato da un altro programma"
                       : ": la cartella \xE8" " occupata da un altro programma";
    case Causa::Sconosciuta:
      break;
  }
  return {};
}

}  // namespace

// The key is the state's underlying integer written in decimal, so renumbering StatoOperazione
// changes every key derived from it.
std::string ChiaveStato(StatoOperazione s) { return std::to_string(static_cast<int>(s)); }

std::string ChiaveElencoArchivi(ScopoElencoArchivi s) {
  // Each scope maps to its own fixed key. A value outside the three falls out of the switch and
  // yields an empty key.
  switch (s) {
    case ScopoElencoArchivi::ArchivioDiLavoro: return "Elenco_Archivi_Selezione";
    case ScopoElencoArchivi::DestinazioneSposta: return "Elenco_Archivi_Sposta";
    case ScopoElencoArchivi::DestinazioneCopia: return "Elenco_Archivi_Copia";
  }
  return {};
}

std::string CartellaTelaioAvvio(std::string_view lineaComando, std::string_view cartellaProgramma) {
  // A command line shorter than five characters is ignored and the program folder is used as the
  // frame folder instead.
  std::string c = lineaComando.size() >= 5 ? plat::FromCommandLine(lineaComando) : std::string(cartellaProgramma);
  // A closing separator would make every archive path hold two.
  while (c.size() > 3 && (c.back() == '\\' || c.back() == '/')) c.pop_back();
  // Stripping stops once three characters remain, so "D:\\Telaio\\\\" becomes "D:\\Telaio" while a
  // three-character path such as "C:\\" keeps its separator.
  return c;
}

// ui_ is a reference, so the Interazione passed in must outlive the session.
Sessione::Sessione(Interazione& ui) : ui_(ui) {}

// ---------------------------------------------------------------------------------------
// Start-up and work modes

EsitoConfigurazione Sessione::Avvia(std::string_view lineaComando, std::string_view cartellaProgramma) {
  // Mode, pane and state are reset before the configuration is read, so the window starts in
  // archive selection whether or not the read succeeds. The configuration result is handed back
  // unchanged for the caller to judge.
  modo_ = ModoLavoro::Magazzino;
  riquadro_ = RiquadroDestro::LavoraArchivio;
  Stato(StatoOperazione::SceltaArchivio);
  // The frame folder is set before cfg_ is read from it. Every later archive path, temporary copy
  // and command line depends on it.
  cartellaTelaio_ = CartellaTelaioAvvio(lineaComando, cartellaProgramma);
  return LeggiConfigurazione(cartellaTelaio_, cfg_);
}

std::string Sessione::MessaggioConfigurazione(EsitoConfigurazione risultato) {
  // Only Mancante is worded as missing; every other outcome passed in is worded as corrupted.
  return "Il file di configurazione " + std::string(model::ImpostazioniTelaio::kNomeIni) + " \xE8" " " +
         (risultato == EsitoConfigurazione::Mancante ? "mancante" : "corrotto") + ". Contattare l'assistenza tecnica.";
}

void Sessione::FineAvvio() {
  // Rename and remove stay disabled until ArchivioCliccato receives a non-empty name in the
  // working scope, which enables them again.
  Stato(StatoOperazione::Magazzino);
  paginaArchivi_.Rinomina.Attivo = false;
  paginaArchivi_.Rimuovi.Attivo = false;
}

void Sessione::MostraAnteprima() {
  riquadro_ = RiquadroDestro::Anteprima;
  // The state always follows the current work mode, whatever pane or scope came before.
  Stato(modo_ == ModoLavoro::Dischetto ? StatoOperazione::Dischetto : StatoOperazione::Magazzino);
}

void Sessione::LavoraMagazzino() {
  modo_ = ModoLavoro::Magazzino;
  MostraAnteprima();
  // Emptying the preview keeps Stampa disabled in Pulsanti until Anteprima reports Valida for a
  // panel of the new list.
  anteprima_ = StatoAnteprima::Vuota;
}

void Sessione::LavoraDischetto() {
  modo_ = ModoLavoro::Dischetto;
  MostraAnteprima();
  anteprima_ = StatoAnteprima::Vuota;
}

void Sessione::DischettoLetto(int16_t risultato) {
  // Only kDischettoIlleggibile marks the floppy unreadable. The control-program warnings below
  // still count it as readable, so Pulsanti keeps offering Nuovo on the floppy list.
  dischettoLeggibile_ = risultato != kDischettoIlleggibile;
  if (risultato == kDischettoIlleggibile) {
    ui_.Errore("Errore_Dischetto_Assente");
  } else if (risultato == kPlcObsoleto) {
    ui_.Errore("Errore_Plc_Obsoleto");
  } else if (risultato == kSenzaPlc || risultato == kSistemaIncompleto || risultato == kSenzaSistema) {
    ui_.Errore("Errore_Sistema_Assente");
  } else {
    ui_.CancellaErrore();
  }
}

StatoDischetto Sessione::LeggiDischetto() {
  // The floppy's selection record goes back to its default, so no panel of the previous floppy
  // keeps its buttons enabled.
  ElencoRiletto(ModoLavoro::Dischetto);
  // Another floppy may stand where the last one was, with the same stamp.
  ElencoDaRileggere(ModoLavoro::Dischetto);
  // Floppy, PLC name and description are read fresh on each call. The name kept in plcDischetto_
  // is what DatiPlcDischetto later looks up.
  StatoDischetto s = manager::LeggiDischetto(cfg_);
  dischettoLeggibile_ = s.Risultato != kDischettoIlleggibile;
  // The first field of the record is left empty; only the name and the description come from the
  // floppy.
  plcDischetto_ = {{}, s.NomePlc, s.DescrizionePlc};
  return s;
}

void Sessione::ElencoDischettoLetto(bool leggibile) { dischettoLeggibile_ = leggibile; }

std::optional<DatiFile> Sessione::DatiPlcDischetto() const {
  // With no PLC name read, there is no program file to look up.
  if (plcDischetto_.Nome.empty()) return std::nullopt;
  // The path is plain concatenation of kDischetto, the name and ".exe", not JoinPath as used
  // elsewhere.
  return LeggiDatiFile(std::string(kDischetto) + plcDischetto_.Nome + ".exe");
}

int RigaDaRiselezionare(const ElencoFile& file, const Riselezione& r) {
  // Primo asks for the first row, which exists only in a non-empty list. Otherwise the first row
  // whose file equals r.File exactly, case included, is chosen. An empty name or no match gives
  // -1.
  if (r.Primo) return file.empty() ? -1 : 0;
  if (r.File.empty()) return -1;
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i] == r.File) return static_cast<int>(i);
  }
  return -1;
}

// ---------------------------------------------------------------------------------------
// Archives

void Sessione::ArchiviElencati(int quanti) { numeroArchivi_ = quanti; }

void Sessione::EntraScopo(ScopoElencoArchivi s) {
  // archivioScelto_ restarts at the current archive, so no target is chosen until the user clicks
  // one, and the copy or move buttons start disabled.
  scopo_ = s;
  riquadro_ = RiquadroDestro::LavoraArchivio;
  archivioScelto_ = archivioCorrente_;
  PaginaArchivi& p = paginaArchivi_;
  // Both flags false: the command is neither shown nor usable.
  const Comando nascosto{false, false};
  switch (s) {
    case ScopoElencoArchivi::ArchivioDiLavoro:
      Stato(StatoOperazione::SceltaArchivio);
      // The whole page is assigned in each case, so no button state from an earlier scope or an
      // earlier click survives.
      p = {kIstruzioneLavoro, "Esci da selezione", {true, true}, {true, false}, {true, false},
           nascosto, nascosto, nascosto};
      break;
    case ScopoElencoArchivi::DestinazioneSposta:
      Stato(StatoOperazione::SpostaSenzaDestinazione);
      p = {"Seleziona l'archivio dove spostare i pannelli", "Esci senza spostare", nascosto, nascosto, nascosto,
           nascosto, {true, false}, nascosto};
      break;
    case ScopoElencoArchivi::DestinazioneCopia: {
      // From the floppy every archive is a valid target, the current one included.
      const bool dalDischetto = modo_ == ModoLavoro::Dischetto;
      Stato(StatoOperazione::CopiaSenzaDestinazione);
      // The fourth command starts usable only from the floppy, where any archive is already a
      // valid target. The sixth command is shown and usable only when copying from an archive.
      p = {"Seleziona l'archivio dove copiare i pannelli", "Esci senza copiare", nascosto, nascosto, nascosto,
           {true, dalDischetto}, nascosto, dalDischetto ? nascosto : Comando{true, true}};
      break;
    }
  }
}

void Sessione::SelezionaArchivio() { EntraScopo(ScopoElencoArchivi::ArchivioDiLavoro); }
void Sessione::SpostaPannelli() { EntraScopo(ScopoElencoArchivi::DestinazioneSposta); }
void Sessione::CopiaPannelli() { EntraScopo(ScopoElencoArchivi::DestinazioneCopia); }

bool Sessione::DestinazioneValida() const {
  // From the floppy any archive is a valid target. From an archive the target must differ from the
  // current one, compared as exact strings.
  return modo_ == ModoLavoro::Dischetto || archivioScelto_ != archivioCorrente_;
}

bool Sessione::ArchivioCliccato(const std::string& nome) {
  // Recorded in every scope, so DestinazioneValida and MostraEsito see the last archive clicked.
  archivioScelto_ = nome;
  switch (scopo_) {
    case ScopoElencoArchivi::DestinazioneSposta:
      // The floppy list moves nothing: the target is valid only beside another archive.
      paginaArchivi_.Sposta.Attivo = archivioScelto_ != archivioCorrente_;
      Stato(paginaArchivi_.Sposta.Attivo ? StatoOperazione::SpostaConDestinazione
                                         : StatoOperazione::SpostaSenzaDestinazione);
      // In the two target scopes a click only chooses the target: the working archive stays and
      // false is returned.
      return false;
    case ScopoElencoArchivi::DestinazioneCopia:
      paginaArchivi_.Copia.Attivo = DestinazioneValida();
      Stato(paginaArchivi_.Copia.Attivo ? StatoOperazione::CopiaConDestinazione
                                        : StatoOperazione::CopiaSenzaDestinazione);
      return false;
    case ScopoElencoArchivi::ArchivioDiLavoro:
      break;
  }
  // With no archives listed, the working archive stays as it was. An empty name changes the
  // archive but leaves the add, rename and remove buttons as they were.
  if (numeroArchivi_ > 0) {
    archivioCorrente_ = nome;
    if (!nome.empty()) {
      paginaArchivi_.Aggiungi.Attivo = paginaArchivi_.Rinomina.Attivo = paginaArchivi_.Rimuovi.Attivo = true;
    }
  }
  // The store list's selection is cleared and the preview emptied, so no button or print refers to
  // a panel of the previous archive.
  ElencoRiletto(ModoLavoro::Magazzino);
  anteprima_ = StatoAnteprima::Vuota;
  return true;
}

void Sessione::Abbandona() {
  // The scope is left unchanged here. Only FineOperazioneArchivi and EntraScopo set it.
  MostraAnteprima();
  paginaArchivi_.CopiaSuDisco.Visibile = false;
  paginaArchivi_.Istruzione = kIstruzioneLavoro;
}

void Sessione::FineOperazioneArchivi() {
  // Back to working-archive scope: the management buttons show again, and the copy and move
  // buttons are hidden until the next EntraScopo.
  scopo_ = ScopoElencoArchivi::ArchivioDiLavoro;
  PaginaArchivi& p = paginaArchivi_;
  p.Rinomina.Visibile = p.Aggiungi.Visibile = p.Rimuovi.Visibile = true;
  p.Copia.Visibile = p.Sposta.Visibile = p.CopiaSuDisco.Visibile = false;
  MostraAnteprima();
}

// The outcome of adding or renaming an archive, shown: true when it was made.
bool Sessione::EsitoArchivioMostrato(EsitoArchivio r, const char* chiaveErrore) {
  // A clash of names has its own key, whatever key the caller passed.
  if (r == EsitoArchivio::NomeEsistente) {
    ui_.Errore("Errore_Sovrascrittura_Archivio");
    return false;
  }
  if (r != EsitoArchivio::Fatto) {
    ui_.Errore(chiaveErrore);
    return false;
  }
  ui_.CancellaErrore();
  return true;
}

bool Sessione::AggiungiArchivio(const std::string& nome) {
  // The configured name length goes to CreaArchivio with the frame folder and the new name.
  return EsitoArchivioMostrato(CreaArchivio(cartellaTelaio_, nome, cfg_.LunghezzaNomeArchivio),
                               "Errore_Creazione_Archivio");
}

bool Sessione::RinominaArchivio(const std::string& vecchio, const std::string& nuovo) {
  return EsitoArchivioMostrato(manager::RinominaArchivio(cartellaTelaio_, vecchio, nuovo, cfg_.LunghezzaNomeArchivio),
                               "Errore_Rinomina_Archivio");
}

bool Sessione::RimuoviArchivio(const std::string& nome) {
  // The folder decides, not the list: a filter may hide the archive's panels.
  const auto pannelli = ElencoPannelli(CartellaArchivio(nome));
  // A folder that cannot be listed gives no optional, and the removal goes on to the question and
  // the attempt itself.
  if (pannelli && !pannelli->empty()) {
    ui_.Errore("Errore_Rimuovi_Archivio");
    return false;
  }
  ui_.CancellaErrore();
  // An unreadable archive folder yields an empty file list, so the plain question is asked.
  if (!ui_.Domanda(DomandaRimuoviArchivio(FileDellArchivio(cartellaTelaio_, nome).value_or(
          std::vector<std::string>{})))) {
    return false;
  }
  switch (manager::RimuoviArchivio(cartellaTelaio_, nome)) {
    case EsitoArchivio::Fatto:
      return true;
    // Panels that reached the folder after the check above are reported with the same key as
    // before the question.
    case EsitoArchivio::ContienePannelli:
      ui_.Errore("Errore_Rimuovi_Archivio");
      return false;
    default:
      ui_.Messaggio("Impossibile eliminare l'archivio selezionato. Contattare l'assistenza tecnica.");
      return false;
  }
}

// ---------------------------------------------------------------------------------------
// Selection and the buttons it offers

void Sessione::Selezione(int selezionati) {
  // A new selection also clears the invalid-preview flag. Each ModoLavoro value owns its own slot,
  // so the store and floppy lists keep separate selections.
  elenchi_[static_cast<int>(modo_)] = {selezionati, false};
}

void Sessione::Anteprima(StatoAnteprima s) {
  anteprima_ = s;
  // The flag stays until the next Selezione or ElencoRiletto on that list, and keeps Lavora
  // disabled in Pulsanti.
  if (s == StatoAnteprima::NonValida) elenchi_[static_cast<int>(modo_)].nonValido = true;
}

// The list's slot goes back to its default-constructed record, dropping the selection count and
// the invalid flag.
void Sessione::ElencoRiletto(ModoLavoro elenco) { elenchi_[static_cast<int>(elenco)] = {}; }

const Sessione::LetturaCartella* Sessione::LetturaValida(const std::string& cartella) const {
  const auto l = cartelleLette_.find(cartella);
  // A reading is usable only if there is an entry, it holds a stamp, and the folder's current
  // stamp still equals it. Each call therefore takes a fresh stamp of the folder.
  if (l == cartelleLette_.end() || !l->second.timbro || plat::FolderStamp(cartella) != l->second.timbro) return nullptr;
  return &l->second;
}

std::optional<ElencoFile> Sessione::LeggiElenco(ModoLavoro elenco, std::string_view filtro) {
  const std::string cartella = CartellaElenco(elenco);
  const LetturaCartella* l = LetturaValida(cartella);
  // On a cache miss the folder is read again. A failed read drops both the cached reading and the
  // remembered list, so ElencoCambiato reports a change on the next call.
  if (!l) {
    // Taken before the reading: a change made while it reads moves the stamp.
    auto timbro = plat::SettledFolderStamp(cartella);
    const auto file = ElencoFilePannelli(cartella);
    if (!file) {
      cartelleLette_.erase(cartella);
      letture_[static_cast<int>(elenco)].reset();
      if (elenco == ModoLavoro::Dischetto) ElencoDischettoLetto(false);
      return std::nullopt;
    }
    // A stamp that came back empty is stored anyway, but LetturaValida rejects such an entry, so
    // that folder is read again on every call.
    l = &(cartelleLette_[cartella] = {std::move(timbro), std::make_shared<const FileLetti>(*file)});
  }
  if (elenco == ModoLavoro::Dischetto) ElencoDischettoLetto(true);
  // Folder and filter are remembered per list, so ElencoCambiato can tell when the same call would
  // now give a different list.
  letture_[static_cast<int>(elenco)] = Lettura{cartella, std::string(filtro)};
  return ElencoFile(l->file, filtro);
}

bool Sessione::ElencoCambiato(ModoLavoro elenco, std::string_view filtro) const {
  const auto& l = letture_[static_cast<int>(elenco)];
  // True when the list was never read, its folder changed (another archive or mode), the filter
  // differs, or the folder's stamp moved since the reading.
  return !l || l->cartella != CartellaElenco(elenco) || l->filtro != filtro || !LetturaValida(l->cartella);
}

// Dropping the cached reading forces the next LeggiElenco for this list to read the folder again,
// even if its stamp still matches.
void Sessione::ElencoDaRileggere(ModoLavoro elenco) { cartelleLette_.erase(CartellaElenco(elenco)); }


PulsantiPannello Sessione::Pulsanti(ModoLavoro elenco) const {
  const StatoElenco& e = elenchi_[static_cast<int>(elenco)];
  // With two panels selected: Edita, Duplica, Rinomina and Lavora are off, while Elimina and
  // Copia, plus Sposta on the store list, are on. With none selected, all of these are off.
  const bool uno = e.selezionati == 1;
  const bool alcuni = e.selezionati >= 1;
  PulsantiPannello p;
  p.Edita = p.Duplica = p.Rinomina = uno;
  p.Elimina = p.Copia = alcuni;
  // A panel the preview can't show can't be run.
  p.Lavora = uno && !e.nonValido;
  if (elenco == ModoLavoro::Magazzino) {
    // A new panel in the store needs an archive to hold it, so Nuovo depends on the archive count,
    // not on the selection.
    p.Nuovo = numeroArchivi_ > 0;
    p.Sposta = alcuni;
    // Printing needs the session itself to be in store mode with a valid preview, even when the
    // buttons asked for are those of the store list.
    p.Stampa = modo_ == ModoLavoro::Magazzino && anteprima_ == StatoAnteprima::Valida;
  } else {
    // A panel made while the floppy can't be read would stay where no list shows it.
    p.Nuovo = dischettoLeggibile_;
  }
  return p;
}

// ---------------------------------------------------------------------------------------
// Paths and command lines

std::string Sessione::CartellaArchivio(std::string_view archivio) const {
  // Archive folders are always joined under the frame folder set by Avvia.
  return plat::JoinPath(cartellaTelaio_, archivio);
}

std::string Sessione::CartellaCorrente() const { return CartellaElenco(modo_); }

std::string Sessione::CartellaElenco(ModoLavoro elenco) const {
  // The floppy list lives in kDischetto. The store list lives in the current archive's folder, so
  // it follows every ArchivioCliccato in working scope.
  return elenco == ModoLavoro::Dischetto ? std::string(kDischetto) : CartellaArchivio(archivioCorrente_);
}

// The folder follows the current work mode, not any particular list.
std::string Sessione::PercorsoPannello(std::string_view file) const { return plat::JoinPath(CartellaCorrente(), file); }

std::string Sessione::ComandoEditore(std::string_view cartella, std::string_view file) const {
  return manager::ComandoEditore(cfg_, cartella, file);
}

// ---------------------------------------------------------------------------------------
// Panel operations

bool Sessione::NomeLibero(std::string_view cartella, const std::string& nome) {
  // True means the name is free and any previous error line is cleared. False means the clash is
  // shown and the caller stops.
  if (PannelloEsistente(cartella, nome)) {
    ui_.Errore("Errore_Sovrascrittura_Pannello");
    return false;
  }
  ui_.CancellaErrore();
  return true;
}

bool Sessione::PannelliPresenti(ModoLavoro elenco, const std::vector<std::string>& file, bool* mancanti) {
  // Panels that are gone and panels whose names cannot be reached are gathered apart, because each
  // gets its own sentence.
  std::vector<std::string> via, irraggiungibili;
  const std::string cartella = CartellaElenco(elenco);
  for (const std::string& f : file) {
    if (f.empty()) continue;  // no entry: nothing to check
    if (const auto assente = PannelloAssente(plat::JoinPath(cartella, f))) {
      (*assente == Causa::Irraggiungibile ? irraggiungibili : via).push_back(f);
    }
  }
  // Only panels that are gone set the flag; unreachable ones do not, though they still make the
  // result false.
  if (mancanti) *mancanti = !via.empty();
  if (via.empty() && irraggiungibili.empty()) return true;
  ui_.Errore("Errore_Operazione_Pannello");
  // The place named in the message is the floppy or the current archive, following the list
  // checked.
  const std::string luogo = elenco == ModoLavoro::Dischetto ? " sul dischetto" : " nell'archivio " + archivioCorrente_;
  std::string testo;
  if (!via.empty()) {
    const bool uno = via.size() == 1;
    testo = std::string(uno ? "Il pannello " : "I pannelli ") + ElencoNomiPannelli(via) +
            (uno ? " non si trova pi\xF9" : " non si trovano pi\xF9") + luogo +
            ": \xE8" " stato tolto o rinominato da un altro programma.\r\nL'elenco dei pannelli \xE8" " stato letto di nuovo.";
  }
  if (!irraggiungibili.empty()) {
    const bool uno = irraggiungibili.size() == 1;
    testo += std::string(testo.empty() ? "" : "\r\n") + (uno ? "Il pannello " : "I pannelli ") +
             ElencoNomiPannelli(irraggiungibili) + luogo + (uno ? " non pu\xF2" : " non possono") +
             " essere raggiunt" + (uno ? "o" : "i") + " con il nome che l'elenco mostra: " + (uno ? "il suo" : "il loro") +
             " nome sul disco contiene caratteri che il programma non sa scrivere (mostrati come \"?\").\r\n"
             "Rinominare il file fuori dal programma con lettere, cifre e segni consueti.";
  }
  ui_.Messaggio(testo + "\r\nNessuna operazione \xE8" " stata fatta.");
  return false;
}

bool Sessione::DaMostrare(ModoLavoro elenco, const std::string& file) {
  // True with no file, or when the file's state is anything but Mancante, an unreachable name
  // included. A missing file goes through PannelliPresenti, which reports it and returns false.
  return file.empty() || PannelloAssente(plat::JoinPath(CartellaElenco(elenco), file)) != Causa::Mancante ||
         PannelliPresenti(elenco, {file});
}

bool Sessione::EditorePronto(std::string_view cartella, const std::string& file) {
  // When EditoreApre refuses, the message blames another file in the folder with the same name in
  // different case, and false stops the caller.
  if (EditoreApre(cartella, file)) return true;
  ui_.Messaggio("Il pannello " + NomePannello(file) + " non pu\xF2" " essere aperto nell'editor: nella cartella " +
                std::string(cartella) + " un altro file porta il suo nome, scritto con maiuscole e minuscole diverse." +
                "\r\nRinominare o togliere uno dei due file e riprovare.");
  return false;
}

bool Sessione::NuovoPannello(const std::string& nome) {
  const std::string cartella = CartellaCorrente();
  if (!NomeLibero(cartella, nome)) return false;
  // The result only says the name was free: an editor that does not start shows its error key, but
  // true is still returned.
  if (ui_.EseguiEAttendi(ComandoEditore(cartella, FileNuovoPannello(nome))) == kProgrammaNonAvviato) {
    ui_.Errore("Errore_Edita_Pannello");
  } else {
    ui_.CancellaErrore();
  }
  return true;
}

bool Sessione::ModificaPannello(const std::string& file) {
  const std::string cartella = CartellaCorrente();
  // An empty file name, or a name the editor cannot open, stops here before the window is marked
  // busy.
  if (file.empty() || !EditorePronto(cartella, file)) return false;
  ui_.Occupato(true);
  const int r = ui_.EseguiEAttendi(ComandoEditore(cartella, file));
  ui_.Occupato(false);
  if (r == kProgrammaNonAvviato) {
    ui_.Errore("Errore_Edita_Pannello");
    return false;
  }
  ui_.CancellaErrore();
  return true;
}

// A temporary copy left by an earlier edit that the floppy does not hold: the user says
// whether it goes (Yes) or is edited on (No, the default).  One that came from another
// panel of that name is said to, and goes back only onto that panel.
bool Sessione::TemporaneoDaTenere(const std::string& file, bool nuovo, bool* diUnAltro) {
  // A new panel never counts as coming from another panel, so for it `altro` is false whatever
  // leftover is found.
  const Rimasto r = TemporaneoRimasto(cartellaTelaio_, file, kDischetto);
  const bool altro = !nuovo && r == Rimasto::DiUnAltro;
  // The out flag is written before the early return, so it is set even when no copy was left.
  if (diUnAltro) *diUnAltro = altro;
  if (r == Rimasto::Nessuno) return false;
  const std::string nome = NomePannello(file);
  std::string testo = "Nella cartella del telaio \xE8" " rimasta una modifica del pannello " + nome +
                      " non scritta sul dischetto (" + FileTemporaneo(cartellaTelaio_, file) + ").";
  if (altro) {
    testo += "\r\nATTENZIONE: la modifica non viene dal pannello " + nome +
             " di questo dischetto, ma da un altro pannello con lo stesso nome (di un altro dischetto, o cambiato "
             "da allora): non sostituir\xE0" " il pannello di questo dischetto.";
  }
  testo += "\r\nEliminarla e ripartire dal pannello del dischetto?\r\n";
  testo += altro ? "Rispondendo No la modifica rimasta viene ripresa e conservata nella cartella del telaio: "
                   "sar\xE0" " scritta solo sul pannello da cui viene."
                 : "Rispondendo No la modifica rimasta viene ripresa e poi scritta sul dischetto.";
  // True means the user answered No and the leftover copy is kept for editing. False means there
  // was none, or the user chose to delete it.
  return !ui_.Domanda(testo);
}

bool Sessione::ModificaLibera(const std::string& file, const plat::FileLock& blocco) {
  // A lock that can't be made (a read-only or full machine folder) is no other edit: the
  // copy's own step then says why it can't be made.
  if (!blocco.Busy()) return true;
  ui_.Errore("Errore_Operazione_Pannello");
  ui_.Messaggio("Il pannello " + NomePannello(file) + " del dischetto \xE8" " gi\xE0" " in modifica: la sua copia " +
                FileTemporaneo(cartellaTelaio_, file) + " \xE8" " aperta nell'editor da un altro Ordimo.\r\n"
                "Attendere che quella modifica finisca e riprovare.");
  return false;
}

void Sessione::ModificaRifiutata(const std::string& file, Causa causa, bool nuovo) {
  ui_.Errore("Errore_Operazione_Pannello");
  std::string motivo;
  // The copy is written in the frame folder, so a full disk or a protected folder is reported
  // there, not on the floppy. Only Irraggiungibile keeps the floppy wording from Motivo.
  switch (causa) {
    case Causa::Mancante:
      motivo = ": il pannello non si trova pi\xF9" " sul dischetto";
      break;
    case Causa::Irraggiungibile:
      motivo = Motivo(causa, true);
      break;
    case Causa::Pieno:
      motivo = ": il disco della cartella del telaio " + cartellaTelaio_ + " \xE8" " pieno";
      break;
    case Causa::Protetto:
    case Causa::PannelloProtetto:
      motivo = ": la cartella del telaio " + cartellaTelaio_ + " \xE8" " protetta in scrittura";
      break;
    default:
      motivo = ": la copia nella cartella del telaio " + cartellaTelaio_ + " non \xE8" " riuscita";
      break;
  }
  ui_.Messaggio("Il pannello " + NomePannello(file) + " non pu\xF2" " essere " + (nuovo ? "creato" : "modificato") +
                motivo + ".");
}

void Sessione::RiportaSulDischetto(const std::string& file, bool sostituisci, bool ripresa) {
  ui_.Occupato(true);
  Causa causa = Causa::Sconosciuta;
  // `sostituisci` goes through unchanged. `causa` is filled by RiportaTemporaneo for the Errore
  // message.
  const EsitoTemporaneo r = RiportaTemporaneo(cartellaTelaio_, file, kDischetto, sostituisci, &causa);
  ui_.Occupato(false);
  const std::string nome = NomePannello(file), copia = FileTemporaneo(cartellaTelaio_, file);
  switch (r) {
    case EsitoTemporaneo::Fatto:
    // No copy to write back, as when the editor closed without saving, counts as success and
    // clears the error line.
    case EsitoTemporaneo::NessunaCopia:
      ui_.CancellaErrore();
      return;
    case EsitoTemporaneo::Cambiato:
      ui_.Errore("Errore_Riscrittura_Dischetto");
      // A resumed copy that came from another panel is kept, with instructions to edit it again
      // from its own floppy.
      if (ripresa) {
        ui_.Messaggio("Il pannello " + nome + " sul dischetto non \xE8" " quello da cui viene la modifica ripresa: " +
                      "nessun pannello \xE8" " stato sostituito.\r\nLa modifica \xE8" " conservata nel file " + copia +
                      ": per scriverla, inserire il dischetto da cui viene e modificare di nuovo il pannello " + nome + ".");
        return;
      }
      ui_.Messaggio("Il pannello " + nome + " sul dischetto non \xE8" " pi\xF9" " quello copiato per la modifica: " +
                    "il dischetto \xE8" " stato cambiato, o il pannello modificato o tolto, mentre l'editor era aperto." +
                    "\r\nNessun pannello \xE8" " stato sostituito: la modifica \xE8" " conservata nel file " + copia + ".");
      return;
    case EsitoTemporaneo::Errore:
      ui_.Errore("Errore_Riscrittura_Dischetto");
      ui_.Messaggio("Il pannello " + nome + " non \xE8" " stato scritto sul dischetto" + Motivo(causa, true) +
                    ".\r\nLa modifica \xE8" " conservata nel file " + copia + ".");
      return;
  }
}

bool Sessione::NuovoPannelloDischetto(const std::string& nome) {
  // The name must be free on the floppy, while the editor is checked in the frame folder, where
  // the copy is made.
  if (!NomeLibero(kDischetto, nome)) return false;
  const std::string file = FileNuovoPannello(nome);
  if (!EditorePronto(cartellaTelaio_, file)) return false;
  // The lock lives until the function returns, covering editing and write-back. ModificaLibera
  // refuses only when another holder has it.
  const plat::FileLock blocco(FileBloccoModifica(cartellaTelaio_, file));
  if (!ModificaLibera(file, blocco)) return false;
  const bool tieni = TemporaneoDaTenere(file, true);
  Causa causa = Causa::Sconosciuta;
  // A new panel has no source on the floppy, so the copy is prepared from nothing, or from the
  // leftover the user kept.
  if (PreparaTemporaneo(cartellaTelaio_, file, {}, tieni, &causa) != EsitoTemporaneo::Fatto) {
    ModificaRifiutata(file, causa, true);
    return false;
  }
  if (ui_.EseguiEAttendi(ComandoEditore(cartellaTelaio_, file)) == kProgrammaNonAvviato) {
    // An editor that never started leaves nothing new: a fresh copy is deleted, while a kept
    // leftover stays for a later edit.
    if (!tieni) EliminaTemporaneo(cartellaTelaio_, file);
    ui_.Errore("Errore_Edita_Pannello");
    return false;
  }
  // An editor ended without saving leaves no panel: nothing reaches the floppy.
  RiportaSulDischetto(file, false);
  return true;
}

bool Sessione::ModificaPannelloDischetto(const std::string& file) {
  if (file.empty()) return false;
  // A panel the machine may not change (the floppy's read-only mark, or a write-protected
  // floppy) is not copied out at all: its edit could never come back.
  const std::string pannello = plat::JoinPath(kDischetto, file);
  // The read-only check runs only when a file with exactly that name exists. Other cases go on to
  // the copy step, which reports its own reason.
  if (plat::FileExistsExact(pannello) && plat::IsReadOnlyFile(pannello)) {
    ui_.Messaggio("Il pannello " + NomePannello(file) + " del dischetto \xE8" " protetto in scrittura: " +
                  "non pu\xF2" " essere modificato.\r\nTogliere la protezione dal dischetto o dal pannello e riprovare.");
    return false;
  }
  if (!EditorePronto(cartellaTelaio_, file)) return false;
  // Held until the copy is written back: a second edit of it waits for none of this.
  const plat::FileLock blocco(FileBloccoModifica(cartellaTelaio_, file));
  if (!ModificaLibera(file, blocco)) return false;
  bool diUnAltro = false;
  const bool tieni = TemporaneoDaTenere(file, false, &diUnAltro);
  Causa causa = Causa::Sconosciuta;
  ui_.Occupato(true);
  // The copy is taken from the floppy panel unless the user kept a leftover. The window stays busy
  // while the floppy is read.
  const EsitoTemporaneo p = PreparaTemporaneo(cartellaTelaio_, file, kDischetto, tieni, &causa);
  ui_.Occupato(false);
  if (p != EsitoTemporaneo::Fatto) {
    ModificaRifiutata(file, causa, false);
    return false;
  }
  if (ui_.EseguiEAttendi(ComandoEditore(cartellaTelaio_, file)) == kProgrammaNonAvviato) {
    // The editor changed nothing: a copy equal to the floppy's panel goes, a kept edit stays.
    if (!tieni) EliminaTemporaneo(cartellaTelaio_, file);
    ui_.Errore("Errore_Edita_Pannello");
    return false;
  }
  // The edited copy replaces the floppy panel. A kept leftover that came from another panel is
  // written back in resumed mode, so a changed floppy gets the message for a resumed copy.
  RiportaSulDischetto(file, true, tieni && diUnAltro);
  return true;
}

bool Sessione::DuplicaPannello(const std::string& file, const std::string& nuovo, bool rinomina) {
  const std::string cartella = CartellaCorrente();
  // The check runs on the current mode's folder. RinominaPannello or DuplicaPannello may still
  // report NomeEsistente if a panel of that name appears in between.
  if (!NomeLibero(cartella, nuovo)) return false;
  ui_.Occupato(true);
  Causa causa = Causa::Sconosciuta;
  const EsitoPannello r = rinomina ? RinominaPannello(cartella, file, nuovo, &causa)
                                   : manager::DuplicaPannello(cartella, file, nuovo, &causa);
  ui_.Occupato(false);
  if (r == EsitoPannello::NomeEsistente) {
    ui_.Errore("Errore_Sovrascrittura_Pannello");
    return false;
  }
  if (r == EsitoPannello::Errore) {
    ui_.Errore("Errore_Operazione_Pannello");
    // Motivo uses the floppy wording whenever the session is in floppy mode.
    ui_.Messaggio("Il pannello " + NomePannello(file) + " non \xE8" " stato " + (rinomina ? "rinominato" : "duplicato") +
                  Motivo(causa, modo_ == ModoLavoro::Dischetto) + ".\r\nIl pannello \xE8" " rimasto integro dove era.");
    return false;
  }
  return true;
}

void Sessione::MostraEsito(const EsitoMultiplo& e, const char* chiaveErrore, const char* participio,
                           const std::string& luogo, bool dischetto) {
  // A same-named panel that appeared in the target after the questions was not replaced:
  // its panel did not go through either.
  std::vector<std::string> falliti = e.Falliti;
  std::vector<Causa> cause = e.Cause;
  // Causes are aligned with the names first: failed panels without a recorded cause get
  // Sconosciuta, and panels that now exist in the target get Esistente. For example, Falliti {a,
  // b}, Cause {Pieno} and Esistenti {c} give causes {Pieno, Sconosciuta, Esistente}.
  cause.resize(falliti.size(), Causa::Sconosciuta);
  falliti.insert(falliti.end(), e.Esistenti.begin(), e.Esistenti.end());
  cause.resize(falliti.size(), Causa::Esistente);
  // Failures outrank panels that were not removed, which in turn outrank success, in choosing the
  // one error key shown.
  if (!falliti.empty()) {
    ui_.Errore(chiaveErrore);
  } else if (!e.NonRimossi.empty()) {
    ui_.Errore("Errore_Pannelli_Non_Rimossi");
  } else {
    ui_.CancellaErrore();
  }
  if (!falliti.empty()) {
    const bool uno = falliti.size() == 1;
    // One reason for all is told in the sentence, several one line each.
    const bool stessoMotivo = std::all_of(cause.begin(), cause.end(), [&](Causa c) { return c == cause[0]; });
    std::string testo = std::string(uno ? "Il pannello " : "I pannelli ") + ElencoNomiPannelli(falliti) +
                        (uno ? " non \xE8" " stato " : " non sono stati ") + participio + (uno ? "o" : "i") + luogo +
                        (stessoMotivo ? Motivo(cause[0], dischetto) : "") + ".";
    for (std::size_t i = 0; !stessoMotivo && i < falliti.size(); ++i) {
      const std::string m = Motivo(cause[i], dischetto);
      if (!m.empty()) testo += "\r\n" + NomePannello(falliti[i]) + m + ".";
    }
    ui_.Messaggio(testo + "\r\nOgni pannello coinvolto \xE8" " rimasto integro dove era.");
  }
  // Copied but not removed is told with the chosen and current archive names, as in a move between
  // archives.
  if (e.NonRimossi.size() == 1) {
    ui_.Messaggio("Il pannello " + NomePannello(e.NonRimossi[0]) + " \xE8" " stato copiato nell'archivio " +
                  archivioScelto_ + " ma non \xE8" " stato rimosso dall'archivio " + archivioCorrente_ +
                  ".\r\nOra si trova in entrambi gli archivi.");
  } else if (!e.NonRimossi.empty()) {
    ui_.Messaggio("I pannelli " + ElencoNomiPannelli(e.NonRimossi) + " sono stati copiati nell'archivio " + archivioScelto_ +
                  " ma non sono stati rimossi dall'archivio " + archivioCorrente_ +
                  ".\r\nOra si trovano in entrambi gli archivi.");
  }
}

bool Sessione::EliminaPannelli(const std::vector<std::string>& file, bool* cestinoCreato) {
  const bool dischetto = modo_ == ModoLavoro::Dischetto;
  // On the floppy or in kCestino the panels are deleted for good. Elsewhere
  // manager::EliminaPannelli is given the archive and the files.
  const bool definitivo = dischetto || archivioCorrente_ == kCestino;
  // False only when the user declines. Partial failures still return true after MostraEsito
  // reports them.
  if (!ui_.Domanda(definitivo ? kDomandaEliminaDefinitiva : kDomandaCestino)) return false;
  ui_.Occupato(true);
  const EsitoMultiplo e = dischetto ? EliminaPannelliCartella(kDischetto, file)
                                    : manager::EliminaPannelli(cartellaTelaio_, archivioCorrente_, file);
  ui_.Occupato(false);
  if (cestinoCreato) *cestinoCreato = e.CestinoCreato;
  MostraEsito(e, "Errore_Operazione_Pannello", "eliminat", "", dischetto);
  // The list just changed, so its selection record is reset.
  ElencoRiletto(modo_);
  return true;
}

Sostituire Sessione::DomandaSostituzione(const std::string& destinazione, bool sposta) {
  // The origin is fixed when the question is built, from the mode and the current archive at that
  // time.
  const std::string origine =
      modo_ == ModoLavoro::Dischetto ? std::string("del dischetto") : "dell'archivio " + archivioCorrente_;
  // The lambda captures `this`, so the returned Sostituire must not be called after the session is
  // gone.
  return [this, destinazione, origine, sposta](const std::string& file, const std::string& esistente) {
    const std::string nome = NomePannello(file), vecchio = NomePannello(esistente);
    std::string testo = destinazione + " esiste gi\xE0" " il pannello " + vecchio +
                        ".\r\nSostituirlo con il pannello " + nome + " " + origine + "?";
    // When the existing panel's name differs from the incoming one, the question adds that the
    // replacement takes the incoming name.
    if (vecchio != nome) testo += "\r\nSostituito, il pannello si chiamer\xE0" " " + nome + ".";
    testo += "\r\nRispondendo No il pannello " + nome + (sposta ? " non viene spostato" : " non viene copiato") +
             " e gli altri proseguono.";
    return ui_.Domanda(testo);
  };
}

void Sessione::VersoArchivio(const std::vector<std::string>& file, bool sposta) {
  const Sostituire domanda = DomandaSostituzione("Nell'archivio " + archivioScelto_, sposta);
  // No progress callbacks come from the caller. CopiaOccupando still marks the window busy at the
  // first panel copied.
  const EsitoMultiplo e = CopiaOccupando({}, [&](const Avanzamento& av) {
    return manager::CopiaPannelli(CartellaCorrente(), CartellaArchivio(archivioScelto_), file, sposta, av, domanda);
  });
  // FineOperazioneArchivi does not touch archivioScelto_, so the message below still names the
  // chosen target.
  FineOperazioneArchivi();
  paginaArchivi_.Istruzione = kIstruzioneLavoro;
  MostraEsito(e, "Errore_Operazione_Pannello", sposta ? "spostat" : "copiat", " nell'archivio " + archivioScelto_,
              false);
}

// The window is busy from the first panel copied, after the questions, to the end.
EsitoMultiplo Sessione::CopiaOccupando(const Avanzamento& a,
                                      const std::function<EsitoMultiplo(const Avanzamento&)>& copia) {
  bool occupato = false;
  Avanzamento av = a;
  // The wrapped callback marks the window busy once, at the first file, and then calls the
  // caller's own callback if there is one.
  av.primaDi = [&](const std::string& file) {
    if (!occupato) ui_.Occupato(occupato = true);
    if (a.primaDi) a.primaDi(file);
  };
  const EsitoMultiplo e = copia(av);
  // Busy is cleared only if it was set, so a copy that never reached a file, for example because
  // every replacement was declined, leaves the window untouched.
  if (occupato) ui_.Occupato(false);
  return e;
}

void Sessione::CopiaSuArchivio(const std::vector<std::string>& file) { VersoArchivio(file, false); }
void Sessione::SpostaSuArchivio(const std::vector<std::string>& file) { VersoArchivio(file, true); }

void Sessione::CopiaSuDischetto(const std::vector<std::string>& file, const Avanzamento& a) {
  const Sostituire domanda = DomandaSostituzione("Sul dischetto", false);
  // The error line is cleared before the copy starts, so only this copy's result is left showing.
  ui_.CancellaErrore();
  const EsitoMultiplo e = CopiaOccupando(a, [&](const Avanzamento& av) {
    // The frame folder goes in beside the source and the floppy, and the caller's progress
    // callback is passed on inside the wrapper.
    return manager::CopiaPannelliSuDischetto(cartellaTelaio_, CartellaCorrente(), kDischetto, file, av, domanda);
  });
  FineOperazioneArchivi();
  MostraEsito(e, "Errore_Copia_Dischetto", "copiat", " sul dischetto", true);
}

void Sessione::AvviaSulPannello(const std::string& programma, const std::string& percorso, bool percorsoHost,
                                const char* chiaveErrore) {
  // `percorsoHost` goes straight through to ComandoProgramma. Only a program that could not start
  // sets the error key; any exit code clears it.
  if (ui_.EseguiEAttendi(ComandoProgramma(cartellaTelaio_, programma, percorso, percorsoHost)) ==
      kProgrammaNonAvviato) {
    ui_.Errore(chiaveErrore);
  } else {
    ui_.CancellaErrore();
  }
}

void Sessione::LavoraPannello(const std::string& percorso) {
  // Only running a panel marks the window busy; simulating and printing do not.
  ui_.Occupato(true);
  AvviaSulPannello(cfg_.Esecutore, percorso, true, "Errore_Lavora_Pannello");
  ui_.Occupato(false);
}

void Sessione::SimulaPannello(const std::string& percorso) {
  AvviaSulPannello(cfg_.Simulatore, percorso, false, "Errore_Simulatore_Pannello");
}

bool Sessione::StampaPannello(const std::string& percorso) {
  // With no print program configured, nothing runs and false tells the caller so.
  if (cfg_.Stampa.empty()) return false;
  AvviaSulPannello(cfg_.Stampa, percorso, true, "Errore_Stampa_Pannello");
  return true;
}

// ---------------------------------------------------------------------------------------
// The control-program page

void Sessione::AperturaFormato() {
  // Format and PLC change share one page: paginaFormato_ chooses which, and plcScelto_ starts
  // false so the action button stays disabled until PlcScelto.
  riquadro_ = RiquadroDestro::Disco;
  Stato(StatoOperazione::FormatoSenzaPlc);
  paginaFormato_ = true;
  plcScelto_ = false;
}

void Sessione::AperturaCambioPlc() {
  riquadro_ = RiquadroDestro::Disco;
  Stato(StatoOperazione::CambioPlcSenzaPlc);
  paginaFormato_ = false;
  plcScelto_ = false;
}

void Sessione::PlcScelto() {
  plcScelto_ = true;
  Stato(paginaFormato_ ? StatoOperazione::FormatoConPlc : StatoOperazione::CambioPlcConPlc);
}

// Clearing the choice disables the page's action button again until a new PLC is picked.
void Sessione::PaginaPlcLetta() { plcScelto_ = false; }

PaginaPlc Sessione::Plc() const {
  PaginaPlc p;
  p.Istruzione = paginaFormato_ ? "Seleziona il PLC da installare" : "Seleziona il PLC da sostituire";
  p.Annulla = paginaFormato_ ? "Esci da formattazione" : "Esci da cambio PLC";
  // Each pair is shown first, then usable. With the format page and a PLC chosen, Formatta is
  // {true, true} and CambiaPlc is {false, false}.
  p.Formatta = {paginaFormato_, paginaFormato_ && plcScelto_};
  p.CambiaPlc = {!paginaFormato_, !paginaFormato_ && plcScelto_};
  p.DettagliVisibili = !paginaFormato_;
  return p;
}

void Sessione::MappaPlc(const std::string& nome) {
  const auto cmd = ComandoMappa(cfg_, cartellaTelaio_, nome);
  // A missing map command means nothing runs and no error is shown.
  if (!cmd) return;
  // The map reports its own failure (a source it can't read) by its exit code, as one
  // that could not start is reported.  A map ended by a signal did start: it broke off.
  // Any other answer is a map that ran to its end.
  const int r = ui_.EseguiEAttendi(*cmd);
  // The signal check comes first. Otherwise any positive code, or a program that did not start, is
  // a failed map, and every other answer leaves the error line as it was.
  if (r >= kFineDaSegnale) {
    ui_.Errore("Errore_Mappa_Interrotta");
  } else if (r > 0 || r == kProgrammaNonAvviato) {
    ui_.Errore("Errore_Mappa_Pannello");
  }
}

bool Sessione::SistemaDaScrivere(const VocePlc& plc) {
  const std::vector<std::string> mancanti = SistemaIlleggibile(cfg_, cartellaTelaio_, plc.Nome);
  // An empty list means every system file can be read, so the write may go ahead.
  if (mancanti.empty()) return true;
  const bool uno = mancanti.size() == 1;
  ui_.OperazioneInCorso("Errore: sistema del telaio incompleto.", false);
  ui_.Messaggio(std::string(uno ? "Manca il file " : "Mancano i file ") + Elenco(mancanti) +
                (uno ? " (o non si pu\xF2" " leggere)" : " (o non si possono leggere)") +
                ": il sistema del telaio non pu\xF2" " essere scritto sul dischetto.\r\n"
                "Il dischetto non \xE8" " stato modificato.");
  return false;
}

std::optional<EsitoPlc> Sessione::Formatta(const VocePlc& plc) {
  // Nothing is erased for a system that can't be written whole.
  if (!SistemaDaScrivere(plc)) return std::nullopt;
  // The floppy is read again to see whether it holds panels; only then does the user have to
  // confirm the erase.
  if (manager::LeggiDischetto(cfg_).ContienePannelli && !ui_.Domanda(kDomandaFormato)) return std::nullopt;
  ui_.Occupato(true);
  ui_.OperazioneInCorso("Formattazione in corso...", true);
  // The outcome starts as a failed format, so a missing command or a non-zero exit leaves it there
  // and nothing is installed.
  enum class Esito { Fatto, Formato, Scrittura } esito = Esito::Formato;
  // The format's exit code tells whether it worked; a missing program or an empty setting
  // is a failed format.
  const auto cmd = ComandoFormat(cfg_);
  if (cmd && ui_.EseguiEAttendi(*cmd) == 0) {
    ui_.OperazioneInCorso("Installazione sistema in corso...", true);
    // The callback lets InstallazioneSistema call ui_.Eventi while it writes. Any non-zero count
    // is a failed write.
    const int n = InstallazioneSistema(cfg_, cartellaTelaio_, plc.Nome, [this] { ui_.Eventi(); });
    esito = n == 0 ? Esito::Fatto : Esito::Scrittura;
  }
  ui_.Occupato(false);
  // Only success carries the PLC text. A failure carries an empty string and its error key
  // instead.
  if (esito == Esito::Fatto) return EsitoPlc{false, "Formattazione completata correttamente.", TestoPlc(plc), {}};
  const bool formato = esito == Esito::Formato;
  return EsitoPlc{false,
                  formato ? "Errore durante la formattazione del dischetto." : "Errore durante la scrittura del nuovo PLC.",
                  std::string(), formato ? "Errore_Formattazione" : "Errore_Installazione_Sistema"};
}

std::optional<EsitoPlc> Sessione::CambiaPlc(const VocePlc& plc) {
  if (!SistemaDaScrivere(plc)) return std::nullopt;
  // The window waits for the change as it waits for a format.
  ui_.Occupato(true);
  ui_.OperazioneInCorso("Sostituzione PLC in corso...", true);
  // Without a confirmation question, the outcome starts as a failed erase, which stands if
  // EliminaProgrammi returns false, and in that case nothing is installed.
  enum class Esito { Fatto, Cancellazione, Scrittura } esito = Esito::Cancellazione;
  if (EliminaProgrammi()) {
    const int n = InstallazioneSistema(cfg_, cartellaTelaio_, plc.Nome, [this] { ui_.Eventi(); });
    esito = n == 0 ? Esito::Fatto : Esito::Scrittura;
  }
  ui_.Occupato(false);
  switch (esito) {
    case Esito::Fatto:
      return EsitoPlc{true, "Sostituzione PLC completata correttamente.", TestoPlc(plc), {}};
    case Esito::Cancellazione:
      // Here the PLC text is nullopt, while a failed write gives an empty string, so the caller
      // can tell the two failures apart.
      return EsitoPlc{false, "Errore durante la cancellazione del vecchio PLC.", std::nullopt,
                      "Errore_Cancellazione_Sistema"};
    case Esito::Scrittura:
      break;
  }
  return EsitoPlc{false, "Errore durante la scrittura del nuovo PLC.", std::string(), "Errore_Installazione_Sistema"};
}

}  // namespace manager
