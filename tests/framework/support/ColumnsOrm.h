#pragma once

#include "Corvelan.ORMClasses.h"

// A record of the columns given, for tests that need a row record of their own shape.
class TColumnsOrm final : public TCustomOrm {
public:
    explicit TColumnsOrm(QList<TOrmColumn> AColumns, const TDisplayFormats& AFormats = TDisplayFormats())
        : TCustomOrm(AFormats), FColumns(std::move(AColumns)) {
        Construct();
    }

protected:
    void Initialize() override { DeclareColumns(FColumns); }

private:
    QList<TOrmColumn> FColumns;
};
