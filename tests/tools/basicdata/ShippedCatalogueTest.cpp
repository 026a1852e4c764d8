// The furniture catalogue shipped in data/BasicDataES and data/BasicDataEN: the files as
// the format writes them, the two folders alike, their import into a new enterprise, the
// expansion and drawing of every product, the export giving the folders back, and the
// generator writing them again.
#include "ShippedCatalogue.h"
#include "BasicDataFolders.h"
#include "BasicDataFormat.h"
#include "CatalogueTemplate.h"
#include "ConfigEditBracket.h"
#include "ConfigurationDrawing.h"
#include "ControllerOpenSCAD.h"
#include "Corvelan.Cp1252.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.FolderFiles.h"
#include "ManufacturingTypes.h"
#include "ModelConfigurations.h"
#include "ModelExportData.h"
#include "ModelItems.h"
#include "ModelSynonyms.h"
#include "ORMParamsMnf.h"
#include "OpenSCADText.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

const bool Languages[] = {true, false};

std::string Name(bool ASpanish) {
    return ShippedCatalogue::FolderName(ASpanish).toStdString();
}

// Every file under the folder by its path inside it, COLORS/ left out when asked.
std::map<QString, QByteArray> FolderFiles(const QString& AFolder, bool AWithColors = true) {
    std::map<QString, QByteArray> files;
    for (QDirIterator it(AFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString relative = QDir(AFolder).relativeFilePath(path);
        if (!AWithColors && relative.startsWith(QLatin1String("COLORS/"))) continue;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[relative] = file.readAll();
    }
    return files;
}

// The data rows of a table file of the folder, cut into their columns.
QList<QStringList> Rows(const QString& AFolder, const QString& ATable) {
    const TBasicLayout& layout = BasicLayout(ATable);
    const QStringList lines = ReadBasicTextFile(QDir(AFolder).filePath(layout.FileName));
    QList<QStringList> rows;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!TrimBasic(lines[i]).isEmpty()) rows << layout.Cut(lines[i]);
    return rows;
}

QStringList Column(const QString& AFolder, const QString& ATable, const QString& AColumn) {
    const int index = BasicLayout(ATable).IndexOf(AColumn);
    QStringList values;
    for (const QStringList& row : Rows(AFolder, ATable))
        values << row[index];
    return values;
}

// The key of each row; the price schemas' codes, which follow the language, by their
// place (purchase, sale).
QStringList Keys(const QString& AFolder, const QString& ATable, bool ASpanish) {
    static const QHash<QString, QStringList> keyColumns{
        {S("PROPERTIES"), {S("CD_PROPERTY_GROUP"), S("NM_PROPERTY")}},
        {S("PRICE_LIST"), {S("CD_SCHEMA"), S("CD_ITEM")}},
        {S("CONFIGURATIONS"), {S("CD_PARENT"), S("NM_COMPONENT")}},
        {S("ITEM_PROPERTIES"), {S("CD_ITEM"), S("CD_PROPERTY_TYPE")}}};
    const TBasicLayout& layout = BasicLayout(ATable);
    const QStringList columns = keyColumns.value(ATable, {layout.Columns.first().Name});
    const QStringList schemas = ShippedCatalogue::SchemaCodes(ASpanish);
    QStringList keys;
    for (const QStringList& row : Rows(AFolder, ATable)) {
        QStringList key;
        for (const QString& column : columns) {
            QString value = row[layout.IndexOf(column)];
            if (column == QLatin1String("CD_SCHEMA")) value = QString::number(schemas.indexOf(value));
            key << value;
        }
        keys << key.join(u'|');
    }
    keys.sort();
    return keys;
}

class ShippedCatalogueTest : public ::testing::Test {};

