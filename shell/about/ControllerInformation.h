#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.DBTypes.h"
#include "Corvelan.ModuleController.h"
#include "IntlInformation.h"

class TInformationView;

// The information window: product, version, database engine, enterprise, user
// and profile of the running program, read once when it opens.
class TInformationController : public TViewController {
    Q_OBJECT

public:
    explicit TInformationController(TSetup& ASetup);

    void Run() override;
    // Message 2 (the language changed) re-labels the window; the values stay.
    void MessageListener(int ASenderID, int AMessageID) override;
    TInformationView* InformationView() const;

    // "Firebird   -   FBEmbedded": the engine's name and its kind.
    static QString DatabaseText(TDBType AType, TDBSubtype ASubtype);

private:
    void SetIntlViewTexts();
    void ShowData();

    TIntlInformation FIntl;
};
