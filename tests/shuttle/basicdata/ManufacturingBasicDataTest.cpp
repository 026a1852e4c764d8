// The manufacturing catalogue loader on copies of an enterprise database: the shipped
// catalogue against the desktop import, and small folders for the edge cases.

#include "BasicDataFormat.h"
#include "CatalogueTemplate.h"
#include "DB_ManufacturingBasicData.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList CatalogueTables{
    "PROPERTY_TYPES", "PROPERTY_GROUPS", "PROPERTIES", "CATALOGUES",     "FAMILIES",       "PRICE_SCHEMA",
    "PACKAGE_TYPES",  "MEASURE_UNITS",   "ITEM_TYPES", "MNF_STATIONS",   "COLORS",         "WARNINGS",
    "SYNONYMS",       "ITEMS",           "PRICE_LIST", "CONFIGURATIONS", "ITEM_PROPERTIES"};

// Every row of the tables as text, ordered, without the columns named.
QStringList Dump(TDBController& db, const QStringList& tables, const QStringList& without = {}) {
    QStringList dump;
    for (const QString& table : tables) {
        const std::unique_ptr<TQuery> query = db.GetQuery({"SELECT * FROM " + table});
        QStringList rows;
        for (query->Open(); !query->Eof(); query->Next()) {
            QStringList values;
            for (int i = 0; i < query->FieldCount(); ++i)
                if (!without.contains(query->FieldName(i)))
                    values << query->FieldName(i) + "=" + query->Value(i).toString();
            rows << table + ": " + values.join('|');
        }
        rows.sort();
        dump << rows;
    }
    return dump;
}

bool HasProblemLine(const QStringList& log) {
    for (const QString& line : log)
        if (line.startsWith("There is a problem") || line.contains("does not exists") ||
            line.startsWith(QString::fromUtf8("Falta el archivo")))
            return true;
    return false;
}

// A basic-data folder of a few files beside a request file.
class SmallFolder {
public:
    explicit SmallFolder(const QString& name = "BasicDataES") : FFolder(QDir(FRoot.path()).filePath(name)) {
        QDir().mkpath(FFolder);
    }
    QString Request() const { return QDir(FRoot.path()).filePath("Shuttle.INI"); }
    QString Folder() const { return FFolder; }

    // The legend, the dash line, then the rows; an empty list is a blank line.
    void Table(const QString& table, const QList<QVariantList>& rows) {
        const TBasicLayout& layout = BasicLayout(table);
        QStringList lines{layout.Legend, layout.DashLine()};
        for (const QVariantList& row : rows)
            lines << (row.isEmpty() ? QString() : layout.Row(row));
        File(layout.FileName, TextFileBytes(lines));
    }
    void File(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(FFolder).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir FRoot;
    QString FFolder;
};

class ManufacturingBasicData : public ::testing::Test {
protected:
    // The step with every switch on, on the folder beside the request.
    QStringList Run(TDBController& db, const QString& request, const QString& language = "es_ES",
                    QStringList* kept = nullptr) {
        TDB_ManufacturingBasicData step;
        QStringList own;
        QStringList& log = kept ? *kept : own;
        step.FLanguage = language;
        step.FDBType = TDBType::dbtFirebird;
        step.FDB = &db;
        step.FDBController = &db;
        step.FProgress = &FProgress;
        step.FLog = &log;
        step.FDataPath = request;
        step.SetAllSwitches(true);
        step.Execute();
        return log;
    }
    QString ShippedRequest() const {
        return QDir(ShippedCatalogueFolder(true) + "/..").filePath("Shuttle.INI");
    }

    TRecordingProgress FProgress;
};

} // namespace

