#pragma once
// The machine folder's settings files "Ordimo.ini" and "Ordimo.sav": their paths, every key
// the manager and the editor read or write in them, the reading rule with its typed reads,
// and the writes; and the editor's settings read from them.
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// The text a missing section or key gives.
inline constexpr std::string_view kSezioneNonTrovata = "sezione non trovata";

enum class FileImpostazioni {
  Ini,  // "Ordimo.ini": the machine's parameters, control programs and outside programs;
        // the user or the installer writes it, no program of the suite does
  Sav,  // "Ordimo.sav": the user's state, which the manager and the editor write
};

// A key: its file, its [section] and its name; a name with a number from 1 on ends with
// that number ("Telaio1").
struct ChiaveImpostazione {
  FileImpostazioni File;
  std::string_view Sezione;
  std::string_view Nome;
  int Numero;
};

// Every key.  Two names stand in both files, one key of each program: the help and start
// modes of the manager are its user state in "Ordimo.sav" (it writes them back at exit),
// those of the editor a setting of the machine in "Ordimo.ini" (no program writes them).
namespace chiave {
using enum FileImpostazioni;
// The machine values, which the manager hands the editor on its command line.
inline constexpr ChiaveImpostazione Frontura{Ini, "Parametri", "Frontura", 0};
inline constexpr ChiaveImpostazione LisciPrimaDopo{Ini, "Parametri", "LisciPrimaDopo", 0};
inline constexpr ChiaveImpostazione IngombroPettini{Ini, "Parametri", "IngombroPettini", 0};
inline constexpr ChiaveImpostazione SimmetriaSimulatore{Ini, "Parametri", "SimmetriaSimulatore", 0};
// The longest names the manager's name dialogs take.
inline constexpr ChiaveImpostazione LunghezzaNomeArchivio{Ini, "Parametri", "LunghezzaNomeArchivio", 0};
inline constexpr ChiaveImpostazione LunghezzaNomePannello{Ini, "Parametri", "LunghezzaNomePannello", 0};
// The editor's help mode and start mode, and whether it lets the comb width be edited.
inline constexpr ChiaveImpostazione ModalitaEspertoEditor{Ini, "Parametri", "ModalitaEsperto", 0};
inline constexpr ChiaveImpostazione ModalitaAvvioEditor{Ini, "Parametri", "ModalitaAvvio", 0};
inline constexpr ChiaveImpostazione IngombroPettiniModificabile{Ini, "Parametri", "IngombroPettiniModificabile", 0};
// The manager's help mode and start mode.
inline constexpr ChiaveImpostazione ModalitaEspertoGestore{Sav, "Parametri", "ModalitaEsperto", 0};
inline constexpr ChiaveImpostazione ModalitaAvvioGestore{Sav, "Parametri", "ModalitaAvvio", 0};
// When the editor's save shows its result window: 1 after every save, 0 on problems only.
inline constexpr ChiaveImpostazione TrameoSalva{Sav, "Parametri", "TrameoSalva", 0};
// The machine's control programs: their folder, and the list Telaio1..Telaio10 with
// Descrizione1..Descrizione10.
inline constexpr ChiaveImpostazione CartellaPlc{Ini, "Plc", "CartellaPlc", 0};
constexpr ChiaveImpostazione Telaio(int n) { return {Ini, "Plc", "Telaio", n}; }
constexpr ChiaveImpostazione Descrizione(int n) { return {Ini, "Plc", "Descrizione", n}; }
// The outside programs (the simulator's is read by both programs).
inline constexpr ChiaveImpostazione Editore{Ini, "EseguibiliEsterni", "Editore", 0};
inline constexpr ChiaveImpostazione Simulatore{Ini, "EseguibiliEsterni", "Simulatore", 0};
inline constexpr ChiaveImpostazione MappaIO{Ini, "EseguibiliEsterni", "MappaIO", 0};
inline constexpr ChiaveImpostazione Esecutore{Ini, "EseguibiliEsterni", "Esecutore", 0};
inline constexpr ChiaveImpostazione Format{Ini, "EseguibiliEsterni", "Format", 0};
inline constexpr ChiaveImpostazione Stampa{Ini, "EseguibiliEsterni", "Stampa", 0};
}  // namespace chiave

