/*
 * Defines compile-time colours for the charts' elements in one nested namespace per chart, so that
 * a short name such as kBars can differ from chart to chart. The outer constants are the
 * background, frame and axes that PaintChartFrameAndAxes uses. A nested name hides an outer one:
 * inside patterns and random_generator a plain kFrame means their own colour, not the shared red.
 * Being inline constexpr, the values can be included by many sources without clashing definitions.
 */
#pragma once

#include "platform/color.h"

// What each chart element is drawn in, named once for the painters and for
// the tests that look at their pixels.
namespace zentavo::chart_colors {

// The frame and axes that every chart window draws first.
inline constexpr Color kBackground = colors::kLightGrey;
inline constexpr Color kFrame = colors::kRed;
inline constexpr Color kAxes = colors::kGreen;

namespace conjunction_analyzer {
inline constexpr Color kHeaderCaptions = colors::kPurple;
inline constexpr Color kHeaderValues = colors::kYellow;
inline constexpr Color kPeriodTitle = colors::kDarkRed;
inline constexpr Color kTicks = colors::kPurple;  // their values too
// Differs from kTicks, so a pixel's colour tells a bar from a tick here; the two frequency charts
// draw both in purple.
inline constexpr Color kBars = colors::kDarkBlue;
inline constexpr Color kGuideLines = colors::kMagenta;
inline constexpr Color kNumberLabels = colors::kDarkRed;
// Has to differ from kNumberLabels, or the tested number's label would look like the other 41.
inline constexpr Color kTestedNumberLabel = colors::kYellow;
}  // namespace conjunction_analyzer

namespace frequency_analyzer {
// Separate from kTicks, whereas the conjunction chart has a single constant for the ticks and
// their values.
inline constexpr Color kTickLabels = colors::kDarkBlue;
inline constexpr Color kTicks = colors::kPurple;
inline constexpr Color kBars = colors::kPurple;
inline constexpr Color kGuideLines = colors::kMagenta;
inline constexpr Color kNumberLabels = colors::kYellow;
inline constexpr Color kPeriodLabel = colors::kDarkRed;
}  // namespace frequency_analyzer

namespace frequency_chart {
inline constexpr Color kTitles = colors::kDarkBlue;
inline constexpr Color kDates = colors::kBlue;
inline constexpr Color kTicks = colors::kPurple;
inline constexpr Color kBars = colors::kPurple;
inline constexpr Color kGuideLines = colors::kMagenta;
inline constexpr Color kNumberLabels = colors::kYellow;
}  // namespace frequency_chart

namespace overdue_chart {
inline constexpr Color kRatingLabels = colors::kDarkBlue;
inline constexpr Color kRatingTicks = colors::kBlue;
inline constexpr Color kBars = colors::kDarkRed;
inline constexpr Color kGuideLines = colors::kMagenta;
inline constexpr Color kNumberLabels = colors::kYellow;
}  // namespace overdue_chart

namespace patterns {
inline constexpr Color kFrame = colors::kViolet;
inline constexpr Color kColumnTicks = colors::kDarkRed;
inline constexpr Color kTimeCaptions = colors::kDarkBlue;
inline constexpr Color kSpanCaption = colors::kBlue;
inline constexpr Color kNumberCaption = colors::kDarkRed;
inline constexpr Color kTestedNumber = colors::kYellow;
inline constexpr Color kStrokes = colors::kPurple;
// The same yellow as kTestedNumber, so the number and its strokes match; change both together to
// keep that.
inline constexpr Color kTestedNumberStrokes = colors::kYellow;
}  // namespace patterns

namespace random_generator {
inline constexpr Color kFrame = colors::kMagenta;
// Each place's box and digits, by position in the sorted pick.
inline constexpr Color kBoxes[6] = {colors::kYellow,  colors::kBrightGreen, colors::kCyan,
                                    colors::kMagenta, colors::kRed,         colors::kBlue};
// Read with kBoxes at the same index, and the two must differ there, or a place's digits would
// have the colour of their box: place 0 pairs blue digits with a yellow box, place 5 red digits
// with a blue one.
inline constexpr Color kDigits[6] = {colors::kBlue,   colors::kOrange,      colors::kMagenta,
                                     colors::kYellow, colors::kBrightGreen, colors::kRed};
}  // namespace random_generator

namespace regression_analyzer {
inline constexpr Color kTitle = colors::kDarkRed;
inline constexpr Color kCaptions = colors::kDarkBlue;
inline constexpr Color kTimeTicks = colors::kDarkBlue;
inline constexpr Color kTestedNumber = colors::kYellow;
inline constexpr Color kHitStrokes = colors::kPurple;
// Each period's texts and regression line, by period code 1..5 less one.
inline constexpr Color kPeriods[5] = {colors::kBlue, colors::kGreen, colors::kGrey, colors::kRed,
                                      colors::kMagenta};
}  // namespace regression_analyzer

namespace skipping_habit {
inline constexpr Color kTableEdges = colors::kRed;
inline constexpr Color kInnerLines = colors::kBlue;
inline constexpr Color kHeadings = colors::kBlack;
inline constexpr Color kTestedNumberCaption = colors::kDarkBlue;
inline constexpr Color kTestedNumber = colors::kYellow;
inline constexpr Color kCounts = colors::kPurple;
inline constexpr Color kPeriodLabel = colors::kBlue;
inline constexpr Color kDrawCount = colors::kYellow;
}  // namespace skipping_habit

namespace trend_graph {
inline constexpr Color kCaptions = colors::kDarkBlue;
inline constexpr Color kSpanAndDates = colors::kPurple;
// Blue here, while the conjunction, patterns, regression and skipping charts show the tested
// number in yellow.
inline constexpr Color kTestedNumber = colors::kBlue;
inline constexpr Color kCentreLine = colors::kBlue;
inline constexpr Color kGridLabels = colors::kBlue;
inline constexpr Color kGridLines = colors::kYellow;
// Differs from both the yellow grid lines and the blue centre line, so the trend stays readable
// among them.
inline constexpr Color kTrendLine = colors::kRed;
}  // namespace trend_graph

}  // namespace zentavo::chart_colors
