// The member of the selected row on the formula form: its values, the layout and grain
// choices, the dimension controls placed and hidden by the member's kind, the layout
// wizard and its help.
#include "ControllerConfigurations.h"

#include "ConfigurationsWindowUpdates.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "ManufacturingTypes.h"
#include "ModelItemTypes.h"
#include "ORMItemType.h"
#include "ViewConfigurations.h"

#include <QButtonGroup>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The formula of each drawing axis by layout group and orientation: X, Y, Z slots.
QStringList SlotAxes(QChar ALayout, QChar AOrientation) {
    const bool horizontal = AOrientation == u'H';
    if (!horizontal && AOrientation != u'V') return {};
    switch (ALayout.unicode()) {
    case 'U':
    case 'D':
        return horizontal ? QStringList{"X", "Y", "Z"} : QStringList{"Y", "X", "Z"};
    case 'F':
    case 'B':
        return horizontal ? QStringList{"X", "Z", "Y"} : QStringList{"Y", "Z", "X"};
    case 'L':
    case 'R':
        return horizontal ? QStringList{"Z", "X", "Y"} : QStringList{"Z", "Y", "X"};
    default:
        return {};
    }
}

// The dimension variables written by the layout wizard into FORMULA_DIM_X and _Y.
QStringList WizardAxes(QChar ALayout, QChar AOrientation) {
    const bool horizontal = AOrientation == u'H';
    if (!horizontal && AOrientation != u'V') return {};
    switch (ALayout.unicode()) {
    case 'U':
    case 'D':
        return horizontal ? QStringList{"DIM_X", "DIM_Y"} : QStringList{"DIM_Y", "DIM_X"};
    case 'F':
    case 'B':
        return horizontal ? QStringList{"DIM_X", "DIM_Z"} : QStringList{"DIM_Z", "DIM_X"};
    case 'L':
    case 'R':
        return horizontal ? QStringList{"DIM_Y", "DIM_Z"} : QStringList{"DIM_Z", "DIM_Y"};
    default:
        return {};
    }
}

} // namespace

// Without a member (an item without rows) nothing of the member shown before stays.
void TConfigurationsController::ShowMemberValues() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    const TConfigMemberOrm* member = FEditComponent ? FEditComponent.get() : FShowComponent;
    const auto text = [member](const QString& AField) {
        return member ? member->Field(AField).AsString() : QString();
    };
    // No letter for no member: no choice, no mark.
    const QString none = QStringLiteral("#");
    const QString layout = member ? text(QStringLiteral("LAYOUT")).trimmed() : none;
    const QString orientation = member ? text(QStringLiteral("ORIENTATION")).trimmed() : none;
    v->LabelDS_COMPONENT->setText(text(QStringLiteral("DS_COMPONENT")));
    v->LabelPRICE->setText(member ? member->Field(QStringLiteral("PRICE")).DisplayText() : QString());
    v->LabelCOST->setText(member ? member->Field(QStringLiteral("COST")).DisplayText() : QString());
    // A letter of no choice checks none: the groups let go of their checked button meanwhile.
    QButtonGroup* place = v->RadioButtonNone_1->group();
    QButtonGroup* grain = v->RadioButtonHorizontal_1->group();
    place->setExclusive(false);
    grain->setExclusive(false);
    for (auto radio = v->LayoutRadios.cbegin(); radio != v->LayoutRadios.cend(); ++radio)
        radio.value()->setChecked(radio.key() == layout);
    v->RadioButtonHorizontal_1->setChecked(orientation == QLatin1String("H"));
    v->RadioButtonVertical_1->setChecked(orientation == QLatin1String("V"));
    place->setExclusive(true);
    grain->setExclusive(true);
    const auto showIfApplicable = [this](QWidget* AControl, bool AMatch) {
        AControl->setVisible(AMatch && !FInapplicable.contains(AControl));
    };
    for (int n = 2; n <= 3; ++n) {
        for (const QString& letter : TConfigurationsView::LayoutLetters)
            showIfApplicable(
                v->Control<QLabel>(
                    QStringLiteral("Label%1_%2").arg(TConfigurationsView::LayoutName(letter)).arg(n)),
                letter == layout);
        showIfApplicable(v->Control<QLabel>(QStringLiteral("LabelHorizontal_%1").arg(n)),
                         orientation == QLatin1String("H"));
        showIfApplicable(v->Control<QLabel>(QStringLiteral("LabelVertical_%1").arg(n)),
                         orientation == QLatin1String("V"));
        for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})
            v->Control<QLabel>(QStringLiteral("LabelFORMULA_DIM_%1_%2").arg(axis).arg(n))
                ->setText(text(QStringLiteral("FORMULA_DIM_") + axis));
    }
    for (int n = 1; n <= 3; ++n) {
        const QString opacity = text(QStringLiteral("OPACITY_%1").arg(n));
        v->Control<QLabel>(QStringLiteral("LabelAlpha_%1").arg(n))
            ->setText(opacity.isEmpty() || opacity == QLatin1String("0") ? QStringLiteral("---")
                                                                         : opacity + u'%');
    }
}

