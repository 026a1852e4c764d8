#include "DB_ManufacturingBasicData.h"

#include "BasicDataFolders.h"
#include "BasicDataFormat.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FolderFiles.h"
#include "DB_SchemaTables.h"
#include "ModelColors.h"
#include "ModelItems.h"
#include "ModelMnfReporting.h"
#include "ModelMnfStations.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

using TMnf = TDB_ManufacturingBasicData;

const TDisplayFormats& DefaultFormats() {
    static const TDisplayFormats formats(QStringLiteral("default"));
    return formats;
}

QString Native(const QString& Path) {
    return QDir::toNativeSeparators(Path);
}

QString FolderMessage(const QString& Folder) {
    return QStringLiteral("Folder \"%1\" does not exists!").arg(Native(Folder));
}

// The kind of the column the table stores; Other when the table has no such column.
TColumnKind StoredKind(const QString& Table, const QString& Column) {
    for (const TColumnDef& column : EnterpriseTable(Table).Columns)
        if (column.Name == Column) return column.Type.Kind;
    return TColumnKind::Other;
}

// Whether the value can go into its column. Checked here since the driver would turn a
// text that is no number into 0 instead of refusing it.
bool NumberFits(const QString& Table, const TBasicColumn& Column, const QVariant& Value) {
    if (Value.isNull()) return true;
    const TColumnKind kind = StoredKind(Table, Column.Name);
    const bool rule = Column.Loader == TLoaderRule::D || Column.Loader == TLoaderRule::E;
    if (!rule && kind != TColumnKind::Integer && kind != TColumnKind::Decimal) return true;
    const QString text = Value.toString();
    return IsBasicNumber(text) && (kind != TColumnKind::Integer || !text.contains(u'.'));
}

QVariant RuleValue(TLoaderRule Rule, const QString& Text) {
    const bool nullWord = Text == QLatin1String("NULL");
    switch (Rule) {
    case TLoaderRule::A:
        return Text;
    case TLoaderRule::B:
    case TLoaderRule::E:
        return nullWord || Text.isEmpty() ? QVariant() : QVariant(Text);
    case TLoaderRule::C:
    case TLoaderRule::D:
        return nullWord ? QVariant() : QVariant(Text);
    case TLoaderRule::NotRead:
        break;
    }
    return QVariant();
}

QString KeyCondition(const QStringList& Keys) {
    QStringList terms;
    for (const QString& key : Keys)
        terms << QStringLiteral("%1 = :%2").arg(key, ParamName(key));
    return QStringLiteral("WHERE ") + terms.join(QStringLiteral(" AND "));
}

// A stored file name is only a name: whatever folders it carries are dropped.
QString BaseName(const QString& Name) {
    return Name.mid(std::max(Name.lastIndexOf(u'/'), Name.lastIndexOf(u'\\')) + 1).trimmed();
}

// A folder that is there and holds a file, in it or below.
bool HoldsAFile(const QString& AFolder) {
    return QFileInfo(AFolder).isDir() &&
           QDirIterator(AFolder, QDir::Files, QDirIterator::Subdirectories).hasNext();
}

struct TStepEntry {
    bool TMnf::*Switch;
    const char* Name;
    int Width;
    QList<void (TMnf::*)()> Operations;
};

