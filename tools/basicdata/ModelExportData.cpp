#include "ModelExportData.h"

#include "Corvelan.Cp1252.h"
#include "Corvelan.FolderFiles.h"
#include "DB_SchemaTables.h"
#include "ModelMnfStations.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <functional>

namespace {

const QString TitleLead = QStringLiteral("Exporting data from Corvelan: ");
const QString StationsFolder = QStringLiteral("MNF_STATIONS_IMAGES");
const QString ColorsFolder = QStringLiteral("COLOR_IMAGES");

void EnsureFolder(const QString& AFolder) {
    if (!QDir().mkpath(AFolder))
        throw Exception(QStringLiteral("The folder \"%1\" cannot be created.").arg(AFolder));
}

// The whole file or nothing: the previous file stays when the write fails.
void WriteWhole(const QString& APath, const QByteArray& ABytes) {
    QSaveFile file(APath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size() || !file.commit())
        throw Exception(
            QStringLiteral("The file \"%1\" cannot be written: %2").arg(APath, file.errorString()));
}

// Files of rows that lost their value, or are gone, must not survive a new export.
void ClearPattern(const QString& AFolder, const QString& APrefix, const QString& ASuffix) {
    const TFolderFiles files(AFolder);
    for (const QString& name : files.Matching(APrefix, ASuffix))
        if (!QFile::remove(files.Path(name)))
            throw Exception(QStringLiteral("The file \"%1\" cannot be deleted.").arg(files.Path(name)));
}

// A text value as its own file: its lines, each with CR LF. A value that ends with a
// line end already (as the import stores it) gets no second one.
QByteArray ValueFileBytes(const QString& AText) {
    QByteArray bytes = ToCp1252(AText);
    if (!bytes.endsWith("\r\n")) bytes += "\r\n";
    return bytes;
}

QString FilePath(const QString& AFolder, const QString& AName) {
    return QDir(AFolder).filePath(AName);
}

QString NoFileName(const QString& AFile, const QString& ACode) {
    return QStringLiteral("\"%1\" cannot be written: \"%2\" cannot be part of a file name.")
        .arg(AFile, ACode);
}

// Every row of the statement must give a file name, checked before the old files go.
void CheckFileNames(TDBController& ADB, const QStringList& AStatement, const QString& APattern,
                    const std::function<QString(const TQuery&)>& AName, const QString& AKeyColumn) {
    auto query = ADB.GetQuery(AStatement);
    for (query->Open(); !query->Eof(); query->Next())
        if (AName(*query).isEmpty()) throw Exception(NoFileName(APattern, query->AsString(AKeyColumn)));
}

// The primary key of a table, for a stable row order.
QStringList KeyColumns(const QString& ATable) {
    const TTableDef& table = EnterpriseTable(ATable);
    for (const QList<TKeyDef>* keys : {&table.Keys, &table.After})
        for (const TKeyDef& key : *keys)
            if (key.Kind == TKeyKind::PrimaryKey) return key.Columns;
    return {table.Columns.value(0).Name};
}

} // namespace

struct TExportDataModel::TTableExport {
    QString Layout;  // the table of the layout
    QString Counted; // the table whose rows the progress counts
    QString Title;
    QStringList Order;    // none: the table's key
    QStringList Progress; // the columns the progress line joins
};

TExportDataModel::TExportDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool Initialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    OrderBy().clear();
    if (Initialize) DoInitialize();
}

void TExportDataModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
}

void TExportDataModel::SetMax(int MaxValue) {
    if (FProgress) FProgress->SetMax(MaxValue);
}

void TExportDataModel::StepUp(const QString& CurrentProc) {
    if (FProgress) FProgress->StepUp(CurrentProc);
}

void TExportDataModel::SetMaxTableCount(const QString& TableName, const QString& TextToShow) {
    auto query = DBController().GetQuery({QStringLiteral("SELECT COUNT(*) AS HOW_MUCH FROM ") + TableName});
    query->Open();
    SetMax(int(query->AsInteger(QStringLiteral("HOW_MUCH"))));
    if (FProgress) FProgress->SetTitle(TitleLead + TextToShow);
}

