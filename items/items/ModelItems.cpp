#include "ModelItems.h"

#include "ConfigEditBracket.h"
#include "Corvelan.Clock.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.Tools.h"
#include "ItemCodes.h"
#include "ModelMasterData.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

const QString CodeField = QStringLiteral("CD_ITEM");
const QString ColorRequiredText = QStringLiteral("Color Required in Item Type. Assign a Color, please");

// Runs ABody on the record in edit; it is posted afterwards also when ABody fails,
// and ABody's failure is the one that reaches the caller.
template <class TBody> void EditAndPost(TCustomOrm& ARecord, TBody ABody) {
    ARecord.Edit();
    try {
        ABody();
    } catch (...) {
        try {
            PostAllowingMissingValues(ARecord);
        } catch (const std::exception&) {
        }
        throw;
    }
    PostAllowingMissingValues(ARecord);
}

} // namespace

TItemsModel::TItemsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      DM(std::make_unique<TDataModuleItems>(ADBController, ADisplayFormats)),
      FSearchTexts(ADBController, ItemsSearchTextSource()) {
    SetQualifiedNames(true);
    // The item columns keep the database's collation: the list's order walks an index.
    SetOrderByOwnCollation(true);
    OrderBy() = {TOrderField{CodeField, ftWideString}};
    FOriginalCompleteQuery = DMItems::QItems(ADBController.DBType());
    SetOriginalQuery(FOriginalCompleteQuery);
    if (AInitialize) DoInitialize();
}

TItemsModel::~TItemsModel() = default;

void TItemsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetSearchTableName(QStringLiteral("ITEMS"));
    DBIntegrity()->AddRefOrigin(QStringLiteral("ITEMS"), {CodeField});
    for (const char* table : {"LIN_INV_PRS", "LIN_DLN_PRS", "LIN_ORD_PRS", "LIN_BDG_PRS", "LIN_INV_SLS",
                              "LIN_DLN_SLS", "LIN_ORD_SLS", "LIN_ORD_MNF", "LIN_BDG_SLS"})
        DBIntegrity()->AddReference(QString::fromLatin1(table), {CodeField});
    DBIntegrity()->AddReference(QStringLiteral("CONFIGURATIONS"), {QStringLiteral("CD_PARENT")});
    // Also where the item is used: as a component of any configuration, in a
    // manufacturing order's components, and in the rows the schema's keys tie to it.
    DBIntegrity()->AddFormulaReference(QStringLiteral("CONFIGURATIONS"),
                                       QStringLiteral("FORMULA_CD_COMPONENT"));
    DBIntegrity()->AddReference(QStringLiteral("CMP_ORD_MNF"), {QStringLiteral("CD_COMPONENT")});
    for (const char* table : {"SERIAL_NUMBERS", "WH_MOVEMENTS", "LIN_WH_ENTRIES", "LIN_WH_OUTPUTS"})
        DBIntegrity()->AddReference(QString::fromLatin1(table), {CodeField});
    DM->QItems->SetSQL(FOriginalCompleteQuery);
    if (FOpenListOnInitialize) OpenItems(*DM->QItems, ListBatch);
    for (TQuery* lookup : {DM->QTaxes.get(), DM->QCatalogues.get(), DM->QItemTypes.get(), DM->QFamilies.get(),
                           DM->QPackageTypes.get(), DM->QWarnings.get(), DM->QColors.get(),
                           DM->QMnfStations.get(), DM->QFilterFamilies.get(), DM->QFilterItemTypes.get(),
                           DM->QFilterCatalogues.get(), DM->QFilterPackageTypes.get(), DM->QFilterTaxes.get(),
                           DM->QFilterColors.get(), DM->QFilterWarnings.get(), DM->QFilterMnfStations.get()})
        lookup->Open();
    // The item's own lists, for no item until one is asked for.
    for (TQuery* own : {DM->QPrices.get(), DM->QItemProperties.get()}) {
        own->SetParam(QStringLiteral("CD_ITEM"), QVariant());
        own->Open();
    }
    for (TQuery* own : {DM->QFilesItem.get(), DM->QImagesItem.get()}) {
        own->SetParam(QStringLiteral("prmCD_ITEM"), QVariant());
        own->Open();
    }
    TIntlCommon texts(Language);
    DM->cdsOrderBy = {{CodeField, TIntlCommon::LabelCode},
                      {QStringLiteral("DS_ITEM"), TIntlCommon::LabelDescription},
                      {QStringLiteral("CD_ITEM_TYPE"), TIntlCommon::LabelItemType},
                      {QStringLiteral("CD_FAMILY"), TIntlCommon::LabelFamily},
                      {QStringLiteral("CD_PACKAGE_TYPE"), TIntlCommon::LabelPackageType},
                      {QStringLiteral("CD_TAX"), TIntlCommon::LabelTax},
                      {QStringLiteral("CD_CATALOGUE"), TIntlCommon::LabelCatalogue}};
}

