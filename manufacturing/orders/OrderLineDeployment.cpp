#include "OrderLineDeployment.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Query.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

const char* const LineKeys[] = {"CD_ITEM", "QTY_QUANTITY", "DIM_X", "DIM_Y", "DIM_Z", "CD_COLOR"};
const QString PropertyPrefix = QStringLiteral("P.");
const QString DeployedColumn = QStringLiteral("DEPLOYED_FROM");
// Lines named one by one in a refusal; the rest are counted.
constexpr int NamedLines = 5;
// A thousandth, the last decimal a measure keeps.
constexpr qint64 Thousandth = TFixed::Factor / 1000;

bool IsNumberKey(const QString& AKey) {
    return AKey == QLatin1String("QTY_QUANTITY") || AKey.startsWith(QLatin1String("DIM_"));
}

const QRegularExpression& PlainNumber() {
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return number;
}

// A number as one text whatever its scale; empty for none.
QString NumberText(const QVariant& AValue) {
    const QString text = AValue.isNull() ? QString() : AValue.toString().trimmed();
    if (!PlainNumber().match(text).hasMatch()) return text;
    return ScaledDecimal::FormatTrimmed(TFixed::Parse(text).Raw(), TFixed::Scale);
}

QString Escaped(QString AValue) {
    AValue.replace(u'\\', QStringLiteral("\\\\"));
    AValue.replace(u'\n', QStringLiteral("\\n"));
    AValue.replace(u'\r', QStringLiteral("\\r"));
    return AValue;
}

QString Unescaped(const QString& AValue) {
    QString plain;
    plain.reserve(AValue.size());
    for (qsizetype i = 0; i < AValue.size(); ++i) {
        if (AValue[i] != u'\\' || i + 1 == AValue.size()) {
            plain += AValue[i];
            continue;
        }
        const QChar next = AValue[++i];
        plain += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
    }
    return plain;
}

using TKeyed = QList<std::pair<QString, QString>>;

TKeyed Parsed(const QString& AText) {
    TKeyed values;
    for (const QString& line : AText.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        values.append({line.left(equals), Unescaped(line.mid(equals + 1))});
    }
    return values;
}

QString ValueOf(const TKeyed& AValues, const QString& AKey) {
    for (const auto& [key, value] : AValues)
        if (key == AKey) return value;
    return {};
}

bool Same(const QString& AKey, const QString& AWas, const QString& ANow) {
    if (AWas == ANow) return true;
    if (!IsNumberKey(AKey) || !PlainNumber().match(AWas).hasMatch() || !PlainNumber().match(ANow).hasMatch())
        return false;
    return std::abs(TFixed::Parse(AWas).Raw() - TFixed::Parse(ANow).Raw()) < Thousandth;
}

QVariant RecordValue(const TCustomOrm& ARecord, const char* AColumn) {
    const TOrmField* field = ARecord.FindField(QLatin1String(AColumn));
    if (!field || field->IsNull()) return {};
    if (IsNumberKey(QLatin1String(AColumn))) return field->AsFixed().ToString();
    return field->AsString();
}

QList<std::pair<QString, QString>> PropertiesOf(const TLinOrdMnfOrm& ALine) {
    QList<std::pair<QString, QString>> properties;
    for (const auto& property : ALine.Properties()) {
        const TOrmField& value = property->Field(QStringLiteral("PROPERTY_VALUE"));
        properties.append({property->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString(),
                           value.IsNull() ? QString() : value.AsString()});
    }
    return properties;
}

QHash<QString, QString> NamesOf(const TLinOrdMnfOrm& ALine) {
    QHash<QString, QString> names;
    for (const auto& property : ALine.Properties())
        if (const TOrmField* name = property->FindField(QStringLiteral("DS_PROPERTY_TYPE"));
            name && !name->IsNull())
            names.insert(property->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString().trimmed(),
                         name->AsString().trimmed());
    return names;
}

bool HasPieces(const TLinOrdMnfOrm& ALine) {
    if (ALine.CompositionLoaded()) return !ALine.Composition().empty();
    const TOrmField* flag = ALine.FindField(QStringLiteral("HAS_COMPOSITION"));
    return flag && flag->AsString().trimmed() == QLatin1String("Y");
}

