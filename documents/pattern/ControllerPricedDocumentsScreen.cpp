#include "ControllerPricedDocuments.h"

#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "ViewDocumentLines.h"
#include "ViewDocumentTaxes.h"
#include "ViewVATRegimeGroup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

// The header of a priced document's screen: its editors, tabs, discounts, taxes and lookups.

namespace {

const QString DiscountsScreen = QStringLiteral("TDiscountsController");

// A row of the discounts' part of the economic tab, its cells side by side.
QHBoxLayout* AddDiscountsRow(QFormLayout* ALayout, QWidget* AParent, QWidget* ALabel = nullptr) {
    auto* row = new QWidget(AParent);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    ALabel ? ALayout->addRow(ALabel, row) : ALayout->addRow(row);
    return rowLayout;
}

} // namespace

QLineEdit* TPricedDocumentsController::AddEdit(QFormLayout* ALayout, const QString& ALabel,
                                               const QString& AName, const QString& AField, bool AShownOnly) {
    TDocumentView* view = DocumentView();
    auto* edit = NamedChild<QLineEdit>(ALayout->parentWidget(), AName);
    ALayout->addRow(NamedChild<QLabel>(ALayout->parentWidget(), ALabel), edit);
    if (AShownOnly) {
        view->ModeListAdd(edit, TMode::fmReadOnly);
        BindShown(edit, AField);
    } else {
        view->ModeListAdd(edit, TMode::fmEdit);
        Bind(edit, AField);
    }
    return edit;
}

QLineEdit* TPricedDocumentsController::AddHisCodeTwin() {
    QLineEdit* twin = AddHeaderEdit(QStringLiteral("LabelHisCodeH"), QStringLiteral("EditHIS_CODE_H"),
                                    QStringLiteral("HIS_CODE"), 2, 3, TMode::fmEdit);
    if (auto* general = DocumentView()->findChild<QLineEdit*>(QStringLiteral("EditHIS_CODE"))) {
        connect(twin, &QLineEdit::textEdited, general, &QLineEdit::setText);
        connect(general, &QLineEdit::textEdited, twin, &QLineEdit::setText);
    }
    return twin;
}

void TPricedDocumentsController::RegisterHeader() {
    TDocumentView* view = DocumentView();
    const QString number = Kind().NumberColumn();
    const QString date = Kind().DateColumn();
    const QString code = FModel->Party().CodeColumn;
    const QString name = PartyColumn("DS_");
    EditCD_SERIES =
        AddHeaderEdit(QStringLiteral("LabelSerialNumber"), QStringLiteral("EditCD_SERIES"),
                      QStringLiteral("CD_SERIES"), 0, 0, TMode::fmReadOnly, {TValidationType::vtNotEmpty});
    BtnSelectSeries = AddSeriesCell(EditCD_SERIES);
    EditNumber = AddHeaderEdit(QStringLiteral("LabelNumber"), QStringLiteral("Edit") + number, number, 0, 1,
                               TMode::fmEdit, {TValidationType::vtNotEmpty});
    EditDate =
        AddHeaderEdit(QStringLiteral("LabelDate"), QStringLiteral("Edit") + date, date, 0, 2, TMode::fmEdit);
    EditHIS_DOCUMENT = AddHeaderEdit(QStringLiteral("LabelHisDocument"), QStringLiteral("EditHIS_DOCUMENT"),
                                     QStringLiteral("HIS_DOCUMENT"), 1, 0, TMode::fmEdit);
    EditDTE_HIS_DATE = AddHeaderEdit(QStringLiteral("LabelHisDate"), QStringLiteral("EditDTE_HIS_DATE"),
                                     QStringLiteral("DTE_HIS_DATE"), 1, 1, TMode::fmEdit);
    if (!ExpectedDateColumn().isEmpty())
        EditDTE_EXPECTED = AddHeaderEdit(QStringLiteral("LabelExpected"), QStringLiteral("EditDTE_EXPECTED"),
                                         ExpectedDateColumn(), 1, 2, TMode::fmEdit);
    EditID_FISCAL_H = AddHeaderEdit(QStringLiteral("LabelIdFiscalH"), QStringLiteral("EditID_FISCAL_H"),
                                    QStringLiteral("ID_FISCAL"), 2, 0, TMode::fmEdit);
    EditPartyH =
        AddHeaderEdit(QStringLiteral("Label") + FParty.Name,
                      QStringLiteral("Edit") + code + QStringLiteral("_H"), code, 2, 1, TMode::fmEdit);
    BtnListPartiesH = NamedChild<QPushButton>(view->PanelHeader,
                                              QStringLiteral("BtnList") + FParty.Name + QStringLiteral("sH"));
    BtnListPartiesH->setText(QStringLiteral("..."));
    view->HeaderLayout->addWidget(BtnListPartiesH, 2, 4);
    view->ModeListAdd(BtnListPartiesH, PartiesButtonMode());
    EditPartyNameH =
        AddHeaderEdit(QStringLiteral("LabelDS") + FParty.Name + QStringLiteral("H"),
                      QStringLiteral("Edit") + name + QStringLiteral("_H"), name, 3, 0, TMode::fmEdit);
    view->HeaderLayout->addWidget(EditPartyNameH, 3, 1, 1, 5);
    BuildGeneral();
    BuildEconomic();
    DefineLookups();
    WireHeader();
}

