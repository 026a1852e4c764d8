#include "ModelImportData.h"

#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.FolderFiles.h"
#include "Corvelan.SQLText.h"
#include "DB_SchemaTables.h"
#include "ModelColors.h"
#include "ModelMnfStations.h"
#include "StationPhoto.h"

#include <QDir>
#include <QHash>
#include <QScopeGuard>

namespace {

const QString TitleLead = QStringLiteral("Importing data to Corvelan: ");
const QString StationsFolder = QStringLiteral("MNF_STATIONS_IMAGES");
const QString ColorsFolder = QStringLiteral("COLOR_IMAGES");

QString Quoted(const QVariant& AValue) {
    return AValue.isNull() ? QStringLiteral("NULL") : SQLText::Quoted(AValue.toString());
}

QString Param(const QString& AColumn) {
    return QStringLiteral("prm") + AColumn;
}

QString KeyCondition(const QStringList& AKeys) {
    QStringList terms;
    for (const QString& key : AKeys)
        terms << QStringLiteral("%1 = :prm%1").arg(key);
    return QStringLiteral("WHERE ") + terms.join(QStringLiteral(" AND "));
}

QStringList CountStatement(const QString& ATable, const QStringList& AKeys) {
    return {QStringLiteral("SELECT COUNT(*) AS HOW_MANY FROM ") + ATable, KeyCondition(AKeys)};
}

// The stored column of that name, looked up once per table (every cell of a file asks).
const TColumnDef* StoredColumn(const QString& ATable, const QString& AColumn) {
    static QHash<QString, QHash<QString, const TColumnDef*>> tables;
    auto table = tables.find(ATable);
    if (table == tables.end()) {
        table = tables.insert(ATable, {});
        for (const TColumnDef& column : EnterpriseTable(ATable).Columns)
            table->insert(column.Name, &column);
    }
    return table->value(AColumn);
}

bool IsWholeNumber(QStringView AText) {
    return IsBasicNumber(AText) && !AText.contains(u'.');
}

// Why the text cannot go into a numeric column; empty when it can. Checked here since
// the driver would turn a text that is no number into 0.
QString NumberRefusal(TLanguageLocation ALanguage, const QString& ATable, const QString& AColumn,
                      const QVariant& AValue, bool ANumberKind) {
    const TColumnDef* stored = StoredColumn(ATable, AColumn);
    const bool integer = stored && stored->Type.Kind == TColumnKind::Integer;
    const bool numeric = ANumberKind || integer || (stored && stored->Type.Kind == TColumnKind::Decimal);
    if (!numeric || AValue.isNull()) return QString();
    const QString text = AValue.toString();
    if (integer ? IsWholeNumber(text) : IsBasicNumber(text)) return QString();
    return BasicNotANumber(ALanguage, AColumn, text);
}

} // namespace

// A table file read by the common step: the layout gives the columns and their kinds.
struct TImportDataModel::TTableStep {
    QString Table;
    QString Title;
    QString Prefix;       // of the "exists previously" line
    QStringList Keys;     // the key columns; the first one alone for a replace per key
    int Shown = 1;        // the column the progress line shows after the first one
    QVariantMap Extra;    // columns the file does not carry, written with every row
    bool Replace = false; // every row of a key the file names is replaced
};

struct TImportDataModel::TFileRow {
    QString File; // the file's path
    int Line = 0; // 1-based
    QVariantList Values;
};

TImportDataModel::TImportDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool Initialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    OrderBy().clear();
    if (Initialize) DoInitialize();
}

void TImportDataModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
}

void TImportDataModel::TransmitMessage(const QString& Text) {
    if (FMessages) FMessages->append(Text);
    if (FOnMessage) FOnMessage(Text);
    if (FProgress) FProgress->ShowMessage(Text);
}

void TImportDataModel::SetMax(int MaxValue) {
    if (FProgress) FProgress->SetMax(MaxValue);
}

void TImportDataModel::StepUp(const QString& CurrentProc) {
    if (FProgress) FProgress->StepUp(CurrentProc);
}

