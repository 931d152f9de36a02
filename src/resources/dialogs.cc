/*
 * Finds dialog templates by name and maps help command numbers to template names. A caller opening
 * help takes two steps, from command to name and then from name to template, and each step returns
 * nullptr when nothing matches. The template list is built on the first call and then kept
 * unchanged, so the pointers handed out stay valid for the rest of the run.
 */
#include "resources/dialogs.h"

#include <cctype>

#include "resources/dialog_template_data.h"

namespace zentavo {
namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter because std::tolower is undefined for a negative char value other than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

struct CommandDialog {
  int command;
  const char* dialog;
};

// Help items of the main menu and of the analysis windows' own menus, and
// the About item.
constexpr CommandDialog kCommandDialogs[] = {
    {12, "About"},     {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},
    {112, "DIALOG_4"}, {113, "DIALOG_5"},   {1131, "DIALOG_5a"}, {1132, "DIALOG_5b"},
    {114, "DIALOG_6"}, {115, "DIALOG_7"},   {1151, "DIALOG_7a"}, {1152, "DIALOG_7b"},
    {116, "DIALOG_8"}, {1161, "DIALOG_8a"}, {1162, "DIALOG_8b"}, {117, "DIALOG_9"},
    {118, "DIALOG_0"},
};

}  // namespace

const std::vector<DialogTemplate>& AllDialogTemplates() {
  static const std::vector<DialogTemplate> templates = MakeDialogTemplates();
  return templates;
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  for (const DialogTemplate& dialog : AllDialogTemplates()) {
    if (SameNameIgnoringCase(dialog.name, name)) return &dialog;
  }
  return nullptr;
}

const char* DialogTemplateForCommand(int command) {
  for (const CommandDialog& entry : kCommandDialogs) {
    if (entry.command == command) return entry.dialog;
  }
  return nullptr;
}

}  // namespace zentavo