void TPricedDocumentsController::WireHeader() {
    TDocumentView* view = DocumentView();
    connect(EditPartyH, &QLineEdit::editingFinished, this,
            [this] { Guard([this] { OnValidate_PartyCode(); }); });
    connect(BtnListPartiesH, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_ListParties(); }); });
    connect(BtnListDiscounts, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_ListDiscounts(); }); });
    connect(BtnRemoveDiscount, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_RemoveDiscount(); }); });
    FDropTargets = {view->PanelHeader, view->TabControlDetails, EditPartyH, view->TreeViewLines,
                    view->TreeViewLines->viewport()};
    for (QWidget* target : FDropTargets) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

TMode TPricedDocumentsController::PartiesButtonMode() const {
    return PickerButtonMode(ProfileStatus(FParty.ProfileOption, TMode::fmFixed), TMode::fmFixed,
                            FParty.PickerClass);
}

void TPricedDocumentsController::BuildGeneral() {
    QFormLayout* layout = DocumentView()->GeneralLayout;
    const QString code = FModel->Party().CodeColumn;
    QLineEdit* codeEdit =
        AddEdit(layout, QStringLiteral("LabelCode"), QStringLiteral("Edit") + code, code, true);
    {
        // The party's code with its list button in one row.
        auto* cell = new QWidget(layout->parentWidget());
        // The layout hands back the code's old item; it is ours to free.
        delete layout->replaceWidget(codeEdit, cell);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(codeEdit, 1);
        BtnListParties =
            NamedChild<QPushButton>(cell, QStringLiteral("BtnList") + FParty.Name + QStringLiteral("s"));
        BtnListParties->setText(QStringLiteral("..."));
        cellLayout->addWidget(BtnListParties);
        DocumentView()->ModeListAdd(BtnListParties, PartiesButtonMode());
        connect(BtnListParties, &QPushButton::clicked, this,
                [this] { Guard([this] { OnClick_ListParties(); }); });
    }
    const auto add = [&](const char* ALabel, const char* AField, bool AShownOnly = false) {
        AddEdit(layout, QLatin1String(ALabel), QStringLiteral("Edit") + QLatin1String(AField),
                QLatin1String(AField), AShownOnly);
    };
    add("LabelIdFiscal", "ID_FISCAL", true);
    add("LabelHisCode", "HIS_CODE");
    AddEdit(layout, QStringLiteral("LabelDS") + FParty.Name, QStringLiteral("Edit") + PartyColumn("DS_"),
            PartyColumn("DS_"), true);
    add("LabelContact", "DS_CONTACT");
    add("LabelAddress", "ADDR_LINE_1");
    add("LabelAddress2", "ADDR_LINE_2");
    add("LabelCity", "CITY");
    add("LabelProvince", "PROVINCE");
    add("LabelPostalCode", "POSTAL_CODE");
    add("LabelCountry", "COUNTRY");
    add("LabelPhones", "PHONE_1");
    add("LabelPhone2", "PHONE_2");
    add("LabelPhone3", "PHONE_3");
    add("LabelWebPage", "WEB_ADDRESS");
    add("LabelEmail", "EMAIL");
    auto* surcharge = NamedChild<QCheckBox>(layout->parentWidget(), QStringLiteral("CheckBoxSURCHARGE"));
    layout->addRow(surcharge);
    DocumentView()->ModeListAdd(surcharge, TMode::fmEdit);
    Bind(surcharge, QStringLiteral("SURCHARGE"));
}

