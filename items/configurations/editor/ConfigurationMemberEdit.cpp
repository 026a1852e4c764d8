#include "ConfigurationMemberEdit.h"

#include "ConfigEditBracket.h"
#include "ConfigMemberScript.h"
#include "ConfigurationFormRules.h"
#include "ConfigurationsTreeModel.h"
#include "ConfiguredItem.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.Exceptions.h"

#include <algorithm>

TConfigurationMemberEdit::TConfigurationMemberEdit(TConfiguredItem& AItem, TConfigurationsTreeModel& ATree,
                                                   const TDisplayFormats& AFormats)
    : FItem(AItem), FTree(ATree), FDataSet(std::make_unique<TBindDataSet>()) {
    FDataSet->DefineFieldsFrom(TConfigMemberOrm(AFormats));
    FDataSet->FieldByName(QStringLiteral("NM_COMPONENT")).SetRequired(false);
}

// An edit still open is dropped.
TConfigurationMemberEdit::~TConfigurationMemberEdit() {
    FEdited.reset();
}

void TConfigurationMemberEdit::Show(const QModelIndex& ARow) {
    if (FShown) {
        FShown->TagFloat = 0;
        FShown->SetBindDataSet(nullptr);
    }
    FShown = FTree.Member(ARow);
    FShown->TagFloat = 1.0;
    FShown->SetBindDataSet(FDataSet.get());
}

void TConfigurationMemberEdit::ShowNone() {
    if (FShown) FShown->SetBindDataSet(nullptr);
    FShown = nullptr;
}

void TConfigurationMemberEdit::BindShown() {
    if (FShown) FShown->SetBindDataSet(FDataSet.get());
}

bool TConfigurationMemberEdit::Begin() {
    if (!FShown) return false;
    FShown->SetBindDataSet(nullptr);
    FEdited = FShown->Clone();
    FEdited->Edit();
    FEdited->SetBindDataSet(FDataSet.get());
    return true;
}

void TConfigurationMemberEdit::Drop() {
    if (FEdited) {
        FEdited->SetBindDataSet(nullptr);
        FEdited->Cancel();
    }
    FEdited.reset();
}

void TConfigurationMemberEdit::Calculate() {
    FEdited->Calculate();
    FEdited->SendUpdates();
}

std::unique_ptr<TConfigMemberOrm> TConfigurationMemberEdit::EvaluatedCopy() const {
    if (!FEdited || !FItem.Item()) return nullptr;
    auto copy = FEdited->Clone();
    copy->Edit();
    copy->EvaluateKeepingError(FItem.Item());
    if (copy->DataSet().CanModify()) copy->Post();
    return copy;
}

TConfigurationMemberEdit::TReplaced
TConfigurationMemberEdit::ReplaceShown(const QModelIndex& ARow, std::unique_ptr<TConfigMemberOrm> ACopy) {
    TReplaced replaced;
    if (!FItem.Item()) return replaced;
    TConfigMemberOrm::TMembers& members = FItem.Item()->Configuration();
    const auto entry = std::find_if(members.begin(), members.end(),
                                    [this](const auto& AMember) { return AMember.get() == FShown; });
    if (!ARow.isValid() || entry == members.end()) return replaced;
    replaced.Old = std::move(*entry);
    *entry = std::move(ACopy);
    TConfigMemberOrm* copy = entry->get();
    copy->TagFloat = replaced.Old->TagFloat;
    FTree.ReplaceMember(ARow, copy);
    replaced.WasBound = replaced.Old->BindDataSet() != nullptr;
    replaced.Old->SetBindDataSet(nullptr);
    FShown = copy;
    if (replaced.WasBound) BindShown();
    return replaced;
}

std::unique_ptr<TConfigMemberOrm> TConfigurationMemberEdit::TakeEdited() {
    FEdited->SendUpdates();
    FEdited->Field(QStringLiteral("NM_COMPONENT")).SetRequired(false);
    if (FEdited->DataSet().CanModify()) FEdited->Post();
    FEdited->SetOnCalculate({});
    FEdited->SetBindDataSet(nullptr);
    return std::move(FEdited);
}

QChar TConfigurationMemberEdit::Layout() const {
    return ConfigurationForm::Letter(FEdited->Field(QStringLiteral("LAYOUT")));
}

QChar TConfigurationMemberEdit::Orientation() const {
    return ConfigurationForm::Letter(FEdited->Field(QStringLiteral("ORIENTATION")));
}

bool TConfigurationMemberEdit::TakesChoices() const {
    return FEdited && FEdited->DataSet().CanModify();
}

