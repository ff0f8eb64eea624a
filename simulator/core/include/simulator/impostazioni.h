#pragma once
// The simulator's settings file "simulatore.sav": one value a line, CR LF, in the folder
// that holds the simulator program.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace simulator {

inline constexpr std::string_view kFileImpostazioni = "simulatore.sav";
inline constexpr std::string_view kMessaggioImpostazioni =
    "File di inizializzazione non trovato, assumo impostazioni di default";
inline constexpr std::int16_t kIngrandimentoMinimo = 2;
inline constexpr std::int16_t kIngrandimentoMassimo = 51;  // the highest zoom the clicks reach (49 + 2)

// The window's layouts, which the settings keep by their codes: "0" low, "1" high, "3" the
// print preview (never stored: the file keeps the layout the user chose).
enum class RisoluzioneSchermo : std::uint8_t { Bassa, Alta, Anteprima };
constexpr std::string_view CodiceRisoluzione(RisoluzioneSchermo r) {
  switch (r) {
    case RisoluzioneSchermo::Bassa: return "0";
    case RisoluzioneSchermo::Alta: return "1";
    case RisoluzioneSchermo::Anteprima: return "3";
  }
  return {};
}
// The layout of a code; nullopt for any other text (the window then keeps its layout, and
// the text is written back as it was read).
std::optional<RisoluzioneSchermo> RisoluzioneDaCodice(std::string_view codice);

struct ImpostazioniSimulatore {
  double ColoreSfondo = 32896;
  std::array<double, 8> ColoriGuidafili = {255, 16776960, 0, 255, 16776960, 0, 12632256, 16711680};
  // Cells 0..7: start side of guides 1..8 (0 not used, 1 left, 2 right); cell 8: the
  // first-course parity (InizioConteggio); cell 9 holds nothing.
  std::array<std::uint8_t, 10> Lati = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  std::int16_t Ingrandimento = 10;
  std::uint8_t GiroAVuoto = 0;
  std::string PercorsoCampione;
  std::int32_t BoccoleCampione = 0;
  std::int16_t GrammiCampione = 0;
  std::string Risoluzione{CodiceRisoluzione(RisoluzioneSchermo::Alta)};  // its code, as read

  std::uint8_t InizioConteggio() const { return Lati[8]; }
  // Colour of guide 1..8 as a packed RGB value.
  std::int32_t ColoreGuida(int guida) const;
};

struct LetturaImpostazioni {
  ImpostazioniSimulatore valori;
  std::int16_t ingrandimentoIniziale = 10;
  std::string risoluzioneSalvata{CodiceRisoluzione(RisoluzioneSchermo::Alta)};
  bool ok = false;  // false: missing or unreadable; the defaults apply (see LeggiImpostazioniTesto)
  std::string motivo;  // why a file that is there could not be used (empty when ok or missing)
};

// The message of a reading that was not ok: kMessaggioImpostazioni when the file is missing;
// otherwise that the file can't be used, why, and that the defaults are taken instead.
std::string MessaggioImpostazioni(const LetturaImpostazioni& lettura);

// Reads the 24 values from the file's bytes (nullptr: no file).  A failure says why in
// `motivo` (an empty or binary file, the line of a value that is no number or is out of
// range, a file that ends early).  Any failure (a value of
// the wrong kind or out of its type's range, the file ending early) gives the defaults for
// the colours, the start sides, the zoom and the resolution; the parity, the frame mode
// and the sample values keep what was read before the failure.  A colour is a 32-bit
// colour value; a larger one is a value of the wrong kind.  The zoom (and the initial zoom
// that the reset returns to) is held to what the view reaches: raised to 2 when lower,
// lowered to 51 when higher.
LetturaImpostazioni LeggiImpostazioniTesto(const std::string* testo);
// The same from "simulatore.sav" in a folder (virtual or host path); a file larger than
// kMaxFileImpostazioni or one that can't be read is not used (`motivo` says why).
inline constexpr std::size_t kMaxFileImpostazioni = 1u << 20;
LetturaImpostazioni LeggiImpostazioniSimulatore(std::string_view cartella);

// The file's text: 24 values and the closing line "Startup dati"; the resolution written
// is the one the user chose, never the print-preview code.
std::string TestoImpostazioni(const ImpostazioniSimulatore& imp, std::string_view risoluzioneSalvata);
// What a run writes back over the settings another simulator may have written since it
// started: the values of the file as it is now, but those this run changed (its value
// differs from the one it started with) take this run's.  The sample's path, stitches and
// grams are one value: changed together, written together.  In both, Risoluzione is the
// code to store (never the print-preview code).
ImpostazioniSimulatore UnisciImpostazioni(const ImpostazioniSimulatore& iniziali, const ImpostazioniSimulatore& attuali,
                                          const ImpostazioniSimulatore& nelFile);
// Replaces "simulatore.sav" in the folder (through a temporary file) with this run's changes
// over the file as it is now (UnisciImpostazioni); a file now missing or unreadable gets
// this run's values whole.  False on failure.
bool ScriviImpostazioniSimulatore(std::string_view cartella, const ImpostazioniSimulatore& iniziali,
                                  const ImpostazioniSimulatore& attuali);

// A number as the settings file and the summaries write it: a leading blank when not
// negative, "-" otherwise, as many decimals as it has, "." as the decimal point.
std::string TestoNumero(double valore);

}  // namespace simulator