void TPricedDocumentsController::BuildEconomic() {
    TDocumentView* view = DocumentView();
    QFormLayout* layout = view->EconomicLayout;
    AddEdit(layout, QStringLiteral("LabelDSBank"), QStringLiteral("EditDS_BANK"), QStringLiteral("DS_BANK"));
    AddEdit(layout, QStringLiteral("LabelSwift"), QStringLiteral("EditSWIFT"), QStringLiteral("SWIFT"));
    AddEdit(layout, QStringLiteral("LabelIBAN"), QStringLiteral("EditIBAN"), QStringLiteral("IBAN"));
    GroupBoxVAT_REGIME = new TVATRegimeGroup(view->TabEconomic);
    layout->addRow(GroupBoxVAT_REGIME);
    for (QWidget* radio : std::initializer_list<QWidget*>{
             GroupBoxVAT_REGIME->RadioBtnNational, GroupBoxVAT_REGIME->RadioBtnIntraUE,
             GroupBoxVAT_REGIME->RadioBtnIntraVAT, GroupBoxVAT_REGIME->RadioBtnExport,
             GroupBoxVAT_REGIME->RadioBtnNULL})
        view->ModeListAdd(radio, TMode::fmEdit);
    GroupBoxVAT_REGIME->Attach(*view, Kind(), [this] { return EditDocument(); });
    layout->addRow(NamedChild<QLabel>(view->TabEconomic, QStringLiteral("LabelAppliedDiscounts")));
    BuildDiscountHeadings();
    BuildDiscountSlots();
    BtnListDiscounts = NamedChild<QPushButton>(view->TabEconomic, QStringLiteral("BtnListDiscounts"));
    BtnRemoveDiscount = NamedChild<QPushButton>(view->TabEconomic, QStringLiteral("BtnRemoveDiscount"));
    BtnListDiscounts->setText(QStringLiteral("+"));
    BtnRemoveDiscount->setText(QStringLiteral("-"));
    layout->addRow(BtnListDiscounts, BtnRemoveDiscount);
    view->ModeListAdd(BtnListDiscounts,
                      TControllerClass::IsRegistered(DiscountsScreen) ? TMode::fmEdit : TMode::fmDisabled);
    view->ModeListAdd(BtnRemoveDiscount, TMode::fmEdit);
    BuildDiscountTotals();
    BuildTaxBreakdown();
    AddEdit(layout, QStringLiteral("LabelImportRaw"), QStringLiteral("EditIMP_RAW"),
            QStringLiteral("IMP_RAW"), true);
    AddEdit(layout, QStringLiteral("LabelImpDiscounts"), QStringLiteral("EditIMP_DISCS"),
            QStringLiteral("IMP_DISCS"), true);
    AddEdit(layout, QStringLiteral("LabelImpNet"), QStringLiteral("EditIMP_NET"), QStringLiteral("IMP_NET"),
            true);
    AddEdit(layout, QStringLiteral("LabelImportTaxes"), QStringLiteral("EditIMP_TAXES"),
            QStringLiteral("IMP_TAXES"), true);
    AddEdit(layout, QStringLiteral("LabelImportTotal"), QStringLiteral("EditIMP_TOTAL"),
            QStringLiteral("IMP_TOTAL"), true);
}