const QList<TStepEntry>& Steps() {
    static const QList<TStepEntry> steps{
        {&TMnf::FInsertPROPERTY_TYPES, "PROPERTY TYPES", 36, {&TMnf::InsertData_PROPERTY_TYPES}},
        {&TMnf::FInsertPROPERTY_GROUPS, "PROPERTY GROUPS", 36, {&TMnf::InsertData_PROPERTY_GROUPS}},
        {&TMnf::FInsertPROPERTIES, "PROPERTIES", 36, {&TMnf::InsertData_PROPERTIES}},
        {&TMnf::FInsertCATALOGUES, "CATALOGUES", 36, {&TMnf::InsertData_CATALOGUES}},
        {&TMnf::FInsertFAMILIES, "FAMILIES", 36, {&TMnf::InsertData_FAMILIES}},
        {&TMnf::FInsertPRICE_SCHEMA, "PRICE_SCHEMA", 36, {&TMnf::InsertData_PRICE_SCHEMA}},
        {&TMnf::FInsertMEASURE_UNITS, "MEASURE_UNITS", 36, {&TMnf::InsertData_MEASURE_UNITS}},
        {&TMnf::FInsertWARNINGS, "WARNINGS", 36, {&TMnf::InsertData_WARNINGS}},
        {&TMnf::FInsertPACKAGE_TYPES, "PACKAGE_TYPES", 36, {&TMnf::InsertData_PACKAGE_TYPES}},
        {&TMnf::FInsertMNF_STATIONS,
         "MNF_STATIONS",
         36,
         {&TMnf::InsertData_MNF_STATIONS, &TMnf::InsertData_MNF_STATIONS_IMAGES,
          &TMnf::InsertData_MNF_REPORTS}},
        {&TMnf::FInsertITEM_TYPES, "ITEM_TYPES", 36, {&TMnf::InsertData_ITEM_TYPES}},
        {&TMnf::FInsertCOLORS, "COLORS", 35, {&TMnf::InsertData_COLORS, &TMnf::ImportClrImages}},
        {&TMnf::FInsertSYNONYMS, "SYNONYMS", 36, {&TMnf::InsertData_SYNONYMS}},
        {&TMnf::FInsertITEMS,
         "ITEMS",
         36,
         {&TMnf::InsertData_ITEMS, &TMnf::ImportItemScripts, &TMnf::ImportPrices}},
        {&TMnf::FInsertCONFIGURATIONS,
         "CONFIGURATIONS",
         36,
         {&TMnf::InsertData_CONFIGURATIONS, &TMnf::ImportConfigScripts}},
    };
    return steps;
}

} // namespace

void TDB_ManufacturingBasicData::SetAllSwitches(bool On) {
    for (const TStepEntry& step : Steps())
        this->*(step.Switch) = On;
}

QString TDB_ManufacturingBasicData::Label(const QString& Name, int Width) {
    return QStringLiteral("Inserting Data into ") + Name.leftJustified(Width, QLatin1Char(' '));
}

QString TDB_ManufacturingBasicData::DataFolder() const {
    const QString requestFolder = QFileInfo(FDataPath).absolutePath();
    const QString name = BasicDataFolderName(Language());
    const QString found = FindFolderNoCase(requestFolder, name);
    return found.isEmpty() ? QDir(requestFolder).filePath(name) : found;
}

int TDB_ManufacturingBasicData::mas(int Width) {
    Last += Width + 1;
    return Last;
}

void TDB_ManufacturingBasicData::Execute() {
    // Without a file to read nothing would be stored: that is no success.
    if (const QString folder = DataFolder(); !HoldsAFile(folder))
        throw BasicFolderRefusal(Language(), folder);
    SetMax(ProgressMax);
    InOneTransaction([this] {
        for (const TStepEntry& step : Steps()) {
            if (!(this->*(step.Switch))) continue;
            StepUp(Label(QLatin1String(step.Name), step.Width));
            for (const auto operation : step.Operations)
                (this->*operation)();
        }
    });
}

void TDB_ManufacturingBasicData::Refuse(const TLine& Line, const QString& What) const {
    throw BasicLineRefusal(Language(), Line.File, Line.Row + 1, What);
}

void TDB_ManufacturingBasicData::WriteLine(bool Insert, const TLine& Line, const QString& Text,
                                           const QStringList& SQL, const QVariantMap& Values) {
    WriteRow(Insert, Line.File, Line.Row + 1, Line.Row, Text, SQL, Values);
}

void TDB_ManufacturingBasicData::WriteRow(bool Insert, const QString& File, int FileLine, int Step,
                                          const QString& Text, const QStringList& SQL,
                                          const QVariantMap& Values) {
    try {
        if (Insert)
            InsertRow(Step, Text, SQL, Values);
        else
            UpdateRow(Step, Text, SQL, Values);
    } catch (const EDatabaseError& refused) {
        RefusedRow(Insert, Step, Text, SQL, refused.Message());
        throw BasicRowRefusal(Language(), File, FileLine, refused,
                              ReferencedTable(RowsDB().DBConnection(), ConstraintOf(refused)), FMissingFiles);
    } catch (const Exception& refused) {
        RefusedRow(Insert, Step, Text, SQL, refused.Message());
        throw BasicLineRefusal(Language(), File, FileLine, BasicRowRefused(Language(), refused.Message()));
    }
}

void TDB_ManufacturingBasicData::Report(const QString& Message) {
    Logging(Message);
    if (FProgress) FProgress->ShowMessage(Message);
}

