#include "DocumentConversions.h"

#include <QHash>

namespace DocumentConversions {

namespace {

template <class TConverter> QHash<QString, std::shared_ptr<TConverter>>& Registry() {
    static QHash<QString, std::shared_ptr<TConverter>> converters;
    return converters;
}

template <class TConverter> void Keep(const QString& AName, std::shared_ptr<TConverter> AConverter) {
    if (AConverter)
        Registry<TConverter>().insert(AName, std::move(AConverter));
    else
        Registry<TConverter>().remove(AName);
}

} // namespace

void Register(const QString& AName, std::shared_ptr<TDocumentConverter> AConverter) {
    Keep(AName, std::move(AConverter));
}

TDocumentConverter* Find(const QString& AName) {
    return Registry<TDocumentConverter>().value(AName).get();
}

void RegisterLines(const QString& AName, std::shared_ptr<TDocumentLinesConverter> AConverter) {
    Keep(AName, std::move(AConverter));
}

TDocumentLinesConverter* FindLines(const QString& AName) {
    return Registry<TDocumentLinesConverter>().value(AName).get();
}

} // namespace DocumentConversions
