#pragma once

#include "Corvelan.CustomView.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QToolButton;

// The factory reports screen: a tab for the order or the batch shown, below it the tiles of
// the stations in a scroll area, and the item-types panel shown over them.
class TFactoryReportsView : public TFormCustomView {
    Q_OBJECT

public:
    static constexpr int TileSize = 130;
    static constexpr int TilesPerRow = 5;

    explicit TFactoryReportsView(QWidget* AOwner = nullptr);

    QWidget* LayoutRoot = nullptr;
    QTabWidget* TabControl = nullptr;
    QWidget* TabOrder = nullptr;
    QWidget* TabBatch = nullptr;
    QToolButton* ImageRefreshOrder = nullptr;
    QToolButton* ImageRefreshBatch = nullptr;
    QToolButton* ImageHelpEdit = nullptr;
    QLabel* LabelBatchNumber = nullptr;
    QLabel* LabelUID_BATCH = nullptr;
    QLabel* LabelDescription = nullptr;
    QLabel* LabelDTE_START = nullptr;
    QLabel* LabelDTE_FINISHED = nullptr;
    QLabel* LabelCOLOR_CODE = nullptr;
    QLabel* LabelCurrentState = nullptr;
    QLabel* LabelNotes = nullptr;
    QLabel* LabelIMP_RAW = nullptr;
    QLabel* LabelQTY_ITEMS = nullptr;
    QLabel* LabelQTY_PIECES = nullptr;
    QLineEdit* EditNM_BATCH = nullptr;
    QLineEdit* EditUID_BATCH = nullptr;
    QLineEdit* EditDS_BATCH = nullptr;
    QLineEdit* EditDTE_START = nullptr;
    QLineEdit* EditDTE_FINISHED = nullptr;
    QLineEdit* EditCOLOR_CODE = nullptr;
    QLineEdit* EditDS_DOC_STATE = nullptr;
    QPlainTextEdit* MemoNOTES = nullptr;
    QLineEdit* EditIMP_RAW = nullptr;
    QLineEdit* EditQTY_ITEMS = nullptr;
    QLineEdit* EditQTY_PIECES = nullptr;
    QScrollArea* ScrollStations = nullptr;
    QWidget* GridLayoutMnfStations = nullptr;
    QGridLayout* GridStations = nullptr;
    QWidget* PanelItemTypes = nullptr;
    QLabel* LabelItemTypesLegend = nullptr;
    QTableWidget* GridItemTypes = nullptr;
    QPushButton* BtnContinueItemTypes = nullptr;
    QPushButton* BtnCancelItemTypes = nullptr;

    // Frees every tile.
    void ClearTiles();
    // The next free cell, five to a row.
    void AddTile(QWidget* ATile);
    int TileCount() const { return FTiles; }
    void ShowItemTypes(bool AShown);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void CentrePanel();

    int FTiles = 0;
};
