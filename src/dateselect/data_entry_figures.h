#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "history/draw_record.h"
#include "platform/geometry.h"

// The arithmetic of the data entry window: which grid cell a press hits, and
// how a press changes the six slots of the entry.
namespace zentavo {

// EntryNumbers: slot 1 at [0]. Each slot is 0 (empty) or a number 1..42;
// after every change the slots ascend, so the empty ones come first.
using EntrySlots = std::array<uint8_t, 6>;

inline constexpr char kEntryValidText[] = "    Data is VALID and CAN be Saved   ";
inline constexpr char kEntryInvalidText[] = "Data is INVALID and CAN'T be Saved";

// The number grid: 6 columns of 7 rows, 7 * column + row + 1 in each cell.
inline constexpr int kEntryGridColumns = 6;
inline constexpr int kEntryGridRows = 7;

// A press the window passes on to ToggleEntryNumber: 42 < x < 324 and
// 142 < y < 411.
bool EntryPressAccepted(Point client);

// The grid number under a click (7 * column + row + 1), 0 when the click
// lies in no column 0..5 and row 0..6. Columns and rows come from the
// divisions (x - 58) / 41 and (y - 140) / 39 truncated toward zero.
int EntryNumberAt(int click_x, int click_y);

// A point inside number n's grid cell, where a press toggles n.
Point EntryCellPoint(int n);

struct EntryToggle {
  EntrySlots slots{};
  int deselected = 0;  // the number whose red frame must be erased; 0 if none
};

// A press on number n (0: none): deselects n if a slot holds it, otherwise
// puts it into the first empty slot if there is one; then sorts.
EntryToggle ToggleEntrySlots(const EntrySlots& slots, int n);

// No slot is 0.
bool EntryComplete(const EntrySlots& slots);

// The chosen numbers in ascending order and how many of the six they are:
// "7 42 (2 of 6)", "none (0 of 6)".
std::string EntryNumbersWords(const EntrySlots& slots);
// The window's line under the slots, without the spaces that centre it.
std::string EntryStatusWords(const EntrySlots& slots);

EntrySlots EntrySlotsOf(const DrawRecord& record);
DrawRecord RecordOfEntry(const EntrySlots& slots);

}  // namespace zentavo
