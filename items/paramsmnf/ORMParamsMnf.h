#pragma once

#include "DB_RecordColumns.h"

#include <QStringList>

#include <memory>

// A version of the manufacturing parameters (PARAMS_MNF): how the 3D drawings behave,
// with the opacity and nine display switches of each drawing context.
class TParamsMnfOrm : public TCustomOrm {
public:
    explicit TParamsMnfOrm(const TDisplayFormats& formats);

    std::unique_ptr<TParamsMnfOrm> Clone() const { return CloneOrm(*this); }

    // The drawing contexts, in the table's order, and the endings of their nine switches.
    static const QStringList& Contexts();
    static const QStringList& SwitchEndings();
    // Every column of PARAMS_MNF, in the table's order.
    static const TRecordColumns& Columns();
    static const QStringList& ColumnNames();

protected:
    void Initialize() override;
};
