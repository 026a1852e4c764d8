#include "ViewWorkflows.h"

#include "Corvelan.FormControls.h"

#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget* Column(QWidget* AParent, QLabel* ACaption, QWidget* AList) {
    auto* column = new QWidget(AParent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ACaption);
    layout->addWidget(AList, 1);
    return column;
}

} // namespace

// TWorkflowListBox

TWorkflowListBox::TWorkflowListBox(QWidget* AParent, const QString& AName, bool ATakesDrops)
    : QListWidget(AParent) {
    setObjectName(AName);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    if (ATakesDrops) {
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        setAcceptDrops(true);
    } else {
        setDragDropMode(QAbstractItemView::DragOnly);
    }
}

QListWidgetItem* TWorkflowListBox::ItemOf(const QString& ACode) const {
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(CodeRole).toString() == ACode) return item(row);
    return nullptr;
}

QString TWorkflowListBox::CurrentCode() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(CodeRole).toString();
}

QStringList TWorkflowListBox::mimeTypes() const {
    return QListWidget::mimeTypes() << QLatin1String(DocStateMime);
}

QMimeData* TWorkflowListBox::mimeData(const QList<QListWidgetItem*>& AItems) const {
    QMimeData* data = QListWidget::mimeData(AItems);
    if (!AItems.isEmpty())
        data->setData(QLatin1String(DocStateMime), AItems.first()->data(CodeRole).toString().toUtf8());
    return data;
}

bool TWorkflowListBox::IsStateFromOutside(const QDropEvent* AEvent) const {
    return AEvent->source() != this && AEvent->mimeData()->hasFormat(QLatin1String(DocStateMime));
}

void TWorkflowListBox::dragEnterEvent(QDragEnterEvent* AEvent) {
    if (!IsStateFromOutside(AEvent)) return QListWidget::dragEnterEvent(AEvent);
    AEvent->setDropAction(Qt::CopyAction);
    AEvent->accept();
}

void TWorkflowListBox::dragMoveEvent(QDragMoveEvent* AEvent) {
    if (!IsStateFromOutside(AEvent)) return QListWidget::dragMoveEvent(AEvent);
    AEvent->setDropAction(Qt::CopyAction);
    AEvent->accept();
}

void TWorkflowListBox::dropEvent(QDropEvent* AEvent) {
    // Only our own items move within the list; anything else from outside is refused.
    if (AEvent->source() == this) return QListWidget::dropEvent(AEvent);
    if (!IsStateFromOutside(AEvent)) return AEvent->ignore();
    AEvent->setDropAction(Qt::CopyAction);
    AEvent->accept();
    emit StateDropped(QString::fromUtf8(AEvent->mimeData()->data(QLatin1String(DocStateMime))));
}

void TWorkflowListBox::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() != Qt::Key_Delete) return QListWidget::keyPressEvent(AEvent);
    emit DeletePressed();
    AEvent->accept();
}

// TWorkflowsView

