#include "Corvelan.SettingsView.h"

#include "Corvelan.FormControls.h"

#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormSettingsView::TFormSettingsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    Tabs = NamedChild<QTabWidget>(Body(), QStringLiteral("Tabs"));
    ImageHelp = NamedChild<QToolButton>(Body(), QStringLiteral("ImageHelp"));
    ImageHelp->setText(QStringLiteral("?"));
    BtnModify = NamedChild<QPushButton>(Body(), QStringLiteral("BtnModify"));
    BtnAccept = NamedChild<QPushButton>(Body(), QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancel"));
    Mapper = new QDataWidgetMapper(this);
    Mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelp);
    buttons->addStretch(1);
    for (QPushButton* button : {BtnModify, BtnCancel, BtnAccept})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(Tabs, 1);
    layout->addLayout(buttons);
    BindKey(TFormKey::fkModify, BtnModify);
    BindKey(TFormKey::fkAccept, BtnAccept);
    BindKey(TFormKey::fkCancel, BtnCancel);
    resize(640, 420);
}

QFormLayout* TFormSettingsView::AddPage(const QString& AName) {
    auto* page = NamedChild<QWidget>(Tabs, AName);
    Tabs->addTab(page, QString());
    return new QFormLayout(page);
}

QString TFlagCheckBox::Flag() const {
    return isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

void TFlagCheckBox::SetFlag(const QString& AValue) {
    setChecked(AValue == QLatin1String("Y"));
}
