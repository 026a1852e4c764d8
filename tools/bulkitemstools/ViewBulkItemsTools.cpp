#include "ViewBulkItemsTools.h"

#include "Corvelan.FormControls.h"
#include "DMBulkItemsTools.h"
#include "IntlBulkItemsTools.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int RadioColumns = 6;

} // namespace

TBulkItemsToolsView::TBulkItemsToolsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("BulkItemsToolsView"));
    resize(1000, 680);
    SetPosition(TFormPosition::poScreenCenter);
    new QVBoxLayout(Body());
    BuildHeader();
    BuildChangeAFormula();
    BuildLists();
}

void TBulkItemsToolsView::BuildHeader() {
    auto* header = new QHBoxLayout;
    ImageModule = NamedChild<QLabel>(Body(), QStringLiteral("ImageModule"));
    ImageModule->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    TextTitle = NamedChild<QLabel>(Body(), QStringLiteral("TextTitle"));
    QFont title = TextTitle->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    TextTitle->setFont(title);
    ImageHelp = NewHelpIcon(Body());
    header->addWidget(ImageModule);
    header->addSpacing(8);
    header->addWidget(TextTitle);
    header->addStretch(1);
    header->addWidget(ImageHelp);
    static_cast<QVBoxLayout*>(Body()->layout())->addLayout(header);
}

void TBulkItemsToolsView::BuildChangeAFormula() {
    GroupBoxChangeAFormula = NamedChild<QGroupBox>(Body(), QStringLiteral("GroupBoxChangeAFormula"));
    auto* outer = new QVBoxLayout(GroupBoxChangeAFormula);
    GroupBoxWhichFormula =
        NamedChild<QGroupBox>(GroupBoxChangeAFormula, QStringLiteral("GroupBoxWhichFormula"));
    auto* radios = new QGridLayout(GroupBoxWhichFormula);
    // One group: exactly one button or none is chosen.
    RadioButtons = new QButtonGroup(this);
    RadioButtons->setExclusive(true);
    int index = 0;
    for (const TBulkItemsToolsColumn& column : BulkItemsToolsColumns()) {
        auto* button =
            NamedChild<QRadioButton>(GroupBoxWhichFormula, QStringLiteral("RadioBtn") + column.CaptionText());
        button->setText(column.CaptionText());
        RadioButtons->addButton(button, index);
        radios->addWidget(button, index / RadioColumns, index % RadioColumns);
        ++index;
    }
    outer->addWidget(GroupBoxWhichFormula);

    auto* texts = new QGridLayout;
    const auto edit = [this, texts](int ARow, const QString& AName, QLabel*& ALabel,
                                    const QString& ALabelName) {
        ALabel = NamedChild<QLabel>(GroupBoxChangeAFormula, ALabelName);
        auto* box = NamedChild<QLineEdit>(GroupBoxChangeAFormula, AName);
        ALabel->setBuddy(box);
        texts->addWidget(ALabel, ARow, 0);
        texts->addWidget(box, ARow, 1);
        return box;
    };
    EditCurrentText =
        edit(0, QStringLiteral("EditCurrentText"), LabelCurrentText, QStringLiteral("LabelCurrentText"));
    EditNewText = edit(1, QStringLiteral("EditNewText"), LabelNewText, QStringLiteral("LabelNewText"));
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& AName) {
        auto* b = NamedChild<QPushButton>(GroupBoxChangeAFormula, AName);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    BtnSimulation = button(QStringLiteral("BtnSimulation"));
    BtnChangeOnDB = button(QStringLiteral("BtnChangeOnDB"));
    BtnDiscard = button(QStringLiteral("BtnDiscard"));
    buttons->addStretch(1);
    texts->addLayout(buttons, 2, 1);
    texts->setColumnStretch(1, 1);
    outer->addLayout(texts);
    static_cast<QVBoxLayout*>(Body()->layout())->addWidget(GroupBoxChangeAFormula);
}

QListWidget* TBulkItemsToolsView::NewList(const QString& AName, QLabel*& ACaption,
                                          const QString& ACaptionName) {
    auto* panel = new QWidget(Splitter);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    ACaption = NamedChild<QLabel>(panel, ACaptionName);
    auto* list = NamedChild<QListWidget>(panel, AName);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    ACaption->setBuddy(list);
    layout->addWidget(ACaption);
    layout->addWidget(list, 1);
    Splitter->addWidget(panel);
    return list;
}

void TBulkItemsToolsView::BuildLists() {
    Splitter = NamedChild<QSplitter>(Body(), QStringLiteral("Splitter"));
    MemoCD_PARENT =
        NewList(QStringLiteral("MemoCD_PARENT"), LabelCD_PARENT, QStringLiteral("LabelCD_PARENT"));
    LabelCD_PARENT->setText(TIntlBulkItemsTools::CaptionCD_PARENT);
    MemoCur = NewList(QStringLiteral("MemoCur"), LabelCurrentFormula, QStringLiteral("LabelCurrentFormula"));
    MemoNew = NewList(QStringLiteral("MemoNew"), LabelNewFormula, QStringLiteral("LabelNewFormula"));
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 4);
    Splitter->setStretchFactor(2, 4);
    // The three lists show the same rows: choosing or scrolling one moves the others.
    for (QListWidget* list : Lists()) {
        connect(list, &QListWidget::currentRowChanged, this, [this](int ARow) {
            for (QListWidget* other : Lists())
                if (other->currentRow() != ARow) other->setCurrentRow(ARow);
        });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int AValue) {
            for (QListWidget* other : Lists())
                if (other->verticalScrollBar()->value() != AValue)
                    other->verticalScrollBar()->setValue(AValue);
        });
    }
    static_cast<QVBoxLayout*>(Body()->layout())->addWidget(Splitter, 1);
}

const TBulkItemsToolsColumn* TBulkItemsToolsView::ChosenColumn() const {
    const int chosen = RadioButtons->checkedId();
    return chosen < 0 ? nullptr : &BulkItemsToolsColumns()[std::size_t(chosen)];
}

QRadioButton* TBulkItemsToolsView::RadioButton(const QString& ACaption) const {
    return findChild<QRadioButton*>(QStringLiteral("RadioBtn") + ACaption);
}

void TBulkItemsToolsView::AddEntry(const QString& AParent, const QString& ACurrent, const QString& ANew) {
    MemoCD_PARENT->addItem(AParent);
    MemoCur->addItem(ACurrent);
    MemoNew->addItem(ANew);
}

void TBulkItemsToolsView::ClearLists() {
    for (QListWidget* list : Lists())
        list->clear();
}

void TBulkItemsToolsView::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (event->key() != Qt::Key_F5 || !plain || !BtnSimulation->isEnabled() || BtnSimulation->isHidden()) {
        TFormCustomView::keyPressEvent(event);
        return;
    }
    event->accept();
    BtnSimulation->setFocus(Qt::ShortcutFocusReason);
    BtnSimulation->click();
}
