// The profiles model on a system database made by the database program: the list,
// the rows, and the option trees loaded, stored, built from a rights tree and merged.

#include "AdminTestSupport.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "ModelProfiles.h"
#include "OptionTrees.h"
#include "ProfileScreenOptions.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The option tree's 113 and the options of the screens built after it.
const int BuiltOptions = 113 + static_cast<int>(ScreenOptions().size());

const QString Root = QString::fromLatin1(OptionsRootCode);
const QString Invoicing = QStringLiteral("INVOICING");

// A rights tree given as lines, each with its child lines.
struct TFakeNode {
    QString Line;
    QList<TFakeNode> Children{};
};

class TFakeRightsTree : public IProfileOptions {
public:
    explicit TFakeRightsTree(const QList<TFakeNode>& ATop) : FLevels{{&ATop, -1}} {}
    QString GetNext(const QString&) override {
        auto& [level, index] = FLevels.back();
        if (index < level->size()) ++index;
        return index < level->size() ? level->at(index).Line : QStringLiteral("EOF");
    }
    bool CurrentHasChilds() const override {
        const auto& [level, index] = FLevels.back();
        return index >= 0 && index < level->size() && !level->at(index).Children.isEmpty();
    }
    void GoDownLevel() override {
        const auto& [level, index] = FLevels.back();
        FLevels.push_back({&level->at(index).Children, -1});
    }
    void ReturnUpLevel() override { FLevels.pop_back(); }
    int Count() const override { return static_cast<int>(FLevels.back().first->size()); }

private:
    std::vector<std::pair<const QList<TFakeNode>*, qsizetype>> FLevels;
};

std::unique_ptr<TProfileOrm> Profile(const QString& ACode, const QString& AName = QStringLiteral("Perfil")) {
    auto profile = std::make_unique<TProfileOrm>(TDisplayFormats());
    profile->Edit();
    profile->FCD_PROFILE->SetAsString(ACode);
    profile->FDS_PROFILE->SetAsString(AName);
    profile->FAPPLICATION->SetAsString(Invoicing);
    profile->FPROFILE_TYPE->SetAsString(QStringLiteral("USER"));
    profile->FENABLED->SetAsString(QStringLiteral("Y"));
    profile->Post();
    return profile;
}

class ProfilesModelTest : public ::testing::Test {
protected:
    TProfilesModel& Model() {
        if (!FModel) FModel = std::make_unique<TProfilesModel>(FSystem.DB(), TDisplayFormats(), true);
        return *FModel;
    }
    TOptionList Load(const QString& AProfile) {
        TOptionList options;
        Model().LoadProfile(Invoicing, AProfile, Root, options);
        return options;
    }
    // Codes of the list from its current row on.
    QStringList ListedCodes() {
        QStringList codes;
        for (; !Model().Eof(); Model().Next())
            codes << Model().GetCurrent()->FCD_PROFILE->AsString();
        return codes;
    }
    qint64 OptionRows(const QString& AProfile) {
        return FSystem.Count(QStringLiteral("SELECT COUNT(*) FROM OPTIONS WHERE CD_PROFILE = :prmP"),
                             {{QStringLiteral("prmP"), AProfile}});
    }

    SystemCopy FSystem;
    std::unique_ptr<TProfilesModel> FModel;
};

