#include "Corvelan.EludibleMsgsModel.h"

#include "Corvelan.DBController.h"

namespace {

const QString KeyCondition = QStringLiteral("WHERE CD_USER = :prmCD_USER AND CD_MESSAGE = :prmCD_MESSAGE");

} // namespace

TEludibleMsgsModel::TEludibleMsgsModel(const TDBController& AEnterprise)
    : FConnection(AEnterprise.Clone(AEnterprise.DataBase())) {}

TEludibleMsgsModel::~TEludibleMsgsModel() = default;

// Opened on first use: most screens never ask.
TDBController& TEludibleMsgsModel::Connection() {
    if (!FConnection->IsConnected()) FConnection->OpenConnection();
    return *FConnection;
}

bool TEludibleMsgsModel::ExitsMessage() {
    const auto query =
        Connection().GetQuery({QStringLiteral("SELECT CD_MESSAGE FROM ELUDIBLE_MSGS"), KeyCondition});
    query->SetParam(QStringLiteral("prmCD_USER"), CD_USER);
    query->SetParam(QStringLiteral("prmCD_MESSAGE"), FCD_MESSAGE);
    query->Open();
    return !query->Eof() && !query->IsNull(QStringLiteral("CD_MESSAGE"));
}

void TEludibleMsgsModel::InsertMessage() {
    Write(QStringLiteral("INSERT INTO ELUDIBLE_MSGS (CD_USER, CD_MESSAGE, ELUDE) "
                         "VALUES (:prmCD_USER, :prmCD_MESSAGE, :prmELUDE)"),
          {{QStringLiteral("prmCD_USER"), CD_USER},
           {QStringLiteral("prmCD_MESSAGE"), FCD_MESSAGE},
           {QStringLiteral("prmELUDE"), QStringLiteral("N")}});
}

// The stored key is the record's (at most 32 characters); both engines compare
// text without its trailing blanks, so the cut key finds the row of the full one.
void TEludibleMsgsModel::LoadMessageData(const QString& prmMessage) {
    SetCD_MESSAGE(prmMessage);
    if (!ExitsMessage()) InsertMessage();
    const auto query =
        Connection().GetQuery({QStringLiteral("SELECT ELUDE, ANSWER FROM ELUDIBLE_MSGS"), KeyCondition});
    query->SetParam(QStringLiteral("prmCD_USER"), CD_USER);
    query->SetParam(QStringLiteral("prmCD_MESSAGE"), FCD_MESSAGE);
    query->Open();
    ELUDE = query->AsString(QStringLiteral("ELUDE"));
    ANSWER = query->IsNull(QStringLiteral("ANSWER")) ? QVariant()
                                                     : QVariant(query->AsString(QStringLiteral("ANSWER")));
}

void TEludibleMsgsModel::MarkAsEludible() {
    Write(QStringLiteral("UPDATE ELUDIBLE_MSGS SET ELUDE = :prmELUDE, ANSWER = :prmANSWER ") + KeyCondition,
          {{QStringLiteral("prmCD_USER"), CD_USER},
           {QStringLiteral("prmCD_MESSAGE"), FCD_MESSAGE},
           {QStringLiteral("prmELUDE"), QStringLiteral("Y")},
           {QStringLiteral("prmANSWER"), ANSWER}});
}

void TEludibleMsgsModel::Write(const QString& ASQL, const QVariantMap& AParams) {
    TTransaction transaction(Connection());
    const auto query = Connection().GetQuery({ASQL});
    for (auto it = AParams.cbegin(); it != AParams.cend(); ++it)
        query->SetParam(it.key(), it.value());
    query->ExecSQL();
    transaction.Commit();
}
