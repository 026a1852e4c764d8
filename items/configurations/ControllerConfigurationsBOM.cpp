// The bill of materials of the configured item: built, listed on its tab, and printed
// through its own template; the editor's report list and designer.
#include "ControllerConfigurations.h"

#include "ConfigurationBOMReport.h"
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
#include <QTreeWidget>

namespace {

// The number columns of the bill of materials, right-aligned under right-aligned heads.
constexpr int BOMNumberColumns[] = {0, 3, 4, 5, 6, 7};

} // namespace

// The total is the figure the header shows as the calculated price, from the same evaluation.
TBillOfMaterials TConfigurationsController::BuildBillOfMaterials() const {
    if (!FItem) return {};
    const TMembers& members = FItem->Configuration();
    std::optional<TFixed> productPrice;
    if (!FItem->Field(QStringLiteral("FORMULA_CALC_PRICE")).AsString().trimmed().isEmpty())
        productPrice = FItem->CALC_PRICE().AsFixed();
    return BillOfMaterials(members, FModel->BOMFacts(ComponentCodes(members)), productPrice);
}

void TConfigurationsController::OnClick_BOM() {
    FBOM = BuildBillOfMaterials();
    ShowBillOfMaterials();
}

void TConfigurationsController::CaptionBOMList(const QStringList& ACaptions) {
    QTreeWidget* tree = ConfigurationsView()->TreeViewBOM;
    tree->setColumnCount(static_cast<int>(ACaptions.size()));
    tree->setHeaderLabels(ACaptions);
    tree->header()->setStretchLastSection(false);
    for (int column : BOMNumberColumns)
        tree->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

void TConfigurationsController::ShowBillOfMaterials() {
    TConfigurationsView* v = ConfigurationsView();
    QTreeWidget* tree = v->TreeViewBOM;
    const TBOMTexts texts = BOMTexts(FBOM, Setup().DisplayFormats());
    tree->clear();
    CaptionBOMList(texts.Captions);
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

void TConfigurationsController::OpenReports(std::unique_ptr<TReportingController>& AController,
                                            bool ADesign) {
    TConfigurationsView* v = ConfigurationsView();
    OpenModuleReports(Setup(), *FModel, ModuleMng()->ModuleName(), *v, *v->LayoutRoot, AController, ADesign,
                      TIntlCommon(Setup().Language()).CaptionConfigurations);
}

void TConfigurationsController::OnClick_Report() {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem) return;
    FBOM = BuildBillOfMaterials();
    ShowBillOfMaterials();
    std::unique_ptr<TReportEngine> report =
        BillOfMaterialsReport(FBOM, FItem->Field(QStringLiteral("CD_ITEM")).AsString(),
                              FItem->Field(QStringLiteral("DS_ITEM")).AsString(), Setup().Language(),
                              Setup().DisplayFormats(), TClock::Current().Now().date());
    report->Prepare();
    auto* preview = new TReportPreview(report->SharedPreparedPages(), v,
                                       IsSpanishLanguage(Setup().Language()) ? TReportPreviewTexts::Spanish()
                                                                             : TReportPreviewTexts());
    preview->setObjectName(QStringLiteral("BillOfMaterialsPreview"));
    preview->show();
}

void TConfigurationsController::OnClick_ReportsDesign() {
    OpenReports(FReportDesign, true);
}
