#include "BasicDataFormat.h"

#include "Corvelan.Cp1252.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FolderFiles.h"
#include "DB_SchemaTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

using A = TBasicAlign;
using F = TBasicForm;
using N = TBasicNull;
using K = TImportKind;
using L = TLoaderRule;

// The column kinds the tables repeat.
TBasicColumn Txt(const char* AName, int AWidth, K AImport = K::Text, L ALoader = L::A) {
    return {QString::fromLatin1(AName), AWidth, A::Left, F::Text, N::Blank, AImport, ALoader};
}
TBasicColumn Flag(const char* AName, int AWidth, L ALoader = L::A) {
    return {QString::fromLatin1(AName), AWidth, A::Left, F::Flag, N::Blank, K::Text, ALoader};
}
TBasicColumn Word(TBasicColumn AColumn) {
    AColumn.Null = N::Word;
    return AColumn;
}
TBasicColumn Right(TBasicColumn AColumn) {
    AColumn.Align = A::Right;
    return AColumn;
}
TBasicColumn Num(const char* AName, int AWidth, F AForm, K AImport, L ALoader) {
    return {QString::fromLatin1(AName), AWidth, A::Left, AForm, N::Blank, AImport, ALoader};
}
// A text column that writes NULL as the word and reads empty or NULL as null.
TBasicColumn Nullable(const char* AName, int AWidth) {
    return Word(Txt(AName, AWidth, K::TextOrNull, L::B));
}

QList<TBasicColumn> ConfigurationColumns() {
    // Every column writes NULL as the word; all but the keys and the component formula
    // read empty or NULL as null.
    QList<TBasicColumn> columns{
        Word(Txt("CD_PARENT", 18)),
        Word(Right({QStringLiteral("NM_COMPONENT"), 3, A::Left, F::Integer, N::Word, K::Text, L::A})),
        Right({QStringLiteral("PACKAGE"), 4, A::Left, F::Integer, N::Word, K::TextOrNull, L::B}),
        Right(Nullable("MNF_PATH", 40)),
        Right(Nullable("CD_MNF_STATION", 4)),
        Nullable("DS_PIECE", 100),
        Word(Txt("FORMULA_CD_COMPONENT", 150)),
        Nullable("FORMULA_QTY_QUANTITY", 150)};
    for (const char* name : {"FORMULA_DIM_X", "FORMULA_DIM_Y", "FORMULA_DIM_Z"})
        columns << Nullable(name, 150);
    const auto flag = [](const QString& AName) {
        return TBasicColumn{AName, 4, A::Left, F::Flag, N::Word, K::TextOrNull, L::B};
    };
    columns << flag(QStringLiteral("ORIENTATION")) << flag(QStringLiteral("LAYOUT"));
    for (int drawing = 1; drawing <= 3; ++drawing) {
        const QString n = QString::number(drawing);
        if (drawing > 1) columns << flag(QStringLiteral("USE_DRAWING_") + n);
        for (const char* axis : {"POS_X_", "POS_Y_", "POS_Z_", "ROT_X_", "ROT_Y_", "ROT_Z_"})
            columns << TBasicColumn{QStringLiteral("FORMULA_") + QLatin1String(axis) + n,
                                    150,
                                    A::Left,
                                    F::Text,
                                    N::Word,
                                    K::TextOrNull,
                                    L::B};
        columns << flag(QStringLiteral("USE_OPAC_") + n) << TBasicColumn{QStringLiteral("OPACITY_") + n,
                                                                         16,
                                                                         A::Left,
                                                                         F::Integer,
                                                                         N::Word,
                                                                         K::TextOrNull,
                                                                         L::B}
                << flag(QStringLiteral("HIDE_") + n);
    }
    for (const char* name :
         {"FORMULA_CD_COLOR", "FORMULA_PROGRAM_ID", "FORMULA_PRICE", "FORMULA_COST", "FORMULA_EXPLANATION"})
        columns << Nullable(name, 150);
    return columns;
}

