#include "ViewCleanupData.h"

#include "Corvelan.FormControls.h"
#include "IntlCleanupData.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TCleanupDataView::TCleanupDataView(QWidget* AOwner) : TFormCustomView(AOwner) {
    using namespace IntlCleanupData;
    setObjectName(QStringLiteral("CleanupDataView"));
    resize(872, 459);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());
    ImageHelp = NewHelpIcon(Body());
    layout->addWidget(ImageHelp, 0, Qt::AlignRight);
    TabControl = NamedChild<QTabWidget>(Body(), QStringLiteral("TabControl"));
    layout->addWidget(TabControl, 1);

    TabExport = NamedChild<QWidget>(TabControl, QStringLiteral("TabExport"));
    auto* exportLayout = new QGridLayout(TabExport);
    auto* series = new QFormLayout;
    EditCD_SERIES_DLN = NamedChild<QLineEdit>(TabExport, QStringLiteral("EditCD_SERIES_DLN"));
    EditCD_SERIES_DLN->setText(QStringLiteral("AL1"));
    EditCD_SERIES_INV = NamedChild<QLineEdit>(TabExport, QStringLiteral("EditCD_SERIES_INV"));
    for (QLineEdit* edit : {EditCD_SERIES_DLN, EditCD_SERIES_INV}) {
        edit->setMaxLength(3);
        edit->setMaximumWidth(80);
    }
    series->addRow(LabelSeriesDln, EditCD_SERIES_DLN);
    series->addRow(LabelSeriesInv, EditCD_SERIES_INV);
    exportLayout->addLayout(series, 0, 0);
    auto* buttons = new QVBoxLayout;
    const auto button = [&](const QString& AName, const QString& AText) {
        auto* b = NamedChild<QPushButton>(TabExport, AName);
        b->setText(AText);
        buttons->addWidget(b);
        return b;
    };
    BtnCheckSeries = button(QStringLiteral("BtnCheckSeries"), IntlCleanupData::BtnCheckSeries);
    BtnShowData = button(QStringLiteral("BtnShowData"), IntlCleanupData::BtnShowData);
    BtnExportData = button(QStringLiteral("BtnExportData"), IntlCleanupData::BtnExportData);
    BtnCleanExtractedData =
        button(QStringLiteral("BtnCleanExtractedData"), IntlCleanupData::BtnCleanExtractedData);
    buttons->addStretch(1);
    BtnAccept = button(QStringLiteral("BtnAccept"), IntlCleanupData::BtnAccept);
    exportLayout->addLayout(buttons, 0, 1);
    exportLayout->setColumnStretch(0, 1);
    TabControl->addTab(TabExport, IntlCleanupData::TabExport);

    TabImport = NamedChild<QWidget>(TabControl, QStringLiteral("TabImport"));
    auto* importLayout = new QVBoxLayout(TabImport);
    BtnImportData = NamedChild<QPushButton>(TabImport, QStringLiteral("BtnImportData"));
    BtnImportData->setText(IntlCleanupData::BtnImportData);
    importLayout->addWidget(BtnImportData, 0, Qt::AlignLeft);
    importLayout->addStretch(1);
    TabControl->addTab(TabImport, IntlCleanupData::TabImport);
    setWindowTitle(Caption);
}
