#pragma once

#include "Corvelan.CustomView.h"

#include <QHash>
#include <QList>

class QAbstractButton;
class QCheckBox;
class QDataWidgetMapper;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeView;
class QTreeWidget;
class TFlagCheckBox;

// The dimensions panel of a drawing tab: a board drawn with the three edges it measures,
// and beside each edge a slot where the control of one dimension formula stands, its
// captions above it. Which formula stands at which edge follows the row's layout and grain
// (the controller places them); the captions go wherever their control goes and show
// while it shows. A control keeps its edge's angle (counted counter-clockwise) in its
// "rotation" property.
class TDimensionsPanel : public QWidget {
    Q_OBJECT

public:
    struct TSlot {
        QPoint Position;
        int Angle;
    };
    // Below the width, left of the height, above the receding depth.
    static const TSlot SlotX;
    static const TSlot SlotY;
    static const TSlot SlotZ;
    // Where the board is drawn.
    static const QRect Picture;

    explicit TDimensionsPanel(QWidget* AParent = nullptr);
    // The row of the control's captions (the labels in their order), named AName.
    QWidget* AddCaption(QWidget* AControl, const QString& AName, const QList<QWidget*>& ALabels);
    void PlaceInSlot(QWidget* AControl, const TSlot& ASlot);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void PlaceCaption(QWidget* AControl);

    QHash<QWidget*, QWidget*> FCaptions;
};

