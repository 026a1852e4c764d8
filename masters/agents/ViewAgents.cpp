#include "ViewAgents.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.SettingsView.h"

#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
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

TAgentCustFixEntry::TAgentCustFixEntry(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("AgentesCliFixStyle"));
    TextCD_CUSTOMER = NamedChild<QLabel>(this, QStringLiteral("textCD_CUSTOMER"));
    TextCD_CUSTOMER->setFixedWidth(100);
    TextDS_CUSTOMER = NamedChild<QLabel>(this, QStringLiteral("textDS_CUSTOMER"));
    EditPRC_COMMISSION = NamedChild<QLineEdit>(this, QStringLiteral("EditPRC_COMMISSION"));
    EditPRC_COMMISSION->setFixedWidth(90);
    EditPRC_COMMISSION->setAlignment(Qt::AlignRight);
    ImgDeleted = NamedChild<QLabel>(this, QStringLiteral("img_deleted"));
    // Drawn once for all entries: a long list would decode the icon for each row.
    const QString key = QStringLiteral("TAgentCustFixEntry.deleted");
    QPixmap deleted;
    if (!QPixmapCache::find(key, &deleted)) {
        deleted = style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16);
        QPixmapCache::insert(key, deleted);
    }
    ImgDeleted->setPixmap(deleted);
    ImgDeleted->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(TextCD_CUSTOMER);
    layout->addWidget(TextDS_CUSTOMER, 1);
    layout->addWidget(EditPRC_COMMISSION);
    layout->addWidget(ImgDeleted);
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
    ListAgentCustFix = NamedChild<QListWidget>(TabSpecialCommissions, QStringLiteral("ListAgentCustFix"));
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

TAgentCustFixEntry* TAgentsView::Entry(int ARow) const {
    return static_cast<TAgentCustFixEntry*>(ListAgentCustFix->itemWidget(ListAgentCustFix->item(ARow)));
}

TAgentCustFixEntry* TAgentsView::AddEntry() {
    auto* item = new QListWidgetItem(ListAgentCustFix);
    auto* entry = new TAgentCustFixEntry;
    item->setSizeHint(QSize(0, 21 + 6));
    ListAgentCustFix->setItemWidget(item, entry);
    return entry;
}
