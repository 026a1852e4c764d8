#include "SampleDataGenerator.h"

#include "SampleRandom.h"

namespace {

// An entry of the list, every entry equally likely.
const QString& EntryOf(const TWordList& list) {
    const QStringList& words = SampleVocabulary::Words(list);
    return words[SampleRandom::DrawBelow(static_cast<int>(words.size()))];
}

QString DecimalBelow(int n) {
    return QString::number(SampleRandom::DrawBelow(n));
}

const QChar Blank = QLatin1Char(' ');

} // namespace

TDataGenerator::TDataGenerator() {
    SampleRandom::Reseed();
}

void TDataGenerator::SetLanguage(TLanguageLocation value) {
    FBanks.reset();
    FCityPosts.reset();
    FLanguage = value;
    FCityPosts = std::make_unique<TCityPostsList>(SampleVocabulary::CityPosts(IsSpanish()));
    FBanks = std::make_unique<TBankList>(SampleVocabulary::Banks(IsSpanish()));
}

bool TDataGenerator::IsSpanish() const {
    return IsSpanishLanguage(FLanguage);
}

void TDataGenerator::EnsureLists() {
    if (!FCityPosts || !FBanks) SetLanguage(FLanguage);
}

std::unique_ptr<TPersonRow> TDataGenerator::GetAPerson() {
    EnsureLists();
    auto person = std::make_unique<TPersonRow>(TDisplayFormats::Empty());
    person->Edit();
    person->FDS_PERSON->SetAsString(GetADsCustomer());
    if (SampleRandom::DrawBelow(101) > 80) person->FDS_BUSINESS->SetAsString(GetADSBusiness());
    person->FID_FISCAL->SetAsString(GetFinancialID());
    person->FCD_PERSON->SetAsString(GenerateCode(person->FDS_PERSON->AsString()));
    person->FADDRESS_1->SetAsString(GetALN1_Address());
    if (SampleRandom::DrawBelow(101) > 98) person->FADDRESS_2->SetAsString(GetALN2_Address());
    const TCity city = IsSpanish() ? GetACity_ES() : GetACity_EN();
    person->FCITY->SetAsString(city.City);
    person->FPROVINCE->SetAsString(city.County);
    person->FPOSTAL_CODE->SetAsString(city.PostCode);
    person->FCOUNTRY->SetAsString(GetCountry());
    person->FPHONE_1->SetAsString(GetAPhone());
    person->FPHONE_2->SetAsString(GetAPhone());
    person->FEMAIL->SetAsString(GetEmail(person->FCD_PERSON->AsString()));
    person->Post();
    return person;
}

std::unique_ptr<TBankRow> TDataGenerator::GetABank() {
    EnsureLists();
    const TBank& entry = (*FBanks)[SampleRandom::DrawBelow(static_cast<int>(FBanks->size()))];
    auto bank = std::make_unique<TBankRow>(TDisplayFormats::Empty());
    bank->Edit();
    bank->FCD_BANK->SetAsString(entry.Entity);
    bank->FDS_BANK->SetAsString(entry.Name);
    bank->FSWIFT->SetAsString(ZeroLead(DecimalBelow(1000000), 6));
    QString iban;
    for (int group = 0; group < 5; ++group)
        iban += ZeroLead(DecimalBelow(10000), 4) + Blank;
    bank->FIBAN->SetAsString(iban);
    bank->Post();
    return bank;
}

QString TDataGenerator::GetAName() const {
    return EntryOf(IsSpanish() ? ArrNames_ES : ArrNames_EN);
}

QString TDataGenerator::GetASurname() const {
    return EntryOf(IsSpanish() ? ArrSurNames_ES : ArrSurNames_EN);
}

QString TDataGenerator::GetADsCustomer() const {
    // Each part is drawn in its own statement: the order of the draws is fixed.
    const QString name = GetAName();
    const QString middle = IsSpanish() ? GetASurname() : EntryOf(ArrINITIALS_EN);
    const QString last = GetASurname();
    return name + Blank + middle + Blank + last;
}

QString TDataGenerator::GetADSBusiness() const {
    if (IsSpanish()) {
        const QString activity = EntryOf(ArrActivities_ES);
        return activity + Blank + EntryOf(ArrEnterprises_ES);
    }
    if (SampleRandom::DrawBelow(101) > 40) {
        const QString activity = EntryOf(ArrActivities_EN);
        return activity + Blank + EntryOf(ArrEnterprises_EN);
    }
    const QString enterprise = EntryOf(ArrEnterprises_EN);
    return enterprise + Blank + EntryOf(ArrActivities_EN);
}