TEST_F(ProfilesModelTest, SavingRenumbersEveryLevelInListOrderAndLoadsBackTheSameTree) {
    TOptionList tree;
    tree.push_back(Option(QStringLiteral("MenuSales"), Root, 0));
    tree.push_back(Option(QStringLiteral("MenuTables"), Root, 0, QStringLiteral("NY")));
    tree.push_back(Option(QStringLiteral("Help"), Root, 5, QStringLiteral("NN")));
    tree[0]->Options.push_back(Option(QStringLiteral("Customers"), QStringLiteral("MenuSales"), 7));
    tree[0]->Options.push_back(Option(QStringLiteral("Quotes"), QStringLiteral("MenuSales"), 0));
    tree[0]->Options.push_back(Option(QStringLiteral("Orders"), QStringLiteral("MenuSales"), 0));
    tree[0]->Options[1]->Options.push_back(Option(QStringLiteral("QuotesEdit"), QStringLiteral("Quotes"), 9));

    Model().RewriteProfile(Invoicing, QStringLiteral("PRUEBA"), tree);

    const QStringList expected{"MenuSales#1=YY", "  Customers#1=YY", "  Quotes#2=YY", "    QuotesEdit#1=YY",
                               "  Orders#3=YY",  "MenuTables#2=NY",  "Help#3=NN"};
    EXPECT_EQ(Outline(tree), expected);
    EXPECT_EQ(Outline(Load(QStringLiteral("PRUEBA"))), expected);
}

TEST_F(ProfilesModelTest, LoadingAppendsToTheListAndAnEmptyProfileGivesNothing) {
    EXPECT_TRUE(Load(QStringLiteral("NINGUNO")).empty());
    TOptionList empty;
    Model().SaveProfileToDB(Invoicing, QStringLiteral("NINGUNO"), empty);
    EXPECT_EQ(OptionRows(QStringLiteral("NINGUNO")), 0);

    const size_t topLevel = Load(QStringLiteral("ADMINISTRADOR")).size();
    TOptionList options;
    options.push_back(Option(QStringLiteral("Mine"), Root, 1));
    Model().LoadProfile(Invoicing, QStringLiteral("ADMINISTRADOR"), Root, options);
    ASSERT_EQ(options.size(), 1 + topLevel);
    EXPECT_EQ(options[0]->FCD_OPTION->AsString(), QStringLiteral("Mine"));
    EXPECT_EQ(options[1]->FCD_OPTION->AsString(), QStringLiteral("AllowReportDesign"));
    EXPECT_TRUE(options[1]->TagString.isEmpty());
    int loaded = 0;
    const std::function<void(const TOptionList&)> count = [&](const TOptionList& list) {
        for (const auto& option : list) {
            ++loaded;
            count(option->Options);
        }
    };
    count(options);
    EXPECT_EQ(loaded, 1 + BuiltOptions);
}

// Rows whose parents form a loop, away from the root or through it, end the load.
TEST_F(ProfilesModelTest, RowsThatLoopDoNotHangTheLoad) {
    TOptionList rows;
    rows.push_back(Option(QStringLiteral("A"), Root, 1));
    rows.push_back(Option(QStringLiteral("B"), QStringLiteral("A"), 1));
    rows.push_back(Option(QStringLiteral("A"), QStringLiteral("B"), 1));
    rows.push_back(Option(QStringLiteral("X"), QStringLiteral("Y"), 1));
    rows.push_back(Option(QStringLiteral("Y"), QStringLiteral("X"), 1));
    for (const auto& row : rows)
        Model().InsertOption(*row);
    EXPECT_EQ(Outline(Load(QStringLiteral("PRUEBA"))), (QStringList{"A#1=YY", "  B#1=YY"}));
}