QList<TBasicLayout> MakeLayouts() {
    const auto layout = [](const char* ATable, const char* AFile, const char* ALegend,
                           QList<TBasicColumn> AColumns) {
        return TBasicLayout{QString::fromLatin1(ATable), QString::fromLatin1(AFile),
                            QString::fromLatin1(ALegend), std::move(AColumns)};
    };
    QList<TBasicLayout> layouts;
    layouts << layout(
        "PROPERTY_TYPES", "PROPERTY_TYPES.TXT",
        "CD_PROPERTY_TYPE(20), DS_PROPERTY_TYPE(100), DATA_TYPE(1), ALLOW_NULL(1), MAX_LENGTH(4), "
        "WITH_SIGN(1), VALUE_RANGE(100),VALUE_MAX(16), VALUE_MIN(16), DECIMAL_POSITIONS(16), "
        "DEFAULT_VALUE(200) ",
        {Txt("CD_PROPERTY_TYPE", 20), Txt("DS_PROPERTY_TYPE", 100), Flag("DATA_TYPE", 1),
         Flag("ALLOW_NULL", 1), Num("MAX_LENGTH", 4, F::Integer, K::Number, L::D), Flag("WITH_SIGN", 1),
         Nullable("VALUE_RANGE", 100), Word(Num("VALUE_MAX", 16, F::Integer, K::NumberOrNull, L::E)),
         Word(Num("VALUE_MIN", 16, F::Integer, K::NumberOrNull, L::E)),
         Word(Num("DECIMAL_POSITIONS", 16, F::Integer, K::NumberOrNull, L::E)),
         Word(Txt("DEFAULT_VALUE", 200, K::TextNullWord, L::C))});
    layouts << layout("PROPERTY_GROUPS", "PROPERTY_GROUPS.TXT",
                      "CD_PROPERTY_GROUP(20), DS_PROPERTY_GROUP(100) ",
                      {Txt("CD_PROPERTY_GROUP", 20), Txt("DS_PROPERTY_GROUP", 100)});
    layouts << layout(
        "PROPERTIES", "PROPERTIES.TXT", "CD_PROPERTY_GROUP(20), NM_PROPERTY(4), CD_PROPERTY_VALUE(20) ",
        {Txt("CD_PROPERTY_GROUP", 20), Right(Num("NM_PROPERTY", 4, F::Integer, K::Number, L::D)),
         Txt("CD_PROPERTY_TYPE", 20)});
    layouts << layout("CATALOGUES", "CATALOGUES.TXT", "CD_CATALOGUE(10), DS_CATALOGUE(100), SYNONYM_TWO(40) ",
                      {Txt("CD_CATALOGUE", 10), Txt("DS_CATALOGUE", 100),
                       Word(Txt("SYNONYM_TWO", 40, K::TextNullWord, L::C))});
    layouts << layout("FAMILIES", "FAMILIES.TXT",
                      "CD_FAMILY VARCHAR(16), DS_FAMILY VARCHAR(50), CD_FAMILY_PARENT VARRCHAR(16), "
                      "CD_PROPERTY_GROUP VARCHAR(20)  ",
                      {Txt("CD_FAMILY", 16), Txt("DS_FAMILY", 50), Nullable("CD_FAMILY_PARENT", 16),
                       Nullable("CD_PROPERTY_GROUP", 20)});
    layouts << layout(
        "PRICE_SCHEMA", "PRICE_SCHEMA.TXT",
        "CD_SCHEMA(12), DS_SCHEMA(80), ACTIVE(4), IS_DEFAULT(4), APPLY_TO(4), PRICE_TYPE(4), CD_TAX(4), "
        "PRI_POINT_VALUE(16) ",
        {Txt("CD_SCHEMA", 12), Nullable("DS_SCHEMA", 80), Flag("ACTIVE", 4), Flag("IS_DEFAULT", 4),
         Flag("APPLY_TO", 4), Flag("PRICE_TYPE", 4), Nullable("CD_TAX", 4),
         Right(Word(Num("PRI_POINT_VALUE", 16, F::TwoDecimals, K::NumberOrNull, L::E)))});
    layouts << layout("PACKAGE_TYPES", "PACKAGE_TYPES.TXT",
                      "CD_PACKAGE_TYPE(3), DS_PACKAGE_TYPE(50), DEC_UNITS_PACKAGE(16), DEC_EMPTY_WEIGHT(16), "
                      "DEC_VOLUME(16), NOTES(200) ",
                      {Txt("CD_PACKAGE_TYPE", 3), Nullable("DS_PACKAGE_TYPE", 50),
                       Num("DEC_UNITS_PACKAGE", 16, F::TwoDecimals, K::Number, L::D),
                       Num("DEC_EMPTY_WEIGHT", 16, F::TwoDecimals, K::Number, L::D),
                       Num("DEC_VOLUME", 16, F::TwoDecimals, K::Number, L::D), Nullable("NOTES", 200)});
    layouts << layout("MEASURE_UNITS", "MEASURE_UNITS.TXT", "CD_MEASURE_UNIT, DS_MEASURE_UNIT ",
                      {Txt("CD_MEASURE_UNIT", 3), Txt("DS_MEASURE_UNIT", 20, K::TextOrNull, L::B)});
    QList<TBasicColumn> itemTypes{
        Txt("CD_ITEM_TYPE", 3),        Txt("DS_ITEM_TYPE", 50),        Nullable("CD_MEASURE_UNIT", 4),
        Nullable("CD_MNF_STATION", 4), Nullable("CD_PACKAGE_TYPE", 4), Nullable("CD_WARNING", 4),
        Flag("COLOR_REQUIRED", 1),     Flag("COLOR_IN_CODE", 1),       Flag("AUXILIARY_PART", 1, L::NotRead),
        Txt("CSG_OBJECT", 2)};
    for (const char* name : {"USE_MEASURES", "USE_SERIAL_NUMBERS", "USE_LOTS", "UPDATE_STOCK", "HAS_CADUCITY",
                             "IS_DIVISIBLE", "IS_LABOUR", "NOT_PAYABLE"})
        itemTypes << Flag(name, 1);
    layouts << layout(
        "ITEM_TYPES", "ITEM_TYPES.TXT",
        "CD_ITEM_TYPE(3), DS_ITEM_TYPE(50), CD_MEASURE_UNIT(4), CD_MNF_STATION(4), CD_PACKAGE_TYPE(4), "
        "CD_WARNING(4), COLOR_REQUIRED(1), COLOR_IN_CODE(1), AUXILIARY_PART(1), CSG_OBJECT(2), "
        "USE_MEASURES(1), USE_SERIAL_NUMBERS(1), USE_LOTS(1), UPDATE_STOCK(1), HAS_CADUCITY(1), "
        "IS_DIVISIBLE(1), IS_LABOUR(1), NOT_PAYABLE(1)",
        itemTypes);
    layouts << layout("MNF_STATIONS", "MNF_STATIONS.TXT", "CD_MNF_STATION, DS_MNF_STATION, ACTIVE ",
                      {Txt("CD_MNF_STATION", 3), Txt("DS_MNF_STATION", 50), Flag("ACTIVE", 1)});
    layouts << layout("COLORS", "COLORS.TXT",
                      "CD_COLOR(3), DS_COLOR(50), HAS_ORIENTATION(1), ALPHA_COLOR(9), FILE_NAME(50)",
                      {Txt("CD_COLOR", 3), Txt("DS_COLOR", 50), Flag("HAS_ORIENTATION", 1),
                       Txt("ALPHA_COLOR", 9), Txt("FILE_NAME", 50)});
    layouts << layout("WARNINGS", "WARNINGS.TXT", "CD_WARNING(8), DS_WARNING(150), COLOR_PATTERN(16)",
                      {Txt("CD_WARNING", 8), Txt("DS_WARNING", 150),
                       Right(Num("COLOR_PATTERN", 16, F::Integer, K::Text, L::A))});
    layouts << layout("SYNONYMS", "SYNONYMS.TXT", "FIELD_NAME(40), SYNONYM_NAME(40), SYNONYM_TWO(40)",
                      {Txt("FIELD_NAME", 40), Txt("SYNONYM_NAME", 40), Nullable("SYNONYM_TWO", 40)});
    const auto itemDecimal = [](const char* AName, int AWidth) {
        return Word(Num(AName, AWidth, F::Decimal, K::TextOrNull, L::B));
    };
    layouts << layout(
        "ITEMS", "ITEMS.TXT",
        "CD_ITEM(18), CD_CATALOGUE(10), CD_FAMILY(16), DS_ITEM(100), CD_TAX(4), CD_ITEM_TYPE(4),   "
        "DIM_X(9), DIM_Y(9), DIM_Z(9), CD_COLOR(4), QTY_MINIM(16), QTY_ORDER_POINT(16) "
        "FORMULA_CALC_PRICE(150), FORMULA_CALC_COST(150)",
        {Word(Txt("CD_ITEM", 18)), Nullable("CD_CATALOGUE", 10), Nullable("CD_FAMILY", 16),
         Word(Txt("DS_ITEM", 100)), Word(Txt("CD_TAX", 4)), Nullable("CD_ITEM_TYPE", 4),
         itemDecimal("DIM_X", 9), itemDecimal("DIM_Y", 9), itemDecimal("DIM_Z", 9), Nullable("CD_COLOR", 4),
         itemDecimal("QTY_MINIM", 16), itemDecimal("QTY_ORDER_POINT", 16),
         Nullable("FORMULA_CALC_PRICE", 150), Nullable("FORMULA_CALC_COST", 150)});
    layouts << layout("PRICE_LIST", "PRICES.TXT", "CD_SCHEMA(12), CD_ITEM(18), PRICE(16) ",
                      {Txt("CD_SCHEMA", 12), Txt("CD_ITEM", 18),
                       Right(Word(Num("PRICE", 16, F::TwoDecimals, K::Number, L::D)))});
    layouts << layout(
        "CONFIGURATIONS", "CONFIGURATIONS.TXT",
        "CD_PARENT(18), NM_COMPONENT(3), PACKAGE(4), MNF_PATH(40), CD_MNF_STATION(4), DS_PIECE(100), "
        "FORMULA_CD_COMPONENT(150), FORMULA_QTY_QUANTITY(150),  FORMULA_DIM_X(150), FORMULA_DIM_Y(150), "
        "FORMULA_DIM_Z(150), ORIENTATION(4), LAYOUT(4),                   FORMULA_POS_X_1(150), "
        "FORMULA_POS_Y_1(150), "
        "FORMULA_POS_Z_1(150), FORMULA_ROT_X_1(150), FORMULA_ROT_Y_1(150), FORMULA_ROT_Z_1(150), "
        "USE_OPAC_1(4), "
        "OPACITY_1(16), HIDE_1(4), USE_DRAWING_2(4), FORMULA_POS_X_2(150), FORMULA_POS_Y_2(150), "
        "FORMULA_POS_Z_2(150), "
        "FORMULA_ROT_X_2(150), FORMULA_ROT_Y_2(150), FORMULA_ROT_Z_2(150), USE_OPAC_2(4), OPACITY_2(16), "
        "HIDE_2(4), "
        "USE_DRAWING_3(4), FORMULA_POS_X_3(150), FORMULA_POS_Y_3(150), FORMULA_POS_Z_3(150), "
        "FORMULA_ROT_X_3(150), "
        "FORMULA_ROT_Y_3(150), FORMULA_ROT_Z_3(150), USE_OPAC_3(4), OPACITY_3(16), HIDE_3(4), "
        "FORMULA_CD_COLOR(150), "
        "FORMULA_PROGRAM_ID(150), FORMULA_PRICE(150), FORMULA_COST(150), FORMULA_EXPLANATION(150) ",
        ConfigurationColumns());
    layouts.last().TrailingBlank = true;
    layouts << layout("ITEM_PROPERTIES", "ITEM_PROPERTIES.TXT",
                      "CD_ITEM(18), CD_PROPERTY_TYPE(20), PROPERTY_VALUE(400) ",
                      {Txt("CD_ITEM", 18), Txt("CD_PROPERTY_TYPE", 20), Txt("PROPERTY_VALUE", 400)});
    return layouts;
}

