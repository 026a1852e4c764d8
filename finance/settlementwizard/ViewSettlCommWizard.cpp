#include "ViewSettlCommWizard.h"

#include "Corvelan.FormControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* NewButton(QWidget* AParent, const QString& AName, const QString& AText) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(AText);
    return button;
}

QToolButton* NewListButton(QWidget* AParent, const QString& AName) {
    auto* button = NamedChild<QToolButton>(AParent, AName);
    button->setText(QStringLiteral("..."));
    return button;
}

QLineEdit* NewDateEdit(QWidget* AParent, const QString& AName, bool AReadOnly = false) {
    auto* edit = NamedChild<QLineEdit>(AParent, AName);
    edit->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    edit->setMaximumWidth(110);
    edit->setReadOnly(AReadOnly);
    return edit;
}

QLabel* NewLabel(QWidget* AParent, const QString& AText, QWidget* ABuddy = nullptr) {
    auto* label = new QLabel(AText, AParent);
    if (ABuddy) label->setBuddy(ABuddy);
    return label;
}

QTableView* NewGrid(QWidget* AParent, const QString& AName) {
    auto* grid = NamedChild<QTableView>(AParent, AName);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace

TSettlCommWizardView::TSettlCommWizardView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("SettlCommWizardView"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    resize(980, 680);

    ExpanderSelection = NamedChild<QGroupBox>(body, QStringLiteral("ExpanderSelection"));
    ExpanderSelection->setTitle(QStringLiteral("Selección"));
    QWidget* selection = ExpanderSelection;
    LabelSource = NewLabel(selection, QStringLiteral("Origen de las liquidaciones:"));
    LabelSource->setObjectName(QStringLiteral("LabelSource"));
    LabelSourceKind = NamedChild<QLabel>(selection, QStringLiteral("LabelSourceKind"));
    ComboCD_SERIES = NamedChild<QComboBox>(selection, QStringLiteral("ComboCD_SERIES"));
    ComboDS_SERIES = NamedChild<QComboBox>(selection, QStringLiteral("ComboDS_SERIES"));
    BtnListSeries = NewListButton(selection, QStringLiteral("BtnListSeries"));
    ComboCD_AGENT_SINCE = NamedChild<QComboBox>(selection, QStringLiteral("ComboCD_AGENT_SINCE"));
    ComboDS_AGENT_SINCE = NamedChild<QComboBox>(selection, QStringLiteral("ComboDS_AGENT_SINCE"));
    BtnListAgentsSince = NewListButton(selection, QStringLiteral("BtnListAgentsSince"));
    ComboCD_AGENT_UNTIL = NamedChild<QComboBox>(selection, QStringLiteral("ComboCD_AGENT_UNTIL"));
    ComboDS_AGENT_UNTIL = NamedChild<QComboBox>(selection, QStringLiteral("ComboDS_AGENT_UNTIL"));
    BtnListAgentsUntil = NewListButton(selection, QStringLiteral("BtnListAgentsUntil"));
    EditDTE_INV_SINCE = NewDateEdit(selection, QStringLiteral("EditDTE_INV_SINCE"));
    EditDTE_INV_UNTIL = NewDateEdit(selection, QStringLiteral("EditDTE_INV_UNTIL"));
    BtnAgents = NewButton(selection, QStringLiteral("BtnAgents"), QStringLiteral("Agentes"));
    BtnDate = NewButton(selection, QStringLiteral("BtnDate"), QStringLiteral("Fecha"));
    BtnSelect = NewButton(selection, QStringLiteral("BtnSelect"), QStringLiteral("Seleccionar"));
    ImageHelp = NewHelpIcon(selection);
    for (QComboBox* code : {ComboCD_SERIES, ComboCD_AGENT_SINCE, ComboCD_AGENT_UNTIL})
        code->setMinimumWidth(90);
    for (QComboBox* name : {ComboDS_SERIES, ComboDS_AGENT_SINCE, ComboDS_AGENT_UNTIL})
        name->setMinimumWidth(260);

    GroupUnpaid = NamedChild<QGroupBox>(selection, QStringLiteral("GroupUnpaid"));
    GroupUnpaid->setTitle(QStringLiteral("Impagados"));
    EditDTE_EVT_COL_SINCE = NewDateEdit(GroupUnpaid, QStringLiteral("EditDTE_EVT_COL_SINCE"), true);
    EditDTE_EVT_COL_UNTIL = NewDateEdit(GroupUnpaid, QStringLiteral("EditDTE_EVT_COL_UNTIL"), true);
    EditSERIES_EVENTS_COL = NamedChild<QLineEdit>(GroupUnpaid, QStringLiteral("EditSERIES_EVENTS_COL"));
    EditSERIES_EVENTS_COL->setReadOnly(true);
    EditSERIES_EVENTS_COL->setMaximumWidth(60);
    auto* unpaid = new QGridLayout(GroupUnpaid);
    unpaid->addWidget(NewLabel(GroupUnpaid, QStringLiteral("Fechas"), EditDTE_EVT_COL_SINCE), 0, 0);
    unpaid->addWidget(EditDTE_EVT_COL_SINCE, 0, 1);
    unpaid->addWidget(EditDTE_EVT_COL_UNTIL, 0, 2);
    unpaid->addWidget(NewLabel(GroupUnpaid, QStringLiteral("Serie"), EditSERIES_EVENTS_COL), 1, 0);
    unpaid->addWidget(EditSERIES_EVENTS_COL, 1, 1);

    auto* grid = new QGridLayout(selection);
    grid->addWidget(LabelSource, 0, 0);
    grid->addWidget(LabelSourceKind, 0, 1, 1, 2);
    grid->addWidget(ImageHelp, 0, 4, Qt::AlignRight);
    grid->addWidget(NewLabel(selection, QStringLiteral("Serie"), ComboCD_SERIES), 1, 0);
    grid->addWidget(ComboCD_SERIES, 1, 1);
    grid->addWidget(ComboDS_SERIES, 1, 2);
    grid->addWidget(BtnListSeries, 1, 3);
    grid->addWidget(NewLabel(selection, QStringLiteral("Desde Agente"), ComboCD_AGENT_SINCE), 2, 0);
    grid->addWidget(ComboCD_AGENT_SINCE, 2, 1);
    grid->addWidget(ComboDS_AGENT_SINCE, 2, 2);
    grid->addWidget(BtnListAgentsSince, 2, 3);
    grid->addWidget(BtnAgents, 2, 4);
    grid->addWidget(NewLabel(selection, QStringLiteral("Hasta Agente"), ComboCD_AGENT_UNTIL), 3, 0);
    grid->addWidget(ComboCD_AGENT_UNTIL, 3, 1);
    grid->addWidget(ComboDS_AGENT_UNTIL, 3, 2);
    grid->addWidget(BtnListAgentsUntil, 3, 3);
    auto* dates = new QHBoxLayout;
    dates->addWidget(EditDTE_INV_SINCE);
    dates->addWidget(EditDTE_INV_UNTIL);
    dates->addStretch();
    grid->addWidget(NewLabel(selection, QStringLiteral("Fechas Factura"), EditDTE_INV_SINCE), 4, 0);
    grid->addLayout(dates, 4, 1, 1, 2);
    grid->addWidget(BtnDate, 4, 4);
    grid->addWidget(GroupUnpaid, 1, 5, 3, 1);
    grid->addWidget(BtnSelect, 4, 5);
    grid->setColumnStretch(2, 1);

    PanelAgents = NamedChild<QGroupBox>(body, QStringLiteral("PanelAgents"));
    PanelAgents->setTitle(QStringLiteral("Agentes con liquidaciones pendientes"));
    LiveGrid = NewGrid(PanelAgents, QStringLiteral("LiveGrid"));
    BtnExclude = NewButton(PanelAgents, QStringLiteral("BtnExclude"), QStringLiteral("Excluir"));
    auto* agents = new QVBoxLayout(PanelAgents);
    agents->addWidget(LiveGrid);
    agents->addWidget(BtnExclude, 0, Qt::AlignLeft);

    TabControl = NamedChild<QTabWidget>(body, QStringLiteral("TabControl"));
    GridToPay = NewGrid(TabControl, QStringLiteral("GridToPay"));
    TreeToDiscount = NamedChild<QTreeWidget>(TabControl, QStringLiteral("TreeToDiscount"));
    TreeToDiscount->setHeaderHidden(true);
    TabControl->addTab(GridToPay, QStringLiteral("A pagar"));
    TabControl->addTab(TreeToDiscount, QStringLiteral("A Descontar"));

    BtnGenerate = NewButton(body, QStringLiteral("BtnGenerate"), QStringLiteral("Generar"));
    BtnCancel = NewButton(body, QStringLiteral("BtnCancel"), QStringLiteral("Cancelar"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BtnGenerate);
    bottom->addWidget(BtnCancel);

    auto* layout = new QVBoxLayout(body);
    layout->addWidget(ExpanderSelection);
    layout->addWidget(PanelAgents, 1);
    layout->addWidget(TabControl, 1);
    layout->addLayout(bottom);
}
