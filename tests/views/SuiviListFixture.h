#pragma once

// What the list screen's tests share: the builders of the server's process
// and menu entries, and the row popup read and tapped as the user does.

#include "ScreensFixture.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "platform/amf/Ptr.h"
#include "views/components/TraitementListEntries.h"
#include "frontal/MenuEntry.h"

#include <QList>
#include <QCoreApplication>
#include <QListView>
#include <QTest>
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

// A server menu entry that opens a list.
inline MenuEntry menuEntry(const QString &kind, const QString &prog, const QString &title = QStringLiteral("Liste"))
{
    MenuEntry e;
    e.id = QStringLiteral("m1");
    e.mentitre = title;
    e.mentype = kind;
    e.menprog = prog;
    return e;
}

class ListScreenTest : public screens::ScreenTest
{
protected:
    static TraitementList *popup() { return listpopup::shown(); }
    static QStringList popupLabels(QStringList *bold = nullptr) { return listpopup::labels(bold); }
    static void choose(const QString &label) { listpopup::choose(label); }

    // A tap on the row shown at that place, scrolled into view first.
    static void tapRow(QListView *list, int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        ASSERT_TRUE(index.isValid()) << "no row " << row;
        list->scrollTo(index);
        QCoreApplication::processEvents();
        const QPoint at = list->visualRect(index).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }
};

// The list screen's own tests: the lists leave their requests, answers and
// tables in the context, which each test gives back as it found them.
class SuiviScreenTest : public ListScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        savedConfig = ctx->currentSuiviConfig();
        savedContent = ctx->currentSuiviContent();
        ctx->setCurrentSuiviConfig(nullptr);
        ctx->setCurrentSuiviContent(nullptr);
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        ctx->purgeDictionaries();
        ctx->setCurrentSuiviConfig(savedConfig);
        ctx->setCurrentSuiviContent(savedContent);
    }

    int listCalls() const { return int(gateway.calls(QStringLiteral("suiviGetSuivi")).size()); }
    amf::Ptr<Client_Suivi_Config> lastListRequest() const
    {
        const auto calls = gateway.calls(QStringLiteral("suiviGetSuivi"));
        return calls.isEmpty() ? nullptr : calls.last().argument(1).as<Client_Suivi_Config>();
    }

    amf::Ptr<Client_Suivi_Config> savedConfig;
    amf::Ptr<Serveur_Suivi_Content> savedContent;
};

} // namespace suivitest
