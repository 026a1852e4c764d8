#include "TestDatabase.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// For logic tests that lay out text or paint (fonts need a GUI application).
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    PrepareTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
