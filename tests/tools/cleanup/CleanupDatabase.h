#pragma once

#include "ModelCleanupData.h"
#include "TestTemplates.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QVariantList>

// An enterprise with a customer, a payment form and sales delivery notes (series WS1)
// and invoices (series IS1, linked to WS1) to clean up.
namespace CleanupDatabase {

void AddCustomer(TestDatabase& ADB, const QString& ACode, const QString& AName);
void AddPaymentForm(TestDatabase& ADB, const QString& ACode, const QString& AName);
// A delivery note with its state history, `ALines` lines and one attachment of
// `AFileBytes` bytes (none for 0). The notes, measures and texts are filled.
QString AddDeliveryNote(TestDatabase& ADB, const QString& ASeries, int ANumber, int ALines = 2,
                        int AFileBytes = 0);
// An invoice whose lines come from the lines of the delivery note.
QString AddInvoice(TestDatabase& ADB, const QString& ASeries, int ANumber, const QString& ADeliveryNote,
                   int ALines = 2);
// The three delivery notes (one with a 2 MB attachment) and two invoices of the tests.
void AddStandardDocuments(TestDatabase& ADB);

// Every row of the table in key order, each as its values by column.
QList<QVariantList> Rows(TDBController& ADB, const QString& ATable);
qint64 Count(TDBController& ADB, const QString& ATable);

TCleanupSettings SettingsIn(const QTemporaryDir& AFolder);

} // namespace CleanupDatabase

// Cancels once it has been stepped `AStop` times, or fails at that step.
class TStoppingProgress : public TCancellableProgress {
public:
    explicit TStoppingProgress(int AStop, bool AFail = false) : FStop(AStop), FFail(AFail) {}
    void SetMax(int AMax) override { Max = AMax; }
    void StepUp(const QString& AText) override {
        Steps << AText;
        if (FFail && Steps.size() > FStop) throw Exception(QStringLiteral("disk full (test)"));
    }
    bool CancelRequested() const override { return !FFail && Steps.size() >= FStop; }

    int Max = -1;
    QStringList Steps;

private:
    int FStop;
    bool FFail;
};
