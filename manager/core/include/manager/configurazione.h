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
  int16_t ModalitaEsperto = 1;  // 1, 2 or 3
  int16_t ModalitaAvvio = 0;    // 1: start maximised
  std::string CartellaPlc;
  std::string Editore, Simulatore, MappaIO, Esecutore, Format, Stampa;
  std::array<VocePlc, kMaxPlc> TabellaPlc;
};

std::string FileIni(std::string_view cartellaTelaio);
std::string FileSav(std::string_view cartellaTelaio);

// Reads every key in its order.  0 when all were read; -1 at the first missing mandatory
// key (what came before stays set); -2 when "Ordimo.ini" does not exist.  A number key
// that holds no whole number, or one outside the 32-bit range, counts as missing.
int16_t LeggiConfigurazione(std::string_view cartellaTelaio, Configurazione& c);

// Writes ModalitaEsperto and ModalitaAvvio ("1" maximised, else "0") into "Ordimo.sav",
// keeping every other key.  False when a write failed.
bool SalvaModalita(std::string_view cartellaTelaio, int modalitaEsperto, bool massimizzata);

}  // namespace manager
