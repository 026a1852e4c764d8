#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.ProgressMonitor.h"

#include <QStringList>

// Records what a step reports: "max <n>" for SetMax, the text for StepUp.
class TRecordingProgress : public TProgressMonitor {
public:
    void SetMax(int MaxValue) override { Events << QStringLiteral("max %1").arg(MaxValue); }
    void StepUp(const QString& CurrentProc) override { Events << CurrentProc; }

    QStringList Events;
};

// Stops the work at one step, as a failing statement would there.
class TFailingProgress : public TProgressMonitor {
public:
    explicit TFailingProgress(QString AStep) : FStep(std::move(AStep)) {}
    void SetMax(int) override {}
    void StepUp(const QString& CurrentProc) override {
        if (CurrentProc == FStep) throw Exception(QStringLiteral("stopped for the test"));
    }

private:
    QString FStep;
};
