#pragma once
// The floppy in drive A: as the machine reads it: its panels, the machine system (three
// system programs, two key lists) and one control program (PLC) from the settings' list;
// the check of what is on it, the writing of the system, the PLC change, the format
// command and the self-update check.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manager/configurazione.h"
#include "platform/files.h"
#include "platform/process.h"

namespace manager {

inline constexpr std::string_view kDischetto = "a:\\";

// Results of LeggiDischetto.
inline constexpr int16_t kDischettoIlleggibile = -1;
inline constexpr int16_t kPlcObsoleto = 0;
inline constexpr int16_t kDischettoValido = 1;
inline constexpr int16_t kSenzaPlc = 2;
inline constexpr int16_t kSistemaIncompleto = 3;
inline constexpr int16_t kSenzaSistema = 4;

struct StatoDischetto {
  int16_t Risultato = kDischettoIlleggibile;
  bool ContienePannelli = false;      // any ".KN3" file
  int Sistemi = 0;                    // system programs found (0 to 3)
  int Programmi = 0;                  // other ".exe" files
  std::string NomePlc;                // the PLC recognised (the first of the list found), or ""
  std::string DescrizionePlc;
  bool Identico = false;              // the recognised PLC equals its copy in the PLC folder
};

// Checks the floppy: whether it can be read and holds panels, the system and the PLC.  (Its
// panel list is the manager's one list read, ElencoFilePannelli.)
StatoDischetto LeggiDischetto(const Configurazione& c);

// True for the base name of a system program (VELMISA, CORVIX, ULMEX, any case).
bool ProgrammaDiSistema(std::string_view base);

// The six files of a complete system, in the order they are written: source and the
// floppy file.
struct FileSistema {
  std::string Origine;
  std::string Dischetto;
};
std::vector<FileSistema> SistemaTelaio(const Configurazione& c, std::string_view cartellaTelaio,
                                       std::string_view nomePlc);
// The sources among them that can't be read (missing, not a file, refused), in the same
// order; empty when the whole system is there to be written.  A format or a change looks
// first, so that a floppy is never erased for a system that can't be written.
std::vector<std::string> SistemaIlleggibile(const Configurazione& c, std::string_view cartellaTelaio,
                                            std::string_view nomePlc);
// Writes them (replacing files); `eventi` runs before each copy.  The number of copies
// that failed; a failed copy does not stop the others.
int InstallazioneSistema(const Configurazione& c, std::string_view cartellaTelaio, std::string_view nomePlc,
                         const std::function<void()>& eventi = {});
// Deletes every ".exe" of the floppy; false when one could not be deleted or the floppy
// cannot be read (no ".exe" on it is no failure).
bool EliminaProgrammi();

// The PLCs offered for a format or a change: the entries of the list up to the first
// without a file, whose program exists in the PLC folder; indices into TabellaPlc.
std::vector<int> PlcDisponibili(const Configurazione& c);
// The list text of an entry: Nome " - " Descrizione.
std::string TestoPlc(const VocePlc& v);
std::string FilePlc(const Configurazione& c, std::string_view nome, std::string_view estensione);

// Size, date (dd/MM/yyyy) and time (HH:mm:ss) of a file; empty texts when it can't be read.
struct DatiFile {
  std::string Dimensione, Data, Ora;
};
DatiFile LeggiDatiFile(std::string_view percorso);

// The command line of the format: "command.com /C " and the support folder's program
// named by Format; nullopt when Format is blank.
std::optional<std::string> ComandoFormat(const Configurazione& c);
// The command line of the I/O map of a PLC: the machine folder's MappaIO and the PLC's
// ".ASM" source; nullopt when MappaIO is blank.
std::optional<std::string> ComandoMappa(const Configurazione& c, std::string_view cartellaTelaio,
                                        std::string_view nomePlc);

// The self-update: the updater to start when the support folder holds a manager newer
// than the machine folder's copy; nullopt when there is nothing to update (either copy
// missing, or the machine's copy not older).
std::optional<plat::CommandLine> ControllaAggiornamento(std::string_view cartellaTelaio);

}  // namespace manager