bool IsTrimmed(QChar AChar) {
    return AChar.unicode() <= 0x20 || AChar.unicode() == 0x7F;
}

// The value with two decimals, half away from zero.
qint64 Cents(TFixed AValue) {
    const qint64 raw = AValue.Raw();
    const qint64 cents = (raw < 0 ? -raw + 50 : raw + 50) / 100;
    return raw < 0 ? -cents : cents;
}

TFixed FixedOf(const QVariant& AValue, const TBasicColumn& AColumn) {
    if (AValue.metaType() == QMetaType::fromType<TFixed>()) return AValue.value<TFixed>();
    if (AValue.metaType() == QMetaType::fromType<double>() ||
        AValue.metaType() == QMetaType::fromType<float>())
        throw EBasicDataValue(
            QStringLiteral("%1 takes an exact number, not a floating-point one.").arg(AColumn.Name));
    try {
        return TFixed::Parse(AValue.toString().trimmed());
    } catch (const Exception&) {
        throw EBasicDataValue(
            QStringLiteral("%1 holds \"%2\", which is not a number.").arg(AColumn.Name, AValue.toString()));
    }
}

QString ValueText(const TBasicColumn& AColumn, const QVariant& AValue) {
    if (AValue.isNull()) return AColumn.Null == TBasicNull::Word ? QStringLiteral("NULL") : QString();
    switch (AColumn.Form) {
    case TBasicForm::Integer:
        if (AValue.metaType() == QMetaType::fromType<TFixed>()) return DecimalText(AValue.value<TFixed>());
        return AValue.toString().trimmed();
    case TBasicForm::Decimal:
        return DecimalText(FixedOf(AValue, AColumn));
    case TBasicForm::TwoDecimals:
        return TwoDecimalsText(FixedOf(AValue, AColumn));
    case TBasicForm::Text:
    case TBasicForm::Flag:
        break;
    }
    return AValue.toString();
}

} // namespace

