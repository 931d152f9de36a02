#pragma once

#include <string>
#include <string_view>

namespace zentavo {

// Why text, as a store handed it back, cannot be the text that was written
// to it: a NUL byte (a C string would end there, hiding the rest), or
// bytes that are not well-formed UTF-8. Empty when there is no such fault.
// A store that finds one must refuse the text as a whole: reading on would
// replay some other text than the one that was saved.
std::string UnreadableTextReason(std::string_view text);

}  // namespace zentavo
