#include "ViewDocumentLines.h"

#include "Corvelan.FormControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TDocumentLinesView::TDocumentLinesView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("LinesView"));
    setWindowFlag(Qt::Window);
    SetIsLineView(true);
    SetCloseHandledByOwner(true);
    FMapper = new QDataWidgetMapper(this);
    FMapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    // A value the line refused is told, and the control shows the line's value again.
    connect(&FDataSet, &TBindDataSet::editFailed, this, [this](const QString& AMessage) {
        ShowMessage(AMessage);
        Refresh();
    });

    auto* layout = new QVBoxLayout(Body());
    PageControl = NamedChild<QTabWidget>(Body(), QStringLiteral("PageControl"));
    layout->addWidget(PageControl);
    BuildLineTab();
    BuildOtherDataTab();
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
}

TDocumentLinesView::~TDocumentLinesView() = default;

QLineEdit* TDocumentLinesView::AddEdit(QGridLayout& AGrid, const QString& ALabel, const QString& AField,
                                       bool AEditable, const QString& AName) {
    QWidget* page = AGrid.parentWidget();
    const int row = AGrid.rowCount();
    AGrid.addWidget(NamedChild<QLabel>(page, ALabel), row, 0);
    auto* edit = NamedChild<QLineEdit>(page, AName.isEmpty() ? QStringLiteral("Edit") + AField : AName);
    AGrid.addWidget(edit, row, 1);
    Map(edit, AField);
    // The base registers its own controls in its tab order once they all exist.
    if (FBuilt) ModeListAdd(edit, AEditable ? TMode::fmEdit : TMode::fmReadOnly);
    return edit;
}

void TDocumentLinesView::Map(QWidget* AControl, const QString& AField) {
    FMapped << TMapped{AControl, AField};
}

void TDocumentLinesView::BuildLineTab() {
    TabLine = NamedChild<QWidget>(PageControl, QStringLiteral("TabLine"));
    PageControl->addTab(TabLine, QString());
    auto& grid = *new QGridLayout(TabLine);
    EditCD_ITEM = AddEdit(grid, QStringLiteral("LabelCode"), QStringLiteral("CD_ITEM"), true);
    BtnListItems = NamedChild<QToolButton>(TabLine, QStringLiteral("BtnListItems"));
    BtnListItems->setText(QStringLiteral("..."));
    BtnListItems->setCursor(Qt::PointingHandCursor);
    grid.addWidget(BtnListItems, grid.rowCount() - 1, 2);
    EditDESCRIPTION = AddEdit(grid, QStringLiteral("LabelDescription"), QStringLiteral("DESCRIPTION"), true);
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
    grid.addWidget(NamedChild<QLabel>(TabLine, QStringLiteral("LabelTax")), taxRow, 0);
    ComboCD_TAX = NamedChild<QComboBox>(TabLine, QStringLiteral("ComboCD_TAX"));
    grid.addWidget(ComboCD_TAX, taxRow, 1);
    Map(ComboCD_TAX, QStringLiteral("CD_TAX"));
    // The tax choice is written at once.
    connect(ComboCD_TAX, &QComboBox::activated, this, [this] { FMapper->submit(); });
    EditPRC_TAX = AddEdit(grid, QStringLiteral("LabelPrcTax"), QStringLiteral("PRC_TAX"), false);
    EditPRC_DISC = AddEdit(grid, QStringLiteral("LabelDiscountPercent"), QStringLiteral("PRC_DISC"), true);
    EditIMP_NET = AddEdit(grid, QStringLiteral("LabelImpNet"), QStringLiteral("IMP_NET"), false);
    EditIMP_TOTAL = AddEdit(grid, QStringLiteral("LabelImportTotal"), QStringLiteral("IMP_TOTAL"), false);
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
    for (const auto& [control, editable] : order)
        ModeListAdd(control, editable ? TMode::fmEdit : TMode::fmReadOnly);
}

void TDocumentLinesView::DefineFields(const TCustomOrm& ALine) {
    FDataSet.DefineFieldsFrom(ALine);
    FMapper->setModel(&FDataSet);
    FMapper->clearMapping();
    for (const TMapped& mapped : FMapped) {
        const int column = FDataSet.ColumnOf(mapped.Field);
        if (column < 0) continue;
        if (qobject_cast<QComboBox*>(mapped.Control))
            FMapper->addMapping(mapped.Control, column, "currentText");
        else
            FMapper->addMapping(mapped.Control, column);
    }
    FMapper->toFirst();
    SetMaxLengthToFields(FDataSet);
}

void TDocumentLinesView::Refresh() {
    FMapper->revert();
    FMapper->toFirst();
}

void TDocumentLinesView::Submit() {
    FMapper->submit();
}

void TDocumentLinesView::SetTaxCodes(const QStringList& ACodes) {
    ComboCD_TAX->clear();
    ComboCD_TAX->addItem(QString());
    ComboCD_TAX->addItems(ACodes);
}

void TDocumentLinesView::ApplyPriceType(const QString& APriceType, bool AEditing) {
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
}

void TDocumentLinesView::ApplyTexts(const QHash<QString, QString>& ATexts) {
    for (auto it = ATexts.begin(); it != ATexts.end(); ++it) {
        QObject* control = findChild<QObject*>(it.key());
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(it.value());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(it.value());
        else if (auto* tab = qobject_cast<QWidget*>(control); tab && PageControl->indexOf(tab) >= 0)
            PageControl->setTabText(PageControl->indexOf(tab), it.value());
    }
}
