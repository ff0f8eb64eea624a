#pragma once
// The compiler's phases, each taking the value of the one before it and appending its lines
// to the listing: the source checker (analisi.cpp), the code generator and the check run
// (generatore.cpp), and the writer of the compiled file (compilatore.cpp, whose driver runs
// them in turn).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "trameo/compilatore.h"

namespace trameo {

// Checks the source part (the bytes after the marker line) line by line, with the words of
// the keyword slots, and ends the listing's part with the summary.
AnalisiSorgente AnalizzaSorgente(std::string_view sorgente, const ParoleChiave& parole,
                                 ListatoCompilazione& listato);

// Turns the definitions' triples into machine code.
CodiceGenerato GeneraCodice(const AnalisiSorgente& analisi, ListatoCompilazione& listato);

// Walks the code step by step from the header's rib and neckline.
EsitoSimulazione SimulaCodice(std::span<const std::uint8_t> codice, const ValoriTestata& testata,
                              ListatoCompilazione& listato);

// The compiled panel file: its header line, the byte 0x1A, the code, the marker line and
// the source part as it was.
std::string FileCompilato(const ValoriTestata& testata, const CodiceGenerato& codice, std::string_view sorgente);

}  // namespace trameo
