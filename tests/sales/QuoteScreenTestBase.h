#pragma once

#include "ControllerBudgetsSls.h"
#include "Corvelan.ControllersManager.h"
#include "QuotesDatabase.h"

#include <QObject>

#include <memory>

// What the quote screen tests share: the system database, a fresh quotes database per
// test, and the screen opened for a user in a language through a controllers manager.
class QuoteScreenTestBase : public QObject {
protected:
    // Once per program: the test environment, no animations, the sales screens and the
    // system database.
    void PrepareScreens();
    void OpenDatabase() { FDB = std::make_unique<QuotesDatabase>(); }
    // The screens, their settings and the database freed.
    void CloseScreens();
    // AStatus answers for the user's profile options; none grants every option. The
    // enterprise's display formats are AFormats.
    TBudgetsSlsController& Open(const QString& AUser, TLanguageLocation ALanguage,
                                TOptionStatusFunc AStatus = {},
                                const TDisplayFormats& AFormats = TDisplayFormats());

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<QuotesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};
