#pragma once

#include "ItemDrawing.h"

#include "Corvelan.Exceptions.h"

// A drawing service that renders nothing: it records what it was asked, answers a fixed
// picture, or fails with Failure when that is set (a render error or a time-out).
class TDrawingServiceDouble : public TItemDrawingService {
public:
    static inline const QByteArray Picture = QByteArray("\x89PNG test picture");

    QStringList Calls;
    QString Failure;
    int Timeout = 0;

    void OptionsItems() override { Calls << QStringLiteral("OptionsItems"); }
    void OptionsConfigDetail() override { Calls << QStringLiteral("OptionsConfigDetail"); }
    void OptionsConfigTop() override { Calls << QStringLiteral("OptionsConfigTop"); }
    void SetWhichDrawing(int ANumber) override { Calls << QStringLiteral("Which %1").arg(ANumber); }
    void SetViewport(const QString& ATranslation, const QString& ARotation,
                     const QString& ADistance) override {
        Calls << QStringLiteral("Viewport %1 %2 %3").arg(ATranslation, ARotation, ADistance);
    }
    void SetExpandParts(bool AExpand) override { Calls << QStringLiteral("Expand %1").arg(int(AExpand)); }
    void SetAskForPath(bool) override {}
    void SetRenderTimeout(int AMsec) override { Timeout = AMsec; }
    void SetImageTo(TComponentOrm& AComponent, TOrmField& AField) override {
        Render(QStringLiteral("Image"), AComponent, AField);
    }
    void SetBoardImageTo(TComponentOrm& AComponent, TCSGObject, TOrmField& AField) override {
        Render(QStringLiteral("Board"), AComponent, AField);
    }
    void SetScriptImageTo(TComponentOrm& AComponent, const QStringList& AScript, TOrmField& AField) override {
        Render(QStringLiteral("Script"), AComponent, AField, QStringLiteral(" %1").arg(AScript.size()));
    }
    void SetSTLImageTo(TComponentOrm& AComponent, const QString&, TOrmField& AField) override {
        Render(QStringLiteral("STL"), AComponent, AField);
    }
    void ShowDraw(TComponentOrm& AComponent) override {
        Calls << QStringLiteral("Show ") + AComponent.Field(QStringLiteral("CD_COMPONENT")).AsString();
    }

private:
    void Render(const QString& AKind, TComponentOrm& AComponent, TOrmField& AField,
                const QString& AExtra = {}) {
        if (!Failure.isEmpty()) throw Exception(Failure);
        Calls << AKind + u' ' + AComponent.Field(QStringLiteral("CD_COMPONENT")).AsString() + AExtra;
        AField.SetAsBytes(Picture);
    }
};
