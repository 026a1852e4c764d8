#pragma once

#include "ConfigPrecursor.h"
#include "Corvelan.Fixed.h"
#include "DocumentKind.h"
#include "ORMHeader.h"
#include "ORMItemProperty.h"

#include <QHash>

#include <memory>
#include <vector>

class TCmpOrdMnfOrm;

// The component lists of a line and of a component; each list owns its components.
using TCmpOrdMnfList = std::vector<std::unique_ptr<TCmpOrdMnfOrm>>;
using TLinePropertyList = std::vector<std::unique_ptr<TItemPropertyOrm>>;

// A component of a line's tree (CMP_ORD_MNF), owning its children.
class TCmpOrdMnfOrm final : public TCustomOrm, public TConfigPrecursor {
public:
    explicit TCmpOrdMnfOrm(const TDisplayFormats& AFormats);
    ~TCmpOrdMnfOrm() override;

    TPrecursorKind PrecursorKind() const override { return TPrecursorKind::OrderComponent; }

    // A copy of the component and its whole subtree, with no owner list; rsUnchanged.
    std::unique_ptr<TCmpOrdMnfOrm> Clone() const;
    // A copy of the component's values alone (with a row as the source has one), made
    // without declaring its columns again.
    std::unique_ptr<TCmpOrdMnfOrm> CopyOfRecord() const;

    TCmpOrdMnfList& Composition() { return FComposition; }
    const TCmpOrdMnfList& Composition() const { return FComposition; }
    // The list that holds this component: observed, never freed through it.
    TCmpOrdMnfList* OwnerList() const { return FOwnerList; }
    void SetOwnerList(TCmpOrdMnfList* AList) { FOwnerList = AList; }

    // The prices (costs) of the leaves below, or the own one of a leaf; null counts 0.
    TFixed GetSUM_PRICES() const;
    TFixed GetSUM_COSTS() const;

    static const TRecordColumns& Columns();

protected:
    void Initialize() override;

private:
    struct TCopy {};
    TCmpOrdMnfOrm(const TCmpOrdMnfOrm& ASource, TCopy);

    TCmpOrdMnfList FComposition;
    TCmpOrdMnfList* FOwnerList = nullptr;
};

// The values a line's deployment reads, as stored (see OrderLineDeployment.h), with the
// names of its properties by code.
struct TDeploymentInputs {
    QString Text;
    QHash<QString, QString> Names;
};

// A line of a manufacturing order (LIN_ORD_MNF): one configurable item with its property
// values and the top of its component tree.
class TLinOrdMnfOrm final : public TCustomOrm, public TConfigPrecursor {
public:
    explicit TLinOrdMnfOrm(const TDisplayFormats& AFormats);
    ~TLinOrdMnfOrm() override;

    TPrecursorKind PrecursorKind() const override { return TPrecursorKind::OrderLine; }

    // A copy with its tree and property values; rsUnchanged, the tree not to be saved.
    std::unique_ptr<TLinOrdMnfOrm> Clone() const;

    TCmpOrdMnfList& Composition() { return FComposition; }
    const TCmpOrdMnfList& Composition() const { return FComposition; }
    TLinePropertyList& Properties() { return FProperties; }
    const TLinePropertyList& Properties() const { return FProperties; }

    // Whether the save replaces the stored tree by the one in memory.
    bool SaveDeploy() const { return FSaveDeploy; }
    void SetSaveDeploy(bool AValue) { FSaveDeploy = AValue; }
    // Whether the property values and tree in memory were loaded, deployed or taken from
    // the item (then they are the line's, even empty); a stored line never loaded keeps
    // its stored values and tree.
    bool CompositionLoaded() const { return FCompositionLoaded; }
    void SetCompositionLoaded(bool AValue) { FCompositionLoaded = AValue; }

    // What the stored line's deployment reads now, read with the line while its property
    // values are not (empty when not read).
    const TDeploymentInputs& StoredInputs() const { return FStoredInputs; }
    void SetStoredInputs(TDeploymentInputs AInputs) { FStoredInputs = std::move(AInputs); }

    // The prices of the tree's leaves, or the line's own price without a tree.
    TFixed GetSUM_PRICES() const;
    // The tree, property values and their flags as the other line has them (copied).
    void RestorePartsFrom(const TLinOrdMnfOrm& ASaved, bool ASaveDeploy);

    static const TRecordColumns& Columns();

protected:
    void Initialize() override;

private:
    TCmpOrdMnfList FComposition;
    TLinePropertyList FProperties;
    TDeploymentInputs FStoredInputs;
    bool FSaveDeploy = false;
    bool FCompositionLoaded = false;
};

// A colour chosen for an order (ORD_MNF_COLORS).
class TOrdMnfColorOrm final : public TCustomOrm {
public:
    explicit TOrdMnfColorOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TOrdMnfColorOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};
using TOrdMnfColorList = std::vector<std::unique_ptr<TOrdMnfColorOrm>>;

// The header of a manufacturing order (ORDERS_MNF), owning its lines.
class TOrderMnfOrm final : public TLinesHeaderOrm<TLinOrdMnfOrm> {
public:
    explicit TOrderMnfOrm(const TDisplayFormats& AFormats);

    // A copy of the header and of every line with its tree; rsUnchanged.
    std::unique_ptr<TOrderMnfOrm> Clone() const;

    // The order's colours, written with the header when SaveColors is set.
    TOrdMnfColorList Colors;
    bool SaveColors = false;

protected:
    void Initialize() override;
};

// An attached file of an order (FILES_ORD_MNF).
class TFileOrdMnfOrm final : public TCustomOrm {
public:
    explicit TFileOrdMnfOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TFileOrdMnfOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// A change of state of an order (ORD_MNF_STATES).
class TOrdMnfStateOrm final : public TCustomOrm {
public:
    explicit TOrdMnfStateOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TOrdMnfStateOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// The manufacturing order as a document kind; its lines carry their property values and
// component trees, its header its colours.
const TDocumentKind& OrdMnfKind();
