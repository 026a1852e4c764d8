#pragma once

#include "ControllerSalesDocuments.h"
#include "ModelOrdersMnf.h"
#include "ModelOrdersMnfScreen.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QTreeWidget;
class TLineOrdMnfController;

// The dimension captions "X", "Y", "Z" with the formula synonyms of DIM_X, DIM_Y, DIM_Z.
void ShowDimensionCaptions(TSetup& ASetup, const std::array<QLabel*, 3>& ALabels);

// The form of the manufacturing orders' screen: the document screen under the order's name.
class TOrdersMnfView : public TDocumentView {
    Q_OBJECT

public:
    explicit TOrdersMnfView(QWidget* AOwner = nullptr);
};

// The manufacturing orders' screen: the sales document screen with the order's header
// (estimated date, unique identifier, the urgent, claim and export flags, the
// customer's own code), its colours, the component tree of the selected line and its
// drawing, the factory reports and the conversion into a delivery note. Its lines are
// edited in the order's line window (TLineOrdMnfController). Opened by the name
// "TOrdersMnfController", and located by ID_ORD_MNF.
class TOrdersMnfController : public TSalesDocumentsController {
    Q_OBJECT

public:
    explicit TOrdersMnfController(TSetup& ASetup);
    ~TOrdersMnfController() override;

    TOrdersMnfScreenModel& Model() const { return static_cast<TOrdersMnfScreenModel&>(PricedModel()); }
    // The order's own operations: lines with their facts, trees, colours, production.
    TOrdersMnfModel& OrdersModel() const { return *FOrders; }

    // Stores an order built elsewhere (a conversion): header, lines with their values and
    // trees, and colours, its number fixed inside the transaction. Needs no Run.
    int SaveDocument(TOrderMnfOrm& AOrder);
    // The line window while one was made.
    TLineOrdMnfController* LineWindow() const;

    QLineEdit*& EditNM_ORD_MNF = EditNumber;
    QLineEdit*& EditDTE_ORD_MNF = EditDate;
    QLineEdit* EditHIS_CODE_H = nullptr;
    QLineEdit* EditUID_ORDER_MNF = nullptr;
    QCheckBox* CheckBoxIS_URGENT = nullptr;
    QCheckBox* CheckBoxIS_CLAIM = nullptr;
    QCheckBox* CheckBoxIS_EXPORT = nullptr;
    QGroupBox* GroupBoxColors = nullptr;
    QTreeWidget* TreeViewColors = nullptr;
    QPushButton* BtnAddColor = nullptr;
    QPushButton* BtnRemoveColor = nullptr;
    QLabel* TextComposition = nullptr;
    QTreeWidget* TreeViewComposition = nullptr;
    QToolButton* ImageExpandAll = nullptr;
    QToolButton* ImageColapseAll = nullptr;
    QPushButton* BtnDrawOpenSCAD = nullptr;
    QPushButton* BtnFactoryReports = nullptr;
    QPushButton* BtnDeployChanged = nullptr;
    QLabel* HeaderItemX = nullptr;
    QLabel* HeaderItemY = nullptr;
    QLabel* HeaderItemZ = nullptr;

    // The colours of the displayed order, in their order.
    const TOrdMnfColorList* ListColors() const;
    // The colours' picker; its choice is added unless the order has it already.
    void OnClick_ListColors();
    void OnClick_OK_Colors(TCustomOrm* AColor);
    // The colour at the end of the edited order's list, numbered after the last one.
    void SetOrdMnfColor(const TCustomOrm& AColor);
    // Takes the last colour off the edited order.
    void OnClick_RemoveColor();
    void OrdMnfColors_RefreshTreeView();
    // The tree of the selected line, read when first shown.
    void SyncComposition();
    // The selected line drawn in the 3D viewer with the orders' options.
    void OnClick_DrawOpenSCAD();
    void OnClick_FactoryReports();
    // The shown order's lines changed since their deployment deployed again and stored, in
    // whatever state the order is: their pieces follow the values the order holds. Asked
    // first; told when there is none.
    void OnClick_DeployChanged();
    // The selected line of the displayed order; null when none.
    TLinOrdMnfOrm* SelectedLine() const;

    // "X (Width)": the base caption and the synonym with its first letter capitalised.
    static QString DimensionCaption(const QString& ABase, const QString& ASynonym);

protected:
    TDocumentView* NewView() const override { return new TOrdersMnfView; }
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    void SetDefaultValues(THeaderOrm& ADocument) override;
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument) override;
    bool BusinessRulesValidate(THeaderOrm& ADocument) override;
    void DeleteDocument(const QString& AId) override;
    QString DeleteRefusal(const QString& AId) override;
    // A stored line changed since its deployment, or a stored piece measured zero or less:
    // the order is not printed, the lines or pieces are named.
    QString PrintRefusal(const QString& AId) override;
    // A stored line changed since its deployment keeps the order in a state where the user
    // may still modify it: the move to one where he may not is refused, the lines named.
    QString StateChangeRefusal(const QString& AId, const QString& AFrom, const QString& ATo) override;
    void CloneTaken(THeaderOrm& ADocument) override;
    std::vector<TConversionCommand> ConversionCommands() override;
    std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm& ADocument, bool AEditing) override;
    QString ExpectedDateColumn() const override { return QStringLiteral("DTE_ESTIMATED"); }
    void RegisterHeader() override;
    void HeaderShown(const THeaderOrm* ADocument) override;
    void EditEnded() override;
    QString Caption() const override;
    void SetKindTexts() override;
    QString CodeLabel() const override;
    void FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const override;
    QStringList LineHeadings() const override;
    QString SeriesScreen() const override { return QStringLiteral("TSeriesOrdMnfController"); }

private:
    void BuildLinesTab();
    void BuildSide();
    void SetDimensionCaptions();
    // The header's captions and the rows' texts under them as wide as the captions ask.
    void FitLinesHeader();
    void FitCompositionColumns();
    void ShowTreeTools();
    // Where the user deploys a changed line: the line window while the order is edited, the
    // screen's own command otherwise.
    LineDeployment::TWayOut WayOut() const;
    // Why the line is not drawn: it changed since its deployment; empty otherwise.
    QString ChangedLineRefusal(const TLinOrdMnfOrm& ALine) const;
    TOrderMnfOrm* EditedOrder() const;
    const TOrderMnfOrm* DisplayedOrder() const;

    std::unique_ptr<TOrdersMnfModel> FOrders;
    QString FCompositionShown; // the line (identifier and number) whose tree is shown
};
