#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ModuleController.h"

#include <QStringList>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

// The results table of the factory data browser: one row per item, in the columns of the
// bulk item tool. A change of an item column marks the row and the model as modified.
class TFactoryDataModel : public TDBCustomModel {
public:
    // CHECK_MARK to EXISTS_PREVIOUSLY, in the grid's order.
    static const QStringList& Columns();
    // The columns shown as check boxes ("Y" ticked).
    static bool IsCheckColumn(const QString& AColumn);

    TFactoryDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);
    ~TFactoryDataModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}

    QStandardItemModel* Results() const { return FResults; }
    bool HasBeenChanged() const { return FChanged; }

private:
    void CellChanged(int ARow, int AColumn);

    QStandardItemModel* FResults = nullptr;
    std::unique_ptr<QObject> FOwner;
    bool FChanged = false;
    bool FFilling = false;
};

// The browser's window: title, count and the results grid.
class TFactoryDataView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TFactoryDataView(QWidget* AOwner = nullptr);

    QLabel* TextTitle = nullptr;
    QLabel* TextSelection = nullptr;
    QTableView* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QToolButton* ImageHelp = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
};

// The factory data browser: a results window over item rows, opened from the factory
// reports screen. It carries the bulk item tool's module identity, so it shares that tool's
// help page, tooltips and saved window layout. Nothing in it starts a search. One instance:
// opening it again brings it to the front. Opened by the name "TFactoryDataController".
class TFactoryDataController : public TViewController {
    Q_OBJECT

public:
    explicit TFactoryDataController(TSetup& ASetup);
    ~TFactoryDataController() override;

    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    TFactoryDataModel& Model() const { return *FModel; }
    TFactoryDataView* FactoryDataView() const;

private:
    void SetTexts();

    std::unique_ptr<TFactoryDataModel> FModel;
};
