// The windowless profiles controller: the database program's version check on every
// creation, then the logged user's option tree.

#include "AdminTestSupport.h"
#include "ControllerProfiles.h"
#include "Corvelan.ShuttleFiles.h"
#include "OptionTrees.h"
#include "ProfileScreenOptions.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProfilesControllerTest : public ::testing::Test {
protected:
    // A settings object whose database program is the given file.
    TSetup& Setup(const QString& AProgram) {
        FSetup.SetProgramFile(QDir(QFileInfo(AProgram).absolutePath()).filePath(QStringLiteral("Corvelan")));
        FSetup.SetDataDBShuttle(QFileInfo(AProgram).fileName());
        FSetup.SetDataFolder(QDir(FData.path()).filePath(QStringLiteral("database")));
        FSetup.SetApplication(QStringLiteral("INVOICING"));
        FSetup.SetCD_PROFILE(QStringLiteral("ADMINISTRADOR"));
        return FSetup;
    }
    void ConnectSystemDatabase() { FSetup.SetMainDBController(FSystem.OpenController()); }
    // A stand-in database program that answers the version check with a mark.
    QString FakeProgram(const QString& AMark) {
        const QString path = QDir(FPrograms.path()).filePath(QStringLiteral("FakeShuttle"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("#!/bin/sh\nprintf '[CHECK]\\nVERSION=%1\\n' > "
                                  "\"$(dirname \"$1\")/CHECK_FILE$(basename \"$1\" .INI | cut -c8-).INI\"\n"
                                  "rm -f \"$1\"\n")
                       .arg(AMark)
                       .toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    SystemCopy FSystem;
    QTemporaryDir FData;
    QTemporaryDir FPrograms;
    TSetup FSetup;
};

TEST_F(ProfilesControllerTest, TheRealDatabaseProgramPassesAndTheUsersTreeIsLoaded) {
    Setup(QStringLiteral(SHUTTLE_PROGRAM));
    ConnectSystemDatabase();
    TProfilesController controller(FSetup);
    const QStringList outline = Outline(controller.GetProfile());
    // The option tree's 113 and the options of the screens built after it.
    EXPECT_EQ(outline.size(), 113 + static_cast<qsizetype>(ScreenOptions().size()));
    EXPECT_TRUE(outline.contains(QStringLiteral("  Customers#1=YY")));
    EXPECT_EQ(QDir(FSetup.GetShuttleFolder())
                  .entryList({QStringLiteral("Shuttle*"), QStringLiteral("CHECK_FILE*")}, QDir::Files),
              QStringList());
}

// Another edition, or a program that never answers, stops before the database is used.
TEST_F(ProfilesControllerTest, AMismatchRaisesTheMessageAndTheExitCodeForTheDesktopProgram) {
    const QList<QPair<QString, QString>> cases{
        {FakeProgram(QStringLiteral("ALBERIC")), QStringLiteral("DLLVersion = ALBERICand must be BRENOLIT")},
        {QDir(FPrograms.path()).filePath(QStringLiteral("Missing")),
         QStringLiteral("DLLVersion = NOT FOUNDand must be BRENOLIT")}};
    for (const auto& [program, message] : cases) {
        Setup(program);
        try {
            TProfilesController controller(FSetup);
            ADD_FAILURE() << "no mismatch for " << program.toStdString();
        } catch (const EShuttleVersionMismatch& e) {
            EXPECT_EQ(e.Message(), message);
            EXPECT_EQ(EShuttleVersionMismatch::ExitCode, 2);
        }
    }
    Setup(FakeProgram(QStringLiteral("BRENOLIT")));
    ConnectSystemDatabase();
    FSetup.SetCD_PROFILE(QStringLiteral("NINGUNO"));
    EXPECT_TRUE(TProfilesController(FSetup).GetProfile().empty());
}

} // namespace
