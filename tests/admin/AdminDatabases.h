#pragma once

// Databases for the administration tests: copies of a system database and of an
// enterprise database, each built once per test program.

#include "Corvelan.DBController.h"
#include "Corvelan.Setup.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>

#include <memory>

// A private copy of a template database file, with an open controller.
class CopiedDatabase {
public:
    CopiedDatabase(const QString& ATemplate, const QString& AName);
    ~CopiedDatabase();

    TDBController& DB() { return *FController; }
    std::unique_ptr<TDBController> NewController() const;
    // A second connection, open.
    std::unique_ptr<TDBController> OpenController() const;
    QString Folder() const { return FFolder.path(); }

    void Exec(const QString& ASql, const QVariantMap& AParams = {});
    // The first column of every row, as text (trimmed).
    QStringList Column(const QString& ASql, const QVariantMap& AParams = {});
    qint64 Count(const QString& ASql, const QVariantMap& AParams = {});

private:
    QTemporaryDir FFolder;
    QString FName;
    std::unique_ptr<TDBController> FController;
};

// The message of the exception the action raises, or "(nothing raised)".
QString Message(const std::function<void()>& AAction);

// A settings object connected to the enterprise database (and, when given, the
// system database) with the user logged in.
void Connect(TSetup& ASetup, const CopiedDatabase& AEnterprise, const QString& AUser);

// The system database as the database program creates it (English, the users MASTER
// and USER, the profile ADMINISTRADOR with its 113 options).
class SystemDatabase : public CopiedDatabase {
public:
    SystemDatabase();
};

// An enterprise database with every general table and the numbering of PARAMETERS,
// FREE_FIELDS, CONFIG_USER, FILES_ENTERPRISE and IMAGES_ENTERPRISE; no rows.
class EnterpriseDatabase : public CopiedDatabase {
public:
    EnterpriseDatabase();

    // A PARAMETERS row with every required column filled and these values.
    void AddParameters(const QVariantMap& AValues = {});
};
