#include "ViewImportData.h"

#include "Corvelan.FormControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TImportDataView::TImportDataView(QWidget* AOwner) : TBasicDataView(QStringLiteral("Import"), AOwner) {
    setObjectName(QStringLiteral("ImportDataView"));
    resize(890, 618);
    GroupBoxConflictCase = NamedChild<QGroupBox>(Panel1, QStringLiteral("GroupBoxConflictCase"));
    auto* choices = new QVBoxLayout(GroupBoxConflictCase);
    RBtnDoNotImport = NamedChild<QRadioButton>(GroupBoxConflictCase, QStringLiteral("RBtnDoNotImport"));
    RBtnUpdate = NamedChild<QRadioButton>(GroupBoxConflictCase, QStringLiteral("RBtnUpdate"));
    RBtnUpdate->setChecked(true);
    choices->addWidget(RBtnDoNotImport);
    choices->addWidget(RBtnUpdate);
    SideColumn()->insertWidget(0, GroupBoxConflictCase);

    LabelImportingMessages = NamedChild<QLabel>(Panel1, QStringLiteral("LabelImportingMessages"));
    PanelLayout()->addWidget(LabelImportingMessages);
    MemoMessages = NamedChild<QPlainTextEdit>(Body(), QStringLiteral("MemoMessages"));
    MemoMessages->setReadOnly(true);
    LabelImportingMessages->setBuddy(MemoMessages);
    Panel1->setMinimumHeight(457);
    BodyLayout()->setStretchFactor(Panel1, 0);
    BodyLayout()->addWidget(MemoMessages, 1);
}
