#pragma once

// The entries of the list popup on show, read and tapped as the user does.

#include "services/utilities/ZunoPopupManager.h"
#include "views/components/TraitementList.h"
#include "views/components/TraitementListModel.h"

#include <QListView>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace listpopup {

inline TraitementList *shown()
{
    return qobject_cast<TraitementList *>(ZunoPopupManager::currentPopup());
}

// The entries' labels; those in bold too, when asked.
inline QStringList labels(QStringList *bold = nullptr)
{
    QStringList labels;
    if (TraitementList *p = shown()) {
        for (int i = 0; i < p->model()->rowCount(); ++i) {
            const QModelIndex index = p->model()->index(i, 0);
            labels.append(index.data().toString());
            if (bold && index.data(TraitementListModel::BoldRole).toBool())
                bold->append(index.data().toString());
        }
    }
    return labels;
}

// A tap on the entry of that label; a test failure when there is none.
inline void choose(const QString &label)
{
    TraitementList *p = shown();
    ASSERT_TRUE(p) << "no list popup on show";
    for (int i = 0; i < p->model()->rowCount(); ++i) {
        const QModelIndex index = p->model()->index(i, 0);
        if (index.data().toString() == label) {
            emit p->liste()->clicked(index);
            return;
        }
    }
    FAIL() << "no entry " << label.toStdString();
}

} // namespace listpopup
