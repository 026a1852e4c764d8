#pragma once

#include "ControllerBudgetsSls.h"
#include "Corvelan.ControllersManager.h"
#include "QuotesDatabase.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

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

    // A line of a stored quote: its item, description and quantity, and what the test
    // gives it besides (a price, a tax).
    struct TStoredLine {
        QString Item;
        QString Description;
        QString Quantity;
        QList<std::pair<const char*, QString>> Values{};
    };
    // A stored quote of customer C1 in series A, dated 1 January 2024, its totals computed;
    // AValues are further header columns (a price schema, say).
    void AddQuote(const QString& AId, int ANumber, const QString& AState, const QList<TStoredLine>& ALines,
                  const QList<std::pair<const char*, QString>>& AValues = {});

    // The customer's code typed into the header and confirmed with Enter.
    static void TypeCustomer(TSalesDocumentsController& AScreen, const QString& ACode);
    // The line form's work, done through the editing it drives.
    static void AddLine(TSalesDocumentsController& AScreen, const QString& AItem, const QString& AQuantity,
                        const QString& APrice);

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<QuotesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};
