/*
 * Turns a description of the screen into a flat vector of nodes linked by index.
 * BuildAccessibleTree adds parents before their children through TreeBuilder, which writes
 * straight into the tree being returned. The application and the frame go in first, so they get
 * indices 0 and 1; menu, buttons or dialog, figures and announcement follow. Once built, nodes are
 * looked up by path with Find, so the paths made here are the objects' identity.
 */
#include "platform/atspi/accessible_tree.h"

#include <algorithm>
#include <utility>

namespace zentavo {
namespace {

using State = AccessibleState;

// Hands out indices rather than references to nodes, since each Add may reallocate the vector and
// leave references dangling. It holds the tree by reference, so the tree must outlive it.
class TreeBuilder {
 public:
  TreeBuilder(AccessibleTree& tree, int generation)
      : tree_(tree), prefix_(std::string(kObjectPathPrefix) + "/" + std::to_string(generation)) {}

  // Appends a node and links it both ways, returning its index. parent must be -1 or the index of
  // a node already added; siblings keep the order in which they were added. The name goes through
  // SpokenText here, so callers can pass it raw.
  int Add(int parent, const std::string& path, AccessibleRole role, const std::string& name,
          std::vector<State> states) {
    AccessibleNode node;
    node.path = path;
    node.role = role;
    node.name = SpokenText(name);
    node.states = std::move(states);
    node.parent = parent;
    tree_.nodes.push_back(std::move(node));
    const int index = static_cast<int>(tree_.nodes.size()) - 1;
    if (parent >= 0) tree_.nodes[parent].children.push_back(index);
    return index;
  }

  // A path inside the frame, of this window's generation.
  std::string Inside(const std::string& rest) const { return prefix_ + "/" + rest; }

  // The path comes from the button's id, not its position: id 7 in generation 3 ends in
  // "/3/button/7". The same id is stored as the command, so pressing needs no parsing of the path.
  void AddButtons(int parent, const std::vector<DescribedButton>& buttons) {
    for (const DescribedButton& b : buttons) {
      std::vector<State> states = {State::kFocusable, State::kShowing, State::kVisible};
      if (b.enabled) states.insert(states.end(), {State::kEnabled, State::kSensitive});
      if (b.focused) states.push_back(State::kFocused);
      const int index = Add(parent, Inside("button/" + std::to_string(b.id)),
                            AccessibleRole::kPushButton, b.label, states);
      tree_.nodes[index].action = AccessibleAction::kPress;
      tree_.nodes[index].command = b.id;
    }
  }

  // Items of a closed popup are not on the screen, so not showing.
  void AddMenuItems(int parent, const std::vector<MenuItem>& items, const std::string& path,
                    bool showing) {
    for (size_t i = 0; i < items.size(); ++i) {
      const MenuItem& item = items[i];
      // Paths follow positions: the first item inside the second top-level popup ends in
      // "menu/1/0". Inserting an item therefore shifts the paths of those after it.
      const std::string item_path = path + "/" + std::to_string(i);
      std::vector<State> states = {State::kVisible};
      if (showing) states.push_back(State::kShowing);
      if (!item.grayed) states.insert(states.end(), {State::kEnabled, State::kSensitive});
      const int index =
          Add(parent, item_path, item.IsPopup() ? AccessibleRole::kMenu : AccessibleRole::kMenuItem,
              item.text, states);
      // A popup carries no action of its own, only children, and those are added as not showing at
      // every depth below the bar.
      if (item.IsPopup()) {
        AddMenuItems(index, item.items, item_path, false);
      } else {
        tree_.nodes[index].action = AccessibleAction::kChoose;
        tree_.nodes[index].command = item.command;
      }
    }
  }

  // Sets the flag along with the text, so a node whose text is empty can still be told from one
  // that has none.
  void SetText(int index, std::string text) {
    tree_.nodes[index].has_text = true;
    tree_.nodes[index].text = std::move(text);
  }