void TConfigurationsController::ClearMemberForm() {
    TConfigurationsView* v = ConfigurationsView();
    FConfigDataSet->Close();
    FConfigDataSet->CreateDataSet();
    // The mapper leaves its controls as they were: they are emptied here.
    for (QLineEdit* edit : v->TabItemFORMULAS->findChildren<QLineEdit*>())
        edit->clear();
    for (TFlagCheckBox* flag : v->TabItemFORMULAS->findChildren<TFlagCheckBox*>())
        flag->SetFlag(QString());
    for (QSlider* opacity : v->TabItemFORMULAS->findChildren<QSlider*>())
        opacity->setValue(0);
    v->ImageIMG_DRAW_1->clear();
    v->MemoScriptINITIAL->clear();
    v->MemoScriptFINAL->clear();
    ShowMemberValues();
}

void TConfigurationsController::BindShownMember(TConfigMemberOrm* AMember) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !AMember) return;
    AMember->SetBindDataSet(FConfigDataSet.get());
    v->MapperConfig->toFirst();
    ShowMemberValues();
}

QChar TConfigurationsController::Coalesce(const TOrmField& AField, QChar ADefault) {
    const QString text = AField.IsNull() ? QString() : AField.AsString();
    return text.trimmed().isEmpty() ? ADefault : text.at(0);
}

QString TConfigurationsController::Coalesce(const TOrmField& AFirst, const TOrmField& ASecond) {
    return !AFirst.IsNull() && !AFirst.AsString().trimmed().isEmpty() ? AFirst.AsString()
                                                                      : ASecond.AsString();
}

QList<QWidget*> TConfigurationsController::DimensionControls(const QString& AAxis) const {
    TConfigurationsView* v = ConfigurationsView();
    return {v->Control<QWidget>(QStringLiteral("EditFORMULA_DIM_%1_1").arg(AAxis)),
            v->Control<QWidget>(QStringLiteral("LabelFORMULA_DIM_%1_2").arg(AAxis)),
            v->Control<QWidget>(QStringLiteral("LabelFORMULA_DIM_%1_3").arg(AAxis))};
}

void TConfigurationsController::ReorganizeDimensionControls(QChar ALayout, QChar AOrientation) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || ALayout == u'#' || AOrientation == u'#') return;
    const QStringList axes = SlotAxes(ALayout, AOrientation);
    if (axes.isEmpty()) return;
    const TDimensionsPanel::TSlot* slotList[] = {&TDimensionsPanel::SlotX, &TDimensionsPanel::SlotY,
                                                 &TDimensionsPanel::SlotZ};
    for (int slot = 0; slot < 3; ++slot) {
        const QList<QWidget*> controls = DimensionControls(axes[slot]);
        for (int drawing = 0; drawing < controls.size(); ++drawing)
            v->DimensionsPanels[drawing]->PlaceInSlot(controls[drawing], *slotList[slot]);
    }
}

