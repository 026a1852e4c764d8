// The generator of invented persons, firms and bank accounts, and the lists it draws from.
#include "SampleDataGenerator.h"
#include "Corvelan.Exceptions.h"
#include "SampleRandom.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

// Reaches the generator's own operations.
class TDataGeneratorProbe {
public:
    explicit TDataGeneratorProbe(TDataGenerator& generator) : FGenerator(generator) {}

    QString GenerateCode(const QString& name) const { return FGenerator.GenerateCode(name); }
    QString GetEmail(const QString& code) const { return FGenerator.GetEmail(code); }
    QString GetAFloorLetter() const { return FGenerator.GetAFloorLetter(); }
    QString PostCode_ES(const TCityPost& entry) const { return FGenerator.CompletePostCode_ES(entry); }
    QString PostCode_EN(const TCityPost& entry) const { return FGenerator.CompletePostCode_EN(entry); }
    static QString ZeroLead(const QString& digits, int width) {
        return TDataGenerator::ZeroLead(digits, width);
    }

private:
    TDataGenerator& FGenerator;
};

namespace {

class SampleData : public ::testing::Test {
protected:
    void SetUp() override { SampleRandom::FixSeed(20261219); }
    void TearDown() override { SampleRandom::FixSeed(std::nullopt); }

    static TDataGenerator Generator(TLanguageLocation language) {
        TDataGenerator generator;
        generator.SetLanguage(language);
        return generator;
    }
};

// Every column of a person as one text, null columns marked.
QString Columns(const TPersonRow& person) {
    QStringList values;
    for (const TOrmField* field :
         {person.FDS_PERSON, person.FDS_BUSINESS, person.FID_FISCAL, person.FCD_PERSON, person.FADDRESS_1,
          person.FADDRESS_2, person.FCITY, person.FPROVINCE, person.FPOSTAL_CODE, person.FCOUNTRY,
          person.FPHONE_1, person.FPHONE_2, person.FEMAIL})
        values << (field->IsNull() ? QStringLiteral("<null>") : field->AsString());
    return values.join(QLatin1Char('|'));
}

bool Matches(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

TEST_F(SampleData, LanguageChoosesVocabularyAndCountry) {
    struct Case {
        TLanguageLocation Language;
        bool Spanish;
    };
    for (const Case& c : {Case{TLanguageLocation::es_ES, true}, Case{TLanguageLocation::es_MX, true},
                          Case{TLanguageLocation::es_VE, true}, Case{TLanguageLocation::eu_ES, false},
                          Case{TLanguageLocation::ca_ES, false}, Case{TLanguageLocation::gl_ES, false},
                          Case{TLanguageLocation::en_GB, false}, Case{TLanguageLocation::n___n, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Language));
        TDataGenerator generator = Generator(c.Language);
        ASSERT_NE(generator.CityPosts(), nullptr);
        EXPECT_EQ(generator.CityPosts()->size(), size_t(c.Spanish ? ElementsCITIES_ES : ElementsCITIES_EN));
        EXPECT_EQ(generator.Banks()->size(), size_t(c.Spanish ? ElementsBANKS_ES : ElementsBANKS_EN));
        const QStringList& names = SampleVocabulary::Words(c.Spanish ? ArrNames_ES : ArrNames_EN);
        for (int i = 0; i < 20; ++i) {
            const auto person = generator.GetAPerson();
            EXPECT_EQ(person->FCOUNTRY->AsString(),
                      c.Spanish ? QStringLiteral("España") : QStringLiteral("United Kingdom"));
            const QString name = person->FDS_PERSON->AsString();
            EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& first) {
                return name.startsWith(first + QLatin1Char(' '));
            })) << name.toStdString();
            EXPECT_TRUE(Matches(c.Spanish ? QStringLiteral(R"(\d{5})")
                                          : QStringLiteral(R"([A-Z][A-Z0-9]?\d \d[A-H]{2})"),
                                person->FPOSTAL_CODE->AsString()))
                << person->FPOSTAL_CODE->AsString().toStdString();
        }
    }
}

