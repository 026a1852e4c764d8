#include "ControllerFactoryReports.h"

#include "ControllerMnfReporting.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ProfileRights.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.TitleBar.h"
#include "Corvelan.Utilities.h"
#include "ModelBatches.h"
#include "ORMBatch.h"
#include "ORMOrderMnf.h"
#include "OrderLineDeployment.h"
#include "ShopFloorColumns.h"
#include "ViewFactoryReports.h"
#include "ViewReportSelect.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString DesignOption = QStringLiteral("AllowReportDesign");
const char* const TileTag = "CD_MNF_STATION";

// The user's integer format; a format that shows nothing for zero still shows "0".
QString Count(const TDisplayFormats& AFormats, qint64 AValue) {
    const QString text = FormatFloat(AFormats.IntegerFormat, double(AValue));
    return text.trimmed().isEmpty() ? QString::number(AValue) : text;
}

// A button in the tile's top right corner, ATop below the tile's edge.
QPushButton* TileButton(QPushButton& ATile, const TFactoryStation& AStation, const QString& AName,
                        const QString& AText, int ATop) {
    auto* button = NamedChild<QPushButton>(&ATile, AName);
    button->setText(AText);
    button->setToolTip(AStation.Name);
    button->setProperty(TileTag, AStation.Code);
    button->setGeometry(TFactoryReportsView::TileSize - 61, ATop, 60, 18);
    return button;
}

QString Pick(bool ASpanish, const char* AEnglish, const char* ASpanishText) {
    return QString::fromUtf8(ASpanish ? ASpanishText : AEnglish);
}

} // namespace

TIntlFactoryReports::TIntlFactoryReports(TLanguageLocation ALanguage) {
    const bool es = IsSpanishLanguage(ALanguage);
    Caption = Pick(es, "Factory Reports", "Informes de Fabricación");
    LabelBatchNumber = Pick(es, "Batch Number", "Núm. Lote");
    LabelUID_BATCH = Pick(es, "UId. Batch", "UId. Lote");
    LabelDescription = Pick(es, "Description", "Descripción");
    LabelDTE_START = Pick(es, "Start Date", "Fecha Inicio");
    LabelDTE_FINISHED = Pick(es, "Finished Date", "Fecha Fin");
    LabelCOLOR_CODE = Pick(es, "Color Code", "Cod. Color");
    LabelCurrentState = Pick(es, "Current State", "Estado Actual");
    LabelNotes = Pick(es, "Notes", "Notas");
    LabelIMP_RAW = Pick(es, "Imp. Raw", "Imp. Neto");
    LabelQTY_ITEMS = Pick(es, "Qty. Items", "Cant. Artículos");
    LabelQTY_PIECES = Pick(es, "Qty. Pieces", "Cant. Piezas");
    BtnDesign = Pick(es, "Design", "Diseño");
    BtnPrint = Pick(es, "Print", "Imprimir");
    LabelItemTypesLegend = Pick(es, "Item Types inside this Station Report",
                                "Tipos de Artículo en el informe del Puesto de Trabajo");
    BtnContinue = Pick(es, "Continue", "Continuar");
    BtnCancel = Pick(es, "Cancel", "Cancelar");
    ItemType = Pick(es, "Item Type", "Tipo de Artículo");
    Pieces = Pick(es, "Pieces", "Piezas");
}

