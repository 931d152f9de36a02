/*
 * Compares the program's menus, dialogs and pictures with expectations written out separately. The
 * menu tests load a menu by name, flatten its popups with Entries and match commands and texts in
 * order. The dialog tests parse dialog_contents.txt into WrittenDialog records, hold every
 * template against its record and then look at single dialogs more closely. One test joins the two
 * by following the commands of the Help popups and the About item to their templates. The picture
 * tests check the palette, the decoding and some properties of the finished artwork.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ios>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "resources/dialogs.h"
#include "resources/menus.h"
#include "resources/pictures.h"
#include "resources/pixel_art.h"

namespace zentavo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Entry = std::pair<int, std::string>;

std::vector<std::string> PopupTitles(const Menu& menu) {
  std::vector<std::string> titles;
  for (const MenuItem& popup : menu.popups) titles.push_back(popup.text);
  return titles;
}

// The plain items of a popup as (command, text), in order.
std::vector<Entry> Entries(const MenuItem& popup) {
  // A nested popup or a grayed item is reported as a failure but still added to the result, so the
  // caller's comparison goes on and shows the complete list.
  std::vector<Entry> entries;
  for (const MenuItem& item : popup.items) {
    EXPECT_FALSE(item.IsPopup()) << popup.text << " holds a sub-popup " << item.text;
    EXPECT_FALSE(item.grayed) << item.text;
    entries.emplace_back(item.command, item.text);
  }
  return entries;
}

// Returns a reference into the given menu, so that menu must outlive the result; handing in a
// temporary would leave it dangling. If two popups share a title, the first one wins.
const MenuItem& PopupNamed(const Menu& menu, const std::string& title) {
  for (const MenuItem& popup : menu.popups) {
    if (popup.text == title) return popup;
  }
  ADD_FAILURE() << "no popup " << title;
  // A missing popup has already been recorded as a failure. The static empty item gives the caller
  // something valid to read, so the test can run on to its end.
  static const MenuItem kNone;
  return kNone;
}

// Written out number by number, so that a fault in how the titles or the
// padded items are put together shows up here.
void ExpectNumberToTest(const MenuItem& popup) {
  // An ASSERT in a helper leaves only the helper: the calling test carries on with its next popup
  // or menu.
  ASSERT_EQ(popup.text, "Number to Test");
  ASSERT_TRUE(popup.IsPopup());
  const std::vector<std::string> titles = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
      " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
  };
  const std::vector<std::vector<std::string>> texts = {
      {"1", "2", "3", "4", "5", "6", "7"},        {"  8", "  9", "10", "11", "12", "13", "14"},
      {"15", "16", "17", "18", "19", "20", "21"}, {"22", "23", "24", "25", "26", "27", "28"},
      {"29", "30", "31", "32", "33", "34", "35"}, {"36", "37", "38", "39", "40", "41", "42"},
  };
  ASSERT_EQ(popup.items.size(), 6u);
  // The counter runs on across the rows, so number n always has command 600 + n: row 0 takes 601
  // to 607, row 1 takes 608 to 614 and row 5 ends at 642. The final check for 643 proves that the
  // table above lists exactly 42 numbers.
  int command = 601;
  for (size_t row = 0; row < 6; ++row) {
    const MenuItem& sub = popup.items[row];
    EXPECT_TRUE(sub.IsPopup());
    EXPECT_EQ(sub.text, titles[row]);
    std::vector<Entry> expected;
    for (const std::string& text : texts[row]) expected.emplace_back(command++, text);
    EXPECT_THAT(Entries(sub), ElementsAreArray(expected)) << "row " << row;
  }
  EXPECT_EQ(command, 643);
}

// The four steps take the commands right after base: 301 to 304 for going back and 401 to 404 for
// going forward.
void ExpectDrawSteps(const MenuItem& popup, int base) {
  EXPECT_THAT(Entries(popup),
              ElementsAre(Entry{base + 1, "  100 Draws"}, Entry{base + 2, "  200 Draws"},
                          Entry{base + 3, "  500 Draws"}, Entry{base + 4, "1000 Draws"}));
}

TEST(MenuResourceTest, MainMenuHasAboutAndTheTenHelpItemsInOrder) {
  const Menu menu = LoadMenuResource("menum");
  EXPECT_THAT(PopupTitles(menu), ElementsAre("About", "Help"));
  // The index of the "Help" popup, counted from 0. In this menu it is the second of two.
  EXPECT_EQ(menu.right_aligned_from, 1u);
  EXPECT_THAT(Entries(menu.popups[0]),
              ElementsAre(Entry{12, "About Calv 'Zentavo' Lottery Analyzer"}));
  // The order is that of the menu, not of the command numbers: 117 and 116 come before 115.
  EXPECT_THAT(
      Entries(menu.popups[1]),
      ElementsAre(
          Entry{109, "Frequency Analyzer Help"}, Entry{110, "Regression Analyzer Help"},
          Entry{111, "Conjunction Analyzer Help"}, Entry{112, "'OVERDUE' Chart Help"},
          Entry{113, "Frequency Chart Help"}, Entry{114, "'Patterns' Help"},
          Entry{117, "Skipping Habit Table Help"}, Entry{116, "Archives and Trend Graph Help"},
          Entry{115, "Enter New or Change Old Data Help"}, Entry{118, "Random Generator Help"}));
}

struct AnalysisMenu {
  const char* name;
  std::vector<std::string> popups;  // "Help" last
  // The one and only entry of the menu's "Help" popup. Its command may differ from that of the
  // main menu's item for the same analysis: menu5 has 1131 where the main menu has 113.
  Entry help;
};

TEST(MenuResourceTest, AnalysisMenusEndInTheirHelpItem) {
  const std::vector<AnalysisMenu> menus = {
      {"menu1", {"Help"}, {109, "Frequency Analyzer Help"}},
      {"menu2", {"Number to Test", "Help"}, {110, "Regression Analyzer Help"}},
      {"menu3", {"Help"}, {111, "Conjunction Analyzer Help"}},
      {"menu4", {"Help"}, {112, "'OVERDUE' Chart Help"}},
      {"menu5", {"Go Back", "Go Forward", "Help"}, {1131, "Frequency Chart - Select Date Help"}},
      {"menu6", {"Help"}, {114, "Patterns Help"}},
      {"menu7", {"Help"}, {1151, "Entering New or Changing Old Data Help"}},
      {"menu8",
       {"Go Back", "Go Forward", "Help"},
       {1161, "Archives and Trend Graph - Select Date Help"}},
      {"menu9", {"Number to Test", "Time Period", "Help"}, {117, "Skipping Habit Table Help"}},
      {"menu0", {"Help"}, {118, "Random Number Generator Help"}},
      {"menu_1", {"Help"}, {1132, "Frequency Chart Help"}},
      {"menu_2", {"Number to Test", "Help"}, {1162, "Trend Graph Help"}},
      {"menu_3", {"Help"}, {1152, "Enter New or Change Old Data Help"}},
  };
  for (const AnalysisMenu& expected : menus) {
    SCOPED_TRACE(expected.name);
    const Menu menu = LoadMenuResource(expected.name);
    EXPECT_THAT(PopupTitles(menu), ElementsAreArray(expected.popups));
    // Guards the two lines below: on an empty menu size() - 1 would wrap around to a huge number
    // and back() would be undefined. A misspelt name leads here, since LoadMenuResource answers it
    // with an empty menu.
    ASSERT_FALSE(menu.popups.empty());
    EXPECT_EQ(menu.right_aligned_from, menu.popups.size() - 1);
    EXPECT_THAT(Entries(menu.popups.back()), ElementsAre(expected.help));
    // Popups that occur in several menus are checked wherever they turn up, so the copies in
    // menu2, menu9 and menu_2 must all list the same 42 numbers.
    for (const MenuItem& popup : menu.popups) {
      if (popup.text == "Number to Test") ExpectNumberToTest(popup);
      if (popup.text == "Go Back") ExpectDrawSteps(popup, 300);
      if (popup.text == "Go Forward") ExpectDrawSteps(popup, 400);
    }
  }
}

TEST(MenuResourceTest, TimePeriodItemsOfTheSkippingTable) {
  const Menu menu = LoadMenuResource("menu9");
  // These commands choose a period and open no dialog; 101 is among the commands that the dialog
  // tests expect to have no template.
  EXPECT_THAT(Entries(PopupNamed(menu, "Time Period")),
              ElementsAre(Entry{101, "Past 2 Years"}, Entry{102, "Past Year"},
                          Entry{103, "Past 6 Months"}, Entry{104, "Past 3 Months"},
                          Entry{105, "Past 6 Weeks"}, Entry{106, "Since May 7, 1983"}));
}

TEST(MenuResourceTest, EachLoadIsAFreshCopy) {
  Menu first = LoadMenuResource("menu2");
  // One change lies two levels down, at the item for number 8, and the other in a text. Copying
  // only the top level while sharing the nested items would let the first one show through in the
  // second load.
  first.popups[0].items[1].items[0].grayed = true;
  first.popups[1].items[0].text = "changed";
  const Menu second = LoadMenuResource("menu2");
  EXPECT_FALSE(second.popups[0].items[1].items[0].grayed);
  EXPECT_EQ(second.popups[1].items[0].text, "Regression Analyzer Help");
}

TEST(MenuResourceTest, UnknownNameGivesAnEmptyMenu) {
  EXPECT_TRUE(LoadMenuResource("menu10").Empty());
  // Menu names are matched with regard to case, unlike the names given to FindDialogTemplate.
  EXPECT_TRUE(LoadMenuResource("MENUM").Empty());
  EXPECT_TRUE(LoadMenuResource("").Empty());
}

// The dialogs as dialog_contents.txt writes them down, apart from the
// program's own tables: caption, size, and every control in order.
struct WrittenDialog {
  std::string name;
  std::string caption;
  int width = 0;
  int height = 0;
  // Set when the heading line of the dialog names the 10-point "System" font.
  bool bold_font = false;
  std::vector<DialogControl> controls;
};

// Reads the text file line by line and sorts each line by the first pattern that fits. The order
// in the file matters: a dialog's caption row must come before its heading, and the heading before
// its controls, which are added to the latest dialog. Lines that fit no pattern are skipped, so a
// misspelt control shows up later as a wrong number of controls.
std::vector<WrittenDialog> WrittenDialogs() {
  static const std::regex kCaption(R"re(^\| \d+ \|.*\| "([^"]+)" \| "([^"]*)")re");
  static const std::regex kDialog(
      R"re(^"([^"]+)", (\d+) × (\d+)(, in the 10-point "System" font)?:$)re");
  // Group 1 is there only for centred text, groups 2 to 5 are the box and group 6 the wording. The
  // greedy match runs to the last quote on the line, so quotes inside the wording are kept. The ×
  // takes several bytes in UTF-8 and is compared byte by byte, so this source and the text file
  // must use the same encoding.
  static const std::regex kText(
      R"re(^- (centred text )?\((\d+), (\d+), (\d+) × (\d+)\) "(.*)";?$)re");
  static const std::regex kFrame(
      R"re(^- a rectangle drawn as a black frame at \((\d+), (\d+), (\d+) × (\d+)\);$)re");
  static const std::regex kIcon(R"re(^- the program icon at \((\d+), (\d+)\);$)re");
  static const std::regex kOk(R"re(^- "OK" at \((\d+), (\d+)\)\.$)re");
  auto number = [](const std::smatch& m, int i) { return std::stoi(m[i].str()); };
  auto box = [&](const std::smatch& m, int i) {
    return Rect::FromSize(number(m, i), number(m, i + 1), number(m, i + 2), number(m, i + 3));
  };
  std::map<std::string, std::string> captions;
  std::vector<WrittenDialog> dialogs;
  // If the file cannot be opened, the loop never runs and the result is empty, which the count of
  // 17 in the calling test then reports.
  std::ifstream in(std::string(ZENTAVO_TEST_DATA_DIR) + "/dialog_contents.txt");
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    // A search rather than a full match, because the table row may go on after the caption.
    if (std::regex_search(line, m, kCaption)) {
      captions[m[1]] = m[2];
    } else if (std::regex_match(line, m, kDialog)) {
      // at() throws when no caption row was read for this name, so a gap in the table ends the
      // test instead of passing as an empty caption.
      dialogs.push_back({m[1], captions.at(m[1]), number(m, 2), number(m, 3), m[4].matched, {}});
    } else if (std::regex_match(line, m, kText)) {
      // The kind is not set here: the comparison relies on a new DialogControl being a text.
      DialogControl text;
      text.box = box(m, 2);
      text.text = m[6];
      text.align = m[1].matched ? TextAlign::kCenter : TextAlign::kLeft;
      dialogs.back().controls.push_back(text);
    } else if (std::regex_match(line, m, kFrame)) {
      DialogControl frame;
      frame.kind = DialogControl::Kind::kBlackFrame;
      frame.box = box(m, 1);
      dialogs.back().controls.push_back(frame);
    } else if (std::regex_match(line, m, kIcon)) {
      DialogControl icon;
      icon.kind = DialogControl::Kind::kIcon;
      // The file gives only the position of an icon. The size is fixed at 16 dialog units, which
      // at two pixels each make the 32 pixels of the picture.
      icon.box = Rect::FromSize(number(m, 1), number(m, 2), 16, 16);  // 32 pixels
      dialogs.back().controls.push_back(icon);
    } else if (std::regex_match(line, m, kOk)) {
      DialogControl ok;
      ok.kind = DialogControl::Kind::kButton;
      // The button's size and id are the same in every dialog, so the file states no more than
      // where it stands.
      ok.box = Rect::FromSize(number(m, 1), number(m, 2), 40, 18);
      ok.text = "OK";
      ok.id = 1;
      dialogs.back().controls.push_back(ok);
    }
  }
  return dialogs;
}

int CountOf(const DialogTemplate& dialog, DialogControl::Kind kind) {
  int count = 0;
  for (const DialogControl& control : dialog.controls) count += control.kind == kind;
  return count;
}

TEST(DialogTemplateTest, EveryTemplateIsTheDialogAsWrittenDown) {
  const std::vector<WrittenDialog> written = WrittenDialogs();
  ASSERT_EQ(written.size(), 17u);
  // Equal counts, together with each written name being found below, mean that no template exists
  // beyond those in the file.
  EXPECT_EQ(AllDialogTemplates().size(), written.size());
  for (const WrittenDialog& shape : written) {
    SCOPED_TRACE(shape.name);
    const DialogTemplate* dialog = FindDialogTemplate(shape.name);
    ASSERT_NE(dialog, nullptr);
    // The lookup ignores case, so the spelling of the name has to be compared on its own.
    EXPECT_EQ(dialog->name, shape.name);
    EXPECT_EQ(dialog->caption, shape.caption);
    EXPECT_EQ(dialog->width, shape.width);
    EXPECT_EQ(dialog->height, shape.height);
    EXPECT_EQ(dialog->bold_font, shape.bold_font);
    // The loop below walks both lists with one index, so it must not start unless their lengths
    // agree.
    ASSERT_EQ(dialog->controls.size(), shape.controls.size());
    for (size_t i = 0; i < shape.controls.size(); ++i) {
      const DialogControl& want = shape.controls[i];
      const DialogControl& got = dialog->controls[i];
      SCOPED_TRACE(want.text);
      EXPECT_EQ(got.kind, want.kind);
      EXPECT_EQ(got.box, want.box);
      EXPECT_EQ(got.text, want.text);
      // Alignment is read from the file for texts only; for a frame, an icon or a button there is
      // nothing to compare it with.
      if (want.kind == DialogControl::Kind::kText) {
        EXPECT_EQ(got.align, want.align);
      }
      EXPECT_EQ(got.id, want.id);
    }
    EXPECT_EQ(CountOf(*dialog, DialogControl::Kind::kButton), 1);
  }
}

// A few text boxes reach a unit or so past the right edge, where the dialog
// clips them; everything else lies wholly inside.
TEST(DialogTemplateTest, ControlsStandInsideTheirDialog) {
  for (const DialogTemplate& dialog : AllDialogTemplates()) {
    for (const DialogControl& control : dialog.controls) {
      SCOPED_TRACE(dialog.name + " " + control.text);
      EXPECT_FALSE(control.box.Empty());
      EXPECT_GE(control.box.left, 0);
      EXPECT_GE(control.box.top, 0);
      // The left edge must lie strictly inside, so that a text clipped at the right still has a
      // visible beginning.
      EXPECT_LT(control.box.left, dialog.width);
      EXPECT_LE(control.box.bottom, dialog.height);
      if (control.kind == DialogControl::Kind::kText) {
        EXPECT_FALSE(control.text.empty());
      } else {
        EXPECT_LE(control.box.right, dialog.width);
      }
    }
  }
}

TEST(DialogTemplateTest, TextsKeepTheirBoxesAndWordingToTheLetter) {
  const DialogTemplate* dialog = FindDialogTemplate("DIALOG_5a");
  ASSERT_NE(dialog, nullptr);
  const DialogControl& buttons = dialog->controls[3];
  EXPECT_EQ(buttons.box, (Rect{12, 73, 190, 109}));
  EXPECT_EQ(buttons.align, TextAlign::kLeft);
  // Compared letter for letter, including "Ahead,8" with no blank after the comma; a change of
  // wording has to be made in the template, the text file and here together.
  EXPECT_EQ(buttons.text,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, "
            "1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday May 7, 1983), or to Last "
            "Entered Draw.");

  const DialogTemplate* skipping = FindDialogTemplate("DIALOG_9");
  ASSERT_NE(skipping, nullptr);
  std::vector<std::string> selections;
  // Controls 3 to 8 are the six numbered period lines. A control added ahead of them would shift
  // these indexes.
  for (size_t i = 3; i <= 8; ++i) selections.push_back(skipping->controls[i].text);
  EXPECT_THAT(selections,
              ElementsAre("1. Past 2 Years", "2. Past Year", "3. Past 6 Months", "4. Past 3 Months",
                          "5. Past 6 Weeks", "6. Since Saturday May 7, 1983."));
  EXPECT_EQ(skipping->controls[8].box, (Rect{15, 64, 123, 73}));

  const DialogTemplate* regression = FindDialogTemplate("DIALOG_2");
  ASSERT_NE(regression, nullptr);
  EXPECT_EQ(regression->controls[4].text,
            "Correlation Coefficient indicates how Closely the Line of Regression is Related to "
            "Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
            "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).");
}

TEST(DialogTemplateTest, AboutBoxLayout) {
  const DialogTemplate* about = FindDialogTemplate("About");
  ASSERT_NE(about, nullptr);
  ASSERT_EQ(about->controls.size(), 5u);
  using Kind = DialogControl::Kind;
  EXPECT_EQ(about->controls[0].kind, Kind::kBlackFrame);
  EXPECT_EQ(about->controls[0].box, Rect::FromSize(4, 8, 160, 106));

  EXPECT_EQ(about->controls[1].kind, Kind::kText);
  EXPECT_EQ(about->controls[1].text, "Calvoria 'Zentavo' Lottery Analyzer");
  EXPECT_EQ(about->controls[1].align, TextAlign::kCenter);
  EXPECT_EQ(about->controls[1].box, Rect::FromSize(7, 15, 155, 9));

  const DialogControl& icon = about->controls[2];
  EXPECT_EQ(icon.kind, Kind::kIcon);
  // Compares addresses, not pixels: the control must point at the very bitmap that ProgramIcon()
  // returns. The text file cannot express this, so it is checked only here.
  EXPECT_EQ(icon.icon, &ProgramIcon());
  EXPECT_EQ(icon.box.left, 76);
  EXPECT_EQ(icon.box.top, 40);
  // The box spans the icon's 32 pixels.
  EXPECT_EQ(icon.box.Width() * kPixelsPerDialogUnit, ProgramIcon().width());
  EXPECT_EQ(icon.box.Height() * kPixelsPerDialogUnit, ProgramIcon().height());

  EXPECT_EQ(about->controls[3].text, "for MS-Windows 3.0 and Up");
  EXPECT_EQ(about->controls[3].align, TextAlign::kCenter);
  EXPECT_EQ(about->controls[3].box, Rect::FromSize(34, 64, 100, 10));
}

TEST(DialogTemplateTest, NamesMatchWithoutRegardToCase) {
  const DialogTemplate* exact = FindDialogTemplate("DIALOG_5a");
  ASSERT_NE(exact, nullptr);
  // These are pointer comparisons, so every spelling has to lead to the same template object, not
  // merely to an equal one.
  EXPECT_EQ(FindDialogTemplate("dialog_5A"), exact);
  EXPECT_EQ(FindDialogTemplate("Dialog_5a"), exact);
  EXPECT_EQ(FindDialogTemplate("ABOUT"), FindDialogTemplate("About"));
  // Ignoring case must not turn into ignoring the suffix: "DIALOG_5A" is a different dialog from
  // "DIALOG_5", and the next lines show that a partly matching name finds nothing.
  EXPECT_NE(FindDialogTemplate("DIALOG_5A"), FindDialogTemplate("DIALOG_5"));
  EXPECT_EQ(FindDialogTemplate("DIALOG_5c"), nullptr);
  EXPECT_EQ(FindDialogTemplate("DIALOG_"), nullptr);
  EXPECT_EQ(FindDialogTemplate(""), nullptr);
}

// Every item of every menu that opens a dialog must find its template, and
// the two ways of saying which template a command opens must agree.
TEST(DialogTemplateTest, EveryHelpAndAboutItemOpensAnExistingTemplate) {
  const std::vector<std::pair<int, const char*>> commands = {
      {12, "About"},     {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},
      {112, "DIALOG_4"}, {113, "DIALOG_5"},   {1131, "DIALOG_5a"}, {1132, "DIALOG_5b"},
      {114, "DIALOG_6"}, {115, "DIALOG_7"},   {1151, "DIALOG_7a"}, {1152, "DIALOG_7b"},
      {116, "DIALOG_8"}, {1161, "DIALOG_8a"}, {1162, "DIALOG_8b"}, {117, "DIALOG_9"},
      {118, "DIALOG_0"},
  };
  for (const auto& [command, name] : commands) {
    const char* found = DialogTemplateForCommand(command);
    ASSERT_NE(found, nullptr) << command;
    // Compares the characters; comparing the two pointers would depend on where the strings are
    // stored.
    EXPECT_STREQ(found, name) << command;
    EXPECT_NE(FindDialogTemplate(found), nullptr) << command;
  }

  // A set, because menus share commands. The main menu brings ten help commands and the other
  // thirteen menus add six new ones, such as 1131 and 1162; with the About item that makes the 17
  // of the table above.
  std::set<int> menu_commands;
  for (const char* name : {"menum", "menu1", "menu2", "menu3", "menu4", "menu5", "menu6", "menu7",
                           "menu8", "menu9", "menu0", "menu_1", "menu_2", "menu_3"}) {
    // Kept in a local variable because PopupNamed returns a reference into it, which the loop
    // below goes on using.
    const Menu menu = LoadMenuResource(name);
    for (const MenuItem& item : PopupNamed(menu, "Help").items) menu_commands.insert(item.command);
  }
  menu_commands.insert(LoadMenuResource("menum").popups[0].items[0].command);
  EXPECT_EQ(menu_commands.size(), commands.size());
  for (int command : menu_commands)
    EXPECT_NE(DialogTemplateForCommand(command), nullptr) << command;

  // Several of these are neighbours of valid commands, such as 108 and 119 around 109 to 118;
  // others, such as 301 and 601, are real menu commands that do something else than open a dialog.
  for (int command : {0, 1, 11, 13, 101, 108, 119, 301, 601, 1013, 1130, 1133, 11115}) {
    EXPECT_EQ(DialogTemplateForCommand(command), nullptr) << command;
  }
}

std::set<uint32_t> ColoursOf(const Bitmap& bitmap) {
  return std::set<uint32_t>(bitmap.pixels().begin(), bitmap.pixels().end());
}

TEST(PictureTest, SizesAndAtMostSixteenColours) {
  EXPECT_EQ(Bitmap1().width(), 165);
  EXPECT_EQ(Bitmap1().height(), 166);
  EXPECT_EQ(ProgramIcon().width(), 32);
  EXPECT_EQ(ProgramIcon().height(), 32);

  std::set<uint32_t> palette;
  std::set<char> keys;
  for (const PaletteEntry& entry : kPixelArtPalette) {
    palette.insert(entry.color.Packed());
    keys.insert(entry.key);
  }
  // Sets drop repeats, so two of the sixteen colours being alike, or two keys, would bring a count
  // below 16.
  EXPECT_EQ(palette.size(), 16u);
  EXPECT_EQ(keys.size(), 16u);
  for (const Bitmap* bitmap : {&Bitmap1(), &ProgramIcon()}) {
    const std::set<uint32_t> used = ColoursOf(*bitmap);
    EXPECT_LE(used.size(), 16u);
    for (uint32_t colour : used) EXPECT_EQ(palette.count(colour), 1u) << std::hex << colour;
  }
}

TEST(PictureTest, ArtRowsAreFullWidthAndSpelledInPaletteKeys) {
  for (const PixelArt* art : {&kBitmap1Art, &kProgramIconArt}) {
    for (int y = 0; y < art->height; ++y) {
      const std::string row = art->rows[y];
      // The width is checked first because decoding needs one key for each pixel; a row that is
      // too short or too long would not fit the picture.
      ASSERT_EQ(row.size(), static_cast<size_t>(art->width)) << "row " << y;
      for (char key : row) {
        Color colour;
        EXPECT_TRUE(PaletteColor(key, &colour)) << "row " << y << " key " << key;
      }
    }
  }
}

TEST(PictureTest, DecodingFollowsThePaletteKeyForKey) {
  // Six different keys in a picture wider than it is high: swapped axes or a flipped row would put
  // a wrong colour at one of the points below. The first string is the top row, and letter case
  // matters in the keys.
  const char* const rows[] = {"kWY", ".#b"};
  const Bitmap bitmap = DecodePixelArt({3, 2, rows});
  EXPECT_EQ(bitmap.At(0, 0), colors::kBlack);
  EXPECT_EQ(bitmap.At(1, 0), colors::kWhite);
  EXPECT_EQ(bitmap.At(2, 0), colors::kYellow);
  EXPECT_EQ(bitmap.At(0, 1), colors::kLightGrey);
  EXPECT_EQ(bitmap.At(1, 1), (Color{128, 128, 128}));
  EXPECT_EQ(bitmap.At(2, 1), (Color{0, 0, 128}));
}

// Whether the picture stands on the window's light grey: its whole border.
TEST(PictureTest, PicturesStandOnLightGrey) {
  for (const Bitmap* bitmap : {&Bitmap1(), &ProgramIcon()}) {
    for (int x = 0; x < bitmap->width(); ++x) {
      EXPECT_EQ(bitmap->At(x, 0), colors::kLightGrey);
      EXPECT_EQ(bitmap->At(x, bitmap->height() - 1), colors::kLightGrey);
    }
    for (int y = 0; y < bitmap->height(); ++y) {
      EXPECT_EQ(bitmap->At(0, y), colors::kLightGrey);
      EXPECT_EQ(bitmap->At(bitmap->width() - 1, y), colors::kLightGrey);
    }
  }
}

// The name stands in the lower part under the emblem, in yellow letters that
// a dark outline sets off from the grey: a yellow pixel never touches the
// light grey ground there.
TEST(PictureTest, NameBelowTheEmblemIsYellowWithADarkOutline) {
  const Bitmap& picture = Bitmap1();
  int yellow = 0;
  // The neighbours of a yellow pixel can be read without a range check as long as the picture
  // keeps the light grey border required by the test above, since no yellow pixel then lies on the
  // edge.
  for (int y = 125; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.At(x, y) != colors::kYellow) continue;
      ++yellow;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          EXPECT_NE(picture.At(x + dx, y + dy), colors::kLightGrey) << x << "," << y;
        }
      }
    }
  }
  // Seven bold letters about 28 pixels high cover well over a thousand pixels.
  EXPECT_GT(yellow, 1000);

  // The emblem fills the upper part: not plain ground across its middle row.
  int ground = 0;
  for (int x = 0; x < picture.width(); ++x) ground += picture.At(x, 63) == colors::kLightGrey;
  // Half of 165 is 82 in whole numbers, so at most 81 pixels of this row may be plain ground.
  EXPECT_LT(ground, picture.width() / 2);
}

}  // namespace
}  // namespace zentavo
