#include "BasicDataFormat.h"
#include "Corvelan.Cp1252.h"
#include "Corvelan.DisplayFormats.h"
#include "ModelImportData.h"
#include "RecordingProgress.h"
#include "TestImages.h"
#include "TestTemplates.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString InsertProblem = QStringLiteral("There is a problem with the next Insert instruction:");

// A copy of the enterprise template, a basic-data folder and the model reading it.
class ImportDataModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Model = std::make_unique<TImportDataModel>(Db.DB(), TDisplayFormats(), true);
        Model->FMessages = &Messages;
        Model->FProgress = &Progress;
        Tax = Db.Column(QStringLiteral("SELECT FIRST 1 CD_TAX FROM TAXES ORDER BY CD_TAX")).value(0);
        ASSERT_FALSE(Tax.isEmpty());
    }

    QString Folder() const { return Dir.path(); }

    void WriteFile(const QString& AName, const QByteArray& ABytes, const QString& ASub = {}) {
        QDir dir(Folder());
        if (!ASub.isEmpty()) {
            dir.mkpath(ASub);
            dir.cd(ASub);
        }
        QFile file(dir.filePath(AName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }
    // A table file of those data lines, as they stand.
    void WriteLines(const QString& ATable, const QStringList& ALines) {
        const TBasicLayout& layout = BasicLayout(ATable);
        WriteFile(layout.FileName, TextFileBytes(QStringList{layout.Legend, layout.DashLine()} + ALines));
    }
    void WriteRows(const QString& ATable, const QList<QVariantList>& ARows) {
        QStringList lines;
        for (const QVariantList& row : ARows)
            lines << BasicLayout(ATable).Row(row);
        WriteLines(ATable, lines);
    }
    QVariantList ItemRow(const QString& ACode, const QString& AName) const {
        const QVariant null;
        return {ACode, null, null, AName, Tax, null, null, null, null, null, null, null, null, null};
    }
    void AddItem(const QString& ACode, const QString& AActive = QStringLiteral("Y")) {
        Db.Exec(
            QStringLiteral("INSERT INTO ITEMS (CD_ITEM, ACTIVE, DS_ITEM, CD_TAX) VALUES (:c, :a, :c, :t)"),
            {{"c", ACode}, {"a", AActive}, {"t", Tax}});
    }
    void AddSchema(const QString& ACode) {
        Db.Exec(
            QStringLiteral("INSERT INTO PRICE_SCHEMA (CD_SCHEMA, ACTIVE, IS_DEFAULT, APPLY_TO, PRICE_TYPE) "
                           "VALUES (:c, 'Y', 'N', 'S', 'P')"),
            {{"c", ACode}});
    }
    void AddMember(const QString& AParent, int ANumber) {
        Db.Exec(QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT) "
                               "VALUES (:p, :n, 'X')"),
                {{"p", AParent}, {"n", ANumber}});
    }
    QStringList Rows(const QString& ASQL) { return Db.Column(ASQL); }

    EnterpriseCopy Db;
    QTemporaryDir Dir;
    QStringList Messages;
    TRecordingProgress Progress;
    std::unique_ptr<TImportDataModel> Model;
    QString Tax;
};

