#pragma once

#include "Corvelan.CustomView.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDropTarget;

// One row of a list of reports: its description and version, and in the manager the buttons
// of the commands on that report. The parts carry the names the controller fills.
class TReportItemView : public QWidget {
    Q_OBJECT

public:
    // "ListOfReportsStyle" (the manager, with buttons) or "SelectReportStyle".
    TReportItemView(const QString& AStyle, QWidget* AParent = nullptr);

    QLabel* textDESCRIPTION = nullptr;
    QLabel* textVERSION = nullptr;
    QPushButton* BtnDeleteReport = nullptr;
    QPushButton* BtnVisualizeReport = nullptr;
    QPushButton* BtnExportReport = nullptr;
    QPushButton* BtnDesignReport = nullptr;
    QPushButton* BtnDuplicateReport = nullptr;
    QPushButton* BtnShareReport = nullptr;
    QPushButton* BtnDownloadReport = nullptr;

private:
    QPushButton* NewButton(const QString& AName, const QString& AText);
};

// A tree of reports, one top-level item per report (its text the report's name, its row a
// TReportItemView), 52 pixels high.
namespace ReportTree {
constexpr int ItemHeight = 52;
QTreeWidget* Create(QWidget* AParent);
TReportItemView* AddItem(QTreeWidget* ATree, const QString& AName, const QString& AStyle);
TReportItemView* RowOf(QTreeWidget* ATree, int AIndex);
} // namespace ReportTree

// The report manager: the group's reports of the user, with New, Import, a drop area for
// template files, the ordering buttons, help and two links.
class TReportingView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TReportingView(QWidget* AOwner = nullptr);

    QWidget* LayoutRoot = nullptr;
    QPushButton* BtnNew = nullptr;
    QPushButton* BtnImportReport = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
    QTreeWidget* TreeView = nullptr;
    QWidget* PanelUpAndDown = nullptr;
    QToolButton* BtnTop = nullptr;
    QToolButton* BtnUp = nullptr;
    QToolButton* BtnDown = nullptr;
    QToolButton* BtnBottom = nullptr;
    TDropTarget* DropNewReport = nullptr;
    QLabel* TextDropNewReport = nullptr;
    QPushButton* TextHelpCreateNewReports = nullptr;
    QPushButton* TextBuyANewReport = nullptr;

    // The file masks the drop area accepts, as "Reports (*.fr3)|*.FR3".
    QString DropFilter;
};
