#include "ConfigurationFingerprint.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "DMConfigurations.h"
#include "ItemCodes.h"

#include <QCryptographicHash>

TStoredConfigurationRows TStoredConfigurationRows::Read(TDBController& ADBController,
                                                        const QString& ACD_PARENT) {
    TStoredConfigurationRows stored;
    stored.Columns = DMConfigurations::StoredColumns();
    auto query = ADBController.GetQuery(DMConfigurations::StoredChildsOf());
    query->SetKeyParam(QStringLiteral("prmCD_PARENT"), ACD_PARENT, ItemCodeWidth);
    query->Open();
    const int columns = query->FieldCount();
    for (; !query->Eof(); query->Next()) {
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row << query->Value(column);
        stored.Rows.push_back(std::move(row));
    }
    return stored;
}

QByteArray TStoredConfigurationRows::Fingerprint() const {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QVariantList& row : Rows)
        for (const QVariant& value : row) {
            // A null and an empty text differ; each value ends with a separator.
            if (value.isNull()) {
                hash.addData(QByteArrayView("\x01", 1));
            } else {
                hash.addData(value.toString().toUtf8());
                hash.addData(QByteArrayView("\x02", 1));
            }
        }
    return QByteArray::number(static_cast<qint64>(Rows.size())) + ':' + hash.result().toHex();
}

QByteArray StoredConfigurationFingerprint(TDBController& ADBController, const QString& ACD_PARENT) {
    return TStoredConfigurationRows::Read(ADBController, ACD_PARENT).Fingerprint();
}
