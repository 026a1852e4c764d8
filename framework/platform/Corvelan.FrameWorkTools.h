#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;
class QMetaObject;
class QObject;
class QTreeWidget;
class QTreeWidgetItem;
class TOrmField;

// Kind of the column a search text is prepared for.
enum class TTypeOfField { tcString, tcInteger, tcBoolean, tcFloat, tcDate };

// Small static helpers shared by the framework and the module screens. The operations on
// widgets, keys and message boxes are defined in framework_ui; the rest need QtCore only.
class TfwTools {
public:
    TfwTools() = delete;

    using TProgressEvent = std::function<void(const QString& Text)>;

    // State of the modifier keys, read from the system at the time of the call.
    static bool IsControlKeyPressed();
    static bool IsShiftKeyPressed();
    static bool IsAltKeyPressed();

    // Opens the file with the program the desktop associates with it (TXPlatform); false
    // when it could not be started.
    static bool Open(const QString& FilePath);

    static QString ProperPathDelim(const QString& FilePath);
    // Masks separated by "|" (a piece may list several, separated by ";"), matched against
    // the whole name with "*" (any run, "/" too) and "?" and case ignored; an empty piece
    // ends the search.
    static bool ccMatchesMask(const QString& aFileName, const QString& aFilter);
    // A filter of description and mask pairs separated by "|" ("Word|*.doc|PDF|*.pdf")
    // in Qt's form ("Word (*.doc);;PDF (*.pdf)", "*.png;*.jpg" as "*.png *.jpg"); a pair
    // without a mask is dropped.
    static QString QtFileFilter(const QString& aFilter);

    static QString FillStr(const QString& StrData, QChar Character, int Long);
    static QString Spaces(int Length);
    static void FillField(TOrmField& Field, QChar Character);
    // Parts delimited by `Delimiter` only; a part in double quotes may hold the
    // delimiter, and two double quotes inside it stand for one.
    static QStringList Split(QChar Delimiter, const QString& Text);
    // "yyyymmdd" as "dd/mm/yyyy".
    static QString ANSIDateStr(const QString& Cadena);
    // 1-based position of SubStr in S, 0 when absent; both at most 255 characters.
    static bool StrStPosS(const QString& S, const QString& SubStr, int& Pos);

    // Number texts in the user's number format. Texts that do not hold a number throw.
    static int FormatStrToInt(const QString& StrData);
    static double FormatStrToFloat(const QString& StrData);
    static QString ClearNotNumericTokens(const QString& StrData);
    static QString FormatInt(qint64 IntData);
    static QString FormatFloat(double Data);

    static QDate DateBeginOfYear(const QDate& d) { return QDate(d.year(), 1, 1); }
    static QDate DateEndOfYear(const QDate& d) { return QDate(d.year(), 12, 31); }
    static QDate DateEndOfMonth(const QDate& d);
    static int DateYear(const QDate& d) { return d.year(); }
    static int Year(const QDate& d) { return d.year(); }
    static int Month(const QDate& d) { return d.month(); }
    static int Day(const QDate& d) { return d.day(); }

    // 32 upper-case hexadecimal digits of a new random GUID.
    static QString GetNewDocID();
    static QString GetUIDReportFilename(const QString& prmRoot);

    // Check letter of a Spanish identity number; throws for a text that is no
    // non-negative whole number.
    static QChar SpanishNIFLetter(const QString& dni);
    // Half away from zero on the first dropped digit, or, with `plain`, half to even.
    static double RoundToDecimal(double value, int decimals, bool plain = false);
    // No conversion between currencies exists: always -1.
    static double AmountConversion(double Amount, const QString& CurrentCurrency,
                                   const QString& FinalCurrency);
    static void SetTypeOfAccounting(int TypeOfConcept) {}

    // A LIKE pattern ("*" and "?" as wildcards) to be bound as a query parameter.
    static QString CheckSQLSentence(const QString& aStr, TTypeOfField Kind, bool Containing);
    // A quoted text for a dataset filter; quotes inside the text are doubled so that the
    // result stays one literal.
    static QString CheckFilterSentence(const QString& aStr, TTypeOfField Kind, bool Containing);

    // Moving through a tree the way the user sees it: only expanded items show children.
    static QTreeWidgetItem* GetLastChild(QTreeWidgetItem* Item);
    static QTreeWidgetItem* GetNextItem(QTreeWidgetItem* Item);
    static QTreeWidgetItem* GetPrevItem(QTreeWidgetItem* Item);
    // Indexes from the selected item's level up to the top level; leaves the top-level
    // ancestor selected.
    static QList<int> GetPathToSelectedItem(QTreeWidget& Tree);
    static void ApplySelectedItemPath(QTreeWidget& Tree, const QList<int>& Path);
    // The nearest ancestor of Obj whose class is exactly ParentClass.
    static QObject* FindItemParent(QObject* Obj, const QMetaObject& ParentClass);

    static bool ValidEmail(const QString& email);
    // Texts of the ticked items joined by ", ", each in single quotes when Cuoted.
    static QString GetCSVWithListBoxCheckeds(const QListWidget& List, bool Cuoted);

    // Copies the report files of the reports server into the folder DestFilePath. On
    // failure shows the information box "It was impossible download the reports." and throws.
    static void FTPDownloadReportsInvoicing(const QString& DestFilePath, const TProgressEvent& Progress = {});

    // The amount in Spanish words, in euros and céntimos; "F" gives the feminine forms.
    // Throws for amounts below 0 or from 10^10 on.
    static QString Euros(double nEuros, const QString& cGenero = QStringLiteral("M"));
};
