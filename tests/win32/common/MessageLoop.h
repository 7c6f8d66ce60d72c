#pragma once
// The test thread's message loop, as a window's thread runs it, and a hand that acts on a
// dialog once the modal loop that shows it runs: it presses, types and reads.

#include <functional>
#include <string>
#include <string_view>
#include <windows.h>

namespace quelvo::win32::test {

// Runs the loop until done() holds; false when it does not within the guard's time (a fault,
// not a wait: the loop normally ends as soon as done() holds).
bool RunMessagesUntil(const std::function<bool()>& done);

// Handles what is queued now, and returns.
void RunPendingMessages();

// Runs action once on the next dialog box this thread shows (a template's dialog or a message
// box), from inside the modal loop that shows it.
void WhenDialogOpens(std::function<void(HWND dialog)> action);

// The texts of a window's children in their order, joined by line ends.
std::wstring ChildTexts(HWND window);

// Presses a dialog's button as a click does.
void Click(HWND dialog, int id);

// A control's text, and a text put into it as typing leaves it; both in UTF-8.
std::string TextOf(HWND dialog, int id);
void Type(HWND dialog, int id, std::string_view text);

} // namespace quelvo::win32::test
