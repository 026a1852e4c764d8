#include "ViewDocumentLines.h"

#include "Corvelan.FormControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

QHash<QString, QString> LineTextsIn(const QList<TLineControlText>& ATexts, TLanguageLocation ALanguage) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    QHash<QString, QString> texts;
    for (const TLineControlText& text : ATexts)
        texts.insert(QLatin1String(text.Control), QString::fromUtf8(spanish ? text.Spanish : text.English));
    return texts;
}

namespace {

bool IsBeingEdited(const QLineEdit* AEdit) {
    return AEdit->hasFocus() && !AEdit->isReadOnly() && AEdit->isEnabled();
}

// A number shows in its display format, and as the plain number while it is edited; only
// what the user typed goes back into the line. A text the line refused stays as typed.
class TLineFieldsDelegate : public QStyledItemDelegate {
public:
    TLineFieldsDelegate(QObject* AParent, std::function<QLineEdit*()> ARefused, std::function<void()> ATyped)
        : QStyledItemDelegate(AParent), FRefused(std::move(ARefused)), FTyped(std::move(ATyped)) {}

    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override {
        auto* edit = qobject_cast<QLineEdit*>(AEditor);
        if (!edit) return QStyledItemDelegate::setEditorData(AEditor, AIndex);
        if (edit == FRefused()) return;
        const QString text = AIndex.data(IsBeingEdited(edit) ? Qt::EditRole : Qt::DisplayRole).toString();
        if (edit->text() != text || edit->isModified()) edit->setText(text);
    }

    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel,
                      const QModelIndex& AIndex) const override {
        auto* edit = qobject_cast<QLineEdit*>(AEditor);
        if (!edit) return QStyledItemDelegate::setModelData(AEditor, AModel, AIndex);
        if (!edit->isModified()) return;
        if (edit == FRefused()) FTyped(); // a new try
        if (AModel->setData(AIndex, edit->text(), Qt::EditRole)) setEditorData(edit, AIndex);
    }

private:
    std::function<QLineEdit*()> FRefused;
    std::function<void()> FTyped;
};

} // namespace

TDocumentLinesView::TDocumentLinesView(QWidget* AOwner) : TDocumentLinesView(AOwner, TLineTabs::ltPriced) {}

TDocumentLinesView::TDocumentLinesView(QWidget* AOwner, TLineTabs ATabs, TDescription ADescription)
    : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("LinesView"));
    setWindowFlag(Qt::Window);
    SetIsLineView(true);
    SetCloseHandledByOwner(true);
    FMapper = new QDataWidgetMapper(this);
    FMapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    FMapper->setItemDelegate(new TLineFieldsDelegate(
        FMapper, [this] { return FRefusedEdit.data(); }, [this] { FRefusedEdit = nullptr; }));
    // A text that is no number is refused and stays typed; a value the line refused for
    // another reason is told, and the control shows the line's value again.
    connect(&FDataSet, &TBindDataSet::valueNotReadable, this,
            [this](int AColumn, const QString& AText, bool ADate, int AMaxDecimals) {
                ValueNotReadable(AColumn, AText, ADate, AMaxDecimals);
            });
    connect(&FDataSet, &TBindDataSet::editFailed, this, [this](const QString& AMessage) {
        if (std::exchange(FRefused, false)) return;
        ShowMessage(AMessage);
        Refresh();
    });
    SetEnterKeyAction([this] { return EnterPressed(); });

    auto* layout = new QVBoxLayout(Body());
    PageControl = NamedChild<QTabWidget>(Body(), QStringLiteral("PageControl"));
    layout->addWidget(PageControl);
    if (ATabs == TLineTabs::ltPriced) {
        BuildLineTab(ADescription);
        BuildOtherDataTab();
    } else {
        TabLine = NamedChild<QWidget>(PageControl, QStringLiteral("TabLine"));
        PageControl->addTab(TabLine, QString());
        FLineGrid = new QGridLayout(TabLine);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnCancelLine = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancelLine"));
    BtnAcceptLine = NamedChild<QPushButton>(Body(), QStringLiteral("BtnAcceptLine"));
    buttons->addWidget(BtnCancelLine);
    buttons->addWidget(BtnAcceptLine);
    layout->addLayout(buttons);
    BindKey(TFormKey::fkAccept, BtnAcceptLine);
    BindKey(TFormKey::fkCancel, BtnCancelLine);
    RegisterModes();
    FBuilt = true;
    // The key of Accept now shows Enter too.
    BindKey(TFormKey::fkAccept, BtnAcceptLine);
}

TDocumentLinesView::~TDocumentLinesView() = default;

