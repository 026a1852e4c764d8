#include "ViewIssuingDlnSls.h"

#include "Corvelan.FormControls.h"
#include "IssuingDlnSlsNotes.h"
#include "ViewIssuingDlnSlsGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

const QStringList TIssuingDlnSlsView::Columns = {
    QStringLiteral("CD_SERIES"),       QStringLiteral("NM_DLN_SLS"),   QStringLiteral("DTE_DLN_SLS"),
    QStringLiteral("HIS_DOCUMENT"),    QStringLiteral("DTE_HIS_DATE"), QStringLiteral("CD_CUSTOMER"),
    QStringLiteral("DS_CUSTOMER"),     QStringLiteral("CITY"),         QStringLiteral("CD_AGENT"),
    QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("IMP_NET"),      QStringLiteral("IMP_TOTAL")};

namespace {

constexpr int SizedRows = 100;

const QStringList Headings = {
    QStringLiteral(""),        QStringLiteral("Serie"),         QStringLiteral("Número"),
    QStringLiteral("Fecha"),   QStringLiteral("Su Documento"),  QStringLiteral("Su Fecha"),
    QStringLiteral("Cliente"), QStringLiteral("Nombre"),        QStringLiteral("Población"),
    QStringLiteral("Agente"),  QStringLiteral("Forma de Pago"), QStringLiteral("Neto"),
    QStringLiteral("Total")};

QComboBox* NewCombo(QWidget* AParent, const QString& AName, int AWidth = 0) {
    auto* combo = NamedChild<QComboBox>(AParent, AName);
    if (AWidth > 0) combo->setMaximumWidth(AWidth);
    combo->setAcceptDrops(true);
    return combo;
}

QToolButton* NewPicker(QWidget* AParent, const QString& AName) {
    auto* button = NamedChild<QToolButton>(AParent, AName);
    button->setText(QStringLiteral("..."));
    return button;
}

QPushButton* NewButton(QWidget* AParent, const QString& AName, const QString& AText) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(AText);
    return button;
}

QLabel* NewLabel(QWidget* AParent, const QString& AName, const QString& AText) {
    auto* label = NamedChild<QLabel>(AParent, AName);
    label->setText(AText);
    return label;
}

} // namespace