void TItemsModel::InitializeReports() {
    const std::pair<const char*, TQuery*> datasets[] = {{"ITEMS", DM->QItems.get()},
                                                        {"PRICES", DM->QPrices.get()},
                                                        {"ITEM PROPERTIES", DM->QItemProperties.get()},
                                                        {"TAXES", DM->QTaxes.get()},
                                                        {"CATALOGUES", DM->QCatalogues.get()},
                                                        {"ITEM_TYPES", DM->QItemTypes.get()},
                                                        {"FAMILIES", DM->QFamilies.get()},
                                                        {"PACKAGE_TYPES", DM->QPackageTypes.get()},
                                                        {"WARININGS", DM->QWarnings.get()},
                                                        {"MNF_STATIONS", DM->QMnfStations.get()},
                                                        {"COLORS", DM->QColors.get()}};
    for (const auto& [name, query] : datasets)
        ConfigureReporting(QString::fromLatin1(name), *query);
}

void TItemsModel::Reopen(TQuery& AQuery) {
    AQuery.Close();
    AQuery.Open();
}

void TItemsModel::OpenItems(TQuery& AQuery, int ARows) {
    const auto schema = [](const QString& ACode) { return ACode.isEmpty() ? QVariant() : QVariant(ACode); };
    FListQuery = &AQuery;
    AQuery.Close();
    AQuery.SetParam(QStringLiteral("prmSLS_SCHEMA"), schema(FRefCustomer));
    AQuery.SetParam(QStringLiteral("prmPRS_SCHEMA"), schema(FRefSupplier));
    // Rows read later need a cursor that outlives the reads' transaction: only without
    // a caller's transaction is the list read in batches.
    const int rows = DBController().InTransaction() ? -1 : ARows;
    try {
        {
            // One transaction for the reads of an opening: the engine starts and ends it once.
            TTransaction transaction(DBController());
            TQuery& defaults = *DM->QDefaultSchemas;
            defaults.Open();
            AQuery.SetParam(QStringLiteral("prmDEF_SLS_SCHEMA"),
                            schema(defaults.AsString(QStringLiteral("SALES"))));
            AQuery.SetParam(QStringLiteral("prmDEF_PRS_SCHEMA"),
                            schema(defaults.AsString(QStringLiteral("PURCHASES"))));
            defaults.Close();
            if (rows < 0) {
                AQuery.Open();
                List().Load(AQuery);
            }
            transaction.Commit();
        }
        if (rows >= 0) {
            AQuery.Open();
            List().Load(AQuery, rows);
        }
    } catch (...) {
        List().Clear();
        MoveTo(-1);
        throw;
    }
    FRowIndexValid = false;
    MoveTo(List().Count() > 0 ? 0 : -1);
}

void TItemsModel::ReadWholeList() {
    if (!List().HasMore()) return;
    List().FetchMore(-1);
    FRowIndexValid = false;
}

void TItemsModel::MoveTo(int ARow) {
    FCurrent = ARow;
    FEOF = ARow < 0 || ARow >= List().Count();
}

void TItemsModel::First() {
    MoveTo(List().Count() > 0 ? 0 : -1);
}

void TItemsModel::Prior() {
    if (FCurrent > 0) MoveTo(FCurrent - 1);
}

void TItemsModel::Next() {
    if (FCurrent + 1 >= List().Count() && List().HasMore()) {
        List().FetchMore(ListBatch);
        FRowIndexValid = false;
    }
    if (FCurrent + 1 < List().Count())
        MoveTo(FCurrent + 1);
    else
        FEOF = true;
}

void TItemsModel::Last() {
    ReadWholeList();
    MoveTo(List().Count() - 1);
}

