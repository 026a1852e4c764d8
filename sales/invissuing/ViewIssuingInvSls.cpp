#include "ViewIssuingInvSls.h"

#include "Corvelan.FormControls.h"
#include "IntlIssuingInvSls.h"
#include "ORMIssuingInvSls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

const QStringList TIssuingInvSlsView::Columns = {
    QStringLiteral("CD_SERIES"),    QStringLiteral("NM_INV_SLS"),  QStringLiteral("DTE_INV_SLS"),
    QStringLiteral("CD_CUSTOMER"),  QStringLiteral("DESCRIPTION"), QStringLiteral("HIS_DOCUMENT"),
    QStringLiteral("CITY"),         QStringLiteral("CD_AGENT"),    QStringLiteral("CD_PAYMENT_FORM"),
    QStringLiteral("IMP_NET"),      QStringLiteral("IMP_TOTAL"),   QStringLiteral("ACCOUNTING"),
    QStringLiteral("ID_BOOK_ENTRY")};

namespace {

template <class T>
T* NamedWithText(QWidget* AParent, const QString& AName, const TIntlIssuingInvSls& ATexts) {
    T* widget = NamedChild<T>(AParent, AName);
    widget->setText(ATexts.ViewText(AName));
    return widget;
}

TIssuingInvSlsView::TPair NewPair(QWidget* AParent, const QString& AName) {
    TIssuingInvSlsView::TPair pair;
    pair.Codes = NamedChild<QComboBox>(AParent, QStringLiteral("ComboCD_") + AName);
    pair.Codes->setMinimumWidth(90);
    pair.Codes->setMaximumWidth(120);
    pair.Descriptions = NamedChild<QComboBox>(AParent, QStringLiteral("ComboDS_") + AName);
    pair.Descriptions->setMinimumWidth(220);
    pair.Picker = NamedChild<QToolButton>(AParent, QStringLiteral("Btn") + AName);
    pair.Picker->setText(QStringLiteral("..."));
    return pair;
}

} // namespace

