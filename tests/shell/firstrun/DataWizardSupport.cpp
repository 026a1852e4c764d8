#include "DataWizardSupport.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

TRecordingShuttle::TRecordingShuttle(const QString& AFailingOperation) {
    QFile script(Program());
    script.open(QIODevice::WriteOnly);
    QTextStream(&script) << "#!/bin/sh\n"
                         << "log='" << FFolder.path() << "'\n"
                         << "n=$(ls \"$log\" | grep -c '^request_')\n"
                         << "ls \"$(dirname \"$1\")\" | grep -c '^Shuttle.*\\.INI$' >> \"$log/files\"\n"
                         << "cp \"$1\" \"$log/request_$(printf %03d $n)\"\n"
                         << "rm -f \"$1\"\n"
                         << (AFailingOperation.isEmpty()
                                 ? QString()
                                 : QStringLiteral(
                                       "grep -q '^Operation=%1' \"$log/request_$(printf %03d $n)\" && "
                                       "{ echo 'refused' >&2; exit 3; }\n")
                                       .arg(AFailingOperation))
                         << "exit 0\n";
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TRecordingShuttle::Program() const {
    return QDir(FFolder.path()).filePath(QStringLiteral("shuttle.sh"));
}

QList<QStringList> TRecordingShuttle::Requests() const {
    QList<QStringList> requests;
    const QDir folder(FFolder.path());
    for (const QString& name : folder.entryList({QStringLiteral("request_*")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::ReadOnly);
        QStringList lines;
        // The end line is the file's, not one of the request's values.
        for (const QString& line : QString::fromLatin1(file.readAll()).split(u'\n'))
            if (line.contains(u'=') && !line.startsWith(QLatin1String("END="))) lines << line.trimmed();
        requests << lines;
    }
    return requests;
}

QStringList TRecordingShuttle::Operations() const {
    QStringList operations;
    for (const QStringList& request : Requests())
        operations << RequestValue(request, QStringLiteral("Operation"));
    return operations;
}

QStringList TRecordingShuttle::FilesAtStart() const {
    QFile file(QDir(FFolder.path()).filePath(QStringLiteral("files")));
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QString RequestValue(const QStringList& ARequest, const QString& AKey) {
    for (const QString& line : ARequest)
        if (line.startsWith(AKey + u'=')) return line.mid(AKey.size() + 1);
    return QStringLiteral("<missing>");
}

QStringList RequestKeys(const QStringList& ARequest) {
    QStringList keys;
    for (const QString& line : ARequest)
        keys << line.section(u'=', 0, 0);
    return keys;
}
