/*
 * Builds the help dialogs and the About box as plain data: a name, a caption, a size and a list of
 * controls placed by hand. Small helpers each make one kind of control on top of Control, Dialog
 * gathers them into a template, and MakeDialogTemplates returns the whole set. Positions and sizes
 * are in dialog units, not pixels. The templates own their texts, but the About box only points to
 * the program's icon.
 */
#include "resources/dialog_template_data.h"

#include <string>
#include <utility>

#include "resources/pictures.h"

namespace zentavo {
namespace {

using Kind = DialogControl::Kind;

// The OK buttons share this width, but each list gives its button's left edge as a number worked
// out for it, within a unit of the middle: DIALOG_1 is 182 wide, and (182 - 40) / 2 = 71. After a
// change here the buttons stand off centre until those x values are worked out again.
constexpr int kOkWidth = 40;
// Some dialogs leave no room to spare below the button: DIALOG_1 puts its top at 20, and 20 + 18 =
// 38 is the dialog's full height. DIALOG_3 and DIALOG_5 are as tight, so a taller button needs
// taller dialogs.
constexpr int kOkHeight = 18;
// The icon's side of 32 pixels in dialog units, rounded down if it does not divide evenly; at 2
// pixels to a unit it would be 16.
constexpr int kIconUnits = 32 / kPixelsPerDialogUnit;

// The base of the other control helpers. It sets the kind and the box alone, so text, alignment,
// id and icon keep the defaults of DialogControl until a helper sets them.
DialogControl Control(Kind kind, int x, int y, int w, int h) {
  DialogControl control;
  control.kind = kind;
  // The last two numbers are a size, not the far corner: in BlackFrame(4, 8, 160, 106) the 160 is
  // a width, and the frame reaches to 164.
  control.box = Rect::FromSize(x, y, w, h);
  return control;
}

// Leaves the alignment at its default, which CentredText then replaces. The string comes by value
// and is moved on, so a literal becomes a string once on its way into the control.
DialogControl Text(int x, int y, int w, int h, std::string text) {
  DialogControl control = Control(Kind::kText, x, y, w, h);
  control.text = std::move(text);
  return control;
}

// Centres the text within its own box, not within the dialog, so the box itself has to be placed
// around the middle the text should have.
DialogControl CentredText(int x, int y, int w, int h, std::string text) {
  DialogControl control = Text(x, y, w, h, std::move(text));
  control.align = TextAlign::kCenter;
  return control;
}

// Takes only the top left corner, since size, label and id are the same for each OK button. This
// is the one helper that sets an id, and each template below ends its list with one such button.
DialogControl OkButton(int x, int y) {
  DialogControl control = Control(Kind::kButton, x, y, kOkWidth, kOkHeight);
  control.text = "OK";
  control.align = TextAlign::kCenter;
  control.id = kDialogOk;
  return control;
}

// Needs no more than a kind and a box. It does not hold the controls inside it: they are separate
// entries of the same list, with positions counted from the dialog and not from the frame.
DialogControl BlackFrame(int x, int y, int w, int h) {
  return Control(Kind::kBlackFrame, x, y, w, h);
}

DialogControl ProgramIconAt(int x, int y) {
  DialogControl control = Control(Kind::kIcon, x, y, kIconUnits, kIconUnits);
  // Stores the picture's address, so the picture must outlive each template made here and each
  // copy of one.
  control.icon = &ProgramIcon();
  return control;
}

// Name and caption are both strings, so swapping them still compiles. The name is what tells
// templates apart: DIALOG_5 and DIALOG_5b share the caption "Frequency Chart Help", and DIALOG_7
// and DIALOG_7b share one too. The controls keep the order of the list, and fields without a
// parameter here, such as bold_font, keep their defaults.
DialogTemplate Dialog(std::string name, std::string caption, int width, int height,
                      std::vector<DialogControl> controls) {
  DialogTemplate dialog;
  dialog.name = std::move(name);
  dialog.caption = std::move(caption);
  dialog.width = width;
  dialog.height = height;
  dialog.controls = std::move(controls);
  return dialog;
}

DialogTemplate AboutBox() {
  // Kept in a variable because bold_font has to be set after Dialog returns. The layout is built
  // around x = 84: the frame runs from 4 to 164 and the second text from 34 to 134, each with its
  // middle there. The OK button, at y = 121, stands below the frame, which ends at 8 + 106 = 114.
  DialogTemplate about =
      Dialog("About", "About ", 169, 145,
             {
                 BlackFrame(4, 8, 160, 106),
                 CentredText(7, 15, 155, 9, "Calvoria 'Zentavo' Lottery Analyzer"),
                 ProgramIconAt(76, 40),
                 CentredText(34, 64, 100, 10, "for MS-Windows 3.0 and Up"),
                 OkButton(64, 121),
             });
  // The About box speaks in the larger system font rather than the dialog font.
  about.bold_font = true;
  return about;
}

}  // namespace

// Builds the set anew on each call and hands it to the caller, so a caller that needs it often
// should keep the result. The names must stay unique and match what the rest of the program asks
// for; a letter after the number, as in DIALOG_5a, marks a separate template with its own size and
// texts, not a variant that takes anything from DIALOG_5.
std::vector<DialogTemplate> MakeDialogTemplates() {
  // Long texts are written as neighbouring string literals, which the language joins with nothing
  // in between. Each piece but the last therefore ends in its own space: without it, "Indicated "
  // and "Period" would run together. A comma between two pieces would make them separate arguments
  // and not compile.
  std::vector<DialogTemplate> templates = {
      Dialog("DIALOG_1", "Frequency Analyses Help", 182, 38,
             {
                 Text(6, 3, 157, 18,
                      "Analyze how many Times Numbers were drawn during Indicated Period of Time."),
                 OkButton(71, 20),
             }),
      Dialog(
          "DIALOG_2", "Regression Analyses Help", 274, 149,
          {
              Text(6, 3, 264, 9,
                   "Analyze Frequency and Regression of Drawings during Indicated Period of Time."),
              Text(6, 16, 254, 18,
                   "Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
                   "(Expected Frequency in Brackets) of Drawing for Indicated Number."),
              Text(6, 35, 167, 9, "Each Color is attributed to a Particular Time-Period."),
              Text(6, 45, 259, 18,
                   "Positive Regression Factor means Increasing the Number Drawing Frequency "
                   "during Tested Time-Period, Negative means Decreasing."),
              Text(6, 64, 265, 27,
                   "Correlation Coefficient indicates how Closely the Line of Regression is "
                   "Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets "
                   "Correlation Coefficient shown in Percents. The Best Possible Correlation = 1 "
                   "or -1 (100 %)."),
              Text(6, 92, 244, 18,
                   "Graphic Representation of Regression for Particular Time-Period is shown on "
                   "Graph as a Colored Line. Vertical Lines show Actual Drawings."),
              Text(6, 113, 250, 18,
                   "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                   "Pop-Up 'Number to Test' Menu."),
              OkButton(117, 129),
          }),
      Dialog("DIALOG_3", "Conjunction Analyses Help", 182, 63,
             {
                 Text(6, 3, 177, 18,
                      "Analyze how many Times Numbers were drawn with Particular Number during "
                      "Indicated Period of Time."),
                 Text(6, 25, 164, 24,
                      "Select Number to test by Clicking the Left Mouse Button over the Number or "
                      "Vertical Line on Graph for that Number."),
                 OkButton(70, 45),
             }),
      Dialog(
          "DIALOG_4", "'OVERDUE' Chart Analyses Help", 186, 81,
          {
              Text(6, 3, 172, 26,
                   "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
                   "Future, if there is a Tendency for the Frequencies to become 'Equal'."),
              Text(6, 35, 180, 28,
                   "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
                   "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."),
              OkButton(73, 62),
          }),
      Dialog("DIALOG_5", "Frequency Chart Help", 187, 54,
             {
                 Text(6, 3, 175, 18,
                      "Analyze Number of Times Numbers were drawn from Saturday May 7, 1983 to "
                      "Selected Date."),
                 Text(6, 26, 185, 9, "First select End-Date for the Chart, then View the Chart."),
                 OkButton(73, 36),
             }),
      Dialog("DIALOG_5a", "Frequency Chart - Select Date Help", 191, 150,
             {
                 Text(6, 23, 118, 9, "First select End-Date for the Chart."),
                 Text(6, 35, 53, 9, "To select Date:"),
                 Text(12, 47, 169, 27,
                      "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, "
                      "or 1000 Draws Back or Forward, or/and"),
                 Text(12, 73, 178, 36,
                      "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                      "Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday May 7, "
                      "1983), or to Last Entered Draw."),
                 Text(6, 115, 169, 18,
                      "When Date is selected click on 'View Chart' Button to View the Chart."),
                 OkButton(75, 131),
             }),
      Dialog("DIALOG_5b", "Frequency Chart Help", 149, 48,
             {
                 Text(6, 3, 137, 27,
                      "Analyze Number of Times Numbers were drawn from Saturday May 7, 1983 to "
                      "Selected Date."),
                 OkButton(54, 29),
             }),
      Dialog("DIALOG_6", "'PATTERNS' Analyses Help", 197, 87,
             {
                 Text(6, 3, 187, 9, "Analyze 'Patterns' composed from Past Two Year Draws."),
                 Text(6, 17, 189, 27,
                      "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers "
                      "are each in One Row of Magenta Lines. Indicated Number is Highlighted with "
                      "Yellow Color."),
                 Text(6, 49, 184, 18,
                      "To change Indicated Number click the Left Mouse Button over the Row or Draw "
                      "of Interest."),
                 OkButton(78, 67),
             }),
      Dialog("DIALOG_7", "Enter New or Change Old Data Help", 132, 74,
             {
                 Text(6, 3, 116, 18,
                      "Entering Numbers of New Draw or Changing Number(s) of Old Data."),
                 Text(6, 25, 123, 27,
                      "First Select Date for Input, then Enter New or Change Old Number(s), and "
                      "Finally Save the Input."),
                 OkButton(46, 54),
             }),
      Dialog("DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 207, 112,
             {
                 Text(6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."),
                 Text(6, 16, 102, 9, "First select Date for Changes."),
                 Text(17, 29, 58, 9, "To select Date:"),
                 Text(17, 42, 177, 27,
                      "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                      "Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."),
                 Text(6, 74, 192, 18,
                      "When Date is selected click on 'Enter/Change Data' Button to do the Input."),
                 OkButton(83, 92),
             }),
      Dialog("DIALOG_7b", "Enter New or Change Old Data Help", 280, 123,
             {
                 Text(6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."),
                 Text(6, 17, 271, 18,
                      "New Numbers: to enter Number click Left Mouse Button over Number. Selected "
                      "Number will be inside Red Rectangle."),
                 Text(6, 38, 262, 27,
                      "Old Numbers: to change Regular Number First deselect Unwanted Number by "
                      "clicking Left Mouse Button over the Number. Red Rectangle should disappear. "
                      "Select New Number by Clicking Left Mouse Button over Desired Number."),
                 Text(6, 62, 260, 9, "Selected Number will be Inside a Red Rectangle."),
                 Text(6, 74, 265, 27,
                      "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' "
                      "appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) "
                      "Button. To abandon Entering just Click 'Exit without Saving' Button."),
                 OkButton(120, 103),
             }),
      Dialog("DIALOG_8", "Archives and Trend Graph Help", 149, 63,
             {
                 Text(6, 3, 143, 18,
                      "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
                 Text(6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."),
                 OkButton(54, 42),
             }),
      Dialog(
          "DIALOG_8a", "Archives and Trend Graph - Select Date Help", 190, 149,
          {
              Text(6, 3, 170, 18, "Analyze Frequency Trend of Numbers Drawing from Selected Date."),
              Text(6, 27, 122, 9, "First select Start-Date for the Graph."),
              Text(6, 39, 57, 9, "To select Date:"),
              Text(10, 49, 165, 27,
                   "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or "
                   "1000 Draws Back or Forward, or/and"),
              Text(10, 74, 176, 36,
                   "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                   "Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday May 7, "
                   "1983), or to the Last Entered Draw."),
              Text(6, 112, 167, 18,
                   "When Date is Selected click on 'View Graph' Button to View the Graph."),
              OkButton(75, 130),
          }),
      Dialog("DIALOG_8b", "Trend Graph Help", 169, 101,
             {
                 Text(6, 3, 141, 17,
                      "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."),
                 Text(6, 25, 164, 27,
                      "When Red Line goes Up, it means the Frequency of Drawing a Particular "
                      "Number was Increasing, when it goes Down, Frequency was Decreasing."),
                 Text(6, 55, 128, 27,
                      "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                      "Pop-Up 'Number to Test' Menu."),
                 OkButton(64, 81),
             }),
      Dialog("DIALOG_9", "Skipping Habit Table Help", 199, 116,
             {
                 Text(6, 4, 185, 18,
                      "Analyze Skipping Habit of Drawing of Particular Number during Indicated "
                      "Period of Time."),
                 Text(6, 27, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
                 Text(6, 40, 71, 9, "Possible Selections:"),
                 Text(81, 40, 57, 9, "1. Past 2 Years"),
                 Text(142, 40, 56, 9, "2. Past Year"),
                 Text(15, 52, 59, 9, "3. Past 6 Months"),
                 Text(81, 52, 58, 9, "4. Past 3 Months"),
                 Text(142, 52, 56, 9, "5. Past 6 Weeks"),
                 Text(15, 64, 108, 9, "6. Since Saturday May 7, 1983."),
                 Text(6, 77, 180, 18,
                      "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                      "Pop-Up 'Number to Test' Menu."),
                 OkButton(79, 96),
             }),
      Dialog("DIALOG_0", "Random Number Generator Help", 163, 61,
             {
                 Text(6, 3, 129, 9, "Generate a Set of 6 Random Numbers."),
                 Text(6, 16, 155, 18,
                      "To generate New Set of Random Numbers click on 'Generate New Random "
                      "Numbers' Button."),
                 OkButton(61, 38),
             }),
  };
  // Added after the sixteen help dialogs, so the About box is the last entry, at index 16.
  templates.push_back(AboutBox());
  return templates;
}

}  // namespace zentavo
