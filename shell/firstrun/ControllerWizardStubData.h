#pragma once

#include "Corvelan.CustomController.h"
#include "Corvelan.LanguageLocation.h"

#include <QStringList>

#include <functional>

struct TShuttleDataTexts;

// The first data of the first enterprise "ENT_01", once, at the first login after the
// databases were made: the auxiliary catalogues and the sample master data from the
// database program, the catalogue shipped beside the program, then the document
// request. A failed phase stops the phases after it; the catalogue goes in whole or not
// at all (a refused file or row raises EBasicDataFile, in the wizard's language).
class TWizardStubDataController : public TCustomController {
    Q_OBJECT
public:
    explicit TWizardStubDataController(TSetup& ASetup);

    // The latest CONTROL row of the system database asks for first data.
    static bool NeedStubGeneration(TSetup& ASetup);
    static void MarkAsGenerated(TSetup& ASetup);

    void Run() override;
    // Told of each phase (1 to 4) once it is done.
    void SetOnPhaseDone(std::function<void(int APhase)> AValue) { FOnPhaseDone = std::move(AValue); }
    // What the catalogue's import could not take, one line each; empty when all went in.
    const QStringList& ImportProblems() const { return FImportProblems; }
    // The shipped catalogue of the language beside the program.
    QString BasicDataFolder() const;

    static QString EnterpriseCode() { return QStringLiteral("ENT_01"); }
    // The four phases' requests, as sent.
    static TShuttleDataTexts AuxiliaryRequest();
    static TShuttleDataTexts SheetRequest();
    static TShuttleDataTexts DocumentRequest();

private:
    void ImportBasicData();
    void PhaseDone(int APhase) const;

    TLanguageLocation FLanguage;
    QStringList FImportProblems;
    std::function<void(int APhase)> FOnPhaseDone;
};
