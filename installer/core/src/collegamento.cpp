// The desktop shortcut to the manager: a desktop entry in the user's desktop folder.
#include "installer/installazione.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"

namespace installer {
namespace {

// The host form of a path (every form the platform maps is absolute); empty when it maps
// nowhere.
std::string Host(std::string_view percorso) {
  const auto h = plat::ToHost(percorso);
  return h ? h->string() : std::string();
}

}  // namespace

// Finds the desktop folder. XDG_CONFIG_HOME counts only when absolute, otherwise HOME/.config is
// used. The first XDG_DESKTOP_DIR line in user-dirs.dirs whose value ends up absolute wins; only
// the first 65536 bytes of that file are read. For example, with HOME=/home/u, "$HOME/Scrivania"
// gives /home/u/Scrivania. With no usable line the result is HOME/Desktop.
std::string CartellaDesktop() {
  const std::string casa = plat::EnvironmentVariable("HOME");
  std::string config = plat::EnvironmentVariable("XDG_CONFIG_HOME");
  if (config.empty() || config.front() != '/') config = casa + "/.config";
  if (const auto testo = plat::ReadFile(config + "/user-dirs.dirs", 65536)) {
    for (const std::string& riga : plat::SplitLines(*testo)) {
      const std::string r = plat::Trim(riga);
      const std::string chiave = "XDG_DESKTOP_DIR=";
      if (r.rfind(chiave, 0) != 0) continue;
      std::string valore = r.substr(chiave.size());
      // Only a value wrapped in a pair of quotes is unwrapped; a lone quote stays in the value.
      if (valore.size() >= 2 && valore.front() == '"' && valore.back() == '"') {
        valore = valore.substr(1, valore.size() - 2);
      }
      // 5 is the length of "$HOME".
      if (valore.rfind("$HOME", 0) == 0) valore = casa + valore.substr(5);
      if (!valore.empty() && valore.front() == '/') return valore;
    }
  }
  return casa + "/Desktop";
}

// Inside double quotes a backslash escapes '"', '`', '$' and itself; '%' is doubled
// (field codes); then the value is escaped as every string of the file is.
std::string ArgomentoExec(std::string_view argomento) {
  // Quotes one Exec argument in two layers. For example, a%b"c first becomes "a%%b\"c" and then
  // "a%%b\\"c", because the second pass doubles the backslash.
  std::string tra = "\"";
  for (char c : argomento) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') tra += '\\';
    if (c == '%') tra += '%';
    tra += c;
  }
  tra += '"';
  std::string valore;
  // This pass is the general string escaping of the desktop file, applied over the Exec quoting.
  for (char c : tra) {
    switch (c) {
      case '\\': valore += "\\\\"; break;
      case '\n': valore += "\\n"; break;
      case '\t': valore += "\\t"; break;
      case '\r': valore += "\\r"; break;
      default: valore += c; break;
    }
  }
  return valore;
}

std::string VoceDesktop(const std::string& programma, const std::string& cartellaTelaio,
                        const std::string& driveC, const std::string& driveA,
                        const std::string& cartellaLavoro) {
  // env passes both drive roots to the program as variables; the machine folder becomes an extra
  // argument only when there is one.
  std::string exec = "env " + ArgomentoExec("TELAIO_DRIVE_C=" + driveC) + " " +
                     ArgomentoExec("TELAIO_DRIVE_A=" + driveA) + " " + ArgomentoExec(programma);
  if (!cartellaTelaio.empty()) exec += " " + ArgomentoExec(cartellaTelaio);
  std::string lavoro;
  // Path is not a command line, so it gets only the string escaping and no quoting.
  for (char c : cartellaLavoro) lavoro += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.0\n"
         "Name=" + std::string(kNomeCollegamento) + "\n"
         "Comment=Ordimo\n"
         "Exec=" + exec + "\n"
         "Path=" + lavoro + "\n"
         "Terminal=false\n";
}

namespace {
std::string PercorsoVoce() { return Host(CartellaDesktop()) + "/" + std::string(kNomeCollegamento) + ".desktop"; }
}  // namespace

bool Installatore::CollegamentoPresente() const { return plat::FileExists(PercorsoVoce()); }

bool Installatore::CreaCollegamento() {
  const std::string desktop = Host(CartellaDesktop());
  const std::string driveC = plat::DriveRoot('C').value_or(std::string()).string();
  const std::string driveA = plat::DriveRoot('A').value_or(std::string()).string();
  const auto trovato = plat::FindProgram(kManager);
  // When FindProgram finds nothing, the entry points at Ordimo inside the support folder.
  const std::string programma = trovato ? trovato->string() : Host(std::string(trameo::kCartellaSupporto) + "Ordimo");
  const std::string telaio = CartellaTelaio();
  // The working folder falls back from the machine folder to the support folder, and then to drive
  // C's root.
  std::string lavoro = Host(telaio.empty() ? std::string(trameo::kCartellaSupporto) : telaio);
  if (lavoro.empty()) lavoro = driveC;
  const std::string voce = PercorsoVoce();
  // The result is not checked: a folder that could not be made shows up as the write failing.
  plat::MakeFolders(desktop);
  // Removes temporaries left by an earlier write of the entry that was cut short, and logs it.
  AvanziTolti(plat::RemoveLeftoverTemporaries(voce), plat::FromHostText(voce));
  // Nothing is written when the desktop or the program path is empty.
  const bool scritto = !desktop.empty() && !programma.empty() &&
                       plat::WriteFileAtomic(voce, VoceDesktop(programma, plat::ToHostName(telaio), driveC, driveA, lavoro));
  if (!scritto) {
    Mostra({std::string(kTitoloProgramma), "Impossibile creare il collegamento col desktop", Icona::Nessuna});
    return false;
  }
  // Desktops start only entries that are marked executable.
  plat::MakeExecutable(voce);
  return true;
}

}  // namespace installer
