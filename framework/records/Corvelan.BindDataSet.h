#pragma once

#include "Corvelan.MemDataSet.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <optional>

class TCustomOrm;

// A screen's one-row dataset as a Qt item model: one column per field, one row
// while the dataset holds its row. Widgets edit it through QDataWidgetMapper (or
// a view's delegates); a record bound to it (TCustomOrm::SetBindDataSet) receives
// every edit and writes its computed values back.
//
//   TBindDataSet screen;
//   screen.DefineFieldsFrom(record);          // same columns as the record
//   record.New();
//   record.SetBindDataSet(&screen);
//   mapper.setModel(&screen);
//   mapper.addMapping(edit, screen.ColumnOf("DS_USER"));
//   mapper.toFirst();
//
// Roles: DisplayRole is the field's display text (display format, locale
// separators); EditRole is the value as edited: text, integers, dates as
// QDate/QDateTime, decimals as text with the locale's decimal point. setData
// accepts those (a text is read with the locale's separators), puts the dataset
// in edit state when needed and writes the field; writing the value the field
// already shows does nothing. A rejected value leaves the field as it was and is
// reported through editFailed(); a text that does not read as a number or a date is
// first reported through valueNotReadable(). Values the program writes emit dataChanged().
class TBindDataSet : public QAbstractTableModel, public TMemDataSet {
    Q_OBJECT

public:
    explicit TBindDataSet(QObject* parent = nullptr);

    // Adds a copy of each column of the record that this dataset lacks and opens it.
    void DefineFieldsFrom(const TCustomOrm& record);
    // Column of a field, -1 when missing.
    int ColumnOf(const QString& fieldName) const;
    // The locale the texts are written and read with; until set, the user's locale of the
    // moment, so an open screen follows a switch of the language.
    void SetLocale(const QLocale& locale) { FLocale = locale; }
    QLocale Locale() const { return FLocale.value_or(DisplayLocale()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void editFailed(const QString& message);
    // Emitted before editFailed() when the refused value was a text that does not read as
    // the column's number or date, or has more than maxDecimals decimals (-1: unreadable).
    void valueNotReadable(int column, const QString& text, bool date, int maxDecimals);

protected:
    void RowCountAboutToChange(bool willHaveRow) override;
    void RowCountChanged(bool hasRow) override;
    void ValuesChanged(int firstField, int lastField) override;
    void FieldAboutToBeAdded(int index) override;
    void FieldAdded(int index) override;

private:
    QVariant EditValue(const TOrmField& field) const;
    void Write(TOrmField& field, const QVariant& value);

    std::optional<QLocale> FLocale;
};