// A row per slot: its code, description, base, percentage, amount and, from the second
// on, whether it applies over the previous ones.
void TPricedDocumentsController::BuildDiscountSlots() {
    TDocumentView* view = DocumentView();
    QFormLayout* layout = view->EconomicLayout;
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        auto* row = new QWidget(view->TabEconomic);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        for (const QString& field :
             {QStringLiteral("CD_DISC_"), QStringLiteral("DS_DISC_"), QStringLiteral("IMP_BASE_DISC_"),
              QStringLiteral("PRC_DISC_"), QStringLiteral("IMP_DISC_")}) {
            auto* edit = NamedChild<QLineEdit>(row, QStringLiteral("Edit") + field + n);
            rowLayout->addWidget(edit);
            view->ModeListAdd(edit, TMode::fmReadOnly);
            BindShown(edit, field + n);
        }
        if (slot > 1) {
            auto* over = NamedChild<QCheckBox>(row, QStringLiteral("CheckOVER_PREVIOUS_") + n);
            rowLayout->addWidget(over);
            view->ModeListAdd(over, TMode::fmReadOnly);
            BindShown(over, QStringLiteral("OVER_PREVIOUS_") + n);
        }
        auto* label = NamedChild<QLabel>(view->TabEconomic, QStringLiteral("LabelDisc") + n);
        label->setText(n);
        layout->addRow(label, row);
    }
}

void TPricedDocumentsController::BuildDiscountHeadings() {
    TDocumentView* view = DocumentView();
    QHBoxLayout* row = AddDiscountsRow(view->EconomicLayout, view->TabEconomic);
    row->addStretch(2);
    for (const char* name : {"LabelImportBase", "LabelDiscountPercent", "LabelDiscountImport"})
        row->addWidget(NamedChild<QLabel>(row->parentWidget(), QLatin1String(name)), 1);
}

void TPricedDocumentsController::BuildDiscountTotals() {
    TDocumentView* view = DocumentView();
    QHBoxLayout* row = AddDiscountsRow(view->EconomicLayout, view->TabEconomic,
                                       NamedChild<QLabel>(view->TabEconomic, QStringLiteral("LabelImpNetA")));
    for (const auto& [name, field] :
         {std::pair{"EditIMP_NET_A", "IMP_NET"}, std::pair{"EditPRC_REAL_DISC", "PRC_REAL_DISC"},
          std::pair{"EditIMP_DISCS_A", "IMP_DISCS"}}) {
        auto* edit = NamedChild<QLineEdit>(row->parentWidget(), QLatin1String(name));
        row->addWidget(edit);
        view->ModeListAdd(edit, TMode::fmReadOnly);
        BindShown(edit, QLatin1String(field));
    }
}

void TPricedDocumentsController::BuildTaxBreakdown() {
    TDocumentView* view = DocumentView();
    auto* taxes = new TDocumentTaxesBox(view->TabEconomic);
    view->EconomicLayout->addRow(taxes);
    for (const TShownAmount& amount : taxes->Amounts()) {
        view->ModeListAdd(amount.Edit, TMode::fmReadOnly);
        BindShown(amount.Edit, amount.Field);
    }
}

void TPricedDocumentsController::DefineLookups() {
    TPartyLookups::THost host = HeaderLookupHost([this](const QString& AColumn, const QString& ACode) {
        if (AColumn != QStringLiteral("CD_SCHEMA") || ACode.isEmpty()) return false;
        SetPriceSchema(ACode);
        return true;
    });
    host.Buttons = TLookupButtons::ScreenOutsideEditing;
    FLookups = std::make_unique<TPartyLookups>(*this, *FParties, host);
    TDocumentView* view = DocumentView();
    for (const TPartyLookupDef& def : FParty.Lookups)
        FLookups->Add(def, view->TabGeneral, view->GeneralLayout);
    FLookups->RegisterModes(
        *view, [this](const QString& AOption, TMode ADefault) { return ProfileStatus(AOption, ADefault); });
    FLookups->RefreshAll();
}
