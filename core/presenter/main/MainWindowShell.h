#pragma once
// What only the shell can do for the main window: its frame, its place on the screen, the
// desktop's viewer. The presenter decides when; the shell never decides.

#include "presenter/main/WindowPlacement.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace quelvo::presenter {

class MainWindowShell {
public:
    virtual ~MainWindowShell() = default;

    virtual void setTitle(std::string_view title) = 0;
    // Every caption, description and accessible name of the window's template again, in the
    // program's language (text/CurrentLanguage.h), which has just changed.
    virtual void showTexts() = 0;
    // Puts the window's outer rectangle, frame included, at outer.
    virtual void place(const ScreenRect& outer) = 0;
    virtual void showWindow() = 0;
    // The outer rectangle the window returns to when restored; nothing while minimised.
    virtual std::optional<ScreenRect> restoredPlacement() const = 0;
    // Asks for a repaint of the whole client area; the paint asks the presenter what to draw.
    virtual void repaint() = 0;
    // A file with the desktop's viewer; false when none took it.
    virtual bool openFile(const std::filesystem::path& file) = 0;
};

} // namespace quelvo::presenter
