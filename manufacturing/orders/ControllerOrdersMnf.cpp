#include "ControllerOrdersMnf.h"

#include "ConfigEditBracket.h"
#include "ConfigurationsTreeModel.h"
#include "ControllerEmbedOpenSCAD.h"
#include "ControllerFactoryReports.h"
#include "ControllerLineOrdMnf.h"
#include "ControllerPricedLines.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.SmartCursor.h"
#include "IntlOrdersMnf.h"
#include "IntlSalesDocuments.h"
#include "ModelConfigurations.h"
#include "ModelSynonyms.h"
#include "ORMComponent.h"
#include "OrderLineDeployment.h"
#include "OrderPieceMeasures.h"
#include "ShopFloorColumns.h"
#include "ViewDocumentLines.h"

#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>
#include <utility>

namespace {

const QString ColorsScreen = QStringLiteral("TColorsController");
const QString FactoryReportsScreen = QStringLiteral("TFactoryReportsController");

// The captions of the lines' header, in the order of the rows' texts.
const char* const LinesHeaderNames[] = {
    "HeaderItemCode",          "HeaderItemDescription", "HeaderItemQuantity", "HeaderItemPRI_UNIT",
    "HeaderItemPRC_VARIATION", "HeaderItemX",           "HeaderItemY",        "HeaderItemZ",
    "HeaderItemCOLOR",         "HeaderItemIMP_RAW"};

TOrderMnfOrm& Order(THeaderOrm& AHeader) {
    return static_cast<TOrderMnfOrm&>(AHeader);
}

// The order's stored pieces that cannot be made as measured.
std::vector<TUnmeasurablePiece> UnmeasurablePieces(TSetup& ASetup, const QString& AId) {
    return PieceMeasures::Stored(*ASetup.DBController(), ASetup.Language(),
                                 {QStringLiteral("WHERE C.ID_ORD_MNF = :prmID_ORD_MNF")},
                                 {{QStringLiteral("prmID_ORD_MNF"), AId}});
}

QColor AlphaColor(const QString& AText) {
    // "#AARRGGBB": the first character is not read.
    return QColor::fromString(u'#' + AText.mid(1));
}

void SetColorBox(QTreeWidgetItem& AItem, int AColumn, const QString& AAlpha) {
    if (AAlpha.trimmed().isEmpty()) return;
    const QColor color = AlphaColor(AAlpha);
    if (color.isValid()) AItem.setBackground(AColumn, color);
}

// The text of a component: quantity, code and the piece's description, or the component's.
QString ComponentText(const TCmpOrdMnfOrm& AComponent) {
    const QString piece = AComponent.Field(QStringLiteral("DS_PIECE")).AsString().trimmed();
    return AComponent.Field(QStringLiteral("QTY_QUANTITY")).DisplayText() + QStringLiteral(" - ") +
           AComponent.Field(QStringLiteral("CD_COMPONENT")).AsString() + QStringLiteral(" - ") +
           (piece.isEmpty() ? AComponent.Field(QStringLiteral("DS_COMPONENT")).AsString() : piece);
}

} // namespace

TOrdersMnfView::TOrdersMnfView(QWidget* AOwner) : TDocumentView(AOwner) {
    setObjectName(QStringLiteral("OrdersMnfView"));
    // As wide as a workstation's screen allows: the lines' descriptions, with the mark of a
    // line changed since its deployment, and the customer's name whole.
    resize(1240, height());
}

