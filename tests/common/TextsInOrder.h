#pragma once

// Every text in the order given, each after the one before, in a longer text (a PDF's).
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline void ExpectTextsInOrder(const QString& AText, const QStringList& AParts) {
    qsizetype from = 0;
    for (const QString& part : AParts) {
        const qsizetype at = AText.indexOf(part, from);
        ASSERT_GE(at, 0) << "\"" << part.toStdString() << "\" missing after position " << from << " in\n"
                         << AText.toStdString();
        from = at + part.size();
    }
}
