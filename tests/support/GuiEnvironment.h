#pragma once
// One QGuiApplication for a whole GoogleTest program: decoding pictures, fonts and painting
// want an application object. Offscreen, without a display.

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace quelvo::test {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QGuiApplication(argc_, argv_);
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[16] = "quelvo-test";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication* app_ = nullptr;
};

} // namespace quelvo::test
