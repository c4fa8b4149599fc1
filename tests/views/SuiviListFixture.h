#pragma once

// What the list screen's tests share: the builders of the server's process
// and menu entries, and the row popup read and tapped as the user does.

#include "ScreensFixture.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "platform/amf/Ptr.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/components/TraitementList.h"
#include "views/components/TraitementListModel.h"

#include <QList>
#include <QListView>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace suivitest {

inline amf::Ptr<Serveur_TRIMM_Item> trimmItem(const QString &type, const QString &cle, const QString &libelle,
                                              const QString &condition = QString(),
                                              const QString &programme = QString())
{
    auto i = RemoteObjectFactory::serveur_trimm_item();
    i->type = type;
    i->cle = cle;
    i->setLibelle(libelle);
    i->condition = condition;
    i->programme = programme;
    return i;
}

inline amf::ArrayPtr items(const QList<amf::Ptr<Serveur_TRIMM_Item>> &list)
{
    QList<amf::Value> values;
    for (const auto &i : list)
        values.append(amf::Value(amf::ObjectPtr(i)));
    return amf::makeList(values);
}

class ListScreenTest : public screens::ScreenTest
{
protected:
    static TraitementList *popup() { return qobject_cast<TraitementList *>(ZunoPopupManager::currentPopup()); }

    // The entries of the popup on show; those in bold too, when asked.
    static QStringList popupLabels(QStringList *bold = nullptr)
    {
        QStringList labels;
        if (TraitementList *p = popup()) {
            for (int i = 0; i < p->model()->rowCount(); ++i) {
                const QModelIndex index = p->model()->index(i, 0);
                labels.append(index.data().toString());
                if (bold && index.data(TraitementListModel::BoldRole).toBool())
                    bold->append(index.data().toString());
            }
        }
        return labels;
    }

    // A tap on the popup's entry of that label.
    static void choose(const QString &label)
    {
        TraitementList *p = popup();
        ASSERT_TRUE(p);
        for (int i = 0; i < p->model()->rowCount(); ++i) {
            const QModelIndex index = p->model()->index(i, 0);
            if (index.data().toString() == label) {
                emit p->liste()->clicked(index);
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }
};

} // namespace suivitest
