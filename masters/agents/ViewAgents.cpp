#include "ViewAgents.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.SettingsView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TRecordDropArea::TRecordDropArea(QWidget* AParent, QString AClassName)
    : QLabel(AParent), FClassName(std::move(AClassName)) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setMinimumHeight(30);
}

bool TRecordDropArea::Accepts(const QMimeData* AData, QString* AKey) const {
    QString className, key;
    if (!isEnabled() || !RecordMime::Read(AData, className, key) || className != FClassName) return false;
    if (AKey) *AKey = key;
    return true;
}

void TRecordDropArea::dragEnterEvent(QDragEnterEvent* AEvent) {
    if (Accepts(AEvent->mimeData())) AEvent->acceptProposedAction();
}

void TRecordDropArea::dragMoveEvent(QDragMoveEvent* AEvent) {
    if (Accepts(AEvent->mimeData())) AEvent->acceptProposedAction();
}

void TRecordDropArea::dropEvent(QDropEvent* AEvent) {
    QString key;
    if (!Accepts(AEvent->mimeData(), &key)) return;
    AEvent->acceptProposedAction();
    emit RecordDropped(key);
}

TAgentCustFixTable::TAgentCustFixTable(TSource ASource, QObject* AParent)
    : QAbstractTableModel(AParent), FSource(std::move(ASource)) {}

int TAgentCustFixTable::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : FSource.Count();
}

int TAgentCustFixTable::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : colCount;
}