TEST_F(ImportDataModelTest, CataloguesTellEmptyFromNullAndSkipBlankLines) {
    const TBasicLayout& layout = BasicLayout(QStringLiteral("CATALOGUES"));
    WriteLines(QStringLiteral("CATALOGUES"),
               {layout.Row({QStringLiteral("C1"), QStringLiteral("Empty"), QString()}),
                layout.Row({QStringLiteral("C2"), QStringLiteral("Null"), QVariant()}),
                QStringLiteral("   \t"),
                layout.Row({QStringLiteral("C3"), QStringLiteral("Word"), QStringLiteral("null")})});
    Model->ImportCatalogues(Folder());

    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_CATALOGUE || '|' || DS_CATALOGUE || '|' || COALESCE(SYNONYM_TWO, "
                            "'<null>') FROM CATALOGUES ORDER BY 1")),
        (QStringList{"C1|Empty|", "C2|Null|<null>", "C3|Word|null"}));
    // The blank line takes no step; the maximum counts every line of the file.
    EXPECT_EQ(Progress.Events, (QStringList{"max 6", "'C1' => 'Empty'", "'C2' => 'Null'", "'C3' => 'Word'"}));

    // Without updates an existing key is reported and kept.
    Model->FUpdateOn = false;
    WriteLines(QStringLiteral("CATALOGUES"),
               {layout.Row({QStringLiteral("C1"), QStringLiteral("New"), QVariant()})});
    Model->ImportCatalogues(Folder());
    EXPECT_EQ(Messages, QStringList{"Catalogues: CD_CATALOGUE \"'C1'\" exists previously. Not updated!"});
    EXPECT_EQ(Rows(QStringLiteral("SELECT DS_CATALOGUE FROM CATALOGUES WHERE CD_CATALOGUE = 'C1'")),
              QStringList{"Empty"});
}

TEST_F(ImportDataModelTest, AMissingFileIsReportedAndTheNextStepsRun) {
    Model->ImportMnfStations(Folder());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("File \"%1\" does not exists\"!")
                                        .arg(QDir(Folder()).filePath(QStringLiteral("MNF_STATIONS.TXT")))});
    // Names are found in any case.
    const TBasicLayout& layout = BasicLayout(QStringLiteral("MEASURE_UNITS"));
    WriteFile(QStringLiteral("measure_units.txt"),
              TextFileBytes({layout.Legend, layout.DashLine(),
                             layout.Row({QStringLiteral("KG"), QStringLiteral("Kilo")})}));
    Model->ImportMeasureUnits(Folder());
    EXPECT_EQ(Messages.size(), 1) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT CD_MEASURE_UNIT || DS_MEASURE_UNIT FROM MEASURE_UNITS "
                                  "WHERE CD_MEASURE_UNIT = 'KG'")),
              QStringList{"KGKilo"});
}

// A file that is no table file as the folder writes them is refused whole, naming the
// file: nothing of it is stored.
// A missing file is named as missing in the user's language, as is the file a row then
// refers to; the other steps run.
TEST_F(ImportDataModelTest, AMissingFileIsNamedInTheLanguageAndARowReferringToItNamesIt) {
    Model->Language = TLanguageLocation::es_ES;
    QVariantList item = ItemRow(QStringLiteral("MESA-01"), QStringLiteral("Mesa"));
    item[2] = QStringLiteral("FAM"); // CD_FAMILY, which FAMILIES.TXT would bring
    WriteRows(QStringLiteral("ITEMS"), {ItemRow(QStringLiteral("SILLA-01"), QStringLiteral("Silla")), item});
    Model->ImportFamilies(Folder());
    const QString families = QDir(Folder()).filePath(QStringLiteral("FAMILIES.TXT"));
    EXPECT_EQ(Messages, QStringList{QString::fromUtf8("Falta el archivo «%1»: no se importa su tabla.")
                                        .arg(QDir::toNativeSeparators(families))});
    try {
        Model->ImportItems(Folder());
        FAIL() << "imported";
    } catch (const EBasicDataFile& refused) {
        const QString said = refused.Message();
        EXPECT_TRUE(said.startsWith(
            QString::fromUtf8("No se pueden importar los datos básicos: el archivo «%1», "
                              "línea 4: la fila se refiere a datos que no están")
                .arg(QDir::toNativeSeparators(QDir(Folder()).filePath(QStringLiteral("ITEMS.TXT"))))))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8("el archivo que los trae: FAMILIES.TXT (")))
            << said.toStdString();
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM IN ('SILLA-01', 'MESA-01')")),
              QStringList{"0"});
    // Once the family is there, the rows go in.
    WriteRows(QStringLiteral("FAMILIES"),
              {{QStringLiteral("FAM"), QStringLiteral("Family"), QVariant(), QVariant()}});
    Model->ImportFamilies(Folder());
    Model->ImportItems(Folder());
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM IN ('SILLA-01', 'MESA-01')")),
              QStringList{"2"});
}