TEST_F(ProfilesModelTest, ATreeIsBuiltFromTheRightsTreeForTheProfileType) {
    const QList<TFakeNode> rights{
        {QStringLiteral("MenuSales;Y;Y;Y;Y;N;Y;Ventas"),
         {{QStringLiteral("Customers;Y;Y;N;Y;N;N;Clientes")}, {QStringLiteral("Quotes;Y;Y;Y;Y;Y;N;")}}},
        {QStringLiteral("Help;Y;Y;N;N;Y;Y;Ayuda")}};
    Model().SetInstantiateOptions([&rights] { return std::make_unique<TFakeRightsTree>(rights); });

    TOptionList user;
    Model().GetProfileTreeOptions(Invoicing, QStringLiteral("USER"), QStringLiteral("es_ES"),
                                  QStringLiteral("VENTAS"), user);
    EXPECT_EQ(Outline(user),
              (QStringList{"MenuSales#0=YY", "  Customers#0=NY", "  Quotes#1=YY", "Help#1=NN"}));
    const TOptionOrm& customers = *user[0]->Options[0];
    EXPECT_EQ(customers.FDS_OPTION->AsString(), QStringLiteral("Clientes"));
    EXPECT_EQ(customers.FCD_PARENT->AsString(), QStringLiteral("MenuSales"));
    EXPECT_EQ(customers.FCD_PROFILE->AsString(), QStringLiteral("VENTAS"));
    EXPECT_EQ(customers.TagString, QStringLiteral("Ok"));
    EXPECT_TRUE(user[0]->Options[1]->FDS_OPTION->AsString().isEmpty());

    TOptionList observer, other;
    Model().GetProfileTreeOptions(Invoicing, QStringLiteral("OBSERVER"), QStringLiteral("es_ES"),
                                  QStringLiteral("MIRON"), observer);
    EXPECT_EQ(Outline(observer),
              (QStringList{"MenuSales#0=NY", "  Customers#0=NN", "  Quotes#1=YN", "Help#1=YY"}));
    Model().GetProfileTreeOptions(Invoicing, QStringLiteral("GUEST"), QStringLiteral("es_ES"),
                                  QStringLiteral("OTRO"), other);
    EXPECT_EQ(Outline(other), (QStringList{"MenuSales#0=", "  Customers#0=", "  Quotes#1=", "Help#1="}));
}

