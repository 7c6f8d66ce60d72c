#include "qt/plot/SettingsDialogPlotLink.h"

#include "dialog/SettingsTemplate.h"
#include "qt/common/ToQString.h"
#include "qt/dialog/NewControl.h"
#include "qt/plot/CalibrationPlotWindow.h"
#include "qt/settings/SettingsDialog.h"
#include "text/Texts.h"

#include <QPushButton>

namespace quelvo::qt {

void FollowSettingsDialog(SettingsDialog& dialog, CalibrationPlotWindow& plot,
                          const std::function<void()>& openPlot) {
    const dialog::Control& entry = dialog::settingsPlotButton;
    auto* button = static_cast<QPushButton*>(NewControl(entry, dialog));
    button->setAccessibleName(ToQString(text::Text(entry.accessibleName)));
    button->setAutoDefault(false);
    button->show();
    QObject::connect(button, &QPushButton::clicked, &plot, openPlot);

    plot.showStored();
    QObject::connect(&dialog, &SettingsDialog::fitted, &plot, &CalibrationPlotWindow::showFit);
    QObject::connect(&dialog, &QObject::destroyed, &plot, &CalibrationPlotWindow::showStored);
}

} // namespace quelvo::qt