void TItemsModel::Refresh() {
    OpenItems(FListQuery ? *FListQuery : *DM->QItems, FListQuery == DM->QItemByCode.get() ? -1 : ListBatch);
}

bool TItemsModel::Locate(const QString& ACode) {
    if (!FRowIndexValid) {
        FRowOfCode.clear();
        const int column = List().ColumnIndex(CodeField);
        for (int row = List().Count() - 1; row >= 0 && column >= 0; --row)
            FRowOfCode.insert(List().Value(row, CodeField).toString(), row);
        FRowIndexValid = true;
    }
    const auto found = FRowOfCode.constFind(ACode);
    if (found != FRowOfCode.constEnd()) {
        MoveTo(*found);
        return true;
    }
    if (!List().HasMore()) return false;
    ReadWholeList();
    return Locate(ACode);
}

bool TItemsModel::Locate(const QString& AKeyFields, const QVariant& AKeyValues, bool ACaseInsensitive,
                         bool APartialKey) {
    const QStringList fields = AKeyFields.split(u';', Qt::SkipEmptyParts);
    const QVariantList values =
        AKeyValues.typeId() == QMetaType::QVariantList ? AKeyValues.toList() : QVariantList{AKeyValues};
    if (fields.isEmpty() || fields.size() != values.size()) return false;
    const Qt::CaseSensitivity sensitivity = ACaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    ReadWholeList();
    for (int row = 0; row < List().Count(); ++row) {
        bool matches = true;
        for (qsizetype i = 0; i < fields.size() && matches; ++i) {
            const QString value = List().Value(row, fields[i].trimmed().toUpper()).toString();
            const QString wanted = values[i].toString();
            matches =
                APartialKey ? value.startsWith(wanted, sensitivity) : value.compare(wanted, sensitivity) == 0;
        }
        if (matches) {
            MoveTo(row);
            return true;
        }
    }
    return false;
}

QString TItemsModel::Text(const char* AEnglish, const char* ASpanish) const {
    return QString::fromUtf8(IsSpanishLanguage(Language) ? ASpanish : AEnglish);
}

std::unique_ptr<TQuery> TItemsModel::Statement(const QStringList& ASQL) const {
    return DBController().GetQuery(ASQL);
}

void TItemsModel::ExecuteWrite(const QStringList& ASQL, const QVariantMap& AParams) {
    TTransaction transaction(DBController());
    auto query = Statement(ASQL);
    query->SetParams(AParams);
    query->ExecSQL();
    transaction.Commit();
}

void TItemsModel::BindItem(TQuery& AQuery, const TItemOrm& AItem) {
    BindRecord(AQuery, AItem);
    // An emptied text is stored as null: a blank code would break the references.
    for (const QString& column : TCustomItemOrm::StoredColumns()) {
        const TOrmField& field = AItem.Field(column);
        if (IsTextKind(field.Kind()) && !field.IsNull() && field.AsString().isEmpty())
            AQuery.SetParam(QStringLiteral("prm") + column, QVariant());
    }
}

void TItemsModel::Insert(TItemOrm& AItem) {
    try {
        TTransaction transaction(DBController());
        auto query = Statement(DMItems::InsertItem());
        BindItem(*query, AItem);
        query->ExecSQL();
        transaction.Commit();
    } catch (const std::exception& failure) {
        throw EcvModelInsertImpossible(
            QStringLiteral("Insert imposible!  There is a problem with this operation"),
            QString::fromUtf8(failure.what()));
    }
    FRowIndexValid = false;
}

QString TItemsModel::FirstDependantTable(const QString& ACode) const {
    const std::pair<const char*, const char*> dependants[] = {{"PRICE_LIST", "CD_ITEM"},
                                                              {"ITEM_PROPERTIES", "CD_ITEM"},
                                                              {"FILES_ITEM", "CD_ITEM"},
                                                              {"IMAGES_ITEM", "CD_ITEM"},
                                                              {"CONFIGURATIONS", "CD_PARENT"}};
    for (const auto& [table, column] : dependants) {
        auto query =
            Statement(DMItems::CountItemRows(QString::fromLatin1(table), QString::fromLatin1(column)));
        query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
        query->Open();
        if (!query->Eof() && query->AsInteger(QStringLiteral("N")) > 0) return QString::fromLatin1(table);
    }
    return QString();
}

