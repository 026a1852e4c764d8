#include "ItemsSearchPanels.h"

#include "Corvelan.IntlCommon.h"
#include "IntlItems.h"

namespace ItemsSearchPanels {

namespace {

QList<QPair<QString, QString>> Rows(TQuery& AQuery) {
    QList<QPair<QString, QString>> rows;
    for (; !AQuery.Eof(); AQuery.Next())
        rows.append({AQuery.Value(0).toString(), AQuery.Value(1).toString()});
    return rows;
}

} // namespace

QList<TOrderChoice> OrderChoices(const TItemsModel& AModel) {
    QList<TOrderChoice> choices;
    for (const TOrderByChoice& choice : AModel.DataModule().cdsOrderBy)
        choices.append({choice.NAME, choice.NAME == u"CD_ITEM"   ? TIntlItems::LabelCode
                                     : choice.NAME == u"DS_ITEM" ? TIntlItems::LabelDescription
                                                                 : choice.DS_ORDER});
    return choices;
}

QList<TFilterChoice> FilterChoices(TItemsModel& AModel) {
    TDataModuleItems& dm = AModel.DataModule();
    // The lists are read from their first row again.
    AModel.RefreshFilterFamilies();
    AModel.RefreshFilterItemTypes();
    AModel.RefreshFilterCatalogues();
    AModel.RefreshFilterPackageTypes();
    AModel.RefreshFilterTaxes();
    AModel.RefreshFilterColors();
    AModel.RefreshFilterWarnings();
    return {{QStringLiteral("CD_FAMILY"), QStringLiteral("Family"), TIntlCommon::LabelFamily,
             Rows(*dm.QFilterFamilies)},
            {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("ItemType"), TIntlCommon::LabelItemType,
             Rows(*dm.QFilterItemTypes)},
            {QStringLiteral("CD_CATALOGUE"), QStringLiteral("Catalogue"), TIntlCommon::LabelCatalogue,
             Rows(*dm.QFilterCatalogues)},
            {QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("PackageType"), TIntlCommon::LabelPackageType,
             Rows(*dm.QFilterPackageTypes)},
            {QStringLiteral("CD_TAX"), QStringLiteral("Tax"), TIntlCommon::LabelTax, Rows(*dm.QFilterTaxes)},
            {QStringLiteral("CD_COLOR"), QStringLiteral("Color"), TIntlCommon::LabelColor,
             Rows(*dm.QFilterColors)},
            {QStringLiteral("CD_WARNING"), QStringLiteral("Warning"), TIntlCommon::LabelWarning,
             Rows(*dm.QFilterWarnings)}};
}

void SetOrderBy(TItemsModel& AModel, const QStringList& AColumns) {
    AModel.OrderBy().clear();
    for (const QString& column : AColumns)
        AModel.OrderBy().append(TOrderField{column, ftWideString});
}

void SetFilter(TItemsModel& AModel, const QMap<QString, QString>& AValues) {
    auto filter = std::make_unique<TFilterItemsOrm>(AModel.DisplayFormats());
    filter->New();
    for (const QString& column : TFilterItemsOrm::FilteredColumns())
        if (AValues.contains(column)) filter->Field(column).SetAsString(AValues.value(column));
    filter->Post();
    AModel.SetFilter(std::move(filter));
}

} // namespace ItemsSearchPanels
