/*
 * Builds the menu bars of the windows from nested MenuItem values, one bar for each resource name.
 * LoadMenuResource picks the bar by name, small builders make the leaves and popups, and Bar joins
 * them and marks where the right-aligned part begins. The command numbers given here are the ones
 * the command dispatcher looks up, so a number changed here must change there too. Nothing is
 * shared between calls: each one builds its menu anew, and the caller owns the result.
 */
#include "resources/menus.h"

#include <string>
#include <utility>
#include <vector>

namespace zentavo {
namespace {

MenuItem Item(int command, std::string text) {
  MenuItem item;
  item.text = std::move(text);
  item.command = command;
  return item;
}

// Only text and items are set, so a popup keeps MenuItem's default command; the numbers to send
// sit on the leaves inside it.
MenuItem Popup(std::string title, std::vector<MenuItem> items) {
  MenuItem popup;
  popup.text = std::move(title);
  popup.items = std::move(items);
  return popup;
}

MenuItem HelpPopup(std::vector<MenuItem> items) { return Popup("Help", std::move(items)); }

MenuItem MainHelpPopup() {
  // The rows are not in the order of their numbers: 117, 116 and 115 stand between 114 and 118.
  // Rows can be moved freely as long as each title keeps its number, because the number alone
  // selects the dialog.
  return HelpPopup({
      Item(109, "Frequency Analyzer Help"),
      Item(110, "Regression Analyzer Help"),
      Item(111, "Conjunction Analyzer Help"),
      Item(112, "'OVERDUE' Chart Help"),
      Item(113, "Frequency Chart Help"),
      Item(114, "'Patterns' Help"),
      Item(117, "Skipping Habit Table Help"),
      Item(116, "Archives and Trend Graph Help"),
      Item(115, "Enter New or Change Old Data Help"),
      Item(118, "Random Generator Help"),
  });
}

// Six rows of seven numbers; the titles line the numbers up in columns, and
// the one-digit items 8 and 9 are padded to sit under the two-digit ones.
MenuItem NumberToTestPopup() {
  static const char* const kRowTitles[6] = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
      " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
  };
  std::vector<MenuItem> rows;
  for (int row = 0; row < 6; ++row) {
    std::vector<MenuItem> items;
    for (int column = 0; column < 7; ++column) {
      // Numbers run on from row to row: row 2, column 3 gives 2 * 7 + 3 + 1 = 18, sent as command
      // 618. The handler subtracts the 600 again to get the tested number.
      const int n = row * 7 + column + 1;
      std::string text = std::to_string(n);
      if (n == 8 || n == 9) text = "  " + text;
      items.push_back(Item(600 + n, text));
    }
    rows.push_back(Popup(kRowTitles[row], std::move(items)));
  }
  return Popup("Number to Test", std::move(rows));
}

MenuItem TimePeriodPopup() {
  // The last digit is the period itself: the handler stores the command less 100, so "Past 6
  // Months" sets TimePeriod to 3. Reordering the rows is harmless, but renumbering them changes
  // the period chosen.
  return Popup("Time Period", {
                                  Item(101, "Past 2 Years"),
                                  Item(102, "Past Year"),
                                  Item(103, "Past 6 Months"),
                                  Item(104, "Past 3 Months"),
                                  Item(105, "Past 6 Weeks"),
                                  Item(106, "Since May 7, 1983"),
                              });
}

// "Go Back" (301..304) and "Go Forward" (401..404) jump by the same steps.
MenuItem DrawStepPopup(std::string title, int command_base) {
  // With a base of 400 the items send 401 to 404. The leading spaces pad the three-digit steps
  // towards the width of "1000".
  return Popup(std::move(title), {
                                     Item(command_base + 1, "  100 Draws"),
                                     Item(command_base + 2, "  200 Draws"),
                                     Item(command_base + 3, "  500 Draws"),
                                     Item(command_base + 4, "1000 Draws"),
                                 });
}

// Every bar ends in its "Help" popup, the one that stands at the right end.
Menu Bar(std::vector<MenuItem> popups) {
  Menu menu;
  menu.popups = std::move(popups);
  // popups must hold at least one entry, since size() - 1 would wrap round on an empty list. With
  // three popups the value is 2, the index of the last.
  menu.right_aligned_from = menu.popups.size() - 1;
  return menu;
}

Menu HelpOnlyBar(int command, std::string text) {
  return Bar({HelpPopup({Item(command, std::move(text))})});
}

Menu SelectDateBar(int help_command, std::string help_text) {
  return Bar({DrawStepPopup("Go Back", 300), DrawStepPopup("Go Forward", 400),
              HelpPopup({Item(help_command, std::move(help_text))})});
}

}  // namespace

Menu LoadMenuResource(std::string_view name) {
  // Names are compared exactly, case included, unlike the dialog names.
  if (name == "menum") {
    return Bar(
        {Popup("About", {Item(12, "About Calv 'Zentavo' Lottery Analyzer")}), MainHelpPopup()});
  }
  if (name == "menu1") return HelpOnlyBar(109, "Frequency Analyzer Help");
  if (name == "menu2") {
    return Bar({NumberToTestPopup(), HelpPopup({Item(110, "Regression Analyzer Help")})});
  }
  if (name == "menu3") return HelpOnlyBar(111, "Conjunction Analyzer Help");
  if (name == "menu4") return HelpOnlyBar(112, "'OVERDUE' Chart Help");
  if (name == "menu5") return SelectDateBar(1131, "Frequency Chart - Select Date Help");
  if (name == "menu6") return HelpOnlyBar(114, "Patterns Help");
  if (name == "menu7") return HelpOnlyBar(1151, "Entering New or Changing Old Data Help");
  if (name == "menu8") return SelectDateBar(1161, "Archives and Trend Graph - Select Date Help");
  if (name == "menu9") {
    return Bar({NumberToTestPopup(), TimePeriodPopup(),
                HelpPopup({Item(117, "Skipping Habit Table Help")})});
  }
  if (name == "menu0") return HelpOnlyBar(118, "Random Number Generator Help");
  if (name == "menu_1") return HelpOnlyBar(1132, "Frequency Chart Help");
  if (name == "menu_2") {
    return Bar({NumberToTestPopup(), HelpPopup({Item(1162, "Trend Graph Help")})});
  }
  if (name == "menu_3") return HelpOnlyBar(1152, "Enter New or Change Old Data Help");
  return {};
}

}  // namespace zentavo
