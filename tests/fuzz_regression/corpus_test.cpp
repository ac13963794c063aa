// The fuzz targets' corpus replayed through their properties.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue_properties.h"
#include "translation_properties.h"

// Replays the fuzz targets' corpus, the seeds and every input a fuzzer found
// to break a property, through the same property checks the targets make.
namespace sl::fuzz {
namespace {

std::vector<std::filesystem::path> corpusOf(const std::string& target) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SLT_FUZZ_CORPUS "/" + target)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

TEST(FuzzCorpus, Translate) {
  const std::vector<std::filesystem::path> files = corpusOf("fuzz_translate");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    EXPECT_EQ(translationViolation(contentsOf(file)), "") << file.filename();
  }
}

TEST(FuzzCorpus, Dialogue) {
  const std::vector<std::filesystem::path> files = corpusOf("fuzz_dialogue");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    EXPECT_EQ(dialogueViolation(contentsOf(file)), "") << file.filename();
  }
}

}  // namespace
}  // namespace sl::fuzz
