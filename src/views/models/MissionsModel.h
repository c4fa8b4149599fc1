#pragma once

#include "model/Mission.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

// The missions screen's rows: the missions of its copy of the pool that the
// filter lets through. Each row reads its values from its mission when asked,
// so refresh() shows the missions' present fields.
class MissionsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        StateRole = Qt::UserRole + 1, // the state text
        StateLabelRole, // LabelState
        BackgroundRole, // QColor of the state
        CountsRole, // "scanned / total"
        KeyTextRole, // "Libre" for a free scan, else the key
        TripTextRole, // "Libre", else "Voyage " + trip key
        DateSentRole,
        CustomerRole,
        AddressRole,
        AttemptsRole, // "N tentative", with "s" above 1
        TypeMissionRole,
        MissionRole, // the mission (MissionPtr)
    };
    using Filter = std::function<bool(const Mission &)>;

    explicit MissionsModel(QObject *parent = nullptr);

    void setSource(const QList<MissionPtr> &missions);
    const QList<MissionPtr> &source() const { return m_source; }
    void setFilterFunction(Filter filter);
    // Applies the filter again and draws the rows again.
    void refresh();

    MissionPtr missionAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString attemptsText(int attempts);

private:
    QList<MissionPtr> visibleMissions() const;

    QList<MissionPtr> m_source;
    QList<MissionPtr> m_visible;
    Filter m_filter;
};
