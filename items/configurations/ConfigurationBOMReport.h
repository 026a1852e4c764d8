#pragma once

#include "ConfigurationBOM.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.LanguageLocation.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

class TReportEngine;

// The bill of materials as the configuration editor shows and prints it: every number as
// text in the enterprise's display formats.
struct TBOMTexts {
    QStringList Captions; // Quantity, Code, Piece, X, Y, Z, Price, Amount
    struct TRow {
        QStringList Cells; // in the order of the captions
        bool InError = false;
    };
    QList<TRow> Rows;
    QString Total; // with the incomplete mark when rows are in error
    QString Note;  // the rows in error, or empty
};
TBOMTexts BOMTexts(const TBillOfMaterials& ABOM, const TDisplayFormats& AFormats);

// The editor's printed bill of materials: our own template in the user's language over
// the lines, with the item named in its title. Ready to Prepare and show or export.
std::unique_ptr<TReportEngine> BillOfMaterialsReport(const TBillOfMaterials& ABOM, const QString& AItemCode,
                                                     const QString& AItemDescription,
                                                     TLanguageLocation ALanguage,
                                                     const TDisplayFormats& AFormats, QDate ADate);
