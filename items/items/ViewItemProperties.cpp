#include "ViewItemProperties.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.TreeViewHelpers.h"
#include "IntlItems.h"
#include "ModelItemProperties.h"
#include "ORMPropertyType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 24;
constexpr int ValueColumn = 2;

template <class TEditor> TEditor* NewEditor(QWidget& AStyle, const char* AName) {
    auto* editor = new TEditor(&AStyle);
    editor->setObjectName(QString::fromLatin1(AName));
    editor->setFixedHeight(RowHeight);
    editor->setVisible(false);
    AStyle.layout()->addWidget(editor);
    return editor;
}

// The row's editor of that kind: the one it has, freed of its former record, or a new
// one in place of an editor of another kind.
template <class TEditor> TEditor* RowEditor(QWidget& AStyle, const char* AName, QObject* ATree) {
    const QList<QWidget*> editors = AStyle.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (editors.size() == 1 && editors.front()->objectName() == QLatin1String(AName))
        if (auto* editor = qobject_cast<TEditor*>(editors.front())) {
            QObject::disconnect(editor, nullptr, ATree, nullptr);
            return editor;
        }
    qDeleteAll(editors);
    return NewEditor<TEditor>(AStyle, AName);
}

} // namespace

TItemPropertiesTree::TItemPropertiesTree(QWidget* AParent) : QTreeWidget(AParent) {
    setObjectName(QStringLiteral("TreeViewProperties"));
    setColumnCount(3);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
    // The list scrolls in every mode; only its editors follow the mode.
    setMinimumHeight(RowHeight * 6);
    ApplyTexts();
}

// An editor leaving its focus while the tree goes must not reach the tree.
TItemPropertiesTree::~TItemPropertiesTree() {
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
}

void TItemPropertiesTree::ApplyTexts() {
    setHeaderLabels(
        {TIntlItems::HeaderItemProperty, TIntlItems::HeaderItemName, TIntlItems::HeaderItemValue});
}

void TItemPropertiesTree::Show(TItemProperties& AProperties) {
    FPending.clear();
    FTyped.clear();
    FProperties = &AProperties;
    // The rows there are take the records in turn (an item's properties are much like the
    // last item's); rows are added or dropped at the end for the rest.
    const QList<int> live = AProperties.LiveRows();
    TTreeViewHelper::KeepTopLevelItems(*this, int(live.size()));
    for (int row = 0; row < topLevelItemCount(); ++row)
        FillRow(*topLevelItem(row), live[row]);
    for (int row = topLevelItemCount(); row < live.size(); ++row)
        InsertRow(live[row]);
    // The codes and names whole, the values taking the rest; reckoned from the texts, since
    // the rows need not be laid out yet.
    constexpr int TextMargins = 12;
    for (int column = 0; column < ValueColumn; ++column) {
        int width = header()->sectionSizeHint(column);
        for (int row = 0; row < topLevelItemCount(); ++row)
            width =
                qMax(width, fontMetrics().horizontalAdvance(topLevelItem(row)->text(column)) + TextMargins);
        header()->resizeSection(column, width);
    }
    scrollToTop();
}

void TItemPropertiesTree::InsertRow(int AIndex) {
    auto* style = new QWidget(this);
    style->setObjectName(FRowStyleName);
    auto* layout = new QHBoxLayout(style);
    layout->setContentsMargins(0, 0, 0, 0);
    FillRow(*TTreeViewHelper::AddWidgetRow(*this, ValueColumn, style, RowHeight), AIndex);
}

void TItemPropertiesTree::FillRow(QTreeWidgetItem& AItem, int AIndex) {
    const TItemPropertyOrm& record = FProperties->At(AIndex);
    AItem.setText(0, record.FCD_PROPERTY_TYPE->AsString());
    AItem.setToolTip(0, AItem.text(0));
    AItem.setData(0, Qt::UserRole, AIndex);
    try {
        ApplyStyle(AItem, *itemWidget(&AItem, ValueColumn), AIndex);
    } catch (const std::exception&) {
        Message(FormatText(TIntlItems::TextThereIsAProblemWithTheProperty,
                           {record.FCD_PROPERTY_TYPE->AsString()}));
    }
}

