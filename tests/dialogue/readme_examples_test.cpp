// The README's examples, run as they are written there, so that what it
// says and what the program does cannot drift apart.
//
// Every ```console block of README.md is an example: lines that begin with
// "$ " are commands, the lines under a command are what it shows, and a
// lone "$" is the shell's prompt once the program has ended. A command
// "$ build/sltranslate" alone is a session on a terminal; what is typed in
// it is read from the screen by the rule the README gives: after a prompt
// come the lines typed up to the empty line that ends the expression, two
// empty lines ending the program. An HTML comment just above a block,
// "<!-- typed at the prompt: KEY -->", names a key the screen does not show,
// typed at the first prompt instead. Other commands run with /bin/sh, one
// block's in one shell, standard output and standard error together, in a
// scratch folder where build/sltranslate is the program built.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "dialogue/dialogue_cases.h"
#include "dialogue/process.h"

namespace sl::testing {
namespace {

struct Example {
  std::size_t firstLine;      // of the block in the README, for messages
  std::string typedAtPrompt;  // from the comment above, if any
  std::vector<std::string> lines;
};

std::vector<Example> readmeExamples() {
  std::ifstream file(SLT_README);
  std::vector<Example> examples;
  std::string line;
  std::string comment;
  std::size_t number = 0;
  const std::string kTypedAtPrompt = "<!-- typed at the prompt: ";
  const std::map<std::string, std::string> keys = {{"Ctrl-D", "\x04"},
                                                   {"Up, Enter, Enter", "\x1b[A\n\n"}};
  while (std::getline(file, line)) {
    ++number;
    if (line != "```console") {
      comment = line.rfind(kTypedAtPrompt, 0) == 0 ? line : "";
      continue;
    }
    Example example{number + 1, "", {}};
    if (!comment.empty()) {
      const std::string key =
          comment.substr(kTypedAtPrompt.size(), comment.size() - kTypedAtPrompt.size() - 4);
      if (keys.count(key) == 0) ADD_FAILURE() << "README.md line " << number << ": key " << key;
      example.typedAtPrompt = keys.count(key) != 0 ? keys.at(key) : "";
    }
    while (std::getline(file, line) && line != "```") {
      ++number;
      example.lines.push_back(line);
    }
    ++number;
    examples.push_back(example);
  }
  return examples;
}

bool isCommand(const std::string& line) {
  return line == "$" || line.rfind("$ ", 0) == 0;
}

// The keys typed in a session whose screen shows `screen`, each once the
// lines above it are shown, with the line ends a terminal writes.
std::vector<Keystrokes> keysTyped(const std::vector<std::string>& screen) {
  const std::string prompt = kP.substr(0, kP.size() - 1);
  std::vector<Keystrokes> keys;
  std::size_t shown = 0;
  std::size_t typedUpTo = 0;  // one past the last line typed so far
  for (std::size_t i = 0; i < screen.size(); ++i) {
    if (i >= typedUpTo && i > 0 && screen[i - 1] == prompt) {
      // Typed: the lines of one expression, up to its empty line. An empty
      // first line is a blank in front of the next, or ends the program
      // with the next if that is empty too.
      typedUpTo = screen[i].empty() ? i + 1 : i;
      while (typedUpTo < screen.size() && !screen[typedUpTo].empty()) ++typedUpTo;
      ++typedUpTo;
    }
    if (i < typedUpTo) keys.push_back({shown, screen[i] + "\n"});
    shown += screen[i].size() + 2;
  }
  return keys;
}

std::string joined(const std::vector<std::string>& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

// A scratch folder with build/sltranslate in it, removed when done with.
class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/sltranslate-readme-XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = name;
    std::filesystem::create_directory(path_ / "build");
#if defined(SLTRANSLATE_LAUNCHER)
    // Built for another processor: a script that runs the program under
    // its emulator, as the shell cannot run it itself.
    const std::filesystem::path script = path_ / "build" / "sltranslate";
    std::ofstream(script) << "#!/bin/sh\nexec " SLTRANSLATE_LAUNCHER " " SLTRANSLATE_PATH
                             " \"$@\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
#else
    std::filesystem::create_symlink(SLTRANSLATE_PATH, path_ / "build" / "sltranslate");
#endif
  }
  ~ScratchFolder() {
    std::filesystem::remove_all(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string path() const {
    return path_.string();
  }

 private:
  std::filesystem::path path_;
};

// Runs one example, command by command, and checks each command's output
// and, through "$ echo $?", its status.
void runExample(const Example& example) {
  ScratchFolder folder;
  const std::vector<std::string>& lines = example.lines;
  int status = 0;
  for (std::size_t i = 0; i < lines.size();) {
    ASSERT_TRUE(isCommand(lines[i])) << "line " << example.firstLine + i << ": " << lines[i];
    if (lines[i] == "$") {
      EXPECT_EQ(i + 1, lines.size()) << "a lone $ ends an example";
      break;
    }
    std::size_t end = i + 1;
    if (lines[i] == "$ build/sltranslate") {
      while (end < lines.size() && !isCommand(lines[end])) ++end;
      const std::vector<std::string> screen(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                            lines.begin() + static_cast<std::ptrdiff_t>(end));
      std::vector<Keystrokes> keys = keysTyped(screen);
      if (!example.typedAtPrompt.empty()) {
        keys = {{screen.at(0).size() + 2, example.typedAtPrompt}};
      }
      const ProcessResult result = runOnTerminal(keys);
      EXPECT_EQ(result.output, joined(screen, "\r\n")) << "line " << example.firstLine + i;
      // Not stopped by the runner after waiting in vain for it to end.
      EXPECT_TRUE(result.status == 0 || result.status == 1) << "line " << example.firstLine + i;
      status = result.status;
    } else {
      // The commands up to the next session, in one shell that starts with
      // the status before them for "$?".
      while (end < lines.size() && lines[end] != "$ build/sltranslate" && lines[end] != "$") ++end;
      std::string script = "(exit " + std::to_string(status) + ")\n";
      std::vector<std::string> shown;
      for (std::size_t at = i; at < end; ++at) {
        if (isCommand(lines[at])) {
          script += lines[at].substr(2) + "\n";
        } else {
          shown.push_back(lines[at]);
        }
      }
      const std::string expected = joined(shown, "\n");
      const ProcessResult merged = runShell(script, folder.path(), OutputWiring::kMergedWithErrors);
      EXPECT_EQ(merged.output, expected) << "line " << example.firstLine + i;
      status = merged.status;
      // Run again with standard error apart: it holds the report, where the
      // block shows it, and standard output all the rest.
      const ProcessResult apart = runShell(script, folder.path(), OutputWiring::kFile);
      std::string rest = expected;
      if (!apart.errors.empty()) {
        EXPECT_EQ(apart.errors.rfind("\nFail: ", 0), 0u) << apart.errors;
        const std::size_t report = rest.find(apart.errors);
        ASSERT_NE(report, std::string::npos) << apart.errors;
        rest.erase(report, apart.errors.size());
      }
      EXPECT_EQ(apart.output, rest) << "line " << example.firstLine + i;
      EXPECT_EQ(apart.status, status);
    }
    i = end;
  }
}

TEST(ReadmeExamples, ShowWhatTheProgramDoes) {
  for (const Example& example : readmeExamples()) {
    SCOPED_TRACE("README.md, the block from line " + std::to_string(example.firstLine));
    runExample(example);
  }
}

// The examples the README must go on showing, by one command of each, so
// that the test above cannot pass by having less to check.
TEST(ReadmeExamples, ShowEachWayInputEnds) {
  const std::vector<Example> examples = readmeExamples();
  const char* const kShown[] = {
      "$ build/sltranslate",                                         // on a terminal
      "$ build/sltranslate < in.txt",                                // a file ended as it must be
      "$ printf 'f[x; 2]\\n\\n(1 2)\\n\\n\\n' | build/sltranslate",  // one line feed short
      "$ build/sltranslate < saved.txt",                             // as an editor saves it
      "$ { cat saved.txt; printf '\\n\\n\\n\\n'; } | build/sltranslate",  // the fix
      "$ build/sltranslate < windows.txt",                                // Windows line endings
      "$ sed 's/\\r$//' windows.txt | build/sltranslate",                 // converted
  };
  for (const char* command : kShown) {
    bool found = false;
    for (const Example& example : examples) {
      for (const std::string& line : example.lines) found = found || line == command;
    }
    EXPECT_TRUE(found) << command;
  }
  for (const char* key : {"\x04", "\x1b[A\n\n"}) {
    bool shown = false;
    for (const Example& example : examples) shown = shown || example.typedAtPrompt == key;
    EXPECT_TRUE(shown) << "an example of Ctrl-D and of an arrow key at the prompt";
  }
}

}  // namespace
}  // namespace sl::testing
