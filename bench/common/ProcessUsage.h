#pragma once

// What the running process holds, for benchmarks that repeat work and watch for leaks.

#include <QDir>
#include <QFile>

// A "Vm…:" value of /proc/self/status in kB; -1 when it cannot be read.
inline long StatusKilobytes(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

inline long ResidentKilobytes() {
    return StatusKilobytes("VmRSS:");
}

// The most the process has held resident so far.
inline long PeakResidentKilobytes() {
    return StatusKilobytes("VmHWM:");
}

inline long OpenHandles() {
    return static_cast<long>(QDir(QStringLiteral("/proc/self/fd"))
                                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                                 .size());
}