TEST_F(ManufacturingBasicData, TheShippedCatalogueLoadsAsTheImportDoesAndASecondLoadChangesNothing) {
    EnterpriseCopy database;
    const QStringList log = Run(database.DB(), ShippedRequest());
    EXPECT_FALSE(HasProblemLine(log)) << log.join('\n').toStdString();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), "Inserting Data into PROPERTY TYPES                      ");
    EXPECT_TRUE(log.contains("Inserting Data into COLORS                             "));
    const int price = int(log.indexOf(QRegularExpression("^Updating Prices : '.+'$")));
    ASSERT_GE(price, 0);
    EXPECT_TRUE(log[price + 1].startsWith("ITEMS => PRICES: ")) << log[price + 1].toStdString();

    // The import sets the scripts of the rows and the item pictures; only the loader
    // reads the two descriptions.
    const QStringList differing{"DS_EXPANDED", "DS_TECHNICAL",   "IMG_DRAW_1",  "IMG_DRAW_2",
                                "IMG_DRAW_3",  "SCRIPT_INITIAL", "SCRIPT_FINAL"};
    CatalogueCopy imported(true);
    const QStringList loaded = Dump(database.DB(), CatalogueTables, differing);
    EXPECT_EQ(loaded, Dump(imported.DB(), CatalogueTables, differing));
    EXPECT_GT(Scalar(database.DB(), "SELECT COUNT(*) FROM ITEMS WHERE DS_EXPANDED IS NOT NULL"), 0);
    EXPECT_GT(Scalar(database.DB(), "SELECT COUNT(*) FROM COLORS WHERE IMG_PHOTO IS NOT NULL"), 0);
    EXPECT_GT(Scalar(database.DB(), "SELECT COUNT(*) FROM MNF_STATIONS WHERE IMG_PHOTO IS NOT NULL"), 0);

    const QStringList whole = Dump(database.DB(), CatalogueTables);
    const QStringList again = Run(database.DB(), ShippedRequest());
    EXPECT_FALSE(HasProblemLine(again)) << again.join('\n').toStdString();
    EXPECT_EQ(Dump(database.DB(), CatalogueTables), whole);
}

TEST_F(ManufacturingBasicData, TheEnglishCatalogueLoadsAsTheImportDoes) {
    TemplateCopy database(EnterpriseFile(false), "ENTERPRISE");
    const QString request = QDir(ShippedCatalogueFolder(false) + "/..").filePath("Shuttle.INI");
    const QStringList log = Run(database.DB(), request, "en_GB");
    EXPECT_FALSE(HasProblemLine(log)) << log.join('\n').toStdString();
    const QStringList differing{"DS_EXPANDED", "DS_TECHNICAL",   "IMG_DRAW_1",  "IMG_DRAW_2",
                                "IMG_DRAW_3",  "SCRIPT_INITIAL", "SCRIPT_FINAL"};
    CatalogueCopy imported(false);
    EXPECT_EQ(Dump(database.DB(), CatalogueTables, differing),
              Dump(imported.DB(), CatalogueTables, differing));
}

TEST_F(ManufacturingBasicData, TheLanguageChoosesTheFolder) {
    const struct {
        const char* Language;
        const char* Folder;
    } cases[] = {{"es_AR", "BasicDataES"},
                 {"es_ES", "BasicDataES"},
                 {"pt_BR", "BasicDataEN"},
                 {"en_US", "BasicDataEN"}};
    for (const auto& c : cases) {
        TDB_ManufacturingBasicData step;
        step.FLanguage = c.Language;
        step.FDataPath = "/some/where/Shuttle.INI";
        EXPECT_EQ(step.DataFolder(), QString("/some/where/") + c.Folder) << c.Language;
    }
}

TEST_F(ManufacturingBasicData, BlankLinesKeepTheirNumber) {
    CatalogueCopy database(true);
    const QString tax = database.Column("SELECT FIRST 1 CD_TAX FROM ITEMS").value(0);
    SmallFolder folder;
    const QVariantList item{"NEWA",     QVariant(), QVariant(), "New A",    tax,
                            QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                            QVariant(), QVariant(), QVariant(), QVariant()};
    QVariantList second = item;
    second[0] = "NEWB";
    folder.Table("ITEMS", {item, {}, second});
    const QStringList log = Run(database.DB(), folder.Request());
    EXPECT_TRUE(log.contains("ITEMS: 2"));
    EXPECT_FALSE(log.contains("ITEMS: 3"));
    EXPECT_TRUE(log.contains("ITEMS: 4"));
    EXPECT_EQ(database.Column("SELECT ACTIVE FROM ITEMS WHERE CD_ITEM = 'NEWB'"), QStringList{"Y"});
}

