#pragma once

#include "ConfigMemberFields.h"
#include "IntlSynonyms.h"
#include "ModelMasterData.h"
#include "ORMSynonym.h"

#include <QStringList>

#include <vector>

class TSetup;

// The outcome of the synonym rules, in the order they are checked.
enum class TSynonymRule {
    srValid = -1,
    srFieldNameNotInList = 1,
    srSynonymIsAField = 2,
    srSynonymRepeated = 3,
    srFieldNameEmpty = 4,
    srSynonymEmpty = 5,
    srInvalidCharacter = 6, // the model has said which character
};

// The synonyms of the formula fields (table SYNONYMS), keyed by the field name. Besides
// the list it keeps the formula field names, the first synonyms in use and the fields
// no row names yet.
class TSynonymsModel : public TMasterDataModel {
public:
    TSynonymsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;

    // A new dictionary of the table's rows as they are now; fails on a database error
    // or on two rows whose field names are equal once trimmed.
    TSynonymDictionary GetSynonyms() const;
    // Refills the field names, the synonyms in use and the fields not assigned.
    void FeedLists();
    const QStringList& FieldNames() const { return FFieldNames; }
    const QStringList& AssignedSynonyms() const { return FAssignedSynonyms; }
    const QStringList& UnassignedFields() const { return FUnassignedFields; }

    // The row being modified (its field name as stored), or none for a new row: its own
    // synonyms do not count as repeated.
    void SetEditedRow(const QString& AFieldName) { FEditedRow = AFieldName; }
    void SetLanguage(TLanguageLocation ALanguage) { FTexts.ChangeLanguage(ALanguage); }
    // The first rule the record breaks; an invalid character is reported here.
    TSynonymRule CheckRules(const TCustomOrm& ARecord) const;
    // The rules, each broken one said in the user's language.
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;
    QString RuleText(TSynonymRule ARule) const;

    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    void Delete(TCustomOrm& ARecord) override;

protected:
    TMasterFailureTexts FailureTexts() const override;

private:
    struct TRow {
        QString FieldName;
        TSynonymPair Pair;
    };
    std::vector<TRow> ReadRows() const;
    bool IsRepeated(const QString& ASynonym, const QString& AOther, const std::vector<TRow>& ARows) const;

    QStringList FFieldNames;
    QStringList FAssignedSynonyms;
    QStringList FUnassignedFields;
    QString FEditedRow;
    TIntlSynonyms FTexts;
};

// The synonyms without a screen, for the services that expand formulas: the model on
// the settings' enterprise connection, initialised. Ask it for a dictionary per operation.
class TSynonymsService {
public:
    explicit TSynonymsService(TSetup& ASetup);
    TSynonymDictionary GetSynonyms() const { return FModel.GetSynonyms(); }
    TSynonymsModel& Model() { return FModel; }

private:
    TSynonymsModel FModel;
};