void TConfigurationsController::HideInapplicableControls(const TConfigMemberOrm& AMember) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    const auto type =
        FModelItemTypes->GetForCD_ITEM(AMember.Field(QStringLiteral("CD_COMPONENT")).AsString());
    const TCSGObject kind =
        type ? TManufacturingTools::GetCSGObject(type->Field(QStringLiteral("CSG_OBJECT")).AsString())
             : TCSGObject::csgNone;
    const TUpdatesSuspended suspended(v);
    QList<QWidget*> orientation{v->RadioButtonHorizontal_1, v->RadioButtonVertical_1};
    QList<QWidget*> layout;
    for (QRadioButton* radio : v->LayoutRadios)
        layout << radio;
    for (int n = 2; n <= 3; ++n) {
        orientation << v->Control<QWidget>(QStringLiteral("LabelHorizontal_%1").arg(n))
                    << v->Control<QWidget>(QStringLiteral("LabelVertical_%1").arg(n));
        for (const QString& letter : TConfigurationsView::LayoutLetters)
            layout << v->Control<QWidget>(
                QStringLiteral("Label%1_%2").arg(TConfigurationsView::LayoutName(letter)).arg(n));
    }
    layout << orientation << v->ImageWizardLayout;
    const QList<QWidget*> x = DimensionControls(QStringLiteral("X"));
    const QList<QWidget*> y = DimensionControls(QStringLiteral("Y"));
    const QList<QWidget*> z = DimensionControls(QStringLiteral("Z"));
    FInapplicable.clear();
    for (const QList<QWidget*>* group : std::initializer_list<const QList<QWidget*>*>{&layout, &x, &y, &z})
        for (QWidget* control : *group)
            control->setVisible(true);
    ShowMemberValues();
    QList<const QList<QWidget*>*> hidden;
    switch (kind) {
    case TCSGObject::csgProfile:
    case TCSGObject::csgCaged:
        hidden = {&layout, &x, &y};
        break;
    case TCSGObject::csgSpecificDrawing:
    case TCSGObject::csgOtherOp:
    case TCSGObject::csgReduction:
    case TCSGObject::csgChannel:
    case TCSGObject::csgCleavage:
        hidden = {&orientation};
        break;
    case TCSGObject::csgCountersunk:
    case TCSGObject::csgMark:
    case TCSGObject::csgMitreJointA:
    case TCSGObject::csgMitreJointB:
    case TCSGObject::csgMitreJointC:
    case TCSGObject::csgMitreJointD:
    case TCSGObject::csgMitreJointE:
    case TCSGObject::csgMitreJointF:
    case TCSGObject::csgMitreJointG:
    case TCSGObject::csgMitreJointH:
        hidden = {&layout};
        break;
    case TCSGObject::csgOpenwork:
    case TCSGObject::csgPerforation:
        hidden = {&orientation, &y};
        break;
    default:
        break;
    }
    for (const QList<QWidget*>* group : hidden)
        for (QWidget* control : *group) {
            control->setVisible(false);
            FInapplicable.insert(control);
        }
}

void TConfigurationsController::OnClickRadioButtonLAYOUT(QObject* ASender) {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() != TMode::fmEdit || !FEditComponent || !FEditComponent->DataSet().CanModify()) return;
    v->MapperConfig->submit();
    const QString letter = v->LayoutRadios.key(qobject_cast<QRadioButton*>(ASender), QStringLiteral("?"));
    if (letter == QLatin1String("?")) return;
    TOrmField& layout = FEditComponent->Field(QStringLiteral("LAYOUT"));
    if (letter.isEmpty()) {
        layout.Clear();
        FEditComponent->Field(QStringLiteral("ORIENTATION")).Clear();
    } else {
        layout.SetAsString(letter);
    }
    TakeFormIntoEditedMember();
    ReorganizeDimensionControls(Coalesce(layout, u'#'),
                                Coalesce(FEditComponent->Field(QStringLiteral("ORIENTATION")), u'#'));
    EvaluateSelectedMember();
}