QString DeployedFrom(const TLinOrdMnfOrm& ALine) {
    const TOrmField* field = ALine.FindField(DeployedColumn);
    return field && !field->IsNull() ? field->AsString() : QString();
}

QString KeyName(const QString& AKey, bool ASpanish) {
    static const QHash<QString, std::pair<const char*, const char*>> names{
        {QStringLiteral("CD_ITEM"), {"Item", "Artículo"}},
        {QStringLiteral("QTY_QUANTITY"), {"Quantity", "Cantidad"}},
        {QStringLiteral("DIM_X"), {"Measure X", "Medida X"}},
        {QStringLiteral("DIM_Y"), {"Measure Y", "Medida Y"}},
        {QStringLiteral("DIM_Z"), {"Measure Z", "Medida Z"}},
        {QStringLiteral("CD_COLOR"), {"Color", "Color"}}};
    const auto found = names.constFind(AKey);
    if (found == names.constEnd()) return AKey;
    return QString::fromUtf8(ASpanish ? found->second : found->first);
}

// A number with the user's separators and no trailing zeros; a text as it is.
QString Shown(const QString& AValue) {
    if (AValue.isEmpty()) return QStringLiteral("–");
    if (!PlainNumber().match(AValue).hasMatch()) return AValue;
    return FormatFixed(QStringLiteral("#,##0.####"), TFixed::Parse(AValue));
}

QString Where(const TChangedLine& ALine, bool ASpanish) {
    return (ASpanish ? QStringLiteral("Pedido %1, línea %2") : QStringLiteral("Order %1, line %2"))
               .arg(ALine.Order)
               .arg(ALine.Line) +
           (ALine.Item.isEmpty() ? QString() : QStringLiteral(" (") + ALine.Item + u')');
}

// How the lines are deployed from where the user is told.
QString WayOut(TLanguageLocation ALanguage, LineDeployment::TWayOut AWayOut) {
    const bool es = IsSpanishLanguage(ALanguage);
    if (AWayOut == LineDeployment::TWayOut::woLineWindow)
        return es ? QStringLiteral("con «Desplegar Config.»") : QStringLiteral("with \"Deploy Config.\"");
    const QString command = LineDeployment::DeployChangedCommand(ALanguage);
    QString way = es ? QStringLiteral("con «%1»").arg(command) : QStringLiteral("with \"%1\"").arg(command);
    if (AWayOut == LineDeployment::TWayOut::woElsewhere)
        way += (es ? QStringLiteral(" en «%1»") : QStringLiteral(" on \"%1\""))
                   .arg(TIntlCommon(ALanguage).CaptionOrdersMnf);
    return way;
}

QStringList Picked(const QStringList& AConditions) {
    return QStringList{QStringLiteral("WHERE L.DEPLOYED_FROM IS NOT NULL"),
                       QStringLiteral("AND EXISTS (SELECT 1 FROM CMP_ORD_MNF C")}
           << AConditions
           << QStringLiteral("AND C.ID_ORD_MNF = L.ID_ORD_MNF AND C.LN_ORD_MNF = L.LN_ORD_MNF)");
}

} // namespace

