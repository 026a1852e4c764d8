#include "ItemEditing.h"

#include "ConfigEditBracket.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.TextFormat.h"
#include "IntlItems.h"
#include "ModelConfigurations.h"

namespace {

const QString CodeField = QStringLiteral("CD_ITEM");

QString TextOf(const TCustomOrm& ARecord, const char* AName) {
    const TOrmField* field = ARecord.FindField(QString::fromLatin1(AName));
    return field ? field->AsString() : QString();
}

// A blank script is no script.
void ClearWhenBlank(TOrmField& AField) {
    if (!AField.IsNull() && AField.AsString().trimmed().isEmpty()) AField.Clear();
}

} // namespace

bool TItemEditing::CodeLocked(const QString& ACode) {
    TDBIntegrity& integrity = *FModel.DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(ACode);
    FOriginalCode = ACode;
    return integrity.IsReferenced();
}

QString TItemEditing::DuplicateCode(TItemEditState AState, const TItemOrm& AEdited) {
    const TOrmField& code = AEdited.Field(CodeField);
    bool taken = false;
    if (AState == TItemEditState::Insert) {
        taken = FModel.ItemExists(code.AsString());
    } else {
        TDBIntegrity& integrity = *FModel.DBIntegrity();
        integrity.ClearOriginalValues();
        integrity.AddOriginalValue(FOriginalCode);
        integrity.ClearCurrentValues();
        integrity.AddCurrentValue(&code);
        taken = integrity.Exists();
    }
    if (!taken) return QString();
    return FormatText(TIntlCommon::TextPKProvidedExists, {TIntlCommon::LabelCode});
}

QString TItemEditing::TakeOverFamilyProperties(const TItemOrm& AEdited, TItemProperties& AProperties) {
    const QString family = AEdited.Field(QStringLiteral("CD_FAMILY")).AsString();
    if (family.trimmed().isEmpty() || AProperties.Count() > 0) return QString();
    return AProperties.Synchronize(FModel.DBController(), FModel.DisplayFormats(), family,
                                   AEdited.Field(CodeField).AsString());
}

void TItemEditing::Accept(const TItemAcceptance& AAcceptance) {
    if (!AAcceptance.Edited) throw Exception(QStringLiteral("There is no item being edited"));
    TItemOrm& edited = *AAcceptance.Edited;
    const QString code = edited.Field(CodeField).AsString();
    TTransaction transaction(FModel.DBController());
    if (AAcceptance.State == TItemEditState::Modify) {
        if (!AAcceptance.Shown) throw Exception(QStringLiteral("The item before the edit is missing"));
        if (AAcceptance.Prices) AAcceptance.Prices->Write(FModel);
        if (AAcceptance.Properties) AAcceptance.Properties->Write(FModel);
        FModel.Update(edited, *AAcceptance.Shown);
    } else if (AAcceptance.State == TItemEditState::Insert) {
        FModel.Insert(edited);
        if (!AAcceptance.CloneOrigin.isEmpty()) {
            CompleteClone(AAcceptance, code);
        } else {
            // A new item keeps what was typed into its lists, under its new code.
            if (AAcceptance.Prices) AAcceptance.Prices->Write(FModel, code);
            if (AAcceptance.Properties) AAcceptance.Properties->Write(FModel, code);
        }
    } else {
        throw Exception(QStringLiteral("The item is not being edited"));
    }
    transaction.Commit();
}

void TItemEditing::CompleteClone(const TItemAcceptance& AAcceptance, const QString& ACode) {
    const TCloneOptions& options = AAcceptance.CloneOptions;
    const QString& origin = AAcceptance.CloneOrigin;
    if (options.Configuration) {
        FModel.UpdateClonedConfiguration(*AAcceptance.Edited);
        // The clone's members are the origin's stored rows as loaded: one statement copies
        // them under the new code, as the members would be inserted one by one.
        FModel.CopyConfigurationFrom(origin, ACode);
    }
    if (AAcceptance.Prices)
        AAcceptance.Prices->Insert(FModel, ACode);
    else if (options.Prices)
        FModel.ClonePrices(origin, ACode);
    if (AAcceptance.Properties)
        AAcceptance.Properties->Insert(FModel, ACode);
    else if (options.Properties)
        FModel.CloneProperties(origin, ACode);
    if (options.Images) FModel.CloneImages(origin, ACode);
    if (options.Documents) FModel.CloneFiles(origin, ACode);
}