void TItemsModel::RefuseChangedCode(const QString& AOldCode) const {
    if (const QString table = FirstDependantTable(AOldCode); !table.isEmpty())
        throw EcvModelUpdateImpossible(Text("The item code cannot be changed while the item has prices, "
                                            "properties, files, images or a "
                                            "configuration.",
                                            "No se puede cambiar el código del artículo mientras tenga "
                                            "precios, propiedades, archivos, "
                                            "imágenes o configuración."),
                                       table);
}

// Only the columns the edit changed are written: what another screen stored meanwhile in
// the others (a configuration's price formula, a rendered picture) stays.
void TItemsModel::Update(TItemOrm& AItem, TItemOrm& AOldItem) {
    // Written only over the row as the old record read it.
    AItem.TakeStoredVersionOf(AOldItem);
    const QString oldCode = AOldItem.Field(CodeField).AsString();
    if (!ItemExists(oldCode)) throw EcvModelRecordNotFound(QStringLiteral("Record not found!"));
    if (AItem.Field(CodeField).AsString() != oldCode) RefuseChangedCode(oldCode);
    const QStringList changed = ChangedColumns(AItem, AOldItem, TCustomItemOrm::StoredColumns());
    if (changed.isEmpty()) return;
    QVariantMap params{{QStringLiteral("prmOLD_CD_ITEM"), oldCode}};
    // An emptied text is stored as null: a blank code would break the references.
    for (const QString& column : changed) {
        const TOrmField& field = AItem.Field(column);
        if (IsTextKind(field.Kind()) && !field.IsNull() && field.AsString().isEmpty())
            params.insert(QStringLiteral("prm") + column, QVariant());
    }
    try {
        TTransaction transaction(DBController());
        // Another user's change of a column this edit does not write stays, and is no conflict.
        UpdateRecord(DMItems::UpdateItem(changed), AItem, params, changed, {CodeField});
        transaction.Commit();
    } catch (const EcvModelException&) {
        throw;
    } catch (const std::exception& failure) {
        throw EcvModelUpdateImpossible(
            QStringLiteral("Update Imposible!  There is a problem with this operation"),
            QString::fromUtf8(failure.what()));
    }
    // The edit's source compares with the row now stored, as the edit does.
    AOldItem.KeepWrittenValues(AItem);
    FRowIndexValid = false;
}

void TItemsModel::Delete(TItemOrm& AItem) {
    const QString code = AItem.Field(CodeField).AsString();
    if (!ItemExists(code)) throw EcvModelRecordNotFound(QStringLiteral("Record not found!"));
    try {
        TTransaction transaction(DBController());
        for (const QString& table : DMItems::DependantTables) {
            auto query = Statement(DMItems::DeleteDependants(table));
            query->SetParam(QStringLiteral("prmCD_ITEM"), code);
            query->ExecSQL();
        }
        for (const QStringList* sql : {&DMItems::DeleteConfiguration, &DMItems::DeleteItem}) {
            auto query = Statement(*sql);
            query->SetParam(QStringLiteral("prmCD_ITEM"), code);
            query->ExecSQL();
        }
        transaction.Commit();
    } catch (const std::exception& failure) {
        const QString reason = QString::fromUtf8(failure.what());
        ShowMessage(reason);
        throw EcvModelDeleteImpossible(
            QStringLiteral("Delete Imposible!  There is a problem with this operation"), reason);
    }
    if (Locate(code)) {
        List().RemoveRow(FCurrent);
        FRowIndexValid = false;
        MoveTo(qMin(FCurrent, List().Count() - 1));
    }
}

void TItemsModel::DeleteConfiguration(TItemOrm& AItem) {
    ExecuteWrite(DMItems::DeleteConfiguration,
                 {{QStringLiteral("prmCD_ITEM"), AItem.Field(CodeField).AsString()}});
}

