/*
 * Copies the six numbers of each working row into a plain table, zero-based by row, and writes
 * that table to JSON as nested arrays, one inner array per row.
 */
#include "analyses/patterns_figures.h"

namespace zentavo {

PatternsFigures ComputePatternsFigures(const DrawHistory& history) {
  PatternsFigures f;
  for (int row = 1; row <= kWorkingRows; ++row) {
    const DrawRecord& draw = history.WorkingCopy(row);
    for (int i = 0; i < 6; ++i) f.columns[row - 1][i] = draw.numbers[i];
  }
  return f;
}

void WriteFiguresJson(JsonWriter& json, const PatternsFigures& f) {
  json.Key("columns").BeginArray();
  for (const auto& column : f.columns) {
    json.BeginArray();
    for (int v : column) json.Int(v);
    json.EndArray();
  }
  json.EndArray();
}

}  // namespace zentavo
