// Quelvo: points an amateur-radio antenna through a rotator's interface unit.

#include "app/QuelvoApp.h"
#include "geo/MakeMapCommand.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Writing a map to a file needs neither the window nor a display.
    if (quelvo::geo::IsMakeMapCommand(argc, argv)) {
        return quelvo::geo::RunMakeMap(argc, argv);
    }
    QApplication application(argc, argv);
    return quelvo::QuelvoApp().InitInstance(application);
}