void TItemPropertiesTree::ApplyStyle(QTreeWidgetItem& AItem, QWidget& AStyle, int AIndex) {
    const TItemPropertyOrm& record = FProperties->At(AIndex);
    AItem.setText(1, record.FDS_PROPERTY_TYPE->AsString());
    AItem.setToolTip(1, AItem.text(1));
    const QString value = record.FPROPERTY_VALUE->AsString();
    const QString dataType = record.FDATA_TYPE->AsString();
    if (dataType == QChar(PropertyDataType::Boolean)) {
        auto* check = RowEditor<QCheckBox>(AStyle, "CheckBoxPROPERTY_VALUE", this);
        check->setChecked(!value.trimmed().isEmpty() && value.startsWith(u'Y'));
        check->setEnabled(FEditing);
        check->setVisible(true);
        TExceptionGuard::Connect(check, &QCheckBox::clicked, this, objectName(),
                                 [this, AIndex](bool AChecked) { CheckedChanged(AIndex, AChecked); });
        return;
    }
    const bool knownType = dataType == QChar(PropertyDataType::Integer) ||
                           dataType == QChar(PropertyDataType::Numeric) ||
                           dataType == QChar(PropertyDataType::String);
    if (knownType && !record.FVALUE_RANGE->IsNull()) {
        auto* combo = RowEditor<QComboBox>(AStyle, "ComboBoxPROPERTY_VALUE", this);
        combo->clear();
        combo->addItems(TItemProperties::RangeValues(record.FVALUE_RANGE->AsString()));
        combo->setCurrentIndex(combo->findText(value));
        combo->setEnabled(FEditing);
        combo->setVisible(true);
        // Only a choice of the user counts, not the selection made here.
        TExceptionGuard::Connect(combo, &QComboBox::textActivated, this, objectName(),
                                 [this, AIndex](const QString& AChoice) { ChoiceChanged(AIndex, AChoice); });
        return;
    }
    auto* edit = RowEditor<QLineEdit>(AStyle, "EditPROPERTY_VALUE", this);
    edit->setText(TItemProperties::ShownValue(record));
    edit->setReadOnly(!FEditing);
    edit->setVisible(true);
    TExceptionGuard::Connect(edit, &QLineEdit::textEdited, this, objectName(),
                             [this, AIndex](const QString& AText) { TextChanged(AIndex, AText); });
    TExceptionGuard::Connect(edit, &QLineEdit::editingFinished, this, objectName(),
                             [this, AIndex] { EditorLeft(AIndex); });
}

void TItemPropertiesTree::SetEditing(bool AEditing) {
    FEditing = AEditing;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QWidget* style = Style(row);
        if (!style) continue;
        for (auto* edit : style->findChildren<QLineEdit*>())
            edit->setReadOnly(!AEditing);
        for (auto* check : style->findChildren<QCheckBox*>())
            check->setEnabled(AEditing);
        for (auto* combo : style->findChildren<QComboBox*>())
            combo->setEnabled(AEditing);
    }
}

int TItemPropertiesTree::RowOfRecord(int AIndex) const {
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->data(0, Qt::UserRole).toInt() == AIndex) return row;
    return -1;
}

QWidget* TItemPropertiesTree::Style(int ARow) const {
    QTreeWidgetItem* item = topLevelItem(ARow);
    return item ? itemWidget(item, ValueColumn) : nullptr;
}

void TItemPropertiesTree::Message(const QString& AText) {
    FLastMessage = AText;
    if (!AText.isEmpty()) emit MessageShown(AText);
}

void TItemPropertiesTree::OpenPicker(TControllersManager& AManager, TSetup& ASetup, bool AForceNew) {
    if (!FEditing) return;
    const TConfirmSearchEvent chosen(
        this, [this](TCustomController&, TCustomOrm* AType) { AddPropertyType(AType); });
    AManager.Instantiate(TControllerClass::Named(PropertyTypesPicker), chosen, ASetup, AForceNew);
}

