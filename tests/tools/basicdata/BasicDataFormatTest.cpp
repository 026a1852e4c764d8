#include "BasicDataFormat.h"
#include "Corvelan.Cp1252.h"
#include "DB_SchemaTables.h"
#include "ProcessLocale.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

namespace {

const TBasicLayout& Layout(const char* ATable) {
    return BasicLayout(QString::fromLatin1(ATable));
}

TEST(BasicDataFormat, EveryLayoutHasItsLengthStartsDashesAndLegend) {
    const struct {
        const char* Table;
        const char* File;
        int Length;
        int LegendLength;
        int Column;
        int Start;
    } cases[] = {
        {"PROPERTY_TYPES", "PROPERTY_TYPES.TXT", 485, 192, 10, 286},
        {"PROPERTY_GROUPS", "PROPERTY_GROUPS.TXT", 121, 46, 1, 22},
        {"PROPERTIES", "PROPERTIES.TXT", 46, 61, 2, 27},
        {"CATALOGUES", "CATALOGUES.TXT", 152, 53, 2, 113},
        {"FAMILIES", "FAMILIES.TXT", 105, 108, 3, 86},
        {"PRICE_SCHEMA", "PRICE_SCHEMA.TXT", 135, 115, 7, 120},
        {"PACKAGE_TYPES", "PACKAGE_TYPES.TXT", 306, 113, 5, 107},
        {"MEASURE_UNITS", "MEASURE_UNITS.TXT", 24, 33, 1, 5},
        {"ITEM_TYPES", "ITEM_TYPES.TXT", 99, 312, 17, 99},
        {"MNF_STATIONS", "MNF_STATIONS.TXT", 56, 39, 2, 56},
        {"COLORS", "COLORS.TXT", 117, 76, 4, 68},
        {"WARNINGS", "WARNINGS.TXT", 176, 49, 2, 161},
        {"SYNONYMS", "SYNONYMS.TXT", 122, 49, 2, 83},
        {"ITEMS", "ITEMS.TXT", 528, 215, 13, 379},
        {"PRICE_LIST", "PRICES.TXT", 48, 38, 2, 33},
        {"CONFIGURATIONS", "CONFIGURATIONS.TXT", 4504, 919, 46, 4354},
        {"ITEM_PROPERTIES", "ITEM_PROPERTIES.TXT", 440, 55, 2, 41},
    };
    ASSERT_EQ(BasicLayouts().size(), std::size(cases));
    for (const auto& test : cases) {
        const TBasicLayout& layout = Layout(test.Table);
        EXPECT_EQ(layout.FileName, QLatin1String(test.File));
        EXPECT_EQ(layout.RowLength(), test.Length) << test.Table;
        EXPECT_EQ(layout.Start(test.Column), test.Start) << test.Table;
        EXPECT_EQ(layout.Legend.size(), test.LegendLength) << test.Table;
        // NULL in every column where the word fits.
        QVariantList nulls;
        for (const TBasicColumn& column : layout.Columns)
            nulls << (column.Null == TBasicNull::Word && column.Width < 4 ? QVariant(QStringLiteral("1"))
                                                                          : QVariant());
        EXPECT_EQ(layout.Row(nulls).size(), test.Length) << test.Table;
        // The dash line: each column's width in hyphens and one blank.
        const QString dashes = layout.DashLine();
        int sum = 0;
        for (int i = 0; i < layout.Columns.size(); ++i) {
            EXPECT_EQ(dashes.mid(layout.Start(i) - 1, layout.Columns[i].Width + 1),
                      QString(layout.Columns[i].Width, u'-') + u' ')
                << test.Table << " " << layout.Columns[i].Name.toStdString();
            sum += layout.Columns[i].Width + 1;
        }
        EXPECT_EQ(dashes.size(), sum) << test.Table;
        // Every column is a column of its table.
        QStringList stored;
        for (const TColumnDef& column : EnterpriseTable(layout.Table).Columns)
            stored << column.Name;
        for (const TBasicColumn& column : layout.Columns)
            EXPECT_TRUE(stored.contains(column.Name)) << test.Table << " " << column.Name.toStdString();
    }
}

TEST(BasicDataFormat, LegendsAreTheFilesOwnTexts) {
    EXPECT_EQ(Layout("FAMILIES").Legend,
              QStringLiteral("CD_FAMILY VARCHAR(16), DS_FAMILY VARCHAR(50), CD_FAMILY_PARENT "
                             "VARRCHAR(16), CD_PROPERTY_GROUP VARCHAR(20)  "));
    EXPECT_EQ(Layout("PROPERTY_TYPES").Legend.mid(103, 32),
              QStringLiteral("VALUE_RANGE(100),VALUE_MAX(16), "));
    EXPECT_TRUE(Layout("ITEMS").Legend.contains(QStringLiteral("CD_ITEM_TYPE(4),   DIM_X(9)")));
    EXPECT_TRUE(
        Layout("ITEMS").Legend.contains(QStringLiteral("QTY_ORDER_POINT(16) FORMULA_CALC_PRICE(150)")));
    EXPECT_TRUE(Layout("CONFIGURATIONS")
                    .Legend.contains(QStringLiteral("LAYOUT(4),") + QString(19, u' ') +
                                     QStringLiteral("FORMULA_POS_X_1(150)")));
    EXPECT_TRUE(Layout("CONFIGURATIONS").Legend.contains(QStringLiteral("(150),  FORMULA_DIM_X(150)")));
    EXPECT_TRUE(Layout("ITEM_TYPES").Legend.endsWith(QStringLiteral("NOT_PAYABLE(1)")));
    EXPECT_EQ(Layout("MEASURE_UNITS").Legend, QStringLiteral("CD_MEASURE_UNIT, DS_MEASURE_UNIT "));
}

TEST(BasicDataFormat, ValueFormsFollowEnUsWhateverTheLocale) {
    ASSERT_TRUE(SetProcessLocale("de_DE.UTF-8"));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TBasicLayout& items = Layout("ITEMS");
    const TBasicColumn& dimX = items.Columns[items.IndexOf(QStringLiteral("DIM_X"))];
    const TBasicColumn& price = Layout("PRICE_LIST").Columns[2];
    const TBasicColumn& number = Layout("PROPERTIES").Columns[1];
    const struct {
        const TBasicColumn& Column;
        QVariant Value;
        const char* Text;
    } cases[] = {
        {dimX, QVariant::fromValue(TFixed::FromInteger(600)), "600"},
        {dimX, QVariant::fromValue(TFixed::Parse(u"12.5")), "12.5"},
        {dimX, QStringLiteral("1.50000000"), "1.5"},
        {dimX, QVariant(), "NULL"},
        {price, QVariant::fromValue(TFixed::Parse(u"12.3456")), "12.35"},
        {price, QVariant::fromValue(TFixed::Parse(u"1.005")), "1.01"},
        {price, QVariant::fromValue(TFixed::Parse(u"-1.005")), "-1.01"},
        {price, QVariant::fromValue(TFixed::Parse(u"0.5")), "0.50"},
        {price, QVariant::fromValue(TFixed()), "0.00"},
        {price, QStringLiteral("1234567.8900000"), "1234567.89"},
        {number, 7, "7"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FormatValue(test.Column, test.Value).trimmed(), QLatin1String(test.Text)) << test.Text;
    EXPECT_EQ(FormatValue(number, 7), QStringLiteral("   7"));
    EXPECT_EQ(FormatValue(price, QVariant()), QString(12, u' ') + QStringLiteral("NULL"));
    EXPECT_EQ(FormatValue(Layout("CATALOGUES").Columns[1], QVariant()), QString(100, u' '));
    EXPECT_THROW(FormatValue(price, 0.5), EBasicDataValue);
    EXPECT_THROW(FormatValue(number, 12345), EBasicDataValue);
    EXPECT_THROW(FormatValue(Layout("CATALOGUES").Columns[1], QStringLiteral("two\r\nlines")),
                 EBasicDataValue);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(previous);
}

TEST(BasicDataFormat, TextFilesAreWindows1252WithCrLfAfterEveryLine) {
    const QString western = QStringLiteral("ÁÉÍÓÚÑñºª€");
    const QByteArray bytes = TextFileBytes({western, QStringLiteral("Ω"), QString()});
    EXPECT_EQ(bytes, QByteArray("\xC1\xC9\xCD\xD3\xDA\xD1\xF1\xBA\xAA\x80\r\n?\r\n\r\n"));
    EXPECT_EQ(SplitBasicLines(FromCp1252(bytes)), (QStringList{western, QStringLiteral("?"), QString()}));
    // Every byte reads back as itself.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
    EXPECT_EQ(ToCp1252(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                         "b")),
              QByteArray("a?b"));
    EXPECT_EQ(SplitBasicLines(QStringLiteral("a\r\nb\nc")), (QStringList{"a", "b", "c"}));

    const QByteArray stl = StlFileBytes(QStringLiteral("abc"));
    EXPECT_EQ(stl, QByteArray("a\0b\0c\0", 6));
    EXPECT_EQ(StlFromBytes(StlFileBytes(western)), western);
}

TEST(BasicDataFormat, FileNamesOfItemsAndConfigurationRowsAndBack) {
    EXPECT_EQ(ItemFileName(TItemFile::Expanded, QStringLiteral("A1")), QStringLiteral("EXPANDED_A1.TXT"));
    EXPECT_EQ(ItemFileName(TItemFile::Stl, QStringLiteral("A1")), QStringLiteral("STL_A1.STL"));
    EXPECT_EQ(ItemFileName(TItemFile::Image2, QStringLiteral("A1")), QStringLiteral("IMG_DRAW_2_A1.PNG"));
    EXPECT_EQ(ConfigScriptFileName(TConfigScript::Initial, 7, QStringLiteral("MESA")),
              QStringLiteral("INITIAL_0007_MESA.TXT"));
    EXPECT_EQ(ConfigScriptFileName(TConfigScript::Initial, 12345, QStringLiteral("X")),
              QStringLiteral("INITIAL_12345_X.TXT"));
    for (const char* code : {"", ".", "..", "A/B", "A\\B"}) {
        EXPECT_TRUE(ItemFileName(TItemFile::Drawing, QString::fromLatin1(code)).isEmpty()) << code;
        EXPECT_TRUE(ConfigScriptFileName(TConfigScript::Final, 1, QString::fromLatin1(code)).isEmpty())
            << code;
    }
    EXPECT_TRUE(ItemFileName(TItemFile::Drawing, QStringLiteral("A") + QChar(0) + u'B').isEmpty());

    EXPECT_EQ(ItemOfFileName(TItemFile::Drawing, QStringLiteral("DRAWING_A_B.TXT")), QStringLiteral("A_B"));
    EXPECT_EQ(ItemOfFileName(TItemFile::Image2, QStringLiteral("img_draw_2_x.png")), QStringLiteral("x"));
    EXPECT_FALSE(ItemOfFileName(TItemFile::Image1, QStringLiteral("IMG_DRAW_2_X.PNG")));
    EXPECT_FALSE(ItemOfFileName(TItemFile::Drawing, QStringLiteral("DRAWING_.TXT")));

    const struct {
        const char* Name;
        bool Valid;
        int Component;
        const char* Parent;
    } names[] = {
        {"FINAL_0001_A_B.TXT", true, 1, "A_B"},
        {"FINAL_12345_X.TXT", true, 12345, "X"},
        {"FINAL_00A2_MESA.TXT", false, 0, "MESA"},
        {"FINAL_0003.TXT", false, 0, ""},
    };
    for (const auto& test : names) {
        const TConfigScriptName parsed =
            ParseConfigScriptName(TConfigScript::Final, QLatin1String(test.Name));
        EXPECT_TRUE(parsed.Matches) << test.Name;
        EXPECT_EQ(parsed.NumberValid, test.Valid) << test.Name;
        EXPECT_EQ(parsed.Component, test.Component) << test.Name;
        EXPECT_EQ(parsed.Parent, QLatin1String(test.Parent)) << test.Name;
    }
    EXPECT_FALSE(ParseConfigScriptName(TConfigScript::Initial, QStringLiteral("FINAL_0001_A.TXT")).Matches);
}

TEST(BasicDataFormat, ReadingCutsByStartAndWidthAndTrims) {
    const TBasicLayout& catalogues = Layout("CATALOGUES");
    const QString row = catalogues.Row({QStringLiteral("C1"), QStringLiteral(" Sofas "), QVariant()});
    EXPECT_EQ(catalogues.Cut(row), (QStringList{"C1", "Sofas", "NULL"}));
    // A short line leaves the later columns empty.
    EXPECT_EQ(catalogues.Cut(QStringLiteral("C2         Cha")), (QStringList{"C2", "Cha", ""}));
    EXPECT_EQ(catalogues.Cut(QStringLiteral("C3\t")), (QStringList{"C3", "", ""}));
    EXPECT_EQ(CutColumn(QStringLiteral("ab"), 5, 3), QStringView());

    const TBasicLayout& configurations = Layout("CONFIGURATIONS");
    QVariantList values;
    for (int i = 0; i < configurations.Columns.size(); ++i)
        values << QStringLiteral("v%1").arg(i);
    values[1] = 3;
    const QString line = configurations.Row(values);
    EXPECT_EQ(line.mid(19, 3), QStringLiteral("  3"));
    EXPECT_TRUE(line.endsWith(QStringLiteral("v46") + QString(148, u' ')));
    const QStringList cut = configurations.Cut(line);
    EXPECT_EQ(cut[1], QStringLiteral("3"));
    EXPECT_EQ(cut[46], QStringLiteral("v46"));
}

// A table file is read whole or not at all: a data line that does not lay out as a row
// of its file, or a byte Windows-1252 does not define, refuses it, naming the file, the
// line and the field in the reader's language.
TEST(BasicDataFormat, ALineThatIsNoRowOfItsFileRefusesTheFileNamingLineAndField) {
    const TBasicLayout& units = Layout("MEASURE_UNITS");
    const TBasicLayout& types = Layout("ITEM_TYPES");
    const QString good = units.Row({QStringLiteral("KG"), QStringLiteral("Kilo")});
    QVariantList type(types.Columns.size(), QStringLiteral("N"));
    type[0] = QStringLiteral("T1");
    type[1] = QStringLiteral("Tablero");
    type[2] = type[4] = type[5] = QVariant();
    type[3] = QStringLiteral("ABC");
    type[9] = QStringLiteral("00");
    const QString station = types.Row(type);
    // A code of four characters in a column of three pushes the rest of the row one on.
    const QString wideCode = QStringLiteral("KGSX") + QStringLiteral("Kilo").leftJustified(20);
    QString wideStation = station;
    wideStation.replace(types.Start(3) - 1, 4, QStringLiteral("ABCD"));
    struct TCase {
        const char* Name;
        const TBasicLayout& Layout;
        QByteArray Row; // the third data line; the first two are good
        const char* Said;
    };
    const TCase cases[] = {
        {"code one too wide", units, ToCp1252(wideCode),
         "line 5: the field CD_MEASURE_UNIT is longer than its 3 characters"},
        {"description too long", units, ToCp1252(good.left(4) + QString(21, u'x')),
         "line 5: the field DS_MEASURE_UNIT is longer than its 20 characters"},
        {"cut in the middle", units, "KG  Kil",
         "line 5: the line ends after 7 of the 24 characters of a row, in the field DS_MEASURE_UNIT"},
        {"undefined byte", units, ToCp1252(good).replace("Kilo", "Ki\x81o"),
         "line 5: the field DS_MEASURE_UNIT holds the byte 0x81, which Windows-1252 does not define"},
        {"undefined byte in a heading", units, ToCp1252(good), "line 1: holds the byte 0x9D"},
        {"wider than its column", types, ToCp1252(wideStation),
         "line 5: the field CD_MNF_STATION holds \"ABCD\", 4 characters, and its column takes 3"},
    };
    QTemporaryDir folder;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = QDir(folder.path()).filePath(c.Layout.FileName);
        QByteArray legend = ToCp1252(c.Layout.Legend);
        if (QByteArray(c.Name).contains("heading")) legend += '\x9D';
        const QByteArray first = ToCp1252(&c.Layout == &units ? good : station);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(legend + "\r\n" + ToCp1252(c.Layout.DashLine()) + "\r\n" + first + "\r\n" + first +
                   "\r\n" + c.Row + "\r\n" + first + "\r\n");
        file.close();
        try {
            ReadBasicTableFile(c.Layout, path);
            ADD_FAILURE() << "read";
        } catch (const EBasicDataFile& refused) {
            EXPECT_TRUE(refused.Message().startsWith(
                QStringLiteral("The basic data cannot be imported: the file \"%1\", ")
                    .arg(QDir::toNativeSeparators(path))))
                << refused.Message().toStdString();
            EXPECT_TRUE(refused.Message().contains(QLatin1String(c.Said))) << refused.Message().toStdString();
            EXPECT_TRUE(refused.Message().endsWith(QStringLiteral("Nothing was imported.")));
        }
    }
    // The same in Spanish.
    const QString path = QDir(folder.path()).filePath(units.FileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(TextFileBytes({units.Legend, units.DashLine(), good, wideCode}));
    file.close();
    try {
        ReadBasicTableFile(units, path, TLanguageLocation::es_ES);
        ADD_FAILURE() << "read";
    } catch (const EBasicDataFile& refused) {
        EXPECT_EQ(
            refused.Message(),
            QStringLiteral("No se pueden importar los datos básicos: el archivo «%1», línea 4: el campo "
                           "CD_MEASURE_UNIT es más largo que sus 3 caracteres. No se ha importado nada.")
                .arg(QDir::toNativeSeparators(path)));
    }
}

} // namespace
