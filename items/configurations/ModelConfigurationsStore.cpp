// Storing an item's configuration rows by writing only the rows that differ.

#include "ConfigurationFingerprint.h"
#include "DMConfigurations.h"
#include "ModelConfigurations.h"

#include <QHash>

#include <algorithm>

namespace {

const QString ParentField = QStringLiteral("CD_PARENT");
const QString NumberField = QStringLiteral("NM_COMPONENT");
const QStringList Scripts{QStringLiteral("SCRIPT_INITIAL"), QStringLiteral("SCRIPT_FINAL")};
// The parent's rows numbered outside 0 .. prmCOUNT - 1.
const QStringList DeleteRowsOutside{
    QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT"),
    QStringLiteral("AND (NM_COMPONENT < 0 OR NM_COMPONENT >= :prmCOUNT)")};

bool IsBlankScript(const TOrmField& AField) {
    return AField.IsNull() || AField.AsString().trimmed().isEmpty();
}

// The values member row stores, column by column; blank scripts as null.
QVariantList StoredValues(const QStringList& AColumns, const TConfigMemberOrm& AMember) {
    QVariantList values;
    values.reserve(AColumns.size());
    for (const QString& column : AColumns) {
        const TOrmField& field = AMember.Field(column);
        values << (Scripts.contains(column) && IsBlankScript(field) ? QVariant() : field.SQLValue());
    }
    return values;
}

// Whether the values are the stored row's. A doubt answers false: the row is written again.
bool SameValues(const QVariantList& AValues, const QVariantList& ARow) {
    for (int column = 0; column < AValues.size(); ++column) {
        const QVariant& value = AValues[column];
        const QVariant& stored = ARow[column];
        if (value.isNull() || stored.isNull()) {
            if (value.isNull() != stored.isNull()) return false;
        } else if (value.toString() != stored.toString()) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TConfigurationsModel::StoreConfiguration(const QString& ACD_ITEM, const TMembers& AMembers,
                                              const QByteArray& AExpected, QByteArray& AFound) {
    TTransaction transaction(DBController());
    const TStoredConfigurationRows stored = TStoredConfigurationRows::Read(DBController(), ACD_ITEM);
    AFound = stored.Fingerprint();
    if (AFound != AExpected) return false;
    const int numberColumn = static_cast<int>(stored.Columns.indexOf(NumberField));
    QHash<int, const QVariantList*> byNumber;
    for (const QVariantList& row : stored.Rows)
        byNumber.insert(row[numberColumn].toInt(), &row);

    std::unique_ptr<TQuery> insert;
    std::unique_ptr<TQuery> update;
    bool written = false;
    const int count = static_cast<int>(AMembers.size());
    for (int number = 0; number < count; ++number) {
        TConfigMemberOrm& member = *AMembers[static_cast<size_t>(number)];
        // The member carries its place and parent as stored; blank scripts are null.
        const bool blankScripts =
            std::any_of(Scripts.cbegin(), Scripts.cend(), [&member](const QString& AScript) {
                const TOrmField& script = member.Field(AScript);
                return !script.IsNull() && IsBlankScript(script);
            });
        if (blankScripts || member.Field(NumberField).IsNull() ||
            member.Field(NumberField).AsInteger() != number ||
            member.Field(ParentField).AsString() != ACD_ITEM) {
            member.Edit();
            member.Field(NumberField).SetAsInteger(number);
            member.Field(ParentField).SetAsString(ACD_ITEM);
            for (const QString& script : Scripts)
                if (IsBlankScript(member.Field(script))) member.Field(script).Clear();
            member.Post();
        }
        const QVariantList* row = byNumber.value(number);
        const QVariantList values = StoredValues(stored.Columns, member);
        if (row && SameValues(values, *row)) continue;
        std::unique_ptr<TQuery>& statement = row ? update : insert;
        if (!statement)
            statement = Statement(row ? DMConfigurations::UpdateRow() : DMConfigurations::InsertRow());
        for (int column = 0; column < values.size(); ++column)
            statement->SetParam(QStringLiteral("prm") + stored.Columns[column], values[column]);
        statement->ExecSQL();
        written = true;
    }
    if (std::any_of(stored.Rows.cbegin(), stored.Rows.cend(),
                    [numberColumn, count](const QVariantList& ARow) {
                        const int number = ARow[numberColumn].toInt();
                        return number < 0 || number >= count;
                    })) {
        auto remove = Statement(DeleteRowsOutside);
        remove->SetParam(QStringLiteral("prmCD_PARENT"), ACD_ITEM);
        remove->SetParam(QStringLiteral("prmCOUNT"), count);
        remove->ExecSQL();
        written = true;
    }
    if (written) AFound = TStoredConfigurationRows::Read(DBController(), ACD_ITEM).Fingerprint();
    transaction.Commit();
    FEnumComponents = count;
    FClearedParent = ACD_ITEM;
    return true;
}