void TItemPropertiesTree::AddPropertyType(const TCustomOrm* AType) {
    const auto* type = dynamic_cast<const TPropertyTypeOrm*>(AType);
    if (!type || !FEditing || !FProperties) return;
    int index = -1;
    const auto result = FProperties->Add(*type, FItemCode, &index);
    if (result == TItemProperties::TAddResult::Exists)
        Message(TIntlItems::TextThisPropertyExits);
    else
        InsertRow(index);
}

void TItemPropertiesTree::RemoveSelected() {
    if (!FEditing || !FProperties) return;
    QTreeWidgetItem* item = currentItem();
    if (!item) return Message(TIntlItems::TextSelectAPropertyFirst);
    FProperties->Remove(item->data(0, Qt::UserRole).toInt());
    delete item;
}

void TItemPropertiesTree::Synchronize(TDBController& ADB, const TDisplayFormats& AFormats,
                                      const QString& AFamily) {
    if (!FProperties) return;
    const QString message = FProperties->Synchronize(ADB, AFormats, AFamily, FItemCode);
    Show(*FProperties);
    Message(message);
}

bool TItemPropertiesTree::Select(int AIndex) {
    if (!FEditing || !FProperties) return false;
    const int row = RowOfRecord(AIndex);
    if (row < 0) return false;
    setCurrentItem(topLevelItem(row));
    return true;
}

void TItemPropertiesTree::CheckedChanged(int AIndex, bool AChecked) {
    if (Select(AIndex)) FProperties->TypeChecked(AIndex, AChecked);
}

void TItemPropertiesTree::ChoiceChanged(int AIndex, const QString& AChoice) {
    if (Select(AIndex)) FProperties->TypeChoice(AIndex, AChoice);
}

void TItemPropertiesTree::TextChanged(int AIndex, const QString& AText) {
    if (!Select(AIndex)) return;
    if (FProperties->Limits() == TItemProperties::TLimits::ltSetToLimit) {
        FTyped.insert(AIndex, AText);
        return;
    }
    const TItemProperties::TTyped typed = FProperties->TypeText(AIndex, AText);
    FPending.insert(AIndex, typed.Message);
    if (!typed.Accepted) throw ESilentAbort();
}

void TItemPropertiesTree::EditorLeft(int AIndex) {
    if (!FEditing) return;
    if (!FTyped.contains(AIndex) || !Select(AIndex)) return Message(FPending.take(AIndex));
    const TItemProperties::TTyped typed = FProperties->TypeText(AIndex, FTyped.take(AIndex));
    Message(typed.Message);
    if (QLineEdit* edit = EditorOf(AIndex))
        edit->setText(FProperties->At(AIndex).FPROPERTY_VALUE->AsString());
}

void TItemPropertiesTree::TakeTypedValue() {
    QWidget* focus = window()->focusWidget();
    for (int row = 0; focus && row < topLevelItemCount(); ++row)
        if (QWidget* style = Style(row); style && style->isAncestorOf(focus)) {
            EditorLeft(topLevelItem(row)->data(0, Qt::UserRole).toInt());
            return;
        }
}

QLineEdit* TItemPropertiesTree::EditorOf(int AIndex) const {
    QWidget* style = Style(RowOfRecord(AIndex));
    return style ? style->findChild<QLineEdit*>(QStringLiteral("EditPROPERTY_VALUE")) : nullptr;
}

TItemPropertiesPanel::TItemPropertiesPanel(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("ItemPropertiesPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (auto [button, name] : {std::pair{&BtnAddItemProperty, "BtnAddItemProperty"},
                                {&BtnRemoveItemProperty, "BtnRemoveItemProperty"},
                                {&BtnSynchronizeProperties, "BtnSynchronizeProperties"}}) {
        *button = new QPushButton(this);
        (*button)->setObjectName(QLatin1String(name));
        buttons->addWidget(*button);
    }
    buttons->addStretch(1);
    Tree = new TItemPropertiesTree(this);
    layout->addWidget(Tree, 1);
    ApplyTexts();
}

void TItemPropertiesPanel::ApplyTexts() {
    BtnAddItemProperty->setText(QStringLiteral("+"));
    BtnRemoveItemProperty->setText(QStringLiteral("-"));
    BtnSynchronizeProperties->setText(TIntlItems::BtnSynchronizeProperties);
    Tree->ApplyTexts();
}
