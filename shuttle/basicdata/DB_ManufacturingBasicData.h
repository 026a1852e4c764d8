#pragma once

#include "DB_DataLoadingStep.h"

enum class TItemFile;

struct TBasicLayout;

// Loads the manufacturing catalogue of an enterprise database from the basic-data folder
// beside the request file ("BasicDataES" for the Spanish languages, "BasicDataEN" for the
// others): the table files, the station and colour pictures and the per-item files. A
// folder that is not there or is empty raises EBasicDataFile before anything is done; a
// missing file is reported and its operation skipped. The load is all or
// nothing, in one transaction: a file that cannot be read as it stands or a row the
// database refuses raises EBasicDataFile in the run's language, naming the file, the
// line and the field, after the statement went to the log and the progress window, and
// nothing is stored. The rows a file names per key (prices, properties) replace the key's.
class TDB_ManufacturingBasicData : public TDB_DataLoadingStep {
public:
    TDB_ManufacturingBasicData() : TDB_DataLoadingStep(TRowFailure::Propagate, true) {}

    bool FInsertPROPERTY_TYPES = false;
    bool FInsertPROPERTY_GROUPS = false;
    bool FInsertPROPERTIES = false;
    bool FInsertCATALOGUES = false;
    bool FInsertFAMILIES = false;
    bool FInsertPRICE_SCHEMA = false;
    bool FInsertPACKAGE_TYPES = false;
    bool FInsertMEASURE_UNITS = false;
    bool FInsertITEM_TYPES = false;
    bool FInsertMNF_STATIONS = false;
    bool FInsertCOLORS = false;
    bool FInsertWARNINGS = false;
    bool FInsertSYNONYMS = false;
    bool FInsertITEMS = false;
    // Lines of ITEMS.TXT minus two: the progress maximum of the per-item passes.
    int FNumberOfItems = 0;
    bool FInsertCONFIGURATIONS = false;
    // The column cursor of mas.
    int Last = 0;

    static constexpr int ProgressMax = 15;
    void SetAllSwitches(bool On);

    // The basic-data folder of the run: the request file's folder and the language's
    // folder name (found in any case).
    QString DataFolder() const;
    // "Inserting Data into " and the name filled with blanks to the width.
    static QString Label(const QString& Name, int Width = 36);

    void Execute();

    void InsertData_PROPERTY_TYPES();
    void InsertData_PROPERTY_GROUPS();
    void InsertData_PROPERTIES();
    void InsertData_CATALOGUES();
    void InsertData_FAMILIES();
    void InsertData_PRICE_SCHEMA();
    void InsertData_PACKAGE_TYPES();
    void InsertData_MEASURE_UNITS();
    void InsertData_ITEM_TYPES();
    void InsertData_MNF_STATIONS();
    void InsertData_COLORS();
    void InsertData_WARNINGS();
    void InsertData_SYNONYMS();
    void InsertData_ITEMS();
    void ImportPrices();
    void ImportItemProperties();
    void InsertData_CONFIGURATIONS();
    void ImportConfigScripts();

    void InsertData_MNF_STATIONS_IMAGES();
    // The shipped forms of every station that has none.
    void InsertData_MNF_REPORTS();
    void ImportClrImages();
    void ImportItemScripts();
    void ImportItems_DescrExpanded();
    void ImportItems_DescrTechnical();
    void ImportItems_ScriptDrawing();
    void ImportItems_ScriptSTL();

    // Adds the width and the blank after it to Last; the next column starts at the result + 1.
    int mas(int Width);

private:
    // The table files found missing, as paths.
    QStringList FMissingFiles;

    struct TLine {
        QString File;
        int Row = 0;         // 0-based: the file's line Row + 1
        QStringList Columns; // trimmed
    };
    enum class TCut { Fixed, Mas };

    // Shows the message in the log and the progress window.
    void Report(const QString& Message);
    // The data lines of the layout's file, or false with the folder or file message.
    bool ReadLines(const TBasicLayout& Layout, TCut Cut, QList<TLine>& Lines);
    // The value of each read column by its rule; raises when a number column holds
    // something else.
    QVariantMap Values(const TBasicLayout& Layout, const TLine& Line) const;
    // Writes the line's row; a refusal of the database raises for the line.
    void WriteLine(bool Insert, const TLine& Line, const QString& Text, const QStringList& SQL,
                   const QVariantMap& Values);
    // The same for the line of a file with the progress step given.
    void WriteRow(bool Insert, const QString& File, int FileLine, int Step, const QString& Text,
                  const QStringList& SQL, const QVariantMap& Values);
    void Refuse(const TLine& Line, const QString& What) const;
    // Update the rows of the keys, or insert one: every line of the file. Extra columns
    // are written on both, InsertOnly ones on an insert.
    void UpdateOrInsert(const QString& Table, const QStringList& Keys, const QString& Text,
                        const QVariantMap& Extra = {}, TCut Cut = TCut::Fixed,
                        const QVariantMap& InsertOnly = {});
    // The rows of each key the file names replaced by its lines. A line without a value
    // for Required is refused.
    void ReplacePerKey(const QString& Table, const QString& Key, const QString& Text,
                       bool AnnouncePrices = false, const QString& Required = {});
    // The text files of that kind into the column of the items they name.
    void ImportItemText(TItemFile Kind, const QString& Progress, const QString& Column,
                        const QString& RowText);
    // Whether the table holds no row (Firebird; false elsewhere): then a key the file has
    // not named before cannot be stored yet, and needs no count or delete.
    bool StartsEmpty(const QString& Table);
    // The folder exists, or the folder message; true when it does.
    bool FolderThere(const QString& Folder);
};
