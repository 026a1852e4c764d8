#include "ReportListPreview.h"

#include "ControllerReporting.h"
#include "Corvelan.ReportExport.h"
#include "Corvelan.ReportPreview.h"
#include "ReportTestSupport.h"
#include "TestServices.h"
#include "ViewReportSelect.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace ReportListPreview {

QString TShown::Fault(const QString& ADescription) const {
    if (Report != ADescription) return QStringLiteral("listed as \"%1\"").arg(Report);
    if (!Told.isEmpty()) return Told.join(u'\n');
    if (Pages <= 0) return QStringLiteral("no pages previewed");
    return {};
}

TShown Preview(TReportingController& AList, const QString& AReport, const TAnsweringMessages& AMessages) {
    TShown shown;
    TReportSelectView* list = AList.ViewSelectReport();
    if (!list) return shown;
    QTreeWidget* tree = list->TreeView;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        tree->setCurrentItem(tree->topLevelItem(row));
        if (AList.CurrentItem() && AList.CurrentItem()->FCD_REPORT->AsString().trimmed() == AReport) {
            shown.Report = AList.CurrentItem()->FDS_REPORT->AsString().trimmed();
            break;
        }
    }
    if (shown.Report.isEmpty()) return shown;
    const size_t before = AMessages.Asked().size();
    QTest::mouseClick(list->BtnPreview, Qt::LeftButton);
    for (size_t i = before; i < AMessages.Asked().size(); ++i)
        shown.Told << AMessages.Asked().at(i).Text;
    TReportPreview* preview = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TReportPreview*>(widget); window && window->isVisible())
            preview = window;
    if (!preview) return shown;
    shown.Pages = preview->PageCount();
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("preview.pdf"));
    preview->SetSaveChooser([&path](TReportExportFormat& AFormat) {
        AFormat = TReportExportFormat::Pdf;
        return path;
    });
    preview->Export();
    shown.Text = ReportTest::PdfText(path);
    preview->close();
    return shown;
}

} // namespace ReportListPreview
