#include "ORMItemProperty.h"

#include <utility>

namespace {

// The property type's attributes, lowest value before highest as the table has them.
QList<TOrmColumn> AttributeColumns() {
    QList<TOrmColumn> columns = TPropertyTypeAttributes::Columns(false);
    const auto named = [&columns](const char* name) {
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (columns[i].Name == QLatin1String(name)) return i;
        return qsizetype{-1};
    };
    columns.swapItemsAt(named("VALUE_MIN"), named("VALUE_MAX"));
    return columns;
}

} // namespace

TItemPropertyOrm::TItemPropertyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TItemPropertyOrm::Initialize() {
    DeclareColumns(QList<TOrmColumn>{{QStringLiteral("CD_ITEM"), ftWideString, 18, true},
                                     {QStringLiteral("CD_PROPERTY_TYPE"), ftWideString, 20, true}} +
                   AttributeColumns() +
                   QList<TOrmColumn>{{QStringLiteral("PROPERTY_VALUE"), ftWideMemo, 0, false}});
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    FPROPERTY_VALUE = &Field(QStringLiteral("PROPERTY_VALUE"));
    Attach(*this);
}
