#pragma once
// The About box (dialog 100 "バージョン情報 Quelvo"): the icon, the program's name and version,
// and OK.

#include <QDialog>

namespace quelvo::ui {

inline constexpr const char* aboutCaption = "バージョン情報 Quelvo";
// The main window's menu item that opens it.
inline constexpr const char* aboutMenuText = "バージョン情報 Quelvo(&A)...";

class AboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace quelvo::ui