bool TDB_ManufacturingBasicData::FolderThere(const QString& Folder) {
    if (QFileInfo(Folder).isDir()) return true;
    Report(FolderMessage(Folder));
    return false;
}

bool TDB_ManufacturingBasicData::ReadLines(const TBasicLayout& Layout, TCut Cut, QList<TLine>& Lines) {
    const QString folder = DataFolder();
    if (!FolderThere(folder)) return false;
    const QString path = FindFileNoCase(folder, Layout.FileName);
    const QString expected = QDir(folder).filePath(Layout.FileName);
    FMissingFiles.removeAll(expected);
    if (path.isEmpty()) {
        FMissingFiles << expected;
        Report(IsSpanishLanguage(Language())
                   ? BasicFileMissing(Language(), expected)
                   : QStringLiteral("File \"%1\" does not exists inside the folder \"%2\"!")
                         .arg(Native(expected), Native(folder)));
        return false;
    }
    const QStringList lines = ReadBasicTableFile(Layout, path, Language());
    if (Layout.Table == QLatin1String("ITEMS")) FNumberOfItems = int(lines.size()) - 2;
    SetMax(int(lines.size()) - 2);
    // The legend and the dash line are never read; blank lines keep their number.
    for (int row = 2; row < lines.size(); ++row) {
        const QString& line = lines[row];
        if (TrimBasic(line).isEmpty()) continue;
        TLine read{path, row, {}};
        if (Cut == TCut::Mas) {
            Last = 0;
            int start = 1;
            for (const TBasicColumn& column : Layout.Columns) {
                read.Columns << CutColumn(line, start, column.Width).toString();
                start = mas(column.Width) + 1;
            }
        } else {
            read.Columns = Layout.Cut(line);
        }
        Lines << read;
    }
    return true;
}

QVariantMap TDB_ManufacturingBasicData::Values(const TBasicLayout& Layout, const TLine& Line) const {
    QVariantMap values;
    for (int i = 0; i < Layout.Columns.size(); ++i) {
        const TBasicColumn& column = Layout.Columns[i];
        if (column.Loader == TLoaderRule::NotRead) continue;
        const QVariant value = RuleValue(column.Loader, Line.Columns.value(i));
        if (!NumberFits(Layout.Table, column, value))
            Refuse(Line, BasicNotANumber(Language(), column.Name, value.toString()));
        values.insert(ParamName(column.Name), value);
    }
    return values;
}

bool TDB_ManufacturingBasicData::StartsEmpty(const QString& Table) {
    if (FDBType != TDBType::dbtFirebird) return false;
    return !ExistsRow({QStringLiteral("SELECT COUNT(*) HOW_MANY FROM RDB$DATABASE"),
                       QStringLiteral("WHERE EXISTS (SELECT 1 FROM %1)").arg(Table)});
}

void TDB_ManufacturingBasicData::UpdateOrInsert(const QString& Table, const QStringList& Keys,
                                                const QString& Text, const QVariantMap& Extra, TCut Cut,
                                                const QVariantMap& InsertOnly) {
    const TBasicLayout& layout = BasicLayout(Table);
    QStringList columns;
    for (const TBasicColumn& column : layout.Columns)
        if (column.Loader != TLoaderRule::NotRead) columns << column.Name;
    for (auto it = Extra.cbegin(); it != Extra.cend(); ++it)
        columns << it.key();
    QStringList terms;
    QStringList sets;
    for (const QString& column : columns) {
        terms << QLatin1Char(':') + ParamName(column);
        if (!Keys.contains(column)) sets << QStringLiteral("%1 = :%2").arg(column, ParamName(column));
    }
    for (auto it = InsertOnly.cbegin(); it != InsertOnly.cend(); ++it) {
        columns << it.key();
        terms << QLatin1Char(':') + ParamName(it.key());
    }
    const QString where = KeyCondition(Keys);
    const QStringList count{QStringLiteral("SELECT COUNT(*) HOW_MANY FROM %1").arg(Table), where};
    const QStringList insert{
        QStringLiteral("INSERT INTO %1 (%2)").arg(Table, columns.join(QStringLiteral(", "))),
        QStringLiteral("VALUES (%1)").arg(terms.join(QStringLiteral(", ")))};
    const QStringList update{QStringLiteral("UPDATE %1 SET %2").arg(Table, sets.join(QStringLiteral(", "))),
                             where};
    QList<TLine> lines;
    if (!ReadLines(layout, Cut, lines)) return;
    const bool empty = StartsEmpty(Table);
    QSet<QStringList> named;
    for (const TLine& line : lines) {
        QVariantMap values = Values(layout, line);
        for (auto it = Extra.cbegin(); it != Extra.cend(); ++it)
            values.insert(ParamName(it.key()), it.value());
        QVariantMap key;
        QStringList keyText;
        for (const QString& column : Keys) {
            key.insert(ParamName(column), values.value(ParamName(column)));
            keyText << values.value(ParamName(column)).toString();
        }
        const bool unseen = !named.contains(keyText);
        named.insert(keyText);
        const bool exists = !(empty && unseen) && ExistsRow(count, key);
        if (!exists)
            for (auto it = InsertOnly.cbegin(); it != InsertOnly.cend(); ++it)
                values.insert(ParamName(it.key()), it.value());
        WriteLine(!exists, line, Text, exists ? update : insert, values);
    }
}

