#include <QtTest>
class BulkComponentsScreenTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};
QTEST_MAIN(BulkComponentsScreenTest)
#include "BulkComponentsScreenTest.moc"