void TItemsModel::CopyConfigurationFrom(const QString& AOriginCode, const QString& ADestinationCode,
                                        TComponentNumbers ANumbers) {
    const QVariantMap params{{QStringLiteral("prmCD_ORIGIN"), AOriginCode},
                             {QStringLiteral("prmCD_NEW_PARENT"), ADestinationCode}};
    if (ANumbers == TComponentNumbers::Kept) return ExecuteWrite(DMItems::CopyConfiguration(), params);
    TTransaction transaction(DBController());
    QList<qint64> numbers;
    auto origin = Statement(DMItems::ConfigurationNumbers);
    origin->SetParam(QStringLiteral("prmCD_ITEM"), AOriginCode);
    for (origin->Open(); !origin->Eof(); origin->Next())
        numbers << origin->AsInteger(QStringLiteral("NM_COMPONENT"));
    auto highest = Statement(DMItems::HighestComponent);
    highest->SetParam(QStringLiteral("prmCD_ITEM"), ADestinationCode);
    highest->Open();
    qint64 next = highest->Eof() || highest->Value(QStringLiteral("HIGHEST")).isNull()
                      ? 0
                      : highest->AsInteger(QStringLiteral("HIGHEST"));
    // Row by row, so that an item copied onto itself copies only the rows it had.
    auto copy = Statement(DMItems::CopyConfigurationRow());
    for (qint64 number : numbers) {
        copy->SetParams(params);
        copy->SetParam(QStringLiteral("prmNM_COMPONENT"), number);
        copy->SetParam(QStringLiteral("prmNEW_NM_COMPONENT"), ++next);
        copy->ExecSQL();
    }
    transaction.Commit();
}

void TItemsModel::UpdateClonedConfiguration(TItemOrm& AItem) {
    const QString code = AItem.Field(CodeField).AsString();
    for (const auto& member : AItem.Configuration()) {
        member->Edit();
        try {
            member->Field(QStringLiteral("CD_PARENT")).SetAsString(code);
        } catch (...) {
            member->Post();
            throw;
        }
        member->Post();
    }
}

void TItemsModel::CloneRows(const QStringList& ASQL, const QString& AOrigin, const QString& ADestiny,
                            bool ADated) {
    QVariantMap params{{QStringLiteral("prmORIGIN"), AOrigin}, {QStringLiteral("prmDESTINY"), ADestiny}};
    if (ADated)
        params.insert(QStringLiteral("prmDTE_INSERT"),
                      QDateTime(TClock::Current().Now().date(), QTime(0, 0)));
    ExecuteWrite(ASQL, params);
}

void TItemsModel::ClonePrices(const QString& AOrigin, const QString& ADestiny) {
    CloneRows(DMItems::ClonePrices, AOrigin, ADestiny, false);
}

void TItemsModel::CloneProperties(const QString& AOrigin, const QString& ADestiny) {
    CloneRows(DMItems::CloneProperties, AOrigin, ADestiny, false);
}

void TItemsModel::CloneImages(const QString& AOrigin, const QString& ADestiny) {
    CloneRows(DMItems::CloneImages, AOrigin, ADestiny, true);
}

void TItemsModel::CloneFiles(const QString& AOrigin, const QString& ADestiny) {
    CloneRows(DMItems::CloneFiles, AOrigin, ADestiny, true);
}

bool TItemsModel::ItemExists(const QString& ACode) const {
    auto query = Statement(DMItems::ItemExists);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
    query->Open();
    return !query->Eof();
}

bool TItemsModel::ItemHasConfiguration(const QString& ACode) const {
    auto query = Statement(DMItems::ItemHasConfiguration);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
    query->Open();
    return !query->Eof() && query->AsInteger(QStringLiteral("N")) > 0;
}

bool TItemsModel::ColorRequired(const QString& AItemType) const {
    auto query = Statement(DMItems::ItemTypeFlags);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM_TYPE"), AItemType, 3);
    query->Open();
    return !query->Eof() && query->AsString(QStringLiteral("COLOR_REQUIRED")).trimmed() == QLatin1String("Y");
}

bool TItemsModel::ColorInCode(const QString& AItemType) const {
    auto query = Statement(DMItems::ItemTypeFlags);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM_TYPE"), AItemType, 3);
    query->Open();
    return !query->Eof() && query->AsString(QStringLiteral("COLOR_IN_CODE")).trimmed() == QLatin1String("Y");
}

bool TItemsModel::IsValidColor(const QString& ACode) const {
    auto query = Statement(DMItems::Color);
    query->SetKeyParam(QStringLiteral("prmCD_COLOR"), ACode, 3);
    query->Open();
    return !query->Eof();
}

QString TItemsModel::GetDsColor(const QString& ACode) const {
    auto query = Statement(DMItems::Color);
    query->SetKeyParam(QStringLiteral("prmCD_COLOR"), ACode, 3);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("DS_COLOR"));
}