TEST_F(SampleData, CodesAndMailAddresses) {
    TDataGenerator generator = Generator(TLanguageLocation::es_ES);
    TDataGeneratorProbe probe(generator);
    const std::pair<const char*, const char*> cases[] = {
        {"ÁLVARO OÑATE CÁMARA", "ÁLOÑCÁ"},
        {"  ANTONIO   GONZALEZ ZURBANO ", "ANGOZU"},
        {"OLIVER K. SMITH", "OLK.SM"},
        {"Mª CARMEN SAN ANDRES GIL", "MªCASAANGI"},
    };
    for (const auto& [name, prefix] : cases) {
        const QString code = probe.GenerateCode(QString::fromUtf8(name));
        EXPECT_TRUE(Matches(QString::fromUtf8(prefix) + QStringLiteral(R"(\d{4})"), code))
            << code.toStdString();
    }
    EXPECT_EQ(probe.GetEmail(QStringLiteral("ÁLOÑCÁ1234")), QStringLiteral("ÁloÑcÁ1234@example.com"));
    EXPECT_EQ(probe.GetEmail(QStringLiteral("OLK.SM0042")), QStringLiteral("olk.sm0042@example.com"));
}

TEST_F(SampleData, PersonRowCutsLongValuesAndClones) {
    TDataGenerator generator = Generator(TLanguageLocation::es_ES);
    auto person = generator.GetAPerson();
    while (!person->FADDRESS_2->IsNull())
        person = generator.GetAPerson();
    person->Edit();
    person->FDS_BUSINESS->SetAsString(QStringLiteral("Servicios Informáticos del Valle"));
    person->Post();
    EXPECT_EQ(person->FDS_BUSINESS->AsString(), QStringLiteral("Servicios Infor"));
    EXPECT_EQ(person->GetVersion(), QStringLiteral("Construcción manual"));

    const auto copy = person->Clone();
    EXPECT_EQ(copy->State(), dsBrowse);
    EXPECT_EQ(Columns(*copy), Columns(*person));
    EXPECT_TRUE(copy->FADDRESS_2->IsNull());

    const auto bank = generator.GetABank();
    const auto bankCopy = bank->Clone();
    for (const auto& [source, target] : {std::pair{bank->FCD_BANK, bankCopy->FCD_BANK},
                                         {bank->FDS_BANK, bankCopy->FDS_BANK},
                                         {bank->FSWIFT, bankCopy->FSWIFT},
                                         {bank->FIBAN, bankCopy->FIBAN}})
        EXPECT_EQ(target->AsString(), source->AsString());
    EXPECT_EQ(bankCopy->GetVersion(), QStringLiteral("Construcción manual"));
}

TEST_F(SampleData, PostcodesAndPadding) {
    TDataGenerator generator = Generator(TLanguageLocation::es_ES);
    TDataGeneratorProbe probe(generator);
    for (int i = 0; i < 50; ++i) {
        const QString capital = probe.PostCode_ES(TCityPost("VITORIA-GASTEIZ", "Álava", "01", true));
        EXPECT_TRUE(Matches(QStringLiteral(R"(010\d\d)"), capital)) << capital.toStdString();
        EXPECT_EQ(probe.PostCode_ES(TCityPost("SALVATIERRA", "Álava", "01200", false)),
                  QStringLiteral("01200"));
        for (const char* area : {"AB", "E9"}) {
            const QString code = probe.PostCode_EN(TCityPost("Aberdeen", "Aberdeenshire", area, true));
            EXPECT_TRUE(Matches(QLatin1String(area) + QStringLiteral(R"(\d \d[A-H]{2})"), code))
                << code.toStdString();
        }
    }
    EXPECT_EQ(TDataGeneratorProbe::ZeroLead(QStringLiteral("42"), 6), QStringLiteral("000042"));
    EXPECT_EQ(TDataGeneratorProbe::ZeroLead(QStringLiteral("123456"), 6), QStringLiteral("123456"));
    EXPECT_EQ(TDataGeneratorProbe::ZeroLead(QStringLiteral("1234567"), 4), QStringLiteral("1234"));
}

