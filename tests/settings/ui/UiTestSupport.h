#pragma once
// What the dialog tests share: a Qt application, fresh global options (with the
// settings file in a temporary folder) and recorded message boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

inline QApplication& TestApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "test_settings_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        savedOptions_ = tessaro::gOptions;
        savedTitle_ = tessaro::gAppTitle;
        tessaro::gOptions = tessaro::COptions();
        tessaro::gOptions.IniFileName = (dir_.path() + "/settings.ini").toStdString();
        tessaro::gAppTitle = "Tessaro Development";
    }
    void TearDown() override {
        tessaro::gOptions = savedOptions_;
        tessaro::gAppTitle = savedTitle_;
    }

    QTemporaryDir dir_;
    tessaro::ScopedScriptedMessages messages_;

private:
    tessaro::COptions savedOptions_;
    std::string savedTitle_;
};