TOrdersMnfController::TOrdersMnfController(TSetup& ASetup)
    : TSalesDocumentsController(
          ASetup, OrdMnfKind(), TAppModule::amOrdersMnf,
          std::make_unique<TOrdersMnfScreenModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FOrders(std::make_unique<TOrdersMnfModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {
    FOrders->Language = ASetup.Language();
}

// The line window works on this screen's orders model: it goes first.
TOrdersMnfController::~TOrdersMnfController() {
    CloseLineForm();
}

int TOrdersMnfController::SaveDocument(TOrderMnfOrm& AOrder) {
    return FOrders->SaveDocument(Series(), AOrder, TNumbering::nmFix, true);
}

std::unique_ptr<TPricedLinesController> TOrdersMnfController::NewLineWindow(THeaderOrm& ADocument,
                                                                            bool AEditing) {
    FOrders->Language = Setup().Language();
    return std::make_unique<TLineOrdMnfController>(LinesHost(), Model(), *FOrders, Order(ADocument), AEditing,
                                                   &Setup(), CallerManager());
}

TLineOrdMnfController* TOrdersMnfController::LineWindow() const {
    return static_cast<TLineOrdMnfController*>(PricedLineWindow());
}

std::unique_ptr<THeaderOrm> TOrdersMnfController::NewDocument() const {
    return std::make_unique<TOrderMnfOrm>(Setup().DisplayFormats());
}

QList<TDocumentColumn> TOrdersMnfController::ListColumns() const {
    QList<TDocumentColumn> columns = IntlSalesDocuments::ListColumns(OrdMnfKind());
    const QList<TDocumentColumn> flags{
        {QStringLiteral("IS_URGENT"), QStringLiteral("Urgent"), QStringLiteral("Urgente"), 70},
        {QStringLiteral("IS_CLAIM"), QStringLiteral("Claim"), QStringLiteral("Reclamación"), 95},
        {QStringLiteral("IS_EXPORT"), QStringLiteral("Export"), QStringLiteral("Exportación"), 95}};
    for (qsizetype i = 0; i < flags.size(); ++i)
        columns.insert(3 + i, flags.at(i));
    return columns;
}

// The order with its lines' facts and its colours.
void TOrdersMnfController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    TOrderMnfOrm& order = Order(ADocument);
    FOrders->Language = Setup().Language();
    FOrders->LoadDocument(AId, order);
    order.Colors.clear();
    for (FOrders->RefreshOrdMnfColors(AId); !FOrders->OrdMnfColorsEOF(); FOrders->NextOrdMnfColor())
        order.Colors.push_back(FOrders->GetCurrentOrdMnfColor());
    order.SaveColors = false;
}

void TOrdersMnfController::LoadLines(const QString&, THeaderOrm& ADocument) {
    TOrderMnfOrm& order = Order(ADocument);
    order.ClearLines();
    FOrders->LoadLines(order);
}

void TOrdersMnfController::SetDefaultValues(THeaderOrm& ADocument) {
    FOrders->SetDefaultValues(Order(ADocument));
}

// A new line takes the order line's flags and drawing.
std::unique_ptr<TDocumentLinesEditing> TOrdersMnfController::NewLinesEditing(THeaderOrm& ADocument) {
    auto editing = TSalesDocumentsController::NewLinesEditing(ADocument);
    PrepareOrderLinesEditing(*editing, *FOrders, ADocument);
    return editing;
}

bool TOrdersMnfController::BusinessRulesValidate(THeaderOrm& ADocument) {
    if (ADocument.Field(QStringLiteral("CD_SERIES")).AsString().trimmed().isEmpty()) {
        DocumentView()->ShowMessage(Text("The document series must be configured properly",
                                         "Debe configurar convenientemente las series de documentos"));
        return false;
    }
    return TSalesDocumentsController::BusinessRulesValidate(ADocument);
}

void TOrdersMnfController::DeleteDocument(const QString& AId) {
    FOrders->Language = Setup().Language();
    FOrders->DeleteDocument(AId);
}

QString TOrdersMnfController::DeleteRefusal(const QString& AId) {
    if (!FOrders->InProduction(AId)) return {};
    return Text("The order is in a batch, a shipment or a load sheet. It can't be deleted",
                "El pedido está en un lote, un envío o una hoja de carga. No se puede borrar");
}

// The copy takes every line's property values and tree as stored, and stores them
// again under its own identifier; its colours go with it.
void TOrdersMnfController::CloneTaken(THeaderOrm& ADocument) {
    TOrderMnfOrm& order = Order(ADocument);
    const QString origin = ShownId();
    const QString id = order.Field(QStringLiteral("ID_ORD_MNF")).AsString();
    for (const auto& line : order.Lines) {
        const TOrmStatus state = line->LineState;
        line->Edit();
        line->Field(QStringLiteral("ID_ORD_MNF")).SetAsString(origin);
        line->Post();
        FOrders->LoadComposition(*line);
        line->Edit();
        line->Field(QStringLiteral("ID_ORD_MNF")).SetAsString(id);
        line->Post();
        line->LineState = state;
        line->SetSaveDeploy(true);
    }
    for (const auto& color : order.Colors) {
        color->Edit();
        color->Field(QStringLiteral("ID_ORD_MNF")).SetAsString(id);
        color->Post();
    }
    order.SaveColors = true;
}

QString TOrdersMnfController::PrintRefusal(const QString& AId) {
    const QString changed = LineDeployment::Warning(
        Setup().Language(), LineDeployment::StoredOfOrders(*Setup().DBController(), {AId}),
        LineDeployment::TRefused::rPrint, LineDeployment::TWayOut::woOrderScreen);
    if (!changed.isEmpty()) return changed;
    return PieceMeasures::Warning(Setup().Language(), UnmeasurablePieces(Setup(), AId),
                                  PieceMeasures::TAdvice::aPrint, &Workflow());
}

QString TOrdersMnfController::StateChangeRefusal(const QString& AId, const QString& AFrom,
                                                 const QString& ATo) {
    if (!Workflow().IsAllowed(TWFAction::waEdit, AFrom) || Workflow().IsAllowed(TWFAction::waEdit, ATo))
        return {};
    // What is stored counts, whoever changed it; pieces that cannot be made are mended
    // while the order can still be.
    const QString changed = LineDeployment::Warning(
        Setup().Language(), LineDeployment::StoredOfOrders(*Setup().DBController(), {AId}),
        LineDeployment::TRefused::rStateChange, LineDeployment::TWayOut::woOrderScreen);
    if (!changed.isEmpty()) return changed;
    return PieceMeasures::Warning(Setup().Language(), UnmeasurablePieces(Setup(), AId),
                                  PieceMeasures::TAdvice::aStateChange);
}

LineDeployment::TWayOut TOrdersMnfController::WayOut() const {
    return Editing() ? LineDeployment::TWayOut::woLineWindow : LineDeployment::TWayOut::woOrderScreen;
}

void TOrdersMnfController::OnClick_DeployChanged() {
    if (Editing()) return;
    TDocumentView* view = DocumentView();
    if (!ShowDocument()) {
        view->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    const QString id = ShownId();
    const TLanguageLocation language = Setup().Language();
    const std::vector<TChangedLine> changed = LineDeployment::StoredOfOrders(*Setup().DBController(), {id});
    if (changed.empty()) {
        view->ShowMessage(
            Text("Every line of the order has the pieces of its values: there is nothing to deploy.",
                 "Todas las líneas del pedido tienen las piezas de sus valores: no hay nada que "
                 "desplegar."));
        OnClick_Refresh();
        return;
    }
    QStringList lines;
    for (const TChangedLine& line : changed)
        lines << Text("Line %1 (%2): %3", "Línea %1 (%2): %3")
                     .arg(line.Line)
                     .arg(line.Item, LineDeployment::Described(language, line.Changes));
    const QString question =
        Text("The pieces of these lines will be made again from their values now; changes made by hand to "
             "them are lost:\n%1\nDeploy them?",
             "Las piezas de estas líneas se harán de nuevo con sus valores de ahora; se perderán los cambios "
             "hechos a mano en ellas:\n%1\n¿Desplegarlas?")
            .arg(lines.join(u'\n'));
    if (TMessage::Confirmation(view, question, TBtnMessage::mbNo) != TModalResult::mrYes) return;
    std::vector<TChangedLine> deployed;
    {
        const auto cursor = TSmartCursor::HourGlass();
        FOrders->Language = language;
        FOrders->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
        try {
            deployed = FOrders->DeployChangedLines(Series(), id);
        } catch (const EcvDocumentChangedByAnotherUser& refusal) {
            OnClick_Refresh();
            view->ShowMessage(refusal.Message());
            return;
        }
    }
    OnClick_Refresh();
    view->ShowMessage(Text("%1 line(s) deployed again: their pieces are those of their values now.",
                           "%1 línea(s) desplegada(s) de nuevo: sus piezas son ya las de sus valores.")
                          .arg(deployed.size()));
}

QString TOrdersMnfController::ChangedLineRefusal(const TLinOrdMnfOrm& ALine) const {
    std::vector<TDeploymentChange> changes = LineDeployment::ChangesOf(ALine);
    if (changes.empty()) return {};
    const THeaderOrm* order = Displayed();
    const QString number = order ? order->Field(QStringLiteral("CD_SERIES")).AsString().trimmed() + u'-' +
                                       order->Field(QStringLiteral("NM_ORD_MNF")).AsString()
                                 : QString();
    return LineDeployment::Warning(
        Setup().Language(),
        {{number, ALine.Field(QStringLiteral("LN_ORD_MNF")).AsInteger(),
          ALine.Field(QStringLiteral("CD_ITEM")).AsString().trimmed(), std::move(changes)}},
        LineDeployment::TRefused::rDrawing, WayOut());
}

std::vector<TCustomDocumentsController::TConversionCommand> TOrdersMnfController::ConversionCommands() {
    std::vector<TConversionCommand> commands;
    commands.push_back(
        {QStringLiteral("MenuItemConvertToAlbaran"),
         std::make_unique<TKindDocumentConversion>(Model(), Workflow(), OrderMnfToDeliveryNoteConversion())});
    return commands;
}

TOrderMnfOrm* TOrdersMnfController::EditedOrder() const {
    return static_cast<TOrderMnfOrm*>(EditDocument());
}

const TOrderMnfOrm* TOrdersMnfController::DisplayedOrder() const {
    return static_cast<const TOrderMnfOrm*>(Displayed());
}

// Screen

void TOrdersMnfController::RegisterHeader() {
    TSalesDocumentsController::RegisterHeader();
    TDocumentView* view = DocumentView();
    EditDTE_EXPECTED->setObjectName(QStringLiteral("EditDTE_ESTIMATED"));
    EditHIS_CODE_H = AddHisCodeTwin();
    EditUID_ORDER_MNF = AddHeaderEdit(QStringLiteral("LabelUIdOrder"), QStringLiteral("EditUID_ORDER_MNF"),
                                      QStringLiteral("UID_ORDER_MNF"), 1, 3, TMode::fmReadOnly);
    auto* flags = new QWidget(view->PanelHeader);
    auto* flagsLayout = new QHBoxLayout(flags);
    flagsLayout->setContentsMargins(0, 0, 0, 0);
    const auto flag = [&](const char* AName, const char* AField) {
        auto* box = NamedChild<QCheckBox>(flags, QLatin1String(AName));
        flagsLayout->addWidget(box);
        view->ModeListAdd(box, TMode::fmEdit);
        Bind(box, QLatin1String(AField));
        return box;
    };
    CheckBoxIS_URGENT = flag("CheckBoxIS_URGENT", "IS_URGENT");
    CheckBoxIS_CLAIM = flag("CheckBoxIS_CLAIM", "IS_CLAIM");
    CheckBoxIS_EXPORT = flag("CheckBoxIS_EXPORT", "IS_EXPORT");
    flagsLayout->addStretch(1);
    view->HeaderLayout->addWidget(flags, 4, 0, 1, 6);
    BuildLinesTab();
    BuildSide();
}

void TOrdersMnfController::BuildLinesTab() {
    TDocumentView* view = DocumentView();
    auto* linesLayout = static_cast<QVBoxLayout*>(view->TabLines->layout());
    // The captions of the lines' texts, in the order the rows show them.
    auto* header = NamedChild<QWidget>(view->TabLines, QStringLiteral("HeaderLines"));
    // Laid out as a line row is (TDocumentLineRow): the state mark, the texts with the
    // description four times as wide, the three row buttons; the last space is the
    // lines' scroll bar while it shows.
    auto* headerLayout = new QHBoxLayout(header);
    QScrollBar* scroll = view->TreeViewLines->verticalScrollBar();
    const auto fitScroll = [headerLayout, scroll](int, int AMaximum) {
        headerLayout->setContentsMargins(5, 0, 5 + (AMaximum > 0 ? scroll->sizeHint().width() : 0), 0);
    };
    fitScroll(0, scroll->maximum());
    connect(scroll, &QScrollBar::rangeChanged, header, fitScroll);
    auto* state = NamedChild<QLabel>(header, QStringLiteral("HeaderItemState"));
    state->setFixedWidth(12);
    headerLayout->addWidget(state);
    for (const char* name : LinesHeaderNames)
        headerLayout->addWidget(NamedChild<TElidedLabel>(header, QLatin1String(name)),
                                qstrcmp(name, "HeaderItemDescription") == 0 ? 4 : 1);
    headerLayout->addSpacing(3 * 28 + 3 * headerLayout->spacing());
    HeaderItemX = header->findChild<QLabel*>(QStringLiteral("HeaderItemX"));
    HeaderItemY = header->findChild<QLabel*>(QStringLiteral("HeaderItemY"));
    HeaderItemZ = header->findChild<QLabel*>(QStringLiteral("HeaderItemZ"));
    linesLayout->insertWidget(linesLayout->indexOf(view->TreeViewLines), header);

    auto* composition = NamedChild<QWidget>(view->TabLines, QStringLiteral("PanelComposition"));
    auto* compositionLayout = new QVBoxLayout(composition);
    compositionLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    TextComposition = NamedChild<QLabel>(composition, QStringLiteral("TextComposition"));
    ImageExpandAll = NamedChild<QToolButton>(composition, QStringLiteral("ImageExpandAll"));
    ImageExpandAll->setText(QStringLiteral("+"));
    ImageColapseAll = NamedChild<QToolButton>(composition, QStringLiteral("ImageColapseAll"));
    ImageColapseAll->setText(QStringLiteral("-"));
    bar->addWidget(TextComposition, 1);
    bar->addWidget(ImageExpandAll);
    bar->addWidget(ImageColapseAll);
    compositionLayout->addLayout(bar);
    TreeViewComposition = NamedChild<QTreeWidget>(composition, QStringLiteral("TreeViewComposition"));
    TreeViewComposition->setColumnCount(6);
    TreeViewComposition->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    compositionLayout->addWidget(TreeViewComposition, 1);
    linesLayout->addWidget(composition, 1);
    ShowTreeTools();
    connect(ImageExpandAll, &QToolButton::clicked, TreeViewComposition, &QTreeWidget::expandAll);
    connect(ImageColapseAll, &QToolButton::clicked, TreeViewComposition, &QTreeWidget::collapseAll);
    connect(view->TreeViewLines, &TDocumentLinesTree::CurrentChanged, this,
            [this](int) { Guard([this] { SyncComposition(); }); });
}

void TOrdersMnfController::BuildSide() {
    TDocumentView* view = DocumentView();
    auto* linesLayout = static_cast<QVBoxLayout*>(view->TabLines->layout());
    auto* side = new QHBoxLayout;
    GroupBoxColors = NamedChild<QGroupBox>(view->TabLines, QStringLiteral("GroupBoxColors"));
    auto* colorsLayout = new QVBoxLayout(GroupBoxColors);
    TreeViewColors = NamedChild<QTreeWidget>(GroupBoxColors, QStringLiteral("TreeViewColors"));
    TreeViewColors->setHeaderHidden(true);
    TreeViewColors->setColumnCount(2);
    TreeViewColors->setRootIsDecorated(false);
    TreeViewColors->setMaximumHeight(110);
    colorsLayout->addWidget(TreeViewColors);
    auto* colorButtons = new QHBoxLayout;
    BtnAddColor = NamedChild<QPushButton>(GroupBoxColors, QStringLiteral("BtnAddColor"));
    BtnRemoveColor = NamedChild<QPushButton>(GroupBoxColors, QStringLiteral("BtnRemoveColor"));
    colorButtons->addWidget(BtnAddColor);
    colorButtons->addWidget(BtnRemoveColor);
    colorsLayout->addLayout(colorButtons);
    side->addWidget(GroupBoxColors, 1);
    auto* buttons = new QVBoxLayout;
    BtnDrawOpenSCAD = NamedChild<QPushButton>(view->TabLines, QStringLiteral("BtnDrawOpenSCAD"));
    BtnFactoryReports = NamedChild<QPushButton>(view->TabLines, QStringLiteral("BtnFactoryReports"));
    BtnDeployChanged = NamedChild<QPushButton>(view->TabLines, QStringLiteral("BtnDeployChanged"));
    buttons->addWidget(BtnDeployChanged);
    buttons->addWidget(BtnDrawOpenSCAD);
    buttons->addWidget(BtnFactoryReports);
    buttons->addStretch(1);
    side->addLayout(buttons);
    linesLayout->addLayout(side);
    view->ModeListAdd(TreeViewColors, TMode::fmFixed);
    view->ModeListAdd(BtnAddColor, TMode::fmEdit);
    view->ModeListAdd(BtnRemoveColor, TMode::fmEdit);
    view->ModeListAdd(BtnDrawOpenSCAD, TMode::fmFixed);
    view->ModeListAdd(BtnDeployChanged, TMode::fmView);
    view->ModeListAdd(BtnFactoryReports, TControllerClass::IsRegistered(FactoryReportsScreen)
                                             ? TMode::fmView
                                             : TMode::fmDisabled);
    const auto wire = [this](QPushButton* AButton, void (TOrdersMnfController::*AHandler)()) {
        connect(AButton, &QPushButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { (this->*AHandler)(); }); });
    };
    wire(BtnAddColor, &TOrdersMnfController::OnClick_ListColors);
    wire(BtnRemoveColor, &TOrdersMnfController::OnClick_RemoveColor);
    wire(BtnDrawOpenSCAD, &TOrdersMnfController::OnClick_DrawOpenSCAD);
    wire(BtnFactoryReports, &TOrdersMnfController::OnClick_FactoryReports);
    wire(BtnDeployChanged, &TOrdersMnfController::OnClick_DeployChanged);
}