QLineEdit* TDocumentLinesView::AddEdit(QGridLayout& AGrid, const QString& ALabel, const QString& AField,
                                       bool AEditable, const QString& AName) {
    QWidget* page = AGrid.parentWidget();
    const int row = AGrid.rowCount();
    auto* label = NamedChild<QLabel>(page, ALabel);
    AGrid.addWidget(label, row, 0);
    auto* edit = NamedChild<QLineEdit>(page, AName.isEmpty() ? QStringLiteral("Edit") + AField : AName);
    label->setBuddy(edit);
    AGrid.addWidget(edit, row, 1);
    Map(edit, AField);
    // The base registers its own controls in its tab order once they all exist.
    if (FBuilt) ModeListAdd(edit, AEditable ? TMode::fmEdit : TMode::fmReadOnly);
    return edit;
}

void TDocumentLinesView::Map(QWidget* AControl, const QString& AField) {
    FMapped << TMapped{AControl, AField};
}

void TDocumentLinesView::MapProperty(QWidget* AControl, const QString& AField, const QByteArray& AProperty) {
    FMapped << TMapped{AControl, AField, AProperty};
}

void TDocumentLinesView::BuildLineTab(TDescription ADescription) {
    TabLine = NamedChild<QWidget>(PageControl, QStringLiteral("TabLine"));
    PageControl->addTab(TabLine, QString());
    auto& grid = *new QGridLayout(TabLine);
    FLineGrid = &grid;
    EditCD_ITEM = AddEdit(grid, QStringLiteral("LabelCode"), QStringLiteral("CD_ITEM"), true);
    BtnListItems = NamedChild<QToolButton>(TabLine, QStringLiteral("BtnListItems"));
    BtnListItems->setText(QStringLiteral("..."));
    BtnListItems->setCursor(Qt::PointingHandCursor);
    grid.addWidget(BtnListItems, grid.rowCount() - 1, 2);
    if (ADescription == TDescription::dsMemo)
        BuildDescriptionMemo(grid);
    else
        EditDESCRIPTION =
            AddEdit(grid, QStringLiteral("LabelDescription"), QStringLiteral("DESCRIPTION"), true);
    EditQTY_QUANTITY = AddEdit(grid, QStringLiteral("LabelQuantity"), QStringLiteral("QTY_QUANTITY"), true);
    EditPRI_UNIT = AddEdit(grid, QStringLiteral("LabelPriceUnit"), QStringLiteral("PRI_UNIT"), false);
    // The alternative price: points or price with tax, as the document's price type says.
    const int row = grid.rowCount();
    LabelPRICE_TYPE = NamedChild<QLabel>(TabLine, QStringLiteral("LabelPRICE_TYPE"));
    EditPRI_POINTS = NamedChild<QLineEdit>(TabLine, QStringLiteral("EditPRI_POINTS"));
    EditPRI_WITH_TAX = NamedChild<QLineEdit>(TabLine, QStringLiteral("EditPRI_WITH_TAX"));
    grid.addWidget(LabelPRICE_TYPE, row, 0);
    grid.addWidget(EditPRI_POINTS, row, 1);
    grid.addWidget(EditPRI_WITH_TAX, row, 2);
    Map(EditPRI_POINTS, QStringLiteral("PRI_POINTS"));
    Map(EditPRI_WITH_TAX, QStringLiteral("PRI_WITH_TAX"));
    const int taxRow = grid.rowCount();
    auto* taxLabel = NamedChild<QLabel>(TabLine, QStringLiteral("LabelTax"));
    grid.addWidget(taxLabel, taxRow, 0);
    ComboCD_TAX = NamedChild<QComboBox>(TabLine, QStringLiteral("ComboCD_TAX"));
    taxLabel->setBuddy(ComboCD_TAX);
    grid.addWidget(ComboCD_TAX, taxRow, 1);
    Map(ComboCD_TAX, QStringLiteral("CD_TAX"));
    // The tax choice is written at once.
    connect(ComboCD_TAX, &QComboBox::activated, this, [this] { FMapper->submit(); });
    EditPRC_TAX = AddEdit(grid, QStringLiteral("LabelPrcTax"), QStringLiteral("PRC_TAX"), false);
    EditPRC_DISC = AddEdit(grid, QStringLiteral("LabelDiscountPercent"), QStringLiteral("PRC_DISC"), true);
    EditIMP_NET = AddEdit(grid, QStringLiteral("LabelImpNet"), QStringLiteral("IMP_NET"), false);
    EditIMP_TOTAL = AddEdit(grid, QStringLiteral("LabelImportTotal"), QStringLiteral("IMP_TOTAL"), false);
}

