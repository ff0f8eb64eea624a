/*
 * Inspects and prepares the disk location kDischetto for a machine. LeggiDischetto counts the
 * system programs and the other programs found there, matches the first other program against the
 * PLC table and compares it with the copy in the configured PLC folder, and derives a Risultato
 * from these counts. SistemaTelaio is the one list of system files, as origin and destination
 * pairs, that SistemaIlleggibile checks and InstallazioneSistema copies. The rest builds commands
 * for formatting, for the I/O map and for an update check from Configurazione fields.
 */
#include "manager/dischetto.h"

#include <cstdio>
#include <tuple>

#include "platform/paths.h"
#include "platform/text.h"
#include "trameo/formato_pannello.h"

namespace manager {

namespace {

// Drops the last four characters; a name of four or fewer gives an empty base.
std::string Base(const std::string& nome) { return nome.size() >= 4 ? nome.substr(0, nome.size() - 4) : std::string(); }

// Tuple from year to second, so < compares times year first, to the second.
auto Chiave(const plat::FileTime& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); }

}  // namespace

bool ProgrammaDiSistema(std::string_view base) {
  return plat::SameName(base, "VELMISA") || plat::SameName(base, "CORVIX") || plat::SameName(base, "ULMEX");
}

StatoDischetto LeggiDischetto(const Configurazione& c) {
  StatoDischetto s;
  const auto tutti = plat::TryListFiles(kDischetto, trameo::kSchemaPannelli);
  // A location that cannot be listed returns the default state.
  if (!tutti) return s;
  s.ContienePannelli = !tutti->empty();

  bool riconosciuto = false;
  for (const std::string& f : plat::ListFiles(kDischetto, "*.exe")) {
    const std::string b = Base(f);
    if (ProgrammaDiSistema(b)) {
      ++s.Sistemi;
      continue;
    }
    ++s.Programmi;
    // Only the first recognised program is compared; later ones are still counted.
    if (riconosciuto) continue;
    for (const VocePlc& v : c.TabellaPlc) {
      // Entries with an empty File are skipped, and the table name must equal the base exactly.
      if (v.File.empty() || v.Nome != b) continue;
      riconosciuto = true;
      s.NomePlc = b;
      s.DescrizionePlc = v.Descrizione;
      const std::string suDisco = std::string(kDischetto) + b + ".exe";
      const std::string copia = FilePlc(c, b, ".exe");
      const auto l1 = plat::FileLength(suDisco), l2 = plat::FileLength(copia);
      const auto t1 = plat::ModificationTime(suDisco), t2 = plat::ModificationTime(copia);
      // Identical only when both lengths and both times were read and match; any value that cannot
      // be read makes it false.
      s.Identico = l1 && l2 && t1 && t2 && *l1 == *l2 && *t1 == *t2;
      break;
    }
  }
  // With three or more system programs: no other program gives kSenzaPlc, otherwise the comparison
  // decides, and an unrecognised program leaves Identico false, so 3 system files plus 1 unknown
  // program give kPlcObsoleto. With fewer: none gives kSenzaSistema, one or two give
  // kSistemaIncompleto.
  if (s.Sistemi >= 3) {
    s.Risultato = s.Programmi == 0 ? kSenzaPlc : (s.Identico ? kDischettoValido : kPlcObsoleto);
  } else {
    s.Risultato = s.Sistemi == 0 ? kSenzaSistema : kSistemaIncompleto;
  }
  return s;
}

std::string FilePlc(const Configurazione& c, std::string_view nome, std::string_view estensione) {
  return plat::JoinPath(c.CartellaPlc, std::string(nome) + std::string(estensione));
}

std::vector<FileSistema> SistemaTelaio(const Configurazione& c, std::string_view cartellaTelaio,
                                       std::string_view nomePlc) {
  const std::string a(kDischetto);
  const std::string plc = std::string(nomePlc) + ".exe";
  // Six pairs in fixed order; the key file comes from the machine folder, every other origin from
  // the PLC folder.
  return {
      {FilePlc(c, "Velmisa", ".exe"), a + "Velmisa.exe"},
      {plat::JoinPath(cartellaTelaio, "Velmisa.key"), a + "Velmisa.key"},
      {plat::JoinPath(c.CartellaPlc, plc), a + plc},
      {FilePlc(c, "Corvix", ".exe"), a + "Corvix.exe"},
      {FilePlc(c, "Ulmex", ".exe"), a + "Ulmex.exe"},
      {FilePlc(c, "Ulmex", ".key"), a + "Ulmex.key"},
  };
}