TFactoryReportsController::TFactoryReportsController(TSetup& ASetup)
    : TViewController(ASetup),
      FModel(std::make_unique<TFactoryReportsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FIntl(std::make_unique<TIntlFactoryReports>(ASetup.Language())) {
    CreateModuleMng(TAppModule::amFactoryReports, TAppGroup::agInvoicing);
}

TFactoryReportsController::~TFactoryReportsController() {
    if (FStationReports) {
        FStationReports->CloseView();
        FStationReports->CloseViewList();
    }
    FStationReports.reset();
}

TFactoryReportsView* TFactoryReportsController::FactoryView() const {
    return static_cast<TFactoryReportsView*>(View());
}

void TFactoryReportsController::Run() {
    auto* view = new TFactoryReportsView;
    AttachView(view);
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    GuardedConnect(view->ImageRefreshOrder, &QToolButton::clicked, [this] { RefreshData(); });
    GuardedConnect(view->ImageRefreshBatch, &QToolButton::clicked, [this] { RefreshData(); });
    GuardedConnect(view->ImageHelpEdit, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->BtnCancelItemTypes, &QPushButton::clicked, [view] { view->ShowItemTypes(false); });
    GuardedConnect(view->BtnContinueItemTypes, &QPushButton::clicked, [this] {
        if (CallerManager())
            CallerManager()->Instantiate(TControllerClass::Named(QStringLiteral("TFactoryDataController")),
                                         Setup(), false);
    });
    view->TabControl->setTabVisible(view->TabControl->indexOf(view->TabBatch), false);
    SetTexts();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    LoadViewLayout();
    CreateToolTips();
    view->ShowItemTypes(false);
    // Nothing is read until an order or a batch is given, or the user asks for a refresh.
}

void TFactoryReportsController::SetTexts() {
    TFactoryReportsView* view = FactoryView();
    if (!view) return;
    view->setWindowTitle(FIntl->Caption);
    const std::pair<QLabel*, const QString*> labels[] = {
        {view->LabelBatchNumber, &FIntl->LabelBatchNumber},
        {view->LabelUID_BATCH, &FIntl->LabelUID_BATCH},
        {view->LabelDescription, &FIntl->LabelDescription},
        {view->LabelDTE_START, &FIntl->LabelDTE_START},
        {view->LabelDTE_FINISHED, &FIntl->LabelDTE_FINISHED},
        {view->LabelCOLOR_CODE, &FIntl->LabelCOLOR_CODE},
        {view->LabelCurrentState, &FIntl->LabelCurrentState},
        {view->LabelNotes, &FIntl->LabelNotes},
        {view->LabelIMP_RAW, &FIntl->LabelIMP_RAW},
        {view->LabelQTY_ITEMS, &FIntl->LabelQTY_ITEMS},
        {view->LabelQTY_PIECES, &FIntl->LabelQTY_PIECES},
        {view->LabelItemTypesLegend, &FIntl->LabelItemTypesLegend}};
    for (const auto& [label, text] : labels)
        label->setText(*text);
    view->BtnContinueItemTypes->setText(FIntl->BtnContinue);
    view->BtnCancelItemTypes->setText(FIntl->BtnCancel);
    for (QPushButton* design :
         view->GridLayoutMnfStations->findChildren<QPushButton*>(QStringLiteral("BtnDesign")))
        design->setText(FIntl->BtnDesign);
    for (QPushButton* print :
         view->GridLayoutMnfStations->findChildren<QPushButton*>(QStringLiteral("BtnPrint")))
        print->setText(FIntl->BtnPrint);
}

void TFactoryReportsController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID != TControllersManager::MsgLanguageChanged) return;
    FIntl = std::make_unique<TIntlFactoryReports>(Setup().Language());
    SetTexts();
    if (FStationReports) FStationReports->MessageListener(ASenderID, AMessageID);
}

void TFactoryReportsController::SetOrder(const TOrderMnfOrm& AOrder) {
    FModel->SetID_ORD_MNF(AOrder.Field(QStringLiteral("ID_ORD_MNF")).AsString());
    FOrderNumber = AOrder.Field(QStringLiteral("CD_SERIES")).AsString().trimmed() + u'-' +
                   AOrder.Field(QStringLiteral("NM_ORD_MNF")).AsString();
    FBatchNumber.reset();
    if (TFactoryReportsView* view = FactoryView()) {
        view->TabControl->setTabVisible(view->TabControl->indexOf(view->TabOrder), true);
        view->TabControl->setCurrentWidget(view->TabOrder);
        view->TabControl->setTabVisible(view->TabControl->indexOf(view->TabBatch), false);
    }
    ShowBatch(nullptr);
    RefreshData();
}

void TFactoryReportsController::SetBatch(const TBatchOrm& ABatch) {
    FModel->SetID_BATCH(ABatch.Field(QStringLiteral("ID_BATCH")).AsString());
    FBatchNumber = ABatch.Field(QStringLiteral("NM_BATCH")).AsInteger();
    FOrderNumber.clear();
    if (TFactoryReportsView* view = FactoryView()) {
        view->TabControl->setTabVisible(view->TabControl->indexOf(view->TabBatch), true);
        view->TabControl->setCurrentWidget(view->TabBatch);
        view->TabControl->setTabVisible(view->TabControl->indexOf(view->TabOrder), false);
    }
    ShowBatch(&ABatch);
    RefreshData();
}