void TConfigurationMemberEdit::SetLayout(const QString& ALetter) {
    TOrmField& layout = FEdited->Field(QStringLiteral("LAYOUT"));
    if (ALetter.isEmpty()) {
        layout.Clear();
        FEdited->Field(QStringLiteral("ORIENTATION")).Clear();
    } else {
        layout.SetAsString(ALetter);
    }
}

void TConfigurationMemberEdit::SetOrientation(QChar AOrientation) {
    FEdited->Field(QStringLiteral("ORIENTATION")).SetAsString(QString(AOrientation));
}

bool TConfigurationMemberEdit::WriteWizardDimensions() {
    const QStringList axes = ConfigurationForm::WizardAxes(Layout(), Orientation());
    if (axes.isEmpty()) return false;
    const TConfigMemberOrm::TSynonyms synonyms = FItem.Synonyms();
    const auto nameFor = [&synonyms](const QString& AVariable) {
        const QString synonym = synonyms->value(AVariable).SynonymName.trimmed();
        return synonym.isEmpty() ? AVariable : synonym.toUpper();
    };
    FEdited->Field(QStringLiteral("FORMULA_DIM_X")).SetAsString(nameFor(axes[0]));
    FEdited->Field(QStringLiteral("FORMULA_DIM_Y")).SetAsString(nameFor(axes[1]));
    FEdited->Field(QStringLiteral("FORMULA_DIM_Z")).SetAsString(QStringLiteral("19"));
    FEdited->SendUpdates();
    return true;
}

void TConfigurationMemberEdit::ZeroUnusedOpacities() {
    for (int n = 1; n <= 3; ++n)
        if (FEdited->Field(QStringLiteral("USE_OPAC_%1").arg(n)).AsString() == QLatin1String("N"))
            FEdited->Field(QStringLiteral("OPACITY_%1").arg(n)).SetAsInteger(0);
    FEdited->SendUpdates();
}

void TConfigurationMemberEdit::TakeScripts(const QString& AInitial, const QString& AFinal) {
    const auto take = [this](const QString& AField, const QString& AText) {
        TOrmField& field = FEdited->Field(AField);
        if (AText.trimmed().isEmpty())
            field.Clear();
        else
            field.SetAsString(AText);
    };
    take(QStringLiteral("SCRIPT_INITIAL"), AInitial);
    take(QStringLiteral("SCRIPT_FINAL"), AFinal);
}

void TConfigurationMemberEdit::UseSynonyms(const TConfigMemberOrm::TSynonyms& ASynonyms) {
    if (!ASynonyms->isEmpty()) FEdited->SetSynonyms(ASynonyms);
}

std::optional<TConfigurationMemberEdit::TScriptFault>
TConfigurationMemberEdit::ScriptFault(bool AFinal) const {
    const QString text =
        FEdited->Field(AFinal ? QStringLiteral("SCRIPT_FINAL") : QStringLiteral("SCRIPT_INITIAL")).AsString();
    if (text.trimmed().isEmpty()) return std::nullopt;
    TConfigMemberScript script;
    if (script.Compile(text, AFinal, FItem.Item())) return std::nullopt;
    return TScriptFault{script.ErrorLine(), script.ErrorText()};
}

std::optional<TFormulaFault> TConfigurationMemberEdit::FormulaFault() {
    return WithinEdit(*FEdited, [this] { return FEdited->FirstFormulaFault(FItem.Item()); });
}

void TConfigurationMemberEdit::EvaluateWithBranch() {
    try {
        FItem.Model().EvaluateComponent(*FEdited, *FItem.Item());
        FItem.Model().EvaluateEconomic(*FEdited, *FItem.Item());
        ExpandEditedBranch();
    } catch (const Exception&) {
        FEdited->Configuration().clear();
        throw;
    }
}

// The branch below the edited member is read again from the stored rows.
void TConfigurationMemberEdit::ExpandEditedBranch() {
    TConfigMemberOrm& member = *FEdited;
    member.Configuration().clear();
    const QString station = member.Field(QStringLiteral("CD_MNF_STATION")).AsString();
    if (!member.DataSet().CanModify()) member.Edit();
    FItem.Model().LoadConfiguration(member, member.Configuration(), station,
                                    member.Field(QStringLiteral("DS_MNF_STATION")).AsString(), station);
    if (FItem.Composes(member))
        throw EcvRecursiveCompositionNotAllowed(EcvRecursiveCompositionNotAllowed::Text);
}