TIssuingDlnSlsView::TIssuingDlnSlsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("IssuingDlnSlsView"));
    SetPosition(TFormPosition::poScreenCenter);
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    QWidget* root = LayoutRoot;
    TextSubtitle = NewLabel(root, QStringLiteral("TextSubtitle"), QStringLiteral("(Generación de Facturas)"));
    ImageHelp = NewHelpIcon(root);

    ComboBoxDS_DOC_STATE = NewCombo(root, QStringLiteral("ComboBoxDS_DOC_STATE"));
    ComboBoxDS_DOC_STATE->setAcceptDrops(false);
    ComboBoxCD_SERIES = NewCombo(root, QStringLiteral("ComboBoxCD_SERIES"), 90);
    ComboBoxDS_SERIES = NewCombo(root, QStringLiteral("ComboBoxDS_SERIES"));
    BtnListSeries = NewPicker(root, QStringLiteral("BtnListSeries"));
    EditNM_DOC_SINCE = NamedChild<QLineEdit>(root, QStringLiteral("EditNM_DOC_SINCE"));
    EditDTE_SINCE = NamedChild<QLineEdit>(root, QStringLiteral("EditDTE_SINCE"));
    EditHIS_DOCUMENT = NamedChild<QLineEdit>(root, QStringLiteral("EditHIS_DOCUMENT"));
    EditDTE_HIS_DATE = NamedChild<QLineEdit>(root, QStringLiteral("EditDTE_HIS_DATE"));
    ComboBoxCD_CUSTOMER = NewCombo(root, QStringLiteral("ComboBoxCD_CUSTOMER"), 120);
    ComboBoxDS_CUSTOMER = NewCombo(root, QStringLiteral("ComboBoxDS_CUSTOMER"));
    BtnListCustomers = NewPicker(root, QStringLiteral("BtnListCustomers"));
    ComboBoxCD_AGENT = NewCombo(root, QStringLiteral("ComboBoxCD_AGENT"), 120);
    ComboBoxDS_AGENT = NewCombo(root, QStringLiteral("ComboBoxDS_AGENT"));
    BtnListAgents = NewPicker(root, QStringLiteral("BtnListAgents"));
    ComboBoxCD_PAYMENT_FORM = NewCombo(root, QStringLiteral("ComboBoxCD_PAYMENT_FORM"), 90);
    ComboBoxDS_PAYMENT_FORM = NewCombo(root, QStringLiteral("ComboBoxDS_PAYMENT_FORM"));
    BtnListPaymentForms = NewPicker(root, QStringLiteral("BtnListPaymentForms"));
    BtnExecSelection =
        NewButton(root, QStringLiteral("BtnExecSelection"), QStringLiteral("Realizar la consulta"));

    auto* filter = new QGridLayout;
    int row = 0;
    const auto pair = [&](const char* ALabel, const QString& AText, QWidget* ACode, QWidget* AName,
                          QWidget* APicker) {
        filter->addWidget(NewLabel(root, QLatin1String(ALabel), AText), row, 0);
        filter->addWidget(ACode, row, 1);
        filter->addWidget(AName, row, 2, 1, 3);
        filter->addWidget(APicker, row, 5);
        ++row;
    };
    filter->addWidget(NewLabel(root, QStringLiteral("LabelDocState"), QStringLiteral("Estado")), row, 0);
    filter->addWidget(ComboBoxDS_DOC_STATE, row, 1, 1, 4);
    ++row;
    pair("LabelSeries", QStringLiteral("Serie"), ComboBoxCD_SERIES, ComboBoxDS_SERIES, BtnListSeries);
    filter->addWidget(NewLabel(root, QStringLiteral("LabelNmSince"), QStringLiteral("Número (desde)")), row,
                      0);
    filter->addWidget(EditNM_DOC_SINCE, row, 1);
    filter->addWidget(NewLabel(root, QStringLiteral("LabelDteSince"), QStringLiteral("Fecha (desde)")), row,
                      2);
    filter->addWidget(EditDTE_SINCE, row, 3);
    ++row;
    filter->addWidget(NewLabel(root, QStringLiteral("LabelHisDocument"), QStringLiteral("Su Documento")), row,
                      0);
    filter->addWidget(EditHIS_DOCUMENT, row, 1);
    filter->addWidget(NewLabel(root, QStringLiteral("LabelHisDate"), QStringLiteral("Su Fecha")), row, 2);
    filter->addWidget(EditDTE_HIS_DATE, row, 3);
    ++row;
    pair("LabelCustomer", QStringLiteral("Cliente"), ComboBoxCD_CUSTOMER, ComboBoxDS_CUSTOMER,
         BtnListCustomers);
    pair("LabelAgent", QStringLiteral("Agente"), ComboBoxCD_AGENT, ComboBoxDS_AGENT, BtnListAgents);
    pair("LabelPaymentForm", QStringLiteral("Forma de Pago"), ComboBoxCD_PAYMENT_FORM,
         ComboBoxDS_PAYMENT_FORM, BtnListPaymentForms);
    filter->addWidget(BtnExecSelection, row, 3, 1, 3);
    filter->setColumnStretch(4, 1);

    TabControl = NamedChild<QTabWidget>(root, QStringLiteral("TabControl"));
    TabItemRows = NamedChild<QWidget>(TabControl, QStringLiteral("TabItemRows"));
    TabItemResults = NamedChild<QWidget>(TabControl, QStringLiteral("TabItemResults"));
    TabControl->addTab(TabItemRows, QStringLiteral("Selección"));
    TabControl->addTab(TabItemResults, QStringLiteral("Resultados"));
    Grid = NamedChild<QTreeView>(TabItemRows, QStringLiteral("Grid"));
    Grid->setRootIsDecorated(false);
    Grid->setUniformRowHeights(true);
    // Columns fit their heading and the rows around the ones shown: a sample, not a
    // thousand rows formatted for each column.
    Grid->header()->setResizeContentsPrecision(SizedRows);
    GridModel = new TIssuingDlnSlsGridModel(Columns, Headings, Grid);
    Grid->setModel(GridModel);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(TabItemRows))->addWidget(Grid);
    MemoResults = NamedChild<QPlainTextEdit>(TabItemResults, QStringLiteral("MemoResults"));
    MemoResults->setReadOnly(true);
    (new QVBoxLayout(TabItemResults))->addWidget(MemoResults);

    BtnNextState = NamedChild<QPushButton>(root, QStringLiteral("BtnNextState"));
    BtnNextState->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    BtnNextState->setToolTip(QStringLiteral("Cambiar de Estado"));
    PopupMenuNextState = NamedChild<QMenu>(root, QStringLiteral("PopupMenuNextState"));
    BtnPrint = NamedChild<QPushButton>(root, QStringLiteral("BtnPrint"));
    BtnPrint->setIcon(
        QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    BtnPrint->setToolTip(QStringLiteral("Imprimir"));
    BtnInvoicing = NewButton(root, QStringLiteral("BtnInvoicing"), QStringLiteral("Facturar"));
    GroupBoxGrouping = NamedChild<QGroupBox>(root, QStringLiteral("GroupBoxGrouping"));
    RadioBtnGrouped = NamedChild<QRadioButton>(GroupBoxGrouping, QStringLiteral("RadioBtnGrouped"));
    RadioBtnGrouped->setText(QStringLiteral("Agrupadas"));
    RadioBtnNotGrouped = NamedChild<QRadioButton>(GroupBoxGrouping, QStringLiteral("RadioBtnNotGrouped"));
    RadioBtnNotGrouped->setText(QStringLiteral("Sin Agrupar"));
    auto* grouping = new QVBoxLayout(GroupBoxGrouping);
    grouping->addWidget(RadioBtnGrouped);
    grouping->addWidget(RadioBtnNotGrouped);
    BtnSelectAll = NewButton(root, QStringLiteral("BtnSelectAll"), QStringLiteral("Seleccionar Todo"));
    BtnDeselectAll = NewButton(root, QStringLiteral("BtnDeselectAll"), QStringLiteral("Deseleccionar Todo"));
    BtnSwitchSelection =
        NewButton(root, QStringLiteral("BtnSwitchSelection"), QStringLiteral("Intercambiar Selección"));
    BtnCountSelected =
        NewButton(root, QStringLiteral("BtnCountSelected"), QStringLiteral("Contar Seleccionados"));
    TextCounter = NewLabel(root, QStringLiteral("TextCounter"), QString());
    TextCounter->setAlignment(Qt::AlignCenter);
    BtnCancel = NewButton(root, QStringLiteral("BtnCancel"), QStringLiteral("Cancelar"));

    LayoutProgress = NamedChild<QGroupBox>(root, QStringLiteral("LayoutProgress"));
    static_cast<QGroupBox*>(LayoutProgress)->setTitle(QStringLiteral("Progreso de la Operación"));
    TextCurrentProc = NewLabel(LayoutProgress, QStringLiteral("TextCurrentProc"), QString());
    ProgressBar = NamedChild<QProgressBar>(LayoutProgress, QStringLiteral("ProgressBar"));
    auto* progress = new QVBoxLayout(LayoutProgress);
    progress->addWidget(TextCurrentProc);
    progress->addWidget(ProgressBar);

    auto* actions = new QVBoxLayout;
    auto* icons = new QHBoxLayout;
    icons->addWidget(BtnNextState);
    icons->addWidget(BtnPrint);
    actions->addLayout(icons);
    actions->addWidget(BtnInvoicing);
    actions->addWidget(GroupBoxGrouping);
    actions->addSpacing(12);
    actions->addWidget(BtnSelectAll);
    actions->addWidget(BtnDeselectAll);
    actions->addWidget(BtnSwitchSelection);
    actions->addWidget(BtnCountSelected);
    actions->addWidget(TextCounter);
    actions->addStretch(1);
    actions->addWidget(BtnCancel);

    auto* top = new QHBoxLayout;
    top->addWidget(TextSubtitle, 1);
    top->addWidget(ImageHelp, 0, Qt::AlignTop);
    auto* middle = new QHBoxLayout;
    middle->addWidget(TabControl, 1);
    middle->addLayout(actions);
    auto* layout = new QVBoxLayout(root);
    layout->addLayout(top);
    layout->addLayout(filter);
    layout->addLayout(middle, 1);
    layout->addWidget(LayoutProgress);
    (new QVBoxLayout(Body()))->addWidget(LayoutRoot);
    resize(1100, 700);
}