void TFactoryReportsController::ShowBatch(const TCustomOrm* ABatch) {
    TFactoryReportsView* view = FactoryView();
    if (!view) return;
    const auto text = [this, ABatch](const char* AField) {
        const TOrmField* field = ABatch ? ABatch->FindField(QLatin1String(AField)) : nullptr;
        if (!field || field->IsNull()) return QString();
        if (QLatin1String(AField).startsWith(QLatin1String("DTE_")))
            return FormatDateTime(Setup().DisplayFormats().DateFormat, field->AsDateTime());
        // The colour by its name, as the batches screen shows it.
        if (QLatin1String(AField) == QLatin1String("COLOR_CODE"))
            for (const TBatchColor& color : TBatchesModel::BatchColors(Setup().Language()))
                if (color.Code == field->AsInteger()) return color.Description;
        // The figures in the enterprise's formats, as the batches screen shows them.
        const TDisplayFormats& formats = Setup().DisplayFormats();
        const QLatin1String name(AField);
        if (name == QLatin1String("IMP_RAW")) return FormatFixed(formats.ImportFormat, field->AsFixed());
        if (name == QLatin1String("QTY_ITEMS")) return FormatFixed(formats.QuantityFormat, field->AsFixed());
        if (name == QLatin1String("QTY_PIECES")) return Count(formats, field->AsInteger());
        return field->AsString();
    };
    const std::pair<QLineEdit*, const char*> fields[] = {
        {view->EditNM_BATCH, "NM_BATCH"},         {view->EditUID_BATCH, "UID_BATCH"},
        {view->EditDS_BATCH, "DS_BATCH"},         {view->EditDTE_START, "DTE_START"},
        {view->EditDTE_FINISHED, "DTE_FINISHED"}, {view->EditCOLOR_CODE, "COLOR_CODE"},
        {view->EditDS_DOC_STATE, "DS_DOC_STATE"}, {view->EditIMP_RAW, "IMP_RAW"},
        {view->EditQTY_ITEMS, "QTY_ITEMS"},       {view->EditQTY_PIECES, "QTY_PIECES"}};
    for (const auto& [edit, field] : fields)
        edit->setText(text(field));
    view->MemoNOTES->setPlainText(text("NOTES"));
}

void TFactoryReportsController::RefreshData() {
    TFactoryReportsView* view = FactoryView();
    if (!view) return;
    view->ClearTiles();
    const TMode design = CallerManager()
                             ? CallerManager()->OptionStatus(DesignOption, TMode::fmView)
                             : TProfileRights::Current().GetOptionStatus(DesignOption, TMode::fmView);
    const bool canDesign = design == TMode::fmView;
    for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
        view->AddTile(CreateTile(FModel->Current(), canDesign));
    BringToFront();
}

QWidget* TFactoryReportsController::CreateTile(const TFactoryStation& AStation, bool ADesign) {
    auto* tile = new QPushButton;
    tile->setObjectName(QStringLiteral("Tile") + AStation.Code);
    tile->setProperty(TileTag, AStation.Code);
    tile->setToolTip(AStation.Name);
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto* photo = NamedChild<QLabel>(tile, QStringLiteral("ImagePhoto"));
    photo->setAlignment(Qt::AlignCenter);
    photo->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPixmap picture;
    if (!AStation.Photo.isEmpty() && picture.loadFromData(AStation.Photo))
        photo->setPixmap(picture.scaled(TFactoryReportsView::TileSize - 2, 80, Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
    layout->addWidget(photo, 1);
    auto* name = NamedChild<QLabel>(tile, QStringLiteral("TextName"));
    name->setText(AStation.Name);
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    name->setFixedHeight(25);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(9.1);
    name->setFont(bold);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* code = NamedChild<QLabel>(tile, QStringLiteral("TextCode"));
    code->setText(AStation.Code);
    code->setAlignment(Qt::AlignCenter);
    code->setFixedHeight(15);
    code->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(name);
    layout->addWidget(code);

    if (AStation.Pieces) {
        auto* badge = NamedChild<QLabel>(tile, QStringLiteral("TextPieces"));
        badge->setText(Count(Setup().DisplayFormats(), *AStation.Pieces));
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background-color: #FF0000; border: 1px solid #FF0000; "
                                            "border-radius: 5px; color: #FFFFFF; font-weight: bold;"));
        badge->setGeometry(1, 1, 60, 18);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QString station = AStation.Code;
    // Rows without a station have no forms to design.
    if (ADesign && !station.isEmpty())
        GuardedConnect(TileButton(*tile, AStation, QStringLiteral("BtnDesign"), FIntl->BtnDesign, 1),
                       &QPushButton::clicked, [this, station] { DesignStation(station); });
    // The forms print the rows of an order or a batch: none is chosen without a count.
    if (AStation.Pieces && !station.isEmpty())
        GuardedConnect(TileButton(*tile, AStation, QStringLiteral("BtnPrint"), FIntl->BtnPrint, 20),
                       &QPushButton::clicked, [this, station] { PrintStation(station); });
    GuardedConnect(tile, &QPushButton::clicked, [this, station] { ShowItemTypes(station); });
    return tile;
}

void TFactoryReportsController::ShowItemTypes(const QString& AStation) {
    TFactoryReportsView* view = FactoryView();
    QTableWidget* grid = view->GridItemTypes;
    const auto types = FModel->ItemTypes(AStation);
    grid->clear();
    grid->setColumnCount(2);
    grid->setHorizontalHeaderLabels({FIntl->ItemType, FIntl->Pieces});
    grid->setRowCount(int(types.size()));
    for (int row = 0; row < int(types.size()); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(types[row].first));
        grid->setItem(row, 1, new QTableWidgetItem(Count(Setup().DisplayFormats(), types[row].second)));
    }
    ShopFloorColumns::Fit(*grid, *grid->horizontalHeader(), 0, {});
    ShopFloorColumns::Fit(*grid, *grid->horizontalHeader(), 1, {Count(Setup().DisplayFormats(), 999999)});
    view->ShowItemTypes(true);
}

