/*
 * SetUp copies gOptions and gAppTitle aside, then installs default options and a fixed title.
 * TearDown copies the saved values back, so no test's changes reach the next.
 */
#pragma once
// Fresh global options and window title for every test, restored afterwards.

#include <gtest/gtest.h>

#include "settings/AppContext.h"

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedOptions_ = tessaro::gOptions;
        savedTitle_ = tessaro::gAppTitle;
        tessaro::gOptions = tessaro::COptions();
        tessaro::gAppTitle = "Tessaro Development";
    }
    void TearDown() override {
        tessaro::gOptions = savedOptions_;
        tessaro::gAppTitle = savedTitle_;
    }

private:
    tessaro::COptions savedOptions_;
    std::string savedTitle_;
};
