#pragma once

#include "Corvelan.CustomConverters.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

// A record of every kind of field the marshaller knows, with one field per converter.
class TSampleRecord {
    Q_GADGET
    Q_CLASSINFO("Unit", "Corvelan.Sample")
    Q_PROPERTY(int Count MEMBER Count)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(bool Active MEMBER Active)
    Q_PROPERTY(float Ratio MEMBER Ratio)
    Q_PROPERTY(quint32 Color MEMBER Color)
    Q_PROPERTY(double Amount MEMBER Amount)
    Q_PROPERTY(QDateTime Stamp MEMBER Stamp)
    Q_PROPERTY(QString Path MEMBER Path)
    Q_PROPERTY(QStringList Lines MEMBER Lines)

public:
    int Count = 0;
    QString Name;
    bool Active = false;
    float Ratio = 0;
    quint32 Color = 0;
    double Amount = 0;
    QDateTime Stamp = ZeroDateTime();
    QString Path;
    QStringList Lines;
};

class TSampleObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime Stamp MEMBER FStamp)

public:
    QDateTime FStamp;
};
