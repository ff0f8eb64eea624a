#pragma once
// The manager's settings: "Ordimo.ini" (machine parameters, control programs, outside
// programs; written by the user or the installer) and "Ordimo.sav" (the user's help and
// start modes) in the machine folder.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/linea_comando.h"
#include "trameo/supporto.h"
#include "ui/modo_esperto.h"

namespace manager {

using trameo::kCartellaSupporto;
// The program's name: message box titles, the about box.
inline constexpr std::string_view kNomeProgramma = "Ordimo";

// One control program of the machine: its file with the 4-character extension ".exe",
// the file without it, and its description.
struct VocePlc {
  std::string File;
  std::string Nome;
  std::string Descrizione;
};

inline constexpr int kMaxPlc = 10;

struct Configurazione {
  model::ParametriTelaio Parametri;  // the machine values, as the editor reads them from its command line
  int16_t LunghezzaNomeArchivio = 32;
  int16_t LunghezzaNomePannello = 8;
  ui::ModoEsperto ModalitaEsperto = ui::ModoEsperto::Grande;
  int16_t ModalitaAvvio = 0;    // 1: start maximised
  std::string CartellaPlc;
  std::string Editore, Simulatore, MappaIO, Esecutore, Format, Stampa;
  std::array<VocePlc, kMaxPlc> TabellaPlc;
};

// What reading the settings gave.
enum class EsitoConfigurazione : int16_t {
  Letta = 0,      // every key read
  Corrotta = -1,  // a mandatory key missing (what came before it stays set)
  Mancante = -2,  // no "Ordimo.ini"
};

// Reads every key in its order, up to the first missing mandatory one.  A number key that
// holds no whole number, or one outside the 32-bit range, counts as missing.
EsitoConfigurazione LeggiConfigurazione(std::string_view cartellaTelaio, Configurazione& c);

// Writes ModalitaEsperto and ModalitaAvvio ("1" maximised, else "0") into "Ordimo.sav",
// keeping every other key.  False when a write failed.
bool SalvaModalita(std::string_view cartellaTelaio, ui::ModoEsperto modalitaEsperto, bool massimizzata);

}  // namespace manager
