#include "ViewReportSelect.h"

#include "Corvelan.FormControls.h"
#include "ViewReporting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TReportSelectView::TReportSelectView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("TReportSelectView"));
    QWidget* body = Body();
    TreeView = ReportTree::Create(body);
    PopupBoxPrintMethod = NamedChild<QComboBox>(body, QStringLiteral("PopupBoxPrintMethod"));
    CheckShowDialogOptions = NamedChild<QCheckBox>(body, QStringLiteral("CheckShowDialogOptions"));
    CheckOpenAfterExport = NamedChild<QCheckBox>(body, QStringLiteral("CheckOpenAfterExport"));
    CheckOpenAfterExport->setChecked(true);
    SpinBoxNCopias = NamedChild<QSpinBox>(body, QStringLiteral("SpinBoxNCopias"));
    SpinBoxNCopias->setRange(1, 999);
    TextCopies = NamedChild<QLabel>(body, QStringLiteral("TextCopies"));
    TextCopies->setBuddy(SpinBoxNCopias);
    BtnPreview = NamedChild<QPushButton>(body, QStringLiteral("BtnPreview"));
    BtnPrint = NamedChild<QPushButton>(body, QStringLiteral("BtnPrint"));
    BtnCancel = NamedChild<QPushButton>(body, QStringLiteral("BtnCancel"));
    ImageSelectHelp = NamedChild<QToolButton>(body, QStringLiteral("ImageSelectHelp"));
    ImageSelectHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    BindKey(TFormKey::fkAccept, BtnPrint);
    BindKey(TFormKey::fkCancel, BtnCancel);

    auto* options = new QGridLayout;
    options->addWidget(PopupBoxPrintMethod, 0, 0);
    options->addWidget(TextCopies, 0, 1, Qt::AlignRight);
    options->addWidget(SpinBoxNCopias, 0, 2);
    options->addWidget(CheckShowDialogOptions, 1, 0);
    options->addWidget(CheckOpenAfterExport, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageSelectHelp);
    buttons->addStretch(1);
    buttons->addWidget(BtnPreview);
    buttons->addWidget(BtnPrint);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(TreeView, 1);
    layout->addLayout(options);
    layout->addLayout(buttons);
    resize(520, 480);
}
