#pragma once

// What the parameter screens' tests share: an enterprise database copy, a settings
// object connected to it for the user ANA, and a controllers manager.

#include "AdminTestSupport.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "ModelParameters.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

// Replaces what the box holds by typing.
inline void TypeInto(QLineEdit* AEdit, const QString& AText) {
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
}

struct TParamsScreenFixture {
    std::unique_ptr<EnterpriseWithoutRowsCopy> Enterprise;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TControllersManager> Manager;

    void Init() {
        Enterprise = std::make_unique<EnterpriseWithoutRowsCopy>();
        Setup = std::make_unique<TSetup>();
        Setup->SetLanguage(TLanguageLocation::en_GB);
        Connect(*Setup, *Enterprise, QStringLiteral("ANA"));
        AddEnterpriseUser(Enterprise->DB(), QStringLiteral("ANA"), true);
        Manager = std::make_unique<TControllersManager>();
    }

    void Cleanup() {
        Manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppConfig.reset();
        Setup.reset();
        Enterprise.reset();
    }

    // A new PARAMETERS row numbered by the database.
    void AddRow(QVariantMap AValues = {}) {
        AValues.insert(QStringLiteral("CD_PARAMETERS"), QVariant());
        AddParameters(*Enterprise, AValues);
    }

    template <class TController> TController& Open(const char* AClassName) {
        const int index =
            Manager->Instantiate(TControllerClass::Named(QString::fromLatin1(AClassName)), *Setup, false);
        return static_cast<TController&>(Manager->Controllers(index));
    }

    qint64 Count(const char* ASQL) { return Enterprise->Count(QString::fromUtf8(ASQL)); }

    QString Newest(const char* AColumn) {
        return Enterprise
            ->Column(QStringLiteral("SELECT %1 FROM PARAMETERS WHERE CD_PARAMETERS = "
                                    "(SELECT MAX(CD_PARAMETERS) FROM PARAMETERS)")
                         .arg(QString::fromLatin1(AColumn)))
            .value(0);
    }
};
