#include "OpenSCADGolden.h"

#include "OpenSCADText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString GoldenPath(const QString& AName) {
    return QDir(QStringLiteral(CORVELAN_OPENSCAD_GOLDEN)).filePath(AName + QStringLiteral(".scad"));
}

QString WriteScript(const QString& AFolder, const QStringList& ALines) {
    const QString path = QDir(AFolder).filePath(QStringLiteral("main.scad"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(OpenSCADText::FileBytes(ALines));
    return path;
}

QString Run(const QString& AProgram, const QStringList& AArguments, const QString& AFolder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OPENSCADPATH"), QStringLiteral(CORVELAN_OPENSCAD_LIBRARIES));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(AFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(AProgram, AArguments);
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("no answer from ") + AProgram;
    }
    const QString output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("exit code %1: ").arg(process.exitCode()) + output;
    return QString();
}

} // namespace

void ExpectGolden(const QString& AName, const QStringList& ALines) {
    const QByteArray actual = OpenSCADText::FileBytes(ALines);
    QFile file(GoldenPath(AName));
    if (qEnvironmentVariableIsSet("CORVELAN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(actual);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << AName.toStdString();
    EXPECT_EQ(QString::fromUtf8(actual).toStdString(), QString::fromUtf8(file.readAll()).toStdString())
        << AName.toStdString();
}

bool OpenSCADAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("openscad")).isEmpty();
}

QString OpenSCADFailure(const QString& AFolder, const QStringList& ALines) {
    const QString script = WriteScript(AFolder, ALines);
    return Run(QStringLiteral("openscad"),
               {QStringLiteral("-o"), QDir(AFolder).filePath(QStringLiteral("out.csg")),
                QStringLiteral("--hardwarnings"), script},
               AFolder);
}

QString OpenSCADPictureFailure(const QString& AFolder, const QStringList& ALines) {
    const QString script = WriteScript(AFolder, ALines);
    const QString picture = QDir(AFolder).filePath(QStringLiteral("out.png"));
    const QString failure =
        Run(QStringLiteral("xvfb-run"),
            {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
             QStringLiteral("openscad"), QStringLiteral("--preview"), QStringLiteral("--imgsize=400,300"),
             QStringLiteral("-o"), picture, QStringLiteral("--hardwarnings"), script},
            AFolder);
    if (!failure.isEmpty()) return failure;
    const QImage image(picture);
    return image.isNull() || image.width() != 400 ? QStringLiteral("no picture in ") + picture : QString();
}

TRenderedBox OpenSCADRenderedBox(const QString& AFolder, const QStringList& ALines) {
    const QString script = WriteScript(AFolder, ALines);
    const QString model = QDir(AFolder).filePath(QStringLiteral("out.stl"));
    TRenderedBox box;
    box.Failure = Run(QStringLiteral("openscad"), {QStringLiteral("-o"), model, script}, AFolder);
    if (!box.Failure.isEmpty()) return box;
    QFile file(model);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("no model in ") + model};
    bool first = true;
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() != 4 || words[0] != "vertex") continue;
        for (size_t axis = 0; axis < 3; ++axis) {
            const double value = words[qsizetype(axis) + 1].toDouble();
            box.Low[axis] = first ? value : std::min(box.Low[axis], value);
            box.High[axis] = first ? value : std::max(box.High[axis], value);
        }
        first = false;
    }
    if (first) box.Failure = QStringLiteral("nothing rendered");
    return box;
}

QString CodeOnly(const QStringList& ALines) {
    const QString text = ALines.join(u'\n');
    QString code;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == QStringLiteral("/*")) {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
        } else if (text.mid(i, 2) == QStringLiteral("//")) {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? text.size() : end - 1;
        } else if (text.at(i) == u'"') {
            code += u'"';
            for (++i; i < text.size() && text.at(i) != u'"'; ++i)
                if (text.at(i) == u'\\') ++i;
            code += u'"';
        } else {
            code += text.at(i);
        }
    }
    return code;
}

bool BracesBalance(const QStringList& ALines) {
    QString open;
    for (const QChar c : CodeOnly(ALines)) {
        if (c == u'{' || c == u'(' || c == u'[')
            open += c;
        else if (c == u'}' || c == u')' || c == u']') {
            const QChar expected = c == u'}' ? u'{' : c == u')' ? u'(' : u'[';
            if (open.isEmpty() || open.back() != expected) return false;
            open.chop(1);
        }
    }
    return open.isEmpty();
}