QString TItemsModel::GetDefaultValueForTAX() const {
    auto query = Statement(DMItems::FirstTax);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_TAX"));
}

void TItemsModel::SetDefaultValues(TCustomOrm& AItem) const {
    if (!AItem.DataSet().CanModify()) return;
    const QString tax = GetDefaultValueForTAX();
    if (tax.isEmpty())
        AItem.Field(QStringLiteral("CD_TAX")).Clear();
    else
        AItem.Field(QStringLiteral("CD_TAX")).SetAsString(tax);
    AItem.Field(QStringLiteral("QTY_ORDER_POINT")).SetAsInteger(0);
    AItem.Field(QStringLiteral("QTY_MINIM")).SetAsInteger(0);
    AItem.Field(QStringLiteral("ACTIVE")).SetAsString(QStringLiteral("Y"));
}

bool TItemsModel::BusinessRulesValidate(TItemOrm& AItem) {
    bool result = true;
    TOrmField& itemType = AItem.Field(QStringLiteral("CD_ITEM_TYPE"));
    TOrmField& color = AItem.Field(QStringLiteral("CD_COLOR"));
    TOrmField& drawing = AItem.Field(QStringLiteral("SCRIPT_DRAWING"));
    if (!AItem.Field(QStringLiteral("SCRIPT_STL")).IsNull() && !drawing.IsNull())
        WithinEdit(AItem, [&] {
            drawing.Clear();
            return 0;
        });
    if (!itemType.IsNull() && ColorRequired(itemType.AsString()) && color.IsNull()) {
        ShowMessage(ColorRequiredText);
        return false;
    }
    if (!itemType.IsNull() && ColorInCode(itemType.AsString()) && !ValidateColorInCode(AItem)) return false;
    const QString invalid = InvalidCodeMessage(AItem, CodeField);
    if (!invalid.isEmpty()) {
        ShowMessage(invalid);
        result = false;
    }
    return result;
}

bool TItemsModel::ValidateColorInCode(TItemOrm& AItem) {
    TOrmField& codeField = AItem.Field(CodeField);
    TOrmField& description = AItem.Field(QStringLiteral("DS_ITEM"));
    const QString color = AItem.Field(QStringLiteral("CD_COLOR")).AsString();
    if (color.isEmpty()) {
        ShowMessage(ColorRequiredText);
        return false;
    }
    const QString code = codeField.AsString().trimmed();
    const QString suffix = code.right(3);
    const QString stem = code.size() > 3 ? code.left(code.size() - 3) : QString();
    if (suffix == color) return true;
    const bool suffixIsColor = IsValidColor(suffix);
    const QString newCode = (suffixIsColor ? stem : code) + color;
    if (newCode.size() > ItemCodeWidth) {
        ShowMessage(Text("The item code with the color code would be longer than 18 characters: %1",
                         "El código del artículo con el código de color superaría los 18 caracteres: %1")
                        .arg(newCode));
        return false;
    }
    const QString newName = GetDsColor(color);
    WithinEdit(AItem, [&] {
        codeField.SetAsString(newCode);
        QString text = description.AsString();
        if (suffixIsColor) {
            const QString oldName = GetDsColor(suffix);
            if (!oldName.isEmpty()) text.replace(oldName, newName, Qt::CaseInsensitive);
        } else if (!text.contains(newName)) {
            text = text.trimmed() + u' ' + newName;
        }
        description.SetAsString(text);
        return 0;
    });
    ShowMessage(
        suffixIsColor
            ? QStringLiteral("Color code in Item code, has been changed by current color code. Revise it!")
            : QStringLiteral("Color code has been added to the Item code. Revise it!"));
    return false;
}

void TItemsModel::SetFilter(std::unique_ptr<TFilterItemsOrm> AFilter) {
    FFilter = AFilter ? AFilter->Clone() : nullptr;
}

QString TItemsModel::GetFilterText() const {
    if (!FFilter) return QString();
    QStringList conditions;
    for (const QString& column : TFilterItemsOrm::FilteredColumns())
        if (!FFilter->Field(column).IsNull())
            conditions << QStringLiteral("AND ( %1 = :prm%2 )").arg(GetQualifiedFieldName(column), column);
    return conditions.join(u'\n');
}

