/*
 * Writes draws and their dates through a JsonWriter, one object per draw index, with the dates
 * worked out from the index alone. One DrawDateTexts serves a whole loop, as each
 * UpdateDrawDateTexts call overwrites its three texts before they are read.
 */
#include "history/history_report.h"

#include "history/draw_dates.h"

namespace zentavo {

void WriteHistoryReport(JsonWriter& json, const DrawHistory& history) {
  json.Key("draw_count").Int(history.DrawCount()).Key("draws").BeginArray();
  DrawDateTexts texts;
  for (int index = 0; index <= history.LastDrawIndex(); ++index) {
    UpdateDrawDateTexts(index, texts);
    json.BeginObject().Key("index").Int(index).Key("date").String(texts.DrawDateText);
    json.Key("numbers").BeginArray();
    for (uint8_t n : history.Archive(index).numbers) json.Int(n);
    json.EndArray().EndObject();
  }
  json.EndArray();
}

// The range is not held to the draws of a history, so the dates of draws still to come can be
// written too.
void WriteDatesReport(JsonWriter& json, int from, int to) {
  json.Key("dates").BeginArray();
  DrawDateTexts texts;
  for (int index = from; index <= to; ++index) {
    const DrawDate date = UpdateDrawDateTexts(index, texts).date;
    json.BeginObject()
        .Key("index")
        .Int(index)
        .Key("weekday")
        .String(date.weekday)
        .Key("day")
        .Int(date.day)
        .Key("month")
        .Int(date.month)
        .Key("year")
        .Int(date.year)
        .Key("DayText")
        .String(texts.DayText)
        .Key("DrawDateText")
        .String(texts.DrawDateText)
        .Key("DrawDateCountText")
        .String(texts.DrawDateCountText)
        .EndObject();
  }
  json.EndArray();
}

}  // namespace zentavo
