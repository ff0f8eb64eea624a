#pragma once
// Loading a help file into the balloons' entries.
#include <string>
#include <vector>

#include "ui/esperto.h"

namespace ui {

struct FileAiutiCaricato {
  bool presente = false;  // false: the file is missing
  int tempoEsperto = 500;
  int tempoErrore = 10000;
  std::vector<Aiuto> voci;
};

FileAiutiCaricato CaricaFileAiuti(const std::string& percorso);

}  // namespace ui
