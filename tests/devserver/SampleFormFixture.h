#pragma once

// What the tests of the sample company's forms on the form screen share: the
// sample forms answering through the loopback gateway, and the customer's
// form opened from them.

#include "DevServerRoadFixture.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "views/FicheView.h"
#include "views/ScreensFixture.h"

#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace devserver {

class SampleFormTest : public screens::ScreenTest
{
protected:
    amf::Value served(const QString &operation, const amf::Value &argument)
    {
        return devserver::served(forms, operation, argument);
    }

    // The first customer's form in the MOB model, as the sample forms answer
    // it, on show once its content is in; opened in `etat` and from the list
    // `parentSProg` when they are given.
    FicheView *openCustomer(const QString &etat = {}, const QString &parentSProg = {})
    {
        auto config = RemoteObjectFactory::client_fiche_config();
        config->programme = QStringLiteral("clt_maj.w");
        config->modele = QStringLiteral("MOB");
        if (!etat.isEmpty())
            config->etat = etat;
        config->recid = QStringLiteral("1");
        gateway.answer(QStringLiteral("ficheGetFiche"), served(QStringLiteral("ficheGetFiche"), amf::Value(config)));

        QVariantMap request;
        request.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
        if (!parentSProg.isEmpty())
            request.insert(QStringLiteral("parentSProg"), parentSProg);
        nav->pushView<FicheView>(request);
        auto *fiche = qobject_cast<FicheView *>(active());
        EXPECT_NE(fiche, nullptr) << "no form screen";
        if (!fiche)
            return nullptr;
        const bool filled = QTest::qWaitFor([&] { return bool(fiche->ficheContent()); }, 5000);
        EXPECT_TRUE(filled) << "fiche->ficheContent()";
        return filled ? fiche : nullptr;
    }

    SampleForms forms;
};

} // namespace devserver
