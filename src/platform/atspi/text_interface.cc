// The protocol's Text interface, read-only: the text by characters, words
// and lines, without attributes, selections or a caret to move.
#include "platform/atspi/interface_tables.h"

#include <cstdint>

#include "platform/atspi/accessible_text.h"
#include "platform/atspi/interface_replies.h"

namespace zentavo {
namespace {

// A property getter is handed the path instead of a message, hence NodeAt where the methods use
// NodeOf. The count is worked out afresh from the node's text on each read.
int GetCharacterCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
                      void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeAt(path, userdata);
  if (!node) return Gone(error);
  return sd_bus_message_append(reply, "i", AccessibleText(node->text).CharacterCount());
}

// Reports a constant 0 without looking up the node, so it answers even for an object that has
// gone.
int GetCaretOffset(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
  return sd_bus_message_append(reply, "i", 0);
}

// Offsets need no check here, as Between brings them into range: (0, -1) returns the whole text.
// The temporary string lives until the end of the statement, so its c_str stays valid while the
// reply is built.
int GetText(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int start = 0, end = 0;
  int r = sd_bus_message_read(m, "ii", &start, &end);
  if (r < 0) return r;
  return sd_bus_reply_method_return(m, "s", AccessibleText(node->text).Between(start, end).c_str());
}

// (text, start, end) of the unit at offset, shifted by step units (-1 the
// one before, 1 the one after).
int ReplyUnit(sd_bus_message* m, const AccessibleNode& node, int offset, TextUnit unit, int step) {
  const AccessibleText text(node.text);
  // For an offset outside the text this is {count, count}, so a step of -1 then gives the last
  // unit and the other steps an empty one.
  TextRange range = text.UnitAt(offset, unit);
  // The character just before a unit belongs to the previous one. In "ab cd" the word at offset 4
  // is {3, 5}, and offset 2 leads back to {0, 3}. The first unit has nothing before it, so the
  // result is {0, 0}; testing start first avoids asking for offset -1.
  if (step < 0) range = range.start > 0 ? text.UnitAt(range.start - 1, unit) : TextRange{0, 0};
  // range.end is the first character of the next unit. After the last unit it equals the count,
  // and UnitAt answers with an empty range there: {5, 5} for "ab cd".
  if (step > 0) range = text.UnitAt(range.end, unit);
  // The strings and numbers must match "sii" in order and type, since the append takes variable
  // arguments that the compiler can't check against it.
  return ReplyWith(m, [&](sd_bus_message* reply) {
    return sd_bus_message_append(reply, "sii", text.Between(range.start, range.end).c_str(),
                                 range.start, range.end);
  });
}

// Does the work for the three methods that differ only in step. The variables read must be exactly
// 32 bits wide, as "iu" writes through their addresses.
int TextByBoundary(sd_bus_message* m, void* userdata, sd_bus_error* error, int step) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int offset = 0;
  uint32_t boundary = 0;
  int r = sd_bus_message_read(m, "iu", &offset, &boundary);
  if (r < 0) return r;
  return ReplyUnit(m, *node, offset, UnitOfBoundary(boundary), step);
}

// This and the next two exist because a table handler has no parameter through which step could be
// passed.
int GetTextAtOffset(sd_bus_message* m, void* u, sd_bus_error* e) {
  return TextByBoundary(m, u, e, 0);
}
int GetTextBeforeOffset(sd_bus_message* m, void* u, sd_bus_error* e) {
  return TextByBoundary(m, u, e, -1);
}
int GetTextAfterOffset(sd_bus_message* m, void* u, sd_bus_error* e) {
  return TextByBoundary(m, u, e, 1);
}

int GetStringAtOffset(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int offset = 0;
  uint32_t granularity = 0;
  int r = sd_bus_message_read(m, "iu", &offset, &granularity);
  if (r < 0) return r;
  // Granularities are numbered differently from boundaries: 2 is a word as a boundary but a line
  // as a granularity, so the two conversions can't be swapped. The step is 0, as this call has no
  // before or after form.
  return ReplyUnit(m, *node, offset, UnitOfGranularity(granularity), 0);
}

int GetCharacterAtOffset(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int offset = 0;
  int r = sd_bus_message_read(m, "i", &offset);
  if (r < 0) return r;
  // An offset out of range gives 0 rather than an error. The cast matches the signed "i" of the
  // signature, and Unicode code points, at most 0x10FFFF, fit in it.
  return sd_bus_reply_method_return(
      m, "i", static_cast<int>(AccessibleText(node->text).CharacterAt(offset)));
}

int GetNSelections(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "i", 0);
}

int NoAttributes(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m,
                   [](sd_bus_message* reply) { return sd_bus_message_append(reply, "a{ss}", 0); });
}

// The whole text is one run without attributes.
int GetAttributeRun(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  const int count = AccessibleText(node->text).CharacterCount();
  return ReplyWith(m, [&](sd_bus_message* reply) {
    // The first 0 is the length of the attribute array, so no pairs follow it; the next two values
    // are the run's start and end. For "ab cd" the run is 0 to 5, whatever offset was asked for.
    return sd_bus_message_append(reply, "a{ss}ii", 0, 0, count);
  });
}

// Answers both extent queries with a zero rectangle, leaving their arguments unread.
int NoExtents(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "iiii", 0, 0, 0, 0);
}

int NoOffset(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "i", -1);
}

// Replies false as a normal result, so the caller sees that the caret was not moved rather than an
// error.
int Refused(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "b", false);
}

}  // namespace

// GetAttributes and GetAttributeRun can share a handler although their arguments differ, because
// it reads none of them. A handler that did read them would have to match each signature.
const sd_bus_vtable kTextTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("CharacterCount", "i", GetCharacterCount, 0, 0),
    SD_BUS_PROPERTY("CaretOffset", "i", GetCaretOffset, 0, 0),
    SD_BUS_METHOD("GetText", "ii", "s", GetText, 0),
    SD_BUS_METHOD("GetTextAtOffset", "iu", "sii", GetTextAtOffset, 0),
    SD_BUS_METHOD("GetTextBeforeOffset", "iu", "sii", GetTextBeforeOffset, 0),
    SD_BUS_METHOD("GetTextAfterOffset", "iu", "sii", GetTextAfterOffset, 0),
    SD_BUS_METHOD("GetStringAtOffset", "iu", "sii", GetStringAtOffset, 0),
    SD_BUS_METHOD("GetCharacterAtOffset", "i", "i", GetCharacterAtOffset, 0),
    SD_BUS_METHOD("GetNSelections", "", "i", GetNSelections, 0),
    SD_BUS_METHOD("GetAttributes", "i", "a{ss}ii", GetAttributeRun, 0),
    SD_BUS_METHOD("GetAttributeRun", "ib", "a{ss}ii", GetAttributeRun, 0),
    SD_BUS_METHOD("GetDefaultAttributes", "", "a{ss}", NoAttributes, 0),
    SD_BUS_METHOD("GetDefaultAttributeSet", "", "a{ss}", NoAttributes, 0),
    SD_BUS_METHOD("GetCharacterExtents", "iu", "iiii", NoExtents, 0),
    SD_BUS_METHOD("GetRangeExtents", "iiu", "iiii", NoExtents, 0),
    SD_BUS_METHOD("GetOffsetAtPoint", "iiu", "i", NoOffset, 0),
    SD_BUS_METHOD("SetCaretOffset", "i", "b", Refused, 0),
    SD_BUS_VTABLE_END};

}  // namespace zentavo
