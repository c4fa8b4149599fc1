/*
 * Builds the replies to sendDataPair from a list of typed pairs. One pass over the list appends
 * mission and parcel XML for the receiver pairs at once but only gathers the sender keys; their
 * confirmations follow after the loop, once a refusal is ruled out. Sending calls also change the
 * object's counter, confirmed keys and pending delay, so the delay has to be taken after each
 * answer and before the next.
 */
#include "SampleMissions.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <utility>

namespace {

amf::Value pair(const QString &type, const QString &cle, const QString &valeur)
{
    auto p = RemoteObjectFactory::pair();
    p->type = type;
    p->cle = cle;
    p->valeur = valeur;
    return amf::Value(p);
}

QString element(const QString &root, const QList<QPair<QString, QString>> &children)
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement(root);
    for (const auto &[name, text] : children)
        w.writeTextElement(name, text);
    w.writeEndElement();
    return xml;
}

const char *const kTowns[] = {"Lyon", "Villeurbanne", "Vénissieux", "Bron", "Décines"};
const char *const kTypes[] = {"CHGT", "DECHGT", "CHGT", "DECHGT", "P_QUAI1"};

} // namespace

QString SampleMissions::missionXml(const QString &recid)
{
    // One index from 0 to 4 picks street number, postcode, town and type together; n = 2 gives 27
    // avenue Jean Jaurès, 69003, Vénissieux, CHGT. The divisor must stay equal to the length of
    // kTowns and kTypes.
    const int n = int(qHash(recid) % 5);
    return element(QStringLiteral("Mission"),
                   {{QStringLiteral("CleVoyage"), QStringLiteral("4200")},
                    {QStringLiteral("NomTier"), QStringLiteral("Client de l'ordre %1").arg(recid)},
                    {QStringLiteral("Adresse1"), QStringLiteral("%1 avenue Jean Jaurès").arg(n * 12 + 3)},
                    {QStringLiteral("Adresse2"), QString()},
                    {QStringLiteral("CodePostal"), QStringLiteral("6900%1").arg(n + 1)},
                    {QStringLiteral("Ville"), QString::fromUtf8(kTowns[n])},
                    {QStringLiteral("Pays"), QStringLiteral("France")},
                    {QStringLiteral("TypeMission"), QString::fromLatin1(kTypes[n])}});
}

QString SampleMissions::parcelXml(const QString &recid, int index)
{
    // 18-digit barcodes, as the parcel labels carry them.
    const QString digits = QString(recid).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // Four fixed digits, ten from the record id and four from the index make the 18: "A-1234" with
    // index 1 gives 003500000012340001. An id without digits becomes ten zeros.
    const QString barcode = QStringLiteral("0035%1%2").arg(digits.right(10), 10, QLatin1Char('0')).arg(index, 4, 10, QLatin1Char('0'));
    return element(QStringLiteral("Colis"),
                   {{QStringLiteral("CleColis"), QString::number(index + 1)},
                    {QStringLiteral("CodeColis"), barcode},
                    {QStringLiteral("CodeRegroupement"), index < 2 ? QStringLiteral("PAL-%1").arg(recid) : QString()},
                    {QStringLiteral("CodeAnomalie"), QString()},
                    {QStringLiteral("Commentaire"), QString()}});
}

bool SampleMissions::answer(const QList<amf::Value> &arguments, amf::Value *result, QString *fault)
{
    const amf::ArrayPtr pairs = arguments.size() >= 2 ? arguments.at(1).toArray() : nullptr;
    if (!pairs) {
        *fault = QStringLiteral("sendDataPair attend une liste de paires");
        return false;
    }
    auto reply = RemoteObjectFactory::serveur_reponse();
    reply->pairs = amf::makeList();
    QStringList sent;
    bool sending = false;
    for (const amf::Value &v : std::as_const(pairs->dense)) {
        const auto p = RemoteObjectFactory::pair(v);
        if (!p)
            continue;
        if (p->type == QLatin1String("Colisage-Receiver") && !p->valeur.isEmpty()) {
            reply->pairs->dense.append(pair(QStringLiteral("Mission"), p->valeur, missionXml(p->valeur)));
            for (int i = 0; i < PARCELS_PER_MISSION; ++i)
                reply->pairs->dense.append(pair(QStringLiteral("MissionColis"), p->valeur, parcelXml(p->valeur, i)));
        } else if (p->type == QLatin1String("Colisage-Sender")) {
            sending = true;
            // A key repeated within one call is confirmed once; m_confirmed can still hold it
            // twice when separate calls send it.
            if (!sent.contains(p->cle))
                sent.append(p->cle);
        }
    }
    if (sending) {
        // Counted before the fault test, so a refused call counts too and the retry, being the
        // second, goes through. The delay is set first as well and is pending for the refusal; no
        // key is confirmed and *result stays unwritten then.
        ++m_sendingCalls;
        m_pendingDelayMs = m_options.replyDelayMs;
        if (m_options.faultFirstSend && m_sendingCalls == 1) {
            *fault = QStringLiteral("Envoi refusé (premier essai, serveur de développement)");
            return false;
        }
        for (const QString &key : std::as_const(sent)) {
            reply->pairs->dense.append(pair(QStringLiteral("MissionCallback"), key, QStringLiteral("OK")));
            m_confirmed.append(key);
        }
    }
    *result = amf::Value(reply);
    return true;
}

int SampleMissions::takeReplyDelayMs()
{
    // Reading resets the delay to 0. Answers that send nothing leave it alone, so an untaken value
    // would be handed out after a later answer.
    return std::exchange(m_pendingDelayMs, 0);
}