TWorkflowsView::TWorkflowsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("WorkflowsView"));
    setWindowTitle(QStringLiteral("Workflows (CustomWorkflows)"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    TabControl = NamedChild<QTabWidget>(body, QStringLiteral("TabControl"));
    TabItemWorkflows = BuildWorkflowsTab();
    TabItemConstraints = BuildConstraintsTab();
    TabControl->addTab(TabItemWorkflows, QStringLiteral("Workflows Configuration"));
    TabControl->addTab(TabItemConstraints, QStringLiteral("User Constraints"));

    ScrollBoxCustom = NamedChild<QScrollArea>(body, QStringLiteral("ScrollBoxCustom"));
    ScrollBoxCustom->setWidgetResizable(true);
    ScrollBoxCustom->setWidget(BuildUpperPane());
    auto* splitter = new QSplitter(Qt::Vertical, body);
    splitter->addWidget(ScrollBoxCustom);
    splitter->addWidget(TabControl);
    splitter->setStretchFactor(1, 1);

    BtnModify = NamedChild<QPushButton>(body, QStringLiteral("BtnModify"));
    BtnAccept = NamedChild<QPushButton>(body, QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(body, QStringLiteral("BtnCancel"));
    BtnModify->setText(QStringLiteral("Editar"));
    BtnAccept->setText(QStringLiteral("Aceptar"));
    BtnCancel->setText(QStringLiteral("Cancelar"));
    ImageHelpEdit = NewHelpIcon(body, QStringLiteral("ImageHelpEdit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelpEdit);
    buttons->addStretch(1);
    buttons->addWidget(BtnModify);
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(820, 600);
}

QWidget* TWorkflowsView::BuildWorkflowsTab() {
    auto* tab = NamedChild<QWidget>(TabControl, QStringLiteral("TabItemWorkflows"));
    TextPosibleStates = NamedChild<QLabel>(tab, QStringLiteral("TextPosibleStates"));
    TextAllowedStates = NamedChild<QLabel>(tab, QStringLiteral("TextAllowedStates"));
    TextNextStates = NamedChild<QLabel>(tab, QStringLiteral("TextNextStates"));
    TextStatesInstructions = NamedChild<QLabel>(tab, QStringLiteral("TextStatesInstructions"));
    TextStatesInstructions->setWordWrap(true);
    ListBoxStates = new TWorkflowListBox(tab, QStringLiteral("ListBoxStates"), false);
    ListBoxWorkflow = new TWorkflowListBox(tab, QStringLiteral("ListBoxWorkflow"), true);
    ListBoxWorkflow->setAlternatingRowColors(true);
    ListBoxWFNextStates = new TWorkflowListBox(tab, QStringLiteral("ListBoxWFNextStates"), true);
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(Column(tab, TextPosibleStates, ListBoxStates));
    layout->addWidget(Column(tab, TextAllowedStates, ListBoxWorkflow));
    layout->addWidget(Column(tab, TextNextStates, ListBoxWFNextStates));
    layout->addWidget(TextStatesInstructions);
    return tab;
}

QWidget* TWorkflowsView::BuildConstraintsTab() {
    auto* tab = NamedChild<QWidget>(TabControl, QStringLiteral("TabItemConstraints"));
    TextDocumentStates = NamedChild<QLabel>(tab, QStringLiteral("TextDocumentStates"));
    TextUsers = NamedChild<QLabel>(tab, QStringLiteral("TextUsers"));
    TextConstraints = NamedChild<QLabel>(tab, QStringLiteral("TextConstraints"));
    ListBoxCnstrStates = new TWorkflowListBox(tab, QStringLiteral("ListBoxCnstrStates"), false);
    ListBoxCnstrStates->setDragEnabled(false);
    ListBoxCnstrStates->setAlternatingRowColors(true);
    ListBoxUsers = new TWorkflowListBox(tab, QStringLiteral("ListBoxUsers"), false);
    ListBoxUsers->setDragEnabled(false);
    ListBoxWFConstraints = NamedChild<QListWidget>(tab, QStringLiteral("ListBoxWFConstraints"));
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(Column(tab, TextDocumentStates, ListBoxCnstrStates));
    layout->addWidget(Column(tab, TextUsers, ListBoxUsers));
    layout->addWidget(Column(tab, TextConstraints, ListBoxWFConstraints));
    return tab;
}

QGroupBox* TWorkflowsView::StateGroup(QWidget* AParent, const QString& AName, QLabel*& AText,
                                      const QString& ATextName, QComboBox*& ACombo,
                                      const QString& AComboName) {
    auto* group = NamedChild<QGroupBox>(AParent, AName);
    AText = NamedChild<QLabel>(group, ATextName);
    AText->setWordWrap(true);
    ACombo = NamedChild<QComboBox>(group, AComboName);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(AText);
    layout->addWidget(ACombo);
    return group;
}

QWidget* TWorkflowsView::BuildUpperPane() {
    auto* pane = NamedChild<QWidget>(this, QStringLiteral("UpperPane"));
    LabelCode = NamedChild<QLabel>(pane, QStringLiteral("LabelCode"));
    EditCD_DOC_TYPE = NamedChild<QLineEdit>(pane, QStringLiteral("EditCD_DOC_TYPE"));
    EditCD_DOC_TYPE->setMaxLength(10);
    LabelDescription = NamedChild<QLabel>(pane, QStringLiteral("LabelDescription"));
    EditDS_DOC_TYPE = NamedChild<QLineEdit>(pane, QStringLiteral("EditDS_DOC_TYPE"));
    EditDS_DOC_TYPE->setMaxLength(25);
    GroupBoxInitialState = NamedChild<QGroupBox>(pane, QStringLiteral("GroupBoxInitialState"));
    TextInitialState = NamedChild<QLabel>(GroupBoxInitialState, QStringLiteral("TextInitialState"));
    ComboBoxCD_INITIAL_STATE =
        NamedChild<QComboBox>(GroupBoxInitialState, QStringLiteral("ComboBoxCD_INITIAL_STATE"));
    auto* group = new QVBoxLayout(GroupBoxInitialState);
    group->addWidget(TextInitialState);
    group->addWidget(ComboBoxCD_INITIAL_STATE);
    auto* grid = new QGridLayout(pane);
    grid->addWidget(LabelCode, 0, 0);
    grid->addWidget(EditCD_DOC_TYPE, 0, 1);
    grid->addWidget(LabelDescription, 1, 0);
    grid->addWidget(EditDS_DOC_TYPE, 1, 1);
    grid->addWidget(GroupBoxInitialState, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    return pane;
}