int TBasicLayout::Start(int AColumn) const {
    int start = 1;
    for (int i = 0; i < AColumn; ++i)
        start += Columns[i].Width + 1;
    return start;
}

int TBasicLayout::RowLength() const {
    return Start(int(Columns.size())) - 1 - (TrailingBlank ? 0 : 1);
}

int TBasicLayout::IndexOf(const QString& AColumn) const {
    for (int i = 0; i < Columns.size(); ++i)
        if (Columns[i].Name == AColumn) return i;
    return -1;
}

QStringList TBasicLayout::ColumnNames() const {
    QStringList names;
    for (const TBasicColumn& column : Columns)
        names << column.Name;
    return names;
}

QString TBasicLayout::DashLine() const {
    QString line;
    line.reserve(RowLength() + 1);
    for (const TBasicColumn& column : Columns)
        line += QString(column.Width, u'-') + u' ';
    return line;
}

QString TBasicLayout::Row(const QVariantList& AValues) const {
    if (AValues.size() != Columns.size())
        throw EBasicDataValue(QStringLiteral("A row of %1 takes %2 values, not %3.")
                                  .arg(FileName)
                                  .arg(Columns.size())
                                  .arg(AValues.size()));
    QString line;
    line.reserve(RowLength());
    for (int i = 0; i < Columns.size(); ++i) {
        if (i > 0) line += u' ';
        line += FormatValue(Columns[i], AValues[i]);
    }
    if (TrailingBlank) line += u' ';
    return line;
}

QStringList TBasicLayout::Cut(QStringView ALine) const {
    QStringList values;
    values.reserve(Columns.size());
    int start = 1;
    for (const TBasicColumn& column : Columns) {
        values << CutColumn(ALine, start, column.Width).toString();
        start += column.Width + 1;
    }
    return values;
}

const QList<TBasicLayout>& BasicLayouts() {
    static const QList<TBasicLayout> layouts = MakeLayouts();
    return layouts;
}

const TBasicLayout& BasicLayout(const QString& ATable) {
    for (const TBasicLayout& layout : BasicLayouts())
        if (layout.Table == ATable) return layout;
    throw Exception(QStringLiteral("No basic-data file holds the table %1.").arg(ATable));
}

QString DecimalText(TFixed AValue) {
    return ScaledDecimal::FormatTrimmed(AValue.Raw(), TFixed::Scale);
}

QString TwoDecimalsText(TFixed AValue) {
    return ScaledDecimal::Format(Cents(AValue), 2);
}

QString FormatValue(const TBasicColumn& AColumn, const QVariant& AValue) {
    const QString text = ValueText(AColumn, AValue);
    if (text.size() > AColumn.Width)
        throw EBasicDataValue(QStringLiteral("%1 holds \"%2\", longer than its %3 characters.")
                                  .arg(AColumn.Name, text)
                                  .arg(AColumn.Width));
    if (text.contains(u'\n') || text.contains(u'\r'))
        throw EBasicDataValue(QStringLiteral("%1 holds a line break: \"%2\".").arg(AColumn.Name, text));
    return AColumn.Align == TBasicAlign::Right ? text.rightJustified(AColumn.Width)
                                               : text.leftJustified(AColumn.Width);
}