void TConfigurationsController::OnClickRadioButtonORIENTATION(QObject* ASender) {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() != TMode::fmEdit || !FEditComponent || !FEditComponent->DataSet().CanModify()) return;
    v->MapperConfig->submit();
    TOrmField& orientation = FEditComponent->Field(QStringLiteral("ORIENTATION"));
    if (ASender == v->RadioButtonHorizontal_1)
        orientation.SetAsString(QStringLiteral("H"));
    else if (ASender == v->RadioButtonVertical_1)
        orientation.SetAsString(QStringLiteral("V"));
    else
        return;
    TakeFormIntoEditedMember();
    ReorganizeDimensionControls(Coalesce(FEditComponent->Field(QStringLiteral("LAYOUT")), u'#'),
                                Coalesce(orientation, u'#'));
    EvaluateSelectedMember();
}

void TConfigurationsController::OnClick_ImageWizardLayout() {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() != TMode::fmEdit || !FEditComponent) {
        v->ShowMessage(QStringLiteral("Must be in Edit mode"));
        return;
    }
    v->MapperConfig->submit();
    const QStringList axes = WizardAxes(Coalesce(FEditComponent->Field(QStringLiteral("LAYOUT")), u'#'),
                                        Coalesce(FEditComponent->Field(QStringLiteral("ORIENTATION")), u'#'));
    if (axes.isEmpty()) return;
    const TConfigMemberOrm::TSynonyms synonyms = ReadSynonyms();
    const auto nameFor = [&synonyms](const QString& AVariable) {
        const QString synonym = synonyms->value(AVariable).SynonymName.trimmed();
        return synonym.isEmpty() ? AVariable : synonym.toUpper();
    };
    FEditComponent->Field(QStringLiteral("FORMULA_DIM_X")).SetAsString(nameFor(axes[0]));
    FEditComponent->Field(QStringLiteral("FORMULA_DIM_Y")).SetAsString(nameFor(axes[1]));
    FEditComponent->Field(QStringLiteral("FORMULA_DIM_Z")).SetAsString(QStringLiteral("19"));
    FEditComponent->SendUpdates();
    EvaluateSelectedMember();
}

void TConfigurationsController::OnClick_HelpLayout() {
    TConfigurationsView* v = ConfigurationsView();
    static const QList<QPair<QString, QPair<TAppModule, TAppModule>>> pages{
        {QStringLiteral("L"), {TAppModule::amLayoutLFH, TAppModule::amLayoutLFV}},
        {QStringLiteral("R"), {TAppModule::amLayoutRTH, TAppModule::amLayoutRTV}},
        {QStringLiteral("D"), {TAppModule::amLayoutDWH, TAppModule::amLayoutDWV}},
        {QStringLiteral("U"), {TAppModule::amLayoutUPH, TAppModule::amLayoutUPV}},
        {QStringLiteral("B"), {TAppModule::amLayoutBKH, TAppModule::amLayoutBKV}},
        {QStringLiteral("F"), {TAppModule::amLayoutFTH, TAppModule::amLayoutFTV}}};
    TAppModule module = TAppModule::amLayouts;
    for (const auto& [letter, modules] : pages) {
        if (!v->LayoutRadios.value(letter)->isChecked()) continue;
        if (v->RadioButtonHorizontal_1->isChecked())
            module = modules.first;
        else if (v->RadioButtonVertical_1->isChecked())
            module = modules.second;
        else
            return;
        break;
    }
    CallWebHelp(Setup().GetRootHelpPath() +
                TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agInvoicing, module));
}
