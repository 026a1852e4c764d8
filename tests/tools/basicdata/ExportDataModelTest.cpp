#include "BasicDataFormat.h"
#include "Corvelan.Cp1252.h"
#include "Corvelan.DisplayFormats.h"
#include "ModelExportData.h"
#include "ModelImportData.h"
#include "RecordingProgress.h"
#include "TestTemplates.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The catalogue tables, each after the tables that refer to it.
const QStringList CatalogueTables{
    "ITEM_PROPERTIES", "CONFIGURATIONS", "PRICE_LIST",   "ITEMS",           "SYNONYMS",      "ITEM_TYPES",
    "WARNINGS",        "COLORS",         "MNF_STATIONS", "MEASURE_UNITS",   "PACKAGE_TYPES", "PRICE_SCHEMA",
    "FAMILIES",        "CATALOGUES",     "PROPERTIES",   "PROPERTY_GROUPS", "PROPERTY_TYPES"};

// Every file under the folder by its relative path, with its bytes.
QMap<QString, QByteArray> FolderContents(const QString& AFolder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(AFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.insert(QDir(AFolder).relativeFilePath(path), file.readAll());
    }
    return files;
}

QByteArray FileBytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QVariant Fixed(const char16_t* AText) {
    return QVariant::fromValue(TFixed::Parse(AText));
}

// A copy of the enterprise template without its catalogue rows, and the model writing it.
class ExportDataModelTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const QString& table : CatalogueTables)
            Db.Exec(QStringLiteral("DELETE FROM ") + table);
        Model = std::make_unique<TExportDataModel>(Db.DB(), TDisplayFormats(), true);
        Model->FProgress = &Progress;
        Tax = Db.Column(QStringLiteral("SELECT FIRST 1 CD_TAX FROM TAXES ORDER BY CD_TAX")).value(0);
        ASSERT_FALSE(Tax.isEmpty());
    }

    QString Folder() const { return Dir.path(); }
    QString PathOf(const QString& AName) const { return QDir(Folder()).filePath(AName); }

    void AddItem(const QString& ACode, const QVariantMap& AColumns = {}) {
        QStringList names{"CD_ITEM", "ACTIVE", "DS_ITEM", "CD_TAX"};
        QVariantMap values{{"CD_ITEM", ACode}, {"ACTIVE", "Y"}, {"DS_ITEM", ACode}, {"CD_TAX", Tax}};
        for (auto it = AColumns.begin(); it != AColumns.end(); ++it) {
            if (!values.contains(it.key())) names << it.key();
            values[it.key()] = it.value();
        }
        QStringList params;
        for (const QString& name : names)
            params << u':' + name;
        Db.Exec(QStringLiteral("INSERT INTO ITEMS (%1) VALUES (%2)")
                    .arg(names.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                values);
    }
    void AddSchema(const QString& ACode) {
        Db.Exec(
            QStringLiteral("INSERT INTO PRICE_SCHEMA (CD_SCHEMA, ACTIVE, IS_DEFAULT, APPLY_TO, PRICE_TYPE) "
                           "VALUES (:c, 'Y', 'N', 'S', 'P')"),
            {{"c", ACode}});
    }
    void AddColor(const QString& ACode, const QVariant& AFileName, const QVariant& APicture = {}) {
        Db.Exec(QStringLiteral("INSERT INTO COLORS (CD_COLOR, DS_COLOR, HAS_ORIENTATION, ALPHA_COLOR, "
                               "FILE_NAME, IMG_PHOTO) VALUES (:c, :c, 'N', '#FF000000', :f, :p)"),
                {{"c", ACode}, {"f", AFileName}, {"p", APicture}});
    }

    EnterpriseCopy Db;
    QTemporaryDir Dir;
    TRecordingProgress Progress;
    std::unique_ptr<TExportDataModel> Model;
    QString Tax;
};

TEST_F(ExportDataModelTest, AnEmptyTableGivesItsTwoHeadingLinesInAFolderCreatedWithItsParents) {
    const QString folder = PathOf(QStringLiteral("a/b/c"));
    Model->ExportPropertyTypes(folder);
    const TBasicLayout& layout = BasicLayout(QStringLiteral("PROPERTY_TYPES"));
    EXPECT_EQ(FileBytes(QDir(folder).filePath(QStringLiteral("PROPERTY_TYPES.TXT"))),
              TextFileBytes({layout.Legend, layout.DashLine()}));
    EXPECT_EQ(Progress.Events, QStringList{QStringLiteral("max 0")});
}