bool IsBasicNumber(QStringView AText) {
    qsizetype i = 0;
    if (i < AText.size() && (AText[i] == u'-' || AText[i] == u'+')) ++i;
    qsizetype digits = 0;
    for (; i < AText.size() && AText[i].isDigit() && AText[i].unicode() < 0x80; ++i)
        ++digits;
    if (i < AText.size() && AText[i] == u'.') {
        for (++i; i < AText.size() && AText[i].isDigit() && AText[i].unicode() < 0x80; ++i)
            ++digits;
    }
    return digits > 0 && i == AText.size();
}

QStringView TrimBasic(QStringView AText) {
    qsizetype begin = 0;
    qsizetype end = AText.size();
    while (begin < end && IsTrimmed(AText[begin]))
        ++begin;
    while (end > begin && IsTrimmed(AText[end - 1]))
        --end;
    return AText.sliced(begin, end - begin);
}

QStringView CutColumn(QStringView ALine, int AStart, int AWidth) {
    const qsizetype from = AStart - 1;
    if (from >= ALine.size()) return {};
    return TrimBasic(ALine.sliced(from, std::min<qsizetype>(AWidth, ALine.size() - from)));
}

QByteArray TextFileBytes(const QStringList& ALines) {
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : ALines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString& line : ALines)
        bytes += ToCp1252(line) + "\r\n";
    return bytes;
}

QStringList SplitBasicLines(const QString& AText) {
    QStringList lines;
    qsizetype start = 0;
    while (start < AText.size()) {
        qsizetype end = AText.indexOf(u'\n', start);
        if (end < 0) end = AText.size();
        const qsizetype cut = end > start && AText[end - 1] == u'\r' ? end - 1 : end;
        lines << AText.sliced(start, cut - start);
        start = end + 1;
    }
    return lines;
}

QByteArray ReadBasicFile(const QString& APath) {
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The file \"%1\" cannot be read: %2").arg(APath, file.errorString()));
    return file.readAll();
}

QStringList ReadBasicTextFile(const QString& APath) {
    return SplitBasicLines(FromCp1252(ReadBasicFile(APath)));
}