TEST_F(ImportDataModelTest, AFileInUtf8EmptyOrCutShortIsRefusedWithItsMessage) {
    const TBasicLayout& layout = BasicLayout(QStringLiteral("CATALOGUES"));
    const QString row = layout.Row({QStringLiteral("C9"), QString::fromUtf8("ÑANDÚ"), QVariant()});
    const QByteArray heading = TextFileBytes({layout.Legend, layout.DashLine()});
    const QByteArray whole = TextFileBytes({layout.Legend, layout.DashLine(), row});
    const QString cabinet = layout.Row({QStringLiteral("C8"), QString::fromUtf8("cabinét"), QVariant()});
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        const char* Said;
    };
    const TCase cases[] = {
        {"utf-8", heading + row.toUtf8() + "\r\n", "is written in UTF-8"},
        {"utf-8 with its mark", "\xEF\xBB\xBF" + whole, "is written in UTF-8"},
        {"empty", QByteArray(), "is empty"},
        {"blank lines only", "\r\n  \r\n", "is empty"},
        {"cut short", whole.left(whole.size() - 12), "is cut short: its last line (line 3)"},
        {"windows-1252 with a row in utf-8", whole + cabinet.toUtf8() + "\r\n",
         "line 4: this line is written in UTF-8"},
    };
    const QString file = QDir::toNativeSeparators(QDir(Folder()).filePath(layout.FileName));
    for (const TCase& c : cases) {
        WriteFile(layout.FileName, c.Bytes);
        try {
            Model->ImportCatalogues(Folder());
            ADD_FAILURE() << c.Name << ": imported";
        } catch (const EBasicDataFile& refused) {
            EXPECT_TRUE(refused.Message().contains(QLatin1String(c.Said)) && refused.Message().contains(file))
                << c.Name << ": " << refused.Message().toStdString();
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM CATALOGUES WHERE CD_CATALOGUE = 'C9'")),
                  QStringList{"0"})
            << c.Name;
        EXPECT_FALSE(Db.DB().InTransaction());
    }
    // The heading lines alone are a table without rows, as the export writes one.
    WriteFile(layout.FileName, heading);
    Model->ImportCatalogues(Folder());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    // The same row in Windows-1252, and a last line that only lost its line end, are read.
    Messages.clear();
    WriteFile(layout.FileName, whole.chopped(2));
    Model->ImportCatalogues(Folder());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT DS_CATALOGUE FROM CATALOGUES WHERE CD_CATALOGUE = 'C9'")),
              QStringList{QString::fromUtf8("ÑANDÚ")});
}