QVariant TAgentCustFixTable::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= rowCount()) return {};
    const TAgentCustFixLine line = FSource.Line(AIndex.row());
    switch (ARole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (AIndex.column()) {
        case colCustomer:
            return line.Customer;
        case colName:
            return line.Name;
        case colPercentage:
            return line.Percentage;
        default:
            return {};
        }
    case Qt::DecorationRole: {
        if (AIndex.column() != colDeleted || !line.Deleted) return {};
        // Drawn once for all rows: a long list would decode the icon for each.
        const QString key = QStringLiteral("TAgentCustFixTable.deleted");
        QPixmap deleted;
        if (!QPixmapCache::find(key, &deleted)) {
            deleted = QApplication::style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16);
            QPixmapCache::insert(key, deleted);
        }
        return deleted;
    }
    case Qt::TextAlignmentRole:
        return AIndex.column() == colPercentage ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags TAgentCustFixTable::flags(const QModelIndex& AIndex) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(AIndex);
    if (AIndex.isValid() && AIndex.column() == colPercentage && FSource.Editable(AIndex.row()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

void TAgentCustFixTable::Reset() {
    beginResetModel();
    endResetModel();
}

void TAgentCustFixTable::RowChanged(int ARow) {
    emit dataChanged(index(ARow, 0), index(ARow, colCount - 1));
}

QWidget* TAgentCustFixDelegate::createEditor(QWidget* AParent, const QStyleOptionViewItem&,
                                             const QModelIndex& AIndex) const {
    auto* editor = new QLineEdit(AParent);
    editor->setObjectName(QStringLiteral("EditPRC_COMMISSION"));
    editor->setAlignment(Qt::AlignRight);
    const auto* table = static_cast<const TAgentCustFixTable*>(AIndex.model());
    const QPersistentModelIndex index(AIndex);
    connect(editor, &QLineEdit::textEdited, editor, [table, index](const QString& AText) {
        if (index.isValid()) table->Typed(index.row(), AText);
    });
    return editor;
}

void TAgentCustFixDelegate::setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const {
    // Typing goes on from what the editor holds; the row is shown again once it closes.
    auto* editor = static_cast<QLineEdit*>(AEditor);
    if (!editor->isModified()) editor->setText(AIndex.data(Qt::EditRole).toString());
}

TAgentsView::TAgentsView(QWidget* AOwner) : TPartyView(AOwner, QStringLiteral("TAgentOrm")) {
    BtnCommissionsReport = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnCommissionsReport"));
    auto* page = static_cast<QVBoxLayout*>(SearchPage->layout());
    static_cast<QBoxLayout*>(page->itemAt(page->count() - 1)->layout())
        ->insertWidget(3, BtnCommissionsReport);
    BuildGeneral();
    BuildFreeFields();
    BuildSpecialCommissions();
    PanelFiles = new TAttachmentsPanel(TabData);
    PanelFiles->setObjectName(QStringLiteral("TabDocuments"));
    TabDocuments = PanelFiles;
    TabData->addTab(TabDocuments, QStringLiteral("Documents"));
    TabData->setCurrentWidget(TabGeneral);
}

QLineEdit* TAgentsView::AddEdit(QFormLayout* ALayout, const QString& AField) {
    return Edits[AField] = AddField<QLineEdit>(ALayout, QStringLiteral("Edit"), AField);
}

TFlagCheckBox* TAgentsView::AddCheck(QFormLayout* ALayout, const QString& AField, const QString& AName) {
    TFlagCheckBox* check = Checks[AField] =
        AddField<TFlagCheckBox>(ALayout, QStringLiteral("CheckBox"), AField);
    if (!AName.isEmpty()) check->setObjectName(AName);
    // The box carries its own text; the row's label stays empty.
    Label(AField)->clear();
    return check;
}

void TAgentsView::BuildGeneral() {
    GeneralLayout = AddFormTab(QStringLiteral("TabGeneral"), &TabGeneral);
    for (const char* field :
         {"CD_AGENT", "HIS_CODE", "ID_FISCAL", "DS_AGENT", "DS_CONTACT", "ADDR_LINE_1", "ADDR_LINE_2", "CITY",
          "PROVINCE", "POSTAL_CODE", "COUNTRY", "PHONE_1", "PHONE_2"})
        AddEdit(GeneralLayout, QLatin1String(field));
    AddCheck(GeneralLayout, QStringLiteral("WHATSAPP"));
    for (const char* field : {"EMAIL", "ACCOUNTING"})
        AddEdit(GeneralLayout, QLatin1String(field));
    auto* lookups = NamedChild<QWidget>(TabGeneral, QStringLiteral("GeneralLookups"));
    GeneralLookups = new QFormLayout(lookups);
    GeneralLayout->addRow(lookups);
    AddCheck(GeneralLayout, QStringLiteral("IS_GROUP"), QStringLiteral("CheckBoxIs_Group"));
    AddCheck(GeneralLayout, QStringLiteral("ACTIVE"));
    AddEdit(GeneralLayout, QStringLiteral("PRC_COMMISSION"));
    Label(QStringLiteral("PRC_COMMISSION"))->setObjectName(QStringLiteral("LabelPrcCommission"));
    for (const char* field : {"DTE_ENTRY", "DTE_LEAVING"})
        AddEdit(GeneralLayout, QLatin1String(field))->setReadOnly(true);
    GroupBank = NamedChild<QGroupBox>(TabGeneral, QStringLiteral("ExpanderBankData"));
    auto* bank = new QFormLayout(GroupBank);
    for (const char* field : {"DS_BANK", "SWIFT", "IBAN"})
        AddEdit(bank, QLatin1String(field));
    GeneralLayout->addRow(GroupBank);
    MemoOBSERVATIONS = NamedChild<QPlainTextEdit>(TabGeneral, QStringLiteral("MemoOBSERVATIONS"));
    GeneralLayout->addRow(MemoOBSERVATIONS);
}

// Laid out by position: the configured fields are stacked when the screen opens.
void TAgentsView::BuildFreeFields() {
    TabFreeFields = NamedChild<QWidget>(TabData, QStringLiteral("TabFreeFields"));
    TabData->addTab(TabFreeFields, QStringLiteral("Free Fields"));
    constexpr int Left = 10;
    constexpr int Top = 10;
    for (int number = 1; number <= 10; ++number) {
        const QString suffix = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
        auto* label = NamedChild<QLabel>(TabFreeFields, QStringLiteral("LabelFreeField") + suffix);
        auto* edit = NamedChild<QLineEdit>(TabFreeFields, QStringLiteral("EditFREE_FIELD_") + suffix);
        label->setGeometry(Left, Top + (number - 1) * 36, 300, 15);
        edit->setGeometry(Left, Top + (number - 1) * 36 + 15, 300, 20);
        FreeFieldLabels << label;
        FreeFieldEdits << edit;
    }
}

void TAgentsView::BuildSpecialCommissions() {
    TabSpecialCommissions = NamedChild<QWidget>(TabData, QStringLiteral("TabSpecialCommissions"));
    TabData->addTab(TabSpecialCommissions, QStringLiteral("Special Commissions"));
    BtnAddAgentCustFix = NamedChild<QPushButton>(TabSpecialCommissions, QStringLiteral("BtnAddAgentCustFix"));
    BtnAddAgentCustFix->setText(QStringLiteral("+"));
    BtnDeleteAgentCustFix =
        NamedChild<QPushButton>(TabSpecialCommissions, QStringLiteral("BtnDeleteAgentCustFix"));
    BtnDeleteAgentCustFix->setText(QStringLiteral("-"));
    DropTargetAgentCustFix = new TRecordDropArea(TabSpecialCommissions, QStringLiteral("TCustomerOrm"));
    DropTargetAgentCustFix->setObjectName(QStringLiteral("DropTargetAgentCustFix"));
    HeaderCustomer = NamedChild<QLabel>(TabSpecialCommissions, QStringLiteral("HeaderCustomer"));
    HeaderPrcCommission = NamedChild<QLabel>(TabSpecialCommissions, QStringLiteral("HeaderPrcCommission"));
    ListAgentCustFix = NamedChild<QTableView>(TabSpecialCommissions, QStringLiteral("ListAgentCustFix"));
    ListAgentCustFix->setItemDelegateForColumn(TAgentCustFixTable::colPercentage,
                                               new TAgentCustFixDelegate(ListAgentCustFix));
    ListAgentCustFix->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListAgentCustFix->setSelectionMode(QAbstractItemView::SingleSelection);
    ListAgentCustFix->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ListAgentCustFix->horizontalHeader()->hide();
    ListAgentCustFix->verticalHeader()->hide();
    ListAgentCustFix->verticalHeader()->setDefaultSectionSize(21 + 6);
    ListAgentCustFix->setShowGrid(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnAddAgentCustFix);
    buttons->addWidget(BtnDeleteAgentCustFix);
    buttons->addWidget(DropTargetAgentCustFix, 1);
    auto* header = new QHBoxLayout;
    header->addWidget(HeaderCustomer, 1);
    header->addWidget(HeaderPrcCommission);
    auto* layout = new QVBoxLayout(TabSpecialCommissions);
    layout->addLayout(buttons);
    layout->addLayout(header);
    layout->addWidget(ListAgentCustFix, 1);
}

void TAgentsView::SetAgentCustFix(TAgentCustFixTable* AModel) {
    ListAgentCustFix->setModel(AModel);
    ListAgentCustFix->setColumnWidth(TAgentCustFixTable::colCustomer, 100);
    ListAgentCustFix->setColumnWidth(TAgentCustFixTable::colPercentage, 90);
    ListAgentCustFix->setColumnWidth(TAgentCustFixTable::colDeleted, 22);
    ListAgentCustFix->horizontalHeader()->setSectionResizeMode(TAgentCustFixTable::colName,
                                                               QHeaderView::Stretch);
}

TAgentCustFixTable* TAgentsView::AgentCustFix() const {
    return static_cast<TAgentCustFixTable*>(ListAgentCustFix->model());
}

QLineEdit* TAgentsView::EditPercentage(int ARow) {
    const QModelIndex index = AgentCustFix()->index(ARow, TAgentCustFixTable::colPercentage);
    if (!(index.flags() & Qt::ItemIsEditable)) return nullptr;
    ListAgentCustFix->setCurrentIndex(index);
    ListAgentCustFix->edit(index);
    return qobject_cast<QLineEdit*>(ListAgentCustFix->indexWidget(index));
}
