#pragma once

#include "ViewDocumentLines.h"

#include <QVariantList>

#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QMenu;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TCmpOrdMnfOrm;
class TItemPropertiesTree;
struct TDisplayFormats;

// The colour box shows the RGBA text ("#AARRGGBB"); nothing for an empty text.
void ShowAlphaColor(QLabel& ABox, const QString& AAlpha);

// The line window of a manufacturing order: the priced line with the line's measures,
// colour (by code or by description), explanation and flags, the deploy and allow-changes
// buttons, the item's property values and, while the line data is locked, the panel of
// its component tree with the component buttons and the drawing.
class TLineOrdMnfView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TLineOrdMnfView(QWidget* AOwner = nullptr);
    ~TLineOrdMnfView() override;

    // The role holding a composition row's component, and the one naming its status image.
    static constexpr int ComponentRole = Qt::UserRole;
    static constexpr int StatusRole = Qt::UserRole + 1;
    // The components' column is never narrower than this.
    static constexpr int ComponentColumnWidth = 240;
    enum TCompositionColumn {
        ccText,
        ccDimX,
        ccDimY,
        ccDimZ,
        ccPosX,
        ccPosY,
        ccPosZ,
        ccLayout,
        ccPackage,
        ccColor,
        ccError,
        ccCount
    };

    QLabel* LabelDIM_X = nullptr;
    QLabel* LabelDIM_Y = nullptr;
    QLabel* LabelDIM_Z = nullptr;
    QLineEdit* EditDIM_X = nullptr;
    QLineEdit* EditDIM_Y = nullptr;
    QLineEdit* EditDIM_Z = nullptr;
    QComboBox* ComboBoxCD_COLOR = nullptr;
    QComboBox* ComboBoxDS_COLOR = nullptr;
    QLabel* ColorBoxALPHA_COLOR = nullptr;
    QLineEdit* EditEXPLANATION = nullptr;
    QLineEdit* EditPRC_VARIATION = nullptr;
    QLineEdit* EditID_BATCH = nullptr;
    QCheckBox* CheckBoxCalculatedPrice = nullptr;
    QCheckBox* CheckBoxANNULLED = nullptr;
    QCheckBox* CheckBoxOK = nullptr;
    QMenu* PopupMenuPrice = nullptr;
    QAction* MenuItemSetPriceList = nullptr;
    QGroupBox* GroupBoxWhichDraw = nullptr;
    QRadioButton* RadioBtnDraw_1 = nullptr;
    QRadioButton* RadioBtnDraw_2 = nullptr;
    QRadioButton* RadioBtnDraw_3 = nullptr;
    QPushButton* BtnAllowChanges = nullptr;
    QPushButton* BtnDeploy = nullptr;
    QPushButton* BtnGetLineItemImage = nullptr;
    QGroupBox* GroupBoxItemProperties = nullptr;
    TItemPropertiesTree* TreeViewProperties = nullptr;
    QWidget* PanelCompositions = nullptr;
    QTreeWidget* TreeViewComposition = nullptr;
    QLabel* DropTargetComponent = nullptr;
    QPushButton* BtnNewComponent = nullptr;
    QPushButton* BtnModifyLine = nullptr;
    QPushButton* BtnDeleteLine = nullptr;
    QPushButton* BtnCloneLine = nullptr;
    QCheckBox* SwitchAutoDrawing = nullptr;
    QPushButton* BtnDrawOpenSCAD = nullptr;
    QToolButton* ImageColapseAll = nullptr;
    QToolButton* ImageExpandAll = nullptr;
    QLabel* ImageHasBeenModified = nullptr;

    // The colours offered (CD_COLOR, DS_COLOR, HAS_ORIENTATION, ALPHA_COLOR), an empty
    // choice first, in both colour boxes.
    void SetColors(const std::vector<QVariantList>& AColors);

    // The captions of the composition's columns, in TCompositionColumn order; each column
    // then as wide as its caption and the largest values of a piece in these formats.
    void SetCompositionHeaders(const QStringList& ALabels, const TDisplayFormats& AFormats,
                               TLanguageLocation ALanguage);
    // The tree of the components (none: empty), the selected node kept where it was;
    // each component's InViewIndex is its row among its siblings.
    void ShowComposition(std::vector<std::unique_ptr<TCmpOrdMnfOrm>>* AComposition,
                         TLanguageLocation ALanguage);
    // A composition row of the component under the parent (a row apart when null).
    QTreeWidgetItem* AddComponentRow(QTreeWidgetItem* AParent, TCmpOrdMnfOrm& AComponent,
                                     TLanguageLocation ALanguage);
    static TCmpOrdMnfOrm* ComponentOf(const QTreeWidgetItem* AItem);

signals:
    // A colour chosen in either box (both show it); the line has it already.
    void ColorChosen();

protected:
    void Refreshed() override;

private:
    void BuildLineFields();
    void BuildOtherData();
    void BuildProperties(QVBoxLayout& ASide);
    void BuildCompositions(QVBoxLayout& ASide);
    void ChooseColor(int AIndex);
    QCheckBox* AddFlag(QGridLayout& AGrid, const QString& AName, int ARow, int AColumn);

    QList<std::pair<QCheckBox*, QString>> FFlags;
};