QList<QComboBox*> TIssuingDlnSlsView::LookupCombos() const {
    return {ComboBoxCD_SERIES, ComboBoxDS_SERIES, ComboBoxCD_CUSTOMER,     ComboBoxDS_CUSTOMER,
            ComboBoxCD_AGENT,  ComboBoxDS_AGENT,  ComboBoxCD_PAYMENT_FORM, ComboBoxDS_PAYMENT_FORM};
}

QList<QComboBox*> TIssuingDlnSlsView::FilterCombos() const {
    return QList<QComboBox*>{ComboBoxDS_DOC_STATE} + LookupCombos();
}

QList<QLineEdit*> TIssuingDlnSlsView::FilterEdits() const {
    return {EditNM_DOC_SINCE, EditDTE_SINCE, EditHIS_DOCUMENT, EditDTE_HIS_DATE};
}

void TIssuingDlnSlsView::ShowNotes(const TIssuingDlnSlsList& ANotes) {
    GridModel->ShowNotes(ANotes);
    for (int i = 0; i < GridModel->columnCount(); ++i)
        Grid->resizeColumnToContents(i);
    if (GridModel->rowCount() > 0) Grid->setCurrentIndex(GridModel->index(0, 0));
}

int TIssuingDlnSlsView::GridRowCount() const {
    return GridModel->rowCount() + 1;
}

bool TIssuingDlnSlsView::RowChosen(int ANote) const {
    return GridModel->RowChosen(ANote);
}

void TIssuingDlnSlsView::SetRowChosen(int ANote, bool AChosen) {
    GridModel->SetRowChosen(ANote, AChosen);
}

void TIssuingDlnSlsView::RemoveRow(int ANote) {
    GridModel->RemoveRow(ANote);
}