namespace LineDeployment {

QString InputsOf(const std::function<QVariant(const char*)>& ALineValue,
                 const QList<std::pair<QString, QString>>& AProperties) {
    QStringList lines;
    for (const char* key : LineKeys) {
        const QVariant value = ALineValue(key);
        const QString text = IsNumberKey(QLatin1String(key)) ? NumberText(value)
                             : value.isNull()                ? QString()
                                                             : value.toString().trimmed();
        lines << QLatin1String(key) + u'=' + Escaped(text);
    }
    QList<std::pair<QString, QString>> properties;
    for (const auto& [code, value] : AProperties)
        if (!code.trimmed().isEmpty()) properties.append({code.trimmed(), value.trimmed()});
    std::sort(properties.begin(), properties.end());
    for (const auto& [code, value] : properties)
        lines << PropertyPrefix + code + u'=' + Escaped(value);
    return lines.join(u'\n');
}

QString InputsOf(const TLinOrdMnfOrm& ALine) {
    return InputsOf([&ALine](const char* AColumn) { return RecordValue(ALine, AColumn); },
                    PropertiesOf(ALine));
}

void Deployed(TLinOrdMnfOrm& ALine) {
    const QString inputs = InputsOf(ALine);
    if (DeployedFrom(ALine) == inputs) return;
    WriteInEdit(ALine, [&] { ALine.Field(DeployedColumn).SetAsString(inputs); });
}

std::vector<TDeploymentChange> Changes(const QString& ADeployedFrom, const QString& ANow,
                                       const QHash<QString, QString>& ANames) {
    if (ADeployedFrom.isEmpty() || ANow.isEmpty()) return {};
    const TKeyed was = Parsed(ADeployedFrom);
    const TKeyed now = Parsed(ANow);
    QStringList keys;
    for (const TKeyed* values : {&was, &now})
        for (const auto& [key, value] : *values)
            if (!keys.contains(key)) keys << key;
    std::vector<TDeploymentChange> changes;
    for (const QString& key : keys) {
        const QString before = ValueOf(was, key);
        const QString after = ValueOf(now, key);
        if (Same(key, before, after)) continue;
        TDeploymentChange change{key, {}, before, after};
        if (key.startsWith(PropertyPrefix)) {
            const QString code = key.mid(PropertyPrefix.size());
            change.Name = ANames.value(code, code);
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

std::vector<TDeploymentChange> ChangesOf(const TLinOrdMnfOrm& ALine) {
    const QString deployed = DeployedFrom(ALine);
    if (deployed.isEmpty() || !HasPieces(ALine)) return {};
    if (ALine.CompositionLoaded()) return Changes(deployed, InputsOf(ALine), NamesOf(ALine));
    return Changes(deployed, ALine.StoredInputs().Text, ALine.StoredInputs().Names);
}

void ReadStoredInputs(TDBController& ADB, TOrderMnfOrm& AOrder) {
    const auto unread = [](const TLinOrdMnfOrm& ALine) {
        return !ALine.CompositionLoaded() && HasPieces(ALine) && !DeployedFrom(ALine).isEmpty();
    };
    if (std::none_of(AOrder.Lines.begin(), AOrder.Lines.end(),
                     [&unread](const auto& ALine) { return unread(*ALine); }))
        return;
    auto query = ADB.GetQuery(
        {QStringLiteral("SELECT LP.LN_ORD_MNF, LP.CD_PROPERTY_TYPE, LP.PROPERTY_VALUE, PT.DS_PROPERTY_TYPE"),
         QStringLiteral("FROM LIN_ORD_MNF_PROPS LP"),
         QStringLiteral("LEFT JOIN PROPERTY_TYPES PT ON PT.CD_PROPERTY_TYPE = LP.CD_PROPERTY_TYPE"),
         QStringLiteral("WHERE LP.ID_ORD_MNF = :prmID_ORD_MNF")});
    query->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), AOrder.Field(QStringLiteral("ID_ORD_MNF")).AsString(),
                       32);
    QHash<qint64, QList<std::pair<QString, QString>>> properties;
    QHash<qint64, QHash<QString, QString>> names;
    for (query->Open(); !query->Eof(); query->Next()) {
        const qint64 line = query->AsInteger(QStringLiteral("LN_ORD_MNF"));
        const QString code = query->AsString(QStringLiteral("CD_PROPERTY_TYPE")).trimmed();
        properties[line].append({code, query->AsString(QStringLiteral("PROPERTY_VALUE"))});
        names[line].insert(code, query->AsString(QStringLiteral("DS_PROPERTY_TYPE")).trimmed());
    }
    for (const auto& line : AOrder.Lines) {
        if (!unread(*line)) continue;
        const qint64 number = line->Field(QStringLiteral("LN_ORD_MNF")).AsInteger();
        TDeploymentInputs inputs{
            InputsOf([&line](const char* AColumn) { return RecordValue(*line, AColumn); },
                     properties.value(number)),
            names.value(number)};
        line->SetStoredInputs(std::move(inputs));
    }
}

std::vector<TChangedLine> Stored(TDBController& ADB, const QStringList& AConditions,
                                 const QVariantMap& AParams) {
    const QStringList picked = Picked(AConditions);
    const auto lineKey = [](const TQuery& AQuery) {
        return AQuery.AsString(QStringLiteral("ID_ORD_MNF")) + u'/' +
               AQuery.AsString(QStringLiteral("LN_ORD_MNF"));
    };
    QHash<QString, QList<std::pair<QString, QString>>> properties;
    QHash<QString, QHash<QString, QString>> names;
    {
        auto query = ADB.GetQuery(
            QStringList{
                QStringLiteral("SELECT L.ID_ORD_MNF, L.LN_ORD_MNF, LP.CD_PROPERTY_TYPE, LP.PROPERTY_VALUE,"),
                QStringLiteral("  PT.DS_PROPERTY_TYPE FROM LIN_ORD_MNF L"),
                QStringLiteral(
                    "JOIN LIN_ORD_MNF_PROPS LP ON LP.ID_ORD_MNF = L.ID_ORD_MNF AND LP.LN_ORD_MNF = "
                    "L.LN_ORD_MNF"),
                QStringLiteral("LEFT JOIN PROPERTY_TYPES PT ON PT.CD_PROPERTY_TYPE = LP.CD_PROPERTY_TYPE")}
            << picked);
        query->SetParams(AParams);
        for (query->Open(); !query->Eof(); query->Next()) {
            const QString key = lineKey(*query);
            const QString code = query->AsString(QStringLiteral("CD_PROPERTY_TYPE")).trimmed();
            properties[key].append({code, query->AsString(QStringLiteral("PROPERTY_VALUE"))});
            names[key].insert(code, query->AsString(QStringLiteral("DS_PROPERTY_TYPE")).trimmed());
        }
    }
    auto query = ADB.GetQuery(
        QStringList{
            QStringLiteral("SELECT O.CD_SERIES, O.NM_ORD_MNF, L.ID_ORD_MNF, L.LN_ORD_MNF, L.CD_ITEM,"),
            QStringLiteral("  L.QTY_QUANTITY, L.DIM_X, L.DIM_Y, L.DIM_Z, L.CD_COLOR, L.DEPLOYED_FROM"),
            QStringLiteral("FROM LIN_ORD_MNF L JOIN ORDERS_MNF O ON O.ID_ORD_MNF = L.ID_ORD_MNF")}
        << picked << QStringLiteral("ORDER BY O.CD_SERIES, O.NM_ORD_MNF, L.LN_ORD_MNF"));
    query->SetParams(AParams);
    std::vector<TChangedLine> changed;
    for (query->Open(); !query->Eof(); query->Next()) {
        const QString key = lineKey(*query);
        const QString now =
            InputsOf([&query](const char* AColumn) { return query->Value(QLatin1String(AColumn)); },
                     properties.value(key));
        std::vector<TDeploymentChange> changes =
            Changes(query->AsString(DeployedColumn), now, names.value(key));
        if (changes.empty()) continue;
        changed.push_back({query->AsString(QStringLiteral("CD_SERIES")).trimmed() + u'-' +
                               query->AsString(QStringLiteral("NM_ORD_MNF")),
                           query->AsInteger(QStringLiteral("LN_ORD_MNF")),
                           query->AsString(QStringLiteral("CD_ITEM")).trimmed(), std::move(changes),
                           query->AsString(QStringLiteral("ID_ORD_MNF"))});
    }
    return changed;
}

std::vector<TChangedLine> StoredOfOrders(TDBController& ADB, const QStringList& AIdOrders) {
    // The orders are asked by the group, a statement of a fixed number of them each.
    constexpr int Group = 16;
    std::vector<TChangedLine> changed;
    for (qsizetype start = 0; start < AIdOrders.size(); start += Group) {
        const QStringList group = AIdOrders.mid(start, Group);
        QStringList names;
        QVariantMap params;
        for (int i = 0; i < Group; ++i) {
            names << QStringLiteral(":prmID_ORD_MNF%1").arg(i);
            params.insert(QStringLiteral("prmID_ORD_MNF%1").arg(i),
                          group.at(std::min<qsizetype>(i, group.size() - 1)));
        }
        std::vector<TChangedLine> found =
            Stored(ADB, {QStringLiteral("WHERE C.ID_ORD_MNF IN (%1)").arg(names.join(QStringLiteral(", ")))},
                   params);
        std::move(found.begin(), found.end(), std::back_inserter(changed));
    }
    return changed;
}

QString Described(TLanguageLocation ALanguage, const std::vector<TDeploymentChange>& AChanges) {
    const bool es = IsSpanishLanguage(ALanguage);
    QStringList parts;
    for (const TDeploymentChange& change : AChanges)
        parts << (change.Name.isEmpty() ? KeyName(change.Key, es) : change.Name) + u' ' + Shown(change.Was) +
                     QStringLiteral(" → ") + Shown(change.Now);
    return parts.join(QStringLiteral("; "));
}

QString DeployChangedCommand(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("Desplegar cambios")
                                        : QStringLiteral("Deploy changes");
}

QString Warning(TLanguageLocation ALanguage, const std::vector<TChangedLine>& ALines, TRefused ARefused,
                TWayOut AWayOut) {
    if (ALines.empty()) return {};
    const bool es = IsSpanishLanguage(ALanguage);
    const bool one = ALines.size() == 1;
    QString text;
    if (one) {
        const TChangedLine& line = ALines.front();
        text = (es ? QStringLiteral("%1: %2 desde su despiece, cuyas piezas son aún las de antes.")
                   : QStringLiteral("%1: %2 since its deployment, whose pieces are still those of before."))
                   .arg(Where(line, es), Described(ALanguage, line.Changes));
    } else {
        QStringList named;
        for (size_t i = 0; i < ALines.size() && i < size_t(NamedLines); ++i)
            named << Where(ALines[i], es) + QStringLiteral(": ") + Described(ALanguage, ALines[i].Changes);
        QString list = named.join(QStringLiteral("; "));
        if (ALines.size() > size_t(NamedLines))
            list += (es ? QStringLiteral(" y %1 más") : QStringLiteral(" and %1 more"))
                        .arg(qsizetype(ALines.size()) - NamedLines);
        text =
            (es ? QStringLiteral("%1 líneas han cambiado desde su despiece, cuyas piezas son aún las de "
                                 "antes: %2.")
                : QStringLiteral("%1 lines changed since their deployment, whose pieces are still those of "
                                 "before: %2."))
                .arg(qsizetype(ALines.size()))
                .arg(list);
    }
    // A print or a drawing waits for the lines deployed again; a lock or the shop, for them
    // deployed first.
    const bool first = ARefused == TRefused::rStateChange || ARefused == TRefused::rAdding;
    QString deploy;
    if (es)
        deploy = first ? (one ? QStringLiteral("despliegue primero la línea")
                              : QStringLiteral("despliegue primero esas líneas"))
                       : (one ? QStringLiteral("despliegue la línea de nuevo")
                              : QStringLiteral("despliegue esas líneas de nuevo"));
    else
        deploy = first ? (one ? QStringLiteral("deploy the line first")
                              : QStringLiteral("deploy those lines first"))
                       : (one ? QStringLiteral("deploy the line again")
                              : QStringLiteral("deploy those lines again"));
    deploy += u' ' + WayOut(ALanguage, AWayOut) + u'.';
    static const std::pair<const char*, const char*> refused[] = {
        {"Not drawn: ", "No se dibuja: "},
        {"Nothing was printed: ", "No se ha impreso nada: "},
        {"The state did not change: ", "El estado no ha cambiado: "},
        {"Not added: ", "No se ha añadido: "}};
    const auto& [english, spanish] = refused[static_cast<int>(ARefused)];
    return text + u' ' + QString::fromUtf8(es ? spanish : english) + deploy;
}

QString ListMark(TLanguageLocation ALanguage, const std::vector<TDeploymentChange>& AChanges) {
    return (IsSpanishLanguage(ALanguage) ? QStringLiteral("⚠ Sin desplegar (%1): ")
                                         : QStringLiteral("⚠ Not deployed (%1): "))
        .arg(Described(ALanguage, AChanges));
}

QString ListTip(TLanguageLocation ALanguage, const std::vector<TDeploymentChange>& AChanges,
                TWayOut AWayOut) {
    return (IsSpanishLanguage(ALanguage)
                ? QStringLiteral(
                      "Cambiada desde su despiece: %1. Sus piezas son aún las de antes: despliéguela "
                      "de nuevo %2 antes de dibujarla, de aceptar el pedido o de imprimir sus papeles.")
                : QStringLiteral(
                      "Changed since its deployment: %1. Its pieces are still those of before: deploy "
                      "it again %2 before drawing it, accepting the order or printing its papers."))
        .arg(Described(ALanguage, AChanges), WayOut(ALanguage, AWayOut));
}

} // namespace LineDeployment
