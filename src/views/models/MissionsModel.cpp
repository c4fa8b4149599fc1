/*
 * Feeds a list view with the missions that a replaceable predicate accepts. setSource() keeps the
 * full list and visibleMissions() derives the shown one from it, so a filter can be widened again
 * without a new source. data() finds its mission through missionAt() and works out the value of a
 * role at the moment it is asked. Both ways of rebuilding the shown list run inside a model reset.
 */
#include "MissionsModel.h"

#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"

#include <QColor>

MissionsModel::MissionsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void MissionsModel::setSource(const QList<MissionPtr> &missions)
{
    beginResetModel();
    m_source = missions;
    m_visible = visibleMissions();
    endResetModel();
}

void MissionsModel::setFilterFunction(Filter filter)
{
    // Only stores the predicate: the shown rows stay as they are until refresh() or setSource()
    // runs. An empty function lets every mission through.
    m_filter = std::move(filter);
}

QList<MissionPtr> MissionsModel::visibleMissions() const
{
    QList<MissionPtr> out;
    for (const MissionPtr &m : m_source) {
        if (!m_filter || m_filter(*m))
            out.append(m);
    }
    return out;
}

void MissionsModel::refresh()
{
    beginResetModel();
    m_visible = visibleMissions();
    endResetModel();
}

MissionPtr MissionsModel::missionAt(int row) const
{
    // Row numbers count the filtered list, not m_source. A row outside it gives null, which data()
    // turns into an empty value.
    return row >= 0 && row < m_visible.size() ? m_visible.at(row) : nullptr;
}

int MissionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QString MissionsModel::attemptsText(int attempts)
{
    return QStringLiteral("%1 tentative%2").arg(attempts).arg(attempts > 1 ? QStringLiteral("s") : QString());
}

QVariant MissionsModel::data(const QModelIndex &index, int role) const
{
    const MissionPtr m = index.isValid() ? missionAt(index.row()) : nullptr;
    if (!m)
        return {};
    // A negative key marks a free scan, whose key and trip both read "Libre" whatever CleVoyage
    // holds.
    const bool libre = m->CleMission < 0;
    switch (role) {
    case Qt::DisplayRole:
    case StateLabelRole:
        return m->LabelState();
    case StateRole:
        return m->State;
    case BackgroundRole:
        return QColor::fromRgb(Ressources::css()->BackgroungColor(m->State));
    case CountsRole:
        return QStringLiteral("%1 / %2").arg(m->NbScannedColis()).arg(m->ColisList().size());
    case KeyTextRole:
        return libre ? QStringLiteral("Libre") : QString::number(m->CleMission);
    case TripTextRole:
        return libre ? QStringLiteral("Libre") : QStringLiteral("Voyage %1").arg(m->CleVoyage);
    case DateSentRole:
        return m->DateSent;
    case CustomerRole:
        return m->NomTier;
    case AddressRole: {
        QStringList parts;
        // Empty parts are dropped before joining, so a missing second address line leaves no
        // double space.
        for (const QString &p : {m->Adresse1, m->Adresse2, m->CodePostal, m->Ville, m->Pays}) {
            if (!p.isEmpty())
                parts.append(p);
        }
        return parts.join(QLatin1Char(' '));
    }
    case AttemptsRole:
        return attemptsText(m->Tentatives);
    case TypeMissionRole:
        return m->TypeMission;
    case MissionRole:
        return QVariant::fromValue(m);
    default:
        return {};
    }
}
