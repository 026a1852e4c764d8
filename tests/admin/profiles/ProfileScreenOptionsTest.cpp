// The options of the screens built after the option tree: in the profiles the database
// program builds, and added once to profiles stored before, without touching what an
// administrator gave them.

#include "ProfileScreenOptions.h"
#include "AdminTestSupport.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString Invoicing = QStringLiteral("INVOICING");

class ProfileScreenOptionsTest : public ::testing::Test {
protected:
    // "CODE PARENT#DISPOSITION=EV" of the profile's option, or "none".
    QString Stored(const QString& AProfile, const QString& ACode) {
        const QStringList rows = FSystem.Column(
            QStringLiteral("SELECT TRIM(CD_OPTION) || ' ' || TRIM(CD_PARENT) || '#' || DISPOSITION || '=' || "
                           "IS_ENABLED || IS_VISIBLE FROM OPTIONS WHERE APPLICATION = 'INVOICING' AND "
                           "CD_PROFILE = :p AND CD_OPTION = :c"),
            {{QStringLiteral("p"), AProfile}, {QStringLiteral("c"), ACode}});
        return rows.isEmpty() ? QStringLiteral("none") : rows.join(u'|');
    }
    qint64 Options(const QString& AProfile) {
        return FSystem.Count(QStringLiteral("SELECT COUNT(*) FROM OPTIONS WHERE CD_PROFILE = :p"),
                             {{QStringLiteral("p"), AProfile}});
    }
    void AddProfile(const QString& ACode, const QString& AType) {
        FSystem.Exec(
            QStringLiteral("INSERT INTO PROFILES (CD_PROFILE, DS_PROFILE, APPLICATION, PROFILE_TYPE, "
                           "ENABLED) VALUES (:c, 'Test', 'INVOICING', :t, 'Y')"),
            {{QStringLiteral("c"), ACode}, {QStringLiteral("t"), AType}});
    }

    SystemCopy FSystem;
};

TEST_F(ProfileScreenOptionsTest, TheBuiltProfileHoldsEveryScreenOption) {
    for (const TScreenOption& option : ScreenOptions())
        EXPECT_TRUE(Stored(QStringLiteral("ADMINISTRADOR"), QString::fromUtf8(option.Code)).endsWith(u"=YY"))
            << option.Code;
    EXPECT_EQ(AddMissingScreenOptions(FSystem.DB(), Invoicing, TLanguageLocation::en_GB), 0);
}

