#include "ConfigurationFingerprint.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "DMConfigurations.h"

#include <QCryptographicHash>

namespace {

constexpr int CodeWidth = 18;

QStringList FingerprintRows() {
    return {QStringLiteral("SELECT ") + DMConfigurations::StoredColumns().join(QStringLiteral(", ")),
            QStringLiteral("FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT ORDER BY NM_COMPONENT")};
}

} // namespace

QByteArray StoredConfigurationFingerprint(TDBController& ADBController, const QString& ACD_PARENT) {
    auto query = ADBController.GetQuery(FingerprintRows());
    query->SetKeyParam(QStringLiteral("prmCD_PARENT"), ACD_PARENT, CodeWidth);
    query->Open();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    qint64 count = 0;
    const int columns = query->FieldCount();
    for (; !query->Eof(); query->Next()) {
        ++count;
        for (int column = 0; column < columns; ++column) {
            const QVariant value = query->Value(column);
            // A null and an empty text differ; each value ends with a separator.
            if (value.isNull()) {
                hash.addData(QByteArrayView("\x01", 1));
            } else {
                hash.addData(value.toString().toUtf8());
                hash.addData(QByteArrayView("\x02", 1));
            }
        }
    }
    return QByteArray::number(count) + ':' + hash.result().toHex();
}