void TExportDataModel::ExportTable(const QString& AFolder, const TTableExport& AExport) {
    EnsureFolder(AFolder);
    SetMaxTableCount(AExport.Counted, AExport.Title);
    const TBasicLayout& layout = BasicLayout(AExport.Layout);
    const QString path = FilePath(AFolder, layout.FileName);
    const QStringList columns = layout.ColumnNames();
    const QStringList order = AExport.Order.isEmpty() ? KeyColumns(layout.Table) : AExport.Order;
    auto query = DBController().GetQuery({QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")),
                                          QStringLiteral("FROM ") + layout.Table,
                                          QStringLiteral("ORDER BY ") + order.join(QStringLiteral(", "))});
    QList<int> shown;
    for (const QString& column : AExport.Progress)
        shown << layout.IndexOf(column);
    const QStringList keys = KeyColumns(layout.Table);
    QStringList lines{layout.Legend, layout.DashLine()};
    for (query->Open(); !query->Eof(); query->Next()) {
        QVariantList values;
        values.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            values << query->Value(i);
        QStringList progress;
        for (int index : shown)
            progress << values[index].toString().trimmed();
        StepUp(progress.join(QStringLiteral(" => ")));
        try {
            lines << layout.Row(values);
        } catch (const EBasicDataValue& error) {
            QStringList key;
            for (const QString& column : keys)
                key << query->Value(column).toString();
            QString column;
            qsizetype length = 0;
            for (int i = 0; i < columns.size() && column.isEmpty(); ++i) {
                try {
                    FormatValue(layout.Columns[i], values[i]);
                } catch (const EBasicDataValue&) {
                    column = columns[i];
                    length = values[i].toString().size();
                }
            }
            throw EBasicDataValue(
                QStringLiteral("\"%1\" was not written: the row %2 holds in %3 a value of %4 "
                               "characters that does not fit (%5)")
                    .arg(layout.FileName, key.join(QStringLiteral(" / ")), column)
                    .arg(length)
                    .arg(error.Message()));
        }
    }
    query->Close();
    WriteWhole(path, TextFileBytes(lines));
}

void TExportDataModel::ExportPropertyTypes(const QString& AFolder) {
    ExportTable(
        AFolder,
        {"PROPERTY_TYPES", "PROPERTY_TYPES", "Property Types", {}, {"CD_PROPERTY_TYPE", "DS_PROPERTY_TYPE"}});
}

void TExportDataModel::ExportPropertyGroups(const QString& AFolder) {
    ExportTable(AFolder, {"PROPERTY_GROUPS",
                          "PROPERTY_GROUPS",
                          "Property Groups",
                          {},
                          {"CD_PROPERTY_GROUP", "DS_PROPERTY_GROUP"}});
}

void TExportDataModel::ExportProperties(const QString& AFolder) {
    ExportTable(AFolder,
                {"PROPERTIES", "PROPERTIES", "Properties", {}, {"CD_PROPERTY_GROUP", "CD_PROPERTY_TYPE"}});
}

void TExportDataModel::ExportCatalogues(const QString& AFolder) {
    ExportTable(AFolder, {"CATALOGUES", "CATALOGUES", "Catalogues", {}, {"CD_CATALOGUE", "DS_CATALOGUE"}});
}

void TExportDataModel::ExportFamilies(const QString& AFolder) {
    ExportTable(AFolder, {"FAMILIES", "FAMILIES", "Families", {}, {"CD_FAMILY", "DS_FAMILY"}});
}

void TExportDataModel::ExportPriceSchemas(const QString& AFolder) {
    ExportTable(AFolder, {"PRICE_SCHEMA", "PRICE_SCHEMA", "Price Schema", {}, {"CD_SCHEMA", "DS_SCHEMA"}});
}

void TExportDataModel::ExportPackageTypes(const QString& AFolder) {
    ExportTable(
        AFolder,
        {"PACKAGE_TYPES", "PACKAGE_TYPES", "Package Types", {}, {"CD_PACKAGE_TYPE", "DS_PACKAGE_TYPE"}});
}

void TExportDataModel::ExportMeasureUnits(const QString& AFolder) {
    ExportTable(
        AFolder,
        {"MEASURE_UNITS", "MEASURE_UNITS", "Measure Units", {}, {"CD_MEASURE_UNIT", "DS_MEASURE_UNIT"}});
}

