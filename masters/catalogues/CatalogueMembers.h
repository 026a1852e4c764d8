#pragma once

#include "Corvelan.AppModules.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The nine code catalogues: small tables of a short code and a description.
enum class TCatalogue {
    Categories,
    ContractTypes,
    Activities,
    MeasureUnits,
    Routes,
    Zones,
    CustomerTypes,
    SupplierTypes,
    AddressTypes
};

// What tells one catalogue from another; everything else is the same in all nine.
struct TCatalogueMember {
    TCatalogue Id;
    QString Name; // the plural member word of its classes ("Routes")
    TAppModule Module;
    QString Table;
    QString KeyField;
    int KeyWidth = 3;
    QString DescriptionField;
    int DescriptionWidth = 50;
    bool DescriptionRequired = true;
    // The tables holding the code in a column named as KeyField, asked in this order
    // before a delete.
    QStringList References;
    // The name report templates know the list by.
    QString ReportName;
    // The stored text is upper-cased inside the search, so it ignores case.
    bool SearchIgnoresCase = false;
    // No texts class of its own: the labels are the common ones.
    bool CommonTexts = false;
    const char* SpanishCodeLabel = "Código";
    QSize DesignSize{454, 469};
    // The window caption, one of the common texts.
    const QString* Caption = nullptr;
    // Whether the edit buttons follow the profile options "New_<Name>", ... .
    bool ButtonsByProfile = false;
    // While shown, the application's report-design command designs its list.
    bool TakesReportDesignCommand = false;
};

const TCatalogueMember& CatalogueMember(TCatalogue AId);
// All nine, in the order above.
const QList<TCatalogueMember>& CatalogueMembers();