// The configuration editor's window: the item header, the tool panel with the deploy,
// bill-of-materials and works trees on the left, and the script and formula tabs on
// the right. Every control carries its name as objectName.
class TConfigurationsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TConfigurationsView(QWidget* AOwner = nullptr);

    // A named child of the window; null when there is none.
    template <class T = QWidget> T* Control(const QString& AName) const { return findChild<T*>(AName); }

    QWidget* LayoutRoot = nullptr;
    QDataWidgetMapper* MapperConfig = nullptr;

    // Header.
    QWidget* LayoutAAALabelsTop = nullptr;
    QMenu* PopupMenuItem = nullptr;
    QLabel *LabelCD_ITEM = nullptr, *LabelDS_ITEM = nullptr, *LabelITEM_DIMENSIONS = nullptr,
           *LabelITEM_PROPS = nullptr, *LabelProductConfiguration = nullptr;
    QLabel *LabelHeadPrice = nullptr, *LabelHeadCost = nullptr, *LabelSumPrices = nullptr,
           *LabelSumCosts = nullptr;
    QLabel *LabelPRICE_Value = nullptr, *LabelCOST_Value = nullptr, *LabelCALC_PRICE = nullptr,
           *LabelCALC_COST = nullptr;
    QLabel *LabelMeasureUnitCost = nullptr, *LabelMeasureUnitPrice = nullptr,
           *LabelMeasureUnitSumCosts = nullptr, *LabelMeasureUnitSumPrices = nullptr;
    QWidget *LayoutFORMULA_CALC_PRICE = nullptr, *LayoutFORMULA_CALC_COST = nullptr;
    QLineEdit *EditFORMULA_CALC_PRICE = nullptr, *EditFORMULA_CALC_COST = nullptr;
    QPushButton *BtnApplyPRICE = nullptr, *BtnApplyCOST = nullptr, *BtnReport = nullptr;
    QToolButton* ImageHelpEdit = nullptr;

    // Tool panel and trees.
    QPushButton *BtnModify = nullptr, *BtnSave = nullptr, *BtnCancel = nullptr, *BtnItemList = nullptr,
                *BtnExportConfig = nullptr, *BtnReturn = nullptr, *BtnDrawOpenSCAD = nullptr,
                *BtnMoveUpDeploy = nullptr, *BtnMoveDownDeploy = nullptr, *BtnExplodedView = nullptr,
                *BtnDeclineOpacity = nullptr, *BtnRaiseOpacity = nullptr, *BtnWindowSize = nullptr,
                *BtnResetView = nullptr, *BtnDetailedView = nullptr, *BtnOK = nullptr, *BtnBOM = nullptr,
                *Button1 = nullptr, *Button17 = nullptr;
    QToolButton *ImageComponents = nullptr, *ImageExpandAll = nullptr, *ImageColapseAll = nullptr,
                *ExpanderDraw = nullptr;
    QLabel *DropTargetInsertComponent = nullptr, *HeaderItemStack = nullptr, *LabelAutoDrawing = nullptr,
           *LabelAlpha = nullptr;
    QTreeWidget* TreeViewPrevious = nullptr;
    QCheckBox* SwitchAutoDrawing = nullptr;
    QWidget* GroupBoxOpacity = nullptr;
    // Shown below ExpanderDraw while it is expanded.
    QWidget* PanelOptionsDraw = nullptr;
    QTabWidget* TabControlDeploy = nullptr;
    QWidget *TabItemDeploy = nullptr, *TabItemBillOfMaterials = nullptr, *TabItemWorks = nullptr;
    QTreeView* TreeViewDeploy = nullptr;
    QMenu* PopupMenuTreeViewItem = nullptr;
    QTreeWidget *TreeViewBOM = nullptr, *TreeViewWorks = nullptr;
    QWidget *LayoutCurtainDeploy = nullptr, *LayoutCurtainBOM = nullptr, *LayoutCurtainWorks = nullptr;
    QLabel *TextQTY_QUANTITY = nullptr, *TextCD_DS_COMPONENT = nullptr, *TextLAYOUT = nullptr,
           *TextDIMENSIONS = nullptr, *TextPOSITION = nullptr;

    // Scripts.
    QTabWidget* TabControl1 = nullptr;
    QWidget *TabItemSCRIPT_INITIAL = nullptr, *TabItemFORMULAS = nullptr, *TabItemSCRIPT_FINAL = nullptr;
    QPlainTextEdit *MemoScriptINITIAL = nullptr, *MemoScriptFINAL = nullptr;
    QListWidget *ListBoxVariablesINITIAL = nullptr, *ListBoxVariablesFINAL = nullptr;
    QLabel *TextAvailableVarsAndFunctions = nullptr, *Text2 = nullptr;
    // The eleven tools of each script tab, in the order load, save, cut, copy, paste,
    // undo, redo, bookmark, search, highlight text, highlight.
    static const QStringList ScriptTools;
    QList<QToolButton*> ToolsINITIAL, ToolsFINAL;

    // Member form.
    QWidget *LayoutUpper = nullptr, *LayoutDrawing = nullptr, *LayoutBottom = nullptr,
            *LayoutAllRight = nullptr, *GroupBoxPrices = nullptr;
    QLineEdit *EditFORMULA_CD_COMPONENT = nullptr, *EditDS_PIEZE = nullptr,
              *EditFORMULA_QTY_QUANTITY = nullptr;
    QLabel* LabelDS_COMPONENT = nullptr;
    QTabWidget* TabControlDrawings = nullptr;
    QWidget *TabItemDrawing1 = nullptr, *TabItemDrawing2 = nullptr, *TabItemDrawing3 = nullptr;
    QLabel *ImageCube = nullptr, *ImagePosition = nullptr, *ImageDimensions = nullptr;
    QLabel *LabelPosition = nullptr, *LabelDimensions = nullptr, *LabelLayout = nullptr,
           *LabelRotation = nullptr;
    QToolButton *ImageWizardLayout = nullptr, *ImageHelpLayout = nullptr, *ImageCloneSecondFromMain = nullptr,
                *ImageCloneThirdFromMain = nullptr, *ImageCleanSecondInfo = nullptr,
                *ImageCleanThirdInfo = nullptr;
    // Index 0 is the main drawing.
    QList<TDimensionsPanel*> DimensionsPanels;
    QLineEdit *EditFORMULA_DIM_X_1 = nullptr, *EditFORMULA_DIM_Y_1 = nullptr, *EditFORMULA_DIM_Z_1 = nullptr;
    // The seven layout choices of the main drawing, by letter ("" for none).
    QHash<QString, QRadioButton*> LayoutRadios;
    QRadioButton *RadioButtonNone_1 = nullptr, *RadioButtonHorizontal_1 = nullptr,
                 *RadioButtonVertical_1 = nullptr;
    QLineEdit *EditFORMULA_PRICE = nullptr, *EditFORMULA_COST = nullptr, *EditFORMULA_CD_COLOR = nullptr,
              *EditFORMULA_EXPLANATION = nullptr, *EditFORMULA_PROGRAM_ID = nullptr, *EditPACKAGE = nullptr,
              *EditCD_MNF_STATION = nullptr, *EditDS_MNF_STATION = nullptr, *EditDESTINATION = nullptr,
              *EditDS_DESTINATION = nullptr, *EditMNF_PATH = nullptr;
    QLabel *LabelPRICE = nullptr, *LabelCOST = nullptr, *ImageIMG_DRAW_1 = nullptr;

    // The layout letters in the order of the radio buttons: none, left, right, up, down, front, back.
    static const QStringList LayoutLetters;
    static QString LayoutName(const QString& ALetter);
    // The box the component's picture is scaled into.
    static constexpr QSize PictureSize{160, 120};

    // The component's first drawing picture, scaled into its box; none for empty data.
    void ShowComponentPicture(const QByteArray& AData);
    // The deploy tree as wide as its columns up to the dimensions need, as far as the
    // formulas side keeps the width its contents ask.
    void WidenDeployTree();
    // No larger than the screen it is on, title bar and frame included.
    void FitToScreen();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void BuildHeader(QWidget* AParent);
    QWidget* BuildLeft();
    QWidget* BuildRight();
    QWidget* BuildScriptTab(const QString& ASuffix, QPlainTextEdit*& AMemo, QListWidget*& AList,
                            QLabel*& ACaption, QList<QToolButton*>& ATools);
    QWidget* BuildFormulasTab();
    QWidget* BuildDrawingTab(int ANumber);
    QWidget* BuildBottom();

    QSplitter* FSplit = nullptr;
    // The formula form inside its scroll area.
    QWidget* FFormulas = nullptr;
};
