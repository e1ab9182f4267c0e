#pragma once
// A GoogleTest fixture that runs each test in a fresh harness and fails it on any error-log entry
// that the test did not declare.
//
//     class LoadingSceneTest : public HarnessTest {};
//     TEST_F(LoadingSceneTest, ShowsTheTitle) { Game().Step(); ... }

#include "support/harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brindlemoor::Testing {

class HarnessTest : public ::testing::Test {
protected:
    // Settings for the harness of this fixture; override to change the window or the seed.
    virtual HarnessSettings Settings() const { return {}; }

    void SetUp() override {
        Hosted = std::make_unique<Harness>(Settings());
        ASSERT_FALSE(Hosted->StartFailure()) << *Hosted->StartFailure();
    }
    void TearDown() override {
        for (const auto& entry : Hosted->UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
        Hosted.reset();
    }
    Harness& Game() { return *Hosted; }

private:
    std::unique_ptr<Harness> Hosted;
};

} // namespace Brindlemoor::Testing
