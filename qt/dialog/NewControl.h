#pragma once
// The one way a Qt window makes a control of its template: the widget for its kind, with its
// caption, where the template puts it (dialog units in pixels) and named by its id when it has
// one. A window adds only what is its own: grouping, handlers, accessible names, fitted fonts.

#include "dialog/DialogTemplate.h"

class QLabel;
class QWidget;

namespace quelvo::qt {

// A static text wraps within its box from the top, as the platform's static controls do; an
// edit's caption is the hint it shows while empty. Throws for a kind that needs more than its
// own entry (an up-down's buddy) or that a window draws itself.
QWidget* NewControl(const dialog::Control& control, QWidget& parent);

// The control's caption in the program's language, where its kind of widget shows one; again
// when the language changes.
void ShowCaption(QWidget& widget, const dialog::Control& control);

// A caption of one line centred in its box instead, on one line: the font's leading lies
// above it.
void CentreOneLine(QLabel& label);

} // namespace quelvo::qt