// A folder written by hand, one or two rows per table in key order, with per-item and
// per-row files and pictures: imported into a fresh enterprise and exported again, it
// comes back byte for byte.
TEST_F(ExportDataModelTest, AnImportedFolderIsExportedByteForByte) {
    QTemporaryDir source;
    const auto write = [&](const QString& AName, const QByteArray& ABytes) {
        const QString path = QDir(source.path()).filePath(AName);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    };
    const auto rows = [&](const QString& ATable, const QList<QVariantList>& ARows) {
        const TBasicLayout& layout = BasicLayout(ATable);
        QStringList lines{layout.Legend, layout.DashLine()};
        for (const QVariantList& row : ARows)
            lines << layout.Row(row);
        write(layout.FileName, TextFileBytes(lines));
    };
    const QVariant null;
    rows("PROPERTY_TYPES", {{"FINISH", "Acabado", "S", "Y", 20, "N", null, null, null, null, ""},
                            {"WOOD", "Madera ñ", "N", "N", 4, "Y", "1-10", 10, -2, 2, null}});
    rows("PROPERTY_GROUPS", {{"TABLES", "Mesas"}});
    rows("PROPERTIES", {{"TABLES", 1, "WOOD"}, {"TABLES", 2, "FINISH"}});
    rows("CATALOGUES", {{"CAT", "Catálogo", null}, {"OLD", "", "Viejo"}});
    rows("FAMILIES", {{"FAM", "Familia", null, "TABLES"}, {"SUB", "Sub", "FAM", null}});
    rows("PRICE_SCHEMA", {{"PVP", "Retail", "Y", "N", "S", "P", Tax, Fixed(u"0.5")},
                          {"WHS", null, "N", "N", "P", "C", null, null}});
    rows("PACKAGE_TYPES", {{"BOX", "Caja", Fixed(u"1"), Fixed(u"0.25"), Fixed(u"12.5"), null}});
    rows("MEASURE_UNITS", {{"UN", "Unidades"}});
    rows("ITEM_TYPES", {{"TAB", "Mesa", "UN", "CUT", "BOX", "FRAG", "N", "Y", "N", "01", "Y", "N", "N", "Y",
                         "N", "N", "N", "N"}});
    rows("MNF_STATIONS", {{"CUT", "Corte", "Y"}, {"PAI", "Pintura", "N"}});
    rows("COLORS", {{"OAK", "Roble", "Y", "#FF804020", "oak.png"}, {"WHI", "Blanco", "N", "#FFFFFFFF", ""}});
    rows("WARNINGS", {{"FRAG", "Frágil", 255}});
    rows("SYNONYMS", {{"FORMULA_DIM_X", "ANCHO", null}, {"FORMULA_DIM_Y", "FONDO", "DEPTH"}});
    rows("ITEMS",
         {{"MESA-01", "CAT", "FAM", "Mesa de roble", Tax, "TAB", Fixed(u"1200"), Fixed(u"800.5"),
           Fixed(u"0.125"), "OAK", null, Fixed(u"3"), "DIM_X * 0.1", null},
          {"SILLA", null, null, "Silla", Tax, null, null, null, null, null, null, null, null, null}});
    rows("PRICE_LIST", {{"PVP", "MESA-01", Fixed(u"450.5")},
                        {"WHS", "MESA-01", Fixed(u"300")},
                        {"PVP", "SILLA", Fixed(u"0.05")}});
    const TBasicLayout& configurations = BasicLayout(QStringLiteral("CONFIGURATIONS"));
    QVariantList member(configurations.Columns.size());
    member[0] = "MESA-01";
    member[1] = 1;
    member[4] = "CUT";
    member[5] = "Tablero";
    member[6] = "TABLERO";
    QVariantList second = member;
    second[1] = 12;
    second[2] = 2;
    second[8] = "PARENT.DIM_X - 20";
    rows("CONFIGURATIONS", {member, second});
    rows("ITEM_PROPERTIES", {{"MESA-01", "FINISH", ""}, {"MESA-01", "WOOD", QString(400, u'x')}});
    write(QStringLiteral("DRAWING_MESA-01.TXT"), ToCp1252(u"cube(1);\r\nsphere(2);\r\n"));
    write(QStringLiteral("STL_SILLA.STL"), StlFileBytes(QStringLiteral("solid ñ\r\nendsolid")));
    write(QStringLiteral("INITIAL_0012_MESA-01.TXT"), "A = 1\r\n");
    write(QStringLiteral("FINAL_0001_MESA-01.TXT"), "B = 2\r\nC = 3\r\n");
    write(QStringLiteral("MNF_STATIONS_IMAGES/CUT.PNG"), "station photo");
    write(QStringLiteral("COLOR_IMAGES/oak.png"), "grain");

    TImportDataModel import(Db.DB(), TDisplayFormats(), true);
    QStringList messages;
    import.FMessages = &messages;
    import.ImportAll(source.path());
    ASSERT_EQ(messages, QStringList{}) << messages.join(u'\n').toStdString();

    Model->ExportAll(Folder());

    const QMap<QString, QByteArray> expected = FolderContents(source.path());
    ASSERT_EQ(expected.size(), 23); // 17 tables, 4 per-item and per-row files, 2 pictures
    const QMap<QString, QByteArray> written = FolderContents(Folder());
    EXPECT_EQ(written.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(written.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
}

TEST_F(ExportDataModelTest, PerItemFilesFollowTheirValues) {
    const QByteArray picture("\x89PNG\r\n\x1a\nstored as is", 20);
    AddItem(QStringLiteral("A1"), {{"DS_EXPANDED", ""},
                                   {"DS_TECHNICAL", "Line 1\r\nLine 2"},
                                   {"SCRIPT_DRAWING", " \r\n\t \r\n"},
                                   {"SCRIPT_STL", "solid é"},
                                   {"IMG_DRAW_2", picture}});
    AddItem(QStringLiteral("B2"), {{"SCRIPT_DRAWING", "cube(1);"}});
    AddItem(QStringLiteral("C3"));
    AddColor(QStringLiteral("OAK"), QStringLiteral("oak.png"));
    AddColor(QStringLiteral("ASH"), QVariant());
    AddColor(QStringLiteral("ELM"), QStringLiteral("  "));
    Model->ExportItemScripts(Folder());
    Model->ExportClrImages(Folder());

    const QMap<QString, QByteArray> expected{
        {"EXPANDED_A1.TXT", "\r\n"},        {"TECHNICAL_A1.TXT", "Line 1\r\nLine 2\r\n"},
        {"DRAWING_B2.TXT", "cube(1);\r\n"}, {"STL_A1.STL", StlFileBytes(QStringLiteral("solid é"))},
        {"IMG_DRAW_2_A1.PNG", picture},     {"COLOR_IMAGES/oak.png", ""}};
    const QMap<QString, QByteArray> written = FolderContents(Folder());
    EXPECT_EQ(written.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(written.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(ExportDataModelTest, AReExportRemovesTheFilesOfLostValuesAndKeepsOtherPictures) {
    AddItem(QStringLiteral("A1"), {{"DS_EXPANDED", "Roble"}, {"SCRIPT_STL", "solid"}});
    AddItem(QStringLiteral("B2"), {{"DS_EXPANDED", "Haya"}});
    AddColor(QStringLiteral("OAK"), QStringLiteral("oak.png"), QByteArray("first"));
    Db.Exec(QStringLiteral("INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE, IMG_PHOTO) "
                           "VALUES ('CUT', 'Corte', 'Y', :p)"),
            {{"p", QByteArray("photo")}});
    Model->ExportItems(Folder());
    Model->ExportItemScripts(Folder());
    Model->ExportClrImages(Folder());
    Model->ExportMnfStationsImages(Folder());

    Db.Exec(QStringLiteral("UPDATE ITEMS SET DS_EXPANDED = NULL, SCRIPT_STL = NULL WHERE CD_ITEM = 'A1'"));
    Db.Exec(QStringLiteral("DELETE FROM ITEMS WHERE CD_ITEM = 'B2'"));
    Db.Exec(QStringLiteral("UPDATE COLORS SET FILE_NAME = NULL"));
    Db.Exec(QStringLiteral("UPDATE MNF_STATIONS SET IMG_PHOTO = NULL"));
    Model->ExportItems(Folder());
    Model->ExportItemScripts(Folder());
    Model->ExportClrImages(Folder());
    Model->ExportMnfStationsImages(Folder());

    const QMap<QString, QByteArray> written = FolderContents(Folder());
    EXPECT_EQ(written.keys(),
              (QStringList{"COLOR_IMAGES/oak.png", "ITEMS.TXT", "MNF_STATIONS_IMAGES/CUT.PNG"}));
    EXPECT_EQ(SplitBasicLines(FromCp1252(written.value("ITEMS.TXT"))).size(), 3);
}

TEST_F(ExportDataModelTest, NumbersAreWrittenFromTheExactValueWhateverTheLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AddSchema(QStringLiteral("A"));
    AddSchema(QStringLiteral("B"));
    AddSchema(QStringLiteral("C"));
    AddItem(QStringLiteral("X"), {{"DIM_X", "1.5"}, {"DIM_Y", "-0.125"}});
    Db.Exec(QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES "
                           "('A', 'X', 12.3456)"));
    Db.Exec(QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES ('B', 'X', 9.999)"));
    Db.Exec(QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES ('C', 'X', -0.005)"));
    Model->ExportItems(Folder());
    Model->ExportPrices(Folder());
    QLocale::setDefault(saved);

    const TBasicLayout& prices = BasicLayout(QStringLiteral("PRICE_LIST"));
    const QStringList priceLines = ReadBasicTextFile(PathOf(QStringLiteral("PRICES.TXT")));
    ASSERT_EQ(priceLines.size(), 5);
    QStringList written;
    for (int i = 2; i < priceLines.size(); ++i)
        written << prices.Cut(priceLines[i]).value(2);
    EXPECT_EQ(written, (QStringList{"12.35", "10.00", "-0.01"}));

    const TBasicLayout& items = BasicLayout(QStringLiteral("ITEMS"));
    const QStringList item = items.Cut(ReadBasicTextFile(PathOf(QStringLiteral("ITEMS.TXT"))).value(2));
    EXPECT_EQ(item.value(items.IndexOf(QStringLiteral("DIM_X"))), QStringLiteral("1.5"));
    EXPECT_EQ(item.value(items.IndexOf(QStringLiteral("DIM_Y"))), QStringLiteral("-0.125"));
    EXPECT_EQ(item.value(items.IndexOf(QStringLiteral("DIM_Z"))), QStringLiteral("NULL"));
}

// A value that would shift or split its row, or a code that is no file name, stops the
// operation; the file of the previous export stays as it was.
TEST_F(ExportDataModelTest, AValueThatDoesNotFitStopsTheOperationAndKeepsTheOldFile) {
    struct Case {
        const char* Name;
        std::function<void(ExportDataModelTest&)> Arrange;
        void (TExportDataModel::*Export)(const QString&);
        const char* File;
        QStringList Named;
    };
    const QList<Case> cases{
        {"401 characters",
         [](ExportDataModelTest& t) {
             t.AddItem(QStringLiteral("MESA"));
             t.Db.Exec(QStringLiteral(
                 "INSERT INTO PROPERTY_TYPES (CD_PROPERTY_TYPE, DS_PROPERTY_TYPE, DATA_TYPE, "
                 "ALLOW_NULL, MAX_LENGTH, WITH_SIGN) VALUES ('WOOD', 'Wood', 'S', 'Y', 400, 'N')"));
             t.Db.Exec(
                 QStringLiteral("INSERT INTO ITEM_PROPERTIES (CD_ITEM, CD_PROPERTY_TYPE, PROPERTY_VALUE) "
                                "VALUES ('MESA', 'WOOD', :v)"),
                 {{"v", QString(401, u'x')}});
         },
         &TExportDataModel::ExportItemProperties,
         "ITEM_PROPERTIES.TXT",
         {"ITEM_PROPERTIES.TXT", "MESA", "PROPERTY_VALUE", "401"}},
        {"line break",
         [](ExportDataModelTest& t) {
             t.AddItem(QStringLiteral("SILLA"), {{"DS_ITEM", "Silla\r\nde pino"}});
         },
         &TExportDataModel::ExportItems,
         "ITEMS.TXT",
         {"ITEMS.TXT", "SILLA", "DS_ITEM"}},
        {"no file name",
         [](ExportDataModelTest& t) {
             t.AddItem(QStringLiteral("A/B"), {{"DS_TECHNICAL", "text"}});
         },
         &TExportDataModel::ExportItems_DescrTechnical,
         "TECHNICAL_OLD.TXT",
         {"TECHNICAL_", "A/B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const QString& table : CatalogueTables)
            Db.Exec(QStringLiteral("DELETE FROM ") + table);
        const QString old = PathOf(QLatin1String(c.File));
        {
            QFile file(old);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("previous export");
        }
        c.Arrange(*this);
        try {
            (Model.get()->*c.Export)(Folder());
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            for (const QString& part : c.Named)
                EXPECT_TRUE(error.Message().contains(part)) << error.Message().toStdString();
        }
        EXPECT_EQ(FileBytes(old), QByteArray("previous export"));
    }
}

TEST_F(ExportDataModelTest, ConfigurationScriptsAreNamedByMemberAndParent) {
    AddItem(QStringLiteral("MESA"));
    Db.Exec(QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, "
                           "SCRIPT_INITIAL, SCRIPT_FINAL) VALUES ('MESA', 7, 'X', 'A = 1', NULL)"));
    Db.Exec(QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, "
                           "SCRIPT_INITIAL, SCRIPT_FINAL) VALUES ('MESA', 12345, 'X', NULL, '')"));
    {
        QFile stale(PathOf(QStringLiteral("INITIAL_0001_GONE.TXT")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    Model->ExportConfigScripts(Folder());
    const QMap<QString, QByteArray> written = FolderContents(Folder());
    EXPECT_EQ(written.keys(),
              (QStringList{"FINAL_12345_MESA.TXT", "INITIAL_0007_MESA.TXT", "ITEM_PROPERTIES.TXT"}));
    EXPECT_EQ(written.value("INITIAL_0007_MESA.TXT"), QByteArray("A = 1\r\n"));
    EXPECT_EQ(written.value("FINAL_12345_MESA.TXT"), QByteArray("\r\n"));
    EXPECT_TRUE(Progress.Events.contains(QStringLiteral("0007 => MESA")));
}

} // namespace
