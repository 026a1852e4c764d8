#include "Corvelan.ToolTipsModel.h"

#include "Corvelan.DBController.h"

namespace {

struct TStore {
    QHash<QString, TToolTipTexts> Modules;
    bool Loaded = false;
};

TStore& Store() {
    static TStore store;
    return store;
}

} // namespace

void TToolTipsModel::LoadFromDB(TDBController& ASystemDB) {
    const auto query = ASystemDB.GetQuery({QStringLiteral("SELECT MODULE, NAME, TIP FROM TOOLTIPS")});
    query->Open();
    QHash<QString, TToolTipTexts> modules;
    for (; !query->Eof(); query->Next())
        modules[query->AsString(QStringLiteral("MODULE"))].insert(query->AsString(QStringLiteral("NAME")),
                                                                  query->AsString(QStringLiteral("TIP")));
    Store().Modules = std::move(modules);
    Store().Loaded = true;
}

void TToolTipsModel::LoadToolTips(TToolTipTexts& AToolTips, const QString& AModuleName) {
    const TToolTipTexts texts = Store().Modules.value(AModuleName);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        AToolTips.insert(it.key(), it.value());
}

void TToolTipsModel::Clear() {
    Store() = {};
}

bool TToolTipsModel::Loaded() {
    return Store().Loaded;
}