// An old profile gets what it lacks once; an option an administrator changed keeps its
// rights; a profile without options, or without an option's parent, gets nothing of it.
TEST_F(ProfileScreenOptionsTest, StoredProfilesGetOnlyWhatTheyLackAndOnlyOnce) {
    const QString admin = QStringLiteral("ADMINISTRADOR");
    FSystem.Exec(QStringLiteral("DELETE FROM OPTIONS WHERE CD_PROFILE = 'ADMINISTRADOR' AND CD_OPTION IN "
                                "('MenuPurchases', 'Suppliers', 'Workers')"));
    FSystem.Exec(QStringLiteral("UPDATE OPTIONS SET IS_ENABLED = 'N', IS_VISIBLE = 'N' WHERE CD_PROFILE = "
                                "'ADMINISTRADOR' AND CD_OPTION = 'Agents'"));
    const QString lastTop =
        FSystem
            .Column(QStringLiteral("SELECT MAX(DISPOSITION) FROM OPTIONS WHERE CD_PROFILE = "
                                   "'ADMINISTRADOR' AND CD_PARENT = 'B13599C21516'"))
            .value(0);
    const QString lastStaff =
        FSystem
            .Column(QStringLiteral("SELECT MAX(DISPOSITION) FROM OPTIONS WHERE CD_PROFILE = "
                                   "'ADMINISTRADOR' AND CD_PARENT = 'MenuStaff'"))
            .value(0);
    AddProfile(QStringLiteral("EMPTY"), QStringLiteral("USER"));
    AddProfile(QStringLiteral("SALES"), QStringLiteral("USER"));
    FSystem.Exec(
        QStringLiteral("INSERT INTO OPTIONS (APPLICATION, CD_PROFILE, CD_OPTION, CD_PARENT, DISPOSITION, "
                       "DS_OPTION, IS_ENABLED, IS_VISIBLE) VALUES ('INVOICING', 'SALES', 'MenuConfig', "
                       "'B13599C21516', 1, 'Config', 'Y', 'Y')"));

    // The administrator's three; SALES gets the purchases menu with its suppliers and the
    // heading and screen of its quotes, orders, delivery notes and invoices.
    EXPECT_EQ(AddMissingScreenOptions(FSystem.DB(), Invoicing, TLanguageLocation::es_ES), 3 + 10);
    EXPECT_EQ(Stored(admin, QStringLiteral("MenuPurchases")),
              QStringLiteral("MenuPurchases B13599C21516#%1=YY").arg(lastTop.toInt() + 1));
    // After the purchase documents' headings, which the administrator kept.
    EXPECT_EQ(Stored(admin, QStringLiteral("Suppliers")), QStringLiteral("Suppliers MenuPurchases#6=YY"));
    EXPECT_EQ(Stored(admin, QStringLiteral("Workers")),
              QStringLiteral("Workers MenuStaff#%1=YY").arg(lastStaff.toInt() + 1));
    EXPECT_TRUE(Stored(admin, QStringLiteral("Agents")).endsWith(u"=NN"));
    EXPECT_EQ(
        FSystem.Column(QStringLiteral("SELECT DS_OPTION FROM OPTIONS WHERE CD_PROFILE = 'ADMINISTRADOR' AND "
                                      "CD_OPTION = 'Suppliers'")),
        QStringList{QStringLiteral("Proveedores")});
    EXPECT_EQ(Options(QStringLiteral("EMPTY")), 0);
    // Only the options that hang from the root: the others' parents are not there.
    EXPECT_EQ(Stored(QStringLiteral("SALES"), QStringLiteral("MenuPurchases")),
              QStringLiteral("MenuPurchases B13599C21516#2=YY"));
    EXPECT_EQ(Stored(QStringLiteral("SALES"), QStringLiteral("Suppliers")),
              QStringLiteral("Suppliers MenuPurchases#1=YY"));
    EXPECT_EQ(Stored(QStringLiteral("SALES"), QStringLiteral("Agents")), QStringLiteral("none"));

    EXPECT_EQ(AddMissingScreenOptions(FSystem.DB(), Invoicing, TLanguageLocation::es_ES), 0);
}

// Types USER and OBSERVER take the flags the option gives them.
TEST_F(ProfileScreenOptionsTest, EachProfileTypeTakesItsOwnFlags) {
    for (const auto& [profile, type] : {std::pair{"FORUSER", "USER"}, std::pair{"FOROBSERVER", "OBSERVER"}}) {
        AddProfile(QLatin1String(profile), QLatin1String(type));
        FSystem.Exec(
            QStringLiteral("INSERT INTO OPTIONS (APPLICATION, CD_PROFILE, CD_OPTION, CD_PARENT, "
                           "DISPOSITION, DS_OPTION, IS_ENABLED, IS_VISIBLE) VALUES ('INVOICING', :p, "
                           "'MenuInvConfiguration', 'B13599C21516', 1, 'Config', 'Y', 'Y')"),
            {{QStringLiteral("p"), QLatin1String(profile)}});
    }
    AddMissingScreenOptions(FSystem.DB(), Invoicing, TLanguageLocation::en_GB);
    EXPECT_EQ(Stored(QStringLiteral("FORUSER"), QStringLiteral("FreeFieldsDocPrs")),
              QStringLiteral("FreeFieldsDocPrs MenuInvConfiguration#1=NN"));
    EXPECT_EQ(Stored(QStringLiteral("FOROBSERVER"), QStringLiteral("FreeFieldsDocPrs")),
              QStringLiteral("FreeFieldsDocPrs MenuInvConfiguration#1=YY"));
}

} // namespace
