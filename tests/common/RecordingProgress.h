#pragma once

#include "Corvelan.ProgressMonitor.h"

#include <QStringList>

// Records what a step reports: "max <n>" for SetMax, the text for StepUp.
class TRecordingProgress : public TProgressMonitor {
public:
    void SetMax(int MaxValue) override { Events << QStringLiteral("max %1").arg(MaxValue); }
    void StepUp(const QString& CurrentProc) override { Events << CurrentProc; }

    QStringList Events;
};