TEST_F(ShippedCatalogueTest, EveryFileIsWindows1252WithCrLfLinesAndTheExactLegends) {
    for (const bool spanish : Languages) {
        const QString folder = ShippedCatalogueFolder(spanish);
        const auto files = FolderFiles(folder);
        ASSERT_FALSE(files.empty()) << Name(spanish);
        for (const auto& [name, bytes] : files) {
            if (!name.endsWith(QLatin1String(".TXT"))) continue;
            const QString text = FromCp1252(bytes);
            EXPECT_EQ(ToCp1252(text), bytes) << name.toStdString();
            for (const QChar c : text)
                EXPECT_FALSE(c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
                    << name.toStdString() << " holds U+" << std::hex << int(c.unicode());
            EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
            EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"))
                << name.toStdString() << ": a line ends without CR";
            EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << name.toStdString() << ": a CR without LF";
        }
        for (const TBasicLayout& layout : BasicLayouts()) {
            ASSERT_TRUE(files.count(layout.FileName))
                << Name(spanish) << " lacks " << layout.FileName.toStdString();
            const QStringList lines = SplitBasicLines(FromCp1252(files.at(layout.FileName)));
            ASSERT_GE(lines.size(), 3) << layout.FileName.toStdString() << " has no rows";
            EXPECT_EQ(lines[0], layout.Legend) << layout.FileName.toStdString();
            EXPECT_EQ(lines[1], layout.DashLine()) << layout.FileName.toStdString();
        }
    }
}

TEST_F(ShippedCatalogueTest, TheFilesNamedAfterCodesArePlainNamesOfRowsThatExist) {
    for (const bool spanish : Languages) {
        const QString folder = ShippedCatalogueFolder(spanish);
        const QStringList items = Column(folder, S("ITEMS"), S("CD_ITEM"));
        const QStringList stations = Column(folder, S("MNF_STATIONS"), S("CD_MNF_STATION"));
        const QStringList colorFiles = Column(folder, S("COLORS"), S("FILE_NAME"));
        const QStringList configurations = Keys(folder, S("CONFIGURATIONS"), spanish);
        for (const auto& [name, bytes] : FolderFiles(folder)) {
            const QString base = QFileInfo(name).fileName();
            EXPECT_TRUE(IsPlainFileName(base)) << name.toStdString();
            const QString sub = QFileInfo(name).path();
            if (sub == QLatin1String("MNF_STATIONS_IMAGES")) {
                EXPECT_TRUE(stations.contains(QFileInfo(base).completeBaseName())) << name.toStdString();
                continue;
            }
            if (sub == QLatin1String("COLOR_IMAGES") || sub == QLatin1String("COLORS")) {
                EXPECT_TRUE(colorFiles.contains(base)) << name.toStdString();
                EXPECT_FALSE(QImage::fromData(bytes).isNull()) << name.toStdString();
                continue;
            }
            ASSERT_EQ(sub, QStringLiteral(".")) << name.toStdString();
            bool known = std::any_of(BasicLayouts().begin(), BasicLayouts().end(),
                                     [&](const TBasicLayout& layout) { return layout.FileName == base; });
            for (const TItemFile kind :
                 {TItemFile::Expanded, TItemFile::Technical, TItemFile::Drawing, TItemFile::Stl,
                  TItemFile::Image1, TItemFile::Image2, TItemFile::Image3})
                if (const auto code = ItemOfFileName(kind, base)) {
                    known = true;
                    EXPECT_TRUE(items.contains(*code)) << name.toStdString();
                    EXPECT_EQ(ItemFileName(kind, *code), base);
                }
            for (const TConfigScript kind : {TConfigScript::Initial, TConfigScript::Final}) {
                const TConfigScriptName parsed = ParseConfigScriptName(kind, base);
                if (!parsed.Matches) continue;
                known = true;
                EXPECT_TRUE(parsed.NumberValid) << name.toStdString();
                EXPECT_TRUE(configurations.contains(parsed.Parent + u'|' + QString::number(parsed.Component)))
                    << name.toStdString();
                EXPECT_EQ(ConfigScriptFileName(kind, parsed.Component, parsed.Parent), base);
            }
            EXPECT_TRUE(known) << name.toStdString() << " is no file of a basic-data folder";
        }
        for (const QString& code : stations)
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(S("MNF_STATIONS_IMAGES/") + code + S(".PNG"))))
                << code.toStdString() << " has no photo";
    }
}

