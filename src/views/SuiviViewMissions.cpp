// The list screen's part in parcel scanning: the list attached to the
// scanning module asks the mission pool for its rows' missions, and offers on
// the rows that allow it the scan entry, which opens the scan screen on the
// row's mission.
#include "SuiviView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "model/FlashageConfiguration.h"
#include "model/MissionPoolManager.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/Ressources.h"
#include "views/ScreenTargets.h"
#include "views/models/SuiviModel.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kLoadError = QStringLiteral("Erreur de chargement");

} // namespace

bool SuiviView::isAttachedScanningList() const
{
    const QString attached = TrelmoMobiliteContext::instance()->FlashageConfig->AttachedSuivi;
    if (attached.isEmpty())
        return false;
    const QString program = suiviConfig ? suiviConfig->sProg : sProg;
    return program == attached || sProg == attached;
}

void SuiviView::askRowMissions()
{
    if (!isAttachedScanningList() || m_model->rowCount() == 0)
        return;
    MissionPoolManager *pool = TrelmoMobiliteContext::instance()->MissionsPool;
    // A row without a readable record id (none, or not a number) asks for
    // no mission: the server would be sent a key that names none.
    auto readable = [](const QString &recid) {
        return !recid.isEmpty()
            && std::all_of(recid.cbegin(), recid.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    for (const SuiviRow &row : m_model->rows()) {
        if (const QString recid = row.recid(); readable(recid))
            pool->AddMissionRecid(recid);
    }
    pool->ReceiveMissions();
}

std::optional<TraitementEntry> SuiviView::scanEntry(const SuiviRow &row) const
{
    if (!isAttachedScanningList())
        return std::nullopt;
    const FlashageConfiguration *config = TrelmoMobiliteContext::instance()->FlashageConfig;
    const QString trt = row.trt();
    if (trt.isNull() || !trt.split(QLatin1Char(',')).contains(QString::number(config->ConditionVisibiliteCode)))
        return std::nullopt;
    TraitementEntry e;
    e.label = config->libelle();
    e.icon = Ressources::icon_package_barcode;
    e.type = QStringLiteral("flash");
    return e;
}

void SuiviView::scanRow(const QString &recid)
{
    // The mission key is the record id read as an integer: its leading digits
    // ("123-A" is mission 123); without any there is no mission.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(recid);
    bool ok = false;
    const int key = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
    if (!ok) {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT, kLoadError,
                         QStringLiteral("Erreur : l'enregistrement %1 n'est pas une mission.").arg(recid));
        return;
    }
    wait(true);
    MissionPoolManager *pool = TrelmoMobiliteContext::instance()->MissionsPool;
    // The server is asked for the mission that opens, never for a key
    // that is not a number.
    pool->AddMissionRecid(QString::number(key));
    // The record id is the one chosen, whatever row is current when the
    // answer comes.
    pool->ReceiveMissions(MissionPoolManager::ReceiveCallback(this, [this, key] { onReceivedMissions(key); }));
}

void SuiviView::onReceivedMissions(int recid)
{
    setDestructionPolicy(ui::DestructionPolicy::Never);
    wait(false);
    ui::Navigator *nav = navigator();
    if (!nav) {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT, kLoadError,
                         QStringLiteral("Erreur : l'\u00e9cran de flashage ne peut pas s'ouvrir."));
        return;
    }
    const MissionPtr mission = TrelmoMobiliteContext::instance()->MissionsPool->missionOfKey(recid);
    ScreenTargets::push(nav, ScreenTargets::ScanColisView,
                        QVariantMap{{QStringLiteral("recid"), recid},
                                    {QStringLiteral("mission"), QVariant::fromValue(mission)}});
}