TEST_F(ProfilesModelTest, MergingKeepsChosenRightsAndCleanupDropsWhatTheCatalogueLost) {
    TOptionList tree;
    tree.push_back(Option(QStringLiteral("MenuSales"), Root, 1, QStringLiteral("NY")));
    tree.push_back(Option(QStringLiteral("Gone"), Root, 2));
    tree[0]->Options.push_back(Option(QStringLiteral("Customers"), QStringLiteral("MenuSales"), 1, "NN"));
    tree[1]->Options.push_back(Option(QStringLiteral("Kept"), QStringLiteral("Gone"), 1));

    EXPECT_EQ(TProfilesModel::CreateOption(tree, Invoicing, QStringLiteral("PRUEBA"), Root,
                                           QStringLiteral("MenuSales"), 4, QStringLiteral("Ventas"),
                                           QStringLiteral("Y"), QStringLiteral("Y")),
              nullptr);
    EXPECT_EQ(TProfilesModel::CreateOption(tree[0]->Options, Invoicing, QStringLiteral("PRUEBA"),
                                           QStringLiteral("MenuSales"), QStringLiteral("Customers"), 2,
                                           QStringLiteral("Clientes"), QStringLiteral("Y"),
                                           QStringLiteral("Y")),
              nullptr);
    // The same code under another parent is another option.
    TOptionOrm* added = TProfilesModel::CreateOption(
        tree, Invoicing, QStringLiteral("PRUEBA"), QStringLiteral("MenuSales"), QStringLiteral("Customers"),
        3, QStringLiteral("Otro"), QStringLiteral("Y"), QStringLiteral("N"));
    ASSERT_NE(added, nullptr);
    tree[1]->Options[0]->TagString = QStringLiteral("Ok");

    TProfilesModel::CleanupProfileOptions(&tree);
    TProfilesModel::CleanupProfileOptions(nullptr);
    EXPECT_EQ(Outline(tree), (QStringList{"MenuSales#4=NY", "  Customers#2=NN", "Customers#3=YN"}));
    EXPECT_EQ(tree[0]->FDS_OPTION->AsString(), QStringLiteral("Ventas"));

    TOptionList loaded = Load(QStringLiteral("ADMINISTRADOR"));
    TProfilesModel::CleanupProfileOptions(&loaded);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(ProfilesModelTest, DeletingRemovesTheRowAndItsOptionsOrSaysWhy) {
    Model().SaveProfile(*Profile(QStringLiteral("VENTAS")), nullptr);
    TOptionList options;
    options.push_back(Option(QStringLiteral("MenuSales"), Root, 1));
    Model().RewriteProfile(Invoicing, QStringLiteral("VENTAS"), options);

    Model().Delete(*Profile(QStringLiteral("VENTAS")));
    EXPECT_EQ(FSystem.Count(QStringLiteral("SELECT COUNT(*) FROM PROFILES WHERE CD_PROFILE = 'VENTAS'")), 0);
    EXPECT_EQ(OptionRows(QStringLiteral("VENTAS")), 0);

    EXPECT_EQ(MessageOf([&] { Model().Delete(*Profile(QStringLiteral("VENTAS"))); }),
              QStringLiteral("Record not found!"));

    FSystem.Exec(
        QStringLiteral("INSERT INTO ENTERPRISES VALUES ('ENT_01', 'INVOICING', 'Taller', 'N', 'N')"));
    FSystem.Exec(QStringLiteral("INSERT INTO USER_ENTERPRISES_PROFILES (CD_USER, CD_PROFILE, APPLICATION, "
                                "CD_ENTERPRISE) VALUES ('USER', 'ADMINISTRADOR', 'INVOICING', 'ENT_01')"));
    EXPECT_EQ(MessageOf([&] { Model().Delete(*Profile(QStringLiteral("ADMINISTRADOR"))); }),
              QStringLiteral("Delete Imposible! There is a problem with this operation"));
    EXPECT_EQ(OptionRows(QStringLiteral("ADMINISTRADOR")), BuiltOptions);
    EXPECT_FALSE(FSystem.DB().InTransaction());
}

// Accepting an edit writes the row and the whole tree, or nothing at all.
TEST_F(ProfilesModelTest, SavingAProfileIsOneTransaction) {
    auto profile = Profile(QStringLiteral("VENTAS"));
    profile->Options.push_back(Option(QStringLiteral("MenuSales"), Root, 0));
    profile->Options.push_back(Option(QStringLiteral("Taxes"), Root, 0));
    FSystem.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused for the test'"));
    FSystem.DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER REFUSE_TAXES FOR OPTIONS ACTIVE BEFORE INSERT AS "
                       "BEGIN IF (NEW.CD_OPTION = 'Taxes') THEN EXCEPTION E_REFUSED; END"));
    EXPECT_THROW(Model().SaveProfile(*profile, nullptr), Exception);
    EXPECT_EQ(FSystem.Count(QStringLiteral("SELECT COUNT(*) FROM PROFILES WHERE CD_PROFILE = 'VENTAS'")), 0);
    EXPECT_EQ(OptionRows(QStringLiteral("VENTAS")), 0);

    FSystem.DB().ExecuteDirect(QStringLiteral("DROP TRIGGER REFUSE_TAXES"));
    Model().SaveProfile(*profile, nullptr);
    // A modified copy under a new code takes its options along, over the row as read.
    auto read = std::make_unique<TProfileOrm>(TDisplayFormats());
    auto query =
        FSystem.DB().GetQuery({QStringLiteral("SELECT * FROM PROFILES WHERE CD_PROFILE = 'VENTAS'")});
    query->Open();
    TDBCustomModel::CopyRow(*query, *read);
    auto renamed = profile->Clone();
    renamed->Edit();
    renamed->FCD_PROFILE->SetAsString(QStringLiteral("COMERCIAL"));
    renamed->Post();
    const qint64 options = OptionRows(QStringLiteral("VENTAS"));
    EXPECT_THROW(Model().SaveProfile(*renamed, profile.get()), EcvRecordNotRead);
    EXPECT_EQ(OptionRows(QStringLiteral("VENTAS")), options);
    EXPECT_EQ(FSystem.Count(QStringLiteral("SELECT COUNT(*) FROM PROFILES WHERE CD_PROFILE = 'COMERCIAL'")),
              0);
    Model().SaveProfile(*renamed, read.get());
    EXPECT_EQ(OptionRows(QStringLiteral("VENTAS")), 0);
    EXPECT_EQ(Outline(Load(QStringLiteral("COMERCIAL"))), (QStringList{"MenuSales#1=YY", "Taxes#2=YY"}));
    EXPECT_THROW(Model().Update(*renamed, *Profile(QStringLiteral("NADIE"))), Exception);
}