// A row that cannot be stored stops the whole import, naming its file, line and field:
// nothing of the run is stored, the files read before included.
TEST_F(ImportDataModelTest, ARefusedRowStopsTheWholeImportAndNothingIsStored) {
    const TBasicLayout& layout = BasicLayout(QStringLiteral("PROPERTY_TYPES"));
    const auto row = [&](const char* ACode, const QVariant& AMaxLength) {
        return layout.Row({QLatin1String(ACode), QStringLiteral("Width"), QStringLiteral("N"),
                           QStringLiteral("Y"), AMaxLength, QStringLiteral("N"), QVariant(), QVariant(),
                           QVariant(), QVariant(), QString()});
    };
    WriteRows(QStringLiteral("CATALOGUES"),
              {{QStringLiteral("CAT"), QStringLiteral("Catalogue"), QVariant()}});
    WriteLines(QStringLiteral("PROPERTY_TYPES"),
               {row("W", 4), row("ABC", QStringLiteral("ab")), row("V", 5)});
    const QString file = QDir::toNativeSeparators(QDir(Folder()).filePath(layout.FileName));
    try {
        Model->ImportItemsTables({QStringLiteral("CATALOGUES"), QStringLiteral("PROPERTY_TYPES")}, Folder());
        ADD_FAILURE() << "imported";
    } catch (const EBasicDataFile& refused) {
        EXPECT_EQ(refused.Message(),
                  QStringLiteral("The basic data cannot be imported: the file \"%1\", line 4: the field "
                                 "MAX_LENGTH takes a number, not \"ab\". Nothing was imported.")
                      .arg(file));
    }
    EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM CATALOGUES WHERE CD_CATALOGUE = 'CAT'")), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM PROPERTY_TYPES WHERE CD_PROPERTY_TYPE IN "
                                      "('W', 'V')")),
              0);
    EXPECT_FALSE(Db.DB().InTransaction());

    // A row the database refuses (a group that does not exist) stops it the same way, in
    // the model's language.
    Model->Language = TLanguageLocation::es_ES;
    WriteLines(QStringLiteral("PROPERTY_TYPES"), {row("W", 4)});
    WriteRows(QStringLiteral("PROPERTY_GROUPS"), {{QStringLiteral("G1"), QStringLiteral("Group")}});
    WriteRows(QStringLiteral("PROPERTIES"), {{QStringLiteral("G1"), 1, QStringLiteral("W")},
                                             {QStringLiteral("NOGROUP"), 1, QStringLiteral("W")}});
    const QString properties =
        QDir::toNativeSeparators(QDir(Folder()).filePath(BasicLayout(QStringLiteral("PROPERTIES")).FileName));
    try {
        Model->ImportItemsTables({QStringLiteral("CATALOGUES"), QStringLiteral("PROPERTY_TYPES"),
                                  QStringLiteral("PROPERTY_GROUPS")},
                                 Folder());
        ADD_FAILURE() << "imported";
    } catch (const EBasicDataFile& refused) {
        EXPECT_TRUE(refused.Message().startsWith(
            QStringLiteral(
                "No se pueden importar los datos básicos: el archivo «%1», línea 4: la base de datos "
                "rechaza la fila: ")
                .arg(properties)))
            << refused.Message().toStdString();
    }
    EXPECT_TRUE(Messages.contains(InsertProblem)) << Messages.join(u'\n').toStdString();
    for (const char* stored :
         {"CATALOGUES WHERE CD_CATALOGUE = 'CAT'", "PROPERTY_TYPES WHERE CD_PROPERTY_TYPE = 'W'",
          "PROPERTY_GROUPS WHERE CD_PROPERTY_GROUP = 'G1'", "PROPERTIES WHERE CD_PROPERTY_GROUP = 'G1'"})
        EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(stored))), 0)
            << stored;
}

TEST_F(ImportDataModelTest, PropertiesReplaceEachGroupOnceWhereverItsLinesAre) {
    WriteRows(QStringLiteral("PROPERTY_GROUPS"), {{QStringLiteral("A"), QStringLiteral("Group A")},
                                                  {QStringLiteral("B"), QStringLiteral("Group B")},
                                                  {QStringLiteral("C"), QStringLiteral("Group C")}});
    const auto type = [](const char* ACode) {
        return QVariantList{QLatin1String(ACode),
                            QStringLiteral("T"),
                            QStringLiteral("N"),
                            QStringLiteral("Y"),
                            10,
                            QStringLiteral("N"),
                            QVariant(),
                            QVariant(),
                            QVariant(),
                            QVariant(),
                            QVariant()};
    };
    WriteRows(QStringLiteral("PROPERTY_TYPES"), {type("T1"), type("T2"), type("T3")});
    Model->ImportPropertyGroups(Folder());
    Model->ImportPropertyTypes(Folder());
    for (const char* old : {"A", "C"})
        Db.Exec(QStringLiteral("INSERT INTO PROPERTIES (CD_PROPERTY_GROUP, NM_PROPERTY, CD_PROPERTY_TYPE) "
                               "VALUES (:g, 9, 'T3')"),
                {{"g", QLatin1String(old)}});
    WriteRows(QStringLiteral("PROPERTIES"), {{QStringLiteral("A"), 1, QStringLiteral("T1")},
                                             {QStringLiteral("B"), 1, QStringLiteral("T2")},
                                             {QStringLiteral("A"), 2, QStringLiteral("T2")}});
    Model->ImportProperties(Folder());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_PROPERTY_GROUP || NM_PROPERTY || CD_PROPERTY_TYPE FROM PROPERTIES "
                            "ORDER BY 1")),
        (QStringList{"A1T1", "A2T2", "B1T2", "C9T3"}));
}

