#pragma once
// The interface unit's commands: one capital letter each, sent with a line feed after it.
//   C  read the position: the unit answers "AD=<0..1023>\n"
//   V  the unit's version: a line starting with V
//   I  the unit's state: a line starting with R
//   R  turn right, L  turn left, A  stop (no answer)
// The simulated unit (sim/, below this layer) reads them by its own table: it stands for the
// real unit in the tests, which a letter mistyped here would not fool.

#include <array>

namespace quelvo::control {

inline constexpr char readPositionCommand = 'C';
inline constexpr char versionCommand = 'V';
inline constexpr char stateCommand = 'I';
inline constexpr char turnRightCommand = 'R';
inline constexpr char turnLeftCommand = 'L';
inline constexpr char stopCommand = 'A';

// The bytes a command letter goes as.
inline constexpr std::array<char, 2> CommandBytes(char letter) {
    return {letter, '\n'};
}

} // namespace quelvo::control
