#include "PartyScreens.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "ORMParameters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

void UseDocumentFilter(TSetup& ASetup, const QString& AFilter) {
    UseParameters(ASetup, {{QStringLiteral("FILTER_DOCUMENTS"), AFilter}});
}

void UseParameters(TSetup& ASetup, const QVariantMap& AValues) {
    AppConfig = std::make_unique<TConfiguration>(ASetup);
    auto parameters = std::make_unique<TParametersOrm>(TDisplayFormats());
    parameters->New();
    for (auto it = AValues.cbegin(); it != AValues.cend(); ++it)
        parameters->Field(it.key()).SetAsString(it.value().toString());
    AppConfig->AssignExternalParameters(std::move(parameters));
}

void ForgetParameters() {
    AppConfig.reset();
}

QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& ABytes) {
    const QString path = QDir(AFolder).filePath(AName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(ABytes);
    return path;
}

QByteArray ReadFile(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPushButton* EntryButton(TAttachmentsPanel* APanel, int ARow, const char* AName) {
    return APanel->List->itemWidget(APanel->List->item(ARow))->findChild<QPushButton*>(QLatin1String(AName));
}