void TExportDataModel::ExportItemTypes(const QString& AFolder) {
    ExportTable(AFolder, {"ITEM_TYPES", "ITEM_TYPES", "Item Types", {}, {"CD_ITEM_TYPE", "DS_ITEM_TYPE"}});
}

void TExportDataModel::ExportMnfStations(const QString& AFolder) {
    ExportTable(AFolder,
                {"MNF_STATIONS", "MNF_STATIONS", "MnfStations", {}, {"CD_MNF_STATION", "DS_MNF_STATION"}});
}

void TExportDataModel::ExportColors(const QString& AFolder) {
    ExportTable(AFolder, {"COLORS", "COLORS", "Colors", {}, {"CD_COLOR", "DS_COLOR"}});
}

void TExportDataModel::ExportWarnings(const QString& AFolder) {
    ExportTable(AFolder, {"WARNINGS", "WARNINGS", "Warnings", {}, {"CD_WARNING", "DS_WARNING"}});
}

void TExportDataModel::ExportSynonyms(const QString& AFolder) {
    ExportTable(AFolder, {"SYNONYMS", "SYNONYMS", "Synonyms", {}, {"FIELD_NAME", "SYNONYM_NAME"}});
}

void TExportDataModel::ExportItems(const QString& AFolder) {
    ExportTable(AFolder, {"ITEMS", "ITEMS", "Items", {}, {"CD_ITEM", "DS_ITEM"}});
}

void TExportDataModel::ExportPrices(const QString& AFolder) {
    ExportTable(AFolder,
                {"PRICE_LIST", "PRICE_LIST", "Prices", {"CD_ITEM", "CD_SCHEMA"}, {"CD_SCHEMA", "CD_ITEM"}});
}

void TExportDataModel::ExportConfigurations(const QString& AFolder) {
    ExportTable(AFolder, {"CONFIGURATIONS",
                          "CONFIGURATIONS",
                          "Configurations",
                          {"CD_PARENT", "NM_COMPONENT"},
                          {"CD_PARENT", "NM_COMPONENT", "DS_PIECE"}});
}

void TExportDataModel::ExportItemProperties(const QString& AFolder) {
    ExportTable(AFolder,
                {"ITEM_PROPERTIES", "ITEMS", "Item Properties", {}, {"CD_ITEM", "CD_PROPERTY_TYPE"}});
}

void TExportDataModel::ExportMnfStationsImages(const QString& AFolder) {
    const QString folder = FilePath(AFolder, StationsFolder);
    EnsureFolder(folder);
    SetMaxTableCount(QStringLiteral("MNF_STATIONS"), QStringLiteral("Mnf Stations Images"));
    TMnfStationsModel stations(DBController(), DisplayFormats(), true);
    stations.ExportPhotos(folder);
}

void TExportDataModel::ExportClrImages(const QString& AFolder) {
    const QString folder = FilePath(AFolder, ColorsFolder);
    EnsureFolder(folder);
    SetMaxTableCount(QStringLiteral("COLORS"), QStringLiteral("Color Images"));
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT CD_COLOR, FILE_NAME, IMG_PHOTO FROM COLORS ORDER BY CD_COLOR")});
    for (query->Open(); !query->Eof(); query->Next()) {
        const QString code = query->AsString(QStringLiteral("CD_COLOR"));
        const QString name = query->AsString(QStringLiteral("FILE_NAME"));
        StepUp(code + QStringLiteral(" => ") + name);
        if (TrimBasic(name).isEmpty()) continue;
        if (!IsPlainFileName(name)) throw Exception(NoFileName(ColorsFolder, name));
        // A colour without a picture still gets its file, empty.
        WriteWhole(FilePath(folder, name), query->Value(QStringLiteral("IMG_PHOTO")).toByteArray());
    }
}