void TImportDataModel::SetMaxLinesCount(int ALines, const QString& TextToShow) {
    SetMax(ALines);
    if (FProgress) FProgress->SetTitle(TitleLead + TextToShow);
}

void TImportDataModel::SetMaxTableCount(const QString& TableName, const QString& TextToShow) {
    auto query = DBController().GetQuery({QStringLiteral("SELECT COUNT(*) AS HOW_MUCH FROM ") + TableName});
    query->Open();
    SetMax(int(query->AsInteger(QStringLiteral("HOW_MUCH"))));
    if (FProgress) FProgress->SetTitle(TitleLead + TextToShow);
}

TQuery& TImportDataModel::Bound(const QStringList& Statement, const QVariantMap& Values) {
    std::unique_ptr<TQuery>& query = FStatements[Statement];
    if (!query) query = DBController().GetQuery(Statement);
    query->ClearParams();
    query->SetParams(Values);
    return *query;
}

bool TImportDataModel::ExistsRow(const QStringList& Statement, const QVariantMap& Values) {
    TQuery& query = Bound(Statement, Values);
    query.Open();
    const bool exists = !query.Eof() && query.AsInteger(QStringLiteral("HOW_MANY")) > 0;
    query.Close();
    return exists;
}

void TImportDataModel::Write(const QString& AHeading, const QStringList& Statement, const QVariantMap& Values,
                             const QString& AFile, int ALine) {
    try {
        Bound(Statement, Values).ExecSQL();
    } catch (const EDatabaseError& refused) {
        TransmitMessage(AHeading);
        TransmitMessage(SQLText::WithValues(Statement, Values));
        throw BasicRowRefusal(Language, AFile, ALine, refused,
                              ReferencedTable(DBController().DBConnection(), ConstraintOf(refused)),
                              FMissingFiles);
    } catch (const Exception& refused) {
        TransmitMessage(AHeading);
        TransmitMessage(SQLText::WithValues(Statement, Values));
        throw BasicLineRefusal(Language, AFile, ALine, BasicRowRefused(Language, refused.Message()));
    }
}

void TImportDataModel::InsertRow(const QStringList& Statement, const QVariantMap& Values,
                                 const QString& AFile, int ALine) {
    Write(QStringLiteral("There is a problem with the next Insert instruction:"), Statement, Values, AFile,
          ALine);
}

void TImportDataModel::UpdateRow(const QStringList& Statement, const QVariantMap& Values,
                                 const QString& AFile, int ALine) {
    Write(QStringLiteral("There is a problem with the next Update instruction:"), Statement, Values, AFile,
          ALine);
}

void TImportDataModel::DeleteRows(const QStringList& Statement, const QVariantMap& Values) {
    Bound(Statement, Values).ExecSQL();
}

int TImportDataModel::mas(int Increment) {
    Last += Increment + 1;
    return Last;
}

void TImportDataModel::InOneTransaction(const std::function<void()>& AWork) {
    const auto forget = qScopeGuard([this] { FStatements.clear(); });
    TTransaction transaction(DBController());
    AWork();
    transaction.Commit();
}

bool TImportDataModel::ReadRows(const QString& AFolder, const TTableStep& AStep, QList<TFileRow>& ARows) {
    const TBasicLayout& layout = BasicLayout(AStep.Table);
    const QString path = FindFileNoCase(AFolder, layout.FileName);
    const QString expected = QDir(AFolder).filePath(layout.FileName);
    FMissingFiles.removeAll(expected);
    if (path.isEmpty()) {
        FMissingFiles << expected;
        TransmitMessage(BasicFileMissing(Language, expected));
        return false;
    }
    const QStringList lines = ReadBasicTableFile(layout, path, Language);
    SetMaxLinesCount(int(lines.size()), AStep.Title);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (TrimBasic(line).isEmpty()) continue;
        TFileRow row;
        row.File = path;
        row.Line = int(i) + 1;
        row.Values.reserve(layout.Columns.size());
        // Each column starts one blank after the previous one ends.
        Last = 0;
        int start = 1;
        for (const TBasicColumn& column : layout.Columns) {
            // Past the line's end a column is an empty text, not a null one.
            QString text = CutColumn(line, start, column.Width).toString();
            if (text.isNull()) text = QStringLiteral("");
            start = mas(column.Width) + 1;
            const bool nullWord = text == QLatin1String("NULL");
            QVariant value = text;
            switch (column.Import) {
            case TImportKind::Text:
                break;
            case TImportKind::TextNullWord:
                if (nullWord) value = QVariant();
                break;
            case TImportKind::TextOrNull:
            case TImportKind::NumberOrNull:
                if (nullWord || text.isEmpty()) value = QVariant();
                break;
            case TImportKind::Number:
                break;
            }
            const bool numberKind =
                column.Import == TImportKind::Number || column.Import == TImportKind::NumberOrNull;
            const QString refusal = NumberRefusal(Language, layout.Table, column.Name, value, numberKind);
            if (!refusal.isEmpty()) throw BasicLineRefusal(Language, row.File, row.Line, refusal);
            row.Values << value;
        }
        ARows << std::move(row);
    }
    return true;
}