namespace {

constexpr QSize MemoShrunk(261, 22);
constexpr QSize MemoExpanded(453, 116);

} // namespace

// The memo is written into the line when it is left, as an edit is; Tab leaves it.
void TDocumentLinesView::BuildDescriptionMemo(QGridLayout& AGrid) {
    const int row = AGrid.rowCount();
    auto* label = NamedChild<QLabel>(TabLine, QStringLiteral("LabelDescription"));
    AGrid.addWidget(label, row, 0);
    MemoDESCRIPTION = NamedChild<QPlainTextEdit>(TabLine, QStringLiteral("MemoDESCRIPTION"));
    MemoDESCRIPTION->setTabChangesFocus(true);
    MemoDESCRIPTION->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoDESCRIPTION->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoDESCRIPTION->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoDESCRIPTION->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MemoDESCRIPTION->setFixedSize(MemoShrunk);
    label->setBuddy(MemoDESCRIPTION);
    AGrid.addWidget(MemoDESCRIPTION, row, 1, 1, 2);
    BtnDSExpand = NamedChild<QToolButton>(MemoDESCRIPTION, QStringLiteral("BtnDSExpand"));
    BtnDSExpand->setText(QStringLiteral("+"));
    BtnDSExpand->setFixedSize(18, 18);
    BtnDSExpand->setCursor(Qt::PointingHandCursor);
    BtnDSExpand->move(MemoShrunk.width() - BtnDSExpand->width() - 7, 2);
    connect(BtnDSExpand, &QToolButton::clicked, this, &TDocumentLinesView::OnClick_dsExpand);
    Map(MemoDESCRIPTION, QStringLiteral("DESCRIPTION"));
}

