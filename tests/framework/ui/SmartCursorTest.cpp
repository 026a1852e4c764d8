#include "Corvelan.Exceptions.h"
#include "Corvelan.SmartCursor.h"
#include "Corvelan.WaitCursor.h"

#include <QGuiApplication>
#include <QtTest>

#include <optional>

namespace {

// The override cursor's shape, or none.
std::optional<Qt::CursorShape> Shown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

void FailingWork() {
    const auto busy = TSmartCursor::HourGlass();
    QCOMPARE(Shown(), std::optional(Qt::WaitCursor));
    throw Exception(QStringLiteral("failed"));
}

} // namespace

class SmartCursorTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void aFailureGivesThePreviousCursorBack() {
        QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
        QVERIFY_THROWS_EXCEPTION(Exception, FailingWork());
        QCOMPARE(Shown(), std::optional(Qt::CrossCursor));
        QGuiApplication::restoreOverrideCursor();
        QCOMPARE(Shown(), std::nullopt);
    }

    void nestedUsesEndWithTheCursorShownBefore() {
        QCOMPARE(Shown(), std::nullopt);
        {
            const auto outer = TSmartCursor::HourGlass();
            {
                const TWaitCursor inner;
                const auto innermost = TSmartCursor::HourGlass();
                QCOMPARE(Shown(), std::optional(Qt::WaitCursor));
            }
            QCOMPARE(Shown(), std::optional(Qt::WaitCursor));
        }
        QCOMPARE(Shown(), std::nullopt);
    }

    // The cursor stays up while any copy of the reference lives.
    void theLastReferenceReleasesIt() {
        auto first = TSmartCursor::HourGlass();
        auto copy = first;
        first.reset();
        QCOMPARE(Shown(), std::optional(Qt::WaitCursor));
        copy.reset();
        QCOMPARE(Shown(), std::nullopt);
    }
};

QTEST_MAIN(SmartCursorTest)
#include "SmartCursorTest.moc"