QString TDataGenerator::GetAAddressNumber() const {
    if (!IsSpanish()) return DecimalBelow(800);
    const QString number = DecimalBelow(100);
    const QString floor = DecimalBelow(10);
    return number + QLatin1String(", ") + floor + QStringLiteral("º ") + GetAFloorLetter();
}

QString TDataGenerator::GetALN1_Address() const {
    if (IsSpanish()) {
        const QString wayType = EntryOf(ArrWayTypes_ES);
        const QString street = EntryOf(ArrAddress_ES);
        return wayType + Blank + street + Blank + GetAAddressNumber();
    }
    const QString number = GetAAddressNumber();
    return number + Blank + EntryOf(ArrAddress_EN);
}

QString TDataGenerator::GetALN2_Address() const {
    if (IsSpanish()) {
        const QString group = EntryOf(ArrGroups_ES);
        return group + Blank + EntryOf(ArrAddress_ES);
    }
    const QString number = GetAAddressNumber();
    const QString group = EntryOf(ArrGroups_EN);
    return number + Blank + group + Blank + EntryOf(ArrAddress_EN);
}

QString TDataGenerator::GetAPhone() const {
    QString phone = QStringLiteral("555 ");
    for (int i = 0; i < 3; ++i)
        phone += GetASingleNumber();
    phone += Blank;
    for (int i = 0; i < 3; ++i)
        phone += GetASingleNumber();
    return phone;
}

QString TDataGenerator::GetAFloorLetter() const {
    return EntryOf(ArrFloorLetters);
}

QString TDataGenerator::GetASingleNumber() const {
    return DecimalBelow(10);
}

QString TDataGenerator::GetCountry() const {
    return IsSpanish() ? QStringLiteral("España") : QStringLiteral("United Kingdom");
}

QString TDataGenerator::GetFinancialID() const {
    QString id;
    for (int digits : {2, 3, 3}) {
        if (!id.isEmpty()) id += QLatin1Char('.');
        for (int i = 0; i < digits; ++i)
            id += GetASingleNumber();
    }
    return id + QLatin1Char('-') + GetAFloorLetter();
}

QString TDataGenerator::GetEmail(const QString& prmCode) const {
    QString local = prmCode;
    for (QChar& character : local)
        if (character >= QLatin1Char('A') && character <= QLatin1Char('Z'))
            character = QChar(character.unicode() - 'A' + 'a');
    return local + QLatin1Char('@') + QLatin1String(SampleMailDomain);
}

QString TDataGenerator::GenerateCode(const QString& prmName) const {
    QString code;
    for (const QString& word : prmName.split(Blank, Qt::SkipEmptyParts))
        code += word.left(2);
    for (int i = 0; i < 4; ++i)
        code += GetASingleNumber();
    return code;
}

TCity TDataGenerator::GetACity_ES() const {
    const TCityPost& entry = (*FCityPosts)[SampleRandom::DrawBelow(static_cast<int>(FCityPosts->size()))];
    return {entry.City, entry.County, CompletePostCode_ES(entry)};
}

TCity TDataGenerator::GetACity_EN() const {
    const TCityPost& entry = (*FCityPosts)[SampleRandom::DrawBelow(static_cast<int>(FCityPosts->size()))];
    return {entry.City, entry.County, CompletePostCode_EN(entry)};
}

QString TDataGenerator::CompletePostCode_ES(const TCityPost& entry) const {
    if (!entry.IsCapital) return entry.PostCode;
    const QString first = GetASingleNumber();
    return entry.PostCode + QLatin1Char('0') + first + GetASingleNumber();
}

QString TDataGenerator::CompletePostCode_EN(const TCityPost& entry) const {
    const QString district = GetASingleNumber();
    const QString sector = GetASingleNumber();
    const QString first = GetAFloorLetter();
    return entry.PostCode + district + Blank + sector + first + GetAFloorLetter();
}

QString TDataGenerator::ZeroLead(const QString& prmDigits, int prmWidth) {
    const auto zeros = std::max<qsizetype>(0, prmWidth - prmDigits.size());
    return QString(zeros, QLatin1Char('0')) + prmDigits.left(prmWidth);
}
