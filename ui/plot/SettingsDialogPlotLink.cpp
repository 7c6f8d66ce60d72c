#include "ui/plot/SettingsDialogPlotLink.h"

#include "text/Texts.h"
#include "ui/common/DialogUnits.h"
#include "ui/common/ToQString.h"
#include "ui/plot/CalibrationPlotWindow.h"
#include "ui/settings/SettingsDialog.h"

#include <QPushButton>

namespace quelvo::ui {

void FollowSettingsDialog(SettingsDialog& dialog, CalibrationPlotWindow& plot,
                          const std::function<void()>& openPlot) {
    auto* button = new QPushButton(ToQString(Text(TextId::settingsPlotButton)), &dialog);
    button->setObjectName(QStringLiteral("calibrationPlotButton"));
    button->setAccessibleName(ToQString(Text(TextId::plotTitle)));
    button->setAutoDefault(false);
    button->setGeometry(DialogRect(211, 198, 27, 12));
    button->show();
    QObject::connect(button, &QPushButton::clicked, &plot, openPlot);

    plot.showStored();
    QObject::connect(&dialog, &SettingsDialog::fitted, &plot, &CalibrationPlotWindow::showFit);
    QObject::connect(&dialog, &QObject::destroyed, &plot, &CalibrationPlotWindow::showStored);
}

} // namespace quelvo::ui