QString TImportDataModel::ProgressLine(const TTableStep& AStep, const TFileRow& ARow) const {
    return Quoted(ARow.Values[0]) + QStringLiteral(" => ") + Quoted(ARow.Values[AStep.Shown]);
}

// What a step's rows share, worked out once: the statements, the parameter names of the
// columns and where the keys are.
struct TImportDataModel::TStepStatements {
    explicit TStepStatements(const TTableStep& AStep) {
        const TBasicLayout& layout = BasicLayout(AStep.Table);
        for (const QString& column : layout.ColumnNames())
            ParamNames << Param(column);
        for (const QString& key : AStep.Keys) {
            KeyIndexes << layout.IndexOf(key);
            const TColumnDef* stored = StoredColumn(layout.Table, key);
            KeyWidths << (stored && stored->Type.Kind == TColumnKind::Character ? stored->Type.Size : 0);
        }
        for (auto it = AStep.Extra.cbegin(); it != AStep.Extra.cend(); ++it)
            Extra.insert(Param(it.key()), it.value());
        Count = CountStatement(layout.Table, AStep.Keys);
        QStringList columns = layout.ColumnNames() + AStep.Extra.keys();
        Insert = SQLText::Insert(layout.Table, columns);
        for (const QString& key : AStep.Keys)
            columns.removeAll(key);
        Update = SQLText::Update(layout.Table, columns, {KeyCondition(AStep.Keys)});
    }

    QVariantMap Values(const TFileRow& ARow) const {
        QVariantMap values = Extra;
        for (int i = 0; i < ParamNames.size(); ++i)
            values.insert(ParamNames[i], ARow.Values[i]);
        return values;
    }

    QStringList ParamNames;
    QList<int> KeyIndexes;
    QList<int> KeyWidths; // 0 for a key that is no text
    QVariantMap Extra;
    QStringList Count;
    QStringList Insert;
    QStringList Update;
};

bool TImportDataModel::ExistsKey(const TStepStatements& AStatements, const TFileRow& ARow) {
    TQuery& query = Bound(AStatements.Count, {});
    for (int k = 0; k < AStatements.KeyIndexes.size(); ++k) {
        const int index = AStatements.KeyIndexes[k];
        const QString& name = AStatements.ParamNames[index];
        if (AStatements.KeyWidths[k] > 0)
            query.SetKeyParam(name, ARow.Values[index].toString(), AStatements.KeyWidths[k]);
        else
            query.SetParam(name, ARow.Values[index]);
    }
    query.Open();
    const bool exists = !query.Eof() && query.AsInteger(QStringLiteral("HOW_MANY")) > 0;
    query.Close();
    return exists;
}

