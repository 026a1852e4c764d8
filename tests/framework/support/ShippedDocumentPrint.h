#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.LanguageLocation.h"
#include "EnterpriseFormats.h"

#include <QString>
#include <QStringList>

class TDBCustomModel;
class TestDatabase;

// The printed documents the program ships, printed as a screen's report list prints them.
namespace ShippedDocument {

using ::EnterpriseFormats;
// Loads the shipped templates of that language for the user "DEFAULT" and prints the one
// template of AGroup over AData's report datasets (set up before) to a PDF in AFolder; its
// path, empty when there is none.
QString Print(TestDatabase& ADB, const TDisplayFormats& AFormats, TLanguageLocation ALanguage,
              const QString& AGroup, TDBCustomModel& AData, const QString& AFolder);

} // namespace ShippedDocument