void TItemEditing::Reload(const QString& ACode, TItemPrices& APrices, TItemProperties& AProperties) {
    TTransaction transaction(FModel.DBController());
    APrices.Load(FModel, ACode);
    AProperties.Load(FModel, ACode);
    transaction.Commit();
}

void TItemEditing::ReloadForNew(TItemPrices& APrices, TItemProperties& AProperties) {
    APrices.LoadEmpty(FModel);
    AProperties.Clear();
}

std::unique_ptr<TItemOrm> TItemEditing::PrepareClone(const TItemOrm& AShown) {
    std::unique_ptr<TItemOrm> copy = AShown.Clone();
    copy->Configuration().clear();
    {
        TConfigurationsModel configurations(FModel.DBController(), FModel.DisplayFormats(), true);
        configurations.LoadConfiguration(*copy, copy->Configuration(), TextOf(*copy, "CD_MNF_STATION"),
                                         TextOf(*copy, "DS_MNF_STATION"), QString());
    }
    WithinEdit(*copy, [&] {
        ClearWhenBlank(copy->Field(QStringLiteral("SCRIPT_DRAWING")));
        ClearWhenBlank(copy->Field(QStringLiteral("SCRIPT_STL")));
        return 0;
    });
    return copy;
}

void TItemEditing::LoadClonePrices(const QString& AOrigin, bool ATake, TItemPrices& APrices) {
    if (ATake)
        APrices.Load(FModel, AOrigin);
    else
        APrices.LoadEmpty(FModel);
}

void TItemEditing::LoadCloneProperties(const QString& AOrigin, bool ATake, TItemProperties& AProperties) {
    if (ATake)
        AProperties.Load(FModel, AOrigin);
    else
        AProperties.Clear();
}

void TItemEditing::TakeCloneParts(const TItemOrm& AOrigin, const TCloneOptions& AOptions, TItemOrm& AClone) {
    WithinEdit(AClone, [&] {
        for (const char* picture : {"IMG_DRAW_1", "IMG_DRAW_2", "IMG_DRAW_3"}) {
            TOrmField& field = AClone.Field(QLatin1String(picture));
            const TOrmField& origin = AOrigin.Field(QLatin1String(picture));
            if (AOptions.Images && !origin.IsNull())
                field.Assign(origin);
            else
                field.Clear();
        }
        const bool configured =
            AOptions.Configuration && AOrigin.Field(QStringLiteral("HAS_CONFIGURATION")).AsString() == u"Y";
        AClone.Field(QStringLiteral("HAS_CONFIGURATION"))
            .SetAsString(configured ? QStringLiteral("Y") : QStringLiteral("N"));
        return 0;
    });
}

TDeleteRefusal TItemEditing::DeleteRefusal(const TItemOrm& AShown) {
    const QString code = AShown.Field(CodeField).AsString();
    TDBIntegrity& integrity = *FModel.DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(code);
    if (integrity.IsReferenced())
        return {FormatText(TIntlCommon::TextReferencedInTable, {code, integrity.LastTableName()}), false};
    if (AShown.Field(QStringLiteral("HAS_CONFIGURATION")).AsString() == QStringLiteral("Y"))
        return {TIntlItems::TextBeforeDeleteConfiguration, true};
    return {};
}

bool TItemEditing::ClearLookup(TItemOrm& AEdited, const QString& AColumn,
                               const TItemProperties& AProperties) {
    static const QStringList lookups{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("CD_CATALOGUE"),
                                     QStringLiteral("CD_TAX"), QStringLiteral("CD_COLOR"),
                                     QStringLiteral("CD_FAMILY")};
    if (!lookups.contains(AColumn)) return false;
    if (AColumn == QStringLiteral("CD_FAMILY") && AProperties.HasLiveRows()) return false;
    if (AEdited.DataSet().CanModify()) {
        AEdited.Field(AColumn).Clear();
        return true;
    }
    // A required code emptied here is refused by the form's validation on Accept.
    AEdited.Edit();
    AEdited.Field(AColumn).Clear();
    PostAllowingMissingValues(AEdited);
    return true;
}
