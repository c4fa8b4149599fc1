#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/IZunoPictureComponent.h"
#include "plenor/fiche/ZunoExtendedProperties.h"
#include "plenor/fiche/ZunoPictureOptions.h"

#include <QByteArray>
#include <QLatin1Char>
#include <QString>

#include <memory>

// What a field that sends one JPEG with the form's validation keeps and
// answers whatever widget shows it (the picture and the signature fields):
// its id, properties and value, its options, the bytes it sends, and its own
// bytes kept aside while the form writes a joined picture in their place.
class ZunoPictureField : public IZunoComponent, public IZunoPictureComponent
{
public:
    // IZunoComponent
    QString composantId() const override { return m_composantId; }
    void setComposantId(const QString &id) override { m_composantId = id; }
    amf::Ptr<Serveur_Propriete> properties() const override { return m_properties; }
    amf::Ptr<Serveur_Composant> composant() const override { return nullptr; }
    void setComposant(const amf::Ptr<Serveur_Composant> &) override {}
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return m_donnees; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override { m_donnees = donnee; }
    bool isModified() const override { return !m_imgByteArray.isEmpty(); }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override
    {
        auto event = RemoteObjectFactory::client_composant_evenement();
        event->champ = m_composantId;
        event->evenement = QStringLiteral("VC");
        event->valeur = filename();
        event->byteArray = m_imgByteArray;
        return event;
    }

    // IZunoPictureComponent
    QVariantMap pictureProperties() const override { return m_options.values(); }
    QByteArray pictureByteArray() const override { return m_imgByteArray; }
    int link() const override { return m_options.link(m_composantId); }
    bool isLinked() const override { return link() != ZunoPictureOptions::idNumber(m_composantId); }
    bool alwaysSendUnit() const override { return m_options.has(ZunoPictureOptions::ALWAYSSEND); }
    bool notAttachedifEmpty() const override { return m_options.has(ZunoPictureOptions::NOTIFEMPTY); }
    bool hasPictureProperties() const override { return m_hasSpecificProperties; }
    void setFilename(const QString &name) override { m_filename = name; }
    bool isObligatoire() const override
    {
        return ZunoExtendedProperties::isMandatoryByLaterO(m_properties ? m_properties->proprietesEtendues
                                                                        : QString());
    }

protected:
    // The label of the properties, its leading '&' (a shortcut mark) left out.
    static QString labelOf(const Serveur_Propriete &properties)
    {
        QString label = properties.libelle;
        if (label.size() > 1 && label.startsWith(QLatin1Char('&')))
            label.remove(0, 1);
        return label;
    }

    // Reads the options given in the properties' shortcuts.
    void parseOptions(const Serveur_Propriete &properties)
    {
        if (m_options.parse(properties.shortcuts))
            m_hasSpecificProperties = true;
    }

    // Before the form writes a joined picture: the field's own bytes, once.
    void keepOwnBytes()
    {
        if (!m_exportWritten) {
            m_ownBytes = m_imgByteArray;
            m_exportWritten = true;
        }
    }

    // The field's own bytes back in place of what the form wrote.
    void restoreOwnBytes()
    {
        if (m_exportWritten)
            m_imgByteArray = m_ownBytes;
        m_exportWritten = false;
        m_ownBytes.clear();
    }

    amf::Ptr<Serveur_Propriete> m_properties;
    QString m_composantId;
    amf::Ptr<Serveur_Fiche_Donnee> m_donnees;
    mutable QString m_filename;
    ZunoPictureOptions m_options;
    bool m_hasSpecificProperties = false;
    QByteArray m_imgByteArray;
    QByteArray m_ownBytes;
    bool m_exportWritten = false;
};