void TImportDataModel::UpsertRow(const TTableStep& AStep, const TStepStatements& AStatements,
                                 const TFileRow& ARow) {
    const bool exists = ExistsKey(AStatements, ARow);
    if (exists && !FUpdateOn) {
        QStringList quoted;
        for (const int index : AStatements.KeyIndexes)
            quoted << Quoted(ARow.Values[index]);
        const QString message =
            AStep.Keys.size() == 1
                ? QStringLiteral("%1\"%2\" exists previously. Not updated!").arg(AStep.Prefix, quoted[0])
                : QStringLiteral("%1\"%2\" with %3 %4 exists previously. Not updated!")
                      .arg(AStep.Prefix, quoted[0], AStep.Keys[1], quoted[1]);
        TransmitMessage(message);
        return;
    }
    const QVariantMap values = AStatements.Values(ARow);
    if (exists)
        UpdateRow(AStatements.Update, values, ARow.File, ARow.Line);
    else
        InsertRow(AStatements.Insert, values, ARow.File, ARow.Line);
}

void TImportDataModel::ImportTable(const QString& AFolder, const TTableStep& AStep) {
    if (AStep.Replace) return ReplacePerKey(AFolder, AStep);
    InOneTransaction([&] {
        QList<TFileRow> rows;
        if (!ReadRows(AFolder, AStep, rows)) return;
        const TStepStatements statements(AStep);
        for (const TFileRow& row : rows) {
            StepUp(ProgressLine(AStep, row));
            UpsertRow(AStep, statements, row);
        }
    });
}

void TImportDataModel::ReplacePerKey(const QString& AFolder, const TTableStep& AStep) {
    InOneTransaction([&] {
        QList<TFileRow> rows;
        if (!ReadRows(AFolder, AStep, rows)) return;
        const TBasicLayout& layout = BasicLayout(AStep.Table);
        const QString key = AStep.Keys.first();
        const int keyIndex = layout.IndexOf(key);
        // The rows of each key in the order the file names the keys first: a key's old
        // rows go and its new ones come in together, or not at all.
        QStringList order;
        QHash<QString, QList<const TFileRow*>> byKey;
        for (const TFileRow& row : rows) {
            const QString code = row.Values[keyIndex].toString();
            if (!byKey.contains(code)) order << code;
            byKey[code] << &row;
        }
        const TStepStatements statements(AStep);
        const QStringList remove{QStringLiteral("DELETE FROM ") + layout.Table, KeyCondition({key})};
        for (const QString& code : order) {
            DeleteRows(remove, {{Param(key), code}});
            for (const TFileRow* row : byKey[code]) {
                StepUp(ProgressLine(AStep, *row));
                InsertRow(statements.Insert, statements.Values(*row), row->File, row->Line);
            }
        }
    });
}

TImportDataModel::TTableStep TImportDataModel::UpdateOrInsert(const QString& ATable, const QString& ATitle,
                                                              const QString& APrefix,
                                                              const QStringList& AKeys, int AShown) {
    TTableStep step;
    step.Table = ATable;
    step.Title = ATitle;
    step.Prefix = APrefix;
    step.Keys = AKeys;
    step.Shown = AShown;
    return step;
}

TImportDataModel::TTableStep TImportDataModel::ReplaceByKey(const QString& ATable, const QString& ATitle,
                                                            const QString& AKey, int AShown) {
    TTableStep step = UpdateOrInsert(ATable, ATitle, QString(), {AKey}, AShown);
    step.Replace = true;
    return step;
}

TImportDataModel::TTableStep TImportDataModel::CatalogueStep(const QString& ATable) {
    // The catalogue files: update or insert by their first column.
    static const struct {
        const char* Table;
        const char* Title;
        const char* Prefix;
    } steps[] = {
        {"PROPERTY_TYPES", "Propety Types", "PropertyTypes: CD_PROPERTY_TYPE "},
        {"PROPERTY_GROUPS", "Property Groups", "PropertyGroups: CD_PROPERTY_GROUP "},
        {"CATALOGUES", "Catalogues", "Catalogues: CD_CATALOGUE "},
        {"FAMILIES", "Families", "Families: CD_FAMILY "},
        {"PRICE_SCHEMA", "Price Schemas", "Price Schemas: CD_SCHEMA "},
        {"PACKAGE_TYPES", "Package Types", "Package Type: CD_PACKAGE_TYPE "},
        {"MEASURE_UNITS", "Measure Units", "Measure Units: CD_MEASURE_UNIT "},
        {"ITEM_TYPES", "Item Types", "ItemTypes: CD_ITEM_TYPE "},
        {"MNF_STATIONS", "MnfStations", "Workplaces: CD_MNF_STATION "},
        {"COLORS", "Colors", "Colors: CD_COLOR "},
        {"WARNINGS", "Warnings", "Warnings: CD_WARNING "},
        {"SYNONYMS", "Synonyms", "Synonyms: FIELD_NAME "},
    };
    for (const auto& step : steps)
        if (ATable == QLatin1String(step.Table))
            return UpdateOrInsert(ATable, QString::fromLatin1(step.Title), QString::fromLatin1(step.Prefix),
                                  {BasicLayout(ATable).Columns.first().Name});
    throw Exception(QStringLiteral("No catalogue step reads the table %1.").arg(ATable));
}

