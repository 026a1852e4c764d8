#include "ControllerFactoryData.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.Setup.h"
#include "ShopFloorColumns.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <utility>

namespace {

// The item columns whose change marks the row.
const QStringList WatchedColumns{QStringLiteral("CD_ITEM"),    QStringLiteral("CD_FAMILY"),
                                 QStringLiteral("DS_ITEM"),    QStringLiteral("CD_COLOR"),
                                 QStringLiteral("MNF_PATH"),   QStringLiteral("DIM_X"),
                                 QStringLiteral("DIM_Y"),      QStringLiteral("DIM_Z"),
                                 QStringLiteral("CD_WARNING"), QStringLiteral("CD_ITEM_TYPE")};

} // namespace

const QStringList& TFactoryDataModel::Columns() {
    static const QStringList columns{QStringLiteral("CHECK_MARK"),   QStringLiteral("CD_ITEM"),
                                     QStringLiteral("DS_ITEM"),      QStringLiteral("DIM_X"),
                                     QStringLiteral("DIM_Y"),        QStringLiteral("DIM_Z"),
                                     QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("MNF_PATH"),
                                     QStringLiteral("CD_FAMILY"),    QStringLiteral("CD_COLOR"),
                                     QStringLiteral("CD_WARNING"),   QStringLiteral("HAS_CONFIGURATION"),
                                     QStringLiteral("WAS_MODIFIED"), QStringLiteral("EXISTS_PREVIOUSLY")};
    return columns;
}

bool TFactoryDataModel::IsCheckColumn(const QString& AColumn) {
    return AColumn == QLatin1String("CHECK_MARK") || AColumn == QLatin1String("HAS_CONFIGURATION") ||
           AColumn == QLatin1String("WAS_MODIFIED") || AColumn == QLatin1String("EXISTS_PREVIOUSLY");
}

TFactoryDataModel::TFactoryDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     bool Initialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FOwner(std::make_unique<QObject>()) {
    FResults = new QStandardItemModel(0, int(Columns().size()), FOwner.get());
    FResults->setHorizontalHeaderLabels(Columns());
    QObject::connect(FResults, &QStandardItemModel::itemChanged, FOwner.get(),
                     [this](QStandardItem* AItem) { CellChanged(AItem->row(), AItem->column()); });
    if (Initialize) DoInitialize();
}

TFactoryDataModel::~TFactoryDataModel() = default;

void TFactoryDataModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FResults->removeRows(0, FResults->rowCount());
    FChanged = false;
}

void TFactoryDataModel::CellChanged(int ARow, int AColumn) {
    if (FFilling || !WatchedColumns.contains(Columns().value(AColumn))) return;
    FFilling = true;
    FResults->setItem(ARow, int(Columns().indexOf(QStringLiteral("WAS_MODIFIED"))),
                      new QStandardItem(QStringLiteral("Y")));
    FFilling = false;
    FChanged = true;
}

TFactoryDataView::TFactoryDataView(QWidget* AOwner) : TFormCustomView(AOwner) {
    TextTitle = NamedChild<QLabel>(Body(), QStringLiteral("TextTitle"));
    QFont title = TextTitle->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    TextTitle->setFont(title);
    TextSelection = NamedChild<QLabel>(Body(), QStringLiteral("TextSelection"));
    ImageHelp = NewHelpIcon(Body(), QStringLiteral("ImageHelp"));
    Grid = NamedChild<QTableView>(Body(), QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setShowGrid(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Memo = NamedChild<QPlainTextEdit>(Body(), QStringLiteral("Memo"));
    Memo->hide();
    auto* header = new QHBoxLayout;
    header->addWidget(ImageHelp);
    header->addWidget(TextTitle);
    header->addWidget(TextSelection);
    header->addStretch(1);
    auto* layout = new QVBoxLayout(Body());
    layout->addLayout(header);
    layout->addWidget(Grid, 1);
    layout->addWidget(Memo);
    resize(1000, 600);
}

void TFactoryDataView::showEvent(QShowEvent* AEvent) {
    TFormCustomView::showEvent(AEvent);
    Grid->setFocus();
}

void TFactoryDataView::changeEvent(QEvent* AEvent) {
    TFormCustomView::changeEvent(AEvent);
    if (AEvent->type() == QEvent::ActivationChange && isActiveWindow()) Grid->setFocus();
}

TFactoryDataController::TFactoryDataController(TSetup& ASetup)
    : TViewController(ASetup),
      FModel(std::make_unique<TFactoryDataModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {
    CreateModuleMng(TAppModule::amBulkItems, TAppGroup::agInvoicing);
}

TFactoryDataController::~TFactoryDataController() = default;

TFactoryDataView* TFactoryDataController::FactoryDataView() const {
    return static_cast<TFactoryDataView*>(View());
}

void TFactoryDataController::Run() {
    auto* view = new TFactoryDataView;
    AttachView(view);
    view->Grid->setModel(FModel->Results());
    view->ModeListAdd(view->Grid, TMode::fmEdit);
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    SetTexts();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    LoadViewLayout();
    CreateToolTips();
}

void TFactoryDataController::SetTexts() {
    TFactoryDataView* view = FactoryDataView();
    if (!view) return;
    const bool es = IsSpanishLanguage(Setup().Language());
    view->setWindowTitle(es ? QStringLiteral("Gestión Masiva de Artículos")
                            : QStringLiteral("Massive Items Management"));
    view->TextTitle->setText(es ? QStringLiteral("Informes Fabricación") : QStringLiteral("Factory Reports"));
    // The columns under headings of the user's language, each whole over its largest value.
    static const std::pair<const char*, const char*> headings[] = {{"Mark", "Marca"},
                                                                   {"Code", "Código"},
                                                                   {"Description", "Descripción"},
                                                                   {"X", "X"},
                                                                   {"Y", "Y"},
                                                                   {"Z", "Z"},
                                                                   {"Item Type", "Tipo Art."},
                                                                   {"Mnf. Path", "Ruta Fab."},
                                                                   {"Family", "Familia"},
                                                                   {"Color", "Color"},
                                                                   {"Warning", "Aviso"},
                                                                   {"Configured", "Configurado"},
                                                                   {"Modified", "Modificado"},
                                                                   {"Existed", "Existía"}};
    QStandardItemModel& results = *FModel->Results();
    QHeaderView& header = *view->Grid->horizontalHeader();
    const QStringList measures = ShopFloorColumns::LargeMeasures(Setup().DisplayFormats());
    for (int column = 0; column < results.columnCount() && column < int(std::size(headings)); ++column) {
        results.setHeaderData(column, Qt::Horizontal,
                              QString::fromUtf8(es ? headings[column].second : headings[column].first));
        const QString name = TFactoryDataModel::Columns().value(column);
        ShopFloorColumns::Fit(*view->Grid, header, column,
                              name.startsWith(QLatin1String("DIM_")) ? measures : QStringList());
    }
}

void TFactoryDataController::MessageListener(int, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged) SetTexts();
}
