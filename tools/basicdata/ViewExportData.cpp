#include "ViewExportData.h"

TExportDataView::TExportDataView(QWidget* AOwner) : TBasicDataView(QStringLiteral("Export"), AOwner) {
    setObjectName(QStringLiteral("ExportDataView"));
    resize(872, 459);
}
