// The names of `render --actions key:NAME`: one table, which the parser
// reads and which the README and zentavo-cli(1) list, name for name in its
// order; each name presses its key.
#include "platform/headless/key_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/headless/action_script.h"

namespace zentavo {
namespace {

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(ZENTAVO_SOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The table's names before the digits, which both documents name as a range.
std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const KeyName& k : ScriptKeyNames())
    if (DigitOfKey(k.key) < 0) names.push_back(k.name);
  return names;
}

// "The names of `key:NAME` are A, B, .. and the digits 0 to 9" in the
// README, its lines joined.
std::vector<std::string> ReadmeNames() {
  std::string text = SourceFile("README.md");
  for (char& c : text)
    if (c == '\n') c = ' ';
  const std::string start = "The names of `key:NAME` are ";
  const std::string end = " and the digits 0 to 9";
  const size_t from = text.find(start);
  if (from == std::string::npos) return {};
  const size_t to = text.find(end, from);
  if (to == std::string::npos) return {};
  std::vector<std::string> names;
  std::istringstream list(text.substr(from + start.size(), to - from - start.size()));
  for (std::string name; std::getline(list, name, ',');) {
    name.erase(0, name.find_first_not_of(' '));
    names.push_back(name);
  }
  return names;
}

// The ".BR NAME ," lines after ".BI key: NAME" in zentavo-cli(1), up to
// the one that names the digits.
std::vector<std::string> ManualNames() {
  std::istringstream page(SourceFile("data/zentavo-cli.1"));
  std::vector<std::string> names;
  bool in_list = false;
  for (std::string line; std::getline(page, line);) {
    if (line == ".BI key: NAME") {
      in_list = true;
      continue;
    }
    if (!in_list) continue;
    if (line.rfind(".BR ", 0) != 0) {
      if (!names.empty()) break;
      continue;
    }
    std::istringstream words(line.substr(4));
    std::string name;
    words >> name;
    if (name == "0") break;  // ".BR 0 \" to \" 9 ;"
    names.push_back(name);
    if (line.find("\" or a digit\"") != std::string::npos) break;
  }
  return names;
}

TEST(KeyNames, TheReadmeAndTheManualPageListTheParsersTable) {
  EXPECT_EQ(ReadmeNames(), TableNames());
  EXPECT_EQ(ManualNames(), TableNames());
}

class KeyLog : public WindowClient {
 public:
  void Paint(Canvas&) override {}
  void Command(int) override {}
  void KeyDown(Key key) override { keys.push_back(key); }
  std::vector<Key> keys;
};

// Names the README's keys table gives that the parser once refused or
// left unlisted: Shift+Tab goes back a button, Delete reaches the window.
TEST(KeyNames, ShiftTabAndDeleteActAsTheirKeys) {
  Desktop desktop;
  WindowLayout layout;
  layout.title = "keys";
  layout.style = FrameStyle::kMain;
  layout.frame = {0, 0, 640, 480};
  for (int id : {1, 2, 3}) layout.buttons.push_back(ButtonLayout::At(id, "B", 10 + 60 * id, 10, 50, 20));
  auto client = std::make_unique<KeyLog>();
  KeyLog* log = client.get();
  desktop.CreateWindow(std::move(layout), std::move(client));
  std::vector<Action> actions;
  std::string error;
  ASSERT_TRUE(ParseActions("key:Tab key:Tab key:Shift+Tab", &actions, &error)) << error;
  std::vector<int> focus;
  for (const Action& a : actions) {
    ASSERT_TRUE(ApplyAction(desktop, a, &error)) << error;
    focus.push_back(desktop.FocusButton());
  }
  EXPECT_EQ(focus, (std::vector<int>{1, 2, 1}));
  desktop.FocusClientArea(desktop.TopWindow());
  ASSERT_TRUE(ParseActions("key:Delete", &actions, &error)) << error;
  ASSERT_TRUE(ApplyAction(desktop, actions[0], &error)) << error;
  EXPECT_EQ(log->keys, std::vector<Key>{Key::kDelete});
}

}  // namespace
}  // namespace zentavo
