#pragma once

#include <QStringList>
#include <QVariantMap>

class TFilterIssuingInvSlsOrm;

// The statements of the sales invoice issuing tool.
namespace DMIssuingInvSls {

// A statement with the values of its parameters.
struct TStatement {
    QStringList SQL;
    QVariantMap Params;
};

// The invoices of the filter, ordered by series and number.
TStatement Documents(const TFilterIssuingInvSlsOrm& AFilter);
// How many of them there are (HOW_MANY), under the same conditions.
TStatement CountDocuments(const TFilterIssuingInvSlsOrm& AFilter);

} // namespace DMIssuingInvSls
