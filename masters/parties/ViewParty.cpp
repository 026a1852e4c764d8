#include "ViewParty.h"

#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// TPartyCard

TPartyCard::TPartyCard(const QList<TPartyCardText>& ATexts, const QList<int>& ALines, QWidget* AParent)
    : QWidget(AParent) {
    setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(0);
    const int third = static_cast<int>((ATexts.size() + Lines - 1) / Lines);
    TElidedTextsLine* line = nullptr;
    int onLine = 0;
    for (const TPartyCardText& card : ATexts) {
        if (!line || onLine == ALines.value(layout->count() - 1, third)) {
            line = new TElidedTextsLine(this);
            line->setObjectName(QStringLiteral("CardLine%1").arg(layout->count() + 1));
            line->SetSpacing(TextSpacing);
            layout->addWidget(line);
            onLine = 0;
        }
        ++onLine;
        QToolButton* order = nullptr;
        if (!card.OrderName.isEmpty()) {
            // The highlight of the list's order; it takes no click of its own.
            order = new QToolButton;
            order->setObjectName(card.OrderName);
            order->setCheckable(true);
            order->setAutoRaise(true);
            order->setChecked(card.Ordered);
            order->setFocusPolicy(Qt::NoFocus);
            order->setAttribute(Qt::WA_TransparentForMouseEvents);
            order->setContentsMargins(3, 0, 3, 0);
        }
        TElidedLabel* text = line->AddText(card.Name, order);
        if (card.Ordered) {
            QFont font = text->font();
            font.setBold(true);
            text->setFont(font);
        }
        text->setText(card.Text);
    }
    layout->addStretch(1);
}

// TPartyListModel

TPartyListModel::TPartyListModel(QList<TPartyGridColumn> AColumns, QObject* AParent)
    : TFetchingRows(AParent), FColumns(std::move(AColumns)) {}

int TPartyListModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TPartyListModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TPartyListModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= rowCount() || ARole != Qt::DisplayRole) return {};
    return FRows[AIndex.row()].value(AIndex.column());
}

QVariant TPartyListModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole) return {};
    return FHeaders.value(ASection);
}

void TPartyListModel::SetRows(QList<QStringList> ARows) {
    beginResetModel();
    FRows = std::move(ARows);
    endResetModel();
}

void TPartyListModel::AppendRows(QList<QStringList> ARows) {
    if (ARows.isEmpty()) return;
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + static_cast<int>(ARows.size()) - 1);
    FRows << std::move(ARows);
    endInsertRows();
}

