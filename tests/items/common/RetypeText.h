#pragma once

#include <QLineEdit>
#include <QtTest>

// Replaces an editor's text as the user does: select all, then type (or erase).
inline void RetypeText(QLineEdit* AEditor, const QString& AText) {
    AEditor->setFocus();
    QTest::keyClick(AEditor, Qt::Key_A, Qt::ControlModifier);
    if (AText.isEmpty())
        QTest::keyClick(AEditor, Qt::Key_Backspace);
    else
        QTest::keyClicks(AEditor, AText);
}