// The form of every column over many persons and banks, in both languages.
TEST_F(SampleData, PersonsAndBanksHaveTheirForms) {
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        const bool spanish = language == TLanguageLocation::es_ES;
        TDataGenerator generator = Generator(language);
        QSet<QString> provincesWithTowns;
        for (int i = 0; i < 2000; ++i) {
            const auto person = generator.GetAPerson();
            ASSERT_EQ(person->State(), dsBrowse);
            for (const TOrmField* field :
                 {person->FDS_PERSON, person->FID_FISCAL, person->FCD_PERSON, person->FADDRESS_1,
                  person->FCITY, person->FPROVINCE, person->FPOSTAL_CODE, person->FCOUNTRY, person->FPHONE_1,
                  person->FPHONE_2, person->FEMAIL})
                EXPECT_FALSE(field->AsString().isEmpty());
            EXPECT_TRUE(Matches(QStringLiteral(R"(555 \d{3} \d{3})"), person->FPHONE_1->AsString()));
            EXPECT_TRUE(Matches(QStringLiteral(R"(555 \d{3} \d{3})"), person->FPHONE_2->AsString()));
            EXPECT_TRUE(
                Matches(QStringLiteral(R"(\d\d\.\d{3}\.\d{3}-[A-H])"), person->FID_FISCAL->AsString()));
            const QString code = person->FCD_PERSON->AsString();
            EXPECT_TRUE(Matches(QStringLiteral(R"(.{6,}\d{4})"), code)) << code.toStdString();
            EXPECT_EQ(person->FEMAIL->AsString(), TDataGeneratorProbe(generator).GetEmail(code));
            EXPECT_LE(person->FDS_BUSINESS->AsString().size(), 15);
            const QString line1 = person->FADDRESS_1->AsString();
            EXPECT_TRUE(spanish ? Matches(QStringLiteral(R"(\S+ .+ \d{1,2}, \dº [A-H])"), line1)
                                : Matches(QStringLiteral(R"(\d{1,3} .+)"), line1))
                << line1.toStdString();
            if (spanish) {
                const QString postal = person->FPOSTAL_CODE->AsString();
                const int province = postal.left(2).toInt();
                EXPECT_TRUE(province >= 1 && province <= 52) << postal.toStdString();
                if (!postal.mid(2, 1).startsWith(QLatin1Char('0'))) provincesWithTowns << postal.left(2);
            }
        }
        for (const QString& province : provincesWithTowns)
            EXPECT_LE(province.toInt(), 25)
                << "a town's code outside provinces 01 to 25: " << province.toStdString();
        for (int i = 0; i < 500; ++i) {
            const auto bank = generator.GetABank();
            ASSERT_EQ(bank->State(), dsBrowse);
            EXPECT_TRUE(Matches(QStringLiteral(R"(\d{4})"), bank->FCD_BANK->AsString()));
            EXPECT_FALSE(bank->FDS_BANK->AsString().isEmpty());
            EXPECT_TRUE(Matches(QStringLiteral(R"(\d{6})"), bank->FSWIFT->AsString()));
            EXPECT_TRUE(Matches(QStringLiteral(R"((\d{4} ){5})"), bank->FIBAN->AsString()));
        }
    }
}

