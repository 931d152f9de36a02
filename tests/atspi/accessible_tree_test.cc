// The screen as the accessibility bus shows it: roles, names, states and
// the order of the objects a reader walks.
#include "platform/atspi/accessible_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zentavo {
namespace {

using Role = AccessibleRole;
using State = AccessibleState;

// The ordinary screen most tests build on. The untidy spaces in the second label, which has the
// focus, the grayed Close and the submenu Row are each there for a check below; changing them
// changes what those tests prove.
ScreenDescription MainScreen() {
  ScreenDescription s;
  s.windows = {"Main"};
  s.title = "Main";
  s.buttons = {{1000, "First", true, false},
               {1001, "  Second  one ", true, true},
               {1002, "Third", true, false}};
  s.menu = {{"File", 0, {{"Open", 101, {}, false}, {"Close", 102, {}, true}}, false},
            {"Numbers", 0, {{"Row", 0, {{"7", 607, {}, false}}, false}}, false}};
  return s;
}

// A message over the main window. Its texts hold a line break, a run of spaces and a blank entry,
// to show how texts are tidied; the buttons are the caller's, since their number decides the role.
ScreenDescription Message(std::vector<DescribedButton> buttons) {
  ScreenDescription s;
  s.windows = {"Main", "Notice"};
  s.title = "Notice";
  s.texts = {"The draw is\nnot   saved.", "   ", "Try again."};
  s.buttons = std::move(buttons);
  return s;
}

// Children are indices into t.nodes, and the names come back in the order a reader walks them.
std::vector<std::string> ChildNames(const AccessibleTree& t, int index) {
  std::vector<std::string> names;
  for (int c : t.nodes[index].children) names.push_back(t.nodes[c].name);
  return names;
}

std::vector<Role> ChildRoles(const AccessibleTree& t, int index) {
  std::vector<Role> roles;
  for (int c : t.nodes[index].children) roles.push_back(t.nodes[c].role);
  return roles;
}

// Gives the first node of that name, so names looked up here should be unique in the tree. A miss
// records a failure and returns node 0, letting the test go on. The reference points into t and is
// good for as long as t is.
const AccessibleNode& Named(const AccessibleTree& t, const std::string& name) {
  for (const AccessibleNode& n : t.nodes) {
    if (n.name == name) return n;
  }
  ADD_FAILURE() << "no object named " << name;
  return t.nodes[0];
}

TEST(AccessibleTreeTest, TheFrameHoldsMenuBarButtonsInTabOrderFiguresAndTheLastSentence) {
  const AccessibleTree t =
      BuildAccessibleTree("Program", MainScreen(), "Figures text", "Main opened.", 1);
  ASSERT_GE(t.nodes.size(), 2u);
  EXPECT_EQ(t.nodes[0].role, Role::kApplication);
  EXPECT_EQ(t.nodes[0].name, "Program");
  EXPECT_EQ(t.nodes[0].path, kApplicationPath);
  // The application is node 0 and its one child, the frame, is node 1; the other tests rely on
  // these two places.
  EXPECT_EQ(t.nodes[0].children, std::vector<int>{1});
  EXPECT_EQ(t.nodes[1].role, Role::kFrame);
  EXPECT_EQ(t.nodes[1].name, "Main");
  EXPECT_EQ(ChildRoles(t, 1),
            (std::vector<Role>{Role::kMenuBar, Role::kPushButton, Role::kPushButton,
                               Role::kPushButton, Role::kText, Role::kNotification}));
  // The menu bar has no name, and "  Second  one " is shown with its outer spaces cut and inner
  // ones reduced to one.
  EXPECT_EQ(ChildNames(t, 1), (std::vector<std::string>{"", "First", "Second one", "Third",
                                                        "Figures", "Main opened."}));
  EXPECT_EQ(Named(t, "Figures").text, "Figures text");
  EXPECT_EQ(t.nodes[t.Focused()].name, "Second one");
  // The links must agree both ways, since a reader can walk up as well as down.
  for (int c : t.nodes[1].children) EXPECT_EQ(t.nodes[c].parent, 1);
}

TEST(AccessibleTreeTest, ButtonsCarryTheirStatesAndPressTheirId) {
  ScreenDescription s = MainScreen();
  // The disabled button should lose its enabled and sensitive states, yet stay focusable and keep
  // its action and command.
  s.buttons[2].enabled = false;
  const AccessibleTree t = BuildAccessibleTree("Program", s, "", "", 1);
  struct Case {
    const char* name;
    bool enabled;
    bool focused;
    int id;
  };
  const Case cases[] = {{"First", true, false, 1000},
                        {"Second one", true, true, 1001},
                        {"Third", false, false, 1002}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AccessibleNode& b = Named(t, c.name);
    EXPECT_EQ(b.role, Role::kPushButton);
    EXPECT_EQ(b.Has(State::kEnabled), c.enabled);
    EXPECT_EQ(b.Has(State::kSensitive), c.enabled);
    EXPECT_EQ(b.Has(State::kFocused), c.focused);
    EXPECT_TRUE(b.Has(State::kFocusable));
    EXPECT_EQ(b.action, AccessibleAction::kPress);
    EXPECT_EQ(b.command, c.id);
  }
}

TEST(AccessibleTreeTest, MenusNestAndGrayedItemsAreInsensitive) {
  const AccessibleTree t = BuildAccessibleTree("Program", MainScreen(), "", "", 1);
  // The menu bar is the frame's first child, as the role list in the first test fixes.
  const int bar = t.nodes[1].children[0];
  EXPECT_EQ(ChildNames(t, bar), (std::vector<std::string>{"File", "Numbers"}));
  EXPECT_EQ(ChildRoles(t, bar), (std::vector<Role>{Role::kMenu, Role::kMenu}));
  struct Case {
    const char* name;
    Role role;
    bool sensitive;
    int command;
  };
  // Row opens a submenu, so it has command 0 and no action, while the entries with a command can
  // be chosen. Close is grayed: it keeps its action and command 102 but is neither sensitive nor
  // enabled.
  const Case cases[] = {{"Open", Role::kMenuItem, true, 101},
                        {"Close", Role::kMenuItem, false, 102},
                        {"Row", Role::kMenu, true, 0},
                        {"7", Role::kMenuItem, true, 607}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AccessibleNode& item = Named(t, c.name);
    EXPECT_EQ(item.role, c.role);
    EXPECT_EQ(item.Has(State::kSensitive), c.sensitive);
    EXPECT_EQ(item.Has(State::kEnabled), c.sensitive);
    EXPECT_EQ(item.action, c.command ? AccessibleAction::kChoose : AccessibleAction::kNone);
    EXPECT_EQ(item.command, c.command);
    // A closed popup's items are not on the screen.
    EXPECT_FALSE(item.Has(State::kShowing));
  }
}

TEST(AccessibleTreeTest, AMessageIsAnAlertAndAQuestionADialogWithTheirTexts) {
  struct Case {
    std::vector<DescribedButton> buttons;
    Role role;
  };
  // One button leaves nothing to decide and makes an alert; two make a question and so a dialog.
  const Case cases[] = {{{{1, "OK", true, true}}, Role::kAlert},
                        {{{6, "Yes", true, true}, {7, "No", true, false}}, Role::kDialog}};
  for (const Case& c : cases) {
    const AccessibleTree t = BuildAccessibleTree("Program", Message(c.buttons), "", "", 2);
    // The message is the frame's single child: with no figures and no sentence given, neither a
    // text nor a notification stands beside it.
    ASSERT_EQ(ChildRoles(t, 1), (std::vector<Role>{c.role}));
    const int dialog = t.nodes[1].children[0];
    EXPECT_EQ(t.nodes[dialog].name, "Notice");
    EXPECT_TRUE(t.nodes[dialog].Has(State::kModal));
    // Three texts went in and two come out: the blank one is dropped, and the line break and the
    // run of spaces each become one space. The buttons follow the texts.
    std::vector<std::string> expected = {"The draw is not saved.", "Try again."};
    for (const DescribedButton& b : c.buttons) expected.push_back(b.label);
    EXPECT_EQ(ChildNames(t, dialog), expected);
    const int first_text = t.nodes[dialog].children[0];
    EXPECT_TRUE(t.nodes[first_text].has_text);
    EXPECT_EQ(t.nodes[first_text].text, "The draw is not saved.");
  }
}

TEST(AccessibleTreeTest, AMinimizedScreenIsAnIconifiedFrame) {
  ScreenDescription s = MainScreen();
  s.minimized = true;
  const AccessibleTree t = BuildAccessibleTree("Program", s, "", "", 1);
  EXPECT_TRUE(t.nodes[1].Has(State::kIconified));
  // An iconified frame must not also claim to be showing, or a reader would present a screen that
  // nobody can see.
  EXPECT_FALSE(t.nodes[1].Has(State::kShowing));
}

// The trees differ in the last argument, 1 and 2, and in the sentence. The button's path changes
// with the number, so a path kept from one window finds nothing in the other, while frame and
// notification keep theirs and can be followed across windows.
TEST(AccessibleTreeTest, AnotherWindowGetsObjectsOfItsOwnButTheFrameAndNotificationStay) {
  const AccessibleTree one = BuildAccessibleTree("Program", MainScreen(), "", "Said.", 1);
  const AccessibleTree two = BuildAccessibleTree("Program", MainScreen(), "", "Said again.", 2);
  EXPECT_EQ(one.nodes[1].path, two.nodes[1].path);
  EXPECT_NE(Named(one, "First").path, Named(two, "First").path);
  EXPECT_EQ(one.Find(Named(two, "First").path), -1);
  // The notification is the frame's last child, so it is reached by place; its name changes with
  // each sentence.
  const AccessibleNode& notice = two.nodes[two.nodes[1].children.back()];
  EXPECT_EQ(notice.role, Role::kNotification);
  EXPECT_EQ(notice.name, "Said again.");
  EXPECT_EQ(notice.text, "Said again.");
  EXPECT_EQ(one.nodes[one.nodes[1].children.back()].path, notice.path);
}

// An empty sentence must leave the object out altogether, not add one with an empty name.
TEST(AccessibleTreeTest, NothingSaidYetIsNoNotification) {
  const AccessibleTree t = BuildAccessibleTree("Program", MainScreen(), "", "", 1);
  for (const AccessibleNode& n : t.nodes) EXPECT_NE(n.role, Role::kNotification);
}

TEST(AccessibleTreeTest, EveryPathIsOneObjectsAndLiesUnderTheProtocolsPrefix) {
  const AccessibleTree t = BuildAccessibleTree("Program", MainScreen(), "Figures", "Said.", 3);
  for (size_t i = 0; i < t.nodes.size(); ++i) {
    SCOPED_TRACE(t.nodes[i].path);
    // Find gives one index for a path, so if two nodes shared a path, one of them would fail here.
    EXPECT_EQ(t.Find(t.nodes[i].path), static_cast<int>(i));
    // rfind with position 0 can match at the start alone, which makes it a prefix test. The added
    // slash keeps out a path that merely begins with the same letters.
    EXPECT_EQ(t.nodes[i].path.rfind(std::string(kObjectPathPrefix) + "/", 0), 0u);
  }
}

}  // namespace
}  // namespace zentavo