 private:
  AccessibleTree& tree_;
  std::string prefix_;
};

}  // namespace

bool AccessibleNode::Has(AccessibleState state) const {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// Linear search by exact path; if a path occurred twice, the first node added would win.
int AccessibleTree::Find(const std::string& path) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].path == path) return static_cast<int>(i);
  }
  return -1;
}

// Looks at push buttons only, so a focused state on a node of another role would not count.
int AccessibleTree::Focused() const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].role == AccessibleRole::kPushButton && nodes[i].Has(State::kFocused))
      return static_cast<int>(i);
  }
  return -1;
}

AccessibleTree BuildAccessibleTree(const std::string& application, const ScreenDescription& screen,
                                   const std::string& figures, const std::string& announced,
                                   int window_generation) {
  AccessibleTree tree;
  TreeBuilder build(tree, window_generation);
  build.Add(-1, kApplicationPath, AccessibleRole::kApplication, application, {});
  std::vector<State> frame_states = {State::kActive, State::kEnabled, State::kSensitive,
                                     State::kVisible};
  // Exactly one of the two states is added: a minimized frame is iconified and not showing.
  frame_states.push_back(screen.minimized ? State::kIconified : State::kShowing);
  // The frame's path leaves out the generation, so it stays the same when one window replaces
  // another. Parent 0 is the application added just above.
  const int frame = build.Add(0, std::string(kObjectPathPrefix) + "/frame", AccessibleRole::kFrame,
                              screen.title, frame_states);
  if (!screen.menu.empty()) {
    const std::string bar_path = build.Inside("menu");
    const int bar =
        build.Add(frame, bar_path, AccessibleRole::kMenuBar, "",
                  {State::kEnabled, State::kSensitive, State::kShowing, State::kVisible});
    build.AddMenuItems(bar, screen.menu, bar_path, true);
  }
  // Texts decide the shape: without them the buttons hang directly from the frame, with them a
  // dialog node comes between and takes the buttons.
  if (screen.texts.empty()) {
    build.AddButtons(frame, screen.buttons);
  } else {
    // A message (its text and one button to take it in) is an alert; a
    // dialog that asks for a choice is a dialog.
    const AccessibleRole role =
        screen.buttons.size() == 1 ? AccessibleRole::kAlert : AccessibleRole::kDialog;
    const int dialog = build.Add(frame, build.Inside("dialog"), role, screen.title,
                                 {State::kActive, State::kModal, State::kEnabled, State::kSensitive,
                                  State::kShowing, State::kVisible});
    for (size_t i = 0; i < screen.texts.size(); ++i) {
      // The test is on the spoken form, so a text that SpokenText leaves empty gets no node. The
      // index still counts it: if the first of two texts is dropped, the other keeps
      // "dialog/text/1".
      const std::string spoken = SpokenText(screen.texts[i]);
      if (spoken.empty()) continue;
      const int label = build.Add(dialog, build.Inside("dialog/text/" + std::to_string(i)),
                                  AccessibleRole::kLabel, spoken,
                                  {State::kEnabled, State::kShowing, State::kVisible});
      build.SetText(label, spoken);
    }
    build.AddButtons(dialog, screen.buttons);
  }
  if (!figures.empty()) {
    const int text = build.Add(frame, build.Inside("figures"), AccessibleRole::kText, "Figures",
                               {State::kEnabled, State::kSensitive, State::kShowing,
                                State::kVisible, State::kReadOnly, State::kMultiLine});
    // Unlike the labels and the announcement, the figures are stored as given, without SpokenText.
    build.SetText(text, figures);
  }
  // Readers speak a notification when it shows.
  if (!announced.empty()) {
    // This path has no generation either, so the notification keeps its path across windows.
    const int notice = build.Add(frame, std::string(kObjectPathPrefix) + "/announcement",
                                 AccessibleRole::kNotification, announced,
                                 {State::kEnabled, State::kShowing, State::kVisible});
    build.SetText(notice, SpokenText(announced));
  }
  return tree;
}

}  // namespace zentavo
