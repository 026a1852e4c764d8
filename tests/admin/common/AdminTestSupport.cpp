#include "AdminTestSupport.h"

#include "Corvelan.Exceptions.h"
#include "SchemaQueries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void Connect(TSetup& ASetup, const TemplateCopy& AEnterprise, const QString& AUser) {
    ASetup.SetDBController(AEnterprise.OpenController());
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->Edit();
    user->FCD_USER->SetAsString(AUser);
    ASetup.SetUserLogged(std::move(user));
}

void AddParameters(TemplateCopy& AEnterprise, const QVariantMap& AValues) {
    QVariantMap values{{QStringLiteral("CD_USER"), QStringLiteral("CREATION")},
                       {QStringLiteral("EMAIL"), QStringLiteral("taller@example.com")},
                       {QStringLiteral("DOC_COMMISSIONS"), QStringLiteral("INV_SLS")},
                       {QStringLiteral("NCOPIES_DEFAULT"), 1}};
    for (auto it = AValues.cbegin(); it != AValues.cend(); ++it)
        values.insert(it.key(), it.value());
    InsertRow(AEnterprise.DB(), QStringLiteral("PARAMETERS"), values);
}

QString WriteTestFile(const QString& AFolder, const QString& ARelative, const QByteArray& ABytes) {
    const QString path = QDir(AFolder).filePath(ARelative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(ABytes);
    return path;
}
