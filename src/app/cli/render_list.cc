/*
 * Turns a list file into the pictures of a render, stopping at the first line it cannot take.
 * Pictures read before a failure stay in the caller's vector, so its content counts only when the
 * result is true.
 */
#include "app/cli/render_list.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

namespace zentavo::cli {

bool ReadRenderList(const std::string& path, std::vector<RenderPicture>* pictures,
                    std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  std::string line;
  // An empty line still advances number, so messages give the line as an editor counts it.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    RenderPicture picture;
    picture.where = path + " line " + std::to_string(number);
    const size_t tab = line.find('\t');
    // A tab in first place passes here and hands ParseActions an empty text.
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos ||
        tab + 1 == line.size()) {
      *error = picture.where + ": give the actions, one tab, then the output file";
      return false;
    }
    std::string action_error;
    if (!ParseActions(std::string_view(line).substr(0, tab), &picture.actions, &action_error)) {
      *error = picture.where + ": " + action_error;
      return false;
    }
    picture.out = line.substr(tab + 1);
    pictures->push_back(std::move(picture));
  }
  if (in.bad()) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  if (pictures->empty()) {
    *error = path + ": the list names no picture";
    return false;
  }
  return true;
}

}  // namespace zentavo::cli