void TDocumentLinesView::OnClick_dsExpand() {
    if (!MemoDESCRIPTION) return;
    const QSize size = MemoDESCRIPTION->width() < 270 ? MemoExpanded : MemoShrunk;
    MemoDESCRIPTION->setFixedSize(size);
    const bool shrunk = size == MemoShrunk;
    MemoDESCRIPTION->setLineWrapMode(shrunk ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    MemoDESCRIPTION->setVerticalScrollBarPolicy(shrunk ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    BtnDSExpand->setText(shrunk ? QStringLiteral("+") : QStringLiteral("-"));
    BtnDSExpand->move(size.width() - BtnDSExpand->width() - 7, 2);
}

void TDocumentLinesView::BuildOtherDataTab() {
    TabOtherData = NamedChild<QWidget>(PageControl, QStringLiteral("TabOtherData"));
    PageControl->addTab(TabOtherData, QString());
    auto& grid = *new QGridLayout(TabOtherData);
    const QList<std::pair<const char*, const char*>> totals{{"LabelImportRaw", "IMP_RAW"},
                                                            {"LabelDiscountPercentB", "PRC_DISC"},
                                                            {"LabelImportDiscounts", "IMP_DISC"},
                                                            {"LabelPrcTaxB", "PRC_TAX"},
                                                            {"LabelImportTaxes", "IMP_TAX"},
                                                            {"LabelPrcSurcharge", "PRC_SURCHARGE"},
                                                            {"LabelImportSurcharge", "IMP_SURCHARGE"},
                                                            {"LabelImportTotalB", "IMP_TOTAL"}};
    for (const auto& [label, field] : totals)
        AddEdit(grid, QLatin1String(label), QLatin1String(field), false,
                QStringLiteral("Edit%1_B").arg(QLatin1String(field)));
    grid.addWidget(NamedChild<QLabel>(TabOtherData, QStringLiteral("LabelRealInformation")), grid.rowCount(),
                   0);
    grid.addWidget(NamedChild<QLabel>(TabOtherData, QStringLiteral("LabelAppliedDocDiscs")), grid.rowCount(),
                   0);
    EditIMP_REAL_NET =
        AddEdit(grid, QStringLiteral("LabelRealNetImport"), QStringLiteral("IMP_REAL_NET"), true);
    EditPRI_REAL_UNIT =
        AddEdit(grid, QStringLiteral("LabelRealUnitPrice"), QStringLiteral("PRI_REAL_UNIT"), true);
}

void TDocumentLinesView::RegisterModes() {
    const auto edit = [this](const char* AName) { return findChild<QWidget*>(QLatin1String(AName)); };
    const QList<std::pair<QWidget*, bool>> order{{BtnListItems, true},
                                                 {BtnAcceptLine, true},
                                                 {BtnCancelLine, true},
                                                 {EditCD_ITEM, true},
                                                 {EditDESCRIPTION, true},
                                                 {MemoDESCRIPTION, true},
                                                 {EditQTY_QUANTITY, true},
                                                 {EditPRI_POINTS, false},
                                                 {EditPRI_WITH_TAX, false},
                                                 {EditPRI_UNIT, false},
                                                 {ComboCD_TAX, true},
                                                 {EditPRC_TAX, false},
                                                 {EditPRC_DISC, true},
                                                 {EditIMP_TOTAL, false},
                                                 {EditIMP_NET, false},
                                                 {edit("EditIMP_RAW_B"), false},
                                                 {edit("EditPRC_DISC_B"), false},
                                                 {edit("EditPRC_TAX_B"), false},
                                                 {edit("EditIMP_TOTAL_B"), false},
                                                 {edit("EditIMP_DISC_B"), false},
                                                 {edit("EditPRC_SURCHARGE_B"), false},
                                                 {edit("EditIMP_SURCHARGE_B"), false},
                                                 {edit("EditIMP_TAX_B"), false},
                                                 {EditIMP_REAL_NET, true},
                                                 {EditPRI_REAL_UNIT, true}};
    for (const auto& [control, editable] : order) {
        if (control) ModeListAdd(control, editable ? TMode::fmEdit : TMode::fmReadOnly);
        // The memo's button enlarges it to read, in either mode.
        if (control && control == MemoDESCRIPTION) ModeListAdd(BtnDSExpand, TMode::fmFixed);
    }
}

void TDocumentLinesView::DefineFields(const TCustomOrm& ALine) {
    FDataSet.DefineFieldsFrom(ALine);
    FMapper->setModel(&FDataSet);
    FMapper->clearMapping();
    for (const TMapped& mapped : FMapped) {
        const int column = FDataSet.ColumnOf(mapped.Field);
        if (column < 0) continue;
        if (!mapped.Property.isEmpty())
            FMapper->addMapping(mapped.Control, column, mapped.Property);
        else if (qobject_cast<QComboBox*>(mapped.Control))
            FMapper->addMapping(mapped.Control, column, "currentText");
        else
            FMapper->addMapping(mapped.Control, column);
        if (auto* edit = qobject_cast<QLineEdit*>(mapped.Control))
            edit->setAlignment(FDataSet.Field(column).Alignment());
    }
    FMapper->toFirst();
    SetMaxLengthToFields(FDataSet);
}

void TDocumentLinesView::Refresh() {
    FRefusedEdit = nullptr;
    FMapper->revert();
    FMapper->toFirst();
    Refreshed();
}

QString TDocumentLinesView::Value(const QString& AField) {
    const TOrmField* field = FDataSet.FindField(AField);
    return field ? field->AsString() : QString();
}

void TDocumentLinesView::WriteValue(const QString& AField, const QString& AValue) {
    const int column = FDataSet.ColumnOf(AField);
    if (column < 0) return;
    FDataSet.setData(FDataSet.index(0, column), AValue.isEmpty() ? QVariant() : QVariant(AValue),
                     Qt::EditRole);
    Refresh();
}

bool TDocumentLinesView::Submit() {
    FRefused = false;
    bool refused = false;
    const QMetaObject::Connection watch =
        connect(&FDataSet, &TBindDataSet::valueNotReadable, this, [&refused] { refused = true; });
    FMapper->submit();
    disconnect(watch);
    return !refused;
}

void TDocumentLinesView::ValueNotReadable(int AColumn, const QString& AText, bool ADate, int AMaxDecimals) {
    FRefused = true;
    QWidget* editor = FMapper->mappedWidgetAt(AColumn);
    FRefusedEdit = qobject_cast<QLineEdit*>(editor);
    RefuseTypedValue(editor, AText, ADate, AMaxDecimals);
}

void TDocumentLinesView::OrderTabAsLaidOut() {
    SetTabOrderAsLaidOut(Body());
}

bool TDocumentLinesView::EnterPressed() {
    if (FEnterFirst && FEnterFirst()) return true;
    if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        button && button->window() == this && button->isEnabled()) {
        button->click();
        return true;
    }
    return ClickBoundButton(TFormKey::fkAccept);
}

void TDocumentLinesView::ShowFieldText(QLineEdit* AEdit) const {
    const int section = FMapper->mappedSection(AEdit);
    if (section >= 0) FMapper->itemDelegate()->setEditorData(AEdit, FDataSet.index(0, section));
}

// Entering a number shows it plain, to be typed over; leaving it untouched shows it in
// its display format again.
bool TDocumentLinesView::eventFilter(QObject* AWatched, QEvent* AEvent) {
    const QEvent::Type type = AEvent->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut)
        if (auto* edit = qobject_cast<QLineEdit*>(AWatched);
            edit && edit->window() == this && FMapper->mappedSection(edit) >= 0 && !edit->isModified()) {
            if (type == QEvent::FocusIn) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(AEvent)->reason();
                ShowFieldText(edit);
                if (reason != Qt::MouseFocusReason && !edit->isReadOnly()) edit->selectAll();
            } else {
                QTimer::singleShot(0, edit, [this, edit] {
                    if (!edit->hasFocus() && !edit->isModified()) ShowFieldText(edit);
                });
            }
        }
    return TFormCustomView::eventFilter(AWatched, AEvent);
}

