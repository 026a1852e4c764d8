#include "Corvelan.XPlatformTools.h"

#include <QProcess>
#include <QStringList>

namespace {

class TSystemXPlatform final : public TXPlatformService {
public:
    bool OpenURL(const QString& sCommand) override {
        if (sCommand.trimmed().isEmpty()) return false;
        return QProcess::startDetached(QStringLiteral("xdg-open"), {sCommand});
    }

    // The opener ends with a failure code when it finds no browser; it is watched
    // without waiting for it, and left running when it hands over to a browser.
    void OpenWebAddress(const QString& AAddress, std::function<void()> AOnFailure) override {
        auto* opener = new QProcess;
        opener->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(opener, &QProcess::finished, opener,
                         [opener, AOnFailure](int AExitCode, QProcess::ExitStatus AStatus) {
                             if (AStatus != QProcess::NormalExit || AExitCode != 0) AOnFailure();
                             opener->deleteLater();
                         });
        QObject::connect(opener, &QProcess::errorOccurred, opener,
                         [opener, AOnFailure](QProcess::ProcessError AError) {
                             if (AError != QProcess::FailedToStart) return;
                             AOnFailure();
                             opener->deleteLater();
                         });
        opener->start(QStringLiteral("xdg-open"), {AAddress});
    }

    bool OpenExternalProgram(const QString& sCommand, const QString& aParameter) override {
        const QStringList arguments = aParameter.isEmpty() ? QStringList() : QStringList{aParameter};
        return QProcess::startDetached(sCommand, arguments);
    }
};

TXPlatform::TNoBrowserHandler& NoBrowserHandler() {
    static TXPlatform::TNoBrowserHandler handler;
    return handler;
}

} // namespace

void TXPlatform::SetOnNoBrowser(TNoBrowserHandler AHandler) {
    NoBrowserHandler() = std::move(AHandler);
}

void TXPlatform::OpenWebAddress(const QString& AAddress) {
    TXPlatformService::Current().OpenWebAddress(AAddress, [AAddress] {
        if (NoBrowserHandler()) NoBrowserHandler()(AAddress);
    });
}

std::shared_ptr<TXPlatformService> TXPlatformService::CreateSystem() {
    return std::make_shared<TSystemXPlatform>();
}
