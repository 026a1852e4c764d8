#pragma once

// Template databases for the tests: a template is built once, kept in the build tree
// and shared by every test process of a run (and later runs, while its key holds);
// each test works on a private copy of the file.

#include "Corvelan.LanguageLocation.h"
#include "TestDatabase.h"

#include <QDir>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// Builds a template into an empty, open database. Side files (a log, say) go into the
// folder, which ends up as the folder of the template's database file.
using TTemplateBuilder = std::function<void(TDBController& db, const QDir& folder)>;

// The database file of the template `name`. The key holds everything the built file
// depends on (a schema's script, ProgramStamp() of the code that builds it): a call
// with a key already built finds the file; a new key builds again, under a lock that
// concurrent processes wait on, and removes the templates of the name's older keys.
// The file appears only once it and its side files are complete.
QString SharedTemplateFile(const QString& name, const QByteArray& key, const TTemplateBuilder& builder);

// Changes whenever the program is linked again: this test program by default.
QByteArray ProgramStamp(const QString& program = {});

// A private copy of a template file under the given name, with an open controller.
class TemplateCopy : public TestDatabase {
public:
    TemplateCopy(const QString& templateFile, const QString& name);
};

// The system database as CREATE_CORVELAN makes it in that language.
QString SystemTemplateFile(TLanguageLocation language = TLanguageLocation::en_GB);

// The whole enterprise database as CREATE_ENTERPRISE makes it (in Spanish), with what
// the build logged and reported.
struct TEnterpriseBuild {
    QString File;
    QStringList Log;      // the build's log lines
    QStringList Progress; // "max <n>" for each SetMax, the text of each StepUp
};
const TEnterpriseBuild& EnterpriseTemplate();
// The whole enterprise database as CREATE_ENTERPRISE makes it in English.
QString EnglishEnterpriseTemplateFile();
// The same build without its basic rows: tables, generators, keys and views, no row.
const TEnterpriseBuild& EnterpriseWithoutRowsTemplate();

// The tables of users, series, states, types, workflows, rights, every document family
// and the screens' layouts, with the documents tests' rows (see
// tests/documents/DocumentsDatabase.h).
QString DocumentsTemplateFile();

// Fresh copies of the standard templates, under the names the programs give them.
class SystemCopy : public TemplateCopy {
public:
    explicit SystemCopy(TLanguageLocation language = TLanguageLocation::en_GB);
};

class EnterpriseCopy : public TemplateCopy {
public:
    EnterpriseCopy();
};

class EnterpriseWithoutRowsCopy : public TemplateCopy {
public:
    EnterpriseWithoutRowsCopy();
};
