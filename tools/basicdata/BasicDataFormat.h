#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.LanguageLocation.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The fixed-width table files of a basic-data folder (the manufacturing catalogue as
// it travels between enterprises): each table's layout as data, the row writer, the
// reader, and the names of the per-item and per-row files.

enum class TBasicAlign { Left, Right };
// How a value is written.
enum class TBasicForm { Text, Flag, Integer, Decimal, TwoDecimals };
// How NULL is written: blanks, or the word NULL.
enum class TBasicNull { Blank, Word };
// How the desktop import turns the trimmed text into the value it writes.
enum class TImportKind {
    Text,         // the text, an empty one included
    TextNullWord, // the word NULL is null, an empty text stays empty
    TextOrNull,   // empty or NULL is null
    NumberOrNull, // a number; empty or NULL is null
    Number,       // a number; anything else refuses the row
};
// How the database program's loader turns the trimmed text into a value.
enum class TLoaderRule {
    A,       // the text unchanged
    B,       // empty or NULL is null
    C,       // NULL is null, empty stays empty
    D,       // a number; NULL is null
    E,       // a number; empty or NULL is null
    NotRead, // the loader skips the column
};

struct TBasicColumn {
    QString Name;
    int Width = 0;
    TBasicAlign Align = TBasicAlign::Left;
    TBasicForm Form = TBasicForm::Text;
    TBasicNull Null = TBasicNull::Blank;
    TImportKind Import = TImportKind::Text;
    TLoaderRule Loader = TLoaderRule::A;
};

// A value written wider than its column, or holding a line break, would shift or split
// the row: the writer refuses it.
class EBasicDataValue : public Exception {
public:
    using Exception::Exception;
};

struct TBasicLayout {
    QString Table;    // the source table
    QString FileName; // "ITEMS.TXT"
    QString Legend;   // the first line, as it stands
    QList<TBasicColumn> Columns;
    bool TrailingBlank = false; // one more blank after the last column

    // The 1-based position where column k (0-based) starts.
    int Start(int AColumn) const;
    int RowLength() const;
    int IndexOf(const QString& AColumn) const;
    QStringList ColumnNames() const;

    QString DashLine() const;
    // One value per column: a null QVariant is NULL; numbers as TFixed, integers or
    // exact decimal text. Raises EBasicDataValue for a value that does not fit.
    QString Row(const QVariantList& AValues) const;
    // Every column of a data line, trimmed; the columns past the line's end are empty.
    QStringList Cut(QStringView ALine) const;
};

// The 17 table files, in the order the import runs them.
const QList<TBasicLayout>& BasicLayouts();
// The layout of a table ("ITEMS", "PRICE_LIST"); raises for an unknown one.
const TBasicLayout& BasicLayout(const QString& ATable);

// The value forms, en-US whatever the locale: 12.5 and 600; 12.35 rounded half away
// from zero.
QString DecimalText(TFixed AValue);
QString TwoDecimalsText(TFixed AValue);
// One value in its column's form, padded to the width.
QString FormatValue(const TBasicColumn& AColumn, const QVariant& AValue);
// A number as the files write it: optional sign, digits, optional point and digits.
bool IsBasicNumber(QStringView AText);
// The text between blanks and control characters at both ends.
QStringView TrimBasic(QStringView AText);
// The characters from the 1-based start for the width, trimmed.
QStringView CutColumn(QStringView ALine, int AStart, int AWidth);