void TDB_ManufacturingBasicData::ReplacePerKey(const QString& Table, const QString& Key, const QString& Text,
                                               bool AnnouncePrices, const QString& Required) {
    const TBasicLayout& layout = BasicLayout(Table);
    const int keyIndex = layout.IndexOf(Key);
    const QStringList columns = layout.ColumnNames();
    QStringList terms;
    for (const QString& column : columns)
        terms << QLatin1Char(':') + ParamName(column);
    const QStringList insert{
        QStringLiteral("INSERT INTO %1 (%2)").arg(Table, columns.join(QStringLiteral(", "))),
        QStringLiteral("VALUES (%1)").arg(terms.join(QStringLiteral(", ")))};
    const QStringList remove{QStringLiteral("DELETE FROM ") + Table, KeyCondition({Key})};
    QList<TLine> lines;
    if (!ReadLines(layout, TCut::Fixed, lines)) return;
    const bool empty = StartsEmpty(Table);
    // The lines of each key in the order the file names the keys first.
    QStringList order;
    QHash<QString, QList<const TLine*>> byKey;
    for (const TLine& line : lines) {
        const QString code = line.Columns.value(keyIndex);
        if (!byKey.contains(code)) order << code;
        byKey[code] << &line;
    }
    for (const QString& code : order) {
        // A table that held nothing has no former rows to remove.
        if (!empty) RunStatements({{remove, {{ParamName(Key), code}}}});
        for (const TLine* line : byKey[code]) {
            if (AnnouncePrices)
                StepUp(QStringLiteral("Updating Prices : '%1'")
                           .arg(QString(code).replace(QLatin1Char('\''), QStringLiteral("''"))));
            const QVariantMap values = Values(layout, *line);
            if (!Required.isEmpty() && values.value(ParamName(Required)).isNull())
                Refuse(*line, BasicNumberMissing(Language(), Required));
            WriteLine(true, *line, Text, insert, values);
        }
    }
}

void TDB_ManufacturingBasicData::InsertData_PROPERTY_TYPES() {
    UpdateOrInsert(QStringLiteral("PROPERTY_TYPES"), {QStringLiteral("CD_PROPERTY_TYPE")},
                   QStringLiteral("PROPERTY_TYPES"));
}

void TDB_ManufacturingBasicData::InsertData_PROPERTY_GROUPS() {
    UpdateOrInsert(QStringLiteral("PROPERTY_GROUPS"), {QStringLiteral("CD_PROPERTY_GROUP")},
                   QStringLiteral("PROPERTY_GROUPS"));
}

void TDB_ManufacturingBasicData::InsertData_PROPERTIES() {
    ReplacePerKey(QStringLiteral("PROPERTIES"), QStringLiteral("CD_PROPERTY_GROUP"),
                  QStringLiteral("PROPERTIES"));
}

void TDB_ManufacturingBasicData::InsertData_CATALOGUES() {
    UpdateOrInsert(QStringLiteral("CATALOGUES"), {QStringLiteral("CD_CATALOGUE")},
                   QStringLiteral("CATALOGUES"));
}

void TDB_ManufacturingBasicData::InsertData_FAMILIES() {
    UpdateOrInsert(QStringLiteral("FAMILIES"), {QStringLiteral("CD_FAMILY")}, QStringLiteral("FAMILIES"));
}

void TDB_ManufacturingBasicData::InsertData_PRICE_SCHEMA() {
    UpdateOrInsert(QStringLiteral("PRICE_SCHEMA"), {QStringLiteral("CD_SCHEMA")},
                   QStringLiteral("PRICE_SCHEMA"));
}

