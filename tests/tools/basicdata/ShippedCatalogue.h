#pragma once

#include "Corvelan.DBController.h"

#include <QString>
#include <QStringList>

// The furniture catalogue that ships in data/BasicDataES and data/BasicDataEN: written
// into an enterprise database row by row, then exported with the basic-data export, so
// both folders come out of the same rows in the files' own format. The codes are shared;
// only the texts (and the two price schemas' codes) follow the language.
namespace ShippedCatalogue {

// The folder names beside the programs.
QString FolderName(bool ASpanish);
// The codes of the two price schemas of a new enterprise: purchase, then sale.
QStringList SchemaCodes(bool ASpanish);
// The configured products (the drawer included), in the order they are listed.
QStringList Products();

// Writes every catalogue row, picture and text into the enterprise's database.
void Fill(TDBController& ADB, bool ASpanish);
// Exports that database into AFolder (emptied first) and copies the colour pictures into
// COLORS/, where the database program's loader reads them.
void Write(TDBController& ADB, const QString& AFolder);
// The colour pictures again in COLORS/ of the folder.
void CopyColorPictures(const QString& AFolder);

} // namespace ShippedCatalogue
