#pragma once
// A template's controls with some of them placed elsewhere: the variant of a template for a
// language whose texts need more room in a few places, everything else (ids, kinds, captions,
// tab order) as the template has it. A control is named by the place it leaves, since the
// labels that no handler addresses share one id.

#include "dialog/DialogTemplate.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace quelvo::dialog {

struct Move {
    Rect from;
    Rect to;
};

// Each move must find exactly one control at its place in the template; otherwise the
// constant made with it does not compile.
template <std::size_t count, std::size_t moves>
constexpr std::array<Control, count> MovedControls(const std::array<Control, count>& controls,
                                                   const std::array<Move, moves>& placed) {
    std::array<Control, count> moved = controls;
    for (const Move& move : placed) {
        int found = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (controls[i].rect == move.from) {
                moved[i].rect = move.to;
                ++found;
            }
        }
        if (found != 1) {
            throw std::logic_error("a move names no control, or more than one, by its place");
        }
    }
    return moved;
}

} // namespace quelvo::dialog