std::vector<std::string> SistemaIlleggibile(const Configurazione& c, std::string_view cartellaTelaio,
                                            std::string_view nomePlc) {
  std::vector<std::string> v;
  for (const FileSistema& f : SistemaTelaio(c, cartellaTelaio, nomePlc)) {
    // A file counts as unreadable when its first byte cannot be read.
    if (!plat::ReadFileHead(f.Origine, 1)) v.push_back(f.Origine);
  }
  return v;
}

// Calls eventi before each copy and goes on after a failure, returning how many copies failed;
// zero means all succeeded.
int InstallazioneSistema(const Configurazione& c, std::string_view cartellaTelaio, std::string_view nomePlc,
                         const std::function<void()>& eventi) {
  int falliti = 0;
  for (const FileSistema& f : SistemaTelaio(c, cartellaTelaio, nomePlc)) {
    if (eventi) eventi();
    if (!plat::CopyFile(f.Origine, f.Dischetto, true)) ++falliti;
  }
  return falliti;
}

bool EliminaProgrammi() {
  if (!plat::TryListFiles(kDischetto, "*.exe")) return false;
  // False when the location cannot be listed or deletion reports a negative result.
  return plat::DeleteFiles(std::string(kDischetto) + "*.exe") >= 0;
}

std::vector<int> PlcDisponibili(const Configurazione& c) {
  std::vector<int> v;
  for (int i = 0; i < kMaxPlc; ++i) {
    const VocePlc& p = c.TabellaPlc[static_cast<std::size_t>(i)];
    // The first entry with a blank File ends the list, so entries after a gap are never offered.
    if (plat::Trim(p.File).empty()) break;
    if (plat::FileExists(plat::JoinPath(c.CartellaPlc, p.File))) v.push_back(i);
  }
  return v;
}

std::string TestoPlc(const VocePlc& v) { return v.Nome + " - " + v.Descrizione; }

// Fields stay empty when length or time cannot be read; the date is day/month/year.
DatiFile LeggiDatiFile(std::string_view percorso) {
  DatiFile d;
  if (const auto l = plat::FileLength(percorso)) d.Dimensione = std::to_string(*l);
  if (const auto t = plat::ModificationTime(percorso)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t->day, t->month, t->year);
    d.Data = buf;
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t->hour, t->minute, t->second);
    d.Ora = buf;
  }
  return d;
}

std::optional<std::string> ComandoFormat(const Configurazione& c) {
  if (plat::Trim(c.Format).empty()) return std::nullopt;
  return "command.com /C " + std::string(kCartellaSupporto) + c.Format;
}

std::optional<std::string> ComandoMappa(const Configurazione& c, std::string_view cartellaTelaio,
                                        std::string_view nomePlc) {
  if (plat::Trim(c.MappaIO).empty()) return std::nullopt;
  return plat::JoinPath(cartellaTelaio, c.MappaIO) + " " + FilePlc(c, nomePlc, ".ASM");
}

// Both programs must be found and the copy must be strictly older than the master, compared down
// to the second; equal times give nullopt. The command runs the updater with the copy's path as
// its only argument.
std::optional<plat::CommandLine> ControllaAggiornamento(std::string_view cartellaTelaio) {
  const auto master = plat::FindProgram(std::string(kCartellaSupporto) + "Ordimo.exe");
  const auto copia = plat::FindProgram(plat::JoinPath(cartellaTelaio, "Ordimo.exe"));
  if (!master || !copia) return std::nullopt;
  const auto t2 = plat::ModificationTime(plat::ToVirtual(*master));
  const auto t1 = plat::ModificationTime(plat::ToVirtual(*copia));
  if (!t1 || !t2 || !(Chiave(*t1) < Chiave(*t2))) return std::nullopt;
  plat::CommandLine cmd;
  cmd.program = std::string(kCartellaSupporto) + "Update.exe";
  cmd.args = {copia->string()};
  return cmd;
}

}  // namespace manager
