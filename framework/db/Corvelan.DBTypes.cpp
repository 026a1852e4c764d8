#include "Corvelan.DBTypes.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<TDBType, const char*>, 7> TypeNames{{{TDBType::dbtNone, "dbtNone"},
                                                                    {TDBType::dbtInterbase, "dbtInterbase"},
                                                                    {TDBType::dbtFirebird, "dbtFirebird"},
                                                                    {TDBType::dbtMSSQL, "dbtMSSQL"},
                                                                    {TDBType::dbtSQLITE, "dbtSQLITE"},
                                                                    {TDBType::dbtORACLE, "dbtORACLE"},
                                                                    {TDBType::dbtMYSQL, "dbtMYSQL"}}};

constexpr std::array<std::pair<TDBSubtype, const char*>, 9> SubtypeNames{
    {{TDBSubtype::dbstNone, "dbstNone"},
     {TDBSubtype::dbstFBServer, "dbstFBServer"},
     {TDBSubtype::dbstFBEmbedded, "dbstFBEmbedded"},
     {TDBSubtype::dbstFBUSB, "dbstFBUSB"},
     {TDBSubtype::dbstIBServer, "dbstIBServer"},
     {TDBSubtype::dbstIBLite, "dbstIBLite"},
     {TDBSubtype::dbstIBTogo, "dbstIBTogo"},
     {TDBSubtype::dbstFileBased, "dbstFileBased"},
     {TDBSubtype::dbstSandboxed, "dbstSandboxed"}}};

template <typename Table, typename Enum> QString NameOf(const Table& table, Enum value) {
    for (const auto& [v, name] : table)
        if (v == value) return QString::fromLatin1(name);
    return QString();
}

template <typename Table, typename Enum>
Enum ValueOf(const Table& table, const QString& text, Enum fallback) {
    for (const auto& [v, name] : table)
        if (text == QLatin1String(name)) return v;
    return fallback;
}

} // namespace

QString DBTypeToText(TDBType type) {
    return NameOf(TypeNames, type);
}
QString DBSubtypeToText(TDBSubtype subtype) {
    return NameOf(SubtypeNames, subtype);
}
TDBType DBTypeFromText(const QString& text, TDBType fallback) {
    return ValueOf(TypeNames, text, fallback);
}
TDBSubtype DBSubtypeFromText(const QString& text, TDBSubtype fallback) {
    return ValueOf(SubtypeNames, text, fallback);
}

QString LikeLiteral(const QString& AText, TDBType AType) {
    const bool firebird = IsInterbaseDialect(AType);
    QString result;
    result.reserve(AText.size());
    for (const QChar c : AText) {
        if (!firebird && (c == u'%' || c == u'_' || c == u'[')) {
            result += u'[' + QString(c) + u']';
            continue;
        }
        if (firebird && (c == u'%' || c == u'_' || c == u'\\')) result += u'\\';
        result += c;
    }
    return result;
}

QString LikeEscape(TDBType AType) {
    return IsInterbaseDialect(AType) ? QStringLiteral(" ESCAPE '\\'") : QString();
}