// The load is all or nothing: a line the loader refuses, or a row the database refuses,
// stops it, naming the file, the line and the field in the run's language, and nothing of
// the run is stored, the tables loaded before included.
TEST_F(ManufacturingBasicData, ARefusedRowStopsTheWholeLoadAndNothingIsStored) {
    const QVariant null;
    const auto measures = [](const QByteArray& ALine) {
        return [ALine](SmallFolder& AFolder, CatalogueCopy&) {
            const TBasicLayout& units = BasicLayout("MEASURE_UNITS");
            AFolder.File(units.FileName, TextFileBytes({units.Legend, units.DashLine()}) + ALine + "\r\n");
        };
    };
    struct TCase {
        const char* Name;
        const char* Language;
        std::function<void(SmallFolder&, CatalogueCopy&)> Write;
        const char* Said;
    };
    const TCase cases[] = {
        {"not a number", "en_GB",
         [&](SmallFolder& AFolder, CatalogueCopy&) {
             AFolder.Table("PACKAGE_TYPES", {{"PX1", "No volume", "1", "2", null, null}});
         },
         "PACKAGE_TYPES.TXT\", line 3: the field DEC_VOLUME takes a number, not \"\"."},
        {"refused by the database", "en_GB",
         [](SmallFolder& AFolder, CatalogueCopy& ADatabase) {
             const QString type =
                 ADatabase.Column("SELECT FIRST 1 CD_PROPERTY_TYPE FROM PROPERTY_TYPES").value(0);
             AFolder.Table("PROPERTIES", {{"NEWGROUP", 1, type}, {"NO-SUCH-GROUP", 1, type}});
         },
         "PROPERTIES.TXT\", line 4: the database refuses the row: "},
        {"code one too wide", "es_ES", measures("KGSXKilo                "),
         "MEASURE_UNITS.TXT», línea 3: el campo CD_MEASURE_UNIT es más largo que sus 3 caracteres."},
        {"cut in the middle", "en_GB", measures("KG  Kil"),
         "MEASURE_UNITS.TXT\", line 3: the line ends after 7 of the 24 characters of a row"},
        {"undefined byte", "en_GB", measures("KG  Ki\x8Fo                "),
         "MEASURE_UNITS.TXT\", line 3: the field DS_MEASURE_UNIT holds the byte 0x8F"},
        {"a row in utf-8 among windows-1252 ones", "es_ES",
         measures("KG  Kil\xF3                \r\nMT  M\xC3\xA9tro              "),
         "MEASURE_UNITS.TXT», línea 4: esta línea está escrita en UTF-8"},
        {"the family of an item missing with its file", "es_ES",
         [](SmallFolder& AFolder, CatalogueCopy& ADatabase) {
             QVariantList item(BasicLayout("ITEMS").Columns.size());
             item[0] = "NEWA";
             item[2] = "NO-SUCH-FAMILY";
             item[3] = "New A";
             item[4] = ADatabase.Column("SELECT FIRST 1 CD_TAX FROM ITEMS").value(0);
             AFolder.Table("ITEMS", {item});
         },
         "ITEMS.TXT», línea 3: la fila se refiere a datos que no están en la base de datos, y falta en la "
         "carpeta"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CatalogueCopy database(true);
        const QStringList before = Dump(database.DB(), CatalogueTables);
        const QString tax = database.Column("SELECT FIRST 1 CD_TAX FROM ITEMS").value(0);
        SmallFolder folder(QString::fromLatin1(c.Language).startsWith(u"es") ? "BasicDataES" : "BasicDataEN");
        folder.Table("PROPERTY_GROUPS", {{"NEWGROUP", "New group"}});
        QVariantList item(BasicLayout("ITEMS").Columns.size());
        item[0] = "NEWA";
        item[3] = "New A";
        item[4] = tax;
        folder.Table("ITEMS", {item});
        c.Write(folder, database);
        try {
            Run(database.DB(), folder.Request(), c.Language);
            ADD_FAILURE() << "loaded";
        } catch (const EBasicDataFile& refused) {
            EXPECT_TRUE(refused.Message().contains(QString::fromUtf8(c.Said)))
                << refused.Message().toStdString();
        }
        EXPECT_FALSE(database.DB().InTransaction());
        EXPECT_EQ(Dump(database.DB(), CatalogueTables), before);
    }
}

// The rows a file names per key replace that key's rows, each key deleted once wherever
// its lines are; a refused line leaves every key as it was.
TEST_F(ManufacturingBasicData, ReplacePerKeyDeletesAKeyOnceAndARefusedLineKeepsEveryRow) {
    CatalogueCopy database(true);
    TDBController& db = database.DB();
    const QString group = database.Column("SELECT FIRST 1 CD_PROPERTY_GROUP FROM PROPERTY_GROUPS").value(0);
    const QString other =
        database.Column("SELECT FIRST 1 SKIP 1 CD_PROPERTY_GROUP FROM PROPERTY_GROUPS").value(0);
    const QStringList types = database.Column("SELECT FIRST 5 CD_PROPERTY_TYPE FROM PROPERTY_TYPES");
    ASSERT_FALSE(other.isEmpty());
    ASSERT_EQ(types.size(), 5);
    const QString item = database.Column("SELECT FIRST 1 CD_ITEM FROM PRICE_LIST").value(0);
    const QStringList schemas =
        database.Column("SELECT CD_SCHEMA FROM PRICE_LIST WHERE CD_ITEM = :i ORDER BY 1", {{"i", item}});
    ASSERT_GE(schemas.size(), 1);

    SmallFolder folder;
    // Lines 3 and 7 of the file name the group; the others another group.
    folder.Table("PROPERTIES", {{group, 1, types[0]},
                                {other, 1, types[1]},
                                {other, 2, types[2]},
                                {other, 3, types[3]},
                                {group, 2, types[4]}});
    Run(db, folder.Request());
    EXPECT_EQ(database.Column("SELECT CD_PROPERTY_TYPE FROM PROPERTIES WHERE CD_PROPERTY_GROUP = :g ORDER BY "
                              "NM_PROPERTY",
                              {{"g", group}}),
              (QStringList{types[0], types[4]}));
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM PROPERTIES WHERE CD_PROPERTY_GROUP = '" + other + "'"), 3);

    const QStringList before = Dump(db, {"PROPERTIES", "PRICE_LIST"});
    folder.Table("PROPERTIES", {{group, 1, types[1]}});
    folder.Table("PRICE_LIST", {{schemas[0], item, QVariant()}});
    QStringList log;
    try {
        Run(db, folder.Request(), "es_ES", &log);
        ADD_FAILURE() << "loaded";
    } catch (const EBasicDataFile& refused) {
        EXPECT_TRUE(refused.Message().contains("PRICES.TXT», línea 3: el campo PRICE necesita un número."))
            << refused.Message().toStdString();
    }
    EXPECT_TRUE(log.contains("Updating Prices : '" + item + "'")) << log.join('\n').toStdString();
    EXPECT_EQ(Dump(db, {"PROPERTIES", "PRICE_LIST"}), before);
}

TEST_F(ManufacturingBasicData, AnItemTypeKeepsItsAuxiliaryPart) {
    CatalogueCopy database(true);
    const QString type = database.Column("SELECT FIRST 1 CD_ITEM_TYPE FROM ITEM_TYPES").value(0);
    database.Exec("UPDATE ITEM_TYPES SET AUXILIARY_PART = 'Y' WHERE CD_ITEM_TYPE = :t", {{"t", type}});
    SmallFolder folder;
    QVariantList row{type, "Renamed", QVariant(), QVariant(), QVariant(), QVariant(), "N", "N", "N",
                     "",   "N",       "N",        "N",        "N",        "N",        "N", "N", "N"};
    folder.Table("ITEM_TYPES", {row});
    const QStringList log = Run(database.DB(), folder.Request());
    EXPECT_TRUE(log.contains("ITEM_TYPES: 2")) << log.join('\n').toStdString();
    EXPECT_EQ(database.Column("SELECT DS_ITEM_TYPE FROM ITEM_TYPES WHERE CD_ITEM_TYPE = :t", {{"t", type}}),
              QStringList{"Renamed"});
    EXPECT_EQ(database.Column("SELECT AUXILIARY_PART FROM ITEM_TYPES WHERE CD_ITEM_TYPE = :t", {{"t", type}}),
              QStringList{"Y"});
}

TEST_F(ManufacturingBasicData, PerItemTextsAndColourPicturesComeFromTheirOwnFiles) {
    CatalogueCopy database(true);
    TDBController& db = database.DB();
    database.Exec("UPDATE ITEMS SET DS_EXPANDED = NULL");
    const QString item = database.Column("SELECT FIRST 1 CD_ITEM FROM ITEMS ORDER BY CD_ITEM").value(0);
    database.Exec("UPDATE COLORS SET IMG_PHOTO = NULL");
    const QStringList colors = database.Column("SELECT FIRST 3 CD_COLOR FROM COLORS ORDER BY CD_COLOR");
    ASSERT_EQ(colors.size(), 3);
    database.Exec("UPDATE COLORS SET FILE_NAME = 'only-old.png' WHERE CD_COLOR = :c", {{"c", colors[0]}});
    database.Exec("UPDATE COLORS SET FILE_NAME = '../new.PNG' WHERE CD_COLOR = :c", {{"c", colors[1]}});
    database.Exec("UPDATE COLORS SET FILE_NAME = '' WHERE CD_COLOR = :c", {{"c", colors[2]}});

    SmallFolder folder;
    folder.File("expanded_" + item + ".txt", TextFileBytes({"First line", "Second line"}));
    folder.File("EXPANDED_NO-SUCH-ITEM.TXT", TextFileBytes({"Nobody's"}));
    folder.File("COLOR_IMAGES/only-old.png", "old picture");
    folder.File("COLORS/NEW.png", "new picture");
    const QStringList others =
        database.Column("SELECT CD_ITEM FROM ITEMS WHERE CD_ITEM <> :i ORDER BY 1", {{"i", item}});
    const auto otherItems = [&] {
        QStringList rows = Dump(db, {"ITEMS"});
        rows.removeIf([&](const QString& row) { return row.contains("CD_ITEM=" + item + "|"); });
        return rows;
    };
    const QStringList before = otherItems();
    folder.File(ItemFileName(TItemFile::Stl, item), StlFileBytes("cube([1, 2, 3]);"));
    const QStringList log = Run(db, folder.Request());

    const std::unique_ptr<TQuery> expanded =
        db.GetQuery({"SELECT DS_EXPANDED FROM ITEMS WHERE CD_ITEM = :i"});
    expanded->SetParam("i", item);
    expanded->Open();
    EXPECT_EQ(expanded->Value(0).toString(), QString("First line\r\nSecond line\r\n"));
    expanded->Close();
    EXPECT_TRUE(log.contains("Updating Expanded Description : NO-SUCH-ITEM"));
    EXPECT_EQ(log.filter("ITEMS => DESCR_EXPANDED: 1").size(), 1);
    EXPECT_EQ(database.Column("SELECT SCRIPT_STL FROM ITEMS WHERE CD_ITEM = :i", {{"i", item}}),
              QStringList{"cube([1, 2, 3]);"});
    EXPECT_EQ(log.filter("Updating Script : ").size(), others.size() + 1);
    EXPECT_EQ(otherItems(), before);

    const auto picture = [&](const QString& color) {
        const std::unique_ptr<TQuery> query =
            db.GetQuery({"SELECT IMG_PHOTO FROM COLORS WHERE CD_COLOR = :c"});
        query->SetParam("c", color);
        query->Open();
        return query->Value(0).toByteArray();
    };
    EXPECT_EQ(picture(colors[0]), QByteArray());
    EXPECT_EQ(picture(colors[1]), QByteArray("new picture"));
    EXPECT_EQ(picture(colors[2]), QByteArray());
}

// A folder that is not there, or an empty one, stops the load before its first step: there
// is nothing to store, and that is no success.
TEST_F(ManufacturingBasicData, AMissingOrEmptyFolderStopsTheLoadBeforeAnythingIsWritten) {
    for (const bool made : {false, true}) {
        EnterpriseCopy database;
        QTemporaryDir root;
        if (made) QDir(root.path()).mkdir("BasicDataES");
        const QString folder = QDir(root.path()).filePath("BasicDataES");
        QStringList log;
        try {
            Run(database.DB(), QDir(root.path()).filePath("Shuttle.INI"), "es_ES", &log);
            ADD_FAILURE() << "the load went on without its folder";
        } catch (const EBasicDataFile& refusal) {
            EXPECT_EQ(refusal.Message(), QString("No se pueden importar los datos básicos: ") +
                                             (made ? "la carpeta «" + folder + "» está vacía."
                                                   : "no está la carpeta «" + folder + "».") +
                                             " No se ha importado nada.");
        }
        EXPECT_TRUE(log.filter("Inserting Data into ").isEmpty()) << log.join('\n').toStdString();
        EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM ITEMS"), 0);
    }
}

TEST_F(ManufacturingBasicData, ConfigurationRowsAreUpdatedInPlaceOrAddedByParentAndMember) {
    CatalogueCopy database(true);
    TDBController& db = database.DB();
    const QString parent =
        database.Column("SELECT FIRST 1 CD_PARENT FROM CONFIGURATIONS ORDER BY 1").value(0);
    const qint64 members =
        Scalar(db, "SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = '" + parent + "'");
    const QString script =
        database
            .Column("SELECT FIRST 1 NM_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = :p ORDER BY 1",
                    {{"p", parent}})
            .value(0);
    database.Exec(
        "UPDATE CONFIGURATIONS SET SCRIPT_INITIAL = 'kept' WHERE CD_PARENT = :p AND NM_COMPONENT = :n",
        {{"p", parent}, {"n", script}});
    const int columns = int(BasicLayout("CONFIGURATIONS").Columns.size());
    QVariantList present(columns);
    present[0] = parent;
    present[1] = script.toInt();
    present[2] = 2;
    present[6] = "TABLERO";
    present[44] = "PRICE * 2";
    QVariantList added(columns);
    added[0] = parent;
    added[1] = 98;
    added[6] = "";
    SmallFolder folder;
    folder.Table("CONFIGURATIONS", {present, added});
    const QStringList log = Run(db, folder.Request());
    EXPECT_TRUE(log.contains("CONFIGURATIONS: 2"));
    EXPECT_TRUE(log.contains("CONFIGURATIONS: 3"));
    EXPECT_TRUE(log.filter("There is a problem").isEmpty()) << log.join('\n').toStdString();
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = '" + parent + "'"),
              members + 1);

    const auto row = [&](const QString& member) {
        const std::unique_ptr<TQuery> query = db.GetQuery(
            {"SELECT PACKAGE, FORMULA_CD_COMPONENT, FORMULA_PRICE, SCRIPT_INITIAL FROM CONFIGURATIONS",
             "WHERE CD_PARENT = :p AND NM_COMPONENT = :n"});
        query->SetParam("p", parent);
        query->SetParam("n", member);
        query->Open();
        QStringList values;
        for (int i = 0; i < 4; ++i)
            values << (query->Value(i).isNull() ? QString("null") : query->Value(i).toString());
        return values;
    };
    EXPECT_EQ(row(script), (QStringList{"2", "TABLERO", "PRICE * 2", "kept"}));
    EXPECT_EQ(row("98"), (QStringList{"null", "", "null", "null"}));
}

// On a table that held nothing a refused line takes every new row with it.
TEST_F(ManufacturingBasicData, ARefusedKeyLeavesNoRowInATableThatWasEmpty) {
    EnterpriseCopy database;
    const QString tax = database.Column("SELECT FIRST 1 CD_TAX FROM TAXES ORDER BY CD_TAX").value(0);
    SmallFolder folder;
    folder.Table("PRICE_SCHEMA", {{"S1", "Sale", "Y", "Y", "S", "N", QVariant(), QVariant()},
                                  {"S2", "Shop", "Y", "N", "S", "N", QVariant(), QVariant()}});
    QVariantList item(BasicLayout("ITEMS").Columns.size());
    item[0] = "I1";
    item[3] = "One";
    item[4] = tax;
    QVariantList other = item;
    other[0] = "I2";
    folder.Table("ITEMS", {item, other});
    folder.Table("PRICE_LIST", {{"S1", "I1", "10"}, {"S1", "I2", "5"}, {"S2", "I1", QVariant()}});
    EXPECT_THROW(Run(database.DB(), folder.Request()), EBasicDataFile);
    for (const char* table : {"PRICE_LIST", "ITEMS", "PRICE_SCHEMA"})
        EXPECT_EQ(Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))),
                  0)
            << table;
}