void TOrdersMnfController::HeaderShown(const THeaderOrm* ADocument) {
    TSalesDocumentsController::HeaderShown(ADocument);
    OrdMnfColors_RefreshTreeView();
    SyncComposition();
}

void TOrdersMnfController::EditEnded() {
    TSalesDocumentsController::EditEnded();
    FCompositionShown.clear();
}

QString TOrdersMnfController::Caption() const {
    return Text("Orders Manufacturing", "Pedidos Manufacturing");
}

QString TOrdersMnfController::CodeLabel() const {
    return Text("Serial/Nº", "Serie/Nº");
}

void TOrdersMnfController::SetKindTexts() {
    static const QList<TControlText> texts =
        IntlSalesDocuments::ViewTexts() +
        QList<TControlText>{
            {"TextBlockedAccount", "Blocked Account", "Cuenta Bloqueada"},
            {"LabelExpected", "Estimated Date", "Fecha Estimada"},
            {"LabelHisCodeH", "His Code", "Su Código"},
            {"LabelUIdOrder", "UId. Order", "UId. Pedido"},
            {"CheckBoxIS_URGENT", "Urgent", "Urgente"},
            {"CheckBoxIS_CLAIM", "Claim", "Reclamación"},
            {"CheckBoxIS_EXPORT", "Export", "Exportación"},
            {"TextComposition", "Composition of the selected line", "Composición de la línea seleccionada"},
            {"GroupBoxColors", "Colors", "Colores"},
            {"BtnAddColor", "Add", "Añadir"},
            {"BtnRemoveColor", "Remove", "Quitar"},
            {"BtnDrawOpenSCAD", "Draw", "Dibujar"},
            {"BtnFactoryReports", "Factory Reports", "Informes de Fabricación"},
            {"HeaderItemCode", "Code", "Código"},
            {"HeaderItemDescription", "Description", "Descripción"},
            {"HeaderItemQuantity", "Quantity", "Cantidad"},
            {"HeaderItemPRI_UNIT", "Price/u.", "Precio/u."},
            {"HeaderItemPRC_VARIATION", "%Inc/Dec", "%Inc/Dec"},
            {"HeaderItemX", "X", "X"},
            {"HeaderItemY", "Y", "Y"},
            {"HeaderItemZ", "Z", "Z"},
            {"HeaderItemCOLOR", "Color", "Color"},
            {"HeaderItemIMP_RAW", "Import Net", "Importe Neto"}};
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
    BtnDeployChanged->setText(LineDeployment::DeployChangedCommand(Setup().Language()));
    SetDimensionCaptions();
    FitLinesHeader();
    FitCompositionColumns();
}

