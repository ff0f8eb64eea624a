#pragma once
// Test fixture: drives C: and A: in a fresh temporary folder of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace fs = std::filesystem;

class Drives : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "telaio-plat-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    root = templ;
    c = root / "C";
    a = root / "A";
    fs::create_directories(c);
    fs::create_directories(a);
    setenv("TELAIO_DRIVE_C", c.c_str(), 1);
    setenv("TELAIO_DRIVE_A", a.c_str(), 1);
  }
  void TearDown() override {
    plat::SetAtomicWriteHook({});
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  static void Put(const fs::path& p, std::string_view bytes, bool executable = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    if (executable) chmod(p.c_str(), 0755);
  }
  static std::string Get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Names in a host folder, sorted byte-wise, hidden ones included.
  static std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }

  fs::path root, c, a;
};
