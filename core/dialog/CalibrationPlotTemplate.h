#pragma once
// The window "校正グラフ": the chart of the calibration, the residual of each row beside it,
// the warnings and where the calibration came from under it, and the export button. In
// dialog units at its opening size, the controls in tab order; the chart and the list take
// the room when the window grows.

#include "dialog/DialogTemplate.h"
#include "dialog/MovedControls.h"
#include "text/Texts.h"

#include <array>

namespace quelvo::dialog {

namespace plotId {
inline constexpr int chart = 1;
inline constexpr int residualCaption = 2;
inline constexpr int residuals = 3;
inline constexpr int warnings = 4;
inline constexpr int source = 5;
inline constexpr int exportPng = 6;
} // namespace plotId

// The residual list's columns.
inline constexpr std::array<text::TextId, 4> plotResidualColumns{
    text::TextId::plotRowColumn, text::TextId::plotAdColumn, text::TextId::plotBearingColumn,
    text::TextId::plotResidualColumn};

namespace plotControls {
using enum ControlKind;
using namespace plotId;
inline constexpr auto controls = std::to_array<Control>({
    {chart, area, text::TextId::none, {7, 7, 420, 273}, text::TextId::plotTitle},
    {residualCaption, leftText, text::TextId::plotResidualsCaption, {433, 7, 200, 10}},
    {residuals, listBox, text::TextId::none, {433, 20, 200, 260}, text::TextId::plotResiduals},
    {warnings, leftText, text::TextId::none, {7, 286, 626, 80}, text::TextId::plotWarnings},
    {source, leftText, text::TextId::none, {7, 372, 500, 14}},
    {exportPng, pushButton, text::TextId::plotExport, {563, 372, 70, 16}},
});
} // namespace plotControls

inline constexpr Template calibrationPlotDialog{
    text::TextId::plotTitle, {0, 0, 640, 400}, plotControls::controls};

namespace plotControls {
// The English legend needs a wider chart to show its entries whole: the chart grows, what is
// right of it moves right by as much.
inline constexpr int englishWider = 70;
inline constexpr auto englishMoves = std::to_array<Move>({
    {{7, 7, 420, 273}, {7, 7, 420 + englishWider, 273}},
    {{433, 7, 200, 10}, {433 + englishWider, 7, 200, 10}},
    {{433, 20, 200, 260}, {433 + englishWider, 20, 200, 260}},
    {{7, 286, 626, 80}, {7, 286, 626 + englishWider, 80}},
    {{563, 372, 70, 16}, {563 + englishWider, 372, 70, 16}},
});
inline constexpr auto englishControls = MovedControls(controls, englishMoves);
} // namespace plotControls

inline constexpr Template englishCalibrationPlotDialog{
    text::TextId::plotTitle,
    {0, 0, 640 + plotControls::englishWider, 400},
    plotControls::englishControls};

// The template the window is built from in a language; Japanese is the program's original.
constexpr const Template& CalibrationPlotDialog(text::Language language) {
    return language == text::Language::english ? englishCalibrationPlotDialog
                                               : calibrationPlotDialog;
}

} // namespace quelvo::dialog