void TImportDataModel::ImportPropertyTypes(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("PROPERTY_TYPES")));
}

void TImportDataModel::ImportPropertyGroups(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("PROPERTY_GROUPS")));
}

void TImportDataModel::ImportProperties(const QString& AFolder) {
    // The progress line shows the group and the property type.
    ImportTable(AFolder, ReplaceByKey(QStringLiteral("PROPERTIES"), QStringLiteral("Properties"),
                                      QStringLiteral("CD_PROPERTY_GROUP"), 2));
}

void TImportDataModel::ImportCatalogues(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("CATALOGUES")));
}

void TImportDataModel::ImportFamilies(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("FAMILIES")));
}

void TImportDataModel::ImportPriceSchemas(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("PRICE_SCHEMA")));
}

void TImportDataModel::ImportPackageTypes(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("PACKAGE_TYPES")));
}

void TImportDataModel::ImportMeasureUnits(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("MEASURE_UNITS")));
}

void TImportDataModel::ImportItemTypes(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("ITEM_TYPES")));
}

void TImportDataModel::ImportMnfStations(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("MNF_STATIONS")));
}

void TImportDataModel::ImportColors(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("COLORS")));
}

void TImportDataModel::ImportWarnings(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("WARNINGS")));
}

void TImportDataModel::ImportSynonyms(const QString& AFolder) {
    ImportTable(AFolder, CatalogueStep(QStringLiteral("SYNONYMS")));
}

void TImportDataModel::ImportItems(const QString& AFolder) {
    // Every imported item is active afterwards.
    TTableStep step = UpdateOrInsert(QStringLiteral("ITEMS"), QStringLiteral("Items"),
                                     QStringLiteral("Items: CD_ITEM "), {QStringLiteral("CD_ITEM")}, 3);
    step.Extra.insert(QStringLiteral("ACTIVE"), QStringLiteral("Y"));
    ImportTable(AFolder, step);
}

void TImportDataModel::ImportPrices(const QString& AFolder) {
    ImportTable(AFolder, ReplaceByKey(QStringLiteral("PRICE_LIST"), QStringLiteral("Prices"),
                                      QStringLiteral("CD_ITEM"), 1));
}

void TImportDataModel::ImportConfigurations(const QString& AFolder) {
    ImportTable(AFolder, UpdateOrInsert(QStringLiteral("CONFIGURATIONS"), QStringLiteral("Configurations"),
                                        QStringLiteral("Configurations: CD_PARENT "),
                                        {QStringLiteral("CD_PARENT"), QStringLiteral("NM_COMPONENT")}, 5));
}

void TImportDataModel::ImportItemProperties(const QString& AFolder) {
    ImportTable(AFolder, ReplaceByKey(QStringLiteral("ITEM_PROPERTIES"), QStringLiteral("Item Properties"),
                                      QStringLiteral("CD_ITEM"), 1));
}

void TImportDataModel::ImportMnfStationsImages(const QString& AFolder) {
    InOneTransaction([&] {
        SetMaxTableCount(QStringLiteral("MNF_STATIONS"), QStringLiteral("Mnf Stations"));
        QString folder = FindFolderNoCase(AFolder, StationsFolder);
        if (folder.isEmpty()) folder = QDir(AFolder).filePath(StationsFolder);
        TMnfStationsModel stations(DBController(), DisplayFormats(), true);
        stations.ImportPhotos(folder, [this](const TMnfStationOrm& AStation) {
            StepUp(AStation.FCD_MNF_STATION->AsString() + QStringLiteral(" => ") +
                   AStation.FDS_MNF_STATION->AsString());
        });
    });
}