// Sizes, distinct counts and forms of every list.
TEST_F(SampleData, VocabularyLists) {
    struct Case {
        const TWordList& List;
        int Distinct;
        bool NameWords; // every blank-separated word has two characters or more
    };
    const Case cases[] = {
        {ArrWayTypes_ES, 9, false},     {ArrActivities_ES, 32, false},  {ArrActivities_EN, 31, false},
        {ArrEnterprises_ES, 32, false}, {ArrEnterprises_EN, 98, false}, {ArrGroups_ES, 12, false},
        {ArrGroups_EN, 6, false},       {ArrINITIALS_EN, 23, true},     {ArrNames_ES, 611, true},
        {ArrNames_EN, 5171, true},      {ArrSurNames_ES, 5113, true},   {ArrSurNames_EN, 1321, true},
        {ArrAddress_ES, 1432, false},   {ArrAddress_EN, 3681, false},   {ArrFloorLetters, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List.Resource);
        const QStringList& words = SampleVocabulary::Words(c.List);
        EXPECT_EQ(words.size(), c.List.Elements);
        EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), c.Distinct);
        for (const QString& word : words) {
            EXPECT_FALSE(word.trimmed().isEmpty());
            EXPECT_EQ(word, word.trimmed());
            if (!c.NameWords) continue;
            EXPECT_EQ(word, word.toUpper()) << word.toStdString();
            for (const QString& part : word.split(QLatin1Char(' ')))
                EXPECT_GE(part.size(), 2) << word.toStdString();
        }
    }
    EXPECT_EQ(SampleVocabulary::Words(ArrFloorLetters).count(QStringLiteral("A")), 7);
    EXPECT_EQ(SampleVocabulary::Words(ArrWayTypes_ES).count(QStringLiteral("C/")), 8);
    EXPECT_EQ(SampleVocabulary::Words(ArrActivities_EN).indexOf(QStringLiteral("Mangemente")), 7);

    // Spanish cities: the head repeats one capital; provinces 01 to 25 each followed by
    // their towns, then the capitals of 26 to 52.
    const TCityPostsList& spanish = SampleVocabulary::CityPosts(true);
    ASSERT_EQ(spanish.size(), size_t(ElementsCITIES_ES));
    ASSERT_TRUE(spanish.front().IsCapital);
    std::vector<int> capitals;
    std::map<int, int> towns;
    QString current;
    for (size_t i = 1; i < spanish.size(); ++i) {
        const TCityPost& entry = spanish[i];
        if (entry.IsCapital) {
            ASSERT_EQ(entry.PostCode.size(), 2);
            current = entry.PostCode;
            capitals.push_back(entry.PostCode.toInt());
        } else {
            ASSERT_EQ(entry.PostCode.size(), 5) << entry.City.toStdString();
            EXPECT_TRUE(entry.PostCode.startsWith(current)) << entry.City.toStdString();
            ++towns[current.toInt()];
        }
    }
    ASSERT_EQ(capitals.size(), 52u);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(capitals[i], i + 1);
    EXPECT_EQ(std::count(capitals.begin(), capitals.end(), spanish.front().PostCode.toInt()), 1);
    ASSERT_EQ(towns.size(), 25u);
    for (const auto& [province, count] : towns) {
        EXPECT_LE(province, 25);
        EXPECT_TRUE(count >= 3 && count <= 18) << province;
    }

    // English cities: grouped by postcode area.
    const TCityPostsList& english = SampleVocabulary::CityPosts(false);
    ASSERT_EQ(english.size(), size_t(ElementsCITIES_EN));
    QSet<QString> areasDone, counties;
    QString area;
    for (const TCityPost& entry : english) {
        EXPECT_TRUE(entry.IsCapital);
        EXPECT_TRUE(Matches(QStringLiteral("[A-Z][A-Z0-9]?"), entry.PostCode))
            << entry.PostCode.toStdString();
        if (entry.PostCode != area) {
            EXPECT_FALSE(areasDone.contains(entry.PostCode))
                << "area split: " << entry.PostCode.toStdString();
            areasDone << entry.PostCode;
            area = entry.PostCode;
        }
        counties << entry.County;
    }
    EXPECT_EQ(areasDone.size(), 134);
    EXPECT_EQ(counties.size(), 123);
    EXPECT_EQ(english.front().PostCode, QStringLiteral("AB"));
    EXPECT_EQ(english.back().PostCode, QStringLiteral("ZE"));

    // Banks: Spanish codes distinct; the English list follows them, then repeats three.
    const TBankList& banksEs = SampleVocabulary::Banks(true);
    const TBankList& banksEn = SampleVocabulary::Banks(false);
    ASSERT_EQ(banksEs.size(), 30u);
    ASSERT_EQ(banksEn.size(), 39u);
    QSet<QString> codes;
    for (const TBank& bank : banksEs)
        codes << bank.Entity;
    EXPECT_EQ(codes.size(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(banksEn[i].Entity, banksEs[i].Entity) << i;
    const char* repeated[] = {"0108", "0156", "2103"};
    for (int i = 30; i < 39; ++i)
        EXPECT_EQ(banksEn[i].Entity, QLatin1String(repeated[(i - 30) % 3])) << i;
    EXPECT_EQ(banksEs[0].Name, QStringLiteral("BANCO BILBAO VIZCAYA ARGENTARIA"));
    EXPECT_EQ(banksEn[5].Name, QStringLiteral("Bank of Scotland"));
    EXPECT_EQ(banksEn[38].Name, QStringLiteral("Yorkshire Bank"));
}

// Draws uniform over their lists: the shares of the weighted choices.
TEST_F(SampleData, FrequenciesOverManyPersons) {
    const int persons = 100000;
    TDataGenerator generator = Generator(TLanguageLocation::es_ES);
    int firms = 0, secondLines = 0, streets = 0;
    for (int i = 0; i < persons; ++i) {
        const auto person = generator.GetAPerson();
        firms += !person->FDS_BUSINESS->IsNull();
        secondLines += !person->FADDRESS_2->IsNull();
        streets += person->FADDRESS_1->AsString().startsWith(QLatin1String("C/ "));
    }
    const auto share = [&](int count) { return 100.0 * count / persons; };
    EXPECT_NEAR(share(firms), 100.0 * 20 / 101, 1.0);
    EXPECT_NEAR(share(secondLines), 100.0 * 2 / 101, 1.0);
    EXPECT_NEAR(share(streets), 50.0, 1.0);

    TDataGeneratorProbe probe(generator);
    int letterA = 0;
    for (int i = 0; i < persons; ++i)
        letterA += probe.GetAFloorLetter() == QLatin1String("A");
    EXPECT_NEAR(share(letterA), 100.0 * 7 / 17, 1.0);
}

// The draws of one person or bank replayed from the random source in their stated order.
class TReplay {
public:
    explicit TReplay(bool spanish) : FSpanish(spanish) {}

    QString Person() {
        QStringList columns;
        // The elements of a braced list are evaluated in order, the operands of + are not.
        const QString name =
            FSpanish ? QStringList{Word(ArrNames_ES), Word(ArrSurNames_ES), Word(ArrSurNames_ES)}.join(' ')
                     : QStringList{Word(ArrNames_EN), Word(ArrINITIALS_EN), Word(ArrSurNames_EN)}.join(' ');
        columns << name.left(50);
        columns << (Below(101) > 80 ? Business().left(15) : QStringLiteral("<null>"));
        const QString fiscal = QStringList{Digits(2), Digits(3), Digits(3)}.join('.');
        columns << fiscal + '-' + Word(ArrFloorLetters);
        QString code;
        for (const QString& word : columns[0].split(' ', Qt::SkipEmptyParts))
            code += word.left(2);
        code += Digits(4);
        columns << code;
        columns << (FSpanish ? QStringList{Word(ArrWayTypes_ES), Word(ArrAddress_ES), Number()}.join(' ')
                             : QStringList{Number(), Word(ArrAddress_EN)}.join(' '));
        if (Below(101) > 98) {
            columns << (FSpanish ? QStringList{Word(ArrGroups_ES), Word(ArrAddress_ES)}.join(' ')
                                 : QStringList{Number(), Word(ArrGroups_EN), Word(ArrAddress_EN)}.join(' '));
        } else {
            columns << QStringLiteral("<null>");
        }
        const TCityPostsList& cities = SampleVocabulary::CityPosts(FSpanish);
        const TCityPost& city = cities[Below(int(cities.size()))];
        columns << city.City << city.County;
        if (FSpanish) {
            columns << (city.IsCapital ? city.PostCode + '0' + Digits(2) : city.PostCode);
        } else {
            const QString district = Digits(1);
            const QString sector = Digits(1);
            const QString letter = Word(ArrFloorLetters);
            columns << city.PostCode + district + ' ' + sector + letter + Word(ArrFloorLetters);
        }
        columns << (FSpanish ? QStringLiteral("España") : QStringLiteral("United Kingdom"));
        for (int phone = 0; phone < 2; ++phone) {
            const QString first = Digits(3);
            columns << QStringLiteral("555 ") + first + ' ' + Digits(3);
        }
        QString mail = code;
        for (QChar& c : mail)
            if (c >= 'A' && c <= 'Z') c = c.toLower();
        columns << mail + QStringLiteral("@example.com");
        return columns.join('|');
    }

    QString Bank() {
        const TBankList& banks = SampleVocabulary::Banks(FSpanish);
        const TBank& bank = banks[Below(int(banks.size()))];
        QString text = bank.Entity + '|' + bank.Name + '|' +
                       QString::number(Below(1000000)).rightJustified(6, '0') + '|';
        for (int group = 0; group < 5; ++group)
            text += QString::number(Below(10000)).rightJustified(4, '0') + ' ';
        return text;
    }

private:
    static int Below(int n) { return SampleRandom::DrawBelow(n); }
    static QString Word(const TWordList& list) { return SampleVocabulary::Words(list)[Below(list.Elements)]; }
    static QString Digits(int count) {
        QString digits;
        for (int i = 0; i < count; ++i)
            digits += QString::number(Below(10));
        return digits;
    }
    QString Number() {
        if (!FSpanish) return QString::number(Below(800));
        const QString number = QString::number(Below(100));
        const QString floor = QString::number(Below(10));
        return number + QStringLiteral(", ") + floor + QStringLiteral("º ") + Word(ArrFloorLetters);
    }
    QString Business() {
        if (FSpanish) {
            const QString activity = Word(ArrActivities_ES);
            return activity + ' ' + Word(ArrEnterprises_ES);
        }
        const bool activityFirst = Below(101) > 40;
        const QString first = Word(activityFirst ? ArrActivities_EN : ArrEnterprises_EN);
        return first + ' ' + Word(activityFirst ? ArrEnterprises_EN : ArrActivities_EN);
    }

    bool FSpanish;
};

TEST_F(SampleData, DrawsComeInTheirStatedOrder) {
    for (const bool spanish : {true, false}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        TDataGenerator generator = Generator(spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB);
        QStringList made;
        for (int i = 0; i < 1500; ++i) {
            made << Columns(*generator.GetAPerson());
            const auto bank = generator.GetABank();
            made << bank->FCD_BANK->AsString() + '|' + bank->FDS_BANK->AsString() + '|' +
                        bank->FSWIFT->AsString() + '|' + bank->FIBAN->AsString();
        }
        SampleRandom::Reseed();
        TReplay replay(spanish);
        for (int i = 0; i < made.size(); i += 2) {
            ASSERT_EQ(made[i], replay.Person()) << "person " << i / 2;
            ASSERT_EQ(made[i + 1], replay.Bank()) << "bank " << i / 2;
        }
        // The replay met both optional columns, so their draws were checked too.
        const auto filled = [&](int column) {
            return std::count_if(made.begin(), made.end(), [&](const QString& row) {
                const QStringList values = row.split('|');
                return values.size() == 13 && values[column] != QLatin1String("<null>");
            });
        };
        EXPECT_GT(filled(1), 0);
        EXPECT_GT(filled(5), 0);
    }
}

TEST_F(SampleData, SameSeedSamePersons) {
    const auto thousand = [] {
        TDataGenerator generator = Generator(TLanguageLocation::es_ES);
        QStringList persons;
        for (int i = 0; i < 1000; ++i)
            persons << Columns(*generator.GetAPerson());
        return persons;
    };
    const QStringList first = thousand();
    EXPECT_EQ(thousand(), first);
    EXPECT_GT(QSet<QString>(first.begin(), first.end()).size(), 990);
}

TEST_F(SampleData, GeneratorsCreatedBackToBackDiffer) {
    SampleRandom::FixSeed(std::nullopt);
    TDataGenerator first;
    first.SetLanguage(TLanguageLocation::en_GB);
    const QString one = Columns(*first.GetAPerson());
    TDataGenerator second;
    second.SetLanguage(TLanguageLocation::en_GB);
    EXPECT_NE(Columns(*second.GetAPerson()), one);
}

TEST_F(SampleData, ListsFollowTheLastLanguage) {
    TDataGenerator generator;
    EXPECT_EQ(generator.CityPosts(), nullptr);
    EXPECT_EQ(generator.Banks(), nullptr);

    // Asked before any language: the English lists, built at first use.
    EXPECT_EQ(generator.GetAPerson()->FCOUNTRY->AsString(), QStringLiteral("United Kingdom"));
    ASSERT_NE(generator.Banks(), nullptr);
    EXPECT_EQ(generator.Banks()->size(), 39u);

    generator.SetLanguage(TLanguageLocation::es_ES);
    generator.SetLanguage(TLanguageLocation::en_GB);
    EXPECT_EQ(generator.Language(), TLanguageLocation::en_GB);
    ASSERT_EQ(generator.CityPosts()->size(), size_t(ElementsCITIES_EN));
    EXPECT_EQ(generator.CityPosts()->front().City, SampleVocabulary::CityPosts(false).front().City);
    ASSERT_EQ(generator.Banks()->size(), 39u);
    EXPECT_EQ(generator.Banks()->front().Name, SampleVocabulary::Banks(false).front().Name);
    EXPECT_EQ(generator.GetAPerson()->FCOUNTRY->AsString(), QStringLiteral("United Kingdom"));

    generator.SetLanguage(TLanguageLocation::es_MX);
    EXPECT_EQ(generator.Banks()->size(), 30u);
    EXPECT_EQ(generator.GetAPerson()->FCOUNTRY->AsString(), QStringLiteral("España"));
}

TEST(SampleRandomDraws, RefusesAnEmptyRange) {
    EXPECT_THROW(SampleRandom::DrawBelow(0), Exception);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(SampleRandom::DrawBelow(1), 0);
}

} // namespace