// Files as the folder holds them: Windows-1252 text, CR LF after every line.
QByteArray TextFileBytes(const QStringList& ALines);
// Lines split at CR LF or LF; a last line end gives no empty line after it.
QStringList SplitBasicLines(const QString& AText);
// The bytes of a file; raises when it cannot be read.
QByteArray ReadBasicFile(const QString& APath);
// The lines of a text file; raises when it cannot be read.
QStringList ReadBasicTextFile(const QString& APath);
// A basic-data file that cannot be imported as it stands: the message, in the language the
// reader was given, names the file, the line and the field where it can, and says that
// nothing was imported (an import stops at the first such file or row, whole).
class EBasicDataFile : public Exception {
public:
    using Exception::Exception;
};
// The lines of a table file, its two heading lines first. Raises EBasicDataFile for a
// file written in UTF-8 (the files are Windows-1252: its letters would be stored
// wrongly) or holding lines in UTF-8 (naming the first), an empty one (its heading lines alone are a table
// without rows, as the export writes one), one holding a byte Windows-1252 does not define (0x81, 0x8D, 0x8F,
// 0x90, 0x9D), and one with a data line that does not lay out as a row: shorter than a row, a field longer
// than its width (a character where the blank after it belongs, or past the row's end), or a text longer than
// its column takes in the database.
QStringList ReadBasicTableFile(const TBasicLayout& ALayout, const QString& APath,
                               TLanguageLocation ALanguage = TLanguageLocation::en_GB);
// The whole value of a per-item or per-row text file: its lines, each with CR LF. Raises
// EBasicDataFile for a byte Windows-1252 does not define and for UTF-8 lines among
// Windows-1252 ones.
QString ReadBasicValueFile(const QString& APath, TLanguageLocation ALanguage = TLanguageLocation::en_GB);

// The refusal of an import at a line of a file, in the language: "what" says what is
// wrong there (one of the texts below, or the engine's refusal).
EBasicDataFile BasicLineRefusal(TLanguageLocation ALanguage, const QString& APath, int ALine,
                                const QString& AWhat);
QString BasicNotANumber(TLanguageLocation ALanguage, const QString& AField, const QString& AValue);
QString BasicNumberMissing(TLanguageLocation ALanguage, const QString& AField);
QString BasicRowRefused(TLanguageLocation ALanguage, const QString& AEngineText);
// What is said of a table file the folder lacks: its step is skipped.
QString BasicFileMissing(TLanguageLocation ALanguage, const QString& APath);
// The refusal of an import whose folder is not there, or is empty: there is nothing to import.
EBasicDataFile BasicFolderRefusal(TLanguageLocation ALanguage, const QString& AFolder);
// The refusal of a row the database refused: a foreign key to AReferredTable, whose file is
// among the missing ones (AMissingFiles, their paths), names that file as missing.
EBasicDataFile BasicRowRefusal(TLanguageLocation ALanguage, const QString& APath, int ALine,
                               const EDatabaseError& ARefusal, const QString& AReferredTable,
                               const QStringList& AMissingFiles);
// An STL script: UTF-16LE, no byte-order mark, nothing added.
QByteArray StlFileBytes(const QString& AScript);
QString StlFromBytes(const QByteArray& ABytes);

// Files of one item.
enum class TItemFile { Expanded, Technical, Drawing, Stl, Image1, Image2, Image3 };
QString ItemFilePrefix(TItemFile AKind);
QString ItemFileExtension(TItemFile AKind);
// "EXPANDED_A1.TXT"; empty for a code that cannot be a file name.
QString ItemFileName(TItemFile AKind, const QString& AItem);
// The item code of such a name (prefix and extension in any case); none for another name.
std::optional<QString> ItemOfFileName(TItemFile AKind, const QString& AFileName);
// Calls `AVisit` with the item code and the text of every text file of that kind in the
// folder (the STL script decoded), in the folder's order; the visitor stores what it keeps.
void ForEachItemText(const QString& AFolder, TItemFile AKind,
                     const std::function<void(const QString& AItem, const QString& AText)>& AVisit,
                     TLanguageLocation ALanguage = TLanguageLocation::en_GB);

// The scripts of a configuration row.
enum class TConfigScript { Initial, Final };
QString ConfigScriptPrefix(TConfigScript AKind);
// "INITIAL_0007_MESA.TXT" (at least four digits); empty for a parent that cannot be a
// file name.
QString ConfigScriptFileName(TConfigScript AKind, int AComponent, const QString& AParent);
struct TConfigScriptName {
    bool Matches = false;     // the prefix and ".TXT"
    bool NumberValid = false; // digits up to the first "_" after the prefix
    int Component = 0;
    QString Parent;
};
TConfigScriptName ParseConfigScriptName(TConfigScript AKind, const QString& AFileName);
