#include "ControllerMain.h"
#include "Corvelan.Exceptions.h"
#include "InstanceLock.h"
#include "ProgramEnd.h"
#include "QtPrinters.h"
#include "ShellTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString TooShort =
    QStringLiteral("Application file name too short. Impossible determine the type of Application");
const QString Wrong =
    QStringLiteral("Application file name wrong. Impossible determine the type of Application");

QString TypeOf(const QString& AProgram, const TCustomMainController::TPrefixTable& ATable) {
    try {
        return TCustomMainController::ApplicationTypeOf(AProgram, ATable);
    } catch (const Exception& failure) {
        return failure.Message();
    }
}

} // namespace

TEST(MainControllerTest, TheApplicationTypeComesFromTheFirstFiveCharactersOfTheName) {
    struct TCase {
        const char* Program;
        QString Base;
        QString Main;
    };
    const TCase cases[] = {{"/opt/Corvelan", "INVOICING", "INVOICING"},
                           {"/opt/Corvelan.exe", "INVOICING", "INVOICING"},
                           {"/opt/cvAccounts", "ACCOUNTING", "ACCOUNTING"},
                           {"cvTurbo", "MANUFACTURING", "MANUFACTURING"},
                           {"cvTIAx", "TIAPPLICATION", "TIAPPLICATION"},
                           {"cvTest", "INVOICING", "INVOICING"},
                           {"cvStub", "STUB", "STUB"},
                           {"Tessarine", "TESSARINE", Wrong},
                           {"corvelan", Wrong, Wrong},
                           {"/opt/abc", TooShort, TooShort},
                           {"/opt/Corv.exe", TooShort, TooShort}};
    for (const TCase& c : cases) {
        const QString program = QString::fromLatin1(c.Program);
        EXPECT_EQ(TypeOf(program, TCustomMainController::BaseTable()), c.Base) << c.Program;
        EXPECT_EQ(TypeOf(program, TMainController::MainTable()), c.Main) << c.Program;
    }
}

TEST(MainControllerTest, TheMainControllerRefusesWhatItsTableDoesNotKnow) {
    EXPECT_EQ(MessageOf([] { TMainController controller(QStringLiteral("/opt/abc")); }), TooShort);
    EXPECT_EQ(MessageOf([] { TMainController controller(QStringLiteral("/opt/Tessarine")); }), Wrong);
    TMainController controller(QStringLiteral("/opt/Corvelan"));
    EXPECT_EQ(controller.Setup().GetApplicationText(), QStringLiteral("INVOICING"));
}

TEST(MainControllerTest, ASecondProgramOnTheSameFolderIsRefused) {
    QTemporaryDir folder;
    TInstanceLock first(folder.path());
    ASSERT_TRUE(first.TryLock());
    TInstanceLock second(folder.path());
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(second.RefusalMessage().contains(folder.path()));
    QTemporaryDir other;
    EXPECT_TRUE(TInstanceLock(other.path()).TryLock());
}