void TDB_ManufacturingBasicData::InsertData_PACKAGE_TYPES() {
    UpdateOrInsert(QStringLiteral("PACKAGE_TYPES"), {QStringLiteral("CD_PACKAGE_TYPE")},
                   QStringLiteral("PACKAGE_TYPES"));
}

void TDB_ManufacturingBasicData::InsertData_MEASURE_UNITS() {
    UpdateOrInsert(QStringLiteral("MEASURE_UNITS"), {QStringLiteral("CD_MEASURE_UNIT")},
                   QStringLiteral("MEASURE_UNITS"));
}

// AUXILIARY_PART is never read: an item type keeps its own, and a new one is no
// auxiliary part (the column takes no null).
void TDB_ManufacturingBasicData::InsertData_ITEM_TYPES() {
    UpdateOrInsert(QStringLiteral("ITEM_TYPES"), {QStringLiteral("CD_ITEM_TYPE")},
                   QStringLiteral("ITEM_TYPES"), {}, TCut::Fixed,
                   {{QStringLiteral("AUXILIARY_PART"), QStringLiteral("N")}});
}

void TDB_ManufacturingBasicData::InsertData_MNF_STATIONS() {
    UpdateOrInsert(QStringLiteral("MNF_STATIONS"), {QStringLiteral("CD_MNF_STATION")},
                   QStringLiteral("MNF_STATIONS"));
}

void TDB_ManufacturingBasicData::InsertData_COLORS() {
    UpdateOrInsert(QStringLiteral("COLORS"), {QStringLiteral("CD_COLOR")}, QStringLiteral("COLORS"));
}

void TDB_ManufacturingBasicData::InsertData_WARNINGS() {
    UpdateOrInsert(QStringLiteral("WARNINGS"), {QStringLiteral("CD_WARNING")}, QStringLiteral("WARNINGS"));
}

void TDB_ManufacturingBasicData::InsertData_SYNONYMS() {
    UpdateOrInsert(QStringLiteral("SYNONYMS"), {QStringLiteral("FIELD_NAME")}, QStringLiteral("SYNONYMS"));
}

// Every item the file names is active, new or not.
void TDB_ManufacturingBasicData::InsertData_ITEMS() {
    UpdateOrInsert(QStringLiteral("ITEMS"), {QStringLiteral("CD_ITEM")}, QStringLiteral("ITEMS"),
                   {{QStringLiteral("ACTIVE"), QStringLiteral("Y")}}, TCut::Mas);
}

// A price row without a price would replace the item's prices by nothing.
void TDB_ManufacturingBasicData::ImportPrices() {
    ReplacePerKey(QStringLiteral("PRICE_LIST"), QStringLiteral("CD_ITEM"), QStringLiteral("ITEMS => PRICES"),
                  true, QStringLiteral("PRICE"));
}

void TDB_ManufacturingBasicData::ImportItemProperties() {
    ReplacePerKey(QStringLiteral("ITEM_PROPERTIES"), QStringLiteral("CD_ITEM"),
                  QStringLiteral("CONFIGURATIONS => ITEM_PROPERTIES"));
}

// The scripts of the rows (INITIAL_ and FINAL_ files) are not read.
void TDB_ManufacturingBasicData::InsertData_CONFIGURATIONS() {
    UpdateOrInsert(QStringLiteral("CONFIGURATIONS"),
                   {QStringLiteral("CD_PARENT"), QStringLiteral("NM_COMPONENT")},
                   QStringLiteral("CONFIGURATIONS"), {}, TCut::Mas);
}

void TDB_ManufacturingBasicData::ImportConfigScripts() {
    ImportItemProperties();
}

void TDB_ManufacturingBasicData::InsertData_MNF_STATIONS_IMAGES() {
    const QString name = QStringLiteral("MNF_STATIONS_IMAGES");
    const QString folder = FindFolderNoCase(DataFolder(), name);
    if (folder.isEmpty()) {
        Report(FolderMessage(QDir(DataFolder()).filePath(name)));
        return;
    }
    TMnfStationsModel stations(Controller(), DefaultFormats(), true);
    stations.ImportPhotos(folder);
}

void TDB_ManufacturingBasicData::InsertData_MNF_REPORTS() {
    TMnfReportingModel::GiveStationsTheShippedForms(Controller());
}