// The settings files of one machine folder (a virtual path).  Every value is read by one
// rule: asked for with the default "sezione non trovata" into 80 characters (so at most 79
// arrive), and missing when that text or an empty text comes back.  A file that is not
// there reads as every key missing.
class ImpostazioniTelaio {
 public:
  static constexpr std::string_view kNomeIni = "Ordimo.ini";
  static constexpr std::string_view kNomeSav = "Ordimo.sav";

  explicit ImpostazioniTelaio(std::string_view cartellaTelaio);

  // The path of a file: the machine folder, "\" and its name.
  const std::string& Percorso(FileImpostazioni file) const {
    return file == FileImpostazioni::Ini ? ini_ : sav_;
  }
  // "Ordimo.ini" exists in the machine folder.
  bool IniPresente() const;

  // The value as read ("sezione non trovata" for an absent key); `mancante` true when it
  // is missing.
  std::string Testo(const ChiaveImpostazione& k, bool* mancante = nullptr) const;
  // The number at the start of the value rounded to a whole number (halves to even, 0
  // without one); `seManca` when missing.
  int32_t Numero(const ChiaveImpostazione& k, int32_t seManca) const;
  // The same kept in 16 bits: a number beyond keeps the nearest value they hold.
  int16_t NumeroSaturato(const ChiaveImpostazione& k, int16_t seManca) const;
  // The same when the number fits 16 bits; `seManca` when missing or beyond.
  int16_t NumeroBreve(const ChiaveImpostazione& k, int16_t seManca) const;

  // A help mode by a key of the name ModalitaEsperto: 2 and 3 as they stand, any other
  // number or a missing key 1.
  int ModoEsperto(const ChiaveImpostazione& k) const;
  int ModoEspertoEditor() const { return ModoEsperto(chiave::ModalitaEspertoEditor); }
  int ModoEspertoGestore() const { return ModoEsperto(chiave::ModalitaEspertoGestore); }
  // The start modes (1: the window starts maximised).  The editor's: its number kept in 16
  // bits, 0 when missing.  The manager's: 1, 2 or 3; 0 when missing or any other number.
  int16_t ModalitaAvvioEditor() const;
  int16_t ModalitaAvvioGestore() const;

  // Writes of "Ordimo.sav", each made with the file and the section when they are missing
  // and keeping every other key; false when a write failed.  The manager's modes at exit:
  // ModalitaAvvio "1" when maximised, else "0", then ModalitaEsperto's number.
  bool ScriviModalitaGestore(int modoEsperto, bool massimizzata) const;
  // The editor's TrameoSalva: "0" for 0, else "1".
  bool ScriviTrameoSalva(int16_t valore) const;

 private:
  bool Scrivi(const ChiaveImpostazione& k, std::string_view valore) const;

  std::string ini_, sav_;
};

// The editor's settings.
struct ImpostazioniEditor {
  bool IniPresente = false;              // "Ordimo.ini" exists in the machine folder
  int ModoEsperto = 1;                   // help mode 1, 2 or 3
  int16_t ModalitaAvvio = 0;             // 1: the window starts maximised
  int16_t IngombroPettiniModificabile = 0;
  std::string ComandoSimulatore;         // as read ("sezione non trovata" when absent)
  int16_t ModoRapportoCompilazione = 0;  // TrameoSalva: 1 after every save, 0 on problems

  // The comb clearance field may be edited (typed, stepped, reached by Enter) only when
  // IngombroPettiniModificabile is exactly 1.
  bool IngombroModificabile() const { return IngombroPettiniModificabile == 1; }
};

// Reads the editor's keys ModalitaEsperto, ModalitaAvvio, IngombroPettiniModificabile and
// Simulatore of "Ordimo.ini" and TrameoSalva of "Ordimo.sav" (1 when missing) in the
// machine folder.  Without "Ordimo.ini" nothing is read: help mode 1, 0, 0, "" and 0.
ImpostazioniEditor LeggiImpostazioni(std::string_view cartellaTelaio);

}  // namespace model
