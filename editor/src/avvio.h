#pragma once
// The editor's command line: the panel path without its extension, optionally followed
// by "/" and the machine's Frontura, LisciPrimaDopo, IngombroPettini and
// SimmetriaSimulatore; and the folders the editor derives from it.
#include <string>
#include <string_view>

#include "model/pannello.h"

namespace trameoapp {

struct LineaComando {
  model::ParametriTelaio Parametri;
  std::string PannelloAperto = "NUOVO";  // the panel's name, without folder and extension
  std::string CartellaArchivio;          // the panel file's folder
  std::string CartellaTelaio;            // the machine folder
};

// Defaults for a start without command line: the program's own folder for both folders.
LineaComando LineaComandoPredefinita(std::string_view cartellaProgramma);

// Splits a command line (the text after the program name) into the values above, over
// the defaults in `linea`.  A host path ("/home/x/P1") is taken as "Z:\home\x\P1".
void LeggiLineaComando(std::string_view testo, LineaComando& linea);

// The text reversed.
std::string Rovescia(std::string_view testo);

// The panel file of the command line: CartellaArchivio \ PannelloAperto ".Kn3".
std::string FilePannello(const LineaComando& linea);

}  // namespace trameoapp
