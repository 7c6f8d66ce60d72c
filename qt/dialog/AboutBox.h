#pragma once
// The About box (dialog 100), built from its template: the icon, the program's name and
// version, and OK.

#include <QDialog>

namespace quelvo::qt {

class AboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace quelvo::qt