void TExportDataModel::ExportItemFiles(const QString& AFolder, TItemFile AKind, const QString& AColumn,
                                       const QString& ATitle) {
    EnsureFolder(AFolder);
    SetMaxTableCount(QStringLiteral("ITEMS"), ATitle);
    const QString where = QStringLiteral("WHERE %1 IS NOT NULL ORDER BY CD_ITEM").arg(AColumn);
    const auto name = [AKind](const TQuery& AQuery) {
        return ItemFileName(AKind, AQuery.AsString(QStringLiteral("CD_ITEM")));
    };
    CheckFileNames(DBController(), {QStringLiteral("SELECT CD_ITEM FROM ITEMS"), where},
                   ItemFilePrefix(AKind) + u'*' + ItemFileExtension(AKind), name, QStringLiteral("CD_ITEM"));
    ClearPattern(AFolder, ItemFilePrefix(AKind), ItemFileExtension(AKind));
    auto query =
        DBController().GetQuery({QStringLiteral("SELECT CD_ITEM, %1 FROM ITEMS").arg(AColumn), where});
    for (query->Open(); !query->Eof(); query->Next()) {
        const QString code = query->AsString(QStringLiteral("CD_ITEM"));
        StepUp(code);
        const QVariant value = query->Value(1);
        QByteArray bytes;
        switch (AKind) {
        case TItemFile::Drawing:
            if (TrimBasic(value.toString()).isEmpty()) continue;
            [[fallthrough]];
        case TItemFile::Expanded:
        case TItemFile::Technical:
            bytes = ValueFileBytes(value.toString());
            break;
        case TItemFile::Stl:
            bytes = StlFileBytes(value.toString());
            break;
        case TItemFile::Image1:
        case TItemFile::Image2:
        case TItemFile::Image3:
            bytes = value.toByteArray();
            break;
        }
        WriteWhole(FilePath(AFolder, name(*query)), bytes);
    }
}

void TExportDataModel::ExportItems_DescrExpanded(const QString& AFolder) {
    ExportItemFiles(AFolder, TItemFile::Expanded, QStringLiteral("DS_EXPANDED"),
                    QStringLiteral("Exapanded Descriptions"));
}

void TExportDataModel::ExportItems_DescrTechnical(const QString& AFolder) {
    ExportItemFiles(AFolder, TItemFile::Technical, QStringLiteral("DS_TECHNICAL"),
                    QStringLiteral("Technical Descriptions"));
}

void TExportDataModel::ExportItems_ScriptDrawing(const QString& AFolder) {
    ExportItemFiles(AFolder, TItemFile::Drawing, QStringLiteral("SCRIPT_DRAWING"),
                    QStringLiteral("Drawing Scripts"));
}

void TExportDataModel::ExportItems_ScriptSTL(const QString& AFolder) {
    ExportItemFiles(AFolder, TItemFile::Stl, QStringLiteral("SCRIPT_STL"), QStringLiteral("STL scripts"));
}

void TExportDataModel::ExportItems_Image1(const QString& AFolder) {
    ExportItemFiles(AFolder, TItemFile::Image1, QStringLiteral("IMG_DRAW_1"), QStringLiteral("Image 1"));
}

void TExportDataModel::ExportItems_Image2(const QString& AFolder) {
    ExportItemFiles(AFolder, TItemFile::Image2, QStringLiteral("IMG_DRAW_2"), QStringLiteral("Image 2"));
}

void TExportDataModel::ExportItems_Image3(const QString& AFolder) {
    ExportItemFiles(AFolder, TItemFile::Image3, QStringLiteral("IMG_DRAW_3"), QStringLiteral("Image 3"));
}

void TExportDataModel::ExportItemScripts(const QString& AFolder) {
    ExportItems_DescrExpanded(AFolder);
    ExportItems_DescrTechnical(AFolder);
    ExportItems_ScriptDrawing(AFolder);
    ExportItems_ScriptSTL(AFolder);
    ExportItems_Image1(AFolder);
    ExportItems_Image2(AFolder);
    ExportItems_Image3(AFolder);
}

