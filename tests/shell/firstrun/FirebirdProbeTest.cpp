#include "FirebirdProbe.h"

#include "Corvelan.FirebirdEnvironment.h"
#include "ShellTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FirebirdProbe, SucceedsOnAWritableFolderAndLeavesNoFile) {
    QTemporaryDir folder;
    TFirebirdProbe probe;
    probe.Execute(folder.path());
    EXPECT_TRUE(probe.OKConnect) << probe.ConnectErrorMessage.toStdString();
    EXPECT_TRUE(probe.ConnectErrorMessage.isEmpty());
    EXPECT_TRUE(probe.CreateCORVELAN);
    EXPECT_TRUE(probe.CreateENT_01);
    EXPECT_EQ(probe.Username, QStringLiteral("sysdba"));
    EXPECT_TRUE(probe.HostName.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(probe.Database).hasMatch());
    EXPECT_TRUE(FolderEntries(folder.path()).isEmpty());

    const QString first = probe.Database;
    CreateFirebirdDatabase(QDir(folder.path()).filePath(QStringLiteral("CORVELAN.FDB")));
    probe.Execute(folder.path());
    EXPECT_TRUE(probe.OKConnect);
    EXPECT_FALSE(probe.CreateCORVELAN);
    EXPECT_NE(probe.Database, first);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{QStringLiteral("CORVELAN.FDB")});
}

TEST(FirebirdProbe, FailsWithTheEnginesTextOnAMissingFolder) {
    QTemporaryDir root;
    const QString missing = QDir(root.path()).filePath(QStringLiteral("no/such/folder"));
    TFirebirdProbe probe;
    probe.Execute(missing);
    EXPECT_FALSE(probe.OKConnect);
    EXPECT_TRUE(probe.ConnectErrorMessage.contains(QStringLiteral("No such file or directory")))
        << probe.ConnectErrorMessage.toStdString();
    EXPECT_TRUE(probe.CreateENT_01);
    EXPECT_TRUE(FolderEntries(root.path()).isEmpty());
}

TEST(FirebirdProbe, AFileOfTheSameNameIsNotItsToRemove) {
    QTemporaryDir folder;
    TFirebirdProbe probe;
    probe.DataFolder = folder.path();
    probe.Database = TFirebirdProbe::NewDatabaseName();
    probe.Username = QStringLiteral("SYSDBA");
    const QString existing = QDir(folder.path()).filePath(probe.Database);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("someone else's");
    file.close();

    EXPECT_FALSE(probe.ConnectionIsPossible());
    EXPECT_FALSE(probe.ConnectErrorMessage.isEmpty());
    EXPECT_TRUE(QFile::exists(existing));
}
