#pragma once

#include <string>
#include <vector>

#include "platform/headless/action_script.h"

namespace zentavo::cli {

// One picture of a render: the actions from a fresh start, and the file.
struct RenderPicture {
  std::vector<Action> actions;
  std::string out;
  // "FILE line N" for a picture of a list; empty for the one of the command
  // line.
  std::string where;
};

// Reads the pictures of a list file: one "ACTIONS<TAB>OUT.png" a line, the
// actions as --actions takes them; empty lines are passed over. False with
// a message naming the file and the line at the first line that is not of
// that form or holds a bad action.
bool ReadRenderList(const std::string& path, std::vector<RenderPicture>* pictures,
                    std::string* error);

}  // namespace zentavo::cli
