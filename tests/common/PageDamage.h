#pragma once

// Pages of a database file spoiled on purpose, and the pages a program changed in it.

#include <QByteArray>
#include <QString>

#include <optional>
#include <set>

// The kinds of page, as the first byte of each page names them.
enum TPageType : char {
    HeaderPage = 1,
    TransactionPage = 3,
    PointerPage = 4,
    DataPage = 5,
    IndexRootPage = 6,
    IndexPage = 7,
    BlobPage = 8,
    GeneratorPage = 9
};

// Scribbled and filled keep the page's header; filled with ones, an index root page
// crashes the engine's validation.
enum class TSpoil { Scribbled, Filled, Zeroed };

QByteArray FileBytes(const QString& APath);
// Spoils a page of that kind, of the relation where its kind names one and ARelation is
// given: a data page in the middle of them, the first page of another kind. False if none.
bool SpoilPage(const QString& APath, char AType, TSpoil AHow,
               std::optional<quint16> ARelation = std::nullopt);
// The numbers of the pages that differ between two images of a file.
std::set<qsizetype> ChangedPages(const QByteArray& ABefore, const QByteArray& AAfter);
// The pages a plain read-only attachment changes in a copy of the file: it attaches,
// reads in a read-only transaction and detaches.
std::set<qsizetype> ReadOnlyAttachmentChanges(const QString& APath);