void TDB_ManufacturingBasicData::ImportClrImages() {
    const QString name = QStringLiteral("COLORS");
    const QString folder = FindFolderNoCase(DataFolder(), name);
    if (folder.isEmpty()) {
        Report(FolderMessage(QDir(DataFolder()).filePath(name)));
        return;
    }
    const TFolderFiles files(folder);
    TColorsModel colors(Controller(), DefaultFormats(), true);
    for (colors.Refresh(); !colors.Eof(); colors.Next()) {
        const std::unique_ptr<TColorOrm> current = colors.GetCurrent();
        const std::unique_ptr<TColorOrm> old = current->Clone();
        // An empty name, "." or ".." names no file.
        const QString path = files.Find(BaseName(current->FFILE_NAME->AsString()));
        if (!path.isEmpty()) {
            current->Edit();
            current->FIMG_PHOTO->SetAsBytes(ReadBasicFile(path));
            try {
                current->Post();
            } catch (const Exception&) {
                current->Cancel();
            }
        }
        colors.Update(*current, *old);
    }
}

void TDB_ManufacturingBasicData::ImportItemScripts() {
    SetMax(FNumberOfItems);
    ImportItems_DescrExpanded();
    SetMax(FNumberOfItems);
    ImportItems_DescrTechnical();
    SetMax(FNumberOfItems);
    ImportItems_ScriptDrawing();
    SetMax(FNumberOfItems);
    ImportItems_ScriptSTL();
}

void TDB_ManufacturingBasicData::ImportItemText(TItemFile Kind, const QString& Progress,
                                                const QString& Column, const QString& RowText) {
    const QString folder = DataFolder();
    // Without the folder nothing is found, and nothing is said.
    if (!QFileInfo(folder).isDir()) return;
    const QStringList count{QStringLiteral("SELECT COUNT(*) HOW_MANY FROM ITEMS"), KeyCondition({"CD_ITEM"})};
    const QStringList update{QStringLiteral("UPDATE ITEMS SET %1 = :%2").arg(Column, ParamName(Column)),
                             KeyCondition({"CD_ITEM"})};
    ForEachItemText(
        folder, Kind,
        [&](const QString& code, const QString& text) {
            StepUp(Progress + code);
            const QVariantMap key{{ParamName(QStringLiteral("CD_ITEM")), code}};
            if (!ExistsRow(count, key)) return;
            QVariantMap values = key;
            values.insert(ParamName(Column), text);
            WriteRow(false, QDir(folder).filePath(ItemFileName(Kind, code)), 1, 1, RowText, update, values);
        },
        Language());
}

void TDB_ManufacturingBasicData::ImportItems_DescrExpanded() {
    ImportItemText(TItemFile::Expanded, QStringLiteral("Updating Expanded Description : "),
                   QStringLiteral("DS_EXPANDED"), QStringLiteral("ITEMS => DESCR_EXPANDED"));
}

void TDB_ManufacturingBasicData::ImportItems_DescrTechnical() {
    ImportItemText(TItemFile::Technical, QStringLiteral("Updating Technical Description : "),
                   QStringLiteral("DS_TECHNICAL"), QStringLiteral("ITEMS => DESCR_TECHNICAL"));
}

void TDB_ManufacturingBasicData::ImportItems_ScriptDrawing() {
    ImportItemText(TItemFile::Drawing, QStringLiteral("Updating Script Drawing : "),
                   QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("ITEMS => SCRIPT_DRAWING"));
}

void TDB_ManufacturingBasicData::ImportItems_ScriptSTL() {
    const QString folder = DataFolder();
    if (!FolderThere(folder)) return;
    const TFolderFiles files(folder);
    TItemsModel items(Controller(), DefaultFormats(), true);
    for (items.First(); !items.Eof(); items.Next()) {
        const std::unique_ptr<TItemOrm> current = items.GetCurrent();
        const std::unique_ptr<TItemOrm> old = current->Clone();
        const QString code = current->Field(QStringLiteral("CD_ITEM")).AsString();
        StepUp(QStringLiteral("Updating Script : ") + code);
        const QString path = files.Find(ItemFileName(TItemFile::Stl, code));
        if (!path.isEmpty()) {
            current->Edit();
            // The script file is UTF-16 text; the column holds the text.
            current->Field(QStringLiteral("SCRIPT_STL")).SetAsString(StlFromBytes(ReadBasicFile(path)));
            try {
                current->Post();
            } catch (const Exception&) {
                current->Cancel();
            }
        }
        items.Update(*current, *old);
    }
}