// The selected line's tree: its figures, layout and colour under headings, each whole.
void TOrdersMnfController::FitCompositionColumns() {
    if (!TreeViewComposition) return;
    QTreeWidget& tree = *TreeViewComposition;
    tree.setHeaderLabels({QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"),
                          Text("Layout", "Disp."), Text("Color", "Color")});
    QStringList layouts;
    for (const char* layout : {"", "U", "D", "L", "R", "B", "F"})
        for (const char* grain : {"", "H", "V"})
            layouts << LayoutText(QLatin1String(layout), QLatin1String(grain), Setup().Language());
    const QStringList measures = ShopFloorColumns::LargeMeasures(Setup().DisplayFormats());
    for (int column = 1; column <= 3; ++column)
        ShopFloorColumns::Fit(tree, *tree.header(), column, measures);
    ShopFloorColumns::Fit(tree, *tree.header(), 4, layouts);
    ShopFloorColumns::Fit(tree, *tree.header(), 5, {QStringLiteral("WWW")});
}

void TOrdersMnfController::FitLinesHeader() {
    TDocumentView* view = DocumentView();
    auto* header = view ? view->TabLines->findChild<QWidget*>(QStringLiteral("HeaderLines")) : nullptr;
    if (!header) return;
    // Each caption whole over its largest value (a line of 2,000 × 2,000 × 2,000 pieces), the
    // code a usual item code at least; the description takes the rest.
    const TDisplayFormats& formats = Setup().DisplayFormats();
    const TFixed amount = TFixed::Parse(u"9999999.99");
    const QStringList widest[] = {{},
                                  {},
                                  ShopFloorColumns::LargeQuantities(formats),
                                  {FormatFixed(formats.PriceFormat, amount)},
                                  {FormatFixed(formats.PercentFormat, TFixed::FromInteger(-100))},
                                  ShopFloorColumns::LargeMeasures(formats),
                                  ShopFloorColumns::LargeMeasures(formats),
                                  ShopFloorColumns::LargeMeasures(formats),
                                  {QStringLiteral("WWW")},
                                  {FormatFixed(formats.ImportFormat, amount)}};
    QList<int> widths;
    for (size_t i = 0; i < std::size(LinesHeaderNames); ++i) {
        const char* name = LinesHeaderNames[i];
        auto* caption = header->findChild<QLabel*>(QLatin1String(name));
        const QFontMetrics metrics = caption->fontMetrics();
        int width = metrics.horizontalAdvance(caption->text());
        for (const QString& value : widest[i])
            width = qMax(width, metrics.horizontalAdvance(value));
        width += 4;
        if (qstrcmp(name, "HeaderItemCode") == 0) width = qMax(width, 13 * metrics.averageCharWidth());
        if (qstrcmp(name, "HeaderItemDescription") == 0) width = 0;
        caption->setMinimumWidth(width);
        widths << width;
    }
    view->TreeViewLines->SetColumnMinimumWidths(widths);
}

