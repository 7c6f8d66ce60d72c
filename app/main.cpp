// Quelvo: points an amateur-radio antenna through a rotator's interface unit.

#include "app/QuelvoApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return quelvo::QuelvoApp().InitInstance(application);
}
