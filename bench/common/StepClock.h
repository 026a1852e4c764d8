#pragma once

// Milliseconds spent under each heading a step announces, and the progress lines (its
// rows) under it.

#include "Corvelan.ProgressMonitor.h"

#include <QElapsedTimer>
#include <QMap>
#include <QStringList>

#include <functional>

class TStepClock : public TProgressMonitor {
public:
    // AHeading gives the name of the heading a text opens, or an empty name for a row;
    // texts ending in AIgnoredEnd count as neither.
    explicit TStepClock(std::function<QString(const QString&)> AHeading, QString AIgnoredEnd = {})
        : FHeading(std::move(AHeading)), FIgnoredEnd(std::move(AIgnoredEnd)) {
        FClock.start();
    }
    void SetMax(int) override {}
    void StepUp(const QString& text) override {
        Account();
        if (!FIgnoredEnd.isEmpty() && text.endsWith(FIgnoredEnd)) return;
        const QString heading = FHeading(text);
        if (!heading.isEmpty()) {
            FCurrent = heading;
            Order << heading;
        } else {
            ++Rows[FCurrent];
        }
    }
    // The end of a run: the last heading's time, and none open until the next run.
    void Close() {
        Account();
        FCurrent.clear();
    }

    QStringList Order;
    QMap<QString, double> Milliseconds;
    QMap<QString, int> Rows;

private:
    void Account() {
        const double now = FClock.nsecsElapsed() / 1e6;
        if (!FCurrent.isEmpty()) Milliseconds[FCurrent] += now - FSince;
        FSince = now;
    }

    std::function<QString(const QString&)> FHeading;
    QString FIgnoredEnd;
    QElapsedTimer FClock;
    QString FCurrent;
    double FSince = 0;
};
