#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The words the sample data generator draws from, in a Spanish and an English form.
// Each list is a UTF-8 file among the program's resources (vocabulary/), read once at
// first use; an entry held several times is drawn that much more often.

// One entry of the city list. Spanish capitals hold the two-digit province number in
// PostCode, other Spanish towns their whole postal code; English entries the postcode area.
struct TCityPost {
    TCityPost(QString prmCity, QString prmCounty, QString prmPostCode, bool prmIsCapital)
        : City(std::move(prmCity)), County(std::move(prmCounty)), PostCode(std::move(prmPostCode)),
          IsCapital(prmIsCapital) {}

    QString City;
    QString County;
    QString PostCode;
    bool IsCapital;
};

// One entry of the bank list: the four-digit bank code and the bank's name.
struct TBank {
    TBank(QString prmEntity, QString prmName) : Entity(std::move(prmEntity)), Name(std::move(prmName)) {}

    QString Entity;
    QString Name;
};

using TCityPostsList = std::vector<TCityPost>;
using TBankList = std::vector<TBank>;

// A fixed list of words: its file among the resources and the number of its entries.
struct TWordList {
    const char* Resource;
    int Elements;
};

constexpr int ElementsWAYTYPES_ES = 16;
constexpr int ElementsACTIVITIES_ES = 32;
constexpr int ElementsACTIVITIES_EN = 31;
constexpr int ElementsENTERPRISES_ES = 32;
constexpr int ElementsENTERPRISES_EN = 98;
constexpr int ElementsGROUPS_ES = 12;
constexpr int ElementsGROUPS_EN = 6;
constexpr int ElementsINITIALS_EN = 23;
constexpr int ElementsNAMES_ES = 632;
constexpr int ElementsNAMES_EN = 5244;
constexpr int ElementsSURNAMES_ES = 5152;
constexpr int ElementsSURNAMES_EN = 1443;
constexpr int ElementsADDRESS_ES = 1465;
constexpr int ElementsADDRESS_EN = 4850;
constexpr int ElementsFLOORLETTERS = 17;
constexpr int ElementsCITIES_ES = 268;
constexpr int ElementsCITIES_EN = 1498;
constexpr int ElementsBANKS_ES = 30;
constexpr int ElementsBANKS_EN = 39;

inline constexpr TWordList ArrWayTypes_ES{"WayTypes_ES", ElementsWAYTYPES_ES};
inline constexpr TWordList ArrActivities_ES{"Activities_ES", ElementsACTIVITIES_ES};
inline constexpr TWordList ArrActivities_EN{"Activities_EN", ElementsACTIVITIES_EN};
inline constexpr TWordList ArrEnterprises_ES{"Enterprises_ES", ElementsENTERPRISES_ES};
inline constexpr TWordList ArrEnterprises_EN{"Enterprises_EN", ElementsENTERPRISES_EN};
inline constexpr TWordList ArrGroups_ES{"Groups_ES", ElementsGROUPS_ES};
inline constexpr TWordList ArrGroups_EN{"Groups_EN", ElementsGROUPS_EN};
inline constexpr TWordList ArrINITIALS_EN{"Initials_EN", ElementsINITIALS_EN};
inline constexpr TWordList ArrNames_ES{"Names_ES", ElementsNAMES_ES};
inline constexpr TWordList ArrNames_EN{"Names_EN", ElementsNAMES_EN};
inline constexpr TWordList ArrSurNames_ES{"SurNames_ES", ElementsSURNAMES_ES};
inline constexpr TWordList ArrSurNames_EN{"SurNames_EN", ElementsSURNAMES_EN};
inline constexpr TWordList ArrAddress_ES{"Address_ES", ElementsADDRESS_ES};
inline constexpr TWordList ArrAddress_EN{"Address_EN", ElementsADDRESS_EN};
inline constexpr TWordList ArrFloorLetters{"FloorLetters", ElementsFLOORLETTERS};

namespace SampleVocabulary {

// The entries of a list, in their stored order; throws when the program's copy of the
// list is missing or holds another number of entries.
const QStringList& Words(const TWordList& list);
// The city and bank entries of one language, in their stored order.
const TCityPostsList& CityPosts(bool spanish);
const TBankList& Banks(bool spanish);

} // namespace SampleVocabulary
