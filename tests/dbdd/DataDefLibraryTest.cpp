#include "Corvelan.Setup.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <gtest/gtest.h>

namespace {

const QString Library = QStringLiteral(DBDD_LIBRARY);

} // namespace

// The build leaves the library beside the programs under the name the settings look for.
TEST(DataDefLibrary, LiesBesideTheProgramsAndExportsItsTwoEntryPoints) {
    TSetup setup;
    setup.SetProgramFile(QDir(QFileInfo(Library).absolutePath()).filePath(QStringLiteral("Corvelan")));
    setup.SetDataDefLibrary(QStringLiteral("libCorvelanDBDD.so"));
    ASSERT_TRUE(setup.ExistDataDefLibrary());

    QLibrary library(setup.GetDataDefLibrary());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    EXPECT_NE(library.resolve("CreateENTERPRISE"), nullptr);
    auto shutdown = reinterpret_cast<void (*)()>(library.resolve("Shutdown"));
    ASSERT_NE(shutdown, nullptr);
    shutdown();
    EXPECT_TRUE(library.unload());
}