TEST_F(ProfilesModelTest, TheListIsSearchedByCodeAndNameIgnoringCaseAndAccents) {
    Model().Insert(*Profile(QStringLiteral("VENTAS"), QStringLiteral("Perfil Básico de ventas")));
    Model().Insert(*Profile(QStringLiteral("COMPRAS"), QStringLiteral("Compras")));
    Model().Refresh();
    EXPECT_FALSE(Model().TableIsEmpty());
    EXPECT_EQ(ListedCodes().size(), 3);

    const QList<QPair<QString, QStringList>> cases{{QString(), {"ADMINISTRADOR", "COMPRAS", "VENTAS"}},
                                                   {QStringLiteral("basico"), {"VENTAS"}},
                                                   {QStringLiteral("compr"), {"COMPRAS"}},
                                                   {QStringLiteral("administrador"), {"ADMINISTRADOR"}},
                                                   {QStringLiteral("nada"), {}}};
    for (const auto& [text, codes] : cases) {
        EXPECT_TRUE(Model().ExecuteSearch(text));
        EXPECT_EQ(ListedCodes(), codes) << text.toStdString();
    }
    EXPECT_TRUE(Model().TableIsEmpty());
}

TEST_F(ProfilesModelTest, DefaultsValidationAssignmentsAndTheLoginProfile) {
    TProfileOrm profile{TDisplayFormats()};
    profile.New();
    Model().SetDefaultValues(profile);
    EXPECT_EQ(profile.FENABLED->AsString(), QStringLiteral("Y"));
    EXPECT_EQ(profile.FAPPLICATION->AsString(), Invoicing);
    QStringList shown;
    Model().SetShowMessage([&shown](const QString& text) { shown << text; });
    profile.FPROFILE_TYPE->SetAsString(QStringLiteral("  "));
    EXPECT_FALSE(Model().BusinessRulesValidate(profile));
    EXPECT_EQ(shown, QStringList{"Options still not assigned!"});
    profile.FPROFILE_TYPE->SetAsString(QStringLiteral("USER"));
    EXPECT_TRUE(Model().BusinessRulesValidate(profile));

    Model().Insert(*Profile(QStringLiteral("AAA")));
    FSystem.Exec(
        QStringLiteral("INSERT INTO ENTERPRISES VALUES ('ENT_01', 'INVOICING', 'Taller', 'N', 'N')"));
    EXPECT_FALSE(Model().ExistsOnUserEnterpriseProfiles(*Profile(QStringLiteral("ADMINISTRADOR"))));
    EXPECT_TRUE(
        Model().GetUserProfileName(Invoicing, QStringLiteral("USER"), QStringLiteral("ENT_01")).isEmpty());
    for (const char* code : {"ADMINISTRADOR", "AAA"})
        FSystem.Exec(
            QStringLiteral("INSERT INTO USER_ENTERPRISES_PROFILES (CD_USER, CD_PROFILE, APPLICATION, "
                           "CD_ENTERPRISE) VALUES ('USER', :prmP, 'INVOICING', 'ENT_01')"),
            {{QStringLiteral("prmP"), QString::fromLatin1(code)}});
    EXPECT_TRUE(Model().ExistsOnUserEnterpriseProfiles(*Profile(QStringLiteral("ADMINISTRADOR"))));
    EXPECT_EQ(Model().GetUserProfileName(Invoicing, QStringLiteral("USER"), QStringLiteral("ENT_01")),
              QStringLiteral("AAA"));
    EXPECT_EQ(TProfilesModel::CleanStr(QStringLiteral("&Ventas && Compras")),
              QStringLiteral("Ventas  Compras"));
}

} // namespace
