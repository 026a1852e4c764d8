#pragma once

#include "Corvelan.CustomView.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The cleanup screen: the two series on the export tab with its five buttons, the
// import button on the other tab, the help icon above them.
class TCleanupDataView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TCleanupDataView(QWidget* AOwner = nullptr);

    QTabWidget* TabControl = nullptr;
    QWidget* TabExport = nullptr;
    QWidget* TabImport = nullptr;
    QLineEdit* EditCD_SERIES_DLN = nullptr;
    QLineEdit* EditCD_SERIES_INV = nullptr;
    QPushButton* BtnCheckSeries = nullptr;
    QPushButton* BtnShowData = nullptr;
    QPushButton* BtnExportData = nullptr;
    QPushButton* BtnCleanExtractedData = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnImportData = nullptr;
    QToolButton* ImageHelp = nullptr;
};
