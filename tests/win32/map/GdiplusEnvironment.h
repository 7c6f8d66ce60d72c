#pragma once
// GDI+ started for a whole test program, as the program starts it for its life.

#include "win32/map/GdiplusSession.h"

#include <gtest/gtest.h>
#include <memory>

namespace quelvo::test {

class GdiplusEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        session_ = std::make_unique<win32::GdiplusSession>();
        ASSERT_TRUE(session_->started());
    }
    void TearDown() override { session_.reset(); }

private:
    std::unique_ptr<win32::GdiplusSession> session_;
};

} // namespace quelvo::test