TEST_F(ImportDataModelTest, ItemsBecomeActiveOnlyWhenUpdatesAreOn) {
    AddItem(QStringLiteral("X"), QStringLiteral("N"));
    const TBasicLayout& layout = BasicLayout(QStringLiteral("ITEMS"));
    QVariantList dims = ItemRow(QStringLiteral("NEW"), QString());
    dims[6] = QVariant::fromValue(TFixed::FromInteger(600));
    dims[7] = QVariant::fromValue(TFixed::Parse(u"12.5"));
    // An empty DIM_X reads as null, as the word NULL does.
    QString line = layout.Row(dims);
    line.replace(layout.Start(6) - 1, 9, QString(9, u' '));
    WriteLines(QStringLiteral("ITEMS"),
               {layout.Row(ItemRow(QStringLiteral("X"), QStringLiteral("Renamed"))), line});
    Model->FUpdateOn = false;
    Model->ImportItems(Folder());
    EXPECT_EQ(Messages, QStringList{"Items: CD_ITEM \"'X'\" exists previously. Not updated!"});
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_ITEM || ACTIVE || DS_ITEM || COALESCE(CD_CATALOGUE, '-') || "
                            "COALESCE(DIM_X, '-') || '|' || COALESCE(DIM_Y, '-') FROM ITEMS ORDER BY 1")),
        (QStringList{"NEWY--|12.500", "XNX--|-"}));

    Model->FUpdateOn = true;
    Messages.clear();
    Model->ImportItems(Folder());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT ACTIVE || DS_ITEM FROM ITEMS WHERE CD_ITEM = 'X'")),
              QStringList{"YRenamed"});
}

TEST_F(ImportDataModelTest, AnExistingMemberIsReportedWithItsNumber) {
    AddItem(QStringLiteral("MESA-01"));
    AddMember(QStringLiteral("MESA-01"), 3);
    const TBasicLayout& layout = BasicLayout(QStringLiteral("CONFIGURATIONS"));
    QVariantList member;
    for (int i = 0; i < layout.Columns.size(); ++i)
        member << QVariant();
    member[0] = QStringLiteral("MESA-01");
    member[1] = 3;
    member[5] = QStringLiteral("Top");
    member[6] = QStringLiteral("TABLERO");
    QVariantList added = member;
    added[1] = 4;
    added[6] = QString();
    WriteLines(QStringLiteral("CONFIGURATIONS"), {layout.Row(member), layout.Row(added)});
    Model->FUpdateOn = false;
    Model->ImportConfigurations(Folder());
    EXPECT_EQ(Messages, QStringList{"Configurations: CD_PARENT \"'MESA-01'\" with NM_COMPONENT '3' exists "
                                    "previously. Not updated!"});
    EXPECT_EQ(Rows(QStringLiteral("SELECT NM_COMPONENT || '|' || COALESCE(DS_PIECE, '-') || '|' || "
                                  "FORMULA_CD_COMPONENT || '|' || COALESCE(FORMULA_QTY_QUANTITY, '-') FROM "
                                  "CONFIGURATIONS ORDER BY NM_COMPONENT")),
              (QStringList{"3|-|X|-", "4|Top||-"}));
    EXPECT_EQ(Progress.Events.last(), QStringLiteral("'MESA-01' => 'Top'"));
}