QString TOrdersMnfController::DimensionCaption(const QString& ABase, const QString& ASynonym) {
    const QString synonym = ASynonym.trimmed();
    if (synonym.isEmpty()) return ABase.trimmed();
    QString first = synonym.left(1);
    if (first.at(0).unicode() < 128) first = first.toUpper();
    return ABase.trimmed() + QStringLiteral(" (") + first + synonym.mid(1).toLower() + u')';
}

void TOrdersMnfController::SetDimensionCaptions() {
    if (HeaderItemX) ShowDimensionCaptions(Setup(), {HeaderItemX, HeaderItemY, HeaderItemZ});
}

// The captions are made again from their base texts, so that each keeps one suffix.
void ShowDimensionCaptions(TSetup& ASetup, const std::array<QLabel*, 3>& ALabels) {
    if (!ASetup.DBController()) return;
    const TSynonymDictionary synonyms =
        TSynonymsModel(*ASetup.DBController(), ASetup.DisplayFormats(), false).GetSynonyms();
    const char* const fields[] = {"DIM_X", "DIM_Y", "DIM_Z"};
    for (size_t i = 0; i < ALabels.size(); ++i) {
        const QLatin1String field(fields[i]);
        const auto found = synonyms.constFind(field);
        ALabels[i]->setText(TOrdersMnfController::DimensionCaption(
            QString(field).right(1), found == synonyms.constEnd() ? QString() : found->SynonymName));
    }
}

