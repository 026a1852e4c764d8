// Every way the validator can end, through a stand-in: only a fault once the engine read
// pages is damage; a validator killed, out of memory or time, or failing before it read the
// file could not check it, and the database is not marked.
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.MessagesLanguage.h"
#include "TestDatabase.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// The environment variable set for the scope, and put back after it.
class TScopedEnvironment {
public:
    TScopedEnvironment(const char* AName, const QByteArray& AValue)
        : FName(AName), FHad(qEnvironmentVariableIsSet(AName)), FOld(qgetenv(AName)) {
        qputenv(AName, AValue);
    }
    ~TScopedEnvironment() {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};

} // namespace

TEST(ValidatorEndings, OnlyAFaultOnceTheEngineReadPagesIsDamage) {
    const TScopedEnvironment validator("CORVELAN_VALIDATOR", VALIDATOR_STAND_IN);
    // Built with AddressSanitizer, the stand-in would turn its signal into an ordinary exit.
    const TScopedEnvironment sanitizer("ASAN_OPTIONS", "handle_segv=0:handle_sigbus=0:handle_abort=0");
    using V = TValidation::TVerdict;
    struct TCase {
        const char* Mode;
        V Verdict;
        const char* Said;
    };
    const TCase cases[] = {
        {"sound", V::Sound, ""},
        {"damage", V::Damaged, "1 error in the transaction inventory"},
        {"fault-after-began", V::Damaged, "broke off on a page it could not read"},
        {"bus-error-after-began", V::Damaged, "broke off on a page it could not read"},
        {"fault-before-began", V::Unchecked, "the validator was stopped (signal 11) before it ended"},
        {"killed", V::Unchecked, "the validator was stopped (signal 9) before it ended"},
        {"aborted", V::Unchecked, "the validator was stopped (signal 6) before it ended"},
        {"out-of-memory", V::Unchecked, "the validator ran out of memory"},
        {"cannot-open", V::Unchecked, "the engine could not validate it (unable to open database file)"},
        {"hangs", V::Unchecked, "the validation took longer than 2 seconds"},
        {"no-end", V::Unchecked, "the validator ended before it said all"},
    };
    SetMessagesLanguage(TLanguageLocation::en_GB);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        const TScopedEnvironment mode("STAND_IN_MODE", c.Mode);
        TestDatabase database;
        database.Exec(QStringLiteral("CREATE TABLE SOUND (ID INTEGER)"));
        const TValidation found = ValidateDatabaseApart(QString(), database.Path(), QStringLiteral("SYSDBA"),
                                                        QString(), {false, 2000});
        EXPECT_EQ(found.Verdict, c.Verdict) << found.Text.toStdString();
        EXPECT_TRUE(found.Text.contains(QLatin1String(c.Said))) << found.Text.toStdString();
        // The program's own check: a damage refuses every write, anything else none.
        if (c.Verdict == V::Damaged) {
            EXPECT_THROW(database.DB().RefuseIfDamaged(), EDatabaseDamaged);
            EXPECT_THROW(database.Exec(QStringLiteral("INSERT INTO SOUND VALUES (1)")), EDatabaseDamaged);
            continue;
        }
        // The program's own check waits as long as a validation may take.
        if (c.Verdict == V::Unchecked && QLatin1String(c.Mode) != QLatin1String("hangs")) {
            const QString said = database.DB().RefuseIfDamaged();
            EXPECT_TRUE(said.startsWith(QStringLiteral("The database \"%1\" could not be checked: ")
                                            .arg(QDir::toNativeSeparators(database.Path()))))
                << said.toStdString();
        }
        EXPECT_FALSE(IsMarkedDamaged(database.DB().DamageName()));
        EXPECT_NO_THROW(database.Exec(QStringLiteral("INSERT INTO SOUND VALUES (1)")));
    }
}

TEST(ValidatorEndings, AValidatorThatIsNotThereCouldNotCheck) {
    const TScopedEnvironment validator("CORVELAN_VALIDATOR", "/nowhere/CorvelanValidator");
    SetMessagesLanguage(TLanguageLocation::es_ES);
    const auto english = qScopeGuard([] { SetMessagesLanguage(TLanguageLocation::en_GB); });
    TestDatabase database;
    const QString said = database.DB().RefuseIfDamaged();
    EXPECT_EQ(said, QStringLiteral("La base de datos «%1» no se pudo comprobar: no está el validador "
                                   "/nowhere/CorvelanValidator. No se da por dañada; el trabajo sigue.")
                        .arg(QDir::toNativeSeparators(database.Path())));
    EXPECT_FALSE(IsMarkedDamaged(database.DB().DamageName()));
}
