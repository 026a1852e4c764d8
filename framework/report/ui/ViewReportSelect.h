#pragma once

#include "Corvelan.CustomView.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;

// The report selection window: the reports that hold a template, the output method, the
// options dialog and open-afterwards switches and the number of copies; Preview shows the chosen
// report in the preview window. F9 prints, Esc cancels.
class TReportSelectView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TReportSelectView(QWidget* AOwner = nullptr);

    QTreeWidget* TreeView = nullptr;
    QComboBox* PopupBoxPrintMethod = nullptr;
    QCheckBox* CheckShowDialogOptions = nullptr;
    QCheckBox* CheckOpenAfterExport = nullptr;
    QSpinBox* SpinBoxNCopias = nullptr;
    QLabel* TextCopies = nullptr;
    QPushButton* BtnPreview = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* ImageSelectHelp = nullptr;
};