QStringList TOrdersMnfController::LineHeadings() const {
    // The lines' header of the screen names the columns.
    return {};
}

void TOrdersMnfController::FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const {
    const auto text = [&ALine](const char* AField) {
        return ALine.Field(QLatin1String(AField)).DisplayText();
    };
    ARow.SetText(QStringLiteral("textCD_ARTICULO"), text("CD_ITEM"));
    // A line changed since its deployment says so before its description, and why in its tip.
    const std::vector<TDeploymentChange> changes =
        LineDeployment::ChangesOf(static_cast<const TLinOrdMnfOrm&>(ALine));
    const TLanguageLocation language = Setup().Language();
    ARow.SetText(QStringLiteral("textDESCRIPCION"),
                 changes.empty() ? text("DESCRIPTION")
                                 : LineDeployment::ListMark(language, changes) + text("DESCRIPTION"));
    const QString why = changes.empty() ? QString() : LineDeployment::ListTip(language, changes, WayOut());
    ARow.setToolTip(why);
    // Over the description too, which otherwise shows its own whole text.
    if (auto* description = ARow.findChild<QLabel*>(QStringLiteral("textDESCRIPCION")))
        description->setToolTip(why.isEmpty() ? QString() : text("DESCRIPTION") + u'\n' + why);
    ARow.SetText(QStringLiteral("textQTY_CANTIDAD"), text("QTY_QUANTITY"));
    ARow.SetText(QStringLiteral("textPRI_UNIDAD"), text("PRI_UNIT"));
    ARow.SetText(QStringLiteral("textPRC_DTO"), text("PRC_VARIATION"));
    ARow.SetText(QStringLiteral("textDIM_X"), text("DIM_X"));
    ARow.SetText(QStringLiteral("textDIM_Y"), text("DIM_Y"));
    ARow.SetText(QStringLiteral("textDIM_Z"), text("DIM_Z"));
    ARow.SetText(QStringLiteral("textCD_COLOR"), text("CD_COLOR"));
    ARow.SetText(QStringLiteral("textIMP_NETO"), text("IMP_NET"));
}

