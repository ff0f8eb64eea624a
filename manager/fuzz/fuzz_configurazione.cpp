// Fuzz target: arbitrary bytes read as the machine's "Ordimo.ini" (and, after the first
// record separator byte 0x1E, "Ordimo.sav") by the manager's settings reader and by the
// editor's; then the manager's start modes saved and read again.
//
// Besides the sanitizers it checks what the readers promise: a known result; the help
// mode 1 to 3 and the start mode 0 to 3; the lengths of names never negative; a control
// program's name is its file without the extension; the modes saved read back as saved.
#include <cstdint>
#include <string>
#include <string_view>

#include "manager/configurazione.h"
#include "model/impostazioni.h"
#include "telaio/testing/fuzz.h"

namespace {

using telaio::testing::DriveFuzz;
using telaio::testing::Verifica;

constexpr std::string_view kCartella = "C:\\brisola\\telaio1";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DriveFuzz();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  const std::size_t separatore = ingresso.find('\x1E');
  DriveFuzz().Scrivi("brisola/telaio1/Ordimo.ini", ingresso.substr(0, separatore));
  if (separatore == std::string_view::npos)
    std::filesystem::remove(DriveFuzz().C("brisola/telaio1/Ordimo.sav"));
  else
    DriveFuzz().Scrivi("brisola/telaio1/Ordimo.sav", ingresso.substr(separatore + 1));

  const model::ImpostazioniEditor editor = model::LeggiImpostazioni(kCartella);
  Verifica(editor.IniPresente, "the editor finds the settings");
  Verifica(editor.ModoEsperto >= 1 && editor.ModoEsperto <= 3, "the editor's help mode is 1 to 3");

  manager::Configurazione c;
  const manager::EsitoConfigurazione esito = manager::LeggiConfigurazione(kCartella, c);
  Verifica(esito == manager::EsitoConfigurazione::Letta || esito == manager::EsitoConfigurazione::Corrotta,
           "the settings are read or a key is missing");
  if (esito != manager::EsitoConfigurazione::Letta) return 0;
  Verifica(c.ModalitaEsperto == ui::ModoEspertoDaNumero(static_cast<int>(c.ModalitaEsperto)), "the help mode is 1 to 3");
  Verifica(c.ModalitaAvvio >= 0 && c.ModalitaAvvio <= 3, "the start mode is 0 to 3");
  Verifica(c.LunghezzaNomeArchivio >= 0 && c.LunghezzaNomePannello >= 0, "name lengths are never negative");
  for (const manager::VocePlc& v : c.TabellaPlc)
    Verifica(v.Nome.empty() || v.File.starts_with(v.Nome), "a control program's name is its file's");

  // The modes saved as the window closes, and read again.
  for (const ui::ModoEsperto modo : {ui::ModoEsperto::Nessuno, ui::ModoEsperto::Piccolo}) {
    const bool massimizzata = modo == ui::ModoEsperto::Nessuno;
    Verifica(manager::SalvaModalita(kCartella, modo, massimizzata), "the modes are saved");
    manager::Configurazione dopo;
    Verifica(manager::LeggiConfigurazione(kCartella, dopo) == manager::EsitoConfigurazione::Letta, "the settings read again after the save");
    Verifica(dopo.ModalitaEsperto == modo && dopo.ModalitaAvvio == (massimizzata ? 1 : 0),
             "the modes read back as saved");
  }
  return 0;
}
