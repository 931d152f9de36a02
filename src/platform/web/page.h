#pragma once

#include <optional>
#include <string>

// The page around the canvas: its address and the line under the canvas.
namespace zentavo {

// What the page is doing, for the person reading it and for tests that
// wait for it (the body's data-state attribute).
enum class PageState { kRunning, kWatching, kEnded };

// A parameter of the page's address (?name=value), if given.
std::optional<std::string> PageParameter(const std::string& name);

// Sets the state and the line under the canvas (empty for none).
void ShowPageStatus(PageState state, const std::string& line);

}  // namespace zentavo
