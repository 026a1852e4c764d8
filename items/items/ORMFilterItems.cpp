#include "ORMFilterItems.h"

TFilterItemsOrm::TFilterItemsOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const QStringList& TFilterItemsOrm::FilteredColumns() {
    static const QStringList columns{QStringLiteral("CD_FAMILY"),    QStringLiteral("CD_ITEM_TYPE"),
                                     QStringLiteral("CD_CATALOGUE"), QStringLiteral("CD_PACKAGE_TYPE"),
                                     QStringLiteral("CD_TAX"),       QStringLiteral("CD_COLOR"),
                                     QStringLiteral("CD_WARNING")};
    return columns;
}

void TFilterItemsOrm::Initialize() {
    const int widths[] = {16, 3, 10, 3, 1, 3, 8};
    QList<TOrmColumn> columns;
    for (int i = 0; i < FilteredColumns().size(); ++i)
        columns << TOrmColumn{FilteredColumns()[i], ftWideString, widths[i], false};
    DeclareColumns(columns);
}
