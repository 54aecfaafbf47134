/*
 * Gives each gtest test its own folder under the system temp directory, named by process id, suite
 * and test name, emptied before the test and removed after it, and reads a whole file into a
 * string.
 */
#pragma once
// A fresh folder per test, removed afterwards, and whole-file reading.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vellmark::test {

inline std::string dateilesen(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  return inhalt.str();
}

class ordnertest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = std::filesystem::temp_directory_path() /
             ("vellmark-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an earlier test of the same name under the same process id left there, so each
    // test starts empty.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
  }
  void TearDown() override { std::filesystem::remove_all(ordner); }

  std::filesystem::path ordner;
};

} // namespace vellmark::test
