#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TSetup;

// A database program in place of the real one for the data wizards: a script that keeps
// a copy of every request it gets, numbered in arrival order, notes how many request
// files lay in the folder when it started, deletes the request and ends with 0, or with
// 3 for the operation it is told to fail.
class TRecordingShuttle {
public:
    explicit TRecordingShuttle(const QString& AFailingOperation = QString());

    QString Program() const;
    // The requests received, in order, each as its "Key=Value" lines.
    QList<QStringList> Requests() const;
    QStringList Operations() const;
    // For each request, the number of request files in its folder when it came.
    QStringList FilesAtStart() const;

private:
    QTemporaryDir FFolder;
};

// The value of a key in a request's lines; "<missing>" when absent.
QString RequestValue(const QStringList& ARequest, const QString& AKey);
// The keys of a request's lines in their order.
QStringList RequestKeys(const QStringList& ARequest);