TIssuingInvSlsView::TIssuingInvSlsView(const TIntlIssuingInvSls& ATexts, QWidget* AOwner)
    : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("IssuingInvSlsView"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    ImageHelp = NewHelpIcon(body);
    auto* heading = NamedWithText<QLabel>(body, QStringLiteral("LabelHeading"), ATexts);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    auto* subheading = NamedWithText<QLabel>(body, QStringLiteral("LabelSubheading"), ATexts);

    ComboDocStates = NamedChild<QComboBox>(body, QStringLiteral("ComboDocStates"));
    ComboDocStates->setMinimumWidth(260);
    Series = NewPair(body, QStringLiteral("SERIES"));
    Customer = NewPair(body, QStringLiteral("CUSTOMER"));
    Agent = NewPair(body, QStringLiteral("AGENT"));
    PaymentForm = NewPair(body, QStringLiteral("PAYMENT_FORM"));
    EditNM_DOC_SINCE = NamedChild<QLineEdit>(body, QStringLiteral("EditNM_DOC_SINCE"));
    EditDTE_SINCE = NamedChild<QLineEdit>(body, QStringLiteral("EditDTE_SINCE"));
    EditDTE_UNTIL = NamedChild<QLineEdit>(body, QStringLiteral("EditDTE_UNTIL"));
    EditHIS_DOCUMENT = NamedChild<QLineEdit>(body, QStringLiteral("EditHIS_DOCUMENT"));
    for (QLineEdit* edit : {EditNM_DOC_SINCE, EditDTE_SINCE, EditDTE_UNTIL})
        edit->setMaximumWidth(110);
    BtnQuery = NamedWithText<QPushButton>(body, QStringLiteral("BtnQuery"), ATexts);

    auto* filter = new QGridLayout;
    const auto pairRow = [filter, body, &ATexts](int ARow, const QString& AName, const TPair& APair) {
        filter->addWidget(NamedWithText<QLabel>(body, QStringLiteral("Label") + AName, ATexts), ARow, 0);
        filter->addWidget(APair.Codes, ARow, 1);
        filter->addWidget(APair.Descriptions, ARow, 2);
        filter->addWidget(APair.Picker, ARow, 3);
    };
    filter->addWidget(NamedWithText<QLabel>(body, QStringLiteral("LabelState"), ATexts), 0, 0);
    filter->addWidget(ComboDocStates, 0, 1, 1, 2);
    pairRow(1, QStringLiteral("Series"), Series);
    pairRow(2, QStringLiteral("Customer"), Customer);
    pairRow(3, QStringLiteral("Agent"), Agent);
    pairRow(4, QStringLiteral("PaymentForm"), PaymentForm);
    filter->addWidget(NamedWithText<QLabel>(body, QStringLiteral("LabelNumber"), ATexts), 0, 4);
    filter->addWidget(EditNM_DOC_SINCE, 0, 5);
    filter->addWidget(NamedWithText<QLabel>(body, QStringLiteral("LabelDateSince"), ATexts), 1, 4);
    filter->addWidget(EditDTE_SINCE, 1, 5);
    filter->addWidget(NamedWithText<QLabel>(body, QStringLiteral("LabelDateUntil"), ATexts), 2, 4);
    filter->addWidget(EditDTE_UNTIL, 2, 5);
    filter->addWidget(NamedWithText<QLabel>(body, QStringLiteral("LabelHisDocument"), ATexts), 3, 4);
    filter->addWidget(EditHIS_DOCUMENT, 3, 5);
    filter->addWidget(BtnQuery, 4, 4, 1, 2);
    filter->setColumnStretch(2, 1);

    BtnNextState = NamedWithText<QPushButton>(body, QStringLiteral("BtnNextState"), ATexts);
    PopupMenuNextState = new QMenu(this);
    PopupMenuNextState->setObjectName(QStringLiteral("PopupMenuNextState"));
    BtnPrint = NamedWithText<QPushButton>(body, QStringLiteral("BtnPrint"), ATexts);
    BtnGenerateEvents = NamedWithText<QPushButton>(body, QStringLiteral("BtnGenerateEvents"), ATexts);
    BtnGenerateBookEntries =
        NamedWithText<QPushButton>(body, QStringLiteral("BtnGenerateBookEntries"), ATexts);

    Pages = NamedChild<QTabWidget>(body, QStringLiteral("Pages"));
    TabSelection = new QWidget;
    TabSelection->setObjectName(QStringLiteral("TabSelection"));
    TabResults = new QWidget;
    TabResults->setObjectName(QStringLiteral("TabResults"));
    Pages->addTab(TabSelection, ATexts.ViewText(TabSelection->objectName()));
    Pages->addTab(TabResults, ATexts.ViewText(TabResults->objectName()));
    ListDocuments = NamedChild<QTreeWidget>(TabSelection, QStringLiteral("ListDocuments"));
    ListDocuments->setRootIsDecorated(false);
    ListDocuments->setUniformRowHeights(true);
    ListDocuments->setColumnCount(static_cast<int>(ATexts.Headings.size()));
    ListDocuments->setHeaderLabels(ATexts.Headings);
    ListDocuments->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(TabSelection))->addWidget(ListDocuments);
    MemoResults = NamedChild<QPlainTextEdit>(TabResults, QStringLiteral("MemoResults"));
    MemoResults->setReadOnly(true);
    (new QVBoxLayout(TabResults))->addWidget(MemoResults);

    PanelProgress = NamedChild<QWidget>(body, QStringLiteral("PanelProgress"));
    LabelProgress = NamedWithText<QLabel>(PanelProgress, QStringLiteral("LabelProgress"), ATexts);
    LabelProgressText = NamedChild<QLabel>(PanelProgress, QStringLiteral("LabelProgressText"));
    ProgressBar = NamedChild<QProgressBar>(PanelProgress, QStringLiteral("ProgressBar"));
    auto* progress = new QHBoxLayout(PanelProgress);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->addWidget(LabelProgress);
    progress->addWidget(ProgressBar, 1);
    progress->addWidget(LabelProgressText, 1);
    PanelProgress->hide();

    BtnCancel = NamedWithText<QPushButton>(body, QStringLiteral("BtnCancel"), ATexts);
    BtnSelectAll = NamedWithText<QPushButton>(body, QStringLiteral("BtnSelectAll"), ATexts);
    BtnUnselectAll = NamedWithText<QPushButton>(body, QStringLiteral("BtnUnselectAll"), ATexts);
    BtnSwapSelection = NamedWithText<QPushButton>(body, QStringLiteral("BtnSwapSelection"), ATexts);

    auto* titles = new QVBoxLayout;
    titles->addWidget(heading);
    titles->addWidget(subheading);
    auto* top = new QHBoxLayout;
    top->addLayout(titles);
    top->addStretch(1);
    top->addWidget(ImageHelp, 0, Qt::AlignTop);
    auto* actions = new QHBoxLayout;
    for (QPushButton* button : {BtnNextState, BtnPrint, BtnGenerateEvents, BtnGenerateBookEntries})
        actions->addWidget(button);
    actions->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BtnCancel);
    bottom->addStretch(1);
    for (QPushButton* button : {BtnSelectAll, BtnUnselectAll, BtnSwapSelection})
        bottom->addWidget(button);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(top);
    layout->addLayout(filter);
    layout->addLayout(actions);
    layout->addWidget(Pages, 1);
    layout->addWidget(PanelProgress);
    layout->addLayout(bottom);
    resize(1100, 680);
}

void TIssuingInvSlsView::ShowDocuments(const QList<const TIssuingInvSlsOrm*>& ADocuments,
                                       const QList<bool>& AMarks) {
    ListDocuments->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(ADocuments.size());
    for (qsizetype row = 0; row < ADocuments.size(); ++row) {
        auto* item = new QTreeWidgetItem;
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, AMarks.value(row) ? Qt::Checked : Qt::Unchecked);
        for (int i = 0; i < Columns.size(); ++i) {
            const TOrmField& field = ADocuments.at(row)->Field(Columns.at(i));
            item->setText(i + 1, field.DisplayText());
            if (field.Kind() == ftFMTBcd || field.Kind() == ftInteger)
                item->setTextAlignment(i + 1, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    ListDocuments->addTopLevelItems(items);
    for (int i = 0; i < ListDocuments->columnCount(); ++i)
        ListDocuments->resizeColumnToContents(i);
    if (!items.isEmpty()) ListDocuments->setCurrentItem(items.first());
}

void TIssuingInvSlsView::ShowMark(int ARow, bool AMarked) {
    if (QTreeWidgetItem* item = ListDocuments->topLevelItem(ARow))
        item->setCheckState(0, AMarked ? Qt::Checked : Qt::Unchecked);
}

bool TIssuingInvSlsView::RowMarked(int ARow) const {
    const QTreeWidgetItem* item = ListDocuments->topLevelItem(ARow);
    return item && item->checkState(0) == Qt::Checked;
}

void TIssuingInvSlsView::RemoveRow(int ARow) {
    delete ListDocuments->takeTopLevelItem(ARow);
}
