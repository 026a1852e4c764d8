#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

// The data a report sees: datasets and variables that the caller hands over. Reports never
// read a database themselves; a model copies what a template may show into these objects.

enum class TReportFieldType { Text, Number, Date, DateTime, Time, Boolean, Bytes };

struct TReportField {
    QString Name;  // the column name
    QString Alias; // the name shown to template authors (localized); empty = Name
    TReportFieldType Type = TReportFieldType::Text;

    QString DisplayName() const { return Alias.isEmpty() ? Name : Alias; }
};

// How a detail dataset follows its master: within the rows of the master, the detail holds
// only the rows whose DetailFields equal the MasterFields of the master's current row
// (compared as text, in order). Master is a name the master dataset is found by.
struct TReportMasterLink {
    QString Master;
    QStringList MasterFields;
    QStringList DetailFields;
    bool IsSet() const { return !Master.isEmpty(); }
};

// Rows of named values. Numbers may come as QString holding exact decimal text.
class TReportDataset {
public:
    virtual ~TReportDataset() = default;

    // The name templates use for the dataset (a localized table name as a rule).
    virtual QString UserName() const = 0;
    // The table the rows come from ("BUDGETS_SLS"); templates may name the dataset by it
    // too, whatever the language of the names. Empty when there is none.
    virtual QString KeyName() const { return {}; }
    virtual int FieldCount() const = 0;
    virtual TReportField Field(int index) const = 0;
    virtual int RowCount() const = 0;
    virtual QVariant Value(int row, int field) const = 0;
    // Unset for a dataset that follows no other.
    virtual TReportMasterLink MasterLink() const { return {}; }

    // By alias or by column name, case ignored; -1 when absent.
    int FieldIndex(const QString& name) const;
};

// A dataset held in memory: a list of records or a query result copied in.
class TMemoryDataset : public TReportDataset {
public:
    explicit TMemoryDataset(QString userName);

    QString UserName() const override { return FUserName; }
    void SetUserName(const QString& name) { FUserName = name; }
    QString KeyName() const override { return FKeyName; }
    void SetKeyName(const QString& name) { FKeyName = name; }
    int FieldCount() const override { return int(FFields.size()); }
    TReportField Field(int index) const override { return FFields.at(index); }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int row, int field) const override;
    TReportMasterLink MasterLink() const override { return FMasterLink; }
    void SetMasterLink(TReportMasterLink link) { FMasterLink = std::move(link); }

    void AddField(const QString& name, TReportFieldType type = TReportFieldType::Text,
                  const QString& alias = QString());
    // Aliases as "NAME=Alias" lines; fields not named keep their own name.
    void SetAliases(const QStringList& lines);
    // Values in field order; missing trailing values are null.
    void AppendRow(const QVariantList& values);
    void ClearRows() { FRows.clear(); }

private:
    QString FUserName;
    QString FKeyName;
    std::vector<TReportField> FFields;
    std::vector<QVariantList> FRows;
    TReportMasterLink FMasterLink;
};

using TReportDatasetPtr = std::shared_ptr<TReportDataset>;

// Datasets by user name (case ignored). Adding a dataset whose name is taken replaces it, so
// a caller points a report at the next document by handing over the new rows under the
// same name.
class TReportDataRegistry {
public:
    void Add(TReportDatasetPtr dataset);
    void AddAll(const TReportDataRegistry& other);
    bool Remove(const QString& name);
    void Clear() { FDatasets.clear(); }
    // By user name, else by key name (case ignored).
    TReportDatasetPtr Find(const QString& name) const;
    bool Contains(const QString& name) const { return Find(name) != nullptr; }
    int Count() const { return int(FDatasets.size()); }
    QStringList Names() const;

private:
    std::vector<TReportDatasetPtr> FDatasets;
};

// The report variables, in order. An entry whose value is null is a category heading; every
// other value is an expression of the report's expression language, usually a text literal.
class TReportVariables {
public:
    struct TEntry {
        QString Name;
        QVariant Value; // null for a category
        bool IsCategory() const { return Value.isNull(); }
    };

    void Clear() { FEntries.clear(); }
    void AddCategory(const QString& name);
    // Sets the expression of a variable, adding it when absent.
    void Set(const QString& name, const QString& expression);
    // Sets a text value, quoted as a text literal.
    void SetText(const QString& name, const QString& value) { Set(name, TextLiteral(value)); }
    bool Contains(const QString& name) const { return IndexOf(name) >= 0; }
    // The expression of a variable; null when absent or a category.
    QVariant Value(const QString& name) const;
    const std::vector<TEntry>& Entries() const { return FEntries; }

    // The value between single quotes, each single quote inside doubled.
    static QString TextLiteral(const QString& value);

private:
    int IndexOf(const QString& name) const;
    std::vector<TEntry> FEntries;
};