void TExportDataModel::ExportConfigScript(const QString& AFolder, TConfigScript AKind, const QString& AColumn,
                                          const QString& ATitle) {
    EnsureFolder(AFolder);
    SetMaxTableCount(QStringLiteral("CONFIGURATIONS"), ATitle);
    const QString where =
        QStringLiteral("WHERE %1 IS NOT NULL ORDER BY CD_PARENT, NM_COMPONENT").arg(AColumn);
    const auto name = [AKind](const TQuery& AQuery) {
        return ConfigScriptFileName(AKind, int(AQuery.AsInteger(QStringLiteral("NM_COMPONENT"))),
                                    AQuery.AsString(QStringLiteral("CD_PARENT")));
    };
    CheckFileNames(DBController(),
                   {QStringLiteral("SELECT CD_PARENT, NM_COMPONENT FROM CONFIGURATIONS"), where},
                   ConfigScriptPrefix(AKind) + QStringLiteral("*.TXT"), name, QStringLiteral("CD_PARENT"));
    ClearPattern(AFolder, ConfigScriptPrefix(AKind), QStringLiteral(".TXT"));
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT CD_PARENT, NM_COMPONENT, %1 FROM CONFIGURATIONS").arg(AColumn), where});
    for (query->Open(); !query->Eof(); query->Next()) {
        const qint64 component = query->AsInteger(QStringLiteral("NM_COMPONENT"));
        StepUp(QStringLiteral("%1 => %2")
                   .arg(component, 4, 10, QLatin1Char('0'))
                   .arg(query->AsString(QStringLiteral("CD_PARENT"))));
        WriteWhole(FilePath(AFolder, name(*query)), ValueFileBytes(query->Value(2).toString()));
    }
}

void TExportDataModel::ExportInitalScripts(const QString& AFolder) {
    ExportConfigScript(AFolder, TConfigScript::Initial, QStringLiteral("SCRIPT_INITIAL"),
                       QStringLiteral("Inital Scripts"));
}

void TExportDataModel::ExportFinalScripts(const QString& AFolder) {
    ExportConfigScript(AFolder, TConfigScript::Final, QStringLiteral("SCRIPT_FINAL"),
                       QStringLiteral("Final Scripts"));
}

void TExportDataModel::ExportConfigScripts(const QString& AFolder) {
    ExportInitalScripts(AFolder);
    ExportFinalScripts(AFolder);
    ExportItemProperties(AFolder);
}

const QStringList& TExportDataModel::ItemsTableNames() {
    static const QStringList names{"PROPERTY_TYPES", "PROPERTY_GROUPS", "CATALOGUES",    "FAMILIES",
                                   "PRICE_SCHEMA",   "PACKAGE_TYPES",   "MEASURE_UNITS", "ITEM_TYPES",
                                   "MNF_STATIONS",   "COLORS",          "WARNINGS",      "SYNONYMS",
                                   "ITEMS",          "CONFIGURATIONS"};
    return names;
}

void TExportDataModel::ExportItemsTable(const QString& AEntry, const QString& AFolder) {
    using Step = void (TExportDataModel::*)(const QString&);
    static const QHash<QString, QList<Step>> steps{
        {"PROPERTY_TYPES", {&TExportDataModel::ExportPropertyTypes}},
        {"PROPERTY_GROUPS", {&TExportDataModel::ExportPropertyGroups, &TExportDataModel::ExportProperties}},
        {"CATALOGUES", {&TExportDataModel::ExportCatalogues}},
        {"FAMILIES", {&TExportDataModel::ExportFamilies}},
        {"PRICE_SCHEMA", {&TExportDataModel::ExportPriceSchemas}},
        {"PACKAGE_TYPES", {&TExportDataModel::ExportPackageTypes}},
        {"MEASURE_UNITS", {&TExportDataModel::ExportMeasureUnits}},
        {"ITEM_TYPES", {&TExportDataModel::ExportItemTypes}},
        {"MNF_STATIONS", {&TExportDataModel::ExportMnfStations, &TExportDataModel::ExportMnfStationsImages}},
        {"COLORS", {&TExportDataModel::ExportColors, &TExportDataModel::ExportClrImages}},
        {"WARNINGS", {&TExportDataModel::ExportWarnings}},
        {"SYNONYMS", {&TExportDataModel::ExportSynonyms}},
        {"ITEMS",
         {&TExportDataModel::ExportItems, &TExportDataModel::ExportItemScripts,
          &TExportDataModel::ExportPrices}},
        {"CONFIGURATIONS",
         {&TExportDataModel::ExportConfigurations, &TExportDataModel::ExportConfigScripts}}};
    const auto found = steps.find(AEntry.trimmed());
    if (found == steps.end()) throw Exception(QStringLiteral("There is no items table \"%1\".").arg(AEntry));
    for (const Step step : *found)
        (this->*step)(AFolder);
}

void TExportDataModel::ExportAll(const QString& AFolder) {
    for (const QString& entry : ItemsTableNames())
        ExportItemsTable(entry, AFolder);
}
