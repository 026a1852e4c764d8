#pragma once

#include "PartyColumns.h"

#include <memory>

// The 51 columns of an agent; the four descriptions joined from the lookup tables are
// never written and HIS_PASSWORD is secret.
const TRecordColumns& AgentColumns();

// One agent (table AGENTS) with the descriptions of the codes it refers to.
class TAgentOrm : public TCustomOrm {
public:
    explicit TAgentOrm(const TDisplayFormats& formats);

    std::unique_ptr<TAgentOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_AGENT = nullptr;
    TOrmField* FDS_AGENT = nullptr;
    TOrmField* FACTIVE = nullptr;
    TOrmField* FIS_GROUP = nullptr;
    TOrmField* FPRC_COMMISSION = nullptr;
    TOrmField* FHIS_PASSWORD = nullptr;

protected:
    void Initialize() override;
};

// One special commission percentage of an agent for a customer (table AGENTS_CUST_FIX);
// DS_CUSTOMER is read from CUSTOMERS.
class TAgentCustFixOrm : public TCustomOrm {
public:
    explicit TAgentCustFixOrm(const TDisplayFormats& formats);

    std::unique_ptr<TAgentCustFixOrm> Clone() const { return CloneOrm(*this); }
    // The columns of AGENTS_CUST_FIX and the customer's name behind its code.
    static const TRecordColumns& Columns();

    TOrmField* FCD_AGENT = nullptr;
    TOrmField* FCD_CUSTOMER = nullptr;
    TOrmField* FDS_CUSTOMER = nullptr;
    TOrmField* FPRC_COMMISSION = nullptr;

protected:
    void Initialize() override;
};

// One attached file of an agent (table FILES_AGENT).
class TFileAgentOrm : public TCustomOrm {
public:
    explicit TFileAgentOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFileAgentOrm> Clone() const { return CloneOrm(*this); }
    // Every column of FILES_AGENT.
    static const TRecordColumns& Columns();

    TOrmField* FID_FILE_AGENT = nullptr;
    TOrmField* FCD_AGENT = nullptr;
    TOrmField* FDS_FILE_AGENT = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    void Initialize() override;
};