namespace {

// The texts of what stops an import, in Spanish and in English.
struct TFaultTexts {
    const char* File; // %1 file, %2 what
    const char* Line; // %1 file, %2 line, %3 what
    const char* Utf8;
    const char* Empty;
    const char* Cut;       // %1 line, %2 characters, %3 row length
    const char* Short;     // %1 characters, %2 row length, %3 field
    const char* TooLong;   // %1 field, %2 width
    const char* TooWide;   // %1 field, %2 value, %3 characters, %4 the column's
    const char* Byte;      // %1 field, %2 the byte
    const char* ByteHere;  // %1 the byte (a heading or a text file's line)
    const char* NotNumber; // %1 field, %2 value
    const char* NoNumber;  // %1 field
    const char* Refused;   // %1 the engine's text
    const char* Utf8Line;  // a UTF-8 line in a Windows-1252 file
    const char* Missing;   // %1 file: the step is skipped
    const char* Refers;    // %1 the missing files, %2 the folder, %3 the engine's text
    const char* NoFolder;  // %1 folder
    const char* NoFiles;   // %1 folder
};

const TFaultTexts& FaultTexts(TLanguageLocation ALanguage) {
    static const TFaultTexts spanish{
        "No se pueden importar los datos básicos: el archivo «%1» %2. No se ha importado nada.",
        "No se pueden importar los datos básicos: el archivo «%1», línea %2: %3. No se ha importado nada.",
        "está escrito en UTF-8, y los archivos de datos básicos son texto Windows-1252: sus letras "
        "acentuadas se guardarían mal. Guárdelo como Windows-1252 e impórtelo de nuevo",
        "está vacío",
        "está cortado: su última línea (la %1) termina tras %2 de los %3 caracteres de una fila",
        "la línea termina tras %1 de los %2 caracteres de una fila, en el campo %3",
        "el campo %1 es más largo que sus %2 caracteres",
        "el campo %1 contiene «%2», de %3 caracteres, y su columna admite %4",
        "el campo %1 contiene el byte 0x%2, que Windows-1252 no define",
        "contiene el byte 0x%1, que Windows-1252 no define",
        "el campo %1 admite un número, no «%2»",
        "el campo %1 necesita un número",
        "la base de datos rechaza la fila: %1",
        "esta línea está escrita en UTF-8 y el resto del archivo es texto Windows-1252: sus letras "
        "acentuadas se guardarían mal. Guarde el archivo entero como Windows-1252 e impórtelo de nuevo",
        "Falta el archivo «%1»: no se importa su tabla.",
        "la fila se refiere a datos que no están en la base de datos, y falta en la carpeta «%2» el archivo "
        "que los trae: %1 (la base de datos dijo: %3)",
        "No se pueden importar los datos básicos: no está la carpeta «%1». No se ha importado nada.",
        "No se pueden importar los datos básicos: la carpeta «%1» está vacía. No se ha importado nada.",
    };
    static const TFaultTexts english{
        "The basic data cannot be imported: the file \"%1\" %2. Nothing was imported.",
        "The basic data cannot be imported: the file \"%1\", line %2: %3. Nothing was imported.",
        "is written in UTF-8, but basic-data files are Windows-1252 text: its accented letters "
        "would be stored wrongly. Save it as Windows-1252 and import it again",
        "is empty",
        "is cut short: its last line (line %1) ends after %2 of the %3 characters of a row",
        "the line ends after %1 of the %2 characters of a row, in the field %3",
        "the field %1 is longer than its %2 characters",
        "the field %1 holds \"%2\", %3 characters, and its column takes %4",
        "the field %1 holds the byte 0x%2, which Windows-1252 does not define",
        "holds the byte 0x%1, which Windows-1252 does not define",
        "the field %1 takes a number, not \"%2\"",
        "the field %1 needs a number",
        "the database refuses the row: %1",
        "this line is written in UTF-8, and the rest of the file is Windows-1252 text: its accented "
        "letters would be stored wrongly. Save the whole file as Windows-1252 and import it again",
        "File \"%1\" does not exists\"!",
        "the row refers to data the database does not hold, and the file that brings them is missing "
        "from the folder \"%2\": %1 (the database said: %3)",
        "The basic data cannot be imported: the folder \"%1\" is not there. Nothing was imported.",
        "The basic data cannot be imported: the folder \"%1\" is empty. Nothing was imported.",
    };
    return IsSpanishLanguage(ALanguage) ? spanish : english;
}

QString Text(const char* AText) {
    return QString::fromUtf8(AText);
}

EBasicDataFile FileRefusal(TLanguageLocation ALanguage, const QString& APath, const QString& AWhat) {
    return EBasicDataFile(Text(FaultTexts(ALanguage).File).arg(QDir::toNativeSeparators(APath), AWhat));
}

bool WrittenInUtf8(const QByteArray& ABytes) {
    if (ABytes.startsWith("\xEF\xBB\xBF")) return true;
    if (std::all_of(ABytes.cbegin(), ABytes.cend(), [](char c) { return uchar(c) < 0x80; })) return false;
    // Windows-1252 letters alone hardly ever form valid UTF-8 sequences.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(ABytes);
    return !decoded.isEmpty() && !decoder.hasError();
}

// A line whose letters beyond ASCII all form UTF-8 sequences.
bool HoldsUtf8Letters(QByteArrayView ALine) {
    if (std::all_of(ALine.cbegin(), ALine.cend(), [](char c) { return uchar(c) < 0x80; })) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    return !QString(decoder.decode(ALine)).isNull() && !decoder.hasError();
}

// In a file that is not UTF-8 as a whole, the 1-based number of the first line written in
// UTF-8; none when no line is.
std::optional<int> FirstUtf8Line(const QByteArray& ABytes) {
    int line = 1;
    for (qsizetype start = 0; start < ABytes.size(); ++line) {
        qsizetype end = ABytes.indexOf('\n', start);
        if (end < 0) end = ABytes.size();
        if (HoldsUtf8Letters(QByteArrayView(ABytes).sliced(start, end - start))) return line;
        start = end + 1;
    }
    return std::nullopt;
}

bool UndefinedInCp1252(char AByte) {
    const uchar byte = uchar(AByte);
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// The first byte Windows-1252 does not define: its 1-based line and position; none without.
struct TBytePlace {
    int Line = 0;
    int Position = 0;
    uchar Byte = 0;
};
std::optional<TBytePlace> UndefinedByte(const QByteArray& ABytes) {
    const auto found = std::find_if(ABytes.cbegin(), ABytes.cend(), UndefinedInCp1252);
    if (found == ABytes.cend()) return std::nullopt;
    const qsizetype at = found - ABytes.cbegin();
    const qsizetype lineStart = ABytes.lastIndexOf('\n', at) + 1;
    return TBytePlace{int(ABytes.left(at).count('\n')) + 1, int(at - lineStart) + 1, uchar(*found)};
}

QString ByteText(uchar AByte) {
    return QStringLiteral("%1").arg(AByte, 2, 16, QLatin1Char('0')).toUpper();
}

// The column the 1-based position falls in (a separator counts with the column before it).
int ColumnAt(const TBasicLayout& ALayout, int APosition) {
    int column = 0;
    for (int k = 1; k < ALayout.Columns.size() && ALayout.Start(k) <= APosition; ++k)
        column = k;
    return column;
}

// The width each column of the layout takes in the database when it is a text; 0 otherwise.
QList<int> StoredWidths(const TBasicLayout& ALayout) {
    QList<int> widths;
    const TTableDef& table = EnterpriseTable(ALayout.Table);
    for (const TBasicColumn& column : ALayout.Columns) {
        int width = 0;
        for (const TColumnDef& stored : table.Columns)
            if (stored.Name == column.Name && stored.Type.Kind == TColumnKind::Character)
                width = stored.Type.Size;
        widths << width;
    }
    return widths;
}

// What keeps a data line from being read as a row of the layout; empty when nothing does.
QString LineFault(const TBasicLayout& ALayout, const QList<int>& AStoredWidths, QStringView ALine,
                  const TFaultTexts& ATexts) {
    const qsizetype last = ALayout.Columns.size() - 1;
    const int end = ALayout.Start(int(last)) + ALayout.Columns[last].Width - 1;
    if (ALine.size() < end)
        return Text(ATexts.Short)
            .arg(ALine.size())
            .arg(end)
            .arg(ALayout.Columns[ColumnAt(ALayout, int(ALine.size()) + 1)].Name);
    for (qsizetype k = 0; k < ALayout.Columns.size(); ++k) {
        const TBasicColumn& column = ALayout.Columns[k];
        const int after = ALayout.Start(int(k)) + column.Width; // 1-based: the blank after it
        const bool overflows =
            k < last ? ALine[after - 1] != u' '
                     : !TrimBasic(ALine.sliced(std::min<qsizetype>(after - 1, ALine.size()))).isEmpty();
        if (overflows) return Text(ATexts.TooLong).arg(column.Name).arg(column.Width);
        const int stored = AStoredWidths[k];
        const QStringView value = CutColumn(ALine, ALayout.Start(int(k)), column.Width);
        if (stored > 0 && value.size() > stored && value != u"NULL")
            return Text(ATexts.TooWide).arg(column.Name, value.toString()).arg(value.size()).arg(stored);
    }
    return QString();
}

} // namespace

EBasicDataFile BasicLineRefusal(TLanguageLocation ALanguage, const QString& APath, int ALine,
                                const QString& AWhat) {
    return EBasicDataFile(
        Text(FaultTexts(ALanguage).Line).arg(QDir::toNativeSeparators(APath)).arg(ALine).arg(AWhat));
}

QString BasicNotANumber(TLanguageLocation ALanguage, const QString& AField, const QString& AValue) {
    return Text(FaultTexts(ALanguage).NotNumber).arg(AField, AValue);
}

QString BasicNumberMissing(TLanguageLocation ALanguage, const QString& AField) {
    return Text(FaultTexts(ALanguage).NoNumber).arg(AField);
}

QString BasicRowRefused(TLanguageLocation ALanguage, const QString& AEngineText) {
    return Text(FaultTexts(ALanguage).Refused).arg(AEngineText.simplified());
}

QString BasicFileMissing(TLanguageLocation ALanguage, const QString& APath) {
    return Text(FaultTexts(ALanguage).Missing).arg(QDir::toNativeSeparators(APath));
}

EBasicDataFile BasicFolderRefusal(TLanguageLocation ALanguage, const QString& AFolder) {
    const TFaultTexts& texts = FaultTexts(ALanguage);
    const bool there = QFileInfo(AFolder).isDir();
    return EBasicDataFile(
        Text(there ? texts.NoFiles : texts.NoFolder).arg(QDir::toNativeSeparators(AFolder)));
}

namespace {

// The names of the missing files that bring that table.
QStringList MissingFilesOf(const QString& ATable, const QStringList& AMissingFiles) {
    QStringList names;
    for (const QString& missing : AMissingFiles) {
        const QString name = QFileInfo(missing).fileName();
        for (const TBasicLayout& layout : BasicLayouts())
            if (layout.FileName.compare(name, Qt::CaseInsensitive) == 0 &&
                layout.Table.compare(ATable, Qt::CaseInsensitive) == 0)
                names << name;
    }
    return names;
}

} // namespace

EBasicDataFile BasicRowRefusal(TLanguageLocation ALanguage, const QString& APath, int ALine,
                               const EDatabaseError& ARefusal, const QString& AReferredTable,
                               const QStringList& AMissingFiles) {
    const QStringList missing = FailureOf(ARefusal) == TDatabaseFailure::ForeignKey
                                    ? MissingFilesOf(AReferredTable, AMissingFiles)
                                    : QStringList();
    if (missing.isEmpty())
        return BasicLineRefusal(ALanguage, APath, ALine, BasicRowRefused(ALanguage, ARefusal.Message()));
    return BasicLineRefusal(ALanguage, APath, ALine,
                            Text(FaultTexts(ALanguage).Refers)
                                .arg(missing.join(QStringLiteral(", ")),
                                     QDir::toNativeSeparators(QFileInfo(APath).absolutePath()),
                                     ARefusal.Message().simplified()));
}

QStringList ReadBasicTableFile(const TBasicLayout& ALayout, const QString& APath,
                               TLanguageLocation ALanguage) {
    const TFaultTexts& texts = FaultTexts(ALanguage);
    const QByteArray bytes = ReadBasicFile(APath);
    if (WrittenInUtf8(bytes)) throw FileRefusal(ALanguage, APath, Text(texts.Utf8));
    if (const std::optional<int> line = FirstUtf8Line(bytes))
        throw BasicLineRefusal(ALanguage, APath, *line, Text(texts.Utf8Line));
    if (const std::optional<TBytePlace> byte = UndefinedByte(bytes))
        throw BasicLineRefusal(
            ALanguage, APath, byte->Line,
            byte->Line > 2
                ? Text(texts.Byte)
                      .arg(ALayout.Columns[ColumnAt(ALayout, byte->Position)].Name, ByteText(byte->Byte))
                : Text(texts.ByteHere).arg(ByteText(byte->Byte)));
    const QStringList lines = SplitBasicLines(FromCp1252(bytes));
    if (std::all_of(lines.cbegin(), lines.cend(),
                    [](const QString& line) { return TrimBasic(line).isEmpty(); }))
        throw FileRefusal(ALanguage, APath, Text(texts.Empty));
    if (!bytes.endsWith('\n') && lines.last().size() < ALayout.RowLength())
        throw FileRefusal(
            ALanguage, APath,
            Text(texts.Cut).arg(lines.size()).arg(lines.last().size()).arg(ALayout.RowLength()));
    const QList<int> stored = StoredWidths(ALayout);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (TrimBasic(lines[i]).isEmpty()) continue;
        const QString fault = LineFault(ALayout, stored, lines[i], texts);
        if (!fault.isEmpty()) throw BasicLineRefusal(ALanguage, APath, int(i) + 1, fault);
    }
    return lines;
}