void TImportDataModel::ImportClrImages(const QString& AFolder) {
    InOneTransaction([&] {
        SetMaxTableCount(QStringLiteral("COLORS"), QStringLiteral("Colors"));
        const TFolderFiles files(FindFolderNoCase(AFolder, ColorsFolder));
        TColorsModel colors(DBController(), DisplayFormats(), true);
        for (colors.Refresh(); !colors.Eof(); colors.Next()) {
            const auto current = colors.GetCurrent();
            const QString stored = current->FFILE_NAME->AsString();
            StepUp(current->FCD_COLOR->AsString() + QStringLiteral(" => ") + stored);
            // A stored name is only a name: whatever path it carries is dropped.
            const QString name =
                stored.mid(std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\')) + 1);
            const QString path = files.Find(name.trimmed());
            if (path.isEmpty()) continue;
            const QByteArray picture = ReadBasicFile(path);
            const auto old = current->Clone();
            current->Edit();
            current->FIMG_PHOTO->SetAsBytes(picture);
            try {
                current->Post();
            } catch (const Exception&) {
                current->Cancel();
                continue;
            }
            colors.Update(*current, *old);
        }
    });
}

bool TImportDataModel::ItemExists(const QString& ACode) {
    TQuery& query = Bound(CountStatement(QStringLiteral("ITEMS"), {QStringLiteral("CD_ITEM")}), {});
    query.SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode,
                      StoredColumn(QStringLiteral("ITEMS"), QStringLiteral("CD_ITEM"))->Type.Size);
    query.Open();
    const bool exists = !query.Eof() && query.AsInteger(QStringLiteral("HOW_MANY")) > 0;
    query.Close();
    return exists;
}

