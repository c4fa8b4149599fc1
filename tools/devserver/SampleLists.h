#pragma once

#include "platform/amf/Value.h"

#include <QList>
#include <QString>

#include <memory>

class Serveur_Suivi_Content;

// The sample company's lists: customers (a tracking list of a few thousand
// rows with two display models, colours, dynamic columns and processes of
// every kind), transport orders, plain lists, the notifications list with
// its documents, and the history list that a customer's lookup opens.
class SampleLists
{
public:
    // The operations answered here.
    static bool handles(const QString &operation);
    // arguments: the user first, then the operation's own.
    static bool answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                       QString *fault);

    // The answer to a list request of that program and model.
    static amf::Ptr<Serveur_Suivi_Content> list(const QString &program, const QString &model,
                                                       const QString &parameters = QString());

    static constexpr int CUSTOMERS = 2500;
};