namespace {

constexpr int TaxTextRole = Qt::UserRole + 1;

QString TaxChoiceShown(const QString& ACode, const QString& AText) {
    return AText.isEmpty() ? ACode : ACode + QStringLiteral("   ") + AText;
}

// A tax code in the open list, followed by its tax.
class TTaxChoiceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        AOption->text = TaxChoiceShown(AOption->text, AIndex.data(TaxTextRole).toString());
    }
};

} // namespace

void TDocumentLinesView::SetTaxChoices(const QList<std::pair<QString, QString>>& AChoices) {
    if (!ComboCD_TAX) return;
    if (!dynamic_cast<TTaxChoiceDelegate*>(ComboCD_TAX->itemDelegate()))
        ComboCD_TAX->setItemDelegate(new TTaxChoiceDelegate(ComboCD_TAX));
    ComboCD_TAX->clear();
    ComboCD_TAX->addItem(QString());
    int widest = 0;
    for (const auto& [code, text] : AChoices) {
        ComboCD_TAX->addItem(code);
        const int index = ComboCD_TAX->count() - 1;
        ComboCD_TAX->setItemData(index, text, TaxTextRole);
        ComboCD_TAX->setItemData(index, text, Qt::ToolTipRole);
        widest = qMax(widest, ComboCD_TAX->fontMetrics().horizontalAdvance(TaxChoiceShown(code, text)));
    }
    // The open list as wide as its texts, the box as narrow as its codes.
    ComboCD_TAX->view()->setMinimumWidth(widest + 3 * ComboCD_TAX->fontMetrics().height());
}

QString TDocumentLinesView::TaxChoiceText(int AIndex) const {
    if (!ComboCD_TAX) return {};
    return TaxChoiceShown(ComboCD_TAX->itemText(AIndex),
                          ComboCD_TAX->itemData(AIndex, TaxTextRole).toString());
}

void TDocumentLinesView::ApplyPriceType(const QString& APriceType, bool AEditing) {
    if (!EditPRI_UNIT) return; // a line without prices
    const QString type = APriceType.trimmed();
    QLineEdit* editable = nullptr;
    if (type.isEmpty()) {
    } else if (type == QLatin1String("N")) {
        editable = EditPRI_UNIT;
    } else if (type == QLatin1String("P")) {
        editable = EditPRI_POINTS;
        LabelPRICE_TYPE->setText(QStringLiteral("Puntos/u"));
    } else if (type == QLatin1String("T")) {
        editable = EditPRI_WITH_TAX;
        LabelPRICE_TYPE->setText(QStringLiteral("IVA Inc/u"));
    } else {
        return; // another letter leaves the controls as they are
    }
    for (QLineEdit* price : {EditPRI_UNIT, EditPRI_POINTS, EditPRI_WITH_TAX}) {
        const bool open = price == editable;
        ModeList().ChangeCurrentMode(price, open ? TMode::fmEdit : TMode::fmReadOnly);
        if (open && AEditing)
            ActivateComponent(price);
        else
            DeactivateComponent(price);
        if (price != EditPRI_UNIT) price->setVisible(open);
    }
    LabelPRICE_TYPE->setVisible(type == QLatin1String("P") || type == QLatin1String("T"));
    if (editable && editable != EditPRI_UNIT) LabelPRICE_TYPE->setBuddy(editable);
    Refresh(); // the prices as shown or as edited, now that their modes are set
}

void TDocumentLinesView::ApplyTexts(const QHash<QString, QString>& ATexts) {
    for (auto it = ATexts.begin(); it != ATexts.end(); ++it) {
        QObject* control = findChild<QObject*>(it.key());
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(it.value());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(it.value());
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(it.value());
        else if (auto* tab = qobject_cast<QWidget*>(control); tab && PageControl->indexOf(tab) >= 0)
            PageControl->setTabText(PageControl->indexOf(tab), it.value());
    }
    RefreshKeyToolTips();
}