void TImportDataModel::ImportItemText(const QString& AFolder, TItemFile AKind, const QString& AColumn,
                                      const QString& ATitle) {
    InOneTransaction([&] {
        SetMaxTableCount(QStringLiteral("ITEMS"), ATitle);
        const QStringList update{QStringLiteral("UPDATE ITEMS SET %1 = :prm%1").arg(AColumn),
                                 QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM")};
        ForEachItemText(
            AFolder, AKind,
            [&](const QString& code, const QString& value) {
                StepUp(code);
                if (ItemExists(code))
                    UpdateRow(update, {{Param(AColumn), value}, {QStringLiteral("prmCD_ITEM"), code}},
                              QDir(AFolder).filePath(ItemFileName(AKind, code)), 1);
            },
            Language);
    });
}

void TImportDataModel::ImportItemImage(const QString& AFolder, TItemFile AKind, const QString& AColumn,
                                       const QString& ATitle) {
    InOneTransaction([&] {
        SetMaxTableCount(QStringLiteral("ITEMS"), ATitle);
        const TFolderFiles files(AFolder);
        const QStringList update{QStringLiteral("UPDATE ITEMS SET %1 = :prm%1").arg(AColumn),
                                 QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM")};
        for (const QString& name : files.Matching(ItemFilePrefix(AKind), ItemFileExtension(AKind))) {
            const QString code = *ItemOfFileName(AKind, name);
            StepUp(code);
            if (!ItemExists(code)) continue;
            QByteArray png;
            switch (ReadPhotoAsPng(files.Path(name), png)) {
            case TPhotoRead::Read:
                break;
            case TPhotoRead::NotAPicture:
                throw Exception(
                    QStringLiteral("Error saving PNG File into %1 of ITEMS: \"%2\" is not a picture.")
                        .arg(AColumn, files.Path(name)));
            case TPhotoRead::TooLarge:
                throw Exception(
                    QStringLiteral("Error saving PNG File into %1 of ITEMS: \"%2\" is too large a picture.")
                        .arg(AColumn, files.Path(name)));
            }
            UpdateRow(update, {{Param(AColumn), png}, {QStringLiteral("prmCD_ITEM"), code}}, files.Path(name),
                      1);
        }
    });
}

void TImportDataModel::ImportItems_ScriptDrawing(const QString& AFolder) {
    ImportItemText(AFolder, TItemFile::Drawing, QStringLiteral("SCRIPT_DRAWING"),
                   QStringLiteral("Drawing Scripts"));
}

void TImportDataModel::ImportItems_ScriptSTL(const QString& AFolder) {
    ImportItemText(AFolder, TItemFile::Stl, QStringLiteral("SCRIPT_STL"), QStringLiteral("STL Scripts"));
}

void TImportDataModel::ImportItems_DescrExpanded(const QString& AFolder) {
    ImportItemText(AFolder, TItemFile::Expanded, QStringLiteral("DS_EXPANDED"),
                   QStringLiteral("Expanded Descriptions"));
}

void TImportDataModel::ImportItems_DescrTechnical(const QString& AFolder) {
    ImportItemText(AFolder, TItemFile::Technical, QStringLiteral("DS_TECHNICAL"),
                   QStringLiteral("Technical Descriptions"));
}

void TImportDataModel::ImportItems_Image1(const QString& AFolder) {
    ImportItemImage(AFolder, TItemFile::Image1, QStringLiteral("IMG_DRAW_1"), QStringLiteral("Image 1"));
}

void TImportDataModel::ImportItems_Image2(const QString& AFolder) {
    ImportItemImage(AFolder, TItemFile::Image2, QStringLiteral("IMG_DRAW_2"), QStringLiteral("Image 2"));
}

void TImportDataModel::ImportItems_Image3(const QString& AFolder) {
    ImportItemImage(AFolder, TItemFile::Image3, QStringLiteral("IMG_DRAW_3"), QStringLiteral("Image 3"));
}

void TImportDataModel::ImportItemScripts(const QString& AFolder) {
    ImportItems_DescrExpanded(AFolder);
    ImportItems_DescrTechnical(AFolder);
    ImportItems_ScriptDrawing(AFolder);
    ImportItems_ScriptSTL(AFolder);
    ImportItems_Image1(AFolder);
    ImportItems_Image2(AFolder);
    ImportItems_Image3(AFolder);
}

void TImportDataModel::ImportConfigScript(const QString& AFolder, TConfigScript AKind, const QString& AColumn,
                                          const QString& ATitle) {
    InOneTransaction([&] {
        SetMaxTableCount(QStringLiteral("CONFIGURATIONS"), ATitle);
        const TFolderFiles files(AFolder);
        const QStringList keys{QStringLiteral("CD_PARENT"), QStringLiteral("NM_COMPONENT")};
        const QStringList update{QStringLiteral("UPDATE CONFIGURATIONS SET %1 = :prm%1").arg(AColumn),
                                 KeyCondition(keys)};
        for (const QString& name : files.Matching(ConfigScriptPrefix(AKind), QStringLiteral(".TXT"))) {
            const TConfigScriptName parsed = ParseConfigScriptName(AKind, name);
            if (!parsed.NumberValid) {
                TransmitMessage(QStringLiteral("%1: the file \"%2\" names no component number. Not imported!")
                                    .arg(ATitle, name));
                continue;
            }
            StepUp(parsed.Parent);
            const QVariantMap key{{QStringLiteral("prmCD_PARENT"), parsed.Parent},
                                  {QStringLiteral("prmNM_COMPONENT"), parsed.Component}};
            if (!ExistsRow(CountStatement(QStringLiteral("CONFIGURATIONS"), keys), key)) continue;
            QVariantMap values = key;
            values.insert(Param(AColumn), ReadBasicValueFile(files.Path(name), Language));
            UpdateRow(update, values, files.Path(name), 1);
        }
    });
}

void TImportDataModel::ImportInitalScripts(const QString& AFolder) {
    ImportConfigScript(AFolder, TConfigScript::Initial, QStringLiteral("SCRIPT_INITIAL"),
                       QStringLiteral("Initial Scripts"));
}

void TImportDataModel::ImportFinalScripts(const QString& AFolder) {
    ImportConfigScript(AFolder, TConfigScript::Final, QStringLiteral("SCRIPT_FINAL"),
                       QStringLiteral("Final Scripts"));
}

void TImportDataModel::ImportConfigScripts(const QString& AFolder) {
    ImportInitalScripts(AFolder);
    ImportFinalScripts(AFolder);
    ImportItemProperties(AFolder);
}

void TImportDataModel::ImportItemsTables(const QStringList& AEntries, const QString& AFolder) {
    InOneTransaction([&] {
        for (const QString& entry : AEntries)
            ImportItemsTable(entry, AFolder);
    });
}

void TImportDataModel::ImportItemsTable(const QString& AEntry, const QString& AFolder) {
    using Step = void (TImportDataModel::*)(const QString&);
    static const QHash<QString, QList<Step>> steps{
        {"PROPERTY_TYPES", {&TImportDataModel::ImportPropertyTypes}},
        {"PROPERTY_GROUPS", {&TImportDataModel::ImportPropertyGroups, &TImportDataModel::ImportProperties}},
        {"CATALOGUES", {&TImportDataModel::ImportCatalogues}},
        {"FAMILIES", {&TImportDataModel::ImportFamilies}},
        {"PRICE_SCHEMA", {&TImportDataModel::ImportPriceSchemas}},
        {"PACKAGE_TYPES", {&TImportDataModel::ImportPackageTypes}},
        {"MEASURE_UNITS", {&TImportDataModel::ImportMeasureUnits}},
        {"ITEM_TYPES", {&TImportDataModel::ImportItemTypes}},
        {"MNF_STATIONS", {&TImportDataModel::ImportMnfStations}},
        {"COLORS", {&TImportDataModel::ImportColors, &TImportDataModel::ImportClrImages}},
        {"WARNINGS", {&TImportDataModel::ImportWarnings}},
        {"SYNONYMS", {&TImportDataModel::ImportSynonyms}},
        {"ITEMS",
         {&TImportDataModel::ImportItems, &TImportDataModel::ImportItemScripts,
          &TImportDataModel::ImportPrices}},
        {"CONFIGURATIONS",
         {&TImportDataModel::ImportConfigurations, &TImportDataModel::ImportConfigScripts}}};
    const auto found = steps.find(AEntry.trimmed());
    if (found == steps.end()) throw Exception(QStringLiteral("There is no items table \"%1\".").arg(AEntry));
    InOneTransaction([&] {
        for (const Step step : *found)
            (this->*step)(AFolder);
    });
}

const QStringList& TImportDataModel::ItemsTablesInImportOrder() {
    static const QStringList names{"PROPERTY_TYPES", "PROPERTY_GROUPS", "CATALOGUES",    "FAMILIES",
                                   "PRICE_SCHEMA",   "PACKAGE_TYPES",   "MEASURE_UNITS", "MNF_STATIONS",
                                   "WARNINGS",       "ITEM_TYPES",      "COLORS",        "SYNONYMS",
                                   "ITEMS",          "CONFIGURATIONS"};
    return names;
}

void TImportDataModel::ImportAll(const QString& AFolder) {
    InOneTransaction([&] { ImportEverything(AFolder); });
}

void TImportDataModel::ImportEverything(const QString& AFolder) {
    ImportPropertyTypes(AFolder);
    ImportPropertyGroups(AFolder);
    ImportProperties(AFolder);
    ImportCatalogues(AFolder);
    ImportFamilies(AFolder);
    ImportPriceSchemas(AFolder);
    ImportPackageTypes(AFolder);
    ImportMeasureUnits(AFolder);
    // Item types name a station and a warning: both come first.
    ImportMnfStations(AFolder);
    ImportMnfStationsImages(AFolder);
    ImportWarnings(AFolder);
    ImportItemTypes(AFolder);
    ImportColors(AFolder);
    ImportClrImages(AFolder);
    ImportSynonyms(AFolder);
    ImportItems(AFolder);
    ImportItemScripts(AFolder);
    ImportPrices(AFolder);
    ImportConfigurations(AFolder);
    ImportConfigScripts(AFolder);
}
