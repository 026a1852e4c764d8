#pragma once

// The enterprise template of a language (the standard Spanish one, or the same build in
// English) with the shipped furniture catalogue of that language imported (data/BasicDataES
// or data/BasicDataEN), built once per folder content and shared by every test program of
// a run.

#include "TestTemplates.h"

#include <QString>

// The whole enterprise database as CREATE_ENTERPRISE makes it in Spanish or in English.
QString EnterpriseFile(bool ASpanish);

// The folder of the shipped catalogue in the source tree.
QString ShippedCatalogueFolder(bool ASpanish);

// The template's database file; the import's messages, which a sound folder leaves
// empty, are kept beside it.
struct TCatalogueBuild {
    QString File;
    QStringList Messages;
};
const TCatalogueBuild& CatalogueTemplate(bool ASpanish);

// Reads a whole basic-data folder into the enterprise as a new installation does, the two
// descriptions included; the import's message lines go to AMessages.
void ImportCatalogue(TDBController& ADB, const QString& AFolder, QStringList& AMessages);

// A fresh copy of the template, under the name the programs give the first enterprise.
class CatalogueCopy : public TemplateCopy {
public:
    explicit CatalogueCopy(bool ASpanish);
};