TEST_F(ShippedCatalogueTest, BothFoldersHoldTheSameKeysAndTheSamePictures) {
    const QString es = ShippedCatalogueFolder(true);
    const QString en = ShippedCatalogueFolder(false);
    for (const TBasicLayout& layout : BasicLayouts())
        EXPECT_EQ(Keys(es, layout.Table, true), Keys(en, layout.Table, false)) << layout.Table.toStdString();
    std::set<QString> esNames, enNames;
    for (const auto& [name, bytes] : FolderFiles(es))
        esNames.insert(name);
    for (const auto& [name, bytes] : FolderFiles(en))
        enNames.insert(name);
    EXPECT_EQ(esNames, enNames);
    // The pictures hold no text: the same files in both.
    for (const char* sub : {"COLORS", "COLOR_IMAGES", "MNF_STATIONS_IMAGES"})
        for (const auto& [name, bytes] : FolderFiles(QDir(es).filePath(S(sub))))
            EXPECT_EQ(bytes, FolderFiles(QDir(en).filePath(S(sub)))[name])
                << sub << "/" << name.toStdString();
    EXPECT_EQ(FolderFiles(QDir(es).filePath(S("COLORS"))), FolderFiles(QDir(es).filePath(S("COLOR_IMAGES"))));
}

TEST_F(ShippedCatalogueTest, EveryItemHasBothPricesEveryProductItsMembersAndEveryTypeAKind) {
    for (const bool spanish : Languages) {
        const QString folder = ShippedCatalogueFolder(spanish);
        const QStringList items = Column(folder, S("ITEMS"), S("CD_ITEM"));
        EXPECT_GE(items.size(), 40);
        EXPECT_LE(items.size(), 60);
        const QStringList prices = Keys(folder, S("PRICE_LIST"), spanish);
        for (const QString& item : items)
            for (const char* schema : {"0", "1"})
                EXPECT_TRUE(prices.contains(S(schema) + u'|' + item))
                    << item.toStdString() << " lacks price " << schema;
        EXPECT_EQ(Column(folder, S("PRICE_SCHEMA"), S("CD_SCHEMA")), ShippedCatalogue::SchemaCodes(spanish));
        EXPECT_EQ(Column(folder, S("PRICE_SCHEMA"), S("IS_DEFAULT")), QStringList({S("Y"), S("Y")}));
        EXPECT_EQ(Column(folder, S("PRICE_SCHEMA"), S("APPLY_TO")), QStringList({S("P"), S("S")}));
        for (const QString& tax : Column(folder, S("ITEMS"), S("CD_TAX")))
            EXPECT_TRUE(QStringList({S("1"), S("2"), S("3"), S("4")}).contains(tax));

        const QStringList parents = Column(folder, S("CONFIGURATIONS"), S("CD_PARENT"));
        const int type = BasicLayout(S("ITEMS")).IndexOf(S("CD_ITEM_TYPE"));
        QStringList finals;
        for (const QStringList& row : Rows(folder, S("ITEMS")))
            if (row[type] == QLatin1String("001")) finals << row[0];
        EXPECT_EQ(finals.size(), ShippedCatalogue::Products().size());
        for (const QString& product : finals)
            EXPECT_TRUE(parents.contains(product)) << product.toStdString() << " has no members";
        for (const QString& parent : parents)
            EXPECT_TRUE(finals.contains(parent)) << parent.toStdString();

        for (const QString& code : Column(folder, S("ITEM_TYPES"), S("CSG_OBJECT")))
            EXPECT_EQ(TManufacturingTools::GetCodeCSGObject(TManufacturingTools::GetCSGObject(code)), code)
                << code.toStdString() << " is no drawable kind";
    }
}

// --- On the imported catalogue -------------------------------------------------------

struct TMemberVisit {
    std::function<void(const TConfigMemberOrm&, const QString& APath)> Visit;
    void Walk(const TConfigurationsModel::TMembers& AMembers, const QString& APath) const {
        for (const auto& member : AMembers) {
            const QString path = APath + u'/' + member->Field(S("CD_COMPONENT")).AsString();
            Visit(*member, path);
            Walk(member->Configuration(), path);
        }
    }
};

// The product's item with its properties at the defaults, or each ranged one at the end
// of its range; the quantity of one manufacturing order line.
std::unique_ptr<TItemOrm> Product(TDBController& ADB, const QString& ACode, int AEnd) {
    auto item = TItemsModel(ADB, TDisplayFormats(), true).GetCurrent(ACode);
    item->Edit();
    item->Field(S("QTY_QUANTITY")).SetAsInteger(1);
    if (AEnd != 0) {
        auto query =
            ADB.GetQuery({S("SELECT P.CD_PROPERTY_TYPE, T.VALUE_MIN, T.VALUE_MAX FROM ITEM_PROPERTIES P"),
                          S("JOIN PROPERTY_TYPES T ON T.CD_PROPERTY_TYPE = P.CD_PROPERTY_TYPE"),
                          S("WHERE P.CD_ITEM = :prmCD_ITEM AND T.VALUE_MIN IS NOT NULL")});
        query->SetParam(S("prmCD_ITEM"), ACode);
        for (query->Open(); !query->Eof(); query->Next())
            item->Field(query->AsString(S("CD_PROPERTY_TYPE")))
                .SetAsString(query->AsString(AEnd < 0 ? S("VALUE_MIN") : S("VALUE_MAX")));
    }
    PostAllowingMissingValues(*item);
    return item;
}