bool TFactoryReportsController::OpenStationReports(const QString& AStation, bool AForPrinting) {
    TFactoryReportsView* view = FactoryView();
    if (FStationReports || IsAReportWindowActive()) {
        view->ShowMessage(TIntlCommon(Setup().Language()).TextOnlyAReportFormAllowed);
        return false;
    }
    FModel->SetCD_MNF_STATION(AStation);
    TFactoryReportsModel* model = FModel.get();
    // A form printed reads only the columns it shows; one designed sees them all.
    TMnfReportingController::TDataProvider data = [model] { return model->ReportData(); };
    if (AForPrinting)
        data = [this, model] {
            return model->ReportData(TFactoryReportsModel::ColumnsUsedBy(
                FStationReports ? FStationReports->Model().Engine().SaveTemplate() : QByteArray()));
        };
    FStationReports = std::make_unique<TMnfReportingController>(Setup(), std::move(data), AStation);
    FStationReports->SetCaller(QStringLiteral("agInvoicing"), ModuleMng()->ModuleName());
    FStationReports->SetOnResult([this](QObject*, int) { StationReportsClosed(); });
    view->LayoutRoot->setEnabled(false);
    return true;
}

void TFactoryReportsController::DesignStation(const QString& AStation) {
    if (OpenStationReports(AStation, false))
        FStationReports->Run(FIntl->Caption + QStringLiteral(" (") + AStation + u')');
}

TWorkflowsController& TFactoryReportsController::OrdersWorkflow() {
    if (!FOrdersWorkflow) {
        FOrdersWorkflow = std::make_unique<TWorkflowsController>(Setup());
        FOrdersWorkflow->SetDocumentType(DocumentTypes::OrdMnf);
    }
    return *FOrdersWorkflow;
}

void TFactoryReportsController::PrintStation(const QString& AStation) {
    FModel->SetCD_MNF_STATION(AStation);
    // Pieces of a line's earlier values, or a piece that cannot be made as measured, are
    // not printed for the workshop to cut.
    QString refusal =
        LineDeployment::Warning(Setup().Language(), FModel->ChangedLines(), LineDeployment::TRefused::rPrint,
                                LineDeployment::TWayOut::woElsewhere);
    if (refusal.isEmpty())
        refusal = PieceMeasures::Warning(Setup().Language(), FModel->UnmeasurablePieces(Setup().Language()),
                                         PieceMeasures::TAdvice::aPrint, &OrdersWorkflow(),
                                         PieceMeasures::TWhere::wElsewhere);
    if (!refusal.isEmpty()) {
        TMessage::Attention(FactoryView(), refusal);
        return;
    }
    if (!OpenStationReports(AStation, true)) return;
    // The papers are named after the form, the station and the order or the batch.
    FStationReports->SetDocumentTitle(AStation + u' ' + PrintedDocument());
    if (!FStationReports->ShowReports(FIntl->Caption + QStringLiteral(" (") + AStation + u')')) {
        StationReportsClosed();
        return;
    }
    if (TFormCustomView* window = FStationReports->ViewSelectReport()) WidenForTitle(*window);
}

QString TFactoryReportsController::PrintedDocument() const {
    const bool es = IsSpanishLanguage(Setup().Language());
    if (FModel->ReportType() == TFactoryReportType::frtBatch && FBatchNumber)
        return (es ? QStringLiteral("lote %1") : QStringLiteral("batch %1")).arg(*FBatchNumber);
    if (FModel->ReportType() == TFactoryReportType::frtOrder && !FOrderNumber.isEmpty())
        return (es ? QStringLiteral("pedido %1") : QStringLiteral("order %1")).arg(FOrderNumber);
    return {};
}

void TFactoryReportsController::StationReportsClosed() {
    if (TFactoryReportsView* view = FactoryView()) view->LayoutRoot->setEnabled(true);
    FStationReports.reset();
}

void TFactoryReportsController::ViewClosing() {
    if (FStationReports) {
        FStationReports->SetOnResult({});
        FStationReports->CloseView();
        FStationReports->CloseViewList();
        FStationReports.reset();
    }
}