TEST_F(ImportDataModelTest, ARefusedPriceStopsTheImportAndEveryPriceStaysAsItWas) {
    for (const char* schema : {"A", "B"})
        AddSchema(QLatin1String(schema));
    for (const char* item : {"X", "Y"})
        AddItem(QLatin1String(item));
    for (const auto& [schema, item, price] :
         {std::tuple{"A", "X", "1"}, std::tuple{"B", "X", "2"}, std::tuple{"A", "Y", "3"}})
        Db.Exec(QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES (:s, :i, :p)"),
                {{"s", QLatin1String(schema)}, {"i", QLatin1String(item)}, {"p", QLatin1String(price)}});
    WriteRows(QStringLiteral("PRICE_LIST"),
              {{QStringLiteral("A"), QStringLiteral("X"), QVariant::fromValue(TFixed::FromInteger(5))},
               {QStringLiteral("B"), QStringLiteral("Y"), QVariant::fromValue(TFixed::Parse(u"7.25"))},
               {QStringLiteral("B"), QStringLiteral("X"), QVariant()}});
    try {
        Model->ImportPrices(Folder());
        ADD_FAILURE() << "imported";
    } catch (const EBasicDataFile& refused) {
        EXPECT_TRUE(refused.Message().contains(
            QStringLiteral("line 5: the field PRICE takes a number, not \"NULL\"")))
            << refused.Message().toStdString();
    }
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_ITEM || CD_SCHEMA || CAST(PRICE AS NUMERIC(9, 2)) FROM PRICE_LIST "
                            "ORDER BY 1")),
        (QStringList{"XA1.00", "XB2.00", "YA3.00"}));
}

QByteArray JpegBytes() {
    return PictureBytes(4, 3, "JPG");
}

TEST_F(ImportDataModelTest, PerItemFilesReachTheirItems) {
    AddItem(QStringLiteral("X"));
    WriteFile(QStringLiteral("IMG_DRAW_2_X.PNG"), JpegBytes());
    WriteFile(QStringLiteral("drawing_X.txt"), ToCp1252(u"cube(1);\r\nsphere(2);"));
    WriteFile(QStringLiteral("DRAWING_NOBODY.TXT"), "x");
    WriteFile(QStringLiteral("STL_X.STL"), StlFileBytes(QStringLiteral("solid ñ")));
    WriteFile(QStringLiteral("EXPANDED_X.TXT"), ToCp1252(u"Mesa de roble\r\ncon cajón"));
    WriteFile(QStringLiteral("TECHNICAL_X.TXT"), ToCp1252(u"Roble macizo 30 mm\r\n"));
    Model->ImportItemScripts(Folder());

    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    auto query = BoundQuery(Db.DB(), QStringLiteral("SELECT * FROM ITEMS WHERE CD_ITEM = 'X'"));
    query->Open();
    EXPECT_TRUE(query->Value(QStringLiteral("IMG_DRAW_2")).toByteArray().startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(query->IsNull(QStringLiteral("IMG_DRAW_1")));
    EXPECT_EQ(query->AsString(QStringLiteral("SCRIPT_DRAWING")),
              QStringLiteral("cube(1);\r\nsphere(2);\r\n"));
    EXPECT_EQ(query->AsString(QStringLiteral("SCRIPT_STL")), QStringLiteral("solid ñ"));
    EXPECT_EQ(query->AsString(QStringLiteral("DS_EXPANDED")),
              QStringLiteral("Mesa de roble\r\ncon cajón\r\n"));
    EXPECT_EQ(query->AsString(QStringLiteral("DS_TECHNICAL")), QStringLiteral("Roble macizo 30 mm\r\n"));
}

TEST_F(ImportDataModelTest, APictureThatCannotBeReadEndsTheStepWithNothingStored) {
    AddItem(QStringLiteral("X"));
    AddItem(QStringLiteral("Z"));
    WriteFile(QStringLiteral("IMG_DRAW_1_X.PNG"), JpegBytes());
    WriteFile(QStringLiteral("IMG_DRAW_1_Z.PNG"), "no picture");
    EXPECT_THROW(Model->ImportItems_Image1(Folder()), Exception);
    EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE IMG_DRAW_1 IS NOT NULL")), 0);
    EXPECT_FALSE(Db.DB().InTransaction());
}

TEST_F(ImportDataModelTest, ConfigurationScriptsGoToTheirMembersAndABadNumberIsSkipped) {
    AddItem(QStringLiteral("MESA-01"));
    AddItem(QStringLiteral("A_B"));
    for (int member : {12, 100})
        AddMember(QStringLiteral("MESA-01"), member);
    AddMember(QStringLiteral("A_B"), 1);
    WriteFile(QStringLiteral("INITIAL_0012_MESA-01.TXT"), "first\r\n");
    WriteFile(QStringLiteral("INITIAL_00A2_MESA.TXT"), "bad");
    WriteFile(QStringLiteral("INITIAL_0100_MESA-01.TXT"), "hundred");
    WriteFile(QStringLiteral("INITIAL_0007_NOBODY.TXT"), "none");
    WriteFile(QStringLiteral("FINAL_0001_A_B.TXT"), "last");
    Model->ImportConfigScripts(Folder());

    ASSERT_EQ(Messages.size(), 2) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("INITIAL_00A2_MESA.TXT"))) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[1].startsWith(QStringLiteral("File \""))) << Messages[1].toStdString();
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT CD_PARENT || NM_COMPONENT || ':' || COALESCE(SCRIPT_INITIAL, '-') || ':' "
                  "|| COALESCE(SCRIPT_FINAL, '-') FROM CONFIGURATIONS ORDER BY CD_PARENT, NM_COMPONENT")),
              (QStringList{"A_B1:-:last", "MESA-0112:first\r\n:-", "MESA-01100:hundred\r\n:-"}));
}