// Colours

const TOrdMnfColorList* TOrdersMnfController::ListColors() const {
    const TOrderMnfOrm* order = DisplayedOrder();
    return order ? &order->Colors : nullptr;
}

void TOrdersMnfController::OrdMnfColors_RefreshTreeView() {
    if (!TreeViewColors) return;
    TreeViewColors->clear();
    const TOrdMnfColorList* colors = ListColors();
    if (!colors) return;
    for (size_t i = 0; i < colors->size(); ++i) {
        const TOrdMnfColorOrm& color = *(*colors)[i];
        auto* item = new QTreeWidgetItem(TreeViewColors);
        item->setText(1, color.Field(QStringLiteral("CD_COLOR")).AsString() + QStringLiteral(" - ") +
                             color.Field(QStringLiteral("DS_COLOR")).AsString());
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        SetColorBox(*item, 0, color.Field(QStringLiteral("ALPHA_COLOR")).AsString());
    }
}

void TOrdersMnfController::OnClick_ListColors() {
    if (!Editing()) return;
    OpenPickerScreen(ColorsScreen, QString(), QString(),
                     [this](TCustomOrm* AColor) { OnClick_OK_Colors(AColor); });
}

void TOrdersMnfController::OnClick_OK_Colors(TCustomOrm* AColor) {
    if (!AColor || !AColor->FindField(QStringLiteral("CD_COLOR")) || !Editing()) return;
    const QString code = AColor->Field(QStringLiteral("CD_COLOR")).AsString().trimmed();
    for (const auto& color : EditedOrder()->Colors)
        if (color->Field(QStringLiteral("CD_COLOR")).AsString().trimmed() == code) {
            DocumentView()->ShowMessage(Text("Colors must not be repeated", "No de pueden repetir colores"));
            return;
        }
    SetOrdMnfColor(*AColor);
}

void TOrdersMnfController::SetOrdMnfColor(const TCustomOrm& AColor) {
    TOrderMnfOrm* order = EditedOrder();
    if (!order) return;
    const qint64 number =
        order->Colors.empty() ? 1 : order->Colors.back()->Field(QStringLiteral("NM_COLOR")).AsInteger() + 1;
    auto color = std::make_unique<TOrdMnfColorOrm>(Setup().DisplayFormats());
    color->New();
    color->Field(QStringLiteral("ID_ORD_MNF"))
        .SetAsString(order->Field(QStringLiteral("ID_ORD_MNF")).AsString());
    color->Field(QStringLiteral("NM_COLOR")).SetAsInteger(number);
    for (const char* column : {"CD_COLOR", "DS_COLOR", "ALPHA_COLOR"})
        if (const TOrmField* value = AColor.FindField(QLatin1String(column)); value && !value->IsNull())
            color->Field(QLatin1String(column)).SetAsString(value->AsString());
    color->Post();
    order->Colors.push_back(std::move(color));
    order->SaveColors = true;
    OrdMnfColors_RefreshTreeView();
}

void TOrdersMnfController::OnClick_RemoveColor() {
    TOrderMnfOrm* order = EditedOrder();
    if (!order || order->Colors.empty()) return;
    order->Colors.pop_back();
    order->SaveColors = true;
    OrdMnfColors_RefreshTreeView();
}

// Composition and drawing

TLinOrdMnfOrm* TOrdersMnfController::SelectedLine() const {
    TDocumentView* view = DocumentView();
    THeaderOrm* document = Displayed();
    if (!view || !document) return nullptr;
    const int index = view->TreeViewLines->CurrentIndex();
    if (index < 0 || index >= document->LineCount()) return nullptr;
    return static_cast<TLinOrdMnfOrm*>(&document->LineAt(index));
}