class ShippedCatalogueExpansionTest : public ::testing::TestWithParam<bool> {};

TEST_P(ShippedCatalogueExpansionTest, EveryProductExpandsCleanlyAtItsDefaultsAndTheEndsOfItsRanges) {
    const bool spanish = GetParam();
    EXPECT_EQ(CatalogueTemplate(spanish).Messages, QStringList()) << "the import reported problems";
    CatalogueCopy db(spanish);
    TConfigurationsModel model(db.DB(), TDisplayFormats(), true);
    QStringList messages;
    model.SetShowMessage([&](const QString& AText) { messages << AText; });
    const std::pair<int, const char*> ends[] = {{0, "defaults"}, {-1, "minimum"}, {1, "maximum"}};
    for (const QString& code : ShippedCatalogue::Products())
        for (const auto& [end, label] : ends) {
            const std::string where = code.toStdString() + " at its " + label;
            auto item = Product(db.DB(), code, end);
            TConfigurationsModel::TMembers members;
            ASSERT_NO_THROW(model.LoadConfiguration(*item, members, {}, {}, {})) << where;
            EXPECT_EQ(messages, QStringList()) << where;
            messages.clear();
            ASSERT_FALSE(members.empty()) << where;
            QStringList reached;
            TMemberVisit visit{[&](const TConfigMemberOrm& AMember, const QString& APath) {
                reached << APath;
                const std::string at = where + " " + APath.toStdString();
                EXPECT_EQ(AMember.TagString, QString()) << at;
                EXPECT_GT(AMember.Field(S("QTY_QUANTITY")).AsFixed(), TFixed()) << at;
                for (const char* measure : {"DIM_X", "DIM_Y", "DIM_Z"}) {
                    const TOrmField& field = AMember.Field(S(measure));
                    if (!field.IsNull()) {
                        EXPECT_GT(field.AsFixed(), TFixed()) << at << " " << measure;
                    }
                }
                if (!AMember.Field(S("LAYOUT")).AsString().trimmed().isEmpty()) {
                    EXPECT_FALSE(AMember.Field(S("DIM_X")).IsNull() || AMember.Field(S("DIM_Y")).IsNull() ||
                                 AMember.Field(S("DIM_Z")).IsNull())
                        << at << ": a drawn part without its measures";
                }
            }};
            visit.Walk(members, code);
            if (code == QLatin1String("CAJONERA")) {
                EXPECT_EQ(reached.filter(S("CAJONERA/CAJON/GUI400")).size(), 3) << where;
                EXPECT_EQ(reached.filter(S("CAJONERA/CAJON/TIR128")).size(), 3) << where;
            }
            if (code == QLatin1String("LIBRERIA")) {
                // One shelf every 35 cm, kept from 1 to 4 by the shelves' initial script: at
                // the minimum, the maximum and the defaults.
                const int shelves[] = {1, 4, 4};
                const auto found = std::find_if(members.begin(), members.end(), [](const auto& AMember) {
                    return !AMember->Field(S("SCRIPT_INITIAL")).AsString().isEmpty();
                });
                ASSERT_NE(found, members.end());
                EXPECT_EQ((*found)->Field(S("QTY_QUANTITY")).AsFixed(), TFixed::FromInteger(shelves[end + 1]))
                    << where;
            }
            if (code == QLatin1String("ARM2P")) {
                // The packing box's final script adds 60 mm to the cabinet's width.
                const auto box = std::find_if(members.begin(), members.end(), [](const auto& AMember) {
                    return AMember->Field(S("CD_COMPONENT")).AsString() == QLatin1String("EMBCAJA");
                });
                ASSERT_NE(box, members.end());
                EXPECT_EQ((*box)->Field(S("DIM_X")).AsFixed(),
                          item->Field(S("WIDTH")).AsFixed() + TFixed::FromInteger(60))
                    << where;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedCatalogueExpansionTest, ::testing::Values(true, false),
                         [](const auto& AInfo) { return Name(AInfo.param); });

std::vector<TCSGObject> AllKinds();

// What the drawing and the batch's piece count make of each member: its item type and the
// kind its type draws.
struct TMemberKind {
    QString Type;
    TCSGObject Kind = TCSGObject::csgNone;
};
std::map<QString, TMemberKind> KindsOfItems(TDBController& ADB) {
    std::map<QString, TMemberKind> kinds;
    auto query = ADB.GetQuery({S("SELECT I.CD_ITEM, I.CD_ITEM_TYPE, T.CSG_OBJECT FROM ITEMS I"),
                               S("JOIN ITEM_TYPES T ON T.CD_ITEM_TYPE = I.CD_ITEM_TYPE")});
    for (query->Open(); !query->Eof(); query->Next())
        kinds[query->AsString(S("CD_ITEM")).trimmed()] = {
            query->AsString(S("CD_ITEM_TYPE")).trimmed(),
            TManufacturingTools::GetCSGObject(query->AsString(S("CSG_OBJECT")).trimmed())};
    return kinds;
}

// Boards and the fittings with a drawing of their own are what the drawing shows.
bool Drawn(TCSGObject AKind) {
    return AKind == TCSGObject::csgRawboard || AKind == TCSGObject::csgBoardOneSide ||
           AKind == TCSGObject::csgBoardTwoSides || AKind == TCSGObject::csgSpecificDrawing;
}

TEST_P(ShippedCatalogueExpansionTest, EveryDrawnPartIsPlacedAndEveryProductCountsItsPieces) {
    const bool spanish = GetParam();
    CatalogueCopy db(spanish);
    const std::map<QString, TMemberKind> kinds = KindsOfItems(db.DB());
    const QStringList pieceTypes{S("010"), S("011"), S("012"), S("100")};
    TConfigurationsModel model(db.DB(), TDisplayFormats(), true);
    TConfigurationDeploy deploy(model);
    TParamsMnfOrm parameters{TDisplayFormats()};
    parameters.New();
    PostAllowingMissingValues(parameters);
    QTemporaryDir folder;
    for (const QString& code : ShippedCatalogue::Products()) {
        auto item = Product(db.DB(), code, 0);
        TConfigurationsModel::TMembers members;
        model.LoadConfiguration(*item, members, {}, {}, {});
        int pieces = 0;
        TMemberVisit visit{[&](const TConfigMemberOrm& AMember, const QString& APath) {
            const std::string at = APath.toStdString();
            const QString component = AMember.Field(S("CD_COMPONENT")).AsString().trimmed();
            ASSERT_TRUE(kinds.count(component)) << at;
            const TMemberKind& kind = kinds.at(component);
            if (pieceTypes.contains(kind.Type)) ++pieces;
            if (!Drawn(kind.Kind)) return;
            // A drawn part without its layout, orientation and place would stand at the origin.
            for (const char* column : {"LAYOUT", "ORIENTATION"})
                EXPECT_FALSE(AMember.Field(S(column)).AsString().trimmed().isEmpty()) << at << " " << column;
            for (const char* column : {"FORMULA_POS_X_1", "FORMULA_POS_Y_1", "FORMULA_POS_Z_1"})
                EXPECT_FALSE(AMember.Field(S(column)).AsString().trimmed().isEmpty()) << at << " " << column;
        }};
        visit.Walk(members, code);
        EXPECT_GT(pieces, 0) << code.toStdString() << " counts no piece";

        if (code != QLatin1String("MESA")) continue;
        // The table stands on its four legs, each drawn from its own script.
        TOpenSCADController controller(db.DB(), TDisplayFormats(), folder.path(), S("corvelan"));
        controller.SetDrawableTypes(AllKinds());
        const auto root = ConfigurationDrawing::BuildRoot(deploy, TDrawRequest{*item, members, parameters});
        const QStringList script = controller.GetDesign(*root);
        EXPECT_EQ(script.filter(QRegularExpression(S("^\\s*ModPAT710_\\d+\\(\\);"))).size(), 4)
            << script.join(u'\n').toStdString();
    }
}

TEST_F(ShippedCatalogueTest, TheImportFillsBothDescriptionsOfEveryItemThatHasThem) {
    for (const bool spanish : Languages) {
        const QString folder = ShippedCatalogueFolder(spanish);
        CatalogueCopy db(spanish);
        int described = 0;
        for (const auto& [kind, column] : {std::pair{TItemFile::Expanded, "DS_EXPANDED"},
                                           std::pair{TItemFile::Technical, "DS_TECHNICAL"}}) {
            std::map<QString, QString> files;
            for (const QString& name : TFolderFiles(folder).Matching(ItemFilePrefix(kind), S(".TXT")))
                files[*ItemOfFileName(kind, name)] = ReadBasicValueFile(QDir(folder).filePath(name));
            ASSERT_FALSE(files.empty()) << column;
            auto query = db.DB().GetQuery(
                {S("SELECT CD_ITEM, %1 TEXT FROM ITEMS WHERE %1 IS NOT NULL").arg(QLatin1String(column))});
            std::map<QString, QString> stored;
            for (query->Open(); !query->Eof(); query->Next())
                stored[query->AsString(S("CD_ITEM")).trimmed()] = query->AsString(S("TEXT"));
            EXPECT_EQ(stored, files) << Name(spanish) << " " << column;
            described += int(stored.size());
        }
        EXPECT_GE(described, 18) << Name(spanish);
    }
}

TEST_F(ShippedCatalogueTest, TheProgramsFindTheFolderOfTheirLanguageBesideThem) {
    const std::pair<TLanguageLocation, bool> cases[] = {
        {TLanguageLocation::es_ES, true},  {TLanguageLocation::es_MX, true},
        {TLanguageLocation::es_AR, true},  {TLanguageLocation::en_GB, false},
        {TLanguageLocation::en_US, false}, {TLanguageLocation::fr_FR, false}};
    for (const auto& [language, spanish] : cases) {
        const QString folder = ShippedBasicDataFolder(language);
        EXPECT_EQ(QFileInfo(folder).fileName(), ShippedCatalogue::FolderName(spanish));
        // The build puts the folders beside the programs, this test's among them.
        EXPECT_TRUE(FolderFiles(folder) == FolderFiles(ShippedCatalogueFolder(spanish)))
            << folder.toStdString() << " is not the shipped folder";
    }
}

TEST_F(ShippedCatalogueTest, TheSynonymsKeepTheSynonymScreensRules) {
    for (const bool spanish : Languages) {
        CatalogueCopy db(spanish);
        TSynonymsModel model(db.DB(), TDisplayFormats(), true);
        model.FeedLists();
        const QList<QStringList> rows = Rows(ShippedCatalogueFolder(spanish), S("SYNONYMS"));
        ASSERT_FALSE(rows.isEmpty());
        for (const QStringList& row : rows) {
            model.SetEditedRow(row[0]);
            auto record = model.NewRecord();
            record->New();
            record->Field(S("FIELD_NAME")).SetAsString(row[0]);
            record->Field(S("SYNONYM_NAME")).SetAsString(row[1]);
            record->Field(S("SYNONYM_TWO")).SetAsString(row[2]);
            EXPECT_EQ(model.CheckRules(*record), TSynonymRule::srValid) << row.join(u' ').toStdString();
        }
    }
}

TEST_F(ShippedCatalogueTest, ExportingTheImportedCatalogueGivesBackBothFolders) {
    for (const bool spanish : Languages) {
        TemplateCopy db(EnterpriseFile(spanish), QStringLiteral("ENT_01"));
        QStringList messages;
        ImportCatalogue(db.DB(), ShippedCatalogueFolder(spanish), messages);
        EXPECT_EQ(messages, QStringList()) << Name(spanish);
        QTemporaryDir out;
        TExportDataModel(db.DB(), TDisplayFormats(), true).ExportAll(out.path());
        const auto shipped = FolderFiles(ShippedCatalogueFolder(spanish), false);
        const auto exported = FolderFiles(out.path());
        for (const auto& [name, bytes] : shipped)
            EXPECT_TRUE(exported.count(name) && exported.at(name) == bytes)
                << Name(spanish) << "/" << name.toStdString() << " differs from its export";
        for (const auto& [name, bytes] : exported)
            EXPECT_TRUE(shipped.count(name)) << "the export adds " << name.toStdString();
    }
}

TEST_F(ShippedCatalogueTest, TheGeneratorWritesTheShippedFoldersAgain) {
    for (const bool spanish : Languages) {
        EnterpriseCopy db;
        ShippedCatalogue::Fill(db.DB(), spanish);
        QTemporaryDir out;
        const QString folder = QDir(out.path()).filePath(ShippedCatalogue::FolderName(spanish));
        ShippedCatalogue::Write(db.DB(), folder);
        EXPECT_TRUE(FolderFiles(folder) == FolderFiles(ShippedCatalogueFolder(spanish)))
            << Name(spanish) << " is not what the generator writes: run GenerateBasicData";
    }
}

// --- Drawings --------------------------------------------------------------------------

std::vector<TCSGObject> AllKinds() {
    std::vector<TCSGObject> kinds;
    for (const TCSGKind& kind : TManufacturingTools::Kinds())
        kinds.push_back(kind.Kind);
    return kinds;
}

// OpenSCAD's failure on the script as the program writes it, or an empty text with the
// picture decoded.
QString RenderFailure(const QString& AFolder, const QStringList& AScript) {
    const QString script = QDir(AFolder).filePath(S("main.scad"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return S("main.scad cannot be written");
    file.write(OpenSCADText::FileBytes(AScript));
    file.close();
    const QString picture = QDir(AFolder).filePath(S("main.png"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(S("OPENSCADPATH"), S(CORVELAN_OPENSCAD_LIBRARIES));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(AFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(S("xvfb-run"), {S("-a"), S("-s"), S("-screen 0 1024x768x24"), S("openscad"), S("--preview"),
                                  S("--imgsize=400,300"), S("-o"), picture, script});
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        return S("no answer from openscad");
    }
    const QString output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("exit code %1: %2").arg(process.exitCode()).arg(output);
    if (QImage(picture).isNull()) return S("the picture does not decode: ") + output;
    return QString();
}

TEST_F(ShippedCatalogueTest, EveryProductsDrawingRendersToAPicture) {
    if (QStandardPaths::findExecutable(S("openscad")).isEmpty() ||
        QStandardPaths::findExecutable(S("xvfb-run")).isEmpty())
        GTEST_SKIP() << "openscad or xvfb-run is not installed";
    CatalogueCopy db(true);
    TConfigurationsModel model(db.DB(), TDisplayFormats(), true);
    TConfigurationDeploy deploy(model);
    TParamsMnfOrm parameters{TDisplayFormats()};
    parameters.New();
    PostAllowingMissingValues(parameters);
    const auto boards = [](const QStringList& AScript) {
        return AScript.filter(QRegularExpression(S("Board(OneSide|TwoSides)\\("))).size();
    };
    for (const QString& code : ShippedCatalogue::Products()) {
        // Drawing 2 of the cabinet leaves its doors out; the others draw as drawing 1.
        const bool withDoors = code == QLatin1String("ARM2P");
        qsizetype drawn[3] = {0, 0, 0};
        for (const int drawing : withDoors ? std::vector<int>{1, 2} : std::vector<int>{1}) {
            QTemporaryDir folder;
            TOpenSCADController controller(db.DB(), TDisplayFormats(), folder.path(), S("corvelan"));
            controller.SetDrawableTypes(AllKinds());
            controller.Options().WhichDrawing = drawing;
            QStringList shown;
            controller.SetOnShowMessage([&](const QString& AText) { shown << AText; });
            auto item = Product(db.DB(), code, 0);
            TConfigurationsModel::TMembers members;
            model.LoadConfiguration(*item, members, {}, {}, {});
            const auto root =
                ConfigurationDrawing::BuildRoot(deploy, TDrawRequest{*item, members, parameters});
            const QStringList script = controller.GetDesign(*root);
            drawn[drawing] = boards(script);
            EXPECT_GT(drawn[drawing], 0) << code.toStdString() << " draws no board";
            EXPECT_EQ(shown, QStringList()) << code.toStdString();
            EXPECT_EQ(RenderFailure(folder.path(), script).toStdString(), "")
                << code.toStdString() << " drawing " << drawing;
        }
        if (withDoors) {
            EXPECT_LT(drawn[2], drawn[1]) << "the doors are still in drawing 2";
        }
    }
}

} // namespace
