#include "ConfigurationBOMPanel.h"

#include "ConfigurationBOMReport.h"
#include "ConfigurationsHost.h"
#include "ConfiguredItem.h"
#include "ControllerMasterData.h"
#include "ControllerReporting.h"
#include "Corvelan.Clock.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportPreview.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ViewConfigurations.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The number columns of the bill of materials, right-aligned under right-aligned heads.
constexpr int BOMNumberColumns[] = {0, 3, 4, 5, 6, 7};

} // namespace

TConfigurationBOMPanel::TConfigurationBOMPanel(const TConfigurationsHost& AHost, TConfiguredItem& AItem)
    : FHost(AHost), FItem(AItem) {}

TConfigurationBOMPanel::~TConfigurationBOMPanel() = default;

void TConfigurationBOMPanel::Attach() {
    FHost.Connect(FHost.View()->BtnBOM, &QAbstractButton::clicked, [this] { List(); });
    FHost.Connect(FHost.View()->BtnReport, &QAbstractButton::clicked, [this] { Print(); });
}

void TConfigurationBOMPanel::List() {
    FBOM = FItem.BillOfMaterials();
    Show();
}

void TConfigurationBOMPanel::CaptionEmpty() {
    Caption(BOMTexts({}, FHost.Screen.Setup().DisplayFormats()).Captions);
}

void TConfigurationBOMPanel::Clear() {
    FBOM = {};
    if (FHost.View()) FHost.View()->TreeViewBOM->clear();
}

void TConfigurationBOMPanel::Caption(const QStringList& ACaptions) {
    QTreeWidget* tree = FHost.View()->TreeViewBOM;
    tree->setColumnCount(static_cast<int>(ACaptions.size()));
    tree->setHeaderLabels(ACaptions);
    tree->header()->setStretchLastSection(false);
    for (int column : BOMNumberColumns)
        tree->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

void TConfigurationBOMPanel::Show() {
    QTreeWidget* tree = FHost.View()->TreeViewBOM;
    const TBOMTexts texts = BOMTexts(FBOM, FHost.Screen.Setup().DisplayFormats());
    tree->clear();
    Caption(texts.Captions);
    const auto alignNumbers = [](QTreeWidgetItem* ARow) {
        for (int column : BOMNumberColumns)
            ARow->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    };
    for (const TBOMTexts::TRow& line : texts.Rows) {
        auto* row = new QTreeWidgetItem(tree, line.Cells);
        alignNumbers(row);
        if (line.InError)
            for (int column = 0; column < row->columnCount(); ++column)
                row->setForeground(column, QColor(176, 0, 0));
    }
    auto* total = new QTreeWidgetItem(tree);
    total->setText(6, TIntlConfigurations::TextBOMTotal);
    total->setText(7, texts.Total);
    alignNumbers(total);
    QFont bold = total->font(7);
    bold.setBold(true);
    total->setFont(6, bold);
    total->setFont(7, bold);
    if (!texts.Note.isEmpty()) {
        total->setText(2, texts.Note);
        total->setForeground(2, QColor(176, 0, 0));
        total->setToolTip(7, TIntlConfigurations::TextIncompleteHint);
    }
    for (int column = 0; column < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);
}

void TConfigurationBOMPanel::Print() {
    TConfigurationsView* v = FHost.View();
    const TItemOrm* item = FItem.Item();
    if (!item) return;
    List();
    TSetup& setup = FHost.Screen.Setup();
    std::unique_ptr<TReportEngine> report =
        BillOfMaterialsReport(FBOM, item->Field(QStringLiteral("CD_ITEM")).AsString(),
                              item->Field(QStringLiteral("DS_ITEM")).AsString(), setup.Language(),
                              setup.DisplayFormats(), TClock::Current().Now().date());
    report->Prepare();
    auto* preview = new TReportPreview(report->SharedPreparedPages(), v,
                                       IsSpanishLanguage(setup.Language()) ? TReportPreviewTexts::Spanish()
                                                                           : TReportPreviewTexts());
    preview->setObjectName(QStringLiteral("BillOfMaterialsPreview"));
    preview->show();
}

void TConfigurationBOMPanel::OpenDesigner() {
    TConfigurationsView* v = FHost.View();
    TSetup& setup = FHost.Screen.Setup();
    OpenModuleReports(setup, FItem.Model(), FHost.Screen.ModuleMng()->ModuleName(), *v, *v->LayoutRoot,
                      FReportDesign, true, TIntlCommon(setup.Language()).CaptionConfigurations);
}
