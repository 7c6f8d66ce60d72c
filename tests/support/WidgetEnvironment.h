#pragma once
// One QApplication for a whole GoogleTest program of widget tests, offscreen. Never destroyed:
// Qt must outlive every static of the test program.

#include <QApplication>
#include <gtest/gtest.h>

namespace quelvo::test {

class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quelvo-widget-test";
        static char* argv[] = {name, nullptr};
        static auto* app = new QApplication(argc, argv);
        static_cast<void>(app);
    }
};

} // namespace quelvo::test