QString ReadBasicValueFile(const QString& APath, TLanguageLocation ALanguage) {
    const QByteArray bytes = ReadBasicFile(APath);
    if (const std::optional<TBytePlace> byte = UndefinedByte(bytes))
        throw BasicLineRefusal(ALanguage, APath, byte->Line,
                               Text(FaultTexts(ALanguage).ByteHere).arg(ByteText(byte->Byte)));
    if (!WrittenInUtf8(bytes))
        if (const std::optional<int> line = FirstUtf8Line(bytes))
            throw BasicLineRefusal(ALanguage, APath, *line, Text(FaultTexts(ALanguage).Utf8Line));
    QString value;
    for (const QString& line : SplitBasicLines(FromCp1252(bytes)))
        value += line + QStringLiteral("\r\n");
    return value;
}

QByteArray StlFileBytes(const QString& AScript) {
    QByteArray bytes;
    bytes.reserve(AScript.size() * 2);
    for (const QChar c : AScript) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString StlFromBytes(const QByteArray& ABytes) {
    QString script(ABytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < script.size(); ++i)
        script[i] = QChar(char16_t(static_cast<unsigned char>(ABytes[2 * i]) |
                                   static_cast<unsigned char>(ABytes[2 * i + 1]) << 8));
    return script;
}

QString ItemFilePrefix(TItemFile AKind) {
    switch (AKind) {
    case TItemFile::Expanded:
        return QStringLiteral("EXPANDED_");
    case TItemFile::Technical:
        return QStringLiteral("TECHNICAL_");
    case TItemFile::Drawing:
        return QStringLiteral("DRAWING_");
    case TItemFile::Stl:
        return QStringLiteral("STL_");
    case TItemFile::Image1:
        return QStringLiteral("IMG_DRAW_1_");
    case TItemFile::Image2:
        return QStringLiteral("IMG_DRAW_2_");
    case TItemFile::Image3:
        return QStringLiteral("IMG_DRAW_3_");
    }
    return QString();
}

QString ItemFileExtension(TItemFile AKind) {
    switch (AKind) {
    case TItemFile::Stl:
        return QStringLiteral(".STL");
    case TItemFile::Image1:
    case TItemFile::Image2:
    case TItemFile::Image3:
        return QStringLiteral(".PNG");
    default:
        return QStringLiteral(".TXT");
    }
}

QString ItemFileName(TItemFile AKind, const QString& AItem) {
    if (!IsPlainFileName(AItem)) return QString();
    return ItemFilePrefix(AKind) + AItem + ItemFileExtension(AKind);
}

std::optional<QString> ItemOfFileName(TItemFile AKind, const QString& AFileName) {
    const QString prefix = ItemFilePrefix(AKind);
    const QString extension = ItemFileExtension(AKind);
    if (AFileName.size() <= prefix.size() + extension.size() ||
        !AFileName.startsWith(prefix, Qt::CaseInsensitive) ||
        !AFileName.endsWith(extension, Qt::CaseInsensitive))
        return std::nullopt;
    return AFileName.mid(prefix.size(), AFileName.size() - prefix.size() - extension.size());
}

void ForEachItemText(const QString& AFolder, TItemFile AKind,
                     const std::function<void(const QString& AItem, const QString& AText)>& AVisit,
                     TLanguageLocation ALanguage) {
    const TFolderFiles files(AFolder);
    for (const QString& name : files.Matching(ItemFilePrefix(AKind), ItemFileExtension(AKind))) {
        const QString path = files.Path(name);
        AVisit(*ItemOfFileName(AKind, name), AKind == TItemFile::Stl ? StlFromBytes(ReadBasicFile(path))
                                                                     : ReadBasicValueFile(path, ALanguage));
    }
}

QString ConfigScriptPrefix(TConfigScript AKind) {
    return AKind == TConfigScript::Initial ? QStringLiteral("INITIAL_") : QStringLiteral("FINAL_");
}

QString ConfigScriptFileName(TConfigScript AKind, int AComponent, const QString& AParent) {
    if (!IsPlainFileName(AParent)) return QString();
    return ConfigScriptPrefix(AKind) + QStringLiteral("%1").arg(AComponent, 4, 10, QLatin1Char('0')) + u'_' +
           AParent + QStringLiteral(".TXT");
}

TConfigScriptName ParseConfigScriptName(TConfigScript AKind, const QString& AFileName) {
    TConfigScriptName parsed;
    const QString prefix = ConfigScriptPrefix(AKind);
    const QString extension = QStringLiteral(".TXT");
    if (AFileName.size() <= prefix.size() + extension.size() ||
        !AFileName.startsWith(prefix, Qt::CaseInsensitive) ||
        !AFileName.endsWith(extension, Qt::CaseInsensitive))
        return parsed;
    parsed.Matches = true;
    const QString rest = AFileName.mid(prefix.size(), AFileName.size() - prefix.size() - extension.size());
    // The number runs up to the first "_", so a parent may hold underscores and a
    // number may have more than four digits.
    const qsizetype separator = rest.indexOf(u'_');
    const QString number = separator < 0 ? rest : rest.left(separator);
    parsed.Parent = separator < 0 ? QString() : rest.mid(separator + 1);
    bool ok = !number.isEmpty();
    for (const QChar c : number)
        ok = ok && c >= u'0' && c <= u'9';
    if (ok && number.size() <= 9 && !parsed.Parent.isEmpty()) {
        parsed.NumberValid = true;
        parsed.Component = number.toInt();
    }
    return parsed;
}
