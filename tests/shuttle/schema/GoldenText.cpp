#include "GoldenText.h"

#include <QDir>
#include <QFile>

namespace {

QString GoldenPath(const QString& fileName) {
    return QDir(QStringLiteral(GOLDEN_DIR)).filePath(fileName);
}

bool UpdateRequested() {
    return qEnvironmentVariable("CORVELAN_UPDATE_GOLDEN") == QLatin1String("1");
}

// The first line where the texts part, for a readable failure.
QString FirstDifference(const QString& expected, const QString& actual) {
    const QStringList e = expected.split(QLatin1Char('\n'));
    const QStringList a = actual.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QString el = i < e.size() ? e[i] : QStringLiteral("<end>");
        const QString al = i < a.size() ? a[i] : QStringLiteral("<end>");
        if (el != al) return QStringLiteral("line %1\n  golden: %2\n  actual: %3").arg(i + 1).arg(el, al);
    }
    return QString();
}

} // namespace

::testing::AssertionResult MatchesGolden(const QString& fileName, const QString& text) {
    QFile file(GoldenPath(fileName));
    if (UpdateRequested()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "cannot write " << file.fileName().toStdString();
        file.write(text.toUtf8());
        return ::testing::AssertionSuccess();
    }
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "missing golden file " << file.fileName().toStdString()
                                             << " (run with CORVELAN_UPDATE_GOLDEN=1 to create it)";
    const QString expected = QString::fromUtf8(file.readAll());
    if (expected == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << fileName.toStdString() << " differs at " << FirstDifference(expected, text).toStdString();
}