void TOrdersMnfController::SyncComposition() {
    if (!TreeViewComposition) return;
    TLinOrdMnfOrm* line = SelectedLine();
    const QString key = line ? line->Field(QStringLiteral("ID_ORD_MNF")).AsString() + u'/' +
                                   line->Field(QStringLiteral("LN_ORD_MNF")).AsString()
                             : QString();
    TreeViewComposition->clear();
    FCompositionShown = key;
    if (!line) {
        ShowTreeTools();
        return;
    }
    // A stored line's tree is read the first time it is shown.
    if (!line->CompositionLoaded() && line->LineState != rsNew &&
        line->Field(QStringLiteral("HAS_COMPOSITION")).AsString() == QLatin1String("Y")) {
        const TOrmStatus state = line->LineState;
        FOrders->LoadComposition(*line);
        line->LineState = state;
    }
    const std::function<void(QTreeWidgetItem*, const TCmpOrdMnfList&)> insert =
        [&](QTreeWidgetItem* AParent, const TCmpOrdMnfList& AList) {
            for (const auto& component : AList) {
                auto* item =
                    AParent ? new QTreeWidgetItem(AParent) : new QTreeWidgetItem(TreeViewComposition);
                item->setText(0, ComponentText(*component));
                for (int c = 0; c < 3; ++c)
                    item->setText(c + 1,
                                  component->Field(QStringLiteral("DIM_") + QChar(u'X' + c)).DisplayText());
                item->setText(4, LayoutText(component->Field(QStringLiteral("LAYOUT")).AsString(),
                                            component->Field(QStringLiteral("ORIENTATION")).AsString(),
                                            Setup().Language()));
                item->setText(5, component->Field(QStringLiteral("CD_COLOR")).AsString());
                SetColorBox(*item, 5, component->Field(QStringLiteral("ALPHA_COLOR")).AsString());
                insert(item, component->Composition());
            }
        };
    insert(nullptr, line->Composition());
    if (TreeViewComposition->topLevelItemCount() > 0)
        TreeViewComposition->setCurrentItem(TreeViewComposition->topLevelItem(0));
    ShowTreeTools();
}

// Expanding or collapsing a tree that shows nothing is not offered.
void TOrdersMnfController::ShowTreeTools() {
    const bool shown = TreeViewComposition->topLevelItemCount() > 0;
    ImageExpandAll->setEnabled(shown);
    ImageColapseAll->setEnabled(shown);
}

void TOrdersMnfController::OnClick_DrawOpenSCAD() {
    TLinOrdMnfOrm* line = SelectedLine();
    if (!line) {
        DocumentView()->ShowMessage(Text("Composition must be deployed before draw it",
                                         "Debe realizar el despiece antes de dibujar"));
        return;
    }
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(TOpenSCADViewer::ClassName)) return;
    // A drawing that fails leaves nothing behind and says nothing.
    try {
        if (!line->CompositionLoaded() && line->LineState != rsNew) {
            const TOrmStatus state = line->LineState;
            FOrders->LoadComposition(*line);
            line->LineState = state;
        }
        // Pieces of the line's earlier values are not drawn as if they were its own.
        if (const QString changed = ChangedLineRefusal(*line); !changed.isEmpty()) {
            DocumentView()->ShowMessage(changed);
            return;
        }
        const QString unmeasurable = PieceMeasures::LineWarning(Setup().Language(), line->Composition());
        if (!unmeasurable.isEmpty()) DocumentView()->ShowMessage(unmeasurable);
        auto component = std::make_unique<TComponentOrm>(Setup().DisplayFormats());
        component->New();
        component->AssignDataFrom(*line);
        component->Field(QStringLiteral("CD_COMPONENT"))
            .SetAsString(line->Field(QStringLiteral("CD_ITEM")).AsString());
        PostAllowingMissingValues(*component);
        TConfigurationsModel(*Setup().DBController(), Setup().DisplayFormats(), false)
            .CompositionToDeploy(Setup().DisplayFormats(), *component, line->Composition());
        TCustomController& screen = manager->Controllers(
            manager->Instantiate(TControllerClass::Named(TOpenSCADViewer::ClassName), Setup(), false));
        if (auto* viewer = dynamic_cast<TEmbedOpenSCADController*>(&screen)) {
            viewer->OptionsOrders();
            viewer->ShowDraw(std::as_const(*component));
        }
    } catch (const ESilentAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}

void TOrdersMnfController::OnClick_FactoryReports() {
    TControllersManager* manager = CallerManager();
    const TOrderMnfOrm* order = static_cast<const TOrderMnfOrm*>(ShowDocument());
    if (!order) {
        DocumentView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    if (!manager || !TControllerClass::IsRegistered(FactoryReportsScreen)) return;
    TCustomController& screen = manager->Controllers(
        manager->Instantiate(TControllerClass::Named(FactoryReportsScreen), Setup(), false));
    if (auto* reports = dynamic_cast<TFactoryReportsController*>(&screen)) reports->SetOrder(*order);
}