TEST_F(ImportDataModelTest, StationAndColourPicturesAreFoundInAnyCase) {
    for (const char* station : {"01", "02", "03"})
        Db.Exec(QStringLiteral(
                    "INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE) VALUES (:c, :c, 'Y')"),
                {{"c", QLatin1String(station)}});
    WriteFile(QStringLiteral("01.PNG"), "one", QStringLiteral("MNF_STATIONS_IMAGES"));
    WriteFile(QStringLiteral("02.png"), "two", QStringLiteral("MNF_STATIONS_IMAGES"));
    Model->ImportMnfStationsImages(Folder());
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_MNF_STATION || ':' || COALESCE(CAST(IMG_PHOTO AS VARCHAR(10)), '-') "
                            "FROM MNF_STATIONS WHERE CD_MNF_STATION IN ('01', '02', '03') ORDER BY 1")),
        (QStringList{"01:one", "02:two", "03:-"}));

    // A stored name is reduced to its base name.
    Db.Exec(QStringLiteral("INSERT INTO COLORS (CD_COLOR, DS_COLOR, HAS_ORIENTATION, ALPHA_COLOR, FILE_NAME) "
                           "VALUES ('OAK', 'Oak', 'N', '#FF000000', '../../oak.png')"));
    WriteFile(QStringLiteral("OAK.PNG"), "grain", QStringLiteral("COLOR_IMAGES"));
    WriteFile(QStringLiteral("oak.png"), "outside");
    Model->ImportClrImages(Folder());
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CAST(IMG_PHOTO AS VARCHAR(10)) FROM COLORS WHERE CD_COLOR = 'OAK'")),
        QStringList{"grain"});
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