void TPartyListModel::SetHeaders(const QStringList& AHeaders) {
    FHeaders = AHeaders;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TPartyListModel::RowOf(const QString& ACode) const {
    for (int row = 0; row < rowCount(); ++row)
        if (FRows[row].value(0) == ACode) return row;
    return -1;
}

QString TPartyListModel::CodeAt(int ARow) const {
    return ARow >= 0 && ARow < rowCount() ? FRows[ARow].value(0) : QString();
}

// TPartyCardList

TPartyCardList::TPartyCardList(QWidget* AParent, QString AClassName)
    : QListWidget(AParent), FClassName(std::move(AClassName)) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QStringList TPartyCardList::mimeTypes() const {
    return {RecordMime::MimeType()};
}

QMimeData* TPartyCardList::mimeData(const QList<QListWidgetItem*>& AItems) const {
    if (AItems.isEmpty() || FCode.isEmpty()) return nullptr;
    return RecordMime::Create(FClassName, FCode);
}

// TPartyOrderPopup

TPartyOrderPopup::TPartyOrderPopup(QWidget* AParent) : QFrame(AParent, Qt::Popup) {
    setObjectName(QStringLiteral("PopupOrderBy"));
    setFrameShape(QFrame::StyledPanel);
    setFixedHeight(225);
    BtnRollupOrderBy = NamedChild<QPushButton>(this, QStringLiteral("BtnRollupOrderBy"));
    BtnRollupOrderBy->setText(QStringLiteral("^"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BtnRollupOrderBy, 0, Qt::AlignRight);
    connect(BtnRollupOrderBy, &QPushButton::clicked, this, &QWidget::hide);
}

QRadioButton* TPartyOrderPopup::AddRadio(const QString& AField, const QString& ACaption) {
    auto* radio = NamedChild<QRadioButton>(this, QStringLiteral("RadioOrder") + AField);
    radio->setText(ACaption);
    radio->setProperty("field", AField);
    static_cast<QVBoxLayout*>(layout())->insertWidget(static_cast<int>(Radios.size()), radio);
    Radios << radio;
    return radio;
}

void TPartyOrderPopup::hideEvent(QHideEvent* AEvent) {
    QFrame::hideEvent(AEvent);
    emit Hidden();
}

// TPartyView

TPartyView::TPartyView(QWidget* AOwner, const QString& ACardClass) : TMasterDataView(AOwner) {
    BuildSearchPage(ACardClass);
    BuildEditPage();
}

void TPartyView::BuildSearchPage(const QString& ACardClass) {
    GridMain->setObjectName(QStringLiteral("ListGrid"));
    GridMain->horizontalHeader()->show();
    GridMain->setShowGrid(true);
    BtnOrderBy = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnOrderBy"));
    BtnOrderBy->setText(QStringLiteral("Ordenado por..."));
    LabelOrderBy = NamedChild<QLabel>(SearchPage, QStringLiteral("LabelOrderBy"));
    PopupOrderBy = new TPartyOrderPopup(this);
    connect(BtnOrderBy, &QPushButton::clicked, this, &TPartyView::OpenOrderPopup);
    CardList = new TPartyCardList(SearchPage, ACardClass);
    CardList->setObjectName(QStringLiteral("CardList"));
    CardList->setFixedHeight(CardHeight() + 2 * CardList->frameWidth() + 2);
    auto* order = new QHBoxLayout;
    order->addWidget(BtnOrderBy);
    order->addWidget(LabelOrderBy, 1);
    auto* layout = static_cast<QVBoxLayout*>(SearchPage->layout());
    layout->insertLayout(1, order);
    layout->insertWidget(2, CardList);
}

// The texts go after the navigation buttons.
void TPartyView::BuildEditPage() {
    // Long texts are cut rather than widening the window past the screen: the name first,
    // the code last.
    auto* texts = new TElidedTextsLine(EditPage, TElidedTextsLine::TCutOrder::coLastFirst);
    texts->setObjectName(QStringLiteral("ShownTexts"));
    TextShownCode = texts->AddText(QStringLiteral("TextShownCode"));
    TextShownIdFiscal = texts->AddText(QStringLiteral("TextShownIdFiscal"));
    TextShownName = texts->AddText(QStringLiteral("TextShownName"));
    auto* navigation = static_cast<QBoxLayout*>(EditPage->layout()->itemAt(0)->layout());
    // They take the room between the navigation buttons and the buttons on the right.
    navigation->insertWidget(navigation->indexOf(BtnLast) + 1, texts, 1);
    for (int item = navigation->indexOf(texts) + 1; item < navigation->count(); ++item)
        if (navigation->itemAt(item)->spacerItem()) navigation->setStretch(item, 0);
    TabData = NamedChild<QTabWidget>(EditFields, QStringLiteral("TabData"));
    AddScrolledTabs(TabData, QStringLiteral("ScrollTabData"));
}

QFormLayout* TPartyView::AddFormTab(const QString& AName, QWidget** APage) {
    auto* page = NamedChild<QWidget>(TabData, AName);
    TabData->addTab(page, AName.mid(3));
    if (APage) *APage = page;
    return new QFormLayout(page);
}

void TPartyView::AddRow(QFormLayout* ALayout, const QString& AField, QWidget* AControl) {
    auto* label = NamedChild<QLabel>(ALayout->parentWidget(), QStringLiteral("Label") + AField);
    label->setText(AField);
    ALayout->addRow(label, AControl);
}

QPushButton* TPartyView::AddButtonBeside(QFormLayout* ALayout, QWidget* AField, const QString& AName) {
    auto* button = NamedChild<QPushButton>(ALayout->parentWidget(), AName);
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    ALayout->getWidgetPosition(AField, &row, &role);
    if (row < 0) return button;
    ALayout->removeWidget(AField);
    auto* pair = new QHBoxLayout;
    pair->addWidget(AField, 1);
    pair->addWidget(button);
    ALayout->setLayout(row, role, pair);
    return button;
}

QLabel* TPartyView::Label(const QString& AField) const {
    return findChild<QLabel*>(QStringLiteral("Label") + AField);
}

int TPartyView::CardHeight() const {
    return qMax(43, TPartyCard::Lines * fontMetrics().height() + 2 * TPartyCard::Margin);
}

void TPartyView::OpenOrderPopup() {
    PopupOrderBy->move(BtnOrderBy->mapToGlobal(QPoint(0, BtnOrderBy->height())));
    PopupOrderBy->show();
}
