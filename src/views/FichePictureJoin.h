#pragma once

#include "platform/amf/Ptr.h"
#include <QHash>
#include <QImage>
#include <QList>
#include <memory>

class Client_Composant_Evenement;
class IZunoComponent;

// What the picture and signature fields of a form send at a validation.
// Without options on any of them, every picture field sends one stack of all
// the form's pictures with the signatures below; each signature sends its own.
// With options, a field with "join" goes below the stack of the field it
// names, and that field sends the stack in place of its last picture.
//
// Made after the validation check has passed, over the form's fields in
// structure order. The stacks are made on copies and every field is left
// with its own pictures, so that another validation sends the same again.
class FichePictureJoin
{
public:
    using Events = QList<amf::Ptr<Client_Composant_Evenement>>;

    // Prepares the joining; fields that carry no picture are passed over.
    explicit FichePictureJoin(const QList<IZunoComponent *> &fieldsInOrder);

    // Joined (some field has options) rather than one single stack.
    bool isJoined() const { return m_joined; }

    // The events of one picture or signature field at this validation, none
    // when it sends nothing; called in the validation's pass over the fields.
    Events eventsOf(IZunoComponent *field) const;

    // Every picture and signature event of the form, in structure order.
    static Events collect(const QList<IZunoComponent *> &fieldsInOrder);

private:
    enum class Send { Own, Export, Nothing, Stack };
    struct Decision
    {
        Send send = Send::Own;
        QImage image;
        // The single stack, encoded once for every picture field.
        QByteArray jpeg;
    };

    void prepareSingle(const QList<IZunoComponent *> &fields);
    void prepareJoined(const QList<IZunoComponent *> &fields);

    bool m_joined = false;
    QHash<const IZunoComponent *, Decision> m_decisions;
};
