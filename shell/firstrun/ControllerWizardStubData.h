#pragma once

#include "Corvelan.CustomController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"

#include <QStringList>

#include <functional>

struct TShuttleDataTexts;

// The first data of the first enterprise "ENT_01" at the first login after the
// databases were made: the auxiliary catalogues and the sample master data from the
// database program, the catalogue shipped beside the program, then the document
// request, each where the settings keep the enterprise (a server or this computer).
//
// The system database's CONTROL row keeps how far the step came: INIT_STUB "Y" when
// nothing is done yet, "1" to "3" when that many phases are done, "N" when all four
// are. A phase that fails stops the run and the phases after it; the next login goes
// on with that phase, until all are done. The master data then asks only for the
// kinds whose table is still empty, so a kind stored before a failure is not stored
// twice. The catalogue goes in whole or not at all: a refused file or row stores none
// of it and fails its phase.
class TWizardStubDataController : public TCustomController {
    Q_OBJECT
public:
    explicit TWizardStubDataController(TSetup& ASetup);

    static constexpr int Phases = 4;

    // The latest CONTROL row of the system database asks for (more of) the first data.
    static bool NeedStubGeneration(TSetup& ASetup);
    // How many phases are done: 0 to 4.
    static int PhasesDone(TSetup& ASetup);
    static void MarkPhaseDone(TSetup& ASetup, int APhase);
    // Every phase done.
    static void MarkAsGenerated(TSetup& ASetup);

    // The phases not done yet, in order; a failure raises EFirstDataFailed.
    void Run() override;
    // Told of each phase (1 to 4) once it is done.
    void SetOnPhaseDone(std::function<void(int APhase)> AValue) { FOnPhaseDone = std::move(AValue); }
    // What the catalogue's import could not take, one line each; empty when all went in.
    const QStringList& ImportProblems() const { return FImportProblems; }
    // The shipped catalogue of the language beside the program.
    QString BasicDataFolder() const;

    static QString EnterpriseCode() { return QStringLiteral("ENT_01"); }
    // The four phases' requests, as sent to an enterprise without any of their rows.
    static TShuttleDataTexts AuxiliaryRequest();
    static TShuttleDataTexts SheetRequest();
    static TShuttleDataTexts DocumentRequest();
    // The master-data request for the kinds whose table in the enterprise is empty;
    // false when no kind is left.
    bool SheetRequestForEmptyKinds(TShuttleDataTexts& ARequest);

private:
    void RunPhase(int APhase);
    void ImportBasicData();
    void PhaseDone(int APhase) const;

    TLanguageLocation FLanguage;
    QStringList FImportProblems;
    std::function<void(int APhase)> FOnPhaseDone;
};

// A phase of the first data that failed: the message names the phase and why, in the
// user's language, and says that the next start goes on from there.
class EFirstDataFailed : public Exception {
public:
    EFirstDataFailed(int APhase, const QString& AMessage) : Exception(AMessage), Phase(APhase) {}
    int Phase;
};
