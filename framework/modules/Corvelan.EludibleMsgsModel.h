#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class TDBController;

// The rows of ELUDIBLE_MSGS: per user and message, whether the user chose to be
// asked no more and the answer to apply instead. It holds one working record and
// keeps a connection of its own to the enterprise database, so that its short
// writes commit by themselves and never commit or join the screen's transaction.
class TEludibleMsgsModel {
public:
    static constexpr int MessageKeySize = 32;

    // Its own connection goes to the database of AEnterprise.
    explicit TEludibleMsgsModel(const TDBController& AEnterprise);
    ~TEludibleMsgsModel();
    TEludibleMsgsModel(const TEludibleMsgsModel&) = delete;
    TEludibleMsgsModel& operator=(const TEludibleMsgsModel&) = delete;

    // The working record.
    QString CD_USER;
    QString ELUDE;
    QVariant ANSWER; // null until remembered
    const QString& CD_MESSAGE() const { return FCD_MESSAGE; }
    // A longer key keeps its first 32 characters.
    void SetCD_MESSAGE(const QString& Value) { FCD_MESSAGE = Value.left(MessageKeySize); }

    // A row exists for the record's user and key.
    bool ExitsMessage();
    // A new row for the record's user and key, not silenced, without an answer.
    void InsertMessage();
    // Takes prmMessage as the key, creates its row when missing and reads its flag
    // and answer into the record.
    void LoadMessageData(const QString& prmMessage);
    // Silences the message with the record's answer.
    void MarkAsEludible();

private:
    TDBController& Connection();
    void Write(const QString& ASQL, const QVariantMap& AParams);

    std::unique_ptr<TDBController> FConnection;
    QString FCD_MESSAGE;
};
