#include "PageDamage.h"

#include "Corvelan.DBController.h"

#include <QFile>
#include <QScopeGuard>
#include <QtEndian>

#include <ibase.h>
#include <vector>

namespace {

// The first bytes of every page: its type, flags, checksum, generation, SCN and number.
constexpr int PageHeaderBytes = 16;

int PageSize(const QByteArray& AFile) {
    return AFile.size() < 18 ? 0 : qFromLittleEndian<quint16>(AFile.constData() + 16);
}

// The relation a page belongs to, where its kind records one.
std::optional<quint16> RelationOf(const char* APage) {
    const auto at = [APage](int AOffset) { return qFromLittleEndian<quint16>(APage + AOffset); };
    switch (APage[0]) {
    case DataPage:
        return at(20);
    case PointerPage:
        return at(26);
    case IndexRootPage:
        return at(16);
    case IndexPage:
        return at(28);
    default:
        return std::nullopt;
    }
}

} // namespace

QByteArray FileBytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SpoilPage(const QString& APath, char AType, TSpoil AHow, std::optional<quint16> ARelation) {
    QByteArray bytes = FileBytes(APath);
    const int pageSize = PageSize(bytes);
    if (pageSize == 0) return false;
    std::vector<qsizetype> found;
    for (qsizetype at = 0; at + pageSize <= bytes.size(); at += pageSize) {
        if (bytes[at] != AType) continue;
        const std::optional<quint16> relation = RelationOf(bytes.constData() + at);
        if (!ARelation || !relation || *relation == *ARelation) found.push_back(at);
    }
    if (found.empty()) return false;
    const qsizetype at = AType == DataPage ? found[found.size() / 2] : found.front();
    for (int i = AHow == TSpoil::Zeroed ? 0 : PageHeaderBytes; i < pageSize; ++i)
        bytes[at + i] = AHow == TSpoil::Zeroed   ? '\0'
                        : AHow == TSpoil::Filled ? '\xFF'
                                                 : char((i * 37 + 11) & 0xFF);
    QFile file(APath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::set<qsizetype> ChangedPages(const QByteArray& ABefore, const QByteArray& AAfter) {
    const int pageSize = std::max(PageSize(ABefore), 1024);
    std::set<qsizetype> changed;
    for (qsizetype at = 0; at < std::max(ABefore.size(), AAfter.size()); at += pageSize)
        if (ABefore.mid(at, pageSize) != AAfter.mid(at, pageSize)) changed.insert(at / pageSize);
    return changed;
}

std::set<qsizetype> ReadOnlyAttachmentChanges(const QString& APath) {
    const QString twin = APath + QStringLiteral(".twin");
    QFile::remove(twin);
    QFile::copy(APath, twin);
    const auto remove = qScopeGuard([&twin] { QFile::remove(twin); });
    const QByteArray before = FileBytes(twin);
    const QByteArray name = QFile::encodeName(twin);
    const QByteArray parameters = FirebirdAttachParameters(QStringLiteral("SYSDBA"), QString());
    ISC_STATUS_ARRAY status{};
    isc_db_handle attachment = 0;
    if (!isc_attach_database(status, 0, name.constData(), &attachment, static_cast<short>(parameters.size()),
                             parameters.constData())) {
        const char readOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
        isc_tr_handle transaction = 0;
        if (!isc_start_transaction(status, &transaction, 1, &attachment, sizeof readOnly, readOnly)) {
            isc_dsql_execute_immediate(status, &attachment, &transaction, 0,
                                       "EXECUTE BLOCK AS DECLARE N INTEGER; BEGIN "
                                       "SELECT COUNT(*) FROM RDB$DATABASE INTO :N; END",
                                       3, nullptr);
            isc_commit_transaction(status, &transaction);
        }
        isc_detach_database(status, &attachment);
    }
    return ChangedPages(before, FileBytes(twin));
}
