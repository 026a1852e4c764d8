#include "Corvelan.OrmColumnEdits.h"

#include "Corvelan.Exceptions.h"

qsizetype TOrmColumnEdits::IndexOf(const QString& AName) const {
    for (qsizetype i = 0; i < FColumns.size(); ++i)
        if (FColumns.at(i).Name == AName) return i;
    throw Exception(QStringLiteral("The column list has no column %1").arg(AName));
}

TOrmColumnEdits& TOrmColumnEdits::Rename(const QString& AName, const QString& ANewName) {
    FColumns[IndexOf(AName)].Name = ANewName;
    return *this;
}

TOrmColumnEdits& TOrmColumnEdits::InsertAfter(const QString& AName, const QList<TOrmColumn>& AColumns) {
    const qsizetype at = IndexOf(AName) + 1;
    for (qsizetype i = 0; i < AColumns.size(); ++i)
        FColumns.insert(at + i, AColumns.at(i));
    return *this;
}

TOrmColumnEdits& TOrmColumnEdits::Drop(const QStringList& ANames) {
    for (const QString& name : ANames)
        FColumns.removeAt(IndexOf(name));
    return *this;
}
