#pragma once
// A folder settled: a test of what a kept reading of a folder shows waits until any change
// of the folder must move its stamp (plat::SettledFolderStamp), so that the reading it takes
// next is kept; with a generous limit, not a fixed wait.
#include <chrono>
#include <string_view>

#include "platform/files.h"
#include "telaio/testing/attesa.h"

namespace telaio::testing {

// True once the folder `cartella` (a virtual path) is settled; false when it did not settle
// within the limit or is no folder.
inline bool CartellaAssestata(std::string_view cartella) {
  return Attendi([cartella] { return plat::SettledFolderStamp(cartella).has_value(); }, std::chrono::seconds(30));
}

}  // namespace telaio::testing
