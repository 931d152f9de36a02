/*
 * Maps presses on the number grid to numbers and back, and keeps the chosen numbers in sorted
 * slots where 0 means empty. A press gives a number, the toggle turns it into new slots, and the
 * wording functions describe them.
 */
#include "dateselect/data_entry_figures.h"

#include <algorithm>

namespace zentavo {

bool EntryPressAccepted(Point client) {
  return client.x > 42 && client.x < 324 && client.y > 142 && client.y < 411;
}

int EntryNumberAt(int click_x, int click_y) {
  // Integer division truncates toward zero, as the real division does:
  // x = 43..57 gives column 0 although it lies left of x = 58.
  const int column = (click_x - 58) / 41;
  const int row = (click_y - 140) / 39;
  if (column < 0 || column >= kEntryGridColumns || row < 0 || row >= kEntryGridRows) return 0;
  // Numbers run down a column before the next one starts.
  return kEntryGridRows * column + row + 1;
}

// The point lies 21 and 18 pixels into the cell, so EntryNumberAt gives n back.
Point EntryCellPoint(int n) {
  const int column = (n - 1) / kEntryGridRows;
  const int row = (n - 1) % kEntryGridRows;
  return {41 * column + 79, 39 * row + 158};
}

EntryToggle ToggleEntrySlots(const EntrySlots& slots, int n) {
  EntryToggle t{slots, 0};
  // Without this, 0 would match an empty slot and count as held.
  if (n == 0) return t;
  auto held = std::find(t.slots.begin(), t.slots.end(), n);
  if (held != t.slots.end()) {
    *held = 0;
    t.deselected = n;
  } else {
    auto empty = std::find(t.slots.begin(), t.slots.end(), 0);
    // With all six slots filled, a new number is dropped.
    if (empty != t.slots.end()) *empty = static_cast<uint8_t>(n);
  }
  // Empty slots sort to the front: adding 9 to 0 0 0 0 5 12 gives 0 0 0 5 9 12.
  std::sort(t.slots.begin(), t.slots.end());
  return t;
}

bool EntryComplete(const EntrySlots& slots) {
  return std::find(slots.begin(), slots.end(), 0) == slots.end();
}

// Slots 0 0 0 0 5 12 give "5 12 (2 of 6)"; empty ones give "none (0 of 6)".
std::string EntryNumbersWords(const EntrySlots& slots) {
  std::string words;
  int chosen = 0;
  for (uint8_t n : slots) {
    if (n == 0) continue;
    words += (words.empty() ? "" : " ") + std::to_string(n);
    ++chosen;
  }
  if (words.empty()) words = "none";
  return words + " (" + std::to_string(chosen) + " of 6)";
}

std::string EntryStatusWords(const EntrySlots& slots) {
  std::string line = EntryComplete(slots) ? kEntryValidText : kEntryInvalidText;
  line.erase(0, line.find_first_not_of(' '));
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

EntrySlots EntrySlotsOf(const DrawRecord& record) { return record.numbers; }

DrawRecord RecordOfEntry(const EntrySlots& slots) {
  DrawRecord record;
  record.numbers = slots;
  return record;
}

}  // namespace zentavo
