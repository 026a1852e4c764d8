#include "Corvelan.StoredSecret.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.UserPassword.h"

namespace {

QString ReadSecret(const TDBController& ADB, const TStoredSecretCell& ACell) {
    auto query = ADB.GetQuery({QStringLiteral("SELECT %1 FROM %2").arg(ACell.Column, ACell.Table),
                               QStringLiteral("WHERE %1 = :prmKEY").arg(ACell.KeyColumn)});
    query->SetParam(QStringLiteral("prmKEY"), ACell.Key);
    query->Open();
    return query->Eof() ? QString() : query->Value(0).toString();
}

void RenewSecret(TDBController& ADB, const TStoredSecretCell& ACell, const QString& AStored,
                 const QString& APassword) {
    TTransaction transaction(ADB);
    auto query = ADB.GetQuery(
        {QStringLiteral("UPDATE %1 SET %2 = :prmNEW").arg(ACell.Table, ACell.Column),
         QStringLiteral("WHERE %1 = :prmKEY AND %2 = :prmOLD").arg(ACell.KeyColumn, ACell.Column)});
    query->SetParam(QStringLiteral("prmNEW"), SaltedPasswordDigest(APassword));
    query->SetParam(QStringLiteral("prmKEY"), ACell.Key);
    query->SetParam(QStringLiteral("prmOLD"), AStored);
    query->ExecSQL();
    transaction.Commit();
}

} // namespace

bool CheckStoredSecret(TDBController& ADB, const TStoredSecretCell& ACell, const QString& APassword) {
    const QString stored = ReadSecret(ADB, ACell);
    if (stored.isEmpty() || !IsSecretDigest(stored) || !SecretMatches(APassword, stored)) return false;
    if (UserPasswordDigestIsOutdated(stored)) {
        // A column of an enterprise built before it was widened cannot take the new form:
        // the earlier one stays, and still matches.
        try {
            RenewSecret(ADB, ACell, stored, APassword);
        } catch (const Exception&) {
        }
    }
    return true;
}
