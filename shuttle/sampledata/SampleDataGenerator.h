#pragma once

#include "BankRow.h"
#include "Corvelan.LanguageLocation.h"
#include "PersonRow.h"
#include "SampleVocabulary.h"

#include <memory>

// The mail domain of every invented address: reserved, so that no mail reaches anyone.
inline constexpr char SampleMailDomain[] = "example.com";

// The city drawn for one person, its postal code completed.
struct TCity {
    QString City;
    QString County;
    QString PostCode;
};

// Invented persons, firms and bank accounts for demonstration data, in Spanish or in
// English. Each creation seeds the process-wide random source again (SampleRandom);
// every draw comes from it, in the order the operations below state.
class TDataGenerator {
public:
    TDataGenerator();

    TLanguageLocation Language() const { return FLanguage; }
    // Stores the language and builds its city and bank lists, replacing the former ones.
    void SetLanguage(TLanguageLocation value);
    // A new posted row; asked before SetLanguage, the English lists are built first.
    std::unique_ptr<TPersonRow> GetAPerson();
    std::unique_ptr<TBankRow> GetABank();

    // The lists of the language set, or none before SetLanguage.
    const TCityPostsList* CityPosts() const { return FCityPosts.get(); }
    const TBankList* Banks() const { return FBanks.get(); }

private:
    friend class TDataGeneratorProbe;

    bool IsSpanish() const;
    void EnsureLists();

    QString GetAName() const;
    QString GetASurname() const;
    QString GetADsCustomer() const;
    QString GetADSBusiness() const;
    QString GetAAddressNumber() const;
    QString GetALN1_Address() const;
    QString GetALN2_Address() const;
    QString GetAPhone() const;
    QString GetAFloorLetter() const;
    QString GetASingleNumber() const;
    QString GetCountry() const;
    QString GetFinancialID() const;
    QString GetEmail(const QString& prmCode) const;
    QString GenerateCode(const QString& prmName) const;
    TCity GetACity_ES() const;
    TCity GetACity_EN() const;
    // The postal code of a person living at `entry`.
    QString CompletePostCode_ES(const TCityPost& entry) const;
    QString CompletePostCode_EN(const TCityPost& entry) const;
    static QString ZeroLead(const QString& prmDigits, int prmWidth);

    TLanguageLocation FLanguage = TLanguageLocation::n___n;
    std::unique_ptr<TCityPostsList> FCityPosts;
    std::unique_ptr<TBankList> FBanks;
};
