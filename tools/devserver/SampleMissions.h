#pragma once

#include "platform/amf/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

// The sample company's side of parcel scanning (operation sendDataPair): it
// describes a mission with a few parcels for every row record id it is asked
// about ("Colisage-Receiver"), and confirms the missions it is sent
// ("Colisage-Sender") with "MissionCallback" "OK", after a delay and with a
// fault of the first sending call when so set.
class SampleMissions
{
public:
    struct Options
    {
        int replyDelayMs = 0; // answers to sending calls wait this long
        bool faultFirstSend = false; // the first sending call fails
    };

    void setOptions(const Options &options) { m_options = options; }
    const Options &options() const { return m_options; }

    // arguments: the user, the list of pairs, the mode.
    bool answer(const QList<amf::Value> &arguments, amf::Value *result, QString *fault);

    // The delay before the answer just made may leave; taken once.
    int takeReplyDelayMs();

    // The mission keys confirmed so far, in order, and the sending calls.
    const QStringList &confirmedKeys() const { return m_confirmed; }
    int sendingCalls() const { return m_sendingCalls; }

    static constexpr int PARCELS_PER_MISSION = 3;
    // The XML of the mission and of the parcels handed out for a record id.
    static QString missionXml(const QString &recid);
    static QString parcelXml(const QString &recid, int index);

private:
    Options m_options;
    QStringList m_confirmed;
    int m_sendingCalls = 0;
    int m_pendingDelayMs = 0;
};
