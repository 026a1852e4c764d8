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

    bool OpenExternalProgram(const QString& sCommand, const QString& aParameter) override {
        const QStringList arguments = aParameter.isEmpty() ? QStringList() : QStringList{aParameter};
        return QProcess::startDetached(sCommand, arguments);
    }
};

} // namespace

std::shared_ptr<TXPlatformService> TXPlatformService::CreateSystem() {
    return std::make_shared<TSystemXPlatform>();
}
