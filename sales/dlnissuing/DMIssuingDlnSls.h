#pragma once

#include <QStringList>
#include <QVariantMap>

class TFilterIssuingDlnSlsOrm;

// The statements of the delivery-note issuing tool.
namespace DMIssuingDlnSls {

// A statement with the values of its parameters.
struct TStatement {
    QStringList SQL;
    QVariantMap Params;
};

// The steps of the delivery-note workflow with the number of notes in each (HOW_MANY).
QStringList DocStates();
// The active delivery-note series by priority (CD_SERIES, DS_SERIES).
QStringList Series();
QStringList Agents();
QStringList PaymentForms();
// The customers' codes and names; nothing else of their rows is read.
QStringList Customers();

// The notes of the filter's state that no invoice line comes from, narrowed by the
// filter's other columns that hold a value, in no order: walking the series and number
// index reads the notes in a random order of pages, far slower than sorting them after.
// Only the columns the tool shows or works with are read: every other one costs each
// row its conversion.
TStatement Documents(const TFilterIssuingDlnSlsOrm& AFilter);
// How many of them there are (HOW_MANY).
TStatement CountDocuments(const TFilterIssuingDlnSlsOrm& AFilter);

} // namespace DMIssuingDlnSls