// One row in every table file, each referring to the rows of the files before it: the
// whole folder loads in the order of the steps without a message.
TEST_F(ImportDataModelTest, AWholeFolderLoadsInTheOrderOfTheSteps) {
    const QVariant null;
    const auto fixed = [](const char16_t* AText) { return QVariant::fromValue(TFixed::Parse(AText)); };
    WriteRows(QStringLiteral("PROPERTY_TYPES"),
              {{QStringLiteral("WOOD"), QStringLiteral("Wood"), QStringLiteral("S"), QStringLiteral("Y"), 20,
                QStringLiteral("N"), null, null, null, null, QStringLiteral("Oak")}});
    WriteRows(QStringLiteral("PROPERTY_GROUPS"), {{QStringLiteral("TABLES"), QStringLiteral("Tables")}});
    WriteRows(QStringLiteral("PROPERTIES"), {{QStringLiteral("TABLES"), 1, QStringLiteral("WOOD")}});
    WriteRows(QStringLiteral("CATALOGUES"), {{QStringLiteral("CAT"), QStringLiteral("Catalogue ñ"), null}});
    WriteRows(QStringLiteral("FAMILIES"),
              {{QStringLiteral("FAM"), QStringLiteral("Family"), null, QStringLiteral("TABLES")}});
    WriteRows(QStringLiteral("PRICE_SCHEMA"),
              {{QStringLiteral("PVP"), QStringLiteral("Retail"), QStringLiteral("Y"), QStringLiteral("N"),
                QStringLiteral("S"), QStringLiteral("P"), Tax, fixed(u"0.5")}});
    WriteRows(QStringLiteral("PACKAGE_TYPES"), {{QStringLiteral("BOX"), QStringLiteral("Box"), fixed(u"1"),
                                                 fixed(u"0.25"), fixed(u"12.5"), null}});
    WriteRows(QStringLiteral("MEASURE_UNITS"), {{QStringLiteral("UN"), QStringLiteral("Units")}});
    WriteRows(QStringLiteral("WARNINGS"), {{QStringLiteral("FRAG"), QStringLiteral("Fragile"), 255}});
    WriteRows(QStringLiteral("MNF_STATIONS"),
              {{QStringLiteral("CUT"), QStringLiteral("Cutting"), QStringLiteral("Y")}});
    WriteRows(QStringLiteral("ITEM_TYPES"),
              {{QStringLiteral("TAB"), QStringLiteral("Table"), QStringLiteral("UN"), QStringLiteral("CUT"),
                QStringLiteral("BOX"), QStringLiteral("FRAG"), QStringLiteral("N"), QStringLiteral("N"),
                QStringLiteral("N"), QStringLiteral("01"), QStringLiteral("Y"), QStringLiteral("N"),
                QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("N"),
                QStringLiteral("N"), QStringLiteral("N")}});
    WriteRows(QStringLiteral("COLORS"), {{QStringLiteral("OAK"), QStringLiteral("Oak"), QStringLiteral("Y"),
                                          QStringLiteral("#FF804020"), QStringLiteral("oak.png")}});
    WriteRows(QStringLiteral("SYNONYMS"), {{QStringLiteral("FORMULA_DIM_X"), QStringLiteral("WIDTH"), null}});
    WriteRows(QStringLiteral("ITEMS"),
              {{QStringLiteral("MESA-01"), QStringLiteral("CAT"), QStringLiteral("FAM"),
                QStringLiteral("Mesa"), Tax, QStringLiteral("TAB"), fixed(u"1200"), fixed(u"800"),
                fixed(u"750"), QStringLiteral("OAK"), null, null, QStringLiteral("100"), null}});
    WriteRows(QStringLiteral("PRICE_LIST"),
              {{QStringLiteral("PVP"), QStringLiteral("MESA-01"), fixed(u"450.5")}});
    const TBasicLayout& configurations = BasicLayout(QStringLiteral("CONFIGURATIONS"));
    QVariantList member;
    for (int i = 0; i < configurations.Columns.size(); ++i)
        member << null;
    member[0] = QStringLiteral("MESA-01");
    member[1] = 1;
    member[4] = QStringLiteral("CUT");
    member[6] = QStringLiteral("TABLERO");
    WriteRows(QStringLiteral("CONFIGURATIONS"), {member});
    WriteRows(QStringLiteral("ITEM_PROPERTIES"),
              {{QStringLiteral("MESA-01"), QStringLiteral("WOOD"), QStringLiteral("Oak")}});

    Model->ImportAll(Folder());
    EXPECT_EQ(Messages, QStringList{}) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT I.CD_ITEM || I.ACTIVE || I.DIM_X || P.PRICE || C.FORMULA_CD_COMPONENT || "
                            "T.CD_WARNING || K.DS_CATALOGUE FROM ITEMS I JOIN PRICE_LIST P ON P.CD_ITEM = "
                            "I.CD_ITEM JOIN CONFIGURATIONS C ON C.CD_PARENT = I.CD_ITEM JOIN ITEM_TYPES T ON "
                            "T.CD_ITEM_TYPE = I.CD_ITEM_TYPE JOIN CATALOGUES K ON K.CD_CATALOGUE = "
                            "I.CD_CATALOGUE")),
        QStringList{QStringLiteral("MESA-01Y1200.000450.5000000TABLEROFRAGCatalogue ñ")});
}

} // namespace
