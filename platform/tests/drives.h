#pragma once
// Test fixture: drives C: and A: in a fresh temporary folder of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "telaio/testing/drive.h"

namespace fs = std::filesystem;

class Drives : public ::testing::Test {
 protected:
  void TearDown() override { plat::SetAtomicWriteHook({}); }

  static void Put(const fs::path& p, std::string_view bytes, bool executable = false) {
    telaio::testing::ScriviFile(p, bytes);
    if (executable) chmod(p.c_str(), 0755);
  }
  static std::string Get(const fs::path& p) { return telaio::testing::LeggiFile(p); }
  // Names in a host folder, sorted byte-wise, hidden ones included.
  static std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }

  telaio::testing::DriveTemporanei drives_{"telaio-plat"};
  const fs::path root = drives_.Radice(), c = drives_.C(), a = drives_.A();
};
