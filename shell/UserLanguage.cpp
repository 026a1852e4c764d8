#include "UserLanguage.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"

void UpdateUserLanguage(TDBController& AEnterprise, const TDisplayFormats&, const QString& AUser,
                        TLanguageLocation ALanguage) {
    auto query = AEnterprise.GetQuery({QStringLiteral("UPDATE CONFIG_USER SET ID_LANGUAGE = :prmID_LANGUAGE"),
                                       QStringLiteral("WHERE UPPER(CD_USER) = :prmCD_USER")});
    query->SetParam(QStringLiteral("prmID_LANGUAGE"), LanguageLocationToText(ALanguage));
    query->SetParam(QStringLiteral("prmCD_USER"), AUser.toUpper());
    query->ExecSQL();
}
