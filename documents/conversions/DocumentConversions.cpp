#include "DocumentConversions.h"

#include <QHash>

namespace DocumentConversions {

namespace {

QHash<QString, std::shared_ptr<TDocumentConverter>>& Registry() {
    static QHash<QString, std::shared_ptr<TDocumentConverter>> converters;
    return converters;
}

} // namespace

void Register(const QString& AName, std::shared_ptr<TDocumentConverter> AConverter) {
    if (AConverter)
        Registry().insert(AName, std::move(AConverter));
    else
        Registry().remove(AName);
}

TDocumentConverter* Find(const QString& AName) {
    return Registry().value(AName).get();
}

} // namespace DocumentConversions