bool TItemsModel::ExecuteSearch(const QString& AText) {
    TTransaction transaction(DBController());
    TQuery& items = *DM->QItems;
    items.Close();
    if (FFilter) SetFilterText(GetFilterText());
    FSearchTexts.ApplyTo(*this);
    // The plain list walks its order's index; a search by text sorts the rows it finds
    // rather than walking every item in order.
    SetOrderByOwnCollation(AText.trimmed().isEmpty());
    ApplySearchQuery(items, AText);
    if (FFilter)
        for (const QString& column : TFilterItemsOrm::FilteredColumns())
            if (!FFilter->Field(column).IsNull())
                items.SetParam(QStringLiteral("prm") + column, FFilter->Field(column).AsString());
    transaction.Commit();
    OpenItems(items, ListBatch);
    return true;
}

std::unique_ptr<TItemOrm> TItemsModel::GetCurrent(const QString& ACode) {
    TTransaction transaction(DBController());
    TQuery& query = *DM->QItemByCode;
    query.Close();
    query.SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
    query.SetKeyParam(QStringLiteral("prmCD_ITEM_UPPER"), ACode.toUpper(), ItemCodeWidth);
    OpenItems(query);
    // Both spellings stored: the code as typed wins.
    if (List().Count() > 1) {
        const int other = List().Value(0, CodeField).toString() == ACode ? 1 : 0;
        List().RemoveRow(other);
        MoveTo(0);
    }
    auto item = GetCurrent();
    transaction.Commit();
    return item;
}

std::unique_ptr<TItemOrm> TItemsModel::GetCurrent() {
    TPropertyList properties;
    return GetCurrent(properties);
}

std::unique_ptr<TItemOrm> TItemsModel::GetCurrent(TPropertyList& AProperties) {
    AProperties.clear();
    auto item = std::make_unique<TItemOrm>(DisplayFormats());
    if (Eof()) {
        FillCurrent(*item, nullptr);
        return item;
    }
    // The values come with the fields: the table is read once.
    const TPropertyValues values =
        AddPropertyFields(List().Value(FCurrent, CodeField).toString(), *item, &AProperties);
    FillCurrent(*item, &values);
    return item;
}

void TItemsModel::GetCurrent(TItemOrm& AItem) {
    FillCurrent(AItem, nullptr);
}

void TItemsModel::FillCurrent(TItemOrm& AItem, const TPropertyValues* AValues) {
    EditAndPost(AItem, [&] {
        if (!Eof())
            CopyListRow(AItem);
        else
            AItem.Clear();
        AItem.Field(QStringLiteral("QTY_QUANTITY")).SetAsInteger(1);
        if (Eof()) return;
        if (AValues)
            ApplyPropertyValues(AItem, *AValues);
        else
            LoadPropertyValues(AItem);
    });
}

void TItemsModel::CopyListRow(TCustomOrm& ARecord) const {
    TMemDataSet& target = ARecord.DataSet();
    QStringList read;
    for (int i = 0; i < target.FieldCount(); ++i) {
        TOrmField& field = target.Field(i);
        if (TTools::NoAssign(field) || List().ColumnIndex(field.FieldName()) < 0) continue;
        field.SetAsVariant(List().Value(FCurrent, field.FieldName()));
        read << field.FieldName();
    }
    // The save compares what was read here with the stored row.
    const auto keepVersion = qScopeGuard([&ARecord, &read] { ARecord.KeepStoredVersion(read); });
    if (List().ColumnIndex(DMItems::LargeColumns.first()) >= 0) return;
    TQuery& large = *DM->QLargeColumns;
    large.Close();
    large.SetKeyParam(QStringLiteral("prmCD_ITEM"), List().Value(FCurrent, CodeField).toString(),
                      ItemCodeWidth);
    large.Open();
    for (const QString& column : DMItems::LargeColumns)
        if (TOrmField* field = target.FindField(column); field && !TTools::NoAssign(*field)) {
            field->SetAsVariant(large.Eof() ? QVariant() : large.Value(column));
            read << column;
        }
}

void RegisterItemsListQuery() {
    QList<TListQueryField> fields = ListQueryFieldsOf(TCustomItemOrm(TDisplayFormats()));
    RegisterListQuery({QStringLiteral("ITEMS"), {}, DMItems::QItems(TDBType::dbtFirebird), fields});
}
